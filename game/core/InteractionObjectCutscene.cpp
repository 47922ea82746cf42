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

constexpr float kFadeShare = 0.5f;  // of FadeInTime or FadeOutTime, each way

void FadeOut(float seconds) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeOut(seconds);
}

void FadeIn(float seconds) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeIn(seconds);
}

}  // namespace

void InteractionObjectCutscene::Awake() {
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActive(false);
}

void InteractionObjectCutscene::Start() {
    Initialize();
}

float InteractionObjectCutscene::UseTime() const {
    return LengthOf(CameraAnim) + FadeInTime + FadeOutTime;
}

void InteractionObjectCutscene::DoInteraction() {
    if (DisableAfterUse) SetInteractionObjectUsable(false);
    PostGameEvents(GameEvents);
    ShowAndHide(ObjectsToShow, ObjectsToHide);
    StartRoutine(Cutscene(), "Cutscene");
}

void InteractionObjectCutscene::Reset() {
    m_IsInteractionFinished = false;
    SetInteractionObjectUsable(true);
}

Routine InteractionObjectCutscene::Cutscene() {
    m_IsInteractionFinished = false;
    const Ref<ComponentPlayer> player = Player::Instance();
    if (ComponentPlayer* held = player.Get()) {
        held->StopMove(true);
        if (AgentHuman* agent = held->Owner()) agent->BlackBoard.DontUpdate = true;
    }
    if (FadeInTime > 0.f) {
        FadeOut(FadeInTime * kFadeShare);
        co_await engine::WaitSeconds(FadeInTime * kFadeShare);
    }

    Ref<SceneObject> mainCamera;
    if (Camera* main = Camera::Main()) {
        mainCamera = &main->Owner();
        main->Owner().SetActive(false);
    }
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
    if (SceneObject* camera = CutsceneCamera.Get()) {
        camera->SetActive(true);
        if (Animation* animation = camera->GetComponent<Animation>()) PlayClip(*animation, CameraAnim);
    }
    if (ComponentPlayer* held = player.Get()) {
        if (AgentHuman* agent = held->Owner()) {
            if (const Transform* start = StartCutsceneTransform.Get()) agent->Teleport(*start);
            if (auto* play = AgentActionFactory::Create<AgentActionPlayAnim>(E_AgentActionType::PlayAnim)) {
                play->AnimName = GetUserAnimation();
                agent->BlackBoard.ActionAdd(play);
            }
        }
    }
    if (AudioSource* audio = Audio.Get()) audio->Play();
    if (FadeInTime > 0.f) {
        FadeIn(FadeInTime * kFadeShare);
        co_await engine::WaitSeconds(FadeInTime * kFadeShare);
    }

    co_await engine::WaitSeconds(LengthOf(CameraAnim));

    if (FadeOutTime > 0.f) {
        FadeOut(FadeOutTime * kFadeShare);
        co_await engine::WaitSeconds(FadeOutTime * kFadeShare);
    }

    ComponentPlayer* held = player.Get();
    AgentHuman* agent = held != nullptr ? held->Owner() : nullptr;
    if (const Transform* end = EndCutsceneTransform.Get(); end != nullptr && agent != nullptr) agent->Teleport(*end);
    if (SceneObject* camera = CutsceneCamera.Get()) camera->SetActive(false);
    if (SceneObject* main = mainCamera.Get()) main->SetActive(true);
    if (FadeOutTime > 0.f) FadeIn(FadeOutTime * kFadeShare);
    if (agent != nullptr) agent->BlackBoard.DontUpdate = false;
    if (held != nullptr) held->StopMove(false);
    if (GuiHUD* hud = GuiHUD::Instance()) hud->Show();
    m_IsInteractionFinished = true;
}

}  // namespace game
