/*
 * Runs coroutines on behalf of components and resumes them from three passes: frame, end of frame
 * and physics step. Starting one wraps its handle in an Entry and runs it at once up to its first
 * suspension; after that, each pass asks Due whether the recorded wait is over and, if so, calls
 * Resume. An ended routine leaves the id map immediately, but its entry stays in the list until
 * Compact runs outside every pass and first run. The scheduler state is shared and unlocked, so
 * all calls belong on one thread.
 */
#include "engine/core/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Entry {
    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    // Kept beside the Ref because Finish must still lower the owner's count after the owner is
    // destroyed and the Ref reads null.
    int ownerId = 0;
    std::string name;
    bool running = false;        // being resumed right now: it may not be destroyed yet
    bool stopRequested = false;
    bool ended = false;
};

struct Scheduler {
    // Entries are held by pointer, so an Entry& stays valid when a routine starts another and the
    // vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<uint64_t, Entry*> byId;
    std::unordered_map<int, int> perOwner;  // owner instance id -> running routines
    uint64_t nextId = 1;
    uint64_t endOfFrameMark = 0;
    uint64_t physicsMark = 0;
    // Counts passes and first runs under way, which can nest; Compact frees nothing while it is
    // above zero.
    int passDepth = 0;
    bool hasEnded = false;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

void Finish(Entry& e) {
    if (e.ended) return;
    // Set before the frame is destroyed: destructors of the routine's locals may call back into
    // the scheduler, and a second Finish must then return at once.
    e.ended = true;
    Scheduler& s = S();
    if (e.handle) {
        Routine::Handle h = e.handle;
        e.handle = {};
        h.destroy();  // destroys the frame's locals, never resumes
    }
    s.byId.erase(e.id);
    auto it = s.perOwner.find(e.ownerId);
    if (it != s.perOwner.end() && --it->second <= 0) s.perOwner.erase(it);
    s.hasEnded = true;
}

void RequestStop(Entry& e) {
    if (e.ended) return;
    // A coroutine frame may not be destroyed while it executes, so a routine that stops itself
    // runs on to its next suspension, where Resume finishes it.
    if (e.running) {
        e.stopRequested = true;  // destroyed as soon as it suspends
    } else {
        Finish(e);
    }
}

void Resume(Entry& e) {
    if (e.ended || e.running) return;
    Component* owner = e.owner.Get();
    // The owner is checked only when the routine is due. If it is gone or inactive by then, the
    // routine ends for good instead of pausing.
    if (owner == nullptr || !owner->Owner().ActiveInHierarchy()) {
        Finish(e);
        return;
    }
    e.running = true;
    // The old wait is cleared before resuming, so that what the promise holds afterwards was set
    // by the new suspension; a wait of None is never due.
    e.handle.promise().wait = RoutineWait::None;
    e.handle.promise().condition = nullptr;
    e.handle.resume();
    e.running = false;
    auto& promise = e.handle.promise();
    if (promise.exception) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(promise.exception);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        // Looked up again, because the routine may have destroyed its owner while it ran.
        Component* o = e.owner.Get();
        PlatformLog::Error("Exception in routine '" + e.name + "' of " + (o ? o->FullName() : "(destroyed)") +
                           ": " + what);
        Finish(e);
        return;
    }
    if (e.handle.done() || e.stopRequested) Finish(e);
}

// Tells whether the wait is over in this kind of pass. The mark must be below the current counter:
// a wait marked 42 is not due in frame 42, only from 43 on, so a routine that waits in a loop
// advances once per frame.
bool Due(const Entry& e, RoutineWait pass) {
    const auto& p = e.handle.promise();
    switch (p.wait) {
        case RoutineWait::None: return false;
        // Ignores the kind of pass: the waiting routine goes on in whichever pass first finds the
        // awaited id gone, whether that routine completed, failed or was stopped.
        case RoutineWait::Routine: return S().byId.find(p.waitedRoutine) == S().byId.end();
        case RoutineWait::NextFrame:
            return pass == RoutineWait::NextFrame && p.mark < detail::RoutineFrameMark();
        case RoutineWait::ScaledSeconds:
            // The small tolerance absorbs rounding in summed frame times: with a deadline of 1.5,
            // a clock at 1.4999995 counts as reached.
            return pass == RoutineWait::NextFrame && Time::CurrentTimeDouble() + 1e-6 >= p.until &&
                   p.mark < detail::RoutineFrameMark();
        case RoutineWait::RealSeconds:
            return pass == RoutineWait::NextFrame && Time::RealtimeSinceStartupDouble() + 1e-6 >= p.until &&
                   p.mark < detail::RoutineFrameMark();
        case RoutineWait::Condition:
            return pass == RoutineWait::NextFrame && p.mark < detail::RoutineFrameMark() && p.condition &&
                   p.condition();
        case RoutineWait::EndOfFrame: return pass == RoutineWait::EndOfFrame && p.mark < S().endOfFrameMark;
        case RoutineWait::PhysicsStep: return pass == RoutineWait::PhysicsStep && p.mark < S().physicsMark;
    }
    return false;
}

void Compact() {
    Scheduler& s = S();
    if (s.passDepth > 0 || !s.hasEnded) return;
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->ended; });
    s.hasEnded = false;
}

void RunPass(RoutineWait pass) {
    Scheduler& s = S();
    ++s.passDepth;
    // Routines started during the pass land behind this count and have already had their first
    // run. Indexing is needed because those additions may reallocate the vector.
    const size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *s.entries[i];
        if (e.ended || e.running) continue;
        bool due = false;
        // The condition is the caller's own code; if it throws a standard exception, only this
        // routine ends and the pass goes on.
        try {
            due = Due(e, pass);
        } catch (const std::exception& ex) {
            Component* o = e.owner.Get();
            PlatformLog::Error("Exception in the wait condition of routine '" + e.name + "' of " +
                               (o ? o->FullName() : "(destroyed)") + ": " + ex.what());
            Finish(e);
            continue;
        }
        if (due) Resume(e);
    }
    --s.passDepth;
    Compact();
}

RoutineHandle StartEntry(Component& owner, Routine::Handle handle, std::string name) {
    Scheduler& s = S();
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = s.nextId++;
    e.handle = handle;
    e.owner = Ref<Component>(owner);
    e.ownerId = owner.InstanceId();
    e.name = std::move(name);
    handle.promise().id = e.id;
    s.byId[e.id] = &e;
    ++s.perOwner[e.ownerId];
    s.entries.push_back(std::move(entry));
    // Taken before the first run, since the entry may be freed by Compact below. The returned
    // handle can therefore name a routine that has already ended.
    const RoutineHandle result{e.id};
    ++s.passDepth;  // the first run may start more routines; keep entries in place
    Resume(e);
    --s.passDepth;
    Compact();
    return result;
}

}  // namespace

namespace detail {
uint64_t RoutineFrameMark() { return static_cast<uint64_t>(Time::FrameCount()); }
uint64_t RoutineEndOfFrameMark() { return S().endOfFrameMark; }
uint64_t RoutinePhysicsMark() { return S().physicsMark; }
}  // namespace detail

detail::SimpleWait WaitSeconds(float seconds) {
    return {RoutineWait::ScaledSeconds, Time::CurrentTimeDouble() + seconds};
}
detail::SimpleWait WaitRealSeconds(float seconds) {
    return {RoutineWait::RealSeconds, Time::RealtimeSinceStartupDouble() + seconds};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Runs the nested routine as an entry of its own, with the same owner and name. Returning false
// lets the awaiting routine continue without suspending. An exception in the child is logged by
// its own Resume and does not reach the parent.
bool Routine::NestedAwaiter::await_suspend(Handle awaiting) {
    auto it = S().byId.find(awaiting.promise().id);
    Component* owner = it != S().byId.end() ? it->second->owner.Get() : nullptr;
    if (owner == nullptr) {
        nested.destroy();
        nested = {};
        return false;
    }
    // Copied first, because the child's run may change the id map and invalidate the iterator.
    std::string name = it->second->name;
    const RoutineHandle child = StartEntry(*owner, nested, name);
    nested = {};
    if (!child.IsRunning()) return false;  // ended during its first run: go on at once
    awaiting.promise().wait = RoutineWait::Routine;
    awaiting.promise().waitedRoutine = child.id;
    return true;
}

bool RoutineHandle::IsRunning() const { return id != 0 && S().byId.count(id) != 0; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    // From here the frame belongs to this function until StartEntry takes it, so the inactive path
    // has to destroy it.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.Owner().ActiveInHierarchy()) {
        PlatformLog::Error("Component::StartRoutine() ... routine '" + name + "' could not start: " +
                           owner.FullName() + " is inactive");
        handle.destroy();
        return {};
    }
    return StartEntry(owner, handle, std::move(name));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Ids start at 1 and leave the map when a routine ends, so an empty or outdated handle finds
    // nothing.
    auto it = S().byId.find(handle.id);
    if (it != S().byId.end()) RequestStop(*it->second);
}

void RoutineScheduler::StopNamed(const Component& owner, std::string_view name) {
    Scheduler& s = S();
    // The per-owner count spares a scan of all entries when this component has no routines.
    if (s.perOwner.count(owner.InstanceId()) == 0) return;
    for (auto& e : s.entries)
        if (!e->ended && e->ownerId == owner.InstanceId() && e->name == name) RequestStop(*e);
    Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    Scheduler& s = S();
    if (s.perOwner.count(owner.InstanceId()) == 0) return;
    for (auto& e : s.entries)
        if (!e->ended && e->ownerId == owner.InstanceId()) RequestStop(*e);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return handle.IsRunning(); }

int RoutineScheduler::RunningCount() { return static_cast<int>(S().byId.size()); }

int RoutineScheduler::RunningCount(const Component& owner) {
    auto it = S().perOwner.find(owner.InstanceId());
    return it == S().perOwner.end() ? 0 : it->second;
}

void RoutineScheduler::RunFramePass() { RunPass(RoutineWait::NextFrame); }

void RoutineScheduler::RunEndOfFramePass() {
    // Raised before the pass, so waits marked earlier become due, while one that takes the new
    // mark during the pass is left for the next.
    ++S().endOfFrameMark;
    RunPass(RoutineWait::EndOfFrame);
}

void RoutineScheduler::RunPhysicsStepPass() {
    ++S().physicsMark;
    RunPass(RoutineWait::PhysicsStep);
}

// Destroys every remaining frame without resuming it. The id counter is not reset, so handles from
// before can't match a routine started later.
void RoutineScheduler::Clear() {
    Scheduler& s = S();
    for (auto& e : s.entries) {
        if (!e->ended && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
        e->ended = true;
    }
    s.entries.clear();
    s.byId.clear();
    s.perOwner.clear();
    s.hasEnded = false;
}

}  // namespace engine
