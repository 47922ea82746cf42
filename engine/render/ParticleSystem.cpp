/*
 * Simulates particles in Step(), which first ages and moves the living ones, then emits new ones
 * for the time that passed, and last decides whether the system has finished. Update() drives it
 * with frame time and Simulate() with a given time, both scaled by the playback speed. Play()
 * restarts clock, delay and random sequence only from the stopped state, and a pause freezes
 * everything. All randomness of a particle comes from the system's own generator, so the order of
 * draws matters for a fixed seed. Each system also enters a shared registry when constructed,
 * which All() lists.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumType.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/RecordType.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

const EnumType<ParticleSimulationSpace> s_space("ParticleSimulationSpace", {{"Local", ParticleSimulationSpace::Local},
                                                                            {"World", ParticleSimulationSpace::World}});
const EnumType<ParticleShape> s_shape("ParticleShape", {{"Sphere", ParticleShape::Sphere},
                                                        {"Cone", ParticleShape::Cone},
                                                        {"Point", ParticleShape::Point}});
const auto s_range = RecordType<ParticleRange>("ParticleRange").Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
const auto s_burst = RecordType<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
const auto s_colorKey = RecordType<ColorGradient::Key>("ColorGradientKey")
                            .Field("time", &ColorGradient::Key::time)
                            .Field("color", &ColorGradient::Key::color);
const auto s_gradient = RecordType<ColorGradient>("ColorGradient").Field("keys", &ColorGradient::keys);
const auto s_curveKey = RecordType<LifetimeCurve::Key>("LifetimeCurveKey")
                            .Field("time", &LifetimeCurve::Key::time)
                            .Field("value", &LifetimeCurve::Key::value);
const auto s_curve = RecordType<LifetimeCurve>("LifetimeCurve").Field("keys", &LifetimeCurve::keys);

// A destroyed system leaves a null instead of being erased, so the indices stored in the other
// systems stay right.
struct ParticleRegistry {
    std::vector<ParticleSystem*> systems;  // null slots are holes, compacted by All()
    size_t holes = 0;
};

// Built at its first use, so it exists no matter how early the first system is constructed.
ParticleRegistry& Registry() {
    static ParticleRegistry registry;
    return registry;
}

// Sums of float steps land a hair below whole counts; this much counts as reached.
constexpr float kCountEpsilon = 1e-4f;
// A remaining life this small counts as over, so rounding does not keep a particle for another
// step.
constexpr float kLifeEpsilon = 1e-5f;

// Expects keys in ascending time; before the first and after the last key the value is held. With
// value 1 at 0.2 and 3 at 0.6, t = 0.3 gives f = 0.25 and the result 1.5. Two keys at the same
// time make a jump: the first applies at that time, the second right after it.
template <class K, class V, class Lerp>
V EvaluateKeys(const std::vector<K>& keys, float t, V fallback, V K::*value, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().*value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.f ? (t - keys[i - 1].time) / span : 1.f;
            return lerp(keys[i - 1].*value, keys[i].*value, f);
        }
    }
    return keys.back().*value;
}

}  // namespace

Color ColorGradient::Evaluate(float t) const {
    return EvaluateKeys(keys, t, Color::White(), &Key::color, [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

// Without keys the factor is 1, so the start size stays as it is.
float LifetimeCurve::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.f, &Key::value, [](float a, float b, float f) { return Mathf::Lerp(a, b, f); });
}

// The value itself carries no meaning; initialising it is what runs the registration.
const bool ParticleSystem::s_registered = [] {
    ComponentType<ParticleSystem>("ParticleSystem")
        .Field("m_Duration", &ParticleSystem::m_duration)
        .Field("m_Loop", &ParticleSystem::m_loop)
        .Field("m_StartDelay", &ParticleSystem::m_startDelay)
        .Field("m_StartLifetime", &ParticleSystem::m_startLifetime)
        .Field("m_StartSpeed", &ParticleSystem::m_startSpeed)
        .Field("m_StartSize", &ParticleSystem::m_startSize)
        .Field("m_StartColor", &ParticleSystem::m_startColor)
        .Field("m_GravityModifier", &ParticleSystem::m_gravityModifier)
        .Field("m_PlaybackSpeed", &ParticleSystem::m_playbackSpeed)
        .Field("m_MaxParticles", &ParticleSystem::m_maxParticles)
        .Field("m_EmissionRate", &ParticleSystem::m_emissionRate)
        .Field("m_EnableEmission", &ParticleSystem::m_enableEmission)
        .Field("m_Bursts", &ParticleSystem::m_bursts)
        .Field("m_SimulationSpace", &ParticleSystem::m_space)
        .Field("m_PlayOnAwake", &ParticleSystem::m_playOnAwake)
        .Field("m_Shape", &ParticleSystem::m_shape)
        .Field("m_ShapeRadius", &ParticleSystem::m_shapeRadius)
        .Field("m_ConeAngle", &ParticleSystem::m_coneAngle)
        .Field("m_ColorOverLifetime", &ParticleSystem::m_colorOverLifetime)
        .Field("m_SizeOverLifetime", &ParticleSystem::m_sizeOverLifetime)
        .Field("m_RandomSeed", &ParticleSystem::m_seed)
        .Field("m_AutoRandomSeed", &ParticleSystem::m_autoSeed)
        .Field("m_Material", &ParticleSystem::m_material)
        .Field("m_SortingOrder", &ParticleSystem::m_sortingOrder)
        .Method("Play", &ParticleSystem::PlayOwn)
        .Method("Stop", &ParticleSystem::StopOwn)
        .Method("Clear", &ParticleSystem::ClearOwn)
        .Method("Emit", &ParticleSystem::Emit);
    return true;
}();

ParticleSystem::ParticleSystem() : m_random(m_seed) {
    ParticleRegistry& r = Registry();
    // Remembering the slot lets the destructor find the entry without a search.
    m_registryIndex = r.systems.size();
    r.systems.push_back(this);
}

ParticleSystem::~ParticleSystem() {
    ParticleRegistry& r = Registry();
    if (m_registryIndex < r.systems.size() && r.systems[m_registryIndex] == this) {
        r.systems[m_registryIndex] = nullptr;
        ++r.holes;
    }
}

// Closes the holes in place, keeping the order: A, null, B becomes A, B, and B's index changes
// from 2 to 1. The write position never passes the read position, so no unread entry is lost. The
// result is the live list: creating a system during a walk may move it, and destroying one leaves
// a null in it.
const std::vector<ParticleSystem*>& ParticleSystem::All() {
    ParticleRegistry& r = Registry();
    if (r.holes > 0) {
        size_t out = 0;
        for (ParticleSystem* s : r.systems) {
            if (s == nullptr) continue;
            s->m_registryIndex = out;
            r.systems[out++] = s;
        }
        r.systems.resize(out);
        r.holes = 0;
    }
    return r.systems;
}

void ParticleSystem::SetDuration(float seconds) { m_duration = std::max(0.05f, seconds); }

// Accepts the bounds in either order: (5, 2) is stored as 2 to 5. The floor of 0.001 keeps a
// lifetime above zero.
void ParticleSystem::SetStartLifetime(float min, float max) {
    m_startLifetime = {std::max(0.001f, std::min(min, max)), std::max(0.001f, std::max(min, max))};
}

// Speed has no lower bound; a negative one moves particles against their emission direction.
void ParticleSystem::SetStartSpeed(float min, float max) { m_startSpeed = {std::min(min, max), std::max(min, max)}; }

void ParticleSystem::SetStartSize(float min, float max) {
    m_startSize = {std::max(0.f, std::min(min, max)), std::max(0.f, std::max(min, max))};
}

void ParticleSystem::SetConeAngle(float degrees) { m_coneAngle = std::clamp(degrees, 0.f, 90.f); }

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    m_seed = seed;
    // Without this the next Play() from the stopped state would replace the given seed with a
    // fresh one.
    m_autoSeed = false;
    m_random.Seed(seed);
}

// Fills a buffer that belongs to this system and is overwritten by the next call, so the reference
// is for immediate use. The system itself is taken out so that the callers, which have already
// handled it, do not act on it twice. They pass false to each entry, so no entry starts a walk of
// its own.
const std::vector<ParticleSystem*>& ParticleSystem::Descendants() const {
    Owner().GetComponentsInChildren(m_descendants);
    std::erase(m_descendants, const_cast<ParticleSystem*>(this));
    return m_descendants;
}

void ParticleSystem::Play(bool withChildren) {
    // From a pause this block is skipped, and clock, carry and remaining delay go on where they
    // stood. With automatic seeding off, the same seed is set again and the run repeats its random
    // sequence.
    if (m_state == State::Stopped) {
        if (m_autoSeed) m_seed = Random::Shared().NextUInt();
        m_random.Seed(m_seed);
        m_time = 0.f;
        m_emitCarry = 0.f;
        m_delayLeft = m_startDelay;
    }
    m_state = State::Playing;
    m_emitting = true;
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Play(false);
}

// Ends emission but keeps the living particles, which Step() goes on ageing until they expire;
// Clear() is what removes them at once.
void ParticleSystem::Stop(bool withChildren) {
    m_state = State::Stopped;
    m_emitting = false;
    m_time = 0.f;
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Stop(false);
}

void ParticleSystem::Pause(bool withChildren) {
    // A stopped system is not paused, so its leftover particles keep moving.
    if (m_state == State::Playing) m_state = State::Paused;
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    m_particles.clear();
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Clear(false);
}

bool ParticleSystem::IsEmitting() const { return m_state == State::Playing && m_emitting; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A paused system counts as alive even when it holds no particles, because it can still
    // resume.
    if (!m_particles.empty() || IsEmitting() || m_state == State::Paused) return true;
    if (withChildren)
        for (const ParticleSystem* child : Descendants())
            if (child->IsAlive(false)) return true;
    return false;
}

// A range without width consumes no random number, so widening one shifts the values of all later
// draws under the same seed.
float ParticleSystem::Draw(const ParticleRange& range) {
    return range.max > range.min ? m_random.Range(range.min, range.max) : range.min;
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    return m_space == ParticleSimulationSpace::World ? Matrix4x4::Identity() : GetTransform().LocalToWorldMatrix();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not postponed: with 98 of 100 in use, Emit(5) adds 2.
    // A count of zero or less adds nothing.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Vector3 position, direction = Vector3::Forward();
    switch (m_shape) {
        case ParticleShape::Sphere: {
            position = m_random.InsideUnitSphere() * m_shapeRadius;
            // Particles fly outward from the centre. Too close to it, or with a zero radius, the
            // position gives no usable direction, so a random one is drawn.
            direction = position.SqrMagnitude() > 1e-8f ? position.Normalized() : m_random.OnUnitSphere();
            break;
        }
        case ParticleShape::Cone: {
            // One disc point sets both the start position and the tilt, so the middle goes
            // straight ahead and the rim takes the full angle. At 45 degrees spread is 1: disc (1,
            // 0) tilts by 45 degrees, (0.5, 0) by about 27.
            const Vector2 disc = m_random.InsideUnitCircle();
            position = Vector3(disc.x, disc.y, 0.f) * m_shapeRadius;
            const float spread = Mathf::Tan(m_coneAngle * Mathf::Deg2Rad);
            direction = Vector3(disc.x * spread, disc.y * spread, 1.f).Normalized();
            break;
        }
        case ParticleShape::Point: break;
    }
    Particle p;
    p.startLifetime = std::max(0.001f, Draw(m_startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(m_startSize);
    // The curves are evaluated at age 0 here because Step() updates particles before it emits, so
    // a new one is not touched again until the next step.
    p.size = p.startSize * m_sizeOverLifetime.Evaluate(0.f);
    p.startColor = m_startColor;
    p.color = m_startColor * m_colorOverLifetime.Evaluate(0.f);
    const float speed = Draw(m_startSpeed);
    // World particles are converted once, at birth, and stay behind when the object moves. Local
    // ones keep object coordinates and follow it.
    if (m_space == ParticleSimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    Step(seconds * m_playbackSpeed);
    // Each child scales the same time by its own playback speed, not by this system's.
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Step(seconds * child->m_playbackSpeed);
}

void ParticleSystem::OnEnable() {
    if (m_playOnAwake) {
        // Stopping first makes Play() take its full restart, whatever state the system was in.
        Stop(false);
        Play(false);
    }
}

void ParticleSystem::Update() { Step(engine::Time::DeltaTime() * m_playbackSpeed); }

void ParticleSystem::Step(float dt) {
    if (m_state == State::Paused || dt <= 0.f) return;

    // Existing particles first: age, gravity, motion, colour and size over life.
    if (!m_particles.empty()) {
        const auto& g = ProjectSettings::Current().Physics().gravity;
        Vector3 gravity = Vector3(g[0], g[1], g[2]) * m_gravityModifier;
        // Local particles have velocities in object space, so gravity is turned into it as well;
        // otherwise rotating the object would rotate the fall.
        if (m_space == ParticleSimulationSpace::Local && m_gravityModifier != 0.f)
            gravity = GetTransform().InverseTransformDirection(gravity);
        for (Particle& p : m_particles) {
            p.remainingLifetime -= dt;
            // Velocity changes before position, so the new speed already counts in this step: from
            // rest, gravity -10 and dt 0.1 give velocity -1 and a move of -0.1.
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            // The last step can carry a particle past its lifetime before it is removed below,
            // hence the clamp.
            const float age = Mathf::Clamp01(p.NormalizedAge());
            p.color = p.startColor * m_colorOverLifetime.Evaluate(age);
            p.size = p.startSize * m_sizeOverLifetime.Evaluate(age);
        }
        std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= kLifeEpsilon; });
    }

    if (m_state == State::Playing && m_emitting) {
        float step = dt;
        // The delay uses up only its share of the step: with 0.3 left and a step of 0.5, emission
        // still gets 0.2.
        if (m_delayLeft > 0.f) {
            const float wait = std::min(m_delayLeft, step);
            m_delayLeft -= wait;
            step -= wait;
        }
        // One cycle boundary per pass; a step longer than the duration runs several passes.
        const float duration = std::max(0.05f, m_duration);
        while (step > 0.f && m_emitting) {
            const float begin = m_time;
            // Ends the pass at the cycle boundary. With duration 1, time 0.9 and a step of 0.3,
            // the first pass covers 0.1, and a looping system then covers 0.2 from the start of
            // the next cycle.
            const float span = std::min(step, duration - begin);
            const float end = begin + span;
            if (m_enableEmission) {
                // Fractions carry over between steps: at 10 per second and spans of 0.016 each
                // adds 0.16, so the seventh reaches 1.12, emits one and leaves 0.12. The epsilon
                // may round a count up, and the clamp then keeps the carry from going negative.
                m_emitCarry += m_emissionRate * span;
                const int count = static_cast<int>(m_emitCarry + kCountEpsilon);
                m_emitCarry = std::max(0.f, m_emitCarry - static_cast<float>(count));
                Emit(count);
                // A burst belongs to the pass whose span contains its time, with begin excluded
                // because the pass before ended there. Time 0 has no earlier pass in its cycle, so
                // it is let in when begin is 0.
                for (const ParticleBurst& b : m_bursts)
                    if ((b.time > begin || (begin == 0.f && b.time <= 0.f)) && b.time <= end + kCountEpsilon) Emit(b.count);
            }
            step -= span;
            m_time = end;
            if (m_time >= duration - kCountEpsilon) {
                if (m_loop) {
                    m_time = 0.f;
                } else {
                    m_time = duration;
                    // Only emission ends here; the system remains in the playing state while
                    // particles live.
                    m_emitting = false;
                }
            }
            // A pass that covers no time would repeat without end, so the loop is left.
            if (span <= 0.f) break;
        }
    }
    // Checked after emission, so particles born in this very step keep the system playing. Once
    // stopped, the next Play() is a full restart.
    if (m_state == State::Playing && !m_emitting && m_particles.empty()) {
        m_state = State::Stopped;
        m_time = 0.f;
    }
}

Bounds ParticleSystem::GetBounds() const {
    // With no particles the result is an empty box at the object's position.
    if (m_particles.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    // Starting from a real particle, not from zero, keeps the origin out of the box.
    Vector3 lo = m_particles.front().position, hi = lo;
    float largest = 0.f;
    for (const Particle& p : m_particles) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
        largest = std::max(largest, p.size);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    // Positions mark only the particles' centres, so the box grows by the largest current size.
    b.Expand(largest);
    return m_space == ParticleSimulationSpace::World ? b : Renderer::TransformBounds(b, GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
