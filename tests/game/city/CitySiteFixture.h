#pragma once
// A small city for the sites' tests: a root object "City" holding the slots as its direct
// children, icon templates built in the test (a CitySiteIcon with every part a template may
// have), and a generator over tables filled by the test.

#include <memory>
#include <string>

#include "CityFixture.h"
#include "engine/data/Prefab.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CitySiteSlot.h"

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

    static const game::CityMissionInfo& Offer(const engine::Ref<game::CitySiteIcon>& icon) {
        return *icon.Get()->missionInfo();
    }

    Tables tables{};
    engine::SceneObject* root = nullptr;
    game::MissionManager missions;
    game::CitySiteManager sites;
};

}  // namespace test
