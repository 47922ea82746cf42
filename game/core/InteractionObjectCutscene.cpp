/*
 * Plays a camera cutscene as a routine that takes the view, the HUD and the player's control, and
 * hands them back at the end. DoInteraction() starts Cutscene(), which switches cameras and moves
 * the player between its fades. EndCutscene() is the one place where everything is returned,
 * reached from the routine's last step or through AbortCutscene() when the object goes away.
 * m_CutsceneRunning tells the abort path whether there is anything to return, and m_MainCamera
 * remembers which camera to switch on again.
 */
#include "game/core/InteractionObjectCutscene.h"

#include "engine/render/Camera.h"
#include "game/ai/BlackBoard.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace game {
namespace {

const auto s_type = ComponentType<InteractionObjectCutscene>("InteractionObjectCutscene")
                        .Field("Audio", &InteractionObjectCutscene::Audio)
                        .Field("ObjectsToHide", &InteractionObjectCutscene::ObjectsToHide)
                        .Field("ObjectsToShow", &InteractionObjectCutscene::ObjectsToShow)
                        .Field("DisableAfterUse", &InteractionObjectCutscene::DisableAfterUse)
                        .Field("CutsceneCamera", &InteractionObjectCutscene::CutsceneCamera)
                        .Field("CameraAnim", &InteractionObjectCutscene::CameraAnim)
                        .Field("FadeOutTime", &InteractionObjectCutscene::FadeOutTime)
                        .Field("FadeInTime", &InteractionObjectCutscene::FadeInTime)
                        .Field("StartCutsceneTransform", &InteractionObjectCutscene::StartCutsceneTransform)
                        .Field("EndCutsceneTransform", &InteractionObjectCutscene::EndCutsceneTransform)
                        .Field("GameEvents", &InteractionObjectCutscene::GameEvents);

// A FadeInTime of 0.3 s gives 0.15 s to dark and 0.15 s back.
constexpr float kFadeShare = 0.5f;  // of FadeInTime or FadeOutTime, each way

void FadeOut(float seconds) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeOut(seconds);
}

void FadeIn(float seconds) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeIn(seconds);
}

AgentHuman* PlayerAgent() {
    ComponentPlayer* player = Player::Instance();
    // Null when there is no player, and callers check for it after each wait because the player
    // may be gone by then.
    return player != nullptr ? player->Owner() : nullptr;
}

}  // namespace

void InteractionObjectCutscene::Awake() {
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActive(false);
}

void InteractionObjectCutscene::Start() {
    Initialize();
}

float InteractionObjectCutscene::UseTime() const {
    // A 4 s camera clip with the default fades gives 4.6 s. The routine reports the end about 0.15
    // s sooner, as the last fade-in runs on after EndCutscene().
    return LengthOf(CameraAnim) + FadeInTime + FadeOutTime;
}

void InteractionObjectCutscene::DoInteraction() {
    // Done before the changes are posted: one of them that reaches EventHandler() then finds the
    // object unusable and cannot show the icon again.
    if (DisableAfterUse) SetInteractionObjectUsable(false);
    PostGameEvents(GameEvents);
    ShowAndHide(ObjectsToShow, ObjectsToHide);
    // AbortCutscene() stops the routine by this name, so the two strings must match.
    StartRoutine(Cutscene(), "Cutscene");
}

void InteractionObjectCutscene::Reset() {
    // A cutscene still running is not stopped here, and sets the flag to true when it ends.
    m_IsInteractionFinished = false;
    SetInteractionObjectUsable(true);
}

Routine InteractionObjectCutscene::Cutscene() {
    m_IsInteractionFinished = false;
    m_CutsceneRunning = true;
    if (ComponentPlayer* player = Player::Instance()) {
        player->StopMove(true);
        if (AgentHuman* agent = player->Owner()) agent->BlackBoard.DontUpdate = true;
    }
    if (FadeInTime > 0.f) {
        FadeOut(FadeInTime * kFadeShare);
        co_await engine::WaitSeconds(FadeInTime * kFadeShare);
    }

    // Cleared first so that EndCutscene() cannot switch on a camera left from an earlier run when
    // there is no main camera now.
    m_MainCamera = nullptr;
    if (Camera* main = Camera::Main()) {
        m_MainCamera = &main->Owner();
        main->Owner().SetActive(false);
    }
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
    if (SceneObject* camera = CutsceneCamera.Get()) {
        camera->SetActive(true);
        if (Animation* animation = camera->GetComponent<Animation>()) PlayClip(*animation, CameraAnim);
    }
    if (AgentHuman* agent = PlayerAgent()) {
        // The jump comes after the fade to dark, so with a FadeInTime above 0 the player is not
        // seen moving.
        if (const Transform* start = StartCutsceneTransform.Get()) agent->Teleport(*start);
        if (auto* play = AgentActionFactory::Create<AgentActionPlayAnim>(E_AgentActionType::PlayAnim)) {
            play->AnimName = GetUserAnimation();
            agent->BlackBoard.ActionAdd(play);
        }
    }
    if (AudioSource* audio = Audio.Get()) audio->Play();
    if (FadeInTime > 0.f) {
        FadeIn(FadeInTime * kFadeShare);
        co_await engine::WaitSeconds(FadeInTime * kFadeShare);
    }

    // The camera clip was started before the fade-in, so with FadeInTime 0.3 it has already run
    // 0.15 s here, and the wait ends that much after the clip does.
    co_await engine::WaitSeconds(LengthOf(CameraAnim));

    if (FadeOutTime > 0.f) {
        FadeOut(FadeOutTime * kFadeShare);
        co_await engine::WaitSeconds(FadeOutTime * kFadeShare);
    }

    if (const Transform* end = EndCutsceneTransform.Get())
        if (AgentHuman* agent = PlayerAgent()) agent->Teleport(*end);
    EndCutscene();
}

void InteractionObjectCutscene::EndCutscene() {
    // Cleared before any object is switched, so an OnDisable() set off by the steps below stops at
    // the check in AbortCutscene().
    m_CutsceneRunning = false;
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActive(false);
    if (SceneObject* main = m_MainCamera.Get()) main->SetActive(true);
    m_MainCamera = nullptr;
    // Not waited for: control returns to the player while the picture is still brightening.
    if (FadeOutTime > 0.f) FadeIn(FadeOutTime * kFadeShare);
    if (AgentHuman* agent = PlayerAgent()) agent->BlackBoard.DontUpdate = false;
    if (ComponentPlayer* player = Player::Instance()) player->StopMove(false);
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Show();
    m_IsInteractionFinished = true;
}

void InteractionObjectCutscene::AbortCutscene() {
    if (!m_CutsceneRunning) return;
    // The routine goes first; left running, it would carry on with its camera and player steps
    // after everything was handed back.
    StopRoutine("Cutscene");
    EndCutscene();
}

void InteractionObjectCutscene::OnDisable() {
    // Only a switched-off object stops the routine; a disabled component's cutscene runs on.
    if (!Owner().ActiveInHierarchy()) AbortCutscene();
}

void InteractionObjectCutscene::OnDestroy() {
    // Does nothing if OnDisable() has already ended the cutscene, since the running flag is then
    // clear.
    AbortCutscene();
}

}  // namespace game
