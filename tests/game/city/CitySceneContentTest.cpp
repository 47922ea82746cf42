// The shipped city map: its slots (eight for missions, one named, two from chapter 2, two helipads)
// lie where the city camera reaches them; chapter 1 fills five of them; the site icon templates have
// the parts the site icon shapes; the pictures, sprites and texts the city names exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CityFixture.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneDocument.h"
#include "engine/ui/Sprite.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CitySiteSlot.h"
#include "game/gui/GUIBase_Widget.h"

namespace {

using engine::LogLevel;
using game::CityGameplayData;
using Json = nlohmann::ordered_json;

Json ReadJson(const std::string& path) {
    std::ifstream in(std::string(KORVANTH_DATA_DIR) + "/" + path);
    if (!in) return Json();
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, true, true);
}

const Json* FindObject(const Json& objects, const std::string& name) {
    for (const Json& o : objects)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

const Json* FindComponent(const Json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const Json& c : object.at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The city camera's reach: the rectangle it moves over (x, z), the height it keeps and the distance
// at which its screen centre meets the ground; these are the camera component's constants.
constexpr float kCameraXMin = -4.4f, kCameraXMax = 6.1f, kCameraZMin = -5.5f, kCameraZMax = 1.2f;
constexpr float kCameraHeight = 5.7f;
constexpr float kCentreDistance = 9.3f;  // world units along the view
constexpr float kAspect = 16.f / 9.f;    // the landscape screens the city is laid out for

class CitySceneContentTest : public test::CityTest {
protected:
    CitySceneContentTest() : scene(ReadJson("Scenes/City.json")) {}
    const Json& Objects() const { return scene.at("objects"); }
    Json scene;
};

struct SlotRow {
    int uid;
    std::string type;
    std::string name;
    int since;
};

TEST_F(CitySceneContentTest, TheSlotsAreTheCitysDirectChildrenWithUniqueIdsAndTheCameraReachesThem) {
    ASSERT_FALSE(scene.is_null());
    const Json* city = FindObject(Objects(), "City");
    ASSERT_NE(city, nullptr);
    for (const char* type : {"CityManager", "CityInput", "CityCamera", "Casino"})
        EXPECT_NE(FindComponent(*city, type), nullptr) << type;
    int sources = 0;
    for (const Json& c : city->at("components")) sources += c.value("type", "") == "AudioSource";
    EXPECT_GE(sources, 2);

    // The camera looks down so that its screen centre meets the ground at the distance it assumes.
    const Json* camera = FindObject(Objects(), "CityCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->value("tag", ""), "MainCamera");
    EXPECT_FLOAT_EQ(camera->at("position")[1].get<float>(), kCameraHeight);
    const float pitch = camera->at("rotation").at("euler")[0].get<float>() * 3.14159265f / 180.f;
    EXPECT_NEAR(kCameraHeight / std::sin(pitch), kCentreDistance, 0.01f);
    const float ahead = kCentreDistance * std::cos(pitch);  // from the camera to its centre's ground point
    const Json* lens = FindComponent(*camera, "Camera");
    ASSERT_NE(lens, nullptr);
    const float fov = lens->at("fields").at("m_FieldOfView").get<float>() * 3.14159265f / 180.f;
    const Json* casinoHelper = FindObject(Objects(), "Casino_Camera_Helper");
    ASSERT_NE(casinoHelper, nullptr);
    ASSERT_NE(FindObject(casinoHelper->value("children", Json::array()), "CasinoCamera"), nullptr);

    std::vector<SlotRow> slots;
    std::set<int> uids;
    for (const Json& child : city->value("children", Json::array())) {
        const Json* slot = FindComponent(child, "CitySiteSlot");
        if (!slot) continue;
        const Json& f = slot->at("fields");
        slots.push_back({f.value("m_UID", -1), f.value("m_Type", "Normal"), f.value("m_SlotName", ""),
                         f.value("m_EnableSinceStoryId", 1)});
        EXPECT_TRUE(uids.insert(slots.back().uid).second) << "uid " << slots.back().uid << " twice";
        // With the camera as close to centring on the slot as its area lets it, the slot is on the
        // screen, below the status bar.
        const float x = child.at("position")[0].get<float>(), z = child.at("position")[2].get<float>();
        SCOPED_TRACE(child.value("name", ""));
        const float dx = x - std::clamp(x, kCameraXMin, kCameraXMax);
        const float dz = z - std::clamp(z - ahead, kCameraZMin, kCameraZMax), dy = -kCameraHeight;
        const float along = dz * std::cos(pitch) - dy * std::sin(pitch);  // in front of the camera
        const float up = dy * std::cos(pitch) + dz * std::sin(pitch);
        const float halfHeight = std::tan(fov * 0.5f), halfWidth = halfHeight * kAspect;
        EXPECT_LE(std::fabs(dx / along / halfWidth), 0.9f);
        EXPECT_LE(up / along / halfHeight, 0.8f);
        EXPECT_GE(up / along / halfHeight, -0.9f);
    }
    std::map<std::string, int> byType;
    for (const SlotRow& s : slots) ++byType[s.type];
    EXPECT_EQ(byType["Normal"], 8);
    EXPECT_EQ(byType["ChopperMission"], 2);
    EXPECT_EQ(uids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    int named = 0, fromChapter2 = 0;
    std::set<std::string> names;
    for (const SlotRow& s : slots) {
        if (!s.name.empty()) names.insert(s.name);
        named += !s.name.empty();
        fromChapter2 += s.since == 2;
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(fromChapter2, 2);
    // Every slot a template asks for by name is in the city.
    for (const Mission& mission : CityGameplayData::Instance().missionFlowData()->data())
        if (!mission.specialSlot.empty()) {
            EXPECT_TRUE(names.count(mission.specialSlot)) << mission.specialSlot;
        }
}

// The city's slots built from the shipped scene's "City" object (without its components), the
// shipped tables and icon templates, and the site manager over them.
class CityFillTest : public CitySceneContentTest {
protected:
    engine::SceneObject& BuildSlots() {
        const Json* city = FindObject(Objects(), "City");
        Json root = {{"name", "City"}, {"children", city->at("children")}};
        prefab = engine::Prefab::FromText(root.dump(), "City slots");
        EXPECT_NE(prefab, nullptr) << log.Text();
        return engine::Instantiate(*prefab);
    }
    std::shared_ptr<engine::Prefab> prefab;
};

TEST_F(CityFillTest, AnEmptyMapGetsThreeStoryOffersAndTwoGeneratedOnesOnSlotsItsChapterMayUse) {
    struct Case {
        int chapter;
        bool harbour;  // a story template of the chapter asks for the named quay
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.chapter);
        MakeGame(c.chapter, 0);
        engine::SceneObject& root = BuildSlots();
        game::MissionManager missions;
        missions.Init();
        game::CitySiteManager sites;
        sites.Init(&root, &missions);
        sites.SpawnAvailableMissions(c.chapter, 0);
        ASSERT_EQ(sites.SpawnedIcons().size(), 5u) << log.Text();
        int story = 0;
        std::set<int> taken;
        bool harbour = false;
        for (const engine::Ref<game::CitySiteIcon>& icon : sites.SpawnedIcons()) {
            const game::CityMissionInfo* offer = icon.Get()->missionInfo();
            ASSERT_NE(offer, nullptr);
            story += offer->story() == StoryBound::Story;
            const game::CitySiteSlot& slot = *offer->slot();
            EXPECT_TRUE(taken.insert(slot.m_UID).second);
            EXPECT_EQ(slot.m_Type, game::CitySiteSlot::Type::Normal);
            EXPECT_LE(slot.m_EnableSinceStoryId, c.chapter);
            EXPECT_EQ(slot.m_SlotName.empty(), offer->slotSuggestion().empty()) << "named slots only by name";
            harbour = harbour || slot.m_SlotName == "harbour";
        }
        EXPECT_EQ(story, 3);
        EXPECT_EQ(harbour, c.harbour);
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        engine::Destroy(root);
        StepFrames(1);
    }
}

// Names of the direct children of a template's root.
std::set<std::string> PartNames(const Json& root) {
    std::set<std::string> names;
    for (const Json& child : root.value("children", Json::array())) names.insert(child.value("name", ""));
    return names;
}

TEST_F(CitySceneContentTest, TheIconTemplatesHaveThePartsTheSiteIconShapes) {
    struct Row {
        const char* path;
        const char* iconType;  // of its CityStoryMissionIcon; null: none
    };
    for (const Row& row :
         {Row{"City/CityMissionIcon", "MISSION_ICON"}, Row{"City/CityStoryMissionIcon", "STORY_MISSION_ICON"},
          Row{"City/CityBonusIcon", nullptr}, Row{"City/CitySpecialIcon", nullptr}}) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(engine::ContentCheck::CheckFile(std::string("Resources/") + row.path + ".json"),
                  std::vector<std::string>{});
        const Json root = ReadJson(std::string("Resources/") + row.path + ".json");
        ASSERT_FALSE(root.is_null());
        EXPECT_NE(FindComponent(root, "CitySiteIcon"), nullptr);
        EXPECT_NE(FindComponent(root, "BoxCollider"), nullptr) << "a tap collider";
        const Json* mark = FindComponent(root, "CityStoryMissionIcon");
        if (!row.iconType) {
            EXPECT_EQ(mark, nullptr);
            continue;
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->at("fields").value("IconType", ""), row.iconType);
        const std::set<std::string> parts = PartNames(root);
        for (const char* name : {"star_1", "star_2", "star_3", "icon1", "icon2", "icon3", "icon4"})
            EXPECT_TRUE(parts.count(name)) << name;
        int bonus = 0;
        for (const std::string& name : parts) {
            bonus += name[0] == 'b';
            // A part the offer keeps whatever it is must not begin with a letter the shaping reads.
            if (name.rfind("star_", 0) != 0 && name.rfind("icon", 0) != 0 && name[0] != 'b') {
                EXPECT_TRUE(name[0] != 's' && name[0] != 'i') << name;
            }
        }
        EXPECT_EQ(bonus, 1) << "one bonus mark";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Every template the city loads by path is shipped and loads cleanly.
TEST_F(CitySceneContentTest, EveryTemplateTheCityLoadsByPathIsShipped) {
    for (const char* path : {"City/CityGameplayData", "City/CityMissionIcon", "City/CityStoryMissionIcon",
                             "City/CityBonusIcon", "City/CitySpecialIcon", "City/Helicopter"}) {
        EXPECT_NE(engine::Resources::Load<engine::Prefab>(path), nullptr) << path;
        EXPECT_EQ(engine::ContentCheck::CheckFile(std::string("Resources/") + path + ".json"),
                  std::vector<std::string>{})
            << path;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The names of a sprite sheet's sprites.
std::set<std::string> SheetNames(const std::string& path) {
    std::set<std::string> names;
    for (const auto& sprite : engine::Sprite::LoadAll(path)) names.insert(sprite->SpriteName());
    return names;
}

TEST_F(CitySceneContentTest, EveryPreviewAndPortraitTheTablesNameIsATemplateOfASprite) {
    struct Row {
        std::string folder, sheet;
        std::set<std::string> names;
    };
    CityGameplayData& data = CityGameplayData::Instance();
    Row previews{"MissionPreviews/", "images/nahledy", {}};
    for (const Level& level : data.missionGraphicData()->data())
        previews.names.insert(level.preview.begin(), level.preview.end());
    Row portraits{"BriefingPortraits/", "images/t_dialogportraits", {}};
    for (const Story& story : data.storyFlowData()->data())
        for (const std::string& name : {story.storyPicture, story.debriefPicture})
            if (!name.empty()) portraits.names.insert(name);
    for (const Row& row : {previews, portraits}) {
        SCOPED_TRACE(row.sheet);
        EXPECT_FALSE(row.names.empty());
        const std::set<std::string> sprites = SheetNames(row.sheet);
        for (const std::string& name : row.names) {
            std::shared_ptr<engine::Prefab> prefab =
                engine::Resources::Load<engine::Prefab>(row.folder + name);
            ASSERT_NE(prefab, nullptr) << row.folder << name;
            const Json widget = ReadJson("Resources/" + row.folder + name + ".json");
            const Json* component = FindComponent(widget, "GUIBase_Widget");
            ASSERT_NE(component, nullptr) << name;
            EXPECT_TRUE(sprites.count(component->at("fields").value("ImageName", ""))) << name;
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Every text id the city scene and the site icons show exists in all seven languages.
TEST_F(CitySceneContentTest, TheCanvasAndIconTextsExistInAllSevenLanguages) {
    std::set<int> ids = {4010001, 4010002, 4010003, 4010004, 4010005};
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (const Json* text = FindComponent(o, "LanguageText"))
            ids.insert(text->at("fields").value("TextID", 0));
        for (const Json& child : o.value("children", Json::array())) walk(child);
    };
    for (const Json& o : Objects()) walk(o);
    ids.erase(0);
    EXPECT_GE(ids.size(), 9u);
    game::TextDatabase* db = game::TextDatabase::GetInstance();
    for (game::SystemLanguage language :
         {game::SystemLanguage::English, game::SystemLanguage::French, game::SystemLanguage::German,
          game::SystemLanguage::Italian, game::SystemLanguage::Japanese, game::SystemLanguage::Korean,
          game::SystemLanguage::Chinese}) {
        SCOPED_TRACE(std::string(game::TextDatabase::LanguageName(language)));
        ASSERT_TRUE(db->Reload(language));
        for (int id : ids) EXPECT_TRUE(db->Exists(id)) << id;
    }
}

}  // namespace
