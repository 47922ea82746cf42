/*
 * Keeps a table's copy of the loadout, draws it through one view per slot and turns a touched slot
 * into an equip or unequip. The screen feeds ids and locks in through InitItemInSlot() and
 * SetSlotLocked(). A touch stores the pressed index and hands the slot's article to
 * GuiEquipSelection; its answer returns to OnEquipDone(), which asks ShopDataBridge for the change
 * and then has the screen refresh the tables from the record. The pressed index is the link
 * between the two halves, since the answer carries only the article.
 */
#include "game/gui/GuiEquipSlots.h"

#include <string>

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiEquipMenu.h"
#include "game/gui/GuiEquipSelection.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {

// ----- Views ---------------------------------------------------------------------------------------

void ISlotView::ShowWidget(GUIBase_Widget* widget, bool show) {
    if (widget != nullptr) widget->Show(show, true);
}

void ISlotView::ShowSprite(const Ref<GUIBase_Sprite>& sprite, bool show) {
    if (const GUIBase_Sprite* s = sprite.Get()) ShowWidget(s->Widget(), show);
}

void ISlotView::ShowLabel(const Ref<GUIBase_Label>& label, bool show) {
    if (const GUIBase_Label* l = label.Get()) ShowWidget(l->Widget(), show);
}

// Two forms count as nothing to draw: the empty key and a key whose kind is None. Both views test
// this before they ask the shop service for article data.
bool ISlotView::IsNothing(const ShopItemId& id) {
    return id.IsEmpty() || id.ItemType() == GuiShop::E_ItemType::None;
}

SlotViewWeapon::SlotViewWeapon(GUIBase_Widget* button) : m_Button(button) {
    m_Name = GuiBaseUtils::GetChildLabel(button, "Gun_Label");
    m_Icon = GuiBaseUtils::GetChildSprite(button, "Gun_Sprite");
    m_Lock = GuiBaseUtils::GetChildSprite(button, "Lock_Sprite");
    m_Empty = GuiBaseUtils::GetChildLabel(button, "Empty_Label");
    m_StatTitle = GuiBaseUtils::GetChildLabel(button, "StatTitle_Label");
    m_StatParam = GuiBaseUtils::GetChildLabel(button, "StatParam_Label");
    // The upgrade marks object is made whatever the lookup returned, so Show() can use m_Upgrade
    // without a null check.
    m_Upgrade = std::make_unique<GuiShopUpgradeSprite>(GuiBaseUtils::GetChildSprite(button, "Upgrade_Sprite"));
}

void SlotViewWeapon::Hide() {
    ShowWidget(m_Button.Get(), false);
}

void SlotViewWeapon::Show(const ShopItemId& id, bool locked) {
    // Shows the button with all its children, so this has to come first: the lines below then hide
    // what does not apply. Done last, it would bring the hidden children back. It is also why the
    // filled branch never shows the name or icon itself.
    ShowWidget(m_Button.Get(), true);
    if (IsNothing(id)) {
        ShowLabel(m_Name, false);
        ShowSprite(m_Icon, false);
        ShowLabel(m_StatTitle, false);
        ShowLabel(m_StatParam, false);
        m_Upgrade->Show(false, 0);
        // A slot with no article shows exactly one of the two signs: the lock when locked, the
        // "empty" label when open.
        ShowSprite(m_Lock, locked);
        ShowLabel(m_Empty, !locked);
        return;
    }
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(id);
    if (GUIBase_Label* name = m_Name.Get()) name->SetNewText(info.NameTextId);
    // The picture takes its material from the article's sprite widget. If either side is null, the
    // icon keeps the material it had.
    if (const GUIBase_Sprite* icon = m_Icon.Get())
        if (GUIBase_Widget* picture = icon->Widget())
            if (const GUIBase_Widget* source = info.SpriteWidget.Get()) picture->CopyMaterialSettings(source);
    ShowLabel(m_StatTitle, true);
    if (GUIBase_Label* stats = m_StatParam.Get())
        stats->SetNewText(std::to_string(info.WeaponDamage) + "\n" + std::to_string(info.WeaponAccuracy) + "\n" +
                          std::to_string(info.WeaponClip) + "\n" + std::to_string(info.WeaponRange));
    // Marks appear only on an owned weapon with at least one upgrade; at level 0 the sprite is
    // hidden and given 0.
    const bool marked = info.Owned && info.Upgrade > 0;
    m_Upgrade->Show(marked, marked ? info.Upgrade : 0);
    ShowLabel(m_Empty, false);
    ShowSprite(m_Lock, false);
}

SlotViewItem::SlotViewItem(GUIBase_Widget* button) : m_Button(button) {
    m_Name = GuiBaseUtils::GetChildLabel(button, "Item_Label");
    m_Icon = GuiBaseUtils::GetChildSprite(button, "Item_Sprite");
    m_Count = GuiBaseUtils::GetChildLabel(button, "Count_Label");
    m_Lock = GuiBaseUtils::GetChildSprite(button, "Lock_Sprite");
    m_Empty = GuiBaseUtils::GetChildLabel(button, "Empty_Label");
}

void SlotViewItem::Hide() {
    ShowWidget(m_Button.Get(), false);
}

void SlotViewItem::Show(const ShopItemId& id, bool locked) {
    ShowWidget(m_Button.Get(), true);
    // The button's recursive show above has turned on every child, so an empty slot must hide
    // name, icon and count one by one.
    if (IsNothing(id)) {
        ShowLabel(m_Name, false);
        ShowSprite(m_Icon, false);
        ShowLabel(m_Count, false);
        ShowSprite(m_Lock, locked);
        ShowLabel(m_Empty, !locked);
        return;
    }
    const ShopItemInfo info = ShopDataBridge::Instance().GetItemInfo(id);
    if (GUIBase_Label* name = m_Name.Get()) name->SetNewText(info.NameTextId);
    if (const GUIBase_Sprite* icon = m_Icon.Get())
        if (GUIBase_Widget* picture = icon->Widget())
            if (const GUIBase_Widget* source = info.SpriteWidget.Get()) picture->CopyMaterialSettings(source);
    // An item of infinite use has no meaningful count, so its label is hidden. The text is still
    // written below, but is not seen.
    ShowLabel(m_Count, !info.InfiniteUse);
    if (GUIBase_Label* count = m_Count.Get()) count->SetNewText(std::to_string(info.OwnedCount));
    ShowLabel(m_Empty, false);
    ShowSprite(m_Lock, false);
}

// ----- The table ----------------------------------------------------------------------------------

GuiEquipSlots::GuiEquipSlots(GuiShop::E_ItemType type, GuiEquipMenu& menu) : m_SlotItemType(type), m_Menu(menu) {}

void GuiEquipSlots::AddSlot(std::unique_ptr<ISlotView> view, GUIBase_Button* button, E_Team team) {
    CSlot slot;
    slot.m_SlotView = std::move(view);
    slot.m_Button = button;
    slot.m_Team = team;
    m_Items.push_back(std::move(slot));
}

// An index outside the table is ignored. The lock is stored even while the table is hidden, and
// the next Show() draws it.
void GuiEquipSlots::SetSlotLocked(int slot, bool locked) {
    if (slot < 0 || slot >= SlotCount()) return;
    CSlot& s = m_Items[static_cast<size_t>(slot)];
    s.m_Locked = locked;
    if (GUIBase_Button* button = s.m_Button.Get()) button->SetDisabled(locked);
    if (m_IsShown && s.m_SlotView) s.m_SlotView->Show(s.m_ItemId, s.m_Locked);
}

bool GuiEquipSlots::IsSlotLocked(int slot) const {
    const CSlot* s = GetSlot(slot);
    return s != nullptr && s->m_Locked;
}

// Changes only the stored key. Nothing is redrawn here, so a Show() must follow before the player
// sees it.
void GuiEquipSlots::InitItemInSlot(const ShopItemId& id, int slot) {
    if (slot < 0 || slot >= SlotCount()) return;
    m_Items[static_cast<size_t>(slot)].m_ItemId = id;
}

const GuiEquipSlots::CSlot* GuiEquipSlots::GetSlot(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return &m_Items[static_cast<size_t>(index)];
}

Vector3 GuiEquipSlots::GetHighlightPos(int index) const {
    const CSlot* s = GetSlot(index);
    const GUIBase_Button* button = s != nullptr ? s->m_Button.Get() : nullptr;
    // Read from the button at each call rather than cached, so the result follows a button that
    // has moved. A slot whose button is gone also gives zero.
    return button != nullptr ? button->GetTransform().Position() : Vector3(0.f, 0.f, 0.f);
}

void GuiEquipSlots::Show() {
    m_IsShown = true;
    for (const CSlot& s : m_Items)
        if (s.m_SlotView) s.m_SlotView->Show(s.m_ItemId, s.m_Locked);
}

void GuiEquipSlots::Hide() {
    m_IsShown = false;
    for (const CSlot& s : m_Items)
        if (s.m_SlotView) s.m_SlotView->Hide();
}

int GuiEquipSlots::GetFreeSlotIndex() const {
    for (int i = 0; i < SlotCount(); ++i) {
        const CSlot& s = m_Items[static_cast<size_t>(i)];
        // Both conditions must hold. With slot 0 filled, slot 1 empty but locked and slot 2 empty
        // and open, the result is 2.
        if (!s.m_Locked && s.m_ItemId.IsEmpty()) return i;
    }
    return -1;
}

void GuiEquipSlots::OnWeaponSlot(GUIBase_Widget* widget) {
    int index = -1;
    for (int i = 0; i < SlotCount() && widget != nullptr; ++i) {
        const GUIBase_Button* button = m_Items[static_cast<size_t>(i)].m_Button.Get();
        // The touched widget and the slot's button are different components, so they are matched
        // by the scene object that owns both. No match, or a null widget, leaves the index at -1.
        if (button != nullptr && &button->Owner() == &widget->Owner()) {
            index = i;
            break;
        }
    }
    OnWeaponSlot_ByIndex(index);
}

void GuiEquipSlots::OnWeaponSlot_ByIndex(int index) {
    // Remembered for OnEquipDone(), which runs later, when the player presses the list's button.
    m_PressedSlotIndex = index;
    const CSlot* slot = GetSlot(index);
    if (slot == nullptr || slot->m_Locked) return;
    GuiEquipSelection* list = GuiEquipSelection::Instance();
    if (list == nullptr) return;
    // The delegate stays in the list after this call, so it captures the screen's Ref and the
    // table's kind rather than `this`. The table is found anew through SlotsOf() for each answer,
    // and nothing happens when the screen is gone.
    const Ref<GuiEquipMenu> menu = &m_Menu;
    const GuiShop::E_ItemType type = m_SlotItemType;
    list->m_OnEquipDelegate = [menu, type](const ShopItemId& id, bool cancel) {
        if (GuiEquipMenu* screen = menu.Get())
            if (GuiEquipSlots* table = screen->SlotsOf(type)) table->OnEquipDone(id, cancel);
    };
    const GuiShopItemScroller* strip = list->ItemScroller();
    // The kind on show is judged from the centred article. A strip without a selection, such as an
    // empty one, therefore counts as another kind and is filled again.
    const bool sameKind = strip != nullptr && strip->HasSelection() && strip->GetSelectedItem().ItemType() == type;
    if (list->IsShown && sameKind) {
        // Only the equipped mark moves, so the strip stays where the player left it; Show() would
        // refill it and centre the slot's article.
        list->SetEquipedItem(slot->m_ItemId);
    } else {
        list->Show(type, slot->m_ItemId, slot->m_Team);
    }
    m_Menu.HighlightSlot(type, index);
}

void GuiEquipSlots::OnEquipDone(const ShopItemId& selItem, bool cancel) {
    if (cancel) return;
    const CSlot* slot = GetSlot(m_PressedSlotIndex);
    if (slot == nullptr) return;
    ShopDataBridge& shop = ShopDataBridge::Instance();
    if (selItem.IsEmpty())
        shop.Action_UnEquip(slot->m_ItemId, m_PressedSlotIndex);
    else
        shop.Action_Equip(selItem, m_PressedSlotIndex);
    // Runs before Show(), because it brings the new keys into the table; drawn earlier, the slot
    // would still show the old article.
    m_Menu.OnUpdatePPIInfo();
    Show();
}

}  // namespace game
