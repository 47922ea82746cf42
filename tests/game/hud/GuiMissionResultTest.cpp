// The arena's result text: every "%d" becomes the wave and every "%f" the score, both as whole
// numbers, whatever the order and the count of the placeholders in the language's text.
#include <gtest/gtest.h>

#include <string>

#include "game/hud/GuiMissionResult.h"

namespace {

TEST(GuiMissionResult, ArenaPlaceholdersBecomeTheWaveAndTheWholeScore) {
    struct Case {
        std::string text;
        int wave, score;
        std::string expected;
    };
    const Case cases[] = {
        {"Wave %d, score %f", 3, 1200, "Wave 3, score 1200"},
        {"%f points in %d waves (wave %d)", 3, 1200, "1200 points in 3 waves (wave 3)"},
        {"第 %d 波，得分 %f", 12, 0, "第 12 波，得分 0"},
        {"no placeholders", 3, 1200, "no placeholders"},
        {"%d%f%d", 1, 22, "1221"},
        {"", 3, 1200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::GuiMissionResult::FormatArenaScore(c.text, c.wave, c.score), c.expected);
    }
}

}  // namespace
