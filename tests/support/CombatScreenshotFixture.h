#pragma once
// Pictures of weapons, gadgets and their effects drawn by the OpenGL renderer over a plain grey
// stage: the project's settings loaded quietly, an optional fixed physics step, the camera (the
// level's "MainCamera" clearing to grey), the floor's collider, a mission switched off for its
// blast pool, items from their shipped templates, and Shoot() into the folder the suite's variable
// names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/ExplosionCache.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "support/GlScreenshotFixture.h"
#include "support/ItemFromTemplate.h"

namespace test {

class CombatScreenshotTest : public GlScreenshotTest {
protected:
    // `folderVariable` names the environment variable of the pictures' folder; `fixedStep` is the
    // physics step in seconds (0 keeps the project's).
    CombatScreenshotTest(const char* folderVariable, float fixedStep)
        : m_folderVariable(folderVariable), m_fixedStep(fixedStep) {}

    void SetUp() override {
        GlScreenshotTest::SetUp();
        if (IsSkipped()) return;
        {
            engine::LogCapture quiet;
            engine::ProjectSettings::Load();
        }
        if (m_fixedStep > 0.f) engine::Time::SetFixedDeltaTime(m_fixedStep);
    }

    std::vector<engine::Color32> Shoot(const std::string& name) { return GlScreenshotTest::Shoot(name, m_folderVariable); }
    template <class Test>
    static int Count(const std::vector<engine::Color32>& pixels, Test test) {
        int n = 0;
        for (const engine::Color32& c : pixels) n += test(c) ? 1 : 0;
        return n;
    }

    // The object layers, and the main camera at `at` looking along `along` over the grey ground colour.
    static engine::Camera& StageCamera(const engine::Vector3& at, const engine::Vector3& along) {
        game::ObjectLayer::Setup();
        engine::SceneObject& cameraObject = engine::SceneObject::Create("MainCamera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition(at);
        cameraObject.GetTransform().SetRotation(engine::Quaternion::LookRotation(along));
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor({0.45f, 0.47f, 0.5f, 1.f});
        return camera;
    }
    // The floor's collider: 40 m square, its top at y = 0 (not drawn).
    static engine::SceneObject& StageFloor() {
        engine::SceneObject& floor = engine::SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        return floor;
    }
    // A mission switched off, for its pool of one blast of `blastPath`; null (and a failure) when
    // the template is missing.
    static game::Mission* BlastPool(const std::string& blastPath) {
        engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
        game::Mission& mission = missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);
        std::shared_ptr<engine::Prefab> blast = engine::Resources::Load<engine::Prefab>(blastPath);
        EXPECT_NE(blast, nullptr) << blastPath;
        if (blast == nullptr) return nullptr;
        mission.m_ExplosionCache.Definition.push_back({blast, 1});
        mission.m_ExplosionCache.Init();
        return &mission;
    }
    using InitTo = test::InitTo;
    // An item from its shipped template at `at` along `dir`, owned by nobody.
    static engine::SceneObject& PlaceItem(const std::string& path, const engine::Vector3& at, const engine::Vector3& dir,
                                          InitTo to = InitTo::Root) {
        return test::PlaceItem(path, at, dir, nullptr, to);
    }

private:
    const char* m_folderVariable;
    float m_fixedStep;
};

}  // namespace test
