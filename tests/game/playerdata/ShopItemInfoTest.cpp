/*
 * Checks what the shop service answers about its articles: the information record for a key,
 * weapon ratings, sort order, lists and the fallback widget. A typical test sets rank and
 * inventory through the fixture, asks with a key made of an identifier and a kind, and compares
 * the result with the small settings tables. Rank and inventory count as they stand at the call,
 * so they must be set before the query or sort that depends on them. An article that can't be
 * resolved still gives a usable record and logs an error, which is why the log is checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "tests/game/playerdata/ShopFixture.h"

namespace {

using engine::LogLevel;
using game::E_FundID;
using game::E_ItemID;
using game::E_UpgradeID;
using game::E_UpgradeLevel;
using game::E_WeaponID;
using game::ShopDataBridge;
using game::ShopItemId;
using game::ShopItemInfo;

class ShopItemInfoTest : public test::ShopTest {};

TEST_F(ShopItemInfoTest, EmptyKeyVersusANewNoneKey) {
    const ShopItemInfo empty = Shop().GetItemInfo(ShopItemId::EmptyId());
    EXPECT_TRUE(empty.EmptySlot);
    EXPECT_EQ(empty.NameTextId, 210000);
    EXPECT_FALSE(empty.SpriteWidget.IsNull());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // Being empty and being equal are separate questions. A copy of EmptyId() stays empty, while a
    // key built from -1 and None equals it yet does not count as empty.
    const ShopItemId copy = ShopItemId::EmptyId();
    EXPECT_TRUE(copy.IsEmpty());
    const ShopItemId made(-1, Kind::None);
    EXPECT_FALSE(made.IsEmpty());
    EXPECT_TRUE(made.Equals(ShopItemId::EmptyId()));
    EXPECT_TRUE(made == ShopItemId::EmptyId());
    EXPECT_EQ(made.ToString(), "ShopItemId: -1 None");
    EXPECT_EQ(Weapon(E_WeaponID::Uzi).ToString(), "ShopItemId: 2 Weapon");
    // The caret is bitwise exclusive or, not a power: 2 ^ 1 is 3.
    EXPECT_EQ(Weapon(E_WeaponID::Uzi).GetHashCode(), 2 ^ 1);

    // The hand-made key ends in the same empty-slot record but takes the route for unsupported
    // kinds, which logs one error. The log held no errors after the EmptyId() query, so this one
    // comes from here.
    const ShopItemInfo fromMade = Shop().GetItemInfo(made);
    EXPECT_TRUE(fromMade.EmptySlot);
    EXPECT_EQ(fromMade.NameTextId, 210000);
    EXPECT_EQ(log.Count(LogLevel::Error, "TODO: Unsupported typeNone"), 1) << log.Text();
}

// One weapon as the player sees it: owned level (none when not owned) and rank.
struct WeaponCase {
    const char* what;
    E_WeaponID id;
    // No value means the inventory holds no such weapon; the expected figures are then those of
    // the first level, as for an owned Mk1.
    std::optional<E_UpgradeLevel> owned;
    int rank;
    // Expected
    int upgrade, maxUpgrade, nextUpgrade;
    // Just unlocked depends on rank and not on ownership: the Colt has it at rank 1 even when
    // owned at Mk2, and loses it at rank 2. The Uzi is locked at rank 1 and just unlocked at rank
    // 2.
    bool locked, justUnlocked;
    int cost;
    bool gold;
    // Price of the next level, or of the current one when there is no higher level. The Colt asks
    // 150 money from Mk1, 4 gold from Mk2, and shows 400 money at the top.
    int upgradeCost;
    bool upgradeGold;
    int upgradeRank;
    // Each Max column holds the next level's rating, not an upper bound. The Colt goes from 25
    // damage with 65 as Max at Mk1 to 65 with 300 at Mk2, and its accuracy at Mk2 is 100 with a
    // Max of 10. At the top level both values are the same.
    int damage, damageMax, accuracy, accuracyMax, range, rangeMax, clip, clipMax;
};

// Levels are counted from 0, so Mk1 is 0 and Mk4 is 3, and the next level stops at the last one. A
// saved level past the table is cut back: the Uzi has two levels, so Mk4 reads as 1 with 1 as
// maximum and next. When a price is set in both currencies gold wins, as in the Remington row.
TEST_F(ShopItemInfoTest, WeaponInformation) {
    // One row per case, in the columns of WeaponCase.
    // clang-format off
    const WeaponCase cases[] = {
        {"unowned", E_WeaponID::Colt1911, std::nullopt, 1, 0, 3, 1, false, true, 300, false, 150, false, 2,
         25, 65, 55, 100, 19, 19, 8, 10},
        {"Mk1", E_WeaponID::Colt1911, E_UpgradeLevel::Mk1, 2, 0, 3, 1, false, false, 300, false, 150, false, 2,
         25, 65, 55, 100, 19, 19, 8, 10},
        {"Mk2, next level in gold", E_WeaponID::Colt1911, E_UpgradeLevel::Mk2, 1, 1, 3, 2, false, true, 300, false,
         4, true, 4, 65, 300, 100, 10, 19, 26, 10, 12},
        {"top level", E_WeaponID::Colt1911, E_UpgradeLevel::Mk4, 4, 3, 3, 3, false, false, 300, false, 400, false,
         4, 400, 400, 100, 100, 26, 26, 14, 14},
        {"one level, 1 gold and 500 money", E_WeaponID::Remington870, std::nullopt, 1, 0, 0, 0, false, true, 1,
         true, 1, true, 0, 130, 130, 100, 100, 10, 10, 6, 6},
        {"locked", E_WeaponID::Uzi, std::nullopt, 1, 0, 1, 1, true, false, 200, false, 100, false, 0, 140, 0, 100,
         100, 0, 0, 0, 0},
        {"saved level beyond the table", E_WeaponID::Uzi, E_UpgradeLevel::Mk4, 2, 1, 1, 1, false, true, 200,
         false, 100, false, 0, 0, 0, 100, 100, 0, 0, 0, 0},
    };
    // clang-format on
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the weapon owned in the row before would still be in the inventory and
        // could make an unowned case look owned.
        ppi->InventoryList = {};
        if (c.owned) OwnWeapon(c.id, *c.owned);
        SetPlayer(c.rank, 0, 0);
        const ShopItemInfo info = Shop().GetItemInfo(Weapon(c.id));
        EXPECT_FALSE(info.EmptySlot);
        EXPECT_EQ(info.Owned, c.owned.has_value());
        EXPECT_EQ(info.Upgrade, c.upgrade);
        EXPECT_EQ(info.MaxUpgrade, c.maxUpgrade);
        EXPECT_EQ(info.NextUpgrade, c.nextUpgrade);
        EXPECT_EQ(info.Locked, c.locked);
        EXPECT_EQ(info.JustUnlocked, c.justUnlocked);
        EXPECT_EQ(info.Cost, c.cost);
        EXPECT_EQ(info.GoldCurrency, c.gold);
        EXPECT_EQ(info.UpgradeCost, c.upgradeCost);
        EXPECT_EQ(info.UpgradeGoldCurrency, c.upgradeGold);
        EXPECT_EQ(info.UpgradeRank, c.upgradeRank);
        EXPECT_EQ(info.WeaponDamage, c.damage);
        EXPECT_EQ(info.WeaponDamageMax, c.damageMax);
        EXPECT_EQ(info.WeaponAccuracy, c.accuracy);
        EXPECT_EQ(info.WeaponAccuracyMax, c.accuracyMax);
        EXPECT_EQ(info.WeaponRange, c.range);
        EXPECT_EQ(info.WeaponRangeMax, c.rangeMax);
        EXPECT_EQ(info.WeaponClip, c.clip);
        EXPECT_EQ(info.WeaponClipMax, c.clipMax);
        EXPECT_FALSE(info.SpriteWidget.IsNull());
        EXPECT_FALSE(info.PriceSale);
    }
    // Covers all the rows together, so cutting back the Uzi's saved Mk4 is expected to pass
    // without an error.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // The Colt carries its own shop icon; the others fall back to the service's widget.
    EXPECT_NE(Shop().GetItemInfo(Weapon(E_WeaponID::Colt1911)).SpriteWidget.Get(), Shop().MissingWidget());
    EXPECT_EQ(Shop().GetItemInfo(Weapon(E_WeaponID::Uzi)).SpriteWidget.Get(), Shop().MissingWidget());
    EXPECT_EQ(Shop().GetItemInfo(Weapon(E_WeaponID::Colt1911)).ImageName, "Weapon_Colt1911");
}

// Two degrees of missing data. A weapon that has a record but no levels keeps its name text and
// gets zero costs; one with no record has no name either. Both still carry a sprite widget, so a
// view can draw them, and each logs one error.
TEST_F(ShopItemInfoTest, WeaponWithoutLevelsOrRecordGivesTheDefaultInformation) {
    OwnWeapon(E_WeaponID::Lupara, E_UpgradeLevel::Mk1);
    const ShopItemInfo noLevels = Shop().GetItemInfo(Weapon(E_WeaponID::Lupara));
    EXPECT_EQ(noLevels.NameTextId, 2000150);
    EXPECT_EQ(noLevels.MaxUpgrade, 0);
    EXPECT_EQ(noLevels.Cost, 0);
    EXPECT_FALSE(noLevels.SpriteWidget.IsNull());
    EXPECT_EQ(log.Count(LogLevel::Error, "has no upgrade levels"), 1) << log.Text();

    log.Clear();
    const ShopItemInfo missing = Shop().GetItemInfo(Weapon(E_WeaponID::AK47));
    EXPECT_EQ(missing.NameTextId, 0);
    EXPECT_FALSE(missing.SpriteWidget.IsNull());
    EXPECT_EQ(log.Count(LogLevel::Error, "Weapon not found: 13"), 1) << log.Text();
}

TEST_F(ShopItemInfoTest, ItemUpgradeAndFundInformation) {
    OwnItem(E_ItemID::Bandage, 0);
    // Ownership of an upgrade comes from this list, not from the inventory, so WeaponSlot1 reads
    // as owned and HealthExclusive does not.
    ppi->Upgrades.Upgrades.push_back({E_UpgradeID::WeaponSlot1});
    SetPlayer(3, 0, 0);

    const ShopItemInfo bandage = Shop().GetItemInfo(Item(E_ItemID::Bandage));
    EXPECT_TRUE(bandage.Owned);  // used up, still owned
    EXPECT_EQ(bandage.OwnedCount, 0);
    EXPECT_EQ(bandage.ShopCount, 5);
    EXPECT_EQ(bandage.Cost, 100);

    const ShopItemInfo free = Shop().GetItemInfo(Item(E_ItemID::Bait));
    EXPECT_EQ(free.Cost, 0);
    EXPECT_FALSE(free.GoldCurrency);
    EXPECT_FALSE(free.Owned);

    const ShopItemInfo cutter = Shop().GetItemInfo(Item(E_ItemID::CutterLaser));
    EXPECT_TRUE(cutter.InfiniteUse);
    EXPECT_TRUE(cutter.GoldCurrency);
    EXPECT_EQ(cutter.Cost, 15);

    const ShopItemInfo mine = Shop().GetItemInfo(Item(E_ItemID::Mine));
    // Rank 3, set at the top of the test, is what makes the mine just unlocked; another rank there
    // would break this line.
    EXPECT_TRUE(mine.JustUnlocked);
    EXPECT_FALSE(mine.Locked);
    EXPECT_EQ(mine.MaxUpgrade, 0);

    const ShopItemInfo slot = Shop().GetItemInfo(Upgrade(E_UpgradeID::WeaponSlot1));
    EXPECT_TRUE(slot.Owned);
    EXPECT_EQ(slot.Cost, 2000);
    const ShopItemInfo health = Shop().GetItemInfo(Upgrade(E_UpgradeID::HealthExclusive));
    EXPECT_FALSE(health.Owned);
    EXPECT_TRUE(health.GoldCurrency);
    EXPECT_EQ(health.Cost, 40);
    EXPECT_EQ(health.RequiredLevel, 3);

    // Sale state and price are independent: the pack carries a discount tag while its cost in game
    // currency is 0.
    const ShopItemInfo onSale = Shop().GetItemInfo(Fund(E_FundID::Gold299));
    EXPECT_TRUE(onSale.PriceSale);
    EXPECT_EQ(onSale.DiscountTag, "-25% off");
    EXPECT_EQ(onSale.Cost, 0);  // a store pack
    EXPECT_EQ(onSale.AddGold, 120);
    EXPECT_FALSE(onSale.Owned);
    EXPECT_FALSE(onSale.Locked);
    const ShopItemInfo convert = Shop().GetItemInfo(Fund(E_FundID::ConvertGold));
    EXPECT_FALSE(convert.PriceSale);
    EXPECT_TRUE(convert.GoldCurrency);
    EXPECT_EQ(convert.Cost, 10);
    EXPECT_EQ(convert.AddMoney, 5000);

    // The list holds pointers, so the records are not copied. None of these four articles has an
    // icon of its own here.
    for (const ShopItemInfo* info : {&bandage, &free, &slot, &onSale})
        EXPECT_EQ(info->SpriteWidget.Get(), Shop().MissingWidget());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // The results are dropped because only the messages matter. The error count was 0 just before,
    // so the errors counted below come from these three lookups, one for each kind.
    Shop().GetItemInfo(Item(E_ItemID::Turret));
    Shop().GetItemInfo(Upgrade(E_UpgradeID::Ammo1));
    Shop().GetItemInfo(Fund(E_FundID::TapJoyWeb));
    EXPECT_EQ(log.Count(LogLevel::Error, "Item not found: 11"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "Upgrade not found: "), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Fund not found: 12"), 1);
}

// A view refills one record for each article it shows: nothing of the article before stays.
TEST_F(ShopItemInfoTest, ARefilledRecordEqualsAFreshOne) {
    OwnItem(E_ItemID::Bandage, 2);
    OwnWeapon(E_WeaponID::Uzi, E_UpgradeLevel::Mk2);
    SetPlayer(3, 0, 0);
    ShopItemInfo kept;
    // The order puts unlike kinds next to each other, so sale, weapon or count fields left from
    // one article would show in the next. Gold299 comes back after the empty key to prove its
    // fields are filled again, and Turret shows that a failed lookup also resets the record.
    for (const ShopItemId& id : {Fund(E_FundID::Gold299), Weapon(E_WeaponID::Uzi), Item(E_ItemID::Bandage),
                                 ShopItemId::EmptyId(), Fund(E_FundID::Gold299), Upgrade(E_UpgradeID::WeaponSlot1),
                                 Item(E_ItemID::Turret) /* no record */, Weapon(E_WeaponID::Colt1911)}) {
        // This overload writes into the caller's record, while the one-argument form below returns
        // a new one; comparing whole records covers the fields that a check by name could miss.
        Shop().GetItemInfo(id, kept);
        EXPECT_TRUE(kept == Shop().GetItemInfo(id)) << id.ToString();
    }
}

// A plain TEST is enough because the rating functions are static and get their input as arguments,
// with no runtime or player record set up.
TEST(ShopRatings, DamageAccuracyRangeAndDamageText) {
    struct Damage {
        float damage, fireTime;
        int rating;
    };
    // At a fire time of 0.25, 25.75 damage makes 103 a second and rates 100, while 26.5 makes 106
    // and rates 110, so these two land on the nearest ten. The last row has a fire time of 0 and
    // must still give a finite rating.
    for (const Damage& c : {Damage{10.f, 0.5f, 25}, Damage{50.f, 1.5f, 65}, Damage{30.f, 0.1f, 300},
                            Damage{25.75f, 0.25f, 100}, Damage{26.5f, 0.25f, 110}, Damage{12.f, 0.f, 10}})
        EXPECT_EQ(ShopDataBridge::DamageRating(c.damage, c.fireTime), c.rating)
            << c.damage << " / " << c.fireTime;
    EXPECT_EQ(ShopDataBridge::AccuracyRating(0.f, 0.f, 0.f), 100);
    // A sum of 11 rates 55 whether it comes from one argument or, as in the next line, from all
    // three.
    EXPECT_EQ(ShopDataBridge::AccuracyRating(11.f, 0.f, 0.f), 55);
    EXPECT_EQ(ShopDataBridge::AccuracyRating(1.f, 4.f, 8.f), 55);  // 8 + 1 + 0.5 x 4
    EXPECT_EQ(ShopDataBridge::AccuracyRating(0.f, 0.f, 30.f), 10);
    // The result lies nearer the first argument than the midpoint, which would be 25.
    EXPECT_EQ(ShopDataBridge::RangeRating(10.f, 40.f), 19);
    EXPECT_EQ(ShopDataBridge::FormatDamage(999), "999");
    // The short form starts at exactly 1000 and keeps one decimal even when it is zero.
    EXPECT_EQ(ShopDataBridge::FormatDamage(1000), "1.0k");
    EXPECT_EQ(ShopDataBridge::FormatDamage(1500), "1.5k");
}

TEST_F(ShopItemInfoTest, SortOrderAndLists) {
    std::vector<ShopItemId> weapons = Shop().GetWeapons();  // the disabled Minigun is left out
    ASSERT_EQ(weapons.size(), 4u);
    // Sorting compares keys by the player's current rank, which the fixture has set to 1.
    std::sort(weapons.begin(), weapons.end());
    // Rank 1: the pistol, the two shotguns (type before rank), then the locked Uzi.
    EXPECT_EQ(weapons.front(), Weapon(E_WeaponID::Colt1911));
    EXPECT_EQ(weapons.back(), Weapon(E_WeaponID::Uzi));

    SetPlayer(2, 0, 0);
    // A sorted list does not follow a change of rank, so it has to be sorted again after
    // SetPlayer.
    std::sort(weapons.begin(), weapons.end());
    EXPECT_EQ(weapons[0], Weapon(E_WeaponID::Colt1911));
    EXPECT_EQ(weapons[1], Weapon(E_WeaponID::Uzi));  // unlocked: an SMG before shotguns

    // Across kinds the order is weapon, item, fund, upgrade, whatever the identifiers are.
    EXPECT_LT(Weapon(E_WeaponID::Uzi).CompareTo(Item(E_ItemID::Bandage)), 0);
    EXPECT_LT(Item(E_ItemID::Mine).CompareTo(Fund(E_FundID::Gold099)), 0);
    EXPECT_LT(Fund(E_FundID::ConvertGold).CompareTo(Upgrade(E_UpgradeID::WeaponSlot1)), 0);
    // Funds: by gold cost first, so the store packs come before the conversion pack.
    EXPECT_GT(Fund(E_FundID::ConvertGold).CompareTo(Fund(E_FundID::Gold999)), 0);
    EXPECT_LT(Fund(E_FundID::Gold099).CompareTo(Fund(E_FundID::Gold999)), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // Two None keys compare as 0 even with different identifiers, so a result of 0 does not mean
    // equal keys. The error this logs is why the clean-log check stands before it.
    EXPECT_EQ(ShopItemId(1, Kind::None).CompareTo(ShopItemId(2, Kind::None)), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "TODO: Unhandled type"), 1);

    // The mine is added first and with a count of 0: the owned list keeps inventory order and
    // includes used-up items.
    OwnItem(E_ItemID::Mine, 0);
    OwnItem(E_ItemID::Bandage, 3);
    EXPECT_EQ(Shop().GetOwnedItems(),
              (std::vector<ShopItemId>{Item(E_ItemID::Mine), Item(E_ItemID::Bandage)}));
    EXPECT_EQ(Shop().GetItems().size(), 4u);
    EXPECT_EQ(Shop().GetUpgrades().size(), 2u);
    EXPECT_EQ(Shop().GetFunds().size(), 5u);

    // The disabled weapon counts for this question although GetWeapons() leaves it out.
    EXPECT_TRUE(Shop().NewItemsUnlocked(7));   // only the disabled Minigun
    EXPECT_FALSE(Shop().NewItemsUnlocked(0));  // only fund packs
    EXPECT_EQ(Shop().GetItemSpriteNameById(E_ItemID::Mine), "Item_Mine");
    EXPECT_EQ(Shop().GetItemSpriteNameById(E_ItemID::Turret), "");
}

TEST_F(ShopItemInfoTest, OneServiceForTheRunWithItsFallbackWidget) {
    ShopDataBridge* first = &Shop();
    game::GUIBase_Widget* widget = Shop().MissingWidget();
    // Creating the instance again while one exists must leave it, and its widget, in place.
    ShopDataBridge::CreateInstance();
    EXPECT_EQ(&Shop(), first);
    EXPECT_EQ(Shop().MissingWidget(), widget);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and allows a suffix in the name.
    EXPECT_EQ(widget->Owner().Name().rfind("EmptyWidget", 0), 0u) << widget->Owner().Name();
    EXPECT_FALSE(widget->Owner().ActiveSelf());

    // The widget goes with the runtime and the next one makes it again.
    runtime.reset();
    // The service outlives the runtime but its widget does not, so `widget` is not read after the
    // reset and the service is asked for a new one.
    runtime.emplace();
    EXPECT_EQ(&Shop(), first);
    ASSERT_NE(Shop().MissingWidget(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ShopItemInfoTest, MissingFallbackResourceStandsInAPlainWidget) {
    // All three steps come before the first call to Shop(): the new root has no such resource,
    // clearing the cache keeps an earlier load from answering, and destroying the service makes
    // the next call start without a widget.
    engine::DataPath::SetRoot(std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "playerdata");
    engine::Resources::Clear();
    ShopDataBridge::DestroyInstance();
    ASSERT_NE(Shop().MissingWidget(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "ShopDataBridge::MissingWidget(): no resource 'Gui/EmptyWidget'"), 1)
        << log.Text();
    EXPECT_FALSE(Shop().GetItemInfo(ShopItemId::EmptyId()).SpriteWidget.IsNull());
}

}  // namespace
