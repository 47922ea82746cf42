// Costs of the physics queries and step in a level-sized scene: a 200 m floor with 900 boxes of
// assorted sizes and turns (a 30 x 30 grid, 6 m apart) and 30 character controllers walking in
// circles among them (one Move each frame). Rays run at chest height in seeded random
// directions, 50 m long; the walkers move on between batches of queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

class Walker : public Component {
public:
    void Update() override {
        angle += Time::DeltaTime() * 0.7f;
        controller->SimpleMove(Vector3(std::cos(angle), 0, std::sin(angle)) * 3.f);
    }
    CharacterController* controller = nullptr;
    float angle = 0.f;
};
const auto s_walker = ComponentType<Walker>("BenchWalker");

// A capsule collider without a body carried round a circle by its Transform (an animated hit box).
class Carrier : public Component {
public:
    void Update() override {
        angle += Time::DeltaTime() * 0.7f;
        GetTransform().SetPosition(center + Vector3(std::cos(angle), 0, std::sin(angle)) * 2.f);
    }
    Vector3 center;
    float angle = 0.f;
};
const auto s_carrier = ComponentType<Carrier>("BenchCarrier");

enum class Capsules { Standing, Walking, Carried };

struct Level {
    explicit Level(Capsules capsules) {
        Time::SetFixedDeltaTime(kStep);
        RandomGenerator random(99);
        SceneObject& ground = SceneObject::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
        for (int x = 0; x < 30; ++x) {
            for (int z = 0; z < 30; ++z) {
                SceneObject& box = SceneObject::Create("Box");
                const Vector3 size(random.Range(1.f, 4.f), random.Range(1.f, 4.f), random.Range(1.f, 4.f));
                box.GetTransform().SetPosition({(x - 15) * 6.f, size.y * 0.5f, (z - 15) * 6.f});
                box.GetTransform().SetRotation(Quaternion::Euler(0, random.Range(0.f, 90.f), 0));
                box.AddComponent<BoxCollider>().SetSize(size);
            }
        }
        for (int i = 0; i < 30; ++i) {
            SceneObject& agent = SceneObject::Create("Agent");
            agent.GetTransform().SetPosition({(i % 6 - 3) * 6.f + 3.f, 1.1f, (i / 6 - 3) * 6.f + 3.f});
            if (capsules == Capsules::Walking) {
                auto& walker = agent.AddComponent<Walker>();
                walker.controller = &agent.AddComponent<CharacterController>();
                walker.angle = static_cast<float>(i);
            } else {
                agent.AddComponent<CapsuleCollider>();
                if (capsules == Capsules::Carried) {
                    auto& carrier = agent.AddComponent<Carrier>();
                    carrier.center = agent.GetTransform().Position();
                    carrier.angle = static_cast<float>(i);
                }
            }
        }
        for (int i = 0; i < 1024; ++i) {
            const float a = random.Range(0.f, 6.2832f);
            origins.push_back({random.Range(-90.f, 90.f), 1.2f, random.Range(-90.f, 90.f)});
            directions.push_back({std::cos(a), random.Range(-0.1f, 0.1f), std::sin(a)});
        }
        runtime.StepFrames(5, kStep);
    }
    // Steps the walkers on every 256 queries, outside the timing.
    void Advance(benchmark::State& state, size_t i) {
        if ((i & 255) != 255) return;
        state.PauseTiming();
        runtime.Step(kStep);
        state.ResumeTiming();
    }

    Runtime runtime;
    std::vector<Vector3> origins, directions;
};

void PhysicsRaycast(benchmark::State& state) {
    Level level(Capsules::Walking);
    size_t i = 0, hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const size_t k = i & 1023;
        hits += Physics::Raycast(level.origins[k], level.directions[k], hit, 50.f) ? 1 : 0;
        level.Advance(state, i++);
    }
    state.SetItemsProcessed(state.iterations());  // items/s: rays per second
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(PhysicsRaycast);

void PhysicsRaycastAll(benchmark::State& state) {
    Level level(Capsules::Walking);
    std::vector<RaycastHit> hits;
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i & 1023;
        benchmark::DoNotOptimize(Physics::RaycastAll(Ray(level.origins[k], level.directions[k]), hits, 50.f));
        level.Advance(state, i++);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsRaycastAll);

void PhysicsSphereCast(benchmark::State& state) {
    Level level(Capsules::Walking);
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const size_t k = i & 1023;
        benchmark::DoNotOptimize(Physics::SphereCast(level.origins[k], 0.3f, level.directions[k], hit, 50.f));
        level.Advance(state, i++);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsSphereCast);

void PhysicsCheckSphere(benchmark::State& state) {
    Level level(Capsules::Walking);
    size_t i = 0;
    for (auto _ : state) {
        const size_t k = i & 1023;
        benchmark::DoNotOptimize(Physics::CheckSphere(level.origins[k], 1.f));
        level.Advance(state, i++);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsCheckSphere);

// One frame with one physics step: the sync of the 931 colliders and the step, with the 30
// capsules standing (arg 0), walking as controllers (arg 1, 30 moves) or carried by their
// Transforms (arg 2, 30 static colliders moved).
void PhysicsFrame(benchmark::State& state) {
    Level level(static_cast<Capsules>(state.range(0)));
    const bench::AllocationCount allocations(state);
    for (auto _ : state) level.runtime.Step(kStep);
    allocations.Report();
    state.SetItemsProcessed(state.iterations());  // items/s: frames per second
}
BENCHMARK(PhysicsFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One frame with one physics step over 1,000 static boxes (a 40 x 25 grid, 4 m apart, no floor)
// and as many capsules as the argument carried round circles by their Transforms above them (goal:
// the static boxes cost nothing per step; the cost follows what moved).
void PhysicsStaticStep(benchmark::State& state) {
    const int moving = static_cast<int>(state.range(0));
    Runtime runtime;
    Time::SetFixedDeltaTime(kStep);
    for (int i = 0; i < 1000; ++i) {
        SceneObject& box = SceneObject::Create("Box");
        box.GetTransform().SetPosition({(i % 40 - 20) * 4.f, 0.5f, (i / 40 - 12) * 4.f});
        box.AddComponent<BoxCollider>().SetSize({1.f, 1.f, 1.f});
    }
    for (int i = 0; i < moving; ++i) {
        SceneObject& agent = SceneObject::Create("Mover");
        agent.GetTransform().SetPosition({(i % 10 - 5) * 8.f + 2.f, 3.f, (i / 10 - 3) * 8.f + 2.f});
        agent.AddComponent<CapsuleCollider>();
        auto& carrier = agent.AddComponent<Carrier>();
        carrier.center = agent.GetTransform().Position();
        carrier.angle = static_cast<float>(i);
    }
    runtime.StepFrames(5, kStep);
    const bench::AllocationCount allocations(state);
    for (auto _ : state) runtime.Step(kStep);
    allocations.Report();
    state.SetItemsProcessed(state.iterations());  // items/s: steps per second
}
BENCHMARK(PhysicsStaticStep)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A crowd's ground contact, as the game's characters keep it each frame: 100 controllers (height
// 1.8 m, radius 0.35, skin 0.08) in a 10 x 10 grid 1.5 m apart on a flat floor, each placed with its
// feet on the floor (its skin in it, as a navigation agent places it), then moved up 0.1 m and down
// 0.1 m. One iteration is the whole crowd. Arg 0: each stands where it stood the frame before;
// arg 1: each walks on 5 cm a frame round a circle of 0.2 m (clear of the others).
void ControllerGroundProbes(benchmark::State& state) {
    const bool walking = state.range(0) != 0;
    Runtime runtime;
    Time::SetFixedDeltaTime(kStep);
    SceneObject& ground = SceneObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({80, 1, 80});
    struct Agent {
        CharacterController* controller;
        Vector3 home;
        float angle;
    };
    std::vector<Agent> crowd;
    for (int i = 0; i < 100; ++i) {
        SceneObject& object = SceneObject::Create("Agent");
        const Vector3 home((i % 10 - 5) * 1.5f, 0.f, (i / 10 - 5) * 1.5f);
        object.GetTransform().SetPosition(home);
        auto& controller = object.AddComponent<CharacterController>();
        controller.SetHeight(1.8f);
        controller.SetRadius(0.35f);
        controller.SetCenter({0, 0.9f, 0});
        crowd.push_back({&controller, home, static_cast<float>(i)});
    }
    runtime.StepFrames(5, kStep);
    auto frame = [&] {
        for (Agent& agent : crowd) {
            if (walking) agent.angle += 0.05f / 0.2f;  // 5 cm along a circle of 0.2 m
            const Vector3 at = agent.home + Vector3(std::cos(agent.angle), 0, std::sin(agent.angle)) * 0.2f;
            agent.controller->GetTransform().SetPosition(at);
            agent.controller->Move(Vector3::Up() * 0.1f);
            agent.controller->Move(Vector3::Down() * 0.1f);
        }
    };
    frame();
    const bench::AllocationCount allocations(state);
    for (auto _ : state) frame();
    allocations.Report();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(crowd.size()));  // items/s: characters
}
BENCHMARK(ControllerGroundProbes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
