#pragma once
// A hand weapon of the player: one weapon template carries one component of a kind derived from
// this class (WeaponPistol, WeaponSMG, WeaponMachineGun, WeaponAttackRifle, WeaponShotgun,
// WeaponMelee). It holds the values of one upgrade level of the weapon's settings record, its clip
// and reserve, and two stamps on the level clock that pace the fire cycle: `Busy` (no shot, reload
// or weapon change before it) and `Firing` (the weapon counts as firing until it). A shot asks the
// projectile manager for projectiles along the camera's view, steered to the aim target and spread
// within the dispersion cone.
//
// The level clock is the time manager's real-time clock since the level loaded, so fire rate and
// reload time keep their real length in slow motion; arming and disarming are shortened by the
// time scale. Instances come from the weapon pool (WeaponManager), which initialises them each
// time it hands one out.
//
// Level data: {"type": "WeaponPistol", "fields": {"PlayerAnimsSetup": {"Fire": "Colt1911_Fire", ...},
// "WeaponAnimsSetup": {"Fire": "Fire", ...}, "SoundsSetup": {"Reload": {"resource": ...},
// "SoundFire": [...]}, "Muzzle": {"ref": "Colt1911/Muzzle/Flash"}, "Shells": null}}.

#include <memory>
#include <string>
#include <vector>

#include "game/characters/PlayerAnimsSetup.h"
#include "game/combat/CollisionUtils.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/combat/ProjectileInitSettings.h"
#include "game/combat/WeaponSettings.h"
#include "game/foundation/Engine.h"
#include "game/playerdata/E_UpgradeLevel.h"

namespace game {

class AgentHuman;
class HitZone;

class WeaponBase : public Component {
public:
    // A reserve of this many shots never runs out.
    static constexpr int kUnlimited = -1;
    // Metres behind the camera from which shots start.
    static constexpr float ShotPosOffset = 0.55f;
    // Seconds a shot keeps the weapon counting as firing beyond its fire time.
    static constexpr float kFiringExtra = 0.066f;

    // The owner's body clips for this weapon, by name on the owner's clip player.
    using PlayerAnimsInfo = game::PlayerAnimsSetup;
    // The weapon model's own clips, by name on the weapon's clip player; each may be empty.
    struct WeaponAnimsInfo {
        std::string Run, Walk, Idle, Fire, Reload, Arm, Disarm;
    };
    struct SoundsInfo {
        std::shared_ptr<AudioClip> Arm, Disarm, Reload;  // each may be null
        // The kinds give the entries roles of their own (spin-up, idle loop); the base picks any.
        std::vector<std::shared_ptr<AudioClip>> SoundFire;
    };

    // ----- Entry points -----
    void OnDestroy() override;
    // The animation compensation: in slow motion the weapon's and its owner's clips keep real-time
    // speed; the frame after slow motion ends sets them back to 1.
    void LateUpdate() override;

    // ----- Cycle (the kinds override some) -----
    // Settings record of `id` and entry `upgrade` of its table, a full clip and reserve, the shot
    // record. An id without a record or with an empty table logs an error and leaves the weapon
    // uninitialised (IsInitialized false); a level beyond the table uses its last entry, warned.
    virtual void Initialize(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModificator);
    // -1 refills clip and reserve; otherwise the shots go into the reserve (into the clip for a
    // weapon without reserve) up to its limit, and a weapon of the player that is not in hand
    // reloads at once.
    virtual void AddAmmo(int ammo);
    // Owner and the lengths of its Reload, Arm and Disarm clips.
    virtual void AddToOwner(AgentHuman* owner);
    virtual void RemoveFromOwner();
    // The direction to shoot along: to the aim target when there is one (not normalised), else the
    // camera's forward direction.
    virtual Vector3 ComputeAimAssistDir(bool& targetFound, CollisionUtils::HitData& hitData);
    virtual void DecreaseAmmo();
    // Nothing on an empty clip or a busy weapon; else sound, projectile, muzzle flash, shell, the
    // weapon's Fire clip, one shot less, busy and firing for FireTime, the zone's enemies hear it.
    virtual void Fire();
    // Whether the holder may fire through an attack action; false while a spin-up is due.
    virtual bool FireStartupDone() { return true; }
    virtual void PlaySoundFire();
    // Reload sound on the owner, shots moved from the reserve at once, busy for TimeReload.
    virtual void Reload();
    // Both stamps cleared, clip and reserve filled, hidden. Nothing calls it.
    virtual void Reset();
    // A random unit direction within FinalDispersion degrees of `baseDir`.
    virtual Vector3 ShotDirWithDispersion(const Vector3& baseDir);
    virtual void SpawnProjectile();
    // Hides a shot's muzzle flash within 0.05 s and stops the shell emitter's own emission.
    virtual Routine UpdateFireEffect();
    virtual void WeaponArm();
    virtual void WeaponDisArm();
    virtual void WeaponHide(bool unlink);
    virtual void WeaponShow(Transform* linkTo, bool relink);
    virtual bool IsFull() const;

    // ----- Properties -----
    bool IsInitialized() const { return m_Initialized; }
    E_WeaponID WeaponID() const;
    E_WeaponType WeaponType() const;
    int ClipAmmo() const { return _AmmoInClip; }
    // Clamped to 0..MaxAmmoInClip.
    void SetClipAmmo(int value);
    // -1 for an unlimited reserve.
    int WeaponAmmo() const { return _AmmoInWeapon; }
    // Clamped to 0..MaxAmmoInWeapon; an unlimited limit takes the value as it is.
    void SetWeaponAmmo(int value);
    int MaxAmmoInClip() const { return SettingsData.MaxAmmoInClip; }
    // The settings' reserve scaled with the clip by AmmoModificator: floor(m*r + (m-1)*c); -1
    // (unlimited) and 0 (none) as they are.
    int MaxAmmoInWeapon() const;
    // Shots left in clip or reserve; always for an unlimited reserve.
    bool HasAnyAmmo() const;
    bool IsCriticalAmmo() const { return SettingsData.CriticalAmmo >= static_cast<float>(_AmmoInClip); }
    bool IsFullyLoaded() const { return _AmmoInClip == MaxAmmoInClip(); }
    bool IsFullAuto() const;
    float FireTime() const { return SettingsData.FireTime; }
    float EffectiveRange() const { return SettingsData.EffectiveRange; }
    float MaxRange() const { return SettingsData.MaxRange; }
    bool CanAim() const;
    float GetIronSightFov() const;
    bool IronSightCrosshair() const;
    // Both counts as given, unclamped (the in-level ammunition purchase).
    void SetAmmo(int ammoInClip, int ammoInWeapon);
    // Moves reserve shots into the clip; an unlimited reserve fills it.
    void ReloadClip();
    bool IsBusy() const;
    void SetBusy(float busyTime);
    bool IsFiring() const;
    void SetFiring(float busyTime);
    // Shows or hides the weapon with its children and effects; the flash is always hidden.
    void ShowWeapon(bool show);
    Vector3 ShotPos() const;
    Vector3 ShotDir() const;
    float MoveDispersion() const { return _MoveDispersion; }
    float ShootDispersion() const { return _ShootDispersion; }
    // `value` 0..1 of full movement or sustained fire; stored in degrees.
    void SetMoveDispersion(float value) { _MoveDispersion = value * SettingsData.DispersionAddMove; }
    void SetShootDispersion(float value) { _ShootDispersion = value * SettingsData.DispersionAddShoot; }
    // Degrees: base + movement + shooting, halved while the owner aims through the iron sight.
    float FinalDispersion() const;
    // The aim search along `ray`, ignoring the owner's own object: the first solid thing within 40 m,
    // a 0.4 m sphere over 13 m and, when that finds nothing, a 0.52 m sphere from 12.9 m to 38.9 m;
    // the nearest accepted one wins (the lower search on a tie). True when a proper target was
    // found; `hitOnlyWithAimAssistent` when the winner came from a sphere.
    bool GetAimTarget(const engine::Ray& ray, CollisionUtils::HitData& hitData, bool& hitOnlyWithAimAssistent);
    // The judge of the aim search: no trigger; a hit zone on a living agent or on an object that is
    // no agent.
    static bool IsProperHit(const engine::RaycastHit& hit, HitZone* zoneHit);
    static float GetDistance(const engine::Ray& ray, const CollisionUtils::HitData& hitData);
    // 1 up to EffectiveRange, 0 from MaxRange, linear between.
    float DamageByRangeRatio(float distance) const;
    AgentHuman* Owner() const;

    // ----- Set on the component -----
    PlayerAnimsInfo PlayerAnimsSetup;
    WeaponAnimsInfo WeaponAnimsSetup;
    SoundsInfo SoundsSetup;
    Ref<SceneObject> Muzzle;          // the flash, shown briefly at each shot; may be null
    Ref<engine::ParticleSystem> Shells;  // one particle per shot; cleared below the High grade

    // ----- Set by the cycle -----
    bool UpdateAnimations = false;
    float TimeReload = 0.f;  // seconds: the owner's Reload clip
    float TimeDisarm = 0.f;  // seconds: the owner's Disarm clip
    float TimeArm = 0.f;     // seconds: the owner's Arm clip
    WeaponSettings::Data SettingsData;  // the chosen upgrade level's values
    Ref<WeaponSettings> Settings;
    ProjectileInitSettings InitProjSettings;  // handed to every projectile this weapon fires
    float Firing = 0.f;  // level clock
    float Busy = 0.f;    // level clock
    Ref<AudioSource> Audio;
    Ref<engine::Animation> Animation;
    float AmmoModificator = 1.f;

protected:
    // Only the kinds are made (the class is abstract in data too).
    WeaponBase() = default;

    // Real seconds of this frame (the time manager's when there is one).
    static float RealDeltaTime();
    // The weapon's clip `name` when its clip player holds it; null otherwise.
    engine::AnimationState* WeaponClip(const std::string& name) const;
    // Stops `clip` when it plays and plays it from the start.
    void RestartWeaponClip(const std::string& name) const;
    // Stops the weapon's audio source when it plays, gives it `clip` when it holds another, plays.
    void PlayOnWeaponAudio(const std::shared_ptr<AudioClip>& clip, bool setLoop, bool loop) const;
    // The owner plays `clip` once on its own audio source over whatever plays.
    void PlayOnOwner(const std::shared_ptr<AudioClip>& clip) const;

    int _AmmoInClip = 0;
    float _ShootDispersion = 0.f;  // degrees
    float _MoveDispersion = 0.f;   // degrees
    int _AmmoInWeapon = 0;

private:
    static float LevelClock();
    float OwnerClipLength(const std::string& name) const;

    Ref<AgentHuman> m_Owner;
    bool m_Initialized = false;
};

}  // namespace game
