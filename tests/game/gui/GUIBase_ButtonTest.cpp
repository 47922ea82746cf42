// The button: its delegates for presses, releases over and beside it, disabled buttons, repeated
// taps and hiding; its look per state, toggles, dimmed labels and captions.
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Sprite.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using game::GUIBase_Button;
using game::GUIBase_Widget;

// Builds a layout with one button whose delegates append words to events, so one comparison checks
// both which delegates fired and in what order. Call Build first, then set the button's own
// fields, then call ShowLayout: stayDown, initStateDisabled and the label fields are all set in
// that gap, before the layout is first shown.
class GUIBase_ButtonTest : public GuiTest {
protected:
    // A layout with one button at design (100, 100), 60 x 30 (screen (200, 200), 120 x 60), whose
    // pressed and disabled looks are sprites elsewhere in the atlas.
    void Build(bool withDownSprite = true) {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 480, 320);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 1);
        widget = &MakeWidget("Button", layout->Owner(), Vector2(100.f, 100.f), 60.f, 30.f, 1);
        widget->m_InTexPos = Vector2(0.f, 0.f);
        widget->m_InTexSize = Vector2(0.25f, 0.125f);
        button = &widget->Owner().AddComponent<GUIBase_Button>();
        // Stays unset when withDownSprite is false, which gives the table its case of a button
        // without a pressed look.
        if (withDownSprite) button->buttonDownSprite = &MakeLook("Button_Down", Vector2(0.25f, 0.f));
        button->disabledSprite = &MakeLook("Button_Disabled", Vector2(0.5f, 0.f));
        button->RegisterTouchDelegate([this] { events.push_back("touch"); });
        // The widget passed in is compared with the button's own, so a wrong argument records "?"
        // and fails the comparison of events.
        button->RegisterTouchDelegate2([this](GUIBase_Widget* w) { events.push_back(w == widget ? "touch2" : "?"); });
        button->RegisterReleaseDelegate(
            [this](bool inside) { events.push_back(inside ? "release(true)" : "release(false)"); });
        button->RegisterReleaseDelegate2([this](GUIBase_Widget*) { events.push_back("release2"); });
        button->RegisterCancelDelegate2([this](GUIBase_Widget*) { events.push_back("cancel2"); });
    }
    // A look is a widget of its own with the same size as the button but another texture
    // rectangle. It is kept from appearing with the layout, because only its rectangle matters:
    // the button's own sprite takes it over when the state changes.
    game::GUIBase_Sprite& MakeLook(const std::string& name, Vector2 texPos) {
        GUIBase_Widget& look = MakeWidget(name, layout->Owner(), Vector2(400.f, 300.f), 60.f, 30.f, 0);
        look.m_InTexPos = texPos;
        look.m_InTexSize = Vector2(0.25f, 0.125f);
        look.m_VisibleOnLayoutShow = false;
        return look.Owner().AddComponent<game::GUIBase_Sprite>();
    }
    // Steps once before showing, so that what Build created has lived through a frame, and once
    // after, so that the button has settled in its first state. Events are cleared last, which
    // leaves a test with only what its own touches cause.
    void ShowLayout() {
        Step();
        manager->ShowLayout(layout, true);
        Step();
        events.clear();
    }
    // Sprite 0 of the button's widget carries the look in use, so its corner tells which of the
    // three texture rectangles is drawn.
    Vector2 LowerLeftUV() const { return widget->GetSprite(0)->LowerLeftUV(); }

    game::QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    game::GUIBase_Layout* layout = nullptr;
    GUIBase_Widget* widget = nullptr;
    GUIBase_Button* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(GUIBase_ButtonTest, DelegatesFollowTheTouches) {
    const Vector2 on(200.f, 200.f);
    const Vector2 off(600.f, 500.f);
    // Hides the fixture's Step() inside this test, which is why the frame calls below are written
    // GuiTest::Step().
    struct Step {
        TouchPhase phase;
        Vector2 at;
    };
    const struct Case {
        const char* name;
        bool disabled;
        bool withDownSprite;
        std::vector<Step> script;
        std::vector<std::string> expected;
        // Expected from IsReleaseInside(), not from the delegate. The delegate's flag is true even
        // for a release at (600, 500), far outside the button's screen area of x 140 to 260 and y
        // 170 to 230, so only this value tells the two kinds of release apart.
        bool releasedInside;
    } cases[] = {
        {"press", false, true, {{TouchPhase::Began, on}}, {"touch", "touch2"}, false},
        {"release over the button",
         false,
         true,
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}},
         {"touch", "touch2", "release(true)", "release2"},
         true},
        {"release beside it counts as a release, not inside",
         false,
         true,
         {{TouchPhase::Began, on}, {TouchPhase::Moved, off}, {TouchPhase::Ended, off}},
         {"touch", "touch2", "release(true)", "release2"},
         false},
        {"a touch begun beside it is not the button's", false, true,
         {{TouchPhase::Began, off}, {TouchPhase::Moved, on}, {TouchPhase::Ended, on}}, {}, false},
        {"disabled: refused", true, true, {{TouchPhase::Began, on}, {TouchPhase::Ended, on}}, {}, false},
        {"repeated taps each fire once",
         false,
         true,
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}, {TouchPhase::Began, on}, {TouchPhase::Ended, on}},
         {"touch", "touch2", "release(true)", "release2", "touch", "touch2", "release(true)", "release2"},
         true},
        {"without a pressed look the delegates still fire",
         false,
         false,
         {{TouchPhase::Began, on}, {TouchPhase::Ended, on}},
         {"touch", "touch2", "release(true)", "release2"},
         true},
        {"cancelled by the system: a release beside it",
         false,
         true,
         {{TouchPhase::Began, on}, {TouchPhase::Canceled, on}},
         {"touch", "touch2", "release(true)", "release2"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in a new runtime with a new renderer and input, so no widget, held
        // finger or button state carries over from the case before. Build has to come after this,
        // since it replaces the fixture's pointers, which still refer to objects of the previous
        // runtime.
        runtime.reset();
        runtime.emplace();
        render.reset();
        render.emplace(std::make_unique<engine::NullRenderBackend>(false));
        input = &engine::ScriptedInput::Install();
        events.clear();
        Build(c.withDownSprite);
        // Set before the layout is shown, because it describes the state the button starts in.
        button->initStateDisabled = c.disabled;
        ShowLayout();
        for (const Step& s : c.script) {
            // One frame per touch phase, so that the button meets the phases one at a time and in
            // the order of the script.
            Touch(0, s.at, s.phase);
            GuiTest::Step();
        }
        // One more frame without a new phase: a held or finished touch must not fire its delegates
        // again.
        GuiTest::Step();
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(button->IsReleaseInside(), c.releasedInside);
        // Only a script that ends with Began leaves the finger on the button. The layout then
        // holds finger 0, the id passed to Touch, and in the other cases it must be back at -1.
        const bool stillDown = c.script.back().phase == TouchPhase::Began;
        EXPECT_EQ(button->WasTouched(), stillDown);
        EXPECT_EQ(layout->GetFingerId(), stillDown ? 0 : -1);
        if (stillDown) {
            EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_BUTTON_DOWN);
        } else if (c.disabled) {
            EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_DISABLED);
            // A refused touch must not leave the layout holding the button as its touched widget
            // either.
            EXPECT_EQ(layout->GetTouchedWidget(), nullptr);
        } else {
            EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_IDLE);
        }
    }
}

TEST_F(GUIBase_ButtonTest, LookFollowsTheState) {
    Build();
    ShowLayout();
    // Build supplies a pressed and a disabled sprite but none for the mouse-over state, so that
    // one must stay not ready.
    ASSERT_TRUE(button->SpriteUV(GUIBase_Button::E_BS_BUTTON_DOWN).m_IsReady);
    EXPECT_FALSE(button->SpriteUV(GUIBase_Button::E_BS_MOUSE_OVER).m_IsReady);
    // Texture rectangles are kept with v up from the bottom: (x, 1 - (y + h)).
    EXPECT_EQ(button->SpriteUV(GUIBase_Button::E_BS_DISABLED).m_LowerLeftUV, Vector2(0.5f, 0.875f));
    // The three looks share y = 0 and the height 0.125, so v is 1 - 0.125 = 0.875 for each and
    // only u tells them apart: 0 idle, 0.25 pressed, 0.5 disabled.
    EXPECT_EQ(LowerLeftUV(), Vector2(0.f, 0.875f));
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_BUTTON_DOWN);
    EXPECT_EQ(LowerLeftUV(), Vector2(0.25f, 0.875f));
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    EXPECT_EQ(LowerLeftUV(), Vector2(0.f, 0.875f));
    // SetDisabled changes state and look at once, with no Step() between the call and the checks,
    // unlike the touches above, which take effect in the next frame.
    button->SetDisabled(true);
    EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_DISABLED);
    EXPECT_EQ(LowerLeftUV(), Vector2(0.5f, 0.875f));
    button->SetDisabled(false);
    EXPECT_EQ(LowerLeftUV(), Vector2(0.f, 0.875f));
}

TEST_F(GUIBase_ButtonTest, StayDownKeepsThePressedLookUntilForcedUp) {
    Build();
    button->stayDown = true;
    ShowLayout();
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    // The finger has been lifted, yet the button stays pressed: with stayDown set, a release alone
    // does not bring it back to idle.
    EXPECT_TRUE(button->isDown);
    EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_BUTTON_DOWN);
    // Takes effect without a frame, clearing the flag and the state together.
    button->ForceDownStatus(false);
    EXPECT_FALSE(button->isDown);
    EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_IDLE);
}

TEST_F(GUIBase_ButtonTest, HidingCancelsAndShowingForgetsThePendingTouch) {
    Build();
    ShowLayout();
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    manager->ShowLayout(layout, false);
    Step();
    // Hiding under a held finger ends the touch as a cancel: the release delegate gets false, and
    // cancel2 fires in place of release2. An ordinary release, even beside the button, gives
    // release(true) and release2.
    EXPECT_EQ(events, (std::vector<std::string>{"touch", "touch2", "release(false)", "cancel2"}));
    EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_NONE);
    events.clear();
    // The finger is lifted while the layout is hidden. Neither this nor the later showing may fire
    // a delegate, and the button must come back idle and untouched.
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Ended);
    Step();
    manager->ShowLayout(layout, true);
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button->WasTouched());
    EXPECT_EQ(button->CurrentState(), GUIBase_Button::E_BS_IDLE);
}

TEST_F(GUIBase_ButtonTest, AutoColouredIdleLabelDimsWhileDisabledAndCaptionsReachTheLabels) {
    Build();
    GUIBase_Widget& labelWidget = MakeWidget("Caption", widget->Owner(), Vector2(0.f, 0.f), 10.f, 10.f, 2);
    auto& label = labelWidget.Owner().AddComponent<game::GUIBase_Label>();
    // Both label fields are set before ShowLayout, like the other settings of the button.
    button->idleLabel = &labelWidget;
    button->autoColorLabels = true;
    ShowLayout();
    button->SetDisabled(true);
    // Dimming goes through the label widget's fade alpha, 0.5 while disabled and 1 again
    // afterwards, and it happens inside SetDisabled without a frame.
    EXPECT_FLOAT_EQ(labelWidget.m_FadeAlpha, 0.5f);
    button->SetDisabled(false);
    EXPECT_FLOAT_EQ(labelWidget.m_FadeAlpha, 1.f);
    EXPECT_EQ(button->StateLabel(GUIBase_Button::E_BS_IDLE), &labelWidget);

    button->SetNewText("OK");
    EXPECT_EQ(label.m_Text, "OK");
    EXPECT_EQ(button->GetText(), "OK");
    // The integer overload sets a text id and empties the literal, so the "OK" from before cannot
    // linger beside the new id.
    button->SetNewText(1010060);
    EXPECT_EQ(label.m_TextID, 1010060);
    EXPECT_TRUE(label.m_Text.empty());
}

}  // namespace
}  // namespace test
