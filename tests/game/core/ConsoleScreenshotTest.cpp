// A terminal of the level drawn by the OpenGL renderer over the underpass: its caption and message
// in the HUD's terminal box over the held street, and the street again once the player has closed
// it with a press. Skipped without a display; CTest's console_screenshot runs it under Xvfb and
// keeps the pictures (KORVANTH_CONSOLE_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <vector>

#include "UnderpassFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Console.h"
#include "game/core/Mission.h"
#include "game/core/NESController.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/Hud.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_CONSOLE_SCREENSHOTS";
constexpr int kCaption = 3000420;  // "Unlock the way ahead"
constexpr int kMessage = 3000315;  // "The zombies grow stronger!"

class ConsoleScreenshotTest : public test::ScreenshotTest<test::UnderpassTest, kPictures> {};

TEST_F(ConsoleScreenshotTest, TheTerminalsMessageOverTheHeldStreetAndTheStreetAfterClosing) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    ASSERT_TRUE(StepUntil(
        [] {
            const game::QVGuiManager* gui = game::QVGuiManager::Instance();
            return gui != nullptr && gui->FadeState() == game::QVGuiManager::E_Fading::None;
        },
        6.f));
    game::NESController* dispatcher = game::Mission::Instance()->GlobalNESController();
    ASSERT_NE(dispatcher, nullptr);
    engine::SceneObject& object = engine::SceneObject::Create("GateConsole");
    object.GetTransform().SetParent(&dispatcher->GetTransform(), false);
    auto& console = object.AddComponent<game::Console>();
    console.m_Caption = kCaption;
    console.m_Message = kMessage;
    Step(test::kUnderpassFrame);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> before = Shoot("console-before.png");

    console.Init();
    game::EUIComputer* panel = game::Hud::Instance()->Computer.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Caption->GetText(), "Unlock the way ahead");
    EXPECT_EQ(panel->Description->GetText(), "The zombies grow stronger!");
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    Step(test::kUnderpassFrame);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> shown = Shoot("console-shown.png");
    // The box of 900 x 420 reference pixels at the centre.
    EXPECT_GT(Changed(shown, before, kWidth / 2 - 300, kHeight / 2 - 120, kWidth / 2 + 300, kHeight / 2 + 120),
              60000);

    panel->FullScreenButton->onClick.Invoke();
    EXPECT_FALSE(console.IsShown());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    engine::Time::SetTimeScale(0.f);  // the same street, for the comparison
    Step(test::kUnderpassFrame);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> closed = Shoot("console-closed.png");
    engine::Time::SetTimeScale(1.f);
    EXPECT_GT(Changed(shown, closed, kWidth / 2 - 300, kHeight / 2 - 120, kWidth / 2 + 300, kHeight / 2 + 120),
              60000);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
