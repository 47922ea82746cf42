/*
 * Takes a proximity mine through an arming delay, repeated detection pulses, a countdown and one
 * explosion. Start schedules StartDetection, and during each pulse Update widens a radius and
 * tests the current zone's enemies against it. The first enemy inside ends the pulses and starts
 * the sound and animation; when the animation stops, Explode sets off the blast and switches the
 * object off. The flags for detection, countdown and explosion hold the phase, and Update tests
 * them from the last phase backwards.
 */
#include "game/combat/Mine.h"

#include <string>
#include <vector>

#include "game/characters/AgentHuman.h"
#include "game/combat/ExplosionCache.h"
#include "game/core/GameZoneBase.h"
#include "game/core/GameplayData.h"
#include "game/core/Mission.h"
#include "game/foundation/Log.h"

namespace game {
namespace {

// The method names are matched as text: Item sends "Init" to a gadget it throws or places, and
// InvokeRepeating below asks for "StartDetection". Renaming one here means changing its callers
// too.
const auto s_type = ComponentType<Mine>("Mine")
                        .Field("m_ActivationDelay", &Mine::m_ActivationDelay)
                        .Field("m_DetectionDistance", &Mine::m_DetectionDistance)
                        .Field("m_DetectionDuration", &Mine::m_DetectionDuration)
                        .Field("m_DetectionPause", &Mine::m_DetectionPause)
                        .Field("m_DetectionSound", &Mine::m_DetectionSound)
                        .Field("m_Detector", &Mine::m_Detector)
                        .Field("m_DetectorMaxScale", &Mine::m_DetectorMaxScale)
                        .Field("m_Explosion", &Mine::m_Explosion)
                        .Field("m_ExplosionOrigin", &Mine::m_ExplosionOrigin)
                        .Field("m_ExplosionDamageCoef", &Mine::m_ExplosionDamageCoef)
                        .Field("m_ExplosionEffRadius", &Mine::m_ExplosionEffRadius)
                        .Field("m_ExplosionMaxDmgRadius", &Mine::m_ExplosionMaxDmgRadius)
                        .Field("m_BlastMark", &Mine::m_BlastMark)
                        .Method("Init", &Mine::Init)
                        .Method("StartDetection", &Mine::StartDetection)
                        .Method("Explode", &Mine::Explode);

}  // namespace

engine::Vector4 Mine::RingParams(float duration, float maxScale, float startTime, float pause) {
    // The start time goes in negated, so adding the level time to it gives the seconds since the
    // first pulse. At level time 12 with a delay of 2 the component is -14.
    return {duration, maxScale, -startTime, pause};
}

// Takes only the owner and the position; the direction in the data is not used, so the mine's
// rotation stays as it is.
void Mine::Init(const Item::InitData& data) {
    m_Owner = data.Owner;
    GetTransform().SetPosition(data.Pos);
}

AgentHuman* Mine::MineOwner() const {
    return m_Owner.Get();
}

void Mine::Start() {
    m_Audio = Owner().GetComponent<AudioSource>();
    m_Animation = Owner().GetComponent<Animation>();
    if (AudioSource* audio = m_Audio.Get())
        audio->SetPitch(audio->Pitch() + Random::Range(-MaxPitchMod, MaxPitchMod));
    m_DetectionInProgress = false;
    m_CountingDown = false;
    // A negative time means that no pulse has started yet, and RingRadius answers 0 for it.
    m_DetectionStartTime = -1.f;
    if (SceneObject* mark = m_BlastMark.Get()) mark->SetActive(false);
    if (SceneObject* detector = m_Detector.Get()) {
        // Scale sets a width, hence twice the distance: a detection distance of 3 gives a scale of
        // 6.
        detector->GetTransform().SetLocalScale({2.f * m_DetectionDistance, 2.f * m_DetectionDistance, 1.f});
        // The shader runs on level time; the first pulse starts after the activation delay.
        if (Renderer* renderer = detector->GetComponent<Renderer>())
            if (const std::shared_ptr<Material> material = renderer->GetMaterial())
                material->SetVector(
                    "_Params", RingParams(m_DetectionDuration, m_DetectorMaxScale,
                                          Time::TimeSinceLevelLoad() + m_ActivationDelay, m_DetectionPause));
    }
    // The repeat interval covers the pulse and the pause after it, so one pulse has run its
    // duration before the next begins.
    InvokeRepeating("StartDetection", m_ActivationDelay,
                    PulsePeriod(m_DetectionDuration, m_DetectionPause, Owner()));
}

float Mine::PulsePeriod(float duration, float pause, const SceneObject& object) {
    const float period = duration + pause;
    // Written as a test for the good case so that a not-a-number period, for which the comparison
    // is false, also ends up at the minimum.
    if (period >= kMinPulsePeriod) return period;
    Log::Warning(E_LogGroup::Quill, "Mine::PulsePeriod() ... '" + object.FullName() + "' pulses every " +
                                        std::to_string(period) + " s; it pulses every " +
                                        std::to_string(kMinPulsePeriod) + " s instead");
    return kMinPulsePeriod;
}

void Mine::StartDetection() {
    m_DetectionInProgress = true;
    // The radius is derived from this time, so setting it makes the ring grow from zero again.
    m_DetectionStartTime = Time::CurrentTime();
    if (AudioSource* audio = m_Audio.Get(); audio != nullptr && m_DetectionSound != nullptr)
        audio->PlayOneShot(m_DetectionSound);
}

void Mine::Update() {
    if (m_Exploded) return;
    if (m_CountingDown) {
        const Animation* animation = m_Animation.Get();
        // A mine without an animation has nothing to wait for and explodes on the first Update
        // after it was triggered.
        if (animation == nullptr || !animation->IsPlaying()) Explode();
        return;
    }
    if (!m_DetectionInProgress || !UpdateDetection()) return;
    // Stops the scheduled pulses, so no detection sound plays during the countdown.
    CancelInvoke();
    if (AudioSource* audio = m_Audio.Get()) audio->Play();
    if (Animation* animation = m_Animation.Get()) animation->Play();
    m_CountingDown = true;
}

// Grows evenly over the pulse and then stays at the full distance until the next one: 0.5 seconds
// into a 2 second pulse with a distance of 3 it is 0.75. A duration of zero gives the full
// distance at once.
float Mine::RingRadius() const {
    if (m_DetectionStartTime < 0.f) return 0.f;
    const float p =
        m_DetectionDuration > 0.f ? (Time::CurrentTime() - m_DetectionStartTime) / m_DetectionDuration : 1.f;
    return (p >= 1.f ? 1.f : p) * m_DetectionDistance;
}

bool Mine::UpdateDetection() {
    const float p =
        m_DetectionDuration > 0.f ? (Time::CurrentTime() - m_DetectionStartTime) / m_DetectionDuration : 1.f;
    // Clearing the flag ends the pulse after this call, not before it: the search below still runs
    // at the full radius, so a long frame that jumps past the end does not skip the outer part.
    if (p >= 1.f) m_DetectionInProgress = false;
    const float radius = RingRadius();
    Mission* mission = Mission::Instance();
    GameZoneBase* zone = mission != nullptr ? mission->CurrentGameZone() : nullptr;
    if (zone == nullptr) return false;
    const Vector3 origin = GetTransform().Position();
    for (const Ref<Agent>& enemy : zone->Enemies()) {
        const Agent* agent = enemy.Get();
        if (agent == nullptr) continue;
        const Vector3 offset = agent->Position() - origin;
        // Height is limited separately from the radius, so an enemy on another floor can be ruled
        // out even when the distance would fit. The distance test below still includes the height.
        if (offset.y < -kFindBelow || offset.y > kFindAbove) continue;
        if (offset.Magnitude() <= radius) return true;
    }
    return false;
}

void Mine::Explode() {
    // Explode can be called by name as well as from Update, and this guard keeps a second call
    // from causing another blast.
    if (m_Exploded) return;
    m_Exploded = true;
    CancelInvoke();
    if (AudioSource* audio = m_Audio.Get()) audio->Stop();
    m_CountingDown = false;
    Mission* mission = Mission::Instance();
    const Transform* origin = m_ExplosionOrigin.Get();
    // Only the position can come from the separate origin; the rotation is the mine's own in
    // either case.
    if (origin == nullptr) origin = &GetTransform();
    if (m_Explosion != nullptr && mission != nullptr) {
        std::vector<Ref<Transform>> exempt{&GetTransform()};
        if (Explosion* explosion = mission->Explosions().Get(m_Explosion, origin->Position(),
                                                             GetTransform().Rotation(), std::move(exempt))) {
            explosion->causer = m_Owner.Get();
            // Zero or less in any of these three settings keeps the value the explosion came with.
            // A coefficient of 0.5 with an enemy health of 200 sets the damage to 100.
            if (m_ExplosionDamageCoef > 0.f)
                explosion->damage =
                    m_ExplosionDamageCoef * static_cast<float>(GameplayData::Instance().EnemyHealth());
            if (m_ExplosionEffRadius > 0.f) explosion->damageRadius = m_ExplosionEffRadius;
            if (m_ExplosionMaxDmgRadius > 0.f) explosion->damageMaxRadius = m_ExplosionMaxDmgRadius;
        }
    }
    // The mark lies on the ground where the mine was; it must outlive the mine's switched-off object.
    SceneObject* mark = m_BlastMark.Get();
    if (mark != nullptr) mark->GetTransform().SetParent(nullptr, true);
    Owner().SetActiveRecursively(false);
    if (mark != nullptr) mark->SetActive(true);
}

void Mine::OnDestroy() {
    // Covers a mine removed before it explodes, whose pulses would otherwise still be scheduled.
    CancelInvoke();
}

}  // namespace game
