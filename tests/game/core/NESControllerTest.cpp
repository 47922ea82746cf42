// The event-to-action dispatcher: look-up of the wiring entry, delays and their order, the cap on
// waiting actions, disabled actions, typed arguments, unknown methods and failing actions.
#include "game/core/NESController.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "game/foundation/Log.h"
#include "support/EngineFixture.h"

namespace {

using game::NESActionInfo;
using game::NESActionParamInfo;
using game::NESController;
using game::NESEventInfo;
using game::NESObjectInfo;
using E_Type = game::NESActionParamInfo::E_Type;
using Strings = std::vector<std::string>;

// The record takes its type from what the any holds: Param(1) gives an Int argument,
// Param(std::string("third")) a String one. An action without an argument uses a default
// NESActionParamInfo instead.
NESActionParamInfo Param(const std::any& value) {
    NESActionParamInfo param;
    param.SetValue(value);
    return param;
}

// A sender and a target, each with a ScriptProbe that records the calls it receives, and a
// dispatcher on the zone. The tests reach the dispatcher in two ways: SendGameEvent queues the
// wired actions, which run in later frames and so need a Step, while InvokeAction runs one action
// at once and lets its exception reach the caller.
class NESControllerTest : public test::EngineTest {
protected:
    NESControllerTest()
        : zone(engine::SceneObject::Create("_GameZone")),
          controller(zone.AddComponent<NESController>()),
          senderObject(engine::SceneObject::Create("Sender")),
          sender(senderObject.AddComponent<test::ScriptProbe>()),
          targetObject(engine::SceneObject::Create("Target")),
          target(targetObject.AddComponent<test::ScriptProbe>()) {
        // The sender goes under the zone while the target stays a root object, so switching the
        // zone off does not switch off the target.
        senderObject.GetTransform().SetParent(&zone.GetTransform());
    }

    // Builds a call to the target's probe. The method name is not checked here, which lets a test
    // name a method the probe does not have. The defaults mean no delay and no argument.
    NESActionInfo Action(std::string method, float delay = 0.f, NESActionParamInfo param = {}) {
        NESActionInfo action;
        action.m_Target = &targetObject;
        action.m_TargetComponent = engine::Ref<engine::Component>(&target);
        action.m_TargetAction = std::move(method);
        action.m_Delay = delay;
        action.m_1stParam = std::move(param);
        return action;
    }
    // Adds an event of the sender to the sender's (first) wiring entry.
    NESEventInfo& Wire(std::string event, std::vector<NESActionInfo> actions) {
        // The sender's entry is created on the first call and reused afterwards. A second entry
        // for the same sender would not be searched, so every event wired here has to land in the
        // first one.
        if (controller.m_GameLogicInteractions.empty()) {
            NESObjectInfo objectInfo;
            objectInfo.m_InObject = &senderObject;
            controller.m_GameLogicInteractions.push_back(std::move(objectInfo));
        }
        NESEventInfo eventInfo;
        eventInfo.m_InComponent = engine::Ref<engine::Component>(&sender);
        eventInfo.m_Event = std::move(event);
        eventInfo.m_Actions = std::move(actions);
        auto& events = controller.m_GameLogicInteractions.front().m_Events;
        events.push_back(std::move(eventInfo));
        // The reference points into the event vector; a later Wire call may reallocate that vector
        // and leave the reference dangling.
        return events.back();
    }

    // C++ initialises members in the order they are declared, whatever the initialiser list says.
    // Each object must therefore stay declared before the component that the constructor adds to
    // it.
    engine::SceneObject& zone;
    NESController& controller;
    engine::SceneObject& senderObject;
    test::ScriptProbe& sender;
    engine::SceneObject& targetObject;
    test::ScriptProbe& target;
};

TEST_F(NESControllerTest, ActionsRunInTheOrderOfTheirDelays) {
    // The delays are wired as 0, 2, 1, so the order of the list differs from the order in which
    // the actions must run.
    Wire("Go",
         {Action("Ping", 0.f), Action("Pong", 2.f), Action("TakeString", 1.f, Param(std::string("third")))});
    controller.SendGameEvent(&sender, "Go");
    // All three actions count as waiting from the moment the event is sent, before one of them has
    // run.
    EXPECT_EQ(controller.ActiveEvents(), 3);
    EXPECT_TRUE(target.calls.empty());  // even a zero delay waits for a later frame

    Step(0.25f);
    EXPECT_EQ(target.Methods(), Strings{"Ping"});
    EXPECT_EQ(controller.ActiveEvents(), 2);
    // One step has passed, so three more bring the clock to 1. Steps of 0.25 add up exactly in
    // binary floating point, which lets an action run in the very frame that reaches its delay; a
    // step such as 0.1 could miss it by a rounding error.
    StepFrames(3, 0.25f);  // t = 1
    EXPECT_EQ(target.Methods(), (Strings{"Ping", "TakeString(third)"}));
    StepFrames(4, 0.25f);  // t = 2
    EXPECT_EQ(target.Methods(), (Strings{"Ping", "TakeString(third)", "Pong"}));
    EXPECT_FLOAT_EQ(target.calls[0].time, 0.25f);
    EXPECT_FLOAT_EQ(target.calls[1].time, 1.f);
    EXPECT_FLOAT_EQ(target.calls[2].time, 2.f);
    EXPECT_EQ(controller.ActiveEvents(), 0);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(NESControllerTest, DisabledActionsAreNeverCountedOrRun) {
    NESActionInfo disabled = Action("Pong");
    disabled.m_Disabled = true;
    // The disabled action comes first, so a dispatcher that stopped at it instead of skipping it
    // would lose Ping as well.
    Wire("Go", {disabled, Action("Ping")});
    controller.SendGameEvent(&sender, "Go");
    EXPECT_EQ(controller.ActiveEvents(), 1);
    StepFrames(3);
    EXPECT_EQ(target.Methods(), Strings{"Ping"});
}

TEST_F(NESControllerTest, OnlyTheFirstEntryOfTheSenderIsSearched) {
    Wire("Go", {Action("Ping")});
    NESObjectInfo second;
    second.m_InObject = &senderObject;
    NESEventInfo other;
    other.m_InComponent = engine::Ref<engine::Component>(&sender);
    other.m_Event = "Other";
    other.m_Actions = {Action("Pong")};
    second.m_Events.push_back(other);
    // The same sender now has two entries: the first knows "Go", the second "Other".
    controller.m_GameLogicInteractions.push_back(second);

    // The look-up settles on the first entry with the sender's object, finds no "Other" there and
    // returns null without trying the second entry.
    EXPECT_EQ(controller.GetGameLogicEventInfo(&sender, "Other"), nullptr);
    ASSERT_NE(controller.GetGameLogicEventInfo(&sender, "Go"), nullptr);
    EXPECT_EQ(controller.GetGameLogicEventInfo(&sender, "go"), nullptr);  // names compare exactly
    EXPECT_EQ(controller.GetGameLogicEventInfo(&target, "Go"), nullptr);  // another component
    EXPECT_TRUE(controller.m_GameLogicInteractions[0].isValid());
    EXPECT_TRUE(controller.GetGameLogicEventInfo(&sender, "Go")->isValid());
    EXPECT_TRUE(controller.GetGameLogicEventInfo(&sender, "Go")->m_Actions[0].isValid());
    // The default records show the other side: with nothing filled in, an action, an event and an
    // entry are each invalid.
    EXPECT_FALSE(NESActionInfo{}.isValid());
    EXPECT_FALSE(NESEventInfo{}.isValid());
    EXPECT_FALSE(NESObjectInfo{}.isValid());

    // The first two sends find no matching event and run nothing. The null sender is the one that
    // produces the "has no sender" error, hence a count of 1.
    controller.SendGameEvent(&sender, "Other");
    controller.SendGameEvent(&target, "Go");
    controller.SendGameEvent(nullptr, "Go");
    StepFrames(2);
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no sender"), 1) << log.Text();
}

// The cap is tested when an event arrives, against the actions already waiting: 201 refuse it,
// exactly 200 still let it in. The new event's own actions are not part of that test, so a single
// event can take the count from 0 to 201.
TEST_F(NESControllerTest, MoreThan200WaitingActionsDropNewEvents) {
    // The 200 ten-second actions outlast the whole test, which covers 1.25 seconds. The extra
    // one-second action is there to bring the count down from 201 to 200 midway.
    std::vector<NESActionInfo> many(200, Action("Pong", 10.f));
    many.push_back(Action("TakeInt", 1.f, Param(1)));
    Wire("Many", many);
    Wire("Go", {Action("Ping")});

    controller.SendGameEvent(&sender, "Many");
    ASSERT_EQ(controller.ActiveEvents(), 201);
    controller.SendGameEvent(&sender, "Go");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Too many active events, event ignored !!!"), 1);
    EXPECT_EQ(controller.ActiveEvents(), 201);  // none of the dropped event's actions waits

    StepFrames(4, 0.25f);  // the one-second action runs: 200 wait
    EXPECT_EQ(target.Methods(), Strings{"TakeInt(1)"});
    EXPECT_EQ(controller.ActiveEvents(), 200);
    // With exactly 200 waiting the event is accepted, and its one action makes 201 again. The
    // error count at the end stays at 1, from the earlier refusal.
    controller.SendGameEvent(&sender, "Go");
    EXPECT_EQ(controller.ActiveEvents(), 201);
    Step(0.25f);
    EXPECT_EQ(target.Methods(), (Strings{"TakeInt(1)", "Ping"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Too many active events"), 1);
}

TEST_F(NESControllerTest, StoppedActionsCountThemselvesOff) {
    // The first "Many" leaves 150 waiting, which is under the cap, so the second is accepted too
    // and the count reaches 300.
    Wire("Many", std::vector<NESActionInfo>(150, Action("Pong", 5.f)));
    Wire("Go", {Action("Ping")});
    controller.SendGameEvent(&sender, "Many");
    controller.SendGameEvent(&sender, "Many");
    EXPECT_EQ(controller.ActiveEvents(), 300);

    // Deactivating the dispatcher stops its routines; none of their actions runs.
    zone.SetActive(false);
    // The count has to drop with the stopped routines. If it stayed at 300, the "Go" sent below
    // would be refused as one event too many.
    EXPECT_EQ(controller.ActiveEvents(), 0);
    zone.SetActive(true);
    // Thirty steps make 7.5 seconds, well past the five-second delay, so an action that had
    // survived the deactivation would have shown up.
    StepFrames(30, 0.25f);
    EXPECT_TRUE(target.calls.empty());

    controller.SendGameEvent(&sender, "Go");
    Step();
    EXPECT_EQ(target.Methods(), Strings{"Ping"});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Too many active events"), 0) << log.Text();
}

TEST_F(NESControllerTest, ArgumentsAreConvertedToTheRegisteredParameterType) {
    engine::SceneObject& boss = engine::SceneObject::Create("Boss");
    // The expected text is what the probe records for the call, so it shows the argument as it
    // arrived, after conversion. An empty value stands for a call without an argument.
    struct Case {
        const char* method;
        std::any value;
        const char* expected;
    };
    // Numbers may widen: the int 3 reaches TakeFloat as 3.000000 and a float reaches TakeDouble.
    // An object parameter accepts a scene object, a component or an empty reference, which arrives
    // as null.
    const Case cases[] = {
        {"Ping", {}, "Ping"},
        {"TakeBool", true, "TakeBool(true)"},
        {"TakeInt", 3, "TakeInt(3)"},
        {"TakeFloat", 3, "TakeFloat(3.000000)"},
        {"TakeFloat", 2.5f, "TakeFloat(2.500000)"},
        {"TakeDouble", 2.5f, "TakeDouble(2.500000)"},
        {"TakeString", std::string("north gate"), "TakeString(north gate)"},
        {"TakeObject", &boss, "TakeObject(Boss)"},
        {"TakeObject", engine::Ref<engine::Component>(&target), "TakeObject(Target)"},
        {"TakeObject", engine::Ref<engine::Object>(), "TakeObject(null)"},
        {"TakeComponent", engine::Ref<engine::Component>(&target), "TakeComponent(ScriptProbe)"},
        {"TakeComponent", &boss, "TakeComponent(Transform)"},  // kept as its Transform
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // All rows share one probe, so its calls are cleared to keep each row's counts its own.
        target.calls.clear();
        NESActionParamInfo param;
        if (c.value.has_value()) {
            param.SetValue(c.value);
            ASSERT_NE(param.m_Type, E_Type::None);
        }
        // The same record is used for both calls below, since whatever the first call caches is
        // kept in the action itself.
        NESActionInfo action = Action(c.method, 0.f, param);
        controller.InvokeAction(action);
        EXPECT_EQ(target.Methods(), Strings{c.expected});
        // A second call runs the cached method the same way.
        controller.InvokeAction(action);
        EXPECT_EQ(target.calls.size(), 2u);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A mismatch is logged and then thrown out of InvokeAction. The test calls InvokeAction directly
// because in a dispatched action the exception would end inside the routine and could not be
// caught here.
TEST_F(NESControllerTest, AnArgumentThatDoesNotFitIsAnInvokeProblem) {
    struct Case {
        const char* method;
        std::any value;
    };
    // Conversion runs one way: an int is accepted for a float parameter in the test above, while
    // 2.5 for an int parameter is refused.
    const Case cases[] = {
        {"TakeInt", {}},                // no argument for a parameter
        {"Ping", 3},                    // an argument for no parameter
        {"TakeInt", 2.5f},              // no narrowing
        {"TakeInt", std::string("3")},  // no parsing
        {"TakeString", true},
        {"TakeObject", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Cleared for each row, so the single error counted below belongs to this row's call.
        log.Clear();
        NESActionInfo action =
            Action(c.method, 0.f, c.value.has_value() ? Param(c.value) : NESActionParamInfo{});
        EXPECT_THROW(controller.InvokeAction(action), engine::MethodArgumentError);
        // The arguments are checked before the method is entered, so the probe records nothing.
        EXPECT_TRUE(target.calls.empty());
        EXPECT_EQ(
            log.Count(engine::LogLevel::Error, std::string("Invoke action problem :: Target ") + c.method +
                                                   "\n See next error if problem was in TargetAction"),
            1)
            << log.Text();
    }
}

TEST_F(NESControllerTest, UnknownMethodsAreReportedAndSkipped) {
    // The probe has no method "Open". Its action is reported without an exception, and Ping still
    // runs: two events give two pings and two errors.
    Wire("Go", {Action("Open"), Action("Ping")});
    controller.SendGameEvent(&sender, "Go");
    controller.SendGameEvent(&sender, "Go");
    StepFrames(2);
    EXPECT_EQ(target.Methods(), (Strings{"Ping", "Ping"}));
    // Looked up again each time, and reported each time.
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "Can't invoke action :: Target Open Target action was not found in Target object Target "
                  "(ScriptProbe)"),
        2)
        << log.Text();

    // A destroyed target component is reported the same way.
    NESActionInfo gone = Action("Ping");
    // The action was built before this line, so its component reference now leads to a destroyed
    // component while m_Target is still a live object. That is why the message ends in "null". The
    // fixture's target must not be used after this point.
    engine::DestroyImmediate(target);
    log.Clear();
    controller.InvokeAction(gone);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Target action was not found in Target object null"), 1)
        << log.Text();
}

TEST_F(NESControllerTest, AFailingActionEndsOnlyItsOwnRoutine) {
    // Both actions have zero delay and run in the same frame, each in its own routine, so the
    // exception from Fail cannot take Ping with it.
    Wire("Go", {Action("Fail"), Action("Ping")});
    controller.SendGameEvent(&sender, "Go");
    Step();
    // Fail appears in the list because the probe records the call before it throws.
    EXPECT_EQ(target.Methods(), (Strings{"Fail", "Ping"}));
    // One failure gives two errors: first the action that was being invoked, then the text of the
    // exception itself.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invoke action problem :: Target Fail"), 1) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "probe failure"), 1) << log.Text();
    // The routine that ended with an exception has counted itself off as well; otherwise each
    // failure would use up a place under the cap.
    EXPECT_EQ(controller.ActiveEvents(), 0);
}

TEST_F(NESControllerTest, LoggingNamesEveryEventAndHowEachActionIsCalled) {
    controller.m_EnableLogging = true;
    // Three kinds of call: no parameter, a parameter with its argument, and a parameter whose
    // argument is missing.
    Wire("Go", {Action("Ping"), Action("TakeInt", 0.f, Param(7)), Action("TakeInt")});
    controller.SendGameEvent(&sender, "Go");
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "SendGameEvent :: Sender Go"), 1);
    // Events and actions share the "SendGameEvent ::" prefix; the object and name behind it tell
    // them apart, Sender Go for the event and Target Ping for an action.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "SendGameEvent :: Target Ping"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Calling delegate :: Target Ping"), 1);
    // Both TakeInt actions log the general call, the one with an argument and the one without.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "invoke action :: Target TakeInt"), 2);
    // The method with a parameter and no argument gets no callable, and then fails its call.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "SendGameEvent :: Prepare delegate for interaction"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invoke action problem :: Target TakeInt"), 1) << log.Text();

    // Without callables every action goes the general way.
    log.Clear();
    // Switched off before the new record is invoked for the first time, so its m_Delegate stays
    // empty and the same Ping now logs the general call.
    controller.m_UseDelegatesIfCan = false;
    NESActionInfo ping = Action("Ping");
    controller.InvokeAction(ping);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "invoke action :: Target Ping"), 1);
    EXPECT_FALSE(static_cast<bool>(ping.m_Delegate));
    // The first two calls come from the event and the last from the direct invocation. The failed
    // TakeInt left no call behind.
    EXPECT_EQ(target.Methods(), (Strings{"Ping", "TakeInt(7)", "Ping"}));
}

// ----- The argument record -----

TEST(NESActionParamInfoTest, TypesConvertBothWays) {
    // The type void stands for "no argument" and belongs to None, in both directions.
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(void)), E_Type::None);
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(bool)), E_Type::Bool);
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(int)), E_Type::Int);
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(float)), E_Type::Float);
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(std::string)), E_Type::String);
    // Scene object pointers, component pointers and references to either all share one type,
    // KaldorObject.
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(engine::SceneObject*)), E_Type::KaldorObject);
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(engine::Ref<engine::Component>)), E_Type::KaldorObject);
    // A double cannot be stored as an argument, although a stored float can be passed to a double
    // parameter.
    EXPECT_EQ(NESActionParamInfo::Convert(typeid(double)), E_Type::Unsupported);
    EXPECT_EQ(NESActionParamInfo::Convert<test::ScriptProbe*>(), E_Type::KaldorObject);
    EXPECT_EQ(NESActionParamInfo::Convert<engine::Ref<test::ScriptProbe>>(), E_Type::KaldorObject);
    // The template form looks past const and the reference, so a parameter type can be given as it
    // is written in a signature.
    EXPECT_EQ(NESActionParamInfo::Convert<const std::string&>(), E_Type::String);
    EXPECT_EQ(NESActionParamInfo::Convert<long>(), E_Type::Unsupported);

    // Each type must survive the trip to a C++ type and back. Unsupported is left out because it
    // converts to void, which would come back as None.
    for (E_Type type :
         {E_Type::None, E_Type::Bool, E_Type::Int, E_Type::Float, E_Type::String, E_Type::KaldorObject})
        EXPECT_EQ(NESActionParamInfo::Convert(NESActionParamInfo::Convert(type)), type);
    EXPECT_TRUE(NESActionParamInfo::IsAccaplableType(typeid(float)));
    // void has a type of its own, None, but carries no value, so it is refused just like double.
    EXPECT_FALSE(NESActionParamInfo::IsAccaplableType(typeid(void)));
    EXPECT_FALSE(NESActionParamInfo::IsAccaplableType(typeid(double)));

    // These tests have no fixture and so no log of their own. The two errors counted below come
    // from converting Unsupported and from reading a record of an unknown type.
    engine::LogCapture log;
    EXPECT_EQ(NESActionParamInfo::Convert(E_Type::Unsupported), std::type_index(typeid(void)));
    NESActionParamInfo unknown;
    // Forces a type that GetValue cannot handle: it logs an error and returns an empty any instead
    // of throwing.
    unknown.m_Type = static_cast<E_Type>(9);
    EXPECT_FALSE(unknown.GetValue().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown param type !!!"), 2) << log.Text();

    const NESActionParamInfo typed(typeid(int));
    EXPECT_EQ(typed.m_Type, E_Type::Int);
}

TEST(NESActionParamInfoTest, SetValueKeepsOneTypedValue) {
    // One record is reused for all the values, so a field left over from an earlier value would
    // show.
    NESActionParamInfo param;
    param.SetValue(std::string("gate"));
    EXPECT_EQ(param.m_Type, E_Type::String);
    EXPECT_EQ(std::any_cast<std::string>(param.GetValue()), "gate");
    param.SetValue(4);
    EXPECT_EQ(param.m_Type, E_Type::Int);
    EXPECT_TRUE(param.m_Value_String.empty());  // every field cleared first
    EXPECT_EQ(std::any_cast<int>(param.GetValue()), 4);
    // A string literal is stored as a String too; it need not be wrapped in std::string first.
    param.SetValue("text");
    EXPECT_EQ(param.m_Value_String, "text");

    engine::LogCapture log;
    // The warning belongs to the Quill log group. The group setting is global, so it is switched
    // off again right after the two calls to keep it out of other tests.
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    param.SetValue(2.0);  // double is no argument type
    // An empty any is treated like an unsupported type: it warns and leaves the record at None,
    // with the earlier "text" no longer readable.
    param.SetValue(std::any{});
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
    EXPECT_EQ(param.m_Type, E_Type::None);
    EXPECT_FALSE(param.GetValue().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "NESActionParamInfo - Unsupported parameter type !!!"), 2);

    param.SetValue(true);
    param.Clear();
    EXPECT_EQ(param.m_Type, E_Type::None);
    EXPECT_FALSE(param.m_Value_Bool);
}

}  // namespace
