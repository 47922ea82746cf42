// The two-sided trigger volume: the side an object comes from and leaves to, the dead time and
// limits it shares with the plain trigger, the inside count behind "On Empty", and a character
// walking through it and back under physics.
#include "game/core/TriggerTwoSided.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameZoneBase.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::TriggerTwoSided;
using Strings = std::vector<std::string>;

constexpr float kFrame = 1.f / 50.f;  // seconds

// A two-sided trigger at x = 5 whose front (its positive side) faces the origin, under a dispatcher
// that hands each of its events to a probe by name.
class TriggerTwoSidedTest : public test::EngineTest {
protected:
    // The dispatcher is added to the zone first, because the trigger looks for it while being
    // added and logs a message if there is none.
    TriggerTwoSidedTest()
        : zone(SceneObject::Create("_GameZone")),
          controller(zone.AddComponent<game::NESController>()),
          logObject(SceneObject::Create("Log")),
          probe(logObject.AddComponent<test::ScriptProbe>()) {}

    // Makes the gateway that the positions in the tests are measured against: its plane is x = 5,
    // the front is x below 5 and the back is x above 5. Events marked [G] belong to the front and
    // those marked [R] to the back.
    TriggerTwoSided& MakeTrigger() {
        SceneObject& object = SceneObject::Create("Gateway");
        object.GetTransform().SetParent(&zone.GetTransform());
        object.GetTransform().SetPosition({5.f, 1.f, 0.f});
        // A turn of -90 degrees about y takes forward from +z to -x, towards the origin. An object
        // at 4.5 is then 0.5 in front of the plane, and one at 5.5 is 0.5 behind it.
        object.GetTransform().SetRotation(engine::Quaternion::Euler(0.f, -90.f, 0.f));
        auto& box = object.AddComponent<engine::BoxCollider>();
        // The size is in the box's own axes. After the turn its depth of 1 lies along world x, so
        // the volume reaches from 4.5 to 5.5 there, and its width of 4 lies along world z.
        box.SetSize({4.f, 3.f, 1.f});
        TriggerTwoSided& trigger = object.AddComponent<TriggerTwoSided>();
        game::NESObjectInfo entry;
        entry.m_InObject = &object;
        // Each event hands its own name to the probe, so both the side and the order can be read
        // from the recorded arguments.
        for (std::string_view name : TriggerTwoSided::DefaultEventNames) {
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

    // Empties the probe as it reads, so consecutive checks do not see each other's events.
    Strings Raised() {
        Strings names;
        for (const auto& call : probe.calls) names.push_back(call.argument);
        probe.calls.clear();
        return names;
    }

    // The constructor binds these in the order they stand here, and `controller` and `probe` need
    // the object above them.
    SceneObject& zone;
    game::NESController& controller;
    SceneObject& logObject;
    test::ScriptProbe& probe;
};

// One contact: after `wait` seconds, `who` (0: "Player A", 1: "Player B", 2: an untagged crate)
// stands at x and enters or leaves.
struct Contact {
    float wait;
    int who;
    // World x at the moment of the contact; the side of the event follows from it, so an object
    // may enter at one x and leave at another.
    float x;
    bool enter;
};

TEST_F(TriggerTwoSidedTest, ContactsRaiseTheEventsOfTheirSide) {
    struct Case {
        const char* what;
        std::vector<Contact> contacts;
        Strings raised;
        int insideAfter;
    };
    // The case with two inside, traced: A enters in front (1 inside), B enters behind (2), A
    // leaves behind (1), B leaves in front (0). "On Empty" comes once, after the last exit,
    // whichever side that exit was on.
    const Case cases[] = {
        {"through from the front to the back",
         {{0.f, 0, 4.5f, true}, {0.2f, 0, 5.5f, false}},
         {"On Enter [G]", "On Exit [R]", "On Empty"}, 0},
        {"back again from the back to the front",
         {{0.f, 0, 5.5f, true}, {0.2f, 0, 4.5f, false}},
         {"On Enter [R]", "On Exit [G]", "On Empty"}, 0},
        {"in and out on the front; exactly on the plane counts as the front",
         {{0.f, 0, 4.5f, true}, {0.2f, 0, 5.f, false}},
         {"On Enter [G]", "On Exit [G]", "On Empty"}, 0},
        {"two inside from both sides: the first exit is only an exit",
         {{0.f, 0, 4.5f, true}, {0.2f, 1, 5.5f, true}, {0.2f, 0, 5.5f, false}, {0.2f, 1, 4.5f, false}},
         {"On Enter [G]", "On Enter [R]", "On Exit [R]", "On Exit [G]", "On Empty"}, 0},
        {"an entry 0.05 s after a firing of that event is swallowed but counted, one 0.15 s after is raised",
         {{0.f, 0, 4.5f, true}, {0.05f, 1, 4.5f, true}, {0.3f, 1, 5.5f, false}, {0.3f, 0, 5.5f, false},
          {0.3f, 0, 4.5f, true}, {0.15f, 1, 4.5f, true}},
         {"On Enter [G]", "On Exit [R]", "On Exit [R]", "On Empty", "On Enter [G]", "On Enter [G]"}, 2},
        {"each side has its own dead time",
         {{0.f, 0, 4.5f, true}, {0.05f, 1, 5.5f, true}},
         {"On Enter [G]", "On Enter [R]"}, 2},
        {"the default tag list keeps an untagged object out",
         {{0.f, 2, 4.5f, true}, {0.2f, 2, 5.5f, false}},
         {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TriggerTwoSided& trigger = MakeTrigger();
        // If the turn were wrong, front and back would swap and the cases would fail with
        // misleading names, so the facing is checked first.
        ASSERT_LT(trigger.GetTransform().Forward().x, -0.99f) << "the front must face the origin";
        SceneObject* objects[] = {&SceneObject::Create("Player A"), &SceneObject::Create("Player B"),
                                  &SceneObject::Create("Crate")};
        objects[0]->SetTag("Player");
        objects[1]->SetTag("Player");
        std::vector<engine::Collider*> colliders;
        for (SceneObject* object : objects) {
            object->GetTransform().SetPosition({-20.f, 0.f, 0.f});  // far from the box: contacts are the test's
            colliders.push_back(&object->AddComponent<engine::SphereCollider>());
        }
        Step(kFrame);
        for (const Contact& contact : c.contacts) {
            // Waits in steps of 0.05 s, with a tolerance against rounding in the sum: 0.3 s gives
            // six steps, not seven.
            for (float waited = 0.f; waited < contact.wait - 1e-4f; waited += 0.05f) Step(0.05f);
            SceneObject& who = *objects[static_cast<size_t>(contact.who)];
            // The object stands at the contact's x just for the length of the call, in which the
            // trigger works out the side. It is put back before time moves on, so no frame is
            // simulated with it inside the box.
            const Vector3 was = who.GetTransform().Position();
            who.GetTransform().SetPosition({contact.x, 1.f, 0.f});
            engine::Collider& collider = *colliders[static_cast<size_t>(contact.who)];
            if (contact.enter) {
                trigger.OnTriggerEnter(collider);
            } else {
                trigger.OnTriggerExit(collider);
            }
            who.GetTransform().SetPosition(was);
        }
        Step(kFrame);
        EXPECT_EQ(Raised(), c.raised);
        EXPECT_EQ(trigger.InsideCounter(), c.insideAfter);
        for (SceneObject* object : objects) engine::Destroy(*object);
        engine::Destroy(trigger.Owner());
        // The wiring names the destroyed trigger, and the dispatcher outlives the case, so the
        // entry is removed before the next trigger is made.
        controller.m_GameLogicInteractions.clear();
        Step(kFrame);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(TriggerTwoSidedTest, ALimitOfOneStillCountsLaterEntriesTowardEmptiness) {
    TriggerTwoSided& trigger = MakeTrigger();
    trigger.m_Data[static_cast<size_t>(TriggerTwoSided::E_Event::PosEnter)].m_MaxTriggerCount = 1;
    SceneObject& player = SceneObject::Create("Player");
    player.SetTag("Player");
    player.GetTransform().SetPosition({4.5f, 1.f, 0.f});
    auto& collider = player.AddComponent<engine::SphereCollider>();
    Step(kFrame);
    for (int i = 0; i < 2; ++i) {
        trigger.OnTriggerEnter(collider);
        StepFrames(10, kFrame);
        trigger.OnTriggerExit(collider);
        StepFrames(10, kFrame);
    }
    EXPECT_EQ(Raised(), (Strings{"On Enter [G]", "On Exit [G]", "On Empty", "On Exit [G]", "On Empty"}));
    EXPECT_EQ(trigger.Data(TriggerTwoSided::E_Event::PosEnter).m_TriggerCount, 1);
}

TEST_F(TriggerTwoSidedTest, ActionsAndTheZoneSwitchItAndWithoutBoxOrDispatcherItSaysSo) {
    TriggerTwoSided& trigger = MakeTrigger();
    // MakeTrigger leaves this flag alone; adding the component has to switch it on.
    EXPECT_TRUE(trigger.GetComponent<engine::BoxCollider>()->IsTrigger());
    auto& gameZone = zone.AddComponent<game::GameZoneBase>();
    gameZone.CollectChilds(false);
    const auto& childs = gameZone.ControlledChilds();
    EXPECT_EQ(std::count(childs.begin(), childs.end(), static_cast<game::IGameZoneChild*>(&trigger)), 1);
    EXPECT_FALSE(trigger.IsActivatedWithGameZone());
    gameZone.DisableChilds();
    EXPECT_FALSE(trigger.Owner().ActiveSelf());
    // Starts with "Enable" while the object is still off from DisableChilds, so each call has a
    // change to show.
    for (const auto& [action, active] : {std::pair{"Enable", true}, std::pair{"Disable", false}}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(trigger.CallMethod(action));
        EXPECT_EQ(trigger.Owner().ActiveSelf(), active);
    }
    // Checked before "Loose" is made, because that object is meant to write messages of its own to
    // the log.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    SceneObject& loose = SceneObject::Create("Loose");
    // With no box and no zone above it, adding the component must report both, one not hiding the
    // other.
    loose.AddComponent<TriggerTwoSided>();
    EXPECT_TRUE(log.Contains("TriggerTwoSided::Awake() ... Box-collider not found!")) << log.Text();
    EXPECT_TRUE(log.Contains("TriggerTwoSided::Awake() ... NESController not found!")) << log.Text();
}

// A character walked through the volume by physics: front to back, then back to front.
TEST_F(TriggerTwoSidedTest, ACharacterWalkingThroughAndBackRaisesBothSidesInTurn) {
    // The returned trigger is not needed: here physics delivers the contacts and the wiring
    // reports them.
    MakeTrigger();
    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetTag("Player");
    walker.SetLayer(8);
    auto& character = walker.AddComponent<engine::CharacterController>();
    // Lifts the capsule's centre to 0.9 above the object's origin, level with the volume, which
    // spans y from -0.5 to 2.5.
    character.SetCenter({0.f, 0.9f, 0.f});
    auto walkTo = [&](float x) {
        // Reads the position anew each frame and stops within 0.01 m of the target; the frame
        // limit ends the walk if the character is held up.
        for (int i = 0; i < 400 && std::abs(x - walker.GetTransform().Position().x) > 0.01f; ++i) {
            character.Move({std::clamp(x - walker.GetTransform().Position().x, -0.1f, 0.1f), 0.f, 0.f});
            Step(kFrame);
        }
        StepFrames(3, kFrame);
    };
    Step(kFrame);
    walkTo(10.f);
    // The capsule touches the volume while the walker is still short of the plane, and lets go of
    // it after the walker has passed the plane, so the entry is on the front and the exit on the
    // back.
    EXPECT_EQ(Raised(), (Strings{"On Enter [G]", "On Exit [R]", "On Empty"}));
    walkTo(0.f);
    // The way back mirrors this. The first exit had emptied the volume, so the count runs from 0
    // to 1 and back, and "On Empty" is raised a second time.
    EXPECT_EQ(Raised(), (Strings{"On Enter [R]", "On Exit [G]", "On Empty"}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
