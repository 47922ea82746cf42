/*
 * Checks when and in what order the engine calls a component's entry points, from creation through
 * frames to destruction, along with lookups, references and scene unloading. Recorder and
 * PauseListener append a string per call to the shared g_calls, and tests compare the log with an
 * exact sequence. Take returns the log and empties it, so a check covers only what happened since
 * the previous one. Counter and Thrower keep numbers instead, for tests where order doesn't
 * matter. The fixture sets a very long physics step first; tests that want physics shorten it or
 * build a new runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Lives outside the components so that their OnDisable and OnDestroy entries can still be read
// once they are gone.
std::vector<std::string> g_calls;

// Records every entry point as "<object>.<entry>".
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the callback causes is logged behind this object's
        // Update entry. The check is needed because calling an empty std::function throws.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void(Recorder&)> onUpdate;

private:
    // The prefix is the object's name, as in "A.Start", so two recorders on the same object can't
    // be told apart in the log.
    void Note(const char* entry) { g_calls.push_back(Name() + "." + entry); }
};

class Counter : public Component {
public:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0;
    int fixedUpdates = 0;
};

// Counts before it throws, so updates tells how often the engine called it even though no call
// returns normally.
class Thrower : public Component {
public:
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
    int updates = 0;
};

// Deliberately unrelated to Component, so that LookUps can search by a type that is no component
// class.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};
class Crate : public Component, public IDamageable {
public:
    int Health() const override { return 7; }
};

class Lifecycle : public test::EngineTest {
protected:
    // No physics steps unless a test asks for them, so the recorded orders stay short.
    Lifecycle() {
        g_calls.clear();
        // The frames in these tests add up to far less than 100 seconds, so FixedUpdate doesn't
        // appear in the logs unless a test lowers this.
        Time::SetFixedDeltaTime(100.f);
    }
    // Also called with its result ignored, to throw away the entries of a test's setup.
    std::vector<std::string> Take() {
        auto out = g_calls;
        g_calls.clear();
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, EntryPointsRunInFrameOrder) {
    Time::SetFixedDeltaTime(0.02f);
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));  // the creation step runs at once

    Step(0.02f);  // exactly one physics step
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    Destroy(a);
    EXPECT_TRUE(Take().empty());  // deferred to the end of the frame
    Ref<SceneObject> ref(a);
    // 0.01 s is less than the 0.02 s step, so no FixedUpdate appears. The object still gets its
    // full frame before OnDisable and OnDestroy.
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InactiveObjectWakesWhenActivated) {
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C");
    child.GetTransform().SetParent(&parent.GetTransform());
    // Must come before AddComponent: under an inactive parent, Awake and OnEnable are held back,
    // where otherwise they would run at once.
    parent.SetActive(false);
    child.AddComponent<Recorder>();
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Step();
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    // Activation itself runs the held-back calls, before any frame; Start still waits for the next
    // step.
    EXPECT_EQ(Take(), (Calls{"C.Awake", "C.OnEnable"}));
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"C.Start", "C.Update", "C.LateUpdate"}));

    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"C.OnDisable"}));
    parent.SetActive(true);
    Step(0.01f);
    // Awake and Start run once only.
    EXPECT_EQ(Take(), (Calls{"C.OnEnable", "C.Update", "C.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartNextFrame) {
    SceneObject& spawner = SceneObject::Create("S");
    auto& rec = spawner.AddComponent<Recorder>();
    bool spawned = false;
    rec.onUpdate = [&](Recorder&) {
        // S updates in the second frame as well; without this guard another N would appear there
        // and change the expected log.
        if (spawned) return;
        spawned = true;
        SceneObject::Create("N").AddComponent<Recorder>();
    };
    Step(0.01f);
    // N wakes inside S.Update but gets neither Start nor LateUpdate in this frame, although
    // LateUpdate has yet to run for S.
    EXPECT_EQ(Take(), (Calls{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "N.Awake", "N.OnEnable",
                             "S.LateUpdate"}));
    Step(0.01f);
    // N.Start comes before S.Update: pending starts are done before the update pass begins, not
    // just before the object's own first update.
    EXPECT_EQ(Take(), (Calls{"N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdates) {
    SceneObject& o = SceneObject::Create("O");
    auto& rec = o.AddComponent<Recorder>();
    rec.SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable entries logged so far.
    Take();
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{}));  // Start waits until it is enabled
    rec.SetEnabled(true);
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"O.OnEnable", "O.Start", "O.Update", "O.LateUpdate"}));
    EXPECT_TRUE(rec.IsActiveAndEnabled());
}

// Holds data only: no per-frame entry point of its own, but it hears the application's pause.
class PauseListener : public Component {
public:
    void OnApplicationPause(bool paused) override { g_calls.push_back(Name() + (paused ? ".Pause" : ".Resume")); }
};

// The frame passes leave out components without per-frame entry points; those still hear the
// application events in start order, and the ones that update keep their order through enabling,
// disabling and the removal of data-only components between them.
TEST_F(Lifecycle, DataOnlyComponentsAreLeftOutOfFramePassesOnly) {
    Time::SetFixedDeltaTime(0.01f);  // one physics step a frame: every per-frame entry point runs
    SceneObject& a = SceneObject::Create("A");
    auto& first = a.AddComponent<Recorder>();
    SceneObject& d = SceneObject::Create("D");
    d.AddComponent<PauseListener>();
    SceneObject& b = SceneObject::Create("B");
    b.AddComponent<Recorder>();
    SceneObject& e = SceneObject::Create("E");
    e.AddComponent<PauseListener>();
    // Warm-up frames: the Start entries fall in here and are discarded, so the comparisons below
    // see only the repeating part of a frame.
    Step(0.01f);
    Step(0.01f);
    Take();
    // Kept as a baseline; the later checks compare against it rather than against a fixed number.
    const int running = Runtime::RunningComponentCount();

    // Each pass visits both recorders before the next pass begins, rather than one object running
    // all its entry points in a row.
    const Calls frame{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"};
    Step(0.01f);
    EXPECT_EQ(Take(), frame);
    Runtime::Current()->SendApplicationPause(true);
    EXPECT_EQ(Take(), (Calls{"D.Pause", "E.Pause"}));

    Destroy(d);
    Step(0.01f);
    EXPECT_EQ(Take(), frame);
    // The count includes data-only components, though the frame passes leave them out.
    EXPECT_EQ(Runtime::RunningComponentCount(), running - 1);

    // OnDisable and OnEnable are logged at once, which is why they precede the frame's entries
    // below.
    first.SetEnabled(false);
    first.SetEnabled(true);  // runs again after B, the order it started running in now
    SceneObject::Create("F").AddComponent<PauseListener>();
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"A.OnDisable", "A.OnEnable", "B.FixedUpdate", "A.FixedUpdate", "B.Update", "A.Update",
                             "B.LateUpdate", "A.LateUpdate"}));
    Runtime::Current()->SendApplicationPause(false);
    EXPECT_EQ(Take(), (Calls{"E.Resume", "F.Resume"}));
    // D left and F joined, so the count is back at the baseline; switching A off and on made no
    // lasting difference.
    EXPECT_EQ(Runtime::RunningComponentCount(), running);
}

TEST_F(Lifecycle, DestroyDuringFrameAndImmediateDestroyOfAnotherObject) {
    SceneObject& killer = SceneObject::Create("K");
    SceneObject& victim = SceneObject::Create("V");
    auto& vc = victim.AddComponent<Counter>();
    Ref<Counter> victimRef(vc);
    killer.AddComponent<Recorder>().onUpdate = [&](Recorder&) {
        // Destroys the whole object in the middle of the update pass. In the second frame the
        // reference reads null, so nothing is destroyed twice.
        if (Counter* c = victimRef.Get()) DestroyImmediate(c->Owner());
    };
    Step(0.01f);
    EXPECT_FALSE(victimRef);
    Step(0.01f);
    // An exception in Update would be logged as an error, as ExceptionIsContainedAndNamed shows,
    // so zero errors also means that none escaped an update here.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(Lifecycle, ChildrenAreDestroyedWithTheirParent) {
    SceneObject& parent = SceneObject::Create("P");
    SceneObject& child = SceneObject::Create("C");
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Recorder>();
    Ref<SceneObject> childRef(child);
    // Counted after the last creation, so that the difference below comes from the destruction
    // alone.
    const int before = Object::LiveCount();
    Take();
    DestroyImmediate(parent);
    EXPECT_EQ(Take(), (Calls{"C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Object::LiveCount(), before - 5);  // two objects, two transforms, one recorder
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        float frame;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.f, 0.1f, 1, 5},    // 0.1 s at a 0.02 s step
        {1.f, 0.01f, 10, 5},  // two frames per step
        {0.5f, 0.1f, 2, 5},   // slow motion halves the steps per real second
        {0.f, 0.1f, 5, 0},    // paused
        {1.f, 2.f, 1, 16},    // a long frame counts as the maximum delta (1/3 s)
    };
    // A new runtime for each case drops leftover time and the fixture's 100 s step, bringing back
    // the default 0.02 s. With scale 0.5, two frames of 0.1 s make 0.1 s of game time, so 5 steps;
    // the capped frame of 1/3 s holds 16 whole steps, the remainder being too short for another.
    for (const Case& c : cases) {
        runtime.reset();
        runtime.emplace();
        Time::SetTimeScale(c.timeScale);
        auto& counter = SceneObject::Create("O").AddComponent<Counter>();
        StepFrames(c.frames, c.frame);
        EXPECT_EQ(counter.fixedUpdates, c.expectedSteps) << "scale " << c.timeScale << " frame " << c.frame;
        // Update runs once per frame whatever the scale: the paused case has 5 updates and no
        // physics step.
        EXPECT_EQ(counter.updates, c.frames);
    }
}

TEST_F(Lifecycle, ExceptionIsContainedAndNamed) {
    SceneObject& root = SceneObject::Create("Level");
    SceneObject& bad = SceneObject::Create("Bad");
    bad.GetTransform().SetParent(&root.GetTransform());
    auto& thrower = bad.AddComponent<Thrower>();
    auto& counter = SceneObject::Create("Good").AddComponent<Counter>();
    StepFrames(3);
    // A component that throws isn't switched off; it is called again in each frame, and the other
    // object's updates go on.
    EXPECT_EQ(thrower.updates, 3);
    EXPECT_EQ(counter.updates, 3);
    // The message gives the object's path from its root, the class and the exception's text, once
    // per throw.
    EXPECT_EQ(log.Count(LogLevel::Error, "Exception in Update of Level/Bad (Thrower): boom"), 3) << log.Text();
}

TEST_F(Lifecycle, LookUps) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    a.GetTransform().SetParent(&root.GetTransform());
    b.GetTransform().SetParent(&a.GetTransform());
    auto& crate = b.AddComponent<Crate>();
    b.SetTag("Player");

    EXPECT_EQ(root.GetComponentInChildren<Crate>(), &crate);
    ASSERT_NE(root.GetComponentInChildren<IDamageable>(), nullptr);  // an interface, not a component class
    EXPECT_EQ(root.GetComponentInChildren<IDamageable>()->Health(), 7);
    // The upward search includes the object it starts from. From A it finds nothing, since the
    // crate sits below A.
    EXPECT_EQ(b.GetComponentInParent<Crate>(), &crate);
    EXPECT_EQ(a.GetComponentInParent<Crate>(), nullptr);
    // A bare name matches at any depth, while a name with slashes is followed level by level from
    // a root.
    EXPECT_EQ(SceneObject::Find("B"), &b);
    EXPECT_EQ(SceneObject::Find("Root/A/B"), &b);
    EXPECT_EQ(SceneObject::Find("/A"), nullptr);  // anchored: A is not a root
    EXPECT_EQ(SceneObject::Find("Root/X"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), &b);
    EXPECT_EQ(FindObjectsOfType<Crate>().size(), 1u);
    EXPECT_EQ(b.FullName(), "Root/A/B");

    // Only A is switched off, but B below it drops out of the default searches too. Passing true
    // brings inactive objects back in; Find by name has no such argument here.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Crate>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Crate>(true), &crate);
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Crate>().empty());
    EXPECT_EQ(FindObjectsOfType<Crate>(true).size(), 1u);
}

TEST_F(Lifecycle, RefsReadNullAfterDestructionAndThrowOnUse) {
    SceneObject& o = SceneObject::Create("O");
    auto& counter = o.AddComponent<Counter>();
    Ref<Counter> ref(counter);
    Ref<Component> base = ref;
    Ref<SceneObject> objectRef(o);
    EXPECT_EQ(base.Get(), &counter);
    EXPECT_NE(o.InstanceId(), counter.InstanceId());
    // Destroys only the component. Both references to it read null, the converted base one
    // included, while its owner lives on.
    DestroyImmediate(counter);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_TRUE(objectRef);
    // Access through the arrow throws on a dead reference, whereas Get returns null and can be
    // tested, as the destroy test above does.
    EXPECT_THROW(ref->updates++, NullReference);
    // A new object in the freed slot is not mistaken for the old one.
    auto& other = o.AddComponent<Counter>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Counter>(other));
    EXPECT_EQ(Ref<Counter>(), nullptr);
}

TEST_F(Lifecycle, PersistentObjectsSurviveUnloading) {
    SceneObject& keep = SceneObject::Create("Keep");
    SceneObject& child = SceneObject::Create("Child");
    child.GetTransform().SetParent(&keep.GetTransform());
    SceneObject& drop = SceneObject::Create("Drop");
    Ref<SceneObject> keepRef(keep), childRef(child), dropRef(drop);
    SceneManager::DontDestroyOnLoad(child);  // moves its root with it
    // Keep survives only because its child was marked: persistence applies to the whole tree, and
    // the path Keep/Child still resolves afterwards.
    SceneManager::UnloadAllButPersistent();
    EXPECT_TRUE(keepRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(dropRef);
    EXPECT_TRUE(keep.GetScene().IsPersistent());
    EXPECT_EQ(SceneObject::Find("Keep/Child"), &child);
}

}  // namespace
