/*
 * Runs one blast from per-frame calls: the first Update fires the effects and the damage, and
 * later ones poll until nothing plays, then give the object up through CleanUp. Damage starts with
 * a sphere query, then takes each collider through a target point, a blocking ray and a fall-off
 * before calling the victim's own damage handler. The live values damage, damageRadius and
 * damageMaxRadius begin as copies of the template fields, so a caller may change them between
 * taking the explosion and its first Update. Reset undoes such changes, so a pooled instance
 * starts its next blast with template values.
 */
#include "game/combat/Explosion.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/Agent.h"
#include "game/combat/HitDetection.h"
#include "game/combat/HitZone.h"
#include "game/core/DestroyObject.h"
#include "game/core/Mission.h"
#include "game/core/ObjectLayer.h"
#include "game/effects/CamExplosionFXMgr.h"
#include "game/foundation/ClosestPoint.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/DeviceInfo.h"

namespace game {
namespace {

// The strings are the keys under which template data sets these fields, so renaming one cuts
// existing data off from its member. The live values, such as damage and causer, are not
// registered.
const auto s_type = ComponentType<Explosion>("Explosion")
                        .Field("m_DamageRadius", &Explosion::m_DamageRadius)
                        .Field("m_MaxDamageRadius", &Explosion::m_MaxDamageRadius)
                        .Field("m_MaxDamage", &Explosion::m_MaxDamage)
                        .Field("m_WeaponType", &Explosion::m_WeaponType)
                        .Field("m_GenerateWaveFX", &Explosion::m_GenerateWaveFX)
                        .Field("m_WaveFXDelay", &Explosion::m_WaveFXDelay)
                        .Field("m_WaveFXAmplitudeMin", &Explosion::m_WaveFXAmplitudeMin)
                        .Field("m_WaveFXAmplitudeMax", &Explosion::m_WaveFXAmplitudeMax)
                        .Field("m_WaveFXFreq", &Explosion::m_WaveFXFreq)
                        .Field("m_WaveFXDuration", &Explosion::m_WaveFXDuration)
                        .Field("m_WaveFXRadiusMin", &Explosion::m_WaveFXRadiusMin)
                        .Field("m_WaveFXRadiusMax", &Explosion::m_WaveFXRadiusMax)
                        .Field("m_WaveFXSpeed", &Explosion::m_WaveFXSpeed)
                        .Field("m_WaveFXMaxWrldDist", &Explosion::m_WaveFXMaxWrldDist)
                        .Field("m_ParticleCriticalDistance", &Explosion::m_ParticleCriticalDistance);

constexpr float kBlockingRayBackOff = 0.04f;  // metres: the blocking ray starts this far behind the blast

// Does not clamp t; GenerateWaveFX keeps it within 0 to 1 before calling.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void Explosion::Awake() {
    m_Emitters.clear();
    for (engine::ParticleSystem* emitter : Owner().GetComponentsInChildren<engine::ParticleSystem>(true))
        m_Emitters.emplace_back(*emitter);
    damageMaxRadius = m_MaxDamageRadius;
    damageRadius = m_DamageRadius;
    damage = m_MaxDamage;
    // Only vomit sets it: a template shared with vomit must not credit the next blast to vomit.
    FromWeapon = E_WeaponID::None;
}

void Explosion::OnDestroy() {
    m_Emitters.clear();
}

void Explosion::Update() {
    // The flag is set after the call because Explode asserts that it is still false. The return
    // leaves the polling below to the next frame, after the effects have been started.
    if (!m_Exploded) {
        Explode();
        m_Exploded = true;
        return;
    }
    // Either test keeps the blast waiting, so a system that has stopped playing but still reports
    // itself alive is not cut short. Handles whose system has gone give null and are passed over.
    for (const Ref<engine::ParticleSystem>& emitter : m_Emitters)
        if (const engine::ParticleSystem* system = emitter.Get(); system != nullptr && (system->IsPlaying() || system->IsAlive()))
            return;
    // With no emitters and no sound playing, clean-up comes in the second Update. A looping sound
    // would hold the instance here until something else returns it.
    if (const engine::AudioSource* audio = Owner().GetComponent<engine::AudioSource>(); audio != nullptr && audio->IsPlaying())
        return;
    CleanUp();
}

void Explosion::Explode() {
    DebugUtils::Assert(!m_Exploded);
    const Vector3 position = GetTransform().Position();
    const engine::Camera* camera = engine::Camera::Main();
    // Any one of the four conditions is enough to play. With the default distance of 5, a
    // low-grade device skips the particles with the camera at 4 m and plays them at 6 m; at
    // exactly 5 m it skips them.
    const bool playParticles = DeviceInfo::PerformanceGrade() > DeviceInfo::Performance::Low ||
                               m_ParticleCriticalDistance < 0.f || camera == nullptr ||
                               Vector3::Distance(camera->GetTransform().Position(), position) > m_ParticleCriticalDistance;
    if (playParticles)
        for (const Ref<engine::ParticleSystem>& emitter : m_Emitters)
            if (engine::ParticleSystem* system = emitter.Get()) system->Play();
    if (engine::AudioSource* audio = Owner().GetComponent<engine::AudioSource>(); audio != nullptr && audio->Clip() != nullptr)
        audio->Play();
    if (m_GenerateWaveFX && CamExplosionFXMgr::Instance() != nullptr) GenerateWaveFX();
    // A caller can set damage or damageRadius to 0 to get a blast with effects only.
    if (damageRadius > 0.f && damage > 0.f) ApplyDamage();
}

void Explosion::GenerateWaveFX() {
    const engine::Camera* camera = engine::Camera::Main();
    CamExplosionFXMgr* manager = CamExplosionFXMgr::Instance();
    if (camera == nullptr || manager == nullptr) return;
    const Vector3 position = GetTransform().Position();
    // t is 0 with the camera at the blast and 1 at m_WaveFXMaxWrldDist or beyond. A maximum of 0
    // or less would break the division, so it counts as far away and gives the weakest wave.
    const float t = m_WaveFXMaxWrldDist > 0.f
                        ? std::min(Vector3::Distance(camera->GetTransform().Position(), position) / m_WaveFXMaxWrldDist, 1.f)
                        : 1.f;
    QVExplosionPostFX::S_WaveParams wave;
    // The maximum comes first because t grows with distance. With the default values and the
    // camera 15 m away, t is 15 / 30 = 0.5 and the radius below becomes 1 + (0.1 - 1) * 0.5 =
    // 0.55.
    wave.m_Amplitude = Lerp(m_WaveFXAmplitudeMax, m_WaveFXAmplitudeMin, t);
    wave.m_Freq = m_WaveFXFreq;
    wave.m_Speed = m_WaveFXSpeed;
    wave.m_Duration = m_WaveFXDuration;
    wave.m_Radius = Lerp(m_WaveFXRadiusMax, m_WaveFXRadiusMin, t);
    wave.m_Delay = m_WaveFXDelay;
    manager->SpawnExplosionWaveFX(position, wave, m_WaveFXDelay);
}

void Explosion::ApplyDamage() {
    DebugUtils::Assert(damageMaxRadius <= damageRadius);
    const Vector3 position = GetTransform().Position();
    const std::uint32_t mask = ~static_cast<std::uint32_t>(ObjectLayerMask::EnemyBox);
    const std::vector<Collider*> colliders =
        engine::Physics::OverlapSphere(position, damageRadius, mask);
    // Handles, since a victim's damage may switch other colliders off (a death) during the walk.
    std::vector<Ref<Collider>> found;
    found.reserve(colliders.size());
    for (Collider* collider : colliders) found.emplace_back(*collider);
    // Agents already hurt by this blast. An agent may own several colliders inside the sphere, and
    // without this list it would take the damage once for each.
    std::vector<Agent*> damaged;
    for (const Ref<Collider>& handle : found) {
        Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        Vector3 impulse;
        // The agent test comes first and searches the parents too, so a hit zone on an agent's
        // body counts as the agent and not as a zone of its own.
        if (Agent* agent = collider->Owner().GetComponentInParent<Agent>(true)) {
            if (std::find(damaged.begin(), damaged.end(), agent) != damaged.end()) continue;
            const float amount = ComputeDamage(true, *collider, position, impulse);
            // A collider that is blocked or out of reach does not put its agent on the list, so a
            // later collider of the same agent can still take the hit.
            if (amount < 0.f) continue;
            damaged.push_back(agent);
            agent->OnReceiveRangeDamage(causer.Get(), amount, impulse, FromWeapon, m_WeaponType);
        } else if (HitZone* zone = collider->Owner().GetComponent<HitZone>()) {
            // Zones and props are not put on the list: each collider is judged by itself, so an
            // owner with two zone objects in reach hears of both.
            const float amount = ComputeDamage(false, *collider, position, impulse);
            if (amount >= 0.f) zone->OnReceiveRangeDamage(causer.Get(), amount, impulse, FromWeapon, m_WeaponType);
        } else if (DestroyObject* prop = collider->Owner().GetComponent<DestroyObject>()) {
            const float amount = ComputeDamage(false, *collider, position, impulse);
            if (amount >= 0.f) prop->OnReceiveRangeDamage(causer.Get(), amount, impulse, m_WeaponType);
        }
    }
}

float Explosion::ComputeDamage(bool inAgent, Collider& inVictim, Vector3 inExplosionPos, Vector3& outInpuls) const {
    const Vector3 q = GetTargetPoint(inAgent, inVictim, inExplosionPos);
    const float r = Vector3::Distance(q, inExplosionPos);
    // Cleared before the early return, so a rejected victim leaves a zero impulse and not the one
    // of the collider before it.
    outInpuls = Vector3::Zero();
    if (r >= damageRadius || IsCollisionBetween(inExplosionPos, q, inVictim)) return -1.f;
    float amount = damage;
    // Linear from full damage at damageMaxRadius to nothing at damageRadius. With damage 10 and
    // radii 0.5 and 3, a point at 1.75 m takes 10 * 1.25 / 2.5 = 5. The divisor cannot be 0 here:
    // r is above the inner radius and below the outer one.
    if (r > damageMaxRadius) amount *= (damageRadius - r) / (damageRadius - damageMaxRadius);
    const Vector3 c = inVictim.Bounds().center;
    // Sideways the push aims at the middle of the bounds, but its height comes from the target
    // point. For a blast inside the bounds that point is the blast itself, so the push is level.
    outInpuls = Vector3(c.x - inExplosionPos.x, q.y - inExplosionPos.y, c.z - inExplosionPos.z).Normalized();
    return amount;
}

Vector3 Explosion::GetTargetPoint(bool /*TargetIsAgent*/, Collider& Target, Vector3 ExplosionPos) const {
    return ClosestPoint::PointBoundsCenter(ExplosionPos, Target.Bounds());
}

bool Explosion::IsCollisionBetween(Vector3 inFrom, Vector3 inTo, const Collider& inVictim) const {
    const float length = Vector3::Distance(inFrom, inTo);
    // Length 0 means the blast is already at its target point, as it is inside the victim's
    // bounds. Nothing can lie between, and the division below would fail.
    if (length <= 0.f) return false;
    const Vector3 direction = (inTo - inFrom) / length;
    const int mask = ~(ObjectLayerMask::Enemy | ObjectLayerMask::EnemyBox | ObjectLayerMask::IgnoreRaycast);
    // The length is not extended by the back-off, so the ray ends 0.04 m short of the target: for
    // a length of 2 m it covers -0.04 to 1.96 m, measured from the blast.
    for (const HitInfo& hit : HitDetection::RayCast(inFrom - direction * kBlockingRayBackOff, direction, length, mask)) {
        const Collider* collider = hit.data.GetCollider();
        // RayCast reports trigger volumes as well, so they are dropped here. Only the victim
        // collider itself is exempt; another collider of the same agent can still block if its
        // layer is in the mask.
        if (collider == nullptr || collider == &inVictim || collider->IsTrigger()) continue;
        if (IgnoreInBlockingTest(&collider->GetTransform())) continue;
        return true;
    }
    return false;
}

// Compares the exact node, so children of a listed node still block unless they are listed too. A
// listed node that has been destroyed gives null and matches no collider.
bool Explosion::IgnoreInBlockingTest(const Transform* inTransform) const {
    return std::any_of(noBlocking.begin(), noBlocking.end(),
                       [inTransform](const Ref<Transform>& node) { return node.Get() == inTransform; });
}

void Explosion::CleanUp() {
    // The key is set while the explosion is on loan from a pool. Return resets the explosion,
    // switches it off and clears the key, so nothing more may be done to it here.
    if (cacheKey != nullptr) {
        if (Mission* mission = Mission::Instance()) {
            mission->Explosions().Return(this);
            return;
        }
        // The mission (and with it every pool) has gone: nothing takes the explosion back.
    }
    Destroy(Owner());
}

void Explosion::Reset() {
    for (const Ref<engine::ParticleSystem>& emitter : m_Emitters)
        if (engine::ParticleSystem* system = emitter.Get()) system->Stop();
    if (engine::AudioSource* audio = Owner().GetComponent<engine::AudioSource>()) audio->Stop();
    // Arms Update again, so the next placement explodes in its first frame. cacheKey is left
    // alone, since ExplosionCache::Return clears it itself.
    m_Exploded = false;
    causer = nullptr;
    noBlocking.clear();
    damageMaxRadius = m_MaxDamageRadius;
    damageRadius = m_DamageRadius;
    damage = m_MaxDamage;
    // Only vomit sets it: a template shared with vomit must not credit the next blast to vomit.
    FromWeapon = E_WeaponID::None;
}

}  // namespace game
