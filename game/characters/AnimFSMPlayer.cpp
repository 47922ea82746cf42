/*
 * Fills the player's machine with its ten states and makes idle the one it falls back to. Kinds
 * absent from the list, such as AttackMelee or CrawlTo, fail unless the current state takes them.
 */
#include "game/characters/AnimFSMPlayer.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/AnimStateContestPlayer.h"
#include "game/characters/AnimStateDeath.h"
#include "game/characters/AnimStateGoToWithoutNavmesh.h"
#include "game/characters/AnimStateIdle.h"
#include "game/characters/AnimStateInjury.h"
#include "game/characters/AnimStateMove.h"
#include "game/characters/AnimStatePlayAnim.h"
#include "game/characters/AnimStateUse.h"
#include "game/characters/AnimStateUseItem.h"
#include "game/characters/AnimStateWeaponChange.h"

namespace game {

void AnimFSMPlayer::Initialize() {
    Add<AnimStateIdle>(E_AgentActionType::Idle);
    Add<AnimStateMove>(E_AgentActionType::Move);
    Add<AnimStateGoToWithoutNavmesh>(E_AgentActionType::Goto);
    Add<AnimStateUse>(E_AgentActionType::Use);
    Add<AnimStateInjury>(E_AgentActionType::Injury);
    Add<AnimStateDeath>(E_AgentActionType::Death);
    Add<AnimStatePlayAnim>(E_AgentActionType::PlayAnim);
    Add<AnimStateWeaponChange>(E_AgentActionType::WeaponChange);
    Add<AnimStateUseItem>(E_AgentActionType::UseItem);
    Add<AnimStateContestPlayer>(E_AgentActionType::Contest);
    // Looked up only after Idle is added; earlier, on an empty machine, StateFor would give null
    // and there would be no state to activate or return to.
    m_DefaultAnimState = StateFor(E_AgentActionType::Idle);
}

}  // namespace game
