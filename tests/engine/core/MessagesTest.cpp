/*
 * Exercises calling component methods by name, through SendMessage and its relatives, CallMethod
 * and the delayed Invoke family, with separate tests of Event and RandomGenerator at the end. The
 * ComponentType chains at namespace scope bind names to member functions during static
 * initialization, so the names exist before a test starts. Most Listener methods append a line to
 * the shared g_heard, and the tests compare that list to prove who was called, in what order and
 * with what value. The list outlives a single test, so the Messages constructor empties it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_heard;

class Listener : public Component {
public:
    void Activate() { g_heard.push_back(Name() + ".Activate"); }
    void TakeDamage(float amount) { g_heard.push_back(Name() + ".TakeDamage " + std::to_string(int(amount))); }
    void SetLabel(const std::string& label) { g_heard.push_back(Name() + ".SetLabel " + label); }
    // Registered once, as a pointer to a virtual member of Listener, so a call by name still
    // dispatches to an override such as the one in LoudListener.
    virtual void Hello() { g_heard.push_back(Name() + ".Hello base"); }
    // Counts instead of writing to g_heard, so the list sizes in the delayed-call test count
    // Activate calls alone.
    void Tick() { ++ticks; }
    void Fail() { throw std::runtime_error("nope"); }
    int ticks = 0;
};

class LoudListener : public Listener {
public:
    void Hello() override { g_heard.push_back(Name() + ".Hello loud"); }
    void Shout() { g_heard.push_back(Name() + ".Shout"); }
};

// Registered only with the base's method table: a derived class inherits the names.
class QuietListener : public Listener {};

const auto s_listener = ComponentType<Listener>("Listener")
                            .Method("Activate", &Listener::Activate)
                            .Method("TakeDamage", &Listener::TakeDamage)
                            .Method("SetLabel", &Listener::SetLabel)
                            .Method("Hello", &Listener::Hello)
                            .Method("Tick", &Listener::Tick)
                            .Method("Fail", &Listener::Fail);
// Adds Shout only; Activate, Hello and the rest are found through the table of Listener. The
// object is kept because a test compares the address of its Info() with what the registry returns.
const auto s_loud = ComponentType<LoudListener>("LoudListener").Method("Shout", &LoudListener::Shout);

class Messages : public test::EngineTest {
protected:
    Messages() { g_heard.clear(); }
};

using Heard = std::vector<std::string>;

TEST_F(Messages, SendMessageReachesEveryComponentWithTheMethod) {
    SceneObject& o = SceneObject::Create("O");
    o.AddComponent<Listener>();
    o.AddComponent<QuietListener>();
    // The result is the number of components that received the call, here one Listener and one
    // QuietListener.
    EXPECT_EQ(o.SendMessage("Activate"), 2);
    EXPECT_EQ(o.SendMessage("TakeDamage", 12.f), 2);
    // An explicit std::string matches the parameter of SetLabel once const and reference are
    // dropped; a bare literal would arrive as a const char*.
    EXPECT_EQ(o.SendMessage("SetLabel", std::string("x")), 2);
    EXPECT_EQ(g_heard, (Heard{"O.Activate", "O.Activate", "O.TakeDamage 12", "O.TakeDamage 12", "O.SetLabel x",
                              "O.SetLabel x"}));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Messages, MostDerivedRegistrationWinsAndInheritsBaseNames) {
    SceneObject& o = SceneObject::Create("O");
    auto& loud = o.AddComponent<LoudListener>();
    EXPECT_TRUE(loud.HasMethod("Activate"));  // from the base's table
    EXPECT_TRUE(loud.HasMethod("Shout"));
    // This also adds a second component to O, so the Hello below has two receivers, heard in the
    // order they were added.
    EXPECT_FALSE(o.AddComponent<Listener>().HasMethod("Shout"));
    o.SendMessage("Hello");
    EXPECT_EQ(g_heard, (Heard{"O.Hello loud", "O.Hello base"}));
    EXPECT_EQ(ComponentRegistry::FindByName("LoudListener"), &s_loud.Info());
    EXPECT_EQ(loud.TypeName(), "LoudListener");
}

TEST_F(Messages, UnknownNamesAndBadArgumentsAreReported) {
    SceneObject& o = SceneObject::Create("O");
    auto& l = o.AddComponent<Listener>();

    EXPECT_EQ(o.SendMessage("Missing"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "message 'Missing' has no receiver on 'O'"), 1) << log.Text();
    // The empty braces fill the argument position so that the option can follow. The call still
    // returns 0, but the error count stays at the 1 from the call before.
    EXPECT_EQ(o.SendMessage("Missing", {}, SendOptions::DontRequireReceiver), 0);
    EXPECT_EQ(log.ErrorCount(), 1);

    EXPECT_FALSE(l.CallMethod("Missing"));
    EXPECT_TRUE(log.Contains("O (Listener) has no method 'Missing'"));

    log.Clear();
    EXPECT_FALSE(l.CallMethod("TakeDamage", std::string("ten")));  // wrong type
    EXPECT_FALSE(l.CallMethod("TakeDamage"));                      // no argument
    EXPECT_EQ(log.Count(LogLevel::Error, "needs an argument"), 2) << log.Text();
    EXPECT_TRUE(l.CallMethod("Activate", 5));  // a method without parameter ignores the argument

    log.Clear();
    // The exception thrown by Fail does not leave CallMethod: it becomes a false result and a log
    // line carrying the text of what().
    EXPECT_FALSE(l.CallMethod("Fail"));
    EXPECT_TRUE(log.Contains("Exception in method 'Fail' of O (Listener): nope")) << log.Text();
}

TEST_F(Messages, BroadcastGoesDownToActiveObjectsAndUpwardsGoesUp) {
    SceneObject& root = SceneObject::Create("R");
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& off = SceneObject::Create("Off");
    // Builds R with the children A and Off, and B below A.
    a.GetTransform().SetParent(&root.GetTransform());
    b.GetTransform().SetParent(&a.GetTransform());
    off.GetTransform().SetParent(&root.GetTransform());
    for (SceneObject* o : {&root, &a, &b, &off}) o->AddComponent<Listener>();
    off.SetActive(false);

    // Four objects carry a Listener, but Off is inactive and is skipped, which leaves three.
    EXPECT_EQ(root.BroadcastMessage("Activate"), 3);
    EXPECT_EQ(g_heard, (Heard{"R.Activate", "A.Activate", "B.Activate"}));
    g_heard.clear();
    // Starts with B itself and then climbs to the root, so the order is the reverse of the
    // broadcast.
    EXPECT_EQ(b.SendMessageUpwards("Activate"), 3);
    EXPECT_EQ(g_heard, (Heard{"B.Activate", "A.Activate", "R.Activate"}));
}

TEST_F(Messages, DelayedCallsRunInScaledTime) {
    SceneObject& o = SceneObject::Create("O");
    auto& l = o.AddComponent<Listener>();
    l.Invoke("Tick", 0.5f);
    // First due at 0.2, then every 0.3 after that: 0.5 and 0.8. Tick is due once, at 0.5.
    l.InvokeRepeating("Activate", 0.2f, 0.3f);
    EXPECT_TRUE(l.IsInvoking("Tick"));
    EXPECT_TRUE(l.IsInvoking());

    StepFrames(4, 0.1f);  // t = 0.4
    EXPECT_EQ(l.ticks, 0);
    EXPECT_EQ(g_heard.size(), 1u);  // at 0.2
    Step(0.1f);                     // t = 0.5
    EXPECT_EQ(l.ticks, 1);
    EXPECT_EQ(g_heard.size(), 2u);  // at 0.5
    EXPECT_FALSE(l.IsInvoking("Tick"));

    // From here a frame of 0.1 adds only 0.05 of game time. Five frames lead from 0.5 to 0.75,
    // short of the call due at 0.8, and the sixth reaches it.
    Time::SetTimeScale(0.5f);
    StepFrames(5, 0.1f);  // scaled: t = 0.75
    EXPECT_EQ(g_heard.size(), 2u);
    Step(0.1f);  // t = 0.8
    EXPECT_EQ(g_heard.size(), 3u);

    l.CancelInvoke("Activate");
    // Without a name the question covers every pending call; Tick has already run, so cancelling
    // Activate leaves none.
    EXPECT_FALSE(l.IsInvoking());
    StepFrames(10, 0.1f);
    EXPECT_EQ(g_heard.size(), 3u);
}

TEST_F(Messages, DelayedCallsErrorsAndOwnerDestruction) {
    SceneObject& o = SceneObject::Create("O");
    auto& l = o.AddComponent<Listener>();
    // The name is checked when Invoke is called, not when the delay ends: the error is there
    // before any frame runs, and nothing is queued.
    l.Invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(l.IsInvoking());
    EXPECT_TRUE(log.Contains("has no method 'NoSuchMethod'"));

    l.InvokeRepeating("Tick", 0.f, 0.f);  // a zero period would loop forever
    EXPECT_FALSE(l.IsInvoking());

    l.InvokeRepeating("Tick", 0.f, 0.1f);
    Step(0.1f);
    // The repeating call is still pending when its owner goes; the frames that follow must not log
    // an exception for it.
    Destroy(o);
    StepFrames(5, 0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error, "Exception"), 0) << log.Text();
}

TEST(Events, HandlersRunInOrderAndCanBeRemovedWhileRaised) {
    Event<int> e;
    std::vector<int> seen;
    EventToken second;
    e.Add([&](int v) { seen.push_back(v); });
    // The lambda holds second by reference and reads it only when the event is raised. By then Add
    // has returned and the token is assigned; a copy taken here would still be the empty token.
    second = e.Add([&](int v) {
        seen.push_back(v * 10);
        e.Remove(second);  // removes itself
    });
    e.Add([&](int) { e.Add([&](int v) { seen.push_back(-v); }); });  // added now, called next time
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    seen.clear();
    e.Invoke(2);
    // The first handler gives 2, the one added during the first raise gives -2, and the one added
    // during this raise waits for the next.
    EXPECT_EQ(seen, (std::vector<int>{2, -2}));
    EXPECT_FALSE(e.Remove(second));
    // Three handlers, less the one that removed itself, plus one added by each of the two raises:
    // 3 - 1 + 2 = 4.
    EXPECT_EQ(e.Count(), 4u);
    e.Clear();
    EXPECT_TRUE(e.Empty());
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
    RandomGenerator a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    RandomGenerator g(99);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = g.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);  // maximum excluded
        // Records that the lower bound really turns up, since the range checks alone would also
        // pass if 3 were never drawn.
        sawMin |= v == 3;
        const float f = g.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        // The small excess over 1 allows for rounding in the float length.
        ASSERT_LE(g.InsideUnitSphere().Magnitude(), 1.0001f);
        ASSERT_NEAR(g.OnUnitSphere().Magnitude(), 1.f, 1e-4f);
        ASSERT_LE(g.InsideUnitCircle().Magnitude(), 1.0001f);
    }
    EXPECT_TRUE(sawMin);
    // An empty or reversed range is no failure: both calls return their first argument.
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(2.f, 1.f), 2.f);
}

}  // namespace
