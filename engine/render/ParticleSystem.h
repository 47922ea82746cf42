#pragma once
// Emits and moves camera-facing particles: a start lifetime, speed, size and colour per particle,
// emission by rate and bursts over a cycle of Duration() seconds (repeated when looping), a shape
// that gives start positions and directions, gravity, and colour and size over each particle's
// life. The simulation runs in Update (scaled time times PlaybackSpeed()) from the system's own
// seeded RandomGenerator, so the same seed gives the same particles. The renderer reads Particles()
// (in simulation space; SimulationToWorld() places them).
//
// States: stopped (nothing emitted), playing (emitting, then, for a cycle that does not loop, until
// the last particle died), paused (nothing moves). Stop() ends emission at once; live particles
// finish their lives. Emit() adds particles in any state.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material;

struct Particle {
    Vector3 position;            // simulation space
    Vector3 velocity;            // simulation space, units per second
    float size = 1.f;            // world units, start size times size over life
    float startSize = 1.f;
    Color color;                 // start colour times colour over life
    Color startColor;
    float remainingLifetime = 0.f;  // seconds
    float startLifetime = 1.f;      // seconds, > 0
    float rotation = 0.f;           // degrees about the view axis

    // 0 when born, 1 at the end of its life.
    float NormalizedAge() const { return 1.f - remainingLifetime / startLifetime; }
};

// Colour along a particle's life; keys sorted by time in [0, 1]. No keys: white.
struct ColorGradient {
    struct Key {
        float time = 0.f;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float t) const;
    static ColorGradient Blend(Color from, Color to) { return {{{0.f, from}, {1.f, to}}}; }
};

// A multiplier along a particle's life; keys sorted by time in [0, 1]. No keys: 1.
struct LifetimeCurve {
    struct Key {
        float time = 0.f;
        float value = 1.f;
    };
    std::vector<Key> keys;

    float Evaluate(float t) const;
    static LifetimeCurve Linear(float from, float to) { return {{{0.f, from}, {1.f, to}}}; }
};

// A random value between two bounds (equal bounds: a constant).
struct ParticleRange {
    float min = 0.f;
    float max = 0.f;
};

struct ParticleBurst {
    float time = 0.f;  // seconds into the cycle
    int count = 0;
};

enum class ParticleSimulationSpace { Local, World };
// Sphere: from inside a sphere of ShapeRadius, outwards. Cone: from a disc of ShapeRadius, along the
// local forward axis spread by ConeAngle. Point: from the origin along the forward axis.
enum class ParticleShape { Sphere, Cone, Point };

class ParticleSystem final : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Every existing particle system, in creation order.
    static const std::vector<ParticleSystem*>& All();

    // ----- Settings -----
    float Duration() const { return m_duration; }
    void SetDuration(float seconds);                 // > 0 (smaller values count as 0.05)
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float StartDelay() const { return m_startDelay; }
    void SetStartDelay(float seconds) { m_startDelay = seconds < 0.f ? 0.f : seconds; }
    ParticleRange StartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(float seconds) { SetStartLifetime(seconds, seconds); }
    void SetStartLifetime(float min, float max);     // seconds; values below 0.001 count as 0.001
    ParticleRange StartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(float speed) { SetStartSpeed(speed, speed); }
    void SetStartSpeed(float min, float max);        // units per second
    ParticleRange StartSize() const { return m_startSize; }
    void SetStartSize(float size) { SetStartSize(size, size); }
    void SetStartSize(float min, float max);         // world units, >= 0
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }
    // Times the project's gravity.
    float GravityModifier() const { return m_gravityModifier; }
    void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
    // Scales the simulation's time; >= 0.
    float PlaybackSpeed() const { return m_playbackSpeed; }
    void SetPlaybackSpeed(float speed) { m_playbackSpeed = speed < 0.f ? 0.f : speed; }
    int MaxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int count) { m_maxParticles = count < 0 ? 0 : count; }
    // Particles per second while playing; >= 0.
    float EmissionRate() const { return m_emissionRate; }
    void SetEmissionRate(float rate) { m_emissionRate = rate < 0.f ? 0.f : rate; }
    bool EnableEmission() const { return m_enableEmission; }
    void SetEnableEmission(bool on) { m_enableEmission = on; }
    const std::vector<ParticleBurst>& Bursts() const { return m_bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { m_bursts = std::move(bursts); }
    ParticleSimulationSpace SimulationSpace() const { return m_space; }
    void SetSimulationSpace(ParticleSimulationSpace space) { m_space = space; }
    // Starts playing each time the object becomes active.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }
    ParticleShape Shape() const { return m_shape; }
    void SetShape(ParticleShape shape) { m_shape = shape; }
    float ShapeRadius() const { return m_shapeRadius; }
    void SetShapeRadius(float radius) { m_shapeRadius = radius < 0.f ? 0.f : radius; }
    float ConeAngle() const { return m_coneAngle; }
    void SetConeAngle(float degrees);                // 0..90
    const ColorGradient& ColorOverLifetime() const { return m_colorOverLifetime; }
    void SetColorOverLifetime(ColorGradient gradient) { m_colorOverLifetime = std::move(gradient); }
    const LifetimeCurve& SizeOverLifetime() const { return m_sizeOverLifetime; }
    void SetSizeOverLifetime(LifetimeCurve curve) { m_sizeOverLifetime = std::move(curve); }
    // With an automatic seed (the default) each start from the stopped state draws a new seed from
    // the shared Random (so a seeded run repeats itself); SetRandomSeed fixes the seed, so every
    // start repeats the same particles. Particles emitted before the first start use seed 0.
    uint32_t RandomSeed() const { return m_seed; }
    void SetRandomSeed(uint32_t seed);
    bool UseAutoRandomSeed() const { return m_autoSeed; }
    void SetUseAutoRandomSeed(bool on) { m_autoSeed = on; }

    const std::shared_ptr<Material>& GetSharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    // Among transparent draws of the same queue, lower orders draw first.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // ----- Control ("with children": also the systems on active descendants) -----
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Removes every particle (the state stays).
    void Clear(bool withChildren = true);
    // Adds count particles now (capped by MaxParticles).
    void Emit(int count);
    // Moves the simulation on by `seconds` (times PlaybackSpeed) at once, as Update does each frame.
    void Simulate(float seconds, bool withChildren = true);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    bool IsEmitting() const;
    // Has live particles or will emit more.
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float Time() const { return m_time; }

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    Matrix4x4 SimulationToWorld() const;
    // World box around the live particles (their sizes included); empty at the object's position
    // without particles.
    Bounds GetBounds() const;

    // ----- Entry points -----
    void OnEnable() override;
    void Update() override;

    // Methods by name take no children ("Play", "Stop", "Clear") or a count ("Emit").
    void PlayOwn() { Play(false); }
    void StopOwn() { Stop(false); }
    void ClearOwn() { Clear(false); }

private:
    enum class State { Stopped, Playing, Paused };
    void Step(float seconds);
    void EmitOne();
    float Draw(const ParticleRange& range);
    // The other particle systems of this object and its active children, listed into m_descendants:
    // the list is refilled on each call, so iterate it before asking again.
    const std::vector<ParticleSystem*>& Descendants() const;

    // The class's data fields and methods by name (ComponentType), registered in the .cpp.
    static const bool s_registered;

    float m_duration = 5.f;
    bool m_loop = true;
    float m_startDelay = 0.f;
    ParticleRange m_startLifetime{5.f, 5.f};
    ParticleRange m_startSpeed{5.f, 5.f};
    ParticleRange m_startSize{1.f, 1.f};
    Color m_startColor = Color::White();
    float m_gravityModifier = 0.f;
    float m_playbackSpeed = 1.f;
    int m_maxParticles = 1000;
    float m_emissionRate = 10.f;
    bool m_enableEmission = true;
    std::vector<ParticleBurst> m_bursts;
    ParticleSimulationSpace m_space = ParticleSimulationSpace::Local;
    bool m_playOnAwake = true;
    ParticleShape m_shape = ParticleShape::Cone;
    float m_shapeRadius = 1.f;
    float m_coneAngle = 25.f;
    ColorGradient m_colorOverLifetime;
    LifetimeCurve m_sizeOverLifetime;
    uint32_t m_seed = 0;
    bool m_autoSeed = true;
    std::shared_ptr<Material> m_material;
    int m_sortingOrder = 0;

    State m_state = State::Stopped;
    bool m_emitting = false;
    float m_time = 0.f;
    float m_delayLeft = 0.f;
    float m_emitCarry = 0.f;
    RandomGenerator m_random;
    std::vector<Particle> m_particles;
    // Room for Descendants(), kept so that a frame's walk over the children allocates nothing.
    mutable std::vector<ParticleSystem*> m_descendants;
    size_t m_registryIndex = 0;
};

}  // namespace engine
