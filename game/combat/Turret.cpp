/*
 * Runs a placed gun turret through its life: aim, pick a target, fire, reload, and finally stand
 * down and explode. Each frame the aiming step turns two motors towards the target kept from the
 * frame before and rebuilds the aim direction; the targeting, reload and shooting steps then work
 * from that fresh direction. The steps share the target record, the clip and reserve counts and a
 * few countdown timers. Nothing moves until placement has been received, and the owner must be set
 * before start-up, which copies it into the shot settings. Firing the last shot clears the target,
 * and that lets the aiming step schedule the end once the barrel rests.
 */
#include "game/combat/Turret.h"

#include <cmath>

#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/ExplosionCache.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "game/combat/HitZoneEffects.h"
#include "game/combat/MappingChange.h"
#include "game/combat/ProjectileManager.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/effects/SemanticMaterialManager.h"
#include "game/foundation/MathUtils.h"

namespace game {
namespace {

constexpr float kTwoPi = 6.283185307f;
constexpr float kPi = 3.141592654f;
// Template angles and speeds are in degrees while the motors work in radians, so a value is
// converted once, on its way from the settings into a motor or a cosine.
constexpr float kDegToRad = 0.01745329252f;
// A rotator's angle is brought into one turn with this slack, radians.
constexpr float kWrapSlack = 0.0001f;

// The strings are the keys used by the template data, so they have to keep matching it even if a
// member is renamed.
const auto s_parts = RecordType<Turret::PartsSettings>("Turret.PartsSettings")
                         .Field("m_Base", &Turret::PartsSettings::m_Base)
                         .Field("m_Neck", &Turret::PartsSettings::m_Neck)
                         .Field("m_Muzzle", &Turret::PartsSettings::m_Muzzle);
const auto s_aim = RecordType<Turret::AimingSettings>("Turret.AimingSettings")
                       .Field("m_HRange", &Turret::AimingSettings::m_HRange)
                       .Field("m_HSpeed", &Turret::AimingSettings::m_HSpeed)
                       .Field("m_VRange", &Turret::AimingSettings::m_VRange)
                       .Field("m_VSpeed", &Turret::AimingSettings::m_VSpeed)
                       .Field("m_FOV", &Turret::AimingSettings::m_FOV)
                       .Field("m_InSightsTolerance", &Turret::AimingSettings::m_InSightsTolerance)
                       .Field("m_TargetLostTimeout", &Turret::AimingSettings::m_TargetLostTimeout);
const auto s_wpn = RecordType<Turret::WpnSettings>("Turret.WpnSettings")
                       .Field("m_AmmoClip", &Turret::WpnSettings::m_AmmoClip)
                       .Field("m_AverageKilledSec", &Turret::WpnSettings::m_AverageKilledSec)
                       .Field("m_AverageKilledNum", &Turret::WpnSettings::m_AverageKilledNum)
                       .Field("m_FireRate", &Turret::WpnSettings::m_FireRate)
                       .Field("m_FireEffectTime", &Turret::WpnSettings::m_FireEffectTime)
                       .Field("m_ReloadDelay", &Turret::WpnSettings::m_ReloadDelay)
                       .Field("m_Dispersion", &Turret::WpnSettings::m_Dispersion)
                       .Field("m_RangeEffective", &Turret::WpnSettings::m_RangeEffective)
                       .Field("m_RangeMaximal", &Turret::WpnSettings::m_RangeMaximal)
                       .Field("m_ProjSpeed", &Turret::WpnSettings::m_ProjSpeed)
                       .Field("m_ProjImpuls", &Turret::WpnSettings::m_ProjImpuls)
                       .Field("m_ProjType", &Turret::WpnSettings::m_ProjType);
const auto s_snd = RecordType<Turret::SoundsSettings>("Turret.SoundsSettings")
                       .Field("m_SpecFireAudioSrc", &Turret::SoundsSettings::m_SpecFireAudioSrc)
                       .Field("m_Fire", &Turret::SoundsSettings::m_Fire)
                       .Field("m_AimingStart", &Turret::SoundsSettings::m_AimingStart)
                       .Field("m_AimingLoop", &Turret::SoundsSettings::m_AimingLoop)
                       .Field("m_AimingStop", &Turret::SoundsSettings::m_AimingStop);
const auto s_deact = RecordType<Turret::DeactivationSettings>("Turret.DeactivationSettings")
                         .Field("m_Delay", &Turret::DeactivationSettings::m_Delay)
                         .Field("m_Destroy", &Turret::DeactivationSettings::m_Destroy)
                         .Field("m_Explosion", &Turret::DeactivationSettings::m_Explosion)
                         .Field("m_ExplosionOrigin", &Turret::DeactivationSettings::m_ExplosionOrigin)
                         .Field("m_ExplosionDamageCoef", &Turret::DeactivationSettings::m_ExplosionDamageCoef)
                         .Field("m_ExplosionRadius", &Turret::DeactivationSettings::m_ExplosionRadius)
                         .Field("m_ExplosionRadiusMax", &Turret::DeactivationSettings::m_ExplosionRadiusMax);

// Besides the settings, this registers the methods that are reached by name: UpdateAiming
// schedules "OnDeactivation" through Invoke with the same string, so the two spellings must change
// together.
const auto s_type = ComponentType<Turret>("Turret")
                        .Field("m_PartsSettings", &Turret::m_PartsSettings)
                        .Field("m_AimSettings", &Turret::m_AimSettings)
                        .Field("m_WpnSettings", &Turret::m_WpnSettings)
                        .Field("m_SndSettings", &Turret::m_SndSettings)
                        .Field("m_Deactivation", &Turret::m_Deactivation)
                        .Method("Init", &Turret::Init)
                        .Method("OnDeactivation", &Turret::OnDeactivation);

}  // namespace

// ----- TurretRotator -----

TurretRotator::TurretRotator(float Angle, float Range, float Speed) : m_Speed(Speed) {
    // Shifts by at most one turn, so the caller has to pass an angle that is no further out than
    // that. The slack makes an angle just under a full turn count as about 0: 6.2831 becomes
    // roughly -0.0001, while -1 becomes 5.283.
    if (Angle < -kWrapSlack)
        Angle += kTwoPi;
    else if (Angle > kTwoPi - kWrapSlack)
        Angle -= kTwoPi;
    // Starting with target equal to current leaves the motor inactive until SetTarget is called.
    m_Current = m_Target = Angle;
    if (Range >= 0.f && Range < 360.f) {
        m_AngleLimited = true;
        // The limits lie around the shifted angle, not the one passed in. A range of 140 degrees
        // arrives as 2.443 rad and gives -1.222 to +1.222 around a start of 0, which is 70 degrees
        // to either side.
        m_AngleLimitMin = Angle - Range * 0.5f;
        m_AngleLimitMax = Angle + Range * 0.5f;
    }
}

// After the clamp, whole turns are added or removed so that Update, which simply follows the sign
// of the difference, takes the short way round. An unlimited motor at 3.0 asked for -3.0 gets
// 3.283 as its target and turns 0.283 rad instead of 6.
void TurretRotator::SetTarget(float angle) {
    if (m_AngleLimited) angle = Mathf::Clamp(angle, m_AngleLimitMin, m_AngleLimitMax);
    while (angle - m_Current > kPi) angle -= kTwoPi;
    while (m_Current - angle > kPi) angle += kTwoPi;
    m_Target = angle;
    // A request within half a degree is stored but does not wake the motor, which stops it from
    // twitching after tiny target movements. AbsDiff can therefore stay above zero at rest, yet
    // below the one degree that Turret::UpdateAiming accepts as still.
    m_Active = Mathf::Abs(m_Target - m_Current) > ErrorTolerance;
}

void TurretRotator::Update(float DeltaTime) {
    if (!m_Active) return;
    const float step = m_Speed * DeltaTime;
    const float diff = m_Target - m_Current;
    // Lands exactly on the target when the step would reach or pass it; otherwise the barrel would
    // swing back and forth around it. At 40 degrees per second and 0.05 s the step is 2 degrees,
    // so a gap of 5 shrinks to 3, then 1, then 0.
    m_Current = Mathf::Abs(diff) <= step ? m_Target : m_Current + (diff > 0.f ? step : -step);
    m_Active = Mathf::Abs(m_Target - m_Current) > ErrorTolerance;
}

// ----- Turret -----

float Turret::ShotDamage(const WpnSettings& settings, int enemyHealth) {
    // With health 100, 2 s per kill and 0.1 s between shots, one shot deals 100 / 2 x 0.1 = 5, so
    // twenty shots make up one kill.
    return static_cast<float>(enemyHealth) / settings.m_AverageKilledSec * settings.m_FireRate;
}

// Health cancels out of the result: for the default settings health 100 gives 10 x 100 / 5 = 200
// shots, and another positive health gives the same apart from rounding. Tougher enemies raise the
// damage per shot, not the number of shots.
int Turret::Stock(const WpnSettings& settings, int enemyHealth) {
    const float damage = ShotDamage(settings, enemyHealth);
    // Health or fire rate 0 gives a damage of 0 (and then 0 / 0); a killing time of 0 an infinite
    // one. Neither makes a number of shots.
    if (!(damage > 0.f) || !std::isfinite(damage)) return 0;
    const float shots = std::ceil(settings.m_AverageKilledNum * static_cast<float>(enemyHealth) / damage);
    // Catches a kill count of zero or below. The cap that follows is applied while the value is
    // still a float, because converting a float that does not fit into an int is undefined.
    if (!(shots > 0.f)) return 0;
    constexpr float kMaxStock = 1.0e6f;  // shots; far beyond any template, keeps the conversion defined
    return static_cast<int>(std::min(shots, kMaxStock));
}

float Turret::Score(float c, float distance, float range) {
    // With a range of 30 m, a target dead ahead at 15 m scores 1 + 1.5 = 2.5, while one at cosine
    // 0.9 and 10 m scores 0.95 + 2 = 2.95 and wins. The distance must not exceed the range, or the
    // second term turns negative; SelectTarget filters that beforehand.
    return (c + 1.f) * 0.5f + (1.f - distance / range) * 3.f;
}

// Opens the gate in Update. Taking over the owner's rotation also decides where the turret faces,
// since all motor angles are measured from the base.
void Turret::Init(const Item::InitData& Data) {
    m_Owner = Data.Owner;
    m_Placed = true;
    Transform& xform = GetTransform();
    xform.SetPosition(Data.Pos);
    if (AgentHuman* owner = m_Owner.Get()) xform.SetRotation(owner->GetTransform().Rotation());
    if (SemanticMaterialManager* surfaces = SemanticMaterialManager::Instance()) surfaces->SpawnPlacementEffect(Data.Pos);
}

void Turret::Start() {
    // 1. Sounds.
    m_Audio = Owner().GetComponent<AudioSource>();
    if (AudioSource* audio = m_Audio.Get()) {
        audio->SetPlayOnAwake(false);
        audio->SetLoop(true);
        audio->SetClip(m_SndSettings.m_AimingLoop);
    }
    // Shots share the aiming source when no separate one is given. They go out through
    // PlayOneShot, which leaves the clip assigned for the aiming sound in place.
    m_AudioFire = m_SndSettings.m_SpecFireAudioSrc ? m_SndSettings.m_SpecFireAudioSrc : m_Audio;

    // 2. Motors.
    m_InitHAngle = m_InitVAngle = 0.f;
    // Both motors start at angle 0, the base's own forward and horizon, which is also the rest
    // pose that UpdateAiming returns to without a target.
    m_HMotor = TurretRotator(m_InitHAngle, m_AimSettings.m_HRange * kDegToRad, m_AimSettings.m_HSpeed * kDegToRad);
    m_VMotor = TurretRotator(m_InitVAngle, m_AimSettings.m_VRange * kDegToRad, m_AimSettings.m_VSpeed * kDegToRad);
    m_AimDir = BaseTransform().Forward();

    // 3. The muzzle flash, hidden.
    if (Transform* muzzle = m_PartsSettings.m_Muzzle.Get()) {
        // Kept so that each shot's random roll and scale start from the template pose; applied to
        // the current pose instead, the changes would add up from shot to shot.
        m_MuzzleOriginalRot = muzzle->LocalEulerAngles();
        m_MuzzleOriginalScale = muzzle->LocalScale();
    }
    SetMuzzleVisible(false);

    // 4. Thresholds.
    m_ThresholdInFOV = Mathf::Cos(m_AimSettings.m_FOV * 0.5f * kDegToRad);
    // Cosines are compared instead of angles, so a larger value means better aligned. The field of
    // view is a full angle and is halved: 60 degrees gives cos 30 = 0.866. The sights tolerance is
    // already measured from the aim line and is not halved: 4 degrees gives 0.9976.
    m_ThresholdInSight = Mathf::Cos(m_AimSettings.m_InSightsTolerance * kDegToRad);

    // 5. The shot every barrel fires.
    const int health = GameplayData::Instance().EnemyHealth();
    AgentHuman* owner = m_Owner.Get();
    // Built once and handed to each shot unchanged, so later changes to the owner or the weapon
    // settings do not reach the projectiles.
    m_ProjInitSettings = ProjectileInitSettings{};
    m_ProjInitSettings.Agent = owner;
    m_ProjInitSettings.IgnoreTransform = owner != nullptr ? &owner->GetTransform() : nullptr;
    m_ProjInitSettings.Speed = m_WpnSettings.m_ProjSpeed;
    m_ProjInitSettings.Damage = ShotDamage(m_WpnSettings, health);
    m_ProjInitSettings.Impuls = m_WpnSettings.m_ProjImpuls;
    m_ProjInitSettings.EffectiveRange = m_WpnSettings.m_RangeEffective;
    m_ProjInitSettings.MaxRange = m_WpnSettings.m_RangeMaximal;
    m_ProjInitSettings.Weapon = E_WeaponID::None;

    // 6. The stock and the first clip.
    m_AmmoTotal = m_AmmoRemaining = Stock(m_WpnSettings, health);
    // The reserve does not include the loaded clip, and the two together never exceed the total. A
    // stock of 200 with clips of 20 starts as 20 loaded and 180 in reserve; a stock of 15 loads
    // all 15 and leaves none.
    m_AmmoClip = std::min(std::max(m_WpnSettings.m_AmmoClip, 0), m_AmmoRemaining);
    m_AmmoRemaining -= m_AmmoClip;
    if (m_AmmoTotal == 0) {
        Log::Warning(E_LogGroup::Quill, "Turret::Start() ... No stock for enemy health " + std::to_string(health) +
                                            " on '" + Owner().Name() + "'; it stands down at once");
        // Without a shot to fire it lowers its barrel and ends as a spent one does.
        m_Deactivated = true;
        // With no shots at all Update skips targeting, so no target can appear and UpdateAiming
        // goes straight to its stand-down branch. The vertical target is the lower limit: a range
        // of 80 degrees gives -40, and a range outside 0 to 360 leaves the barrel level.
        m_HMotor.SetTarget(m_InitHAngle);
        m_VMotor.SetTarget(m_InitVAngle - (m_AimSettings.m_VRange >= 0.f && m_AimSettings.m_VRange <= 360.f
                                               ? m_AimSettings.m_VRange * 0.5f * kDegToRad
                                               : 0.f));
    }

    // 7. The ammunition bar.
    m_LifeBar = Owner().GetComponentInChildren<MappingChange>(true);
    if (MappingChange* bar = m_LifeBar.Get()) {
        bar->Value = m_AmmoTotal > 0 ? 1.f : 0.f;
        bar->MappingChangeType = MappingChange::Type::BasedOnValue;
    }

    // 8. A navigation agent only carves its place: the turret never walks.
    m_NavMeshAgent = Owner().GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* agent = m_NavMeshAgent.Get()) {
        // With both updates off the agent cannot move or turn the object, whose pose comes from
        // Init. It is enabled last, after these settings are in place.
        agent->m_UpdatePosition = false;
        agent->m_UpdateRotation = false;
        agent->m_ObstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
        agent->SetEnabled(true);
    }
}

// The order matters: aiming runs first so that targeting measures against this frame's direction,
// and reloading comes before shooting so that a refilled clip can fire in the same frame. Shooting
// also runs with no ammunition left, because it is what hides the last muzzle flash.
void Turret::Update() {
    if (!m_Placed) return;
    const float dt = Time::DeltaTime();
    UpdateAiming(dt);
    if (AnyAmmoLeft()) {
        UpdateTarget(Time::TimeSinceLevelLoad());
        UpdateReload(dt);
    }
    UpdateShooting(dt);
}

void Turret::OnDestroy() {
    // Drops a pending OnDeactivation so that it is not called on a destroyed turret.
    CancelInvoke();
    m_Owner = nullptr;
    m_Target = TargetData{};
    m_LifeBar = nullptr;
    m_HMotor = m_VMotor = TurretRotator{};
    m_NavMeshAgent = nullptr;
    m_Audio = m_AudioFire = nullptr;
    m_SndSettings = SoundsSettings{};
    m_Deactivation = DeactivationSettings{};
}

// Falls back to the turret's own transform, so callers always get a valid reference to measure
// angles from.
const Transform& Turret::BaseTransform() const {
    const Transform* base = m_PartsSettings.m_Base.Get();
    return base != nullptr ? *base : GetTransform();
}

Vector3 Turret::NeckPosition() const {
    const Transform* neck = m_PartsSettings.m_Neck.Get();
    return neck != nullptr ? neck->Position() : BaseTransform().Position();
}

AgentHuman* Turret::TurretOwner() const { return m_Owner.Get(); }
MappingChange* Turret::LifeBar() const { return m_LifeBar.Get(); }

void Turret::SetMuzzleVisible(bool visible) {
    if (Transform* muzzle = m_PartsSettings.m_Muzzle.Get()) muzzle->Owner().SetActive(visible);
}

void Turret::UpdateAiming(float dt) {
    // 1. Still or moving, by the motors' distance before they move.
    const float d = std::max(m_HMotor.AbsDiff(), m_VMotor.AbsDiff());
    bool moving = false;
    if (d <= kStillAngle) {
        tm = 0.f;
    } else {
        // The time adds up only over consecutive turning frames; a single still frame resets it.
        // At 0.03 s per frame the fourth frame, at 0.12 s, is the first to count as moving, so
        // brief corrections stay silent.
        tm += dt;
        moving = tm > kMovingAfter;
    }

    // 2. Turn, and point the neck.
    m_HMotor.Update(dt);
    m_VMotor.Update(dt);
    const Transform& base = BaseTransform();
    // The motor angles are relative to the base, so the direction is rebuilt from the base's axes
    // each frame and follows the base if it is moved or tilted.
    m_AimDir = MathUtils::AnglesToVector(base.Forward(), base.Up(), m_HMotor.Angle(), m_VMotor.Angle());
    if (Transform* neck = m_PartsSettings.m_Neck.Get()) neck->SetRotation(Quaternion::LookRotation(m_AimDir, base.Up()));

    // 3. The aiming sound follows the motion.
    bool changed = false;
    // Motion leads from Idle or Stopping to Starting, and rest leads from Starting or InProgress
    // to Stopping. The remaining two steps, into the loop and into silence, wait for the current
    // clip to end.
    if (moving && (m_AimPhase == E_AimPhase::Stopping || m_AimPhase == E_AimPhase::Idle)) {
        ChangeAimPhase(E_AimPhase::Starting);
        changed = true;
    } else if (!moving && (m_AimPhase == E_AimPhase::Starting || m_AimPhase == E_AimPhase::InProgress)) {
        ChangeAimPhase(E_AimPhase::Stopping);
        changed = true;
    }
    // Skipped in a frame that has just changed phase, so one call makes at most one transition.
    // Having no audio source counts as a finished clip, which keeps the phases advancing without
    // sound.
    if (!changed) {
        const AudioSource* audio = m_Audio.Get();
        if (audio == nullptr || !audio->IsPlaying()) {
            if (m_AimPhase == E_AimPhase::Stopping)
                ChangeAimPhase(E_AimPhase::Idle);
            else if (m_AimPhase == E_AimPhase::Starting)
                ChangeAimPhase(E_AimPhase::InProgress);
        }
    }

    // 4.-6. Where to turn next.
    if (m_Target.m_Agent) {
        // Aims at the last seen position rather than the current one, so the barrel stays on the
        // spot where a target disappeared until UpdateTarget gives it up.
        Vector3 dir = m_Target.m_LastVisiblePos - NeckPosition();
        // A target exactly at the neck has no direction to normalise, so the motors keep their
        // previous targets.
        if (dir.SqrMagnitude() > 0.f) {
            float h = 0.f, v = 0.f;
            MathUtils::VectorToAngles(base.Forward(), base.Up(), dir.Normalized(), h, v);
            m_HMotor.SetTarget(h);
            m_VMotor.SetTarget(v);
        }
    } else if (AnyAmmoLeft()) {
        m_HMotor.SetTarget(m_InitHAngle);
        m_VMotor.SetTarget(m_InitVAngle);
    } else if (d <= kStillAngle && m_Deactivated && !m_DeactivationScheduled) {
        // Reached only with an empty stock, no target and the barrel at rest. The condition stays
        // true in the following frames, so the flag is what keeps the blast from being scheduled
        // again.
        m_DeactivationScheduled = true;
        Invoke("OnDeactivation", m_Deactivation.m_Delay);
    }
}

void Turret::ChangeAimPhase(E_AimPhase phase) {
    if (AudioSource* audio = m_Audio.Get()) {
        // The unplayed share of an interrupted start or stop clip, used as the starting point in
        // the next one. A 0.8 s start clip cut off at 0.2 s gives 0.75, so a 1 s stop clip begins
        // at 0.75 s and a short spin-up gets a short wind-down. Coming from the loop or from
        // silence it is 0 and the clip plays in full.
        float f = 0.f;
        if (audio->IsPlaying() && m_AimPhase != E_AimPhase::InProgress && audio->Clip() && audio->Clip()->Length() > 0.f)
            f = 1.f - audio->Time() / audio->Clip()->Length();
        audio->Stop();
        // Clearing the clip first means that Idle, or a phase without a sound of its own, leaves
        // nothing for the Play at the end to start.
        audio->SetClip(nullptr);
        audio->SetLoop(false);
        if (phase == E_AimPhase::Stopping && m_SndSettings.m_AimingStop) {
            audio->SetClip(m_SndSettings.m_AimingStop);
            audio->SetTime(f * m_SndSettings.m_AimingStop->Length());
        } else if (phase == E_AimPhase::InProgress) {
            audio->SetClip(m_SndSettings.m_AimingLoop);
            audio->SetLoop(true);
        } else if (phase == E_AimPhase::Starting && m_SndSettings.m_AimingStart) {
            audio->SetClip(m_SndSettings.m_AimingStart);
            audio->SetTime(f * m_SndSettings.m_AimingStart->Length());
        }
        if (audio->Clip()) audio->Play();
    }
    // Assigned last because the fraction above depends on the phase being left.
    m_AimPhase = phase;
}

void Turret::UpdateTarget(float now) {
    AgentHuman* agent = m_Target.m_Agent.Get();
    // A missing, dead or too long unseen target is replaced at once. SelectTarget fills in the
    // whole record itself, so the checks below are not needed in that frame.
    if (agent == nullptr || !agent->IsAlive() || m_AimSettings.m_TargetLostTimeout <= now - m_Target.m_LastVisibleTime) {
        SelectTarget(now);
        return;
    }
    const Vector3 aim = agent->TargetPosition();
    const Vector3 v = aim - NeckPosition();
    const float length = v.Magnitude();
    // A target at the neck itself counts as perfectly aligned, which avoids dividing by zero.
    const float c = length > 0.f ? Vector3::Dot(m_AimDir, v / length) : 1.f;
    m_Target.m_InFOV = c > m_ThresholdInFOV;
    m_Target.m_InSights = c > m_ThresholdInSight;
    m_Target.m_InRange = length < m_WpnSettings.m_RangeMaximal;
    m_Target.m_IsVisible = IsTargetVisible(*agent);
    // Position and time are refreshed together, and only when all three tests pass; otherwise the
    // timeout keeps running. m_InSights is not part of this, and UpdateShooting looks at that flag
    // alone, so fire can continue at a target that has just gone behind cover.
    if (m_Target.m_InRange && m_Target.m_InFOV && m_Target.m_IsVisible) {
        m_Target.m_LastVisiblePos = aim;
        m_Target.m_LastVisibleTime = now;
    }
}

void Turret::SelectTarget(float now) {
    // Cleared before the search, so each early return below leaves the turret without a target.
    m_Target = TargetData{};
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone == nullptr) return;
    const Vector3 neck = NeckPosition();
    AgentHuman* best = nullptr;
    float bestScore = 0.f, bestCos = 0.f;
    Vector3 bestAim;
    for (const Ref<Agent>& entry : zone->Enemies()) {
        AgentHuman* agent = dynamic_cast<AgentHuman*>(entry.Get());
        // The zone lists fresh corpses too: a dead one is never a target.
        if (agent == nullptr || !agent->IsAlive() || !IsTargetValid(*agent)) continue;
        const Vector3 aim = agent->TargetPosition();
        const Vector3 v = aim - neck;
        const float length = v.Magnitude();
        if (length > m_WpnSettings.m_RangeMaximal) continue;
        const float c = length > 0.f ? Vector3::Dot(m_AimDir, v / length) : 1.f;
        if (c < m_ThresholdInFOV) continue;
        // The ray cast comes after the cheaper range and angle tests, so it is spent on candidates
        // that could actually be chosen.
        if (!IsTargetVisible(*agent)) continue;
        const float score = Score(c, length, m_WpnSettings.m_RangeMaximal);
        // The strict comparison lets the enemy listed first win a tie.
        if (score > bestScore) {
            bestScore = score;
            best = agent;
            bestCos = c;
            bestAim = aim;
        }
    }
    if (best == nullptr) return;
    m_Target.m_Agent = best;
    m_Target.m_LastVisiblePos = bestAim;
    m_Target.m_LastVisibleTime = now;
    // The filters in the loop have already established these three; only the narrower sights test
    // still has to be made.
    m_Target.m_InFOV = m_Target.m_InRange = m_Target.m_IsVisible = true;
    m_Target.m_InSights = bestCos > m_ThresholdInSight;
}

bool Turret::IsTargetValid(const AgentHuman& t) const { return !t.IsPlayer(); }

bool Turret::IsOwnCollider(const Collider* collider) const {
    return collider != nullptr && collider->GetTransform().IsChildOf(GetTransform());
}

bool Turret::IsTargetVisible(const AgentHuman& t) {
    const Vector3 from = NeckPosition();
    const Vector3 v = t.TargetPosition() - from;
    const float distance = v.Magnitude();
    // Also protects the division in the ray cast below.
    if (distance <= 0.f) return true;
    // The ray ends at the aim point, so objects behind the target do not matter. The loop needs no
    // sorting by distance, because one blocking contact anywhere along the ray is enough.
    HitDetection::RayCast(from, v / distance, distance, HitDetection::DefaultLayersMask, m_Hits);
    for (const HitInfo& hit : m_Hits) {
        const Collider* collider = hit.data.GetCollider();
        if (collider != nullptr && collider->IsTrigger()) continue;
        if (IsOwnCollider(collider)) continue;
        // Zombies' body-part zones let the sight through; a wall or a plain hit zone does not.
        const HitZone* zone = hit.hitZone.Get();
        // A contact without a hit zone, such as a wall, ends the test. Whose body-part zone was
        // hit is not checked, so one zombie standing in front of another does not hide it.
        if (zone == nullptr || dynamic_cast<const HitZoneEffects*>(zone) == nullptr) return false;
    }
    return true;
}

void Turret::UpdateShooting(float dt) {
    // Runs before the shot below, so a flash expiring in this frame is simply switched on again
    // when another shot follows.
    if (m_ShotEffectTime > 0.f) {
        m_ShotEffectTime -= dt;
        if (m_ShotEffectTime <= 0.f) SetMuzzleVisible(false);
    }
    // Goes on falling below zero while nothing is fired, so the first shot at a new target does
    // not wait. A shot sets the timer afresh instead of adding to it, so a long frame never
    // releases several: at 0.1 s between shots and 0.03 s per frame, one leaves every fourth
    // frame.
    m_NextShotTime -= dt;
    if (m_Target.m_Agent && m_NextShotTime <= 0.f && m_ReloadTime <= 0.f && m_Target.m_InSights && m_AmmoClip > 0)
        ShootAtTarget();
}

void Turret::ShootAtTarget() {
    // 1. Muzzle flash and sound.
    if (Transform* muzzle = m_PartsSettings.m_Muzzle.Get()) {
        muzzle->Owner().SetActive(true);
        muzzle->SetLocalEulerAngles(m_MuzzleOriginalRot +
                                    Vector3(0.f, 0.f, Random::Range(-MuzzleRotLimit, MuzzleRotLimit)));
        muzzle->SetLocalScale(m_MuzzleOriginalScale +
                              Vector3::One() * Random::Range(-MuzzleScaleLimit, MuzzleScaleLimit));
    }
    if (AudioSource* audio = m_AudioFire.Get(); audio != nullptr && m_SndSettings.m_Fire)
        audio->PlayOneShot(m_SndSettings.m_Fire);

    // 2. Along the barrel, within the dispersion cone.
    const Vector3 dir = MathUtils::RandomVectorInsideCone(m_AimDir, m_WpnSettings.m_Dispersion);
    const Transform* muzzle = m_PartsSettings.m_Muzzle.Get();
    // The shot follows the barrel and not the line to the target, so within the sights tolerance
    // it can leave slightly off the aim point.
    const Vector3 from = muzzle != nullptr ? muzzle->Position() : NeckPosition();
    if (ProjectileManager* projectiles = ProjectileManager::Instance())
        projectiles->SpawnProjectile(m_WpnSettings.m_ProjType, from, dir, m_ProjInitSettings);

    // 3. Timers and the clip.
    m_NextShotTime = m_WpnSettings.m_FireRate;
    m_ShotEffectTime = m_WpnSettings.m_FireEffectTime;
    // Counted before the bar is updated at the end, so the bar already shows the loss: the first
    // of 200 shots leaves 199 / 200 = 0.995.
    --m_AmmoClip;

    // 4. An empty clip: reload, or stand down with the barrel at its lowest.
    if (m_AmmoClip <= 0) {
        if (m_AmmoRemaining > 0) {
            // Only the countdown starts here. The shots stay in the reserve until UpdateReload
            // finishes it, and UpdateShooting holds fire meanwhile.
            m_ReloadTime = m_WpnSettings.m_ReloadDelay;
        } else {
            m_HMotor.SetTarget(m_InitHAngle);
            const float vRange = m_AimSettings.m_VRange;
            m_VMotor.SetTarget(m_InitVAngle - (vRange >= 0.f && vRange <= 360.f ? vRange * 0.5f * kDegToRad : 0.f));
            m_Deactivated = true;
            // Without this UpdateAiming would keep following the old target, overwrite the lowered
            // barrel and never reach the branch that schedules the end.
            m_Target = TargetData{};
        }
    }

    // 5. The bar.
    if (MappingChange* bar = m_LifeBar.Get())
        bar->Value = m_AmmoTotal > 0 ? static_cast<float>(m_AmmoClip + m_AmmoRemaining) / static_cast<float>(m_AmmoTotal) : 0.f;
}

void Turret::UpdateReload(float dt) {
    if (m_ReloadTime <= 0.f) return;
    m_ReloadTime -= dt;
    if (m_ReloadTime <= 0.f) {
        // Takes no more than the reserve holds, so the last clip may be short: 25 shots with clips
        // of 20 load 20 and then 5. A reload begins on an empty clip, so adding here cannot
        // overfill it.
        const int shots = std::min(m_AmmoRemaining, std::max(m_WpnSettings.m_AmmoClip, 0));
        m_AmmoClip += shots;
        m_AmmoRemaining -= shots;
    }
}

void Turret::OnDeactivation() {
    Mission* mission = Mission::Instance();
    if (m_Deactivation.m_Explosion && mission != nullptr) {
        const Transform* origin = m_Deactivation.m_ExplosionOrigin.Get();
        if (origin == nullptr) origin = &BaseTransform();
        // The explosion comes from the mission's pool and may not be available, in which case the
        // turret is still removed below.
        if (Explosion* explosion =
                mission->Explosions().Get(m_Deactivation.m_Explosion, origin->Position(), origin->Rotation())) {
            explosion->causer = m_Owner.Get();
            // A coefficient of 2 with enemy health 100 gives 200 damage. As with the radii below,
            // a value of zero or less leaves what the pooled explosion already carries.
            if (m_Deactivation.m_ExplosionDamageCoef > 0.f)
                explosion->damage =
                    m_Deactivation.m_ExplosionDamageCoef * static_cast<float>(GameplayData::Instance().EnemyHealth());
            // Each radius by its own field: the outer one from m_ExplosionRadiusMax, the
            // full-damage one from m_ExplosionRadius.
            if (m_Deactivation.m_ExplosionRadiusMax > 0.f) explosion->damageRadius = m_Deactivation.m_ExplosionRadiusMax;
            if (m_Deactivation.m_ExplosionRadius > 0.f) explosion->damageMaxRadius = m_Deactivation.m_ExplosionRadius;
        }
    }
    // Comes last because the blast still needs the turret's transforms for its position and
    // rotation. If no object is set, the spent turret stays in the scene.
    if (SceneObject* object = m_Deactivation.m_Destroy.Get()) engine::Destroy(*object);
}

}  // namespace game
