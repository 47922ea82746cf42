// The chapter dialog and the objective notice on a small city built in the test: the page buttons
// and counter by page, a page list of the wrong kind left empty, the portrait kept when none is
// named, and the close button and the back button closing the dialog before its continuation runs,
// once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityStoryFixture.h"
#include "engine/ui/Sprite.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/TextDatabase.h"

namespace {

using test::CityStoryTest;
using Story = game::StoryFlowData::Story;

class StoryChapterTest : public CityStoryTest {
protected:
    // A chapter with `pages` briefing pages (the shipped chapter 1's texts) and no debriefing.
    static Story Chapter(int pages, std::string picture = "") {
        Story made;
        made.id = 1;
        made.storyCaption = 4011010;
        for (int page = 0; page < pages; ++page) made.storyPages.push_back(page == 0 ? 4011011 : 4011013 + page);
        made.storyPicture = std::move(picture);
        return made;
    }
    static const std::string& Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->Owner().ActiveSelf(); }
};

TEST_F(StoryChapterTest, ThePageButtonsAndTheCounterFollowThePage) {
    BootAt();
    story->Show();
    struct Case {
        int pages;
        int nexts;  // Next() presses before the check
        bool prev, next;
        std::string counter;
    };
    const std::vector<Case> cases = {
        {1, 0, false, false, "Page 1 of 1"},
        {3, 0, false, true, "Page 1 of 3"},
        {3, 1, true, true, "Page 2 of 3"},
        {3, 2, true, false, "Page 3 of 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, " + std::to_string(c.nexts) + " on");
        story->SetInfo(Chapter(c.pages), false);
        for (int i = 0; i < c.nexts; ++i) story->NextButton->Press();
        EXPECT_EQ(Shown(story->PrevButton), c.prev);
        EXPECT_EQ(Shown(story->NextButton), c.next);
        EXPECT_EQ(story->PageText->GetText(), c.counter);
        EXPECT_EQ(story->Content->GetText(), Text(story->Story.storyPages[static_cast<size_t>(c.nexts)]));
        EXPECT_EQ(story->Caption->GetText(), Text(4011010));
    }
    // And back again.
    story->PrevButton->Press();
    EXPECT_EQ(story->PageText->GetText(), "Page 2 of 3");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Invalid text count"), 0) << log.Text();
}

TEST_F(StoryChapterTest, AnEmptyPageListLogsAndChangesNothing) {
    BootAt();
    story->Show();
    story->SetInfo(Chapter(3), false);
    story->NextButton->Press();
    log.Clear();
    story->SetInfo(Chapter(3), true);  // the chapter has no debriefing pages
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Invalid text count, requested: 1, available: 0"), 1) << log.Text();
    EXPECT_EQ(story->PageText->GetText(), "Page 2 of 3");
    EXPECT_EQ(story->Content->GetText(), Text(4011014));
    EXPECT_TRUE(Shown(story->PrevButton));
    EXPECT_TRUE(Shown(story->NextButton));
}

TEST_F(StoryChapterTest, APortraitIsShownAndAnEmptyNameKeepsTheLast) {
    BootAt();
    engine::SceneObject::Create("EUISpriteManager").AddComponent<game::EUISpriteManager>();
    Step();
    story->SetInfo(Chapter(1, "Scout"), false);
    const std::shared_ptr<engine::Sprite> scout = story->PrevImage->GetSprite();
    ASSERT_NE(scout, nullptr) << log.Text();
    log.Clear();
    story->SetInfo(Chapter(1, ""), false);
    EXPECT_EQ(story->PrevImage->GetSprite(), scout);
    story->SetInfo(Chapter(1, "Nobody"), false);
    EXPECT_EQ(story->PrevImage->GetSprite(), scout);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "BriefingPortraits/Nobody"), 1) << log.Text();
}

TEST_F(StoryChapterTest, CloseLeavesTheStackBeforeTheContinuationRunsOnce) {
    BootAt();
    // Through the close button and through the status bar's back button alike.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back button" : "close button");
        std::vector<int> depths;  // the stack's depth each time the continuation ran
        story->SetInfo(Chapter(3), false);
        story->Show([&] { depths.push_back(screens->screenStackDepth()); });
        ASSERT_EQ(Front(), story);
        EXPECT_TRUE(root->DialogBg1 == nullptr || root->DialogBg1->ActiveSelf());
        if (back)
            PressBack();
        else
            story->CloseButton->Press();
        EXPECT_EQ(depths, std::vector<int>{0});
        EXPECT_EQ(Front(), nullptr);
        // Opened again without a continuation, the close button only closes.
        story->Show();
        story->CloseButton->Press();
        EXPECT_EQ(depths, std::vector<int>{0});
        EXPECT_EQ(Front(), nullptr);
    }
}

}  // namespace
