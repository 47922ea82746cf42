/*
 * Turns touches on the loadout panel into changes of the player's loadout. SelectSlot keeps the
 * touched slot in currentSlots, and a strip reports the article in its window through
 * ShowCurrentInfo, which keeps it in currentShopItemId. The equip and unequip handlers pass that
 * pair to ShopDataBridge and then call UpdateSlots, which redraws the open slots from the record.
 * Awake has to run first, because it gives the slots the numbers those handlers send.
 */
#include "game/gui/EquipContent.h"

#include "engine/ui/Button.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/Equip.h"
#include "game/gui/EquipSlot.h"
#include "game/gui/Shop.h"
#include "game/gui/ShopViews.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {
namespace {

const auto s_type = ComponentType<EquipContent>("EquipContent")
                        .Field("weaponSlots", &EquipContent::weaponSlots)
                        .Field("itemSlots", &EquipContent::itemSlots)
                        .Field("ShopBtn", &EquipContent::ShopBtn)
                        .Field("EquipBtn", &EquipContent::EquipBtn)
                        .Field("UnEquipBtn", &EquipContent::UnEquipBtn)
                        .Field("CloseBtn", &EquipContent::CloseBtn)
                        .Field("weaponScroller", &EquipContent::weaponScroller)
                        .Field("itemScroller", &EquipContent::itemScroller);

using Kind = GuiShop::E_ItemType;

Kind KindOf(EquipContent::SlotType type) {
    return type == EquipContent::SlotType::WEAPON ? Kind::Weapon : Kind::Item;
}

// The city's shop screen; null without one.
Shop* CityShop() {
    EUIManager* root = EUIManager::Instance();
    return root != nullptr ? dynamic_cast<Shop*>(root->shop.Get()) : nullptr;
}

}  // namespace

void EquipContent::Awake() {
    Ref<EquipContent> self = this;
    views::OnClick(CloseBtn, [] {
        if (Equip* screen = Equip::Instance()) screen->Close();
    });
    // Set directly rather than through SelectSlot, so neither the strips nor the shop's tab change
    // here. It is null when the scene lists no weapon slot, which is why the other methods test
    // it.
    currentSlots = SlotAt(SlotType::WEAPON, 0);
    views::OnClick(ShopBtn, [self] {
        if (EquipContent* panel = self.Get()) panel->OnShopTabButton();
    });
    // A slot's place in its list becomes the number sent to Action_Equip, so reordering the
    // scene's list changes which slot of the record an entry stands for.
    for (int i = 0; i < kSlots; ++i) {
        if (EquipSlot* s = SlotAt(SlotType::WEAPON, i)) {
            s->SlotType = SlotType::WEAPON;
            s->slot = i;
        }
        if (EquipSlot* s = SlotAt(SlotType::ITEM, i)) {
            s->SlotType = SlotType::ITEM;
            s->slot = i;
        }
    }
    views::OnClick(EquipBtn, [self] {
        if (EquipContent* panel = self.Get()) panel->OnEquipButton();
    });
    views::OnClick(UnEquipBtn, [self] {
        if (EquipContent* panel = self.Get()) panel->OnUnequipButton();
    });
}

EquipSlot* EquipContent::SlotAt(SlotType type, int i) const {
    const std::vector<Ref<EquipSlot>>& slots = SlotsOf(type);
    return i >= 0 && i < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(i)].Get() : nullptr;
}

EUIScroller* EquipContent::ScrollerOf(SlotType type) const {
    return type == SlotType::WEAPON ? weaponScroller.Get() : itemScroller.Get();
}

void EquipContent::ShowCurrentInfo(const ShopItemId& itemid) {
    currentShopItemId = itemid;
    ShowMiddleButton(itemid);
}

void EquipContent::Init() {
    // Fills the open slots' shopItemId, which the strips below turn to; the other way round they
    // would turn to the article from before the refresh.
    UpdateSlots();
    if (const EquipSlot* selected = currentSlots.Get())
        for (EUIScroller* strip : {weaponScroller.Get(), itemScroller.Get()})
            if (strip != nullptr) strip->TurnToSlotByItemId(selected->shopItemId);
}

void EquipContent::UpdateSlots() {
    ShopDataBridge& shop = ShopDataBridge::Instance();
    for (int i = 0; i < kSlots; ++i) {
        if (EquipSlot* s = SlotAt(SlotType::WEAPON, i)) {
            // The lock comes first because SetLocked writes the isLocked tested on the next line;
            // a locked slot has its article cleared there and is not filled.
            s->SetLocked(shop.IsWeaponSlotLocked(i));
            if (!s->isLocked) s->SetSlot(shop.GetWeaponInSlot(i));
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        if (EquipSlot* s = SlotAt(SlotType::ITEM, i)) {
            s->SetLocked(shop.IsItemSlotLocked(i));
            if (!s->isLocked) s->SetSlot(shop.GetItemInSlot(i));
        }
    }
    for (EUIScroller* strip : {weaponScroller.Get(), itemScroller.Get()})
        if (strip != nullptr) strip->UpdateItems();
}

void EquipContent::ShowMiddleButton(const ShopItemId& itemid) {
    const EquipSlot* selected = currentSlots.Get();
    // The IsEmpty test keeps an empty slot from matching an empty `itemid`. If the slot holds A, A
    // in the window gives the unequip button, provided the record has it equipped; B gives the
    // equip button, even when B sits in another slot.
    const bool held = selected != nullptr && !selected->shopItemId.IsEmpty() &&
                      ShopDataBridge::Instance().IsEquiped(itemid) && selected->shopItemId == itemid;
    views::Show(UnEquipBtn, held);
    views::Show(EquipBtn, !held);
}

void EquipContent::RemoveItemsInSlots(const ShopItemId& itemid) {
    const EquipSlot* selected = currentSlots.Get();
    const SlotType type = itemid.ItemType() == Kind::Weapon ? SlotType::WEAPON : SlotType::ITEM;
    for (const Ref<EquipSlot>& ref : SlotsOf(type)) {
        EquipSlot* s = ref.Get();
        // The selected slot is skipped because it is about to take the article. Only the display
        // changes here: with the article in slot 0 and slot 2 selected, slot 0 goes empty, and the
        // later UpdateSlots redraws both from the record.
        if (s == nullptr || s == selected || s->isLocked || s->isEmpty) continue;
        if (s->shopItemId == itemid) s->EmptySlot();
    }
}

void EquipContent::OnEquipButton() {
    EquipSlot* selected = currentSlots.Get();
    if (selected == nullptr || selected->isLocked || currentShopItemId.IsEmpty()) return;
    // The strip shown is the selected slot's; until its window's tile is selected again after a
    // switch, the remembered article may be of the other kind, which this slot cannot take.
    if (currentShopItemId.ItemType() != KindOf(selected->SlotType)) return;
    RemoveItemsInSlots(currentShopItemId);
    ShopDataBridge::Instance().Action_Equip(currentShopItemId, selected->slot);
    selected->isEmpty = false;
    UpdateSlots();
}

void EquipContent::OnUnequipButton() {
    EquipSlot* selected = currentSlots.Get();
    if (selected == nullptr) return;
    ShopDataBridge::Instance().Action_UnEquip(currentShopItemId, selected->slot);
    selected->isEmpty = false;
    UpdateSlots();
}

void EquipContent::OnShopTabButton() {
    if (Shop* shop = CityShop()) {
        const EquipSlot* selected = currentSlots.Get();
        if (selected != nullptr && selected->SlotType == SlotType::ITEM)
            shop->ShowItemsContent();
        else
            shop->ShowGunsContent();
    }
    OnShopButton();
}

// EquipItem calls this directly after choosing the character tab; OnShopTabButton would replace
// that choice with guns or items.
void EquipContent::OnShopButton() {
    SaveShopPlayerRecord();
    if (EUIManager* root = EUIManager::Instance())
        if (UIScreen* shop = root->shop.Get()) shop->Show();
}

void EquipContent::SelectSlot(EquipSlot& slot) {
    const EquipSlot* before = currentSlots.Get();
    // Compared while currentSlots still names the old slot; no selection counts as a change of
    // kind. Touching item slot 1 after a weapon slot turns the item strip to that slot's article
    // and puts the shop on its items tab.
    if (before == nullptr || before->SlotType != slot.SlotType) {
        Shop* shop = CityShop();
        if (slot.SlotType == SlotType::ITEM) {
            if (EUIScroller* strip = itemScroller.Get()) strip->TurnToSlotByItemId(slot.shopItemId);
            if (shop != nullptr) shop->ShowItemsContent();
        } else if (shop != nullptr) {
            shop->ShowGunsContent();
        }
    }
    currentSlots = &slot;
    EUIScroller* shown = ScrollerOf(slot.SlotType);
    EUIScroller* hidden = ScrollerOf(slot.SlotType == SlotType::WEAPON ? SlotType::ITEM : SlotType::WEAPON);
    if (shown != nullptr) shown->Active(true);
    if (hidden != nullptr) hidden->Active(false);
    if (shown != nullptr) shown->UpdateItems();
}

}  // namespace game
