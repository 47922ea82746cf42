// Costs of the object model's hot paths: per-component frame dispatch (goal: under 10 ns per
// Update call with 100,000 components), a message by name (goal: no allocation), a broadcast down
// a subtree, delayed calls falling due and the look-ups IsInvoking/CancelInvoke among many pending
// ones, an event raised to a few handlers, a routine resume.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

class Ticker : public Component {
public:
    void Update() override { ++ticks; }
    void Ping() { ++ticks; }
    Routine Loop() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    int ticks = 0;
};
const auto s_ticker = ComponentType<Ticker>("BenchTicker")
                          .Method("Ping", &Ticker::Ping)
                          .Method("OnSomethingRatherLongHappenedToThisObject", &Ticker::Ping);

void FrameDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime;
    Time::SetFixedDeltaTime(1000.f);
    // 100 components per object, as in a crowded level.
    for (int i = 0; i < count / 100; ++i) {
        SceneObject& o = SceneObject::Create("O");
        for (int j = 0; j < 100; ++j) o.AddComponent<Ticker>();
    }
    runtime.Step(0.016f);
    const bench::AllocationCount allocations(state);
    for (auto _ : state) runtime.Step(0.016f);
    allocations.Report();
    state.SetItemsProcessed(state.iterations() * count);  // items/s: Update calls per second
}
BENCHMARK(FrameDispatch)->Arg(100000)->Unit(benchmark::kMillisecond);

void MessageByName(benchmark::State& state) {
    Runtime runtime;
    SceneObject& o = SceneObject::Create("O");
    for (int j = 0; j < 4; ++j) o.AddComponent<Ticker>();
    const bench::AllocationCount allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(o.SendMessage("Ping"));
    allocations.Report();  // goal: 0
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MessageByName);

// A name longer than a short string's inline storage.
void MessageByLongName(benchmark::State& state) {
    Runtime runtime;
    SceneObject& o = SceneObject::Create("O");
    for (int j = 0; j < 4; ++j) o.AddComponent<Ticker>();
    const bench::AllocationCount allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(o.SendMessage("OnSomethingRatherLongHappenedToThisObject"));
    allocations.Report();  // goal: 0
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MessageByLongName);

// A broadcast to a character-sized subtree: 31 objects (a root and a five-level binary tree), one
// receiver each.
void BroadcastToSubtree(benchmark::State& state) {
    Runtime runtime;
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<Ticker>();
    std::vector<SceneObject*> level{&root};
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<SceneObject*> next;
        for (SceneObject* parent : level) {
            for (int k = 0; k < 2; ++k) {
                SceneObject& child = SceneObject::Create("C");
                child.GetTransform().SetParent(&parent->GetTransform(), false);
                child.AddComponent<Ticker>();
                next.push_back(&child);
            }
        }
        level = std::move(next);
    }
    const bench::AllocationCount allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(root.BroadcastMessage("Ping"));
    allocations.Report();  // goal: 0
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BroadcastToSubtree);

// 1,000 repeating delayed calls (of a long method name) that all fall due every frame.
void DelayedCallsDue(benchmark::State& state) {
    const int count = 1000;
    Runtime runtime;
    SceneObject& o = SceneObject::Create("O");
    for (int i = 0; i < count; ++i)
        o.AddComponent<Ticker>().InvokeRepeating("OnSomethingRatherLongHappenedToThisObject", 0.f, 0.001f);
    runtime.Step(0.016f);
    const bench::AllocationCount allocations(state);
    for (auto _ : state) runtime.Step(0.016f);
    allocations.Report();  // goal: 0
    state.SetItemsProcessed(state.iterations() * count);  // calls per second
}
BENCHMARK(DelayedCallsDue)->Unit(benchmark::kMicrosecond);

// A frame in which 100 of 1,000 components, each with a pending call, ask IsInvoking and restart
// their countdown (CancelInvoke, Invoke).
void InvokeLookUp(benchmark::State& state) {
    const int count = 1000, restarted = 100;
    Runtime runtime;
    SceneObject& o = SceneObject::Create("O");
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i) {
        tickers.push_back(&o.AddComponent<Ticker>());
        tickers.back()->Invoke("Ping", 1000.f);
    }
    runtime.Step(0.016f);
    size_t next = 0;
    const bench::AllocationCount allocations(state);
    for (auto _ : state) {
        for (int k = 0; k < restarted; ++k) {
            Ticker& t = *tickers[next++ % tickers.size()];
            benchmark::DoNotOptimize(t.IsInvoking("Ping"));
            t.CancelInvoke("Ping");
            t.Invoke("Ping", 1000.f);
        }
        runtime.Step(0.016f);
    }
    allocations.Report();  // goal: 0
    state.SetItemsProcessed(state.iterations() * restarted);  // restarts per second
}
BENCHMARK(InvokeLookUp)->Unit(benchmark::kMicrosecond);

// An event with four handlers (each capturing more than fits a function's inline storage).
void EventInvoke(benchmark::State& state) {
    Event<int> event;
    int sum = 0;
    for (int k = 0; k < 4; ++k) {
        const std::string label = "handler " + std::to_string(k);
        event.Add([&sum, label, k](int v) { sum += v + k + static_cast<int>(label.size()); });
    }
    const bench::AllocationCount allocations(state);
    for (auto _ : state) event.Invoke(1);
    allocations.Report();  // goal: 0
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EventInvoke);

void RoutineResume(benchmark::State& state) {
    const int count = 10000;
    Runtime runtime;
    Time::SetFixedDeltaTime(1000.f);
    SceneObject& o = SceneObject::Create("O");
    auto& ticker = o.AddComponent<Ticker>();
    for (int i = 0; i < count; ++i) ticker.StartRoutine(ticker.Loop());
    runtime.Step(0.016f);
    const bench::AllocationCount allocations(state);
    for (auto _ : state) runtime.Step(0.016f);
    allocations.Report();
    state.SetItemsProcessed(state.iterations() * count);  // resumes per second
}
BENCHMARK(RoutineResume)->Unit(benchmark::kMillisecond);

}  // namespace
