#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AnimFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

class Playback : public test::AnimTest {};

TEST_F(Playback, CrossFadeMovesWeightsLinearlyAndStopsTheFadedState) {
    AnimationState& a = Add("A", 1.f, WrapMode::Loop);
    AnimationState& b = Add("B", 1.f, WrapMode::Loop);
    anim.Play("A");
    Frames(1);
    anim.CrossFade("B", 0.3f);  // 9 frames
    struct Row {
        int frame;
        float a, b;
        bool aPlaying;
    };
    const Row rows[] = {{1, 8 / 9.f, 1 / 9.f, true}, {3, 6 / 9.f, 3 / 9.f, true}, {5, 4 / 9.f, 5 / 9.f, true},
                        {8, 1 / 9.f, 8 / 9.f, true}, {9, 0.f, 1.f, false},        {10, 0.f, 1.f, false}};
    int frame = 0;
    for (const Row& row : rows) {
        Frames(row.frame - frame);
        frame = row.frame;
        EXPECT_NEAR(a.Weight(), row.a, kTol) << "frame " << row.frame;
        EXPECT_NEAR(b.Weight(), row.b, kTol) << "frame " << row.frame;
        EXPECT_EQ(anim.IsPlaying("A"), row.aPlaying) << "frame " << row.frame;
    }
    EXPECT_FLOAT_EQ(a.Time(), 0.f);  // stopped, so rewound
    EXPECT_NEAR(b.Time(), 10 * kFrame, kTol);
}

TEST_F(Playback, PlayStopsTheSameLayerOrEverything) {
    AnimationState& a = Add("A", 1.f, WrapMode::Loop, 0);
    AnimationState& b = Add("B", 1.f, WrapMode::Loop, 0);
    AnimationState& c = Add("C", 1.f, WrapMode::Loop, 1);
    anim.Play("A");
    anim.Play("C");
    Frames(3);
    EXPECT_TRUE(anim.Play("B"));
    EXPECT_FALSE(a.Enabled());
    EXPECT_FLOAT_EQ(a.Time(), 0.f);
    EXPECT_TRUE(c.Enabled());
    EXPECT_NEAR(c.Time(), 3 * kFrame, kTol);
    EXPECT_FLOAT_EQ(b.Weight(), 1.f);

    Frames(2);
    anim.Play("B");  // already playing: not rewound
    EXPECT_NEAR(b.Time(), 2 * kFrame, kTol);
    anim.Play("A", PlayMode::StopAll);
    EXPECT_TRUE(anim.IsPlaying("A"));
    EXPECT_FALSE(anim.IsPlaying("B"));
    EXPECT_FALSE(anim.IsPlaying("C"));

    EXPECT_FALSE(anim.Play("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "no clip named 'Missing'"), 1);
}

TEST_F(Playback, QueuedPlaysWaitOrStartAndTheirClonesGo) {
    AnimationState& a = Add("A", 0.5f, WrapMode::Once);  // 15 frames
    Add("B", 0.2f, WrapMode::Once);                       // 6 frames
    anim.Play("A");
    AnimationState* clone = anim.PlayQueued("B");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Name(), "B - Queued Clone");
    EXPECT_TRUE(clone->IsWaitingInQueue());
    EXPECT_EQ(anim.GetStateCount(), 3);
    EXPECT_EQ(anim.GetClipCount(), 2);
    EXPECT_EQ(anim["B - Queued Clone"], nullptr);  // clones are not clips

    Frames(14);
    EXPECT_FALSE(clone->Enabled());
    EXPECT_TRUE(a.Enabled());
    Frames(1);  // A ends, the clone takes over in the same update
    EXPECT_FALSE(a.Enabled());
    EXPECT_TRUE(clone->Enabled());
    EXPECT_TRUE(anim.IsPlaying("B"));
    EXPECT_FALSE(anim["B"]->Enabled());
    Frames(5);
    EXPECT_EQ(anim.GetStateCount(), 3);
    Frames(1);  // the clone ends and is removed
    EXPECT_EQ(anim.GetStateCount(), 2);
    EXPECT_FALSE(anim.IsPlaying());

    // PlayNow starts at once, stopping the layer.
    anim.Play("A");
    clone = anim.PlayQueued("B", QueueMode::PlayNow);
    EXPECT_TRUE(clone->Enabled());
    EXPECT_FALSE(a.Enabled());
    // Nothing in the way: CompleteOthers starts at once too; the next one waits for it.
    anim.Stop();
    EXPECT_EQ(anim.GetStateCount(), 2);
    AnimationState* first = anim.PlayQueued("A");
    AnimationState* second = anim.PlayQueued("B");
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(second->IsWaitingInQueue());
    Frames(15);
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(anim.GetStateCount(), 3);
    EXPECT_EQ(anim.PlayQueued("Missing"), nullptr);
}

// Room made up front for queued clones: the clones play as any other (named and counted as such),
// each takes the room for the longest clip name, and room already held is not made again.
TEST_F(Playback, ReservedQueuedClonesServeTheFirstQueuedPlays) {
    Add("A", 0.5f, WrapMode::Once);
    Add("A rather long clip name", 0.2f, WrapMode::Once);
    anim.ReserveQueuedClones(2);
    anim.ReserveQueuedClones(2);
    EXPECT_EQ(anim.GetStateCount(), 2);  // spare room is no state
    const size_t room = std::string("A rather long clip name - Queued Clone").size();

    anim.Play("A");
    AnimationState* first = anim.PlayQueued("A", QueueMode::PlayNow);
    AnimationState* second = anim.PlayQueued("A rather long clip name");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Name(), "A - Queued Clone");
    EXPECT_EQ(first->SourceName(), "A");
    EXPECT_GE(first->Name().capacity(), room);
    EXPECT_EQ(second->Name(), "A rather long clip name - Queued Clone");
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(second->IsWaitingInQueue());
    EXPECT_EQ(anim.GetStateCount(), 4);
    EXPECT_EQ(anim.GetClipCount(), 2);
    Frames(24);  // the first clone ends after 15 frames, the second plays its 6 and ends
    EXPECT_EQ(anim.GetStateCount(), 2);
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(Playback, CrossFadeQueuedStartsFadeLengthBeforeTheEnd) {
    AnimationState& a = Add("A", 0.5f, WrapMode::Once);
    Add("B", 1.f, WrapMode::Loop);
    anim.Play("A");
    AnimationState* b = anim.CrossFadeQueued("B", 0.1f);  // starts once A has 3 frames left
    Frames(11);
    EXPECT_TRUE(b->IsWaitingInQueue());
    Frames(1);
    EXPECT_TRUE(b->Enabled());
    EXPECT_FLOAT_EQ(b->Weight(), 0.f);
    Frames(1);
    EXPECT_NEAR(b->Weight(), 1 / 3.f, kTol);
    EXPECT_NEAR(a.Weight(), 2 / 3.f, kTol);
    Frames(2);
    EXPECT_FALSE(a.Enabled());
    EXPECT_FLOAT_EQ(b->Weight(), 1.f);
}

TEST_F(Playback, WrapModesAfterFrames) {
    struct Case {
        WrapMode clipMode;
        WrapMode componentMode;
        float speed;
        int frames;
        float time, sample;
        bool playing;
    };
    const Case cases[] = {
        {WrapMode::Once, WrapMode::Default, 1.f, 15, 0.5f, 0.5f, true},
        {WrapMode::Once, WrapMode::Default, 1.f, 30, 0.f, 0.f, false},       // ended and rewound
        {WrapMode::Default, WrapMode::Default, 1.f, 30, 0.f, 0.f, false},    // Default ends as Once
        {WrapMode::Default, WrapMode::Loop, 1.f, 45, 1.5f, 0.5f, true},      // the component's mode
        {WrapMode::Loop, WrapMode::Default, 1.f, 45, 1.5f, 0.5f, true},
        {WrapMode::Loop, WrapMode::Default, 2.f, 12, 0.8f, 0.8f, true},
        {WrapMode::PingPong, WrapMode::Default, 1.f, 40, 4 / 3.f, 2 / 3.f, true},
        {WrapMode::PingPong, WrapMode::Default, 1.f, 75, 2.5f, 0.5f, true},
        {WrapMode::ClampForever, WrapMode::Default, 1.f, 45, 1.5f, 1.f, true},
    };
    for (const Case& c : cases) {
        anim.RemoveClip("Clip");
        anim.m_WrapMode = c.componentMode;
        AnimationState& s = Add("Clip", 1.f, c.clipMode);
        s.SetSpeed(c.speed);
        anim.Play("Clip");
        Frames(c.frames);
        const std::string label = std::string(WrapModeName(c.clipMode)) + " x" + std::to_string(c.frames);
        EXPECT_NEAR(s.Time(), c.time, kTol) << label;
        EXPECT_NEAR(s.NormalizedTime(), c.time, kTol) << label;
        EXPECT_NEAR(s.SampleTime(), c.sample, kTol) << label;
        EXPECT_EQ(anim.IsPlaying(), c.playing) << label;
    }
}

TEST_F(Playback, OnceBackwardsEndsAtTheStart) {
    AnimationState& s = Add("Clip", 1.f, WrapMode::Once);
    s.SetSpeed(-1.f);
    s.SetTime(1.f);
    anim.Play("Clip");
    Frames(15);
    EXPECT_NEAR(s.Time(), 0.5f, kTol);
    Frames(15);
    EXPECT_FALSE(s.Enabled());
}

TEST_F(Playback, BlendFadesOneWeightAndLeavesTheOthers) {
    AnimationState& a = Add("A", 1.f, WrapMode::Loop);
    AnimationState& b = Add("B", 1.f, WrapMode::Loop);
    anim.Play("A");
    anim.Blend("B", 0.5f, 0.3f);
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(1);
        EXPECT_NEAR(b.Weight(), 0.5f * std::min(frame, 9) / 9.f, kTol) << "frame " << frame;
        EXPECT_FLOAT_EQ(a.Weight(), 1.f);
    }
    anim.Blend("B", 0.f, 0.3f);
    Frames(9);
    EXPECT_FLOAT_EQ(b.Weight(), 0.f);
    EXPECT_TRUE(b.Enabled());  // a blend never stops the state
    anim.Blend("B", 0.25f, 0.f);
    EXPECT_FLOAT_EQ(b.Weight(), 0.25f);
}

// Most of a character's states lie unplayed; whatever wakes one, through the component or through
// the state itself, it takes part from the next update on, and one that stops gives up its share.
TEST_F(Playback, StatesWokenOrStoppedFromEitherSideTakePartFromTheNextUpdate) {
    AnimationState& a = Add("A", 1.f, WrapMode::Loop);
    AnimationState& b = Add("B", 1.f, WrapMode::Loop, 1);
    AnimationState& c = Add("C", 0.1f, WrapMode::Once, 2);  // 3 frames
    for (int i = 0; i < 20; ++i) Add("Idle" + std::to_string(i), 1.f, WrapMode::Loop);
    Frames(2);  // nothing plays
    EXPECT_FALSE(anim.IsPlaying());

    a.SetEnabled(true);  // woken through the state
    a.SetWeight(1.f);
    Frames(3);
    EXPECT_NEAR(a.Time(), 3 * kFrame, kTol);
    EXPECT_TRUE(anim.IsPlaying("A"));
    EXPECT_FLOAT_EQ(a.EffectiveWeight(), 1.f);

    // A fade goes on in a state disabled through the state: it keeps its time and takes no share.
    anim.Blend("B", 0.9f, 0.3f);  // 9 frames
    Frames(3);
    b.SetEnabled(false);
    Frames(6);
    EXPECT_NEAR(b.Weight(), 0.9f, kTol);
    EXPECT_NEAR(b.Time(), 3 * kFrame, kTol);
    EXPECT_FLOAT_EQ(b.EffectiveWeight(), 0.f);
    EXPECT_FLOAT_EQ(a.EffectiveWeight(), 1.f);

    // A Once state poses its last frame in the update that ends it, and has no share after.
    anim.Play("C");
    struct Row {
        int frame;
        bool playing;
        float share;
    };
    const Row rows[] = {{1, true, 1.f}, {3, false, 1.f}, {4, false, 0.f}, {6, false, 0.f}};
    int frame = 0;
    for (const Row& row : rows) {
        Frames(row.frame - frame);
        frame = row.frame;
        EXPECT_EQ(anim.IsPlaying("C"), row.playing) << "frame " << row.frame;
        EXPECT_FLOAT_EQ(c.EffectiveWeight(), row.share) << "frame " << row.frame;
        EXPECT_FLOAT_EQ(a.EffectiveWeight(), 1.f - row.share) << "frame " << row.frame;
    }

    // Woken again after lying idle, from where it was left.
    b.SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(b.Time(), 4 * kFrame, kTol);
    EXPECT_NEAR(b.EffectiveWeight(), 0.9f, kTol);
    anim.Stop();
    Frames(1);
    for (const AnimationState* s : anim.States()) EXPECT_FLOAT_EQ(s->EffectiveWeight(), 0.f) << s->Name();
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(Playback, HigherLayersTakeWeightFirst) {
    struct Case {
        std::vector<std::pair<int, float>> states;  // layer, weight
        std::vector<float> shares;
    };
    const Case cases[] = {
        {{{1, 0.5f}, {0, 1.f}}, {0.5f, 0.5f}},
        {{{1, 0.7f}, {1, 0.7f}, {0, 1.f}}, {0.5f, 0.5f, 0.f}},  // over 1: normalised, nothing left below
        {{{1, 0.2f}, {0, 1.f}, {0, 1.f}}, {0.2f, 0.4f, 0.4f}},
        {{{2, 0.5f}, {1, 0.5f}, {0, 1.f}}, {0.5f, 0.25f, 0.25f}},
        {{{0, 0.3f}}, {0.3f}},
    };
    for (const Case& c : cases) {
        anim.Stop();
        for (const AnimationState* s : anim.States()) anim.RemoveClip(s->Name());
        for (size_t i = 0; i < c.states.size(); ++i) {
            AnimationState& s = Add("S" + std::to_string(i), 1.f, WrapMode::Loop, c.states[i].first);
            s.SetEnabled(true);
            s.SetWeight(c.states[i].second);
        }
        anim.Sample();
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_NEAR(anim["S" + std::to_string(i)]->EffectiveWeight(), c.shares[i], kTol)
                << "case with " << c.states.size() << " states, state " << i;
    }
}

TEST_F(Playback, SyncLayerKeepsNormalisedTimesEqual) {
    AnimationState& walk = Add("Walk", 1.f, WrapMode::Loop);
    AnimationState& run = Add("Run", 0.5f, WrapMode::Loop);
    anim.SyncLayer(0);
    anim.Play("Walk");
    Frames(6);  // walk alone: normalised speed 1
    walk.SetWeight(0.5f);
    anim.Blend("Run", 0.5f, 0.f);
    // Together: (0.5 * 1 + 0.5 * 2) / 1 = 1.5 normalised per second; run snaps to walk.
    Frames(10);
    EXPECT_NEAR(walk.NormalizedTime(), 0.2f + 1.5f * 10 * kFrame, kTol);
    EXPECT_NEAR(run.NormalizedTime(), walk.NormalizedTime(), kTol);
    EXPECT_NEAR(run.Time(), walk.Time() / 2, kTol);
}

TEST_F(Playback, PlaysTheDefaultClipOnStartOnScaledOrRealTime) {
    anim.SetClip(AnimationClip::Create("Idle", 1.f, WrapMode::Loop));
    EXPECT_EQ(anim.GetClipCount(), 1);
    Frames(3);
    ASSERT_TRUE(anim.IsPlaying("Idle"));
    EXPECT_NEAR(anim["Idle"]->Time(), 3 * kFrame, kTol);

    Time::SetTimeScale(0.f);
    Frames(3);
    EXPECT_NEAR(anim["Idle"]->Time(), 3 * kFrame, kTol);
    anim.m_UseUnscaledTime = true;
    Frames(3);
    EXPECT_NEAR(anim["Idle"]->Time(), 6 * kFrame, kTol);
}

TEST_F(Playback, StopRewindAndRemoveClip) {
    AnimationState& a = Add("A", 1.f, WrapMode::Loop);
    Add("B", 1.f, WrapMode::Once);
    anim.Play("A");
    Frames(6);
    anim.Rewind("A");
    EXPECT_FLOAT_EQ(a.Time(), 0.f);
    EXPECT_TRUE(a.Enabled());
    anim.PlayQueued("B");  // waits behind the loop forever
    EXPECT_EQ(anim.GetStateCount(), 3);
    anim.Stop("B");
    EXPECT_EQ(anim.GetStateCount(), 2);
    anim.RemoveClip("A");
    EXPECT_EQ(anim["A"], nullptr);
    EXPECT_EQ(anim.GetClipCount(), 1);
    anim.Stop("Missing");
    anim.RemoveClip("Missing");
    anim.CrossFade("Missing");
    EXPECT_EQ(log.Count(LogLevel::Error, "no clip named 'Missing'"), 1);
}

// A state kept from State(name) answers IsPlaying as its name does, queued clones included, and
// StateChanges tells a keeper when states came or went (a kept pointer may then be stale).
TEST_F(Playback, KeptStatesAnswerAsTheirNamesWhileStateChangesStands) {
    AnimationState& a = Add("A", 0.5f, WrapMode::Once);  // 15 frames
    AnimationState& b = Add("B", 0.2f, WrapMode::Once);  // 6 frames
    const auto agree = [&](const char* when) {
        for (AnimationState* state : {&a, &b})
            EXPECT_EQ(anim.IsPlaying(*state), anim.IsPlaying(state->Name())) << when << ": " << state->Name();
    };
    agree("nothing played");
    uint64_t changes = anim.StateChanges();
    anim.Play("A");
    agree("A played");
    EXPECT_EQ(anim.StateChanges(), changes);  // playing adds no state

    AnimationState* clone = anim.PlayQueued("B");  // waits behind A
    EXPECT_NE(anim.StateChanges(), changes);
    changes = anim.StateChanges();
    agree("B queued");
    EXPECT_FALSE(anim.IsPlaying(b));
    Frames(15);  // A ends, the clone plays
    ASSERT_TRUE(clone->Enabled());
    EXPECT_FALSE(b.Enabled());
    EXPECT_TRUE(anim.IsPlaying(b));
    agree("B's clone playing");
    EXPECT_EQ(anim.StateChanges(), changes);
    Frames(6);  // the clone ends and goes
    agree("B's clone gone");
    EXPECT_NE(anim.StateChanges(), changes);
    changes = anim.StateChanges();

    anim.Play("B");
    anim.RemoveClip("A");
    EXPECT_NE(anim.StateChanges(), changes);
    changes = anim.StateChanges();
    EXPECT_TRUE(anim.IsPlaying(b));
    Add("A", 0.5f, WrapMode::Once);
    EXPECT_NE(anim.StateChanges(), changes);
}

}  // namespace
