// Decoding clips from WAV, Ogg Vorbis and descriptions, and loading them by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/data/Resources.h"

namespace {

using engine::AudioClip;

// Turns raw bytes or JSON text into clips through the AudioClip factories, then compares frame
// counts, rates and sample values, or the refusals in the log. Two small readers supply the bytes,
// one from the test data and one from the fuzz regressions. Both open in binary mode and return an
// empty string when the file can't be read, so a caller must tell that apart from real content. A
// LogCapture has to exist before the call whose messages it counts. The test that loads by name
// works on the global data root and resource store instead.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(KORVANTH_TEST_DATA_DIR) + "/audio/Resources/Sounds/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(AudioClipTest, CreateMakesSilenceOfTheGivenShape) {
    // The second argument counts frames per channel, not single values: 22050 frames of 2 channels
    // give 44100 floats in Data(), and 22050 / 44100 Hz gives half a second.
    auto clip = AudioClip::Create("Beep", 22050, 2, 44100);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_EQ(clip->Samples(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->Data().size(), 44100u);
    EXPECT_TRUE(std::all_of(clip->Data().begin(), clip->Data().end(), [](float s) { return s == 0.f; }));

    // Four floats are two stereo frames, and the offset is in frames too: 22048 + 2 ends exactly
    // at 22050, while 22049 + 2 would need 22051.
    const float ramp[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_TRUE(clip->SetData(ramp, 22048));
    EXPECT_FALSE(clip->SetData(ramp, 22049));  // one frame past the end
    float back[2] = {};
    // Reads the last frame alone. It must still hold the second half of the ramp, which also shows
    // that the refused write changed nothing: a partly applied one would have left 0.1 and 0.2
    // here.
    EXPECT_TRUE(clip->GetData(back, 22049));
    EXPECT_FLOAT_EQ(back[0], 0.3f);
    EXPECT_FLOAT_EQ(back[1], 0.4f);
}

TEST(AudioClipTest, WavDecodesToFloatSamples) {
    auto clip = AudioClip::FromWav("Sounds/Step", ReadFixture("Step.wav"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Samples(), 2000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    // The first and last samples are checked so that a decoder which takes header bytes for audio,
    // or drops the tail, is noticed.
    EXPECT_FLOAT_EQ(clip->Data()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->Data()[1999], -0.25f);
}

TEST(AudioClipTest, OggDecodesAToneOfTheRightShape) {
    auto clip = AudioClip::FromOgg("Sounds/Tone", ReadFixture("Tone.ogg"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 8000);
    // The frame count may differ by 64, which is 8 ms at 8000 Hz, since the encoded length need
    // not match the source exactly.
    EXPECT_NEAR(clip->Samples(), 2000, 64);
    float peak = 0.f;
    for (float s : clip->Data()) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.5f, 0.05f);  // a 0.5 amplitude sine, lossy
}

TEST(AudioClipTest, DamagedFilesAreReportedNotLoaded) {
    const std::string junk = "RIFF\x10\0\0\0WAVEjunk that is no audio";
    const std::string truncated = ReadFixture("Tone.ogg").substr(0, 100);
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::FromWav("Sounds/Bad", junk), nullptr);
    EXPECT_EQ(AudioClip::FromWav("Sounds/Empty", ""), nullptr);
    EXPECT_EQ(AudioClip::FromOgg("Sounds/Cut", truncated), nullptr);
    EXPECT_EQ(AudioClip::FromOgg("Sounds/Junk", junk), nullptr);
    EXPECT_EQ(AudioClip::FromDescription("Sounds/NotJson", "{length"), nullptr);
    // One error for each of the five refused inputs; a decoder that reports the same fault twice
    // fails here.
    EXPECT_EQ(log.ErrorCount(), 5) << log.Text();
    EXPECT_TRUE(log.Contains("'Sounds/Cut'"));
}

TEST(AudioClipTest, DescriptionsMakeSilentClipsAndReportBadFields) {
    engine::LogCapture log;
    auto clip =
        AudioClip::FromDescription("Sounds/Wind", R"({"length": 2, "channels": 2, "frequency": 8000})");
    ASSERT_NE(clip, nullptr);
    // 2 s at 8000 Hz. The two channels do not multiply the count, as Samples() is per channel.
    EXPECT_EQ(clip->Samples(), 16000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(log.ErrorCount(), 0);

    // Unlike damaged audio, a description with bad fields still yields a clip. Each bad field
    // falls back on its own, to no length, 1 channel and 44100 Hz, and adds one error, hence
    // three.
    auto damaged =
        AudioClip::FromDescription("Sounds/Rain", R"({"length": -1, "channels": 99, "frequency": "high"})");
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->Samples(), 0);
    EXPECT_EQ(damaged->Channels(), 1);
    EXPECT_EQ(damaged->Frequency(), 44100);
    EXPECT_EQ(log.ErrorCount(), 3) << log.Text();

    // 600 s x 384000 Hz x 8 channels is 1,843,200,000 floats, over 7 GB. The clip comes back empty
    // instead of being null or allocating that much.
    auto huge =
        AudioClip::FromDescription("Sounds/Huge", R"({"length": 600, "channels": 8, "frequency": 384000})");
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->Samples(), 0);
    EXPECT_TRUE(log.Contains("too large")) << log.Text();
}

TEST(AudioClipTest, ResourcesLoadClipsByName) {
    // The root must be set before the first load, as the names below are looked up under it. They
    // carry no extension, so the same call finds both a WAV and an Ogg file.
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/audio");
    engine::Resources::Clear();
    auto step = engine::Resources::Load<AudioClip>("Sounds/Step");
    auto tone = engine::Resources::Load<AudioClip>("Sounds/Tone");
    auto silence = engine::Resources::Load<AudioClip>("Sounds/Silence");
    ASSERT_NE(step, nullptr);
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(silence, nullptr);
    // The clip is named after the last part of the path, not the whole path that was asked for.
    EXPECT_EQ(step->Name(), "Step");
    EXPECT_EQ(step->Samples(), 2000);
    EXPECT_EQ(silence->Channels(), 2);
    EXPECT_EQ(silence->Samples(), 11025);
    engine::Resources::Clear();
}

}  // namespace

namespace {

std::string ReadRegression(const std::string& name) {
    std::ifstream in(std::string(KORVANTH_DATA_DIR) + "/../fuzz/regressions/audio/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Files that once crashed, leaked or exhausted the decoders: each is refused with one error that
// names it, and nothing else.
TEST(AudioClipTest, DamagedFilesOfEveryKnownFaultAreRefusedWithOneError) {
    const char* oggFiles[] = {"ogg-huge-comment-count.ogg", "ogg-negative-sizes.ogg", "ogg-huge-codebook.ogg",
                              "ogg-cut-in-headers.ogg", "ogg-audio-without-headers.ogg"};
    const char* wavFiles[] = {"wav-cut-data-header.wav", "wav-thousand-channels.wav", "wav-zero-rate.wav"};
    for (const char* name : oggFiles) {
        const std::string bytes = ReadRegression(name);
        // An empty input is refused as well, so without this check a missing file would pass the
        // test without reaching the fault it stands for.
        ASSERT_FALSE(bytes.empty()) << name;
        // A new capture for each file keeps the counts below from including errors of the files
        // before it.
        engine::LogCapture log;
        EXPECT_EQ(AudioClip::FromOgg(name, bytes), nullptr) << name;
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, std::string("AudioClip::FromOgg() ... '") + name + "'"),
                  1)
            << log.Text();
        EXPECT_EQ(log.Entries().size(), 1u) << log.Text();
    }
    // ErrorCount() is not needed in this loop: one matching error and one entry in total already
    // leave room for nothing else.
    for (const char* name : wavFiles) {
        const std::string bytes = ReadRegression(name);
        ASSERT_FALSE(bytes.empty()) << name;
        engine::LogCapture log;
        EXPECT_EQ(AudioClip::FromWav(name, bytes), nullptr) << name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, std::string("AudioClip::FromWav() ... '") + name + "'"),
                  1)
            << log.Text();
        EXPECT_EQ(log.Entries().size(), 1u) << log.Text();
    }
}

TEST(AudioClipTest, DeclaredLengthsBeyondTheFileCostNoMemory) {
    engine::LogCapture log;
    // 47 bytes declaring 3.1 GB of samples: what the file holds, at most.
    auto clip = AudioClip::FromWav("Sounds/Huge", ReadRegression("wav-huge-data-chunk.wav"));
    // Both refusing the file and keeping its few real bytes are accepted; what matters is that the
    // declared size does not set the size of the buffer.
    if (clip != nullptr) {
        EXPECT_LE(clip->Data().size(), 2u);
    }
    // The tone with an end position of years: its real 2000 frames or so.
    auto tone = AudioClip::FromOgg("Sounds/LongTone", ReadRegression("ogg-huge-end-position.ogg"));
    if (tone != nullptr) {
        EXPECT_LT(tone->Samples(), 4096);
    }
    // Allows one error per file, as either may be refused.
    EXPECT_LE(log.ErrorCount(), 2) << log.Text();
}

TEST(AudioClipTest, FloatSamplesOutsideTheRangeAreClampedWithOneWarning) {
    engine::LogCapture log;
    auto clip = AudioClip::FromWav("Sounds/Loud", ReadRegression("wav-float-out-of-range.wav"));
    ASSERT_NE(clip, nullptr) << log.Text();
    // The five values at -1 or 1 are the clamped ones and match the count in the warning; 0, 0.5
    // and -0.25 must come through unchanged, so the comparison is exact.
    const std::vector<float> expected = {-1.f, 0.f, 1.f, 0.5f, 1.f, -1.f, -0.25f, 1.f};
    ASSERT_EQ(clip->Data().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(clip->Data()[i], expected[i]) << i;
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'Sounds/Loud': 5 sample(s) outside -1..1"), 1)
        << log.Text();
}

}  // namespace
