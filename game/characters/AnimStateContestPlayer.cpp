/*
 * Plays the player's side of a grab by a zombie, from the opening clip through a balance loop to a
 * winning or losing clip. Initialize accepts or refuses the contest and places the zombie;
 * OnActivate then locks the player's controls and starts the clips. Update moves from Start to
 * Loop, to Won or Lost, to Finish and to End. The balance is not worked out here: it is the
 * zombie's blackboard value with its sign turned, read again on each frame of the loop.
 * OnDeactivate hands the controls and the weapon back.
 */
#include "game/characters/AnimStateContestPlayer.h"

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AgentActionContest.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimStateContestZombieButtons.h"
#include "game/characters/ComponentBody.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/E_MotionType.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/core/TimeManager.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

constexpr float kFade = 0.1f;        // seconds
constexpr float kPhaseShare = 0.9f;  // of a clip before its phase ends
constexpr float kHideDelay = 0.1f;   // seconds before the weapon goes away

float Now() {
    return Time::TimeSinceLevelLoad();
}

// The parameters are taken by value because the routine outlives the call that starts it. The
// agent may be gone after the wait, so it is looked up again, and the weapon hidden is the one
// held at that time.
Routine HideWeaponLater(Ref<AgentHuman> agent, float delay) {
    co_await WaitSeconds(delay);
    if (AgentHuman* owner = agent.Get())
        if (WeaponBase* weapon = owner->CurrentWeapon()) weapon->WeaponHide(false);
}

}  // namespace

// Null both when no contest is held and when the zombie no longer exists, so callers have to test
// the result.
AgentHuman* AnimStateContestPlayer::Enemy() const {
    const AgentActionContest* contest = Action.Get();
    return contest != nullptr ? contest->Enemy.Get() : nullptr;
}

bool AnimStateContestPlayer::HandleNewAction(AgentAction* action) {
    if (action->Type == E_AgentActionType::Contest) {
        PlatformLog::Error("Another AgentActionContest arrived");
        // A second contest is failed but still reported as taken; returning false would let the
        // machine leave the running one.
        action->SetFailed();
        return true;
    }
    if (action->Type == E_AgentActionType::Injury) {
        // Hits are swallowed: the action succeeds without a reaction clip, so the contest clips
        // are not disturbed.
        action->SetSuccess();
        return true;
    }
    return false;
}

void AnimStateContestPlayer::Initialize(AgentAction* action) {
    AgentHuman& agent = Agent();
    Action = dynamic_cast<AgentActionContest*>(action);
    State = E_State::Start;
    AgentHuman* enemy = Enemy();
    if (enemy == nullptr) {
        // A contest with nobody: refused before anything changes.
        if (AgentAction* contest = Action.Get()) contest->SetFailed();
        // The base activation clears the finished flag before it runs Initialize, so this Release
        // stays in force. The action is failed first and dropped last; OnActivate then finds no
        // action and returns, and OnDeactivate has nothing left to mark as succeeded.
        Release();
        Action.Reset();
        return;
    }
    agent.ToggleCollisions(false, false);
    Vector3 dir = enemy->Position() - agent.Position();
    dir.y = 0.f;
    if (dir.SqrMagnitude() > 1e-8f)
        agent.BlackBoard.Desires.Rotation = Quaternion::LookRotation(dir.Normalized());
    TeleportEnemy(enemy);
    // Both sides share one contest seen from opposite ends: a zombie at -0.4 gives the player 0.4.
    ContestBalance = -enemy->BlackBoard.ContestBalance;
    agent.BlackBoard.ContestBalance = ContestBalance;
}

void AnimStateContestPlayer::TeleportEnemy(AgentHuman* enemy) {
    if (enemy == nullptr) return;
    const Transform* root = SceneObjectUtils::FindChildByName(&Agent().GetTransform(), "ContestRoot");
    // Without a ContestRoot child on the player's model, the zombie stays where it is and the
    // contest goes on.
    if (root == nullptr) return;
    enemy->GetTransform().SetPosition(root->Position());
    enemy->GetTransform().SetRotation(root->Rotation());
    // The navigation agent is moved along with the transform, so that the two do not disagree
    // about where the zombie stands.
    if (engine::NavMeshAgent* nav = enemy->NavMeshAgent(); nav != nullptr && nav->Enabled())
        nav->Warp(root->Position());
    // The wanted rotation must match too, or the zombie would still be asked to turn to its
    // earlier heading.
    enemy->BlackBoard.Desires.Rotation = root->Rotation();
}

void AnimStateContestPlayer::EnableSmoothRotation(bool enable) {
    if (ComponentBody* body = Agent().Owner().GetComponent<ComponentBody>())
        body->EnableSmoothRotation(enable);
}

void AnimStateContestPlayer::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    // Initialize refused the contest, so no flag, control or clip may be touched.
    if (Action.Get() == nullptr) return;
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    // Holds only while the contest is undecided; UpdateLoop lifts it as soon as one side has won.
    blackBoard.Invulnerable = true;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = true;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.MotionType = E_MotionType::Contest;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
    if (ComponentPlayer* player = Player::Instance()) {
        player->StopMove(true);
        player->StopView(true);
    }
    EnableSmoothRotation(true);
    // The three loop names are kept as members because ContestStart, UpdateLoop and StopAnims need
    // the same clips. They must be set before ContestStart uses them.
    animBase = Set().GetContestAnim(E_ContestState::LoopBase);
    animGood = Set().GetContestAnim(E_ContestState::LoopWinning);
    animBad = Set().GetContestAnim(E_ContestState::LoopLoosing);
    ContestStart();
    // Brings the game to normal speed for the contest.
    if (TimeManager* time = TimeManager::Instance()) time->SetTimeScale(1.f, 0.f, 0.f, 0.f, false);
}

void AnimStateContestPlayer::ContestStart() {
    PrepareContestLayer(*m_Animation, animBase, animGood, animBad, ContestLayer);
    const std::string start = Set().GetContestAnim(E_ContestState::Start);
    CrossFade(start, kFade, PlayMode::StopAll);
    AgentHuman& agent = Agent();
    agent.StartRoutine(HideWeaponLater(&agent, kHideDelay));
    // A 1 s opening clip hands over to the loop after 0.9 s, so the 0.1 s fade covers its last
    // tenth. A missing clip has length 0, and the loop starts on the next Update.
    EndOfStateTime = Now() + kPhaseShare * Length(start);
}

void AnimStateContestPlayer::InitializeLoop() {
    // The loop has no time limit; only the balance reaching -1 or 1 ends it.
    State = E_State::Loop;
    CrossFade(animBase, kFade, PlayMode::StopSameLayer);
}

void AnimStateContestPlayer::UpdateLoop() {
    AgentHuman& agent = Agent();
    AgentHuman* enemy = Enemy();
    if (enemy != nullptr) {
        Vector3 dir = enemy->Position() - agent.Position();
        dir.y = 0.f;
        if (dir.SqrMagnitude() > 1e-8f)
            agent.BlackBoard.Desires.Rotation = Quaternion::LookRotation(dir.Normalized());
        ContestBalance = -enemy->BlackBoard.ContestBalance;
    } else {
        // The zombie is gone (destroyed): nothing holds the player any more.
        ContestBalance = 1.f;
    }
    agent.BlackBoard.ContestBalance = ContestBalance;
    BlendContestLoop(*m_Animation, animBase, animGood, animBad, ContestBalance);
    // Both limits are inclusive. A zombie balance of 1 becomes -1 here and the player loses; a
    // zombie balance of -1 means the player wins.
    const bool lost = ContestBalance <= -1.f;
    const bool won = ContestBalance >= 1.f;
    if (!lost && !won) return;
    // Only the result is recorded here; the next Update starts the matching clip.
    State = lost ? E_State::Lost : E_State::Won;
    // The grab is decided: the zombie's closing blow must land, whichever side updates first.
    agent.BlackBoard.Invulnerable = false;
    StopAnims();
}

void AnimStateContestPlayer::EndClip(E_ContestState clip) {
    Agent().BlackBoard.Invulnerable = false;
    // Won and Lost each last a single Update: moving on to Finish keeps the closing clip from
    // being restarted every frame.
    State = E_State::Finish;
    const std::string name = Set().GetContestAnim(clip);
    CrossFade(name, kFade, PlayMode::StopSameLayer);
    EndOfStateTime = Now() + kPhaseShare * Length(name);
}

void AnimStateContestPlayer::ContestWon() {
    EndClip(E_ContestState::Won);
}

void AnimStateContestPlayer::ContestLost() {
    EndClip(E_ContestState::Lost);
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.PrevMotionType = blackBoard.MotionType;
    // After a loss the contest motion type ends as soon as the closing clip starts, while after a
    // win it stays until OnDeactivate.
    blackBoard.MotionType = E_MotionType::None;
}

void AnimStateContestPlayer::Update() {
    switch (State) {
        case E_State::Start:
            if (Now() >= EndOfStateTime) InitializeLoop();
            break;
        case E_State::Loop:
            UpdateLoop();
            break;
        case E_State::Won:
            ContestWon();
            break;
        case E_State::Lost:
            ContestLost();
            break;
        case E_State::Finish:
            if (Now() >= EndOfStateTime) {
                // End is set first, so a further Update does nothing.
                State = E_State::End;
                StopAnims();
                AgentHuman& agent = Agent();
                // The action is still held at this point, which is why Enemy() can name the
                // opponent; OnDeactivate drops it only after Release.
                agent.StopContest(Enemy());
                // Turns back on the collisions that Initialize switched off.
                agent.ToggleCollisions(true, true);
                Release();
            }
            break;
        case E_State::Injury:
        case E_State::Death:
        case E_State::End:
            break;
    }
}

void AnimStateContestPlayer::StopAnims() {
    StopContestLoop(*m_Animation, animBase, animGood, animBad);
}

void AnimStateContestPlayer::OnDeactivate() {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    blackBoard.Invulnerable = false;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    blackBoard.PrevMotionType = blackBoard.MotionType;
    blackBoard.MotionType = E_MotionType::None;
    // Succeeded means the contest ran to its end, whether won or lost. A refused contest was
    // already dropped and keeps its failed result.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    if (ComponentPlayer* player = Player::Instance()) {
        player->StopMove(false);
        player->StopView(false);
    }
    // Undoes the delayed hiding started in ContestStart.
    if (WeaponBase* weapon = agent.CurrentWeapon()) weapon->WeaponShow(nullptr, false);
    EnableSmoothRotation(false);
    // The delay counts from the end of the contest, not its start: ending at 100 s with a delay of
    // 5 s gives 105 s.
    blackBoard.ContestAllowNextTime = Now() + blackBoard.BaseSetup.ContestDelay;
    AnimState::OnDeactivate();
}

void AnimStateContestPlayer::Reset() {
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.Invulnerable = false;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    // The action gets its result before the reference is dropped, even when the contest is broken
    // off by a reset.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
