/*
 * Runs a camera flight as a coroutine once level flags allow it. Start() subscribes EventHandler()
 * to the flags; it tests the conditions again on a change and calls Play(), which refuses while
 * m_Playing is set and otherwise starts PlayCutscene(). The routine takes the player and the
 * camera and marks the fade through m_Stage, so Abort(), reached from OnDisable() and OnDestroy(),
 * can stop it at a wait and let m_Stage restore them.
 */
#include "game/core/PlayCameraAnimOnEvent.h"

#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/GameBlackboard.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_type = ComponentType<PlayCameraAnimOnEvent>("PlayCameraAnimOnEvent")
                        .Field("CutsceneCamera", &PlayCameraAnimOnEvent::CutsceneCamera)
                        .Field("CameraAnim", &PlayCameraAnimOnEvent::CameraAnim)
                        .Field("FadeOutTime", &PlayCameraAnimOnEvent::FadeOutTime)
                        .Field("FadeInTime", &PlayCameraAnimOnEvent::FadeInTime)
                        .Field("OnGameEvents", &PlayCameraAnimOnEvent::OnGameEvents)
                        .Field("StartTransform", &PlayCameraAnimOnEvent::StartTransform)
                        .Field("LeaveTransform", &PlayCameraAnimOnEvent::LeaveTransform);

// An unset place, or no player with an agent, leaves the player where they stand, and the flight
// goes on.
void TeleportPlayer(const Ref<Transform>& place) {
    const Transform* destination = place.Get();
    ComponentPlayer* player = Player::Instance();
    AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    if (destination != nullptr && agent != nullptr) agent->Teleport(*destination);
}

}  // namespace

void PlayCameraAnimOnEvent::Start() {
    if (GameBlackboard* blackboard = GameBlackboard::Instance()) {
        for (const game::OnGameEvent& condition : OnGameEvents)
            blackboard->GameEvents().AddEventChangeHandler(
                condition.Name, game::GameEvents::EventHandler(*this, &PlayCameraAnimOnEvent::EventHandler));
    } else if (!OnGameEvents.empty()) {
        Log::Error(E_LogGroup::Quill, "PlayCameraAnimOnEvent::Start() ... " + FullName() +
                                          ": no GameBlackboard in the level, so the camera flight never starts");
    }
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActiveRecursively(false);
}

bool PlayCameraAnimOnEvent::ConditionsHold() const {
    return AllConditionsHold(OnGameEvents, false);
}

void PlayCameraAnimOnEvent::EventHandler(const std::string& /*name*/, game::GameEvents::E_State /*state*/) {
    // The changed flag and its new state are ignored; the full condition list is tested again.
    if (ConditionsHold()) Play();
}

bool PlayCameraAnimOnEvent::Play() {
    if (m_Playing || !IsActiveAndEnabled()) return false;
    m_Playing = true;
    StartRoutine(PlayCutscene(), "PlayCutscene");
    return true;
}

Routine PlayCameraAnimOnEvent::PlayCutscene() {
    m_Playing = true;
    m_Stage.HoldPlayer();
    // With a FadeInTime of 0.3 the screen takes 0.15 s to go black and 0.15 s to return; at 0 both
    // steps are skipped and the player and camera switch at once.
    if (FadeInTime > 0.f) {
        CutsceneStage::FadeOut(FadeInTime * kFadeShare);
        m_Stage.MarkFadedOut(true);
        co_await WaitSeconds(FadeInTime * kFadeShare);
    }
    TeleportPlayer(StartTransform);
    m_Stage.TakeCamera(CutsceneCamera, CameraAnim);
    if (FadeInTime > 0.f) {
        CutsceneStage::FadeIn(FadeInTime * kFadeShare);
        m_Stage.MarkFadedOut(false);
        co_await WaitSeconds(FadeInTime * kFadeShare);
    }
    // Stays 0 when the camera, the clip, the Animation or its state is missing, so the closing
    // steps then follow at once.
    float length = 0.f;
    if (SceneObject* camera = CutsceneCamera.Get(); camera != nullptr && CameraAnim)
        if (Animation* animation = camera->GetComponent<Animation>())
            if (const AnimationState* state = animation->State(CameraAnim->Name())) length = state->Length();
    co_await WaitSeconds(length);
    // As in PlayCutsceneOnEvent: the closing fade takes half of FadeInTime, the wait half of FadeOutTime.
    CutsceneStage::FadeOut(FadeInTime * kFadeShare);
    m_Stage.MarkFadedOut(true);
    co_await WaitSeconds(FadeOutTime * kFadeShare);
    // The jump comes before the main camera returns, so that camera comes back with the player
    // already in place.
    TeleportPlayer(LeaveTransform);
    m_Stage.GiveCameraBack();
    CutsceneStage::FadeIn(FadeOutTime * kFadeShare);
    m_Stage.MarkFadedOut(false);
    m_Stage.ReleasePlayer();
    m_Playing = false;
}

void PlayCameraAnimOnEvent::Abort() {
    // OnDestroy() after OnDisable() finds m_Playing cleared and does nothing more. The player is
    // not moved to LeaveTransform here.
    if (!m_Playing) return;
    StopRoutine("PlayCutscene");
    m_Playing = false;
    m_Stage.Restore();
}

void PlayCameraAnimOnEvent::OnDisable() {
    Abort();
}

void PlayCameraAnimOnEvent::OnDestroy() {
    Abort();
}

}  // namespace game
