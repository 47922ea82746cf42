// The shipped pickups drawn by the OpenGL renderer: the ammunition box and the money bag as they lie
// in the level once grown in, then the money bag shrinking away as it is collected. Skipped without
// a display; CTest's pickup_screenshot runs it under Xvfb and keeps the pictures
// (KORVANTH_PICKUP_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "game/combat/RotateObject.h"
#include "game/core/Pickup.h"
#include "support/GlScreenshotFixture.h"

namespace {

using engine::Color32;
using engine::SceneObject;

class PickupScreenshotTest : public test::GlScreenshotTest {
protected:
    // The last frame; its size in `width` and `height` (the window's, which the display may set).
    std::vector<Color32> Shoot(const std::string& name) {
        return test::ScreenshotSupport::Shoot(*gl, "KORVANTH_PICKUP_SCREENSHOTS", name, width, height);
    }

    // A pickup from its shipped template, dropped at `pos`, turned a little towards the camera.
    game::Pickup& Drop(const char* path, engine::Vector3 pos) {
        const auto prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << log.Text();
        SceneObject& object = engine::Instantiate(*prefab, pos, engine::Quaternion::Euler(0.f, 30.f, 0.f));
        object.SetActive(false);
        auto* pickup = object.GetComponent<game::Pickup>();
        EXPECT_NE(pickup, nullptr);
        pickup->DroppedOut(pos, -1.f);
        return *pickup;
    }

    // Pixels passing `test` in the left and the right half of the picture.
    struct Halves {
        int left = 0, right = 0;
    };
    Halves Count(const std::vector<Color32>& pixels, bool (*test)(Color32)) const {
        Halves n;
        for (size_t i = 0; i < pixels.size(); ++i) {
            if (!test(pixels[i])) continue;
            (static_cast<int>(i % static_cast<size_t>(width)) < width / 2 ? n.left : n.right) += 1;
        }
        return n;
    }
    static bool Model(Color32 c) { return !(c.b > 200 && c.r < 40 && c.g < 40); }  // not the blue backdrop
    static bool Olive(Color32 c) { return c.g > c.b + 5 && c.r >= c.b && c.g >= c.r; }
    static bool Warm(Color32 c) { return c.r > c.b + 20 && c.r >= c.g; }  // cloth and gold

    int width = 1, height = 1;  // pixels of the last picture
};

TEST_F(PickupScreenshotTest, TheAmmunitionBoxAndTheMoneyBagShowAndTheBagShrinksAwayWhenCollected) {
    // Seen from +z: the ammunition box on the left of the picture, the money bag on the right.
    game::Pickup& ammo = Drop("Items/bonus_ammo", {0.3f, 0.f, 0.f});
    game::Pickup& coin = Drop("Items/bonus_coin", {-0.3f, 0.f, 0.f});

    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.f, 0.f, 1.f, 1.f});
    camera.SetFieldOfView(40.f);
    cameraObject.GetTransform().SetPosition({0.f, 0.6f, 1.4f});
    cameraObject.GetTransform().LookAt({0.f, 0.f, 0.f});

    // The box is held still so that its area can be compared while the bag shrinks; the bag spins.
    auto* boxSpinner = ammo.Owner().GetComponent<game::RotateObject>();
    ASSERT_NE(boxSpinner, nullptr);
    boxSpinner->m_RotationSpeedY = 0.f;
    const float bagYaw = coin.GetTransform().Rotation().EulerAngles().y;

    StepFrames(30);  // half a second: both have grown in
    EXPECT_GT(std::abs(coin.GetTransform().Rotation().EulerAngles().y - bagYaw), 10.f) << "the bag turns while seen";
    EXPECT_EQ(ammo.Status(), game::Pickup::E_Status::Active);
    EXPECT_EQ(coin.Status(), game::Pickup::E_Status::Active);
    const std::vector<Color32> lying = Shoot("pickups-lying.png");
    const Halves model = Count(lying, Model);
    EXPECT_GT(model.left, width * height / 60) << "the ammunition box on the left";
    EXPECT_GT(model.right, width * height / 60) << "the money bag on the right";
    EXPECT_GT(Count(lying, Olive).left, model.left / 3) << "the box is olive";
    EXPECT_GT(Count(lying, Warm).right, model.right / 2) << "the bag is cloth and gold";

    coin.PickedUp();
    StepFrames(12);  // 0.2 s into its 0.3 s shrink
    const Halves smaller = Count(Shoot("pickups-collecting.png"), Model);
    EXPECT_LT(smaller.right, model.right * 7 / 10);
    EXPECT_NEAR(smaller.left, model.left, model.left / 50 + 1) << "the box lies on";

    StepFrames(12);
    EXPECT_TRUE(coin.IsInvalid());
    EXPECT_EQ(Count(Shoot("pickups-collected.png"), Model).right, 0);
}

}  // namespace
