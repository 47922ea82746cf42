// The demo level menu as `korvanth --scene DemoMenu` boots it: its buttons come up 0.2 s after its
// first pass, those of levels not shipped disabled; a press loads its level with the button's
// mission type and subtype, and the level's end comes back to the menu. Its camera slideshow fades
// between the fly-through clips without ever giving the overlay a value outside 0..1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UnderpassFixture.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/CameraSlideshow.h"
#include "game/hud/GuiDemoMenu.h"
#include "game/hud/Hud.h"
#include "game/hud/ReviveDialog.h"

namespace {

class DemoMenuTest : public test::UnderpassTest {
protected:
    ~DemoMenuTest() override { game::Game::SetMainMenuLevelName({}); }

    // Booted as the command line does it, until the menu has bound its buttons.
    void BootMenu() {
        game::Game::SetMainMenuLevelName("DemoMenu");
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Start")) << log.Text();
        game::Loader* loader = engine::FindObjectOfType<game::Loader>(true);
        ASSERT_NE(loader, nullptr);
        loader->m_FirstLevel = "DemoMenu";
        ASSERT_TRUE(StepUntil(
            [] {
                return game::GuiDemoMenu::Instance() != nullptr &&
                       game::GuiDemoMenu::Instance()->IsInitialized();
            },
            10.f))
            << log.Text();
        menu = game::GuiDemoMenu::Instance();
    }
    game::GUIBase_Button* Button(std::string_view name) const {
        game::GUIBase_Layout* layout = game::QVGuiManager::Instance()->GetLayout("Play_Layout");
        game::GUIBase_Widget* widget =
            layout != nullptr ? layout->GetWidget(std::string(name), false) : nullptr;
        return widget != nullptr ? widget->GetComponent<game::GUIBase_Button>() : nullptr;
    }
    int Loads(const std::string& name) const {
        int n = 0;
        for (const std::string& loaded : LoadedNames()) n += loaded == name ? 1 : 0;
        return n;
    }

    game::GuiDemoMenu* menu = nullptr;
};

TEST_F(DemoMenuTest, ButtonsOfLevelsNotShippedAreDisabled) {
    BootMenu();
    ASSERT_FALSE(HasFatalFailure());
    for (const game::GuiDemoMenu::DemoLevel& level : game::GuiDemoMenu::kLevels) {
        SCOPED_TRACE(std::string(level.button));
        game::GUIBase_Button* button = Button(level.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->IsDisabled(), !game::GuiDemoMenu::LevelShipped(level.level));
    }
    // Every level of the table ships now, so every button is on; a name with no scene is not shipped.
    for (const char* level : {"underpass", "mall", "ulicka_01"}) EXPECT_TRUE(game::GuiDemoMenu::LevelShipped(level)) << level;
    EXPECT_FALSE(game::GuiDemoMenu::LevelShipped("no_such_level"));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(DemoMenuTest, APressPlaysItsLevelAndTheLevelsEndReturnsToTheMenu) {
    BootMenu();
    ASSERT_FALSE(HasFatalFailure());
    menu->OnLevelButton(1);  // "PlayLevel1_2Button": the underpass, kill zombies, "GamePlay1"
    game::Game* game = game::Game::Instance();
    EXPECT_FALSE(game->StandaloneMission);
    EXPECT_EQ(game->MissionType, game::E_MissionType::KillZombies);
    EXPECT_EQ(game->MissionSubtype, "GamePlay1");
    ASSERT_TRUE(StepUntil([] { return game::Player::Instance() != nullptr; }, 10.f)) << log.Text();
    EXPECT_TRUE(log.Contains("Loading demo level underpass"));
    EXPECT_EQ(Loads("underpass"), 1);

    // The player falls and gives up: the failure ends the mission, which leaves for the menu.
    game::AgentHuman* player = game::Player::Instance()->Owner();
    Step(test::kUnderpassFrame);
    player->TakeDamage(nullptr, 100000.f, nullptr, {}, game::E_WeaponID::None, game::E_WeaponType::Melee,
                       game::E_BodyPart::Body, false);
    game::ReviveDialog* dialog = game::Hud::Instance()->ReviveDialog.Get();
    ASSERT_TRUE(dialog != nullptr && dialog->hasBeenShown);
    dialog->OnCancel();
    ASSERT_TRUE(StepUntil([&] { return Loads("DemoMenu") == 2; }, 15.f)) << log.Text();
    EXPECT_EQ(Loads("City"), 0);
}

TEST_F(DemoMenuTest, TheSlideshowFadesBetweenClipsWithinZeroToOneEvenWithoutAFadeTime) {
    BootMenu();
    ASSERT_FALSE(HasFatalFailure());
    game::CameraSlideshow* slideshow = engine::FindObjectOfType<game::CameraSlideshow>();
    ASSERT_NE(slideshow, nullptr);
    ASSERT_EQ(slideshow->animName.size(), 3u);
    game::GUIBase_Widget* overlay = slideshow->fadeWIdget.Get();
    ASSERT_NE(overlay, nullptr);
    // Fading in over the first clip's start, then transparent; the next clip begins after 8 s.
    ASSERT_TRUE(StepUntil([&] { return slideshow->fade == 0 && overlay->m_FadeAlpha == 0.f; }, 3.f));
    ASSERT_TRUE(StepUntil([&] { return slideshow->currentAnim == 1; }, 9.f));

    struct Case {
        const char* what;
        float fadeTime;
    };
    for (const Case c : {Case{"no fade time", 0.f}, Case{"a fade longer than the clips", 20.f}}) {
        SCOPED_TRACE(c.what);
        slideshow->fadeTime = c.fadeTime;
        const int from = slideshow->currentAnim;
        bool sane = true;
        ASSERT_TRUE(StepUntil(
            [&] {
                sane = sane && std::isfinite(overlay->m_FadeAlpha) && overlay->m_FadeAlpha >= 0.f &&
                       overlay->m_FadeAlpha <= 1.f;
                return slideshow->currentAnim != from;
            },
            30.f));
        EXPECT_TRUE(sane) << "the overlay's alpha left 0..1";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
