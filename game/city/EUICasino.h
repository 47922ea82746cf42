#pragma once
// The casino screen on the city's engine-UI canvas (EUIManager::casino): the panel shown while the
// casino is open ("PlayAndWin") with the jackpot's picture, name and amount, the spin button and its
// disabled twin (exactly one shown), the buy-chips panel with its buy button, the out-of-chips note,
// the close and settings buttons, and the prize dialog. The buttons call the casino (Casino::Spin,
// Casino::BuyChips) and the city controller (leaving the casino, CityManager::CasinoDectivated).
//
// Its object stays active so that its buttons are wired when the scene loads; the panels it holds
// are shown and hidden.

#include <string>

#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CasinoRewardDialog;

class EUICasino : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> PlayAndWin;
    Ref<engine::Image> ItemImg;
    Ref<engine::Text> ItemName;
    Ref<engine::Text> ItemCount;
    Ref<engine::Button> SpinButton;
    Ref<engine::Button> DisSpinButton;
    Ref<SceneObject> BuyChips;
    Ref<engine::Button> BuyButton;
    Ref<SceneObject> OutOfChips;
    Ref<engine::Button> CloseButton;
    Ref<engine::Button> SettingsButton;
    Ref<engine::Button> BackButton;  // not used: the status bar's back button closes the casino
    Ref<CasinoRewardDialog> RewardDialog;

    // The gold a purchase needs before the buy button shows (more than this).
    static constexpr int kBuyButtonGoldAbove = 4;

    // Close, buy, spin and settings buttons are wired to Close, OnBuyChips, OnSpin and OnSettings.
    void Awake() override;

    // The casino opens: the jackpot's picture (the item sprite its picture names), name and
    // "+amount"; the panel and the settings button shown; the bottom bar, the city background and
    // the rewarded-video button hidden; the status bar's back button leaves the casino.
    void Show(int jackpotName, int jackpotAmount, const std::string& jackpotImage);
    // The player leaves: the city controller closes the casino, then the panels hide and the map's
    // bars come back; the status bar's back button asks whether to quit again.
    void Close();
    bool IsShown() const;

    void OnSpin();
    void OnBuyChips();
    void OnSettings();

    // The buy-chips panel, shown (with its buy button refreshed) only when it is not already.
    void ShowBuyChips();
    void HideBuyChips();
    bool BuyChipsShown() const;
    // The buy button shows while the player has more than kBuyButtonGoldAbove gold.
    void RefreshChipsBuyState();
    void SetBuyBtnDisabled(bool disabled);
    // The disabled twin shows exactly when `disabled`, the spin button otherwise.
    void SetSpinBtnDisabled(bool disabled);
    void ShowOutOfChips(bool out);

    // The text of a database id into a text field.
    static void SetText(engine::Text* text, int id);
};

}  // namespace game
