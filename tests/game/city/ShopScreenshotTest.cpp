// The shop's guns tab drawn by the OpenGL renderer over the city map, opened by the quick shop
// button: the weapon in the strip's window with its picture, name, filled stat bars, price and buy
// button, and the free-gold button in the header. Skipped without a display; CTest's
// shop_screenshot runs it under Xvfb and keeps the picture (KORVANTH_SHOP_SCREENSHOTS names the
// folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/city/MainBottom.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/GunsContent.h"
#include "game/gui/Shop.h"
#include "game/playerdata/ShopDataBridge.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_SHOP_SCREENSHOTS";
constexpr int kBarFrames = 75;  // more than the bars' one second of filling

class ShopScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {
protected:
    ShopScreenshotTest() { game::ShopDataBridge::DestroyInstance(); }
    ~ShopScreenshotTest() override { game::ShopDataBridge::DestroyInstance(); }
};

TEST_F(ShopScreenshotTest, TheGunsTabShowsTheCentredWeaponWithItsPictureNameBarsPriceAndBuyButton) {
    game::Game& made = MakeGame(1, 0);
    made.PlayerPersistentInfo().PlayerData.Params.Money = 1000;
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(20);
    game::MainBottom* bottom = game::EUIManager::Instance()->mainBottom.Get();
    ASSERT_TRUE(bottom != nullptr && bottom->shopBtn);
    bottom->shopBtn->Press();
    StepFrames(2);
    game::Shop* shop = game::Shop::Instance();
    ASSERT_NE(shop, nullptr);
    // The Colt 1911: rank 1, not owned, so it shows its price and the buy button.
    const game::ShopItemId colt(static_cast<int>(game::E_WeaponID::Colt1911),
                                game::GuiShop::E_ItemType::Weapon);
    shop->GunsScroller->TurnToSlotByItemId(colt);
    StepFrames(kBarFrames);
    game::GunsContent& panel = *shop->GunsContent;
    ASSERT_EQ(panel.currentShopItemId, colt);
    const std::vector<Color32> picture = Shoot("shop-guns.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));

    EXPECT_NE(panel.ItemImage->GetSprite(), nullptr);
    EXPECT_FALSE(panel.ItemName->GetText().empty());
    EXPECT_EQ(panel.PriceVal->GetText(), "300");
    EXPECT_TRUE(panel.BuyBtn->Owner().ActiveInHierarchy());
    for (const auto& bar : panel.slidercanshu) EXPECT_GT(bar->Value(), 0.f) << bar->Owner().Name();
    // The weapon's picture is drawn: its rectangle holds light pixels of the weapon's body.
    const engine::Vector3 centre = panel.ItemImage->GetTransform().Position();
    int light = 0;
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (int y = cy - 40; y < cy + 40; ++y)
        for (int x = cx - 150; x < cx + 150; ++x) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            const Color32 p = picture[static_cast<size_t>(y * kWidth + x)];
            light += p.r + p.g + p.b > 600 ? 1 : 0;
        }
    EXPECT_GT(light, 500) << "the weapon's picture at " << cx << ", " << cy;
    // The free-gold button stands in the header beside the tabs.
    const engine::Button* freeGold = game::EUIManager::Instance()->AdButton.Get();
    ASSERT_NE(freeGold, nullptr);
    EXPECT_TRUE(freeGold->Owner().ActiveInHierarchy());
    EXPECT_TRUE(freeGold->GetTransform().IsChildOf(shop->Header->GetTransform()));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
