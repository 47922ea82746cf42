// A grab contest drawn by the OpenGL renderer: a shipped zombie close in front of the camera with
// the contest buttons over its body points, the first pressed correctly (a green check and ring),
// the second open and waiting (a white ring), the third pressed out of turn (a red cross and ring).
// Skipped without a display; CTest runs it under Xvfb and keeps the picture contest-buttons.png
// (KORVANTH_CONTEST_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ContestButtonsFixture.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/ai/ComponentEnemy.h"
#include "game/characters/AgentHuman.h"
#include "support/ScreenshotSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::SceneObject;

class ContestButtonsScreenshotTest : public test::ContestButtonsTest {
protected:
    static void SetUpTestSuite() { s_window = test::ScreenshotSupport::OpenWindow(kWidth, kHeight, s_reason); }
    static void TearDownTestSuite() { s_window.reset(); }

    void SetUp() override {
        if (!s_window) GTEST_SKIP() << "no display: " << s_reason;
        engine::Screen::SetResolution(kWidth, kHeight);
        gl = &test::ScreenshotSupport::StartRendering(render);
        ASSERT_TRUE(BuildScene()) << log.Text();
    }

    // The pixel at GUI (x, y), y from the top.
    static Color32 At(const std::vector<Color32>& pixels, int x, int y) {
        return pixels[static_cast<size_t>((kHeight - 1 - y) * kWidth + x)];
    }
    static bool Greenish(Color32 c) { return c.g > 150 && c.g > c.r + 50 && c.g > c.b + 30; }
    static bool Reddish(Color32 c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60; }
    // Pixels in the 60 x 60 square about a GUI point that the predicate accepts.
    template <class P>
    static int CountAround(const std::vector<Color32>& pixels, int cx, int cy, P accept) {
        int count = 0;
        for (int y = std::max(0, cy - 30); y < std::min(kHeight, cy + 30); ++y)
            for (int x = std::max(0, cx - 30); x < std::min(kWidth, cx + 30); ++x) count += accept(At(pixels, x, y));
        return count;
    }

    static inline std::unique_ptr<engine::Window> s_window;
    static inline std::string s_reason;
    engine::GlRenderBackend* gl = nullptr;
};

TEST_F(ContestButtonsScreenshotTest, TheButtonsStandOverTheZombieInAContest) {
    const auto prefab = engine::Resources::Load<engine::Prefab>("Zombies/Walker1_1");
    ASSERT_NE(prefab, nullptr) << log.Text();
    // Facing the camera, close, as a grab holds it.
    SceneObject& zombie = engine::Instantiate(*prefab, {0.f, 0.f, 2.1f}, engine::Quaternion::Euler(0.f, 180.f, 0.f));
    camera->GetTransform().LookAt({0.f, 1.f, 2.1f});
    Step();
    auto* enemy = zombie.GetComponent<game::ComponentEnemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_GE(enemy->ContestHit.size(), 5u) << "the model's contest anchors";
    std::vector<SceneObject*> points;
    for (size_t i = 0; i < 5; ++i) points.push_back(enemy->ContestHit[i].Get());
    StartContest(points);
    Step();
    // The first press; then, once the third button is open, a press on it out of turn.
    const game::HudContest::Element& first = Element(0);
    Tap(OnScreen(*first.Parent.Get()));
    ASSERT_EQ(results.size(), 1u) << log.Text();
    for (int guard = 0; guard < 200 && !Element(2).Active; ++guard) Step();
    StepFrames(3);
    ASSERT_TRUE(Element(1).Active);
    Tap(OnScreen(*Element(2).Parent.Get()));
    ASSERT_EQ(results.size(), 2u) << log.Text();
    EXPECT_EQ(results[1].second, game::HudContestResult::Fail);

    int width = 0, height = 0;
    const std::vector<Color32> pixels =
        test::ScreenshotSupport::Shoot(*gl, "KORVANTH_CONTEST_SCREENSHOTS", "contest-buttons.png", width, height);
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    const auto count = [&](const SceneObject& point, bool (*accept)(Color32)) {
        const engine::Vector2 screen = OnScreen(point);
        return CountAround(pixels, static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y), accept);
    };
    EXPECT_GT(count(*first.Parent.Get(), Greenish), 150) << "the pressed button's check and ring";
    EXPECT_GT(count(*Element(2).Parent.Get(), Reddish), 150) << "the failed button's cross and ring";
    EXPECT_LT(count(*Element(1).Parent.Get(), Greenish), 40) << "the waiting button has no mark";
    EXPECT_LT(count(*Element(1).Parent.Get(), Reddish), 40);
}

}  // namespace
