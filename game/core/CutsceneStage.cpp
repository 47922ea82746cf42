/*
 * Moves the mission between play and cutscene, with flags recording what is taken at the moment.
 * HoldPlayer and TakeCamera set theirs, ReleasePlayer and GiveCameraBack clear them, and Restore
 * reads them to undo whatever is left. The static fades record nothing, so the caller has to
 * report a fade to black through MarkFadedOut. TakeCamera hides the HUD but ReleasePlayer shows it
 * again, so an ordinary ending needs both GiveCameraBack and ReleasePlayer.
 */
#include "game/core/CutsceneStage.h"

#include "engine/render/Camera.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"

namespace game {

void CutsceneStage::FadeOut(float seconds) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeOut(seconds);
}

void CutsceneStage::FadeIn(float seconds) {
    if (QVGuiManager* gui = QVGuiManager::Instance()) gui->FadeIn(seconds);
}

void CutsceneStage::PlayClip(Animation& animation, const std::shared_ptr<AnimationClip>& clip) {
    if (!clip) return;
    if (animation.State(clip->Name()) == nullptr) animation.AddClip(clip, clip->Name());
    animation.Play(clip->Name());
}

void CutsceneStage::HoldPlayer() {
    if (ComponentPlayer* player = Player::Instance()) {
        if (AgentHuman* agent = player->Owner()) agent->BlackBoard.DontUpdate = true;
        player->StopMove(true);
    }
    m_PlayerHeld = true;
}

void CutsceneStage::TakeCamera(const Ref<SceneObject>& camera, const std::shared_ptr<AnimationClip>& clip) {
    m_MainCamera = nullptr;
    if (Camera* main = Camera::Main()) {
        // The handle is kept here because GiveCameraBack switches this very object on again and
        // does not ask for the main camera a second time.
        m_MainCamera = &main->Owner();
        main->Owner().SetActiveRecursively(false);
    }
    if (GuiHUD* hud = GuiHUD::Instance()) {
        hud->Hide();
        hud->PlayCutsceneBegin();
    }
    m_CutsceneCamera = camera;
    if (SceneObject* cutsceneCamera = camera.Get()) {
        cutsceneCamera->SetActiveRecursively(true);
        if (Animation* animation = cutsceneCamera->GetComponent<Animation>(); animation != nullptr && clip)
            PlayClip(*animation, clip);
    }
    m_CameraTaken = true;
}

void CutsceneStage::GiveCameraBack() {
    // The cutscene camera goes off before the main one comes on, so the two are not on together.
    if (SceneObject* camera = m_CutsceneCamera.Get()) camera->SetActiveRecursively(false);
    if (SceneObject* main = m_MainCamera.Get()) main->SetActiveRecursively(true);
    m_MainCamera = nullptr;
    m_CutsceneCamera = nullptr;
    m_CameraTaken = false;
}

void CutsceneStage::ReleasePlayer() {
    if (ComponentPlayer* player = Player::Instance()) {
        if (AgentHuman* agent = player->Owner()) agent->BlackBoard.DontUpdate = false;
        player->StopMove(false);
    }
    if (GuiHUD* hud = GuiHUD::Instance()) {
        hud->PlayCutsceneEnd();
        hud->Show();
    }
    m_PlayerHeld = false;
}

void CutsceneStage::Restore() {
    // Copied before GiveCameraBack clears the flag. The last branch needs it when the camera was
    // taken without the player being held: ReleasePlayer does not run then, and the HUD would stay
    // hidden.
    const bool hudMarked = m_CameraTaken;
    if (m_CameraTaken) GiveCameraBack();
    if (m_FadedOut) FadeIn(0.f);
    m_FadedOut = false;
    if (m_PlayerHeld) {
        ReleasePlayer();
    } else if (GuiHUD* hud = GuiHUD::Instance(); hud != nullptr && hudMarked) {
        hud->PlayCutsceneEnd();
        hud->Show();
    }
}

}  // namespace game
