/*
 * Picks a particle pool for a hit and keeps the pools supplied. The PlayHitEffect overloads lead
 * to the one that takes a layer, which looks the pool up in HitEffects and plays it; LateUpdate
 * then recycles finished instances for later hits. HitEffects points at the manager's own pool
 * members, so its entries are valid only while the manager lives. Awake must fill the map first:
 * until then a layer lookup finds nothing and no layer effect plays.
 */
#include "game/effects/CombatEffectsManager.h"

#include "game/characters/ComponentPlayer.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

const auto s_effect = RecordType<CombatEffect>("CombatEffect").Field("Template", &CombatEffect::Template);

const auto s_type = ComponentType<CombatEffectsManager>("CombatEffectsManager")
                        .Field("PlayerHit", &CombatEffectsManager::PlayerHit)
                        .Field("HumanHit", &CombatEffectsManager::HumanHit)
                        .Field("DefaultHit", &CombatEffectsManager::DefaultHit)
                        .Field("MetalHit", &CombatEffectsManager::MetalHit)
                        .Field("WaterHit", &CombatEffectsManager::WaterHit)
                        .Field("PlasmaGunHit", &CombatEffectsManager::PlasmaGunHit)
                        .Field("MongoGunHit", &CombatEffectsManager::MongoGunHit);

}  // namespace

CombatEffectsManager* CombatEffectsManager::Instance() {
    return s_Instance.Get();
}

void CombatEffectsManager::ClearInstance() {
    s_Instance = nullptr;
}

void CombatEffectsManager::Awake() {
    // The message does not stop the takeover: the new manager still registers itself and fills its
    // own pools.
    if (!s_Instance.IsNull())
        Log::Error(E_LogGroup::Quill,
                   Owner().Name() + " is singleton, somebody is creating another instance !!");
    s_Instance = this;
    // Init does nothing for a pool whose template is unset, so such an effect simply stays empty.
    PlayerHit.Init(kPlayerHitCount);
    HumanHit.Init(kHitCount);
    DefaultHit.Init(kHitCount);
    MetalHit.Init(kHitCount);
    WaterHit.Init(kHitCount);
    HitEffects[kDefaultLayer] = &DefaultHit;
    HitEffects[kWaterLayer] = &WaterHit;
    // Layers 0 and 28 point to the same pool and so draw on the same ten starting instances.
    HitEffects[kDefaultLayer2] = &DefaultHit;
    HitEffects[kMetalLayer] = &MetalHit;
    HitEffects[kHumanLayer] = &HumanHit;
    PlasmaGunHit.Init(kHitCount);
    MongoGunHit.Init(kMongoGunHitCount);
}

void CombatEffectsManager::LateUpdate() {
    // The list holds pointers so that Recycle works on the member pools and not on copies.
    for (CombatEffect* pool :
         {&PlayerHit, &HumanHit, &DefaultHit, &MetalHit, &WaterHit, &MongoGunHit, &PlasmaGunHit})
        pool->Recycle();
}

void CombatEffectsManager::OnDestroy() {
    for (CombatEffect* pool :
         {&PlayerHit, &HumanHit, &DefaultHit, &MetalHit, &WaterHit, &PlasmaGunHit, &MongoGunHit})
        pool->Drop();
    HitEffects.clear();
    // If a newer manager has taken over, the older one's end must leave that registration alone.
    if (s_Instance.Get() == this) ClearInstance();
}

void CombatEffectsManager::PlayHitEffect(SceneObject* parent, int layer, Vector3 pos, Vector3 dir,
                                         E_ProjectileType /*inProjectileType*/) {
    if (parent != nullptr) {
        // Only a renderer that reports itself unseen suppresses the effect; a parent without a
        // renderer continues to the next test.
        if (const Renderer* renderer = parent->GetComponent<Renderer>();
            renderer != nullptr && !renderer->IsVisible())
            return;
        // A player hit without a PlayerHit template falls through to the pool of the given layer.
        if (parent->GetComponent<ComponentPlayer>() != nullptr && PlayerHit.Template != nullptr) {
            PlayerHit.Play(pos, dir);
            return;
        }
    }
    auto it = HitEffects.find(layer);
    // Layer 5, for example, is not in the map and gets DefaultHit, while 29 gets MetalHit. The
    // fallback depends on the layer alone: a mapped pool without a template plays nothing.
    if (it == HitEffects.end()) it = HitEffects.find(kDefaultLayer);
    if (it != HitEffects.end()) it->second->Play(pos, dir);
}

void CombatEffectsManager::PlayHitEffect(SceneObject* parent, Vector3 pos, Vector3 dir) {
    PlayHitEffect(parent, pos, dir, E_ProjectileType::None);
}

void CombatEffectsManager::PlayHitEffect(SceneObject* parent, Vector3 pos, Vector3 dir,
                                         E_ProjectileType inProjectileType) {
    // The layer is read from parent, so null has to stop here. The overload with an explicit layer
    // accepts null and just skips the visibility and player tests.
    if (parent == nullptr) return;
    PlayHitEffect(parent, parent->Layer(), pos, dir, inProjectileType);
}

}  // namespace game
