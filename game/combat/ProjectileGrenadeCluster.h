#pragma once
// A thrown grenade that, on its fuse or on striking a target, releases one child grenade per
// direct child node of its object (each thrown from its node along the node's forward axis, with
// the cluster's thrower as theirs) and plays its activation effects. It has no blast of its own.
// Once released it hides, and it is removed in the first frame in which none of its activation
// effects plays any more.
//
// Template data: {"type": "ProjectileGrenadeCluster", "fields": {"m_ChildPrefab": {"resource":
// "Items/GrenadeClusterChild"}, "m_ActivationEffect": [{"ref": ..., "component": "ParticleSystem"}],
// "m_ActivationDelay": 2, "Speed": 10}} beside a rigid body and a collider.

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/combat/Item.h"
#include "game/combat/ThrownBody.h"
#include "game/foundation/Engine.h"

namespace game {

class ProjectileGrenadeCluster : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // "Init": the throw.
    void Init(const Item::InitData& data);
    // "Explode": the release of the children.
    void Explode();

    bool Released() const { return m_Released; }
    const ThrownBody& Thrown() const { return m_Thrown; }

    std::shared_ptr<Prefab> m_ChildPrefab;
    std::vector<Ref<engine::ParticleSystem>> m_ActivationEffect;
    float m_ActivationDelay = 5.f;  // seconds of fuse
    int m_HitSoundLimit = 3;
    float Speed = 10.f;  // m/s at launch
    Ref<Collider> m_WaterVolume;  // set by no code

private:
    bool EffectsPlaying() const;

    ThrownBody m_Thrown;
    bool m_Released = false;
};

}  // namespace game
