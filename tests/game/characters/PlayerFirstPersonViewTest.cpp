// The player's first-person view from the shipped template: the camera sits at the eye, a standing
// player's eye height above the feet, the arms hold the weapon in the lower part of the view, and
// looking up, down and around tilts the eye where it is while the body only turns about the
// vertical.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/GameCamera.h"
#include "game/characters/Player.h"
#include "game/core/CoreFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float kEyeHeight = 1.68f;  // metres above the agent's origin

class PlayerFirstPersonViewTest : public test::CoreTest {
protected:
    PlayerFirstPersonViewTest() {
        game::AgentActionFactory::Clear();
        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        SceneObject& cameraObject = SceneObject::Create("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetNearClipPlane(0.1f);
        auto& gameCamera = cameraObject.AddComponent<game::GameCamera>();
        gameCamera.CameraWorld = camera;
        engine::Physics::SyncTransforms();

        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Player/PlayerFPV");
        EXPECT_NE(prefab, nullptr) << log.Text();
        SceneObject& object = engine::Instantiate(*prefab);
        player = object.GetComponent<game::AgentHuman>();
        SceneObject& spawn = SceneObject::Create("Spawn");
        spawn.GetTransform().SetPosition({2.f, 0.f, -3.f});
        object.SendMessage("Initialize");
        object.SendMessage("Activate", &spawn.AddComponent<game::SpawnPointPlayer>());
        StepFrames(10);
    }
    ~PlayerFirstPersonViewTest() override { game::Player::ClearInstance(); }

    // Where the hand that a shown weapon is attached to (its grip) is in the camera's view: x and y
    // from 0 (left, bottom) to 1, z metres in front.
    Vector3 WeaponInView() const {
        const engine::Transform* hand = player->WeaponComponent()->Hand.Get();
        EXPECT_NE(hand, nullptr);
        return hand != nullptr ? camera->WorldToViewportPoint(hand->Position()) : Vector3();
    }
    void Look(float pitch, float yaw) {
        player->BlackBoard.Desires.Rotation = engine::Quaternion::Euler(pitch, yaw, 0.f);
        StepFrames(3);
    }

    engine::Camera* camera = nullptr;
    game::AgentHuman* player = nullptr;
};

TEST_F(PlayerFirstPersonViewTest, TheCameraSitsAtTheEyeAndTheWeaponHangsInTheLowerView) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->TransformEye.Get(), nullptr);
    const Vector3 feet = player->Position();
    struct View {
        const char* what;
        float pitch, yaw;  // degrees; a positive pitch looks down
    };
    const View views[] = {
        {"straight ahead", 0.f, 0.f}, {"down", 45.f, 0.f}, {"up", -55.f, 0.f}, {"turned right, down", 30.f, 90.f},
        {"turned back, up", -30.f, 200.f},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.what);
        Look(view.pitch, view.yaw);
        const engine::Transform& eye = *player->TransformEye.Get();
        // The eye tilts where it is: straight above the feet, whatever the pitch.
        EXPECT_TRUE(Vector3::Approximately(eye.Position(), player->Position() + Vector3(0.f, kEyeHeight, 0.f)))
            << eye.Position().x << " " << eye.Position().y << " " << eye.Position().z;
        EXPECT_NEAR(player->Position().y, feet.y, 0.01f);
        // The body turns about the vertical only; the eye (and the camera on it) takes the pitch.
        EXPECT_NEAR(player->GetTransform().Up().y, 1.f, 1e-4f);
        EXPECT_NEAR(std::asin(-eye.Forward().y) * engine::Mathf::Rad2Deg, view.pitch, 0.5f);
        EXPECT_TRUE(Vector3::Approximately(camera->GetTransform().Position(), eye.Position()));
        EXPECT_GT(Vector3::Dot(camera->GetTransform().Forward(), eye.Forward()), 0.9999f);
        // The weapon's hand: in front, in the lower part of the view, right of or at the middle.
        const Vector3 inView = WeaponInView();
        EXPECT_GT(inView.z, camera->NearClipPlane());
        EXPECT_LT(inView.z, 1.f);
        EXPECT_GT(inView.y, 0.f);
        EXPECT_LT(inView.y, 0.45f);
        EXPECT_GE(inView.x, 0.45f);
        EXPECT_LT(inView.x, 1.f);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
