// The own-GUI shop screen drawn by the OpenGL renderer over the city, opened through the city's
// own-GUI menu host on the default record: the weapons tab active, the first weapon of the strip
// (the Colt, not owned yet) selected with its buy button, price, stats and picture in the
// information panel. The city's
// canvas, which draws over the own GUI, is switched off: the picture is the screen alone. Skipped
// without a display; CTest's shop_gui_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_SHOP_GUI_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityGuiScreenshotFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiShopMenu.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_SHOP_GUI_SCREENSHOTS";

class ShopMenuGuiScreenshotTest : public test::CityGuiScreenshotTest<kPictures> {};

TEST_F(ShopMenuGuiScreenshotTest, TheWeaponsTabWithTheFirstWeaponSelected) {
    ShowOnCityGui("Shop");
    ASSERT_FALSE(HasFatalFailure());
    game::GuiShopMenu* screen = game::GuiShopMenu::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isInitialized()) << log.Text();
    const std::vector<Color32> picture = Shoot("shop-gui-weapons.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));
    auto light = [](Color32 p) { return p.r + p.g + p.b > 450; };
    // The buttons of the panel and the tabs carry light captions.
    for (const char* name : {"Guns_Button", "Items_Button", "Upgrades_Button", "Buy_Button"}) {
        const engine::SceneObject* o = engine::SceneObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vector3 c = o->GetTransform().Position();
        EXPECT_GT(Count(picture, c.x, c.y, 150, 30, light), 40) << name;
    }
    // The selected weapon's picture in the panel.
    const engine::SceneObject* big = engine::SceneObject::Find("BigThumbnail");
    ASSERT_NE(big, nullptr);
    const engine::Vector3 b = big->GetTransform().Position();
    EXPECT_GT(Count(picture, b.x, b.y, 200, 100, light), 200);
    EXPECT_EQ(log.ErrorCount() - log.Count(engine::LogLevel::Error, "Can't find PIVOT 'ExitConfirm'") -
                  log.Count(engine::LogLevel::Error, "Can't find PIVOT 'OkDialog'"),
              0)
        << log.Text();
}

}  // namespace
