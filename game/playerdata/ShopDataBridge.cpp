#include "game/playerdata/ShopDataBridge.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "game/combat/WeaponSettingsManager.h"
#include "game/core/Game.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"
#include "game/playerdata/UpgradeSettingsManager.h"

namespace game {

namespace {

using Kind = GuiShop::E_ItemType;

// Highest level index the enum allows. A weapon's own table may end earlier, so UpgradeWeapon
// tests against both limits.
constexpr int kMaxUpgradeLevel = static_cast<int>(E_UpgradeLevel::Mk4);

// The static sits inside a function, so it is constructed on the first call and does not depend on
// the initialisation order of other source files.
std::unique_ptr<ShopDataBridge>& Slot() {
    static std::unique_ptr<ShopDataBridge> slot;
    return slot;
}

// Keys of the enabled records of a registry, in its order.
template <class Manager>
std::vector<ShopItemId> EnabledKeys(const Manager& registry, Kind kind) {
    // The registry's enum values become plain ints here, so numbers of different kinds may
    // coincide; the kind stored beside the number keeps such keys apart.
    std::vector<ShopItemId> keys;
    for (const auto* record : registry.GetAll())
        if (!record->DISABLED) keys.emplace_back(static_cast<int>(record->ID), kind);
    return keys;
}

// Shared fields of weapons, items and upgrades: texts, lock, novelty.
template <class Record>
void FillCommon(ShopItemInfo& info, const Record& record, int playerRank) {
    // For a record of rank 5, a player of rank 4 sees it locked, one of rank 5 sees it just
    // unlocked, and one of rank 6 sees neither mark. Funds do not pass through here, so their rank
    // is not looked at.
    info.NameTextId = record.Name;
    info.Description = record.Description;
    info.Locked = record.Rank > playerRank;
    info.RequiredLevel = record.Rank;
    info.JustUnlocked = record.Rank == playerRank;
    info.NewInShop = record.NewInShop;
    info.ImageName = record.ImageName;
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again and the loop ends. The pattern must not be empty, since an empty one
// matches at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

ShopDataBridge::~ShopDataBridge() = default;

// The reference is valid only until DestroyInstance; a later call builds a new instance, so
// callers should not hold on to it across that point.
ShopDataBridge& ShopDataBridge::Instance() {
    CreateInstance();
    return *Slot();
}

void ShopDataBridge::CreateInstance() {
    if (Slot() == nullptr) Slot().reset(new ShopDataBridge());
}

void ShopDataBridge::DestroyInstance() {
    if (Slot() == nullptr) return;
    if (SceneObject* holder = Slot()->m_MissingWidgetObject.Get()) engine::DestroyImmediate(*holder);
    Slot().reset();
}

GUIBase_Widget* ShopDataBridge::MissingWidget() {
    if (GUIBase_Widget* widget = m_MissingWidget.Get()) return widget;
    // Made on first need and again after the runtime that held it has gone. The object is kept
    // out of the scenes (inactive and across scene loads), so no scene change takes it away.
    SceneObject* holder = nullptr;
    if (const std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(kMissingWidgetPath)) {
        holder = &Instantiate(*prefab);
        // A template without the widget still gets one added, so that the reference stored below
        // is never taken from a null component.
        if (holder->GetComponent<GUIBase_Widget>() == nullptr) {
            Log::Error(E_LogGroup::Quill, "ShopDataBridge::MissingWidget(): '" +
                                              std::string(kMissingWidgetPath) +
                                              "' carries no GUIBase_Widget; a plain widget stands in");
            holder->AddComponent<GUIBase_Widget>();
        }
    } else {
        Log::Error(E_LogGroup::Quill, "ShopDataBridge::MissingWidget(): no resource '" +
                                          std::string(kMissingWidgetPath) + "'; a plain widget stands in");
        holder = &SceneObject::Create("EmptyWidget");
        holder->AddComponent<GUIBase_Widget>();
    }
    holder->SetActive(false);
    SceneManager::DontDestroyOnLoad(*holder);
    // The widget reference serves the quick return at the top; the object reference is what
    // DestroyInstance needs to remove the whole holder.
    m_MissingWidgetObject = Ref<SceneObject>(holder);
    m_MissingWidget = Ref<GUIBase_Widget>(holder->GetComponent<GUIBase_Widget>());
    return m_MissingWidget.Get();
}

Ref<GUIBase_Widget> ShopDataBridge::WidgetOr(GUIBase_Widget* widget) {
    return Ref<GUIBase_Widget>(widget != nullptr ? widget : MissingWidget());
}

// ----- The player -----

PlayerPersistantInfo* ShopDataBridge::PPI() const {
    // Null while no Game exists. The readers below turn that into rank 0, zero balances and
    // nothing owned, whereas the routines that write to the record need a player to be present,
    // except RemoveFunds, which returns.
    Game* game = Game::Instance();
    return game != nullptr ? &game->PlayerPersistentInfo() : nullptr;
}

int ShopDataBridge::PlayerLevel() const {
    const PlayerPersistantInfo* ppi = PPI();
    return ppi != nullptr ? ppi->rank() : 0;
}

int ShopDataBridge::PlayerMoney() const {
    const PlayerPersistantInfo* ppi = PPI();
    return ppi != nullptr ? ppi->money() : 0;
}

int ShopDataBridge::PlayerGold() const {
    const PlayerPersistantInfo* ppi = PPI();
    return ppi != nullptr ? ppi->gold() : 0;
}

// Gives a copy, so changing the result does not touch the inventory; writes go through
// SetOwnedWeaponUpgrade. A weapon that is not owned comes back as a default entry, which callers
// recognise by IsValid.
PPIWeaponData ShopDataBridge::GetOwnedWeaponData(E_WeaponID id) const {
    if (const PlayerPersistantInfo* ppi = PPI())
        for (const PPIWeaponData& weapon : ppi->InventoryList.Weapons)
            if (weapon.ID == id) return weapon;
    return PPIWeaponData{};
}

// Works like the weapon lookup: a copy of the first matching entry, or a default one that callers
// test with IsValid. SetOwnedItemCount is the way to change the real entry.
PPIItemData ShopDataBridge::GetOwnedItemData(E_ItemID id) const {
    if (const PlayerPersistantInfo* ppi = PPI())
        for (const PPIItemData& item : ppi->InventoryList.Items)
            if (item.ID == id) return item;
    return PPIItemData{};
}

bool ShopDataBridge::HasOwnedUpgrade(E_UpgradeID id) const {
    const PlayerPersistantInfo* ppi = PPI();
    return ppi != nullptr && ppi->Upgrades.ContainsUpgrade(id);
}

// ----- Information -----

ShopItemInfo ShopDataBridge::GetItemInfo(const ShopItemId& itemId) {
    ShopItemInfo info;
    GetItemInfo(itemId, info);
    return info;
}

void ShopDataBridge::GetItemInfo(const ShopItemId& itemId, ShopItemInfo& info) {
    // The sheet may be reused by the caller, so it is cleared first; otherwise fields the chosen
    // kind does not set would keep the values of the previous thing.
    info.Reset();
    if (!itemId.IsEmpty()) {
        switch (itemId.ItemType()) {
            case Kind::Weapon:
                return GetWeaponInfo(itemId.Id(), info);
            case Kind::Item:
                return GetItemInfoOfItem(itemId.Id(), info);
            case Kind::Fund:
                return GetFundInfo(itemId.Id(), info);
            case Kind::Upgrade:
                return GetUpgradeInfo(itemId.Id(), info);
            case Kind::None:
                break;
        }
        // Reached by a key that is not empty yet has no usable kind. After the message it is shown
        // as an empty slot, like a truly empty key, so the caller always gets a name and a widget.
        Log::Error(E_LogGroup::Quill, "TODO: Unsupported type" + GuiShop::ItemTypeName(itemId.ItemType()));
    }
    info.EmptySlot = true;
    info.NameTextId = GameTexts::ShopEmptySlot;
    info.SpriteWidget = Ref<GUIBase_Widget>(MissingWidget());
}

// Only the widget is filled in, and the rest of the sheet stays as Reset left it. Such a sheet
// does not say that the record is missing, which is why CanBuy asks HasRecord separately.
void ShopDataBridge::NotFound(const char* kind, int id, ShopItemInfo& info) {
    Log::Error(E_LogGroup::Quill, std::string(kind) + " not found: " + std::to_string(id));
    info.SpriteWidget = Ref<GUIBase_Widget>(MissingWidget());
}

void ShopDataBridge::GetWeaponInfo(int id, ShopItemInfo& info) {
    const WeaponSettings* record = WeaponSettingsManager::Instance().Get(static_cast<E_WeaponID>(id));
    if (record == nullptr) return NotFound("Weapon", id, info);
    FillCommon(info, *record, PlayerLevel());
    info.SpriteWidget = WidgetOr(record->ShopWidget());
    // The code below indexes the table with at least 0, so a weapon without levels has to leave
    // here, before MaxUpgrade would become -1 and the clamp would get an upper bound below its
    // lower one.
    if (record->Upgrades.empty()) {
        Log::Error(E_LogGroup::Quill, "ShopDataBridge::GetItemInfo(): weapon " + record->ToString() +
                                          " has no upgrade levels; its figures and prices stay 0");
        return;
    }
    const PPIWeaponData owned = GetOwnedWeaponData(record->ID);
    info.MaxUpgrade = static_cast<int>(record->Upgrades.size()) - 1;
    if (owned.IsValid()) {
        info.Owned = true;
        // A saved level beyond the table (a trimmed record, a damaged save) reads as the last one.
        info.Upgrade = std::clamp(static_cast<int>(owned.UpgradeLevel), 0, info.MaxUpgrade);
    }
    // With four levels and a saved level of 1, Upgrade is 1, NextUpgrade 2 and MaxUpgrade 3. At
    // level 3 the next level is capped to 3 as well, so the Max figures equal the current ones and
    // the upgrade price is that of the last level; compare Upgrade with MaxUpgrade to learn
    // whether a step is left.
    info.NextUpgrade = std::min(info.Upgrade + 1, info.MaxUpgrade);
    const WeaponSettings::Data& cur = record->Upgrades[static_cast<size_t>(info.Upgrade)];
    const WeaponSettings::Data& next = record->Upgrades[static_cast<size_t>(info.NextUpgrade)];

    // A gold price above 0 takes precedence over a money price. The purchase and the next level
    // decide this separately, so a weapon bought for money may have an upgrade paid in gold.
    info.GoldCurrency = record->GoldCost() > 0;
    info.Cost = info.GoldCurrency ? record->GoldCost() : record->MoneyCost();
    info.UpgradeGoldCurrency = next.GoldCost > 0;
    info.UpgradeCost = info.UpgradeGoldCurrency ? next.GoldCost : next.MoneyCost;
    info.UpgradeRank = next.UpgradeRank;

    info.WeaponDamage = DamageRating(cur.Damage, cur.FireTime);
    info.WeaponDamageMax = DamageRating(next.Damage, next.FireTime);
    info.WeaponClip = cur.MaxAmmoInClip;
    info.WeaponClipMax = next.MaxAmmoInClip;
    info.WeaponAccuracy = AccuracyRating(cur.Dispersion, cur.DispersionAddMove, cur.DispersionAddShoot);
    info.WeaponAccuracyMax = AccuracyRating(next.Dispersion, next.DispersionAddMove, next.DispersionAddShoot);
    info.WeaponRange = RangeRating(cur.EffectiveRange, cur.MaxRange);
    info.WeaponRangeMax = RangeRating(next.EffectiveRange, next.MaxRange);
}

void ShopDataBridge::GetItemInfoOfItem(int id, ShopItemInfo& info) {
    const ItemSettings* record = ItemSettingsManager::Instance().Get(static_cast<E_ItemID>(id));
    if (record == nullptr) return NotFound("Item", id, info);
    FillCommon(info, *record, PlayerLevel());
    info.SpriteWidget = WidgetOr(record->ShopWidget());
    info.GoldCurrency = record->GoldCost >= 1;
    info.Cost = info.GoldCurrency ? record->GoldCost : record->MoneyCost;
    // ShopCount is the number of pieces one purchase adds, while OwnedCount below is what the
    // player holds now.
    info.ShopCount = record->Count;
    info.InfiniteUse = record->InfiniteUse;
    const PPIItemData owned = GetOwnedItemData(record->ID);
    if (owned.IsValid()) {
        info.Owned = true;
        info.OwnedCount = owned.Count;
    }
}

void ShopDataBridge::GetUpgradeInfo(int id, ShopItemInfo& info) {
    const UpgradeSettings* record = UpgradeSettingsManager::Instance().Get(static_cast<E_UpgradeID>(id));
    if (record == nullptr) return NotFound("Upgrade", id, info);
    FillCommon(info, *record, PlayerLevel());
    info.SpriteWidget = WidgetOr(record->ShopWidget());
    info.GoldCurrency = record->GoldCost >= 1;
    info.Cost = info.GoldCurrency ? record->GoldCost : record->MoneyCost;
    // An upgrade is either owned or not; it has no count or level, so the sheet needs nothing more
    // from the player's record.
    info.Owned = HasOwnedUpgrade(record->ID);
}

void ShopDataBridge::GetFundInfo(int id, ShopItemInfo& info) {
    const FundSettings* record = FundSettingsManager::Instance().Get(static_cast<E_FundID>(id));
    if (record == nullptr) return NotFound("Fund", id, info);
    info.NameTextId = record->Name;
    info.Description = record->Description;
    info.SpriteWidget = WidgetOr(record->ShopWidget());
    info.AddGold = record->AddGold;
    info.AddMoney = record->AddMoney;
    info.NewInShop = record->NewInShop;
    info.ImageName = record->ImageName;
    // The percentage only produces the label: with 25, each "%d1" in the sale text becomes "25".
    // Cost below is taken from the record without applying it.
    if (record->SaleInPercent > 0) {
        info.PriceSale = true;
        const TextDatabase* texts = TextDatabase::GetInstance();
        info.DiscountTag =
            texts != nullptr ? texts->Item(GameTexts::ShopSale) : std::string(TextDatabase::UnknownText);
        ReplaceAll(info.DiscountTag, "%d1", std::to_string(record->SaleInPercent));
    }
    // Gold again wins over money. A pack with neither price is sold for real money through the
    // store; its Cost is left alone, and CanBuy refuses a pack whose cost is not above 0.
    if (record->GoldCost > 0) {
        info.GoldCurrency = true;
        info.Cost = record->GoldCost;
    } else if (record->MoneyCost > 0) {
        info.Cost = record->MoneyCost;
    }
}

std::vector<ShopItemId> ShopDataBridge::GetWeapons() const {
    return EnabledKeys(WeaponSettingsManager::Instance(), Kind::Weapon);
}
std::vector<ShopItemId> ShopDataBridge::GetItems() const {
    return EnabledKeys(ItemSettingsManager::Instance(), Kind::Item);
}
std::vector<ShopItemId> ShopDataBridge::GetUpgrades() const {
    return EnabledKeys(UpgradeSettingsManager::Instance(), Kind::Upgrade);
}
std::vector<ShopItemId> ShopDataBridge::GetFunds() const {
    return EnabledKeys(FundSettingsManager::Instance(), Kind::Fund);
}

// Follows the order of the saved inventory and does not consult the registry, so a weapon whose
// record is disabled or gone is still listed.
std::vector<ShopItemId> ShopDataBridge::GetOwnedWeapons() const {
    std::vector<ShopItemId> keys;
    if (const PlayerPersistantInfo* ppi = PPI())
        for (const PPIWeaponData& weapon : ppi->InventoryList.Weapons)
            keys.emplace_back(static_cast<int>(weapon.ID), Kind::Weapon);
    return keys;
}

std::vector<ShopItemId> ShopDataBridge::GetOwnedItems() const {
    std::vector<ShopItemId> keys;
    if (const PlayerPersistantInfo* ppi = PPI())
        for (const PPIItemData& item : ppi->InventoryList.Items)
            keys.emplace_back(static_cast<int>(item.ID), Kind::Item);
    return keys;
}

std::string ShopDataBridge::GetWeaponSpriteNameById(E_WeaponID id) const {
    const WeaponSettings* record = WeaponSettingsManager::Instance().Get(id);
    return record != nullptr ? record->ImageName : std::string();
}

std::string ShopDataBridge::GetItemSpriteNameById(E_ItemID id) const {
    const ItemSettings* record = ItemSettingsManager::Instance().Get(id);
    return record != nullptr ? record->ImageName : std::string();
}

std::string ShopDataBridge::FormatDamage(int dmg) {
    // Values below 1000 are written in full, larger ones in thousands with one decimal: 999 gives
    // "999" and 1340 gives "1.3k".
    if (dmg < 1000) return std::to_string(dmg);
    char text[32];
    std::snprintf(text, sizeof text, "%.1fk", static_cast<float>(dmg) / 1000.f);
    return text;
}

// Looks for a rank equal to the given one, so things unlocked at earlier ranks do not count. Fund
// packs are left out of the question.
bool ShopDataBridge::NewItemsUnlocked(int rank) const {
    for (const WeaponSettings* record : WeaponSettingsManager::Instance().GetAll())
        if (record->Rank == rank) return true;
    for (const ItemSettings* record : ItemSettingsManager::Instance().GetAll())
        if (record->Rank == rank) return true;
    for (const UpgradeSettings* record : UpgradeSettingsManager::Instance().GetAll())
        if (record->Rank == rank) return true;
    return false;
}

// ----- Ratings -----

int ShopDataBridge::DamageRating(float damage, float fireTime) {
    constexpr float kOneShotPerSecond = 1.f;  // seconds: slower weapons keep their damage per shot
    constexpr float kSlowFireTime = 0.4f;     // seconds: from here on the damage gets the bonus
    constexpr float kSlowFireBonus = 1.3f;
    // Up to one second per shot the rating is damage per second. Damage 60 at 0.5 s gives 120, the
    // bonus for times above 0.4 s makes it 156, and rounding yields 160. At 2 s the damage is not
    // divided but still gets the bonus: 80 becomes 104 and is shown as 100.
    float d = damage;
    // A fire time of 0 would divide by zero; such a level is rated by its damage per shot.
    if (fireTime > 0.f && fireTime <= kOneShotPerSecond) d = d / fireTime;
    if (fireTime > kSlowFireTime) d = d * kSlowFireBonus;
    const int n = static_cast<int>(d);
    // Up to 99 the value goes to the nearest multiple of 5, above that to the nearest 10: 48 gives
    // 50, 2 gives 0 and 104 gives 100. The integer divisions do the rounding, so the order of the
    // operations matters.
    return n <= 99 ? ((n + 2) / 5) * 5 : ((n + 5) / 10) * 10;
}

int ShopDataBridge::AccuracyRating(float dispersion, float dispersionAddMove, float dispersionAddShoot) {
    constexpr float kNoAccuracySum = -22.f;  // degrees: a dispersion sum rated at the floor
    // Spread from moving counts half. Dispersion 4, move 6 and shoot 4 add up to 11, half of the
    // 22 degrees that rate worst, and give 55. A sum of 0 gives 100, and sums of 22 or more stay
    // at the floor of 10.
    const float s = dispersionAddShoot + dispersion + 0.5f * dispersionAddMove;
    const float a = std::clamp((s / kNoAccuracySum + 1.f) * 0.9f + 0.1f, 0.1f, 1.0f);
    return static_cast<int>(a * 100.f);
}

int ShopDataBridge::RangeRating(float effectiveRange, float maxRange) {
    // Takes the effective range plus about a third of the stretch up to the maximum, cut to a
    // whole number: 20 and 50 give 29.
    return static_cast<int>(effectiveRange + (maxRange - effectiveRange) * 0.33f);
}

// ----- Funds -----

void ShopDataBridge::RequiredFunds(const ShopItemId& itemId, int& fundsNeeded, bool& isGold) {
    // The price comes from the same sheet the shop displays, so what is shown and what is tested
    // cannot differ. Building it also logs an error when the key has no record.
    const ShopItemInfo info = GetItemInfo(itemId);
    fundsNeeded = info.Cost;
    isGold = info.GoldCurrency;
}

void ShopDataBridge::RequiredFundsForUpgrade(const ShopItemId& itemId, int& fundsNeeded, bool& isGold) {
    const ShopItemInfo info = GetItemInfo(itemId);
    fundsNeeded = info.UpgradeCost;
    isGold = info.UpgradeGoldCurrency;
}

bool ShopDataBridge::HaveEnoughMoney(const ShopItemId& itemId) {
    int needed = 0;
    bool gold = false;
    RequiredFunds(itemId, needed, gold);
    // A balance equal to the price is enough. This compares funds only; ownership and rank are
    // judged by CanBuy when the purchase is made.
    return needed - (gold ? PlayerGold() : PlayerMoney()) <= 0;
}

bool ShopDataBridge::HaveEnoughMoneyForUpgrade(const ShopItemId& itemId) {
    int needed = 0;
    bool gold = false;
    RequiredFundsForUpgrade(itemId, needed, gold);
    return needed - (gold ? PlayerGold() : PlayerMoney()) <= 0;
}

void ShopDataBridge::RemoveFunds(int cost, bool gold) {
    PlayerPersistantInfo* ppi = PPI();
    // Free things leave the balance untouched, and a negative cost is not passed on to the
    // player's record.
    if (ppi == nullptr || cost <= 0) return;
    if (gold)
        ppi->RemoveGold(cost);
    else
        ppi->RemoveMoney(cost);
}

// ----- Buying and upgrading -----

bool ShopDataBridge::HasRecord(const ShopItemId& itemId) {
    // Asks the maps directly instead of calling Get, which would log a warning for a missing
    // record; the caller reports the refusal itself. Disabled records count as present.
    switch (itemId.ItemType()) {
        case Kind::Weapon:
            return WeaponSettingsManager::Instance().Objects.contains(static_cast<E_WeaponID>(itemId.Id()));
        case Kind::Item:
            return ItemSettingsManager::Instance().Objects.contains(static_cast<E_ItemID>(itemId.Id()));
        case Kind::Upgrade:
            return UpgradeSettingsManager::Instance().Objects.contains(static_cast<E_UpgradeID>(itemId.Id()));
        case Kind::Fund:
            return FundSettingsManager::Instance().Objects.contains(static_cast<E_FundID>(itemId.Id()));
        case Kind::None:
            break;
    }
    return false;
}

// Expects the sheet GetItemInfo has just built for this same key. Nothing is changed here, so a
// refusal costs the player nothing.
bool ShopDataBridge::CanBuy(const ShopItemId& itemId, const ShopItemInfo& info) const {
    const std::string what = itemId.ToString();
    // Returns false itself so that each check can log its reason and leave in one statement.
    auto refuse = [&what](const std::string& why) {
        Log::Error(E_LogGroup::Quill,
                   "ShopDataBridge::SynchroniseBoughtItem(): " + what + " " + why + "; nothing bought");
        return false;
    };
    if (PPI() == nullptr) return refuse("has no player record to go to");
    if (!HasRecord(itemId)) return refuse("has no settings record");
    switch (itemId.ItemType()) {
        case Kind::Weapon:
            if (info.Owned) return refuse("is owned already");
            break;
        case Kind::Upgrade:
            if (info.Owned) return refuse("is owned already");
            break;
        case Kind::Item:
            // Consumables may be bought again to raise their count; only an item that is never
            // used up is refused once owned.
            if (info.Owned && info.InfiniteUse) return refuse("is owned already and never used up");
            break;
        case Kind::Fund:
            if (info.Cost <= 0) return refuse("is a store pack, not paid with the game's currencies");
            break;
        case Kind::None:
            Log::Error(E_LogGroup::Quill,
                       "Invalid or unhandled item type: " + GuiShop::ItemTypeName(itemId.ItemType()));
            return false;
    }
    if (info.Locked) return refuse("is locked until rank " + std::to_string(info.RequiredLevel));
    // The sheet is already at hand, so the balance is compared directly instead of through
    // HaveEnoughMoney, which would build it a second time. Holding exactly the price passes.
    const int balance = info.GoldCurrency ? PlayerGold() : PlayerMoney();
    if (balance < info.Cost)
        return refuse("costs " + std::to_string(info.Cost) + (info.GoldCurrency ? " gold" : " money") +
                      " and " + std::to_string(balance) + " are held");
    return true;
}

bool ShopDataBridge::SynchroniseBoughtItem(const ShopItemId& itemId) {
    if (itemId.IsEmpty() || itemId.ItemType() == Kind::None) {
        Log::Error(E_LogGroup::Quill,
                   "Invalid or unhandled item type: " + GuiShop::ItemTypeName(itemId.ItemType()));
        return false;
    }
    const ShopItemInfo info = GetItemInfo(itemId);
    // Every check comes before the first change. From here on the price is taken and the goods are
    // added without another test that could stop halfway.
    if (!CanBuy(itemId, info)) return false;
    RemoveFunds(info.Cost, info.GoldCurrency);
    if (itemId.ItemType() == Kind::Fund) {
        // A pack paid with one currency grants the other.
        PlayerPersistantInfo* ppi = PPI();
        if (info.AddGold > 0) ppi->AddGold(info.AddGold);
        if (info.AddMoney > 0) ppi->AddMoney(info.AddMoney);
        return true;
    }
    AddToPlayerInventory(itemId);
    return true;
}

// Relies on CanBuy having passed: the player's record must exist, and a weapon or upgrade must not
// be owned yet, because these are appended without looking for an existing entry and Validate
// rejects a list that holds an id twice.
void ShopDataBridge::AddToPlayerInventory(const ShopItemId& itemId) {
    PlayerPersistantInfo* ppi = PPI();
    switch (itemId.ItemType()) {
        case Kind::Weapon: {
            PPIWeaponData weapon;
            weapon.ID = static_cast<E_WeaponID>(itemId.Id());
            ppi->InventoryList.Weapons.push_back(weapon);
            return;
        }
        case Kind::Item: {
            const auto id = static_cast<E_ItemID>(itemId.Id());
            const ItemSettings* record = ItemSettingsManager::Instance().Get(id);
            const int count = record != nullptr ? record->Count : 0;
            const PPIItemData owned = GetOwnedItemData(id);
            // An owned item keeps its single entry and only its count grows: 3 held and a pack of
            // 5 make 8. A second entry would break the rule of one entry per id.
            if (owned.IsValid()) {
                SetOwnedItemCount(id, owned.Count + count);
            } else {
                PPIItemData item;
                item.ID = id;
                item.Count = count;
                ppi->InventoryList.Items.push_back(item);
            }
            return;
        }
        case Kind::Upgrade: {
            PPIUpgradeList::UpgradeData upgrade;
            upgrade.ID = static_cast<E_UpgradeID>(itemId.Id());
            ppi->Upgrades.Upgrades.push_back(upgrade);
            return;
        }
        case Kind::Fund:
            Log::Error(E_LogGroup::Quill, "Invalid operation: Trying to add Funds to Inventory!");
            return;
        case Kind::None:
            break;
    }
    Log::Error(E_LogGroup::Quill,
               "Invalid or unhandled item type: " + GuiShop::ItemTypeName(itemId.ItemType()));
}

void ShopDataBridge::SetOwnedItemCount(E_ItemID id, int newCount) {
    PlayerPersistantInfo* ppi = PPI();
    auto& items = ppi->InventoryList.Items;
    const auto owned =
        std::find_if(items.begin(), items.end(), [id](const PPIItemData& i) { return i.ID == id; });
    if (owned == items.end()) {
        Log::Error(E_LogGroup::Quill, "Item not found in inventory: " + EnumText::Name(id));
        return;
    }
    owned->Count = newCount;
    // The equip list holds its own copy of the item, so an equipped one must get the same count or
    // the two lists would disagree. An item that is not equipped needs no second write.
    auto& equipped = ppi->EquipList.Items;
    const auto slot =
        std::find_if(equipped.begin(), equipped.end(), [id](const PPIItemData& i) { return i.ID == id; });
    if (slot != equipped.end()) slot->Count = newCount;
}

void ShopDataBridge::SetOwnedWeaponUpgrade(E_WeaponID id, int upgLevel) {
    PlayerPersistantInfo* ppi = PPI();
    auto& weapons = ppi->InventoryList.Weapons;
    const auto owned =
        std::find_if(weapons.begin(), weapons.end(), [id](const PPIWeaponData& w) { return w.ID == id; });
    if (owned == weapons.end()) {
        Log::Error(E_LogGroup::Quill, "Weapon not found in inventory: " + EnumText::Name(id));
        return;
    }
    // The level is stored without a range check; UpgradeWeapon has already made sure that it lies
    // inside the enum and the weapon's table. The equipped copy below gets the same level for the
    // same reason as an item's count.
    owned->UpgradeLevel = static_cast<E_UpgradeLevel>(upgLevel);
    auto& equipped = ppi->EquipList.Weapons;
    const auto slot =
        std::find_if(equipped.begin(), equipped.end(), [id](const PPIWeaponData& w) { return w.ID == id; });
    if (slot != equipped.end()) slot->UpgradeLevel = static_cast<E_UpgradeLevel>(upgLevel);
}

bool ShopDataBridge::UpgradeWeapon(const ShopItemId& itemId) {
    if (itemId.ItemType() != Kind::Weapon) {
        Log::Error(E_LogGroup::Quill, "TODO: Unsupported type for upgrade");
        return false;
    }
    const auto id = static_cast<E_WeaponID>(itemId.Id());
    const PPIWeaponData owned = GetOwnedWeaponData(id);
    if (!owned.IsValid()) {
        Log::Error(E_LogGroup::Quill, "Not in inventory!");
        return false;
    }
    const int level = static_cast<int>(owned.UpgradeLevel);
    if (level >= kMaxUpgradeLevel) {
        Log::Error(E_LogGroup::Quill, "Already has maximum upgrades!");
        return false;
    }
    const int next = level + 1;
    const WeaponSettings* record = WeaponSettingsManager::Instance().Get(id);
    // The table may be shorter than the enum: with three levels, a weapon at index 2 would need
    // index 3 and is refused. A negative saved level is refused too, so the indexing below stays
    // inside the table.
    if (record == nullptr || next >= static_cast<int>(record->Upgrades.size()) || level < 0) {
        Log::Error(E_LogGroup::Quill, "Trying upgrade more then this weapon have set!");
        return false;
    }
    const WeaponSettings::Data& data = record->Upgrades[static_cast<size_t>(next)];
    // Chooses the currency by the same rule as the sheet's upgrade price, so the player is charged
    // what GetWeaponInfo showed for the next level.
    const bool gold = data.GoldCost > 0;
    const int cost = gold ? data.GoldCost : data.MoneyCost;
    if (PlayerLevel() < data.UpgradeRank) {
        // Levels are counted from 0 in the code but from 1 in the message, hence the added 1.
        Log::Error(E_LogGroup::Quill, "ShopDataBridge::UpgradeWeapon(): " + itemId.ToString() + " level " +
                                          std::to_string(next + 1) + " needs rank " +
                                          std::to_string(data.UpgradeRank) + "; nothing upgraded");
        return false;
    }
    const int balance = gold ? PlayerGold() : PlayerMoney();
    if (balance < cost) {
        Log::Error(E_LogGroup::Quill, "ShopDataBridge::UpgradeWeapon(): " + itemId.ToString() + " costs " +
                                          std::to_string(cost) + (gold ? " gold" : " money") + " and " +
                                          std::to_string(balance) + " are held; nothing upgraded");
        return false;
    }
    // Ownership, level, rank and balance are all settled by now, so the level change that follows
    // finds its entry and the price is not taken for nothing.
    RemoveFunds(cost, gold);
    SetOwnedWeaponUpgrade(id, next);
    return true;
}

ShopItemId ShopDataBridge::FindFundsItem(int fundsRequest, bool isGold) const {
    const FundSettings* best = nullptr;
    int bestAmount = 0;
    for (const FundSettings* pack : FundSettingsManager::Instance().GetAll()) {
        // A pack that grants any gold counts as a gold pack, even if it grants money too. Packs
        // with a price in game currency are skipped, leaving those sold through the store.
        const bool gold = pack->AddGold >= 1;
        const int amount = gold ? pack->AddGold : pack->AddMoney;
        if (pack->MoneyCost > 0 || pack->GoldCost > 0 || gold != isGold) continue;
        // Grows the choice until it covers the request, then shrinks it to the smallest pack that
        // still does. For a request of 100 and packs of 50, 500 and 120, the choice goes 50, 500,
        // 120. If none covers it, the largest remains; a request of 0 or less finds nothing and
        // gives the empty key.
        const bool biggerWhileShort = bestAmount < fundsRequest && amount > bestAmount;
        const bool smallerStillCovering =
            amount < bestAmount && bestAmount > fundsRequest && amount >= fundsRequest;
        if (biggerWhileShort || smallerStillCovering) {
            best = pack;
            bestAmount = amount;
        }
    }
    Log::Info(E_LogGroup::Quill,
              "Best funds found: " + (best != nullptr ? best->GetIdAsStr() : std::string("none")) +
                  " requested " + std::to_string(fundsRequest));
    if (best == nullptr) return ShopItemId::EmptyId();
    return ShopItemId(static_cast<int>(best->ID), Kind::Fund);
}

bool ShopDataBridge::IsFreeGold(const ShopItemId& item) {
    // The kind is tested along with the number, since the same number under another kind names a
    // different thing.
    return item.ItemType() == Kind::Fund && (item.Id() == static_cast<int>(E_FundID::TapJoyWeb) ||
                                             item.Id() == static_cast<int>(E_FundID::TapJoyInApp));
}

}  // namespace game
