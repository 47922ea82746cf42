#pragma once
// A thrown grenade: a physics body of its own, made for one throw. It bounces (the first three
// contacts of a throw sound), explodes when its fuse runs out or when it strikes a target (a
// zombie whose blackboard lets grenades explode on it, or an object with a hit zone and no agent),
// and is listed in its zone's important objects from the throw until it is gone, so that zombies
// flee it or, as a bait grenade, are drawn to it. Its thrower's own contacts are ignored, and
// neither its own nor its thrower's node blocks its blast.
//
// Template data: {"type": "ProjectileGrenadeFrag", "fields": {"Speed": 12, "DamageCoef": 2,
// "m_Explosion": {"resource": "Items/Explosions/GrenadeFrag"}, "m_ExplosionDelay": 3,
// "m_ImportantObjectType": "Grenade"}} beside a rigid body and a collider.

#include <memory>

#include "game/ai/IImportantObject.h"
#include "game/combat/Item.h"
#include "game/combat/ThrownBody.h"
#include "game/foundation/Engine.h"

namespace game {

class GameZoneBase;

class ProjectileGrenadeFrag : public Component, public IImportantObject {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // "Init": the throw.
    void Init(const Item::InitData& data);
    // "Explode": the blast (an explosion of m_Explosion from the mission's pools) and the end of
    // the grenade.
    void Explode();

    SceneObject* GetSceneObject() override { return &Owner(); }
    E_ImportantObjectType GetImportantObjectType() const override { return m_ImportantObjectType; }

    const ThrownBody& Thrown() const { return m_Thrown; }
    AgentHuman* Thrower() const { return m_Thrown.Owner(); }

    int m_HitSoundLimit = 3;
    float Speed = 10.f;      // m/s at launch
    float DamageCoef = 1.f;  // blast damage, times the mission's enemy health
    E_ImportantObjectType m_ImportantObjectType = E_ImportantObjectType::Grenade;
    std::shared_ptr<Prefab> m_Explosion;
    Vector3 m_ExplosionOffset;
    float m_ExplosionDelay = 5.f;  // seconds of fuse
    bool m_ExplodeOnHit = true;
    Ref<Collider> m_WaterVolume;  // set by no code

protected:
    // The rules of a contact start; the sticky grenade replaces them.
    virtual void OnContact(const engine::Collision& collision);

    ThrownBody m_Thrown;

private:
    Ref<GameZoneBase> m_Zone;  // where it registered
    bool m_Exploded = false;
};

}  // namespace game
