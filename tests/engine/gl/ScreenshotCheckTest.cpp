// Checks a screenshot of the fixture scene (tests/data/gl) against the pixels listed in
// tests/data/gl/Expected.json. scripts/screenshot-test takes the screenshot and runs this with
// KORVANTH_SCREENSHOT naming the file; without it the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/ImageDecoder.h"

using namespace engine;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ScreenshotCheck, FixtureSceneShowsTheExpectedColours) {
    const char* shot = std::getenv("KORVANTH_SCREENSHOT");
    if (shot == nullptr || *shot == '\0') GTEST_SKIP() << "KORVANTH_SCREENSHOT is not set (scripts/screenshot-test sets it)";
    std::string error;
    const std::optional<DecodedImage> image = ImageDecoder::Decode(ReadFile(shot), &error);
    ASSERT_TRUE(image) << shot << ": " << error;
    // Another fixture's list when the script names one.
    const char* list = std::getenv("KORVANTH_SCREENSHOT_EXPECTED");
    const std::string listFile = list != nullptr && *list != '\0' ? list : std::string(KORVANTH_TEST_DATA_DIR) + "/gl/Expected.json";
    const nlohmann::json expected = nlohmann::json::parse(ReadFile(listFile));
    ASSERT_EQ(image->width, expected["size"][0].get<int>());
    ASSERT_EQ(image->height, expected["size"][1].get<int>());
    for (const nlohmann::json& p : expected["pixels"]) {
        const int x = p["at"][0].get<int>(), y = p["at"][1].get<int>();
        const int tolerance = p["tolerance"].get<int>();
        const Color32 actual = image->pixels[static_cast<size_t>(y) * static_cast<size_t>(image->width) + static_cast<size_t>(x)];
        const int channels[3] = {actual.r, actual.g, actual.b};
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(channels[c], p["color"][c].get<int>(), tolerance)
                << p["what"].get<std::string>() << " at (" << x << ", " << y << "): got " << channels[0] << ", "
                << channels[1] << ", " << channels[2];
    }
}

}  // namespace
