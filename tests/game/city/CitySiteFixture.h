#pragma once
// A small city for the sites' tests: a root object "City" holding the slots as its direct
// children, icon templates built in the test (a CitySiteIcon with every part a template may
// have), and a generator over tables filled by the test.

#include <memory>
#include <string>

#include "CityFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CitySiteSlot.h"
#include "game/gui/EUIManager.h"

namespace test {

class CitySiteTest : public CityTest {
protected:
    using SlotType = game::CitySiteSlot::Type;

    // The parts of an offer icon: stars, type marks, a special mark, a bonus mark, a label.
    static constexpr const char* kIconParts = R"([
        {"name": "star_1"}, {"name": "star_2"}, {"name": "star_3"}, {"name": "shadow"},
        {"name": "icon1"}, {"name": "icon2"}, {"name": "icon3"}, {"name": "icon4"}, {"name": "iconBoss"},
        {"name": "bonusRing", "active": false, "children": [{"name": "bonusStar", "active": false}]},
        {"name": "label"}])";

    CitySiteTest() {
        MakeGame(1, 0);
        tables = MakeTables();
        tables.levels->m_Data = {{"alley", 1, {"AlleyA", "AlleyB"}}, {"roof", 1, {"Roof1"}}};
        root = &engine::SceneObject::Create("City");
    }

    // An icon template: a CitySiteIcon (and `extraComponents`, JSON objects joined by commas) over
    // the parts above.
    std::shared_ptr<engine::Prefab> IconTemplate(const std::string& name,
                                                 const std::string& extraComponents = "") {
        const std::string text = R"({"name": ")" + name + R"(", "components": [{"type": "CitySiteIcon"})" +
                                 (extraComponents.empty() ? "" : ", " + extraComponents) +
                                 R"(], "children": )" + kIconParts + "}";
        std::shared_ptr<engine::Prefab> prefab = engine::Prefab::FromText(text, name);
        EXPECT_NE(prefab, nullptr) << log.Text();
        return prefab;
    }
    game::CitySiteManager::IconTemplates Templates() {
        game::CitySiteManager::IconTemplates templates;
        templates.mission = IconTemplate("CityMissionIcon");
        templates.storyMission = IconTemplate("CityStoryMissionIcon");
        return templates;
    }

    game::CitySiteSlot& AddSlot(int uid, SlotType type = SlotType::Normal, std::string name = "",
                                int since = 1) {
        engine::SceneObject& marker = engine::SceneObject::Create("Slot" + std::to_string(uid));
        marker.GetTransform().SetParent(&root->GetTransform(), false);
        marker.GetTransform().SetLocalPosition(engine::Vector3(10.f * static_cast<float>(uid), 0.f, 5.f));
        game::CitySiteSlot& slot = marker.AddComponent<game::CitySiteSlot>();
        slot.m_UID = uid;
        slot.m_Type = type;
        slot.m_SlotName = std::move(name);
        slot.m_EnableSinceStoryId = since;
        return slot;
    }
    // Slots 1..count, Normal and unnamed.
    void AddSlots(int count) {
        for (int uid = 1; uid <= count; ++uid) AddSlot(uid);
    }

    // The generator over the tables and the site manager over the root, with the test's templates.
    void InitSites(game::CitySiteManager::IconTemplates templates) {
        missions.Init(tables.missions, tables.levels, tables.stories, Captions(GeneratedCaptions(3)));
        sites.Init(root, &missions, std::move(templates));
    }
    void InitSites() { InitSites(Templates()); }

    // ----- The screen icons -----
    // Colours of the screen icon's parts (the screenshot tells them apart).
    static constexpr float kPlate[4] = {0.15f, 0.18f, 0.25f, 1.f};
    static constexpr float kStoryMark[4] = {1.f, 0.75f, 0.1f, 1.f};
    static constexpr float kMissionMark[4] = {0.2f, 0.55f, 1.f, 1.f};
    static constexpr float kBonusMark[4] = {0.95f, 0.1f, 0.1f, 1.f};

    // The city's UI root on an overlay canvas with both screen-icon templates (hidden): an offer's
    // icon is a 160 x 48 plate with its mark on the left, a caption and the bonus mark at the upper
    // right; a building's label is a plate with a caption.
    game::EUIManager& MakeUiRoot() {
        const auto colour = [](const float(&c)[4]) {
            return "[" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
                   ", " + std::to_string(c[3]) + "]";
        };
        const auto rect = [](float x, float y, float w, float h) {
            return R"({"type": "RectTransform", "fields": {"anchoredPosition": [)" + std::to_string(x) +
                   ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + ", " +
                   std::to_string(h) + "]}}";
        };
        const std::string icon = "CityCanvas/Icons/StoryIcon";
        const std::string label = "CityCanvas/Labels/SpecialIcon";
        const std::string text = R"({
          "name": "CityCanvas",
          "components": [{"type": "Canvas"}, {"type": "EUIManager", "fields": {
             "CityStoryMissionIcon": {"ref": ")" +
                                 icon + R"("},
             "CitySpecialIcon": {"ref": ")" +
                                 label + R"("}}}],
          "children": [
            {"name": "Icons", "components": [{"type": "RectTransform"}], "children": [
              {"name": "StoryIcon", "active": false, "components": [)" +
                                 rect(0, 0, 160, 48) + R"(,
                 {"type": "Image", "fields": {"color": )" +
                                 colour(kPlate) + R"(}},
                 {"type": "EUIStoryMissionIcon", "fields": {
                   "storyMissionIcon": {"ref": ")" +
                                 icon + R"(/story"},
                   "missionIcon": {"ref": ")" +
                                 icon + R"(/mission"},
                   "bonus": {"ref": ")" +
                                 icon + R"(/bonus"},
                   "Caption": {"ref": ")" +
                                 icon + R"(/caption", "component": "Text"},
                   "bg": {"ref": ")" +
                                 icon + R"(", "component": "Image"}}}],
               "children": [
                 {"name": "story", "components": [)" +
                                 rect(-56, 0, 36, 36) + R"(,
                    {"type": "Image", "fields": {"color": )" +
                                 colour(kStoryMark) + R"(}}]},
                 {"name": "mission", "components": [)" +
                                 rect(-56, 0, 36, 36) + R"(,
                    {"type": "Image", "fields": {"color": )" +
                                 colour(kMissionMark) + R"(}}]},
                 {"name": "bonus", "active": false, "components": [)" +
                                 rect(70, 14, 20, 20) + R"(,
                    {"type": "Image", "fields": {"color": )" +
                                 colour(kBonusMark) + R"(}}]},
                 {"name": "caption", "active": false, "components": [)" +
                                 rect(14, 0, 100, 40) + R"(,
                    {"type": "Text", "fields": {"fontSize": 20, "wrap": false, "overflow": "Truncate"}}]}]}]},
            {"name": "Labels", "components": [{"type": "RectTransform"}], "children": [
              {"name": "SpecialIcon", "active": false, "components": [)" +
                                 rect(0, 0, 140, 40) + R"(,
                 {"type": "Image", "fields": {"color": )" +
                                 colour(kPlate) + R"(}},
                 {"type": "EUISpecialIcon", "fields": {
                   "Caption": {"ref": ")" +
                                 label + R"(/caption", "component": "Text"},
                   "bg": {"ref": ")" +
                                 label + R"(", "component": "Image"}}}],
               "children": [{"name": "caption", "components": [)" +
                                 rect(0, 0, 130, 36) + R"(,
                  {"type": "Text", "fields": {"fontSize": 20, "wrap": false, "overflow": "Truncate"}}]}]}]}]
        })";
        const auto prefab = engine::Prefab::FromText(text, "CityCanvasTest");
        EXPECT_NE(prefab, nullptr) << log.Text();
        return *engine::Instantiate(*prefab).GetComponent<game::EUIManager>();
    }

    // The main camera, looking down at the map from the south.
    engine::Camera& MakeCamera() {
        engine::SceneObject& object = engine::SceneObject::Create("Main Camera");
        object.SetTag("MainCamera");
        engine::Camera& made = object.AddComponent<engine::Camera>();
        object.GetTransform().SetPosition(engine::Vector3(0.f, 30.f, -30.f));
        object.GetTransform().LookAt(engine::Vector3::Zero());
        return made;
    }
    // Where a point shows on screen, in the overlay canvas's units (pixels, z 0).
    static engine::Vector3 ScreenPoint(const engine::Camera& camera, const engine::Transform& at) {
        const engine::Vector3 p = camera.WorldToScreenPoint(at.Position());
        return engine::Vector3(p.x, p.y, 0.f);
    }

    // Offer icon templates that carry a CityStoryMissionIcon of their kind (the generated one
    // anchored at, and hiding, its "label" part).
    game::CitySiteManager::IconTemplates ScreenIconTemplates() {
        game::CitySiteManager::IconTemplates templates;
        templates.mission =
            IconTemplate("CityMissionIcon",
                         R"({"type": "CityStoryMissionIcon", "fields": {"IconType": "MISSION_ICON",
                "bg": {"ref": "CityMissionIcon/label"}, "OldObjects": [{"ref": "CityMissionIcon/label"}]}})");
        templates.storyMission =
            IconTemplate("CityStoryMissionIcon",
                         R"({"type": "CityStoryMissionIcon", "fields": {"IconType": "STORY_MISSION_ICON"}})");
        return templates;
    }

    // Places one offer of `mission` (which becomes the only template) and returns its icon.
    game::CitySiteIcon& PlaceOffer(Mission mission, Difficulty difficulty) {
        tables.missions->m_Data = {std::move(mission)};
        auto data = missions.GenerateMission(1, tables.missions->m_Data[0].storyBound == StoryBound::Story,
                                             difficulty);
        EXPECT_NE(data, nullptr) << log.Text();
        EXPECT_TRUE(sites.SpawnMission(std::make_unique<game::CityMissionInfo>(std::move(data)), 1, 0, -1))
            << log.Text();
        return *sites.SpawnedIcons().back().Get();
    }

    static const game::CityMissionInfo& Offer(const engine::Ref<game::CitySiteIcon>& icon) {
        return *icon.Get()->missionInfo();
    }

    Tables tables{};
    engine::SceneObject* root = nullptr;
    game::MissionManager missions;
    game::CitySiteManager sites;
};

}  // namespace test
