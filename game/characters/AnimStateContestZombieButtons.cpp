/*
 * Drives the zombie through a grab contest as a small state machine: Initialize checks the enemy
 * and puts the zombie in place, OnActivate sets up the blackboard and the clips, and Update then
 * runs the phase named by State. While the loop runs, button results only change ContestBalance;
 * UpdateLoop publishes that number, blends the clips by it and picks the winner at -1 or 1. Timed
 * phases end when the level time reaches EndOfStateTime. Finish closes a contest that has begun,
 * and OnDeactivate gives back what Initialize and OnActivate took from the navigation agent and
 * the blackboard.
 */
#include "game/characters/AnimStateContestZombieButtons.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentActionContest.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/characters/E_MotionType.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

constexpr float kStartFade = 0.05f;     // seconds
constexpr float kFade = 0.1f;           // seconds
constexpr float kPhaseShare = 0.9f;     // of a clip before its phase ends
constexpr float kStartFactLife = 0.2f;  // seconds
constexpr float kEndFactLife = 1.f;     // seconds
constexpr float kWonFPVDelay = 1.8f;    // seconds
constexpr float kLostFPVDelay = 2.f;    // seconds
constexpr float kSpeechTime = 1000.f;   // seconds: the speech loops for the whole contest
constexpr float kSpeechFade = 0.1f;     // seconds
constexpr float kBlendThreshold = 0.01f;

float Now() {
    return Time::TimeSinceLevelLoad();
}

// The routine runs on the agent, apart from this state, so it still fires after the state has been
// left. The agent is looked up again after the wait because it may be gone by then.
Routine SetFPVLayerLater(Ref<AgentHuman> agent, bool fpvOn, float delay) {
    co_await WaitSeconds(delay);
    if (AgentHuman* owner = agent.Get()) owner->SetFPVLayer(fpvOn);
}

// The desire to look at `target` from `agent`, flat.
void LookAt(AgentHuman& agent, const AgentHuman& target) {
    Vector3 dir = target.Position() - agent.Position();
    dir.y = 0.f;
    // Two agents on the same spot give no direction to look in, so the earlier desire stays. The
    // limit is on the squared length, about 0.1 mm.
    if (dir.SqrMagnitude() > 1e-8f)
        agent.BlackBoard.Desires.Rotation = Quaternion::LookRotation(dir.Normalized());
}

}  // namespace

void BlendContestLoop(Animation& animation, const std::string& animBase, const std::string& animGood,
                      const std::string& animBad, float w) {
    // At w = -0.4 the losing clip plays at 0.4 over the base at 0.6 and the winning clip is
    // stopped; at w = 0.4 the two swap roles.
    const std::string& blended = w < 0.f ? animBad : animGood;
    const std::string& opposite = w < 0.f ? animGood : animBad;
    const float share = std::fabs(w);
    // A side whose clip name is empty or has no animation state takes the other branch, as does a
    // balance within 0.01 of zero, and no overlay clip plays.
    if (!blended.empty() && animation.State(blended) != nullptr && share > kBlendThreshold) {
        if (engine::AnimationState* base = animation.State(animBase)) base->SetWeight(1.f - share);
        animation.Blend(blended, share, 0.f);
        if (animation.IsPlaying(opposite)) animation.Stop(opposite);
    } else {
        if (animation.IsPlaying(animGood)) animation.Stop(animGood);
        if (animation.IsPlaying(animBad)) animation.Stop(animBad);
    }
}

void PrepareContestLayer(Animation& animation, const std::string& animBase, const std::string& animGood,
                         const std::string& animBad, int layer) {
    for (const std::string* clip : {&animBase, &animGood, &animBad})
        if (engine::AnimationState* state = animation.State(*clip)) state->SetLayer(layer);
    animation.SyncLayer(layer);
}

void StopContestLoop(Animation& animation, const std::string& animBase, const std::string& animGood,
                     const std::string& animBad) {
    for (const std::string* clip : {&animBase, &animGood, &animBad})
        if (animation.IsPlaying(*clip)) animation.Stop(*clip);
}

AnimStateContestZombieButtons::~AnimStateContestZombieButtons() {
    // A HUD contest still running must not call into a state that is gone, nor outlive it.
    m_CallbackToken.reset();
    if (State == E_State::Loop)
        if (GuiHUD* hud = GuiHUD::Instance()) hud->StopContest();
}

bool AnimStateContestZombieButtons::HandleNewAction(AgentAction* action) {
    if (action->Type == E_AgentActionType::Contest) {
        // A second contest is failed and reported as handled, so the one in progress goes on
        // undisturbed.
        PlatformLog::Error("Another AgentActionContest arrived");
        action->SetFailed();
        return true;
    }
    if (action->Type == E_AgentActionType::Death) {
        // The clean-up has to happen here, while this state still has control; returning false
        // then leaves the death action for the death state. After a lost contest this is the
        // second call to Finish, and the one that turns the collisions back on.
        Finish(true, true);
        return false;
    }
    return false;
}

void AnimStateContestZombieButtons::Initialize(AgentAction* action) {
    PlatformLog::Info("Initialize !!!!!!!!!!!!!!!!");
    AgentHuman& agent = Agent();
    Action = dynamic_cast<AgentActionContest*>(action);
    State = E_State::Start;
    AgentActionContest* contest = Action.Get();
    AgentHuman* enemy = contest != nullptr ? contest->Enemy.Get() : nullptr;
    // A refused contest ends before the zombie's position, collisions or navigation are touched.
    // Clearing Action is what tells OnActivate to go no further, and it keeps OnDeactivate from
    // marking the failed action as a success.
    if (enemy == nullptr || !agent.CanDoContest(enemy, false)) {
        agent.StopContest(enemy);
        if (contest != nullptr) contest->SetFailed();
        Release();
        Action.Reset();
        return;
    }
    EnemyComponent = agent.Owner().GetComponent<ComponentEnemy>();
    if (EnemyComponent.Get() == nullptr) {
        // Nothing has changed yet: the action fails and the machine moves on after the error.
        contest->SetFailed();
        Release();
        Action.Reset();
        throw engine::NullReference("ComponentEnemy not found!");
    }
    agent.SetFPVLayer(true);
    // Null when the zombie has no rhythm definition; starting and stopping the speech both test
    // for it.
    SpeechLoop =
        EnemyComponent->ContestRhythm.empty() ? nullptr : EnemyComponent->ContestRhythm.front().SpeechLoop;
    enemy->StartContest(&agent);
    agent.ToggleCollisions(false, false);
    engine::NavMeshAgent* nav = agent.NavMeshAgent();
    if (nav != nullptr) {
        nav->Stop();
        // The old setting is kept for OnDeactivate. With position updates off, the navigation
        // agent cannot pull the zombie away from the spot where the linked clips fit together.
        NavMeshUpdatePos = nav->UpdatePosition();
        nav->SetUpdatePosition(false);
    }
    if (const Transform* root = SceneObjectUtils::FindChildByName(&enemy->GetTransform(), "ContestRoot")) {
        agent.GetTransform().SetPosition(root->Position());
        agent.GetTransform().SetRotation(root->Rotation());
        // The navigation agent holds its own simulated position, which no longer follows the
        // transform, so it is moved along explicitly.
        if (nav != nullptr && nav->Enabled()) nav->Warp(root->Position());
        // Without this the desired rotation would still point where the zombie was heading before
        // the grab.
        agent.BlackBoard.Desires.Rotation = root->Rotation();
    }
    // Both copies start from zero: a value of -1 or 1 left from an earlier contest would end the
    // new loop on its first update.
    ContestBalance = 0.f;
    agent.BlackBoard.ContestBalance = 0.f;
}

void AnimStateContestZombieButtons::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    // Initialize has refused the contest, so the blackboard must stay as it is.
    if (Action.Get() == nullptr) return;
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    // OnDeactivate undoes ReactOnHits, BusyAction, the motion type and the eyes; a flag added here
    // needs its counterpart there.
    blackBoard.ReactOnHits = false;
    blackBoard.BusyAction = true;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.MotionType = E_MotionType::Contest;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
    if (engine::NavMeshAgent* nav = agent.NavMeshAgent()) nav->SetSpeed(0.f);
    agent.SetEyes(false);
    // The names are looked up once and kept, so that the clips stopped at the end of the loop are
    // the same ones that were started.
    animBase = Set().GetContestAnim(E_ContestState::LoopBase);
    animGood = Set().GetContestAnim(E_ContestState::LoopWinning);
    animBad = Set().GetContestAnim(E_ContestState::LoopLoosing);
    ContestStart();
}

void AnimStateContestZombieButtons::ContestStart() {
    Animation& animation = *m_Animation;
    animation.Stop();
    PrepareContestLayer(animation, animBase, animGood, animBad, ContestLayer);
    const std::string start = Set().GetContestAnim(E_ContestState::Start);
    CrossFade(start, kStartFade, PlayMode::StopSameLayer);
    AgentActionContest* contest = Action.Get();
    Agent().AddFactToMemory(E_EventTypes::ContestStart, contest != nullptr ? contest->Enemy.Get() : nullptr,
                            kStartFactLife, 0.f);
    // The loop takes over a little before the start clip ends, which leaves frames to fade from. A
    // 2 s clip with a 0.02 s frame gives 1.82 s.
    EndOfStateTime = Now() + kPhaseShare * Length(start) + Time::DeltaTime();
}

void AnimStateContestZombieButtons::InitializeLoop() {
    State = E_State::Loop;
    CrossFade(animBase, kFade, PlayMode::StopSameLayer);
    AgentHuman& agent = Agent();
    if (SpeechLoop != nullptr) agent.PlayLoopedSound(SpeechLoop, 0.f, kSpeechTime, kSpeechFade, kSpeechFade);
    GuiHUD* hud = GuiHUD::Instance();
    const ComponentEnemy* enemy = EnemyComponent.Get();
    if (hud == nullptr || enemy == nullptr) return;
    std::vector<SceneObject*> objects;
    // Takes the first points that still exist, up to ContestButtons, and passes over empty
    // entries. Too few of them is logged, but the contest is played with those found.
    for (const Ref<SceneObject>& point : enemy->ContestHit) {
        if (objects.size() == static_cast<size_t>(ContestButtons)) break;
        if (point.Get() != nullptr) objects.push_back(point.Get());
    }
    if (objects.size() < static_cast<size_t>(ContestButtons))
        PlatformLog::Error(agent.Owner().Name() + ": a contest needs " + std::to_string(ContestButtons) +
                           " ContestHit points, found " + std::to_string(objects.size()));
    if (objects.empty()) {
        // No button to press: the player is not held for ever, the grab breaks at once.
        ContestBalance = -1.f;
        return;
    }
    // The callback holds a raw pointer to this state, so it first checks the token that the
    // destructor drops. It must capture the token weakly: a shared copy would keep it alive and
    // the check would always pass.
    std::weak_ptr<int> token = m_CallbackToken;
    hud->StartContest(objects, [this, token](SceneObject* object, GuiHUD::ContestResult result) {
        if (!token.expired()) OnButtonHit(object, result);
    });
}

void AnimStateContestZombieButtons::UpdateLoop() {
    AgentHuman& agent = Agent();
    AgentActionContest* contest = Action.Get();
    if (AgentHuman* enemy = contest != nullptr ? contest->Enemy.Get() : nullptr) LookAt(agent, *enemy);
    // Written before the result is judged, so the player's side also gets to see the final -1 or
    // 1.
    agent.BlackBoard.ContestBalance = ContestBalance;
    BlendContestLoop(*m_Animation, animBase, animGood, animBad, ContestBalance);
    // Reaching an end only changes State and stops the loop clips; the win or loss itself is
    // carried out by the next Update.
    if (ContestBalance <= -1.f) {
        State = E_State::Lost;
        StopAnims();
    } else if (ContestBalance >= 1.f) {
        State = E_State::Won;
        StopAnims();
    }
}

void AnimStateContestZombieButtons::ContestWon() {
    AgentHuman& agent = Agent();
    AgentActionContest* contest = Action.Get();
    AgentHuman* enemy = contest != nullptr ? contest->Enemy.Get() : nullptr;
    agent.AddFactToMemory(E_EventTypes::ContestWon, enemy, kEndFactLife, 0.f);
    // Leaving Won at once makes this method run a single time, so the facts and the damage are not
    // repeated every frame.
    State = E_State::Finish;
    const std::string won = Set().GetContestAnim(E_ContestState::Won);
    CrossFade(won, kFade, PlayMode::StopSameLayer);
    EndOfStateTime = Now() + kPhaseShare * Length(won);
    // The enemy is hurt as the win clip starts, not when it ends, and may already be gone, in
    // which case the clip still plays out.
    if (enemy != nullptr)
        enemy->TakeDamage(&agent, agent.BlackBoard.AttackSetup.MeleeAttackDamage, nullptr, Vector3::Zero(),
                          E_WeaponID::None, E_WeaponType::Contest, E_BodyPart::Body, false);
    agent.StartRoutine(SetFPVLayerLater(&agent, false, kWonFPVDelay));
}

void AnimStateContestZombieButtons::ContestLost() {
    AgentHuman& agent = Agent();
    AgentActionContest* contest = Action.Get();
    agent.AddFactToMemory(E_EventTypes::ContestLost, contest != nullptr ? contest->Enemy.Get() : nullptr,
                          kEndFactLife, 0.f);
    State = E_State::Death;
    // The death phase has no clip to wait for: its time is already up, so the next Update goes
    // straight through.
    EndOfStateTime = Now();
    agent.BlackBoard.MotionType = E_MotionType::Death;
    agent.StartRoutine(SetFPVLayerLater(&agent, false, kLostFPVDelay));
}

void AnimStateContestZombieButtons::Update() {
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
        case E_State::Death:
            if (Now() >= EndOfStateTime) {
                // The contest is closed before the damage, since the damage may bring a death
                // action back into this state. Collisions stay off and the state is not released,
                // because the death that follows does both through HandleNewAction.
                Finish(false, false);
                AgentHuman& agent = Agent();
                // The blow is twice the health left, so a zombie with 40 health takes 80.
                agent.TakeDamage(&agent, 2.f * agent.BlackBoard.Health, nullptr, Vector3::Zero(),
                                 E_WeaponID::None, E_WeaponType::Contest, E_BodyPart::Body, false);
            }
            break;
        case E_State::Finish:
            if (Now() >= EndOfStateTime) Finish(true, true);
            break;
        case E_State::Injury:
        case E_State::End:
            break;
    }
}

void AnimStateContestZombieButtons::Finish(bool enableCollisions, bool callRelease) {
    // May run twice in one contest, after a loss and again for the death it causes, so whatever is
    // added here or in an override must bear repeating.
    State = E_State::End;
    if (GuiHUD* hud = GuiHUD::Instance()) hud->StopContest();
    AgentHuman& agent = Agent();
    if (SpeechLoop != nullptr) agent.StopLoopedSound();
    if (enableCollisions) agent.ToggleCollisions(true, true);
    if (callRelease) Release();
}

void AnimStateContestZombieButtons::StopAnims() {
    StopContestLoop(*m_Animation, animBase, animGood, animBad);
}

void AnimStateContestZombieButtons::OnButtonHit(SceneObject* /*contestObject*/,
                                                GuiHUD::ContestResult result) {
    switch (result) {
        case GuiHUD::ContestResult::PartialSucess: {
            const ComponentEnemy* enemy = EnemyComponent.Get();
            const size_t points = enemy != nullptr ? enemy->ContestHit.size() : 0;
            // The share comes from the full ContestHit list: with 5 points a press is worth 0.2,
            // so three presses from zero give -0.6. With no points a single press decides the
            // contest.
            ContestBalance -= points > 0 ? 1.f / static_cast<float>(points) : 1.f;
            break;
        }
        case GuiHUD::ContestResult::Success:
            // Set outright, so neither rounding nor a share that does not match the number of
            // buttons can leave a finished sequence short of -1.
            ContestBalance = -1.f;
            break;
        case GuiHUD::ContestResult::Fail:
            ContestBalance = 1.f;
            break;
    }
}

void AnimStateContestZombieButtons::OnDeactivate() {
    AgentHuman& agent = Agent();
    // A dead zombie's navigation agent is left alone, as the death state sets it up for its own
    // use.
    if (engine::NavMeshAgent* nav = agent.NavMeshAgent(); nav != nullptr && agent.IsAlive()) {
        nav->SetUpdatePosition(NavMeshUpdatePos);
        nav->Resume();
    }
    BlackBoard& blackBoard = agent.BlackBoard;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    // The contest motion has to be saved before it is cleared on the next line.
    blackBoard.PrevMotionType = blackBoard.MotionType;
    blackBoard.MotionType = E_MotionType::None;
    agent.SetEyes(true);
    // The action succeeds whichever side won; success here means that the contest was played, not
    // that the zombie won it.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateContestZombieButtons::Reset() {
    // An action still held is completed, so that whoever waits on it is not left waiting. The
    // blackboard is not restored here, unlike in OnDeactivate.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
