#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/SceneLoader.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/core/Game.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/ShopDataBridge.h"
#include "game/playerdata/UpgradeSettingsManager.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using engine::SceneLoader;
using game::Game;
using game::ShopDataBridge;
using game::ShopItemId;

// The shop service over the shipped content while the run changes scenes.
class ShopServiceScenesTest : public test::CoreTest {
protected:
    ShopServiceScenesTest() { Reset(); }
    ~ShopServiceScenesTest() override { Reset(); }
    // The service and the settings registries it reads: an earlier test may have left a registry
    // loaded from another folder.
    static void Reset() {
        ShopDataBridge::DestroyInstance();
        game::WeaponSettingsManager::ResetInstance();
        game::ItemSettingsManager::ResetInstance();
        game::UpgradeSettingsManager::ResetInstance();
        game::FundSettingsManager::ResetInstance();
    }

    bool StepUntilLevel(const std::string& level, int limit = 900) {
        for (int i = 0; i < limit && SceneLoader::LoadedLevelName() != level; ++i) Step(1.f / 30.f);
        return SceneLoader::LoadedLevelName() == level;
    }

    // Every article of every list has a picture and a name; the fallback widget is the same object.
    void ExpectEveryArticleAnswers(game::GUIBase_Widget* fallback) {
        ShopDataBridge& shop = ShopDataBridge::Instance();
        EXPECT_EQ(shop.MissingWidget(), fallback);
        int articles = 0;
        for (const auto& list : {shop.GetWeapons(), shop.GetItems(), shop.GetUpgrades(), shop.GetFunds()})
            for (const ShopItemId& id : list) {
                const game::ShopItemInfo info = shop.GetItemInfo(id);
                EXPECT_FALSE(info.SpriteWidget.IsNull()) << id.ToString();
                EXPECT_NE(info.NameTextId, 0) << id.ToString();
                ++articles;
            }
        EXPECT_EQ(articles, 64);  // the two free-gold packs are disabled
        shop.NewItemsUnlocked(2);
    }
};

TEST_F(ShopServiceScenesTest, OneServiceAcrossCityMissionAndCity) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("Start")) << log.Text();
    ASSERT_TRUE(StepUntilLevel("City")) << log.Text();
    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    game::GUIBase_Widget* fallback = ShopDataBridge::Instance().MissingWidget();
    ASSERT_NE(fallback, nullptr);
    ExpectEveryArticleAnswers(fallback);

    game->LoadLevel("underpass");
    ASSERT_TRUE(StepUntilLevel("underpass")) << log.Text();
    ExpectEveryArticleAnswers(fallback);

    game->LoadMainMenu(true);
    ASSERT_TRUE(StepUntilLevel("City")) << log.Text();
    ExpectEveryArticleAnswers(fallback);
}

TEST_F(ShopServiceScenesTest, TheMissionAloneMakesTheService) {
    ASSERT_TRUE(SceneLoader::LoadSceneNow("underpass")) << log.Text();
    Step();
    // Sorting and the rank notice reach the service without any shop screen.
    std::vector<ShopItemId> weapons = ShopDataBridge::Instance().GetWeapons();
    std::sort(weapons.begin(), weapons.end());
    ASSERT_FALSE(weapons.empty());
    ExpectEveryArticleAnswers(ShopDataBridge::Instance().MissingWidget());
}

}  // namespace
