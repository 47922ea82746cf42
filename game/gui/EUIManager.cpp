/*
 * Gives the scene's UI one access point: it holds references to the panels, dialogs and effects,
 * switches some of them on and off, and pays out the reward for an advertising video. Awake
 * publishes the instance and binds the ad button, Start hides the panels that must not be open at
 * first, and OnDestroy withdraws the instance. A click on the ad button leads through OnAdButton
 * to the video call, which is given GiveAdReward as its callback.
 */
#include "game/gui/EUIManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/city/EUICasino.h"
#include "game/city/MainBottom.h"
#include "game/city/StatusBar.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/ScreenManager.h"
#include "game/gui/UIScreen.h"
#include "game/online/PavlixSdk.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<EUIManager>("EUIManager")
                        .Field("statusBar", &EUIManager::statusBar)
                        .Field("mainBottom", &EUIManager::mainBottom)
                        .Field("mainOption", &EUIManager::mainOption)
                        .Field("helpPanel", &EUIManager::helpPanel)
                        .Field("shop", &EUIManager::shop)
                        .Field("equip", &EUIManager::equip)
                        .Field("casino", &EUIManager::casino)
                        .Field("DialogBg1", &EUIManager::DialogBg1)
                        .Field("DialogBg2", &EUIManager::DialogBg2)
                        .Field("MissionStartDialog", &EUIManager::MissionStartDialog)
                        .Field("MissionResultDialog", &EUIManager::MissionResultDialog)
                        .Field("StoryChapter", &EUIManager::StoryChapter)
                        .Field("SiteInfo", &EUIManager::SiteInfo)
                        .Field("DailyRewardDialog", &EUIManager::DailyRewardDialog)
                        .Field("SpecialRewardDialog", &EUIManager::SpecialRewardDialog)
                        .Field("ObjectiveCompletedDialog", &EUIManager::ObjectiveCompletedDialog)
                        .Field("PromotionDialog", &EUIManager::PromotionDialog)
                        .Field("ExitDialog", &EUIManager::ExitDialog)
                        .Field("CityObjective", &EUIManager::CityObjective)
                        .Field("CityCanvasRect", &EUIManager::CityCanvasRect)
                        .Field("CitySpecialIcon", &EUIManager::CitySpecialIcon)
                        .Field("CityStoryMissionIcon", &EUIManager::CityStoryMissionIcon)
                        .Field("effectFire", &EUIManager::effectFire)
                        .Field("bg", &EUIManager::bg)
                        .Field("AdButton", &EUIManager::AdButton)
                        .Method("ShowFires", &EUIManager::ShowFires)
                        .Method("OnAdButton", &EUIManager::OnAdButton);

}  // namespace

EUIManager* EUIManager::Instance() { return s_Instance.Get(); }

void EUIManager::Awake() {
    // The latest manager to awake takes the place of an earlier one.
    s_Instance = this;
    if (engine::Button* button = AdButton.Get()) {
        Ref<EUIManager> self = this;
        // The listener holds a handle, not this, so a click after the manager is gone does
        // nothing.
        button->onClick.AddListener([self] {
            if (EUIManager* root = self.Get()) root->OnAdButton();
        });
    }
}

void EUIManager::Start() {
    // An unset reference is skipped, here and in the other methods, so a scene may leave panels
    // out.
    if (SceneObject* panel = mainOption.Get()) panel->SetActive(false);
    if (UIScreen* screen = shop.Get()) screen->Owner().SetActive(false);
    if (UIScreen* screen = equip.Get()) screen->Owner().SetActive(false);
}

void EUIManager::OnDestroy() {
    // Cleared only by the manager that is published; an older one destroyed later must not remove
    // its successor.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

ScreenManager* EUIManager::GetScreenManager() {
    // Looked up on first use and kept; while the result is null, the next call looks again.
    if (m_ScreenManager.IsNull()) m_ScreenManager = GetComponent<ScreenManager>();
    return m_ScreenManager.Get();
}

void EUIManager::ShowDialogBg(int index, bool show) {
    // At most one background is on: (2, true) turns the first off and the second on, while show ==
    // false or an index other than 1 and 2 turns both off.
    if (SceneObject* first = DialogBg1.Get()) first->SetActive(show && index == 1);
    if (SceneObject* second = DialogBg2.Get()) second->SetActive(show && index == 2);
}

void EUIManager::ShowFires(bool show) {
    for (const Ref<engine::ParticleSystem>& ref : effectFire) {
        engine::ParticleSystem* fire = ref.Get();
        if (fire == nullptr) continue;
        SceneObject& object = fire->Owner();
        if (show) {
            // Tests the whole hierarchy but sets only this object, so a fire under an inactive
            // parent stays unseen until the parent is active.
            if (!object.ActiveInHierarchy()) object.SetActive(true);
        } else if (fire->IsPlaying() && !object.Name().starts_with("splash")) {
            // Reached only for an effect that is playing and whose name does not start with
            // "splash"; the others keep their state when fires are turned off.
            object.SetActive(false);
        }
    }
}

void EUIManager::OnAdButton() {
    Log::Info(E_LogGroup::Quill, "+++++++++++++++++++++++++++++++ AD add gold and money !!!");
    // Nothing is added to the record here, whatever the log line says; that is left to the
    // callback.
    PavlixSdk::PlayVideo(&EUIManager::GiveAdReward);
}

void EUIManager::GiveAdReward() {
    // The game is looked up when the reward is given, and nothing is read from the manager, so the
    // callback does not need it to be alive. Without a game the reward is dropped, not kept for
    // later.
    Game* game = Game::Instance();
    if (game == nullptr) {
        Log::Error(E_LogGroup::Quill, "EUIManager::GiveAdReward(): no game object holds the player's record; "
                                      "the video's reward is not given");
        return;
    }
    PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    // Both amounts are added before the single Save, so one save covers money and gold together. A
    // failed save does not take them back.
    record.AddMoney(kAdRewardMoney);
    record.AddGold(kAdRewardGold);
    if (!record.Save())
        Log::Error(E_LogGroup::Quill, "EUIManager::GiveAdReward(): the player's record could not be saved; "
                                      "the reward stays in memory until the next save");
}

}  // namespace game
