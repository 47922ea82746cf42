// The level "underpass" with the combat HUD on screen, drawn by the OpenGL renderer: the weapon
// selector (the held pistol's picture and ammunition at the top right, its slot under it) and the
// gadget buttons along the bottom edge with their counts. Each is checked by drawing the same frame
// again without the HUD's canvas and finding the pixels where it was drawn. Skipped without a
// display; CTest's combat_hud_screenshot runs it under Xvfb and keeps the pictures
// (KORVANTH_COMBAT_HUD_SCREENSHOTS names the folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UnderpassFixture.h"
#include "engine/ui/Text.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentWeapons.h"
#include "game/combat/Item.h"
#include "game/combat/WeaponBase.h"
#include "game/hud/EUIGadgets.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"
#include "game/hud/WeaponSelector.h"
#include "support/ScreenshotSupport.h"

namespace {

using engine::Color32;

constexpr char kPictures[] = "KORVANTH_COMBAT_HUD_SCREENSHOTS";

using CombatHudScreenshotTest = test::ScreenshotTest<test::UnderpassTest, kPictures>;

TEST_F(CombatHudScreenshotTest, TheWeaponSlotsWithAmmunitionAndTheGadgetButtonsWithCounts) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    game::Game::Instance()->PlayerInvincible = true;
    game::ComponentGadgets* gadgets = agent->GetComponent<game::ComponentGadgets>();
    ASSERT_NE(gadgets, nullptr);
    gadgets->AddGadget(game::E_ItemID::Mine, 2);  // beside what the player carries already
    gadgets->AddGadget(game::E_ItemID::MedKit, 1);
    Step(test::kUnderpassFrame);
    ASSERT_GE(gadgets->Gadgets().size(), 2u);
    Step(test::kUnderpassFrame);
    ASSERT_FALSE(game::GuiHUD::Instance()->IsHidden());

    game::Hud* hud = game::Hud::Instance();
    ASSERT_NE(hud, nullptr);
    game::WeaponSelector* selector = hud->WeaponSelector.Get();
    ASSERT_NE(selector, nullptr);
    const game::WeaponBase* held = agent->WeaponComponent()->GetCurrentWeapon();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(selector->BulletCount->GetText(), std::to_string(held->WeaponAmmo() + held->ClipAmmo()));
    EXPECT_EQ(selector->WeaponName->GetText(), "Scorpion") << "the held weapon's name";
    EXPECT_TRUE(selector->SlotShown(0));
    EXPECT_TRUE(selector->SlotSelected(0));
    game::EUIGadgets* gadgetView = game::EUIGadgets::Instance();
    ASSERT_NE(gadgetView, nullptr);
    for (int i = 0; i < game::EUIGadgets::kShownItems; ++i) {
        const bool carried = static_cast<size_t>(i) < gadgets->Gadgets().size();
        EXPECT_EQ(gadgetView->Item(i)->Owner().ActiveSelf(), carried) << "gadget button " << i;
        if (carried) {
            EXPECT_EQ(gadgetView->Item(i)->Count->GetText(),
                      std::to_string(gadgets->Gadgets()[static_cast<size_t>(i)].second->Count()));
        }
    }

    engine::Time::SetTimeScale(0.f);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> whole = Shoot("combat-hud.png");
    engine::SceneObject& canvas = hud->GetTransform().Parent()->Owner();
    canvas.SetActive(false);
    Step(test::kUnderpassFrame);
    const std::vector<Color32> noHud = Shoot("combat-hud-without.png");
    canvas.SetActive(true);

    // The weapon panel (design 748..924 x 68..124 of 960 x 540) and the slots below it.
    EXPECT_GT(Changed(whole, noHud, 1000, kHeight - 170, 1230, kHeight - 90), 4000) << "the weapon panel";
    EXPECT_GT(Changed(whole, noHud, 1010, kHeight - 222, 1230, kHeight - 178), 500) << "the weapon slot";
    // The gadget buttons at design (640, 500) and (580, 500).
    EXPECT_GT(Changed(whole, noHud, 740, 10, 890, 70), 2000) << "the gadget buttons";
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
