// The HUD's contest buttons on their own clock: the order and windows of the buttons, the results
// of correct, wrong and late presses, the simulated press, and a stop that reports nothing.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/hud/HudContest.h"
#include "support/EngineFixture.h"

namespace {

using game::HudContest;
using Result = game::HudContestResult;
using State = HudContest::E_ContestState;

// The constructor starts a contest, so a test begins with the first button already open. Time
// moves only when a test calls LateUpdate, directly or through Run.
class HudContestTest : public test::EngineTest {
protected:
    HudContestTest() {
        for (int i = 0; i < HudContest::MaxButtons; ++i)
            objects.push_back(&engine::SceneObject::Create("ContestHit" + std::to_string(i)));
        // Collects the reports in the order they arrive; the tests check both their number and
        // their content.
        contest.StartContest(objects, [this](engine::SceneObject* object, Result result) {
            results.emplace_back(object, result);
        });
    }
    // Runs the clock in 1/60 s frames for `seconds`.
    void Run(float seconds) {
        // The small margin keeps a rounding error in the summed time from adding one more frame.
        for (float t = 0.f; t < seconds - 1e-6f; t += kFrame) contest.LateUpdate(kFrame);
    }
    // The position is the place in the opening order, while TrueIndex is the button's own number,
    // counted from 1. The reference is good only while the contest has its elements; the list is
    // emptied when the contest ends.
    const HudContest::Element& At(int position) const {
        return contest.Elements()[static_cast<size_t>(position)];
    }

    static constexpr float kFrame = 1.f / 60.f;
    HudContest contest;
    std::vector<engine::SceneObject*> objects;
    std::vector<std::pair<engine::SceneObject*, Result>> results;
};

TEST_F(HudContestTest, ButtonsOpenInTurnAndCorrectPressesEndInOneSuccess) {
    ASSERT_EQ(contest.Elements().size(), 5u);
    EXPECT_EQ(contest.State(), State::InProgress);
    EXPECT_TRUE(At(0).Active);
    EXPECT_FALSE(At(1).Active);
    // 1.3 s times 1.6 is 2.08 s.
    EXPECT_FLOAT_EQ(At(0).TouchTimeLimit, 1.3f * 1.6f) << "the first button waits longer";
    EXPECT_FLOAT_EQ(At(1).TouchTimeLimit, 1.3f);
    EXPECT_EQ(contest.ExpectedButton(), At(0).TrueIndex);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Button i opens 0.7 s after the one before it.
        while (!At(i).Active) contest.LateUpdate(kFrame);
        // The bound is tested first, so the last pass does not read a sixth element.
        EXPECT_FALSE(i + 1 < 5 && At(i + 1).Active);
        // The press comes on the frame the button opens, so it is well inside its window.
        contest.ContestButtonDelegate(At(i).TrueIndex);
        ASSERT_EQ(results.size(), static_cast<size_t>(i + 1)) << "a correct press reports at once";
        EXPECT_EQ(results.back().second, Result::PartialSucess);
        // TrueIndex counts from 1 and the object list from 0, hence the minus one.
        EXPECT_EQ(results.back().first, objects[static_cast<size_t>(At(i).TrueIndex - 1)]);
    }
    // The fifth correct press changes the state at once, but the overall result goes out with the
    // next LateUpdate and carries no object.
    EXPECT_EQ(contest.State(), State::Success);
    contest.LateUpdate(kFrame);
    ASSERT_EQ(results.size(), 6u);
    // The cast gives the pair the same type as the stored results; a bare nullptr would make a
    // pair of another type.
    EXPECT_EQ(results.back(), std::make_pair(static_cast<engine::SceneObject*>(nullptr), Result::Success));
    Run(2.f);
    EXPECT_EQ(results.size(), 6u) << "one result only";
    EXPECT_EQ(contest.State(), State::Inactive) << "the buttons faded and the contest ended";
    EXPECT_TRUE(contest.Elements().empty());
}

TEST_F(HudContestTest, AWrongPressOrALatePressFails) {
    struct Case {
        const char* name;
        bool wrong;        // press an open button that is not expected
        float waitBefore;  // seconds before the press
    };
    // At 0.75 s the second button, opened at 0.7 s, is open and the first is still in time, so
    // only the wrong press can fail. By 2.1 s both windows have run out: the second at 0.7 + 1.3 =
    // 2.0 s, the first at 2.08 s.
    const Case cases[] = {
        {"another open button", true, 0.75f},
        {"buttons left unpressed past their windows", false, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // The first pass replaces the contest still running from the constructor, the second
        // starts from an inactive one; both have to begin afresh.
        contest.StartContest(objects,
                             [this](engine::SceneObject* o, Result r) { results.emplace_back(o, r); });
        Run(c.waitBefore);
        if (c.wrong) {
            ASSERT_TRUE(At(1).Active);
            contest.ContestButtonDelegate(At(1).TrueIndex);
            EXPECT_TRUE(results.empty()) << "the failure goes out after the frame";
        }
        contest.LateUpdate(kFrame);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results.back(), std::make_pair(static_cast<engine::SceneObject*>(nullptr), Result::Fail));
        contest.ContestButtonDelegate(contest.ExpectedButton());
        // Long enough for the buttons to fade, after which the contest is inactive.
        Run(1.f);
        EXPECT_EQ(results.size(), 1u) << "a press after the failure counts for nothing";
        EXPECT_EQ(contest.State(), State::Inactive);
    }
}

TEST_F(HudContestTest, TheFirstButtonWaitsLongerThanTheOthers) {
    Run(1.9f);  // past 1.3 s, within 2.08 s; the second button (open since 0.7 s) still in time
    contest.LateUpdate(kFrame);
    EXPECT_TRUE(results.empty());
    // No index is passed: the contest picks the expected button itself, here the first one, and
    // then moves on to the second.
    contest.SimulateIngameAction();  // the action key presses the expected button
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.back().second, Result::PartialSucess);
    EXPECT_EQ(contest.ExpectedButton(), At(1).TrueIndex);
}

TEST_F(HudContestTest, AStopReportsNothingAndIgnoresPresses) {
    // One correct press first, so that a count still at 1 later shows the stop and the presses
    // after it added nothing.
    contest.ContestButtonDelegate(At(0).TrueIndex);
    ASSERT_EQ(results.size(), 1u);
    contest.StopContest();
    // A stop is not immediate: the contest stays in this state while its buttons fade and turns
    // inactive only as the clock runs.
    EXPECT_EQ(contest.State(), State::Terminating);
    contest.ContestButtonDelegate(contest.ExpectedButton());
    contest.ContestButtonDelegate(9);  // no such button
    Run(0.5f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(contest.State(), State::Inactive);
}

}  // namespace
