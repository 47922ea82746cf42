/*
 * Runs a gadget use as a chain of timed phases: each Init method starts its clip and sets
 * EndOfStateTime, and Update moves on once the level time reaches it, from InitDisarm to InitUse
 * to InitArm to Release. The state never uses the gadget itself; it only raises the Throw flag on
 * the action when ThrowTime comes. Walk runs beside the phases, so the agent keeps moving.
 * OnDeactivate and Reset both hand the blackboard flags back and settle the action.
 */
#include "game/characters/AnimStateUseItem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "game/characters/AgentActionUseItem.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimSet.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentWeapons.h"
#include "game/combat/Item.h"
#include "game/combat/WeaponBase.h"
#include "game/core/TimeManager.h"

namespace game {
namespace {

constexpr float kDisarmShare = 0.9f;  // of the disarm clip
constexpr float kArmShare = 0.9f;     // of the arm clip
// A gadget clip of 2 s raises the throw flag 1.6 real seconds in, and its phase ends after the
// full 2.
constexpr float kThrowShare = 0.8f;   // of the gadget clip
constexpr float kFade = 0.1f;         // seconds

void StopMotion(BlackBoard& blackBoard) {
    blackBoard.MotionType = E_MotionType::None;
    blackBoard.MoveDir = Vector3::Zero();
    blackBoard.Speed = 0.f;
}

}  // namespace

bool AnimStateUseItem::HandleNewAction(AgentAction* action) {
    // PlayAnim is the one type marked failed while a use is held; other types are just not taken.
    if (action->Type == E_AgentActionType::PlayAnim && Action.Get() != nullptr) action->SetFailed();
    return false;
}

void AnimStateUseItem::Initialize(AgentAction* action) {
    Action = dynamic_cast<AgentActionUseItem*>(action);
    InitDisarm();
}

void AnimStateUseItem::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.Desires.WeaponTriggerOn = false;
    blackBoard.ReactOnHits = false;
    blackBoard.BusyAction = true;
    StopMotion(blackBoard);
}

void AnimStateUseItem::Fail() {
    // The action is marked before the state is released, because OnDeactivate turns an action that
    // is still active into a success.
    if (AgentAction* action = Action.Get()) action->SetFailed();
    Release();
}

void AnimStateUseItem::InitDisarm() {
    State = E_State::Disarm;
    AnimName = Set().GetWeaponAnim(E_WeaponAction::Disarm);
    // Covers a set that names no clip, an agent without an animation and a name the animation does
    // not know. It must come before the weapon is disarmed and the clip's length is read.
    if (AnimName.empty() || m_Animation.Get() == nullptr || m_Animation->State(AnimName) == nullptr) {
        Fail();
        return;
    }
    if (WeaponBase* weapon = Agent().CurrentWeapon()) weapon->WeaponDisArm();
    EndOfStateTime = Time::TimeSinceLevelLoad() + RealSeconds(kDisarmShare * Length(AnimName));
    CrossFade(AnimName, kFade, PlayMode::StopSameLayer);
}

void AnimStateUseItem::InitUse() {
    AgentHuman& agent = Agent();
    State = E_State::Use;
    // The gadget is read when the disarm phase ends, so a change of the desired gadget during the
    // disarm clip still counts.
    const E_ItemID gadget = agent.BlackBoard.Desires.Gadget;
    AnimName = Set().GetGadgetAnim(gadget);
    if (AnimName.empty() || m_Animation.Get() == nullptr || m_Animation->State(AnimName) == nullptr) {
        Fail();
        return;
    }
    if (WeaponBase* weapon = agent.CurrentWeapon()) weapon->WeaponHide(false);
    // A gadget no longer held puts nothing in the hand; its throw then fails in the holder.
    const ComponentGadgets* gadgets = agent.GadgetsComponent();
    const ComponentWeapons* weapons = agent.WeaponComponent();
    if (Item* item = gadgets != nullptr ? gadgets->GetGadget(gadget) : nullptr; item != nullptr && weapons != nullptr)
        item->AddToHand(weapons->Hand.Get());
    const float now = Time::TimeSinceLevelLoad();
    const float length = Length(AnimName);
    EndOfStateTime = now + RealSeconds(length);
    ThrowTime = now + RealSeconds(kThrowShare * length);
    CrossFade(AnimName, RealSeconds(kFade), PlayMode::StopSameLayer);
    if (const std::shared_ptr<AudioClip> sound = agent.ThrowSound()) agent.SoundPlay(sound);
}

void AnimStateUseItem::InitArm() {
    State = E_State::Arm;
    AnimName = Set().GetWeaponAnim(E_WeaponAction::Arm);
    EndOfStateTime = Time::TimeSinceLevelLoad() + RealSeconds(kArmShare * Length(AnimName));
    // Unlike the other two phases, a missing clip is no failure here: only the fade is skipped,
    // and the weapon is still armed and shown.
    if (!AnimName.empty() && m_Animation.Get() != nullptr && m_Animation->State(AnimName) != nullptr)
        CrossFade(AnimName, 0.f, PlayMode::StopSameLayer);
    if (WeaponBase* weapon = Agent().CurrentWeapon()) {
        weapon->WeaponArm();
        weapon->WeaponShow(nullptr, false);
    }
}

void AnimStateUseItem::Update() {
    // Nothing advances while time stands still, which also keeps Walk from dividing by a zero time
    // scale.
    if (Time::DeltaTime() <= 0.f || Time::TimeScale() <= 0.f || IsFinished()) return;
    const float now = Time::TimeSinceLevelLoad();
    switch (State) {
        case E_State::Disarm:
            if (EndOfStateTime <= now) InitUse();
            break;
        case E_State::Use:
            // The throw is tested before the end of the phase, so one long frame that passes both
            // times still raises the flag before InitArm runs.
            if (AgentActionUseItem* action = Action.Get(); action != nullptr && now >= ThrowTime && !action->Throw)
                action->Throw = true;  // the gadgets holder uses the item after this frame
            if (EndOfStateTime <= now) InitArm();
            break;
        case E_State::Arm:
            if (EndOfStateTime <= now) Release();
            break;
    }
    // The switch may just have released the state, and a finished state must not move the agent.
    if (!IsFinished()) Walk();
}

void AnimStateUseItem::Walk() {
    AgentHuman& agent = Agent();
    BlackBoard& blackBoard = agent.BlackBoard;
    // The walk speed is the floor: with walk 2, run 5 and a modifier of 0.3 the target is 2, with
    // 0.8 it is 4.
    const float target = std::max(agent.MaxWalkSpeed(), agent.MaxRunSpeed() * blackBoard.Desires.MoveSpeedModifier);
    const float real = TimeManager::RealFrameTime();
    // The share is capped at 1 so the speed cannot overshoot its target. With SpeedSmooth 10, a
    // real frame of 0.02 s and time scale 1 it is 0.2, which takes a speed of 0 to 0.8 for a
    // target of 4.
    const float t = std::clamp(blackBoard.BaseSetup.SpeedSmooth * real / Time::TimeScale(), 0.f, 1.f);
    blackBoard.Speed = blackBoard.Speed + (target - blackBoard.Speed) * t;
    blackBoard.MoveDir = blackBoard.Desires.MoveDirection;
    // Real frame time sets the distance, so slow motion does not shorten the step. Without a
    // desired direction the step is zero, though the speed has still eased on.
    Move(blackBoard.MoveDir * (blackBoard.Speed * real), true);
}

void AnimStateUseItem::OnDeactivate() {
    ThrowTime = 0.f;
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    AnimState::OnDeactivate();
}

void AnimStateUseItem::Reset() {
    ThrowTime = 0.f;
    BlackBoard& blackBoard = Agent().BlackBoard;
    blackBoard.ReactOnHits = true;
    blackBoard.BusyAction = false;
    if (AgentAction* action = Action.Get(); action != nullptr && action->IsActive()) action->SetSuccess();
    Action.Reset();
    // Reset also stops the clip of the current phase, which OnDeactivate does not do itself.
    if (!AnimName.empty() && m_Animation.Get() != nullptr) m_Animation->Stop(AnimName);
    AnimState::Reset();
}

}  // namespace game
