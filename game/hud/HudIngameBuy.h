#pragma once
// The HUD's buy panel (slot 12): the own-GUI layout "IngameBuy" of the pivot "MainHUD", which the
// player sees. It serves the buy station (IngameBuy) that opened it last: its picture, description,
// price (or the health-full / ammo-full text), the player's money and the buy button, disabled
// with a grey caption while the purchase is not possible ("not enough money" shown when that is
// why). The panel grows in over 0.1 s and shrinks out over 0.15 s; every 200 ms while it is shown
// its figures are refreshed. The station hears the answer through the callback it gave.

#include <functional>
#include <memory>

#include "game/foundation/Engine.h"
#include "game/hud/HudComponent.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Widget;
class IngameBuy;

class HudIngameBuy : public HudComponent {
public:
    using IngameBuyCallback = std::function<void(bool buyPressed)>;

    static constexpr const char* s_LayoutMainName = "IngameBuy";
    static constexpr const char* s_PivotMainName = "MainHUD";
    static constexpr int kTextMoney = 3000430;           // "%d" is the money
    static constexpr int kTextNotEnoughMoney = 3000440;
    static constexpr int kTextHealthFull = 3000450;
    static constexpr int kTextAmmoFull = 3000460;
    static constexpr float kShowTime = 0.1f;   // seconds of real time
    static constexpr float kHideTime = 0.15f;  // seconds of real time
    static constexpr float kCostScale = 1.2f;
    static constexpr const char* kOpenSound = "Sounds/Gui/IngameBuyOpen";  // the panel opens
    static const Color kCaptionEnabled;
    static const Color kCaptionDisabled;

    void Init() override;
    void LateUpdate200ms() override;
    void Reset() override {}
    void ShowWidgets(bool on) override;
    bool VisibleOnStart() override { return true; }

    // Opens the panel for the station; the callback hears the buy button (true).
    void ShowIngameBuy(IngameBuy* station, IngameBuyCallback closeCallback);
    // Closes the panel and forgets station and callback, but only when `station` is the one the
    // panel serves (a station leaving its zone must not close another station's panel); null
    // closes whatever is open.
    void HideIngameBuy(IngameBuy* station = nullptr);
    // The action key of a pad or the keyboard: the buy button, while the panel is open and on screen
    // (not while a contest or the pause menu hides the HUD).
    void SimulateIngameBuyAccept();
    // "Button_Ok" pressed.
    void CloseDialog();

    bool Wanted() const { return m_ShowIngameBuy; }
    IngameBuy* Station() const;
    GUIBase_Layout* Dialog() const;
    GUIBase_Button* BuyButton() const;
    GUIBase_Label* CostLabel() const;
    GUIBase_Label* MoneyLabel() const;
    GUIBase_Label* DescriptionLabel() const;
    GUIBase_Label* NotEnoughMoneyLabel() const;
    GUIBase_Label* ButtonCaption() const;
    GUIBase_Widget* Picture() const;

private:
    void ShowIngameBuy(bool show);
    void UpdateIngameBuyData(bool force);

    Ref<GUIBase_Label> m_ButtonText;
    Ref<GUIBase_Button> m_BuyButton;
    IngameBuyCallback m_Callback;
    Ref<GUIBase_Label> m_Cost;
    Ref<GUIBase_Label> m_Description;
    Ref<GUIBase_Layout> m_Dialog;
    Ref<GUIBase_Widget> m_Image;
    Ref<IngameBuy> m_IngameBuyComponent;
    Ref<GUIBase_Label> m_Money;
    Ref<GUIBase_Label> m_NotEnoughMoney;
    Vector3 m_OrigPos;
    Ref<GUIBase_Widget> m_Parent;
    bool m_ShowIngameBuy = false;
    std::shared_ptr<AudioClip> m_OpenSound;
    int m_ShownCheck = -1;  // the CanBuy the panel shows, -1 before the first update
};

}  // namespace game
