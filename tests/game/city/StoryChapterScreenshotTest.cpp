// The first chapter's briefing drawn by the OpenGL renderer over the city map as a new player's
// story starts: the portrait, the caption, the first page with "Page 1 of 3", the next button and
// the close button over dialog background 1. Skipped without a display; CTest's
// story_chapter_screenshot runs it under Xvfb and keeps the picture (KORVANTH_STORY_SCREENSHOTS
// names the folder).
#include <gtest/gtest.h>

#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/StoryChapter.h"
#include "game/gui/EUIManager.h"
#include "game/gui/ScreenManager.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_STORY_SCREENSHOTS";
constexpr int kSettleFrames = 20;

class StoryChapterScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {};

TEST_F(StoryChapterScreenshotTest, TheFirstChaptersBriefingShowsItsPortraitAndFirstPage) {
    MakeGame(0, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
    StepFrames(kSettleFrames);
    game::EUIManager* root = game::EUIManager::Instance();
    ASSERT_NE(root, nullptr);
    auto* dialog = dynamic_cast<game::StoryChapter*>(root->StoryChapter.Get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(root->GetScreenManager()->activeScreen(), dialog) << "the story starts with its briefing";
    EXPECT_EQ(dialog->PageText->GetText(), "Page 1 of 3");
    EXPECT_FALSE(dialog->PrevButton->Owner().ActiveSelf());
    EXPECT_TRUE(dialog->NextButton->Owner().ActiveSelf());
    ASSERT_NE(dialog->PrevImage->GetSprite(), nullptr) << "the commander's portrait";

    const std::vector<Color32> picture = Shoot("story-chapter.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));
    // The portrait is drawn: its pixels are not all one colour.
    const engine::Vector3 centre = dialog->PrevImage->GetTransform().Position();
    int differing = 0;
    const Color32 first = picture[static_cast<size_t>(static_cast<int>(centre.y) * kWidth + static_cast<int>(centre.x))];
    for (int y = static_cast<int>(centre.y) - 40; y < static_cast<int>(centre.y) + 40; ++y)
        for (int x = static_cast<int>(centre.x) - 40; x < static_cast<int>(centre.x) + 40; ++x) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            const Color32 p = picture[static_cast<size_t>(y * kWidth + x)];
            differing += (p.r != first.r || p.g != first.g || p.b != first.b) ? 1 : 0;
        }
    EXPECT_GT(differing, 200);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
