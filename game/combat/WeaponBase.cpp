/*
 * Runs one hand weapon from setup to shot. Initialize copies one upgrade level's values into the
 * weapon, and AddToOwner then reads the reload, arm and disarm times from the owner's body clips,
 * so binding comes before those times mean anything. A shot passes from Fire through
 * SpawnProjectile and the aim search to the projectile manager, then spends ammunition and sets
 * the two time stamps that hold back the next shot. LateUpdate and the UpdateFireEffect routine
 * work beside this, one matching clip speeds to slow motion, the other putting out the flash that
 * Fire lights.
 */
#include "game/combat/WeaponBase.h"

#include <algorithm>
#include <cmath>

#include "game/ai/E_EventTypes.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentWeapons.h"
#include "game/combat/HitZone.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/core/Game.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/core/TimeManager.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/MathUtils.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

constexpr float kEnemyFireRadius = 30.f;    // metres: the zone's enemies that hear a shot
constexpr float kEnemyFireLifetime = 10.f;  // seconds they remember it
constexpr int kMuzzleRollDegrees = 50;      // the flash turns by 0..49 whole degrees each shot
constexpr float kMuzzleFlashTime = 0.05f;   // seconds at most before a shot's flash goes
constexpr float kFrameTimeZero = 1e-6f;     // seconds: a game frame time that counts as stopped
constexpr float kSlowMotionGap = 0.001f;    // seconds between real and game frame time
// The aim search: metres along the view, sphere radii in metres.
constexpr float kAimRayDistance = 40.f;
constexpr float kAimNearDistance = 13.f;
constexpr float kAimNearRadius = 0.4f;
constexpr float kAimFarDistance = 26.f;
constexpr float kAimFarRadius = 0.52f;
constexpr float kAimFarOffset = 12.9f;
// Start value of the nearest-hit search, far beyond the reach of the three searches, so the first
// hit found replaces it.
constexpr float kNoTarget = 1000000.f;

const auto s_weaponAnims = RecordType<WeaponBase::WeaponAnimsInfo>("WeaponBase.WeaponAnimsInfo")
                               .Field("Run", &WeaponBase::WeaponAnimsInfo::Run)
                               .Field("Walk", &WeaponBase::WeaponAnimsInfo::Walk)
                               .Field("Idle", &WeaponBase::WeaponAnimsInfo::Idle)
                               .Field("Fire", &WeaponBase::WeaponAnimsInfo::Fire)
                               .Field("Reload", &WeaponBase::WeaponAnimsInfo::Reload)
                               .Field("Arm", &WeaponBase::WeaponAnimsInfo::Arm)
                               .Field("Disarm", &WeaponBase::WeaponAnimsInfo::Disarm);

const auto s_sounds = RecordType<WeaponBase::SoundsInfo>("WeaponBase.SoundsInfo")
                          .Field("Arm", &WeaponBase::SoundsInfo::Arm)
                          .Field("Disarm", &WeaponBase::SoundsInfo::Disarm)
                          .Field("Reload", &WeaponBase::SoundsInfo::Reload)
                          .Field("SoundFire", &WeaponBase::SoundsInfo::SoundFire);

const auto s_type = ComponentType<WeaponBase>("WeaponBase")
                        .Field("PlayerAnimsSetup", &WeaponBase::PlayerAnimsSetup)
                        .Field("WeaponAnimsSetup", &WeaponBase::WeaponAnimsSetup)
                        .Field("SoundsSetup", &WeaponBase::SoundsSetup)
                        .Field("Muzzle", &WeaponBase::Muzzle)
                        .Field("Shells", &WeaponBase::Shells);

// Real over game frame time: 1 at normal speed, 1 / time scale in slow motion, 1 while stopped.
float SlowMotionRatio(float real) {
    const float game = Time::DeltaTime();
    // A real frame of 0.016 s over a game frame of 0.004 s gives 4. The first test keeps a stopped
    // game from dividing by zero; the second keeps a zero real time from giving 0, which would
    // freeze the clips and, as a divisor in WeaponArm, break the busy time.
    return game > kFrameTimeZero && real > kFrameTimeZero ? real / game : 1.f;
}

// Switches the object and its direct children. Deeper nodes keep their own active flag.
void ShowTree(SceneObject& object, bool show) {
    object.SetActive(show);
    for (Transform* child : object.GetTransform().Children()) child->Owner().SetActive(show);
}

}  // namespace

// ----- Clocks -----

float WeaponBase::LevelClock() {
    // Busy and Firing are stamped and compared on this one clock; mixing in another clock would
    // stretch or cut the waits in slow motion.
    const TimeManager* time = TimeManager::Instance();
    return time != nullptr ? time->timeSinceLevelLoad() : Time::TimeSinceLevelLoad();
}

float WeaponBase::RealDeltaTime() {
    return TimeManager::RealFrameTime();
}

// ----- Entry points -----

void WeaponBase::OnDestroy() {
    Muzzle = nullptr;
    Shells = nullptr;
    SoundsSetup = SoundsInfo{};
}

void WeaponBase::LateUpdate() {
    const float game = Time::DeltaTime();
    // While the game stands still nothing is touched, not even UpdateAnimations, so a correction
    // due before a pause is made in the first running frame after it.
    if (game <= kFrameTimeZero) return;
    const float real = RealDeltaTime();
    if (UpdateAnimations) {
        // At a time scale of 0.25 the ratio is 4, and a clip advanced by game time at speed 4 runs
        // at its real-time pace.
        const float q = SlowMotionRatio(real);
        if (engine::Animation* own = Animation.Get())
            for (engine::AnimationState* state : own->States()) state->SetSpeed(q);
        if (const AgentHuman* owner = Owner())
            if (engine::Animation* body = owner->GetAnimation())
                for (engine::AnimationState* state : body->States()) state->SetSpeed(q);
    }
    // Set last, so it steers the next frame. The first frame back at normal speed still finds it
    // true, writes a ratio of about 1 to the clips and then clears it; without that one extra pass
    // the clips would keep their raised speed.
    UpdateAnimations = std::fabs(real - game) > kSlowMotionGap;
}

// ----- Initialisation and owner -----

void WeaponBase::Initialize(E_WeaponID id, E_UpgradeLevel upgrade, float ammoModificator) {
    // Cleared first, so that a pooled weapon whose new setup fails does not pass as initialised
    // from its last use. The early returns below leave the earlier settings and counts in place,
    // so callers have to ask IsInitialized.
    m_Initialized = false;
    WeaponSettings* settings = WeaponSettingsManager::Instance().Get(id);
    if (settings == nullptr) {
        Log::Error(E_LogGroup::Quill, "WeaponBase::Initialize(): no settings record for " + EnumText::Name(id) +
                                            " on '" + Name() + "'; the weapon stays uninitialised");
        return;
    }
    bool clamped = false;
    const WeaponSettings::Data* data = settings->GetData(upgrade, &clamped);
    if (data == nullptr) {
        Log::Error(E_LogGroup::Quill, "WeaponBase::Initialize(): the settings record of " + EnumText::Name(id) +
                                            " has no upgrade entries; the weapon stays uninitialised");
        return;
    }
    if (clamped)
        PlatformLog::Warning("WeaponBase::Initialize(): the settings record of " + EnumText::Name(id) + " has no entry for "
                         "upgrade level " + std::to_string(static_cast<int>(upgrade)) + " (" +
                         std::to_string(settings->Upgrades.size()) + " entries); its last entry is used");
    Settings = settings;
    // A copy of the level's values, which the ammunition limits, ranges and dispersion read from
    // here on.
    SettingsData = *data;
    AmmoModificator = ammoModificator;
    _AmmoInClip = SettingsData.MaxAmmoInClip;
    // MaxAmmoInWeapon computes from SettingsData and AmmoModificator, so both must be assigned
    // before this line.
    _AmmoInWeapon = MaxAmmoInWeapon();
    Audio = GetComponent<AudioSource>();
    Animation = GetComponent<engine::Animation>();

    // Starts from a blank record so that nothing of the previous use stays in it. The shooter is
    // not known yet; SpawnProjectile fills in Agent at each shot.
    InitProjSettings = ProjectileInitSettings{};
    InitProjSettings.Weapon = settings->ID;
    InitProjSettings.WeaponType = settings->WeaponType;
    InitProjSettings.Speed = SettingsData.Speed;
    InitProjSettings.Damage = SettingsData.Damage;
    InitProjSettings.BodyPartDamageModif = SettingsData.BodyPartDamageModif;
    InitProjSettings.Impuls = SettingsData.Impuls;
    InitProjSettings.EffectiveRange = SettingsData.EffectiveRange;
    InitProjSettings.MaxRange = SettingsData.MaxRange;
    InitProjSettings.MaxRangeDamage = SettingsData.MaxRangeDamage;

    // The weapon model's clips are on the weapon's own clip player already; a name it lacks is
    // skipped where the clip would play. Shells only from the High grade up.
    if (DeviceInfo::PerformanceGrade() < DeviceInfo::Performance::High ||
        DeviceInfo::PerformanceGrade() == DeviceInfo::Performance::Auto)
        Shells = nullptr;
    // Reached after both lookups have succeeded, so the flag vouches for the record, the counts
    // and the projectile values together.
    m_Initialized = true;
}

// Gives 0 without an owner, a clip player, a name or a clip. A busy time of 0 then ends at once,
// because IsBusy asks for a stamp strictly later than now.
float WeaponBase::OwnerClipLength(const std::string& name) const {
    const AgentHuman* owner = Owner();
    const engine::Animation* body = owner != nullptr ? owner->GetAnimation() : nullptr;
    const engine::AnimationState* state = body != nullptr && !name.empty() ? body->State(name) : nullptr;
    return state != nullptr ? state->Length() : 0.f;
}

void WeaponBase::AddToOwner(AgentHuman* owner) {
    // Must come before the OwnerClipLength calls below, which look the clips up through Owner().
    m_Owner = owner;
    // The first-person arms carry every weapon's clips, so binding reads them there; a clip the
    // record names and the owner lacks is reported once per binding.
    const engine::Animation* body = owner != nullptr ? owner->GetAnimation() : nullptr;
    std::string missing;
    for (const std::string* clip :
         {&PlayerAnimsSetup.Run, &PlayerAnimsSetup.Walk, &PlayerAnimsSetup.Idle, &PlayerAnimsSetup.Fire,
          &PlayerAnimsSetup.Reload, &PlayerAnimsSetup.Arm, &PlayerAnimsSetup.Disarm, &PlayerAnimsSetup.InjuryL,
          &PlayerAnimsSetup.InjuryR, &PlayerAnimsSetup.InjuryFrontL, &PlayerAnimsSetup.InjuryFrontR,
          &PlayerAnimsSetup.Death, &PlayerAnimsSetup.StrafeL, &PlayerAnimsSetup.StrafeR})
        if (body != nullptr && !clip->empty() && body->State(*clip) == nullptr) missing += " '" + *clip + "'";
    // Names are collected only when the owner has a clip player, so a non-empty list means that
    // owner is not null here.
    if (!missing.empty())
        PlatformLog::Warning("WeaponBase::AddToOwner(): '" + owner->Name() + "' has no clip" + missing +
                                              " for '" + Name() + "'; those clips do not play");
    // The three times belong to this owner's clips. RemoveFromOwner leaves them as they are until
    // the next binding overwrites them.
    TimeReload = OwnerClipLength(PlayerAnimsSetup.Reload);
    TimeArm = OwnerClipLength(PlayerAnimsSetup.Arm);
    TimeDisarm = OwnerClipLength(PlayerAnimsSetup.Disarm);
}

void WeaponBase::RemoveFromOwner() {
    m_Owner = nullptr;
}

AgentHuman* WeaponBase::Owner() const {
    return m_Owner.Get();
}

// ----- Properties -----

E_WeaponID WeaponBase::WeaponID() const {
    const WeaponSettings* settings = Settings.Get();
    return settings != nullptr ? settings->ID : E_WeaponID::None;
}

E_WeaponType WeaponBase::WeaponType() const {
    const WeaponSettings* settings = Settings.Get();
    return settings != nullptr ? settings->WeaponType : E_WeaponType::Unknown;
}

bool WeaponBase::IsFullAuto() const {
    const WeaponSettings* settings = Settings.Get();
    return settings != nullptr && settings->FireType == WeaponSettings::E_FireType::Auto;
}

bool WeaponBase::CanAim() const {
    const WeaponSettings* settings = Settings.Get();
    return settings != nullptr && settings->CanAim;
}

float WeaponBase::GetIronSightFov() const {
    const WeaponSettings* settings = Settings.Get();
    // Without a record the field of view is the default of a freshly made WeaponSettings.
    return settings != nullptr ? settings->AimFov : WeaponSettings{}.AimFov;
}

bool WeaponBase::IronSightCrosshair() const {
    const WeaponSettings* settings = Settings.Get();
    // Without a record the crosshair stays on, unlike CanAim and IsFullAuto, which answer false.
    return settings == nullptr || settings->AimCross;
}

void WeaponBase::SetClipAmmo(int value) {
    const int max = MaxAmmoInClip();
    // With a limit of 30, 45 becomes 30 and -2 becomes 0. The inner max keeps the upper bound from
    // falling below the lower one, for which std::clamp is undefined.
    _AmmoInClip = max == kUnlimited ? value : std::clamp(value, 0, std::max(0, max));
}

void WeaponBase::SetWeaponAmmo(int value) {
    const int max = MaxAmmoInWeapon();
    _AmmoInWeapon = max == kUnlimited ? value : std::clamp(value, 0, std::max(0, max));
}

int WeaponBase::MaxAmmoInWeapon() const {
    const int r = SettingsData.MaxAmmoInWeapon;
    // -1 and 0 are markers, not amounts; scaling them would turn "unlimited" or "none" into some
    // other number.
    if (r == kUnlimited || r == 0) return r;
    const float m = AmmoModificator;
    const auto c = static_cast<float>(SettingsData.MaxAmmoInClip);
    // Scales clip and reserve as one total and takes the unscaled clip off again. With m 1.5, r 90
    // and c 30 this is 135 + 15 = 150, and 150 + 30 is 1.5 times the original 120.
    return static_cast<int>(std::floor(m * static_cast<float>(r) + (m - 1.f) * c));
}

bool WeaponBase::HasAnyAmmo() const {
    // The unlimited reserve is tested first because its -1 would spoil the sum: one shot in the
    // clip would add up to 0 and read as empty.
    return _AmmoInWeapon == kUnlimited || _AmmoInClip + _AmmoInWeapon > 0;
}

bool WeaponBase::IsFull() const {
    // With an unlimited reserve both sides carry the same -1, so the clip alone decides.
    return _AmmoInClip + _AmmoInWeapon == MaxAmmoInClip() + MaxAmmoInWeapon();
}

void WeaponBase::SetAmmo(int ammoInClip, int ammoInWeapon) {
    _AmmoInClip = ammoInClip;
    _AmmoInWeapon = ammoInWeapon;
}

bool WeaponBase::IsBusy() const {
    return Busy > LevelClock();
}

void WeaponBase::SetBusy(float busyTime) {
    // Replaces the old stamp instead of adding to it, so a shorter time set later also shortens
    // the wait.
    Busy = LevelClock() + busyTime;
}

bool WeaponBase::IsFiring() const {
    return Firing > LevelClock();
}

void WeaponBase::SetFiring(float busyTime) {
    // For a fire time of 0.1 s the weapon is busy for 0.1 s but counts as firing for 0.166 s, so
    // IsFiring does not drop out between the shots of sustained fire while frames are shorter than
    // the extra time.
    Firing = LevelClock() + busyTime + kFiringExtra;
}

float WeaponBase::DamageByRangeRatio(float distance) const {
    const float effective = EffectiveRange(), max = MaxRange();
    if (distance <= effective) return 1.f;
    if (distance >= max) return 0.f;
    // The two returns above leave effective < distance < max, so the divisor is positive. With 10
    // m and 30 m, a hit at 15 m gives 1 - 5/20 = 0.75.
    return 1.f - std::clamp((distance - effective) / (max - effective), 0.f, 1.f);
}

// ----- Ammunition -----

void WeaponBase::AddAmmo(int ammo) {
    if (ammo == kUnlimited) {
        _AmmoInClip = MaxAmmoInClip();
        _AmmoInWeapon = MaxAmmoInWeapon();
        return;
    }
    const int maxReserve = MaxAmmoInWeapon();
    // Catches an unlimited reserve (-1) as well as none (0): there is no reserve count to raise,
    // so the shots go into the clip and what exceeds it is lost.
    if (maxReserve <= 0)
        _AmmoInClip = std::min(_AmmoInClip + ammo, MaxAmmoInClip());
    else
        _AmmoInWeapon = std::min(_AmmoInWeapon + ammo, maxReserve);
    // Weapons not in hand are always kept loaded.
    const AgentHuman* owner = Owner();
    const ComponentWeapons* holder = owner != nullptr && owner->IsPlayer() ? owner->WeaponComponent() : nullptr;
    // Keeps a holstered weapon ready to fire on the next change, while the weapon in hand still
    // needs its Reload with sound, clip and busy time.
    if (holder != nullptr && holder->GetCurrentWeapon() != this) ReloadClip();
}

void WeaponBase::ReloadClip() {
    if (_AmmoInWeapon == kUnlimited) {
        _AmmoInClip = MaxAmmoInClip();
    } else if (_AmmoInWeapon > 0) {
        // With 12 of 30 in the clip and 10 in reserve, min(18, 10) moves 10 and leaves 22 and 0.
        const int moved = std::min(MaxAmmoInClip() - _AmmoInClip, _AmmoInWeapon);
        // SetAmmo may have put more into the clip than it holds; the negative difference would
        // carry shots back into the reserve.
        if (moved <= 0) return;
        _AmmoInClip += moved;
        _AmmoInWeapon -= moved;
    }
}

void WeaponBase::DecreaseAmmo() {
    // Has no lower bound of its own; Fire has checked that the clip holds a shot before it calls
    // this.
    --_AmmoInClip;
}

// ----- Fire cycle -----

void WeaponBase::Fire() {
    // The single gate of the fire rate: callers may ask each frame, and a shot passes once the
    // stamp set by the last one has run out.
    if (_AmmoInClip <= 0 || IsBusy()) return;
    PlaySoundFire();
    SpawnProjectile();
    if (SceneObject* muzzle = Muzzle.Get()) {
        Transform& node = muzzle->GetTransform();
        const Vector3 euler = node.LocalEulerAngles();
        // Turns the flash about its z axis alone, keeping x and y, so that successive shots look
        // different.
        node.SetLocalEulerAngles({euler.x, euler.y, static_cast<float>(Random::Range(0, kMuzzleRollDegrees))});
        // Lights the flash only; UpdateFireEffect, started by ShowWeapon, takes it away again.
        ShowTree(*muzzle, true);
    }
    if (engine::ParticleSystem* shells = Shells.Get()) shells->Emit(1);
    RestartWeaponClip(WeaponAnimsSetup.Fire);
    DecreaseAmmo();
    // Comes after the shot, since a busy weapon would have been turned away at the top. Both
    // stamps use the fire time, and Firing outlasts Busy by kFiringExtra.
    SetBusy(FireTime());
    SetFiring(FireTime());

    AgentHuman* owner = Owner();
    // Shots of other owners end here: they neither alert the zone's enemies nor count in the
    // player's weapon statistics.
    if (owner == nullptr || !owner->IsPlayer()) return;
    const Mission* mission = Mission::Instance();
    if (GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr)
        zone->SendFactToEnemies(owner, owner, E_EventTypes::EnemyFire, kEnemyFireRadius, kEnemyFireLifetime, false);
    if (Game* game = Game::Instance()) game->PlayerPersistentInfo().AddWeaponUse(WeaponID());
}

void WeaponBase::SpawnProjectile() {
    // Set at each shot because the owner is bound separately from Initialize and may change
    // between shots.
    InitProjSettings.Agent = Owner();
    bool targetFound = false;
    CollisionUtils::HitData hitData;
    // The flag and the hit data are required by the call but not used here; the direction alone
    // already points at the target if there is one.
    const Vector3 dir = ComputeAimAssistDir(targetFound, hitData);
    ProjectileManager* manager = ProjectileManager::Instance();
    if (manager == nullptr) {
        PlatformLog::Warning("WeaponBase::SpawnProjectile(): the level has no ProjectileManager; '" + Name() + "' fires nothing");
        return;
    }
    const WeaponSettings* settings = Settings.Get();
    manager->SpawnProjectile(settings != nullptr ? settings->ProjectileType : E_ProjectileType::None, ShotPos(),
                             ShotDirWithDispersion(dir), InitProjSettings);
}

void WeaponBase::PlaySoundFire() {
    const auto& clips = SoundsSetup.SoundFire;
    if (clips.empty()) return;
    // The upper end of the integer range is excluded, so size() gives a valid index. Looping is
    // switched off explicitly, as the source may have been left looping by an earlier sound.
    PlayOnWeaponAudio(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))], true, false);
}

void WeaponBase::Reload() {
    PlayOnOwner(SoundsSetup.Reload);
    // The shots move at the start of the reload, not at its end; the busy time below is what keeps
    // them from being fired before the clip has played.
    ReloadClip();
    if (engine::Animation* own = Animation.Get(); own != nullptr && WeaponClip(WeaponAnimsSetup.Reload) != nullptr)
        own->Play(WeaponAnimsSetup.Reload);
    // Not divided by the slow-motion ratio as arming is: LateUpdate keeps the reload clip at
    // real-time pace, and the stamp runs on real time too.
    SetBusy(TimeReload);
}

void WeaponBase::Reset() {
    Busy = 0.f;
    Firing = 0.f;
    _AmmoInClip = MaxAmmoInClip();
    _AmmoInWeapon = MaxAmmoInWeapon();
    ShowWeapon(false);
}

// ----- Arming, showing, hiding -----

void WeaponBase::WeaponArm() {
    if (engine::Animation* own = Animation.Get(); own != nullptr && WeaponClip(WeaponAnimsSetup.Arm) != nullptr)
        own->Play(WeaponAnimsSetup.Arm);
    PlayOnOwner(SoundsSetup.Arm);
    // An arm clip of 0.8 s at half speed has a ratio of 2, so the weapon is busy for 0.4 s on the
    // real-time clock.
    SetBusy(TimeArm / SlowMotionRatio(RealDeltaTime()));
}

void WeaponBase::WeaponDisArm() {
    if (engine::Animation* own = Animation.Get(); own != nullptr && WeaponClip(WeaponAnimsSetup.Disarm) != nullptr)
        own->Play(WeaponAnimsSetup.Disarm);
    PlayOnOwner(SoundsSetup.Disarm);
    SetBusy(TimeDisarm / SlowMotionRatio(RealDeltaTime()));
}

void WeaponBase::WeaponShow(Transform* linkTo, bool relink) {
    // With a null link the weapon keeps its present parent and place but is still shown.
    if (relink && linkTo != nullptr) {
        GetTransform().SetParent(linkTo, false);
        // Position and rotation are zeroed after the parent is set, so the weapon sits exactly on
        // the link, whatever offset it had before.
        GetTransform().SetLocalPosition(Vector3::Zero());
        GetTransform().SetLocalRotation(Quaternion::Identity());
    }
    ShowWeapon(true);
}

void WeaponBase::WeaponHide(bool unlink) {
    if (unlink) {
        GetTransform().SetParent(nullptr, false);
        GetTransform().SetLocalPosition(Vector3::Zero());
        GetTransform().SetLocalRotation(Quaternion::Identity());
    }
    ShowWeapon(false);
}

void WeaponBase::ShowWeapon(bool show) {
    // Written with Component:: because this class has its own Owner(), which returns the agent
    // holding the weapon and hides the one that returns the scene object.
    SceneObject& object = Component::Owner();
    ShowTree(object, show);
    // Has to follow the line above: showing the weapon also activates its direct children, and a
    // flash among them would light up without a shot.
    if (SceneObject* muzzle = Muzzle.Get()) ShowTree(*muzzle, false);
    if (show)
        StartRoutine(UpdateFireEffect(), "UpdateFireEffect");
    else
        StopRoutine("UpdateFireEffect");
    if (engine::ParticleSystem* shells = Shells.Get()) {
        if (show)
            shells->Play();
        else
            shells->Stop();
    }
}

// Runs as long as the weapon is shown. Both branches of the first test wait for a frame, so each
// turn of the endless loop gives control back.
Routine WeaponBase::UpdateFireEffect() {
    for (;;) {
        SceneObject* muzzle = Muzzle.Get();
        if (muzzle != nullptr && muzzle->ActiveSelf()) {
            co_await engine::WaitSeconds(Random::Range(0.f, kMuzzleFlashTime));
            // The reference is read again after the wait, because OnDestroy may have cleared it
            // meanwhile; the pointer from before the wait must not be used.
            if (SceneObject* still = Muzzle.Get()) ShowTree(*still, false);
            co_await engine::NextFrame();
        } else {
            co_await engine::NextFrame();
        }
        engine::ParticleSystem* shells = Shells.Get();
        if (shells != nullptr && shells->IsPlaying()) {
            co_await engine::NextFrame();
            // Ends the emission begun by Play in ShowWeapon, so that shells come from the single
            // particle Fire emits per shot. The reference is read anew here for the same reason as
            // the flash.
            if (engine::ParticleSystem* still = Shells.Get()) still->Stop();
        }
    }
}

// ----- Shot origin and direction -----

Vector3 WeaponBase::ShotDir() const {
    if (const Camera* camera = Camera::Main()) return camera->GetTransform().Forward();
    return GetTransform().Forward();
}

Vector3 WeaponBase::ShotPos() const {
    const Camera* camera = Camera::Main();
    const Vector3 origin = camera != nullptr ? camera->GetTransform().Position() : GetTransform().Position();
    // A camera at z = 10 looking along +z gives a start at z = 9.45. The aim search measures from
    // this point too, so its 40 m ray ends 39.45 m in front of the camera.
    return origin - ShotDir() * ShotPosOffset;
}

float WeaponBase::FinalDispersion() const {
    const float total = SettingsData.Dispersion + _MoveDispersion + _ShootDispersion;
    const AgentHuman* owner = Owner();
    // Base 1.5, movement 0.5 and shooting 1 add up to 3 degrees, or 1.5 through the iron sight;
    // the halving covers the whole sum, not just the base.
    return owner != nullptr && owner->BlackBoard.Desires.WeaponIronSight ? total * 0.5f : total;
}

Vector3 WeaponBase::ShotDirWithDispersion(const Vector3& baseDir) {
    // Normalised here because ComputeAimAssistDir returns the full offset to the target, whose
    // length is the distance.
    return MathUtils::RandomVectorInsideCone(baseDir.Normalized(), FinalDispersion());
}

Vector3 WeaponBase::ComputeAimAssistDir(bool& targetFound, CollisionUtils::HitData& hitData) {
    const Vector3 origin = ShotPos();
    bool assisted = false;
    targetFound = GetAimTarget(engine::Ray(origin, ShotDir()), hitData, assisted);
    // Measured from the shot position, not the camera or the weapon, so that a projectile starting
    // there heads for the hit point before dispersion is added.
    return targetFound ? hitData.hitPos - origin : ShotDir();
}

bool WeaponBase::GetAimTarget(const engine::Ray& ray, CollisionUtils::HitData& hitData,
                              bool& hitOnlyWithAimAssistent) {
    const AgentHuman* owner = Owner();
    const SceneObject* ignore = owner != nullptr ? &owner->GetTransform().Owner() : nullptr;
    const CollisionUtils::IsProperHit judge = &WeaponBase::IsProperHit;
    constexpr int kCandidates = 3;
    CollisionUtils::HitData data[kCandidates];
    bool found[kCandidates] = {};
    found[0] = CollisionUtils::FirstCollisionOnRay(ray, kAimRayDistance, ignore, judge, data[0]);
    found[1] = CollisionUtils::SphereCollisionOnRayAccurate(ray, kAimNearDistance, kAimNearRadius, ignore, judge,
                                                            data[1], 0.f);
    // The far sphere is a fallback: a target in the near sphere keeps it from being cast, and
    // found[2] stays false from its initialisation.
    if (!found[1])
        found[2] = CollisionUtils::SphereCollisionOnRayAccurate(ray, kAimFarDistance, kAimFarRadius, ignore, judge,
                                                                data[2], kAimFarOffset);
    int winner = 0;
    float nearest = kNoTarget;
    for (int i = 0; i < kCandidates; ++i) {
        if (!found[i]) continue;
        const float distance = GetDistance(ray, data[i]);
        // Strictly smaller, so on equal distances the earlier search keeps its place. A ray hit at
        // 20 m loses to a near-sphere hit at 8 m, and the shot then counts as assisted.
        if (distance < nearest) {
            nearest = distance;
            winner = i;
        }
    }
    hitData = data[winner];
    hitOnlyWithAimAssistent = winner != 0;
    // With no hit at all, winner is still 0 and found[0] is false. The hit data copied above then
    // describes no target, so callers must test the result first.
    return found[winner];
}

bool WeaponBase::IsProperHit(const engine::RaycastHit& hit, HitZone* zoneHit) {
    const engine::Collider* collider = hit.GetCollider();
    if (collider == nullptr || collider->m_IsTrigger) return false;
    const SceneObject& object = collider->Owner();
    // A zone handed in by the search takes precedence; otherwise it is looked up on the collider's
    // own object, not on its parents.
    const HitZone* zone = zoneHit != nullptr ? zoneHit : object.GetComponent<HitZone>();
    if (zone == nullptr || !zone->ForPlayer) return false;  // only zones the player may aim at
    const AgentHuman* agent = object.GetComponentInParent<AgentHuman>(true);
    // A zone without an agent above it, such as one on a plain object, is a valid target; a dead
    // agent's zones no longer draw the aim.
    return agent == nullptr || agent->IsAlive();
}

float WeaponBase::GetDistance(const engine::Ray& ray, const CollisionUtils::HitData& hitData) {
    return Vector3::Distance(ray.origin, hitData.hitPos);
}

// ----- Helpers of the kinds -----

engine::AnimationState* WeaponBase::WeaponClip(const std::string& name) const {
    const engine::Animation* own = Animation.Get();
    return own != nullptr && !name.empty() ? own->State(name) : nullptr;
}

void WeaponBase::RestartWeaponClip(const std::string& name) const {
    engine::Animation* own = Animation.Get();
    // A clip name the model lacks ends here quietly, so weapons without a Fire clip need no
    // special case in Fire.
    if (own == nullptr || WeaponClip(name) == nullptr) return;
    if (own->IsPlaying(name)) own->Stop(name);
    own->Play(name);
}

void WeaponBase::PlayOnWeaponAudio(const std::shared_ptr<AudioClip>& clip, bool setLoop, bool loop) const {
    AudioSource* audio = Audio.Get();
    if (audio == nullptr || clip == nullptr) return;
    // The weapon has one audio source, so a new shot cuts off the tail of the previous one.
    if (audio->IsPlaying()) audio->Stop();
    if (audio->Clip() != clip) audio->SetClip(clip);
    // With setLoop false the loop argument is ignored and the source keeps its current setting.
    if (setLoop) audio->SetLoop(loop);
    audio->Play();
}

void WeaponBase::PlayOnOwner(const std::shared_ptr<AudioClip>& clip) const {
    const AgentHuman* owner = Owner();
    AudioSource* audio = owner != nullptr ? owner->Audio() : nullptr;
    // Played as a one-shot on the owner's source, so arm, disarm and reload sounds are not cut off
    // when the weapon's own source starts a shot.
    if (audio != nullptr && clip != nullptr) audio->PlayOneShot(clip);
}

}  // namespace game
