// The own-GUI loadout screen drawn by the OpenGL renderer over the city, opened through the
// city's own-GUI menu host on the default record: the Scorpion in weapon slot 0 and the bandages in
// item slot 0 with their pictures, the other six slots dark under their locks, the highlight round
// weapon slot 0, the four upgrade tiles with their figures and the owned weapons' strip. The city's
// canvas, which draws over the own GUI, is switched off: the picture is the screen alone. Skipped
// without a display; CTest's equip_gui_screenshot runs it under Xvfb and keeps the picture
// (KORVANTH_EQUIP_GUI_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityGuiScreenshotFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiEquipMenu.h"
#include "game/hud/GuiMainMenu.h"
#include "game/playerdata/ShopDataBridge.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_EQUIP_GUI_SCREENSHOTS";

class EquipMenuGuiScreenshotTest : public test::CityGuiScreenshotTest<kPictures> {};

TEST_F(EquipMenuGuiScreenshotTest, TheDefaultLoadoutTheLockedSlotsAndTheUpgradeTiles) {
    ShowOnCityGui("Equip");
    ASSERT_FALSE(HasFatalFailure());
    game::GuiEquipMenu* screen = game::GuiEquipMenu::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isInitialized()) << log.Text();
    const std::vector<Color32> picture = Shoot("equip-gui-default.png");
    ASSERT_EQ(picture.size(), static_cast<size_t>(kWidth * kHeight));

    game::GuiEquipSlots& guns = screen->WeaponSlots();
    game::GuiEquipSlots& items = screen->ItemSlots();
    const auto slotWidget = [](const game::GuiEquipSlots& table, int slot) -> const game::GUIBase_Widget& {
        return *table.GetSlot(slot)->m_Button->Owner().GetComponent<game::GUIBase_Widget>();
    };
    // The Scorpion's and the bandages' pictures: light pixels in their slots' picture areas.
    auto light = [](Color32 p) { return p.r + p.g + p.b > 450; };
    const engine::Vector3 gun = At(slotWidget(guns, 0)), item = At(slotWidget(items, 0));
    const float k = kDesignToScreen;
    EXPECT_GT(Count(picture, gun.x - 34 * k, gun.y + 4 * k, 80, 40, light), 200);
    auto red = [](Color32 p) { return p.r > 120 && p.g < 80 && p.b < 80; };
    EXPECT_GT(Count(picture, item.x, item.y + 6 * k, 50, 50, red), 300) << "the bandages' red box";
    // The six closed slots are dark under their locks.
    auto dark = [](Color32 p) { return p.r + p.g + p.b < 90; };
    for (int slot = 1; slot < 4; ++slot)
        for (const game::GuiEquipSlots* table : {&guns, &items}) {
            const engine::Vector3 c = At(slotWidget(*table, slot));
            EXPECT_GT(Count(picture, c.x, c.y, 120, 60, dark), 5000) << slot;
        }
    // The highlight's amber shows round weapon slot 0 and nowhere round slot 1.
    auto amber = [](Color32 p) { return p.r > 200 && p.g > 140 && p.b < 90; };
    EXPECT_GT(Count(picture, gun.x, gun.y, 182, 136, amber), 800);
    const engine::Vector3 second = At(slotWidget(guns, 1));
    EXPECT_EQ(Count(picture, second.x, second.y, 182, 136, amber), 0);
    // The upgrade tiles carry their figures: light text on each.
    for (const char* tile : {"AmmoUpg_Button", "HealthUpg_Button", "RadarUpg_Button", "AutohealUpg_Button"}) {
        const engine::SceneObject* o = engine::SceneObject::Find(tile);
        ASSERT_NE(o, nullptr) << tile;
        const engine::Vector3 c = o->GetTransform().Position();
        EXPECT_GT(Count(picture, c.x, c.y, 150, 30, light), 60) << tile;
    }
    EXPECT_EQ(OwnErrors(), 0) << log.Text();
}

}  // namespace
