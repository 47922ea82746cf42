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

#include "CityFixture.h"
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
constexpr float kDesignToScreen = 1280.f / 960.f;  // the city GUI's 960 x 540 design on the window

class ShopMenuGuiScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {
protected:
    ShopMenuGuiScreenshotTest() { game::ShopDataBridge::DestroyInstance(); }
    ~ShopMenuGuiScreenshotTest() override {
        game::GuiMainMenu::m_OnCityMapSuspend = nullptr;
        game::GuiMainMenu::m_OnCityMapResume = nullptr;
        game::ShopDataBridge::DestroyInstance();
    }

    // Pixels passing `test` in the rectangle centred on the screen point (x, y) (pixels, y down)
    // whose size w x h is given in design units.
    template <class Test>
    static int Count(const std::vector<Color32>& picture, float x, float y, float w, float h, Test test) {
        int n = 0;
        const float hw = w * kDesignToScreen / 2, hh = h * kDesignToScreen / 2;
        const int x0 = static_cast<int>(x - hw), x1 = static_cast<int>(x + hw);
        const int y0 = static_cast<int>(y - hh), y1 = static_cast<int>(y + hh);
        for (int row = y0; row < y1; ++row)
            for (int col = x0; col < x1; ++col) {
                if (col < 0 || row < 0 || col >= kWidth || row >= kHeight) continue;
                n += test(picture[static_cast<size_t>((kHeight - 1 - row) * kWidth + col)]) ? 1 : 0;
            }
        return n;
    }
    // A widget's position on the screen (pixels, y down): the platform scales the design.
    static engine::Vector3 At(const game::GUIBase_Widget& w) { return w.GetTransform().Position(); }
};

TEST_F(ShopMenuGuiScreenshotTest, TheWeaponsTabWithTheFirstWeaponSelected) {
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
    StepFrames(20);
    game::GuiMainMenu& host = engine::SceneObject::Create("MainMenu").AddComponent<game::GuiMainMenu>();
    StepFrames(3);
    if (engine::SceneObject* canvas = engine::SceneObject::Find("CityCanvas"))
        canvas->GetComponent<engine::Canvas>()->SetEnabled(false);
    host.ShowScreen("Shop", false);
    StepFrames(10);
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
