#pragma once
// The sentry gun the player places on the ground: a fixed base, a neck that two motors turn
// left-right and up-down with limited speed and range, and a barrel that fires bursts of
// projectiles at the best zombie in its field of view. Its stock of shots is derived from the
// mission's enemy health so that it kills a set number of average zombies; once the stock is spent
// it lowers its barrel, blows up and removes itself.
//
// Template data: {"type": "Turret", "fields": {"m_PartsSettings": {"m_Base": {"ref": ...},
// "m_Neck": {"ref": ...}, "m_Muzzle": {"ref": ...}}, "m_AimSettings": {...}, "m_WpnSettings": {...},
// "m_SndSettings": {...}, "m_Deactivation": {"m_Delay": 1, "m_Destroy": {"ref": "Turret"},
// "m_Explosion": {"resource": "Items/Explosions/Turret"}, ...}}} beside an AudioSource; a
// MappingChange on the object or a child is its ammunition bar.

#include <memory>
#include <vector>

#include "game/combat/E_ProjectileType.h"
#include "game/combat/HitInfo.h"
#include "game/combat/Item.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/foundation/Engine.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class AgentHuman;
class MappingChange;

// A one-axis motor: turns its angle towards a target at a limited speed, within optional limits.
// Angles in radians, speeds in radians per second.
class TurretRotator {
public:
    // Close enough to the target to stop: half a degree.
    static constexpr float ErrorTolerance = 0.008726646f;  // radians

    TurretRotator() = default;
    // `Angle` is brought into one turn; with 0 <= Range < 360 the angle is limited to
    // Angle -/+ Range / 2. The bound is compared with the radian value on purpose: every range a
    // turret gives (at most a full turn, 6.28 rad) is limited, and only a negative one is not.
    TurretRotator(float Angle, float Range, float Speed);

    // Clamped to the limits, then brought within pi of the current angle; active while the motor
    // is farther than ErrorTolerance from it.
    void SetTarget(float angle);
    // Moves by at most Speed x DeltaTime towards the target.
    void Update(float DeltaTime);

    float Angle() const { return m_Current; }
    float AbsDiff() const { return Mathf::Abs(m_Target - m_Current); }
    bool IsActive() const { return m_Active; }
    float TargetAngle() const { return m_Target; }

    bool m_Active = false;
    bool m_AngleLimited = false;
    float m_AngleLimitMax = 0.f;
    float m_AngleLimitMin = 0.f;
    float m_Current = 0.f;
    float m_Speed = 0.f;
    float m_Target = 0.f;
};

class Turret : public Component {
public:
    struct PartsSettings {
        Ref<Transform> m_Base;    // fixed; its forward and up are the reference of every angle
        Ref<Transform> m_Neck;    // turned towards the aim; sight tests start here
        Ref<Transform> m_Muzzle;  // the muzzle flash object; shots start at its position
    };
    struct AimingSettings {
        float m_HRange = 140.f;            // degrees, centred on the base's forward
        float m_HSpeed = 40.f;             // degrees per second
        float m_VRange = 80.f;             // degrees, centred on the base's horizon
        float m_VSpeed = 30.f;             // degrees per second
        float m_FOV = 60.f;                // full angle in which targets are taken, degrees
        float m_InSightsTolerance = 4.f;   // fires below this angle between aim and target, degrees
        float m_TargetLostTimeout = 2.f;   // seconds without sight before another target is chosen
    };
    struct WpnSettings {
        int m_AmmoClip = 20;               // shots per clip
        float m_AverageKilledSec = 2.f;    // seconds of fire that kill one zombie of enemy health
        float m_AverageKilledNum = 10.f;   // zombies of that health the whole stock kills
        float m_FireRate = 0.1f;           // seconds between shots
        float m_FireEffectTime = 0.08f;    // seconds the muzzle flash stays
        float m_ReloadDelay = 2.f;         // seconds to reload a clip
        float m_Dispersion = 0.05f;        // half-angle of the shot cone, degrees
        float m_RangeEffective = 20.f;     // metres of full damage
        float m_RangeMaximal = 30.f;       // target range and the shots' reach, metres
        float m_ProjSpeed = 100.f;         // metres per second
        float m_ProjImpuls = 0.f;
        E_ProjectileType m_ProjType = E_ProjectileType::MG;
    };
    struct SoundsSettings {
        Ref<AudioSource> m_SpecFireAudioSrc;  // for the shots; none: the aiming source
        std::shared_ptr<AudioClip> m_Fire, m_AimingStart, m_AimingLoop, m_AimingStop;
    };
    struct DeactivationSettings {
        float m_Delay = 0.f;                  // seconds at rest before the blast
        Ref<SceneObject> m_Destroy;           // removed at the end
        std::shared_ptr<Prefab> m_Explosion;  // from the mission's pool; none: no blast
        Ref<Transform> m_ExplosionOrigin;     // none: the base
        float m_ExplosionDamageCoef = 0.f;    // x the mission's enemy health; 0 keeps the template's
        float m_ExplosionRadius = 0.f;        // full-damage radius, metres; 0 keeps the template's
        float m_ExplosionRadiusMax = 0.f;     // outer radius, metres; 0 keeps the template's
    };
    struct TargetData {
        Ref<AgentHuman> m_Agent;
        Vector3 m_LastVisiblePos;
        float m_LastVisibleTime = 0.f;  // seconds since the level was loaded
        bool m_InFOV = false, m_InSights = false, m_InRange = false, m_IsVisible = false;
    };
    enum class E_AimPhase { Idle = 0, Starting = 1, InProgress = 2, Stopping = 3 };

    // The muzzle flash's random roll and scale change.
    static constexpr float MuzzleRotLimit = 8.f;  // degrees
    static constexpr float MuzzleScaleLimit = 0.05f;
    // The motors count as still below this difference, and the aiming sound starts only after
    // they have turned this long.
    static constexpr float kStillAngle = 0.01745329f;  // radians, one degree
    static constexpr float kMovingAfter = 0.1f;        // seconds

    // "Init" from the placing item: owner, position, the owner's rotation, the placement sound.
    void Init(const Item::InitData& Data);
    // Motors, thresholds, shot settings, stock, bar and navigation agent.
    void Start() override;
    // Aiming; targeting and reloading while any shot is left; shooting. Nothing before "Init": a
    // copy shown in a hand before the placement never acts.
    void Update() override;
    void OnDestroy() override;

    virtual bool IsTargetValid(const AgentHuman& t) const;
    // No solid contact between the neck and t's aim point but zombies' body-part zones.
    virtual bool IsTargetVisible(const AgentHuman& t);
    bool OutOfAmmo() const { return m_AmmoRemaining == 0 && m_AmmoClip == 0; }
    // The delayed end: the blast from the mission's pool and the removal.
    void OnDeactivation();

    // The steps of a frame, in their order.
    void UpdateAiming(float dt);
    void UpdateTarget(float now);
    void SelectTarget(float now);
    void UpdateReload(float dt);
    void UpdateShooting(float dt);
    void ShootAtTarget();
    void ChangeAimPhase(E_AimPhase phase);

    // The damage of one shot for enemy health H: H / m_AverageKilledSec x m_FireRate; the stock
    // m_AverageKilledNum x H / damage rounded up. A damage that is not a positive finite number
    // (health or fire rate 0) gives no stock.
    static float ShotDamage(const WpnSettings& settings, int enemyHealth);
    static int Stock(const WpnSettings& settings, int enemyHealth);
    // A candidate's score from the cosine c between aim and candidate and its distance (metres)
    // within `range`: (c + 1) / 2 + (1 - distance / range) x 3, so nearness weighs up to 3 and
    // alignment up to 1.
    static float Score(float c, float distance, float range);

    const TargetData& Target() const { return m_Target; }
    const TurretRotator& HMotor() const { return m_HMotor; }
    const TurretRotator& VMotor() const { return m_VMotor; }
    const Vector3& AimDir() const { return m_AimDir; }
    int AmmoTotal() const { return m_AmmoTotal; }
    int AmmoRemaining() const { return m_AmmoRemaining; }
    int AmmoInClip() const { return m_AmmoClip; }
    float ReloadTime() const { return m_ReloadTime; }
    bool Deactivated() const { return m_Deactivated; }
    E_AimPhase AimPhase() const { return m_AimPhase; }
    const ProjectileInitSettings& ProjInitSettings() const { return m_ProjInitSettings; }
    AgentHuman* TurretOwner() const;
    MappingChange* LifeBar() const;

    // ----- Template values -----
    PartsSettings m_PartsSettings;
    AimingSettings m_AimSettings;
    WpnSettings m_WpnSettings;
    SoundsSettings m_SndSettings;
    DeactivationSettings m_Deactivation;

private:
    const Transform& BaseTransform() const;
    Vector3 NeckPosition() const;
    bool AnyAmmoLeft() const { return m_AmmoClip > 0 || m_AmmoRemaining > 0; }
    // Whether a collider belongs to the turret's own objects (they never hide a target).
    bool IsOwnCollider(const Collider* collider) const;
    void SetMuzzleVisible(bool visible);

    Ref<AgentHuman> m_Owner;
    bool m_Placed = false;  // "Init" received
    TurretRotator m_HMotor, m_VMotor;
    float m_InitHAngle = 0.f, m_InitVAngle = 0.f;  // radians
    Vector3 m_AimDir = Vector3::Forward();
    float m_ThresholdInFOV = 0.f;
    float m_ThresholdInSight = 0.f;
    TargetData m_Target;
    ProjectileInitSettings m_ProjInitSettings;
    int m_AmmoTotal = 0, m_AmmoRemaining = 0, m_AmmoClip = 0;
    float m_NextShotTime = 0.f, m_ReloadTime = 0.f, m_ShotEffectTime = 0.f;  // seconds
    E_AimPhase m_AimPhase = E_AimPhase::Idle;
    float tm = 0.f;  // seconds the motors have been turning
    bool m_Deactivated = false;
    bool m_DeactivationScheduled = false;
    Vector3 m_MuzzleOriginalRot, m_MuzzleOriginalScale;
    Ref<MappingChange> m_LifeBar;
    Ref<AudioSource> m_Audio, m_AudioFire;
    Ref<engine::NavMeshAgent> m_NavMeshAgent;
    std::vector<HitInfo> m_Hits;  // the sight test's contacts, kept to cast without allocating
};

}  // namespace game
