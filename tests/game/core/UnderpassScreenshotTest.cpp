// The level "underpass" drawn by the OpenGL renderer as `korvanth --scene underpass` shows it: the
// player stands at its spawn point looking down the street while the first zombies come at it. The
// picture shows the street under the sky, the player's arms and weapon in the lower right and the
// zombies on the street: each is checked by drawing the same frame again without it (time stopped)
// and finding the pixels where it was drawn. Skipped without a display; CTest's
// underpass_screenshot runs it under Xvfb and keeps the pictures (KORVANTH_UNDERPASS_SCREENSHOTS
// names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/characters/GameCamera.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr int kZombiesInView = 2;  // zombies wanted on the street before the picture
constexpr char kPictures[] = "KORVANTH_UNDERPASS_SCREENSHOTS";

class UnderpassScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {
protected:
    engine::Camera& MainCamera() const { return *game::GameCamera::Instance()->CameraWorld.Get(); }
    // The living zombies whose chests are in the picture, 2.5 to 35 m ahead.
    std::vector<game::AgentHuman*> ZombiesInView() const {
        std::vector<game::AgentHuman*> seen;
        for (const engine::Ref<game::Agent>& ref : mission->CurrentGameZone()->Enemies()) {
            auto* zombie = dynamic_cast<game::AgentHuman*>(ref.Get());
            if (zombie == nullptr || !zombie->IsAlive() || !zombie->Owner().ActiveInHierarchy()) continue;
            const Vector3 at = MainCamera().WorldToViewportPoint(zombie->ChestPosition());
            if (at.x > 0.05f && at.x < 0.95f && at.y > 0.05f && at.y < 0.95f && at.z > 2.5f && at.z < 35.f)
                seen.push_back(zombie);
        }
        return seen;
    }
    // Pixels that differ between two pictures, counted in a rectangle of the picture (fractions of
    // its size, from the bottom left).
    static int Changed(const std::vector<Color32>& a, const std::vector<Color32>& b, float x0, float y0, float x1,
                       float y1) {
        int n = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
                const Color32 p = a[static_cast<size_t>(y * kWidth + x)], q = b[static_cast<size_t>(y * kWidth + x)];
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
            }
        return n;
    }
    static void Show(engine::SceneObject& object, bool show) {
        for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(show);
    }
};

TEST_F(UnderpassScreenshotTest, TheStreetThePlayersWeaponAndTheZombiesComingAtIt) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;  // it only looks: the zombies may reach it
    ASSERT_TRUE(StepUntil([&] { return static_cast<int>(ZombiesInView().size()) >= kZombiesInView; }, 30.f))
        << "fewer than " << kZombiesInView << " zombies came into view\n"
        << log.Text();
    const std::vector<game::AgentHuman*> zombies = ZombiesInView();

    // Time stands still while the same frame is drawn with and without the zombies and the arms.
    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> whole = Shoot("underpass.png");
    const Color32 sky = whole[static_cast<size_t>((kHeight - 5) * kWidth + kWidth / 2)];
    const engine::Color background = MainCamera().BackgroundColor();
    EXPECT_NEAR(sky.b, background.b * 255.f, 3.f) << "the sky over the street at the top of the picture";
    EXPECT_NEAR(sky.r, background.r * 255.f, 3.f);
    EXPECT_GT(Changed(whole, std::vector<Color32>(whole.size(), sky), 0.f, 0.f, 1.f, 0.4f), kWidth * kHeight / 3)
        << "the street, not the sky, in the lower part";

    Show(agent->Owner(), false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> noArms = Shoot("underpass-without-player.png");
    Show(agent->Owner(), true);
    EXPECT_GT(Changed(whole, noArms, 0.5f, 0.f, 1.f, 0.5f), kWidth * kHeight / 50)
        << "the arms and the weapon in the lower right";
    EXPECT_LT(Changed(whole, noArms, 0.f, 0.5f, 1.f, 1.f), kWidth * kHeight / 500) << "and nothing of them higher up";

    for (game::AgentHuman* zombie : zombies) Show(zombie->Owner(), false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> noZombies = Shoot("underpass-without-zombies.png");
    for (game::AgentHuman* zombie : zombies) Show(zombie->Owner(), true);
    for (game::AgentHuman* zombie : zombies) {
        SCOPED_TRACE(zombie->Owner().Name());
        const Vector3 at = MainCamera().WorldToViewportPoint(zombie->ChestPosition());
        // A box of about a body's width around the chest, as large as the zombie at that distance.
        const float half = 0.3f / at.z;
        EXPECT_GT(Changed(whole, noZombies, at.x - half, at.y - 2.f * half, at.x + half, at.y + half), 20)
            << "zombie at " << at.x << ", " << at.y << ", " << at.z << " m";
    }
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
