// The plain trigger volume: which objects fire it, its events with their dead time and limits, the
// inside count behind "On Empty", its actions and its place among a zone's children, and the form
// level data gives it (tests/data/core/Scenes/Triggers.json) with a character walking through.
#include "game/core/Trigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "engine/data/DataPath.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameZoneBase.h"
#include "game/foundation/Log.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using game::Trigger;
using Strings = std::vector<std::string>;

// A frame is 0.02 s, so five frames add up to the 0.1 s dead time that a fired event starts with.
constexpr float kFrame = 1.f / 50.f;

// Every event of a trigger under a dispatcher is handed to a probe by name, so the test reads what
// was raised in order.
class TriggerTest : public test::EngineTest {
protected:
    // The dispatcher sits on the zone before any trigger exists, because a trigger looks for its
    // NESController while it is being added and logs a message when it finds none.
    TriggerTest()
        : zone(SceneObject::Create("_GameZone")),
          controller(zone.AddComponent<game::NESController>()),
          logObject(SceneObject::Create("Log")),
          probe(logObject.AddComponent<test::ScriptProbe>()) {}

    // Builds a trigger under the zone and wires its default events to the probe. A null `tags`
    // leaves the component's own default list in place, while a pointer to an empty vector
    // replaces it with an empty list, which lets untagged objects in. A `maxEnterCount` of 0 sets
    // no limit.
    Trigger& MakeTrigger(const std::vector<std::string>* tags = nullptr, int maxEnterCount = 0) {
        SceneObject& object = SceneObject::Create("Trigger");
        // The parent and the box must be in place before the Trigger is added, since adding it
        // runs the check for both.
        object.GetTransform().SetParent(&zone.GetTransform());
        object.AddComponent<engine::BoxCollider>();
        Trigger& trigger = object.AddComponent<Trigger>();
        if (tags != nullptr) trigger.m_InstigatorTags = *tags;
        // Element 0 belongs to the entry event, so exits and "On Empty" stay unlimited.
        trigger.m_Data[0].m_MaxTriggerCount = maxEnterCount;
        game::NESObjectInfo entry;
        entry.m_InObject = &object;
        // Each event calls TakeString on the probe with its own name as the argument, so the
        // recorded arguments spell out the order of firing.
        for (std::string_view name : Trigger::DefaultEventNames) {
            game::NESActionInfo action;
            action.m_Target = &logObject;
            action.m_TargetComponent = engine::Ref<engine::Component>(&probe);
            action.m_TargetAction = "TakeString";
            action.m_1stParam.SetValue(std::string(name));
            game::NESEventInfo event;
            event.m_InComponent = engine::Ref<engine::Component>(&trigger);
            event.m_Event = std::string(name);
            event.m_Actions.push_back(std::move(action));
            entry.m_Events.push_back(std::move(event));
        }
        controller.m_GameLogicInteractions.push_back(std::move(entry));
        return trigger;
    }

    // What the probe was handed since the last call.
    Strings Raised() {
        // Reading also empties the probe, so a later check sees just what was raised after this
        // one.
        Strings names;
        for (const auto& call : probe.calls) names.push_back(call.argument);
        probe.calls.clear();
        return names;
    }

    // The references are bound in this order, and `controller` and `probe` are made from the
    // object declared before them, so the order of declaration must stay.
    SceneObject& zone;
    game::NESController& controller;
    SceneObject& logObject;
    test::ScriptProbe& probe;
};

// One contact of a scripted sequence: after `wait` seconds, `who` (an index into the objects
// "Player A", "Player B", "Crate") enters or leaves.
struct Contact {
    // Seconds since the previous contact of the sequence, not since the start of the case.
    float wait;
    int who;
    bool enter;
};

struct Case {
    const char* what;
    // The asterisk is a marker of this table and never reaches a trigger; an empty list here
    // really is handed over as an empty list.
    std::vector<std::string> tags;  // {"*"}: the default list
    int maxEnterCount;
    std::vector<Contact> contacts;
    Strings raised;
    int insideAfter;
};

TEST_F(TriggerTest, ContactsRaiseTheirEventsWithinDeadTimeAndLimits) {
    // The second case, traced: A enters at 0 s and starts the 0.1 s dead time; B enters at 0.05 s,
    // with 0.05 s left, so nothing is raised but the count becomes 2. Both leave, which brings it
    // to 0 and raises "On Empty". A enters again, and B follows 0.15 s later, when the dead time
    // has run out, so both entries are raised and 2 remain inside.
    const Case cases[] = {
        {"two inside: the first exit is only an exit, the second empties the volume",
         {"*"}, 0,
         {{0.f, 0, true}, {0.2f, 1, true}, {0.2f, 0, false}, {0.2f, 1, false}},
         {"On Enter", "On Enter", "On Exit", "On Exit", "On Empty"}, 0},
        {"an entry 0.05 s after a firing is swallowed but counted, one 0.15 s after is raised",
         {"*"}, 0,
         {{0.f, 0, true}, {0.05f, 1, true}, {0.3f, 1, false}, {0.3f, 0, false}, {0.3f, 0, true}, {0.15f, 1, true}},
         {"On Enter", "On Exit", "On Exit", "On Empty", "On Enter", "On Enter"}, 2},
        {"a limit of one entry: later entries still count toward the volume's emptiness",
         {"*"}, 1,
         {{0.f, 0, true}, {0.2f, 0, false}, {0.2f, 0, true}, {0.2f, 0, false}},
         {"On Enter", "On Exit", "On Empty", "On Exit", "On Empty"}, 0},
        {"the default list lets only the player's tag in",
         {"*"}, 0,
         {{0.f, 2, true}, {0.2f, 2, false}, {0.2f, 0, true}},
         {"On Enter"}, 1},
        {"an empty list lets an untagged object in",
         {}, 0,
         {{0.f, 2, true}, {0.2f, 2, false}},
         {"On Enter", "On Exit", "On Empty"}, 0},
        {"a list of other tags keeps the player out",
         {"Respawn"}, 0,
         {{0.f, 0, true}, {0.2f, 0, false}},
         {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool defaults = c.tags == std::vector<std::string>{"*"};
        Trigger& trigger = MakeTrigger(defaults ? nullptr : &c.tags, c.maxEnterCount);
        if (defaults) {
            EXPECT_EQ(trigger.m_InstigatorTags, Trigger::DefaultInstigators);
        }
        // The order must match the indices used in Contact: 0 and 1 get the player's tag, 2 stays
        // untagged.
        SceneObject* objects[] = {&SceneObject::Create("Player A"), &SceneObject::Create("Player B"),
                                  &SceneObject::Create("Crate")};
        objects[0]->SetTag("Player");
        objects[1]->SetTag("Player");
        std::vector<engine::Collider*> colliders;
        for (SceneObject* object : objects) colliders.push_back(&object->AddComponent<engine::SphereCollider>());
        Step(kFrame);
        for (const Contact& contact : c.contacts) {
            // The wait is cut into steps of 0.05 s. The small tolerance keeps rounding in the
            // running sum from adding a step: 0.15 s gives three steps, and a wait of 0 gives
            // none.
            for (float waited = 0.f; waited < contact.wait - 1e-4f; waited += 0.05f) Step(0.05f);
            engine::Collider& collider = *colliders[static_cast<size_t>(contact.who)];
            if (contact.enter) {
                // The contact is delivered by a direct call, so its moment and order come from the
                // table and not from physics.
                trigger.OnTriggerEnter(collider);
            } else {
                trigger.OnTriggerExit(collider);
            }
        }
        Step(kFrame);
        EXPECT_EQ(Raised(), c.raised);
        EXPECT_EQ(trigger.InsideCounter(), c.insideAfter);
        for (SceneObject* object : objects) engine::Destroy(*object);
        engine::Destroy(trigger.Owner());
        // The entry still refers to the trigger just destroyed, so it goes too; the next case
        // starts with nothing but its own wiring on the shared dispatcher.
        controller.m_GameLogicInteractions.clear();
        Step(kFrame);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Follows one entry event with a limit of two through four entries: raised, swallowed by the dead
// time, raised, refused by the limit.
TEST_F(TriggerTest, ASwallowedOrRefusedFiringIsNotCountedAndTheDeadTimeKeepsFalling) {
    Trigger& trigger = MakeTrigger(nullptr, 2);
    SceneObject& player = SceneObject::Create("Player");
    player.SetTag("Player");
    auto& collider = player.AddComponent<engine::SphereCollider>();
    Step(kFrame);
    trigger.OnTriggerEnter(collider);
    trigger.OnTriggerEnter(collider);  // at once: swallowed
    EXPECT_EQ(trigger.Data(Trigger::E_Event::Enter).m_TriggerCount, 1);
    EXPECT_FLOAT_EQ(trigger.Data(Trigger::E_Event::Enter).m_TimeToTrigger, 0.1f);
    // Ten frames are 0.2 s, so the entry timer goes from 0.1 to -0.1 and the next entry is free to
    // fire.
    StepFrames(10, kFrame);
    // It counts down further than 0, frame by frame, for every event.
    EXPECT_NEAR(trigger.Data(Trigger::E_Event::Enter).m_TimeToTrigger, 0.1f - 10 * kFrame, 1e-4f);
    // "On Empty" has not fired, so its timer started at 0 and has fallen for eleven frames, the
    // one before the first entry included: -0.22 s.
    EXPECT_NEAR(trigger.Data(Trigger::E_Event::Empty).m_TimeToTrigger, -11 * kFrame, 1e-4f);
    trigger.OnTriggerEnter(collider);
    StepFrames(10, kFrame);
    trigger.OnTriggerEnter(collider);  // over the limit of two
    EXPECT_EQ(trigger.Data(Trigger::E_Event::Enter).m_TriggerCount, 2);
    // The same collider entered four times without leaving, and the count is 4: it adds up entries
    // and does not check who is already inside.
    EXPECT_EQ(trigger.InsideCounter(), 4);
    Step(kFrame);
    EXPECT_EQ(Raised(), (Strings{"On Enter", "On Enter"}));
}

TEST_F(TriggerTest, ActionsAndTheZoneSwitchItWithItsDescendants) {
    Trigger& trigger = MakeTrigger();
    SceneObject& marker = SceneObject::Create("Marker");
    marker.GetTransform().SetParent(&trigger.GetTransform());
    // MakeTrigger never sets this flag on the box, so it must be on as a result of adding the
    // Trigger.
    EXPECT_TRUE(trigger.GetComponent<engine::BoxCollider>()->IsTrigger());

    // A zone collects it as a child that its start does not switch on.
    auto& gameZone = zone.AddComponent<game::GameZoneBase>();
    gameZone.CollectChilds(false);
    const auto& childs = gameZone.ControlledChilds();
    // Listed exactly once, compared through the interface pointer that the zone's list holds.
    ASSERT_EQ(std::count(childs.begin(), childs.end(), static_cast<game::IGameZoneChild*>(&trigger)), 1);
    EXPECT_FALSE(trigger.IsActivatedWithGameZone());
    gameZone.DisableChilds();
    EXPECT_FALSE(trigger.Owner().ActiveSelf());
    EXPECT_FALSE(marker.ActiveSelf());
    gameZone.EnableChilds();
    // The zone switches the trigger off with its other children but does not switch it back on,
    // because IsActivatedWithGameZone is false.
    EXPECT_FALSE(trigger.Owner().ActiveSelf());

    // The level script's actions, called by name as the dispatcher calls them.
    for (const auto& [action, active] : {std::pair{"Enable", true}, std::pair{"Disable", false}}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(trigger.CallMethod(action));
        EXPECT_EQ(trigger.Owner().ActiveSelf(), active);
        EXPECT_EQ(marker.ActiveSelf(), active);
    }
}

// A sphere does not stand in for the box, and "Loose" has no zone above it, so both lookups fail
// as the component is added. The trigger stays usable all the same.
TEST_F(TriggerTest, WithoutBoxOrDispatcherItSaysSoAndStillCounts) {
    SceneObject& object = SceneObject::Create("Loose");
    object.AddComponent<engine::SphereCollider>();
    Trigger& trigger = object.AddComponent<Trigger>();
    EXPECT_TRUE(log.Contains("Trigger::Awake() ... Box-collider not found!")) << log.Text();
    EXPECT_TRUE(log.Contains("Trigger::Awake() ... NESController not found!")) << log.Text();
    SceneObject& player = SceneObject::Create("Player");
    player.SetTag("Player");
    auto& collider = player.AddComponent<engine::SphereCollider>();
    trigger.OnTriggerEnter(collider);
    trigger.OnTriggerExit(collider);
    EXPECT_EQ(trigger.InsideCounter(), 0);
    // The exit brought the count back to 0 and "On Empty" is counted as fired, although there is
    // no dispatcher to pass it on.
    EXPECT_EQ(trigger.Data(Trigger::E_Event::Empty).m_TriggerCount, 1);
    // Dropped data: contacts still count and fire nothing.
    trigger.Destroy();
    trigger.OnTriggerEnter(collider);
    EXPECT_EQ(trigger.InsideCounter(), 1);
}

// Runs a trigger as level data describes it, with the contacts made by physics. The data root is
// shared by the process, so it is swapped for the test's folder and put back afterwards.
class TriggerSceneTest : public test::EngineTest {
protected:
    // The old root is saved in the initialiser list, before the body replaces it.
    TriggerSceneTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/core");
        engine::Preferences::Install(nullptr);
    }
    ~TriggerSceneTest() override {
        if (!m_previousRoot.empty()) engine::DataPath::SetRoot(m_previousRoot);
    }
    // Moves the object's controller along x in steps of 0.1 m a frame until it is at `x`.
    void WalkTo(const char* name, float x) {
        // The named object must exist in the loaded scene and carry a CharacterController, as
        // neither lookup is checked here.
        auto* walker = SceneObject::Find(name)->GetComponent<engine::CharacterController>();
        // The limit of 400 frames ends the loop if something blocks the walker; at 0.1 m a frame
        // it allows 40 m, and a walk of 10 m needs about 100.
        for (int i = 0; i < 400 && std::abs(x - walker->GetTransform().Position().x) > 0.01f; ++i) {
            // The clamp shortens the last step to the distance left, so the walker does not swing
            // back and forth around `x`.
            walker->Move({std::clamp(x - walker->GetTransform().Position().x, -0.1f, 0.1f), 0.f, 0.f});
            Step(kFrame);
        }
        // A few more frames give contacts from the end of the walk time to be raised before the
        // probe is read.
        StepFrames(3, kFrame);
    }
    Strings Raised() {
        Strings names;
        auto& probe = *SceneObject::Find("Log")->GetComponent<test::ScriptProbe>();
        for (const auto& call : probe.calls) names.push_back(call.argument);
        probe.calls.clear();
        return names;
    }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(TriggerSceneTest, ThePlayersTagWalkingThroughFiresTheLevelsWiring) {
    // These checks stop the test at once, since the steps below dereference objects that the scene
    // has to supply.
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Triggers"));
    ASSERT_EQ(log.ErrorCount(), 0) << log.Text();
    SceneObject* gate = SceneObject::Find("_GameZone/Gate");
    ASSERT_NE(gate, nullptr);
    Step(kFrame);

    WalkTo("Crate", 10.f);  // untagged: through and out without a word
    EXPECT_EQ(Raised(), Strings{});
    // Stops inside the volume, which separates the entry from the exit: one object is counted and
    // no exit has been raised yet.
    WalkTo("Walker", 5.f);
    EXPECT_EQ(Raised(), Strings{"On Enter"});
    EXPECT_EQ(gate->GetComponent<Trigger>()->InsideCounter(), 1);
    WalkTo("Walker", 10.f);
    EXPECT_EQ(Raised(), (Strings{"On Exit", "On Empty"}));
    // "On Empty" is wired to switch the trigger off: walking back raises nothing.
    EXPECT_FALSE(gate->ActiveSelf());
    WalkTo("Walker", 0.f);
    EXPECT_EQ(Raised(), Strings{});
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
