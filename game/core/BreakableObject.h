#pragma once
// A prop with health that plays a break animation and timed sounds when a shot takes it below 0
// health (a hit leaving exactly 0 does not). The sounds run on the mission, so they outlive the
// prop's own routines; a sound with a Parent is moved under it at once. A broken prop ignores
// further hits; Reset shows the unbroken pose again (its health is not restored).
//
// Level data: {"type": "HitObject", "fields": {"Health": 20, "AnimBreak": {"resource": ...},
// "Sounds": [{"Audio": {"ref": "Crate", "component": "AudioSource"}, "Delay": 0, "Life": 2}]}}.

#include <memory>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioSource;
}  // namespace engine

namespace game {

class Projectile;

class BreakableObject : public Component {
public:
    struct InteractionParticle {
        float Delay = 0.f;
        bool LinkOnRoot = false;
    };
    struct InteractionSound {
        Ref<engine::AudioSource> Audio;
        float Delay = 0.f;  // seconds after the break
        float Life = 0.f;   // seconds it plays
        Ref<Transform> Parent;
    };

    // Caches the object, its root and animation (played once).
    void Initialize();

    void OnProjectileHit(Projectile* projectile);
    void TakeHit(float damage);

    virtual void Break();
    virtual void OnDone() {}
    virtual void OnStart() {}
    virtual void Reset();
    void Enable();
    void Disable();
    bool IsActive() const { return Active; }
    Vector3 Position() const;

    // ----- Level data -----
    float Health = 0.f;
    std::shared_ptr<engine::AnimationClip> AnimBreak;
    std::vector<InteractionParticle> Emitters;  // kept with the data; not read
    std::vector<InteractionSound> Sounds;

    bool Active = true;

protected:
    Ref<engine::Animation> m_Animation;
    Ref<Transform> Root;
};

// The usable form, which initialises itself when created.
class HitObject : public BreakableObject {
public:
    void Awake() override { Initialize(); }
    void OnDone() override {}

    Ref<SceneObject> InteractionObject;  // kept with the data; not read
    Ref<SceneObject> Owner_;             // kept with the data; not read
};

}  // namespace game
