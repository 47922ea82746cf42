// The loadout rules of the shop service: equipping into slots, slot locks, what a slot holds, the
// slot a bought article goes to, and the summaries and next steps of the character upgrade lines.
#include <algorithm>
#include <string>

#include "game/characters/Player.h"
#include "game/foundation/Log.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/ShopDataBridge.h"

namespace game {

namespace {

using Kind = GuiShop::E_ItemType;

constexpr int kHealthBase = 100;         // hit points without a health upgrade
constexpr int kAmmoPerUpgrade = 25;      // per cent more ammunition per owned ammunition upgrade
constexpr int kRadarRange = 10;          // the radar figure without the upgrade
constexpr int kImprovedRadarRange = 15;  // with it

// The sort is stable, so entries that share a slot number keep their order, and the first-match
// lookups in GetWeaponInSlot and GetItemInSlot find the same entry after it.
template <class Entry>
void SortBySlot(std::vector<Entry>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.EquipSlotIdx < b.EquipSlotIdx; });
}

// Takes out of `equipped` every entry that sits in `slot` or is `id` itself; `unset` marks each
// taken id's inventory entry unequipped. Entries are visited in order, each id taken once.
template <class Entry, class Id, class Unset>
void PushOut(std::vector<Entry>& equipped, Id id, int slot, Unset unset) {
    // The ids are collected before anything is removed, because erasing inside the loop over
    // `equipped` would invalidate its iterators.
    std::vector<Id> taken;
    for (const Entry& entry : equipped)
        if ((entry.EquipSlotIdx == slot || entry.ID == id) &&
            std::find(taken.begin(), taken.end(), entry.ID) == taken.end())
            taken.push_back(entry.ID);
    for (Id out : taken) {
        unset(out);
        // Removal goes by id, not by slot. With A in slot 0 and B in slot 1, equipping A into slot
        // 1 takes out both; the caller then adds A again and slot 0 stays empty.
        std::erase_if(equipped, [out](const Entry& entry) { return entry.ID == out; });
    }
}

}  // namespace

// ----- Equipping -----

void ShopDataBridge::Action_Equip(const ShopItemId& item, int slot) {
    const Kind kind = item.ItemType();
    // Packs and character upgrades have no slots, so such keys and the empty key are dropped
    // without a log entry.
    if (item.IsEmpty() || (kind != Kind::Weapon && kind != Kind::Item)) return;
    const std::string what =
        "ShopDataBridge::Action_Equip(): " + item.ToString() + " into slot " + std::to_string(slot);
    // EquipWeapon, EquipItem and the slot setters dereference PPI() unchecked, so a missing record
    // has to stop here.
    if (PPI() == nullptr) {
        Log::Error(E_LogGroup::Quill, what + ": no player record; nothing equipped");
        return;
    }
    // A saved slot outside 0..3 would make the record refuse itself at the next start.
    if (slot < 0 || slot >= kEquipSlots) {
        Log::Error(E_LogGroup::Quill,
                   what + ": the slot is not 0.." + std::to_string(kEquipSlots - 1) + "; nothing equipped");
        return;
    }
    // The range check has to come first: the lock test is a plain `>=`, so a slot of -1 would
    // count as unlocked.
    const bool locked = kind == Kind::Weapon ? IsWeaponSlotLocked(slot) : IsItemSlotLocked(slot);
    if (locked) {
        Log::Error(E_LogGroup::Quill, what + ": the slot is locked; nothing equipped");
        return;
    }
    // The bare number is read in the enum that belongs to the kind; the same number names a
    // different article in the other enum.
    if (kind == Kind::Weapon)
        EquipWeapon(static_cast<E_WeaponID>(item.Id()), slot);
    else
        EquipItem(static_cast<E_ItemID>(item.Id()), slot);
}

// Neither range nor lock is checked here. A slot that does not hold the article simply finds no
// match, and an article in a locked slot can still be taken out.
void ShopDataBridge::Action_UnEquip(const ShopItemId& item, int slot) {
    const Kind kind = item.ItemType();
    if (item.IsEmpty() || (kind != Kind::Weapon && kind != Kind::Item) || PPI() == nullptr) return;
    if (kind == Kind::Weapon)
        UnEquipWeapon(static_cast<E_WeaponID>(item.Id()), slot);
    else
        UnEquipItem(static_cast<E_ItemID>(item.Id()), slot);
}

// Changes the inventory entry alone; the caller keeps EquipList in step. A slot of -1 marks the
// weapon as unequipped. PPI() must not be null.
void ShopDataBridge::SetWeaponSlot(E_WeaponID id, int slot) {
    auto& weapons = PPI()->InventoryList.Weapons;
    const auto owned =
        std::find_if(weapons.begin(), weapons.end(), [id](const PPIWeaponData& w) { return w.ID == id; });
    if (owned == weapons.end()) {
        Log::Error(E_LogGroup::Quill, "Weapon not found in inventory: " + EnumText::Name(id));
        return;
    }
    owned->EquipSlotIdx = slot;
}

// The item counterpart of SetWeaponSlot, with the same -1 mark and the same need for a player
// record.
void ShopDataBridge::SetItemSlot(E_ItemID id, int slot) {
    auto& items = PPI()->InventoryList.Items;
    const auto owned =
        std::find_if(items.begin(), items.end(), [id](const PPIItemData& i) { return i.ID == id; });
    if (owned == items.end()) {
        Log::Error(E_LogGroup::Quill, "Item not found in inventory: " + EnumText::Name(id));
        return;
    }
    owned->EquipSlotIdx = slot;
}

// Puts an owned weapon into a slot and updates both places that record it: the inventory entry's
// slot number and the list of equipped weapons. Whatever sat in the slot is pushed out, and a
// weapon that was equipped elsewhere moves.
void ShopDataBridge::EquipWeapon(E_WeaponID id, int slot) {
    PPIWeaponData owned = GetOwnedWeaponData(id);
    if (!owned.IsValid()) {
        Log::Error(E_LogGroup::Quill, "Trying to equip weapon that is not owned: " + EnumText::Name(id));
        return;
    }
    auto& equipped = PPI()->EquipList.Weapons;
    PushOut(equipped, id, slot, [this](E_WeaponID out) { SetWeaponSlot(out, -1); });
    // Must follow PushOut, which sets this weapon's inventory slot to -1 if it was already
    // equipped. In the other order, a move from slot 0 to slot 2 would leave -1 in the inventory.
    SetWeaponSlot(id, slot);
    // `owned` is a local copy made before the move, so it still carries the old slot number.
    owned.EquipSlotIdx = slot;
    equipped.push_back(owned);
    SortBySlot(equipped);
}

// Follows the same steps as EquipWeapon on the item lists, and the order of PushOut and
// SetItemSlot matters for the same reason.
void ShopDataBridge::EquipItem(E_ItemID id, int slot) {
    PPIItemData owned = GetOwnedItemData(id);
    if (!owned.IsValid()) {
        Log::Error(E_LogGroup::Quill, "Trying to equip item that is not owned: " + EnumText::Name(id));
        return;
    }
    auto& equipped = PPI()->EquipList.Items;
    PushOut(equipped, id, slot, [this](E_ItemID out) { SetItemSlot(out, -1); });
    SetItemSlot(id, slot);
    owned.EquipSlotIdx = slot;
    equipped.push_back(owned);
    SortBySlot(equipped);
}

// Takes a weapon out only if it is equipped in exactly the given slot; otherwise both lists keep
// their entries.
void ShopDataBridge::UnEquipWeapon(E_WeaponID id, int slot) {
    if (!GetOwnedWeaponData(id).IsValid()) {
        Log::Error(E_LogGroup::Quill, "Trying to unequip weapon that is not owned: " + EnumText::Name(id));
        return;
    }
    auto& equipped = PPI()->EquipList.Weapons;
    bool found = false;
    for (const PPIWeaponData& entry : equipped) {
        Log::Info(E_LogGroup::Quill, EnumText::Name(entry.ID) + " " + EnumText::Name(id));
        if (entry.ID != id) continue;
        if (entry.EquipSlotIdx == slot) {
            found = true;
            break;
        }
        // The search goes on after this message, so a later entry of the same weapon in the right
        // slot can still match.
        Log::Error(E_LogGroup::Quill, "Found item with same id but in different slot ");
    }
    if (found) {
        SetWeaponSlot(id, -1);
        // The erase waits until the loop has ended, since it invalidates the loop's iterators. It
        // removes every entry of the weapon, whatever its slot.
        std::erase_if(equipped, [id](const PPIWeaponData& entry) { return entry.ID == id; });
    } else {
        Log::Info(E_LogGroup::Quill, "Item not found in equip list");
    }
    SortBySlot(equipped);
}

// Works as UnEquipWeapon does: id and slot must both match before the inventory mark and the
// equipped entry are cleared.
void ShopDataBridge::UnEquipItem(E_ItemID id, int slot) {
    if (!GetOwnedItemData(id).IsValid()) {
        Log::Error(E_LogGroup::Quill, "Trying to unequip item that is not owned: " + EnumText::Name(id));
        return;
    }
    auto& equipped = PPI()->EquipList.Items;
    bool found = false;
    for (const PPIItemData& entry : equipped) {
        if (entry.ID != id) continue;
        if (entry.EquipSlotIdx == slot) {
            found = true;
            break;
        }
        Log::Error(E_LogGroup::Quill, "Founf item with same id but in different slot ");
    }
    if (found) {
        SetItemSlot(id, -1);
        std::erase_if(equipped, [id](const PPIItemData& entry) { return entry.ID == id; });
    } else {
        Log::Info(E_LogGroup::Quill, "Item not found in equip list");
    }
    SortBySlot(equipped);
}

// ----- What the slots hold -----

bool ShopDataBridge::IsEquiped(const ShopItemId& itemId) const {
    const PlayerPersistantInfo* ppi = PPI();
    if (ppi == nullptr || itemId.IsEmpty()) return false;
    // Only weapons and items go into slots, so any other kind counts as not equipped.
    switch (itemId.ItemType()) {
        case Kind::Weapon:
            return ppi->EquipList.ContainsWeapon(static_cast<E_WeaponID>(itemId.Id()));
        case Kind::Item:
            return ppi->EquipList.ContainsItem(static_cast<E_ItemID>(itemId.Id()));
        default:
            return false;
    }
}

// The first entry with this slot number wins. A missing player record and a free slot both give
// the empty key, so callers can test IsEmpty() alone.
ShopItemId ShopDataBridge::GetWeaponInSlot(int slotIdx) const {
    if (const PlayerPersistantInfo* ppi = PPI())
        for (const PPIWeaponData& entry : ppi->EquipList.Weapons)
            if (entry.EquipSlotIdx == slotIdx) return ShopItemId(static_cast<int>(entry.ID), Kind::Weapon);
    return ShopItemId::EmptyId();
}

ShopItemId ShopDataBridge::GetItemInSlot(int slotIdx) const {
    if (const PlayerPersistantInfo* ppi = PPI())
        for (const PPIItemData& entry : ppi->EquipList.Items)
            if (entry.EquipSlotIdx == slotIdx) return ShopItemId(static_cast<int>(entry.ID), Kind::Item);
    return ShopItemId::EmptyId();
}

// Slot 0 is open from the start and each owned slot upgrade opens one more, whichever it is. With
// two of the three owned, slots 0 to 2 are open and slot 3 is locked; with all three, 3 >= 4 is
// false and slot 3 opens too.
bool ShopDataBridge::IsWeaponSlotLocked(int slotIndex) const {
    return slotIndex >= 1 + OwnedUpgrades({E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2,
                                           E_UpgradeID::WeaponSlotExclusive});
}

bool ShopDataBridge::IsItemSlotLocked(int slotIndex) const {
    return slotIndex >= 1 + OwnedUpgrades({E_UpgradeID::ItemSlot1, E_UpgradeID::ItemSlot2,
                                           E_UpgradeID::ItemSlotExclusive});
}

// Puts the article into the lowest slot that is both unlocked and free, and returns that slot. It
// pushes nothing out: when no such slot exists the result is -1.
int ShopDataBridge::TryEquipBoughtItem(const ShopItemId& item) {
    const Kind kind = item.ItemType();
    if (item.IsEmpty() || (kind != Kind::Weapon && kind != Kind::Item) || PPI() == nullptr) return -1;
    if (IsEquiped(item)) return -1;  // it keeps its slot
    const bool weapon = kind == Kind::Weapon;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const bool locked = weapon ? IsWeaponSlotLocked(slot) : IsItemSlotLocked(slot);
        if (locked || !(weapon ? GetWeaponInSlot(slot) : GetItemInSlot(slot)).IsEmpty()) continue;
        Action_Equip(item, slot);
        // Action_Equip returns nothing, so the result is read back from the equip list. An article
        // that is not yet in the inventory is refused there and gives -1, so the purchase must be
        // recorded before this call.
        return IsEquiped(item) ? slot : -1;
    }
    return -1;
}

// ----- Character upgrades -----

int ShopDataBridge::OwnedUpgrades(std::initializer_list<E_UpgradeID> ids) const {
    return static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [this](E_UpgradeID id) { return HasOwnedUpgrade(id); }));
}

// The order of the list is the order of the offer. The empty key means that all of them are owned.
ShopItemId ShopDataBridge::FirstNotOwned(std::initializer_list<E_UpgradeID> order) const {
    for (E_UpgradeID id : order)
        if (!HasOwnedUpgrade(id)) return ShopItemId(static_cast<int>(id), Kind::Upgrade);
    return ShopItemId::EmptyId();
}

ShopDataBridge::UpgradeInfo ShopDataBridge::HealthUpgInfo() const {
    UpgradeInfo info;
    // The level is a count, not a position in the line: owning only HealthExclusive gives level 1,
    // just as owning only Health1 does.
    info.Level = OwnedUpgrades({E_UpgradeID::Health1, E_UpgradeID::Health2, E_UpgradeID::HealthExclusive});
    // Single precision, truncated: a segment of 20 gives 100, 120, 140, 160.
    info.Value = static_cast<int>(Player::HealthSegment * static_cast<float>(info.Level) +
                                  static_cast<float>(kHealthBase));
    info.MaxLevel = 3;
    return info;
}

// The value is a bonus in per cent: 0, 25 or 50 for none, one or both upgrades.
ShopDataBridge::UpgradeInfo ShopDataBridge::AmmoUpgInfo() const {
    UpgradeInfo info;
    info.Level = OwnedUpgrades({E_UpgradeID::Ammo1, E_UpgradeID::AmmoExclusive});
    info.Value = kAmmoPerUpgrade * info.Level;
    info.MaxLevel = 2;
    return info;
}

ShopDataBridge::UpgradeInfo ShopDataBridge::AutohealUpgInfo() const {
    UpgradeInfo info;
    info.Level = HasOwnedUpgrade(E_UpgradeID::AutohealKit) ? 1 : 0;
    // There is no figure to show for this line, so the value repeats the level: 1 when owned, 0
    // when not.
    info.Value = info.Level;
    info.MaxLevel = 1;
    return info;
}

ShopDataBridge::UpgradeInfo ShopDataBridge::RadarUpgInfo() const {
    UpgradeInfo info;
    info.Level = HasOwnedUpgrade(E_UpgradeID::ImproveRadar) ? 1 : 0;
    info.Value = info.Level == 1 ? kImprovedRadarRange : kRadarRange;
    info.MaxLevel = 1;
    return info;
}

// The exclusive upgrade is offered first, then Health1, then Health2. A player who owns only
// Health1 is still offered HealthExclusive next.
ShopItemId ShopDataBridge::NextHealthUpg() const {
    return FirstNotOwned({E_UpgradeID::HealthExclusive, E_UpgradeID::Health1, E_UpgradeID::Health2});
}

ShopItemId ShopDataBridge::NextAmmoUpg() const {
    return FirstNotOwned({E_UpgradeID::AmmoExclusive, E_UpgradeID::Ammo1});
}

ShopItemId ShopDataBridge::NextAutohealUpg() const {
    return FirstNotOwned({E_UpgradeID::AutohealKit});
}

ShopItemId ShopDataBridge::NextRadarUpg() const {
    return FirstNotOwned({E_UpgradeID::ImproveRadar});
}

}  // namespace game
