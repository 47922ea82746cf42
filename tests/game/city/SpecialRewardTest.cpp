// The special rewards of mission templates on the shipped item and fund settings, with the shared
// random source seeded: the gold kinds and their texts, the fixed sets paying one piece, the draw
// for the rank (what it leaves out, how often what the player lacks stands in it, how many pieces
// it pays), and that each reward is granted and saved once.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "game/city/SpecialReward.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"

namespace {

using game::E_ItemID;
using game::SpecialReward;
using Type = SpecialReward::Type;

// Each test works on one live record for its whole length, so rewards pile up from draw to draw.
// The checks therefore compare with a snapshot taken just before a call instead of with fixed
// totals.
class SpecialRewardTest : public test::CityTest {
protected:
    // The game is made before the seed is set, so random numbers used while making it don't shift
    // the draws the tests count on.
    SpecialRewardTest() : record(MakeGame().PlayerPersistentInfo()) { engine::Random::Seed(20270101); }
    // The last test disables the shared item settings in place; without this reset those flags
    // would carry over into whichever test runs next in the process.
    ~SpecialRewardTest() override {
        game::ItemSettingsManager::ResetInstance();
        game::FundSettingsManager::ResetInstance();
    }

    // ContainsItem serves as a count here, not a yes or no: the weight checks tell 1 owned from 2.
    int Owned(E_ItemID id) const { return record.InventoryList.ContainsItem(id); }
    // Reads the gold back through a fresh record, so it shows what was stored and not what the
    // live record holds. Call it only after something has been saved, since the result of the read
    // is dereferenced unchecked.
    int SavedGold() const {
        game::PlayerPersistantInfo saved;
        saved.Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
        return saved.gold();
    }
    // Items whose owned count rose, with the rise.
    std::map<E_ItemID, int> Gained(const std::map<E_ItemID, int>& before) const {
        std::map<E_ItemID, int> gained;
        // An item absent from the snapshot counts as 0 before. The test is for a change, not just
        // a rise: going from 2 to 5 gives 3, while a loss would appear as a negative entry and
        // upset the callers' size checks.
        for (const game::ItemSettings* item : game::ItemSettingsManager::Instance().GetAll())
            if (const int rise = Owned(item->ID) - (before.count(item->ID) ? before.at(item->ID) : 0); rise != 0)
                gained[item->ID] = rise;
        return gained;
    }
    // Lists items owned 0 times too. Take it before the reward call, because Gained compares it
    // with the record as it stands later.
    std::map<E_ItemID, int> Counts() const {
        std::map<E_ItemID, int> counts;
        for (const game::ItemSettings* item : game::ItemSettingsManager::Instance().GetAll())
            counts[item->ID] = Owned(item->ID);
        return counts;
    }

    game::PlayerPersistantInfo& record;
};

TEST_F(SpecialRewardTest, GoldKindsPayTheirGoldWithTheGoldTextsAndKeepTheDailyStep) {
    struct Case {
        Type type;
        int step;  // the daily mission's gold step
        int gold;
        std::string amount;
    };
    const std::vector<Case> cases = {
        {Type::Bunker, 1, 10, "+ 10"},
        {Type::Bunker2, 1, 15, "+ 15"},
        {Type::DailyRewardMission, 1, 1, "+ 1"},
        {Type::DailyRewardMission, 5, 5, "+ 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Only the daily kind follows this step: step 5 pays 5, while the bunker kinds pay 10 and
        // 15 at step 1.
        record.PlayerData.Params.GoldForGoldMission = c.step;
        const int gold = record.gold();
        // The call both grants the reward and returns its description, so one call is enough to
        // check the text, the live gold and the save.
        const auto info = SpecialReward::GenerateSpecialReward(c.type, &record);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->amount, c.amount);
        EXPECT_EQ(info->name, game::TextDatabase::GetInstance()->Item(1010145));
        EXPECT_EQ(info->imageName, "Fund_Gold099");
        EXPECT_EQ(record.gold(), gold + c.gold);
        EXPECT_EQ(SavedGold(), gold + c.gold);
        EXPECT_EQ(record.numGoldForGoldMission(), c.step) << "the step is not changed";
    }
}

TEST_F(SpecialRewardTest, TheFixedSetsPayOnePieceOfTheirItems) {
    struct Case {
        Type type;
        std::set<E_ItemID> items;
    };
    const std::vector<Case> cases = {
        {Type::RockStock, {E_ItemID::LaserTurret, E_ItemID::MiniMortar, E_ItemID::CutterLaser}},
        {Type::Scientist, {E_ItemID::ReviveKit, E_ItemID::SloMotion, E_ItemID::GrenadeBait}},
        {Type::SecondMission, {E_ItemID::Turret}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::set<E_ItemID> seen;
        // Thirty draws make it very unlikely to miss an item: with three equally likely items, a
        // given one stays away with chance (2/3)^30, about 5 in a million.
        for (int draw = 0; draw < 30; ++draw) {
            const std::map<E_ItemID, int> before = Counts();
            const auto info = SpecialReward::GenerateSpecialReward(c.type, &record);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->amount, "1 x");
            const std::map<E_ItemID, int> gained = Gained(before);
            // Stops the test here if nothing was gained, since the next lines dereference the
            // first entry.
            ASSERT_EQ(gained.size(), 1u);
            EXPECT_EQ(gained.begin()->second, 1);
            EXPECT_TRUE(c.items.count(gained.begin()->first)) << game::EnumText::Name(gained.begin()->first);
            seen.insert(gained.begin()->first);
        }
        EXPECT_EQ(seen, c.items) << "every item of the set comes up";
    }
}

TEST_F(SpecialRewardTest, TheDrawForTheRankLeavesOutWhatItMustAndFavoursWhatThePlayerLacks) {
    // LaserTurret and MiniMortar are barred from this draw although the RockStock set pays them.
    const std::set<E_ItemID> never = {E_ItemID::BoosterXP,     E_ItemID::BoosterMoney, E_ItemID::BoosterSpeed,
                                      E_ItemID::BoosterDamage, E_ItemID::BigHeads,     E_ItemID::MiniMortar,
                                      E_ItemID::LaserTurret};
    // A low rank makes the rank limit bite: items further above it than kRankReach must be missing
    // from the list.
    record.PlayerData.Params.Experience = 0;  // the lowest rank
    for (const Type type : {Type::Auto, Type::Chopper_Mission}) {
        const std::vector<E_ItemID> candidates = SpecialReward::Candidates(type, record);
        ASSERT_FALSE(candidates.empty());
        // The list repeats an id to give it more weight; the set visits each id once, and the
        // count below reads its weight.
        for (const E_ItemID id : std::set<E_ItemID>(candidates.begin(), candidates.end())) {
            SCOPED_TRACE(game::EnumText::Name(id));
            const game::ItemSettings* item = game::ItemSettingsManager::Instance().Get(id);
            EXPECT_FALSE(never.count(id));
            EXPECT_FALSE(item->DISABLED);
            EXPECT_LE(item->Rank, record.rank() + SpecialReward::kRankReach);
            const auto times = std::count(candidates.begin(), candidates.end(), id);
            EXPECT_EQ(times, Owned(id) <= 1 ? 2 : 1) << "owned " << Owned(id);
        }
    }
    // Owned 0, 1 and 2 times: twice, twice, once.
    for (const auto& [owned, times] : std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 1}, {5, 1}}) {
        // Drops what the previous pass added, as additions would otherwise sum: 1 and then 2 would
        // leave 3 owned. The last pair, 5 owned, shows that the weight stays at one and doesn't
        // fall to zero.
        record.InventoryList.Items.erase(
            std::remove_if(record.InventoryList.Items.begin(), record.InventoryList.Items.end(),
                           [](const game::PPIItemData& item) { return item.ID == E_ItemID::Bandage; }),
            record.InventoryList.Items.end());
        if (owned > 0) record.InventoryAddItem(E_ItemID::Bandage, owned);
        const std::vector<E_ItemID> candidates = SpecialReward::Candidates(Type::Auto, record);
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), E_ItemID::Bandage), times) << "owned " << owned;
    }
}

TEST_F(SpecialRewardTest, BandagesComeThreeAtATimeAndNeverWithTheAutohealUpgrade) {
    for (const bool autoheal : {false, true}) {
        SCOPED_TRACE(autoheal ? "autoheal owned" : "no autoheal");
        // Both passes share the record, so upgrades are set afresh; bandages won in the first pass
        // stay in the inventory.
        record.Upgrades.Upgrades.clear();
        if (autoheal) record.Upgrades.Upgrades.push_back({game::E_UpgradeID::AutohealKit});
        int bandages = 0;
        for (int draw = 0; draw < 60; ++draw) {
            const std::map<E_ItemID, int> before = Counts();
            const auto info = SpecialReward::GenerateSpecialReward(Type::Auto, &record);
            ASSERT_TRUE(info.has_value());
            const std::map<E_ItemID, int> gained = Gained(before);
            ASSERT_EQ(gained.size(), 1u);
            const auto [id, pieces] = *gained.begin();
            EXPECT_EQ(pieces, SpecialReward::Quantity(Type::Auto, id));
            EXPECT_EQ(info->amount, std::to_string(pieces) + " x");
            // A first win of three takes the count past 1, so Bandage then stands in the list once
            // instead of twice.
            if (id == E_ItemID::Bandage) {
                ++bandages;
                EXPECT_EQ(pieces, 3);
            }
        }
        // The pass without the upgrade proves that bandages do come up within 60 draws, which
        // gives the zero in the other pass its meaning.
        if (autoheal)
            EXPECT_EQ(bandages, 0);
        else
            EXPECT_GT(bandages, 0);
    }
    // The number of pieces depends on the kind as well as the item: a Mine counts two for Auto but
    // one for RockStock.
    EXPECT_EQ(SpecialReward::Quantity(Type::Auto, E_ItemID::Mine), 2);
    EXPECT_EQ(SpecialReward::Quantity(Type::Auto, E_ItemID::GrenadeFrag), 2);
    EXPECT_EQ(SpecialReward::Quantity(Type::Chopper_Mission, E_ItemID::GrenadeSticky), 2);
    EXPECT_EQ(SpecialReward::Quantity(Type::RockStock, E_ItemID::Mine), 1);
}

TEST_F(SpecialRewardTest, NoneAndAnEmptyDrawGrantNothing) {
    const int gold = record.gold();
    const std::map<E_ItemID, int> before = Counts();
    EXPECT_FALSE(SpecialReward::GenerateSpecialReward(Type::None, &record).has_value());
    // With every item disabled the draw has no candidates left, which is the empty case wanted
    // here.
    for (game::ItemSettings* item : game::ItemSettingsManager::Instance().GetAll()) item->DISABLED = true;
    // Cleared so that the single warning counted below can come only from the Auto call.
    log.Clear();
    EXPECT_FALSE(SpecialReward::GenerateSpecialReward(Type::Auto, &record).has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Can't find any item for special reward!"), 1) << log.Text();
    // The snapshot predates both calls, so this covers None as well as the empty draw.
    EXPECT_TRUE(Gained(before).empty());
    EXPECT_EQ(record.gold(), gold);
}

}  // namespace
