// Every shipped shop article names its icon widgets: the own GUI's shop and the HUD copy their
// material and rectangle from them. The weapons have theirs on the icon atlas's second page, a shop
// icon and a HUD icon each, every cell drawn and none shared.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "GuiFixture.h"
#include "engine/render/ImageDecoder.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/playerdata/FundSettingsManager.h"
#include "game/playerdata/ShopDataBridge.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/UpgradeSettingsManager.h"

namespace test {
namespace {

class ShopIconsTest : public GuiTest {
protected:
    ShopIconsTest() {
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::Resources::Clear();
    }
    // Both icons of a record exist, draw the icon atlas and lie in it; returns the shop icon's cell.
    template <class Record>
    std::pair<float, float> Check(const Record& record) {
        SCOPED_TRACE(record.ToString());
        const game::GUIBase_Widget* shop = record.ShopWidget();
        const game::GUIBase_Widget* hud = record.HudWidget();
        EXPECT_NE(shop, nullptr);
        EXPECT_NE(hud, nullptr);
        if (shop == nullptr || hud == nullptr) return {-1.f, -1.f};
        for (const game::GUIBase_Widget* icon : {shop, hud}) {
            EXPECT_TRUE(icon->GetMaterial() != nullptr && icon->GetMaterial()->Name() == "ShopIcons");
            EXPECT_TRUE(icon->GetTexture() != nullptr && icon->GetTexture()->Width() == 512);
            EXPECT_GE(icon->m_InTexPos.x, 0.f);
            EXPECT_LE(icon->m_InTexPos.x + icon->m_InTexSize.x, 1.f);
            EXPECT_LE(icon->m_InTexPos.y + icon->m_InTexSize.y, 1.f);
        }
        return {shop->m_InTexPos.x, shop->m_InTexPos.y};
    }
};

TEST_F(ShopIconsTest, EveryArticleHasItsOwnShopAndHudIcon) {
    game::ItemSettingsManager::ResetInstance();
    game::UpgradeSettingsManager::ResetInstance();
    game::FundSettingsManager::ResetInstance();
    std::set<std::pair<float, float>> cells;
    size_t records = 0;
    for (const game::ItemSettings* item : game::ItemSettingsManager::Instance().GetAll()) {
        cells.insert(Check(*item));
        ++records;
    }
    for (const game::UpgradeSettings* upgrade : game::UpgradeSettingsManager::Instance().GetAll()) {
        cells.insert(Check(*upgrade));
        ++records;
    }
    for (const game::FundSettings* fund : game::FundSettingsManager::Instance().GetAll()) {
        cells.insert(Check(*fund));
        ++records;
    }
    EXPECT_EQ(records, 19u + 14u + 13u);
    EXPECT_EQ(cells.size(), records);  // no two articles share a picture
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    game::ItemSettingsManager::ResetInstance();
    game::UpgradeSettingsManager::ResetInstance();
    game::FundSettingsManager::ResetInstance();
}

// Opaque pixels of the rectangle of `icon` on its page (`m_InTexPos` counts from the top edge).
int DrawnPixels(const engine::DecodedImage& page, const game::GUIBase_Widget& icon) {
    const int x0 = static_cast<int>(icon.m_InTexPos.x * static_cast<float>(page.width));
    const int y0 = static_cast<int>(icon.m_InTexPos.y * static_cast<float>(page.height));
    const int w = static_cast<int>(icon.m_InTexSize.x * static_cast<float>(page.width));
    const int h = static_cast<int>(icon.m_InTexSize.y * static_cast<float>(page.height));
    int drawn = 0;
    for (int y = y0; y < y0 + h && y < page.height; ++y)
        for (int x = x0; x < x0 + w && x < page.width; ++x)
            if (page.pixels[static_cast<size_t>((page.height - 1 - y) * page.width + x)].a > 128) ++drawn;
    return drawn;
}

TEST_F(ShopIconsTest, EveryWeaponHasItsOwnShopAndHudIconOnTheSecondPage) {
    game::WeaponSettingsManager::ResetInstance();
    const std::optional<std::string> png = engine::DataPath::ReadText("Resources/Gui/ShopIcons_1.png");
    ASSERT_TRUE(png.has_value());
    const std::optional<engine::DecodedImage> page = engine::ImageDecoder::Decode(*png);
    ASSERT_TRUE(page.has_value());
    std::set<std::pair<float, float>> cells;
    size_t weapons = 0;
    for (const game::WeaponSettings* weapon : game::WeaponSettingsManager::Instance().GetAll()) {
        SCOPED_TRACE(weapon->ToString());
        ++weapons;
        const game::GUIBase_Widget* shop = weapon->ShopWidget();
        const game::GUIBase_Widget* hud = weapon->HudWidget();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(hud, nullptr);
        for (const game::GUIBase_Widget* icon : {shop, hud}) {
            EXPECT_TRUE(icon->GetMaterial() != nullptr && icon->GetMaterial()->Name() == "ShopIconsPage1");
            EXPECT_TRUE(icon->GetTexture() != nullptr && icon->GetTexture()->Width() == page->width);
            EXPECT_LE(icon->m_InTexPos.x + icon->m_InTexSize.x, 1.f);
            EXPECT_LE(icon->m_InTexPos.y + icon->m_InTexSize.y, 1.f);
            // The page has a picture where the record says (the two generators agree on the cells).
            EXPECT_GT(DrawnPixels(*page, *icon), static_cast<int>(icon->m_Width * icon->m_Height / 16.f));
            cells.insert({icon->m_InTexPos.x, icon->m_InTexPos.y});
        }
        // The shop service hands the shop icon out, not the fallback.
        const game::ShopItemInfo info = game::ShopDataBridge::Instance().GetItemInfo(
            game::ShopItemId(static_cast<int>(weapon->ID), game::GuiShop::E_ItemType::Weapon));
        EXPECT_EQ(info.SpriteWidget.Get(), shop);
    }
    EXPECT_EQ(weapons, 20u);
    EXPECT_EQ(cells.size(), 2 * weapons);  // no weapon shares a cell, and no icon its other one
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    game::ShopDataBridge::DestroyInstance();
    game::WeaponSettingsManager::ResetInstance();
}

}  // namespace
}  // namespace test
