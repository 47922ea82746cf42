// The mission generator: which template, level and texts an offer gets, the three histories and
// their caps, the use counts of unique story templates, and the generator's state in the city
// document.

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "game/city/CityMissionInfo.h"
#include "game/core/DataFileJSON.h"

namespace {

using engine::LogLevel;
using game::DataFileJSON;
using game::E_MissionType;
using game::MissionManager;

// Each test fills the mission table, initialises the manager and asks it for offers. The manager
// works on the fixture's tables themselves, so an edit made after Init shows in the next offer.
// Use counts live in the templates (m_Used) and the histories in the manager: a second manager on
// the same tables starts with empty histories but sees the uses already counted.
class MissionManagerTest : public test::CityTest {
protected:
    MissionManagerTest() {
        MakeGame(1, 0);
        tables = MakeTables();
        // Story id 1 opens "alley" and "roof", while "docks" waits for 3. "roof" has no previews,
        // so an offer there has an empty preview name.
        tables.levels->m_Data = {{"alley", 1, {"AlleyA", "AlleyB"}}, {"roof", 1, {}}, {"docks", 3, {"Docks1"}}};
        Story chapter;
        chapter.id = 1;
        // The chapter is done at two missions, and it asks for a rank because rankToProgress is
        // above 0. The dependent templates' test changes that value.
        chapter.missionsRequired = 2;
        chapter.rankToProgress = 3;
        tables.stories->m_Data = {chapter};
    }

    // The captions are the text ids the manager may take as existing; the number given to
    // GeneratedCaptions is how many sets of generated texts there are to draw from.
    void Init(std::set<int> captions = GeneratedCaptions(2)) {
        manager.Init(tables.missions, tables.levels, tables.stories, Captions(std::move(captions)));
    }

    // Generates and "places" the offer as the site manager does (a use of its template).
    std::unique_ptr<game::CityMissionInfo> Place(bool story, Difficulty difficulty = Difficulty::Normal) {
        auto data = manager.GenerateMission(1, story, difficulty);
        // Null means that no template or no text was found. It is passed on, so a caller can place
        // offers until none is left.
        if (!data) return nullptr;
        auto offer = std::make_unique<game::CityMissionInfo>(std::move(data));
        // Unique templates depend on this call: without the counted use the same one could be
        // offered again.
        offer->MarkAsUsed();
        return offer;
    }

    Tables tables{};
    MissionManager manager;
};

TEST_F(MissionManagerTest, TheTemplateIsTheFirstWhoseTypeWeighsLeast) {
    // Uids 1 and 2 share a type, so a choice between them shows the table's order, while uid 3
    // shows the weight of the type.
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::None),
                               MakeMission(2, 1, E_MissionType::KillZombies, StoryBound::None),
                               MakeMission(3, 1, E_MissionType::TimeDefense, StoryBound::None)};
    Init();
    auto first = manager.GenerateMission(1, false, Difficulty::Normal);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mission->uid(), 1) << "empty history: the first template";
    auto second = manager.GenerateMission(1, false, Difficulty::Normal);
    ASSERT_NE(second, nullptr);
    // The first offer left one kill zombies entry on the map (3), while time defense has none (0),
    // so uid 3 wins although it stands last.
    EXPECT_EQ(second->mission->uid(), 3) << "kill zombies now scores 3";

    // On the map an entry weighs 3, off the map 1; two entries off the map (2) beat one on it (3).
    EXPECT_EQ(manager.MissionTypeScore(E_MissionType::KillZombies), 3);
    EXPECT_EQ(manager.MissionTypeScore(E_MissionType::TimeDefense), 3);
    EXPECT_EQ(manager.MissionTypeScore(E_MissionType::CarryResources), 0);
    ASSERT_NE(manager.GenerateMission(1, false, Difficulty::Normal), nullptr);  // kill zombies again (tie, first)
    // Two entries on the map weigh 3 + 3.
    EXPECT_EQ(manager.MissionTypeScore(E_MissionType::KillZombies), 6);
    // Each call takes one entry off the map, so two are needed: 6 becomes 4, then 2.
    manager.MissionRemovedFromActiveList(E_MissionType::KillZombies);
    manager.MissionRemovedFromActiveList(E_MissionType::KillZombies);
    EXPECT_EQ(manager.MissionTypeScore(E_MissionType::KillZombies), 2);
    auto next = manager.GenerateMission(1, false, Difficulty::Normal);
    ASSERT_NE(next, nullptr);
    // Kill zombies (2) now beats time defense (3), although it has been offered twice as often.
    EXPECT_EQ(next->mission->missionType, E_MissionType::KillZombies);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MissionManagerTest, LeavingTheMapMovesTheOldestEntryOfTheTypeToTheOldestEnd) {
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::None),
                               MakeMission(2, 1, E_MissionType::TimeDefense, StoryBound::None)};
    Init();
    // Scores decide the order of the three: both types start at 0 and the first template wins,
    // then time defense (0 against 3), then a tie at 3 goes to the first again.
    for (int i = 0; i < 3; ++i) ASSERT_NE(manager.GenerateMission(1, false, Difficulty::Normal), nullptr);
    // KillZombies, TimeDefense, KillZombies.
    manager.MissionRemovedFromActiveList(E_MissionType::TimeDefense);
    // A reference, not a copy: the checks after the second removal read the manager's current
    // history through it.
    const auto& history = manager.missionTypeHistory();
    ASSERT_EQ(history.size(), 3u);
    // Index 0 is the oldest end, the first to be dropped when the history passes its cap. The
    // entry that left the map moves there ahead of the two still on it, which keep their order.
    EXPECT_EQ(history[0].m_MissionType, E_MissionType::TimeDefense);
    EXPECT_EQ(history[0].m_ActuallyOnMap, 0);
    EXPECT_EQ(history[1].m_MissionType, E_MissionType::KillZombies);
    EXPECT_EQ(history[2].m_ActuallyOnMap, 1);
    // The type has an entry, but it is off the map already. The call must not take an entry of
    // another type instead, so kill zombies stays at 1.
    manager.MissionRemovedFromActiveList(E_MissionType::TimeDefense);  // none on the map any more
    EXPECT_EQ(history[0].m_ActuallyOnMap, 0);
    EXPECT_EQ(history[1].m_ActuallyOnMap, 1);
    manager.MissionRemovedFromActiveList(nullptr);  // no offer: ignored
}

TEST_F(MissionManagerTest, HistoriesKeepTheirNewestEntriesUpToTheirCaps) {
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::None),
                               MakeMission(2, 1, E_MissionType::TimeDefense, StoryBound::None)};
    Init();
    // Nine offers exceed all three caps: six types, six texts and five levels.
    for (int i = 0; i < 9; ++i) ASSERT_NE(manager.GenerateMission(1, false, Difficulty::Normal), nullptr);
    EXPECT_EQ(manager.missionTypeHistory().size(), 6u);
    EXPECT_EQ(manager.textHistory().size(), 6u);
    EXPECT_EQ(manager.levelHistory().size(), 5u);

    // A damaged document with longer histories loads their newest entries.
    DataFileJSON file;
    // The counters in the document start at 1. Of nine entries the caps keep 4 to 9 for types and
    // texts and 5 to 9 for levels, so the oldest type kept is 4 % 4 = 0 with an on-map value of 4
    // % 2 = 0.
    for (int n = 1; n <= 9; ++n) {
        file.SetInt("MissionTypeHistory_Type" + std::to_string(n), n % 4);
        file.SetInt("MissionTypeHistory_OnMap" + std::to_string(n), n % 2);
        file.SetInt("MissionTextHistory" + std::to_string(n), 100 + n);
        file.SetString("MissionLevelHistory" + std::to_string(n), "level" + std::to_string(n));
    }
    // Counter 10 is missing. Were 11 read all the same, "after a gap" would be the newest level
    // and push "level5" out.
    file.SetString("MissionLevelHistory11", "after a gap");  // reading stops at the first missing counter
    // The manager still holds the histories of its nine offers. The exact lists expected below
    // show that loading replaces them instead of adding to them.
    manager.Load(file);
    ASSERT_EQ(manager.missionTypeHistory().size(), 6u);
    EXPECT_EQ(static_cast<int>(manager.missionTypeHistory().front().m_MissionType), 4 % 4);
    EXPECT_EQ(manager.missionTypeHistory().front().m_ActuallyOnMap, 0);
    EXPECT_EQ(manager.textHistory(), (std::vector<int>{104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(manager.levelHistory(), (std::vector<std::string>{"level5", "level6", "level7", "level8", "level9"}));

    // What was saved comes back exactly.
    DataFileJSON saved;
    manager.Save(saved);
    // A separate manager with empty histories, so that what it holds after the load can come only
    // from the document.
    MissionManager other;
    other.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(2)));
    other.Load(saved);
    EXPECT_EQ(other.textHistory(), manager.textHistory());
    EXPECT_EQ(other.levelHistory(), manager.levelHistory());
    ASSERT_EQ(other.missionTypeHistory().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(other.missionTypeHistory()[i].m_MissionType, manager.missionTypeHistory()[i].m_MissionType);
        EXPECT_EQ(other.missionTypeHistory()[i].m_ActuallyOnMap, manager.missionTypeHistory()[i].m_ActuallyOnMap);
    }

    // A document without any of the keys clears histories that were full, as a new game's document
    // must.
    DataFileJSON empty;
    other.Load(empty);
    EXPECT_TRUE(other.missionTypeHistory().empty());
    EXPECT_TRUE(other.textHistory().empty());
    EXPECT_TRUE(other.levelHistory().empty());
}

TEST_F(MissionManagerTest, UniqueStoryTemplatesAreOfferedOncePerChapterAlsoAfterSaveAndLoad) {
    tables.missions->m_Data = {
        MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::Story, {"alley"}, true),
        MakeMission(2, 1, E_MissionType::TimeDefense, StoryBound::Story, {"alley"}, true),
        MakeMission(3, 1, E_MissionType::ProtectObjects, StoryBound::Story, {"alley"}, false),
        MakeMission(4, 1, E_MissionType::CarryResources, StoryBound::None, {"alley"}),
    };
    // Index 1 is uid 2. The other templates keep the difficulty they were made with.
    tables.missions->m_Data[1].difficulty = Difficulty::Hard;
    Init();
    // Easy is asked for both story offers so that it differs from either template's own
    // difficulty, Normal or Hard.
    auto first = Place(true, Difficulty::Easy);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->missionData()->mission->uid(), 1);
    EXPECT_EQ(first->difficulty(), Difficulty::Normal) << "a story offer takes its template's difficulty";
    auto second = Place(true, Difficulty::Easy);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->missionData()->mission->uid(), 2);
    EXPECT_EQ(second->difficulty(), Difficulty::Hard);

    DataFileJSON file;
    manager.Save(file);
    // Uses are saved as numbered pairs, the uid under one key and its count under the other. The
    // number is a counter and not the uid, though the two agree here; further down, counter 1
    // holds uid 77.
    EXPECT_EQ(file.GetInt("MissionFlowDataUid1", 0), 1);
    EXPECT_EQ(file.GetInt("MissionFlowData1", 0), 1);
    EXPECT_EQ(file.GetInt("MissionFlowDataUid2", 0), 2);
    EXPECT_FALSE(file.KeyExists("MissionFlowData3")) << "use counts of templates that are not unique are not kept";

    // The counts sit in the shared table, not in the manager. Unless they are cleared, the new
    // manager would pass over uids 1 and 2 even if loading restored nothing.
    for (Mission& mission : tables.missions->m_Data) mission.m_Used = 0;  // a new visit of the city
    MissionManager next;
    next.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(2)));
    next.Load(file);
    // Asking repeatedly shows that a template that is not unique does not run out, while the two
    // restored uses keep uids 1 and 2 away each time.
    for (int i = 0; i < 3; ++i) {
        auto offer = next.GenerateMission(1, true, Difficulty::Normal);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->mission->uid(), 3) << "only the story template that is not unique is left";
    }
    auto generated = next.GenerateMission(1, false, Difficulty::Easy);
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->mission->uid(), 4) << "story templates are never generated offers";
    // Unlike a story offer, a generated one takes the difficulty that was asked for.
    EXPECT_EQ(generated->difficulty, Difficulty::Easy);

    // A saved uid may no longer be in the tables. It costs one warning and the load goes on.
    DataFileJSON unknown;
    unknown.SetInt("MissionFlowDataUid1", 77);
    unknown.SetInt("MissionFlowData1", 1);
    next.Load(unknown);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Can't find mission with loaded uid: 77"), 1) << log.Text();
}

TEST_F(MissionManagerTest, DependentTemplatesOpenOnceTheChapterIsDoneWhileItAsksForARank) {
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::Dependent),
                               MakeMission(2, 1, E_MissionType::KillZombies, StoryBound::DailyReward),
                               MakeMission(3, 7, E_MissionType::KillZombies, StoryBound::DailyReward)};
    // The chapter needs two missions, so progress 0 and 1 offer nothing while 2 and 5 do. In the
    // last case the progress is enough, but with rankToProgress 0 the chapter asks for no rank and
    // the template stays closed.
    const struct {
        int progress, rankToProgress;
        bool offered;
    } cases[] = {{0, 3, false}, {1, 3, false}, {2, 3, true}, {5, 3, true}, {2, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << " " << c.rankToProgress);
        // The manager reads the progress from the running game's player, not from an argument, so
        // it has to be set before the offer is generated.
        game::Game::Instance()->PlayerPersistentInfo().PlayerData.Params.m_ChapterProgress = c.progress;
        tables.stories->m_Data[0].rankToProgress = c.rankToProgress;
        // A new manager for each case, so no history carries over from the one before.
        MissionManager fresh;
        fresh.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(1)));
        auto offer = fresh.GenerateMission(1, false, Difficulty::Normal);
        EXPECT_EQ(offer != nullptr, c.offered);
        // Daily-reward templates qualify whatever their story id; the first is taken.
        auto daily = fresh.GenerateDailyRewardMission(1, false, Difficulty::Normal);
        ASSERT_NE(daily, nullptr);
        EXPECT_EQ(daily->mission->uid(), 2);
        // None of the three templates is bound to the chopper, and neither dependent nor
        // daily-reward ones stand in for it.
        EXPECT_EQ(fresh.GenerateChopperMission(1, false, Difficulty::Normal), nullptr);
    }
}

TEST_F(MissionManagerTest, LevelsAndTextsAvoidTheirHistories) {
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::None, {"roof"}),
                               MakeMission(2, 1, E_MissionType::KillZombies, StoryBound::None)};
    // Both templates are of one type and always tie, so the first loop gets only the one bound to
    // "roof". Its single level comes back although it is in the level history: the history ranks
    // the choices but does not forbid them.
    Init(GeneratedCaptions(3));
    // A template with one level always gets it; it has no previews.
    for (int i = 0; i < 3; ++i) {
        auto offer = manager.GenerateMission(1, false, Difficulty::Normal);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->level, "roof");
        EXPECT_EQ(offer->levelPreview, "");
        // The caption of an offer is the newest entry of the text history, and the fail text of a
        // generated set has the id 8 above its caption.
        EXPECT_EQ(offer->texts.caption(), manager.textHistory().back());
        EXPECT_EQ(offer->texts.fail(), offer->texts.caption() + 8);
    }
    // Three draws over three text sets: each caption once, none twice in a row of three.
    std::set<int> captions(manager.textHistory().begin(), manager.textHistory().end());
    // With three sets and three draws, a caption used once scores worse than one not yet used, so
    // all three turn up.
    EXPECT_EQ(captions.size(), 3u);

    // A template without a level list takes the levels open at its story id: never "docks" (3).
    tables.missions->m_Data.erase(tables.missions->m_Data.begin());
    // The remaining template names no levels. Draws are partly random, so twenty of them give
    // "docks" ample chance to appear if the story id were ignored.
    for (int i = 0; i < 20; ++i) {
        auto offer = manager.GenerateMission(1, false, Difficulty::Normal);
        ASSERT_NE(offer, nullptr);
        EXPECT_NE(offer->level, "docks");
        const Level* level = tables.levels->FindInfo(offer->level);
        ASSERT_NE(level, nullptr);
        // "alley" must come with one of its own two previews; "roof" has none to compare with.
        if (!level->preview.empty()) {
            EXPECT_NE(std::find(level->preview.begin(), level->preview.end(), offer->levelPreview), level->preview.end());
        }
    }
    // A level that was never offered has no entry in the history and scores 0.
    EXPECT_EQ(manager.LevelScore("docks"), 0);
}

TEST_F(MissionManagerTest, ATemplateWithoutTextsGivesNoOfferAndLeavesTheHistories) {
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::CarryResources, StoryBound::None, {"alley"})};
    // No generated text exists and the template brings none of its own, so the search fails at the
    // text, after a template has been found.
    Init(GeneratedCaptions(0));
    EXPECT_EQ(manager.GenerateMission(1, false, Difficulty::Normal), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "CityMissionManager.FindNewMission: No text found for missionType : Carry Resources"), 1)
        << log.Text();
    // A failed attempt must leave no entry, or its type, text or level would weigh on later
    // choices without an offer on the map.
    EXPECT_TRUE(manager.missionTypeHistory().empty());
    EXPECT_TRUE(manager.textHistory().empty());
    EXPECT_TRUE(manager.levelHistory().empty());

    // Its own texts serve it.
    game::MissionTexts own;
    own.m_Caption = 42;
    // The text is added to the table after Init and the next offer finds it without another Init.
    tables.missions->m_Data[0].texts = {own};
    auto offer = manager.GenerateMission(1, false, Difficulty::Normal);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->texts.caption(), 42);
}

TEST_F(MissionManagerTest, WithoutTablesNothingIsOfferedAndNothingMoreIsLogged) {
    // With null tables each call has to return null or do nothing, saving and loading included.
    // The count at the end covers errors and warnings together.
    manager.Init(nullptr, nullptr, nullptr, Captions({}));
    EXPECT_EQ(manager.GenerateMission(1, true, Difficulty::Normal), nullptr);
    EXPECT_EQ(manager.GenerateMission(1, false, Difficulty::Normal), nullptr);
    EXPECT_EQ(manager.GenerateDailyRewardMission(2, false, Difficulty::Normal), nullptr);
    EXPECT_EQ(manager.GetStoryChapterInfo(1), nullptr);
    DataFileJSON file;
    manager.Save(file);
    manager.Load(file);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST_F(MissionManagerTest, AFixedWallClockRepeatsTheDraws) {
    tables.missions->m_Data = {MakeMission(1, 1, E_MissionType::KillZombies, StoryBound::None)};
    const auto draws = [this] {
        // Each run gets its own copy of the level table, so nothing the first run might change in
        // it can reach the second. The mission table is shared, but its use counts stay as they
        // are because the offers are not placed.
        game::MissionGraphicData& levels = engine::SceneObject::Create("Levels").AddComponent<game::MissionGraphicData>();
        levels.m_Data = tables.levels->m_Data;
        MissionManager fresh;
        fresh.Init(tables.missions, &levels, tables.stories, Captions(GeneratedCaptions(4)));
        std::vector<std::string> out;
        for (int i = 0; i < 8; ++i) {
            auto offer = fresh.GenerateMission(1, false, Difficulty::Normal);
            // Level, preview and caption are joined into one text, such as "alley/AlleyB/" and the
            // caption's id, so a difference in any of the three fails the comparison.
            out.push_back(offer->level + "/" + offer->levelPreview + "/" + std::to_string(offer->texts.caption()));
        }
        return out;
    };
    // Both runs start with empty histories at the same clock time. Eight offers over two levels
    // and four text sets leave room for the runs to differ if the draws were not seeded from the
    // clock.
    EXPECT_EQ(draws(), draws());
}

// The shipped tables, chapter 1: the generator's part of filling a map of five sites.
TEST_F(MissionManagerTest, TheShippedFirstChapterOffersThreeStoryMissionsThenGeneratedOnes) {
    // This is the manager's own Init without arguments, not the fixture's: it finds the shipped
    // tables itself, and the ones made in the constructor play no part.
    manager.Init();
    ASSERT_NE(manager.missionData(), nullptr) << log.Text();
    // The loop below stops at the first null. It ends because each placed offer uses up a unique
    // template; a story template that is not unique would be offered again and again.
    std::vector<std::unique_ptr<game::CityMissionInfo>> map;
    while (auto offer = Place(true)) map.push_back(std::move(offer));
    EXPECT_EQ(map.size(), 3u);
    std::set<int> uids;
    for (const auto& offer : map) {
        EXPECT_EQ(offer->story(), StoryBound::Story);
        uids.insert(offer->missionData()->mission->uid());
    }
    EXPECT_EQ(uids.size(), 3u) << "three different unique story missions";
    // The site manager asks for generated offers with the difficulties Normal, Hard, Easy, Normal.
    for (Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard}) {
        // With the story templates used up, generated offers fill the two sites left of five, and
        // each keeps the difficulty asked for.
        auto offer = Place(false, difficulty);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->story(), StoryBound::None);
        EXPECT_EQ(offer->difficulty(), difficulty);
        EXPECT_EQ(offer->level(), "underpass");
        EXPECT_NE(offer->levelPreview(), "");
        map.push_back(std::move(offer));
    }
    EXPECT_EQ(map.size(), 5u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
