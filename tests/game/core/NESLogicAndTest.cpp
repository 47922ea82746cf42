// The "and" gate, the scene-object actions, and the declared level-script vocabulary.
#include "game/core/NESLogicAnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/NESController.h"
#include "game/core/NESEventAttribute.h"
#include "game/core/NesSceneObjectUtils.h"
#include "support/EngineFixture.h"

namespace {

using game::NESLogicAnd;
using Strings = std::vector<std::string>;

// The gate's OnSatisfied travels through the dispatcher to the probe's Ping, so the number of
// calls the probe has recorded is the number of times the gate was satisfied.
class NESLogicAndTest : public test::EngineTest {
protected:
    // A gate under a dispatcher whose "OnSatisfied" pings the probe. A: target true; B: target
    // false, initially false; an unnamed property at its target.
    NESLogicAndTest()
        : zone(engine::SceneObject::Create("_GameZone")),
          controller(zone.AddComponent<game::NESController>()),
          probe(zone.AddComponent<test::ScriptProbe>()),
          gateObject(engine::SceneObject::Create("Gate")) {
        // The gate has to be under the zone before it becomes active, because that is where it
        // gets its dispatcher; a gate outside the zone ends up without one.
        gateObject.GetTransform().SetParent(&zone.GetTransform());
        // The object is inactive while the gate is added and filled, so the start-up work at
        // activation finds the properties and takes over their initial values. Adding the gate to
        // an active object would start it with an empty list.
        gateObject.SetActive(false);
        gate = &gateObject.AddComponent<NESLogicAnd>();
        NESLogicAnd::Property a;
        a.m_Name = "A";
        NESLogicAnd::Property b;
        b.m_Name = "B";
        b.m_TargetValue = false;
        // This property starts at its target, so it does not hold the gate back. Having no name,
        // it is left out of the names the gate offers.
        NESLogicAnd::Property unnamed;
        unnamed.m_InitValue = true;
        gate->m_Properties = {a, b, unnamed};
        gateObject.SetActive(true);

        game::NESActionInfo ping;
        ping.m_Target = &zone;
        ping.m_TargetComponent = engine::Ref<engine::Component>(&probe);
        ping.m_TargetAction = "Ping";
        game::NESEventInfo satisfied;
        // The look-up compares object, component and event name, so all three must match what the
        // gate sends.
        satisfied.m_InComponent = engine::Ref<engine::Component>(gate);
        satisfied.m_Event = "OnSatisfied";
        satisfied.m_Actions = {ping};
        game::NESObjectInfo entry;
        entry.m_InObject = &gateObject;
        entry.m_Events = {satisfied};
        controller.m_GameLogicInteractions = {entry};
    }

    // Steps a frame first, because even a Ping without delay waits for one. The result is the
    // total since the start of the test, so an unchanged number means that nothing was raised in
    // between.
    int Satisfied() {
        Step();
        return static_cast<int>(probe.calls.size());
    }

    engine::SceneObject& zone;
    game::NESController& controller;
    test::ScriptProbe& probe;
    engine::SceneObject& gateObject;
    // A pointer, unlike the other members, because the gate is created in the constructor body,
    // after its object has been switched off.
    NESLogicAnd* gate = nullptr;
};

TEST_F(NESLogicAndTest, RaisesOnSatisfiedAfterEveryChangeThatMeetsAllTargets) {
    EXPECT_TRUE(gate->m_Controller == &controller);
    EXPECT_TRUE(gate->m_Properties[2].m_ActualValue);  // its initial value

    // B and the unnamed property start at their targets, so setting A alone satisfies the gate.
    gate->SetValue("A");
    EXPECT_EQ(Satisfied(), 1);
    gate->SetValue("A");  // no change of value, still a change: raised again
    EXPECT_EQ(Satisfied(), 2);
    gate->SetValue("B");  // B leaves its target
    EXPECT_EQ(Satisfied(), 2);
    gate->SetValue("Missing");  // unknown: nothing, not even a check
    EXPECT_EQ(Satisfied(), 2);
    // Clearing sets B to false, which is its target, so a clear can satisfy the gate just as a set
    // can.
    gate->ClearValue("B");
    EXPECT_EQ(Satisfied(), 3);
    gate->ClearValue("A");
    EXPECT_EQ(Satisfied(), 3);

    // This set raises the fourth event. The Reset after it does not withdraw the Ping already
    // waiting, so the total is 4 although A is false again.
    gate->SetValue("A");
    gate->Reset();  // back to the initial values, no check
    EXPECT_FALSE(gate->m_Properties[0].m_ActualValue);
    EXPECT_EQ(Satisfied(), 4);
    EXPECT_EQ(gate->GetAvailibleNames(), (Strings{"A", "B"}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(NESLogicAndTest, ActionsByNameThroughTheDispatcher) {
    // The gate's actions as level data calls them: a string argument.
    game::NESActionInfo set;
    set.m_Target = &gateObject;
    set.m_TargetComponent = engine::Ref<engine::Component>(gate);
    set.m_TargetAction = "SetValue";
    set.m_1stParam.SetValue(std::string("A"));
    // The gate's value changes within this call and can be checked at once, whereas the Ping it
    // leads to is a dispatched action and needs the frame that Satisfied steps.
    controller.InvokeAction(set);
    EXPECT_TRUE(gate->m_Properties[0].m_ActualValue);
    EXPECT_EQ(Satisfied(), 1);
    game::NESActionInfo clear;
    clear.m_Target = &gateObject;
    clear.m_TargetComponent = engine::Ref<engine::Component>(gate);
    clear.m_TargetAction = "ClearValue";
    clear.m_1stParam.SetValue(std::string("A"));
    controller.InvokeAction(clear);
    EXPECT_FALSE(gate->m_Properties[0].m_ActualValue);
}

TEST_F(NESLogicAndTest, WithoutADispatcherTheGateOnlyKeepsItsValues) {
    // The fixture's dispatcher exists in the scene, but this object is not under it, so the gate
    // gets none.
    engine::SceneObject& lone = engine::SceneObject::Create("Lone");
    lone.SetActive(false);
    auto& loneGate = lone.AddComponent<NESLogicAnd>();
    loneGate.m_Properties.resize(1);
    loneGate.m_Properties[0].m_Name = "A";
    lone.SetActive(true);
    EXPECT_TRUE(loneGate.m_Controller.IsNull());
    // With a single property whose target is true, this set meets every target. The gate would
    // raise its event here and must cope with a null controller.
    loneGate.SetValue("A");
    EXPECT_TRUE(loneGate.m_Properties[0].m_ActualValue);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(loneGate.GetAvailibleNames(), Strings{"A"});
}

TEST_F(NESLogicAndTest, SceneObjectActionsSwitchTheirObjectAndPlayItsClip) {
    engine::SceneObject& door = engine::SceneObject::Create("Door");
    engine::SceneObject& hinge = engine::SceneObject::Create("Hinge");
    hinge.GetTransform().SetParent(&door.GetTransform());
    auto& utils = hinge.AddComponent<game::NesSceneObjectUtils>();
    // Enable changes the flag of the hinge itself, and its parent keeps its own.
    utils.Enable(false);
    EXPECT_FALSE(hinge.ActiveSelf());
    EXPECT_TRUE(door.ActiveSelf());  // that object alone
    // Switched back on for the clip checks, so that the later Enable call by name has something to
    // switch off.
    hinge.SetActive(true);

    utils.PlayAnim();  // no Animation: nothing
    auto& animation = hinge.AddComponent<engine::Animation>();
    // With automatic play off, the clip can be running only because PlayAnim started it.
    animation.m_PlayAutomatically = false;
    animation.SetClip(engine::AnimationClip::Create("Swing", 1.f));
    EXPECT_FALSE(animation.IsPlaying("Swing"));
    EXPECT_TRUE(utils.HasMethod("PlayAnim"));
    // Calls the action by name, as the dispatcher has to, and returns true when the call went
    // through.
    EXPECT_TRUE(utils.CallMethod("PlayAnim"));
    EXPECT_TRUE(animation.IsPlaying("Swing"));
    EXPECT_TRUE(utils.CallMethod("Enable", false));
    EXPECT_FALSE(hinge.ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The declared names are what tools can offer for a component. A public method is not enough: the
// gate has a Reset, but it is not declared as an action and Find returns null for it.
TEST_F(NESLogicAndTest, VocabularyIsDeclaredForTheTools) {
    EXPECT_EQ(game::NESEventAttribute::EventsOf(*gate), Strings{"OnSatisfied"});
    EXPECT_TRUE(game::NESEventAttribute::HasEvent(*gate, "OnSatisfied"));
    EXPECT_FALSE(game::NESEventAttribute::HasEvent(*gate, "On Enter"));
    EXPECT_EQ(game::NESActionAttribute::ActionsOf(*gate), (Strings{"SetValue", "ClearValue"}));
    const game::NESActionAttribute* setValue = game::NESActionAttribute::Find(*gate, "SetValue");
    ASSERT_NE(setValue, nullptr);
    // Argument1 is the name of a method, not a value. Arguments calls that method on the given
    // gate, which is why the choices are this gate's own names, A and B.
    EXPECT_EQ(setValue->Argument1(), "GetAvailibleNames");
    EXPECT_TRUE(setValue->DisplayName().empty());
    EXPECT_EQ(setValue->Arguments(*gate), (Strings{"A", "B"}));
    EXPECT_EQ(game::NESActionAttribute::Find(*gate, "Reset"), nullptr);

    engine::SceneObject& object = engine::SceneObject::Create("Utils");
    auto& utils = object.AddComponent<game::NesSceneObjectUtils>();
    EXPECT_EQ(game::NESActionAttribute::ActionNamesOf(utils), (Strings{"Enable", "PlayAnim"}));
    EXPECT_TRUE(game::NESEventAttribute::EventsOf(utils).empty());
    // PlayAnim declares no source for an argument, so its list of choices is empty.
    EXPECT_TRUE(game::NESActionAttribute::Find(utils, "PlayAnim")->Arguments(utils).empty());
}

}  // namespace
