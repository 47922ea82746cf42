// Clip time, pauses, loops, one-shots, roll-off and volumes of audio sources on the silent device.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::AudioSystem;
using engine::SceneObject;
using engine::Vector3;

// Frames of 1/64 s against clips of 1024 Hz: every step moves exactly 16 sample frames.
constexpr float kFrame = 1.f / 64.f;

// Steps the engine in fixed frames and checks each source twice over: by its own time, state and
// volume, and by the voices the silent device was last given. The fixture installs that device
// before a test makes its sources, and hands them all the same clip. Clip time moves only with
// stepped frames, while volumes and play states can be read at once after a change. Pause and
// volume of the listener are static, so they act on all sources together.
class AudioSourceTest : public test::EngineTest {
protected:
    AudioSourceTest() {
        auto silent = std::make_unique<engine::SilentAudioDevice>();
        // Taken before the move, which leaves `silent` empty. AudioSystem owns the device from
        // then on, so this pointer is good only while that device stays installed.
        device = silent.get();
        AudioSystem::SetDevice(std::move(silent));
        // 1024 frames at 1024 Hz last one second, so a full play takes 64 steps.
        clip = AudioClip::Create("Second", 1024, 1, 1024);
    }

    // Gives back a source that has a clip but is not started; the scene object holds the
    // component, so callers keep only a reference.
    AudioSource& MakeSource(const char* name = "Source", Vector3 position = Vector3::Zero()) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }

    engine::SilentAudioDevice* device = nullptr;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioSourceTest, TimeAdvancesByRealFrameTimeTimesPitch) {
    struct Case {
        float pitch;
        float timeScale;
        float expectedSeconds;  // after 16 frames (0.25 s of real time)
    };
    // At pitch 2, 16 steps x 16 frames x 2 = 512 frames, or 0.5 s. The time scale of 0.25 changes
    // nothing, as sources follow real time. Pitches 0 and -1 hold the clip at 0, yet the source
    // still counts as playing.
    for (const Case c : {Case{1.f, 1.f, 0.25f}, Case{2.f, 1.f, 0.5f}, Case{0.5f, 1.f, 0.125f},
                         Case{0.f, 1.f, 0.f}, Case{1.f, 0.25f, 0.25f}, Case{-1.f, 1.f, 0.f}}) {
        engine::Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource();
        source.SetPitch(c.pitch);
        source.Play();
        StepFrames(16, kFrame);
        EXPECT_FLOAT_EQ(source.Time(), c.expectedSeconds)
            << "pitch " << c.pitch << ", time scale " << c.timeScale;
        EXPECT_EQ(source.TimeSamples(), static_cast<int>(c.expectedSeconds * 1024));
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
    }
    engine::Time::SetTimeScale(1.f);
}

TEST_F(AudioSourceTest, ClipEndStopsOrWraps) {
    AudioSource& once = MakeSource("Once");
    AudioSource& looping = MakeSource("Looping");
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    // 63 steps reach frame 1008 of 1024; the single step after it lands exactly on the end, where
    // one source stops and rewinds and the other wraps to 0.
    StepFrames(63, kFrame);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.Time(), 63.f / 64.f);
    Step(kFrame);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.Time(), 0.f);
    EXPECT_EQ(once.AudibleVolume(), 0.f);
    // The looping source is at 0 after 64 steps, so 8 more put it at 8/64 s.
    StepFrames(8, kFrame);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_FLOAT_EQ(looping.Time(), 8.f / 64.f);
}

TEST_F(AudioSourceTest, PauseHoldsUnPauseResumesPlayRestartsStopRewinds) {
    AudioSource& source = MakeSource();
    source.Play();
    StepFrames(4, kFrame);
    source.Pause();
    // These frames must add nothing: the time stays at the 4 x 16 = 64 frames played before the
    // pause, which is 0.0625 s.
    StepFrames(4, kFrame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FLOAT_EQ(source.Time(), 0.0625f);
    EXPECT_EQ(source.AudibleVolume(), 0.f);
    EXPECT_TRUE(device->LastVoices().empty());

    source.UnPause();
    StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);

    source.Play();  // while playing: from the start
    EXPECT_FLOAT_EQ(source.Time(), 0.f);
    // Moves the source off 0 first, so that the check after Stop() really sees a rewind.
    Step(kFrame);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.f);

    source.SetTime(0.5f);  // a position set while stopped is where Play starts
    source.Play();
    Step(kFrame);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f + kFrame);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    // Used only to get an object for the listener; this source is not played and so adds no voice.
    MakeSource("Ears").Owner().AddComponent<AudioListener>();
    AudioSource& music = MakeSource("Music");
    AudioSource& menu = MakeSource("MenuClick");
    menu.SetIgnoreListenerPause(true);
    music.Play();
    menu.Play();
    // Unlike Pause() on a source, this leaves IsPlaying() true: the music is held at its place,
    // silent and without a voice, while the menu source runs on.
    AudioListener::SetPause(true);
    StepFrames(8, kFrame);
    EXPECT_TRUE(AudioListener::Pause());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Time(), 0.f);
    EXPECT_EQ(music.AudibleVolume(), 0.f);
    EXPECT_FLOAT_EQ(menu.Time(), 0.125f);
    EXPECT_EQ(menu.AudibleVolume(), 1.f);
    ASSERT_EQ(device->LastVoices().size(), 1u);

    AudioListener::SetPause(false);
    StepFrames(8, kFrame);
    // The 8 held frames are not caught up; only the 8 since the release count.
    EXPECT_FLOAT_EQ(music.Time(), 0.125f);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingClipOrTime) {
    AudioSource& source = MakeSource();
    source.SetVolume(0.8f);
    auto shot = AudioClip::Create("Shot", 256, 1, 1024);  // a quarter second
    // The scale multiplies the source's volume: 0.8 x 0.5 = 0.4 for this shot and 0.8 x 1 = 0.8
    // for the next, which are the gains checked below.
    source.PlayOneShot(shot, 0.5f);
    StepFrames(8, kFrame);
    source.PlayOneShot(shot, 1.f);
    EXPECT_EQ(source.OneShotCount(), 2);
    EXPECT_EQ(source.Clip(), clip);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.f);
    Step(kFrame);
    ASSERT_EQ(device->LastVoices().size(), 2u);
    EXPECT_FLOAT_EQ(device->LastVoices()[0].gainLeft, 0.4f);
    EXPECT_FLOAT_EQ(device->LastVoices()[1].gainLeft, 0.8f);

    // 8 + 1 + 7 = 16 steps play all 256 frames of the first shot, while the second has had only 8
    // of its 16.
    StepFrames(7, kFrame);  // the first ends after 16 frames
    EXPECT_EQ(source.OneShotCount(), 1);
    // Stop() ends one-shots too, even though IsPlaying() is false for a source that plays nothing
    // else.
    source.Stop();
    EXPECT_EQ(source.OneShotCount(), 0);
}

TEST_F(AudioSourceTest, LinearRolloffAndListenerVolume) {
    SceneObject& ears = SceneObject::Create("Ears");
    ears.AddComponent<AudioListener>();
    // Away from the origin, so that a distance measured from the origin instead of the listener
    // would give wrong gains.
    ears.GetTransform().SetPosition({10.f, 0.f, 0.f});
    AudioSource& source = MakeSource();
    source.SetSpatialBlend(1.f);
    source.SetRolloffMode(engine::AudioRolloffMode::Linear);
    source.SetMinDistance(2.f);
    source.SetMaxDistance(12.f);
    source.Play();
    struct Case {
        float distance;
        float gain;
    };
    // Between the two distances the gain is (12 - d) / (12 - 2), so 4.5 gives 0.75 and 11 gives
    // 0.1. Nearer than 2 it stays at 1, and from 12 on it is 0.
    for (const Case c : {Case{0.f, 1.f}, Case{1.f, 1.f}, Case{2.f, 1.f}, Case{4.5f, 0.75f}, Case{7.f, 0.5f},
                         Case{11.f, 0.1f}, Case{12.f, 0.f}, Case{30.f, 0.f}}) {
        EXPECT_NEAR(source.RolloffAt(c.distance), c.gain, 1e-6f) << c.distance;
        source.GetTransform().SetPosition({10.f, 0.f, c.distance});
        // No step comes between moving the source and reading the volume, so it must be worked out
        // from the current positions.
        EXPECT_NEAR(source.AudibleVolume(), c.gain, 1e-6f) << c.distance;
    }

    source.GetTransform().SetPosition({10.f, 0.f, 7.f});
    source.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Roll-off, source volume and listener volume multiply to 0.125; leaving out the listener's
    // gives 0.25.
    EXPECT_NEAR(source.AudibleVolume(), 0.5f * 0.5f * 0.5f, 1e-6f);
    source.SetIgnoreListenerVolume(true);
    EXPECT_NEAR(source.AudibleVolume(), 0.25f, 1e-6f);
    source.SetSpatialBlend(0.5f);  // half way between 2D (1) and the roll-off (0.5)
    EXPECT_NEAR(source.AudibleVolume(), 0.5f * 0.75f, 1e-6f);
    source.SetMute(true);
    EXPECT_EQ(source.AudibleVolume(), 0.f);
}

TEST_F(AudioSourceTest, ThreeDimensionalSourcesPanTowardTheirSide) {
    SceneObject& ears = SceneObject::Create("Ears");
    ears.AddComponent<AudioListener>();
    ears.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});  // facing +X: +Z is on the left
    AudioSource& source = MakeSource("Left", {0.f, 0.f, 5.f});
    source.SetSpatialBlend(1.f);
    source.Play();
    Step(kFrame);
    EXPECT_NEAR(source.Pan(), -1.f, 1e-4f);
    ASSERT_EQ(device->LastVoices().size(), 1u);
    // Only the sign is checked, because the level also depends on the roll-off at distance 5.
    EXPECT_GT(device->LastVoices()[0].gainLeft, 0.f);
    EXPECT_NEAR(device->LastVoices()[0].gainRight, 0.f, 1e-4f);
}

TEST_F(AudioSourceTest, LastEnabledListenerIsUsedAndExtraOnesWarn) {
    SceneObject& first = SceneObject::Create("First");
    first.AddComponent<AudioListener>();
    SceneObject& second = SceneObject::Create("Second");
    auto& secondListener = second.AddComponent<AudioListener>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "more than one"), 1) << log.Text();
    EXPECT_EQ(AudioSystem::ActiveListener(), &secondListener);
    // Deactivating the object takes its listener out of use, and the earlier one takes over again.
    second.SetActive(false);
    EXPECT_EQ(AudioSystem::ActiveListener(), first.GetComponent<AudioListener>());
}

TEST_F(AudioSourceTest, DelayedPlayOnAwakeAndDisabledSources) {
    AudioSource& delayed = MakeSource();
    delayed.PlayDelayed(0.25f);
    // 16 steps use up the 0.25 s delay exactly. The source already counts as playing, but its clip
    // starts moving only with the next step, so 4 more give 64 frames, or 0.0625 s.
    StepFrames(16, kFrame);
    EXPECT_TRUE(delayed.IsPlaying());
    EXPECT_FLOAT_EQ(delayed.Time(), 0.f);
    StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(delayed.Time(), 0.0625f);

    // Play-on-awake starts when an object with a clip set becomes active.
    SceneObject& object = SceneObject::Create("Ambience");
    // Inactive before the source is added, so that the clip is in place by the time the object
    // wakes.
    object.SetActive(false);
    auto& ambience = object.AddComponent<AudioSource>();
    ambience.SetClip(clip);
    object.SetActive(true);
    EXPECT_TRUE(ambience.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(ambience.IsPlaying());

    log.Clear();
    ambience.Play();
    EXPECT_FALSE(ambience.IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "disabled or inactive"), 1) << log.Text();
    // The object must be active again, or Play() would be turned down for that reason and not for
    // the lack of a clip.
    ambience.Owner().SetActive(true);
    ambience.SetClip(nullptr);
    ambience.Play();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no clip"), 1) << log.Text();
}

}  // namespace
