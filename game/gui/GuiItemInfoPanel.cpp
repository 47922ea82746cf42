/*
 * Fills the shop's information panel for one article. InitGui() looks up the widgets once and
 * keeps them as Refs; Show() then binds the caller's callbacks, reads the article from
 * ShopDataBridge, draws what all kinds share (name, picture, lock, price, buttons) and ends with
 * the section of the article's kind. The sections live on separate pivots, all hidden before one
 * is shown. A widget that was not found is logged at lookup and then skipped by the small helpers,
 * so a layout may lack some of them.
 */
#include "game/gui/GuiItemInfoPanel.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

// These four pivots are found by name through the GUI manager, not inside the panel's layout, so
// hiding the layout and hiding a section are separate steps.
constexpr const char* kWeaponPivot = "WeaponInfo_Pivot";
constexpr const char* kItemPivot = "ItemInfo_Pivot";
constexpr const char* kFundPivot = "FundInfo_Pivot";
constexpr const char* kUpgradePivot = "UpgradeInfo_Pivot";

// A label's or text area's text.
void SetText(const Ref<GUIBase_Widget>& w, const std::string& text) {
    GUIBase_Widget* widget = w.Get();
    if (widget == nullptr) return;
    if (auto* label = widget->Owner().GetComponent<GUIBase_Label>())
        label->SetNewText(text);
    else if (auto* area = widget->Owner().GetComponent<GUIBase_TextArea>())
        area->SetNewText(text);
}

// Like SetText(), but takes a text id. A label is tried first and a text area second; a widget
// with neither is left alone.
void SetTextId(const Ref<GUIBase_Widget>& w, int id) {
    GUIBase_Widget* widget = w.Get();
    if (widget == nullptr) return;
    if (auto* label = widget->Owner().GetComponent<GUIBase_Label>())
        label->SetNewText(id);
    else if (auto* area = widget->Owner().GetComponent<GUIBase_TextArea>())
        area->SetNewText(id);
}

// By default only the widget itself changes. Pass `recursive` for a sprite that carries children,
// such as the lock with its rank label.
void ShowWidget(const Ref<GUIBase_Widget>& w, bool on, bool recursive = false) {
    if (GUIBase_Widget* widget = w.Get()) widget->Show(on, recursive);
}

void ShowButton(const Ref<GUIBase_Button>& b, bool on) {
    if (GUIBase_Button* button = b.Get())
        if (GUIBase_Widget* widget = button->Widget()) widget->Show(on, true);
}

void Disable(const Ref<GUIBase_Button>& b, bool disabled) {
    if (GUIBase_Button* button = b.Get()) button->SetDisabled(disabled);
}

GUIBase_Pivot* FindPivot(const char* name) {
    QVGuiManager* manager = QVGuiManager::Instance();
    return manager != nullptr ? manager->GetPivot(name) : nullptr;
}

}  // namespace

// Returns null after the warning, and callers store that as an empty Ref. The panel goes on
// working without the widget.
GUIBase_Widget* GuiItemInfoPanel::Widget(const std::string& name) const {
    GUIBase_Layout* layout = m_Layout.Get();
    GUIBase_Widget* widget = layout != nullptr ? layout->GetWidget(name, false) : nullptr;
    if (widget == nullptr)
        PlatformLog::Warning("GuiItemInfoPanel::Widget(): no widget '" + name +
                             "' on the shop's information panel; it stays out of the panel");
    return widget;
}

void GuiItemInfoPanel::InitGui(GUIBase_Layout* layout, GUIBase_Pivot* pivot) {
    m_Layout = layout;
    m_Pivot = pivot;
    // Both lambdas capture `this` but are used only inside this function, so they cannot outlive
    // the panel.
    const auto w = [this](const char* name) { return Ref<GUIBase_Widget>(Widget(name)); };
    const auto button = [this](const char* name) {
        GUIBase_Widget* widget = Widget(name);
        return Ref<GUIBase_Button>(widget != nullptr ? widget->Owner().GetComponent<GUIBase_Button>() : nullptr);
    };
    m_Name_Label = w("Name_Label");
    m_BigThumbnail = w("BigThumbnail");
    m_Cost_Sprite = w("Cost_Sprite");
    m_Cost_Label = w("Cost_Label");
    m_Gold_Sprite = w("Gold_Sprite");
    m_Money_Sprite = w("Money_Sprite");
    m_LockedSprite = w("LockedSprite");
    // The rank label is looked up as a child of the lock sprite, not by name in the layout.
    // Without the lock it stays null, and setting its text does nothing.
    if (GUIBase_Widget* locked = m_LockedSprite.Get())
        if (GUIBase_Label* rank = GuiBaseUtils::GetChildLabel(locked, "Required_Label"))
            m_Required_Label = rank->Owner().GetComponent<GUIBase_Widget>();
    m_Sale_Label = w("Sale_Label");
    m_OwnedSprite = w("OwnedSprite");
    m_Buy_Button = button("Buy_Button");
    m_Upgrade_Button = button("Upgrade_Button");
    m_Equip_Button = button("Equip_Button");
    m_FreeGold_Button = button("FreeGold_Button");
    m_WeapDesc_Label = w("WeapDesc_Label");
    // In these pairs index 0 is the weapon's present value and index 1 its maximum;
    // ShowWeaponInfo() relies on that order.
    m_Damage[0] = w("DamageInfo_Label");
    m_Accuracy[0] = w("AccuracyInfo_Label");
    m_Range[0] = w("RangeInfo_Label");
    m_Clip[0] = w("ClipInfo_Label");
    m_Damage[1] = w("DamageInfo_Label2");
    m_Accuracy[1] = w("AccuracyInfo_Label2");
    m_Range[1] = w("RangeInfo_Label2");
    m_Clip[1] = w("ClipInfo_Label2");
    m_ItemDesc_Label = w("ItemDesc_Label");
    m_OwnedCount_Label = w("OwnedCount_Label");
    m_Param1_Sprite = w("Param1_Sprite");
    m_ParamInfo1_Label = w("ParamInfo1_Label");
    m_ParamName1_Label = w("ParamName1_Label");
    m_Infinite_Sprite = w("Infinite_Sprite");
    m_FundDesc_Label = w("FundDesc_Label");
    m_UpgradeDesc_Label = w("UpgradeDesc_Label");
    GUIBase_Widget* marks = Widget("Upgrade_Sprite");
    // Created even when the sprite is missing, then with a null sprite.
    m_UpgradeSprite =
        std::make_unique<GuiShopUpgradeSprite>(marks != nullptr ? marks->Owner().GetComponent<GUIBase_Sprite>() : nullptr);
    m_WeaponInfo_Pivot = FindPivot(kWeaponPivot);
    m_ItemInfo_Pivot = FindPivot(kItemPivot);
    m_FundInfo_Pivot = FindPivot(kFundPivot);
    m_UpgradeInfo_Pivot = FindPivot(kUpgradePivot);
}

void GuiItemInfoPanel::ShowPivot(const Ref<GUIBase_Pivot>& pivot, bool show) {
    if (GUIBase_Pivot* p = pivot.Get()) GuiBaseUtils::ShowPivotWidgets(p, show);
}

// Hides all four sections, whichever was open, so each Show...Info() has to turn on only its own.
void GuiItemInfoPanel::HideSelectionSpecificInfo() {
    ShowPivot(m_WeaponInfo_Pivot, false);
    ShowPivot(m_ItemInfo_Pivot, false);
    ShowPivot(m_FundInfo_Pivot, false);
    ShowPivot(m_UpgradeInfo_Pivot, false);
}

void GuiItemInfoPanel::Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), false);
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->Show(false);
}

void GuiItemInfoPanel::ShowEmptySelection() {
    // Has to come before the description is shown at the end: that label also serves the item
    // section, and hiding the sections later could hide it again.
    HideSelectionSpecificInfo();
    ShowButton(m_Buy_Button, false);
    ShowButton(m_Upgrade_Button, false);
    ShowButton(m_FreeGold_Button, false);
    ShowWidget(m_Cost_Sprite, false, true);
    ShowWidget(m_Gold_Sprite, false);
    ShowWidget(m_Money_Sprite, false);
    ShowWidget(m_LockedSprite, false, true);
    ShowWidget(m_Sale_Label, false);
    ShowWidget(m_OwnedSprite, false);
    SetTextId(m_Name_Label, TextID_EmptyName);
    SetTextId(m_ItemDesc_Label, TextID_EmptyDescription);
    // The empty selection borrows the item description label for its text, so it is shown by
    // itself while the item section stays hidden.
    ShowWidget(m_ItemDesc_Label, true);
}

// Needs InitGui() first, as it works on the Refs stored there. The buttons are bound before the
// test for an empty key, so they carry this call's callbacks in either case.
void GuiItemInfoPanel::Show(const ShopItemId& id, const Callbacks& callbacks) {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_Layout.Get(), true);
    if (GUIBase_Pivot* pivot = m_Pivot.Get()) pivot->Show(true);
    // The table holds references to the members and to the caller's callbacks, so it is valid only
    // during this call.
    const struct {
        const Ref<GUIBase_Button>& button;
        const GUIBase_Button::ReleaseDelegate2& callback;
    } bindings[] = {{m_Buy_Button, callbacks.m_Buy},
                    {m_Upgrade_Button, callbacks.m_Upgrade},
                    {m_Equip_Button, callbacks.m_Equip},
                    {m_FreeGold_Button, callbacks.m_FreeGold}};
    for (const auto& b : bindings) {
        GUIBase_Button* button = b.button.Get();
        if (button == nullptr) continue;
        const Ref<GUIBase_Button> self(button);
        // Copied because the release comes after Show() has returned, when the caller's Callbacks
        // object may no longer exist.
        const GUIBase_Button::ReleaseDelegate2 callback = b.callback;
        // A release beside the button (or a cancel) runs nothing.
        button->RegisterReleaseDelegate2([self, callback](GUIBase_Widget* widget) {
            const GUIBase_Button* live = self.Get();
            if (live != nullptr && live->IsReleaseInside() && callback) callback(widget);
        });
    }
    m_Buy_Button_Label = Widget("Buy_Button_Label");
    m_UpgradeBtn_Label = Widget("UpgradeBtn_Label");

    if (id.IsEmpty()) {
        ShowEmptySelection();
        return;
    }
    ShopDataBridge& shop = ShopDataBridge::Instance();
    const ShopItemInfo info = shop.GetItemInfo(id);
    const GuiShop::E_ItemType type = id.ItemType();

    SetTextId(m_Name_Label, info.NameTextId);
    if (GUIBase_Widget* picture = m_BigThumbnail.Get()) picture->CopyMaterialSettings(info.SpriteWidget.Get());
    ShowWidget(m_LockedSprite, info.Locked, true);
    // The rank is written only for a locked article; otherwise the label keeps its old text under
    // the hidden lock.
    if (info.Locked) SetText(m_Required_Label, std::to_string(info.RequiredLevel));
    ShowWidget(m_Sale_Label, info.PriceSale);
    if (info.PriceSale) SetText(m_Sale_Label, info.DiscountTag);
    ShowWidget(m_OwnedSprite, info.Owned);
    ShowButton(m_FreeGold_Button, ShopDataBridge::IsFreeGold(id));

    const bool weapon = type == GuiShop::E_ItemType::Weapon;
    // Decides which of two buttons the panel offers: upgrade for an unlocked weapon the player
    // owns, while EnableUpgradeButton is on, and buy in every other case. The price below follows
    // the same flag.
    const bool upgradeMode = weapon && info.Owned && !info.Locked && EnableUpgradeButton;
    const bool belowMax = info.Upgrade < info.MaxUpgrade;
    ShowButton(m_Upgrade_Button, upgradeMode);
    if (upgradeMode) {
        // At level 2 of 3 the button is enabled with the upgrade text; at 3 of 3 it stays visible
        // but disabled, with the "max" text.
        Disable(m_Upgrade_Button, !belowMax);
        SetTextId(m_UpgradeBtn_Label, belowMax ? TextID_Upgrade : TextID_UpgradeMax);
    }
    const bool item = type == GuiShop::E_ItemType::Item;
    // Items that are used up can be bought again and again, anything else only while not owned,
    // and a lock forbids both. An owned item of infinite use gives false; an owned one that runs
    // out gives true.
    const bool buyable = ((item && !info.InfiniteUse) || !info.Owned) && !info.Locked;
    ShowButton(m_Buy_Button, !upgradeMode);
    if (!upgradeMode) {
        Disable(m_Buy_Button, !buyable);
        // Ownership is tested before the lock, so an article both owned and locked reads "owned".
        // An owned item that can be bought again falls through to the plain buy text.
        const int label = (info.Owned && !buyable) ? TextID_BuyOwned : info.Locked ? TextID_BuyLocked : TextID_Buy;
        SetTextId(m_Buy_Button_Label, label);
    }
    ShowButton(m_Equip_Button, true);

    // A weapon at its top level has nothing left to pay for; one not owned yet still shows its price
    // even when it has no upgrade levels.
    const bool showCost = info.Cost > 0 && !(weapon && info.Owned && info.Upgrade == info.MaxUpgrade);
    ShowWidget(m_Cost_Sprite, showCost, true);
    if (showCost) {
        // Amount and currency switch together. An owned weapon at level 1 of 3 with Cost 500 and
        // UpgradeCost 200 shows 200 in the upgrade's currency; before it is owned it shows 500 in
        // the purchase currency.
        const int value = upgradeMode ? info.UpgradeCost : info.Cost;
        const bool gold = upgradeMode ? info.UpgradeGoldCurrency : info.GoldCurrency;
        SetText(m_Cost_Label, std::to_string(value));
        // Exactly one currency sign is left on. This follows the recursive show of the cost
        // sprite, which would otherwise be able to turn the wrong sign back on.
        ShowWidget(m_Gold_Sprite, gold);
        ShowWidget(m_Money_Sprite, !gold);
    }

    // The panel may still show the section of the article before this one, possibly of another
    // kind, so all are closed first.
    HideSelectionSpecificInfo();
    switch (type) {
        case GuiShop::E_ItemType::Weapon: ShowWeaponInfo(info); break;
        case GuiShop::E_ItemType::Item: ShowItemInfo(info); break;
        case GuiShop::E_ItemType::Upgrade: ShowUpgradeInfo(info); break;
        case GuiShop::E_ItemType::Fund: ShowFundInfo(info); break;
        // For an unknown kind the common part stays drawn and no section opens.
        default: PlatformLog::Error("Unsupported type: " + GuiShop::ItemTypeName(type)); break;
    }
}

void GuiItemInfoPanel::ShowWeaponInfo(const ShopItemInfo& info) {
    ShowPivot(m_WeaponInfo_Pivot, true);
    SetTextId(m_WeapDesc_Label, info.Description);
    // Damage goes through the service's formatter, unlike the other values. The maximum below uses
    // the same one, so the two columns can be compared.
    SetText(m_Damage[0], ShopDataBridge::FormatDamage(info.WeaponDamage));
    SetText(m_Accuracy[0], std::to_string(info.WeaponAccuracy));
    SetText(m_Range[0], std::to_string(info.WeaponRange));
    SetText(m_Clip[0], std::to_string(info.WeaponClip));
    SetText(m_Damage[1], ShopDataBridge::FormatDamage(info.WeaponDamageMax));
    SetText(m_Accuracy[1], std::to_string(info.WeaponAccuracyMax));
    SetText(m_Range[1], std::to_string(info.WeaponRangeMax));
    SetText(m_Clip[1], std::to_string(info.WeaponClipMax));
    // Marks need a weapon that can be upgraded and has at least one level: 0 of 3 shows none, 1 of
    // 3 shows them for level 1.
    if (m_UpgradeSprite) m_UpgradeSprite->Show(info.MaxUpgrade > 0 && info.Upgrade > 0, info.Upgrade);
}

void GuiItemInfoPanel::ShowItemInfo(const ShopItemInfo& info) {
    ShowPivot(m_ItemInfo_Pivot, true);
    SetTextId(m_ItemDesc_Label, info.Description);
    // An item without this parameter hides the sprite with its children, and the two labels are
    // then not rewritten.
    ShowWidget(m_Param1_Sprite, info.ItemParam1, true);
    if (info.ItemParam1) {
        SetText(m_ParamInfo1_Label, info.ItemParam1Info);
        SetTextId(m_ParamName1_Label, info.ItemParam1Name);
    }
    // The count is written for items of infinite use as well; the infinite sign is what tells them
    // apart.
    SetText(m_OwnedCount_Label, std::to_string(info.OwnedCount));
    ShowWidget(m_Infinite_Sprite, info.InfiniteUse, true);
}

// A fund has only a description of its own; its price and buy button come from the common part of
// Show().
void GuiItemInfoPanel::ShowFundInfo(const ShopItemInfo& info) {
    ShowPivot(m_FundInfo_Pivot, true);
    SetTextId(m_FundDesc_Label, info.Description);
}

// Likewise only a description. This is the section for articles of kind Upgrade, while a weapon's
// own levels are drawn by ShowWeaponInfo().
void GuiItemInfoPanel::ShowUpgradeInfo(const ShopItemInfo& info) {
    ShowPivot(m_UpgradeInfo_Pivot, true);
    SetTextId(m_UpgradeDesc_Label, info.Description);
}

}  // namespace game
