// The shop's pictures on the engine UI: every settings record's ImageName is a sprite of its sheet.
#include <gtest/gtest.h>

#include <string>

#include "game/combat/WeaponSettingsManager.h"
#include "game/core/CoreFixture.h"
#include "game/gui/EUISpriteManager.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/UpgradeSettingsManager.h"

namespace {

// Checks that the ImageName of each weapon, item, upgrade and fund record resolves to a sprite
// through EUISpriteManager. The settings managers are shared instances, so the fixture resets them
// before and after the test.
class ShopSheetsTest : public test::CoreTest {
protected:
    ShopSheetsTest() { Reset(); }
    ~ShopSheetsTest() override { Reset(); }
    static void Reset() {
        game::WeaponSettingsManager::ResetInstance();
        game::ItemSettingsManager::ResetInstance();
        game::UpgradeSettingsManager::ResetInstance();
        game::FundSettingsManager::ResetInstance();
    }
};

TEST_F(ShopSheetsTest, EveryRecordsPictureIsInItsSheet) {
    auto& sprites = engine::SceneObject::Create("Sprites").AddComponent<game::EUISpriteManager>();
    size_t records = 0;
    // Weapon pictures must resolve through the weapon lookup alone: a name the item lookup also
    // knows fails the second check.
    for (const auto* r : game::WeaponSettingsManager::Instance().GetAll()) {
        EXPECT_NE(sprites.GetWeaponSprite(r->ImageName), nullptr) << r->ImageName;
        EXPECT_EQ(sprites.GetItemSprite(r->ImageName), nullptr) << r->ImageName;
        ++records;
    }
    // The generic lambda takes the lists of all three managers; it needs just pointers to records
    // with an ImageName.
    auto items = [&](const auto& all) {
        for (const auto* r : all) {
            EXPECT_NE(sprites.GetItemSprite(r->ImageName), nullptr) << r->ImageName;
            ++records;
        }
    };
    items(game::ItemSettingsManager::Instance().GetAll());
    items(game::UpgradeSettingsManager::Instance().GetAll());
    items(game::FundSettingsManager::Instance().GetAll());
    // Without the total, empty lists would pass, since the loops would check nothing.
    EXPECT_EQ(records, 66u);  // 20 weapons, 19 items, 14 upgrades, 13 packs
}

}  // namespace
