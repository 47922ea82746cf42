/*
 * Runs one pooled particle instance from start to return. Start resets the record and plays the
 * systems, the owner polls IsActive, and ShutDown hands the instance back. The object is held by
 * Ref because it may be destroyed meanwhile, which also makes the effect inactive.
 */
#include "game/effects/Effect.h"

#include "engine/render/ParticleSystem.h"
#include "game/foundation/Log.h"
#include "game/foundation/ResourceCache.h"

namespace game {

Effect::Effect(SceneObject* object, std::shared_ptr<ResourceCache> cache) { Start(object, std::move(cache)); }

void Effect::Start(SceneObject* object, std::shared_ptr<ResourceCache> cache) {
    m_Object = object;
    m_Cache = std::move(cache);
    m_SpawnTime = Time::TimeSinceLevelLoad();
    m_TimedOut = false;
    m_ShutDown = false;
    m_Gfx.clear();
    if (object == nullptr) return;
    // This scratch list keeps its memory between calls; the lasting handles go into m_Gfx.
    thread_local std::vector<engine::ParticleSystem*> systems;
    object->GetComponentsInChildren<engine::ParticleSystem>(systems, true);
    for (engine::ParticleSystem* system : systems) {
        m_Gfx.emplace_back(system);
        system->Play(false);
    }
}

bool Effect::IsActive() {
    if (m_TimedOut || m_ShutDown || m_Object.IsNull()) return false;
    bool active = false;
    for (const Ref<engine::ParticleSystem>& system : m_Gfx) {
        const engine::ParticleSystem* s = system.Get();
        if (s != nullptr && (s->IsPlaying() || s->ParticleCount() > 0)) {
            active = true;
            break;
        }
    }
    // Spawned at 12 s and still alive at 22.5 s, the effect has run 10.5 s and is cut off.
    // m_TimedOut then answers later polls at the top, so the warning is not repeated.
    if (active && Time::TimeSinceLevelLoad() - m_SpawnTime > kMaxPlayTime) {
        Log::Warning(E_LogGroup::Quill, "Effect::IsActive() ... effect is taking too long!");
        m_TimedOut = true;
        return false;
    }
    return active;
}

void Effect::ShutDown() {
    if (m_ShutDown) return;
    // Set before the work so that a second call cannot return the same instance to the pool twice.
    m_ShutDown = true;
    SceneObject* object = m_Object.Get();
    if (object == nullptr) return;
    for (const Ref<engine::ParticleSystem>& system : m_Gfx) {
        if (engine::ParticleSystem* s = system.Get()) {
            s->Stop(false);
            s->Clear(false);
        }
    }
    // The root alone: its children go inactive with it and keep their own flags for the next use.
    object->SetActive(false);
    // The return comes last, when the instance is already cleared and inactive and can be handed
    // out again.
    if (m_Cache != nullptr) m_Cache->Return(object);
}

}  // namespace game
