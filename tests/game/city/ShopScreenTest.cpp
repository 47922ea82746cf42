// The shop on the shipped city map, headless, driven through its buttons on a rank-1 record: the
// bottom bar's quick shop button opens the guns tab; a tapped tile selects its weapon; buying with
// exactly the price pays, hands the weapon over and saves; one short opens the missing-funds
// notice over the buy dialog with the strip hidden and changes nothing; a weapon above the rank is
// locked and cannot be bought.
#include <gtest/gtest.h>

#include <string>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/city/MainBottom.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUIScrollItem.h"
#include "game/gui/EUIScroller.h"
#include "game/gui/GunsContent.h"
#include "game/gui/ItemsBuyDialog.h"
#include "game/gui/ItemsContent.h"
#include "game/gui/Shop.h"
#include "game/playerdata/ShopDataBridge.h"

namespace {

using game::E_WeaponID;
using game::GuiShop;
using game::ShopItemId;

constexpr int kSettleFrames = 20;
const std::string kRecordKey(game::GameSaveLoadUtl::PLAYER_DATA_KEY_ID);

class ShopScreenTest : public test::CityTest {
protected:
    ShopScreenTest() { game::ShopDataBridge::DestroyInstance(); }
    ~ShopScreenTest() override { game::ShopDataBridge::DestroyInstance(); }

    // The city with a rank-1 record holding `money`, its shop opened by the quick shop button.
    game::Shop& OpenShop(int money) {
        game::Game& made = MakeGame(1, 0);
        made.PlayerPersistentInfo().PlayerData.Params.Money = money;
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("City")) << log.Text();
        StepFrames(kSettleFrames);
        record = &game::Game::Instance()->PlayerPersistentInfo();
        record->PlayerData.Params.Money = money;
        game::MainBottom* bottom = game::EUIManager::Instance()->mainBottom.Get();
        EXPECT_TRUE(bottom != nullptr && bottom->shopBtn);
        bottom->shopBtn->Press();
        StepFrames(2);
        game::Shop* shop = game::Shop::Instance();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }

    // Taps the guns strip's tile of `weapon`; the next frame selects it.
    void TapWeapon(game::Shop& shop, E_WeaponID weapon) {
        const ShopItemId id(static_cast<int>(weapon), GuiShop::E_ItemType::Weapon);
        for (const auto& tile : shop.GunsScroller->items)
            if (tile->ItemId() == id) tile->GetComponent<engine::Button>()->Press();
        StepFrames(2);
        EXPECT_EQ(shop.GunsContent->currentShopItemId, id);
    }

    static bool Active(const engine::Component* c) { return c != nullptr && c->Owner().ActiveInHierarchy(); }

    game::PlayerPersistantInfo* record = nullptr;
};

TEST_F(ShopScreenTest, TheQuickShopButtonOpensTheGunsTabWithAWeaponInTheWindow) {
    game::Shop& shop = OpenShop(300);
    EXPECT_TRUE(shop.Owner().ActiveInHierarchy());
    EXPECT_TRUE(Active(shop.GunsContent.Get()));
    EXPECT_FALSE(Active(shop.ItemsContent.Get()));
    EXPECT_FALSE(Active(shop.CharacterContent.Get()));
    EXPECT_EQ(shop.GunsScroller->items.size(), 20u);
    game::EUIScrollItem* selected = shop.GunsScroller->currentItem.Get();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(shop.GunsContent->currentShopItemId, selected->ItemId());
    EXPECT_FALSE(shop.GunsContent->ItemName->GetText().empty());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The shop leaves with its object: its instance does not outlive it.
    engine::DestroyImmediate(shop.Owner());
    EXPECT_EQ(game::Shop::Instance(), nullptr);
}

TEST_F(ShopScreenTest, BuyingWithTheExactPricePaysHandsTheWeaponOverAndSaves) {
    game::Shop& shop = OpenShop(300);
    TapWeapon(shop, E_WeaponID::Colt1911);
    ASSERT_TRUE(Active(shop.GunsContent->BuyBtn.Get()));
    EXPECT_EQ(shop.GunsContent->PriceVal->GetText(), "300");
    engine::Preferences::DeleteKey(kRecordKey);
    shop.GunsContent->BuyBtn->Press();
    StepFrames(1);
    ASSERT_TRUE(Active(shop.ItemsBuyDialog.Get()));
    EXPECT_FALSE(shop.Header->ActiveSelf());
    shop.ItemsBuyDialog->AcceptBtn->Press();
    StepFrames(2);
    EXPECT_EQ(record->money(), 0);
    EXPECT_TRUE(record->InventoryList.ContainsWeapon(E_WeaponID::Colt1911));
    EXPECT_TRUE(engine::Preferences::HasKey(kRecordKey));
    EXPECT_FALSE(Active(shop.ItemsBuyDialog.Get()));
    EXPECT_TRUE(shop.Header->ActiveSelf());
    // The panel shows the new state: no buy button, the owned mark.
    EXPECT_FALSE(Active(shop.GunsContent->BuyBtn.Get()));
    EXPECT_TRUE(Active(shop.GunsContent->OwnedIcon.Get()));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ShopScreenTest, OneShortOpensTheMissingFundsNoticeOverTheBuyDialogAndChangesNothing) {
    game::Shop& shop = OpenShop(299);
    TapWeapon(shop, E_WeaponID::Colt1911);
    engine::Preferences::DeleteKey(kRecordKey);
    shop.GunsContent->BuyBtn->Press();
    StepFrames(1);
    shop.ItemsBuyDialog->AcceptBtn->Press();
    StepFrames(1);
    EXPECT_TRUE(Active(shop.FundsNotEnoughDialog.Get()));
    EXPECT_TRUE(Active(shop.ItemsBuyDialog.Get()));
    EXPECT_FALSE(shop.GunsScroller->Owner().ActiveSelf());
    EXPECT_EQ(record->money(), 299);
    EXPECT_FALSE(record->InventoryList.ContainsWeapon(E_WeaponID::Colt1911));
    EXPECT_FALSE(engine::Preferences::HasKey(kRecordKey));

    shop.FundsNotEnoughDialog->CloseBtn->Press();
    StepFrames(1);
    EXPECT_FALSE(Active(shop.FundsNotEnoughDialog.Get()));
    EXPECT_TRUE(shop.GunsScroller->Owner().ActiveSelf());
    EXPECT_TRUE(Active(shop.ItemsBuyDialog.Get()));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ShopScreenTest, AWeaponAboveTheRankShowsItsLockAndCannotBeBought) {
    game::Shop& shop = OpenShop(100000);
    TapWeapon(shop, E_WeaponID::Uzi);
    EXPECT_FALSE(Active(shop.GunsContent->BuyBtn.Get()));
    EXPECT_TRUE(Active(shop.GunsContent->LockedBtn.Get()));
    // Even asked directly, the dialog's accept buys nothing.
    shop.ItemsBuyDialog->Owner().SetActive(true);
    shop.ItemsBuyDialog->ShowInfo(ShopItemId(static_cast<int>(E_WeaponID::Uzi), GuiShop::E_ItemType::Weapon));
    shop.ItemsBuyDialog->OnAcceptButton();
    EXPECT_EQ(record->money(), 100000);
    EXPECT_FALSE(record->InventoryList.ContainsWeapon(E_WeaponID::Uzi));
}

}  // namespace
