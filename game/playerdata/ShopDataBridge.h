#pragma once
// The shop service: item information and catalogue lists, funds checks, buying and upgrading,
// the loadout (equipping into slots, slot locks, the character upgrade summaries), always against
// the player's record of Game::Instance() and the settings registries. One service
// lives for the run, made on first use (Instance()); it owns its fallback icon, an object kept
// outside every scene, which is made again when a new runtime dropped the old one. The service
// keeps no other state. Saving after a purchase or an upgrade is the calling screen's step.
// Messages go to the log group Quill. Main thread only.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/E_WeaponID.h"
#include "game/foundation/Engine.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GameTexts.h"
#include "game/playerdata/E_FundID.h"
#include "game/playerdata/E_ItemID.h"
#include "game/playerdata/E_UpgradeID.h"
#include "game/playerdata/PPIItemData.h"
#include "game/playerdata/PPIWeaponData.h"
#include "game/playerdata/ShopItemId.h"
#include "game/playerdata/ShopItemInfo.h"

namespace game {

class PlayerPersistantInfo;

class ShopDataBridge {
public:
    static constexpr std::string_view kMissingWidgetPath = "Gui/EmptyWidget";

    ShopDataBridge(const ShopDataBridge&) = delete;
    ShopDataBridge& operator=(const ShopDataBridge&) = delete;
    ~ShopDataBridge();

    // The service of the run, made on first use; its fallback widget is made again when it has
    // gone with an earlier runtime.
    static ShopDataBridge& Instance();
    // Makes the service when there is none; calling it again keeps the one service.
    static void CreateInstance();
    // Drops the service and its fallback widget (tests, the end of a run).
    static void DestroyInstance();

    // The fallback picture of articles without a shop widget: the instance of "Gui/EmptyWidget"
    // or, when that resource or its widget is missing (logged once per making), a plain widget.
    GUIBase_Widget* MissingWidget();

    // ----- The player -----
    // The record of Game::Instance(); null without a Game.
    PlayerPersistantInfo* PPI() const;
    int PlayerLevel() const;  // rank; 0 without a record
    int PlayerMoney() const;
    int PlayerGold() const;

    // ----- Information -----
    ShopItemInfo GetItemInfo(const ShopItemId& itemId);
    // The same into `info`, which keeps the room of its texts: a view that refills one record
    // allocates nothing once its texts have grown to the longest.
    void GetItemInfo(const ShopItemId& itemId, ShopItemInfo& info);
    // Keys of the enabled records of each registry, in registry order.
    std::vector<ShopItemId> GetWeapons() const;
    std::vector<ShopItemId> GetItems() const;
    std::vector<ShopItemId> GetUpgrades() const;
    std::vector<ShopItemId> GetFunds() const;
    // Keys of the inventory's weapons or items, in inventory order (items held 0 times included).
    std::vector<ShopItemId> GetOwnedWeapons() const;
    std::vector<ShopItemId> GetOwnedItems() const;
    // The record's ImageName; "" without a record.
    std::string GetWeaponSpriteNameById(E_WeaponID id) const;
    std::string GetItemSpriteNameById(E_ItemID id) const;
    // Below 1000 the number; from 1000 on thousands with one decimal and "k" ("1.5k").
    static std::string FormatDamage(int dmg);
    // Some weapon, item or upgrade record (disabled ones too) has this Rank; fund packs don't count.
    bool NewItemsUnlocked(int rank) const;

    // A copy of the first inventory entry of the id; an all-zero (not valid) entry when not owned.
    PPIWeaponData GetOwnedWeaponData(E_WeaponID id) const;
    PPIItemData GetOwnedItemData(E_ItemID id) const;
    bool HasOwnedUpgrade(E_UpgradeID id) const;

    // ----- Funds -----
    // The article's price and currency.
    void RequiredFunds(const ShopItemId& itemId, int& fundsNeeded, bool& isGold);
    // The weapon's next-level price and currency.
    void RequiredFundsForUpgrade(const ShopItemId& itemId, int& fundsNeeded, bool& isGold);
    // The balance in the price's currency covers the price.
    bool HaveEnoughMoney(const ShopItemId& itemId);
    bool HaveEnoughMoneyForUpgrade(const ShopItemId& itemId);

    // ----- Buying and upgrading -----
    // Buys the article: a weapon, an item, an upgrade or a pack paid with the game's currencies.
    // Refused (false, logged, nothing changes) for another kind, an unknown record, a locked
    // article, an owned weapon or upgrade, an owned item of unlimited use, a pack not paid with
    // the game's currencies, and when the balance is short. Otherwise pays, hands the article
    // over (a pack adds what it grants) and gives true.
    bool SynchroniseBoughtItem(const ShopItemId& itemId);
    // Raises an owned weapon by one level and pays that level's price. Refused (false, logged,
    // nothing changes) for another kind, a weapon not owned, one at Mk4 or at its last defined
    // level, a rank below the level's UpgradeRank, and when the balance is short.
    bool UpgradeWeapon(const ShopItemId& itemId);
    // The pack offered for a shortfall of `fundsRequest` in gold or money: among the store packs
    // of that currency (no price in the game's currencies), the smallest covering the request,
    // else the largest; the first of equal ones. EmptyId when none is chosen (a request <= 0).
    ShopItemId FindFundsItem(int fundsRequest, bool isGold) const;
    // Kind Fund and identifier TapJoyWeb or TapJoyInApp.
    static bool IsFreeGold(const ShopItemId& item);

    // ----- Loadout -----
    static constexpr int kEquipSlots = 4;  // weapon and item slots 0..3

    // The summary of one character upgrade line.
    struct UpgradeInfo {
        int Value = 0;     // the figure the loadout screen shows
        int Level = 0;     // upgrades of the line owned
        int MaxLevel = 0;  // upgrades in the line
        friend bool operator==(const UpgradeInfo&, const UpgradeInfo&) = default;
    };

    // Puts the owned weapon or item into `slot`: whatever occupied the slot and the article's own
    // earlier slot become unequipped (inventory slot -1); the article's copy joins the equip list,
    // which is then sorted by slot. Other kinds: nothing. Refused (logged, nothing changes) for a
    // slot outside 0..3, a locked slot and an article not owned.
    void Action_Equip(const ShopItemId& item, int slot);
    // Takes the weapon or item out of `slot`; held in another slot, it stays there (logged).
    void Action_UnEquip(const ShopItemId& item, int slot);
    bool IsEquiped(const ShopItemId& itemId) const;
    // The key of the weapon (item) equipped in the slot; EmptyId when none.
    ShopItemId GetWeaponInSlot(int slotIdx) const;
    ShopItemId GetItemInSlot(int slotIdx) const;
    // Slot 0 is open; each owned slot upgrade of the kind opens one more.
    bool IsWeaponSlotLocked(int slotIndex) const;
    bool IsItemSlotLocked(int slotIndex) const;
    // After a purchase: a weapon or item already equipped stays where it is; otherwise it goes to
    // the first open, empty slot 0..3 of the record; with none free it stays unequipped. Other
    // kinds: nothing. The slot it went to; -1 when it was not put anywhere. Nothing is saved.
    int TryEquipBoughtItem(const ShopItemId& item);

    UpgradeInfo HealthUpgInfo() const;
    UpgradeInfo AmmoUpgInfo() const;
    UpgradeInfo AutohealUpgInfo() const;
    UpgradeInfo RadarUpgInfo() const;
    // The next upgrade of the line to sell (the exclusive one first); EmptyId when all are owned.
    ShopItemId NextHealthUpg() const;
    ShopItemId NextAmmoUpg() const;
    ShopItemId NextAutohealUpg() const;
    ShopItemId NextRadarUpg() const;

    // ----- Ratings of one weapon level (exposed for the views and tests) -----
    static int DamageRating(float damage, float fireTime);
    static int AccuracyRating(float dispersion, float dispersionAddMove, float dispersionAddShoot);
    static int RangeRating(float effectiveRange, float maxRange);

private:
    ShopDataBridge() = default;

    void GetWeaponInfo(int id, ShopItemInfo& info);
    void GetItemInfoOfItem(int id, ShopItemInfo& info);
    void GetUpgradeInfo(int id, ShopItemInfo& info);
    void GetFundInfo(int id, ShopItemInfo& info);
    // The widget of the record, else MissingWidget().
    Ref<GUIBase_Widget> WidgetOr(GUIBase_Widget* widget);

    // Refusal test shared by buying: whether the article may be bought now; logs the reason.
    bool CanBuy(const ShopItemId& itemId, const ShopItemInfo& info) const;
    static bool HasRecord(const ShopItemId& itemId);
    // A key without a settings record: logged ("<kind> not found: <id>"), the fallback picture.
    void NotFound(const char* kind, int id, ShopItemInfo& info);
    void RemoveFunds(int cost, bool gold);
    void AddToPlayerInventory(const ShopItemId& itemId);
    void SetOwnedItemCount(E_ItemID id, int newCount);
    void SetOwnedWeaponUpgrade(E_WeaponID id, int upgLevel);

    // Loadout steps; the record is there (the callers check).
    void EquipWeapon(E_WeaponID id, int slot);
    void EquipItem(E_ItemID id, int slot);
    void UnEquipWeapon(E_WeaponID id, int slot);
    void UnEquipItem(E_ItemID id, int slot);
    void SetWeaponSlot(E_WeaponID id, int slot);
    void SetItemSlot(E_ItemID id, int slot);
    int OwnedUpgrades(std::initializer_list<E_UpgradeID> ids) const;
    ShopItemId FirstNotOwned(std::initializer_list<E_UpgradeID> order) const;

    Ref<SceneObject> m_MissingWidgetObject;  // kept outside every scene
    Ref<GUIBase_Widget> m_MissingWidget;
};

}  // namespace game
