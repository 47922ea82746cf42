#pragma once
// The information panel of the own-GUI shop: what the article selected in the strip is, costs and
// offers. It draws on "InfoPanel_Layout" (under the pivot "ShopFocused_Pivot"): name, picture,
// cost group, lock with the required rank, sale and owned marks, the buy, upgrade, equip and
// free-gold buttons, and one information pivot per kind of article, of which only the selected
// article's shows. It decides nothing: every value comes from ShopDataBridge::GetItemInfo.

#include <memory>
#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GuiShopUpgradeSprite.h"
#include "game/playerdata/ShopItemId.h"
#include "game/playerdata/ShopItemInfo.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

class GUIBase_Label;
class GUIBase_Layout;
class GUIBase_Pivot;
class GUIBase_Widget;

class GuiItemInfoPanel {
public:
    // The four release callbacks the panel's buttons run.
    struct Callbacks {
        GUIBase_Button::ReleaseDelegate2 m_Buy;
        GUIBase_Button::ReleaseDelegate2 m_Upgrade;
        GUIBase_Button::ReleaseDelegate2 m_Equip;
        GUIBase_Button::ReleaseDelegate2 m_FreeGold;
    };

    static constexpr int TextID_EmptyName = 210000;
    static constexpr int TextID_EmptyDescription = 210001;
    static constexpr int TextID_Buy = 2030020;
    static constexpr int TextID_BuyLocked = 2030053;
    static constexpr int TextID_BuyOwned = 2030054;
    static constexpr int TextID_Upgrade = 2030021;
    static constexpr int TextID_UpgradeMax = 2030052;

    bool EnableUpgradeButton = true;  // the weapon upgrade button may appear

    // Looks the panel's widgets up (what is missing is reported and left out).
    void InitGui(GUIBase_Layout* layout, GUIBase_Pivot* pivot);
    // Shows the layout with the article (EmptyId: the empty selection) and binds the buttons.
    void Show(const ShopItemId& id, const Callbacks& callbacks);
    void Hide();
    void ShowEmptySelection();
    void ShowWeaponInfo(const ShopItemInfo& info);
    void ShowItemInfo(const ShopItemInfo& info);
    void ShowFundInfo(const ShopItemInfo& info);
    void ShowUpgradeInfo(const ShopItemInfo& info);
    void HideSelectionSpecificInfo();

    GUIBase_Layout* Layout() const { return m_Layout.Get(); }
    GUIBase_Button* BuyButton() const { return m_Buy_Button.Get(); }
    GUIBase_Button* UpgradeButton() const { return m_Upgrade_Button.Get(); }
    GUIBase_Button* EquipButton() const { return m_Equip_Button.Get(); }
    GUIBase_Button* FreeGoldButton() const { return m_FreeGold_Button.Get(); }
    // The widget of that name in the panel's layout; null when none.
    GUIBase_Widget* Widget(const std::string& name) const;

private:
    void ShowPivot(const Ref<GUIBase_Pivot>& pivot, bool show);

    Ref<GUIBase_Layout> m_Layout;
    Ref<GUIBase_Pivot> m_Pivot;
    Ref<GUIBase_Widget> m_Name_Label, m_BigThumbnail, m_Cost_Sprite, m_Cost_Label, m_Gold_Sprite, m_Money_Sprite;
    Ref<GUIBase_Widget> m_LockedSprite, m_Required_Label, m_Sale_Label, m_OwnedSprite;
    Ref<GUIBase_Button> m_Buy_Button, m_Upgrade_Button, m_Equip_Button, m_FreeGold_Button;
    Ref<GUIBase_Widget> m_Buy_Button_Label, m_UpgradeBtn_Label;
    Ref<GUIBase_Widget> m_WeapDesc_Label, m_ItemDesc_Label, m_OwnedCount_Label, m_Param1_Sprite, m_ParamInfo1_Label,
        m_ParamName1_Label, m_Infinite_Sprite, m_FundDesc_Label, m_UpgradeDesc_Label;
    Ref<GUIBase_Widget> m_Damage[2], m_Accuracy[2], m_Range[2], m_Clip[2];  // now, at the next level
    Ref<GUIBase_Pivot> m_WeaponInfo_Pivot, m_ItemInfo_Pivot, m_FundInfo_Pivot, m_UpgradeInfo_Pivot;
    std::unique_ptr<GuiShopUpgradeSprite> m_UpgradeSprite;
};

}  // namespace game
