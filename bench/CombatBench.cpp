// Costs of the combat casts and of a volley of shots in a street of 20 zombie-like bodies (a coarse
// box each, refined to a chest box and a head sphere on their bones, every bone a hit zone) in
// front of a wall. Shots start 15 m away at chest or head height, in seeded random sideways
// offsets, so some strike a bone, some pass between the bones and end in the wall.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "CountingAllocator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/DummyColliderBox.h"
#include "game/combat/DummyColliderCollection.h"
#include "game/combat/DummyColliderSphere.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/combat/Projectile.h"
#include "game/combat/ProjectileManager.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kStep = 0.02f;  // seconds, one physics step per frame
constexpr int kZombies = 20;
constexpr int kShots = 1024;  // seeded shot lines, reused round-robin

class BenchZombie : public engine::Component, public game::IHitZoneOwner {
public:
    void OnHitZoneProjectileHit(game::HitZone&, game::Projectile& projectile) override {
        ++hits;
        projectile.hitProcessed = true;
    }
    void OnHitZoneMeleeDamage(game::HitZone&, game::MeleeDamageData&) override {}
    void OnHitZoneRangeDamage(game::HitZone&, game::Agent*, float, const engine::Vector3&, game::E_WeaponID,
                              game::E_WeaponType) override {}
    int hits = 0;
};
const auto s_zombie = engine::ComponentType<BenchZombie>("BenchZombie");

struct Street {
    Street() {
        // The vomit pools' templates ship with the vomit projectile; their warnings are not news here.
        engine::PlatformLog::SetStderrEnabled(false);
        runtime.emplace();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Time::SetFixedDeltaTime(kStep);
        for (int i = 0; i < kZombies; ++i) MakeZombie({(i % 5 - 2) * 1.5f, 0, (i / 5) * 2.f});
        SceneObject& wall = SceneObject::Create("Wall");
        wall.GetTransform().SetPosition({0, 1, 10});
        wall.AddComponent<engine::BoxCollider>().SetSize({20, 6, 1});
        engine::RandomGenerator random(7);
        for (int i = 0; i < kShots; ++i) {
            origins.push_back({random.Range(-4.f, 4.f), random.Range(0.f, 1.f) < 0.5f ? 1.1f : 1.75f, -15.f});
        }
        manager = &SceneObject::Create("Level").AddComponent<game::ProjectileManager>();
        runtime->StepFrames(3, kStep);
        engine::PlatformLog::SetStderrEnabled(true);
    }
    ~Street() {
        runtime.reset();
        engine::Resources::Clear();
    }

    static SceneObject& Child(const char* name, SceneObject& parent, Vector3 localPos) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&parent.GetTransform());
        child.GetTransform().SetLocalPosition(localPos);
        return child;
    }

    static void MakeZombie(Vector3 at) {
        SceneObject& body = SceneObject::Create("Zombie");
        body.GetTransform().SetPosition(at);
        body.AddComponent<BenchZombie>();
        auto& coarse = body.AddComponent<engine::BoxCollider>();
        coarse.SetSize({0.8f, 2.f, 0.6f});
        coarse.SetCenter({0, 1, 0});
        SceneObject& hips = Child("Hips", body, {0, 1, 0});
        SceneObject& chest = Child("Chest", hips, {0, 0.1f, 0});
        chest.AddComponent<game::DummyColliderBox>().Size = {0.45f, 0.5f, 0.3f};
        chest.AddComponent<game::HitZone>();
        SceneObject& head = Child("Head", hips, {0, 0.75f, 0});
        head.AddComponent<game::DummyColliderSphere>().Radius = 0.13f;
        head.AddComponent<game::HitZone>();
        body.SetActive(false);
        body.AddComponent<game::DummyColliderCollection>().m_Root = &hips.GetTransform();
        body.SetActive(true);
    }

    std::optional<engine::Runtime> runtime;
    std::vector<Vector3> origins;
    game::ProjectileManager* manager = nullptr;
};

// One combat ray of 60 m through the street: every contact, refined by the bones, nearest first.
void BM_HitDetectionRayCast(benchmark::State& state) {
    Street street;
    size_t i = 0, contacts = 0;
    const bench::AllocationCount count(state);
    for (auto _ : state) {
        const std::vector<game::HitInfo> hits =
            game::HitDetection::RayCast(street.origins[i++ % kShots], {0, 0, 1}, 60.f);
        contacts += hits.size();
    }
    count.Report();
    state.SetItemsProcessed(state.iterations());  // items/s: casts per second
    state.counters["contacts/cast"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitDetectionRayCast);

// One melee-width sweep (0.25 m) of 60 m through the street.
void BM_HitDetectionSphereCast(benchmark::State& state) {
    Street street;
    size_t i = 0;
    const bench::AllocationCount count(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            game::HitDetection::SphereCast(street.origins[i++ % kShots], 0.25f, {0, 0, 1}, 60.f));
    }
    count.Report();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HitDetectionSphereCast);

// A frame in which `arg` pistol shots are fired, resolved in the physics step and given back to
// the pool after the frame (the pool is warmed first, so it never grows in the loop).
void BM_ShotVolleyFrame(benchmark::State& state) {
    Street street;
    const int shots = static_cast<int>(state.range(0));
    size_t i = 0;
    const auto volley = [&] {
        for (int s = 0; s < shots; ++s)
            street.manager->SpawnProjectile(game::E_ProjectileType::Pistol, street.origins[i++ % kShots],
                                            {0, 0, 1}, game::ProjectileInitSettings());
        street.runtime->Step(kStep);
    };
    volley();
    const bench::AllocationCount count(state);
    for (auto _ : state) volley();
    count.Report();
    state.SetItemsProcessed(state.iterations() * shots);  // items/s: shots per second
}
BENCHMARK(BM_ShotVolleyFrame)->Arg(1)->Arg(10)->Arg(30);

}  // namespace
