// Sliders, enums, switches, pop-ups, numbers, counters, progress bars and lists: their values, the
// child buttons that drive them, and what they draw.
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Counter.h"
#include "game/gui/GUIBase_Enum.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/GUIBase_Number.h"
#include "game/gui/GUIBase_PopUp.h"
#include "game/gui/GUIBase_ProgressBar.h"
#include "game/gui/GUIBase_Slider.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GUIBase_Switch.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using game::GUIBase_Widget;

// Every test starts from one manager, platform, pivot and layout. Widgets are placed in the 480 by
// 320 design space, while touches, slot positions and drawn widths are in screen pixels at twice
// that scale, so a widget at design x 200 has its centre at screen x 400.
class GuiValueWidgetsTest : public GuiTest {
protected:
    GuiValueWidgetsTest() {
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 480, 320);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 1);
    }
    // Starts everything and shows the layout.
    void ShowLayout() {
        // Components added so far start in this first step, so a test must build its widgets and
        // set their fields before calling this. The second step lets the shown layout reach the
        // sprites before anything is read from them.
        Step();
        manager->ShowLayout(layout, true);
        Step();
    }
    // Without a parent the widget hangs on the layout. The enum test passes the enum's own object
    // instead, which makes the position local to that object.
    GUIBase_Widget& Widget(const std::string& name, Vector2 pos, float w, float h, int layer = 0,
                           engine::SceneObject* parent = nullptr) {
        return MakeWidget(name, parent != nullptr ? *parent : layout->Owner(), pos, w, h, layer);
    }
    // Supplies a texture rectangle for another widget to draw with. It is kept hidden when the
    // layout shows, so that only the slider or counter using it puts that picture on screen.
    game::GUIBase_Sprite& Look(const std::string& name, Vector2 texPos) {
        GUIBase_Widget& w = Widget(name, Vector2(400.f, 300.f), 10.f, 10.f);
        w.m_InTexPos = texPos;
        w.m_InTexSize = Vector2(0.25f, 0.125f);
        w.m_VisibleOnLayoutShow = false;
        return w.Owner().AddComponent<game::GUIBase_Sprite>();
    }
    // A child button driving `parent` with `value`, at a design position.
    game::GUIBase_Button& ChildButton(const std::string& name, game::GUIBase_Callback& parent, float value,
                                      Vector2 pos) {
        // The meaning of the value belongs to the parent: 10 moves the slider by 0.1, 1 and -1
        // step the enum by one entry, and the switch compares it with 1.
        GUIBase_Widget& w = Widget(name, pos, 40.f, 40.f, 2);
        auto& button = w.Owner().AddComponent<game::GUIBase_Button>();
        button.m_ParentWidget = &parent;
        button.m_ValueChangedInParent = value;
        return button;
    }
    // Takes a design position and doubles it to screen pixels. Press and release each get their
    // own step, so the widgets see them in separate frames.
    void Tap(Vector2 designPos) {
        Touch(0, designPos * 2.f, TouchPhase::Began);
        Step();
        Touch(0, designPos * 2.f, TouchPhase::Ended);
        Step();
    }
    // The drawn width of a slot's quad (screen pixels), after the layout pass.
    static float DrawnWidth(const GUIBase_Widget& w, int slot) { return w.GetSpriteSlot(slot)->m_Sprite->Width(); }

    // These point into the current runtime's scene and do not own anything. The number test resets
    // the runtime for each case and has to assign all four again.
    game::QVGuiManager* manager = nullptr;
    game::GUIBase_Platform* platform = nullptr;
    game::GUIBase_Pivot* pivot = nullptr;
    game::GUIBase_Layout* layout = nullptr;
};

TEST_F(GuiValueWidgetsTest, SliderStepsByChildButtonsAndFollowsTheFinger) {
    GUIBase_Widget& w = Widget("Slider", Vector2(200.f, 100.f), 100.f, 20.f, 1);
    auto& slider = w.Owner().AddComponent<game::GUIBase_Slider>();
    slider.m_InitValue = 0.f;
    slider.m_BarSprite = &Look("Bar", Vector2(0.f, 0.5f));
    std::vector<float> changes;
    slider.RegisterChangeValueDelegate([&](float v) { changes.push_back(v); });
    ChildButton("Plus", slider, 10.f, Vector2(300.f, 100.f));
    ShowLayout();
    // Slot 0 holds the widget's own sprite, so a bar that was really added has index 1 or higher.
    // Later lines use this index to read the slot, hence the ASSERT.
    ASSERT_GE(slider.BarSpriteIndex(), 1);

    // Ten taps of 0.1 reach the maximum of 1. The last two cannot raise the value, yet they still
    // call the delegate, which is why 12 changes are expected.
    for (int i = 0; i < 12; ++i) Tap(Vector2(300.f, 100.f));
    ASSERT_EQ(changes.size(), 12u);
    EXPECT_NEAR(changes[0], 0.1f, 1e-5f);
    EXPECT_NEAR(changes[4], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(changes[11], 1.f);
    EXPECT_FLOAT_EQ(DrawnWidth(w, slider.BarSpriteIndex()), 200.f);  // the whole width at scale 2

    // The widget spans screen x 300..500. A touch at 350 is a quarter; dragged past the right edge,
    // the maximum; the delegate fires each frame while the finger stays.
    changes.clear();
    // The value comes from the touch's place along the width: (350 - 300) / 200 = 0.25, and the
    // bar is then 0.25 * 200 = 50 pixels wide.
    Touch(0, Vector2(350.f, 200.f), TouchPhase::Began);
    Step();
    EXPECT_NEAR(slider.CurrentValue(), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(DrawnWidth(w, slider.BarSpriteIndex()), 50.f);
    // Transforming the zero point gives the centre of the quad, measured from the middle of the
    // screen at x 480. A 50 pixel bar starting at 300 has its centre at 325, so left.x is -155,
    // and taking off half the width gives -180, the same as 300 - 480.
    const engine::Vector3 left = w.GetSpriteSlot(slider.BarSpriteIndex())->m_Sprite->matrix.MultiplyPoint(Vector3::Zero());
    EXPECT_NEAR(left.x - 25.f, 300.f - 480.f, 1e-3f);  // the bar starts at the widget's left edge
    Touch(0, Vector2(700.f, 200.f), TouchPhase::Moved);
    // The second step has no new touch event; the resting finger alone must fire the delegate
    // again. With the step after the press, that makes at least three calls.
    Step();
    Step();
    EXPECT_FLOAT_EQ(slider.CurrentValue(), 1.f);
    EXPECT_GE(changes.size(), 3u);
    Touch(0, Vector2(700.f, 200.f), TouchPhase::Ended);
    // The release is given two steps to be handled before the count is taken. One more step must
    // then leave it unchanged, showing that the calls end with the touch.
    Step();
    Step();
    const size_t after = changes.size();
    Step();
    EXPECT_EQ(changes.size(), after);
}

// The start value and the steps treat the range differently. With three entries, a start value of
// 5 is brought to the last index, 2, while stepping goes round: forward from 2 gives 0, and
// backward from 0 gives 2.
TEST_F(GuiValueWidgetsTest, EnumWrapsAndStartsClamped) {
    GUIBase_Widget& w = Widget("Enum", Vector2(200.f, 100.f), 100.f, 20.f);
    auto& choice = w.Owner().AddComponent<game::GUIBase_Enum>();
    std::vector<GUIBase_Widget*> values;
    for (int i = 0; i < 3; ++i) {
        GUIBase_Widget& v = Widget("Value" + std::to_string(i), Vector2(0.f, 0.f), 10.f, 10.f, 0, &w.Owner());
        v.m_VisibleOnLayoutShow = false;  // the enum shows them
        choice.m_EnumWidgets.emplace_back(&v);
        values.push_back(&v);
    }
    choice.m_InitValue = 5;
    std::vector<int> changes;
    choice.RegisterDelegate([&](int v) { changes.push_back(v); });
    ChildButton("Next", choice, 1.f, Vector2(300.f, 100.f));
    ChildButton("Previous", choice, -1.f, Vector2(100.f, 100.f));
    ShowLayout();
    EXPECT_EQ(choice.CurrentValue(), 2);
    // Reads the visibility afresh on each call, in index order, so one comparison shows both that
    // the current entry is visible and that the others are hidden.
    auto shown = [&] {
        std::vector<bool> v;
        for (GUIBase_Widget* value : values) v.push_back(value->IsVisible());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    Tap(Vector2(300.f, 100.f));  // forward from the last: the first
    EXPECT_EQ(choice.CurrentValue(), 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    Tap(Vector2(100.f, 100.f));  // backward from the first: the last
    // The start value 2 is absent from the list, so showing the layout does not call the delegate;
    // only the two taps do.
    EXPECT_EQ(changes, (std::vector<int>{0, 2}));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(GuiValueWidgetsTest, SwitchIsOnOnlyForTheValueOne) {
    GUIBase_Widget& w = Widget("Switch", Vector2(200.f, 100.f), 100.f, 20.f);
    auto& toggle = w.Owner().AddComponent<game::GUIBase_Switch>();
    // Both buttons lie at the same place and only one is visible at a time, so repeated taps there
    // alternate between them. Each passes the state it leads to, and 0.99 shows that a value close
    // to 1 still means off.
    game::GUIBase_Button& off = ChildButton("Off", toggle, 1.f, Vector2(200.f, 100.f));  // shown while off
    game::GUIBase_Button& on = ChildButton("On", toggle, 0.99f, Vector2(200.f, 100.f));
    // The order matters: index 0 is the look for off and index 1 the look for on.
    toggle.m_Buttons = {&off, &on};
    off.Widget()->m_VisibleOnLayoutShow = false;  // the switch shows them
    on.Widget()->m_VisibleOnLayoutShow = false;
    std::vector<bool> changes;
    toggle.RegisterDelegate([&](bool v) { changes.push_back(v); });
    ShowLayout();
    EXPECT_TRUE(off.Widget()->IsVisible());
    EXPECT_FALSE(on.Widget()->IsVisible());
    Tap(Vector2(200.f, 100.f));  // the off-look's button passes 1: on
    EXPECT_TRUE(toggle.GetValue());
    EXPECT_TRUE(on.Widget()->IsVisible());
    EXPECT_FALSE(off.Widget()->IsVisible());
    Tap(Vector2(200.f, 100.f));  // 0.99: off
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Setting the value from code changes the visible button at once, without a step, but does not
    // call the delegate, so the count stays at the two taps.
    toggle.SetValue(true);
    EXPECT_TRUE(on.Widget()->IsVisible());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(GuiValueWidgetsTest, PopUpReportsTheButtonUnderTheReleaseAndHidesAfterwards) {
    GUIBase_Widget& w = Widget("PopUp", Vector2(100.f, 100.f), 40.f, 40.f);
    auto& popUp = w.Owner().AddComponent<game::GUIBase_PopUp>();
    std::vector<game::GUIBase_Button*> choices;
    for (int i = 0; i < 3; ++i) {
        // The centres are at design x 200, 250 and 300, which is screen x 400, 500 and 600. The
        // index in m_PopUpButtons is the number the delegate receives.
        GUIBase_Widget& c = Widget("Choice" + std::to_string(i), Vector2(200.f + 50.f * static_cast<float>(i), 100.f),
                                   40.f, 40.f, 1);
        c.m_VisibleOnLayoutShow = false;
        choices.push_back(&c.Owner().AddComponent<game::GUIBase_Button>());
        popUp.m_PopUpButtons.emplace_back(choices.back());
    }
    ChildButton("Opener", popUp, 0.f, Vector2(100.f, 100.f));
    std::vector<int> picked;
    popUp.RegisterPopUpDelegate([&](int i) { picked.push_back(i); });
    ShowLayout();
    EXPECT_FALSE(choices[1]->Widget()->IsVisible());
    // One finger does the whole pick: the press on the opener shows the choices, and the release
    // decides. Tap would not do here, as it releases where it pressed.
    Touch(0, Vector2(200.f, 200.f), TouchPhase::Began);
    Step();
    EXPECT_TRUE(popUp.PopUpButtonsVisible());
    EXPECT_TRUE(choices[1]->Widget()->IsVisible());
    // Screen x 500 is design x 250, the centre of the choice with index 1.
    Touch(0, Vector2(500.f, 200.f), TouchPhase::Moved);
    Step();
    Touch(0, Vector2(500.f, 200.f), TouchPhase::Ended);  // over the second choice
    Step();
    Step();
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_FALSE(popUp.PopUpButtonsVisible());
    EXPECT_FALSE(choices[1]->Widget()->IsVisible());
}

TEST_F(GuiValueWidgetsTest, NumberShowsItsDigits) {
    // The sign is dropped, so -42 shows the same digits as 42. A number above the maximum is cut
    // to it, so 123456 with 999 shows three nines. Zero still shows one digit, and keepZeros pads
    // up to the four places of numberDigits.
    const struct {
        int number, max;
        bool keepZeros;
        int digitsShown;
        std::vector<int> digits;  // units first
    } cases[] = {
        {42, 999999, false, 2, {2, 4}},
        {42, 999999, true, 4, {2, 4, 0, 0}},
        {-42, 999999, false, 2, {2, 4}},
        {123456, 999, false, 3, {9, 9, 9}},
        {0, 999999, false, 1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Each case gets a fresh scene, as a second manager and layout beside the old ones would
        // disturb the result. The input and the fixture's pointers belong to the old runtime, so
        // they are fetched again before the widget is built.
        runtime.reset();
        runtime.emplace();
        render.reset();
        render.emplace(std::make_unique<engine::NullRenderBackend>(false));
        input = &engine::ScriptedInput::Install();
        manager = &MakeManager();
        platform = &MakePlatform("Platform", 480, 320);
        pivot = &MakePivot("Pivot", platform->Owner());
        layout = &MakeLayout("Layout", pivot->Owner(), 1);
        GUIBase_Widget& w = Widget("Number", Vector2(200.f, 100.f), 80.f, 20.f);
        w.m_InTexPos = Vector2(0.f, 0.75f);  // the digit-0 cell; ten cells of 0.05
        w.m_InTexSize = Vector2(0.05f, 0.125f);
        auto& number = w.Owner().AddComponent<game::GUIBase_Number>();
        number.numberDigits = 4;
        number.m_KeepZeros = c.keepZeros;
        ShowLayout();
        EXPECT_EQ(number.ShownDigits(), 0);  // nothing until the first number
        number.SetNumber(c.number, c.max);
        Step();
        EXPECT_EQ(number.ShownDigits(), c.digitsShown);
        EXPECT_TRUE(w.GetSpriteSlot(0)->m_Sprite->Hidden());  // the widget's own sprite never draws
        for (size_t i = 0; i < c.digits.size(); ++i) {
            // Slot 0 is the widget's own sprite, so the units are in slot 1 and the tens in slot
            // 2. For 42 the 2 is centred at screen x 460 and the 4 at 420.
            const GUIBase_Widget::S_Sprite* slot = w.GetSpriteSlot(1 + static_cast<int>(i));
            EXPECT_FALSE(slot->m_Sprite->Hidden());
            // The digit picks the cell along the row: 4 starts at 4 * 0.05 = 0.2.
            EXPECT_NEAR(slot->m_Sprite->LowerLeftUV().x, 0.05f * static_cast<float>(c.digits[i]), 1e-5f);
            // The texture position counts from the top and the UV from the bottom, so the lower
            // edge is 1 - 0.75 - 0.125 = 0.125.
            EXPECT_NEAR(slot->m_Sprite->LowerLeftUV().y, 0.125f, 1e-5f);
            // Right to left from the right edge (screen 480 at scale 2), 40 pixels a digit.
            EXPECT_NEAR(slot->m_Pos.x, 480.f - 40.f * (static_cast<float>(i) + 0.5f), 1e-3f);
        }
    }
}

TEST_F(GuiValueWidgetsTest, CounterProgressBarAndListDrawTheirValues) {
    GUIBase_Widget& counterWidget = Widget("Counter", Vector2(100.f, 50.f), 100.f, 20.f);
    auto& counter = counterWidget.Owner().AddComponent<game::GUIBase_Counter>();
    counter.m_MaxCount = 4;
    // Index 0 is the look of an empty pip and index 1 that of a full one.
    counter.m_UsedSprites = {&Look("Empty", Vector2(0.f, 0.f)), &Look("Full", Vector2(0.25f, 0.f))};

    GUIBase_Widget& barWidget = Widget("Bar", Vector2(200.f, 150.f), 100.f, 10.f);
    auto& bar = barWidget.Owner().AddComponent<game::GUIBase_ProgressBar>();
    bar.m_InitValue = 0.2f;

    GUIBase_Widget& line = Widget("Line", Vector2(50.f, 200.f), 60.f, 20.f);
    engine::SceneObject& listObject = engine::SceneObject::Create("List");
    listObject.GetTransform().SetParent(&layout->GetTransform(), false);
    auto& list = listObject.AddComponent<game::GUIBase_List>();
    list.m_FirstListLine = &line;
    // The first line counts as one of the three, so the list makes two copies of it.
    list.m_NumOfLines = 3;
    list.m_LinesOffset = Vector2(0.f, 40.f);
    ShowLayout();
    Step();

    // With a count of 3 out of 4, pips 0 to 2 take the full look and pip 3 the empty one. The UVs
    // are read without a step, so the call itself must change them.
    counter.SetCountSimple(3);
    EXPECT_EQ(counter.PipLowerLeftUV(0), Vector2(0.25f, 0.875f));
    EXPECT_EQ(counter.PipLowerLeftUV(2), Vector2(0.25f, 0.875f));
    EXPECT_EQ(counter.PipLowerLeftUV(3), Vector2(0.f, 0.875f));
    EXPECT_EQ(counter.GetSpriteWidget(1), counter.m_UsedSprites[1]->Widget());
    EXPECT_EQ(counter.GetSpriteWidget(2), nullptr);
    // The counter is 200 screen pixels wide around x 200, so its left edge is 100. Four pips of 50
    // pixels each put the first centre at 125.
    EXPECT_NEAR(counterWidget.GetSpriteSlot(1)->m_Pos.x, 100.f + 25.f, 1e-3f);  // left edge 100 + half a pip

    EXPECT_FLOAT_EQ(bar.CurentValue(), 0.2f);
    // A value above 1 is held at 1.
    bar.SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar.CurentValue(), 1.f);
    bar.SetValue(0.5f);
    Step();
    EXPECT_FLOAT_EQ(DrawnWidth(barWidget, bar.BarSpriteIndex()), 100.f);  // half of 200 screen pixels
    // The bar keeps its left edge at 400 - 100 = 300 and shrinks from the right, so at half its
    // centre moves to 350.
    EXPECT_NEAR(barWidget.GetSpriteSlot(bar.BarSpriteIndex())->m_Pos.x, 300.f + 50.f, 1e-3f);

    ASSERT_EQ(list.numOfLines(), 3);
    EXPECT_EQ(list.GetWidgetOnLine(0), &line);
    EXPECT_EQ(list.GetWidgetOnLine(3), nullptr);
    for (int i = 1; i < 3; ++i) {
        GUIBase_Widget* copy = list.GetWidgetOnLine(i);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), "Line [ " + std::to_string(i) + " ]");
        EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(50.f, 200.f + 40.f * static_cast<float>(i), 0.f));
        EXPECT_TRUE(copy->IsVisible());  // initialised and shown with its layout
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
}  // namespace test
