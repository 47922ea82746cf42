// The loadout rules of the shop service against a record: equipping moves and pushes out, the
// equip list stays sorted by slot, slot locks follow the slot upgrades, the upgrade summaries and
// the next upgrade to sell, and where a bought article lands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "tests/game/playerdata/ShopFixture.h"

namespace {

using engine::LogLevel;
using game::E_ItemID;
using game::E_UpgradeID;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::ShopItemId;
using UpgradeInfo = game::ShopDataBridge::UpgradeInfo;

// Drives the shop service on hand-made player records and compares what each call leaves behind.
// An owned article is an entry in InventoryList whose EquipSlotIdx is -1 while it is not equipped;
// an equipped one also has a copy in EquipList, and the two must agree. The helpers write both
// lists directly, past the service and its slot rules, so a case can start from whatever state it
// needs. All cases of a table share one record, so each replaces the lists it depends on before
// its own setup.
class LoadoutRulesTest : public test::ShopTest {
public:  // the case tables set the player up through these
    // (id, slot) of the equip list's weapons in order, and the inventory slot of each owned weapon.
    std::vector<std::pair<E_WeaponID, int>> EquippedWeapons() const {
        // Copied in list order without sorting, so a comparison with the expected list also checks
        // the order the service keeps.
        std::vector<std::pair<E_WeaponID, int>> list;
        for (const auto& w : ppi->EquipList.Weapons) list.emplace_back(w.ID, w.EquipSlotIdx);
        return list;
    }
    int InventorySlot(E_WeaponID id) const {
        for (const auto& w : ppi->InventoryList.Weapons)
            if (w.ID == id) return w.EquipSlotIdx;
        // Neither a slot nor -1, so a weapon missing from the inventory cannot pass for one that
        // is merely unequipped.
        return -99;
    }
    // Adds to what is already owned, so a case can call it after a shared setup. Duplicates are
    // not filtered.
    void Own(std::initializer_list<E_UpgradeID> upgrades) {
        for (E_UpgradeID id : upgrades) ppi->Upgrades.Upgrades.push_back({id});
    }
    // A negative slot puts the weapon in the inventory only. The equip list is appended to, not
    // sorted, so a setup with several equipped weapons has to add them in slot order.
    void OwnWeaponIn(E_WeaponID id, int slot) {
        game::PPIWeaponData weapon{.ID = id, .EquipSlotIdx = slot};
        ppi->InventoryList.Weapons.push_back(weapon);
        if (slot >= 0) ppi->EquipList.Weapons.push_back(weapon);
    }
    // As for weapons, with the count written to both copies so that they start out equal.
    void OwnItemIn(E_ItemID id, int count, int slot) {
        game::PPIItemData item{.ID = id, .EquipSlotIdx = slot, .Count = count};
        ppi->InventoryList.Items.push_back(item);
        if (slot >= 0) ppi->EquipList.Items.push_back(item);
    }
};

TEST_F(LoadoutRulesTest, EquippingMovesPushesOutAndKeepsTheListSorted) {
    struct Case {
        const char* what;
        std::function<void(LoadoutRulesTest&)> before;
        ShopItemId item;
        int slot;
        std::vector<std::pair<E_WeaponID, int>> equipped;   // the equip list after, in order
        std::vector<std::pair<E_WeaponID, int>> inventory;  // inventory slots after
        int errors;
    };
    using W = E_WeaponID;
    // The rows cover the free move, the push-out and the refusals. A refused request must leave
    // both lists as they were and log one error, while an upgrade key is passed over without one.
    const Case cases[] = {
        {"B into slot 1 over A",
         [](LoadoutRulesTest& t) {
             // Slot 0 is open from the start; this one upgrade opens slot 1.
             t.Own({E_UpgradeID::WeaponSlot1});
             t.OwnWeaponIn(W::Colt1911, 1);
             t.OwnWeaponIn(W::Uzi, -1);
         },
         Weapon(W::Uzi),
         1,
         {{W::Uzi, 1}},
         {{W::Colt1911, -1}, {W::Uzi, 1}},
         0},
        {"A from 0 to 2 over B: B unequipped, slot 0 empty",
         [](LoadoutRulesTest& t) {
             // Slot 2 needs two weapon slot upgrades. The Colt leaves slot 0 for it and the Uzi
             // goes to -1: the two weapons do not trade places.
             t.Own({E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2});
             t.OwnWeaponIn(W::Colt1911, 0);
             t.OwnWeaponIn(W::Uzi, 2);
         },
         Weapon(W::Colt1911),
         2,
         {{W::Colt1911, 2}},
         {{W::Colt1911, 2}, {W::Uzi, -1}},
         0},
        {"into slot 0 after slot 2: slot 0 first",
         [](LoadoutRulesTest& t) {
             // The Uzi is already in the list, so appending the Colt would put slot 0 behind slot
             // 2; the expected order shows that the list is sorted after the change.
             t.Own({E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2});
             t.OwnWeaponIn(W::Uzi, 2);
             t.OwnWeaponIn(W::Colt1911, -1);
         },
         Weapon(W::Colt1911),
         0,
         {{W::Colt1911, 0}, {W::Uzi, 2}},
         {{W::Colt1911, 0}, {W::Uzi, 2}},
         0},
        {"into its own slot: the same loadout",
         [](LoadoutRulesTest& t) { t.OwnWeaponIn(W::Colt1911, 0); },
         Weapon(W::Colt1911),
         0,
         {{W::Colt1911, 0}},
         {{W::Colt1911, 0}},
         0},
        {"not owned: logged, nothing changes",
         [](LoadoutRulesTest& t) { t.OwnWeaponIn(W::Colt1911, 0); },
         Weapon(W::Uzi),
         0,
         {{W::Colt1911, 0}},
         {{W::Colt1911, 0}},
         1},
        {"a locked slot: refused",
         [](LoadoutRulesTest& t) {
             // No upgrade is owned, so slot 1 is locked and the Uzi stays at -1 although it is
             // owned.
             t.OwnWeaponIn(W::Colt1911, 0);
             t.OwnWeaponIn(W::Uzi, -1);
         },
         Weapon(W::Uzi),
         1,
         {{W::Colt1911, 0}},
         {{W::Colt1911, 0}, {W::Uzi, -1}},
         1},
        {"slot 4 with every slot open: refused",
         [](LoadoutRulesTest& t) {
             // All three upgrades open slots 0 to 3, so slot 4 is refused for being out of range
             // and not for a missing upgrade.
             t.Own({E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2, E_UpgradeID::WeaponSlotExclusive});
             t.OwnWeaponIn(W::Uzi, -1);
         },
         Weapon(W::Uzi),
         4,
         {},
         {{W::Uzi, -1}},
         1},
        {"slot -1: refused",
         [](LoadoutRulesTest& t) { t.OwnWeaponIn(W::Uzi, 0); },
         Weapon(W::Uzi),
         -1,
         {{W::Uzi, 0}},
         {{W::Uzi, 0}},
         1},
        {"an upgrade key: nothing",
         [](LoadoutRulesTest& t) { t.OwnWeaponIn(W::Uzi, 0); },
         Upgrade(E_UpgradeID::WeaponSlot1),
         0,
         {{W::Uzi, 0}},
         {{W::Uzi, 0}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record belongs to the test, not to the case: a weapon or upgrade left by the row
        // before would change which slots are open or held.
        ppi->InventoryList = {};
        ppi->EquipList = {};
        ppi->Upgrades = {};
        c.before(*this);
        // Cleared after the setup, so the error count below belongs to Action_Equip alone.
        log.Clear();
        Shop().Action_Equip(c.item, c.slot);
        EXPECT_EQ(EquippedWeapons(), c.equipped);
        for (const auto& [id, slot] : c.inventory) EXPECT_EQ(InventorySlot(id), slot) << static_cast<int>(id);
        EXPECT_EQ(log.ErrorCount(), c.errors) << log.Text();
    }
}

TEST_F(LoadoutRulesTest, TheEquippedCopyCarriesTheInventoryEntry) {
    // Level and fire count differ from a fresh entry, so an equipped copy built from the ID alone
    // would be noticed.
    ppi->InventoryList.Weapons.push_back(
        {.ID = E_WeaponID::Uzi, .UpgradeLevel = E_UpgradeLevel::Mk3, .StatsFire = 12});
    OwnItemIn(E_ItemID::Bandage, 7, -1);
    Shop().Action_Equip(Weapon(E_WeaponID::Uzi), 0);
    Shop().Action_Equip(Item(E_ItemID::Bandage), 0);
    ASSERT_EQ(ppi->EquipList.Weapons.size(), 1u);
    EXPECT_EQ(ppi->EquipList.Weapons[0].UpgradeLevel, E_UpgradeLevel::Mk3);
    EXPECT_EQ(ppi->EquipList.Weapons[0].StatsFire, 12);
    ASSERT_EQ(ppi->EquipList.Items.size(), 1u);
    EXPECT_EQ(ppi->EquipList.Items[0].Count, 7);
    // Equipping writes the slot back to the inventory entry too; the copy in the equip list alone
    // would leave the two lists in disagreement.
    EXPECT_EQ(ppi->InventoryList.Items[0].EquipSlotIdx, 0);
    // What the record now holds passes its own check, so the next start reads it.
    std::string problem;
    EXPECT_TRUE(ppi->PlayerData.Validate(problem)) << problem;
}

TEST_F(LoadoutRulesTest, UnequippingFromAnotherSlotKeepsTheArticle) {
    // One upgrade of each kind opens slot 1, where both articles are put, so that slot 0 is a
    // valid but wrong slot to unequip from.
    Own({E_UpgradeID::WeaponSlot1, E_UpgradeID::ItemSlot1});
    OwnWeaponIn(E_WeaponID::Colt1911, 1);
    OwnItemIn(E_ItemID::Bandage, 5, 1);
    Shop().Action_UnEquip(Weapon(E_WeaponID::Colt1911), 0);
    Shop().Action_UnEquip(Item(E_ItemID::Bandage), 0);
    // The two calls log slightly different texts and each is expected once, so these strings have
    // to stay letter for letter what the service writes.
    EXPECT_EQ(log.Count(LogLevel::Error, "Found item with same id but in different slot "), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "Founf item with same id but in different slot "), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Item not found in equip list"));
    EXPECT_TRUE(Shop().IsEquiped(Weapon(E_WeaponID::Colt1911)));
    EXPECT_TRUE(Shop().IsEquiped(Item(E_ItemID::Bandage)));

    // From its own slot it goes, and the slot reads empty.
    Shop().Action_UnEquip(Weapon(E_WeaponID::Colt1911), 1);
    Shop().Action_UnEquip(Item(E_ItemID::Bandage), 1);
    EXPECT_FALSE(Shop().IsEquiped(Weapon(E_WeaponID::Colt1911)));
    EXPECT_FALSE(Shop().IsEquiped(Item(E_ItemID::Bandage)));
    // The article is still owned after unequipping: its inventory entry remains, with the slot
    // back at -1.
    EXPECT_EQ(InventorySlot(E_WeaponID::Colt1911), -1);
    EXPECT_TRUE(Shop().GetWeaponInSlot(1).IsEmpty());
    EXPECT_TRUE(Shop().GetItemInSlot(3).IsEmpty());
    // Not owned: logged.
    Shop().Action_UnEquip(Weapon(E_WeaponID::Uzi), 0);
    EXPECT_TRUE(log.Contains("Trying to unequip weapon that is not owned: Uzi")) << log.Text();
}

TEST_F(LoadoutRulesTest, SlotLocksFollowTheSlotUpgrades) {
    struct Case {
        const char* what;
        std::vector<E_UpgradeID> owned;
        std::vector<bool> weaponLocked, itemLocked;  // slots 0..4
    };
    // The number of slot upgrades decides, not which ones: WeaponSlot2 alone opens slot 1 and
    // leaves slot 2 locked. Slot 0 needs no upgrade, and slot 4 stays locked even with all three.
    // Weapon upgrades do not touch item slots, nor the other way round.
    const Case cases[] = {
        {"none", {}, {false, true, true, true, true}, {false, true, true, true, true}},
        {"WeaponSlot2 alone",
         {E_UpgradeID::WeaponSlot2},
         {false, false, true, true, true},
         {false, true, true, true, true}},
        {"one item slot",
         {E_UpgradeID::ItemSlotExclusive},
         {false, true, true, true, true},
         {false, false, true, true, true}},
        {"all three of each",
         {E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlot2, E_UpgradeID::WeaponSlotExclusive,
          E_UpgradeID::ItemSlot1, E_UpgradeID::ItemSlot2, E_UpgradeID::ItemSlotExclusive},
         {false, false, false, false, true},
         {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ppi->Upgrades = {};
        for (E_UpgradeID id : c.owned) ppi->Upgrades.Upgrades.push_back({id});
        // Goes one past the last slot that can be opened, so the upper bound is checked in each
        // row.
        for (int slot = 0; slot <= 4; ++slot) {
            EXPECT_EQ(Shop().IsWeaponSlotLocked(slot), c.weaponLocked[slot]) << slot;
            EXPECT_EQ(Shop().IsItemSlotLocked(slot), c.itemLocked[slot]) << slot;
        }
    }
}

TEST_F(LoadoutRulesTest, UpgradeSummariesAndTheNextUpgradeToSell) {
    struct Case {
        const char* what;
        std::vector<E_UpgradeID> owned;
        // Kept as a callable and not as a value, because the summary must be computed after the
        // row's upgrades are in the record.
        std::function<UpgradeInfo()> summary;
        UpgradeInfo expected;
    };
    auto& s = Shop();
    // The expected numbers are Value, Level and MaxLevel. Level counts the upgrades owned and does
    // not look for the highest: Health2 and HealthExclusive without Health1 give level 2 of 3,
    // with the value raised from 100 to 140.
    const Case summaries[] = {
        {"health, none", {}, [&s] { return s.HealthUpgInfo(); }, {100, 0, 3}},
        {"health, Health2 and exclusive",
         {E_UpgradeID::Health2, E_UpgradeID::HealthExclusive},
         [&s] { return s.HealthUpgInfo(); },
         {140, 2, 3}},
        {"ammo, both",
         {E_UpgradeID::Ammo1, E_UpgradeID::AmmoExclusive},
         [&s] { return s.AmmoUpgInfo(); },
         {50, 2, 2}},
        {"radar, without", {}, [&s] { return s.RadarUpgInfo(); }, {10, 0, 1}},
        {"radar, with", {E_UpgradeID::ImproveRadar}, [&s] { return s.RadarUpgInfo(); }, {15, 1, 1}},
        {"auto-heal, with", {E_UpgradeID::AutohealKit}, [&s] { return s.AutohealUpgInfo(); }, {1, 1, 1}},
    };
    for (const Case& c : summaries) {
        SCOPED_TRACE(c.what);
        ppi->Upgrades = {};
        for (E_UpgradeID id : c.owned) ppi->Upgrades.Upgrades.push_back({id});
        const UpgradeInfo got = c.summary();
        EXPECT_EQ(got.Value, c.expected.Value);
        EXPECT_EQ(got.Level, c.expected.Level);
        EXPECT_EQ(got.MaxLevel, c.expected.MaxLevel);
    }

    struct Next {
        std::vector<E_UpgradeID> owned;
        std::function<ShopItemId()> next;
        ShopItemId expected;
    };
    // The exclusive ammo upgrade is offered before Ammo1, and still offered when Ammo1 is already
    // owned. Health goes on to Health1 once its exclusive one is owned. When nothing is left to
    // sell the answer is the empty id.
    const Next nexts[] = {
        {{}, [&s] { return s.NextAmmoUpg(); }, Upgrade(E_UpgradeID::AmmoExclusive)},
        {{E_UpgradeID::AmmoExclusive}, [&s] { return s.NextAmmoUpg(); }, Upgrade(E_UpgradeID::Ammo1)},
        {{E_UpgradeID::Ammo1}, [&s] { return s.NextAmmoUpg(); }, Upgrade(E_UpgradeID::AmmoExclusive)},
        {{E_UpgradeID::Ammo1, E_UpgradeID::AmmoExclusive},
         [&s] { return s.NextAmmoUpg(); },
         ShopItemId::EmptyId()},
        {{E_UpgradeID::HealthExclusive}, [&s] { return s.NextHealthUpg(); }, Upgrade(E_UpgradeID::Health1)},
        {{E_UpgradeID::ImproveRadar}, [&s] { return s.NextRadarUpg(); }, ShopItemId::EmptyId()},
    };
    for (size_t i = 0; i < std::size(nexts); ++i) {
        // These rows have no name, so a failure is reported by the index of its row.
        SCOPED_TRACE(i);
        ppi->Upgrades = {};
        for (E_UpgradeID id : nexts[i].owned) ppi->Upgrades.Upgrades.push_back({id});
        const ShopItemId got = nexts[i].next();
        EXPECT_EQ(got, nexts[i].expected);
        EXPECT_EQ(got.IsEmpty(), nexts[i].expected.IsEmpty());
    }
}

TEST_F(LoadoutRulesTest, ABoughtArticleLandsInTheFirstOpenEmptySlot) {
    struct Case {
        const char* what;
        std::function<void(LoadoutRulesTest&)> before;
        ShopItemId bought;
        int slot;  // where it went; -1 nowhere
        std::vector<std::pair<E_WeaponID, int>> equipped;
    };
    using W = E_WeaponID;
    // The common start: slot 0 is held for weapons and for items, and the Colt is owned but not
    // equipped. Used alone it leaves no open slot free; a row can add upgrades after calling it.
    auto defaults = [](LoadoutRulesTest& t) {
        t.OwnWeaponIn(W::Scorpion, 0);  // the default record's weapon in slot 0
        t.OwnItemIn(E_ItemID::Bandage, 5, 0);
        t.OwnWeaponIn(W::Colt1911, -1);  // just bought
    };
    // The returned slot tells only where this call put the article. It is -1 when no slot is free,
    // when the article cannot be equipped, and also when it is equipped already.
    const Case cases[] = {
        {"only slot 0, held: stays unequipped", defaults, Weapon(W::Colt1911), -1, {{W::Scorpion, 0}}},
        {"WeaponSlot1: slot 1",
         [&](LoadoutRulesTest& t) {
             // The upgrade opens slot 1, the first free one because the Scorpion holds slot 0.
             defaults(t);
             t.Own({E_UpgradeID::WeaponSlot1});
         },
         Weapon(W::Colt1911),
         1,
         {{W::Scorpion, 0}, {W::Colt1911, 1}}},
        {"0 and 1 held, two slot upgrades: slot 2",
         [](LoadoutRulesTest& t) {
             // Two upgrades open slots 1 and 2, although neither of them is WeaponSlot2; with 0
             // and 1 held the Colt goes to 2.
             t.Own({E_UpgradeID::WeaponSlot1, E_UpgradeID::WeaponSlotExclusive});
             t.OwnWeaponIn(W::Uzi, 0);
             t.OwnWeaponIn(W::Lupara, 1);
             t.OwnWeaponIn(W::Colt1911, -1);
         },
         Weapon(W::Colt1911),
         2,
         {{W::Uzi, 0}, {W::Lupara, 1}, {W::Colt1911, 2}}},
        {"slot 0 emptied: slot 0",
         [](LoadoutRulesTest& t) {
             // The search begins at slot 0, so the gap there is filled even though a later slot is
             // in use, and the Colt is listed before the Uzi.
             t.Own({E_UpgradeID::WeaponSlot1});
             t.OwnWeaponIn(W::Uzi, 1);
             t.OwnWeaponIn(W::Colt1911, -1);
         },
         Weapon(W::Colt1911),
         0,
         {{W::Colt1911, 0}, {W::Uzi, 1}}},
        {"bought again while equipped: keeps its slot",
         [](LoadoutRulesTest& t) {
             // Slot 0 is open and empty here, so moving the Colt would be possible; it has to stay
             // in slot 1.
             t.Own({E_UpgradeID::WeaponSlot1});
             t.OwnWeaponIn(W::Colt1911, 1);
         },
         Weapon(W::Colt1911),
         -1,
         {{W::Colt1911, 1}}},
        {"an upgrade equips nothing", defaults, Upgrade(E_UpgradeID::WeaponSlot1), -1, {{W::Scorpion, 0}}},
        {"a fund pack equips nothing", defaults, Fund(game::E_FundID::ConvertGold), -1, {{W::Scorpion, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ppi->InventoryList = {};
        ppi->EquipList = {};
        ppi->Upgrades = {};
        c.before(*this);
        log.Clear();
        EXPECT_EQ(Shop().TryEquipBoughtItem(c.bought), c.slot);
        EXPECT_EQ(EquippedWeapons(), c.equipped);
        // Having nowhere to put an article, or being given one that has no slot, is a normal
        // outcome of buying and must not log an error.
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    }

    // Items the same way: a re-bought equipped item keeps its slot, a new one takes slot 1.
    ppi->InventoryList = {};
    ppi->EquipList = {};
    ppi->Upgrades = {};
    Own({E_UpgradeID::ItemSlot1});
    // Slot 0 is left free, so the -1 below means that the Bandage was not moved and not that there
    // was no room.
    OwnItemIn(E_ItemID::Bandage, 10, 1);
    EXPECT_EQ(Shop().TryEquipBoughtItem(Item(E_ItemID::Bandage)), -1);
    EXPECT_EQ(Shop().GetItemInSlot(1), Item(E_ItemID::Bandage));
    OwnItemIn(E_ItemID::Bait, 2, -1);
    // The Bandage holds slot 1, so the Bait takes slot 0, the first open empty one.
    EXPECT_EQ(Shop().TryEquipBoughtItem(Item(E_ItemID::Bait)), 0);
    ASSERT_EQ(ppi->EquipList.Items.size(), 2u);
    // The Bait was equipped last but stands first, because items are kept in slot order as weapons
    // are.
    EXPECT_EQ(ppi->EquipList.Items[0].ID, E_ItemID::Bait);
    EXPECT_EQ(ppi->EquipList.Items[0].Count, 2);
}

}  // namespace
