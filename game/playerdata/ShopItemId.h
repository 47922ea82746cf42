#pragma once
// The key of a shop article: its kind and an identifier read in the enum of that kind (E_WeaponID,
// E_ItemID, E_FundID, E_UpgradeID). Keys compare in the shop's display order (CompareTo), which
// reads the player's rank through ShopDataBridge::Instance().

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Scopes the kinds of shop articles.
class GuiShop {
public:
    enum class E_ItemType : int32_t {
        None = 0,
        Weapon = 1,
        Item = 2,
        Fund = 3,
        Upgrade = 4,
    };
    // The member's name ("Weapon"); the number for a value that names no member.
    static std::string ItemTypeName(E_ItemType type);
};

class ShopItemId {
public:
    ShopItemId(int id, GuiShop::E_ItemType type) : m_Id(id), m_ItemType(type) {}

    // The one key that names no article (-1, None). Copies of it stay empty; a key made with
    // (-1, None) equals it but is not empty.
    static const ShopItemId& EmptyId();

    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }
    GuiShop::E_ItemType ItemType() const { return m_ItemType; }
    void SetItemType(GuiShop::E_ItemType type) { m_ItemType = type; }

    bool IsEmpty() const { return m_Empty; }

    // Same Id and kind (the empty mark plays no part).
    bool Equals(const ShopItemId& other) const {
        return m_Id == other.m_Id && m_ItemType == other.m_ItemType;
    }
    friend bool operator==(const ShopItemId& a, const ShopItemId& b) { return a.Equals(b); }
    int GetHashCode() const { return m_Id ^ static_cast<int>(m_ItemType); }
    // "ShopItemId: 12 Weapon".
    std::string ToString() const;
    // The display order: -1, 0 or 1. Kinds by their number; within a kind by the kind's rules,
    // unlocked articles before locked ones.
    int CompareTo(const ShopItemId& other) const;
    // For std::sort.
    friend bool operator<(const ShopItemId& a, const ShopItemId& b) { return a.CompareTo(b) < 0; }

private:
    struct EmptyTag {};
    explicit ShopItemId(EmptyTag) : m_Id(-1), m_ItemType(GuiShop::E_ItemType::None), m_Empty(true) {}

    int m_Id = -1;
    GuiShop::E_ItemType m_ItemType = GuiShop::E_ItemType::None;
    bool m_Empty = false;  // set only on EmptyId and its copies
};

}  // namespace game
