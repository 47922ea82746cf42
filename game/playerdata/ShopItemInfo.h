#pragma once
// What a shop or loadout screen shows about one article for the current player. Every query of
// ShopDataBridge makes a fresh record (or refills the caller's); every field starts at 0, false or
// empty.

#include <string>

#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Widget.h"

namespace game {

struct ShopItemInfo {
    bool EmptySlot = false;  // the record of the empty key only
    // The article's shop widget, or the service's fallback widget when the record has none; never
    // null in a record that GetItemInfo gives while the runtime lives.
    Ref<GUIBase_Widget> SpriteWidget;
    int NameTextId = 0;   // 210000 in the empty-slot record
    int Upgrade = 0;      // weapons: owned upgrade level 0 (Mk1) .. MaxUpgrade; 0 when not owned
    int MaxUpgrade = 0;   // weapons: upgrade levels in the settings minus 1; 0 for the other kinds
    int NextUpgrade = 0;  // weapons: Upgrade + 1, at most MaxUpgrade
    bool Owned = false;   // weapons, items, upgrades: in the inventory or upgrade list
    bool Locked = false;  // weapons, items, upgrades: the player's rank is below RequiredLevel
    int RequiredLevel = 0;
    bool NewInShop = false;
    bool PriceSale = false;     // fund packs: SaleInPercent above 0
    bool JustUnlocked = false;  // weapons, items, upgrades: RequiredLevel equals the player's rank
    std::string DiscountTag;    // fund packs on sale: the sale label
    int Cost = 0;               // purchase price in the currency below
    bool GoldCurrency = false;  // the price is in gold (else money)
    int Description = 0;        // text id
    int UpgradeCost = 0;        // weapons: price of the next level
    bool UpgradeGoldCurrency = false;
    int UpgradeRank = 0;  // weapons: rank the next level requires
    int WeaponAccuracy = 0, WeaponDamage = 0, WeaponRange = 0, WeaponClip = 0;  // owned (or first) level
    int WeaponAccuracyMax = 0, WeaponDamageMax = 0, WeaponRangeMax = 0,
        WeaponClipMax = 0;  // level NextUpgrade
    // No article fills the extra parameter row, so views never show it.
    bool ItemParam1 = false;
    int ItemParam1Name = 0;
    std::string ItemParam1Info;
    int OwnedCount = 0;  // items: the count held (0 when not owned or used up)
    int ShopCount = 0;   // items: how many one purchase adds
    bool InfiniteUse = false;
    int AddGold = 0;  // fund packs
    int AddMoney = 0;
    std::string ImageName;  // the picture on the engine-UI screens

    bool operator==(const ShopItemInfo&) const = default;

    // Every field back to its start value; the texts are emptied but keep their room.
    void Reset() {
        std::string tag = std::move(DiscountTag), param = std::move(ItemParam1Info), image = std::move(ImageName);
        *this = ShopItemInfo{};
        tag.clear();
        param.clear();
        image.clear();
        DiscountTag = std::move(tag);
        ItemParam1Info = std::move(param);
        ImageName = std::move(image);
    }
};

}  // namespace game
