// The placed gadgets at work, headless: 8 zombies walk in from a ring 10 m out at a standing
// (invulnerable) player, through the cutters placed 2 m ahead of it, past a sentry gun set down
// behind it to one side and a mini mortar beside it, and keep their health (hits still register,
// so every gadget goes on cutting, burning or shooting). The mission's zone lists the zombies, as
// the gun and the mortar find their targets there. One iteration is one whole frame at 30 frames
// per second. BM_GadgetFrame/-1 runs the zombies alone; /k adds the
// k-th gadget of kGadgets, and /99 all of them at once: the cost of a gadget is its frame less the
// frame without gadgets. Goal: no heap allocation per frame in steady state.
//
// Counters: allocs/iter (heap allocations per frame once warm), gadgets (how many are still
// working at the end), shots (the gun's shots and the mortar's shells fired in the timed frames).
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/Player.h"
#include "game/combat/Cutter.h"
#include "game/combat/CutterLaser.h"
#include "game/combat/CutterMechanical.h"
#include "game/combat/Item.h"
#include "game/combat/MiniMortar.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/Turret.h"
#include "game/core/GameZone.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float kFrame = 1.f / 30.f;  // seconds
constexpr int kWarmUpFrames = 300;    // 10 s: the zombies have reached the gadgets and the player
constexpr int kZombies = 8;
constexpr int kAllGadgets = 99;       // the argument that places every gadget of the table

// A gadget the benchmark places: its template, where, and what makes it work for the whole run.
struct GadgetKind {
    const char* name;
    const char* prefab;
    Vector3 at;                            // metres; the player stands at (0, 0, -3) facing +z
    void (*prepare)(SceneObject& placed);  // runs before the gadget's first frame
    bool (*working)(const SceneObject& placed);
};

bool CutterWorking(const SceneObject& placed) {
    const game::Cutter* cutter = placed.GetComponent<game::Cutter>();
    return cutter != nullptr && cutter->GetState() == game::Cutter::State::Active;
}

bool TurretWorking(const SceneObject& placed) {
    const game::Turret* turret = placed.GetComponent<game::Turret>();
    return turret != nullptr && !turret->Deactivated() && turret->AmmoInClip() + turret->AmmoRemaining() > 0;
}

// The mortar fires one shell per slot of its list and then folds: the same three slots listed
// again and again give it shells for far more than the run.
constexpr int kMortarRounds = 1000;

void MortarPrepare(SceneObject& placed) {
    game::MiniMortar* mortar = placed.GetComponent<game::MiniMortar>();
    const std::vector<engine::Ref<SceneObject>> slots = mortar->m_ProjList;
    for (int round = 1; round < kMortarRounds; ++round)
        mortar->m_ProjList.insert(mortar->m_ProjList.end(), slots.begin(), slots.end());
}

bool MortarWorking(const SceneObject& placed) {
    const game::MiniMortar* mortar = placed.GetComponent<game::MiniMortar>();
    return mortar != nullptr && mortar->ProjIndex() < static_cast<int>(mortar->m_ProjList.size());
}

// The gadgets measured. The gun stands 2.5 m behind the player and 2.5 m to its right, so that the
// zombies crowding the player stay within its turning range; the mortar 2 m to the player's left,
// so that they come within its ring. The gun's stock (its largest, a million shots) and the
// mortar's shells outlast the run.
const GadgetKind kGadgets[] = {
    {"CutterLaser", "Items/CutterLaser", {-0.6f, 0.f, -1.f},
     [](SceneObject& placed) { placed.GetComponent<game::CutterLaser>()->m_AverageKilledNum = 1e6f; }, CutterWorking},
    {"CutterMechanical", "Items/CutterMechanical", {0.6f, 0.f, -1.f},
     [](SceneObject& placed) { placed.GetComponent<game::CutterMechanical>()->m_HitsLimit = 1 << 30; }, CutterWorking},
    {"Turret", "Items/Turret", {2.5f, 0.f, -5.5f},
     [](SceneObject& placed) { placed.GetComponent<game::Turret>()->m_WpnSettings.m_AverageKilledNum = 1e6f; },
     TurretWorking},
    {"MiniMortar", "Items/MiniMortar", {-2.f, 0.f, -3.f}, MortarPrepare, MortarWorking},
};

std::vector<std::string> ClipNames() {
    std::vector<std::string> clips = {"Idle1", "LookIdle1", "LookIdle2", "LookIdle3", "CrawlIdle", "Crawl1",
                                      "CrawlLeftHand", "CrawlRightHand", "CrawlAttackL", "CrawlAttackR", "LookF",
                                      "LookL", "LookR", "InjuryBodyDestroy", "InjuryLLegDestroy", "InjuryRLegDestroy"};
    for (const char* prefix : {"WalkSlow", "Walk", "WalkFast", "Run", "RunFast", "InjuryBodyHit", "AttackL",
                               "AttackR", "DeathBody", "CrawlInjury", "CrawlDeath"})
        for (int i = 1; i <= 4; ++i) clips.push_back(prefix + std::to_string(i));
    for (const char* clip : {"Idle", "Walk", "Run", "Death", "InjuryL", "InjuryR", "InjuryFrontL", "InjuryFrontR"})
        clips.push_back(std::string("Colt1911_") + clip);
    return clips;
}

class GadgetLevel {
public:
    explicit GadgetLevel(int gadget) {
        engine::Random::Seed(12345);
        runtime.emplace();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::ProjectSettings::Load();
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        engine::AudioSystem::SetDevice(std::make_unique<engine::SilentAudioDevice>());
        game::GameplayData::Reset();
        game::ObjectLayer::Setup();
        SceneObject& floor = SceneObject::Create("Floor");
        floor.SetLayer(14);
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({60.f, 1.f, 60.f});
        floor.AddComponent<engine::NavMeshSurfaceSource>().m_Size = {60.f, 1.f, 60.f};
        engine::Physics::SyncTransforms();
        engine::NavMesh::BuildFromScene();
        if (auto surfaces = engine::Resources::Load<engine::Prefab>("Effects/SurfaceMaterials")) engine::Instantiate(*surfaces);
        SceneObject::Create("Projectiles").AddComponent<game::ProjectileManager>();
        SceneObject& missionObject = SceneObject::Create("Mission");
        game::Mission& mission = missionObject.AddComponent<game::Mission>();
        missionObject.SetActive(false);  // only its zone
        mission.SetCurrentGameZone(&SceneObject::Create("Zone").AddComponent<game::GameZone>());
        // The gadgets' blasts come from the mission's pools, as a level lists them.
        for (const char* explosion : {"Items/Explosions/MortarShell", "Items/Explosions/Turret", "Items/Explosions/Cutter"})
            mission.Explosions().Definition.push_back({engine::Resources::Load<engine::Prefab>(explosion), 3});
        mission.Explosions().Init();
        m_Clips = ClipNames();

        player = &Make("Player/PlayerFPV");
        player->BlackBoard.DamageSetup.Invulnerable = true;
        player->Owner().SendMessage("Activate", &Point<game::SpawnPointPlayer>({0.f, 0.f, -3.f}, Vector3::Forward()));

        int index = 0;
        for (const GadgetKind& kind : kGadgets) {
            if (gadget == index || gadget == kAllGadgets) Place(kind);
            ++index;
        }
        for (int i = 0; i < kZombies; ++i) {
            game::AgentHuman& zombie = Make("Zombies/ZombieSlow1_1");
            game::AgentHuman::ModData data;
            data.m_Type = game::E_AgentType::ZombieSlow1;
            data.m_Health = 100.f;
            data.m_AttackDamage = 10.f;
            zombie.Owner().SendMessage("ApplyModifications", data);
            // A half ring ahead, 10 m out, so that their way in leads through the gadgets.
            const float angle = (static_cast<float>(i) / (kZombies - 1) - 0.5f) * 120.f * engine::Mathf::Deg2Rad;
            const Vector3 at(std::sin(angle) * 10.f, 0.f, std::cos(angle) * 10.f - 3.f);
            zombie.Owner().SendMessage("Activate", &Point<game::SpawnPointEnemy>(at, (player->Position() - at).Normalized()));
            zombie.BlackBoard.DamageSetup.Invulnerable = true;
            zombies.push_back(&zombie);
        }
    }
    ~GadgetLevel() {
        game::Player::ClearInstance();
        runtime.reset();
        engine::AudioSystem::SetDevice(nullptr);
        engine::Resources::Clear();
    }

    void Step() { runtime->Step(kFrame); }
    int Working() const {
        int n = 0;
        for (const auto& [kind, placed] : m_Placed) n += placed.Get() != nullptr && kind->working(*placed.Get());
        return n;
    }

    int Shots() const {
        int n = 0;
        for (const auto& [kind, placed] : m_Placed) {
            const SceneObject* object = placed.Get();
            if (object == nullptr) continue;
            if (const game::Turret* turret = object->GetComponent<game::Turret>())
                n += turret->AmmoTotal() - turret->AmmoInClip() - turret->AmmoRemaining();
            if (const game::MiniMortar* mortar = object->GetComponent<game::MiniMortar>()) n += mortar->ProjIndex();
        }
        return n;
    }

    std::optional<engine::Runtime> runtime;
    game::AgentHuman* player = nullptr;
    std::vector<game::AgentHuman*> zombies;

private:
    void Place(const GadgetKind& kind) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(kind.prefab);
        if (prefab == nullptr) return;
        SceneObject& placed = engine::Instantiate(*prefab);
        placed.SetActiveRecursively(true);
        game::Item::InitData data;
        data.Owner = player;
        data.Pos = kind.at;
        data.Dir = Vector3::Forward();
        placed.BroadcastMessage("Init", data);
        kind.prepare(placed);
        m_Placed.emplace_back(&kind, &placed);
    }
    game::AgentHuman& Make(const std::string& path) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        SceneObject& object = engine::Instantiate(*prefab);
        object.SetActive(false);
        if (engine::Animation* animation = object.GetComponent<engine::Animation>())
            for (const std::string& clip : m_Clips) animation->AddClip(engine::AnimationClip::Create(clip, 1.f));
        return *object.GetComponent<game::AgentHuman>();
    }
    template <class T>
    T& Point(const Vector3& at, const Vector3& facing) {
        SceneObject& object = SceneObject::Create("Spawn");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return object.AddComponent<T>();
    }

    std::vector<std::string> m_Clips;
    std::vector<std::pair<const GadgetKind*, engine::Ref<SceneObject>>> m_Placed;
};

// One timed frame, under a name of its own so that an instruction count can take these frames
// alone: valgrind --tool=callgrind --toggle-collect='*TimedFrame*' ... --benchmark_filter=...
__attribute__((noinline)) void TimedFrame(GadgetLevel& level) { level.Step(); }

void BM_GadgetFrame(benchmark::State& state) {
    const int gadget = static_cast<int>(state.range(0));
    GadgetLevel level(gadget);
    for (int i = 0; i < kWarmUpFrames; ++i) level.Step();
    const int shots = level.Shots();
    {
        const bench::AllocationCount count(state);
        for (auto _ : state) TimedFrame(level);
        count.Report();
    }
    state.counters["gadgets"] = level.Working();
    state.counters["shots"] = level.Shots() - shots;
    if (gadget >= 0 && gadget < static_cast<int>(std::size(kGadgets))) state.SetLabel(kGadgets[gadget].name);
    if (gadget == kAllGadgets) state.SetLabel("all");
}

void GadgetArgs(benchmark::internal::Benchmark* bench) {
    bench->Arg(-1);
    for (int i = 0; i < static_cast<int>(std::size(kGadgets)); ++i) bench->Arg(i);
    bench->Arg(kAllGadgets);
}
BENCHMARK(BM_GadgetFrame)->Apply(GadgetArgs)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
