/*
 * Drives coroutines owned by a component frame by frame and checks when they resume, how they are
 * stopped and how they fail. A Host method returns a Routine, StartRoutine begins it, and the
 * frames made by Step and StepFrames resume it. Routines and the Update callbacks write to the
 * shared g_trace, whose order shows where in a frame a resumption falls, while Sentinel shows
 * which coroutine locals still exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_trace;

// Counts live instances so tests can see that a stopped routine's locals were destroyed.
struct Sentinel {
    // The fixture does not reset this, so a routine left alive by one test would distort the
    // counts of the next.
    static inline int alive = 0;
    Sentinel() { ++alive; }
    ~Sentinel() { --alive; }
};

class Host : public Component {
public:
    void Update() override { g_trace.push_back("Update"); }
    void LateUpdate() override { g_trace.push_back("LateUpdate"); }

    Routine Frames(int count) {
        Sentinel s;
        for (int i = 0; i < count; ++i) {
            g_trace.push_back("frame " + std::to_string(i));
            co_await NextFrame();
        }
        g_trace.push_back("frames done");
    }
    Routine Seconds(float s) {
        co_await WaitSeconds(s);
        // Adding 0.5 before the cut to int rounds to whole milliseconds, so a float sum slightly
        // under 0.26 s still prints as 260.
        g_trace.push_back("seconds at " + std::to_string(int(Time::CurrentTime() * 1000 + 0.5f)));
    }
    Routine RealSeconds(float s) {
        co_await WaitRealSeconds(s);
        g_trace.push_back("real at " + std::to_string(int(Time::RealtimeSinceStartup() * 1000 + 0.5f)));
    }
    Routine Until() {
        // The condition reads flag through this, so the Host has to outlive the wait.
        co_await WaitUntil([this] { return flag; });
        g_trace.push_back("until");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        g_trace.push_back("end of frame");
    }
    // Not the Step(float) of the fixture, which advances a frame; this is a routine that waits for
    // physics.
    Routine Step() {
        co_await NextPhysicsStep();
        g_trace.push_back("after step");
    }
    Routine Outer() {
        g_trace.push_back("outer begins");
        // Awaiting a Routine runs it as a nested part of this one, whereas WaitFor awaits the
        // handle of a routine that was started on its own.
        co_await Frames(2);
        g_trace.push_back("outer ends");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine Forever() {
        Sentinel s;
        // Never ends by itself, so the Sentinel goes away only when the suspended coroutine is
        // destroyed.
        for (;;) co_await NextFrame();
    }
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        g_trace.push_back("other ended");
    }
    bool flag = false;
};

class Routines : public test::EngineTest {
protected:
    Routines() {
        g_trace.clear();
        // An interval far longer than the game time of the tests keeps physics steps out of the
        // trace.
        Time::SetFixedDeltaTime(100.f);
        host = &SceneObject::Create("H").AddComponent<Host>();
        // Leaves game time at 0.01 s, which the expected times below build on.
        Step(0.01f);  // past Start
        g_trace.clear();
    }
    Host* host;
};

using Trace = std::vector<std::string>;

TEST_F(Routines, FramesRunAfterUpdateBeforeLateUpdate) {
    host->StartRoutine(host->Frames(2));
    EXPECT_EQ(g_trace, (Trace{"frame 0"}));  // runs at once up to its first wait
    StepFrames(2, 0.01f);
    EXPECT_EQ(g_trace, (Trace{"frame 0", "Update", "frame 1", "LateUpdate", "Update", "frames done", "LateUpdate"}));
    EXPECT_EQ(Sentinel::alive, 0);
}

TEST_F(Routines, TimedWaitsTable) {
    host->StartRoutine(host->Seconds(0.25f));
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->RealSeconds(0.25f));
    StepFrames(10, 0.1f);
    // Started at 0.01 s. Scaled time then moves at half speed: 0.25 s of game time pass after
    // 0.5 s of real time, real time after 0.3 s.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "seconds at 260"), 1) << ::testing::PrintToString(g_trace);
    // Two frames give 0.2 s, short of 0.25, so the wait ends in the third, at 0.01 + 0.3 = 0.31 s.
    // A wait ends at the first frame on or past its due time, not exactly on it.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "real at 310"), 1) << ::testing::PrintToString(g_trace);
}

TEST_F(Routines, ConditionEndOfFramePhysicsAndNested) {
    host->StartRoutine(host->Until());
    host->StartRoutine(host->AtEndOfFrame());
    Step(0.01f);
    EXPECT_EQ(g_trace, (Trace{"Update", "LateUpdate", "end of frame"}));
    g_trace.clear();
    host->flag = true;
    Step(0.01f);
    EXPECT_EQ(g_trace, (Trace{"Update", "until", "LateUpdate"}));

    g_trace.clear();
    Time::SetFixedDeltaTime(0.02f);  // physics time is 0, game time 0.03: the next frame steps
    Step(0.01f);
    host->StartRoutine(host->Step());
    Step(0.005f);  // 0.045: no step due
    EXPECT_TRUE(g_trace.end() == std::find(g_trace.begin(), g_trace.end(), "after step"));
    Step(0.01f);  // 0.055: the step at 0.06 is not due yet either
    EXPECT_TRUE(g_trace.end() == std::find(g_trace.begin(), g_trace.end(), "after step"));
    // Game time reaches 0.065 and passes the step due at 0.06, so the routine resumes.
    Step(0.01f);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "after step"), 1);

    g_trace.clear();
    Time::SetFixedDeltaTime(100.f);
    host->StartRoutine(host->Outer());
    // The nested routine starts within the same call, so its first line is there before any frame
    // has run.
    EXPECT_EQ(g_trace, (Trace{"outer begins", "frame 0"}));
    StepFrames(3, 0.01f);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "outer ends"), 1) << ::testing::PrintToString(g_trace);
    auto done = std::find(g_trace.begin(), g_trace.end(), "frames done");
    auto ends = std::find(g_trace.begin(), g_trace.end(), "outer ends");
    // Compares positions in the trace. If "frames done" were missing, done would be end() and the
    // check would fail as well.
    EXPECT_LT(done, ends);
}

TEST_F(Routines, StopByHandleNameAllAndWithTheOwner) {
    RoutineHandle a = host->StartRoutine(host->Forever());
    host->StartRoutine(host->Forever(), "named");
    host->StartRoutine(host->Forever());
    EXPECT_EQ(Sentinel::alive, 3);
    EXPECT_EQ(RoutineScheduler::RunningCount(*host), 3);

    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    host->StopRoutine("named");
    EXPECT_EQ(Sentinel::alive, 1);  // stopped frames are destroyed at once, without resuming
    host->StopAllRoutines();
    EXPECT_EQ(Sentinel::alive, 0);

    host->StartRoutine(host->Forever());
    host->Owner().SetActive(false);  // deactivation stops them
    EXPECT_EQ(Sentinel::alive, 0);
    host->Owner().SetActive(true);

    host->StartRoutine(host->Forever());
    host->SetEnabled(false);  // disabling the component does not
    Step(0.01f);
    // The Sentinel survives a whole frame with the component disabled, unlike the deactivation of
    // the owner above.
    EXPECT_EQ(Sentinel::alive, 1);
    host->SetEnabled(true);

    // The component is gone after this and host dangles, so the remaining checks use only static
    // counters.
    DestroyImmediate(host->Owner());
    EXPECT_EQ(Sentinel::alive, 0);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    host->StartRoutine(host->Throws(), "breaks");
    RoutineHandle other = host->StartRoutine(host->Frames(3));
    // Throws breaks in the first of these frames. Frames(3) needs three resumptions, so it is
    // still running after two frames and done after four.
    StepFrames(2, 0.01f);
    EXPECT_TRUE(log.Contains("Exception in routine 'breaks' of H (Host): routine broke")) << log.Text();
    EXPECT_TRUE(other.IsRunning());
    StepFrames(2, 0.01f);
    EXPECT_FALSE(other.IsRunning());
}

TEST_F(Routines, WaitingForAnotherRoutineAndStartingOnInactiveObjects) {
    RoutineHandle frames = host->StartRoutine(host->Frames(2));
    host->StartRoutine(host->WaitFor(frames));
    StepFrames(3, 0.01f);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "other ended"), 1);

    host->Owner().SetActive(false);
    // The handle of a refused start tests as false. Forever() has already made the coroutine by
    // then, yet no Sentinel remains.
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
    EXPECT_EQ(Sentinel::alive, 0);
    EXPECT_TRUE(log.Contains("is inactive"));
}

}  // namespace
