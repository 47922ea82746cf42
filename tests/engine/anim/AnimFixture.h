#pragma once
// An object with an Animation component, stepped at a fixed 30 frames per second.

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace test {

class AnimTest : public EngineTest {
protected:
    static constexpr float kFrame = 1.f / 30.f;

    // A clip added under its own name; the state is returned.
    engine::AnimationState& Add(const std::string& name, float length, engine::WrapMode wrap, int layer = 0) {
        anim.AddClip(engine::AnimationClip::Create(name, length, wrap));
        engine::AnimationState* state = anim[name];
        state->SetLayer(layer);
        return *state;
    }
    void Frames(int n) { StepFrames(n, kFrame); }

    engine::SceneObject& actor = engine::SceneObject::Create("Actor");
    engine::Animation& anim = actor.AddComponent<engine::Animation>();
};

}  // namespace test
