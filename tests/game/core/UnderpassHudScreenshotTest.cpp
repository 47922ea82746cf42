// The level "underpass" with the HUD on screen, drawn by the OpenGL renderer: the crosshair at the
// centre and the radar in the top-left corner with a blip for each zombie within its 10 m. Each is
// checked by drawing the same frame again without the HUD's canvas (time stopped) and finding the
// pixels where it was drawn. Skipped without a display; CTest's underpass_hud_screenshot runs it
// under Xvfb and keeps the pictures (KORVANTH_UNDERPASS_HUD_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"
#include "game/hud/HudRadar.h"
#include "game/hud/Radar.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using engine::Vector3;

constexpr char kPictures[] = "KORVANTH_UNDERPASS_HUD_SCREENSHOTS";

class UnderpassHudScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {
protected:
    // Zombies of the zone within the radar's range.
    int ZombiesNear(float range) const {
        int n = 0;
        for (const engine::Ref<game::Agent>& ref : mission->CurrentGameZone()->Enemies()) {
            const game::Agent* zombie = ref.Get();
            if (zombie == nullptr) continue;
            Vector3 d = zombie->GetTransform().Position() - agent->GetTransform().Position();
            d.y = 0.f;
            n += d.Magnitude() < range ? 1 : 0;
        }
        return n;
    }
};

TEST_F(UnderpassHudScreenshotTest, TheCrosshairAndTheRadarWithItsBlips) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;  // it only looks: the zombies may reach it
    game::HudRadar* radar = game::GuiHUD::hudRadar();
    ASSERT_NE(radar, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ZombiesNear(radar->RadarRange() * 0.8f) >= 2 && radar->BlipsShown() >= 2; }, 40.f))
        << "fewer than two zombies came within the radar's range\n"
        << log.Text();
    ASSERT_FALSE(game::GuiHUD::Instance()->IsHidden());

    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> whole = Shoot("underpass-hud.png");
    game::Hud* hud = game::Hud::Instance();
    ASSERT_NE(hud, nullptr);
    engine::SceneObject& canvas = hud->GetTransform().Parent()->Owner();
    canvas.SetActive(false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> noHud = Shoot("underpass-without-hud.png");
    canvas.SetActive(true);

    // The crosshair: its arms around the centre of the screen.
    EXPECT_GT(Changed(whole, noHud, kWidth / 2 - 60, kHeight / 2 - 60, kWidth / 2 + 60, kHeight / 2 + 60), 40)
        << "the crosshair at the centre";
    // The radar's face in the top-left corner, and the blips on it.
    game::Radar* view = hud->Radar.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_GT(Changed(whole, noHud, 0, kHeight - 260, 260, kHeight), 20000) << "the radar's face";
    int blips = 0;
    for (int i = 0; i < game::HudRadar::kBlipCount; ++i) {
        if (!view->EnemyShown(i)) continue;
        ++blips;
        const Vector3 at = view->enemies[static_cast<size_t>(i)]->GetTransform().Position();
        const Color32 pixel = whole[static_cast<size_t>(static_cast<int>(at.y) * kWidth + static_cast<int>(at.x))];
        EXPECT_GT(pixel.r, 90) << "a red blip at " << at.x << ", " << at.y;
        EXPECT_LT(pixel.g, 90) << "a red blip at " << at.x << ", " << at.y;
    }
    EXPECT_GE(blips, 2);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
