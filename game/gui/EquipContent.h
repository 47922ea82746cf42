#pragma once
// The loadout screen's panel: the eight slots, the strips of owned weapons and items (one shown at
// a time, the one of the selected slot's kind), the equip or unequip button for the article in the
// strip's window, and the shop and close buttons. Equipping and unequipping go through the shop
// service; every open slot is filled from the record on each refresh.

#include <vector>

#include "game/gui/Content.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class EquipSlot;
class EUIScroller;

class EquipContent : public Content {
public:
    enum class SlotType { WEAPON = 0, ITEM = 1 };
    static constexpr int kSlots = 4;  // of each kind

    // ----- Data (set in the scene) -----
    std::vector<Ref<EquipSlot>> weaponSlots;  // weapon slots 0..3 (entries past the fourth are left alone)
    std::vector<Ref<EquipSlot>> itemSlots;    // item slots 0..3
    Ref<engine::Button> ShopBtn, EquipBtn, UnEquipBtn, CloseBtn;
    Ref<EUIScroller> weaponScroller, itemScroller;

    // ----- State -----
    ShopItemId currentShopItemId = ShopItemId::EmptyId();  // the article in the active strip's window
    Ref<EquipSlot> currentSlots;                           // the selected slot

    // The buttons bound; weapon slot 0 selected; each slot given its kind and number.
    void Awake() override;

    // The strip's selection: remembered, and the middle button chosen for it.
    void ShowCurrentInfo(const ShopItemId& itemid) override;
    // The slots refreshed, then both strips turned to the selected slot's article.
    void Init();
    // Every slot's lock set and every open slot filled from the record; both strips refilled.
    void UpdateSlots();
    // The unequip button when the selected slot holds `itemid`, else the equip button.
    void ShowMiddleButton(const ShopItemId& itemid);

    // Puts the article in the window into the selected slot; nothing for a locked slot, no article
    // or an article of the other kind.
    void OnEquipButton();
    // Takes the article in the window out of the selected slot.
    void OnUnequipButton();
    // The shop's items tab for an item slot, else its guns tab; then OnShopButton.
    void OnShopTabButton();
    // Saves the record and shows the shop.
    void OnShopButton();
    // A touched slot: the strips follow its kind and it becomes the selected slot.
    void SelectSlot(EquipSlot& slot);

    // The slots of one kind.
    const std::vector<Ref<EquipSlot>>& SlotsOf(SlotType type) const {
        return type == SlotType::WEAPON ? weaponSlots : itemSlots;
    }
    EUIScroller* ScrollerOf(SlotType type) const;

private:
    // Slot i of the kind; null when unset.
    EquipSlot* SlotAt(SlotType type, int i) const;
    // Empties every other open, filled slot of the article's kind that shows the article.
    void RemoveItemsInSlots(const ShopItemId& itemid);
};

}  // namespace game
