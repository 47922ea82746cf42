// The shipped city tables: every template plays a variant of a shipped level, the chapters run
// 1, 2, 3 and the endless 5, and every text they name exists in all seven languages. And the
// singleton over the template: loaded once for the run, a damaged template logged once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CityFixture.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/DataPath.h"
#include "engine/data/SceneLoader.h"

namespace {

using engine::LogLevel;
using game::CityGameplayData;
using game::E_MissionType;
using Json = nlohmann::ordered_json;

class CityContentTest : public test::CityTest {};

// A missing file gives a null value, while malformed text throws. The last argument lets the scene
// files contain comments.
Json ReadScene(const std::string& name) {
    std::ifstream in(std::string(KORVANTH_DATA_DIR) + "/Scenes/" + name + ".json");
    if (!in) return Json();
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, true, true);
}

// Whether the scene has a flow-support object of that mission type with a variant of that name.
bool PlaysVariant(const Json& node, const std::string& type, const std::string& subtype) {
    // value() throws on anything but an object, so a null from ReadScene must not be passed in
    // unless the test is meant to fail on it.
    for (const Json& component : node.value("components", Json::array())) {
        if (component.value("type", "") != "GameFlowSupport") continue;
        // A component without a MissionType field counts as KillZombies, so scenes that leave the
        // field out still match that type.
        if (component.value("fields", Json::object()).value("MissionType", "KillZombies") != type) continue;
        // Only direct children of the object that carries the component count as variants; the
        // same name deeper down or elsewhere does not.
        for (const Json& child : node.value("children", Json::array()))
            if (child.value("name", "") == subtype) return true;
    }
    for (const Json& child : node.value("children", Json::array()))
        if (PlaysVariant(child, type, subtype)) return true;
    // The scene's top level lists its nodes under "objects" and nested nodes use "children", so
    // both are searched, depth first, up to the first match.
    for (const Json& child : node.value("objects", Json::array()))
        if (PlaysVariant(child, type, subtype)) return true;
    return false;
}

TEST_F(CityContentTest, EveryTemplatePlaysAVariantOfAShippedLevel) {
    EXPECT_EQ(engine::ContentCheck::CheckFile("Resources/City/CityGameplayData.json"), std::vector<std::string>{});
    CityGameplayData& data = CityGameplayData::Instance();
    // These stop the test on null, because the loops below go straight through the pointers.
    ASSERT_NE(data.missionFlowData(), nullptr) << log.Text();
    ASSERT_NE(data.missionGraphicData(), nullptr);
    ASSERT_NE(data.storyFlowData(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    for (const Level& level : data.missionGraphicData()->data()) {
        SCOPED_TRACE(level.level);
        EXPECT_FALSE(ReadScene(level.level).is_null()) << "a shipped scene";
        EXPECT_EQ(level.preview.size(), 2u);
    }
    std::set<int> uids;
    std::set<StoryBound> bindings;
    for (const Mission& mission : data.missionFlowData()->data()) {
        SCOPED_TRACE(mission.uid());
        // insert reports false in second when the uid is already in the set, which is how a
        // duplicate is caught.
        EXPECT_TRUE(uids.insert(mission.uid()).second) << "unique uids";
        bindings.insert(mission.storyBound);
        std::vector<std::string> levels = mission.levels;
        // A mission with no levels of its own can play on any level open by its chapter. For
        // storyId 2 that takes in levels with sinceStoryId 1 or 2, but not 3.
        if (levels.empty())
            for (const Level& level : data.missionGraphicData()->data())
                if (level.sinceStoryId <= mission.storyId) levels.push_back(level.level);
        EXPECT_FALSE(levels.empty());
        for (const std::string& level : levels) {
            EXPECT_NE(data.missionGraphicData()->FindInfo(level), nullptr) << level;
            EXPECT_TRUE(PlaysVariant(ReadScene(level), std::string(game::E_MissionTypeName(mission.missionType)),
                                     mission.missionSubtype))
                << level << " plays " << game::E_MissionTypeName(mission.missionType) << "/" << mission.missionSubtype;
        }
    }
    // Comparing whole sets demands that each of the four bindings is used by at least one mission
    // and that no other occurs.
    EXPECT_EQ(bindings, (std::set<StoryBound>{StoryBound::Story, StoryBound::Dependent, StoryBound::None,
                                              StoryBound::DailyReward}));
}

TEST_F(CityContentTest, TheChaptersRunOneTwoThreeAndTheEndlessFive) {
    const game::StoryFlowData* stories = CityGameplayData::Instance().storyFlowData();
    ASSERT_NE(stories, nullptr);
    std::vector<int> ids;
    for (const Story& story : stories->data()) ids.push_back(story.id);
    // The ids are compared in table order, so chapters that are all present but listed in another
    // order fail as well.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(stories->data().back().missionsRequired, 0) << "the last chapter is endless";
    const game::MissionFlowData* missions = CityGameplayData::Instance().missionFlowData();
    for (const Story& story : stories->data()) {
        SCOPED_TRACE(story.id);
        int storyMissions = 0, generated = 0;
        for (const Mission& mission : missions->data()) {
            if (mission.storyId != story.id) continue;
            // The condition adds 0 or 1. Only unique story missions count towards the chapter's
            // requirement; repeatable ones are left out.
            storyMissions += mission.storyBound == StoryBound::Story && mission.unique;
            generated += mission.storyBound == StoryBound::None;
        }
        EXPECT_GE(generated, 1);
        // A chapter that requires 0 missions is endless and has no progress to check. It still
        // needs a generated mission, which the line above covers.
        if (story.missionsRequired > 0) {
            EXPECT_GE(storyMissions, story.missionsRequired) << "the chapter's story missions can be played";
            EXPECT_GT(story.rankToProgress, 0);
        }
    }
}

TEST_F(CityContentTest, EveryTextTheTablesNameExistsInAllSevenLanguages) {
    CityGameplayData& data = CityGameplayData::Instance();
    std::set<int> ids;
    std::set<E_MissionType> types;
    for (const Mission& mission : data.missionFlowData()->data()) {
        for (const game::MissionTexts& texts : mission.texts)
            ids.insert({texts.caption(), texts.objective(), texts.description(), texts.success(), texts.fail()});
        // A mission without texts of its own relies on the generated sets of its type, so the type
        // is remembered and checked for each language below.
        if (mission.texts.empty()) types.insert(mission.missionType);
    }
    for (const Story& story : data.storyFlowData()->data()) {
        ids.insert(story.storyCaption);
        ids.insert(story.storyPages.begin(), story.storyPages.end());
        ids.insert(story.debriefPages.begin(), story.debriefPages.end());
        if (story.objectiveText != 0) ids.insert(story.objectiveText);
    }
    // An id of 0 stands for no text. It may have come in with the mission texts or pages and would
    // fail the Exists check.
    ids.erase(0);
    // A lower bound, because an empty set would let the language loop pass without checking a
    // single id.
    EXPECT_GE(ids.size(), 10u);
    game::TextDatabase* db = game::TextDatabase::GetInstance();
    for (game::SystemLanguage language :
         {game::SystemLanguage::English, game::SystemLanguage::French, game::SystemLanguage::German,
          game::SystemLanguage::Italian, game::SystemLanguage::Japanese, game::SystemLanguage::Korean,
          game::SystemLanguage::Chinese}) {
        SCOPED_TRACE(std::string(game::TextDatabase::LanguageName(language)));
        ASSERT_TRUE(db->Reload(language));
        for (int id : ids) EXPECT_TRUE(db->Exists(id)) << id;
        // The generated text sets of every type a template leans on: three sets, all five texts.
        game::MissionManager manager;
        // The manager is new for each language and initialised after Reload, so it holds nothing
        // gathered under the previous language.
        manager.Init();
        for (E_MissionType type : types) {
            const auto& sets = manager.generatedTexts(type);
            EXPECT_GE(sets.size(), 3u) << game::E_MissionTypeName(type);
            for (const game::MissionTexts& t : sets)
                for (int id : {t.caption(), t.objective(), t.description(), t.success(), t.fail()})
                    EXPECT_TRUE(db->Exists(id)) << id;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Text();
}

TEST_F(CityContentTest, TheTablesLiveAcrossCityLoads) {
    game::MissionFlowData* missions = CityGameplayData::Instance().missionFlowData();
    ASSERT_NE(missions, nullptr);
    // The mark is written into the live table. Finding both the same address and the mark after
    // the scene change shows that the table was kept and not loaded again.
    missions->data().front().set_used(1);
    ASSERT_TRUE(engine::SceneLoader::LoadScene("empty"));
    StepFrames(3);
    EXPECT_EQ(CityGameplayData::Instance().missionFlowData(), missions);
    EXPECT_EQ(missions->data().front().used(), 1);
}

// A data folder of the test's own, with or without a template.
class DamagedTemplateTest : public test::CityTest {
protected:
    DamagedTemplateTest() {
        // The process id in the name keeps test processes running side by side out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("korvanth-city-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Resources/City");
        engine::DataPath::SetRoot(root.string());
        // Cached resources are dropped after the root has moved, so the next lookup goes to the
        // new folder and not to the shipped template.
        engine::Resources::Clear();
    }
    // Runs before the base fixture's destructor. The cache is emptied and the shipped root
    // restored before the folder goes, so that later tests do not look for data in a deleted
    // place.
    ~DamagedTemplateTest() override {
        engine::Resources::Clear();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST_F(DamagedTemplateTest, AMissingTemplateIsLoggedOnceAndTheMapGetsNoOffers) {
    // Three visits ask for the missing template, but each message may appear once: the failed load
    // has to be remembered and not tried again.
    for (int visit = 0; visit < 3; ++visit) {
        CityGameplayData& data = CityGameplayData::Instance();
        EXPECT_EQ(data.missionFlowData(), nullptr);
        game::MissionManager manager;
        manager.Init();
        // Without tables there is no offer for either value of the flag, and the manager returns
        // null instead of failing.
        EXPECT_EQ(manager.GenerateMission(1, true, Difficulty::Normal), nullptr);
        EXPECT_EQ(manager.GenerateMission(1, false, Difficulty::Normal), nullptr);
    }
    // Once by the resources, once by the tables (the texts of this bare data folder are missing too).
    EXPECT_EQ(log.Count(LogLevel::Error, "no resource 'City/CityGameplayData'"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "CityGameplayData::Init(): can't find the template City/CityGameplayData"), 1)
        << log.Text();
}

TEST_F(DamagedTemplateTest, AMissingTableIsLoggedOnceByName) {
    // The temporary stream closes at the end of this statement, so the template is complete on
    // disk before Instance reads it. It names two of the three tables and leaves out
    // StoryFlowData.
    std::ofstream(root / "Resources/City/CityGameplayData.json")
        << R"({"name": "CityGameplayData", "components": [{"type": "MissionFlowData"}, {"type": "MissionGraphicData"}]})";
    for (int visit = 0; visit < 2; ++visit) {
        CityGameplayData& data = CityGameplayData::Instance();
        // One missing table does not take the others with it: the tables that are there can still
        // be used.
        EXPECT_NE(data.missionFlowData(), nullptr);
        EXPECT_EQ(data.storyFlowData(), nullptr);
    }
    // No MissionManager is initialised here, unlike in the test above, so the whole error count
    // can be held to the one message about the table.
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error, "has no StoryFlowData"), 1) << log.Text();
}

}  // namespace
