#pragma once
// Routines: C++20 coroutines started on a component (Component::StartRoutine), resumed by the
// runtime at the points of the frame they wait for:
//
//   engine::Routine Door::OpenSlowly() {
//       co_await engine::WaitSeconds(0.5f);        // scaled game time
//       while (m_angle < 90.f) { m_angle += 1.f; co_await engine::NextFrame(); }
//       co_await engine::WaitUntil([this] { return m_closed; });
//       co_await Shake();                           // runs another routine to its end
//   }
//
// A routine stops when its owner is destroyed or its object deactivated, or when stopped by
// handle or name; a stopped routine's frame is destroyed without being resumed, so locals are
// destroyed normally. An exception escaping a routine is logged with the owner's full name and
// ends that routine only.
// A coroutine frame keeps references to its arguments: pass values, and never start a routine
// from a temporary capturing lambda (its captures die before the routine resumes).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

struct RoutineHandle {
    uint64_t id = 0;  // 0: none
    explicit operator bool() const { return id != 0; }
    // True while the routine has not ended or been stopped.
    bool IsRunning() const;
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

enum class RoutineWait { None, NextFrame, EndOfFrame, PhysicsStep, ScaledSeconds, RealSeconds, Condition, Routine };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double until = 0.0;               // ScaledSeconds / RealSeconds: resume at this time
        uint64_t mark = 0;                // frame or phase counter when the wait began
        std::function<bool()> condition;  // Condition: resume when it returns true
        uint64_t waitedRoutine = 0;       // Routine: resume once that routine has ended
        uint64_t id = 0;                  // scheduler entry
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

    // `co_await OtherRoutine()` inside a routine: starts it on the same owner and waits for its end.
    struct NestedAwaiter {
        Handle nested;
        uint64_t started = 0;
        bool await_ready() const noexcept { return !nested; }
        bool await_suspend(Handle awaiting);
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

namespace detail {
// Counters the waits compare against (frames, end-of-frame passes, physics steps run so far).
uint64_t RoutineFrameMark();
uint64_t RoutineEndOfFrameMark();
uint64_t RoutinePhysicsMark();

struct SimpleWait {
    RoutineWait kind;
    double until = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.until = until;
        p.mark = kind == RoutineWait::EndOfFrame    ? RoutineEndOfFrameMark()
                 : kind == RoutineWait::PhysicsStep ? RoutinePhysicsMark()
                                                    : RoutineFrameMark();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the routine pass of the next frame.
inline detail::SimpleWait NextFrame() { return {RoutineWait::NextFrame}; }
// Resume after the frame's LateUpdate pass, before rendering, in the same frame.
inline detail::SimpleWait EndOfFrame() { return {RoutineWait::EndOfFrame}; }
// Resume right after the next physics step.
inline detail::SimpleWait NextPhysicsStep() { return {RoutineWait::PhysicsStep}; }
// Resume in the first routine pass at which this many seconds of scaled game time have passed.
detail::SimpleWait WaitSeconds(float seconds);
// The same in real (unscaled) seconds.
detail::SimpleWait WaitRealSeconds(float seconds);

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = RoutineWait::Condition;
        h.promise().mark = detail::RoutineFrameMark();
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

// `co_await handle`: wait until a routine started elsewhere has ended.
struct RoutineEndAwaiter {
    RoutineHandle handle;
    bool await_ready() const noexcept { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::Routine;
        h.promise().waitedRoutine = handle.id;
    }
    void await_resume() const noexcept {}
};
inline RoutineEndAwaiter operator co_await(RoutineHandle handle) { return {handle}; }

// The runtime's routine table.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine, std::string name);
    static void Stop(RoutineHandle handle);
    static void StopNamed(const Component& owner, std::string_view name);
    static void StopAll(const Component& owner);
    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();
    static int RunningCount(const Component& owner);

    // Resume what waits for the routine pass of a frame, for the end of the frame, or for a step.
    static void RunFramePass();
    static void RunEndOfFramePass();
    static void RunPhysicsStepPass();
    // Destroys every routine without resuming it (runtime shut-down).
    static void Clear();
};

}  // namespace engine
