// The player's first-person view drawn by the OpenGL renderer: the shipped player template with
// its arms holding the pistol from its own template, seen by the level's game camera at the eye,
// in front of a plain backdrop. Looking ahead and looking down, arms and weapon fill the lower
// right of the picture and nothing of them shows in its upper half. Skipped without a display;
// CTest's first_person_screenshot runs it under Xvfb and keeps the pictures
// (KORVANTH_FPV_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CharactersFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/GameCamera.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::SceneObject;

constexpr char kPictures[] = "KORVANTH_FPV_SCREENSHOTS";

class FirstPersonScreenshotTest : public test::ScreenshotTest<test::CharactersTest, kPictures> {
protected:
    void TearDown() override {
        game::Player::ClearInstance();
        ScreenshotTest::TearDown();
    }
    static bool Backdrop(Color32 c) { return c.b > 200 && c.r < 40 && c.g < 40; }
};

TEST_F(FirstPersonScreenshotTest, TheArmsHoldTheWeaponInTheLowerRightOfTheView) {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.f, 0.f, 1.f, 1.f});
    camera.SetFieldOfView(60.f);
    camera.SetNearClipPlane(0.1f);
    cameraObject.AddComponent<game::GameCamera>().CameraWorld = &camera;

    const auto prefab = engine::Resources::Load<engine::Prefab>("Player/PlayerFPV");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& object = engine::Instantiate(*prefab);
    auto* agent = object.GetComponent<game::AgentHuman>();
    ASSERT_NE(agent, nullptr);
    SceneObject& spawn = SceneObject::Create("Spawn");
    object.SendMessage("Initialize");
    object.SendMessage("Activate", &spawn.AddComponent<game::SpawnPointPlayer>());
    const auto colt = engine::Resources::Load<engine::Prefab>("Weapons/WeaponColt1911");
    ASSERT_NE(colt, nullptr) << log.Text();
    auto* weapon = engine::Instantiate(*colt).GetComponent<game::WeaponBase>();
    ASSERT_NE(weapon, nullptr);
    weapon->Initialize(game::E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1, 1.f);
    weapon->AddToOwner(agent);
    agent->WeaponComponent()->AddWeapon(weapon);
    agent->WeaponComponent()->SetDefaultWeaponToHand(game::E_WeaponID::Colt1911);

    struct View {
        const char* picture;
        float pitch;  // degrees; positive looks down
    };
    for (const View& view : {View{"fpv-ahead.png", 0.f}, View{"fpv-down.png", 40.f}}) {
        SCOPED_TRACE(view.picture);
        agent->BlackBoard.Desires.Rotation = engine::Quaternion::Euler(view.pitch, 0.f, 0.f);
        StepFrames(20);
        const std::vector<Color32> pixels = Shoot(view.picture);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight));
        int upper = 0, lowerLeft = 0, lowerRight = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (Backdrop(pixels[static_cast<size_t>(y * kWidth + x)])) continue;
                if (y >= kHeight / 2) {
                    ++upper;
                } else {
                    (x < kWidth / 2 ? lowerLeft : lowerRight) += 1;
                }
            }
        EXPECT_EQ(upper, 0) << "nothing of the arms in the upper half (rows are bottom first)";
        EXPECT_GT(lowerRight, kWidth * kHeight / 40) << "the weapon hand fills part of the lower right";
        EXPECT_GT(lowerRight, lowerLeft) << "the weapon is held right of the middle";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
