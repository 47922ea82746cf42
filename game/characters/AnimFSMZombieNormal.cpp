/*
 * Fills the machine for ordinary zombies with seven states, idle being the default. Injury is not
 * among them, so such an action fails unless the current state takes it.
 */
#include "game/characters/AnimFSMZombieNormal.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/AnimStateAttackMelee.h"
#include "game/characters/AnimStateContestZombieButtons.h"
#include "game/characters/AnimStateCrawlTo.h"
#include "game/characters/AnimStateDeath.h"
#include "game/characters/AnimStateGoTo.h"
#include "game/characters/AnimStateIdle.h"
#include "game/characters/AnimStatePlayAnim.h"

namespace game {

void AnimFSMZombieNormal::Initialize() {
    // SetFSM can run Initialize again on a kept machine; clearing first drops its earlier states.
    ClearStates();
    Add<AnimStateIdle>(E_AgentActionType::Idle);
    Add<AnimStateGoTo>(E_AgentActionType::Goto);
    Add<AnimStateCrawlTo>(E_AgentActionType::CrawlTo);
    Add<AnimStateAttackMelee>(E_AgentActionType::AttackMelee);
    Add<AnimStatePlayAnim>(E_AgentActionType::PlayAnim);
    Add<AnimStateDeath>(E_AgentActionType::Death);
    Add<AnimStateContestZombieButtons>(E_AgentActionType::Contest);
    m_DefaultAnimState = StateFor(E_AgentActionType::Idle);
}

}  // namespace game
