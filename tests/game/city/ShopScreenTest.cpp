// The shop on the shipped city map, headless, driven through its buttons on a rank-1 record: the
// bottom bar's quick shop button opens the guns tab; a tapped tile selects its weapon; buying with
// exactly the price pays, hands the weapon over and saves; one short opens the missing-funds
// notice over the buy dialog with the strip hidden and changes nothing; a weapon above the rank is
// locked and cannot be bought; the header's free-gold button plays a rewarded video whose end pays
// money and gold once and saves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/net/AdService.h"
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
#include "game/playerdata/PlayerPersistantInfo.h"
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

    // The city with a record of `rank` (1 unless given) holding `money`, its shop opened by the
    // quick shop button; `prepare` changes the record before the shop opens.
    game::Shop& OpenShop(int money, int rank = 1,
                         const std::function<void(game::PlayerPersistantInfo&)>& prepare = {}) {
        game::Game& made = MakeGame(1, 0);
        made.PlayerPersistentInfo().PlayerData.Params.Money = money;
        engine::Preferences::SetInt("intro_video", 1);
        EXPECT_TRUE(LoadStartedCity()) << log.Text();
        StepFrames(kSettleFrames);
        record = &game::Game::Instance()->PlayerPersistentInfo();
        record->PlayerData.Params.Money = money;
        record->PlayerData.Params.Experience = game::PlayerPersistantInfo::GetPlayerMinExperienceForRank(rank);
        if (prepare) prepare(*record);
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

// The upgrade dialog over the guns tab, for a Colt1911 owned at Mk1 (Mk2: 150 money, rank 3): the
// dialog hides the header and both close buttons, shows the figures now and at Mk2, and its accept
// upgrades, pays, saves and closes it; one short opens the missing-funds notice; below the rank the
// lock shows, accept is hidden and a forced accept changes nothing.
TEST_F(ShopScreenTest, TheUpgradeDialogUpgradesOnlyWithTheRankAndTheFunds) {
    struct Case {
        const char* name;
        int rank, money;
        bool locked;         // the lock shown, accept hidden
        bool missingFunds;   // accept opens the missing-funds notice
        bool upgraded;
    };
    const Case cases[] = {
        {"rank and funds", 3, 150, false, false, true},
        {"one short", 3, 149, false, true, false},
        {"below the rank", 1, 100000, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Shop& shop = OpenShop(c.money, c.rank, [](game::PlayerPersistantInfo& r) {
            r.InventoryRemoveWeapon(E_WeaponID::Colt1911);  // the run's record outlives each city
            r.InventoryAddWeapon(E_WeaponID::Colt1911, game::E_UpgradeLevel::Mk1);
        });
        TapWeapon(shop, E_WeaponID::Colt1911);
        ASSERT_TRUE(Active(shop.GunsContent->UpgradeBtn.Get()));
        EXPECT_EQ(shop.GunsContent->PriceVal->GetText(), "150");
        engine::Preferences::DeleteKey(kRecordKey);
        shop.GunsContent->UpgradeBtn->Press();
        StepFrames(1);
        game::WeaponsUpgradeDialog& dialog = *shop.WeaponsUpgradeDialog;
        ASSERT_TRUE(Active(&dialog));
        EXPECT_FALSE(shop.Header->ActiveSelf());
        EXPECT_FALSE(shop.CloseBtn->Owner().ActiveSelf());
        EXPECT_FALSE(shop.back_btn->Owner().ActiveSelf());
        const game::ShopItemInfo info = game::ShopDataBridge::Instance().GetItemInfo(
            ShopItemId(static_cast<int>(E_WeaponID::Colt1911), GuiShop::E_ItemType::Weapon));
        EXPECT_EQ(dialog.OldDamage->GetText(), std::to_string(info.WeaponDamage));
        EXPECT_EQ(dialog.NewDamage->GetText(), std::to_string(info.WeaponDamageMax));
        EXPECT_EQ(dialog.NewClip->GetText(), std::to_string(info.WeaponClipMax));
        EXPECT_EQ(dialog.UpgradeLevel->GetText(), "1");
        EXPECT_EQ(dialog.PriceVal->GetText(), "150");
        EXPECT_EQ(dialog.LockIcon->ActiveSelf(), c.locked);
        EXPECT_EQ(Active(dialog.AcceptBtn.Get()), !c.locked);

        if (c.locked)
            dialog.OnAcceptButton();  // as if pressed anyway
        else
            dialog.AcceptBtn->Press();
        StepFrames(2);
        const game::PPIWeaponData colt = game::ShopDataBridge::Instance().GetOwnedWeaponData(E_WeaponID::Colt1911);
        ASSERT_TRUE(colt.IsValid());
        EXPECT_EQ(colt.UpgradeLevel, c.upgraded ? game::E_UpgradeLevel::Mk2 : game::E_UpgradeLevel::Mk1);
        EXPECT_EQ(record->money(), c.upgraded ? 0 : c.money);
        EXPECT_EQ(engine::Preferences::HasKey(kRecordKey), c.upgraded);
        EXPECT_EQ(Active(shop.FundsNotEnoughDialog.Get()), c.missingFunds);
        EXPECT_EQ(Active(&dialog), !c.upgraded);
        if (c.upgraded) {
            EXPECT_TRUE(shop.Header->ActiveSelf());
            EXPECT_TRUE(shop.back_btn->Owner().ActiveSelf());
            EXPECT_TRUE(shop.GunsContent->UpgradeLevel->ActiveInHierarchy());  // the panel shows Mk2
        }
        // Only the forced accept is refused, with the rule's error.
        EXPECT_EQ(log.ErrorCount(), c.locked ? 1 : 0) << log.Text();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "needs rank 3; nothing upgraded"), c.locked ? 1 : 0);
    }
}

// Keeps each video's two outcomes for the test to run.
class RecordingAdBackend final : public engine::AdBackend {
public:
    void ShowInterstitial() override {}
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused) override {
        videos.push_back({std::move(onRewarded), std::move(onRefused)});
    }
    struct Video {
        std::function<void()> watched, refused;
    };
    std::vector<Video> videos;
};

TEST_F(ShopScreenTest, TheFreeGoldButtonsWatchedVideoPays5000MoneyAnd40GoldOnceAndSaves) {
    auto owned = std::make_unique<RecordingAdBackend>();
    RecordingAdBackend& ads = *owned;
    std::unique_ptr<engine::AdBackend> previous = engine::AdService::SetBackend(std::move(owned));
    game::Shop& shop = OpenShop(300);
    const int gold = record->gold();
    engine::Button* freeGold = game::EUIManager::Instance()->AdButton.Get();
    ASSERT_NE(freeGold, nullptr);
    EXPECT_TRUE(Active(freeGold));  // in the shop's header
    EXPECT_TRUE(freeGold->GetTransform().IsChildOf(shop.Header->GetTransform()));
    engine::Preferences::DeleteKey(kRecordKey);

    freeGold->Press();
    ASSERT_EQ(ads.videos.size(), 1u);
    EXPECT_EQ(record->money(), 300);  // nothing before the video ends
    ads.videos[0].watched();
    StepFrames(1);
    EXPECT_EQ(record->money(), 300 + 5000);
    EXPECT_EQ(record->gold(), gold + 40);
    ASSERT_TRUE(engine::Preferences::HasKey(kRecordKey));
    const auto saved = game::GameSaveLoadUtl::OpenReadPlayerData();
    ASSERT_NE(saved, nullptr);
    game::PlayerPersistantInfo loaded;
    loaded.Initialize();
    loaded.Load(*saved);
    EXPECT_EQ(loaded.money(), 300 + 5000);
    EXPECT_EQ(loaded.gold(), gold + 40);

    // A second video that is refused pays nothing more.
    freeGold->Press();
    ASSERT_EQ(ads.videos.size(), 2u);
    if (ads.videos[1].refused) ads.videos[1].refused();
    StepFrames(1);
    EXPECT_EQ(record->money(), 300 + 5000);
    EXPECT_EQ(record->gold(), gold + 40);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    engine::AdService::SetBackend(std::move(previous));
}

}  // namespace
