// Tweens: values at their times, rewinding and replaying, loops and easing.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Easing.h"
#include "engine/ui/TweenAnimation.h"

using namespace engine;

namespace {

// Drives tweens with fixed frame steps and compares the animated property with values worked out
// by hand. A tween is a component that writes into its own object, so each test sets it up, steps
// frames and then reads the transform or image back. Calls such as Rewind and Complete take effect
// at once, without a step between them and the check. The easing curves are tested apart from any
// object.
class TweenTest : public test::UiTest {};

TEST_F(TweenTest, APositionTweenHasItsValuesAtItsTimesAndRewindsAndReplays) {
    SceneObject& object = SceneObject::Create("Picture");
    TweenAnimation& tween = object.AddComponent<TweenAnimation>();
    tween.property = TweenProperty::LocalPosition;
    tween.from = {0, 0, 0};
    tween.to = {100, 0, 0};
    tween.duration = 1.f;
    tween.delay = 0.25f;
    tween.ease = EaseType::Linear;
    int completed = 0;
    tween.onComplete.AddListener([&] { ++completed; });

    // An eighth of a second is exact in binary, so the summed times hit the delay and the end
    // without rounding drift.
    const float step = 0.125f;
    struct At {
        int steps;
        float x;
    };
    // Steps of 1/8 s; the delay holds it at the start for the first quarter second.
    for (const At& at : {At{2, 0.f}, At{2, 25.f}, At{4, 75.f}, At{2, 100.f}}) {
        // The step counts add up: after 2, 4, 8 and 10 steps the clock is at 0.25, 0.5, 1 and 1.25
        // s. Less the delay of 0.25 s that is 0, 25, 75 and 100 percent of the way.
        StepFrames(at.steps, step);
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, at.x, 1e-3f) << "at " << tween.Elapsed() << " s";
    }
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completed, 1);

    // Rewinding puts the start value back immediately and leaves the tween stopped, so the four
    // steps that follow must not move it.
    tween.Rewind();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.f);
    StepFrames(4, step);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.f) << "a rewound tween waits";

    // Restart runs the delay again: 0.75 s less 0.25 s is half of the duration.
    tween.Restart();
    StepFrames(6, step);  // 0.75 s: half way after the delay
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 50.f, 1e-3f);
    // Playing backwards continues from the current point, so 0.25 s takes it from 50 back to 25.
    tween.PlayBackwards();
    StepFrames(2, step);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 25.f, 1e-3f);
    // Complete jumps to the far end even while playing backwards, and notifies the listener a
    // second time. Rewind and PlayBackwards have not added to the count.
    tween.Complete();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 100.f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, ColourAlphaAndScaleTweensMadeByCodeStartFromTheCurrentValue) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeGraphic<Image>(canvas, "Picture", {0, 0}, {10, 10});
    image.SetColor({1, 0, 0, 1});
    // The order of creation matters: the colour tween writes an alpha of 1 every frame, and the
    // fade only shows because its component comes later and overwrites it.
    TweenAnimation& tint = TweenAnimation::ToColor(image.Owner(), {0, 0, 1, 1}, 0.5f);
    TweenAnimation& fade = TweenAnimation::ToAlpha(image.Owner(), 0.f, 0.5f);
    TweenAnimation& grow = TweenAnimation::ToScale(image.Owner(), {2, 2, 2}, 0.5f, EaseType::Linear);
    (void)fade, (void)tint;
    StepFrames(2, 0.125f);  // 0.25 s
    EXPECT_NEAR(image.GetColor().b, 0.5f, 1e-4f);
    EXPECT_NEAR(image.GetColor().a, 0.5f, 1e-4f);  // set after the colour tween, in component order
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 1.5f, 1e-4f);
    StepFrames(4, 0.125f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.f);
    EXPECT_FALSE(grow.IsPlaying());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    SceneObject& object = SceneObject::Create("Blinker");
    TweenAnimation& tween = object.AddComponent<TweenAnimation>();
    tween.property = TweenProperty::LocalPosition;
    tween.to = {10, 0, 0};
    tween.duration = 1.f;
    tween.ease = EaseType::Linear;
    tween.loops = 3;
    tween.loopType = TweenLoop::Yoyo;
    StepFrames(5, 0.25f);  // 1.25 s: a quarter back into the second pass
    // The second pass runs from 10 back to 0, so a quarter of it leaves 10 - 2.5 = 7.5.
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 7.5f, 1e-3f);
    StepFrames(8, 0.25f);  // well past three passes: ends at the far end
    // The 13 steps make 3.25 s, more than the three passes of 1 s. They go forth, back and forth,
    // so an odd number of loops ends at the target.
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 10.f);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndKeepTheirShape) {
    for (EaseType e : {EaseType::Linear, EaseType::InQuad, EaseType::OutQuad, EaseType::InOutQuad, EaseType::InCubic,
                       EaseType::OutCubic, EaseType::InOutCubic, EaseType::InSine, EaseType::OutSine,
                       EaseType::InOutSine, EaseType::InBack, EaseType::OutBack, EaseType::OutBounce}) {
        EXPECT_NEAR(Ease(e, 0.f), 0.f, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(Ease(e, 1.f), 1.f, 1e-5f) << static_cast<int>(e);
    }
    EXPECT_FLOAT_EQ(Ease(EaseType::InQuad, 0.5f), 0.25f);
    // OutQuad mirrors InQuad: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Ease(EaseType::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Ease(EaseType::OutBack, 0.8f), 1.f);  // overshoots before settling
    // Times beyond 1 are clamped, so a frame that runs past the end cannot carry the value past
    // its target.
    EXPECT_FLOAT_EQ(Ease(EaseType::Linear, 2.f), 1.f);
}

}  // namespace
