/*
 * Swaps the agent's weapon between two clips. Initialize starts a short pause under the idle clip;
 * then Update enters the next phase each time TimeToFinishState has passed, playing the disarm
 * clip, switching weapons, playing the arm clip and finally fading back to idle and releasing the
 * state. Clip speeds, fades and phase lengths are all converted from real time, so they must stay
 * in step with each other. Update also calls DoMove on every frame, whatever the phase.
 */
#include "game/characters/AnimStateWeaponChange.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionWeaponChange.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/characters/ComponentWeapons.h"
#include "game/combat/WeaponBase.h"
#include "game/core/TimeManager.h"

namespace game {
namespace {

constexpr float kPrepare = 0.2f;     // real seconds
constexpr float kFade = 0.1f;        // real seconds
constexpr float kHideFade = 0.2f;    // real seconds
constexpr float kIdleFade = 0.2f;    // real seconds
constexpr float kBusyMargin = 0.1f;  // real seconds past the disarm clip

WeaponBase* CurrentWeapon(const AgentHuman& agent) {
    const ComponentWeapons* weapons = agent.WeaponComponent();
    return weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
}

}  // namespace

bool AnimStateWeaponChange::HandleNewAction(AgentAction* action) {
    // Injuries are the only actions taken here; the type check is also what makes the static cast
    // below valid.
    if (action->Type != E_AgentActionType::Injury) return false;
    PlayInjuryAnimation(static_cast<AgentActionInjury*>(action));
    return true;
}

void AnimStateWeaponChange::Initialize(AgentAction* action) {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    State = E_State::Prepare;
    // With KeepMotion set, the motion type, direction and speed carry over into the change;
    // otherwise the agent starts from rest.
    if (!blackBoard.KeepMotion) {
        blackBoard.MotionType = E_MotionType::None;
        blackBoard.MoveDir = Vector3::Zero();
        blackBoard.Speed = 0.f;
    }
    Action = dynamic_cast<AgentActionWeaponChange*>(action);
    const float busy = RealSeconds(kPrepare);
    TimeToFinishState = Time::TimeSinceLevelLoad() + busy;
    if (WeaponBase* weapon = CurrentWeapon(agent)) weapon->SetBusy(busy);
    PlayIdleAnim();
}

void AnimStateWeaponChange::PlayIdleAnim() {
    const std::string clip = Set().GetIdleAnim();
    // An idle clip that is already playing is left to run on rather than faded in again.
    if (clip.empty() || m_Animation.Get() == nullptr || m_Animation->IsPlaying(clip)) return;
    CrossFade(clip, RealSeconds(kIdleFade), PlayMode::StopAll);
}

void AnimStateWeaponChange::CrossFadeAtRealPace(const std::string& clip, float realFade) {
    Animation* animation = m_Animation.Get();
    if (clip.empty() || animation == nullptr) return;
    // The fade below is converted to real time as well; without the matching clip speed, the clip
    // would no longer end with its phase in slow motion.
    if (engine::AnimationState* state = animation->State(clip)) state->SetSpeed(TimeManager::SlowMotionShare());
    CrossFade(clip, RealSeconds(realFade), PlayMode::StopAll);
}

void AnimStateWeaponChange::Update() {
    AgentHuman& agent = Agent();
    const float now = Time::TimeSinceLevelLoad();
    // At most one phase is entered per frame, since each case sets its new end time from the
    // current time.
    if (now > TimeToFinishState) {
        switch (State) {
            case E_State::Prepare: {
                State = E_State::Hide;
                const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Disarm);
                CrossFadeAtRealPace(clip, kHideFade);
                const float length = Length(clip);
                TimeToFinishState = now + RealSeconds(length);
                if (WeaponBase* weapon = CurrentWeapon(agent)) {
                    // The busy span outlasts the phase: a disarm clip of 0.5 s keeps the weapon
                    // busy for 0.6 real seconds, so it does not come free just before the switch.
                    weapon->SetBusy(RealSeconds(length + kBusyMargin));
                    weapon->WeaponDisArm();
                }
                break;
            }
            case E_State::Hide: {
                State = E_State::Show;
                const AgentActionWeaponChange* change = Action.Get();
                // The switch has to come first in this phase: the arm clip and the current weapon
                // are both looked up after it, and would otherwise belong to the old weapon.
                // Without an action no switch happens, and the weapon already in hand is armed
                // again.
                if (ComponentWeapons* weapons = agent.WeaponComponent(); weapons != nullptr && change != nullptr)
                    weapons->SwitchWeapons(change->NewWeapon);
                const std::string clip = Set().GetWeaponAnim(E_WeaponAction::Arm);  // the new weapon's
                CrossFadeAtRealPace(clip, kFade);
                // An arm clip of 0.6 s gives a phase of 0.5 real seconds, leaving its last 0.1 s
                // for the fade to idle.
                TimeToFinishState = now + RealSeconds(Length(clip)) - RealSeconds(kFade);
                if (WeaponBase* weapon = CurrentWeapon(agent)) weapon->WeaponArm();
                break;
            }
            case E_State::Show:
                CrossFadeAtRealPace(Set().GetIdleAnim(), kFade);
                Release();
                break;
        }
    }
    if (agent.NavMeshAgent() == nullptr) Move(Vector3::Zero(), false);
    DoMove();
}

void AnimStateWeaponChange::DoMove() {
    const float dt = Time::DeltaTime();
    const float scale = Time::TimeScale();
    // Guards the division by the time scale below.
    if (dt <= 0.f || scale <= 0.f) return;
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    const Vector3 direction = blackBoard.Desires.MoveDirection;
    // Without a desired direction the method leaves before easing, so the speed keeps its last
    // value.
    if (direction == Vector3::Zero()) return;
    const float target = std::max(agent.MaxWalkSpeed(), agent.MaxRunSpeed() * blackBoard.Desires.MoveSpeedModifier);
    const float real = TimeManager::RealFrameTime();
    const float t = std::clamp(blackBoard.BaseSetup.SpeedSmooth * real / scale, 0.f, 1.f);
    blackBoard.Speed = blackBoard.Speed + (target - blackBoard.Speed) * t;
    blackBoard.MoveDir = direction;
    // Speed times real frame time keeps the walking pace the same in slow motion.
    Move(direction * (blackBoard.Speed * real), true);
}

void AnimStateWeaponChange::OnDeactivate() {
    // An action still held counts as a success, whichever phase the state is left in.
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateWeaponChange::Reset() {
    if (AgentAction* action = Action.Get()) action->SetSuccess();
    Action.Reset();
    AnimState::Reset();
}

}  // namespace game
