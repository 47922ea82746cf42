#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public test::RenderTest {
protected:
    // A system that plays on awake: 10 particles a second living 1 s, from a point, not moving.
    ParticleSystem& MakeSystem(const std::string& name, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name);
        if (parent) object.GetTransform().SetParent(parent, false);
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.SetEmissionRate(10.f);
        ps.SetStartLifetime(1.f);
        ps.SetStartSpeed(0.f);
        ps.SetShape(ParticleShape::Point);
        return ps;
    }
};

TEST_F(ParticleSystemTest, CountsOverTimeAreDeterministic) {
    ParticleSystem& ps = MakeSystem("Smoke");
    EXPECT_TRUE(ps.IsPlaying());  // played when it became active
    // One particle per 0.1 s; each lives ten steps.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    for (int count : expected) {
        Step(0.1f);
        EXPECT_EQ(ps.ParticleCount(), count);
    }
    // Fractions of a particle carry over between frames: 60 frames of 1/60 s give 10 particles.
    ps.Stop();
    ps.Clear();
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    StepFrames(60, 1.f / 60.f);
    EXPECT_EQ(ps.ParticleCount(), 10);

    // Playback speed scales the simulation, pause freezes it.
    ps.Stop();
    ps.Clear();
    ps.SetPlaybackSpeed(2.f);
    ps.Play();
    StepFrames(2, 0.25f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.Pause();
    const Vector3 before = ps.Particles().front().position;
    Step(0.25f);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_TRUE(ps.IsPaused());
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_EQ(ps.Particles().front().position, before);
}

TEST_F(ParticleSystemTest, OneShotCycleEndsAndIsAliveWatchesChildren) {
    ParticleSystem& parent = MakeSystem("Explosion");
    parent.SetLoop(false);
    parent.SetDuration(0.5f);
    parent.SetEmissionRate(0.f);
    parent.SetBursts({{0.f, 5}});
    parent.SetStartLifetime(0.3f);
    ParticleSystem& child = MakeSystem("Embers", &parent.GetTransform());
    child.SetLoop(false);
    child.SetDuration(0.5f);
    child.SetStartLifetime(2.f);

    Step(0.1f);
    EXPECT_EQ(parent.ParticleCount(), 5);  // the burst at 0
    EXPECT_EQ(child.ParticleCount(), 1);
    StepFrames(5, 0.1f);  // 0.6 s: both cycles are over, no more emission
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsStopped());
    EXPECT_EQ(child.ParticleCount(), 5);
    EXPECT_TRUE(child.IsPlaying());  // until its last particle dies
    EXPECT_TRUE(parent.IsAlive(true));
    StepFrames(20, 0.1f);
    EXPECT_FALSE(child.IsAlive());
    EXPECT_TRUE(child.IsStopped());
    EXPECT_FALSE(parent.IsAlive(true));

    // Play with children restarts both; Stop ends emission but lets particles live out.
    parent.Play();
    Step(0.1f);
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(parent.IsAlive());
    parent.Clear();
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto make = [&](const std::string& name, Vector3 at) -> ParticleSystem& {
        ParticleSystem& ps = MakeSystem(name);
        ps.GetTransform().SetPosition(at);
        ps.SetShape(ParticleShape::Sphere);
        ps.SetStartSpeed(1.f, 3.f);
        ps.SetStartSize(0.1f, 0.5f);
        ps.SetSimulationSpace(ParticleSimulationSpace::World);
        ps.Stop();
        ps.SetRandomSeed(77);
        ps.Play();
        return ps;
    };
    ParticleSystem& a = make("A", {0.f, 0.f, 0.f});
    ParticleSystem& b = make("B", {10.f, 0.f, 0.f});
    StepFrames(8, 0.1f);
    ASSERT_EQ(a.ParticleCount(), 8);
    ASSERT_EQ(b.ParticleCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const Particle& pa = a.Particles()[static_cast<size_t>(i)];
        const Particle& pb = b.Particles()[static_cast<size_t>(i)];
        EXPECT_TRUE(Vector3::Approximately(pa.position + Vector3(10.f, 0.f, 0.f), pb.position, 1e-4f));
        EXPECT_EQ(pa.velocity, pb.velocity);
        EXPECT_EQ(pa.startSize, pb.startSize);
        EXPECT_GE(pa.startSize, 0.1f);
        EXPECT_LE(pa.startSize, 0.5f);
    }
    EXPECT_NE(a.Particles()[0].velocity, a.Particles()[1].velocity);
    // The bounds cover the particles in the world.
    const Bounds bounds = b.GetBounds();
    for (const Particle& p : b.Particles()) EXPECT_TRUE(bounds.Contains(p.position));

    // Restarting with the fixed seed repeats the sequence.
    const Vector3 first = a.Particles()[0].velocity;
    a.Stop();
    a.Clear();
    a.Play();
    Step(0.1f);
    EXPECT_EQ(a.Particles()[0].velocity, first);
}

TEST_F(ParticleSystemTest, GravityColourAndSizeOverLife) {
    ParticleSystem& ps = MakeSystem("Drops");
    ps.SetEmissionRate(0.f);
    ps.SetStartLifetime(2.f);
    ps.SetGravityModifier(1.f);
    ps.SetStartColor(Color(1.f, 1.f, 1.f, 1.f));
    ps.SetColorOverLifetime(ColorGradient::Blend(Color::White(), Color::Clear()));
    ps.SetSizeOverLifetime(LifetimeCurve::Linear(1.f, 3.f));
    ps.SetMaxParticles(3);
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 3);  // capped
    StepFrames(10, 0.1f);
    const Particle& p = ps.Particles().front();
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(p.NormalizedAge(), 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, 2.f, 1e-4f);
    StepFrames(10, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());  // a looping system keeps playing with nothing to show
    EXPECT_TRUE(ps.IsAlive());

    // By name, as level scripting and pools call it.
    EXPECT_TRUE(ps.CallMethod("Emit", 2));
    EXPECT_EQ(ps.ParticleCount(), 2);
    EXPECT_TRUE(ps.CallMethod("Stop"));
    EXPECT_TRUE(ps.IsStopped());
}

}  // namespace
