#pragma once
// A barricade, generator or wall that wears down through a chain of looks (versions), from intact
// to destroyed. Each version holds a share of the hit points; when a blow uses up the share of the
// version on show, that version is hidden, its sound, particle effects and explosion play, the next
// version is shown and the level script hears "Version Destroyed" ("Object Destroyed" when the
// destroyed look, the last version, comes up). A blow destroys one version at most.
//
// An important object is a target of the AI: it is listed among the important objects of the
// mission's current zone while enabled, zombies reserve its attack points ("AttackPoint0",
// "AttackPoint1", ... up to the first missing index) and hit it, the player's own weapons do not
// harm it, and the player repairs it from a RepairDestructibleObject volume.
//
// Level data: {"type": "DestructibleObject", "fields": {"m_IsImportantObject": true, "m_TotalHits":
// 7, "m_Versions": [{"m_Object": {"ref": "Intact"}, "m_Health": 100, "m_Sfx": {"resource": ...},
// "m_Gfx": [{"ref": "Splinters"}]}, {"m_Object": {"ref": "Broken"}, "m_Health": 0}],
// "m_SoundSetup": {"HitSounds": [...]}}}, an AudioSource on the object.

#include <memory>
#include <string_view>
#include <vector>

#include "game/ai/IImportantObject.h"
#include "game/combat/IHitZoneOwner.h"
#include "game/core/IGameZoneChild.h"
#include "game/foundation/Engine.h"

namespace engine {
class AnimationClip;
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Agent;
class AttackPoint;
class GameZoneBase;
class MappingChange;
class NESController;

class DestructibleObject : public Component,
                           public IGameZoneChild_AutoRegister,
                           public IImportantObject,
                           public IHitZoneOwner {
public:
    struct Version {
        Ref<SceneObject> m_Object;  // shown while this version is on show
        float m_Health = 0.f;       // this version's share of the hit points; the last one has 0
        std::shared_ptr<engine::AudioClip> m_Sfx;  // played when the version is destroyed
        std::vector<Ref<SceneObject>> m_Gfx;       // particle effects started when it is destroyed
        std::shared_ptr<Prefab> m_Explosion;       // explosion template, or none
        Ref<Transform> m_ExplosionOrigin;          // none: the version object's own transform
        // Above 0 an absolute damage, below 0 a multiple of the mission's enemy health, 0 keeps the
        // template's damage.
        float m_ExplosionDamage = 0.f;
        float m_ExplosionRadius = 0.f;     // metres of full damage; 0 keeps the template's
        float m_ExplosionRadiusMax = 0.f;  // metres where the damage ends; 0 keeps the template's
    };
    struct SoundInfo {
        // One at random plays on a blow that leaves the version on show standing.
        std::vector<std::shared_ptr<engine::AudioClip>> HitSounds;
    };
    // A destruction effect still playing.
    struct GfxRecord {
        Ref<SceneObject> m_Object;
        std::vector<Ref<engine::ParticleSystem>> m_Effects;
        float m_ActivationTime = 0.f;  // seconds since level load
    };

    // Explosion damage and zombie hits are refused for this many frame updates after a version
    // with an explosion template was destroyed, so the object's own blast breaks no more versions.
    static constexpr int kIgnoreDamageFrames = 2;

    // Hides every version and its effects, sums the hit points, and (important objects) works out
    // the damage multiplier and gathers the attack points. Without versions it logs an error and
    // the object takes no part in the game.
    void Awake() override;
    void Start() override;
    // Plays down the destruction effects, counts down the ignore counter and drops attackers that
    // died or vanished.
    void Update() override;
    // Leaves the zone's important objects when switched off or destroyed.
    void OnDisable() override;
    void OnDestroy() override;

    // ----- IGameZoneChild -----
    // Shows the version on show; an important object joins the important objects of the mission's
    // current zone.
    void Enable() override;
    // Hides the version on show; an important object leaves the zone's important objects.
    void Disable() override;
    bool IsActivatedWithGameZone() const override { return false; }
    // Hides every version and returns to version 0 with all hit points (shown by the next Enable)
    // and frees every attack point.
    void Reset() override;

    // Message "Init" of a placed item: moves the object there, faces it along the item's direction
    // and shows version 0.
    void Init(const Vector3& position, const Vector3& direction);

    SceneObject* GetSceneObject() override { return m_GameObj.Get(); }
    E_ImportantObjectType GetImportantObjectType() const override { return E_ImportantObjectType::DestructibleObject; }
    bool IsAlive() const { return m_RemainingHP > 0.f && !m_GameObj.IsNull(); }
    // The hit points left as a share of all (0..1); 0 for an object without versions.
    float HealthCoef() const;
    // Sets the hit points to `coef` (clamped to 0..1) of all and shows the version whose share
    // holds them; no sound, effect or event. 0 shows the destroyed look.
    void SetState(float coef);
    void SetHealthCoef(float coef) { SetState(coef); }

    // The attack point `agent` holds, or null; for no agent, the first free point (the vision
    // sensor's reachability check).
    AttackPoint* FindAttackPoint(const Agent* agent) const;
    // The node of the point `agent` holds, or null.
    Transform* GetAttackPoint(const Agent* agent) const;
    // Adds the agent (once) and gives it the nearest free point, the first of equally near ones.
    void RegisterAgent(Agent* agent);
    // Removes the agent and frees its point.
    void UnregisterAgent(Agent* agent);
    bool IsAgentRegistered(const Agent* agent) const;
    int GetRegisteredAgentsCount() const;

    // A zombie's blow: subject to the ignore counter.
    void TakeDamage(Agent* attacker, float damage);
    // Blows through the object's hit zones, each times the zone's DamageModifier. Projectiles are
    // marked as processed and not subject to the ignore counter; melee carries no instigator;
    // explosions are subject to the ignore counter.
    void OnHitZoneMeleeDamage(HitZone& zone, MeleeDamageData& Data) override;
    void OnHitZoneProjectileHit(HitZone& zone, Projectile& projectile) override;
    void OnHitZoneRangeDamage(HitZone& zone, Agent* attacker, float damage, const Vector3& impulse, E_WeaponID weaponID,
                              E_WeaponType weaponType) override;

    int CurrentVersion() const { return m_CurrVersion; }
    float RemainingHP() const { return m_RemainingHP; }
    float CurrentVersionHP() const { return m_CurrVersionHP; }
    float TotalHP() const { return m_TotalHP; }
    float DamageMultiplier() const { return m_DmgMultiplier; }
    int IgnoreDamage() const { return m_IgnoreDamage; }
    const std::vector<GfxRecord>& PlayingEffects() const { return m_Gfx; }

    // ----- Level data -----
    bool m_IsImportantObject = false;  // an AI target the player protects and repairs
    std::vector<Version> m_Versions;   // intact first, the destroyed look last
    SoundInfo m_SoundSetup;
    // Clips zombies attack this object with, one drawn per attack; empty: their own destroy attacks.
    std::vector<std::shared_ptr<engine::AnimationClip>> m_AttackAnims;
    // Zombie blows of the mission's base attack strength that destroy the whole object (important
    // objects only).
    int m_TotalHits = 7;

    std::vector<Ref<AttackPoint>> AttackPoints;  // important objects only

private:
    // Applies a blow once it is accepted; see the header comment.
    void AcceptDamage(Agent* instigator, float damage, bool subjectToIgnore);
    void DestroyVersion(Version& version, Agent* instigator);
    void ShowVersion(int index, bool show);
    void Compact();
    void RegisterWithZone();
    void UnregisterFromZone();
    // The life bar: found once, full; then the share of health left.
    void FindLifeBar();
    void ShowLifeBar(float coef);

    bool m_Valid = false;  // has versions
    float m_TotalHP = 0.f;
    float m_RemainingHP = 0.f;
    int m_CurrVersion = 0;
    float m_CurrVersionHP = 0.f;
    float m_DmgMultiplier = 1.f;
    int m_IgnoreDamage = 0;
    Ref<NESController> m_NESController;
    Ref<engine::AudioSource> m_Audio;
    Ref<MappingChange> m_LifeBar;  // the first bar among its children; shows the share of health left
    Ref<SceneObject> m_GameObj;
    std::vector<GfxRecord> m_Gfx;
    std::vector<Ref<Agent>> m_RegisteredAgents;
    Ref<GameZoneBase> m_Zone;  // the zone it registered with
};

}  // namespace game
