// The loadout screen drawn by the OpenGL renderer over the city map, opened by the bottom bar's
// equip button on the default record: the Scorpion in weapon slot 0 and the bandages in item slot
// 0 with their pictures, the other six slots locked, the four upgrade tiles and the owned weapons'
// strip. Skipped without a display; CTest's equip_screenshot runs it under Xvfb and keeps the
// picture (KORVANTH_EQUIP_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainBottom.h"
#include "game/gui/EUIManager.h"
#include "game/gui/Equip.h"
#include "game/gui/EquipContent.h"
#include "game/gui/EquipSlot.h"
#include "game/playerdata/ShopDataBridge.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_EQUIP_SCREENSHOTS";

class EquipScreenshotTest : public test::ScreenshotTest<test::CityTest, kPictures> {
protected:
    EquipScreenshotTest() { game::ShopDataBridge::DestroyInstance(); }
    ~EquipScreenshotTest() override { game::ShopDataBridge::DestroyInstance(); }

    // Pixels of the picture inside the element's rectangle (its centre, +- half of `size`) that
    // pass `test`.
    template <class Test>
    static int Count(const std::vector<Color32>& picture, const engine::Component& at, int w, int h,
                     Test test) {
        const engine::Vector3 centre = at.GetTransform().Position();
        const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
        int n = 0;
        for (int y = cy - h / 2; y < cy + h / 2; ++y)
            for (int x = cx - w / 2; x < cx + w / 2; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                n += test(picture[static_cast<size_t>(y * kWidth + x)]) ? 1 : 0;
            }
        return n;
    }
};

TEST_F(EquipScreenshotTest, TheDefaultLoadoutTheLockedSlotsAndTheUpgradeTiles) {
    MakeGame(1, 0);
    engine::Preferences::SetInt("intro_video", 1);
    ASSERT_TRUE(LoadStartedCity()) << log.Text();
    StepFrames(20);
    game::MainBottom* quick = game::EUIManager::Instance()->mainBottom.Get();
    ASSERT_NE(quick, nullptr);
    quick->equipBtn->Press();
    StepFrames(10);
    game::Equip* screen = game::Equip::Instance();
    ASSERT_NE(screen, nullptr);
    game::EquipContent& panel = *screen->EquipContent;
    const std::vector<Color32> picture = Shoot("equip-default.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));

    // The Scorpion's and the bandages' pictures are drawn: light pixels in their rectangles.
    auto light = [](Color32 p) { return p.r + p.g + p.b > 450; };
    for (game::EquipSlot* slot : {panel.weaponSlots[0].Get(), panel.itemSlots[0].Get()}) {
        SCOPED_TRACE(slot->Owner().Name());
        ASSERT_NE(slot->ItemImage->GetSprite(), nullptr);
        EXPECT_GT(Count(picture, *slot->ItemImage, 60, 50, light), 150);
    }
    // A locked slot is dark under its lock; the lock's brass body is drawn at its centre.
    const game::EquipSlot& locked = *panel.weaponSlots[2];
    ASSERT_TRUE(locked.isLocked);
    auto brass = [](Color32 p) { return p.r > 150 && p.g > 120 && p.b < 120; };
    const engine::Transform* body = locked.LockIcon->GetTransform().Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_GT(Count(picture, *body->Owner().GetComponent<engine::Image>(), 40, 30, brass), 400);
    // The selected slot's frame: the highlight's gold shows round weapon slot 0.
    auto gold = [](Color32 p) { return p.r > 200 && p.g > 150 && p.b < 120; };
    EXPECT_GT(Count(picture, *panel.weaponSlots[0], 262, 116, gold), 1000);
    EXPECT_EQ(Count(picture, *panel.weaponSlots[1], 262, 116, gold), 0);
    // The four upgrade tiles carry their figures.
    for (const char* tile : {"AmmoTile", "HealthTile", "RadarTile", "AutohealTile"}) {
        const engine::Transform* t = panel.GetTransform().Find(std::string(tile) + "/Value");
        ASSERT_NE(t, nullptr) << tile;
        EXPECT_FALSE(t->Owner().GetComponent<engine::Text>()->GetText().empty()) << tile;
        EXPECT_GT(Count(picture, *t->Owner().GetComponent<engine::Text>(), 100, 30, gold), 20) << tile;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
