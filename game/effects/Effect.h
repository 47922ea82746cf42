#pragma once
// A handle on one playing particle effect instance taken from a ResourceCache. Made with the
// instance, it starts every particle system on it and its children; its owner polls IsActive and
// calls ShutDown when the particles are done, which gives the instance back to its pool.
//
// An effect still playing 10 s after it was spawned (its particles loop, or live that long) warns
// once and from then on counts as inactive, so its owner shuts it down and the instance returns to
// its pool instead of keeping the pool short for the rest of the level.

#include <memory>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ResourceCache;

class Effect {
public:
    // Longest an effect may play before it is cut short, seconds.
    static constexpr float kMaxPlayTime = 10.f;

    // `object` (may be null: the effect is inactive from the start) comes from `cache` (may be
    // null: ShutDown then only deactivates it).
    Effect(SceneObject* object, std::shared_ptr<ResourceCache> cache);
    // The record made new for another spawn, as the constructor would, keeping its memory.
    void Start(SceneObject* object, std::shared_ptr<ResourceCache> cache);

    // True while any particle system is playing or still has live particles, until kMaxPlayTime
    // has passed since the spawn: then the warning "Effect::IsActive() ... effect is taking too
    // long!" is logged (group Quill) and the effect counts as inactive.
    bool IsActive();
    // Stops and clears the particles, deactivates the instance (and so its children) and returns it to
    // its pool. Safe to call more than once and after the instance is gone.
    void ShutDown();

    SceneObject* Object() const { return m_Object.Get(); }
    float SpawnTime() const { return m_SpawnTime; }

private:
    Ref<SceneObject> m_Object;
    std::shared_ptr<ResourceCache> m_Cache;
    std::vector<Ref<engine::ParticleSystem>> m_Gfx;  // on the instance and its children
    float m_SpawnTime = 0.f;                         // seconds since the level was loaded
    bool m_TimedOut = false;
    bool m_ShutDown = false;
};

}  // namespace game
