// The test menu driven by scripted touches: the screen's buttons, a popup over it and back, the
// item strip, a disabled button and a touch that slides off a button.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "GuiMenuScene.h"
#include "game/gui/ConfirmDialog.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GuiExitConfirm.h"
#include "game/gui/GuiOkDialog.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Shares the gestures and look-ups of the menu tests. The host stays null until a test has loaded
// the scene and set it, so TakeActions needs that done first.
class GuiMenuSceneTest : public GuiTest {
protected:
    // Gives each touch phase a frame of its own. The move is sent only when the two points differ,
    // so a plain tap is Began, then Ended.
    void Tap(Vector2 at, Vector2 liftAt) {
        Touch(0, at, TouchPhase::Began);
        Step();
        if (!(liftAt == at)) {
            Touch(0, liftAt, TouchPhase::Moved);
            Step();
        }
        Touch(0, liftAt, TouchPhase::Ended);
        Step();
        // One more frame, so the caller looks at the layouts after whatever the release set off
        // has had a whole frame.
        Step();
    }
    void Tap(Vector2 at) { Tap(at, at); }
    game::GUIBase_Layout* Layout(const std::string& name) { return game::QVGuiManager::Instance()->GetLayout(name); }
    // Empties the host's record while handing it over, so each check sees only the actions since
    // the one before.
    std::vector<std::string> TakeActions() { return std::exchange(host->actions, {}); }

    TestMenuHost* host = nullptr;
};

TEST_F(GuiMenuSceneTest, ScreenPopupAndStripFollowTheTouches) {
    ASSERT_TRUE(GuiMenuScene::Load()) << log.Text();
    host = GuiMenuScene::Host();
    ASSERT_NE(host, nullptr);
    // The GUI platform is not initialised straight after a load, so the screens are looked at only
    // after a few frames.
    StepFrames(3);
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("Main"));
    EXPECT_TRUE(Layout("MainMenu_Layout")->IsVisible());
    EXPECT_TRUE(Layout("Tiles_Layout")->IsVisible());
    // The strip reports its starting item as well. Taking that entry here keeps it out of the
    // checks below.
    EXPECT_EQ(TakeActions(), std::vector<std::string>{"selected:item0"});

    const Vector2 play(180.f, 470.f), info(480.f, 470.f), exit(780.f, 470.f), popupOk(480.f, 372.f);
    Tap(play);  // disabled
    EXPECT_TRUE(TakeActions().empty());

    Tap(info);
    EXPECT_EQ(TakeActions(), std::vector<std::string>{"info"});
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("OkDialog"));
    EXPECT_TRUE(Layout("OkDialog_Layout")->IsVisible());
    EXPECT_TRUE(Layout("MainMenu_Layout")->IsVisible());  // still on view, without input
    auto* dialog = dynamic_cast<game::GuiOkDialog*>(host->activeScreen());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CaptionWidget()->GetText(), "Information");
    EXPECT_EQ(dialog->TextWidget()->GetText(), "Five items on the strip");
    Tap(exit);  // the screen under the popup takes no input
    EXPECT_TRUE(TakeActions().empty());
    Tap(popupOk);
    // The popup leaves the stack before its result is reported, hence "back" ahead of
    // "OkDialog:Ok".
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"back", "OkDialog:Ok"}));
    EXPECT_FALSE(Layout("OkDialog_Layout")->IsVisible());
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("Main"));

    // A fling to the left over the strip moves on by at least one item and settles on one.
    float x = 800.f;
    // Eight moves of 40 pixels, one a frame, take the finger from x 800 to 480, and it is lifted
    // straight after the last, so the strip is let go while moving.
    Touch(1, Vector2(x, 250.f), TouchPhase::Began);
    Step();
    for (int i = 0; i < 8; ++i) {
        x -= 40.f;
        Touch(1, Vector2(x, 250.f), TouchPhase::Moved);
        Step();
    }
    Touch(1, Vector2(x, 250.f), TouchPhase::Ended);
    StepFrames(120);
    const std::vector<std::string> strip = TakeActions();
    ASSERT_FALSE(strip.empty());
    // How far the fling carries is left open; only a last selection other than the starting item
    // is asked for.
    EXPECT_NE(strip.back(), "selected:item0");
    auto& screen = *host->GetComponent<TestMainScreen>();
    const int settled = screen.Strip().CurrentItemIndex();
    // Items lie 312 units apart and scrolling on counts downwards, so a strip settled on item 2
    // rests at -624.
    EXPECT_FLOAT_EQ(screen.Strip().ScrollPosition(), -312.f * static_cast<float>(settled));

    // The exit question: Cancel touched but left by sliding off does nothing; a tap cancels.
    Tap(exit);
    EXPECT_EQ(TakeActions(), std::vector<std::string>{"exit"});
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("ExitConfirm"));
    const Vector2 cancel(620.f, 372.f);
    // The lift at y 520 is 148 pixels below the touch, well off the button.
    Tap(cancel, Vector2(620.f, 520.f));
    EXPECT_TRUE(TakeActions().empty());
    Tap(cancel);
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"back", "ExitConfirm:Cancel"}));

    // The back key with the screen alone on the stack keeps it.
    input->KeyDown(engine::KeyCode::Escape);
    Step();
    input->KeyUp(engine::KeyCode::Escape);
    Step();
    // The host records the request even though the last screen stays, so the entry and the
    // unchanged depth are checked apart.
    EXPECT_EQ(TakeActions(), std::vector<std::string>{"back"});
    EXPECT_EQ(host->screenStackDepth(), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GuiMenuSceneTest, EveryStockPopupOfTheShippedGuiSceneFindsItsWidgets) {
    ASSERT_TRUE(GuiMenuScene::Load()) << log.Text();
    StepFrames(3);
    engine::SceneObject& object = engine::SceneObject::Create("Popups");
    auto& confirm = object.AddComponent<game::ConfirmDialog>();
    auto& exitConfirm = object.AddComponent<game::GuiExitConfirm>();
    auto& ok = object.AddComponent<game::GuiOkDialog>();
    // Set-up finds pivots and widgets by name in the shipped scene. A popup with a failed look-up
    // stays uninitialised, and the type name in the message tells which one it was.
    for (game::BasePopupScreen* popup : std::initializer_list<game::BasePopupScreen*>{&confirm, &exitConfirm, &ok}) {
        popup->Screen_Init(GuiMenuScene::Host());
        EXPECT_TRUE(popup->isInitialized()) << popup->TypeName();
    }
    // The texts go into widgets that set-up has found, so this has to follow Screen_Init.
    confirm.SetCaption("Caption");
    confirm.SetText("A longer message that the confirmation wraps over its lines");
    // Shown directly and not through the host, so the screen stack plays no part in this check.
    confirm.Screen_Show();
    StepFrames(2);
    EXPECT_TRUE(confirm.ScreenLayout()->IsVisible());
    EXPECT_EQ(confirm.TextWidget()->Widget()->IsVisible(), true);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace test
