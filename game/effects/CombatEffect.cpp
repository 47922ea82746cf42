/*
 * Moves effect instances between two lists: Cache holds the free ones and InUse the ones waiting
 * for their particles to die. Play takes from the first and files into the second; Get hands an
 * instance out of both until Return files it. Recycle is the one way back to Cache, so the owner
 * must call it regularly, or Take will keep growing the pool.
 */
#include "game/effects/CombatEffect.h"

#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

// A system that has stopped but still has particles counts as alive. An instance with no emitters
// left is never alive, so the next Recycle frees it.
bool AnyAlive(const CacheData& c) {
    for (const Ref<engine::ParticleSystem>& system : c.Emitters) {
        const engine::ParticleSystem* s = system.Get();
        if (s != nullptr && (s->IsPlaying() || s->ParticleCount() > 0)) return true;
    }
    return false;
}

}  // namespace

void CombatEffect::Init(int count) {
    if (Template == nullptr) return;
    for (int i = 0; i < count; ++i) {
        SceneObject& instance = Instantiate(*Template);
        CacheData c;
        c.Object = &instance;
        for (engine::ParticleSystem* system : instance.GetComponentsInChildren<engine::ParticleSystem>(true))
            c.Emitters.emplace_back(system);
        c.Trans = &instance.GetTransform();
        instance.SetActive(false);
        Cache.Enqueue(std::move(c));
        // Counts instances made, not those still existing: a destroyed instance does not lower it.
        ++m_Made;
    }
}

CacheData CombatEffect::Take() {
    // Instances destroyed while free (by a scene that went) are skipped.
    while (!Cache.IsEmpty()) {
        CacheData c = Cache.Dequeue();
        if (!c.Object.IsNull()) return c;
    }
    // Growth adds two instances: one is handed out below and the other stays free. Without a
    // template Init adds nothing, and the empty result tells the caller so.
    Init(kGrowth);
    while (!Cache.IsEmpty()) {
        CacheData c = Cache.Dequeue();
        if (!c.Object.IsNull()) return c;
    }
    return {};
}

void CombatEffect::Play(Vector3 pos, Vector3 dir) {
    CacheData c = Take();
    SceneObject* object = c.Object.Get();
    if (object == nullptr) return;
    object->SetActive(true);
    Temp = Quaternion::LookRotation(dir);
    object->GetTransform().SetPositionAndRotation(pos, Temp);
    // Emitters already includes the systems on the children, so each is started individually.
    for (const Ref<engine::ParticleSystem>& system : c.Emitters)
        if (engine::ParticleSystem* s = system.Get()) s->Play(false);
    InUse.push_back(std::move(c));
}

CacheData CombatEffect::Get() {
    return Take();
}

void CombatEffect::Return(CacheData c) {
    if (c.Object.IsNull()) return;
    InUse.push_back(std::move(c));
}

void CombatEffect::Recycle() {
    // Walking backwards keeps erase from skipping entries: removing index 1 of 3 shifts index 2
    // down, and that one has been visited.
    for (size_t i = InUse.size(); i-- > 0;) {
        CacheData& c = InUse[i];
        SceneObject* object = c.Object.Get();
        if (object != nullptr && AnyAlive(c)) continue;
        if (object != nullptr) {
            // A caller that took the instance with Get may have attached it to another object;
            // detaching keeps a free instance from moving or being destroyed with it.
            object->GetTransform().SetParent(nullptr);
            object->SetActive(false);
            Cache.Enqueue(std::move(c));
        }
        InUse.erase(InUse.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CombatEffect::Drop() {
    Cache.Clear();
    InUse.clear();
    m_Made = 0;
}

}  // namespace game
