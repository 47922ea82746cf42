/*
 * Checks how the music manager drives one audio source: which clip it holds, whether it plays and
 * how loud it is after each frame. A request by name picks an event, whose clip, volume and fade
 * times lead to a fade-out, a change of clip and a fade-in spread over later frames. The volume
 * heard is the event's volume times the options' volume. Options and preferences are global, so
 * the fixture resets them before and after every test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/MusicManager.h"
#include "game/core/NESActionAttribute.h"
#include "game/foundation/GuiOptions.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using MusicEvent = MusicManager::MusicEvent;

// Each call makes a clip of its own, and the tests tell clips apart by pointer, not by name.
std::shared_ptr<AudioClip> Clip(const char* name) {
    return AudioClip::Create(name, 8000, 1, 8000);
}

// The fade-out comes before the fade-in. Both are plain floats, so swapping them compiles without
// a word.
MusicEvent Event(const char* name, std::shared_ptr<AudioClip> clip, float fadeOut, float fadeIn,
                 float volume) {
    MusicEvent e;
    e.m_Name = name;
    e.m_Clip = std::move(clip);
    e.m_FadeOutTime = fadeOut;
    e.m_FadeInTime = fadeIn;
    e.m_Volume = volume;
    return e;
}

// The state of the source after a frame.
struct Heard {
    // Can be set while nothing plays: stopping without a fade keeps the clip, and a fade-out that
    // runs to its end clears it.
    std::shared_ptr<AudioClip> clip;
    bool playing;
    float volume;
};

// Puts a source and a manager on one object and leaves the first frame to the test, so that a case
// can watch the default music start.
class MusicManagerTest : public test::EngineTest {
protected:
    MusicManagerTest() {
        Preferences::DeleteAll();
        GuiOptions::ResetToStartupValues();
        SceneObject& object = SceneObject::Create("Music");
        audio = &object.AddComponent<AudioSource>();
        // With looping on, a clip does not run out during a long test, so a source that is not
        // playing was stopped by the manager.
        audio->SetLoop(true);
        music = &object.AddComponent<MusicManager>();
        // The clips are declared further down but already exist here, since member initialisers
        // run before the body of the constructor. Setting the events after AddComponent is early
        // enough because the default music starts on the first frame.
        music->defaultEvent.m_Clip = theme;
        // The list holds two events named "fight" and one left blank, for the lookup by name and
        // for the list of names.
        music->musicEvents = {Event("fight", fight, 0.5f, 0.5f, 0.8f), Event("calm", calm, 0.f, 0.f, 0.5f),
                              Event("fight", calm, 0.f, 0.f, 1.f), MusicEvent{}};
    }
    // Done in the destructor so that it also runs when an assertion ends a test early.
    ~MusicManagerTest() override {
        GuiOptions::ResetToStartupValues();
        Preferences::DeleteAll();
    }

    // Runs frames of `seconds` and checks the source after each against `expected`.
    void ExpectFrames(const std::vector<Heard>& expected, float seconds = 0.125f) {
        for (size_t i = 0; i < expected.size(); ++i) {
            // The frame runs before the check, so the first entry is the state after one frame,
            // not the state at the call.
            Step(seconds);
            SCOPED_TRACE(testing::Message() << "frame " << i + 1);
            EXPECT_EQ(audio->Clip(), expected[i].clip);
            EXPECT_EQ(audio->IsPlaying(), expected[i].playing);
            EXPECT_NEAR(audio->Volume(), expected[i].volume, 1e-5f);
        }
    }

    const std::shared_ptr<AudioClip> theme = Clip("theme");
    const std::shared_ptr<AudioClip> fight = Clip("fight");
    const std::shared_ptr<AudioClip> calm = Clip("calm");
    AudioSource* audio = nullptr;
    MusicManager* music = nullptr;
};

// The default event differs from a blank one in its name and in its fade-out of 0 instead of 1 s.
// Code and data that leave fields out rely on these values.
TEST_F(MusicManagerTest, EventsMadeWithoutValuesAndTheDefaultEvent) {
    const MusicEvent blank;
    EXPECT_EQ(blank.m_Name, "[noname]");
    EXPECT_EQ(blank.m_Clip, nullptr);
    EXPECT_FLOAT_EQ(blank.m_FadeOutTime, 1.f);
    EXPECT_FLOAT_EQ(blank.m_FadeInTime, 1.f);
    EXPECT_FLOAT_EQ(blank.m_Volume, 1.f);

    const MusicManager fresh;
    EXPECT_EQ(fresh.defaultEvent.m_Name, "default");
    EXPECT_EQ(fresh.defaultEvent.m_Clip, nullptr);
    EXPECT_FLOAT_EQ(fresh.defaultEvent.m_FadeOutTime, 0.f);
    EXPECT_FLOAT_EQ(fresh.defaultEvent.m_FadeInTime, 1.f);
    EXPECT_FLOAT_EQ(fresh.defaultEvent.m_Volume, 1.f);
    EXPECT_FLOAT_EQ(fresh.OptionsVolume(), 1.f);
    EXPECT_FLOAT_EQ(fresh.UnmodifiedVolume(), 1.f);
}

TEST_F(MusicManagerTest, DataSetsTheEventsAndKeepsWhatItLeavesOut) {
    const auto prefab = Prefab::FromText(R"({
        "name": "Music",
        "components": [
            {"type": "AudioSource"},
            {"type": "MusicManager", "fields": {
                "defaultEvent": {"m_Volume": 0.6},
                "musicEvents": [{"m_Name": "boss", "m_FadeInTime": 2}]
            }}
        ]
    })",
                                         "MusicManagerTest");
    ASSERT_NE(prefab, nullptr) << log.Text();
    // Fields missing in the data keep what the constructors gave them: the default event its name
    // and its fade-out of 0, the new list entry the blank event's fade-out of 1 s.
    auto* loaded = Instantiate(*prefab).GetComponent<MusicManager>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->defaultEvent.m_Name, "default");
    EXPECT_FLOAT_EQ(loaded->defaultEvent.m_FadeOutTime, 0.f);
    EXPECT_FLOAT_EQ(loaded->defaultEvent.m_Volume, 0.6f);
    ASSERT_EQ(loaded->musicEvents.size(), 1u);
    EXPECT_EQ(loaded->musicEvents[0].m_Name, "boss");
    EXPECT_FLOAT_EQ(loaded->musicEvents[0].m_FadeOutTime, 1.f);
    EXPECT_FLOAT_EQ(loaded->musicEvents[0].m_FadeInTime, 2.f);
    // The manager created last has taken the place of the fixture's one as the instance.
    EXPECT_EQ(MusicManager::Instance(), loaded);

    // Level scripts offer PlayMusic with the event names as its choices.
    const game::NESActionAttribute* play = game::NESActionAttribute::Find(*loaded, "PlayMusic");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Argument1(), "GetAvailibleMusicEvents");
    EXPECT_EQ(play->Arguments(*loaded), (std::vector<std::string>{"default", "boss"}));
}

// The rise begins within the first frame, 0.25 s of 1 s giving 0.25, and stops at the target
// instead of overshooting.
TEST_F(MusicManagerTest, TheDefaultMusicFadesInOnTheFirstFrame) {
    EXPECT_EQ(MusicManager::Instance(), music);
    EXPECT_EQ(music->Audio(), audio);
    // Fade-in 1 s in frames of 0.25 s.
    ExpectFrames({{theme, true, 0.25f},
                  {theme, true, 0.5f},
                  {theme, true, 0.75f},
                  {theme, true, 1.f},
                  {theme, true, 1.f}},
                 0.25f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MusicManagerTest, SwitchFadesOutThenFadesIn) {
    // Ten frames of 0.125 s are 1.25 s, enough for the default fade-in of 1 s to be over. Other
    // tests begin the same way to start from full volume.
    StepFrames(10, 0.125f);
    ASSERT_FLOAT_EQ(audio->Volume(), 1.f);

    // "fight": fade-out 0.5 s of what plays, a frame's pause, then 0.5 s in to 0.8.
    music->PlayMusic("fight");
    // The new target is readable at once, although the old clip is still the one being heard.
    EXPECT_FLOAT_EQ(music->UnmodifiedVolume(), 0.8f);
    EXPECT_FLOAT_EQ(music->FadeMusicVolume(), 0.8f);
    // The fade-out takes 0.5 / 0.125 = 4 frames, so the volume falls by 0.25 a frame, and the
    // fourth stops the source and clears the clip. The new clip starts at 0 one frame later and
    // then rises by 0.8 / 4 = 0.2 a frame.
    ExpectFrames({{theme, true, 0.75f},
                  {theme, true, 0.5f},
                  {theme, true, 0.25f},
                  {nullptr, false, 0.f},
                  {fight, true, 0.f},
                  {fight, true, 0.2f},
                  {fight, true, 0.4f},
                  {fight, true, 0.6f},
                  {fight, true, 0.8f},
                  {fight, true, 0.8f}});

    // Without fade times the switch is immediate: stopped, then the new clip a frame later.
    music->PlayMusic("calm");
    // The stop happens inside the call and the old clip stays in the source until the next frame
    // replaces it.
    EXPECT_EQ(audio->Clip(), fight);
    EXPECT_FALSE(audio->IsPlaying());
    ExpectFrames({{calm, true, 0.5f}});
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MusicManagerTest, FadesCountScaledTimeAndStopWhilePaused) {
    StepFrames(10, 0.125f);
    music->FadeOutMusic(0.5f);
    Time::SetTimeScale(0.5f);  // half speed: the fade takes 1 s of real time
    // A frame of 0.125 s counts as 0.0625 s at half speed, an eighth of the fade, hence steps of
    // 0.125.
    ExpectFrames({{theme, true, 0.875f}, {theme, true, 0.75f}});
    Time::SetTimeScale(0.f);
    // At scale 0 the fade neither moves nor ends. It goes on from 0.75 when time runs again, now
    // by 0.25 a frame.
    ExpectFrames({{theme, true, 0.75f}, {theme, true, 0.75f}});
    Time::SetTimeScale(1.f);
    ExpectFrames({{theme, true, 0.5f}, {theme, true, 0.25f}, {nullptr, false, 0.f}, {nullptr, false, 0.f}});
}

TEST_F(MusicManagerTest, SwitchingToTheClipThatPlaysDoesNothing) {
    StepFrames(10, 0.125f);
    music->SetNewMusic(theme, 0.3f, 1.f, 1.f);
    // The target volume is taken over even though no switch starts. The source itself stays at 1,
    // as the frames below show.
    EXPECT_FLOAT_EQ(music->UnmodifiedVolume(), 0.3f);
    EXPECT_FLOAT_EQ(music->FadeMusicVolume(), 0.3f);
    ExpectFrames({{theme, true, 1.f}, {theme, true, 1.f}});

    // Nothing playing and no clip asked for: nothing either.
    music->FadeOutMusic(0.f);
    ExpectFrames({{theme, false, 0.f}});
    // The source still holds the theme, but stopped. Asking for no clip in that state leaves it as
    // it is.
    music->SetNewMusic(nullptr, 1.f, 0.f, 0.f);
    ExpectFrames({{theme, false, 0.f}});
}

TEST_F(MusicManagerTest, AHeldClipThatStoppedPlaysAgain) {
    StepFrames(10, 0.125f);
    music->FadeOutMusic(0.f);  // stops at once and keeps the clip
    Step(0.125f);
    ASSERT_EQ(audio->Clip(), theme);
    ASSERT_FALSE(audio->IsPlaying());

    // Asking for the held clip is ignored only while it plays. Here it starts again with the
    // default fade-in of 1 s, 0.125 a frame from the first one on.
    music->PlayDefaultMusic();
    ExpectFrames({{theme, true, 0.125f}, {theme, true, 0.25f}});
}

TEST_F(MusicManagerTest, PlayMusicByNameAndItsErrors) {
    StepFrames(10, 0.125f);
    struct Case {
        std::string name;
        const char* error;  // null: none
        std::shared_ptr<AudioClip> clip;
    };
    // The rows share one manager and build on each other: each starts from the clip the row before
    // left in the source.
    const Case cases[] = {
        {"", "Requested music is null", nullptr},
        {"nope", "Unknown music type nope", nullptr},
        {"[noname]", nullptr, nullptr},  // the unnamed event: no clip, what plays fades out
        {"fight", nullptr, fight},       // the first of two events of that name
        {"default", nullptr, theme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.name + "'");
        const std::shared_ptr<AudioClip> before = audio->Clip();
        log.Clear();
        music->PlayMusic(c.name);
        // 30 frames are 3.75 s, longer than a fade-out and a fade-in of 1 s each, so the switch is
        // over when the clip is checked.
        StepFrames(30, 0.125f);
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1) << log.Text();
            // A name that is not found changes nothing: the error is logged once and the current
            // clip stays.
            EXPECT_EQ(audio->Clip(), before);
        } else {
            EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
            EXPECT_EQ(audio->Clip(), c.clip);
        }
    }
    // The default event comes first, a name used twice is listed twice, and the blank event is
    // left out.
    EXPECT_EQ(music->GetAvailibleMusicEvents(),
              (std::vector<std::string>{"default", "fight", "calm", "fight"}));
}

TEST_F(MusicManagerTest, PlayMusicIsALevelScriptAction) {
    StepFrames(10, 0.125f);
    // The method is called by its name with a string argument. "calm" has no fade times, so its
    // clip is in the source within the two frames.
    EXPECT_TRUE(music->CallMethod("PlayMusic", std::string("calm")));
    Step(0.125f);
    Step(0.125f);
    EXPECT_EQ(audio->Clip(), calm);
}

TEST_F(MusicManagerTest, PitchFollowsSlowMotion) {
    struct Case {
        float scale, pitch;
    };
    // The pitch equals the time scale but is kept between 0.5 and 1: 0.15 is raised to 0.5, 0.8
    // passes unchanged and 2 is cut to 1.
    for (const Case& c :
         {Case{0.15f, 0.5f}, Case{0.8f, 0.8f}, Case{0.5f, 0.5f}, Case{1.f, 1.f}, Case{2.f, 1.f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        Time::SetTimeScale(c.scale);
        Step(0.1f);
        EXPECT_FLOAT_EQ(audio->Pitch(), c.pitch);
    }
    // Stopped time leaves the pitch as it was.
    Time::SetTimeScale(0.3f);
    Step(0.1f);
    Time::SetTimeScale(0.f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(audio->Pitch(), 0.5f);
}

TEST_F(MusicManagerTest, LoadedOptionsSetTheVolume) {
    StepFrames(10, 0.125f);
    Preferences::SetFloat("OptionsMusicVolume", 0.5f);
    GuiOptions::Load();
    // Loading the options reaches the manager directly. The playing clip drops from 1 to 1 x 0.5
    // without a frame in between.
    EXPECT_FLOAT_EQ(music->OptionsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);

    // The next switch plays at its volume x the options' volume.
    music->PlayMusic("calm");
    Step(0.125f);
    // The event's 0.5 times the options' 0.5.
    EXPECT_FLOAT_EQ(audio->Volume(), 0.25f);

    GuiOptions::musicOn = false;
    music->ApplyOptionsChange();
    // Switched-off music counts as an options' volume of 0, and the clip being heard falls silent
    // at once.
    EXPECT_FLOAT_EQ(music->OptionsVolume(), 0.f);
    EXPECT_FLOAT_EQ(audio->Volume(), 0.f);

    // A manager no longer the instance is left alone.
    GuiOptions::musicOn = true;
    MusicManager::ClearInstance();
    GuiOptions::Load();
    // Loading finds the manager through its instance. With that cleared, the source keeps the
    // volume of 0 set above.
    EXPECT_FLOAT_EQ(audio->Volume(), 0.f);
}

TEST_F(MusicManagerTest, AnOptionsChangeDuringAFadeInMovesItsTarget) {
    // The default fade-in (1 s) is half way when the music volume drops to 0.25.
    StepFrames(2, 0.25f);
    ASSERT_FLOAT_EQ(audio->Volume(), 0.5f);
    GuiOptions::musicVolume = 0.25f;
    music->ApplyOptionsChange();
    // The fade stops at the new target of 0.25 instead of climbing on towards 1.
    ExpectFrames({{theme, true, 0.25f}, {theme, true, 0.25f}}, 0.25f);
}

TEST_F(MusicManagerTest, DestroyingTheManagerStopsTheMusic) {
    StepFrames(10, 0.125f);
    ASSERT_TRUE(audio->IsPlaying());
    // Only the manager is destroyed. The source stays on its object, so it can still be asked
    // whether it plays.
    Destroy(*music);
    Step();
    EXPECT_FALSE(audio->IsPlaying());
    EXPECT_EQ(MusicManager::Instance(), nullptr);
    GuiOptions::Load();  // no manager listens any more
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(MusicManagerTest, WithoutAudioSourceTheManagerLogsAndStaysQuiet) {
    auto& lone = SceneObject::Create("NoSource").AddComponent<MusicManager>();
    // The error is logged when the component is added, before any frame runs.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no AudioSource"), 1) << log.Text();
    lone.PlayMusic("default");
    lone.ApplyOptionsChange();
    StepFrames(3);
    // Still one error in total: the later calls and frames neither fail nor log again without a
    // source.
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
}

}  // namespace
}  // namespace game
