/*
 * Checks the statistics object of a mission through its public fields and the methods that feed
 * and read them. Shots and uses of weapons and items are registered first; accuracy, time text and
 * favourites are then worked out from the stored counts when asked for. Nothing is shared between
 * the cases: every row of a table gets its own fresh result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/MissionResult.h"

namespace {

using game::E_ItemID;
using game::E_WeaponID;
using game::MissionResult;

TEST(MissionResultTest, ClearZeroesTheStatisticsAndMarksAFailure) {
    MissionResult result;
    EXPECT_EQ(result.Result, MissionResult::Type::NONE);
    result.Result = MissionResult::Type::SUCCESS;
    result.MissionTime = 12.f;
    result.KilledZombies = result.CollectedMoney = result.SpentMoney = result.WastedMoneyBags = 3;
    result.SpecialEnemies = result.HeadShots = result.RemovedLimbs = result.Disintegrations = 4;
    result.ArenaScore = result.ArenaWaves = 5;
    result.HealthLost = 0.5f;
    result.AverageProtectObjectsHP = 0.25f;
    result.RegisterShot(true);
    result.WeaponUsed(static_cast<E_WeaponID>(1));
    result.ItemUsed(static_cast<E_ItemID>(1));

    result.Clear();
    // A cleared result reads FAIL, while a newly built one reads NONE, so the two states can be
    // told apart.
    EXPECT_EQ(result.Result, MissionResult::Type::FAIL);
    EXPECT_EQ(result.MissionTime, 0.f);
    // The counters were set to positive values above, the two shot counters by RegisterShot(true),
    // so one that kept its value would make the sum differ from 0.
    EXPECT_EQ(result.KilledZombies + result.CollectedMoney + result.SpentMoney + result.WastedMoneyBags +
                  result.SpecialEnemies + result.HeadShots + result.RemovedLimbs + result.Disintegrations +
                  result.ArenaScore + result.ArenaWaves + result.ShotHits + result.ShotsFired,
              0);
    EXPECT_EQ(result.HealthLost, 0.f);
    // The protected objects' average goes back to 1, not to 0 like the other figures.
    EXPECT_EQ(result.AverageProtectObjectsHP, 1.f);
    EXPECT_TRUE(result.FavouriteWeapon.empty());
    EXPECT_TRUE(result.FavouriteItem.empty());
    EXPECT_EQ(result.GetFavouriteWeapon(), static_cast<E_WeaponID>(0));
}

TEST(MissionResultTest, FireAccuracyIsTheRoundedPercentOfHits) {
    struct Case {
        int hits, shots, accuracy;
    };
    // The percentage is rounded to the nearest whole number and an exact half goes to the even
    // neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. With no shots the
    // answer is 0 even if hits are set.
    const Case cases[] = {{0, 0, 0},   {0, 5, 0},  {1, 3, 33}, {2, 3, 67},
                          {3, 3, 100}, {1, 8, 12}, {3, 8, 38}, {5, 0, 0}};
    for (const Case& c : cases) {
        MissionResult result;
        result.ShotHits = c.hits;
        result.ShotsFired = c.shots;
        EXPECT_EQ(result.FireAccuracy(), c.accuracy) << c.hits << " of " << c.shots;
    }
    MissionResult result;
    for (bool hit : {true, false, false}) result.RegisterShot(hit);
    EXPECT_EQ(result.ShotsFired, 3);
    EXPECT_EQ(result.ShotHits, 1);
    EXPECT_EQ(result.FireAccuracy(), 33);
}

TEST(MissionResultTest, MissionTimeReadsMinutesAndSeconds) {
    // The time is rounded to whole seconds before it is split, so the seconds never read 60: 119.6
    // becomes 120 and then 02:00. Minutes run on past 59, and a negative or NaN time reads as
    // zero.
    const std::pair<float, const char*> cases[] = {
        {0.f, "00:00"},   {9.4f, "00:09"},  {59.4f, "00:59"},   {59.6f, "01:00"},
        {60.f, "01:00"},  {65.f, "01:05"},  {119.6f, "02:00"},  {150.f, "02:30"},
        {179.6f, "03:00"}, {720.f, "12:00"}, {599.f, "09:59"}, {6000.f, "100:00"},
        {-5.f, "00:00"},  {std::nanf(""), "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        MissionResult result;
        result.MissionTime = seconds;
        EXPECT_EQ(result.GetMissionTime(), text) << seconds;
    }
}

TEST(MissionResultTest, TheFavouriteIsTheLastEntryWhoseCountDiffersFromTheRunningOne) {
    using W = E_WeaponID;
    struct Case {
        std::vector<std::pair<int, int>> uses;  // id, times used, in first-use order
        int favourite;
    };
    // In the last row id 4 with 2 uses sets the running count, id 7 with 2 equals it and is passed
    // over, and id 9 with 1 differs and is taken.
    const Case cases[] = {
        {{}, 0},
        {{{4, 1}}, 4},
        {{{4, 3}, {7, 3}}, 4},
        {{{4, 5}, {7, 2}}, 7},
        {{{4, 2}, {7, 5}}, 7},
        {{{4, 2}, {7, 2}, {9, 1}}, 9},
    };
    for (const Case& c : cases) {
        MissionResult result;
        for (const auto& [id, times] : c.uses)
            for (int i = 0; i < times; ++i) {
                result.WeaponUsed(static_cast<W>(id));
                result.ItemUsed(static_cast<E_ItemID>(id));
            }
        EXPECT_EQ(result.GetFavouriteWeapon(), static_cast<W>(c.favourite)) << testing::PrintToString(c.uses);
        EXPECT_EQ(result.GetFavouriteItem(), static_cast<E_ItemID>(c.favourite));
    }
    // Interleaved uses count per id, in the order each id was first used.
    MissionResult result;
    for (int id : {4, 7, 4, 7, 7}) result.WeaponUsed(static_cast<W>(id));
    ASSERT_EQ(result.FavouriteWeapon.size(), 2u);
    EXPECT_EQ(result.FavouriteWeapon[0], std::make_pair(static_cast<W>(4), 2));
    EXPECT_EQ(result.FavouriteWeapon[1], std::make_pair(static_cast<W>(7), 3));
}

}  // namespace
