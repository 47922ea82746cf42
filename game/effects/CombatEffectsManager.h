#pragma once
// The level's pools of hit particle effects, one per kind of target, chosen by the layer of the
// object struck (the player has its own). Placed in the level's scene with the effect templates;
// it fills its pools when it wakes and, after every frame's updates, takes back each instance whose
// particles have died out.
//
// Instance() is the latest manager made (a second one logs an error and takes over); it is cleared
// when that manager's object goes and by ClearInstance, which the game calls at every scene change.

#include <map>

#include "game/combat/E_ProjectileType.h"
#include "game/effects/CombatEffect.h"
#include "game/foundation/Engine.h"

namespace game {

class CombatEffectsManager : public Component {
public:
    // Layers with their own hit effect; any other layer plays DefaultHit.
    static constexpr int kDefaultLayer = 0;
    static constexpr int kWaterLayer = 27;
    static constexpr int kDefaultLayer2 = 28;  // also plays DefaultHit
    static constexpr int kMetalLayer = 29;
    static constexpr int kHumanLayer = 31;

    // Pool sizes made when the manager wakes.
    static constexpr int kPlayerHitCount = 5;
    static constexpr int kHitCount = 10;
    static constexpr int kMongoGunHitCount = 5;

    // ----- Settings (the templates, set in the level's scene) -----
    CombatEffect PlayerHit;     // a target that carries the player component
    CombatEffect HumanHit;      // layer 31
    CombatEffect DefaultHit;    // layers 0 and 28, and any layer not in the map
    CombatEffect MetalHit;      // layer 29
    CombatEffect WaterHit;      // layer 27
    CombatEffect PlasmaGunHit;  // pooled, never chosen
    CombatEffect MongoGunHit;   // pooled, never chosen

    // Layer number -> pool; filled when the manager wakes.
    std::map<int, CombatEffect*> HitEffects;

    static CombatEffectsManager* Instance();
    static void ClearInstance();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Plays the hit effect for a hit on `parent` at `pos`, facing along `dir`: nothing when
    // `parent` has a renderer that no camera saw in the last frame; PlayerHit when `parent` carries
    // the player component and that pool has a template; otherwise the pool of `layer` (DefaultHit
    // for a layer not in the map). The projectile type is not used.
    void PlayHitEffect(SceneObject* parent, int layer, Vector3 pos, Vector3 dir,
                       E_ProjectileType inProjectileType);
    // The same with the layer of `parent` (nothing without a parent).
    void PlayHitEffect(SceneObject* parent, Vector3 pos, Vector3 dir);
    void PlayHitEffect(SceneObject* parent, Vector3 pos, Vector3 dir, E_ProjectileType inProjectileType);

private:
    static inline Ref<CombatEffectsManager> s_Instance;
};

}  // namespace game
