// The engine-UI options panel of the mission's GUI scene: the steps of its rows at the ends of their
// ranges, the graphics grade's wrap and detection, the page kept over a reopening, the left-hand
// toggle mirroring the controls, reset applying the grade it shows, and the layout button opening
// the control layout editor in a mission only. Also the terminal message's close registration.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OptionsScreensFixture.h"
#include "game/foundation/DeviceInfo.h"
#include "game/hud/EUIComputer.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"

namespace {

using game::GuiOptions;
using game::MainOption;

// Each test writes values straight into the static GuiOptions store, fires a button's click event
// by object name, then reads back the store, the device's grade and the panel's texts. The fixture
// finds the panel but leaves it closed, so the tests open it first, and they check built before
// that because a failed build leaves the pointers null. The store outlives a test, so the
// fixture's destructor puts the start-up values back. The last test leaves the panel alone and
// presses the HUD's terminal message instead.
class OptionsPanelTest : public test::OptionsScreensTest {};

TEST_F(OptionsPanelTest, TheStepButtonsStopAtTheEndsOfTheirRanges) {
    ASSERT_TRUE(built) << log.Text();
    ASSERT_NE(panel, nullptr);
    OpenPanel();
    struct Case {
        const char* button;
        float* option;
        float before, after;
    };
    // Sensitivity moves by 0.1 within 1 to 10 and volume by 0.01 within 0 to 1. A step that would
    // overshoot lands on the end: 9.95 + 0.1 = 10.05 becomes 10, and 0.005 - 0.01 becomes 0. The
    // cases from 5 and 0.5 pin the step size itself.
    const std::vector<Case> cases = {
        {"SensitivityRow+", &GuiOptions::sensitivity, 9.95f, 10.f},
        {"SensitivityRow+", &GuiOptions::sensitivity, 10.f, 10.f},
        {"SensitivityRow-", &GuiOptions::sensitivity, 1.05f, 1.f},
        {"SensitivityRow-", &GuiOptions::sensitivity, 5.f, 4.9f},
        {"Volume-", &GuiOptions::musicVolume, 0.005f, 0.f},
        {"Volume+", &GuiOptions::musicVolume, 1.f, 1.f},
        {"Volume+", &GuiOptions::musicVolume, 0.5f, 0.51f},
    };
    // The option is set without telling the panel, so the step has to start from the stored value
    // and not from what the slider last showed.
    for (const Case& c : cases) {
        *c.option = c.before;
        Click(c.button);
        EXPECT_NEAR(*c.option, c.after, 1e-5f) << c.button << " at " << c.before;
    }
    // The slider shows the stepped sensitivity on its 0..1 scale.
    GuiOptions::sensitivity = 9.95f;
    Click("SensitivityRow+");
    EXPECT_NEAR(panel->AimSensitivitySlider->Value(), 1.f, 1e-5f);
    // Volume needs no conversion for its slider, since both run from 0 to 1; the last case above
    // left it at 0.51.
    EXPECT_NEAR(panel->MusicVolumeSlider->Value(), GuiOptions::musicVolume, 1e-6f);
}

TEST_F(OptionsPanelTest, TheGraphicsGradeWrapsAndDetectionGivesTheDevicesGrade) {
    ASSERT_TRUE(built) << log.Text();
    OpenPanel();
    panel->ChangePage();
    struct Case {
        const char* button;
        int before, after;
    };
    // The row cycles through grades 0, 1 and 2, so up from 2 gives 0 and down from 0 gives 2.
    // Detection starts from 2 so that its result, 0 here, is a visible change.
    for (const Case& c : std::vector<Case>{{"GraphicsRow+", 2, 0},
                                           {"GraphicsRow-", 0, 2},
                                           {"GraphicsRow+", 0, 1},
                                           {"DetectGraphicButton", 2, 0}}) {
        GuiOptions::graphicDetail = c.before;
        Click(c.button);
        EXPECT_EQ(GuiOptions::graphicDetail, c.after) << c.button << " from " << c.before;
        EXPECT_EQ(static_cast<int>(game::DeviceInfo::PerformanceGrade()), c.after) << "applied to the device";
        // The grade is the index into the text table, so store, device and label must agree after
        // each click.
        EXPECT_EQ(Text(panel->GraphicDetailsText), DatabaseText(MainOption::kGraphicsTexts[c.after]));
    }
}

TEST_F(OptionsPanelTest, StoreValuesWithoutATextLeaveTheirTextsAsTheyWere) {
    ASSERT_TRUE(built) << log.Text();
    OpenPanel();
    const std::string scheme = Text(panel->ControlSchemeVal);
    const std::string grade = Text(panel->GraphicDetailsText);
    // With empty texts the comparisons at the end would hold even if nothing had ever been shown.
    ASSERT_FALSE(scheme.empty());
    ASSERT_FALSE(grade.empty());
    GuiOptions::m_ControlScheme = static_cast<GuiOptions::E_ControlScheme>(5);
    GuiOptions::graphicDetail = 3;  // UltraHigh comes only from detection and has no text here
    // No click happened, so the panel is told to redraw from the store directly.
    panel->ShowValues();
    EXPECT_EQ(Text(panel->ControlSchemeVal), scheme);
    EXPECT_EQ(Text(panel->GraphicDetailsText), grade);
}

TEST_F(OptionsPanelTest, ReopeningShowsThePageLastShownAndTheStoresValues) {
    ASSERT_TRUE(built) << log.Text();
    OpenPanel();
    EXPECT_TRUE(panel->Index1->ActiveSelf());
    EXPECT_FALSE(panel->index2->ActiveSelf());
    EXPECT_EQ(Text(panel->Caption), DatabaseText(MainOption::kCaptionPage0));
    Click("Next");
    EXPECT_FALSE(panel->Index1->ActiveSelf());
    EXPECT_TRUE(panel->index2->ActiveSelf());
    Click("Close");
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    // Written past the panel, so the button can read "off" below only if opening reads the store
    // again.
    GuiOptions::musicOn = false;  // changed elsewhere while the panel was closed
    OpenPanel();
    EXPECT_EQ(panel->currentPage, 1);
    EXPECT_TRUE(panel->index2->ActiveSelf());
    EXPECT_EQ(Text(panel->Caption), DatabaseText(MainOption::kCaptionPage1));
    EXPECT_EQ(panel->EnableMusicBtn->Owner().GetComponentInChildren<engine::Text>()->GetText(),
              DatabaseText(MainOption::kOffText));
    Click("Prev");
    EXPECT_EQ(panel->currentPage, 0);
}

TEST_F(OptionsPanelTest, TheLeftHandToggleMirrorsTheControlsAndResetAppliesTheDefaultGrade) {
    ASSERT_TRUE(built) << log.Text();
    OpenPanel();
    const float fireHome = GuiOptions::FireUseButton.OrigPos.x;
    // Mirroring runs about the middle of the 1280 wide screen, x becoming 1280 - x; a button at
    // 1100 would go to 180. A home near 640 would hardly move and prove little.
    ASSERT_GT(fireHome, 640.f) << "the fire button stands on the right";
    Click("LeftHandAimBtn");
    EXPECT_TRUE(GuiOptions::leftHandAiming);
    EXPECT_NEAR(GuiOptions::FireUseButton.Positon().x, 1280.f - fireHome, 0.5f) << "mirrored at once";
    EXPECT_NEAR(game::HudWidgets::ScreenPosition(game::Hud::Instance()->FireButton->Owner()).x,
                1280.f - fireHome, 1.f)
        << "the HUD's button moved";
    EXPECT_EQ(panel->LeftHandAimBtn->Owner().GetComponentInChildren<engine::Text>()->GetText(),
              DatabaseText(MainOption::kOnText));

    GuiOptions::graphicDetail = 2;
    // Store and device both start at 2, so the 0 expected of each must come from the reset.
    game::DeviceInfo::Initialize(2);
    Click("Reset");
    EXPECT_FALSE(GuiOptions::leftHandAiming);
    EXPECT_NEAR(GuiOptions::FireUseButton.Positon().x, fireHome, 0.5f) << "mirrored back by the reset";
    EXPECT_EQ(GuiOptions::graphicDetail, 0);
    EXPECT_EQ(static_cast<int>(game::DeviceInfo::PerformanceGrade()), 0)
        << "the grade shown is the one in force";
}

TEST_F(OptionsPanelTest, TheLayoutButtonOpensTheEditorInAMissionAndTheHelpButtonShowsInTheCity) {
    ASSERT_TRUE(built) << log.Text();
    ASSERT_NE(editor, nullptr);
    OpenPanel();
    engine::Button* layoutButton = panel->CustomizeLayoutButton.Get();
    ASSERT_NE(layoutButton, nullptr);
    EXPECT_TRUE(layoutButton->Owner().ActiveSelf());
    EXPECT_FALSE(panel->HelpButton->Owner().ActiveSelf()) << "no help page in a mission";
    Click("CustomizeLayoutButton");
    EXPECT_FALSE(panel->Owner().ActiveSelf()) << "the editor takes the panel's place";
    EXPECT_TRUE(editor->IsOn());
    editor->ConfirmButtonDelegate();
    EXPECT_FALSE(editor->IsOn());
    EXPECT_TRUE(panel->Owner().ActiveSelf()) << "confirming brings the panel back";

    // The city's panel: no layout editor to open.
    Click("Close");
    // The mode is switched while the panel is closed, and the reopening brings the buttons in line
    // with it.
    panel->optionType = MainOption::OptionType::MainOption;
    OpenPanel();
    EXPECT_FALSE(layoutButton->Owner().ActiveSelf());
    EXPECT_TRUE(panel->HelpButton->Owner().ActiveSelf());
    // Called directly because the button is hidden now: the method itself has to refuse outside a
    // mission.
    panel->OpenLayoutEditor();
    EXPECT_FALSE(editor->IsOn());
}

TEST_F(OptionsPanelTest, ATerminalsClosePressRunsOnlyTheLatestRegistration) {
    ASSERT_TRUE(built) << log.Text();
    game::EUIComputer* computer = game::Hud::Instance()->Computer.Get();
    ASSERT_NE(computer, nullptr);
    int first = 0, second = 0;
    computer->RegisterCloseButton([&] { ++first; });
    computer->Show(true);
    computer->FullScreenButton->onClick.Invoke();
    // A second registration replaces the first. Were they added up, the next press would raise
    // first to 2 and leave two listeners on the button.
    computer->RegisterCloseButton([&] { ++second; });
    computer->Show(true);
    EXPECT_TRUE(computer->Message->ActiveSelf());
    computer->FullScreenButton->onClick.Invoke();
    EXPECT_EQ(first, 1) << "an earlier terminal's close does not run again";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(computer->Message->ActiveSelf());
    EXPECT_FALSE(computer->FullScreenButton->Owner().ActiveSelf());
    EXPECT_EQ(computer->FullScreenButton->onClick.ListenerCount(), 1u);
}

}  // namespace
