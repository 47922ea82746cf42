// The HUD's message lines on the shipped mission GUI: the objective line's fade and hold, the small
// objective that follows a lasting objective, replacing a line, the console's scrolling rows with
// their weights, the second objective, and the messages after a checkpoint restart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudHubFixture.h"
#include "engine/ui/Text.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/Hud.h"
#include "game/hud/HudMessages.h"
#include "game/hud/Message.h"

namespace {

using game::GuiHUD;
using game::HudMessages;
using Type = GuiHUD::E_MessageType;

constexpr float kStep = 1.f / 64.f;  // seconds: exact in binary, so the times below fall on frames

class HudMessagesTest : public test::HudHubTest {
protected:
    HudMessages& Messages() const { return *GuiHUD::hudMessages(); }
    game::Message& View() const { return *game::Hud::Instance()->Message.Get(); }
    engine::Text& Objective() const { return *View().Objective.Get(); }
    engine::Text& Small() const { return *View().ObjectiveSmall.Get(); }
    // Plays `seconds` of frames at the fixed step; the hub refreshes its controllers after each.
    void Run(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kStep)), kStep); }
    // The alpha the player sees of a view text: 0 while it (or the view) is off.
    static float Seen(const engine::Text& text) {
        return text.Owner().ActiveInHierarchy() ? text.GetColor().a : 0.f;
    }
    static float SeenLabel(const HudMessages::FadeText& line) {
        const game::GUIBase_Widget* widget = line.Label() != nullptr ? line.Label()->Widget() : nullptr;
        return widget != nullptr && widget->IsVisible() ? widget->m_FadeAlpha : 0.f;
    }
    void Start() {
        ASSERT_TRUE(built) << log.Text();
        ASSERT_NE(GuiHUD::hudMessages(), nullptr);
        ASSERT_TRUE(Messages().HasLines()) << log.Text();
        ASSERT_NE(game::Hud::Instance()->Message.Get(), nullptr) << "the shipped HUD holds the view 'Message'";
        ASSERT_NE(Messages().ConsoleRow(0).Label(), nullptr) << "the shipped console has its rows";
    }
};

TEST_F(HudMessagesTest, AnObjectiveFadesInHoldsFadesOutAndALastingOneLeavesTheSmallReminder) {
    Start();
    hud->ShowMessage(Type::Objective, "Reach the bridge", true, 0.f);
    EXPECT_EQ(Objective().GetText(), "Reach the bridge");
    struct Sample {
        float at;  // seconds since the message
        float objective, small;
    };
    const std::vector<Sample> samples = {
        {0.25f, 0.5f, 0.f}, {0.5f, 1.f, 0.f}, {5.5f, 1.f, 0.f},  {6.f, 0.5f, 0.f},
        {6.5f, 0.f, 0.f},   {7.f, 0.f, 0.f},  {7.5f, 0.f, 0.5f}, {8.f, 0.f, 1.f}, {30.f, 0.f, 1.f},
    };
    float now = 0.f;
    for (const Sample& s : samples) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(Seen(Objective()), s.objective, 1e-4f) << "objective at " << s.at << " s";
        EXPECT_NEAR(Seen(Small()), s.small, 1e-4f) << "small objective at " << s.at << " s";
    }
    EXPECT_FALSE(Objective().Owner().ActiveSelf()) << "a finished line switches its text off";
    EXPECT_EQ(Small().GetText(), "Reach the bridge");
    EXPECT_FALSE(Messages().Objective().Label()->Widget()->IsVisible()) << "the view draws the line, not its label";

    // A new lasting objective hides the reminder at once and brings it back after its delay.
    hud->ShowMessage(Type::Objective, "Hold the gate", true, 3.f);
    Run(kStep);
    EXPECT_NEAR(Seen(Small()), 0.f, 1e-4f);
    Run(3.f + 2.f - kStep);
    EXPECT_NEAR(Seen(Small()), 0.f, 1e-4f) << "the reminder waits for the hold plus 2 s";
    Run(1.f);
    EXPECT_NEAR(Seen(Small()), 1.f, 1e-4f);
    EXPECT_EQ(Small().GetText(), "Hold the gate");
}

TEST_F(HudMessagesTest, ANewObjectiveAtFullAlphaShowsAtOnceDuringAFadeItFadesInAgain) {
    Start();
    struct Case {
        float firstAge;  // seconds the first objective ran before the second
        float alphaNext;  // the objective's alpha one frame after the second
    };
    const std::vector<Case> cases = {
        {0.25f, kStep / 0.5f},  // during the fade-in: from 0 again
        {2.f, 1.f},             // at full alpha: the new text at full alpha
        {5.75f, kStep / 0.5f},  // during the fade-out: from 0 again
    };
    for (const Case& c : cases) {
        hud->ShowMessage(Type::Information, "first", false, 0.f);
        Run(c.firstAge);
        hud->ShowMessage(Type::Information, "second", false, 2.f);
        Run(kStep);
        EXPECT_EQ(Objective().GetText(), "second");
        EXPECT_NEAR(Seen(Objective()), c.alphaNext, 1e-4f) << "first objective aged " << c.firstAge << " s";
        Run(10.f);  // both gone
        EXPECT_FALSE(Messages().Objective().Active());
    }
    // Held for the new time: shown at full alpha at 2 s, then 1 s of fade-out.
    hud->ShowMessage(Type::Information, "first", false, 0.f);
    Run(1.f);
    hud->ShowMessage(Type::Information, "second", false, 2.f);
    Run(2.f);
    EXPECT_NEAR(Seen(Objective()), 1.f, 1e-4f);
    Run(0.25f);
    EXPECT_NEAR(Seen(Objective()), 0.75f, 1e-4f) << "a quarter into its 1 s fade-out";
}

TEST_F(HudMessagesTest, FiveConsoleLinesShowTheNewestFourDimmedByAgeAndOlderRowsFadeFirst) {
    Start();
    const std::vector<std::string> lines = {"one", "two", "three", "four", "five"};
    for (const std::string& line : lines) {
        hud->ShowMessage(Type::Console, line, false, 0.f);
        Run(0.25f);
    }
    const std::vector<std::string> rows = {"five", "four", "three", "two"};
    const std::vector<float> weights = {1.f, 0.85f, 0.7f, 0.55f};
    for (int i = 0; i < HudMessages::kConsoleRows; ++i) {
        const HudMessages::FadeText& row = Messages().ConsoleRow(i);
        EXPECT_EQ(row.Label()->GetText(), rows[static_cast<size_t>(i)]) << "row " << i + 1;
        EXPECT_NEAR(SeenLabel(row), weights[static_cast<size_t>(i)], 1e-4f) << "row " << i + 1;
        // Each row keeps its message's timer; every line after the first came while row 1 was at full
        // alpha, so it started at the end of its fade-in (0.1 s).
        EXPECT_NEAR(row.Timer(), 0.1f + 0.25f * static_cast<float>(i + 1), 1e-4f) << "row " << i + 1;
    }
    // The rows are tinted the GUI's marker red, which the widgets draw as the designers' highlight.
    const game::Color tint = Messages().ConsoleRow(0).Label()->Widget()->m_Color;
    EXPECT_NEAR(tint.r, 162.f / 255.f, 1e-4f);
    EXPECT_NEAR(tint.b, 239.f / 255.f, 1e-4f);
    // Row 4 ("two", 1 s old) is the first to fade: its 4 s hold ends 0.75 s before row 1's.
    Run(4.1f - 1.f + 0.5f);
    EXPECT_LT(SeenLabel(Messages().ConsoleRow(3)), 0.55f * 0.9f);
    EXPECT_NEAR(SeenLabel(Messages().ConsoleRow(0)), 1.f, 1e-4f);
    Run(10.f);
    for (int i = 0; i < HudMessages::kConsoleRows; ++i) {
        EXPECT_FALSE(Messages().ConsoleRow(i).Active()) << "row " << i + 1;
        EXPECT_FALSE(Messages().ConsoleRow(i).Label()->Widget()->IsVisible()) << "row " << i + 1;
    }
}

TEST_F(HudMessagesTest, AConsoleLineWithItsOwnTimeHoldsItAndFadesOutOverTwoSeconds) {
    Start();
    hud->ShowMessage(Type::Console, "Ammo refilled", false, 7.f);
    const HudMessages::FadeText& row = Messages().ConsoleRow(0);
    struct Sample {
        float at, alpha;
    };
    float now = 0.f;
    for (const Sample& s : std::vector<Sample>{{0.046875f, 0.46875f}, {0.125f, 1.f}, {7.09375f, 1.f},
                                               {8.09375f, 0.5f}, {9.09375f, 0.f}}) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(row.Alpha(), s.alpha, 0.02f) << "at " << s.at << " s";
    }
    Run(kStep * 2);
    EXPECT_FALSE(row.Active());
}

TEST_F(HudMessagesTest, TheSecondObjectiveIsAGreenLabelAndMessagesByIdComeFromTheTexts) {
    Start();
    hud->ShowMessage(Type::SecondObjective, 3000305, false, 0.f);
    const HudMessages::FadeText& line = Messages().Objective2();
    EXPECT_EQ(line.Text(), "Survive the waves!");
    EXPECT_EQ(line.Label()->Widget()->m_Color, game::Color(0.f, 1.f, 0.f, 1.f));
    Run(0.5f);
    EXPECT_NEAR(SeenLabel(line), 1.f, 1e-4f) << "shown by its own label";
    EXPECT_EQ(hud->Messages().back().text, "Survive the waves!") << "the hub keeps what it was given";
}

TEST_F(HudMessagesTest, AfterACheckpointRestartTheObjectivesShowAgain) {
    Start();
    game::QVGuiManager& manager = *game::QVGuiManager::Instance();
    game::GUIBase_Pivot* pivot = manager.GetPivot(HudMessages::s_PivotMessages);
    ASSERT_NE(pivot, nullptr);
    hud->ShowMessage(Type::Objective, "Find the keys", true, 0.f);
    Run(1.f);
    // What the mission does when it reloads the last checkpoint.
    hud->Hide();
    Run(kStep);
    hud->HideAllMessages();
    Run(kStep);
    EXPECT_FALSE(pivot->IsVisible());
    EXPECT_FALSE(View().Owner().ActiveSelf());
    hud->Reset();
    hud->Show();
    Run(kStep);
    EXPECT_TRUE(pivot->IsVisible()) << "the HUD's return shows the messages again";
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_TRUE(pivot->GetLayout(HudMessages::s_Console)->IsVisible());
    hud->ShowMessage(Type::Objective, "Find the keys again", false, 0.f);
    Run(1.f);
    EXPECT_NEAR(Seen(Objective()), 1.f, 1e-4f) << "an objective after the restart is seen";
    hud->ShowMessage(Type::Console, "Checkpoint", false, 0.f);
    Run(0.5f);
    EXPECT_NEAR(SeenLabel(Messages().ConsoleRow(0)), 1.f, 1e-4f);
}

TEST_F(HudMessagesTest, WhileTheHudIsHiddenTheLinesStandStill) {
    Start();
    hud->ShowMessage(Type::Objective, "Wait", false, 0.f);
    Run(1.f);
    hud->Hide();
    Run(20.f);
    EXPECT_NEAR(Messages().Objective().Timer(), 1.f, 1e-4f);
    hud->Show();
    Run(5.f);
    EXPECT_NEAR(Seen(Objective()), 0.5f, 1e-4f) << "it goes on from where it stood";
}

TEST(HudMessagesWithoutPivot, LogsTheMissingPivotAndStaysWithoutLines) {
    engine::LogCapture log;
    HudMessages messages;
    messages.Init();
    EXPECT_FALSE(messages.HasLines());
    EXPECT_TRUE(log.Contains("Pivot 'Messages' not found! ")) << log.Text();
    messages.ShowMessage(Type::Console, "nothing", false, 0.f);
    messages.LateUpdate(1.f);
    messages.HideAllMessages();
    messages.ShowWidgets(true);
}

}  // namespace
