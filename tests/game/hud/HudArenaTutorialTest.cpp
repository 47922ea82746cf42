// The arena score and the tutorial hints on the shipped mission GUI: the count's steps, a second
// score while a count runs, the panel only in arena play, and the hint overlays switched at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudHubFixture.h"
#include "game/city/CityGUIResources.h"
#include "game/core/Game.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"
#include "game/hud/HudArena.h"
#include "game/hud/HudTutorial.h"

namespace {

using game::CityGUIResources;
using game::GuiHUD;

// Checks the HUD's animated numbers and dialogs first as plain functions of their progress, then
// as routines on the built scene, together with the arena panel and the tutorial overlays. The
// scene tests call the hub, step some frames and read the widgets themselves, because a count or
// fade shows other values on its way than the target stored behind it. Panel and hints both depend
// on a kept wish and on the controller's layers, so the tests change one while the other is off.
TEST(AnimateNumberSteps, CountsInAtMostFifteenStepsNeverPastTheEnd) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // The step is the distance divided by fifteen, rounded up: 90 gives 6, and 31 gives 3, where a
    // step of 2 would need sixteen steps. Short distances move by 1, the last step is cut to land
    // on the end (30 to 31), and a lower target counts down.
    const std::vector<Case> cases = {
        {10, 20, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {10, 100, {16, 22, 28, 34, 40, 46, 52, 58, 64, 70, 76, 82, 88, 94, 100}},
        {0, 31, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 31}},
        {20, 18, {19, 18}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        // The cap of 40 values makes a count that misses its end fail in the comparison below
        // instead of looping forever.
        for (int v = c.from; v != c.to && shown.size() < 40;)
            shown.push_back(v = CityGUIResources::NextNumber(c.from, c.to, v));
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
    }
}

TEST(DialogAnimation, ShowGrowsAndFadesInFasterHideDoesTheReverse) {
    struct Case {
        float progress;
        bool show;
        float scale, alpha;
    };
    // Showing scales by 0.85 + 0.15 * progress, so 0.7 gives 0.955, while alpha runs 1.5 times as
    // fast and is capped: 0.5 gives 0.75 and 0.7 already 1. Hiding mirrors both, and a progress of
    // 2 stays at the end values.
    const Case cases[] = {{0.f, true, 0.85f, 0.f},  {0.5f, true, 0.925f, 0.75f}, {0.7f, true, 0.955f, 1.f},
                          {1.f, true, 1.f, 1.f},    {0.f, false, 1.f, 1.f},      {0.5f, false, 0.925f, 0.25f},
                          {1.f, false, 0.85f, 0.f}, {2.f, false, 0.85f, 0.f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CityGUIResources::DialogScale(c.progress, c.show), c.scale, 1e-5f)
            << c.progress << c.show;
        EXPECT_NEAR(CityGUIResources::DialogAlpha(c.progress, c.show), c.alpha, 1e-5f)
            << c.progress << c.show;
    }
}

class HudArenaTest : public test::HudHubTest {
protected:
    game::HudArena& Arena() const { return *GuiHUD::hudArena(); }
    // Reads the label and not ScoreVal, so a test sees the number the count has reached so far.
    std::string Shown() const { return Arena().Score().Label()->GetText(); }
    void Frames(int n) { StepFrames(n); }
};

TEST_F(HudArenaTest, TheScoreCountsToTheLastValueSetAndALowerOneShowsAtOnce) {
    ASSERT_TRUE(built) << log.Text();
    ASSERT_NE(GuiHUD::hudArena(), nullptr);
    ASSERT_NE(Arena().Score().Label(), nullptr) << "the shipped panel 'Arena' holds the label 'Score'";
    // Taken before any score is set, as the value the label's scale must return to after its
    // pulse.
    const engine::Vector3 kept = Arena().Score().OrigScale();

    hud->SetArenaScore(100);
    Frames(4);
    const int midway = std::stoi(Shown());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100) << "0 to 100 counts in steps of 7 every 0.033 s";
    // 100 / 15 rounded up is 7, so each value before the final 100 is a multiple of 7.
    EXPECT_EQ(midway % 7, 0);
    // A second score while the count runs: it goes on from what the label shows and ends on 110.
    hud->SetArenaScore(110);
    // At most fifteen steps of 0.033 s take about half a second, so 60 frames leave room for the
    // count and the pulse.
    Frames(60);
    EXPECT_EQ(Shown(), "110");
    EXPECT_EQ(Arena().ScoreVal(), 110);
    EXPECT_EQ(Arena().Score().Label()->GetTransform().LocalScale(), kept)
        << "the pulse ends at the kept scale";

    hud->SetArenaScore(0);
    EXPECT_EQ(Shown(), "0") << "a reset shows at once";
    // The extra frames would reveal an earlier count still running and writing over the 0.
    Frames(30);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(HudArenaTest, ThePanelShowsOnlyInArenaPlayAndWhenTheDirectorWantsIt) {
    ASSERT_TRUE(built) << log.Text();
    game::HudArena& arena = Arena();
    ASSERT_NE(arena.ArenaWidget(), nullptr);
    EXPECT_FALSE(arena.IsVisible()) << "not an arena mission";
    hud->ShowArenaScore(true);
    Frames(2);
    EXPECT_TRUE(arena.ArenaWanted());
    EXPECT_FALSE(arena.ArenaWidget()->IsVisible()) << "the wish is kept, nothing shown";

    // In arena play the controller is visible and the wish shows the panel.
    arena.Show(true);
    Frames(2);
    EXPECT_TRUE(arena.ArenaWidget()->IsVisible());
    hud->Hide();
    Frames(2);
    EXPECT_FALSE(arena.ArenaWidget()->IsVisible()) << "the pause menu hides it";
    // No new ShowArenaScore call is made: the panel has to return from the wish kept while the HUD
    // was hidden.
    hud->Show();
    Frames(2);
    EXPECT_TRUE(arena.ArenaWidget()->IsVisible());
    hud->ShowArenaScore(false);
    Frames(2);
    EXPECT_FALSE(arena.ArenaWidget()->IsVisible());
}

TEST_F(HudArenaTest, ADialogGrowsInAboutTheScreenCentreAndShrinksOutToItsPlace) {
    ASSERT_TRUE(built) << log.Text();
    engine::SceneObject* object = engine::SceneObject::Find("ExitConfirm_Layout");
    ASSERT_NE(object, nullptr);
    auto* layout = object->GetComponent<game::GUIBase_Layout>();
    ASSERT_NE(layout, nullptr);
    const engine::Vector3 orig = layout->GetTransform().Position();
    const engine::Ref<game::GUIBase_Layout> ref(layout);
    hud->StartRoutine(CityGUIResources::InternalShowHideDialog(ref, orig, 0.1f, true, 0.f));
    // Only 0.04 s of the 0.1 s have passed. Alpha is full at two thirds of the way, so a later
    // look could already find it at 1.
    StepFrames(2, 0.02f);
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_LT(layout->GetTransform().LocalScale().x, 1.f) << "still growing";
    EXPECT_LT(layout->m_FadeAlpha, 1.f);
    StepFrames(10, 0.02f);
    EXPECT_EQ(layout->GetTransform().Position(), orig);
    EXPECT_FLOAT_EQ(layout->GetTransform().LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(layout->m_FadeAlpha, 1.f);

    hud->StartRoutine(CityGUIResources::InternalShowHideDialog(ref, orig, 0.15f, false, 0.f));
    StepFrames(3, 0.02f);
    EXPECT_TRUE(layout->IsVisible()) << "hidden only at the end";
    EXPECT_LT(layout->m_FadeAlpha, 1.f);
    StepFrames(12, 0.02f);
    EXPECT_FALSE(layout->IsVisible());
    EXPECT_EQ(layout->GetTransform().Position(), orig);
    // The fade itself ends at 0, so a value of 1 means the routine restores alpha once the layout
    // is hidden.
    EXPECT_FLOAT_EQ(layout->m_FadeAlpha, 1.f);
}

TEST_F(HudArenaTest, AHintSwitchesItsOverlayAtOnceAndTheHudKeepsTheWantedOnes) {
    ASSERT_TRUE(built) << log.Text();
    const game::Hud* root = game::Hud::Instance();
    ASSERT_NE(root, nullptr);
    // The overlay helper and the loops below index four entries, so a different count has to stop
    // the test here.
    ASSERT_EQ(root->Tutorials.size(), 4u);
    auto overlay = [&](int i) { return root->Tutorials[static_cast<size_t>(i)]->ActiveSelf(); };
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(overlay(i)) << i;

    hud->Hide();
    hud->ShowTutorial(2, true);
    EXPECT_TRUE(overlay(2)) << "at once, though the HUD is hidden";
    EXPECT_TRUE(hud->TutorialShown(2));
    hud->Show();
    EXPECT_TRUE(overlay(2));
    // A layer off (the pause menu) hides the hint; on again restores the wanted ones only.
    hud->Hide();
    // Hint 0 is requested while the HUD is hidden, to join hint 2 among the wanted ones.
    hud->ShowTutorial(0, true);
    hud->Show();
    // Another layer is switched on this controller alone, so the hints go off while the hub itself
    // stays shown.
    Slot(GuiHUD::kTutorial).Enable(game::HudComponent::EnableLayer::Contest, false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(overlay(i)) << i;
    Slot(GuiHUD::kTutorial).Enable(game::HudComponent::EnableLayer::Contest, true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(overlay(i), i == 0 || i == 2) << i;

    // This drops the wishes as well as the overlays, unlike a layer going off, which keeps them
    // for later.
    hud->HideTutorials();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(overlay(i)) << i;
        EXPECT_FALSE(hud->TutorialShown(i)) << i;
    }
    hud->ShowTutorial(7, true);  // out of range: ignored
}

}  // namespace
