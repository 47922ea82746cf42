// The first-help menu: its singleton and a GUI scene without its pivot.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/hud/GuiHelpMenu.h"
#include "support/EngineFixture.h"

using game::GuiHelpMenu;

namespace {

// Runs the menu in a bare scene that lacks its pivot: Init reports this with one error, the later
// Show and Hide only add their log lines, and the instance pointer is followed through clearing
// and destruction.
class GuiHelpMenuTest : public test::EngineTest {};

TEST_F(GuiHelpMenuTest, WithoutItsPivotTheMenuLogsOnceAndShowsNothing) {
    GuiHelpMenu& menu = engine::SceneObject::Create("Help").AddComponent<GuiHelpMenu>();
    EXPECT_EQ(GuiHelpMenu::Instance(), &menu);

    menu.Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'MainHelpFirst' not found!"), 1) << log.Text();
    EXPECT_EQ(menu.HelpLayout(), nullptr);
    menu.Show();
    menu.Hide();
    EXPECT_TRUE(log.Contains("Show help"));
    EXPECT_TRUE(log.Contains("Hidehelp"));
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();

    // The first menu's object still lives, so the instance is cleared by hand before a second menu
    // takes its place.
    GuiHelpMenu::ClearInstance();
    EXPECT_EQ(GuiHelpMenu::Instance(), nullptr);
    engine::SceneObject& second = engine::SceneObject::Create("Help2");
    GuiHelpMenu& other = second.AddComponent<GuiHelpMenu>();
    EXPECT_EQ(GuiHelpMenu::Instance(), &other);
    engine::DestroyImmediate(second);
    EXPECT_EQ(GuiHelpMenu::Instance(), nullptr);
}

}  // namespace
