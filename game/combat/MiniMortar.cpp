/*
 * Runs a placed launcher on one timer and one flag: a timer of zero or more holds pulses back, and
 * the flag lets Update scan while the ring grows. Init starts Activation, which ends by zeroing
 * the timer; Update then schedules the pulses and looks for a target until a shot cancels them and
 * sets a new pause. Firing the last slot starts Deactivation, which ends by destroying the owner.
 * The fire lock and shell records are static, so they act on all mortars at once and outlive the
 * objects until ResetLevel clears them.
 */
#include "game/combat/MiniMortar.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Mine.h"
#include "game/combat/Throw.h"
#include "game/core/GameZoneBase.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"

namespace game {
namespace {

// Serves as an endless pause and as the starting best distance in FindTarget. As a pause it never
// runs down, because a frame time subtracted from the largest float is lost in rounding.
constexpr float kForever = std::numeric_limits<float>::max();

const auto s_activation = RecordType<MiniMortar::ActivationData>("MiniMortar.ActivationData")
                              .Field("m_Delay", &MiniMortar::ActivationData::m_Delay)
                              .Field("m_Anim", &MiniMortar::ActivationData::m_Anim)
                              .Field("m_Sound", &MiniMortar::ActivationData::m_Sound);
const auto s_deactivation = RecordType<MiniMortar::DeactivationData>("MiniMortar.DeactivationData")
                                .Field("m_Delay", &MiniMortar::DeactivationData::m_Delay)
                                .Field("m_Anim", &MiniMortar::DeactivationData::m_Anim)
                                .Field("m_Sound", &MiniMortar::DeactivationData::m_Sound)
                                .Field("m_Particles", &MiniMortar::DeactivationData::m_Particles)
                                .Field("m_ObjectsToHide", &MiniMortar::DeactivationData::m_ObjectsToHide);

// Update and FireAtTarget schedule and cancel "StartDetection" by this string, so renaming it
// means changing those places too.
const auto s_type = ComponentType<MiniMortar>("MiniMortar")
                        .Field("m_Activation", &MiniMortar::m_Activation)
                        .Field("m_Deactivation", &MiniMortar::m_Deactivation)
                        .Field("m_PauseDuration", &MiniMortar::m_PauseDuration)
                        .Field("m_DetectionDistance", &MiniMortar::m_DetectionDistance)
                        .Field("m_DetectionDuration", &MiniMortar::m_DetectionDuration)
                        .Field("m_DetectionPause", &MiniMortar::m_DetectionPause)
                        .Field("m_DetectionSound", &MiniMortar::m_DetectionSound)
                        .Field("m_Detector", &MiniMortar::m_Detector)
                        .Field("m_DetectorMaxScale", &MiniMortar::m_DetectorMaxScale)
                        .Field("m_ProjPrefab", &MiniMortar::m_ProjPrefab)
                        .Field("m_ProjList", &MiniMortar::m_ProjList)
                        .Field("m_EjectionSound", &MiniMortar::m_EjectionSound)
                        .Field("m_EjectionSpeedMult", &MiniMortar::m_EjectionSpeedMult)
                        .Method("Init", &MiniMortar::Init)
                        .Method("StartDetection", &MiniMortar::StartDetection);

}  // namespace

void MiniMortar::Awake() {
    m_Anim = Owner().GetComponent<Animation>();
    m_Audio = Owner().GetComponent<AudioSource>();
    if (AudioSource* audio = m_Audio.Get())
        audio->SetPitch(audio->Pitch() + Random::Range(-MaxPitchMod, MaxPitchMod));
    m_DetectionInProgress = false;
    m_DetectionStartTime = -1.f;
}

void MiniMortar::Init(const Item::InitData& data) {
    m_Owner = data.Owner;
    GetTransform().SetPosition(data.Pos);
    m_PauseTimer = kForever;  // no pulse before the set-up sequence has run
    StartRoutine(Activation(), "Activation");
}

engine::Routine MiniMortar::Activation() {
    m_PauseTimer = kForever;
    if (SceneObject* detector = m_Detector.Get())
        detector->GetTransform().SetLocalScale({2.f * m_DetectionDistance, 2.f * m_DetectionDistance, 1.f});
    SetRingStart(Time::TimeSinceLevelLoad() + m_Activation.m_Delay);
    if (m_Activation.m_Delay > 0.f) co_await WaitSeconds(m_Activation.m_Delay);
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && m_Activation.m_Sound != nullptr)
        audio->PlayOneShot(m_Activation.m_Sound);
    if (m_Anim.Get() != nullptr && !m_Activation.m_Anim.empty()) {
        // The component is looked up again after each wait, since it may be gone by then. The clip
        // has to end by itself, or the sequence stays here and no pulse begins.
        m_Anim->Play(m_Activation.m_Anim);
        while (m_Anim.Get() != nullptr && m_Anim->IsPlaying()) co_await NextFrame();
    }
    // Zero still counts as pausing: the next Update takes the frame time off it and schedules the
    // first pulse.
    m_PauseTimer = 0.f;
}

void MiniMortar::Update() {
    UpdateProjRecords();
    const float dt = Time::DeltaTime();
    // The lock is counted down ahead of the pause's early return because the mortar that fired is
    // itself pausing. Behind that return, a 1 s lock would last through a 4 s pause and hold up
    // the other mortars.
    if (m_FireLockTimer > 0.f) {
        m_FireLockTimer -= dt;
        // A lock the level's end has released is no longer this mortar's to hold.
        if (s_FireLockHolder.Get() == this)
            m_FireLock = m_FireLockTimer > 0.f;
        else
            m_FireLockTimer = -1.f;
    }
    if (m_PauseTimer >= 0.f) {
        m_PauseTimer -= dt;
        // Once the timer is negative this block is skipped until a shot or a sequence sets it
        // again. With 1.5 s of growth and 1 s of rest, pulses then start 2.5 s apart.
        if (m_PauseTimer <= 0.f)
            InvokeRepeating("StartDetection", 0.f,
                            Mine::PulsePeriod(m_DetectionDuration, m_DetectionPause, Owner()));
        return;
    }
    // A pulse that meets the lock is held, not ended, since scanning or firing is what clears the
    // flag. If the ring fills meanwhile, the first scan after the release covers the full radius,
    // unless a new pulse has begun.
    if (!m_DetectionInProgress || m_FireLock) return;
    Vector3 velocity;
    if (FindTarget(velocity) != nullptr) FireAtTarget(velocity);
}

void MiniMortar::StartDetection() {
    m_DetectionInProgress = true;
    m_DetectionStartTime = Time::CurrentTime();
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && m_DetectionSound != nullptr)
        audio->PlayOneShot(m_DetectionSound);
}

float MiniMortar::RingRadius() const {
    if (m_DetectionStartTime < 0.f) return 0.f;
    // A duration of zero or less counts as a full ring, which also avoids the division. At 0.75 s
    // of 1.5 s and a distance of 4 the radius is 2; from 1.5 s on it stays 4 until the next pulse.
    const float p =
        m_DetectionDuration > 0.f ? (Time::CurrentTime() - m_DetectionStartTime) / m_DetectionDuration : 1.f;
    return (p >= 1.f ? 1.f : p) * m_DetectionDistance;
}

Agent* MiniMortar::FindTarget(Vector3& velocity) {
    const float p =
        m_DetectionDuration > 0.f ? (Time::CurrentTime() - m_DetectionStartTime) / m_DetectionDuration : 1.f;
    // The flag is cleared before the scan, yet this call still searches at the full radius, so the
    // outer edge gets its test. Standing ahead of the zone check, it ends the pulse even when
    // there is no zone.
    if (p >= 1.f) m_DetectionInProgress = false;
    const float radius = RingRadius();
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone == nullptr) return nullptr;
    const Vector3 origin = GetTransform().Position();
    Agent* best = nullptr;
    float bestSqr = kForever;
    for (const Ref<Agent>& enemy : zone->Enemies()) {
        Agent* agent = enemy.Get();
        if (agent == nullptr || !agent->IsAlive()) continue;
        const Vector3 offset = agent->Position() - origin;
        if (offset.y < -kFindBelow || offset.y > kFindAbove) continue;
        const float sqr = offset.SqrMagnitude();
        if (sqr > radius * radius || sqr >= bestSqr) continue;
        Vector3 launch;
        // The line cast and arc are left until the cheaper tests have passed. A near zombie with
        // no valid launch leaves the best one untouched, so a farther one can still be chosen.
        if (!IsTargetValid(*agent, launch)) continue;
        best = agent;
        bestSqr = sqr;
        velocity = launch;
    }
    return best;
}

bool MiniMortar::IsTargetValid(const Agent& zombie, Vector3& velocity) const {
    const Vector3 origin = GetTransform().Position() + Vector3(0.f, kLaunchHeight, 0.f);
    const Vector3 target = zombie.Position();
    // The enemy layers are left out of the cast, so neither the target nor zombies in front of it
    // count as cover.
    const auto mask = static_cast<std::uint32_t>(
        ~(ObjectLayerMask::Enemy | ObjectLayerMask::EnemyBox | ObjectLayerMask::IgnoreRaycast));
    if (engine::Physics::Linecast(origin, target, mask, engine::QueryTriggerInteraction::Ignore))
        return false;
    // Sight is tested to the zombie's position, but the aim point lies along its facing, whether
    // or not it is moving.
    const Vector3 aim = target + zombie.Forward() * kLead;
    for (const ProjRecord& record : m_Projectiles)
        if ((record.m_Pos - aim).SqrMagnitude() < kShellKeepOut * kShellKeepOut) return false;
    return Throw::ComputeVelocity(origin, aim, Throw::ComputeMinSpeed(origin, aim), velocity);
}

void MiniMortar::FireAtTarget(const Vector3& velocity) {
    if (m_ProjIndex < 0 || m_ProjIndex >= static_cast<int>(m_ProjList.size())) return;
    SceneObject* slot = m_ProjList[static_cast<size_t>(m_ProjIndex)].Get();
    if (slot == nullptr || m_ProjPrefab == nullptr) return;
    SceneObject& shell = engine::Instantiate(*m_ProjPrefab);
    slot->SetActive(false);
    shell.SetActiveRecursively(true);
    Item::InitData data;
    data.Owner = m_Owner;
    data.Pos = slot->GetTransform().Position();
    // A launch velocity of length 10 gives a direction of length 1, and one of length 8 gives 0.8.
    // The length carries the launch speed, so it must not be normalised.
    data.Dir = velocity * kShellDirScale;
    shell.BroadcastMessage("Init", data);
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && m_EjectionSound != nullptr)
        audio->PlayOneShot(m_EjectionSound);

    // Left scheduled, the repeating call would go on starting pulses, with their sound, during the
    // pause.
    CancelInvoke("StartDetection");
    m_DetectionInProgress = false;
    m_PauseTimer = m_PauseDuration;
    // The ring rests while the mortar does, and grows again when its pulses start again.
    SetRingStart(Time::TimeSinceLevelLoad() + m_PauseDuration);
    // With three slots the index goes from 2 to 3 on the last shot. The end sequence is started
    // after the pause is written, so the endless pause it sets is not overwritten.
    ++m_ProjIndex;
    if (m_ProjIndex >= static_cast<int>(m_ProjList.size())) StartRoutine(Deactivation(), "Deactivation");

    m_FireLock = true;
    m_FireLockTimer = kFireLockTime;
    s_FireLockHolder = this;
    ProjRecord record;
    record.m_XForm = &shell.GetTransform();
    record.m_Pos = shell.GetTransform().Position();
    m_Projectiles.push_back(record);
}

// The time counts from the level's load, while m_DetectionStartTime is taken from CurrentTime, so
// the two cannot be swapped.
void MiniMortar::SetRingStart(float levelTime) {
    SceneObject* detector = m_Detector.Get();
    Renderer* renderer = detector != nullptr ? detector->GetComponent<Renderer>() : nullptr;
    if (renderer == nullptr) return;
    if (const std::shared_ptr<Material> material = renderer->GetMaterial())
        material->SetVector("_Params", Mine::RingParams(m_DetectionDuration, m_DetectorMaxScale, levelTime,
                                                        m_DetectionPause));
}

engine::Routine MiniMortar::Deactivation() {
    m_PauseTimer = kForever;
    if (SceneObject* detector = m_Detector.Get()) detector->SetActive(false);
    if (m_Deactivation.m_Delay > 0.f) co_await WaitSeconds(m_Deactivation.m_Delay);
    bool sounded = false;
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && m_Deactivation.m_Sound != nullptr) {
        audio->PlayOneShot(m_Deactivation.m_Sound);
        sounded = true;
    }
    if (m_Anim.Get() != nullptr && !m_Deactivation.m_Anim.empty()) {
        m_Anim->Play(m_Deactivation.m_Anim);
        while (m_Anim.Get() != nullptr && m_Anim->IsPlaying()) co_await NextFrame();
    }
    for (const Ref<MeshRenderer>& renderer : m_Deactivation.m_ObjectsToHide)
        if (MeshRenderer* r = renderer.Get()) r->SetEnabled(false);
    bool started = false;
    for (const Ref<engine::ParticleSystem>& particles : m_Deactivation.m_Particles)
        if (engine::ParticleSystem* system = particles.Get()) {
            system->Play();
            started = true;
        }
    // The check is made afresh each frame, and a system that has gone counts as finished, so it
    // cannot hold up the removal.
    if (started) {
        for (;;) {
            bool alive = false;
            for (const Ref<engine::ParticleSystem>& particles : m_Deactivation.m_Particles)
                if (const engine::ParticleSystem* system = particles.Get();
                    system != nullptr && system->IsAlive())
                    alive = true;
            if (!alive) break;
            co_await NextFrame();
        }
    }
    // The audio source sits on the owner, so destroying it sooner would cut the end sound off.
    if (sounded)
        while (m_Audio.Get() != nullptr && (m_Audio->IsPlaying() || m_Audio->OneShotCount() > 0))
            co_await NextFrame();
    engine::Destroy(Owner());
}

void MiniMortar::UpdateProjRecords() {
    const int frame = Time::FrameCount();
    // The first call in a frame does the work. Without this check, three mortars would age a
    // landed shell three times per frame.
    if (frame == m_FrameCounter) return;
    m_FrameCounter = frame;
    const float dt = Time::DeltaTime();
    // Going from the back, an erase does not shift entries still to be visited. With frames of 0.1
    // s a vanished shell is timed 0.1, 0.2, 0.3 and dropped on the third, as 0.3 exceeds 0.25.
    for (size_t i = m_Projectiles.size(); i-- > 0;) {
        ProjRecord& record = m_Projectiles[i];
        if (const Transform* shell = record.m_XForm.Get()) {
            record.m_Pos = shell->Position();
            continue;
        }
        record.m_XForm = nullptr;
        record.m_Timer += dt;
        if (record.m_Timer > kLandedShellTime)
            m_Projectiles.erase(m_Projectiles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MiniMortar::ReleaseOwnLock() {
    if (m_FireLockTimer <= 0.f) return;
    m_FireLockTimer = -1.f;
    // After a level reset the shared flag may belong to another mortar's shot, so it is cleared
    // only by its holder.
    if (s_FireLockHolder.Get() != this) return;
    m_FireLock = false;
    s_FireLockHolder = nullptr;
}

void MiniMortar::ResetLevel() {
    m_FireLock = false;
    s_FireLockHolder = nullptr;
    m_FrameCounter = -1;
    m_Projectiles.clear();
}

void MiniMortar::OnDisable() {
    // Switched off, it cannot count its lock down.
    ReleaseOwnLock();
}

void MiniMortar::OnDestroy() {
    CancelInvoke();
    // The lock this mortar still holds would otherwise never be released.
    ReleaseOwnLock();
}

}  // namespace game
