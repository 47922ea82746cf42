// The offer record: what it reads from its template and offer, its payout and its star rating.

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "game/city/CityMissionInfo.h"
#include "game/core/MissionResult.h"

namespace {

using game::CityMissionInfo;
using game::CitySiteInfo;
using game::E_MissionType;
using game::MissionResult;

// Adds nothing to CityTest; payout and rating are checked as pure functions of a result, without
// loading the city.
class CityMissionInfoTest : public test::CityTest {};

// The defaults describe a won mission with no damage taken and the protected objects intact. Some
// rows fill the fields by position and others by name, and named ones must follow the declaration
// order, so moving or inserting a field changes or breaks the tables below.
struct Counters {
    MissionResult::Type result = MissionResult::Type::SUCCESS;
    int kills = 0, heads = 0, limbs = 0, disintegrations = 0, wasted = 0, special = 0;
    float healthLost = 0.f;
    int fired = 0, hits = 0;
    float protectHp = 1.f;
    int collected = 0, spent = 0;
};

// Copies the counters one by one; a field added to Counters has no effect on the tests until it is
// copied here too.
MissionResult Make(const Counters& c) {
    MissionResult result;
    result.Result = c.result;
    result.KilledZombies = c.kills;
    result.HeadShots = c.heads;
    result.RemovedLimbs = c.limbs;
    result.Disintegrations = c.disintegrations;
    result.WastedMoneyBags = c.wasted;
    result.SpecialEnemies = c.special;
    result.HealthLost = c.healthLost;
    result.ShotsFired = c.fired;
    result.ShotHits = c.hits;
    result.AverageProtectObjectsHP = c.protectHp;
    result.CollectedMoney = c.collected;
    result.SpentMoney = c.spent;
    return result;
}

// A won mission pays the completion bonus times a factor, plus the money for special enemies. With
// 99 head shots in 100 kills that is 250 x 1.5 + 2 x 6 = 387, and the heads add 990. Head shots
// and disintegrations together must cover all kills for the 1.2, so 39 in place of 40 drops the
// factor to 1.0.
TEST_F(CityMissionInfoTest, PayoutTable) {
    CityMissionInfo::Economy economy;
    economy.moneyPerHead = 10;
    economy.moneyPerCarnage = 10;
    economy.moneyPerLimb = 5;
    economy.moneyPerSpecialEnemy = 6;
    // Kills as such earn experience but no money; this price goes into the reported value of the
    // wasted bags.
    economy.moneyPerZombie = 12;
    economy.moneyCompletionBonus = 250;
    economy.xpPerZombie = 10;
    economy.xpCompletionBonus = 100;
    constexpr auto kFail = MissionResult::Type::FAIL;
    const struct {
        const char* what;
        Counters counters;
        E_MissionType type;
        // bonusMoney is part of totalMoney, not an addition to it. For protected objects the share
        // above one half is added to the factor: 75 % gives 250 x 1.25 = 312.5, rounded to 313,
        // and 40 % gives no deduction. Most of these rows set healthLost to 1 to keep the 0.5 for
        // an unharmed player out of the sum.
        int bonusMoney, totalMoney, zombieXp, bonusXp;
    } cases[] = {
        // found 50 + heads 20 + disintegrations 10 + limbs 15; no bonus; spent and wasted not taken off
        {"failed", {kFail, 10, 2, 3, 1, 1, 2, 0.5f, 0, 0, 1.f, 50, 20}, E_MissionType::KillZombies, 0, 95, 100, 0},
        {"no kills, no damage: 1.5 + 0.5", {.kills = 0}, E_MissionType::KillZombies, 500, 500, 0, 100},
        {"99 of 100 head shots: 1.5, + special 12", {.kills = 100, .heads = 99, .special = 2, .healthLost = 0.5f},
         E_MissionType::KillZombies, 387, 387 + 990, 1000, 100},
        {"60 heads + 40 disintegrations: 1.2", {.kills = 100, .heads = 60, .disintegrations = 40, .healthLost = 1.f},
         E_MissionType::KillZombies, 300, 300 + 600 + 400, 1000, 100},
        {"60 heads + 39 disintegrations: 1.0", {.kills = 100, .heads = 60, .disintegrations = 39, .healthLost = 1.f},
         E_MissionType::KillZombies, 250, 250 + 600 + 390, 1000, 100},
        {"protect 75 %: + 0.25", {.kills = 100, .healthLost = 1.f, .protectHp = 0.75f}, E_MissionType::ProtectObjects,
         313, 313, 1000, 100},
        {"protect 40 %: + 0", {.kills = 100, .healthLost = 1.f, .protectHp = 0.4f}, E_MissionType::ProtectObjects, 250,
         250, 1000, 100},
        {"protect 100 %: + 0.5", {.kills = 100, .healthLost = 1.f, .protectHp = 1.f}, E_MissionType::ProtectObjects, 375,
         375, 1000, 100},
        {"protection counts only in protect missions", {.kills = 100, .healthLost = 1.f, .protectHp = 1.f},
         E_MissionType::KillZombies, 250, 250, 1000, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CityMissionInfo::Payout payout = CityMissionInfo::ComputePayout(Make(c.counters), c.type, economy);
        EXPECT_EQ(payout.bonusMoney, c.bonusMoney);
        EXPECT_EQ(payout.totalMoney, c.totalMoney);
        EXPECT_EQ(payout.zombieXp, c.zombieXp);
        EXPECT_EQ(payout.bonusXp, c.bonusXp);
        EXPECT_EQ(payout.totalExperience, c.zombieXp + c.bonusXp);
        // 12 repeats moneyPerZombie from above, so the two change together.
        EXPECT_EQ(payout.wastedMoney, 12 * c.counters.wasted);
        EXPECT_EQ(payout.spentMoney, c.counters.spent);
    }
}

// The points are divided by 100 and rounded, with halves going to the even number: 250 gives 2,
// while 350 and 450 both give 4. One more limb in 100 kills adds 3 points, and 453 reaches 5. Full
// accuracy is worth 100, the difference between the 250 and the 350 row.
TEST_F(CityMissionInfoTest, StarRatingTable) {
    constexpr auto kFail = MissionResult::Type::FAIL;
    const struct {
        const char* what;
        Counters counters;
        // From 0 to 5, and at most 3 for a failed mission. The first row is unharmed and still
        // gets 0, so health earns nothing without kills. The failure that starts at -250 has 350
        // points otherwise, which leaves 100 and one star.
        int stars;
    } cases[] = {
        {"no kills, no shots", {}, 0},
        {"no kills, 60 % accuracy", {.fired = 10, .hits = 6}, 1},
        {"exactly 250 rounds to 2", {.kills = 100, .healthLost = 0.5f}, 2},
        {"350 rounds to 4", {.kills = 100, .healthLost = 0.5f, .fired = 10, .hits = 10}, 4},
        {"450 rounds to 4", {.kills = 100, .limbs = 50, .healthLost = 1.f, .fired = 10, .hits = 10}, 4},
        {"453 gives 5", {.kills = 100, .limbs = 51, .healthLost = 1.f, .fired = 10, .hits = 10}, 5},
        {"wasted bags take 2 points each", {.kills = 100, .wasted = 10, .healthLost = 0.5f, .fired = 10, .hits = 10}, 3},
        {"everything capped", {.kills = 10, .heads = 10, .limbs = 10, .disintegrations = 10, .fired = 1, .hits = 1}, 5},
        {"a failure above 300 is 3", {kFail, 10, 10, 10, 10, 0, 0, 0.f, 1, 1}, 3},
        {"a failure starts at -250", {kFail, 100, 0, 0, 0, 0, 0, 0.5f, 10, 10}, 1},
        {"never below 0", {kFail, 0, 0, 0, 0, 0, 0, 5.f, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CityMissionInfo::MissionRating(Make(c.counters)), c.stars);
    }
}

// Builds an offer by hand, without the generator, and follows it from its template through the
// level row to the payout.
TEST_F(CityMissionInfoTest, TheRecordReadsItsTemplateOfferAndLevelRow) {
    // Must outlive the offer, which keeps a pointer to it through the mission data and counts its
    // use on it.
    Mission mission = MakeMission(9, 2, E_MissionType::TimeDefense, StoryBound::Story);
    mission.missionSubtype = "GamePlay2";
    mission.specialBonus = game::SpecialReward::Type::Bunker;
    auto data = std::make_unique<game::MissionManager::MissionData>();
    data->mission = &mission;
    data->level = "alley";
    data->levelPreview = "AlleyA";
    data->difficulty = Difficulty::Hard;
    data->texts.m_Caption = 1052000;
    // The offer takes over the data; the local pointer is empty from here on.
    CityMissionInfo offer(std::move(data));
    EXPECT_EQ(offer.infoType(), CitySiteInfo::InfoType::Normal);
    EXPECT_EQ(offer.story(), StoryBound::Story);
    EXPECT_EQ(offer.storyID(), 2);
    EXPECT_EQ(offer.missionSubtype(), "GamePlay2");
    EXPECT_EQ(offer.bonus(), game::SpecialReward::Type::Bunker);
    EXPECT_EQ(offer.difficulty(), Difficulty::Hard);
    // The whole text is compared, down to the double space before "zombies:" and the empty list
    // after it.
    EXPECT_EQ(offer.ToString(), "CityMissionInfo - Type: Survive Defined Time, unique: Story, caption:1052000, level:alley,  zombies:");
    offer.MarkAsUsed();
    // MarkAsUsed is called on the offer, but the count goes up on the template itself, so other
    // offers of the same mission would see it.
    EXPECT_EQ(mission.used(), 1);

    // No level row (no row at the player's experience): no recommended weapon.
    EXPECT_EQ(offer.recommendedWeapon(), game::E_WeaponID::None);
    game::PlayerLevelData::PlayerLevelInfo row;
    row.recommendedWeapon = game::E_WeaponID::Scorpion;
    offer.AssignPlayerLevelInfo(&row);
    EXPECT_EQ(offer.recommendedWeapon(), game::E_WeaponID::Scorpion);
    // Without a result the payout is empty.
    EXPECT_EQ(offer.totalMoney(), 0);
    EXPECT_EQ(offer.MissionRating(), 0);

    // The base record serves sites that are not missions, and its text names just the type.
    CitySiteInfo shop(CitySiteInfo::InfoType::Shop);
    EXPECT_EQ(shop.ToString(), "CitySiteInfo - Type: Shop");
    // Has to come before the next construction, which logs an error on purpose.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // A site of type Normal needs the derived class. Building the base with that type logs one
    // error and still yields an object.
    CitySiteInfo wrong(CitySiteInfo::InfoType::Normal);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "create class CityMissionInfo instead!"), 1) << log.Text();
}

}  // namespace
