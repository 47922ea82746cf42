// The HUD's messages and combat info drawn by the OpenGL renderer on the shipped mission GUI: an
// objective line above the crosshair with its small reminder, the green second objective, three
// console rows below the crosshair, and right of the crosshair the hit counter at 12 with a torn-off
// leg's icon. Skipped without a display; CTest runs it under Xvfb and keeps the pictures
// messages-hud-empty.png and messages-hud.png (KORVANTH_MESSAGES_HUD_SCREENSHOTS names the folder).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContestButtonsFixture.h"
#include "game/core/Mission.h"
#include "game/hud/HudCombatInfo.h"
#include "game/hud/HudMessages.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;
using Type = game::GuiHUD::E_MessageType;

constexpr char kPictures[] = "KORVANTH_MESSAGES_HUD_SCREENSHOTS";

class MessagesHudScreenshotTest : public test::ScreenshotTest<test::ContestButtonsTest, kPictures> {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(BuildScene()) << log.Text();
        // The hub initialised for a mission that never runs (its object stays inactive).
        engine::SceneObject& stub = engine::SceneObject::Create("MissionStub");
        stub.SetActive(false);
        hud->Init(stub.AddComponent<game::Mission>());
        hud->Show();
    }
    // A box of the screen in design pixels of the 960 x 540 GUI (y down), as picture pixels.
    int ChangedInDesignBox(const std::vector<Color32>& a, const std::vector<Color32>& b, int x0, int y0, int x1,
                           int y1) const {
        const float s = static_cast<float>(kWidth) / 960.f;
        return Changed(a, b, static_cast<int>(x0 * s), kHeight - static_cast<int>(y1 * s), static_cast<int>(x1 * s),
                       kHeight - static_cast<int>(y0 * s));
    }
};

TEST_F(MessagesHudScreenshotTest, AnObjectiveLineConsoleRowsAndTheCombatInfoShow) {
    StepFrames(10);
    const std::vector<Color32> empty = Shoot("messages-hud-empty.png");

    hud->ShowMessage(Type::Objective, 3000305, true, 0.f);       // "Survive the waves!"
    hud->ShowMessage(Type::SecondObjective, 3000315, false, 0.f);  // "The zombies grow stronger!"
    for (const char* line : {"Ammo collected", "Medkit collected", "Grenades refilled"}) {
        hud->ShowMessage(Type::Console, line, false, 0.f);
        StepFrames(6);
    }
    StepFrames(20);  // the objective at full alpha
    for (int hit = 0; hit < 12; ++hit) hud->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
    hud->OnAgentHit(nullptr, game::E_BodyPart::LeftLeg, true);
    StepFrames(6);  // the leg's icon near the top of its pop; the lines at full alpha
    ASSERT_NEAR(game::GuiHUD::hudMessages()->Objective().Alpha(), 1.f, 1e-4f);
    ASSERT_TRUE(game::GuiHUD::hudCombatInfo()->Icon(game::HudCombatInfo::E_MessageType::Leg)->IsVisible);
    const std::vector<Color32> shown = Shoot("messages-hud.png");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    EXPECT_GT(ChangedInDesignBox(empty, shown, 360, 184, 600, 208), 200) << "the objective line above the crosshair";
    EXPECT_GT(ChangedInDesignBox(empty, shown, 360, 216, 600, 236), 100) << "the second objective";
    EXPECT_GT(ChangedInDesignBox(empty, shown, 400, 342, 560, 362), 80) << "console row 1";
    EXPECT_GT(ChangedInDesignBox(empty, shown, 400, 364, 560, 384), 80) << "console row 2";
    EXPECT_GT(ChangedInDesignBox(empty, shown, 400, 386, 560, 406), 80) << "console row 3";
    EXPECT_EQ(ChangedInDesignBox(empty, shown, 400, 410, 560, 428), 0) << "no fourth row";
    EXPECT_GT(ChangedInDesignBox(empty, shown, 602, 246, 638, 282), 300) << "the leg's icon";
    EXPECT_GT(ChangedInDesignBox(empty, shown, 590, 294, 680, 314), 200) << "the hit counter";
}

}  // namespace
