// The level "mall" drawn by the OpenGL renderer as the demo level menu starts it: the hall from the
// player's start, the broken cabinet's sparks, blood splashes on the floor in front of the player,
// and water drops on the screen; then the main camera's passes: the level's colour grade on and off, an
// explosion wave, the lamps' glows with the one behind the kiosk hidden, a flash-bang, and the image
// upscaled from a smaller one. The sparks, the splashes and the drops are each checked by drawing the same frame again without
// them (time stopped) and finding the pixels where they were drawn. Skipped without a display;
// CTest's mall_screenshot runs it under Xvfb and keeps the pictures (KORVANTH_MALL_SCREENSHOTS names
// the folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MallFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteManager.h"
#include "game/characters/GameCamera.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/effects/CameraUpscaling.h"
#include "game/effects/QVColorCorrectionEffect.h"
#include "game/effects/QVExplosionPostFX.h"
#include "game/effects/QVRefractionEffects.h"
#include "game/effects/QVScreenSpaceVertexGridFX.h"
#include "game/effects/ScreenSpaceGlowEmitter.h"
#include "game/effects/ScreenSpaceLightFXMgr.h"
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
    // Stands the player at `position` facing north, the view level.
    void StandAt(Vector3 position) {
        agent->Teleport(position, engine::Quaternion::Identity());
        for (int i = 0; i < 3; ++i) Step(test::kUnderpassFrame);
    }
    // Draws one frame with time stopped and keeps it as `name`.
    std::vector<Color32> Still(const std::string& name) {
        engine::Time::SetTimeScale(0.f);
        Step(test::kUnderpassFrame);
        std::vector<Color32> pixels = Shoot(name);
        engine::Time::SetTimeScale(1.f);
        return pixels;
    }
    static float Luma(Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
    static float Mean(const std::vector<Color32>& pixels) {
        double sum = 0.0;
        for (const Color32& c : pixels) sum += Luma(c);
        return static_cast<float>(sum / static_cast<double>(pixels.size()));
    }
    // Mean of red over blue.
    static float MeanWarmth(const std::vector<Color32>& pixels) {
        double sum = 0.0;
        for (const Color32& c : pixels) sum += static_cast<int>(c.r) - static_cast<int>(c.b);
        return static_cast<float>(sum / static_cast<double>(pixels.size()));
    }
    // Mean brightness gained from `off` to `on` in a box of `half` pixels around a world point.
    float GainAround(const std::vector<Color32>& on, const std::vector<Color32>& off, Vector3 world, int half = 8) {
        const Vector3 at = MainCamera().WorldToViewportPoint(world);
        const int x = static_cast<int>(at.x * kWidth), y = static_cast<int>(at.y * kHeight);
        double sum = 0.0;
        int n = 0;
        for (int j = std::max(0, y - half); j <= std::min(kHeight - 1, y + half); ++j)
            for (int i = std::max(0, x - half); i <= std::min(kWidth - 1, x + half); ++i) {
                const size_t k = static_cast<size_t>(j * kWidth + i);
                sum += Luma(on[k]) - Luma(off[k]);
                ++n;
            }
        return n > 0 ? static_cast<float>(sum / n) : 0.f;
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

TEST_F(MallScreenshotTest, TheCamerasPassesGradeBendLightAndUpscaleTheHall) {
    BootMall();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    for (int i = 0; i < 60; ++i) Step(test::kUnderpassFrame);  // past the mission's fade-in
    engine::SceneObject& eye = MainCamera().Owner();

    // The level's colour grade, always on: warmer and a little less saturated than the plain image.
    auto* grade = eye.GetComponent<game::QVColorCorrectionEffect>();
    ASSERT_NE(grade, nullptr);
    ASSERT_TRUE(grade->Enabled());
    StandAt({0.f, 0.f, 8.f});
    LookAt({0.f, 2.f, 30.f});
    const std::vector<Color32> graded = Still("mall-colour-on.png");
    grade->SetEnabled(false);
    const std::vector<Color32> plain = Still("mall-colour-off.png");
    grade->SetEnabled(true);
    EXPECT_GT(Changed(graded, plain, 0, 0, kWidth, kHeight), kWidth * kHeight / 4) << "the grade reaches the picture";
    EXPECT_GT(MeanWarmth(graded), MeanWarmth(plain) + 4.f) << "redder, less blue";

    // An explosion wave 8 m ahead: rings bend the picture around it, the corners stay as they were.
    game::CamExplosionFXMgr* waves = game::CamExplosionFXMgr::Instance();
    ASSERT_NE(waves, nullptr);
    const Vector3 blast = agent->Position() + Vector3(0.f, 1.f, 8.f);
    game::QVExplosionPostFX::S_WaveParams wave{0.75f, 20.f, 1.f, 2.f, 0.6f, 0.f};
    ASSERT_TRUE(waves->SpawnExplosionWaveFX(blast, wave));
    for (int i = 0; i < 9; ++i) Step(test::kUnderpassFrame);  // 0.3 s: the front is 0.3 viewport widths out
    game::QVExplosionPostFX* explosion = game::QVExplosionPostFX::Instance();
    ASSERT_NE(explosion, nullptr);
    ASSERT_TRUE(explosion->Enabled());
    EXPECT_EQ(explosion->NumActiveEffects(), 1);
    const std::vector<Color32> waved = Still("mall-wave.png");
    explosion->Reset();
    const std::vector<Color32> calm = Still("mall-wave-off.png");
    EXPECT_GT(Changed(waved, calm, 0, 0, kWidth, kHeight), kWidth * kHeight / 40) << "the rings move the picture";
    EXPECT_LT(Changed(waved, calm, kWidth - 60, kHeight - 60, kWidth, kHeight), 60) << "beyond the wave's reach";
    Step(test::kUnderpassFrame);
    EXPECT_FALSE(explosion->Enabled()) << "off once no wave lives";

    // The lamps' glows, seen up the aisle; the lamp behind the kiosk's back wall stays dark.
    game::QVScreenSpaceVertexGridFX* light = game::QVScreenSpaceVertexGridFX::Instance();
    ASSERT_NE(light, nullptr);
    auto* lights = eye.GetComponent<game::ScreenSpaceLightFXMgr>();
    ASSERT_NE(lights, nullptr);
    engine::SceneObject* hidden = engine::SceneObject::Find("Geometry/Lamps/LampBehindKiosk/Glow");
    ASSERT_NE(hidden, nullptr);
    StandAt({0.f, 0.f, 10.f});
    LookAt({0.f, 7.f, 22.f});
    for (int i = 0; i < 3; ++i) Step(test::kUnderpassFrame);
    ASSERT_TRUE(light->Enabled());
    ASSERT_GE(light->NumActiveGlows(), 1);
    std::vector<Vector3> shown;
    for (int i = 0; i < light->NumActiveGlows(); ++i) {
        const game::ScreenSpaceGlowEmitter* emitter = light->ActiveGlows()[static_cast<size_t>(i)].Get();
        ASSERT_NE(emitter, nullptr);
        EXPECT_NE(&emitter->Owner(), hidden) << "the kiosk's wall hides its lamp";
        shown.push_back(emitter->GetTransform().Position());
    }
    const std::vector<Color32> glowing = Still("mall-glows.png");
    lights->SetEnabled(false);
    light->SetEnabled(false);
    const std::vector<Color32> unlit = Still("mall-glows-off.png");
    lights->SetEnabled(true);
    // The nearer lamps glow brightly (a far one, seen at a slant, only faintly).
    float strongest = 0.f;
    int bright = 0;
    for (const Vector3& at : shown) {
        const float gain = GainAround(glowing, unlit, at);
        strongest = std::max(strongest, gain);
        bright += gain > 20.f ? 1 : 0;
    }
    EXPECT_GE(bright, 2);
    EXPECT_LT(GainAround(glowing, unlit, hidden->GetTransform().Position()), 0.25f * strongest)
        << "only the other lamps' halos reach the hidden one";

    // A flash-bang whitens the whole screen at its peak; one of 2 s peaks at 0.5 s and is gone
    // after 2 s.
    const std::vector<Color32> before = Still("mall-flashbang-before.png");
    light->SpawnFlashbang(engine::Color(1.f, 1.f, 1.f, 1.f), 0.8f, 2.f);
    for (int i = 0; i < 15; ++i) Step(test::kUnderpassFrame);  // 0.5 s: at its peak
    const std::vector<Color32> flash = Still("mall-flashbang.png");
    EXPECT_GT(Mean(flash), Mean(before) + 100.f);
    for (int i = 0; i < 50; ++i) Step(test::kUnderpassFrame);
    EXPECT_EQ(light->NumActiveFlashbangs(), 0);

    // Upscaled: the camera drawn into a texture of a quarter of the screen's width, scaled up.
    const std::vector<Color32> full = Still("mall-full-size.png");
    eye.SetActive(false);
    auto& upscaling = eye.AddComponent<game::CameraUpscaling>();
    upscaling.m_EnableUpscaling = true;
    upscaling.m_ReduceScreenSizeByPercent = 75;
    eye.SetActive(true);
    ASSERT_NE(MainCamera().TargetTexture(), nullptr);
    EXPECT_EQ(MainCamera().TargetTexture()->Width(), kWidth / 4);
    const std::vector<Color32> upscaled = Still("mall-upscaled.png");
    EXPECT_NEAR(Mean(upscaled), Mean(full), 12.f) << "the same picture, not a black one";
    EXPECT_GT(Changed(full, upscaled, 0, 0, kWidth, kHeight), 1000) << "coarser edges";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The grade, the light and a wave drawn in one draw (the wave pass grading what it reads and adding
// the light) give the picture the three passes give drawn one by one.
TEST_F(MallScreenshotTest, PassesDrawnInOneDrawGiveThePictureOfEachDrawnInTurn) {
    BootMall();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    for (int i = 0; i < 60; ++i) Step(test::kUnderpassFrame);  // past the mission's fade-in
    StandAt({0.f, 0.f, 10.f});
    LookAt({0.f, 7.f, 22.f});
    for (int i = 0; i < 3; ++i) Step(test::kUnderpassFrame);
    game::QVScreenSpaceVertexGridFX* light = game::QVScreenSpaceVertexGridFX::Instance();
    game::QVExplosionPostFX* explosion = game::QVExplosionPostFX::Instance();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(explosion, nullptr);
    ASSERT_TRUE(light->Enabled());
    light->SpawnFlashbang(engine::Color(1.f, 0.9f, 0.8f, 1.f), 0.2f, 100.f);
    game::QVExplosionPostFX::S_WaveParams wave{0.75f, 20.f, 0.05f, 100.f, 1.f, 0.f};
    explosion->EmitGrenadeExplosionWave({0.5f, 0.5f}, wave);
    explosion->SetEnabled(true);
    for (int i = 0; i < 3; ++i) Step(test::kUnderpassFrame);
    const std::vector<Color32> one = Still("mall-passes-one-draw.png");
    EXPECT_EQ(explosion->GetMaterial()->GetFloat("_SourceLit"), 1.f) << "the light went on to the wave's draw";
    EXPECT_EQ(explosion->GetMaterial()->GetFloat("_SourceGraded"), 1.f);
    game::FullScreenPass::SetHandOver(false);
    const std::vector<Color32> each = Still("mall-passes-each.png");
    game::FullScreenPass::SetHandOver(true);
    ASSERT_EQ(one.size(), each.size());
    // The light's vertex values go to the wave pass in 8 bits and the image is read once instead of
    // twice: a level or two apart at most, out of sight.
    int far = 0, off = 0, maxDiff = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        const int d = std::max({std::abs(one[i].r - each[i].r), std::abs(one[i].g - each[i].g),
                                std::abs(one[i].b - each[i].b)});
        maxDiff = std::max(maxDiff, d);
        far += d > 6 ? 1 : 0;
        off += d > 2 ? 1 : 0;
    }
    EXPECT_LT(far, kWidth * kHeight / 500) << "largest difference " << maxDiff;
    EXPECT_LT(off, kWidth * kHeight / 1000) << "pixels more than 2 levels apart";
    EXPECT_LE(maxDiff, 4);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
