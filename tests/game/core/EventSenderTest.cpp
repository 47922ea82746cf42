// A list of flag changes posted through the mission, in list order, each with its own delay.
#include "game/core/EventSender.h"

#include <gtest/gtest.h>

#include "FlagsFixture.h"

namespace {

using game::EventSender;
using game::GameEvent;
using State = game::GameEvents::E_State;

using EventSenderTest = test::FlagsTest;

// Posts four changes in a single Send, then steps the level until the journal holds the three that
// can reach it.
TEST_F(EventSenderTest, PostsInListOrderThroughTheMissionWithTheirDelays) {
    StartLevel();
    test::FlagJournal journal;
    journal.Watch(Table(), {"AlarmOn", "GateOpen"});

    EventSender sender;
    // AlarmOn appears twice, so the delays decide when it changes: set after 0 s, cleared after
    // 0.1 s. The journal doesn't watch Unknown, so that change can add no entry and could show
    // only in the closing error count.
    sender.GameEvents = {GameEvent("AlarmOn", State::True, 0.f), GameEvent("GateOpen", State::True, 0.f),
                         GameEvent("AlarmOn", State::False, 0.1f), GameEvent("Unknown", State::True, 0.f)};
    const int sentFrame = engine::Time::FrameCount();
    const float sentTime = engine::Time::CurrentTime();
    sender.Send();
    // Even a delay of 0 waits for a later frame.
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(State("AlarmOn"), State::False);

    // The 0.5 s is an upper limit; the slowest change is due after 0.1 s.
    ASSERT_TRUE(StepUntil([&] { return journal.entries.size() == 3; }, 0.5f));
    EXPECT_EQ(journal.Whats(), (std::vector<std::string>{"AlarmOn=1", "GateOpen=1", "AlarmOn=0"}));
    EXPECT_GT(journal.entries[0].frame, sentFrame);
    EXPECT_EQ(journal.entries[1].frame, journal.entries[0].frame);
    // Changes land on stepped frames, so the time may be off by up to one frame; the 1e-4 absorbs
    // float rounding.
    EXPECT_NEAR(journal.entries[2].time - sentTime, 0.1f, kFrame + 1e-4f);
    EXPECT_EQ(State("GateOpen"), State::True);
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

class EventSenderWithoutMissionTest : public test::EngineTest {};

TEST_F(EventSenderWithoutMissionTest, NothingIsPostedAndTheDroppedChangesAreNamed) {
    EventSender sender;
    sender.Send();
    EXPECT_EQ(log.ErrorCount(), 0) << "an empty list needs no mission";
    sender.GameEvents = {GameEvent("DoorOpen", State::True, 0.f), GameEvent("AlarmOn", State::True, 1.f)};
    sender.Send();
    // Dropped changes are named in list order, whatever their delays.
    EXPECT_TRUE(log.Contains("no Mission in the level; the flag changes of DoorOpen, AlarmOn were not posted"))
        << log.Text();
}

}  // namespace
