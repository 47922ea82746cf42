/*
 * Checks two window helpers: a PNG writer, whose output is read back through the image decoder,
 * and a frame-time readout that has a report ready after each fixed number of frames.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/PlatformLog.h"
#include "engine/render/ImageDecoder.h"
#include "engine/window/FrameTimeReadout.h"
#include "engine/window/Screenshot.h"

using namespace engine;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Screenshot, WritesAPngThatReadsBackBottomRowFirstAndOpaque) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("korvanth-shot-" + std::to_string(::getpid()) + ".png");
    // 2 x 2: bottom row red, green; top row blue, white at half alpha.
    const std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    ASSERT_TRUE(Screenshot::WritePng(path.string(), 2, 2, pixels));
    std::string error;
    auto image = ImageDecoder::Decode(ReadFile(path), &error);
    // Removed before the decode is asserted, so a failed decode leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(image->pixels[1], Color32(0, 255, 0, 255));
    EXPECT_EQ(image->pixels[2], Color32(0, 0, 255, 255));
    // The alpha of 128 went in and 255 comes back, with the colour unchanged.
    EXPECT_EQ(image->pixels[3], Color32(255, 255, 255, 255));
}

TEST(Screenshot, BadSizesAndUnwritablePathsAreReported) {
    LogCapture log;
    // Four pixels cannot fill a 3 x 3 image, which needs nine.
    EXPECT_FALSE(Screenshot::WritePng("/tmp/never.png", 3, 3, std::vector<Color32>(4)));
    EXPECT_EQ(log.Count(LogLevel::Error, "do not make a 3 x 3 image"), 1);
    EXPECT_FALSE(Screenshot::WritePng("/nonexistent-folder/shot.png", 1, 1, std::vector<Color32>(1)));
    EXPECT_EQ(log.Count(LogLevel::Error, "could not be written"), 1);
}

TEST(FrameTimeReadout, ReportsEveryNFramesAndStartsAgain) {
    FrameTimeReadout readout(4);
    EXPECT_FALSE(readout.Add(0.010, 0.002));
    EXPECT_FALSE(readout.Add(0.020, 0.004));
    EXPECT_FALSE(readout.Add(0.030, 0.006));
    ASSERT_TRUE(readout.Add(0.020, 0.004));
    // The frames add up to 80 ms, so 80 / 4 = 20 ms, or 1 / 0.020 = 50 per second; the work is 16
    // / 4 = 4 ms.
    EXPECT_EQ(readout.Report(),
              "frames 4: 20.00 ms average (50.0 per second), 10.00 ms shortest, 30.00 ms longest; work 4.00 ms average");
    EXPECT_FALSE(readout.Add(0.001, 0.0));
    EXPECT_FALSE(readout.Add(0.001, 0.0));
    EXPECT_FALSE(readout.Add(0.001, 0.0));
    ASSERT_TRUE(readout.Add(-1.0, -1.0));  // a clock that went back counts as 0
    // Only three frames of 1 ms add time: 3 / 4 = 0.75 ms, or 1333.3 per second. The longest being
    // 1 ms also shows that the 30 ms of the first round was forgotten.
    EXPECT_EQ(readout.Report(),
              "frames 4: 0.75 ms average (1333.3 per second), 0.00 ms shortest, 1.00 ms longest; work 0.00 ms average");
}

}  // namespace
