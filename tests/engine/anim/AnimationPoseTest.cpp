#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AnimFixture.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

// Actor / Hips / Spine / Arm.
class Poses : public test::AnimTest {
protected:
    static Transform& Child(const char* name, Transform& parent) {
        Transform& t = SceneObject::Create(name).GetTransform();
        t.SetParent(&parent, false);
        return t;
    }
    // A clip holding `spine` at one local position.
    AnimationState& Hold(const std::string& name, const Vector3& spine, int layer = 0) {
        AnimationState& s = Add(name, 1.f, WrapMode::Loop, layer);
        s.Clip()->AddPositionKey("Hips/Spine", 0.f, spine);
        s.SetEnabled(true);
        s.SetWeight(1.f);
        return s;
    }

    Transform& hips = Child("Hips", actor.GetTransform());
    Transform& spine = Child("Spine", hips);
    Transform& arm = Child("Arm", spine);
};

TEST_F(Poses, CurvesMoveBonesFoundByPath) {
    AnimationState& s = Add("Move", 1.f, WrapMode::Loop);
    auto clip = s.Clip();
    clip->AddPositionKey("Hips/Spine", 0.f, Vector3(0, 0, 0));
    clip->AddPositionKey("Hips/Spine", 1.f, Vector3(3, 0, 0));
    clip->AddRotationKey("Hips", 0.f, Quaternion::Identity());
    clip->AddRotationKey("Hips", 1.f, Quaternion::Euler(0, 90, 0));
    clip->AddPositionKey("", 0.f, Vector3(0, 0, 5));  // the animated object itself
    hips.SetLocalScale(Vector3(2, 2, 2));             // not keyed: left alone
    anim.Play("Move");
    Frames(15);
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(1.5f, 0, 0), kTol));
    EXPECT_TRUE(Quaternion::Approximately(hips.LocalRotation(), Quaternion::Euler(0, 45, 0), 0.01f));
    EXPECT_TRUE(Vector3::Approximately(hips.LocalScale(), Vector3(2, 2, 2)));
    EXPECT_TRUE(Vector3::Approximately(actor.GetTransform().Position(), Vector3(0, 0, 5)));
    Frames(30);  // a loop later, same pose
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(1.5f, 0, 0), kTol));
}

TEST_F(Poses, ABoneBlendsTheStatesThatKeyItByLayerShare) {
    AnimationState& low = Hold("Low", Vector3(2, 0, 0), 0);
    AnimationState& high = Hold("High", Vector3(0, 2, 0), 1);
    struct Case {
        float low, high;
        int highLayer;
        Vector3 spine;
    };
    const Case cases[] = {
        {1.f, 0.5f, 1, {1, 1, 0}},     // the upper layer takes half
        {1.f, 1.f, 1, {0, 2, 0}},      // ... or all
        {0.25f, 0.25f, 0, {1, 1, 0}},  // one layer under 1 in total: normalised
        {0.3f, 0.f, 0, {2, 0, 0}},     // a lone state poses fully
    };
    for (const Case& c : cases) {
        low.SetWeight(c.low);
        high.SetWeight(c.high);
        high.SetLayer(c.highLayer);
        anim.Sample();
        EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), c.spine, kTol))
            << c.low << "/" << c.high << " -> " << spine.LocalPosition().x << "," << spine.LocalPosition().y;
    }
    // Rotations blend along the shorter arc.
    low.Clip()->AddRotationKey("Hips", 0.f, Quaternion::Identity());
    high.Clip()->AddRotationKey("Hips", 0.f, Quaternion::Euler(0, 90, 0));
    low.SetWeight(1.f);
    high.SetWeight(1.f);
    anim.Sample();
    EXPECT_TRUE(Quaternion::Approximately(hips.LocalRotation(), Quaternion::Euler(0, 45, 0), 0.01f));
}

// The shares are worked out again only when a weight or a layer changes: the pose follows a fade
// frame by frame, holds once it ends, and follows a layer change that leaves the weights alone.
TEST_F(Poses, TheBlendFollowsFadesAndLayerChangesFrameByFrame) {
    AnimationState& low = Hold("Low", Vector3(2, 0, 0), 0);
    AnimationState& high = Hold("High", Vector3(0, 2, 0), 1);
    high.SetWeight(0.f);
    anim.Blend("High", 1.f, 0.3f);  // 9 frames
    struct Step {
        int frames;
        int highLayer;  // set before the frames
        Vector3 spine;
    };
    const Step steps[] = {
        {3, 1, {4 / 3.f, 2 / 3.f, 0}},  // the upper layer takes a third
        {3, 1, {2 / 3.f, 4 / 3.f, 0}},
        {3, 1, {0, 2, 0}},              // ... then all
        {2, 1, {0, 2, 0}},              // held
        {1, 0, {1, 1, 0}},              // one layer: the two weights normalised
        {1, 0, {1, 1, 0}},
        {1, 3, {0, 2, 0}},              // above again
    };
    for (const Step& step : steps) {
        high.SetLayer(step.highLayer);
        Frames(step.frames);
        EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), step.spine, kTol))
            << "layer " << step.highLayer << " -> " << spine.LocalPosition().x << "," << spine.LocalPosition().y;
    }
    EXPECT_FLOAT_EQ(low.Weight(), 1.f);
    // An additive state on top, then gone: the blended bones go on as before.
    AnimationState& lean = Add("Lean", 1.f, WrapMode::Loop, 5);
    lean.Clip()->AddPositionKey("Hips/Spine", 0.f, Vector3(0, 0, 0));
    lean.Clip()->AddPositionKey("Hips/Spine", 1.f, Vector3(0, 0, 3));
    lean.SetBlendMode(AnimationBlendMode::Additive);
    anim.Blend("Lean", 1.f, 0.f);
    Frames(10);
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(0, 2, 1), kTol));
    anim.Stop("Lean");
    Frames(1);
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(0, 2, 0), kTol));
}

TEST_F(Poses, MixingTransformsLimitTheBonesAState) {
    AnimationState& s = Add("Reach", 1.f, WrapMode::Loop);
    for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Arm"}) s.Clip()->AddPositionKey(path, 0.f, Vector3(1, 0, 0));
    s.AddMixingTransform(spine, false);
    anim.Play("Reach");
    anim.Sample();
    EXPECT_FLOAT_EQ(hips.LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(spine.LocalPosition().x, 1.f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0.f);
    s.AddMixingTransform(spine, true);
    anim.Sample();
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1.f);
    EXPECT_FLOAT_EQ(hips.LocalPosition().x, 0.f);
}

TEST_F(Poses, AdditiveStatesAddTheirChangeOnTop) {
    Hold("Base", Vector3(2, 0, 0));
    AnimationState& lean = Add("Lean", 1.f, WrapMode::Loop, 5);
    lean.Clip()->AddPositionKey("Hips/Spine", 0.f, Vector3(0, 0, 0));
    lean.Clip()->AddPositionKey("Hips/Spine", 1.f, Vector3(0, 0, 4));
    lean.SetBlendMode(AnimationBlendMode::Additive);
    lean.SetEnabled(true);
    lean.SetWeight(0.5f);
    lean.SetTime(0.5f);
    anim.Sample();
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(2, 0, 1), kTol));
    EXPECT_FLOAT_EQ(anim["Base"]->EffectiveWeight(), 1.f);  // additive states take no share
}

TEST_F(Poses, AOnceClipLeavesItsLastFrameAndMissingBonesAreReportedOnce) {
    AnimationState& s = Add("Raise", 0.5f, WrapMode::Once);
    s.Clip()->AddPositionKey("Hips/Spine", 0.f, Vector3(0, 0, 0));
    s.Clip()->AddPositionKey("Hips/Spine", 0.5f, Vector3(1, 0, 0));
    s.Clip()->AddPositionKey("Hips/Tail", 0.f, Vector3(1, 0, 0));
    anim.Play("Raise");
    Frames(15);
    EXPECT_FALSE(s.Enabled());
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(1, 0, 0), kTol));
    Frames(3);
    EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), Vector3(1, 0, 0), kTol));
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Hips/Tail'"), 1);
}

// Bones are bound by path once; changes of the hierarchy are followed: a bone made later is found,
// one moved out from under the object is left alone, one renamed keeps being posed, and a bone
// destroyed and made again under the same path is found again.
TEST_F(Poses, BonesFollowChangesOfTheHierarchy) {
    AnimationState& s = Add("Move", 1.f, WrapMode::Loop);
    for (const char* path : {"Hips/Spine/Arm", "Hips/Tail"}) s.Clip()->AddPositionKey(path, 0.f, Vector3(1, 2, 3));
    anim.Play("Move");
    Frames(1);
    EXPECT_EQ(arm.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Hips/Tail'"), 1);

    Transform& tail = Child("Tail", hips);
    Frames(1);
    EXPECT_EQ(tail.LocalPosition(), Vector3(1, 2, 3));

    arm.SetParent(nullptr, false);
    arm.SetLocalPosition(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(arm.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Hips/Spine/Arm'"), 1);

    tail.Owner().SetName("Tail2");
    tail.SetLocalPosition(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(tail.LocalPosition(), Vector3(1, 2, 3));

    Transform& arm2 = Child("Arm", spine);
    Frames(1);
    EXPECT_EQ(arm2.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Hips/Spine/Arm'"), 1);  // reported once
}

// One clip shared by two objects poses each object's own bones; a clip changed after it was
// bound is bound again.
TEST_F(Poses, ASharedClipPosesEachObjectsOwnBones) {
    AnimationState& s = Add("Move", 1.f, WrapMode::Loop);
    s.Clip()->AddPositionKey("Hips", 0.f, Vector3(1, 0, 0));
    SceneObject& other = SceneObject::Create("Other");
    Transform& otherHips = Child("Hips", other.GetTransform());
    Animation& otherAnim = other.AddComponent<Animation>();
    otherAnim.AddClip(s.Clip());
    anim.Play("Move");
    otherAnim.Play("Move");
    Frames(1);
    EXPECT_EQ(hips.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(otherHips.LocalPosition(), Vector3(1, 0, 0));

    s.Clip()->AddPositionKey("Hips/Spine", 0.f, Vector3(0, 5, 0));
    Frames(1);
    EXPECT_EQ(spine.LocalPosition(), Vector3(0, 5, 0));
    // The other object has no spine: that is reported for it alone.
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Hips/Spine'"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Other"), 1) << log.Text();
}

}  // namespace

// Curves keyed at different times in one clip: each bone follows its own curve, on the way there
// and back (PingPong), whether its channels share key times with other curves or not.
TEST_F(Poses, CurvesOfDifferentKeyTimesEachFollowTheirKeys) {
    AnimationState& s = Add("Mixed", 1.f, WrapMode::PingPong);
    auto clip = s.Clip();
    for (float t : {0.f, 0.5f, 1.f}) {  // Hips: one set of times for both channels
        clip->AddPositionKey("Hips", t, Vector3(t, 2 * t, 0));
        clip->AddRotationKey("Hips", t, Quaternion::Euler(0, 80 * t, 0));
    }
    for (float t : {0.f, 0.5f, 1.f}) clip->AddPositionKey("Hips/Spine", t, Vector3(0, 1 - t, t * t));
    for (float t : {0.f, 0.3f, 0.9f, 1.f}) clip->AddRotationKey("Hips/Spine", t, Quaternion::Euler(170 * t, 0, 20 * t));
    clip->AddScaleKey("Hips/Spine/Arm", 0.2f, Vector3(1, 2, 3));  // one key: held throughout
    for (float t : {0.1f, 0.25f, 0.8f}) clip->AddPositionKey("Hips/Spine/Arm", t, Vector3(t, 0, -t));
    EXPECT_EQ(clip->PackedKeys().timelines.size(), 4u);  // {0, .5, 1}, {0, .3, .9, 1}, {.2}, {.1, .25, .8}

    anim.Play("Mixed");
    const TransformCurve* hipsCurve = clip->FindCurve("Hips");
    const TransformCurve* spineCurve = clip->FindCurve("Hips/Spine");
    const TransformCurve* armCurve = clip->FindCurve("Hips/Spine/Arm");
    ASSERT_TRUE(hipsCurve != nullptr && spineCurve != nullptr && armCurve != nullptr);
    const auto sameRotation = [](Quaternion a, Quaternion b) {  // per component, q and -q alike
        const float sign = Quaternion::Dot(a, b) < 0.f ? -1.f : 1.f;
        return std::abs(a.x - sign * b.x) < 1e-5f && std::abs(a.y - sign * b.y) < 1e-5f &&
               std::abs(a.z - sign * b.z) < 1e-5f && std::abs(a.w - sign * b.w) < 1e-5f;
    };
    for (int frame = 0; frame < 75; ++frame) {  // past both ends
        Frames(1);
        const float t = s.SampleTime();
        SCOPED_TRACE("frame " + std::to_string(frame) + " at " + std::to_string(t));
        EXPECT_TRUE(Vector3::Approximately(hips.LocalPosition(), TransformCurve::Evaluate(hipsCurve->position, t), 1e-5f));
        EXPECT_TRUE(sameRotation(hips.LocalRotation(), TransformCurve::Evaluate(hipsCurve->rotation, t)));
        EXPECT_TRUE(Vector3::Approximately(spine.LocalPosition(), TransformCurve::Evaluate(spineCurve->position, t), 1e-5f));
        EXPECT_TRUE(sameRotation(spine.LocalRotation(), TransformCurve::Evaluate(spineCurve->rotation, t)));
        EXPECT_TRUE(Vector3::Approximately(arm.LocalPosition(), TransformCurve::Evaluate(armCurve->position, t), 1e-5f));
        EXPECT_TRUE(Vector3::Approximately(arm.LocalScale(), Vector3(1, 2, 3), 1e-6f));
    }
}
