// Costs of the object model's hot paths: per-component frame dispatch (goal: under 10 ns per
// Update call with 100,000 components), a message by name, a routine resume.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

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
const auto s_ticker = ComponentType<Ticker>("BenchTicker").Method("Ping", &Ticker::Ping);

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
    for (auto _ : state) runtime.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);  // items/s: Update calls per second
}
BENCHMARK(FrameDispatch)->Arg(100000)->Unit(benchmark::kMillisecond);

void MessageByName(benchmark::State& state) {
    Runtime runtime;
    SceneObject& o = SceneObject::Create("O");
    for (int j = 0; j < 4; ++j) o.AddComponent<Ticker>();
    for (auto _ : state) benchmark::DoNotOptimize(o.SendMessage("Ping"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MessageByName);

void RoutineResume(benchmark::State& state) {
    const int count = 10000;
    Runtime runtime;
    Time::SetFixedDeltaTime(1000.f);
    SceneObject& o = SceneObject::Create("O");
    auto& ticker = o.AddComponent<Ticker>();
    for (int i = 0; i < count; ++i) ticker.StartRoutine(ticker.Loop());
    for (auto _ : state) runtime.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);  // resumes per second
}
BENCHMARK(RoutineResume)->Unit(benchmark::kMillisecond);

}  // namespace
