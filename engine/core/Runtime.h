#pragma once
// The engine's frame loop and its lists of running components, pending starts, delayed calls and
// pending destructions. One Runtime exists at a time; it resets the engine's state when made and
// destroys every scene when it goes.
//
// Frame order: start steps of new components; physics steps at the fixed step (FixedUpdate, the
// physics hooks, routines waiting for a step) until physics time catches up with scaled game time;
// Update; routines; delayed calls; LateUpdate; end-of-frame routines; the layout hooks (the UI
// layer settles what LateUpdate moved); the render hooks and the GUI
// pass; then destruction of what was destroyed during the frame.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Object;

struct RuntimeOptions {
    // Null: a ManualClock, moved by Step() (tests and headless runs with a fixed step).
    std::unique_ptr<Clock> clock;
    float fixedDeltaTime = 0.02f;       // physics step, scaled seconds
    float maximumDeltaTime = 1.f / 3.f; // longest frame counted, real seconds
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // One frame, with the time the clock moved since the previous one.
    void Frame();
    // Moves the manual clock by `seconds` and runs a frame; with another clock just runs a frame.
    void Step(float seconds = 1.f / 60.f);
    void StepFrames(int frames, float seconds = 1.f / 60.f);
    ManualClock* Manual() const { return m_manual; }

    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Application notifications to every enabled component of active objects.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    // OnApplicationQuit to every running component, then a quit request.
    void SendApplicationQuit();

    // Hooks of the platform services, in frame order.
    Event<>& FrameStartHooks() { return m_frameStart; }   // input polling
    Event<>& PhysicsStepHooks() { return m_physicsStep; } // after FixedUpdate, each step
    Event<>& LayoutHooks() { return m_layout; }           // after end-of-frame routines (UI layout)
    Event<>& RenderHooks() { return m_render; }           // after the layout hooks
    Event<>& FrameEndHooks() { return m_frameEnd; }       // after destruction

    // Number of components that get the per-frame entry points.
    static int RunningComponentCount();

    // ----- engine-internal -----
    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void QueueDestroy(Object& object, float delaySeconds);
    static void AddDelayedCall(Component& target, std::string_view method, float delay, float period);
    static void CancelDelayedCalls(const Component& target, std::string_view method);  // empty: all
    static bool HasDelayedCall(const Component& target, std::string_view method);      // empty: any

    static void CompactLive();

private:
    void FlushStarts();
    void RunDelayedCalls();
    void RunDestroyQueue();

    std::unique_ptr<Clock> m_clock;
    ManualClock* m_manual = nullptr;
    double m_lastClock = 0.0;
    double m_physicsTime = 0.0;
    bool m_quitRequested = false;
    Event<> m_frameStart, m_physicsStep, m_layout, m_render, m_frameEnd;
};

}  // namespace engine
