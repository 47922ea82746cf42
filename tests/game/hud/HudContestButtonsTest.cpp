// The contest buttons drawn over their points in the mission's GUI scene, headless: a button's view
// shows only while open, over its point's projection (its hidden own-GUI button there too), follows
// the point, takes a touch as its press (a correct press and a wrong one), shows its state by its
// ring's tint and its mark, hides with the HUD and behind the camera, and goes with the contest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContestButtonsFixture.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "game/core/TimeManager.h"
#include "game/gui/GUIBase_Layout.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::HudContest;
using Result = game::HudContestResult;

class HudContestButtonsTest : public test::ContestButtonsTest {
protected:
    HudContestButtonsTest() {
        engine::RenderSystem::ResetGlobals();
        render.emplace(std::make_unique<engine::NullRenderBackend>());
        built = BuildScene();
        // Five points across the view, 3 m ahead.
        for (int i = 0; i < HudContest::MaxButtons; ++i) {
            SceneObject& point = SceneObject::Create("ContestHit" + std::to_string(i));
            point.GetTransform().SetPosition({-0.8f + 0.4f * static_cast<float>(i), 1.6f, 3.f});
            points.push_back(&point);
        }
    }
    engine::Color RingColor(int k) const { return View(k)->Indicator.Get()->GetColor(); }
    static bool SameRgb(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    bool MarkShown(int k, bool success) const {
        const engine::Image* mark = success ? View(k)->IndicatorSuccess.Get() : View(k)->IndicatorFail.Get();
        return mark != nullptr && mark->Owner().ActiveInHierarchy();
    }
    // Frames until the element at `position` is open.
    void UntilOpen(int position) {
        for (int guard = 0; guard < 200 && !Element(position).Active; ++guard) Step();
    }

    bool built = false;
    std::vector<SceneObject*> points;
};

TEST_F(HudContestButtonsTest, OpenButtonsStandOverTheirPointsAndTakeTouchesAsPresses) {
    ASSERT_TRUE(built) << log.Text();
    StartContest(points);
    Step();
    ASSERT_NE(hud->Contest().Layout(), nullptr) << log.Text();
    ASSERT_NE(View(1), nullptr) << log.Text();
    const HudContest::Element& first = Element(0);
    EXPECT_TRUE(Shown(first.TrueIndex));
    EXPECT_FALSE(Button(first.TrueIndex)->IsVisible()) << "the own-GUI button only carries the position";
    for (int position = 1; position < HudContest::MaxButtons; ++position)
        EXPECT_FALSE(Shown(Element(position).TrueIndex)) << "not open yet";
    SceneObject* firstPoint = first.Parent.Get();
    EXPECT_TRUE(StandsAt(first.TrueIndex, OnScreen(*firstPoint)));
    EXPECT_TRUE(SameRgb(RingColor(first.TrueIndex), HudContest::DefaultColor));
    EXPECT_FALSE(MarkShown(first.TrueIndex, true));
    EXPECT_FALSE(MarkShown(first.TrueIndex, false));

    // The button follows its point.
    firstPoint->GetTransform().SetPosition(firstPoint->GetTransform().Position() + Vector3(0.3f, -0.4f, 0.f));
    Step();
    EXPECT_TRUE(StandsAt(first.TrueIndex, OnScreen(*firstPoint)));

    // A touch on it is its press.
    Tap(OnScreen(*firstPoint));
    ASSERT_EQ(results.size(), 1u) << log.Text();
    EXPECT_EQ(results[0].first, firstPoint);
    EXPECT_EQ(results[0].second, Result::PartialSucess);
    EXPECT_TRUE(SameRgb(RingColor(first.TrueIndex), HudContest::SuccessColor));
    EXPECT_TRUE(MarkShown(first.TrueIndex, true));
    EXPECT_TRUE(Shown(first.TrueIndex)) << "a pressed button stays open until its window ends";

    // A touch on an open button that is not the expected one fails the contest.
    UntilOpen(2);
    ASSERT_TRUE(Element(1).Active);
    ASSERT_TRUE(Shown(Element(2).TrueIndex));
    Tap(OnScreen(*Element(2).Parent.Get()));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].first, nullptr);
    EXPECT_EQ(results[1].second, Result::Fail);
    EXPECT_TRUE(SameRgb(RingColor(Element(2).TrueIndex), HudContest::FailColor));
    EXPECT_TRUE(MarkShown(Element(2).TrueIndex, false));

    // The buttons fade out and the layout goes with the contest.
    StepFrames(30);
    EXPECT_FALSE(hud->Contest().IsActive());
    for (int k = 1; k <= HudContest::MaxButtons; ++k) EXPECT_FALSE(Shown(k)) << k;
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(HudContestButtonsTest, ATouchWhereNoButtonIsOpenPressesNothing) {
    ASSERT_TRUE(built) << log.Text();
    StartContest(points);
    Step();
    // Where the second button will open, nothing is shown yet.
    const HudContest::Element& second = Element(1);
    ASSERT_FALSE(second.Active);
    Tap(OnScreen(*second.Parent.Get()));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(hud->Contest().State(), HudContest::E_ContestState::InProgress);
}

TEST_F(HudContestButtonsTest, APointBehindTheCameraHidesItsButton) {
    ASSERT_TRUE(built) << log.Text();
    StartContest(points);
    Step();
    const int k = Element(0).TrueIndex;
    ASSERT_TRUE(Shown(k));
    Element(0).Parent.Get()->GetTransform().SetPosition({0.f, 1.6f, -3.f});
    Step();
    EXPECT_FALSE(Shown(k));
    Element(0).Parent.Get()->GetTransform().SetPosition({0.f, 1.6f, 3.f});
    Step();
    EXPECT_TRUE(Shown(k));
}

// While the HUD is hidden (a pause, a cutscene) the buttons are too; the contest runs on.
TEST_F(HudContestButtonsTest, AHiddenHudHidesTheButtons) {
    ASSERT_TRUE(built) << log.Text();
    StartContest(points);
    Step();
    const int k = Element(0).TrueIndex;
    ASSERT_TRUE(Shown(k));
    hud->Hide();
    Step();
    EXPECT_FALSE(Shown(k));
    EXPECT_FALSE(hud->Contest().Layout()->IsVisible());
    EXPECT_TRUE(hud->Contest().IsActive());
    hud->Show();
    Step();
    EXPECT_TRUE(Shown(k));
}

// The contest's clock is the hub's real frame time: slow motion keeps the windows' real length; a
// hidden HUD (a cutscene) and a paused game stop it; a stopped contest's buttons fade out on it.
TEST_F(HudContestButtonsTest, TheClockRunsOnRealTimeAndStandsStillWhileTheHudIsHiddenOrPaused) {
    ASSERT_TRUE(built) << log.Text();
    game::TimeManager& time = SceneObject::Create("TimeManager").AddComponent<game::TimeManager>();
    struct Case {
        const char* name;
        float timeScale;
        bool hidden;
        bool paused;
        float advance;  // contest seconds after 0.5 s of real time
    };
    const Case cases[] = {{"normal", 1.f, false, false, 0.5f},
                          {"slow motion 0.5", 0.5f, false, false, 0.5f},
                          {"hidden", 1.f, true, false, 0.f},
                          {"paused", 1.f, false, true, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartContest(points);
        Step();
        const float opened = Element(0).TimeFromStart;
        engine::Time::SetTimeScale(c.timeScale);
        if (c.hidden) hud->Hide();
        if (c.paused) time.PauseTime();
        const float before = hud->Contest().Clock();
        StepFrames(30, 1.f / 60.f);
        EXPECT_NEAR(hud->Contest().Clock() - before, c.advance, 1e-3f);
        EXPECT_EQ(Element(0).TimeFromStart, opened);
        EXPECT_EQ(hud->Contest().State(), HudContest::E_ContestState::InProgress);
        if (c.paused) time.UnpauseTime();
        engine::Time::SetTimeScale(1.f);
        hud->Show();
        hud->StopContest();
        StepFrames(30);
        EXPECT_FALSE(hud->Contest().IsActive()) << "stopped: faded out on the clock";
    }
    EXPECT_TRUE(results.empty()) << "a stop reports nothing";
}

// Without the contest layout in the GUI scene the contest still runs, and its absence is reported
// when the HUD is initialised.
TEST_F(HudContestButtonsTest, AGuiSceneWithoutTheButtonsIsReportedAtInit) {
    ASSERT_TRUE(built) << log.Text();
    engine::Destroy(*SceneObject::Find("Gui_16_9/MainHUD/Contest"));
    Step();
    engine::LogCapture capture;
    game::HudContest contest;
    contest.Init();
    EXPECT_EQ(contest.Layout(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "'Contest' not found!!! Assert should come now"), 1)
        << capture.Text();
    std::vector<Result> seen;
    contest.StartContest(points, [&](SceneObject*, Result result) { seen.push_back(result); });
    contest.ContestButtonDelegate(contest.ExpectedButton());
    contest.LateUpdate(0.02f);
    EXPECT_EQ(seen.size(), 1u) << "the press still counts";
}

}  // namespace
