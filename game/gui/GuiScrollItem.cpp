/*
 * Draws one shop or loadout tile from a cached copy of its article's information. The constructor
 * and Assign fill that cache through UpdateItemInfo and then copy the picture; Show only reads it,
 * apart from asking the bridge whether the article is equipped. New data therefore reaches the
 * screen only when UpdateItemInfo is followed by Show, the order GuiScroller::Show keeps. Missing
 * child widgets are skipped one by one.
 */
#include "game/gui/GuiScrollItem.h"

#include <string>

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {

GuiScrollItem::GuiScrollItem(const ShopItemId& id, GUIBase_Widget* widget, bool equipMenu)
    : m_Id(id), m_Widget(widget), m_EquipMenu(equipMenu) {
    UpdateItemInfo();
    // Without a widget the tile still carries its article's information, but every child reference
    // stays empty and m_UpgradeSprite stays null, which Show checks for.
    if (widget == nullptr) return;
    m_Thumbnail = GuiBaseUtils::GetChildSprite(widget, "SmallThumbnail");
    m_Equiped_Sprite = GuiBaseUtils::GetChildSprite(widget, "Equiped_Sprite");
    m_Owned_Sprite = GuiBaseUtils::GetChildSprite(widget, "Owned_Sprite");
    m_New_Sprite = GuiBaseUtils::GetChildSprite(widget, "New_Sprite");
    m_Sale_Sprite = GuiBaseUtils::GetChildSprite(widget, "Sale_Sprite");
    // This label is looked up under the sale sprite, not under the tile, so it is found only if
    // that sprite exists.
    if (const GUIBase_Sprite* sale = m_Sale_Sprite.Get())
        m_Sale_Label = GuiBaseUtils::GetChildLabel(sale->Widget(), "Label");
    m_Unlocked_Sprite = GuiBaseUtils::GetChildSprite(widget, "Unlocked_Sprite");
    m_Gold_Sprite = GuiBaseUtils::GetChildSprite(widget, "Gold_Sprite");
    m_Name_Sprite = GuiBaseUtils::GetChildSprite(widget, "Name_Sprite");
    m_Name_Label = GuiBaseUtils::GetChildLabel(widget, "Name_Label");
    m_LockedOn = GuiBaseUtils::GetChildSprite(widget, "LockedOn");
    m_RequiredRank_Label = GuiBaseUtils::GetChildLabel(widget, "RequiredRank_Label");
    m_CountLabel = GuiBaseUtils::GetChildLabel(widget, "Count_Label");
    CopyPicture();
    m_UpgradeSprite =
        std::make_unique<GuiShopUpgradeSprite>(GuiBaseUtils::GetChildSprite(widget, "Upgrade_Sprite"));
}

// Texts and marks still belong to the previous article until Show runs.
void GuiScrollItem::Assign(const ShopItemId& id, bool equipMenu) {
    m_Id = id;
    m_EquipMenu = equipMenu;
    UpdateItemInfo();
    CopyPicture();
}

// Reads m_Inf, so it must come after UpdateItemInfo. If the article has no source widget, the tile
// keeps the picture it had.
void GuiScrollItem::CopyPicture() {
    if (const GUIBase_Sprite* thumbnail = m_Thumbnail.Get())
        if (GUIBase_Widget* picture = thumbnail->Widget())
            if (const GUIBase_Widget* source = m_Inf.SpriteWidget.Get()) picture->CopyMaterialSettings(source);
}

void GuiScrollItem::UpdateItemInfo() {
    ShopDataBridge::Instance().GetItemInfo(m_Id, m_Inf);
}

void GuiScrollItem::ShowWidget(GUIBase_Widget* widget, bool show, bool recursive) {
    if (widget != nullptr) widget->Show(show, recursive);
}

void GuiScrollItem::ShowSprite(const Ref<GUIBase_Sprite>& sprite, bool show) {
    if (const GUIBase_Sprite* s = sprite.Get()) ShowWidget(s->Widget(), show, true);
}

void GuiScrollItem::ShowLabel(const Ref<GUIBase_Label>& label, bool show) {
    if (const GUIBase_Label* l = label.Get()) ShowWidget(l->Widget(), show, true);
}

void GuiScrollItem::Hide() {
    ShowWidget(m_Widget.Get(), false, true);
}

void GuiScrollItem::Show() {
    // An empty slot hides the whole tile and leaves its texts untouched.
    if (m_Inf.EmptySlot) {
        Hide();
        return;
    }
    const bool shop = !m_EquipMenu;
    // Not recursive, because the visibility of the children is decided one by one below.
    ShowWidget(m_Widget.Get(), true, false);
    if (const GUIBase_Sprite* thumbnail = m_Thumbnail.Get()) ShowWidget(thumbnail->Widget(), true, false);
    ShowSprite(m_Name_Sprite, true);
    ShowLabel(m_Name_Label, true);
    if (GUIBase_Label* name = m_Name_Label.Get()) name->SetNewText(m_Inf.NameTextId);

    const bool lockShown = m_Inf.Locked && shop;
    ShowSprite(m_LockedOn, lockShown);
    ShowLabel(m_RequiredRank_Label, lockShown);
    if (lockShown)
        if (GUIBase_Label* rank = m_RequiredRank_Label.Get()) rank->SetNewText(std::to_string(m_Inf.RequiredLevel));

    if (m_UpgradeSprite) m_UpgradeSprite->Show(m_Inf.Owned && m_Inf.Upgrade > 0, m_Inf.Upgrade);
    ShowSprite(m_Gold_Sprite, m_Inf.GoldCurrency && shop);

    // At most one status mark; the first that applies wins.
    const bool isItem = m_Id.ItemType() == GuiShop::E_ItemType::Item;
    const bool equipped = shop && !m_Inf.Locked && ShopDataBridge::Instance().IsEquiped(m_Id);
    // An item with Owned set but OwnedCount 0 does not count as owned, so it can still get the
    // sale, new or unlocked mark.
    const bool owned = shop && !m_Inf.Locked && m_Inf.Owned && !(isItem && m_Inf.OwnedCount <= 0);
    const Ref<GUIBase_Sprite>* chosen = nullptr;
    if (equipped)
        chosen = &m_Equiped_Sprite;
    else if (owned)
        chosen = &m_Owned_Sprite;
    else if (m_Inf.PriceSale)
        chosen = &m_Sale_Sprite;
    else if (shop && m_Inf.NewInShop)
        chosen = &m_New_Sprite;
    else if (shop && m_Inf.JustUnlocked)
        chosen = &m_Unlocked_Sprite;
    // Every mark is set, not just the chosen one, so a reused tile loses its old mark; with
    // nothing chosen all five are hidden.
    for (const Ref<GUIBase_Sprite>* mark :
         {&m_Equiped_Sprite, &m_Owned_Sprite, &m_Sale_Sprite, &m_New_Sprite, &m_Unlocked_Sprite})
        ShowSprite(*mark, mark == chosen);
    if (chosen == &m_Sale_Sprite)
        if (GUIBase_Label* tag = m_Sale_Label.Get()) tag->SetNewText(m_Inf.DiscountTag);

    // With ShopCount 5 and OwnedCount 3 the shop shows "+5", what a purchase adds, and the loadout
    // shows "3".
    const bool counted = isItem && !m_Inf.InfiniteUse;
    ShowLabel(m_CountLabel, counted);
    if (counted)
        if (GUIBase_Label* count = m_CountLabel.Get())
            count->SetNewText(m_EquipMenu ? std::to_string(m_Inf.OwnedCount) : "+" + std::to_string(m_Inf.ShopCount));
}

}  // namespace game
