#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Caller : public Component {
public:
    void Ping() {
        g_calls.push_back(Name() + ".Ping");
        if (relay) relay->SendMessage("Pong");
        if (grow) Owner().AddComponent<Caller>();  // made during the delivery: not reached by it
    }
    void Pong() { g_calls.push_back(Name() + ".Pong"); }
    void Tick() {
        g_calls.push_back(Name() + ".Tick");
        if (cancel) cancel->CancelInvoke("Tick");
        if (again) Invoke("Tick", 0.1f);
    }
    SceneObject* relay = nullptr;
    Caller* cancel = nullptr;
    bool grow = false;
    bool again = false;
};
const auto s_caller = ComponentType<Caller>("CallsByNameCaller")
                          .Method("Ping", &Caller::Ping)
                          .Method("Pong", &Caller::Pong)
                          .Method("Tick", &Caller::Tick);

// Registers a name the Caller class lacks.
class Bystander : public Component {
public:
    void Other() {}
};
const auto s_bystander = ComponentType<Bystander>("CallsByNameBystander").Method("Other", &Bystander::Other);

class CallsByName : public test::EngineTest {
protected:
    CallsByName() { g_calls.clear(); }
    static std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(CallsByName, MessagesSentFromHandlersAndComponentsAddedDuringADelivery) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& child = SceneObject::Create("C");
    child.GetTransform().SetParent(&a.GetTransform());
    auto& first = a.AddComponent<Caller>();
    first.relay = &b;
    first.grow = true;
    a.AddComponent<Caller>();
    b.AddComponent<Caller>();
    child.AddComponent<Caller>().relay = &b;

    EXPECT_EQ(a.BroadcastMessage("Ping"), 3);
    EXPECT_EQ(Take(), (Calls{"A.Ping", "B.Pong", "A.Ping", "C.Ping", "B.Pong"}));
    EXPECT_EQ(a.GetComponents<Caller>().size(), 3u);
    EXPECT_EQ(a.SendMessage("Ping", {}, SendOptions::DontRequireReceiver), 3);  // the new one too
    EXPECT_EQ(child.SendMessageUpwards("Pong"), 5);  // one on C, four on A
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    // A name no class registers, and one the object's classes lack.
    EXPECT_EQ(a.SendMessage("NeverRegisteredAnywhere"), 0);
    EXPECT_EQ(b.SendMessage("Other"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "has no receiver"), 2) << log.Text();
}

// Each component's calls are found through its own list: cancelling or asking on one target
// leaves the others as they are, also while calls are being made and across many frames.
TEST_F(CallsByName, DelayedCallsPerTarget) {
    SceneObject& o = SceneObject::Create("O");
    std::vector<Caller*> callers;
    for (int i = 0; i < 6; ++i) {
        callers.push_back(&o.AddComponent<Caller>());
        callers.back()->Invoke("Tick", 0.1f * static_cast<float>(i + 1));
    }
    callers[1]->Invoke("Ping", 0.05f);
    callers[2]->CancelInvoke("Tick");
    callers[3]->CancelInvoke("Ping");  // it has none: nothing changes
    callers[3]->CancelInvoke("NeverRegisteredAnywhere");
    EXPECT_FALSE(callers[2]->IsInvoking());
    EXPECT_TRUE(callers[3]->IsInvoking("Tick"));
    EXPECT_FALSE(callers[3]->IsInvoking("Ping"));
    EXPECT_FALSE(callers[3]->IsInvoking("NeverRegisteredAnywhere"));
    EXPECT_TRUE(callers[1]->IsInvoking("Ping"));

    // Caller 0 cancels caller 4's pending call when its own falls due; caller 5 repeats its own.
    callers[0]->cancel = callers[4];
    callers[5]->again = true;
    StepFrames(3, 0.1f);  // t = 0.3: caller 0 and caller 1's Ping at 0.1, caller 1's Tick at 0.2
    EXPECT_EQ(Take(), (Calls{"O.Tick", "O.Ping", "O.Tick"}));
    EXPECT_FALSE(callers[4]->IsInvoking());
    EXPECT_FALSE(callers[0]->IsInvoking());
    EXPECT_FALSE(callers[1]->IsInvoking());
    EXPECT_TRUE(callers[3]->IsInvoking());
    StepFrames(5, 0.1f);  // t = 0.8: caller 3 at 0.4, caller 5 at 0.6, 0.7, 0.8
    EXPECT_EQ(Take(), (Calls{"O.Tick", "O.Tick", "O.Tick", "O.Tick"}));
    EXPECT_FALSE(callers[3]->IsInvoking());
    EXPECT_TRUE(callers[5]->IsInvoking("Tick"));

    // Destroying the target drops its calls; the others keep theirs.
    callers[0]->Invoke("Tick", 5.f);
    DestroyImmediate(*callers[5]);
    EXPECT_TRUE(callers[0]->IsInvoking("Tick"));
    StepFrames(3, 0.1f);
    EXPECT_TRUE(Take().empty());
    callers[0]->CancelInvoke();
    EXPECT_FALSE(callers[0]->IsInvoking());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Delayed destructions wait for their time in the order they were asked for, while destructions
// without delay keep happening at each frame's end.
TEST_F(CallsByName, DelayedDestructionsKeepTheirTimes) {
    std::vector<Ref<SceneObject>> objects;
    const float delays[] = {0.35f, 0.f, 0.15f, 0.35f, 0.f};
    for (float delay : delays) {
        SceneObject& o = SceneObject::Create("D");
        objects.emplace_back(o);
        Destroy(o, delay);
    }
    auto alive = [&] {
        std::vector<bool> out;
        for (const auto& o : objects) out.push_back(static_cast<bool>(o));
        return out;
    };
    Step(0.1f);  // t = 0.1
    EXPECT_EQ(alive(), (std::vector<bool>{true, false, true, true, false}));
    for (int i = 0; i < 3; ++i) Destroy(SceneObject::Create("Now"));
    Step(0.1f);  // t = 0.2
    EXPECT_EQ(alive(), (std::vector<bool>{true, false, false, true, false}));
    StepFrames(2, 0.1f);  // t = 0.4
    EXPECT_EQ(alive(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(SceneObject::Find("Now"), nullptr);
}

}  // namespace
