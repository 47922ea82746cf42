/*
 * Moves pooled projectiles through a cycle: SpawnProjectile takes one from the pool of its kind
 * and lists it in ActiveProjectiles, FixedUpdate steps it there, and LateUpdate hands it back once
 * it reports itself finished. ReturnProjectile finds the pool through the projectile's own
 * ProjectileType, so that field has to match the pool it came from. Awake must run before the
 * first spawn, as it builds the pools.
 */
#include "game/combat/ProjectileManager.h"

#include <algorithm>
#include <string>

#include "game/combat/Projectile.h"
#include "game/core/Game.h"

namespace game {
namespace {

struct PoolEntry {
    E_ProjectileType type;
    const char* path;
    int initialSize;
};

// SMG, AR and MG share one template path yet get separate pools, because the map is keyed by type.
// A kind left out of this table is refused by SpawnProjectile as unknown.
constexpr PoolEntry kPools[] = {
    {E_ProjectileType::Pistol, "Weapons/Projectiles/ProjectilePistol", 10},
    {E_ProjectileType::SMG, "Weapons/Projectiles/ProjectileSMGWithTrace", 10},
    {E_ProjectileType::AR, "Weapons/Projectiles/ProjectileSMGWithTrace", 10},
    {E_ProjectileType::MG, "Weapons/Projectiles/ProjectileSMGWithTrace", 10},
    {E_ProjectileType::Shotgun, "Weapons/Projectiles/ProjectileShotgun", 10},
    {E_ProjectileType::VomitRed, "Weapons/VomitRed", 3},
    {E_ProjectileType::VomitGreen, "Weapons/VomitGreen", 3},
    {E_ProjectileType::Melee, "Weapons/Projectiles/ProjectileMelee", 3},
    {E_ProjectileType::AlienGun, "Weapons/Projectiles/ProjectileAlienGun", 2},
};

constexpr float kAudioMinDistance = 1.f;   // metres
constexpr float kAudioMaxDistance = 30.f;  // metres

const auto s_soundInfo = RecordType<ProjectileManager::SoundInfo>("ProjectileManager.SoundInfo")
                             .Field("DefaultHits", &ProjectileManager::SoundInfo::DefaultHits)
                             .Field("MetalHits", &ProjectileManager::SoundInfo::MetalHits)
                             .Field("BloodHits", &ProjectileManager::SoundInfo::BloodHits)
                             .Field("WaterHits", &ProjectileManager::SoundInfo::WaterHits);

const auto s_type = ComponentType<ProjectileManager>("ProjectileManager")
                        .Field("ProjectileSounds", &ProjectileManager::ProjectileSounds)
                        .Field("GrenadeSounds", &ProjectileManager::GrenadeSounds);

// Without a Game object the answer is true, so projectiles still move in a scene that has none;
// with one, a state other than Game freezes them in place.
bool GameIsPlayed() {
    const Game* game = Game::Instance();
    return game == nullptr || game->GameState() == E_GameState::Game;
}

}  // namespace

std::shared_ptr<AudioClip> ProjectileManager::SoundInfo::Pick(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

ProjectileManager* ProjectileManager::Instance() {
    return s_Instance.Get();
}

void ProjectileManager::ClearInstance() {
    s_Instance = nullptr;
}

void ProjectileManager::Awake() {
    s_Instance = this;
    for (const PoolEntry& pool : kPools)
        CacheOfProjectiles[pool.type] = std::make_unique<ProjectileCacheEx>(pool.path, pool.type, pool.initialSize);

    SceneObject& audio = SceneObject::Create("ProjectilesAudio");
    Audio = &audio;
    engine::AudioSource& source = audio.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetMinDistance(kAudioMinDistance);
    source.SetMaxDistance(kAudioMaxDistance);
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    m_AudioSource = &source;
}

void ProjectileManager::FixedUpdate() {
    UpdateProjectiles(Time::FixedDeltaTime());
}

void ProjectileManager::LateUpdate() {
    CollectUnusedProjectiles();
}

void ProjectileManager::OnDestroy() {
    ProjectileSounds = {};
    GrenadeSounds = {};
    Audio = nullptr;
    m_AudioSource = nullptr;
    CacheOfProjectiles.clear();
    ActiveProjectiles.clear();
    // Another manager may have taken the instance since this one woke; the check leaves its
    // registration intact.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void ProjectileManager::SpawnProjectile(E_ProjectileType inProjeType, Vector3 inPos, Vector3 inDir,
                                        const ProjectileInitSettings& inSettings) {
    // A lookup with operator[] would add an empty entry for an unknown kind, and the next call
    // would then report a missing resource instead.
    const auto it = CacheOfProjectiles.find(inProjeType);
    if (it == CacheOfProjectiles.end()) {
        PlatformLog::Error("ProjectileFactory: unknown type " + E_ProjectileTypeName(inProjeType));
        return;
    }
    if (it->second == nullptr) {
        PlatformLog::Error("ProjectileFactory: For this type " + E_ProjectileTypeName(inProjeType) +
                           " we don't have resource");
        return;
    }
    Projectile* projectile = it->second->GetProjectile();
    if (projectile == nullptr) {
        PlatformLog::Error("ProjectileFactory: Can't create projectile for type " + E_ProjectileTypeName(inProjeType));
        return;
    }
    // Initialised before it joins the list, so a reused projectile does not enter it with the
    // state of its last flight.
    projectile->ProjectileInit(inPos, inDir.Normalized(), inSettings);
    ActiveProjectiles.emplace_back(projectile);
}

void ProjectileManager::ReturnProjectile(Projectile* inProjectile) {
    if (inProjectile == nullptr) {
        PlatformLog::Error("ProjectileFactory: sombody is trying return null object to cache");
        return;
    }
    const auto it = CacheOfProjectiles.find(inProjectile->ProjectileType);
    if (it == CacheOfProjectiles.end()) {
        PlatformLog::Error("ProjectileFactory: unknown type " + E_ProjectileTypeName(inProjectile->ProjectileType));
        return;
    }
    if (it->second == nullptr) {
        PlatformLog::Error(
            "ProjectileFactory: We don't have cache for this projectile type. This object was not created by this "
            "manager");
        return;
    }
    inProjectile->ProjectileDeinit();
    inProjectile->Owner().SetActiveRecursively(false);
    it->second->Return(inProjectile);
}

void ProjectileManager::UpdateProjectiles(float deltaTime) {
    if (!GameIsPlayed() || Time::DeltaTime() <= 0.f) return;
    // The count is taken once, so a projectile spawned by a step waits for the next walk: with 3
    // in the list and 1 added, indices 0 to 2 are stepped. The second bound covers a list that
    // shrinks meanwhile, as Reset would make it. Indices are used because an append can reallocate
    // the vector and invalidate iterators.
    const size_t count = ActiveProjectiles.size();
    for (size_t i = 0; i < count && i < ActiveProjectiles.size(); ++i) {
        Projectile* projectile = ActiveProjectiles[i].Get();
        if (projectile != nullptr && !projectile->IsFinished()) projectile->ProjectileUpdate(deltaTime);
    }
}

void ProjectileManager::CollectUnusedProjectiles() {
    std::vector<Ref<Projectile>>& finished = m_Finished;  // reused, so collection allocates nothing
    finished.clear();
    // The predicate only sorts out; returning waits until the erase is done, because
    // ProjectileDeinit runs subclass code that must not meet a half-compacted list. With A, B and
    // C active and B finished, A and C stay in that order and B goes to its pool.
    const auto kept = std::remove_if(ActiveProjectiles.begin(), ActiveProjectiles.end(), [&](const Ref<Projectile>& ref) {
        Projectile* projectile = ref.Get();
        // A projectile destroyed with its object (the level going) has nothing to give back.
        if (projectile == nullptr) return true;
        if (!projectile->IsFinished()) return false;
        finished.push_back(ref);
        return true;
    });
    ActiveProjectiles.erase(kept, ActiveProjectiles.end());
    for (const Ref<Projectile>& ref : finished) ReturnProjectile(ref.Get());
    finished.clear();
}

void ProjectileManager::Reset() {
    std::vector<Ref<Projectile>> active;
    // The swap empties ActiveProjectiles before the first return, so anything spawned during the
    // loop lands in the live list and is not lost.
    active.swap(ActiveProjectiles);
    for (const Ref<Projectile>& ref : active)
        if (Projectile* projectile = ref.Get()) ReturnProjectile(projectile);
}

}  // namespace game
