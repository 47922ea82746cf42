// The own-GUI options screen of the mission's GUI scene in its in-mission mode: the graphics enum
// stepped onto the grade a device cannot take, the pages wrapping and kept over a reopening, the
// graphics group hidden in a mission, and the close callback after the pivot has gone, once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionsScreensFixture.h"
#include "game/foundation/DeviceInfo.h"
#include "game/gui/GUIBase_Enum.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace {

using game::GuiOptions;

class OptionsMenuTest : public test::OptionsScreensTest {
protected:
    game::GUIBase_Layout* Layout(const char* name) const {
        game::GUIBase_Pivot* pivot = game::QVGuiManager::Instance()->GetPivot("MainOpt");
        return pivot != nullptr ? pivot->GetLayout(name) : nullptr;
    }
    game::GUIBase_Widget* Widget(const char* layout, const char* name) const {
        game::GUIBase_Layout* l = Layout(layout);
        return l != nullptr ? l->GetWidget(name, true) : nullptr;
    }
};

TEST_F(OptionsMenuTest, TheGraphicsEnumSkipsTheGradeTheDeviceCannotTake) {
    ASSERT_TRUE(built) << log.Text();
    ASSERT_TRUE(menu != nullptr && menu->Initialised());
    game::GUIBase_Widget* widget = Widget("00Sounds_Layout", "GraphDetails_Enum");
    ASSERT_NE(widget, nullptr);
    game::GUIBase_Enum* graphics = widget->GetComponent<game::GUIBase_Enum>();
    ASSERT_NE(graphics, nullptr);
    struct Case {
        int from;
        float step;
        int stored;
    };
    for (const Case& c : std::vector<Case>{{2, 1.f, 0}, {0, -1.f, 2}, {1, 1.f, 2}}) {
        GuiOptions::graphicDetail = c.from;
        graphics->SetValue(c.from);
        graphics->ChildButtonPressed(c.step);
        EXPECT_EQ(GuiOptions::graphicDetail, c.stored) << "from " << c.from << " by " << c.step;
        EXPECT_EQ(graphics->CurrentValue(), c.stored) << "shown";
        EXPECT_EQ(static_cast<int>(game::DeviceInfo::PerformanceGrade()), c.stored) << "applied";
    }
}

TEST_F(OptionsMenuTest, PagesWrapTheGraphicsGroupHidesInAMissionAndBackCallsOnceWhenGone) {
    ASSERT_TRUE(built) << log.Text();
    ASSERT_NE(menu, nullptr);
    int hides = 0;
    menu->m_OnHideDelegate = [&] { ++hides; };
    menu->Show();
    Step();
    EXPECT_TRUE(Layout("00Controls_Layout")->IsVisible());
    EXPECT_FALSE(Layout("00Sounds_Layout")->IsVisible());
    EXPECT_TRUE(Widget("00Controls_Layout", "CustomiseButton")->IsVisible());
    EXPECT_FALSE(Widget("00Controls_Layout", "Help_Button")->IsVisible()) << "no help page in a mission";
    EXPECT_FALSE(Widget("00Controls_Layout", "GamepadButton")->IsVisible()) << "no pad connected";
    menu->OnTouchButtonOptPrev();  // page 0 back to the last page
    Step();
    EXPECT_EQ(menu->CurrentPage(), 1);
    EXPECT_TRUE(Layout("00Sounds_Layout")->IsVisible());
    EXPECT_FALSE(Layout("00Controls_Layout")->IsVisible());
    EXPECT_TRUE(Widget("00Sounds_Layout", "Music_Slider")->IsVisible());
    EXPECT_FALSE(Widget("00Sounds_Layout", "GraphDetails_Enum")->IsVisible()) << "no graphics in a mission";
    EXPECT_FALSE(Widget("00Sounds_Layout", "DetectGraphic_Button")->IsVisible());

    menu->OnTouchOptionsButtonBack();
    EXPECT_EQ(hides, 0) << "not before the pivot has gone";
    StepFrames(3);
    EXPECT_EQ(hides, 1);
    StepFrames(3);
    EXPECT_EQ(hides, 1) << "once";

    menu->Show();  // the page last shown
    Step();
    EXPECT_EQ(menu->CurrentPage(), 1);
    menu->OnTouchButtonOptNext();  // the last page on to the first
    Step();
    EXPECT_EQ(menu->CurrentPage(), 0);
    EXPECT_TRUE(Layout("00Controls_Layout")->IsVisible());
    // The city's screen offers no layout editor.
    menu->CustomiseEnabled = false;
    menu->Show();
    Step();
    EXPECT_FALSE(Widget("00Controls_Layout", "CustomiseButton")->IsVisible());
}

}  // namespace
