/*
 * Stops the game around a choice between a rewarded video and giving up, then starts it again.
 * Show(true) stores the decline callback and pauses; a click leads to OnOk or OnCancel, and both
 * end in Show(false), which resumes and clears the callback. Each handler therefore has to take
 * the callback out, by copy or by move, before it closes the offer.
 */
#include "game/hud/ReviveDialog.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiSubtitles.h"
#include "game/hud/GuiSubtitlesRenderer.h"
#include "game/online/PavlixSdk.h"

namespace game {
namespace {

const auto s_type = ComponentType<ReviveDialog>("ReviveDialog")
                        .Field("okBtn", &ReviveDialog::okBtn)
                        .Field("cancelBtn", &ReviveDialog::cancelBtn)
                        .Method("OnOk", &ReviveDialog::OnOk)
                        .Method("OnCancel", &ReviveDialog::OnCancel);

}  // namespace

void ReviveDialog::Awake() {
    // The listeners hold a Ref and resolve it at the click, so a click that comes after the dialog
    // is gone does nothing.
    const Ref<ReviveDialog> self = this;
    if (engine::Button* ok = okBtn.Get())
        m_okToken = ok->onClick.AddListener([self] {
            if (ReviveDialog* dialog = self.Get()) dialog->OnOk();
        });
    if (engine::Button* cancel = cancelBtn.Get())
        m_cancelToken = cancel->onClick.AddListener([self] {
            if (ReviveDialog* dialog = self.Get()) dialog->OnCancel();
        });
}

void ReviveDialog::OnDestroy() {
    if (engine::Button* ok = okBtn.Get()) ok->onClick.RemoveListener(m_okToken);
    if (engine::Button* cancel = cancelBtn.Get()) cancel->onClick.RemoveListener(m_cancelToken);
}

void ReviveDialog::Show(bool show, Action decline) {
    if (show) {
        // Leaves before anything is touched, so a second request neither pauses again nor replaces
        // the stored callback; its own decline is dropped.
        if (hasBeenShown) return;
        if (GuiHUD* hud = GuiHUD::Instance()) hud->Hide();
        GuiSubtitles::ShowAllRunning(false);
        GuiSubtitlesRenderer::Suspend(true);
        if (Game* game = Game::Instance()) game->SetGameState(E_GameState::IngameMenu);
        engine::AudioListener::SetPause(true);
        if (TimeManager* time = TimeManager::Instance()) time->PauseTime();
        hasBeenShown = true;
        Owner().SetActive(true);
        callback = std::move(decline);
        return;
    }
    GuiSubtitles::ShowAllRunning(true);
    // A decline that ended the mission has hidden the HUD for the end sequence: it stays hidden.
    const Mission* mission = Mission::Instance();
    // Without a mission object the HUD is shown. This test reads the mission's state at the moment
    // of closing, which is why a decline has to run before Show(false) and not after it.
    if (GuiHUD* hud = GuiHUD::Instance();
        hud != nullptr && (mission == nullptr || !mission->EndOfMissionActive()))
        hud->Show();
    GuiSubtitlesRenderer::Suspend(false);
    if (Game* game = Game::Instance()) game->SetGameState(E_GameState::Game);
    if (TimeManager* time = TimeManager::Instance()) time->UnpauseTime();
    engine::AudioListener::SetPause(false);
    hasBeenShown = false;
    Owner().SetActive(false);
    // Releases whatever the decline captured, so a closed dialog keeps none of it alive.
    callback = nullptr;
}

void ReviveDialog::OnOk() {
    PlatformLog::Info("====================================== AD Revive");
    // The decline outlives the offer: a video that is not shown or not finished still has to end
    // the death that the offer held back.
    PavlixSdk::PlayVideo(
        [] {
            // The player is looked up when the video has been watched, not when it is requested,
            // since the player may be gone by then; in that case nothing is revived.
            ComponentPlayer* player = Player::Instance();
            if (AgentHuman* agent = player != nullptr ? player->Owner() : nullptr) agent->ReviveAndKill();
        },
        [decline = callback] {
            // This lambda owns a copy of the decline, because the Show(false) below clears the
            // member whether or not the video has ended.
            Application::SetCursorLocked(true);
            if (decline) decline();
        });
    Show(false, nullptr);
}

void ReviveDialog::OnCancel() {
    Application::SetCursorLocked(true);
    // The callback is moved into a local first, so it stays alive while it runs even if it closes
    // this dialog and thereby clears the member.
    if (Action decline = std::move(callback)) decline();
    Show(false, nullptr);
}

}  // namespace game
