/*
 * Steps engine frames and checks the rotation an AudioListenerBehaviour gives its object: that of
 * the camera tagged as main, or the object's own when there is none. Each test builds its scene
 * first, then steps.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "game/core/AudioListenerBehaviour.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using AudioListenerBehaviourTest = test::EngineTest;

TEST_F(AudioListenerBehaviourTest, TheListenerTurnsWithTheMainCamera) {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();
    SceneObject& player = SceneObject::Create("Player");
    SceneObject& ears = SceneObject::Create("Ears");
    ears.GetTransform().SetParent(&player.GetTransform());
    // The parent's yaw tells world from local rotation: copying the camera's 90 degrees into the
    // local rotation would leave the ears at 120.
    player.GetTransform().SetRotation(Quaternion::Euler(Vector3(0.f, 30.f, 0.f)));
    ears.AddComponent<engine::AudioListener>();
    auto& behaviour = ears.AddComponent<AudioListenerBehaviour>();

    // The second pose fails a listener that copies the camera only once.
    for (const Vector3& euler : {Vector3(0.f, 90.f, 0.f), Vector3(-20.f, 200.f, 0.f)}) {
        cameraObject.GetTransform().SetRotation(Quaternion::Euler(euler));
        Step();
        EXPECT_EQ(behaviour.CameraTransform(), &cameraObject.GetTransform());
        EXPECT_NEAR(Quaternion::Angle(ears.GetTransform().Rotation(), cameraObject.GetTransform().Rotation()),
                    0.f, 1e-3f);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(AudioListenerBehaviourTest, WithoutMainCameraItLogsAndLeavesTheObject) {
    SceneObject& ears = SceneObject::Create("Ears");
    const Quaternion start = Quaternion::Euler(Vector3(0.f, 45.f, 0.f));
    ears.GetTransform().SetRotation(start);
    ears.AddComponent<AudioListenerBehaviour>();
    // Three frames but one expected message: the error must not repeat every frame.
    StepFrames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no main camera"), 1) << log.Text();
    EXPECT_NEAR(Quaternion::Angle(ears.GetTransform().Rotation(), start), 0.f, 1e-3f);
}

}  // namespace
}  // namespace game
