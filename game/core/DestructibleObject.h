#pragma once
// A barricade or other level object that zombies break down. It is an important object of the
// current game zone while it is enabled (the vision sensor picks it as a target), and it hands the
// attack points below it to the zombies that take it as their target, one zombie per point.
//
// This holds what the AI needs of such an object: its hit points, its attack points and the
// registered attackers, and the health ratio the protect objective reads. Level data:
// {"type": "DestructibleObject", "fields": {"Health": 100, "m_IsImportantObject": true}} with
// AttackPoint children.

#include <memory>
#include <vector>

#include "game/ai/IImportantObject.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/foundation/Engine.h"

namespace engine {
class AnimationClip;
}  // namespace engine

namespace game {

class Agent;
class AttackPoint;
class GameZoneBase;

class DestructibleObject : public Component, public IImportantObject, public IHitZoneOwner {
public:
    // Gathers the attack points below the object.
    void Awake() override;
    // Registers with the mission's current game zone (unregisters from it when disabled).
    void OnEnable() override;
    void OnDisable() override;
    // Level-script actions and the protect objective: register with (unregister from) the mission's
    // current game zone, as being switched on (off) does.
    void Enable();
    void Disable();

    SceneObject* GetSceneObject() override { return &Owner(); }
    E_ImportantObjectType GetImportantObjectType() const override { return E_ImportantObjectType::DestructibleObject; }
    bool IsAlive() const { return Health > 0.f; }
    // The hit points left as a share of those the object started with (0..1); 0 for an object that
    // started without any.
    float HealthCoef() const;

    // The first attack point held by `agent`; with none, the first free one; null when none fits.
    AttackPoint* FindAttackPoint(const Agent* agent) const;
    // The node of the point `agent` holds, or null.
    Transform* GetAttackPoint(const Agent* agent) const;
    // Adds the agent (once) and gives it the nearest free point, the first of equally near ones.
    void RegisterAgent(Agent* agent);
    // Removes the agent and frees its point.
    void UnregisterAgent(Agent* agent);
    int GetRegisteredAgentsCount() const;
    // A blow from `attacker`: the health falls by `damage`, not below 0. (Versions, effects and
    // the object's destruction join with the level objects' damage handling.)
    void TakeDamage(Agent* attacker, float damage);

    // Blows through the object's hit zones: each deals its damage times the zone's DamageModifier;
    // a projectile is marked as processed.
    void OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) override;
    void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) override;
    void OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& impulse, E_WeaponID weaponID,
                              E_WeaponType weaponType) override;

    float Health = 100.f;  // hit points; broken at 0 or below
    bool m_IsImportantObject = false;  // an object the level asks the player to protect
    // Clips zombies attack this object with, one drawn per attack; empty: their own destroy attacks.
    std::vector<std::shared_ptr<engine::AnimationClip>> m_AttackAnims;
    std::vector<Ref<AttackPoint>> AttackPoints;

private:
    void Compact();
    void RegisterWithZone();
    void UnregisterFromZone();

    float m_TotalHP = 0.f;  // Health when the object was created

    std::vector<Ref<Agent>> m_RegisteredAgents;
    Ref<GameZoneBase> m_Zone;  // the zone it registered with
};

}  // namespace game
