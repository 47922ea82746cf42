#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FaultBoundary.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

struct DelayedCall {
    Ref<Component> target;
    int targetId = 0;
    MethodId method = kNoMethodId;
    double due = 0.0;     // scaled time
    float period = 0.f;   // > 0: repeating
    bool cancelled = false;
    int32_t nextOfTarget = -1;  // the target's previous call in `calls`; -1: none
};

struct PendingDestroy {
    Ref<Object> object;
    double due = 0.0;
};

struct RuntimeState {
    Runtime* current = nullptr;
    std::vector<Component*> live;       // enabled, active and started; null slots are holes
    // Beside each slot of `live`: its component's UnusedEntries() as last seen, so that the
    // per-frame passes skip what a component does not use without reading the component.
    std::vector<unsigned> liveUnused;
    // Indices into `live`, ascending, of the slots whose component uses at least one per-frame
    // entry point (or has not run them all yet): the frame passes walk these and leave out the many
    // components that only hold data. Made again with every compaction, and after a pass in which
    // a component turned out to use none (`framesStale`).
    std::vector<uint32_t> framed;
    bool framesStale = false;
    int holes = 0;
    int iterating = 0;
    std::vector<Ref<Component>> pendingStart;
    std::vector<DelayedCall> calls;         // in the order they were made
    // Per target (instance id): its newest call in `calls`, whose nextOfTarget links the others;
    // -1 when it has none. Entries stay when their lists empty (a target that calls again reuses
    // its entry) and are dropped when the table has outgrown the targets with calls.
    std::unordered_map<int, int32_t> callsByTarget;
    bool callsCancelled = false;
    int callsDepth = 0;
    // What Destroy() asked for, and the scratch the end-of-frame pass swaps it with.
    std::vector<PendingDestroy> destroyQueue;
    std::vector<PendingDestroy> destroyBatch, destroyLater;
};

// Times are sums of float frame steps; a due time this close counts as reached.
constexpr double kTimeEpsilon = 1e-6;
constexpr unsigned kNoFrameEntry =
    Component::kUpdate | Component::kLateUpdate | Component::kFixedUpdate | Component::kGui;

RuntimeState& R() {
    static RuntimeState state;
    return state;
}

void RebuildFramed(RuntimeState& r) {
    r.framed.clear();
    for (size_t i = 0; i < r.live.size(); ++i)
        if (r.live[i] != nullptr && r.liveUnused[i] != kNoFrameEntry) r.framed.push_back(static_cast<uint32_t>(i));
    r.framesStale = false;
}

// Appends a started component to the running ones.
void AddLive(RuntimeState& r, Component& c, int& liveIndex) {
    liveIndex = static_cast<int>(r.live.size());
    r.live.push_back(&c);
    r.liveUnused.push_back(c.UnusedEntries());
    if (r.liveUnused.back() != kNoFrameEntry) r.framed.push_back(static_cast<uint32_t>(liveIndex));
}

}  // namespace

void Runtime::CompactLive() {
    RuntimeState& r = R();
    if (r.iterating > 0 || r.holes == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < r.live.size(); ++i) {
        Component* c = r.live[i];
        if (c == nullptr) continue;
        c->m_liveIndex = static_cast<int>(out);
        r.liveUnused[out] = r.liveUnused[i];
        r.live[out++] = c;
    }
    r.live.resize(out);
    r.liveUnused.resize(out);
    r.holes = 0;
    RebuildFramed(r);
}

namespace {

// Calls one entry point on every running component that uses it, in the order they started
// running: a per-frame entry point (Bit) through the slots listed in `framed`, any other (Bit 0)
// on every running component.
template <unsigned Bit, class Call>
void RunEntry(const char* entry, Call call) {
    RuntimeState& r = R();
    ++r.iterating;
    const size_t count = Bit != 0 ? r.framed.size() : r.live.size();
    for (size_t k = 0; k < count; ++k) {
        const size_t i = Bit != 0 ? r.framed[k] : k;
        Component* c = r.live[i];
        if (c == nullptr || (r.liveUnused[i] & Bit) != 0) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            ReportFault(c, entry, e.what());
        } catch (...) {
            ReportFault(c, entry, "unknown exception");
        }
        // A base entry point has just marked itself unused; a component delisted meanwhile is gone.
        if (r.live[i] == c) {
            r.liveUnused[i] = c->UnusedEntries();
            if (r.liveUnused[i] == kNoFrameEntry) r.framesStale = true;
        }
    }
    --r.iterating;
    Runtime::CompactLive();
    if (r.framesStale && r.iterating == 0) RebuildFramed(r);
}

}  // namespace

void ReportFault(const Component* component, const char* entry, const char* what) {
    std::string where = component ? component->FullName() : std::string("(no component)");
    PlatformLog::Error(std::string("Exception in ") + entry + " of " + where + ": " + what);
}

Runtime::Runtime(RuntimeOptions options) {
    RuntimeState& r = R();
    assert(r.current == nullptr && "only one Runtime at a time");
    SceneManager::Reset();
    RoutineScheduler::Clear();
    r = RuntimeState{};
    r.current = this;
    if (options.clock) {
        m_clock = std::move(options.clock);
    } else {
        auto manual = std::make_unique<ManualClock>();
        m_manual = manual.get();
        m_clock = std::move(manual);
    }
    m_lastClock = m_clock->Now();
    Time::Reset(options.fixedDeltaTime);
    Time::SetMaximumDeltaTime(options.maximumDeltaTime);
}

Runtime::~Runtime() {
    SceneManager::Reset();
    RoutineScheduler::Clear();
    RuntimeState& r = R();
    r = RuntimeState{};
}

Runtime* Runtime::Current() { return R().current; }

int Runtime::RunningComponentCount() { return static_cast<int>(R().live.size()) - R().holes; }

void Runtime::Step(float seconds) {
    if (m_manual) m_manual->Advance(seconds);
    Frame();
}

void Runtime::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void Runtime::Frame() {
    const double now = m_clock->Now();
    Time::BeginFrame(now - m_lastClock);
    m_lastClock = now;

    m_frameStart.Invoke();
    FlushStarts();

    // Physics time follows scaled game time in whole fixed steps. A backlog longer than the
    // longest counted frame (after a change of the step, say) is dropped, not caught up.
    const double fixed = Time::FixedDeltaTime();
    const double lagLimit = static_cast<double>(Time::MaximumDeltaTime()) * std::max(1.f, Time::TimeScale());
    if (Time::CurrentTimeDouble() - m_physicsTime > lagLimit + fixed)
        m_physicsTime = Time::CurrentTimeDouble() - lagLimit;
    while (m_physicsTime + fixed <= Time::CurrentTimeDouble() + kTimeEpsilon) {
        m_physicsTime += fixed;
        Time::SetInFixedStep(true);
        FlushStarts();
        RunEntry<Component::kFixedUpdate>("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        m_physicsStep.Invoke();
        RoutineScheduler::RunPhysicsStepPass();
        Time::SetInFixedStep(false);
    }

    RunEntry<Component::kUpdate>("Update", [](Component& c) { c.Update(); });
    RoutineScheduler::RunFramePass();
    RunDelayedCalls();
    RunEntry<Component::kLateUpdate>("LateUpdate", [](Component& c) { c.LateUpdate(); });
    RoutineScheduler::RunEndOfFramePass();
    m_layout.Invoke();
    m_render.Invoke();
    RunEntry<Component::kGui>("OnGUI", [](Component& c) { c.OnGUI(); });
    RunDestroyQueue();
    m_frameEnd.Invoke();
}

void Runtime::FlushStarts() {
    RuntimeState& r = R();
    // Start may add components, which queue behind and start in this same pass.
    for (size_t i = 0; i < r.pendingStart.size(); ++i) {
        Component* c = r.pendingStart[i].Get();
        if (c == nullptr) continue;
        c->m_startQueued = false;
        if (!c->m_enabledCalled || c->m_started) continue;  // disabled meanwhile: queued again on enable
        c->m_started = true;
        Guarded(c, "Start", [c] { c->Start(); });
        c = r.pendingStart[i].Get();
        if (c != nullptr && c->m_enabledCalled && c->m_liveIndex < 0) AddLive(r, *c, c->m_liveIndex);
    }
    r.pendingStart.clear();
}

void Runtime::Enlist(Component& c) {
    RuntimeState& r = R();
    if (c.m_started) {
        if (c.m_liveIndex < 0) AddLive(r, c, c.m_liveIndex);
    } else if (!c.m_startQueued) {
        c.m_startQueued = true;
        r.pendingStart.emplace_back(c);
    }
}

void Runtime::Delist(Component& c) {
    RuntimeState& r = R();
    if (c.m_liveIndex >= 0) {
        r.live[static_cast<size_t>(c.m_liveIndex)] = nullptr;
        c.m_liveIndex = -1;
        ++r.holes;
        CompactLive();
    }
}

void Runtime::SendApplicationFocus(bool focused) {
    RunEntry<0>("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendApplicationPause(bool paused) {
    RunEntry<0>("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
    RunEntry<0>("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    m_quitRequested = true;
}

// ----- delayed calls -----

namespace {

// Calls `visit` with each call of the target still in `calls`, newest first.
template <class F>
void ForEachCallOf(RuntimeState& r, int targetId, F&& visit) {
    auto head = r.callsByTarget.find(targetId);
    if (head == r.callsByTarget.end()) return;
    for (int32_t i = head->second; i >= 0; i = r.calls[static_cast<size_t>(i)].nextOfTarget)
        visit(r.calls[static_cast<size_t>(i)]);
}

// A delayed call falling due: the method looked up by its number, as CallMethod does by name.
void CallByNumber(Component& target, MethodId method) {
    const std::string_view name = ComponentRegistry::MethodName(method);
    const MethodInfo* info = ComponentRegistry::FindMethod(target, method);
    if (info == nullptr) {
        PlatformLog::Error(target.FullName() + " has no method '" + std::string(name) + "' callable by name");
        return;
    }
    GuardedByName(&target, "method", name, [&] { info->invoke(target, std::any()); });
}

// Drops the cancelled calls and relinks the per-target lists.
void CompactCalls(RuntimeState& r) {
    std::erase_if(r.calls, [](const DelayedCall& c) { return c.cancelled; });
    size_t targets = 0;
    for (auto& [id, head] : r.callsByTarget) head = -1;
    for (size_t i = 0; i < r.calls.size(); ++i) {
        int32_t& head = r.callsByTarget[r.calls[i].targetId];
        targets += head < 0 ? 1 : 0;
        r.calls[i].nextOfTarget = head;
        head = static_cast<int32_t>(i);
    }
    // Targets without calls keep their entries until they are most of the table.
    constexpr size_t kSpareTargetsFactor = 4;
    if (r.callsByTarget.size() > kSpareTargetsFactor * (targets + 16))
        std::erase_if(r.callsByTarget, [](const auto& entry) { return entry.second < 0; });
    r.callsCancelled = false;
}

}  // namespace

void Runtime::AddDelayedCall(Component& target, std::string_view method, float delay, float period) {
    const MethodInfo* info = ComponentRegistry::FindMethod(target, method);
    if (info == nullptr) {
        PlatformLog::Error("Component::Invoke() ... " + target.FullName() + " has no method '" +
                           std::string(method) + "' callable by name");
        return;
    }
    RuntimeState& r = R();
    DelayedCall call;
    call.target = Ref<Component>(target);
    call.targetId = target.InstanceId();
    call.method = info->id;
    call.due = Time::CurrentTimeDouble() + std::max(0.f, delay);
    call.period = period;
    const auto head = r.callsByTarget.try_emplace(call.targetId, -1).first;
    call.nextOfTarget = head->second;
    head->second = static_cast<int32_t>(r.calls.size());
    r.calls.push_back(std::move(call));
}

void Runtime::CancelDelayedCalls(const Component& target, std::string_view method) {
    RuntimeState& r = R();
    MethodId id = kNoMethodId;
    if (!method.empty()) {
        id = ComponentRegistry::FindMethodId(method);
        if (id == kNoMethodId) return;  // no call can have it
    }
    ForEachCallOf(r, target.InstanceId(), [&](DelayedCall& call) {
        if (!call.cancelled && (id == kNoMethodId || call.method == id)) {
            call.cancelled = true;
            r.callsCancelled = true;
        }
    });
}

bool Runtime::HasDelayedCall(const Component& target, std::string_view method) {
    RuntimeState& r = R();
    MethodId id = kNoMethodId;
    if (!method.empty()) {
        id = ComponentRegistry::FindMethodId(method);
        if (id == kNoMethodId) return false;
    }
    bool found = false;
    ForEachCallOf(r, target.InstanceId(), [&](const DelayedCall& call) {
        found = found || (!call.cancelled && (id == kNoMethodId || call.method == id));
    });
    return found;
}

void Runtime::RunDelayedCalls() {
    RuntimeState& r = R();
    const double now = Time::CurrentTimeDouble() + kTimeEpsilon;
    ++r.callsDepth;
    const size_t count = r.calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (r.calls[i].cancelled || r.calls[i].due > now) continue;
        Component* target = r.calls[i].target.Get();
        if (target == nullptr) {
            r.calls[i].cancelled = r.callsCancelled = true;
            continue;
        }
        if (r.calls[i].period > 0.f) {
            r.calls[i].due += r.calls[i].period;
            if (r.calls[i].due <= now) r.calls[i].due = now + r.calls[i].period;  // at most once a frame
        } else {
            r.calls[i].cancelled = r.callsCancelled = true;
        }
        const MethodId method = r.calls[i].method;  // the vector may grow during the call
        CallByNumber(*target, method);
    }
    --r.callsDepth;
    if (r.callsDepth == 0 && r.callsCancelled) CompactCalls(r);
}

// ----- destruction -----

void Runtime::QueueDestroy(Object& object, float delaySeconds) {
    object.MarkDestroyRequested();
    R().destroyQueue.push_back({Ref<Object>(object), Time::CurrentTimeDouble() + std::max(0.f, delaySeconds)});
}

void Runtime::RunDestroyQueue() {
    RuntimeState& r = R();
    if (r.destroyQueue.empty()) return;
    const double now = Time::CurrentTimeDouble();
    // The lists trade places and keep their storage, so that a frame with destructions waiting
    // for their time allocates nothing.
    std::vector<PendingDestroy>& later = r.destroyLater;
    later.clear();
    // Destroy steps may destroy more; a few passes take those too, the rest waits a frame.
    for (int pass = 0; pass < 4 && !r.destroyQueue.empty(); ++pass) {
        std::vector<PendingDestroy>& batch = r.destroyBatch;
        batch.clear();
        batch.swap(r.destroyQueue);
        for (PendingDestroy& p : batch) {
            if (p.due > now) {
                later.push_back(std::move(p));
                continue;
            }
            if (Object* o = p.object.Get()) DestroyImmediate(*o);
        }
    }
    r.destroyQueue.insert(r.destroyQueue.end(), later.begin(), later.end());
}

}  // namespace engine
