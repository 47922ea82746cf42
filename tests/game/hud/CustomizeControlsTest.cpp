// The control layout editor of the mission's GUI scene: which dummy a touch takes, a drag's offset
// and its way back, the reset for either hand, dummies kept on the screen, and confirming, which
// stores the offsets, moves the HUD's buttons and saves; a new run on the same preferences shows the
// options and the layout again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OptionsScreensFixture.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"

namespace {

using engine::Vector2;
using game::GuiCustomizeControls;
using game::GuiOptions;

class CustomizeControlsTest : public test::OptionsScreensTest {
protected:
    const GuiCustomizeControls::CustomControl& Control(const std::string& dummy) const {
        for (const GuiCustomizeControls::CustomControl& c : editor->Controls())
            if (c.m_Name == dummy) return c;
        ADD_FAILURE() << "no control " << dummy;
        return editor->Controls().front();
    }
    // Where the dummy stands (GUI space).
    static Vector2 At(const GuiCustomizeControls::CustomControl& c) {
        const engine::Vector3 p = c.m_WidgetDummy->GetTransform().Position();
        return {p.x, p.y};
    }
    void Open() {
        editor->Show();
        Step();  // the pivot's widgets become visible
    }
};

TEST_F(CustomizeControlsTest, TheEditorHoldsTheEightControlsAtTheirPlaces) {
    ASSERT_TRUE(built) << log.Text();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Initialised());
    std::vector<std::string> names;
    for (const auto& c : editor->Controls()) {
        names.push_back(c.m_Name);
        EXPECT_NE(c.m_WidgetDummy.Get(), nullptr) << c.m_Name;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"FireDummy", "ReloadDummy", "AimDummy", "DpadMoveDummy",
                                        "GadgetDummy1", "GadgetDummy2", "GadgetDummy3", "GadgetDummy4"}));
    GuiOptions::ReloadButton.Offset = {-40.f, 10.f};
    Open();
    EXPECT_TRUE(editor->IsOn());
    // The HUD recorded the fire, reload and aim buttons' homes, so their dummies stand on them.
    for (const char* dummy : {"FireDummy", "ReloadDummy", "AimDummy", "DpadMoveDummy"}) {
        const auto& c = Control(dummy);
        EXPECT_GT(c.m_OptionsPos->OrigPos.x, 0.f) << dummy << " has a home";
        EXPECT_EQ(At(c), c.m_OptionsPos->Positon()) << dummy;
    }
    EXPECT_EQ(Control("ReloadDummy").m_TempOffset, (Vector2{-40.f, 10.f}));
}

TEST_F(CustomizeControlsTest, ADragMovesTheFirstDummyUnderTheFingerByTheFingersWay) {
    ASSERT_TRUE(built) << log.Text();
    GuiOptions::FireUseButton.Offset = {5.f, 5.f};
    Open();
    const auto& fire = Control("FireDummy");
    const Vector2 start = At(fire);
    editor->TouchBegin(start);
    ASSERT_EQ(editor->DraggingControl(), &fire);
    editor->Drag(start + Vector2{30.f, -20.f});
    EXPECT_EQ(fire.m_TempOffset, (Vector2{35.f, -15.f}));
    EXPECT_EQ(At(fire), (fire.m_OptionsPos->OrigPos + Vector2{35.f, -15.f}));
    editor->Drag(start);
    EXPECT_EQ(fire.m_TempOffset, (Vector2{5.f, 5.f})) << "back at the start point";
    editor->TouchEnd();
    EXPECT_EQ(GuiOptions::FireUseButton.Offset, (Vector2{5.f, 5.f})) << "nothing stored before confirming";

    // Overlapping dummies: the one earlier in the list takes the touch.
    struct Case {
        const char* under;
        const char* over;
    };
    for (const Case& c : std::vector<Case>{{"FireDummy", "ReloadDummy"}, {"DpadMoveDummy", "GadgetDummy1"}}) {
        Open();
        const auto& earlier = Control(c.under);
        const auto& later = Control(c.over);
        editor->TouchBegin(At(later));
        editor->Drag(At(earlier));  // the later dummy put on the earlier one
        editor->TouchEnd();
        // Positions and offsets are floats: a laid-out position off the whole pixels may come back a
        // rounding step away.
        ASSERT_NEAR(At(later).x, At(earlier).x, 0.01f) << c.over;
        ASSERT_NEAR(At(later).y, At(earlier).y, 0.01f) << c.over;
        editor->TouchBegin(At(earlier));
        EXPECT_EQ(editor->DraggingControl(), &earlier) << c.under << " under " << c.over;
        editor->TouchEnd();
    }

    // A touch beside every dummy drags nothing, however it moves.
    Open();
    const std::vector<Vector2> before = {At(Control("FireDummy")), At(Control("DpadMoveDummy"))};
    editor->TouchBegin({640.f, 40.f});
    EXPECT_EQ(editor->DraggingControl(), nullptr);
    editor->Drag({700.f, 300.f});
    EXPECT_EQ(At(Control("FireDummy")), before[0]);
    EXPECT_EQ(At(Control("DpadMoveDummy")), before[1]);
}

TEST_F(CustomizeControlsTest, TheFirstFingerDragsASecondFingerIsIgnored) {
    ASSERT_TRUE(built) << log.Text();
    Open();
    const auto& reload = Control("ReloadDummy");
    const auto& fire = Control("FireDummy");
    const Vector2 start = At(reload);
    const Vector2 fireStart = At(fire);
    // Touches come in screen pixels, y up.
    const auto screen = [](Vector2 gui) { return Vector2{gui.x, 720.f - gui.y}; };
    input->Touch(0, screen(start), engine::TouchPhase::Began);
    input->Touch(1, screen(fireStart), engine::TouchPhase::Began);
    Step();
    ASSERT_EQ(editor->DraggingControl(), &reload);
    input->Touch(0, screen(start + Vector2{-50.f, 30.f}), engine::TouchPhase::Moved);
    input->Touch(1, screen(fireStart + Vector2{-90.f, -90.f}), engine::TouchPhase::Moved);
    Step();
    input->Touch(0, screen(start + Vector2{-50.f, 30.f}), engine::TouchPhase::Stationary);
    Step();
    EXPECT_EQ(reload.m_TempOffset, (Vector2{-50.f, 30.f}));
    EXPECT_EQ(At(fire), fireStart) << "the second finger moves nothing";
    input->Touch(0, screen(start + Vector2{-50.f, 30.f}), engine::TouchPhase::Ended);
    input->Touch(1, screen(fireStart), engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(editor->DraggingControl(), nullptr);
}

TEST_F(CustomizeControlsTest, DummiesStayOnTheScreen) {
    ASSERT_TRUE(built) << log.Text();
    Open();
    const auto& fire = Control("FireDummy");
    int x = 0, y = 0, w = 0, h = 0;
    fire.m_WidgetDummy->GetScreenCoords(x, y, w, h);
    const Vector2 start = At(fire);
    editor->TouchBegin(start);
    editor->Drag(start + Vector2{5000.f, -5000.f});
    EXPECT_NEAR(At(fire).x, 1280.f - static_cast<float>(w) / 2.f, 0.5f) << "at the right edge";
    EXPECT_NEAR(At(fire).y, static_cast<float>(h) / 2.f, 0.5f) << "at the top edge";
    editor->Drag(start + Vector2{-5000.f, 5000.f});
    EXPECT_NEAR(At(fire).x, static_cast<float>(w) / 2.f, 0.5f);
    EXPECT_NEAR(At(fire).y, 720.f - static_cast<float>(h) / 2.f, 0.5f);
}

TEST_F(CustomizeControlsTest, ResetPutsTheControlsHomeForTheHandInUse) {
    ASSERT_TRUE(built) << log.Text();
    for (GuiOptions::ControlPos* c :
         {&GuiOptions::FireUseButton, &GuiOptions::MoveStick, &GuiOptions::AimButton})
        c->Offset = {-30.f, 12.f};
    struct Case {
        bool leftHanded;
        float fireOffsetX;  // of a fire button at home x 1100
    };
    for (const Case& c : std::vector<Case>{{false, 0.f}, {true, -920.f}}) {
        GuiOptions::FireUseButton.OrigPos.x = 1100.f;
        GuiOptions::leftHandAiming = c.leftHanded;
        Open();
        editor->ResetButtonDelegate();
        const auto& fire = Control("FireDummy");
        EXPECT_EQ(fire.m_TempOffset, (Vector2{c.fireOffsetX, 0.f})) << "left-handed " << c.leftHanded;
        EXPECT_NEAR(At(fire).x, 1100.f + c.fireOffsetX, 0.01f);
        // The other controls with a home on the screen: mirrored across it, or home.
        for (const char* dummy : {"ReloadDummy", "AimDummy", "DpadMoveDummy"}) {
            const auto& control = Control(dummy);
            const float mirrored = 1280.f - 2.f * control.m_OptionsPos->OrigPos.x;
            EXPECT_NEAR(control.m_TempOffset.x, c.leftHanded ? mirrored : 0.f, 0.01f) << dummy;
            EXPECT_EQ(control.m_TempOffset.y, 0.f) << dummy;
        }
        EXPECT_EQ(GuiOptions::FireUseButton.Offset, (Vector2{-30.f, 12.f}))
            << "the saved offsets stay until confirming";
    }
    editor->ConfirmButtonDelegate();
    EXPECT_EQ(GuiOptions::FireUseButton.Offset, (Vector2{-920.f, 0.f}));
}

TEST_F(CustomizeControlsTest, ConfirmingStoresMovesTheHudsButtonsAndSurvivesANewRun) {
    ASSERT_TRUE(built) << log.Text();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "korvanth-options-layout.sqlite";
    std::filesystem::remove(file);
    engine::Preferences::Install(std::make_unique<engine::SqlitePreferences>(file.string()));
    int hides = 0;
    editor->m_OnHideDelegate = [&] { ++hides; };

    // The options panel: scheme, sensitivity, invert, volume, music off.
    OpenPanel();
    Click("SchemeRow+");
    const GuiOptions::E_ControlScheme scheme = GuiOptions::m_ControlScheme;
    GuiOptions::sensitivity = 5.f;
    Click("SensitivityRow+");
    Click("InvertVerticalBtn");
    Click("EnableMusicBtn");
    Click("Close");

    // The layout: the fire button dragged, the aim button too.
    Open();
    const auto& fire = Control("FireDummy");
    const Vector2 home = fire.m_OptionsPos->OrigPos;
    editor->TouchBegin(At(fire));
    editor->Drag(At(fire) + Vector2{-200.f, -100.f});
    editor->TouchEnd();
    const auto& aim = Control("AimDummy");
    editor->TouchBegin(At(aim));
    editor->Drag(At(aim) + Vector2{-60.f, 0.f});
    editor->TouchEnd();
    editor->ConfirmButtonDelegate();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(editor->IsOn());
    EXPECT_EQ(GuiOptions::FireUseButton.Offset, (Vector2{-200.f, -100.f}));
    // The HUD's fire button (engine UI, y up) now stands where the dummy was put.
    const Vector2 shown = game::HudWidgets::ScreenPosition(game::Hud::Instance()->FireButton->Owner());
    EXPECT_NEAR(shown.x, home.x - 200.f, 1.f);
    EXPECT_NEAR(shown.y, 720.f - (home.y - 100.f), 1.f);

    // A second run on the same file.
    const GuiOptions::ControlPos savedAim = GuiOptions::AimButton;
    GuiOptions::ResetToStartupValues();
    engine::Preferences::Install(std::make_unique<engine::SqlitePreferences>(file.string()));
    GuiOptions::Load();
    EXPECT_EQ(GuiOptions::m_ControlScheme, scheme);
    EXPECT_NEAR(GuiOptions::sensitivity, 5.1f, 1e-4f);
    EXPECT_TRUE(GuiOptions::invertYAxis);
    EXPECT_FALSE(GuiOptions::musicOn);
    EXPECT_EQ(GuiOptions::FireUseButton.Offset, (Vector2{-200.f, -100.f}));
    EXPECT_EQ(GuiOptions::AimButton.Offset, savedAim.Offset);
    engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
    std::filesystem::remove(file);
}

}  // namespace
