// The component that ends the mission as failed when its flag conditions hold: in the level
// "Flags" it watches "MissionLost" being True.
#include "game/core/MissionFail.h"

#include <gtest/gtest.h>

#include "FlagsFixture.h"
#include "game/core/MissionResult.h"

namespace {

using game::MissionFail;
using State = game::GameEvents::E_State;

using MissionFailTest = test::FlagsTest;

TEST_F(MissionFailTest, EndsTheMissionAsFailedWhenItsConditionsHold) {
    StartLevel();
    MissionFail& fail = *engine::SceneObject::Find("Level/Fail")->GetComponent<MissionFail>();
    EXPECT_EQ(fail.messageType, MissionFail::E_Messages::Fail);
    ASSERT_EQ(fail.onEvents.OnGameEvents.size(), 1u);
    EXPECT_EQ(fail.onEvents.OnGameEvents[0].Name, "MissionLost");

    // False reaches the watched flag but does not match the True condition, so the mission must go
    // on.
    mission->SendGameEvent("MissionLost", State::False, 0.f);
    // The predicate never holds, so this plays the full 0.2 s and a belated end would be caught
    // too; the false it returns is expected.
    StepUntil([] { return false; }, 0.2f);
    EXPECT_FALSE(mission->EndOfMissionActive());

    mission->SendGameEvent("MissionLost", State::True, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return mission->EndOfMissionActive(); }, 0.5f));
    // Before parentheses the name finds the fixture's member function, before `::` the enum alias
    // above.
    EXPECT_EQ(State("MissionLost"), State::True);
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::FAIL);
    EXPECT_TRUE(log.Contains("+++++++++++++++++++++++ AD Failed !!!!")) << log.Text();
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

class MissionFailWithoutMissionTest : public test::EngineTest {
protected:
    // Drops the run-wide blackboard instance so that the one made here does not carry over into
    // the next test.
    ~MissionFailWithoutMissionTest() override { game::GameBlackboard::ClearInstance(); }
};

TEST_F(MissionFailWithoutMissionTest, MadeReadyToActivateAndSafeWithoutAMission) {
    engine::Preferences::Install(nullptr);
    auto& blackboard = engine::SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
    // Starts at False so that the later update to True is a real change.
    blackboard.GameEvents().Add("MissionLost", State::False);
    auto& fail = engine::SceneObject::Create("Fail").AddComponent<MissionFail>();
    EXPECT_EQ(fail.messageType, MissionFail::E_Messages::NONE);
    EXPECT_TRUE(static_cast<bool>(fail.onEvents.OnActivate));
    EXPECT_FALSE(static_cast<bool>(fail.onEvents.OnDeactivate));
    // Has to be filled before the first frame, which takes the flags to watch from this list.
    fail.onEvents.OnGameEvents = {{"MissionLost", State::True}};
    Step();  // its first frame watches the flag
    blackboard.GameEvents().Update("MissionLost", State::True);
    // No frame is stepped after the update, so the message must come from within the flag change
    // itself.
    EXPECT_TRUE(log.Contains("no Mission in the level to end as failed")) << log.Text();
}

}  // namespace
