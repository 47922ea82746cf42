#pragma once
// One owned or equipped consumable item of the player's record. A value: an operation that
// changes an entry changes a copy and writes it back at the same index.

#include "game/playerdata/E_ItemID.h"

namespace game {

struct PPIItemData {
    E_ItemID ID = E_ItemID::None;
    int EquipSlotIdx = -1;  // equip slot 0..3 the item occupies; -1 owned but not equipped
    int StatsUseCount = 0;  // times used
    int StatsKills = 0;
    int Count = 0;  // how many are held

    bool IsValid() const { return ID != E_ItemID::None; }
    friend bool operator==(const PPIItemData&, const PPIItemData&) = default;
};

}  // namespace game
