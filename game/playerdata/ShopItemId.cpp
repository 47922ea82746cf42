/*
 * Orders the keys of shop articles for display and puts them into words. A comparison goes by kind
 * first, then looks both identifiers up in the settings registry of that kind and compares fields
 * of the two records. The player's level, read from ShopDataBridge on each comparison of two keys
 * of one kind, decides whether type or rank leads for weapons, items and upgrades. A list sorted
 * at one level may therefore need sorting again after the level changes.
 */
#include "game/playerdata/ShopItemId.h"

#include "game/combat/WeaponSettingsManager.h"
#include "game/foundation/Log.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/ShopDataBridge.h"
#include "game/playerdata/UpgradeSettingsManager.h"

namespace game {

namespace {

// Comparing instead of subtracting avoids signed overflow when the two values lie far apart.
int Compare(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Takes enums and also the bools of the null checks below. The casts lead to the int overload,
// which is preferred over a template for two ints, so this does not call itself.
template <class E>
int Compare(E a, E b) {
    return Compare(static_cast<int>(a), static_cast<int>(b));
}

// The record of a key's identifier (the registry warns when there is none; such keys sort last).
template <class Manager, class Key>
auto RecordOf(Manager& registry, int id) {
    return registry.Get(static_cast<Key>(id));
}

}  // namespace

std::string GuiShop::ItemTypeName(E_ItemType type) {
    switch (type) {
        case E_ItemType::None:
            return "None";
        case E_ItemType::Weapon:
            return "Weapon";
        case E_ItemType::Item:
            return "Item";
        case E_ItemType::Fund:
            return "Fund";
        case E_ItemType::Upgrade:
            return "Upgrade";
    }
    return std::to_string(static_cast<int>(type));
}

// Built on the first call and shared from then on. The tagged constructor is private and is what
// sets the empty mark.
const ShopItemId& ShopItemId::EmptyId() {
    static const ShopItemId empty{EmptyTag{}};
    return empty;
}

std::string ShopItemId::ToString() const {
    return "ShopItemId: " + std::to_string(m_Id) + " " + GuiShop::ItemTypeName(m_ItemType);
}

int ShopItemId::CompareTo(const ShopItemId& other) const {
    using Kind = GuiShop::E_ItemType;
    if (m_ItemType != other.m_ItemType) return Compare(m_ItemType, other.m_ItemType);
    const int rank = ShopDataBridge::Instance().PlayerLevel();
    switch (m_ItemType) {
        case Kind::Weapon: {
            auto& registry = WeaponSettingsManager::Instance();
            const WeaponSettings* a = RecordOf<WeaponSettingsManager, E_WeaponID>(registry, m_Id);
            const WeaponSettings* b = RecordOf<WeaponSettingsManager, E_WeaponID>(registry, other.m_Id);
            // The arguments are swapped on purpose: if only `a` is missing this is Compare(true,
            // false), which gives 1 and puts `a` last. Two missing records tie.
            if (a == nullptr || b == nullptr) return Compare(b != nullptr, a != nullptr);
            // Type leads only when both articles are unlocked. At level 5, ranks 2 and 4 are
            // ordered by type first, while ranks 2 and 7 go straight to the rank comparison, which
            // puts the unlocked one in front.
            if (rank >= a->Rank && rank >= b->Rank) {
                const int byType = Compare(a->WeaponType, b->WeaponType);
                if (byType != 0) return byType;
            }
            return Compare(a->Rank, b->Rank);
        }
        case Kind::Item: {
            auto& registry = ItemSettingsManager::Instance();
            const ItemSettings* a = RecordOf<ItemSettingsManager, E_ItemID>(registry, m_Id);
            const ItemSettings* b = RecordOf<ItemSettingsManager, E_ItemID>(registry, other.m_Id);
            if (a == nullptr || b == nullptr) return Compare(b != nullptr, a != nullptr);
            if (rank >= a->Rank && rank >= b->Rank) {
                if (const int c = Compare(a->ItemType, b->ItemType); c != 0) return c;
                if (const int c = Compare(a->ItemBehaviour, b->ItemBehaviour); c != 0) return c;
            }
            return Compare(a->Rank, b->Rank);
        }
        case Kind::Upgrade: {
            auto& registry = UpgradeSettingsManager::Instance();
            const UpgradeSettings* a = RecordOf<UpgradeSettingsManager, E_UpgradeID>(registry, m_Id);
            const UpgradeSettings* b = RecordOf<UpgradeSettingsManager, E_UpgradeID>(registry, other.m_Id);
            if (a == nullptr || b == nullptr) return Compare(b != nullptr, a != nullptr);
            if (rank >= a->Rank && rank >= b->Rank) {
                if (const int c = Compare(a->UpgradeType, b->UpgradeType); c != 0) return c;
                // Among unlocked upgrades of one type the gold price comes before the rank.
                if (const int c = Compare(a->GoldCost, b->GoldCost); c != 0) return c;
            }
            return Compare(a->Rank, b->Rank);
        }
        case Kind::Fund: {
            auto& registry = FundSettingsManager::Instance();
            const FundSettings* a = RecordOf<FundSettingsManager, E_FundID>(registry, m_Id);
            const FundSettings* b = RecordOf<FundSettingsManager, E_FundID>(registry, other.m_Id);
            if (a == nullptr || b == nullptr) return Compare(b != nullptr, a != nullptr);
            // Packs are ordered without regard to the player's level: by price, gold before money,
            // and then by what they give.
            if (const int c = Compare(a->GoldCost, b->GoldCost); c != 0) return c;
            if (const int c = Compare(a->MoneyCost, b->MoneyCost); c != 0) return c;
            if (const int c = Compare(a->AddGold, b->AddGold); c != 0) return c;
            return Compare(a->AddMoney, b->AddMoney);
        }
        case Kind::None:
            break;
    }
    Log::Error(E_LogGroup::Quill, "TODO: Unhandled type");
    return 0;
}

}  // namespace game
