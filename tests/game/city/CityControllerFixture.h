#pragma once
// A small city for the controller's tests, built in the test: the city object "City" with its
// controller, input, camera, casino and two audio sources, Normal slots as its children, a city
// camera and a casino camera, and a canvas with the screen stack, the exit dialog and the status
// bar. The sites are placed with icon templates built in the test over the shipped tables.

#include <memory>
#include <string>

#include "CityFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "game/city/Casino.h"
#include "game/city/CityCamera.h"
#include "game/city/CityInput.h"
#include "game/city/CityManager.h"
#include "game/city/CityMissionInfo.h"
#include "game/city/CitySiteIcon.h"
#include "game/city/CitySiteManager.h"
#include "game/city/CitySiteSlot.h"
#include "game/city/StatusBar.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ExitDialog.h"
#include "game/gui/ScreenManager.h"

namespace test {

class CityControllerTest : public CityTest {
protected:
    static constexpr int kSlots = 8;
    static constexpr const char* kNamedSlot = "harbour";

    CityControllerTest() {
        game = &MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);  // not the very first start
        BuildCity();
    }

    // The city's objects (the run-wide game is not among them).
    void BuildCity() {
        engine::SceneObject& canvas = engine::SceneObject::Create("CityCanvas");
        screens = &canvas.AddComponent<game::ScreenManager>();
        root = &canvas.AddComponent<game::EUIManager>();
        engine::SceneObject& exit = engine::SceneObject::Create("ExitDialog");
        exit.GetTransform().SetParent(&canvas.GetTransform(), false);
        exitDialog = &exit.AddComponent<game::ExitDialog>();
        exit.SetActive(false);
        root->ExitDialog = exitDialog;
        engine::SceneObject& bar = engine::SceneObject::Create("StatusBar");
        bar.GetTransform().SetParent(&canvas.GetTransform(), false);
        root->statusBar = &bar.AddComponent<game::StatusBar>();

        cityCamera = &MakeCamera("CityCamera", engine::Vector3(0.f, game::CityCamera::kHeight, -3.f), true);
        casinoCamera = &MakeCamera("CasinoCamera", engine::Vector3(50.f, 2.f, 0.f), false);

        city = &engine::SceneObject::Create("City");
        for (int uid = 1; uid <= kSlots; ++uid) AddSlot(uid);
        AddSlot(kSlots + 1).m_SlotName = kNamedSlot;  // the slot a chapter-1 template asks for
        city->AddComponent<game::CityInput>();
        camera = &city->AddComponent<game::CityCamera>();
        casino = &city->AddComponent<game::Casino>();
        city->AddComponent<engine::AudioSource>();
        city->AddComponent<engine::AudioSource>();
        manager = &city->AddComponent<game::CityManager>();
        manager->m_CityCameraObject = &cityCamera->Owner();
        manager->m_CasinoCameraObject = &casinoCamera->Owner();
    }

    // The next visit: the scene is replaced (the game stays), the city is built and booted again.
    void Revisit() {
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("empty")) << log.Text();
        Step();
        BuildCity();
        BootCity();
    }

    // The controller's first frame (its start) with the test's icon templates in place of the
    // shipped ones.
    void StartCity() {
        Step();
        log.Clear();  // the shipped icon templates may not be there yet
        manager->siteManager()->Init(city, manager->missionManager(), Templates());
    }
    // Through the two idle frames and the late initialisation.
    void BootCity() {
        StartCity();
        StepFrames(2);
    }

    engine::Camera& MakeCamera(const std::string& name, engine::Vector3 position, bool enabled) {
        engine::SceneObject& holder = engine::SceneObject::Create(name);
        holder.SetTag("MainCamera");
        holder.GetTransform().SetPosition(position);
        // Looking straight down on the map.
        holder.GetTransform().SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
        engine::Camera& made = holder.AddComponent<engine::Camera>();
        made.SetEnabled(enabled);
        return made;
    }

    game::CitySiteSlot& AddSlot(int uid) {
        engine::SceneObject& marker = engine::SceneObject::Create("Slot" + std::to_string(uid));
        marker.GetTransform().SetParent(&city->GetTransform(), false);
        marker.GetTransform().SetLocalPosition(engine::Vector3(static_cast<float>(uid) - 4.f, 0.f, -2.f));
        game::CitySiteSlot& slot = marker.AddComponent<game::CitySiteSlot>();
        slot.m_UID = uid;
        return slot;
    }

    std::shared_ptr<engine::Prefab> IconTemplate(const std::string& name) {
        const std::string text = R"({"name": ")" + name + R"(", "components": [{"type": "CitySiteIcon"},
            {"type": "BoxCollider"}], "children": [{"name": "star_1"}, {"name": "star_2"}, {"name": "star_3"},
            {"name": "icon1"}, {"name": "icon2"}, {"name": "icon3"}, {"name": "icon4"}]})";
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

    // The uids of the slots the placed offers stand on, in placement order.
    std::vector<int> OfferSlots() const {
        std::vector<int> uids;
        for (const engine::Ref<game::CitySiteIcon>& icon : manager->siteManager()->SpawnedIcons())
            if (icon && icon->siteInfo() && icon->siteInfo()->slot())
                uids.push_back(icon->siteInfo()->slot()->m_UID);
        return uids;
    }

    game::Game* game = nullptr;
    game::ScreenManager* screens = nullptr;
    game::EUIManager* root = nullptr;
    game::ExitDialog* exitDialog = nullptr;
    engine::Camera* cityCamera = nullptr;
    engine::Camera* casinoCamera = nullptr;
    engine::SceneObject* city = nullptr;
    game::CityCamera* camera = nullptr;
    game::Casino* casino = nullptr;
    game::CityManager* manager = nullptr;
};

}  // namespace test
