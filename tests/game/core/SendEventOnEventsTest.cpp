// A component that posts flag changes when its flag conditions hold: in the level "Flags" the gate
// posts GateOpen (0.5 s), PowerOn and AlarmOn (0 s) once DoorOpen and PowerOn are both True.
#include "game/core/SendEventOnEvents.h"

#include <gtest/gtest.h>

#include "FlagsFixture.h"

namespace {

using game::SendEventOnEvents;
using State = game::GameEvents::E_State;

class SendEventOnEventsTest : public test::FlagsTest {
protected:
    SendEventOnEvents& Gate() {
        return *engine::SceneObject::Find("Level/Zone0/Gate")->GetComponent<SendEventOnEvents>();
    }
};

TEST_F(SendEventOnEventsTest, PostsOnlyTheChangesNotYetInTheirState) {
    StartLevel();
    ASSERT_EQ(Gate().OnGameEvents.size(), 2u);
    ASSERT_EQ(Gate().GameEvents.size(), 3u);
    test::FlagJournal journal;
    journal.Watch(Table(), {"GateOpen", "PowerOn", "AlarmOn"});

    mission->SendGameEvent("DoorOpen", State::True, 0.f);
    ASSERT_TRUE(StepUntil([&] { return State("DoorOpen") == State::True; }, 0.1f));
    const float opened = engine::Time::CurrentTime();
    ASSERT_TRUE(StepUntil([&] { return State("GateOpen") == State::True; }, 1.f));
    // PowerOn was True already and is skipped; AlarmOn lands a frame after the door, GateOpen 0.5 s later.
    EXPECT_EQ(journal.Whats(), (std::vector<std::string>{"AlarmOn=1", "GateOpen=1"}));
    EXPECT_GT(journal.entries[0].time, opened);
    EXPECT_NEAR(journal.entries[1].time - opened, 0.5f, kFrame + 1e-4f);

    // Every target in its state now: a further update of a watched flag posts nothing.
    journal.entries.clear();
    Table().Update("DoorOpen", State::True);
    StepUntil([] { return false; }, 1.f);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(SendEventOnEventsTest, AnyConditionThatFailsPostsNothing) {
    StartLevel();
    test::FlagJournal journal;
    journal.Watch(Table(), {"GateOpen", "AlarmOn"});
    Table().Update("PowerOn", State::False);
    Table().Update("DoorOpen", State::True);
    StepUntil([] { return false; }, 1.f);
    EXPECT_TRUE(journal.entries.empty());

    // The last condition comes true: the check passes at that update.
    Table().Update("PowerOn", State::True);
    ASSERT_TRUE(StepUntil([&] { return journal.entries.size() == 2; }, 1.f));
    EXPECT_EQ(journal.Whats(), (std::vector<std::string>{"AlarmOn=1", "GateOpen=1"}));
}

TEST_F(SendEventOnEventsTest, EnableChecksAndNoConditionsMeansNoWatching) {
    StartLevel();
    test::FlagJournal journal;
    journal.Watch(Table(), {"AlarmOn"});

    const size_t watchers = Table().EventHandlers().at("PowerOn").size();  // the gate's
    auto& watcher = engine::SceneObject::Create("Watcher").AddComponent<SendEventOnEvents>();
    watcher.OnGameEvents = {{"PowerOn", State::True}};
    watcher.GameEvents = {{"AlarmOn", State::True, 0.f}};
    auto& unconditional = engine::SceneObject::Create("Unconditional").AddComponent<SendEventOnEvents>();
    unconditional.GameEvents = {{"AlarmOn", State::True, 0.f}};
    Step(kFrame);  // their first frame
    EXPECT_EQ(Table().EventHandlers().at("PowerOn").size(), watchers + 1);

    // Flag updates reach only the component with conditions.
    Table().Update("RESET", State::False);
    Table().Update("PowerOn", State::True);
    Step(kFrame);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"AlarmOn=1"});

    // Enable() checks whatever the flags did: both post once AlarmOn is back to False.
    Table().Update("AlarmOn", State::False);
    journal.entries.clear();
    watcher.Enable();
    unconditional.Enable();
    watcher.Disable();
    watcher.Reset();
    Step(kFrame);
    EXPECT_EQ(journal.Whats(), (std::vector<std::string>{"AlarmOn=1", "AlarmOn=1"}));
}

}  // namespace
