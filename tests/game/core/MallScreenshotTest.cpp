// The level "mall" drawn by the OpenGL renderer as the demo level menu starts it: the hall from the
// player's start, the broken cabinet's sparks, blood splashes on the floor in front of the player,
// and water drops on the screen. The sparks, the splashes and the drops are each checked by drawing the same frame again without
// them (time stopped) and finding the pixels where they were drawn. Skipped without a display;
// CTest's mall_screenshot runs it under Xvfb and keeps the pictures (KORVANTH_MALL_SCREENSHOTS names
// the folder).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MallFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteManager.h"
#include "game/characters/GameCamera.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/SpriteEffectsManager.h"
#include "game/effects/WaterDropletsMgr.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr char kPictures[] = "KORVANTH_MALL_SCREENSHOTS";

class MallScreenshotTest : public test::ScreenshotTest<test::MallTest, kPictures> {
protected:
    engine::Camera& MainCamera() const { return *game::GameCamera::Instance()->CameraWorld.Get(); }
    // Turns the player's view to look at `point` over a few frames.
    void LookAt(Vector3 point) {
        for (int i = 0; i < 10; ++i) {
            const Vector3 to = point - agent->EyePosition();
            const Vector3 view = agent->BlackBoard.Desires.Rotation.EulerAngles();
            const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
            const float pitch = -std::asin(std::clamp(to.y / to.Magnitude(), -1.f, 1.f)) * engine::Mathf::Rad2Deg;
            controls->yaw = test::Wrap180(yaw - view.y);
            controls->pitch = test::Wrap180(pitch - test::Wrap180(view.x));
            Step(test::kUnderpassFrame);
        }
        controls->yaw = controls->pitch = 0.f;
    }
    // Pixels changed in a box of `half` (viewport fraction) around the world point.
    int ChangedAround(const std::vector<Color32>& a, const std::vector<Color32>& b, Vector3 world, float half) {
        const Vector3 at = MainCamera().WorldToViewportPoint(world);
        EXPECT_GT(at.z, 0.f) << "in front of the camera";
        return Changed(a, b, static_cast<int>((at.x - half) * kWidth), static_cast<int>((at.y - half) * kHeight),
                       static_cast<int>((at.x + half) * kWidth), static_cast<int>((at.y + half) * kHeight));
    }
};

TEST_F(MallScreenshotTest, TheHallTheCabinetsSparksAndBloodOnTheFloor) {
    BootMall();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    for (int i = 0; i < 60; ++i) Step(test::kUnderpassFrame);  // past the mission's fade-in
    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> hall = Shoot("mall.png");
    engine::Time::SetTimeScale(1.f);
    const Color32 floor = hall[static_cast<size_t>(kHeight / 4 * kWidth + kWidth / 3)];
    EXPECT_LT(floor.r + floor.g + floor.b, 3 * 240) << "the hall's floor, not a white screen";

    // The sparks: the cabinet on the east wall, looked at from the start.
    engine::SceneObject* sparks = engine::SceneObject::Find("Geometry/BrokenCabinet/Sparks");
    ASSERT_NE(sparks, nullptr);
    const Vector3 cabinet = sparks->GetTransform().Position();
    LookAt(cabinet);
    // Some line is on at almost any time; wait for a frame where the sparks show.
    engine::MeshRenderer* bolts = sparks->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(bolts, nullptr);
    int most = 0;
    for (int attempt = 0; attempt < 12 && most < 40; ++attempt) {
        Step(test::kUnderpassFrame);
        engine::Time::SetTimeScale(0.f);
        Step(test::kUnderpassFrame);
        const std::vector<Color32> lit = Shoot("mall-lightning.png");
        bolts->SetEnabled(false);
        Step(test::kUnderpassFrame);
        const std::vector<Color32> dark = Shoot("mall-lightning-off.png");
        bolts->SetEnabled(true);
        most = ChangedAround(lit, dark, cabinet, 0.08f);
        engine::Time::SetTimeScale(1.f);
        if (most < 40) Step(0.11f);
    }
    EXPECT_GE(most, 40) << "the sparks drew around the cabinet";

    // Blood: splashes and a grown splatter on the floor two to three metres ahead.
    LookAt(agent->Position() + Vector3(0.f, 0.f, 3.f));
    game::SpriteEffectsManager* blood = game::SpriteEffectsManager::Instance();
    ASSERT_NE(blood, nullptr);
    const Vector3 ahead = agent->Position() + Vector3(0.f, 0.f, 2.5f);
    blood->CreateBlood(ahead + Vector3(-0.6f, 0.f, 0.f));
    blood->CreateBlood(ahead + Vector3(0.6f, 0.f, 0.3f));
    engine::SceneObject& hit = engine::SceneObject::Create("Hit");
    hit.GetTransform().SetPosition(ahead + Vector3(0.f, 0.01f, 1.2f));
    blood->CreateBloodSlatter(hit.GetTransform(), 1.2f, 1.2f);
    for (int i = 0; i < 40; ++i) Step(test::kUnderpassFrame);
    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> bloody = Shoot("mall-blood.png");
    blood->Manager()->SetEnabled(false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> clean = Shoot("mall-blood-off.png");
    blood->Manager()->SetEnabled(true);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(blood->Sprites.size(), 3u);
    EXPECT_GT(ChangedAround(bloody, clean, ahead + Vector3(-0.6f, 0.f, 0.f), 0.04f), 200) << "the left splash";
    EXPECT_GT(ChangedAround(bloody, clean, ahead + Vector3(0.f, 0.f, 1.2f), 0.04f), 200) << "the splatter";
    // Blood is dark red where it lies.
    int red = 0;
    for (size_t i = 0; i < bloody.size(); ++i)
        if (bloody[i].r > bloody[i].g + 60 && clean[i].r <= clean[i].g + 60) ++red;
    EXPECT_GT(red, 2000);

    // Water on the screen: drops through the refraction pass, which is on while they live.
    game::QVRefractionEffects* pass = game::QVRefractionEffects::Instance();
    ASSERT_NE(pass, nullptr);
    LookAt(agent->Position() + Vector3(0.f, 1.5f, 10.f));
    pass->AddWaterDropsToScreen(60);
    for (int i = 0; i < 6; ++i) Step(test::kUnderpassFrame);
    EXPECT_TRUE(pass->Enabled());
    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> wet = Shoot("mall-drops.png");
    auto* manager = MainCamera().Owner().GetComponent<game::WaterDropletsMgr>();
    ASSERT_NE(manager, nullptr);
    manager->SetEnabled(false);
    pass->SetEnabled(false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> dry = Shoot("mall-drops-off.png");
    manager->SetEnabled(true);
    engine::Time::SetTimeScale(1.f);
    EXPECT_GT(Changed(wet, dry, 0, 0, kWidth, kHeight), kWidth * kHeight / 50) << "the drops bend the picture";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
