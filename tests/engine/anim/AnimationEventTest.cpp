/*
 * Checks when animation events fire, what argument they carry and what a receiver may do while it
 * is being called. Clips built in code hold events that name a method by text; the component type
 * registered here maps those names to the listener's methods, and the listener keeps a tally or a
 * list of calls for the test to compare. It sits on the same object as the Animation. Frames are
 * stepped at 1/30 s, so an event time t is passed in frame t * 30, rounded up, when the clip
 * starts at zero and plays at normal speed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Records what the clip's events call, with the frame each came in.
class EventListener : public Component {
public:
    // The number is the engine's running frame count, not one relative to Play, so stepping extra
    // frames before Play would shift every expected "@n".
    void Mark(const std::string& what) { heard.push_back(what + "@" + std::to_string(Time::FrameCount())); }
    void OnBegin() { ++counts["Begin"]; }
    void OnQuarter() { ++counts["Quarter"]; }
    void OnEnd() { ++counts["End"]; }
    // Scaled and cut to an integer to keep the text short and exact: 0.5 becomes "5" rather than
    // "0.500000".
    void OnFloat(float v) { Mark("float " + std::to_string(int(v * 10))); }
    void OnInt(int v) { Mark("int " + std::to_string(v)); }
    void OnString(const std::string& v) { Mark("string " + v); }
    // A name that matches no object arrives as an empty reference, which is recorded as "null"
    // instead of being dereferenced.
    void OnObject(const Ref<SceneObject>& v) { Mark("object " + (v ? v->Name() : std::string("null"))); }
    void OnStop() {
        Mark("stop");
        GetComponent<Animation>()->Stop();
    }

    std::map<std::string, int> counts;
    std::vector<std::string> heard;
};

// Built during static initialisation, before a test adds the component. A new handler needs an
// entry here as well, since an event whose name finds no method is passed over without an error.
const auto s_listener = ComponentType<EventListener>("AnimEventListener")
                            .Method("OnBegin", &EventListener::OnBegin)
                            .Method("OnQuarter", &EventListener::OnQuarter)
                            .Method("OnEnd", &EventListener::OnEnd)
                            .Method("OnFloat", &EventListener::OnFloat)
                            .Method("OnInt", &EventListener::OnInt)
                            .Method("OnString", &EventListener::OnString)
                            .Method("OnObject", &EventListener::OnObject)
                            .Method("OnStop", &EventListener::OnStop);

class Events : public test::AnimTest {
protected:
    EventListener& listener = actor.AddComponent<EventListener>();
};

TEST_F(Events, FireOncePerPassOfTheirTime) {
    struct Case {
        WrapMode mode;
        int begin, quarter, end;  // after 2.5 s of a 1 s clip
    };
    const Case cases[] = {
        {WrapMode::Once, 1, 1, 1},
        {WrapMode::ClampForever, 1, 1, 1},
        {WrapMode::Loop, 3, 3, 2},      // 0, 1, 2 | .25, 1.25, 2.25 | 1, 2
        {WrapMode::PingPong, 2, 3, 1},  // 0, 2 | .25, 1.75 (back), 2.25 | 1 (the turn)
    };
    for (const Case& c : cases) {
        listener.counts.clear();
        // On the first pass there is no such clip yet. Removing a missing clip must log no error,
        // or the check after the loop fails.
        anim.RemoveClip("Clip");
        auto clip = AnimationClip::Create("Clip", 1.f, c.mode);
        clip->AddEvent(1.f, "OnEnd");
        clip->AddEvent(0.f, "OnBegin");
        clip->AddEvent(0.25f, "OnQuarter");
        anim.AddClip(clip);
        anim.Play("Clip");
        Frames(75);
        const char* label = WrapModeName(c.mode);
        // Indexing the map creates a missing entry as 0, so an event that never fired compares as
        // zero calls.
        EXPECT_EQ(listener.counts["Begin"], c.begin) << label;
        EXPECT_EQ(listener.counts["Quarter"], c.quarter) << label;
        EXPECT_EQ(listener.counts["End"], c.end) << label;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(Events, ArgumentsArriveInTheFrameThatPassesTheirTime) {
    SceneObject::Create("Lantern");
    auto clip = AnimationClip::Create("Clip", 1.f, WrapMode::Once);
    // One event object is reused for several AddEvent calls, and values set earlier stay in it.
    // The argument kind decides which parameter is delivered: the int event still holds
    // floatParameter 0.5 but arrives as 7.
    AnimationEvent e;
    e.time = 0.25f;  // passed in frame 8 (7.5 frames in)
    e.functionName = "OnFloat";
    e.argument = AnimationEventArgument::Float;
    e.floatParameter = 0.5f;
    clip->AddEvent(e);
    e.functionName = "OnInt";
    e.argument = AnimationEventArgument::Int;
    e.intParameter = 7;
    clip->AddEvent(e);
    e.time = 0.5f;  // frame 15 exactly
    e.functionName = "OnString";
    e.argument = AnimationEventArgument::String;
    e.stringParameter = "left";
    clip->AddEvent(e);
    e.functionName = "OnObject";
    e.argument = AnimationEventArgument::ObjectName;
    e.stringParameter = "Lantern";
    clip->AddEvent(e);
    e.stringParameter = "Nobody";
    clip->AddEvent(e);
    clip->AddEvent(0.5f, "NoSuchMethod");  // nobody takes it: not an error
    anim.AddClip(clip);
    anim.Play("Clip");
    Frames(30);
    // Events that share a time arrive in the order they were added: float before int, and the
    // string before both objects.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"float 5@8", "int 7@8", "string left@15",
                                                        "object Lantern@15", "object null@15"}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The missing object costs one warning, and the method is still called, with null.
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Nobody'"), 1);
}

TEST_F(Events, SilentAtWeightZeroAndAgainAfterARewind) {
    auto clip = AnimationClip::Create("Clip", 1.f, WrapMode::Loop);
    clip->AddEvent(0.f, "OnBegin");
    clip->AddEvent(0.25f, "OnQuarter");
    anim.AddClip(clip);
    anim.Blend("Clip", 0.f, 0.f);  // enabled, weight 0
    // 40 frames are about 1.33 s, so playback passes 0.25 twice and the loop point once, all
    // without a call.
    Frames(40);
    // Tested with empty() before any indexing, because counts["Begin"] would itself add an entry.
    EXPECT_TRUE(listener.counts.empty());

    anim["Clip"]->SetWeight(1.f);
    // Sets the time back to 0, which makes the event at 0 due again. Without it the state would go
    // on from 1.33 s, and OnBegin would not come until the next loop at 2 s.
    anim.Rewind("Clip");
    Frames(1);
    EXPECT_EQ(listener.counts["Begin"], 1);  // the event at the start time
    // Eight frames since the rewind make 0.267 s, just past 0.25.
    Frames(7);
    EXPECT_EQ(listener.counts["Quarter"], 1);
}

TEST_F(Events, AReceiverMayStopThePlayback) {
    auto clip = AnimationClip::Create("Clip", 0.2f, WrapMode::Loop);
    clip->AddEvent(0.12f, "OnStop");
    clip->AddEvent(0.12f, "OnQuarter");  // passed in the same update: still sent
    anim.AddClip(clip);
    anim.Play("Clip");
    // 0.12 s is 3.6 frames in, so the stop comes in frame 4. Had the 6-frame loop gone on, further
    // stops would follow in frames 10 and 16; the single entry shows that playback really ended.
    Frames(20);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"stop@4"}));
    EXPECT_EQ(listener.counts["Quarter"], 1);
    EXPECT_FALSE(anim.IsPlaying());
}

}  // namespace
