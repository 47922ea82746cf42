// Flag conditions with activate and deactivate callbacks, and the records of the level-flag
// companions as level data.
#include "game/core/EventTarget.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/EventSender.h"
#include "game/core/GameBlackboard.h"
#include "support/EngineFixture.h"

namespace {

using game::EventTarget;
using game::OnGameEvent;
using State = game::GameEvents::E_State;

// Gives each test a blackboard with three known flags and a journal of callback names. Tests build
// their own targets, arm them with conditions, initialize them and then drive the flags through
// the table, reading the journal after each update.
class EventTargetTest : public test::EngineTest {
protected:
    EventTargetTest() {
        // Replaces the preference store, so no values saved by another test are seen here.
        engine::Preferences::Install(nullptr);
        game::GameBlackboard& blackboard =
            engine::SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
        // The flags must be in the table before a target is initialized, because a handler on an
        // absent flag is refused.
        blackboard.GameEvents().Add("DoorOpen", State::False);
        blackboard.GameEvents().Add("PowerOn", State::True);
        blackboard.GameEvents().Add("AlarmOn", State::False);
    }
    // The instance is static and would outlast the fixture, so it is cleared before the next test
    // makes its own blackboard.
    ~EventTargetTest() override { game::GameBlackboard::ClearInstance(); }

    game::GameEvents& Table() { return game::GameBlackboard::Instance()->GameEvents(); }

    // A target over `conditions` whose callbacks write to `calls`.
    void Arm(EventTarget& target, std::vector<OnGameEvent> conditions) {
        // Sets fields only; nothing is registered until the test calls Initialize. The callbacks
        // capture the fixture, which outlives the targets local to a test.
        target.OnGameEvents = std::move(conditions);
        target.OnActivate = [this] { calls.push_back("activate"); };
        target.OnDeactivate = [this] { calls.push_back("deactivate"); };
    }
    // The calls made since the last look.
    std::vector<std::string> Calls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(EventTargetTest, EachWatchedUpdateChecksTheConditionsInOrder) {
    EventTarget target;
    Arm(target, {{"DoorOpen", State::True}, {"PowerOn", State::True}, {"AlarmOn", State::False}});
    target.Initialize();
    EXPECT_TRUE(Calls().empty()) << "registering checks nothing";

    struct Case {
        const char* flag;
        State state;
        std::vector<std::string> calls;
    };
    // The rows share one table, so their order matters. DoorOpen starts False, PowerOn True and
    // AlarmOn False. After row three DoorOpen is True but PowerOn still False, hence deactivate;
    // row four sets PowerOn True, all three conditions hold, and activate is called.
    const std::vector<Case> cases = {
        {"DoorOpen", State::False, {"deactivate"}},
        // Two conditions fail now: the check ends at the first, one call.
        {"PowerOn", State::False, {"deactivate"}},
        {"DoorOpen", State::True, {"deactivate"}},
        {"PowerOn", State::True, {"activate"}},
        // The same state again checks again.
        {"PowerOn", State::True, {"activate"}},
        {"AlarmOn", State::False, {"activate"}},
        {"AlarmOn", State::True, {"deactivate"}},
        // A flag no condition names is not watched.
        {"RESET", State::True, {}},
    };
    for (const Case& c : cases) {
        // Update runs the target's handler before it returns, so the result can be read at once
        // without stepping a frame.
        Table().Update(c.flag, c.state);
        EXPECT_EQ(Calls(), c.calls) << c.flag << "=" << static_cast<int>(c.state);
    }
}

// Only OnActivate is set: a failing check must pass over the empty OnDeactivate, as calling an
// empty std::function would throw.
TEST_F(EventTargetTest, UnsetCallbacksAreSkipped) {
    EventTarget target;
    target.OnGameEvents = {{"DoorOpen", State::True}};
    target.OnActivate = [this] { calls.push_back("activate"); };
    target.Initialize();
    Table().Update("DoorOpen", State::False);
    EXPECT_TRUE(Calls().empty());
    Table().Update("DoorOpen", State::True);
    EXPECT_EQ(Calls(), std::vector<std::string>{"activate"});
}

// Registration is per condition, not per distinct flag. Two conditions on DoorOpen give two
// handlers, and each one checks the whole list, so a single update activates twice.
TEST_F(EventTargetTest, AFlagNamedTwiceIsCheckedTwiceUntilReset) {
    EventTarget target;
    Arm(target, {{"DoorOpen", State::True}, {"DoorOpen", State::True}});
    target.Initialize();
    ASSERT_EQ(Table().EventHandlers().at("DoorOpen").size(), 2u);
    Table().Update("DoorOpen", State::True);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"activate", "activate"}));

    target.Reset();
    // Once its last handler is removed, the flag has no entry left in the map, not an empty list.
    EXPECT_FALSE(Table().EventHandlers().contains("DoorOpen"));
    Table().Update("DoorOpen", State::True);
    EXPECT_TRUE(Calls().empty());
    target.Reset();  // nothing left to remove
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// An absent flag reads as False, so the condition Missing=False holds although it can never
// trigger a check. DoorOpen alone is watched, and its update to True satisfies both conditions.
TEST_F(EventTargetTest, AConditionOnAnAbsentFlagIsNotWatchedAndReadsFalse) {
    EventTarget target;
    Arm(target, {{"Missing", State::False}, {"DoorOpen", State::True}});
    target.Initialize();
    EXPECT_TRUE(log.Contains("GameEvents dont contact event Missing")) << log.Text();
    Table().Update("DoorOpen", State::True);
    EXPECT_EQ(Calls(), std::vector<std::string>{"activate"});
    // Reset also has to cope with the condition that was never registered and still remove the
    // DoorOpen handler.
    target.Reset();
    EXPECT_FALSE(Table().EventHandlers().contains("DoorOpen"));
}

// Handlers point back at their target, so a target has to unregister itself on destruction or the
// next update would call into a dead object.
TEST_F(EventTargetTest, ATargetThatGoesAwayLeavesNoRegistration) {
    EventTarget kept;
    Arm(kept, {{"DoorOpen", State::True}});
    kept.Initialize();
    {
        EventTarget gone;
        Arm(gone, {{"DoorOpen", State::True}});
        gone.Initialize();
        // A copy carries the conditions and callbacks but not the registrations.
        EventTarget copy = gone;
        EXPECT_EQ(copy.OnGameEvents.size(), 1u);
        EXPECT_TRUE(static_cast<bool>(copy.OnActivate));
        // The two handlers belong to kept and gone; a copy that had registered itself would make
        // it three.
        EXPECT_EQ(Table().EventHandlers().at("DoorOpen").size(), 2u);
    }
    // Leaving the scope destroyed copy and gone. Only the registration of gone was removed, so the
    // copy's destruction did not disturb that of kept.
    EXPECT_EQ(Table().EventHandlers().at("DoorOpen").size(), 1u);
    Table().Update("DoorOpen", State::True);
    EXPECT_EQ(Calls(), std::vector<std::string>{"activate"});

    // A blackboard destroyed first takes the registrations with it.
    engine::DestroyImmediate(*engine::SceneObject::Find("Blackboard"));
    // From here kept outlives the blackboard, so its own destructor runs at the end of the test
    // with no table to unregister from.
    EXPECT_EQ(game::GameBlackboard::Instance(), nullptr);
}

TEST_F(EventTargetTest, WithoutABlackboardNothingIsWatched) {
    engine::DestroyImmediate(*engine::SceneObject::Find("Blackboard"));
    EventTarget target;
    Arm(target, {{"DoorOpen", State::True}});
    target.Initialize();
    EXPECT_TRUE(log.Contains("no GameBlackboard in the level")) << log.Text();
    // Calls the handler directly, as no table exists to do so. With no flags to check, neither
    // callback is made, not even deactivate.
    target.EventHandler("DoorOpen", State::True);
    EXPECT_TRUE(Calls().empty());
}

// Reads both records through their registered value types. A state may be given by name or by
// number, and left-out fields keep their defaults: State is False and Delay is 0.
TEST_F(EventTargetTest, CompanionRecordsReadFromLevelData) {
    engine::ValueReader reader;
    EventTarget target;
    ASSERT_TRUE(engine::ValueTypeOf<EventTarget>().Read(
        nlohmann::json::parse(R"({"OnGameEvents": [{"Name": "DoorOpen", "State": "True"}, {"Name": "AlarmOn"}]})"),
        &target, reader))
        << reader.Error();
    ASSERT_EQ(target.OnGameEvents.size(), 2u);
    EXPECT_EQ(target.OnGameEvents[0].Name, "DoorOpen");
    EXPECT_EQ(target.OnGameEvents[0].State, State::True);
    EXPECT_EQ(target.OnGameEvents[1].State, State::False);

    game::EventSender sender;
    ASSERT_TRUE(engine::ValueTypeOf<game::EventSender>().Read(
        nlohmann::json::parse(R"({"GameEvents": [{"Name": "DoorOpen", "State": "True", "Delay": 0.5},
                                                 {"Name": "AlarmOn", "State": 1}]})"),
        &sender, reader))
        << reader.Error();
    ASSERT_EQ(sender.GameEvents.size(), 2u);
    EXPECT_EQ(sender.GameEvents[0].Delay, 0.5f);
    EXPECT_EQ(sender.GameEvents[1].State, State::True);
    EXPECT_EQ(sender.GameEvents[1].Delay, 0.f);

    // A separate reader keeps this failure's message apart from the successful reads above.
    engine::ValueReader bad;
    EXPECT_FALSE(engine::ValueTypeOf<game::EventSender>().Read(
        nlohmann::json::parse(R"({"GameEvents": [{"Name": "DoorOpen", "State": "Maybe"}]})"), &sender, bad));
    // The error gives the path to the bad value, including its position in the list, so a mistake
    // in level data can be located.
    EXPECT_NE(bad.Error().find("GameEvents[0].State"), std::string::npos) << bad.Error();
}

}  // namespace
