// Every shipped shop article names its icon widgets: the own GUI's shop and the HUD copy their
// material and rectangle from them.
#include <set>
#include <utility>

#include "GuiFixture.h"
#include "game/playerdata/FundSettingsManager.h"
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

}  // namespace
}  // namespace test
