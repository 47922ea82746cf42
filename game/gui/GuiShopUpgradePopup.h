#pragma once
// The shop's weapon-upgrade confirmation, on "Upgrade_Layout" of the pivot "ShopPopups": caption
// with the next level and the number of levels, picture, sale tag, the upgrade's price, the stats
// now and at the next level with their upgrade marks, and the rank the next level needs. Accept
// (hidden while the rank is too low) with enough funds leaves with Success (the shop then
// upgrades); without them the missing-funds popup "NotFundsPopup" opens over this one, which
// stays. Back leaves with Cancel. The popup decides nothing itself.
//
// Added to the menu host's object and registered there as "ShopUpgradePopup"; the opener sets the
// weapon before it shows the popup.

#include <memory>
#include <string>

#include "game/gui/BasePopupScreen.h"
#include "game/gui/GuiShopFunds.h"
#include "game/gui/GuiShopUpgradeSprite.h"
#include "game/playerdata/ShopItemId.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class GuiShopUpgradePopup : public BasePopupScreen {
public:
    static constexpr int TextID_UpgradeCaption = 2030026;  // the caption's first word
    static constexpr int TextID_LevelOf = 2030029;         // between the next level and the levels

    static GuiShopUpgradePopup* Instance();

    void Awake() override;
    void OnDestroy() override;

    void OnGUI_Destroy() override {}
    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Update() override {}
    // The caption and text come from the weapon, not from the opener.
    void SetCaption(const std::string& /*inCaption*/) override {}
    void SetText(const std::string& /*inText*/) override {}

    void SetBuyItem(const ShopItemId& id) { m_BuyItemId = id; }

    void OnAcceptButton();
    void OnCloseButton();

    ShopItemId m_BuyItemId = ShopItemId::EmptyId();

    GUIBase_Label* CaptionLabel() const { return m_Caption_Label.Get(); }
    GUIBase_Button* AcceptButton() const { return m_AcceptButton.Get(); }
    GUIBase_Widget* LockedSprite() const { return m_LockedSprite.Get(); }
    GUIBase_Label* RankLabel() const { return m_RankLabel.Get(); }
    GuiShopFunds* Cost() const { return m_Cost.get(); }
    GuiShopUpgradeSprite* UpgradeMarks(bool next) const { return next ? m_UpgradeSprite2.get() : m_UpgradeSprite.get(); }
    // The four stat labels now (next false) or at the next level: damage, accuracy, range, clip.
    GUIBase_Label* StatLabel(int index, bool next) const;

private:
    static inline Ref<GuiShopUpgradePopup> s_Instance;
    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Label> m_Caption_Label;
    Ref<GUIBase_Widget> m_BigThumbnail;
    Ref<GUIBase_Label> m_Sale_Label;
    Ref<GUIBase_Button> m_AcceptButton;
    Ref<GUIBase_Widget> m_LockedSprite;
    Ref<GUIBase_Label> m_RankLabel;
    std::unique_ptr<GuiShopFunds> m_Cost;
    Ref<GUIBase_Label> m_DamageLabel, m_AccuracyLabel, m_RangeLabel, m_ClipLabel;
    Ref<GUIBase_Label> m_DamageLabel2, m_AccuracyLabel2, m_RangeLabel2, m_ClipLabel2;
    std::unique_ptr<GuiShopUpgradeSprite> m_UpgradeSprite;
    std::unique_ptr<GuiShopUpgradeSprite> m_UpgradeSprite2;
};

}  // namespace game
