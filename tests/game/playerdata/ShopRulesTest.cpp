/*
 * Checks the shop's buying, upgrading and funds rules against concrete prices, ranks and balances.
 * The two large tables rebuild the player for each row, copy the player data, clear the log and
 * make one call on the shop, then compare the result, the remaining money and gold, and the logged
 * errors. A refusal has to leave the data equal to that copy. The rows share one fixture, so
 * moving or dropping a setup step lets one row's state or messages decide another's outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/PlatformLog.h"
#include "tests/game/playerdata/ShopFixture.h"

namespace {

using engine::LogLevel;
using game::E_FundID;
using game::E_ItemID;
using game::E_UpgradeID;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::PlayerPersistentInfoData;
using game::ShopItemId;

class ShopRulesTest : public test::ShopTest {};

struct BuyCase {
    const char* what;
    ShopItemId id;
    int rank, money, gold;
    std::function<void(test::ShopTest&)> before;  // what the player owns already; may be empty
    bool bought;
    int moneyAfter, goldAfter;
};

TEST_F(ShopRulesTest, BuyingChecksKindLockOwnershipAndFundsFirst) {
    // Neighbouring rows straddle a limit. The Colt1911 costs 300 money, so 300 buys it and leaves
    // 0 while 299 is refused. The Uzi is refused at rank 1 despite 1000 money; at rank 2 it costs
    // 200 and leaves 800. The conversion pack takes 10 gold and adds 5000 money, turning 7 into
    // 5007, while 9 gold buys nothing.
    const BuyCase cases[] = {
        {"exactly the price", Weapon(E_WeaponID::Colt1911), 1, 300, 0, {}, true, 0, 0},
        {"one short", Weapon(E_WeaponID::Colt1911), 1, 299, 0, {}, false, 299, 0},
        {"locked", Weapon(E_WeaponID::Uzi), 1, 1000, 0, {}, false, 1000, 0},
        {"unlocked by rank", Weapon(E_WeaponID::Uzi), 2, 1000, 0, {}, true, 800, 0},
        {"weapon owned already", Weapon(E_WeaponID::Colt1911), 1, 1000, 0,
         [](test::ShopTest& t) { t.OwnWeapon(E_WeaponID::Colt1911, E_UpgradeLevel::Mk1); }, false, 1000, 0},
        {"gold price, money held", Weapon(E_WeaponID::Remington870), 1, 500, 0, {}, false, 500, 0},
        {"upgrade", Upgrade(E_UpgradeID::WeaponSlot1), 1, 2500, 0, {}, true, 500, 0},
        {"upgrade owned already", Upgrade(E_UpgradeID::WeaponSlot1), 1, 2500, 0,
         [](test::ShopTest& t) { t.ppi->Upgrades.Upgrades.push_back({E_UpgradeID::WeaponSlot1}); }, false,
         2500, 0},
        {"locked upgrade", Upgrade(E_UpgradeID::HealthExclusive), 2, 0, 40, {}, false, 0, 40},
        {"free item", Item(E_ItemID::Bait), 1, 0, 0, {}, true, 0, 0},
        {"never used up and owned", Item(E_ItemID::CutterLaser), 1, 0, 30,
         [](test::ShopTest& t) { t.OwnItem(E_ItemID::CutterLaser, 1); }, false, 0, 30},
        {"conversion pack", Fund(E_FundID::ConvertGold), 1, 7, 10, {}, true, 5007, 0},
        {"conversion pack, gold short", Fund(E_FundID::ConvertGold), 1, 7, 9, {}, false, 7, 9},
        {"store pack unpaid", Fund(E_FundID::Gold299), 1, 0, 0, {}, false, 0, 0},
        {"no record", Weapon(E_WeaponID::AK47), 1, 1000, 0, {}, false, 1000, 0},
        {"empty key", ShopItemId::EmptyId(), 1, 1000, 0, {}, false, 1000, 0},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Purchases from the previous row must go first: the first row buys a Colt1911, and if it
        // stayed, the next row would be refused for ownership instead of for the missing 1 money.
        ppi->InventoryList = {};
        ppi->EquipList = {};
        ppi->Upgrades = {};
        if (c.before) c.before(*this);
        SetPlayer(c.rank, c.money, c.gold);
        const PlayerPersistentInfoData before = ppi->PlayerData;
        log.Clear();

        EXPECT_EQ(Shop().SynchroniseBoughtItem(c.id), c.bought) << log.Text();
        EXPECT_EQ(ppi->money(), c.moneyAfter);
        EXPECT_EQ(ppi->gold(), c.goldAfter);
        if (c.bought) {
            EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        } else {
            EXPECT_TRUE(ppi->PlayerData == before) << "a refused purchase changes nothing";
            EXPECT_GE(log.ErrorCount(), 1);
        }
    }
}

TEST_F(ShopRulesTest, BoughtArticlesAreHandedOverOnce) {
    SetPlayer(3, 10000, 0);
    ASSERT_TRUE(Shop().SynchroniseBoughtItem(Weapon(E_WeaponID::Colt1911)));
    ASSERT_EQ(ppi->InventoryList.Weapons.size(), 1u);
    EXPECT_EQ(ppi->InventoryList.Weapons[0],
              (game::PPIWeaponData{
                  .ID = E_WeaponID::Colt1911, .UpgradeLevel = E_UpgradeLevel::Mk1, .EquipSlotIdx = -1}));
    // 9700 money is left here, so a lack of funds can't be what refuses the second purchase.
    EXPECT_FALSE(Shop().SynchroniseBoughtItem(Weapon(E_WeaponID::Colt1911)));
    EXPECT_EQ(ppi->InventoryList.Weapons.size(), 1u);

    ASSERT_TRUE(Shop().SynchroniseBoughtItem(Item(E_ItemID::Mine)));
    ASSERT_EQ(ppi->InventoryList.Items.size(), 1u);
    // One purchase of the Mine adds 2 to a single entry, and the slot index of -1 shows that
    // buying doesn't equip it.
    EXPECT_EQ(ppi->InventoryList.Items[0],
              (game::PPIItemData{.ID = E_ItemID::Mine, .EquipSlotIdx = -1, .Count = 2}));
}

TEST_F(ShopRulesTest, BuyingAnEquippedItemRaisesBothCounts) {
    OwnItem(E_ItemID::Bandage, 2, /*equipped=*/true);
    SetPlayer(1, 250, 0);
    ASSERT_TRUE(Shop().SynchroniseBoughtItem(Item(E_ItemID::Bandage)));
    // One purchase adds 5 to the 2 already owned and costs 100. The equipped entry keeps its own
    // count, so it has to rise along with the inventory's, without a second charge that would
    // leave 50.
    EXPECT_EQ(ppi->InventoryList.Items.at(0).Count, 7);
    EXPECT_EQ(ppi->EquipList.Items.at(0).Count, 7);
    EXPECT_EQ(ppi->EquipList.Items.at(0).EquipSlotIdx, 0);
    EXPECT_EQ(ppi->money(), 150);  // paid once
    EXPECT_EQ(ppi->InventoryList.Items.size(), 1u);
}

TEST_F(ShopRulesTest, FundsChecks) {
    SetPlayer(1, 300, 0);
    EXPECT_TRUE(Shop().HaveEnoughMoney(Weapon(E_WeaponID::Colt1911)));
    SetPlayer(1, 299, 0);
    EXPECT_FALSE(Shop().HaveEnoughMoney(Weapon(E_WeaponID::Colt1911)));
    // Both are output parameters. They start at values that differ from the first expected answer,
    // so a call that wrote nothing would fail.
    int needed = 0;
    bool gold = false;
    Shop().RequiredFunds(Weapon(E_WeaponID::Remington870), needed, gold);
    EXPECT_EQ(needed, 1);
    EXPECT_TRUE(gold);
    // The upgrade price depends on the level owned: from Mk2 the next step costs 4 gold, and 4
    // gold with no money is then just enough.
    OwnWeapon(E_WeaponID::Colt1911, E_UpgradeLevel::Mk2);
    Shop().RequiredFundsForUpgrade(Weapon(E_WeaponID::Colt1911), needed, gold);
    EXPECT_EQ(needed, 4);
    EXPECT_TRUE(gold);
    SetPlayer(1, 0, 4);
    EXPECT_TRUE(Shop().HaveEnoughMoneyForUpgrade(Weapon(E_WeaponID::Colt1911)));
}

struct UpgradeCase {
    const char* what;
    E_WeaponID id;
    // Empty means the player doesn't own the weapon. Such a row must expect a refusal, because the
    // success branch dereferences this.
    std::optional<E_UpgradeLevel> owned;
    int rank, money, gold;
    bool upgraded;
    int moneyAfter, goldAfter;
    const char* error;  // a fragment of the refusal's message
};

TEST_F(ShopRulesTest, UpgradingChecksLevelRankAndFunds) {
    // Going from Mk1 to Mk2 takes rank 2 and 150 money, so 200 leaves 50 and 149 is refused. The
    // Uzi is refused at Mk2 because it has no further level, which gives a different message from
    // a weapon already at Mk4.
    const UpgradeCase cases[] = {
        {"Mk1 to Mk2", E_WeaponID::Colt1911, E_UpgradeLevel::Mk1, 2, 200, 0, true, 50, 0, ""},
        {"below the required rank", E_WeaponID::Colt1911, E_UpgradeLevel::Mk1, 1, 200, 0, false, 200, 0,
         "needs rank 2"},
        {"one short", E_WeaponID::Colt1911, E_UpgradeLevel::Mk1, 2, 149, 0, false, 149, 0, "costs 150 money"},
        {"Mk2 to Mk3 in gold", E_WeaponID::Colt1911, E_UpgradeLevel::Mk2, 4, 900, 4, true, 900, 0, ""},
        {"at Mk4", E_WeaponID::Colt1911, E_UpgradeLevel::Mk4, 4, 1000, 10, false, 1000, 10,
         "Already has maximum upgrades!"},
        {"beyond the last level", E_WeaponID::Uzi, E_UpgradeLevel::Mk2, 4, 1000, 0, false, 1000, 0,
         "Trying upgrade more then this weapon have set!"},
        {"not owned", E_WeaponID::Colt1911, std::nullopt, 4, 1000, 0, false, 1000, 0, "Not in inventory!"},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ppi->InventoryList = {};
        ppi->EquipList = {};
        if (c.owned) OwnWeapon(c.id, *c.owned, /*equipped=*/true);
        SetPlayer(c.rank, c.money, c.gold);
        const PlayerPersistentInfoData before = ppi->PlayerData;
        log.Clear();

        EXPECT_EQ(Shop().UpgradeWeapon(Weapon(c.id)), c.upgraded) << log.Text();
        EXPECT_EQ(ppi->money(), c.moneyAfter);
        EXPECT_EQ(ppi->gold(), c.goldAfter);
        if (c.upgraded) {
            const auto next = static_cast<E_UpgradeLevel>(static_cast<int>(*c.owned) + 1);
            EXPECT_EQ(ppi->InventoryList.Weapons.at(0).UpgradeLevel, next);
            EXPECT_EQ(ppi->EquipList.Weapons.at(0).UpgradeLevel, next);
        } else {
            EXPECT_TRUE(ppi->PlayerData == before);
            // Matching the message exactly once pins down which rule refused, since the unchanged
            // balances look the same for any refusal.
            EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << log.Text();
        }
    }
    log.Clear();
    EXPECT_FALSE(Shop().UpgradeWeapon(Item(E_ItemID::Bandage)));
    EXPECT_EQ(log.Count(LogLevel::Error, "TODO: Unsupported type for upgrade"), 1);
}

TEST_F(ShopRulesTest, FundsPackForAShortfall) {
    struct Case {
        int request;
        bool gold;
        ShopItemId expected;
    };
    // The pack depends on the size of the shortfall and on the currency; a request of 0 or less
    // yields the empty id.
    const Case cases[] = {
        {100, true, Fund(E_FundID::Gold299)}, {400, true, Fund(E_FundID::Gold999)},
        {50, true, Fund(E_FundID::Gold099)},  {0, true, ShopItemId::EmptyId()},
        {-5, true, ShopItemId::EmptyId()},    {5000, false, Fund(E_FundID::Money99)},
    };
    for (const Case& c : cases) {
        const ShopItemId found = Shop().FindFundsItem(c.request, c.gold);
        EXPECT_EQ(found, c.expected) << c.request;
        EXPECT_EQ(found.IsEmpty(), c.expected.IsEmpty()) << c.request;
    }
    // The log isn't cleared in this test, so the message from the first row is still there after
    // the loop.
    EXPECT_TRUE(log.Contains("Best funds found: Gold299 requested 100")) << log.Text();

    EXPECT_TRUE(game::ShopDataBridge::IsFreeGold(Fund(E_FundID::TapJoyWeb)));
    EXPECT_TRUE(game::ShopDataBridge::IsFreeGold(Fund(E_FundID::TapJoyInApp)));
    EXPECT_FALSE(game::ShopDataBridge::IsFreeGold(ShopItemId(12, Kind::Item)));
    EXPECT_FALSE(game::ShopDataBridge::IsFreeGold(Fund(E_FundID::Gold099)));
}

}  // namespace
