// The offers on the city map: filling up to the limits, the slot choice, removal, the helicopter's
// slot, the daily-reward offer, and saving and loading the placed offers.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CitySiteFixture.h"
#include "game/core/DataFileJSON.h"

namespace {

using engine::LogLevel;
using game::CityMissionInfo;
using game::CitySiteIcon;
using game::CitySiteSlot;
using game::DataFileJSON;
using game::E_MissionType;

// Tests fill `tables` and add slots to `root` first, then call InitSites, then drive `sites`.
// Results are read two ways, from the icons in SpawnedIcons() and from the occupied flags of the
// slots, so an offer dropped without freeing its slot shows up as a mismatch between the two.
class CitySiteManagerTest : public test::CitySiteTest {
protected:
    // Story templates of chapter 1, one per mission type given.
    void AddStoryTemplates(int count) {
        // The type wraps at four: a count of 4 gives types 0, 1, 2, 3, and a fifth template would
        // be type 0 again.
        for (int i = 0; i < count; ++i)
            tables.missions->m_Data.push_back(
                MakeMission(100 + i, 1, static_cast<E_MissionType>(i % 4), StoryBound::Story, {"alley"}));
    }
    void AddGeneratedTemplates() {
        for (int type = 0; type < 4; ++type)
            tables.missions->m_Data.push_back(
                MakeMission(200 + type, 1, static_cast<E_MissionType>(type), StoryBound::None));
    }

    // Keyed by slot UID, so offers can be compared whatever order they were placed in. The
    // pointers belong to the icons of `sites` and must not be used after those icons are
    // destroyed. Two offers on one slot would collapse into a single entry.
    std::map<int, const CityMissionInfo*> OffersBySlot() const {
        std::map<int, const CityMissionInfo*> bySlot;
        for (const auto& icon : sites.SpawnedIcons()) bySlot[Offer(icon).slot()->m_UID] = &Offer(icon);
        return bySlot;
    }
    // Asks the slots and not the icons, so it also counts a slot that is still marked as taken
    // after its offer has gone.
    int OccupiedSlots() const {
        int count = 0;
        for (const auto& slot : sites.slotManager().slots()) count += slot.Get()->occupied() ? 1 : 0;
        return count;
    }
};

TEST_F(CitySiteManagerTest, AnEmptyMapTakesThreeStoryOffersThenGeneratedOnesUpToFive) {
    // Eight slots leave three spare, so it is the limits that stop the filling and not a lack of
    // room.
    AddSlots(8);
    AddStoryTemplates(4);
    AddGeneratedTemplates();
    InitSites();
    sites.SpawnAvailableMissions(1, 0);
    EXPECT_EQ(sites.NumSites(), 5) << log.Text();
    EXPECT_EQ(sites.NumStoryMissions(), 3);
    EXPECT_EQ(sites.NumGeneratedMissions(), 2);
    EXPECT_EQ(OccupiedSlots(), 5);
    // Story offers first, each a child of the city lying on its slot.
    for (int i = 0; i < 5; ++i) {
        const auto& icon = sites.SpawnedIcons()[static_cast<size_t>(i)];
        EXPECT_EQ(Offer(icon).story() == StoryBound::Story, i < 3) << i;
        EXPECT_EQ(icon.Get()->GetTransform().Parent(), &root->GetTransform());
        EXPECT_TRUE(icon.Get()->GetTransform().Position() == Offer(icon).slot()->GetPos());
        // A use count of 1 on each of the five means no template was drawn twice, although three
        // story offers come from four story templates and two generated ones from another four.
        EXPECT_EQ(Offer(icon).missionData()->mission->used(), 1);
    }
    // A full map takes nothing more.
    sites.SpawnAvailableMissions(1, 0);
    EXPECT_EQ(sites.NumSites(), 5);
    // A full map has to stop before it asks for a slot. Asking with none free logs an error, as
    // the harbour case below shows.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The total of five is reached only with story offers on the map. Generated ones alone end at
// four, even though four of the eight slots are still free here.
TEST_F(CitySiteManagerTest, WithoutStoryTemplatesTheMapHoldsFourGeneratedOffersAndNoFifth) {
    AddSlots(8);
    AddGeneratedTemplates();
    InitSites();
    sites.SpawnAvailableMissions(1, 0);
    EXPECT_EQ(sites.NumSites(), 4);
    EXPECT_EQ(sites.NumGeneratedMissions(), 4);
    EXPECT_EQ(OccupiedSlots(), 4);
}

TEST_F(CitySiteManagerTest, GeneratedOffersComeNormalHardEasyNormal) {
    AddSlots(8);
    AddGeneratedTemplates();
    InitSites();
    EXPECT_EQ(sites.ComputeDifficulty(), Difficulty::Normal);
    sites.SpawnAvailableMissions(1, 0);
    std::vector<Difficulty> made;
    for (const auto& icon : sites.SpawnedIcons()) made.push_back(Offer(icon).difficulty());
    EXPECT_EQ(made,
              (std::vector{Difficulty::Normal, Difficulty::Hard, Difficulty::Easy, Difficulty::Normal}));
    // Removing the Hard one asks for Hard again.
    sites.DestroySpawnedSite(sites.SpawnedIcons()[1].Get());
    // Normal, Easy and Normal are left, so the next difficulty follows from the gap the removal
    // made and does not simply carry on from the last offer placed.
    EXPECT_EQ(sites.ComputeDifficulty(), Difficulty::Hard);
}

TEST_F(CitySiteManagerTest, ANamedSlotTakesOnlyTheTemplateThatAsksForItAndOnlyOnce) {
    AddSlots(3);
    // The reference is kept so that the offer's slot can be compared by address below. UID 9 keeps
    // clear of the UIDs AddSlots gives out.
    CitySiteSlot& harbour = AddSlot(9, SlotType::Normal, "Harbour");
    Mission story = MakeMission(100, 1, E_MissionType::KillZombies, StoryBound::Story, {"alley"});
    story.specialSlot = "Harbour";
    tables.missions->m_Data.push_back(story);
    AddGeneratedTemplates();
    InitSites();
    sites.SpawnAvailableMissions(1, 0);
    // One story offer on the harbour; the second one finds it taken and the story loop stops.
    ASSERT_EQ(sites.NumStoryMissions(), 1) << log.Text();
    EXPECT_EQ(Offer(sites.SpawnedIcons()[0]).slot(), &harbour);
    // The single story template is drawn again for the second story offer and asks for the same
    // slot name, hence one error carrying that name.
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "CityMissionSlotManager: Can't find any free slot! Requested name: Harbour"),
              1)
        << log.Text();
    // Generated offers take the three unnamed slots, never the named one; the fourth finds none.
    EXPECT_EQ(sites.NumGeneratedMissions(), 3);
    // Starts at 1 because entry 0 is the story offer on the harbour.
    for (size_t i = 1; i < sites.SpawnedIcons().size(); ++i)
        EXPECT_TRUE(Offer(sites.SpawnedIcons()[i]).slot()->m_SlotName.empty());
    // The text matches with or without a name after it: one error for Harbour plus one for the
    // fourth generated offer, which asks with an empty name.
    EXPECT_EQ(log.Count(LogLevel::Error, "Requested name: "), 2) << log.Text();
}

TEST_F(CitySiteManagerTest, AnUnnamedSlotOpensAtItsStoryId) {
    // The normal slot opens at 3, so chapters 1 and 2 place nothing, while 3 and 4 place one
    // offer. One is also the most possible, as the other slot is a landing place and takes no
    // mission.
    const struct {
        int storyId;
        int placed;
    } cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyId);
        // A new city, generator and site manager for each case, so no taken slot or history
        // reaches the next one.
        root = &engine::SceneObject::Create("City");
        AddSlot(1, SlotType::Normal, "", 3);
        AddSlot(2, SlotType::ChopperMission);
        // The template takes the chapter under test, which leaves the slot's opening chapter as
        // the one thing that can refuse the offer.
        tables.missions->m_Data = {MakeMission(200, c.storyId, E_MissionType::KillZombies, StoryBound::None)};
        game::MissionManager generator;
        generator.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(1)));
        game::CitySiteManager map;
        map.Init(root, &generator, Templates());
        map.SpawnAvailableMissions(c.storyId, 0);
        EXPECT_EQ(map.NumSites(), c.placed);
    }
}

TEST_F(CitySiteManagerTest, AFixedWallClockRepeatsTheSlots) {
    AddSlots(8);
    AddGeneratedTemplates();
    const auto slotsChosen = [&] {
        // Every run uses the same slots under `root`, so those taken by the run before must be
        // freed or the second draw would have fewer to choose from. It reads them through `sites`,
        // which is why InitSites has to come before the first call.
        for (const auto& slot : sites.slotManager().slots()) slot.Get()->FreeSlot();
        game::MissionManager generator;
        generator.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(3)));
        game::CitySiteManager map;
        map.Init(root, &generator, Templates());
        map.SpawnAvailableMissions(1, 0);
        std::vector<int> uids;
        for (const auto& icon : map.SpawnedIcons()) uids.push_back(Offer(icon).slot()->m_UID);
        return uids;
    };
    InitSites();
    const std::vector<int> first = slotsChosen();
    // Makes sure that the comparisons below are not between two empty lists.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(slotsChosen(), first);
    // If kWallClock is changed, the two draws may happen to agree, and this offset then needs
    // another value.
    engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(kWallClock + 1));
    std::vector<int> other = slotsChosen();
    EXPECT_NE(other, first);  // another second, another draw (fixed for this pair of clocks)
}

TEST_F(CitySiteManagerTest, ARemovedSiteFreesItsSlotAndLeavesTheTypeHistory) {
    AddSlots(5);
    AddGeneratedTemplates();
    InitSites();
    sites.SpawnAvailableMissions(1, 0);
    ASSERT_EQ(sites.NumSites(), 4);
    // A copy of the Ref, not a reference into the list, because the removal takes the entry out.
    // The slot and the type are read beforehand for the same reason.
    const engine::Ref<CitySiteIcon> first = sites.SpawnedIcons()[0];
    CitySiteSlot* slot = Offer(first).slot();
    const E_MissionType type = Offer(first).missionType();
    sites.DestroySpawnedSite(first.Get());
    EXPECT_EQ(sites.NumSites(), 3);
    EXPECT_FALSE(slot->occupied());
    EXPECT_FALSE(first.Get()->Owner().ActiveSelf());  // hidden at once
    ASSERT_FALSE(missions.missionTypeHistory().empty());
    EXPECT_EQ(missions.missionTypeHistory().front().m_MissionType, type);
    // The history entry itself stays after the removal; what falls to 0 is its count of offers on
    // the map.
    EXPECT_EQ(missions.missionTypeHistory().front().m_ActuallyOnMap, 0);
    // The icon's object is destroyed when the frame ends. Until then it exists but is inactive, so
    // the Ref turns null only after this step.
    Step();
    EXPECT_TRUE(first.IsNull());
    // An icon that is not on the list changes nothing.
    sites.DestroySpawnedSite(nullptr);
    EXPECT_EQ(sites.NumSites(), 3);
}

TEST_F(CitySiteManagerTest, TheHelicopterTakesAFreeChopperSlotWhateverItsStoryId) {
    AddSlots(2);
    // An opening chapter of 50 would keep a mission out of this slot in chapter 1, but the
    // helicopter ignores it. The named Roof is passed over, and the normal slots are no fallback.
    CitySiteSlot& pad = AddSlot(7, SlotType::ChopperMission, "", 50);
    AddSlot(8, SlotType::ChopperMission, "Roof");
    InitSites();
    EXPECT_EQ(sites.GetSlotForHelicopter(), &pad);
    // GetSlotForHelicopter marks the slot as taken itself; the caller does not have to.
    EXPECT_TRUE(pad.occupied());
    // The only unnamed landing place is taken now.
    EXPECT_EQ(sites.GetSlotForHelicopter(), nullptr);
}

TEST_F(CitySiteManagerTest, TheDailyRewardOfferIsGeneratedButNeverPlaced) {
    AddSlots(5);
    // The template is of chapter 1 and still serves the request made for chapter 2 below.
    tables.missions->m_Data = {MakeMission(300, 1, E_MissionType::KillZombies, StoryBound::DailyReward)};
    InitSites();
    sites.SpawnDailyRewardMission(1, 0);  // the first chapter has none
    // The level history shows whether a mission was generated at all, which NumSites cannot tell
    // because this offer is never placed.
    EXPECT_TRUE(missions.levelHistory().empty());
    sites.SpawnDailyRewardMission(2, 0);
    EXPECT_EQ(missions.levelHistory().size(), 1u);
    EXPECT_EQ(sites.NumSites(), 0);
    EXPECT_EQ(OccupiedSlots(), 0);
}

TEST_F(CitySiteManagerTest, AnOfferWithoutItsIconTemplateIsNotPlacedAndFreesItsSlot) {
    AddSlots(5);
    AddStoryTemplates(1);
    AddGeneratedTemplates();
    game::CitySiteManager::IconTemplates templates = Templates();
    templates.mission = nullptr;
    InitSites(std::move(templates));
    sites.SpawnAvailableMissions(1, 0);
    // The story offers have their template; the first generated offer has none, and filling stops.
    EXPECT_EQ(sites.NumStoryMissions(), 3) << log.Text();
    EXPECT_EQ(sites.NumGeneratedMissions(), 0);
    // The failed offer had already been given a slot, so a count of 4 here would mean that it was
    // not handed back.
    EXPECT_EQ(OccupiedSlots(), 3);
    // One error and not two: the filling ends at the first failure instead of trying the second
    // generated offer.
    EXPECT_EQ(log.Count(LogLevel::Error, "no icon template City/CityMissionIcon"), 1) << log.Text();
    // A template without a CitySiteIcon is no icon either.
    game::CitySiteManager::IconTemplates bare = Templates();
    bare.mission = engine::Prefab::FromText(R"({"name": "Bare"})", "Bare");
    game::CitySiteManager other;
    root = &engine::SceneObject::Create("City");
    AddSlots(2);
    other.Init(root, &missions, std::move(bare));
    EXPECT_FALSE(other.SpawnMission(
        std::make_unique<CityMissionInfo>(missions.GenerateMission(1, false, Difficulty::Easy)), 1, 0, -1));
    EXPECT_EQ(other.NumSites(), 0);
    // OccupiedSlots() reads the slots of `sites`, so those of `other` are checked directly.
    for (const auto& slot : other.slotManager().slots()) EXPECT_FALSE(slot.Get()->occupied());
    EXPECT_EQ(log.Count(LogLevel::Error, "has no CitySiteIcon"), 1) << log.Text();
}

TEST_F(CitySiteManagerTest, MissingTemplatesAreLoggedWithTheirPaths) {
    game::CitySiteManager map;
    map.Init(root, &missions);  // the shipped data may hold none of them yet
    for (const char* path :
         {game::CitySiteManager::kSpecialIconPath, game::CitySiteManager::kMissionIconPath,
          game::CitySiteManager::kStoryMissionIconPath, game::CitySiteManager::kBonusIconPath}) {
        const bool shipped = engine::Resources::Load<engine::Prefab>(path) != nullptr;
        // Holds whether or not the data has the template: a path that loads must log nothing, and
        // one that does not must be named in an error.
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("can't load the icon template ") + path) > 0,
                  !shipped)
            << path;
    }
}

TEST_F(CitySiteManagerTest, SavingAndLoadingKeepsEveryOfferOnItsSlot) {
    AddSlots(8);
    AddStoryTemplates(3);
    AddGeneratedTemplates();
    InitSites();
    sites.SpawnAvailableMissions(1, 0);
    ASSERT_EQ(sites.NumSites(), 5);
    DataFileJSON file;
    sites.Save(file);
    // Offers are numbered from 1 without gaps. The bare key holds the slot's UID, and the offer's
    // fields add their name to it, as in Icon3_Level.
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(file.KeyExists("Icon" + std::to_string(n) + "_")) << n;
    EXPECT_FALSE(file.KeyExists("Icon6_"));

    // The next visit: the same city, a new generator and site manager.
    engine::SceneObject* before = root;
    root = &engine::SceneObject::Create("City");
    // The saved offers find their slots by UID alone, so the new city has to be built with the
    // same ones.
    AddSlots(8);
    game::MissionManager generator;
    // Both generators work on the same tables, which is what lets the missions and levels be
    // compared directly further down.
    generator.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(3)));
    game::CitySiteManager next;
    next.Init(root, &generator, Templates());
    next.Load(file, 1, 0, 7);
    ASSERT_EQ(next.NumSites(), 5) << log.Text();
    std::map<int, const CityMissionInfo*> loaded;
    for (const auto& icon : next.SpawnedIcons()) loaded[Offer(icon).slot()->m_UID] = &Offer(icon);
    root = before;
    const std::map<int, const CityMissionInfo*> saved = OffersBySlot();
    ASSERT_EQ(loaded.size(), saved.size());
    for (const auto& [uid, offer] : saved) {
        SCOPED_TRACE(uid);
        // Must stop the test when the UID is missing, since loaded[uid] would then insert a null
        // pointer and the next line would dereference it.
        ASSERT_TRUE(loaded.count(uid));
        const CityMissionInfo& back = *loaded[uid];
        EXPECT_EQ(back.missionData()->mission, offer->missionData()->mission);
        EXPECT_EQ(back.level(), offer->level());
        EXPECT_EQ(back.levelPreview(), offer->levelPreview());
        EXPECT_EQ(back.difficulty(), offer->difficulty());
        EXPECT_EQ(back.caption(), offer->caption());
        EXPECT_EQ(back.objective(), offer->objective());
        EXPECT_EQ(back.description(), offer->description());
        EXPECT_EQ(back.successText(), offer->successText());
        EXPECT_EQ(back.failText(), offer->failText());
        EXPECT_TRUE(loaded[uid]->slot()->occupied());
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CitySiteManagerTest, LoadingReplacesThePlacedOffersAndDropsTheDamagedOnes) {
    AddSlots(6);
    AddSlot(20, SlotType::ChopperMission);
    AddStoryTemplates(1);
    AddGeneratedTemplates();
    InitSites();
    sites.SpawnAvailableMissions(1, 0);
    ASSERT_EQ(sites.NumSites(), 5);
    DataFileJSON file;
    sites.Save(file);
    const int keptSlot = file.GetInt("Icon1_", -1);
    // Each of the four entries is damaged in a different way, and Icon1_ stays whole: 5 saved less
    // 4 dropped leaves 1. This UID does exist, but its slot is of the wrong type.
    file.SetInt("Icon2_", 20);               // a landing place
    file.SetString("Icon3_Level", "Start");  // no level of the table
    file.SetInt("Icon4_Difficulty", 7);
    // Icon1_ is loaded first and takes the slot, so it is the later entry that gives way.
    file.SetInt("Icon5_", file.GetInt("Icon1_", -1));  // the slot of the first offer again
    // Loads into the manager that still holds the five offers. Their slots have to be freed first,
    // or Icon1_ would find its own slot taken by the offer it was saved from.
    sites.Load(file, 1, 0, 7);
    ASSERT_EQ(sites.NumSites(), 1) << log.Text();
    EXPECT_EQ(Offer(sites.SpawnedIcons()[0]).slot()->m_UID, keptSlot);
    // Covers both the slots of the replaced offers and those a dropped entry may have taken before
    // it failed.
    EXPECT_EQ(OccupiedSlots(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "is dropped"), 4) << log.Text();
    for (const char* key : {"'Icon2_'", "'Icon3_'", "'Icon4_'", "'Icon5_'"})
        EXPECT_EQ(log.Count(LogLevel::Error, key), 1) << key << log.Text();
    // The offers placed before are gone once the frame ends.
    Step();
    int icons = 0;
    // Counts icons in the scene and not in the manager's list, so a replaced offer whose object
    // was left behind in the city would be noticed.
    for (engine::Transform* child : root->GetTransform().Children())
        icons += child->GetComponent<CitySiteIcon>() != nullptr ? 1 : 0;
    EXPECT_EQ(icons, 1);
}

}  // namespace
