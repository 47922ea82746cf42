// The own-GUI shop screen drawn by the OpenGL renderer over the city, opened through the city's
// own-GUI menu host on the default record: the weapons tab active, the first weapon of the strip
// (the Colt, not owned yet) selected with its buy button, price, stats and picture in the
// information panel. The city's
// canvas, which draws over the own GUI, is switched off: the picture is the screen alone. Skipped
// without a display; CTest's shop_gui_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_SHOP_GUI_SCREENSHOTS names the folder). Also: the missing-funds popup over a purchase
// the player cannot pay, with the covering fund pack preselected in its strip, and the bank with
// the game's page rewarded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityGuiScreenshotFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBankScreen.h"
#include "game/gui/GuiShopBuyPopup.h"
#include "game/gui/GuiShopMenu.h"
#include "game/gui/GuiShopNotFundsPopup.h"
#include "game/gui/TextDatabase.h"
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
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(ShopMenuGuiScreenshotTest, TheMissingFundsPopupOverAShortPurchase) {
    // No money: the first weapon of the strip (priced in money) cannot be paid.
    ShowOnCityGui("Shop", [](game::PlayerPersistantInfo& r) {
        r.PlayerData.Params.Money = 0;
        r.PlayerData.Params.Gold = 0;
    });
    ASSERT_FALSE(HasFatalFailure());
    game::GuiShopMenu* screen = game::GuiShopMenu::Instance();
    ASSERT_NE(screen, nullptr);
    screen->OnBuyButton();
    StepFrames(3);
    game::GuiShopBuyPopup* buy = game::GuiShopBuyPopup::Instance();
    ASSERT_NE(buy, nullptr);
    buy->OnAcceptButton();
    StepFrames(10);
    game::GuiShopNotFundsPopup* notFunds = game::GuiShopNotFundsPopup::Instance();
    ASSERT_NE(notFunds, nullptr);
    ASSERT_TRUE(notFunds->isVisible()) << log.Text();
    const game::ShopItemId pack = notFunds->FundsScroller()->GetSelectedItem();
    ASSERT_FALSE(pack.IsEmpty());
    const std::vector<Color32> picture = Shoot("shop-gui-not-funds.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));
    auto light = [](Color32 p) { return p.r + p.g + p.b > 450; };
    // The caption naming the weapon and the Back button, over the popup's panel.
    const game::GUIBase_Widget* caption = notFunds->CaptionLabel()->Owner().GetComponent<game::GUIBase_Widget>();
    ASSERT_NE(caption, nullptr);
    EXPECT_GT(Count(picture, At(*caption).x, At(*caption).y, 400, 30, light), 100);
    // The preselected pack's tile in the strip's centre, drawn undimmed.
    for (const auto& tile : notFunds->FundsScroller()->Tiles()) {
        if (tile->Id() != pack) continue;
        ASSERT_NE(tile->Widget(), nullptr);
        EXPECT_TRUE(tile->Widget()->IsVisible());
        EXPECT_GT(Count(picture, At(*tile->Widget()).x, At(*tile->Widget()).y, 140, 90, light), 200);
    }
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

TEST_F(ShopMenuGuiScreenshotTest, TheBankWithTheGamesPageRewarded) {
    ShowOnCityGui("Bank", [](game::PlayerPersistantInfo& r) {
        if (game::GuiBankScreen* b = game::GuiBankScreen::Instance()) r.BankData.FacebookSites = {b->FacebookKV_ID};
    });
    ASSERT_FALSE(HasFatalFailure());
    game::GuiBankScreen* bank = game::GuiBankScreen::Instance();
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->isVisible()) << log.Text();
    ASSERT_TRUE(bank->FacebookKV().m_Rewarded);
    const std::vector<Color32> picture = Shoot("bank-gui-rewarded.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));
    auto light = [](Color32 p) { return p.r + p.g + p.b > 450; };
    for (const char* name : {"ButtonTwitter", "ButtonFBQVG", "ButtonFBKV", "ButtonFBLB"}) {
        const engine::SceneObject* o = engine::SceneObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Vector3 c = o->GetTransform().Position();
        EXPECT_GT(Count(picture, c.x, c.y, 400, 40, light), 40) << name;
    }
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

}  // namespace
