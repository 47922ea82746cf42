#pragma once
// The level's single owner of projectiles (one per level, reached through Instance()). It keeps
// one pool per projectile kind that has a template, hands out and initialises projectiles on
// request, steps every live projectile once per physics step while the game is being played
// (Game's state is Game, or no Game exists) and time runs, and after each frame gives the finished
// ones back to their pools. Nothing is created or destroyed during a mission except when a pool
// grows.
//
// Pools (template under data/Resources, initial size = growth step): Pistol
// "Weapons/Projectiles/ProjectilePistol" 10; SMG, AR and MG each their own pool of
// "Weapons/Projectiles/ProjectileSMGWithTrace" 10; Shotgun "Weapons/Projectiles/ProjectileShotgun"
// 10; VomitRed "Weapons/VomitRed" 3; VomitGreen "Weapons/VomitGreen" 3; Melee
// "Weapons/Projectiles/ProjectileMelee" 3; AlienGun "Weapons/Projectiles/ProjectileAlienGun" 2.
// None, Grenade and GrenadeBait have no pool.

#include <map>
#include <memory>
#include <vector>

#include "game/combat/E_ProjectileType.h"
#include "game/combat/ProjectileCacheEx.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/foundation/Engine.h"

namespace game {

class Projectile;

class ProjectileManager : public Component {
public:
    // A set of hit sounds given on the level object; each property picks one clip of its list
    // uniformly at random, null for an empty list.
    struct SoundInfo {
        std::vector<std::shared_ptr<AudioClip>> DefaultHits;
        std::vector<std::shared_ptr<AudioClip>> MetalHits;
        std::vector<std::shared_ptr<AudioClip>> BloodHits;
        std::vector<std::shared_ptr<AudioClip>> WaterHits;

        std::shared_ptr<AudioClip> HitDefault() const { return Pick(DefaultHits); }
        std::shared_ptr<AudioClip> HitMetal() const { return Pick(MetalHits); }
        std::shared_ptr<AudioClip> HitBlood() const { return Pick(BloodHits); }
        std::shared_ptr<AudioClip> HitWater() const { return Pick(WaterHits); }

    private:
        static std::shared_ptr<AudioClip> Pick(const std::vector<std::shared_ptr<AudioClip>>& clips);
    };

    static ProjectileManager* Instance();
    static void ClearInstance();

    // Becomes the instance, builds the pools in the order above and creates the object
    // "ProjectilesAudio" with its audio source (no play on wake, 1 to 30 m, linear roll-off).
    void Awake() override;
    // UpdateProjectiles with the fixed physics step.
    void FixedUpdate() override;
    // CollectUnusedProjectiles.
    void LateUpdate() override;
    // Drops the sound sets, the audio references, the pools and the active list.
    void OnDestroy() override;

    // Takes a projectile from the kind's pool, initialises it at `inPos` along `inDir` normalised
    // with its own copy of `inSettings`, and appends it to ActiveProjectiles. Errors, each spawning
    // nothing: "ProjectileFactory: unknown type <kind>" (no pool for the kind), "ProjectileFactory:
    // For this type <kind> we don't have resource" (its pool entry is empty), "ProjectileFactory:
    // Can't create projectile for type <kind>" (the pool gives none).
    void SpawnProjectile(E_ProjectileType inProjeType, Vector3 inPos, Vector3 inDir,
                         const ProjectileInitSettings& inSettings);
    // Deinitialises the projectile, deactivates its object with its children and gives it back to
    // the pool of its kind. A null projectile, an unknown kind or an empty pool entry is logged as
    // an error and changes nothing.
    void ReturnProjectile(Projectile* inProjectile);
    // Steps every live projectile that is not finished, in spawn order; nothing unless the game is
    // being played and the frame's time step is above 0. Projectiles spawned during the walk are
    // first stepped by the next one.
    void UpdateProjectiles(float deltaTime);
    // Gives back every finished projectile in one pass; the others keep their order.
    void CollectUnusedProjectiles();
    // Gives back every active projectile and empties the list (the checkpoint restart does this).
    void Reset();

    // ----- Set on the component -----
    SoundInfo ProjectileSounds;
    SoundInfo GrenadeSounds;

    // The projectiles in flight, in spawn order.
    std::vector<Ref<Projectile>> ActiveProjectiles;
    // The pools by kind; an entry may be emptied (reset) to take a kind out of service.
    std::map<E_ProjectileType, std::unique_ptr<ProjectileCacheEx>> CacheOfProjectiles;
    Ref<SceneObject> Audio;
    Ref<engine::AudioSource> m_AudioSource;

private:
    std::vector<Ref<Projectile>> m_Finished;  // the collection's work list
    static inline Ref<ProjectileManager> s_Instance;
};

}  // namespace game
