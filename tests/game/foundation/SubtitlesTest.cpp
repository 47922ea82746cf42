// The Hiragana test box: its random lines (length, characters, the seeded sequence), the new line
// every 2 s by name, the "Big!" button's growth and the box's place on the screen.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/ui/TextLayout.h"
#include "game/core/CoreFixture.h"
#include "game/foundation/Subtitles.h"

namespace {

using engine::Rect;
using engine::SceneObject;
using game::Subtitles;

// Lengths must be counted in characters, not bytes: a Hiragana character takes three bytes in
// UTF-8, so a line of 25 has a string size of 75.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    engine::TextLayout::DecodeUtf8(text, out);
    return out;
}

class SubtitlesTest : public test::CoreTest {
protected:
    SubtitlesTest() {
        // The rectangles expected below are worked out for this screen size.
        engine::Screen::SetResolution(1280, 720);
        gui.emplace();
    }
    ~SubtitlesTest() override {
        // The components are destroyed while the GUI context they draw in still exists.
        runtime.reset();
        gui.reset();
    }
    std::optional<engine::ImmediateGuiContext> gui;
};

TEST_F(SubtitlesTest, LinesAreHiraganaOfTwentyFiveToThirtyNineCharactersAndComeFromTheSeed) {
    auto& box = SceneObject::Create("Box").AddComponent<Subtitles>();
    Step();
    ASSERT_GT(box.FontId(), 0) << log.Text();
    std::vector<size_t> lengths;
    // If the 15 lengths are equally likely, 200 lines miss a given one with a chance of about one
    // in a million, so both ends, 25 and 39, can be required below.
    for (int i = 0; i < 200; ++i) {
        box.RegenerateText();
        const std::u32string text = Decode(box.Text());
        lengths.push_back(text.size());
        ASSERT_GE(text.size(), 25u);
        ASSERT_LE(text.size(), 39u);
        for (char32_t c : text) {
            ASSERT_GE(c, 0x3041u);
            ASSERT_LE(c, 0x309Du);
        }
    }
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), 25u), lengths.end());
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), 39u), lengths.end());

    // The same seed, the same line.
    engine::Random::Seed(777);
    box.RegenerateText();
    const std::string first = box.Text();
    engine::Random::Seed(777);
    box.RegenerateText();
    EXPECT_EQ(box.Text(), first);
}

TEST_F(SubtitlesTest, ANewLineComesEveryTwoSeconds) {
    auto& box = SceneObject::Create("Box").AddComponent<Subtitles>();
    Step(0.1f);
    const std::string first = box.Text();
    ASSERT_FALSE(first.empty());
    const float started = box.lastChangeTime;
    StepFrames(18, 0.1f);  // 1.8 s after the start
    EXPECT_EQ(box.Text(), first);
    // Three more frames bring the time to 2.1 s, just past the change.
    StepFrames(3, 0.1f);
    EXPECT_NE(box.Text(), first);
    // The change falls on a frame, so it may come up to one step of 0.1 s late; the tolerance
    // covers that.
    EXPECT_NEAR(box.lastChangeTime - started, 2.f, 0.11f);
}

TEST_F(SubtitlesTest, TheButtonGrowsTheTextAboutItsCentre) {
    auto& box = SceneObject::Create("Box").AddComponent<Subtitles>();
    Step();
    EXPECT_EQ(Subtitles::BigButton(1280.f, 720.f), Rect(615.f, 335.f, 50.f, 50.f));
    // The box is 40% of the width and 10% of the height: 512 by 72, centred on (640, 576).
    EXPECT_EQ(Subtitles::TextBox(1280.f, 720.f), Rect(384.f, 540.f, 512.f, 72.f));
    const engine::GuiWidget* text = engine::ImmediateGui::FindWidget(box.Text());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, Rect(128.f, 504.f, 1024.f, 144.f)) << "twice the box about (640, 576)";
    EXPECT_EQ(text->styleName, "Subtitles");

    // The centre of the 50 by 50 button, which spans 615 to 665 across and 335 to 385 down.
    engine::ImmediateGui::ScriptClick(engine::Vector2(640.f, 360.f));
    Step();
    EXPECT_EQ(box.scale, engine::Vector2(2.5f, 2.5f));
    // One more pass draws the text at the new scale before its widget is looked up.
    Step();
    text = engine::ImmediateGui::FindWidget(box.Text());
    ASSERT_NE(text, nullptr);
    // At scale 2.5 the box is 1280 by 180 about the same centre: 640 - 640 = 0 and 576 - 90 = 486.
    EXPECT_EQ(text->rect, Rect(0.f, 486.f, 1280.f, 180.f));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(SubtitlesTest, AMissingFontLeavesTheBuiltInOne) {
    engine::LogCapture capture;
    auto& box = SceneObject::Create("Box").AddComponent<Subtitles>();
    box.myFont = "NoSuchFont";
    Step();
    // Id 0 stands for the built-in font; the failed load is reported once and a line is still
    // produced.
    EXPECT_EQ(box.FontId(), 0);
    EXPECT_EQ(capture.ErrorCount(), 1) << capture.Text();
    EXPECT_FALSE(box.Text().empty());
}

}  // namespace
