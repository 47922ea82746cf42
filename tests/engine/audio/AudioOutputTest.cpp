// The mixer behind the SDL device, the SDL device itself on SDL's dummy driver, and the video stub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/Video.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioVoice;

// Drives the mixer by hand, with Submit() setting the voices and Mix() filling a buffer of
// interleaved left and right floats. Clips and mixers both run at 1000 Hz, so at pitch 1 each
// output frame uses one clip frame and expected values can be read straight off the samples. The
// constant clip makes gains, clamping and the clip's end the only things that can change the
// output. The device test covers opening, submitting and closing, and the video test needs one
// engine step.
std::shared_ptr<AudioClip> Constant(int frames, float value) {
    auto clip = AudioClip::Create("Constant", frames, 1, 1000);
    std::vector<float> samples(static_cast<size_t>(frames), value);
    clip->SetData(samples, 0);
    return clip;
}

TEST(AudioMixerTest, MixesGainsKeepsRunningPositionsAndClamps) {
    AudioMixer mixer(1000);
    auto clip = Constant(4, 0.5f);
    // The gains of 1 and 0.5 turn the 0.5 samples into 0.5 on the left and 0.25 on the right.
    mixer.Submit({AudioVoice{1, clip, 0.0, 1.f, 1.f, 0.5f, false}});
    std::vector<float> out(12);  // 6 stereo frames: the clip ends after 4
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0, 0, 0, 0}));

    // The same id keeps the mixer's own position (finished); a new id starts where the game says.
    auto ramp = AudioClip::Create("Ramp", 4, 1, 1000);
    const float values[4] = {0.f, 0.1f, 0.2f, 0.3f};
    ramp->SetData(values, 0);
    // Voice 1 is submitted at position 0 again but must stay silent; if it restarted, next[0]
    // would be 0.7. Voice 2 starts at clip frame 2, so it gives 0.2, 0.3 and then wraps to 0.
    mixer.Submit(
        {AudioVoice{1, clip, 0.0, 1.f, 1.f, 1.f, false}, AudioVoice{2, ramp, 2.0, 1.f, 1.f, 1.f, true}});
    std::vector<float> next(6);
    mixer.Mix(next);
    EXPECT_NEAR(next[0], 0.2f, 1e-6f);
    EXPECT_NEAR(next[2], 0.3f, 1e-6f);
    EXPECT_NEAR(next[4], 0.0f, 1e-6f);  // looped to the start

    // Two new ids, so both start at 0 and add up: 0.8 + 0.8 = 1.6, cut to 1.
    mixer.Submit({AudioVoice{3, Constant(4, 0.8f), 0.0, 1.f, 1.f, 1.f, false},
                  AudioVoice{4, Constant(4, 0.8f), 0.0, 1.f, 1.f, 1.f, false}});
    std::vector<float> loud(2);
    mixer.Mix(loud);
    EXPECT_EQ(loud[0], 1.f);
}

TEST(AudioMixerTest, PitchStepsThroughTheClipFaster) {
    AudioMixer mixer(1000);
    auto ramp = AudioClip::Create("Ramp", 8, 1, 1000);
    const float values[8] = {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    ramp->SetData(values, 0);
    // At pitch 2, output frame n reads clip frame 2n: out[2] is the left of frame 1 and reads 0.2,
    // out[6] that of frame 3 and reads 0.6.
    mixer.Submit({AudioVoice{1, ramp, 0.0, 2.f, 1.f, 1.f, false}});
    std::vector<float> out(8);
    mixer.Mix(out);
    EXPECT_NEAR(out[2], 0.2f, 1e-6f);
    EXPECT_NEAR(out[6], 0.6f, 1e-6f);
}

TEST(SdlAudioDeviceTest, OpensOnTheDummyDriverAndTakesVoices) {
    // Has to be set before Open(), as SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = engine::SdlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_STREQ(device->Name(), "sdl");
    device->Submit({AudioVoice{1, Constant(100, 0.5f), 0.0, 1.f, 1.f, 1.f, true}});
    // The voice loops, so it has not run out when the device is closed.
    device.reset();
}

class VideoTest : public test::EngineTest {};

TEST_F(VideoTest, FullScreenPlaybackIsReportedAndDoneAfterAFrame) {
    auto playback = engine::Video::PlayFullScreen("Movies/Intro.mp4");
    EXPECT_EQ(playback->Path(), "Movies/Intro.mp4");
    EXPECT_FALSE(playback->IsDone());
    EXPECT_TRUE(log.Contains("Movies/Intro.mp4"));
    // Playback counts as done only once a frame has passed, so code that waits for it sees at
    // least one unfinished check.
    Step();
    EXPECT_TRUE(playback->IsDone());
}

}  // namespace
