// Cost of navigation: path queries between random points of a level of platforms and corridors
// (a zombie re-plans every few seconds, the planner checks reachability), mesh ray casts, the mesh
// build at level load, a carving door opening or closing, and a frame of 100 agents walking to
// random destinations.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"

namespace {

using engine::Vector3;

constexpr int kGrid = 6;           // platforms per side
constexpr float kPitch = 14.f;     // metres between platform centres
constexpr float kPlatform = 10.f;  // platform side, metres

// A kGrid x kGrid grid of platforms, neighbours joined by 2 m corridors, a pillar on each platform.
engine::NavMeshBuilder GridLevel() {
    engine::NavMeshBuilder builder;
    const engine::Matrix4x4 identity = engine::Matrix4x4::Identity();
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const float x = static_cast<float>(i) * kPitch, z = static_cast<float>(j) * kPitch;
            builder.AddBox(identity, {x, -0.5f, z}, {kPlatform, 1.f, kPlatform}, 0);
            builder.AddBox(identity, {x + 1.f, 1.f, z - 1.f}, {2.f, 2.f, 2.f},
                           engine::NavMesh::kNotWalkableArea);
            if (i + 1 < kGrid)
                builder.AddBox(identity, {x + kPitch / 2.f, -0.5f, z}, {kPitch - kPlatform, 1.f, 2.f}, 0);
            if (j + 1 < kGrid)
                builder.AddBox(identity, {x, -0.5f, z + kPitch / 2.f}, {2.f, 1.f, kPitch - kPlatform}, 0);
        }
    }
    return builder;
}

// A point on a random platform, away from its pillar.
Vector3 RandomPoint() {
    const float x = static_cast<float>(engine::Random::Range(0, kGrid)) * kPitch;
    const float z = static_cast<float>(engine::Random::Range(0, kGrid)) * kPitch;
    return {x + engine::Random::Range(-4.f, -1.f), 0.f, z + engine::Random::Range(1.f, 4.f)};
}

void BM_BuildGridLevel(benchmark::State& state) {
    const engine::NavMeshBuilder builder = GridLevel();
    for (auto _ : state) benchmark::DoNotOptimize(builder.Build());
}
BENCHMARK(BM_BuildGridLevel)->Unit(benchmark::kMillisecond);

void BM_CalculatePath(benchmark::State& state) {
    std::optional<engine::Runtime> runtime;
    runtime.emplace();
    engine::NavMesh::Build(GridLevel());
    engine::Random::Seed(7);
    std::vector<std::pair<Vector3, Vector3>> queries;
    for (int i = 0; i < 256; ++i) queries.emplace_back(RandomPoint(), RandomPoint());
    engine::NavMeshPath path;
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = queries[i++ % queries.size()];
        benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculatePath);

void BM_Raycast(benchmark::State& state) {
    std::optional<engine::Runtime> runtime;
    runtime.emplace();
    engine::NavMesh::Build(GridLevel());
    engine::Random::Seed(8);
    std::vector<Vector3> points;
    for (int i = 0; i < 256; ++i) points.push_back(RandomPoint());
    engine::NavMeshHit hit;
    size_t i = 0;
    for (auto _ : state) {
        const Vector3 from = points[i++ % points.size()];
        benchmark::DoNotOptimize(engine::NavMesh::Raycast(from, from + Vector3(3.f, 0.f, -2.f), hit, -1));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast);

// A carving door across a corridor opening or closing: the tiles it reaches are built again.
void BM_CarvingDoorToggle(benchmark::State& state) {
    std::optional<engine::Runtime> runtime;
    runtime.emplace();
    engine::NavMesh::Build(GridLevel());
    engine::SceneObject& door = engine::SceneObject::Create("Door");
    door.GetTransform().SetPosition({kPitch / 2.f, 0.5f, 0.f});
    auto& obstacle = door.AddComponent<engine::NavMeshObstacle>();
    obstacle.m_Size = {0.5f, 1.f, 3.f};
    obstacle.SetCarving(true);
    bool open = false;
    for (auto _ : state) {
        open = !open;
        door.SetActive(!open);
    }
}
BENCHMARK(BM_CarvingDoorToggle)->Unit(benchmark::kMicrosecond);

// One frame (1/60 s) of 100 agents; each picks a new destination when it arrives.
void BM_HundredAgentsFrame(benchmark::State& state) {
    std::optional<engine::Runtime> runtime;
    runtime.emplace();
    engine::NavMesh::Build(GridLevel());
    engine::Random::Seed(9);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Agent" + std::to_string(i));
        object.GetTransform().SetPosition(RandomPoint());
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.SetDestination(RandomPoint());
        agents.push_back(&agent);
    }
    runtime->StepFrames(30);
    for (auto _ : state) {
        for (engine::NavMeshAgent* agent : agents)
            if (agent->RemainingDistance() < 0.5f) agent->SetDestination(RandomPoint());
        runtime->Step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
