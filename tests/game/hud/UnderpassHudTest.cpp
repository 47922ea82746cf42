// The HUD of the level "underpass" played headless by the scripted player: the indicators show the
// player's health in segments and the kill objective's counter with its icon, a zombie's hit shakes
// the segments, a kill lowers the counter; the move pad's home is recorded from the layout, so the
// fixed stick stands where the pad is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/UnderpassFixture.h"
#include "engine/ui/Image.h"
#include "game/foundation/GuiOptions.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/Hud.h"
#include "game/hud/HudIndicators.h"
#include "game/hud/HudMoveControl.h"
#include "game/hud/HudWeaponSelector.h"
#include "game/combat/WeaponSettingsManager.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Indicators.h"

namespace {

constexpr float kMaxPlay = 120.f;  // seconds of game time

using UnderpassHudTest = test::UnderpassTest;

bool AnySegmentShakes(const game::HudIndicators& indicators) {
    for (int i = 0; i < indicators.HealthSegmentsBuilt(); ++i)
        if (indicators.Animator(i).decreaseTimer < game::HudIndicators::HealthAnimator::decreaseTimeLimit) return true;
    return false;
}

TEST_F(UnderpassHudTest, AHitShakesTheHealthAndAKillLowersTheKillCounter) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    StepFrames(10, test::kUnderpassFrame);
    game::HudIndicators* indicators = game::GuiHUD::hudIndicators();
    ASSERT_NE(indicators, nullptr);
    const game::Indicators* view = game::Hud::Instance()->Indicators.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy());
    EXPECT_TRUE(indicators->HealthInitialized());
    EXPECT_EQ(indicators->HealthSegmentsBuilt(), static_cast<int>(std::ceil(agent->BlackBoard.RealMaxHealth() / 20.f)));
    ASSERT_TRUE(indicators->CounterShown());
    EXPECT_TRUE(view->KillAllZombies->Owner().ActiveInHierarchy());
    EXPECT_TRUE(view->counter->Owner().ActiveInHierarchy());
    const int startCount = std::stoi(view->counter->GetText());
    EXPECT_GT(startCount, 0);

    // The fixed stick's home is the pad's laid-out place, not the corner.
    EXPECT_NE(game::GuiOptions::MoveStick.OrigPos, engine::Vector2::Zero());

    // The player stands still until a zombie reaches it and hits.
    bool shook = false, flashed = false;
    float start = engine::Time::CurrentTime();
    while (engine::Time::CurrentTime() - start < kMaxPlay && !shook) {
        const float health = agent->BlackBoard.Health;
        Step(test::kUnderpassFrame);
        if (agent->BlackBoard.Health < health) {
            Step(test::kUnderpassFrame);  // the HUD's refresh after the hit's frame
            shook = AnySegmentShakes(*indicators);
            flashed = view->HealthCritical->Owner().ActiveInHierarchy();
        }
    }
    // Then it fights back.
    int lowest = startCount;
    start = engine::Time::CurrentTime();
    while (engine::Time::CurrentTime() - start < kMaxPlay && lowest == startCount) {
        Play();
        lowest = std::min(lowest, std::stoi(view->counter->GetText()));
    }
    EXPECT_TRUE(shook) << "no hit shook the health segments";
    EXPECT_TRUE(flashed) << "no hit flashed the critical overlay";
    EXPECT_LT(lowest, startCount) << "no kill lowered the counter";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The own-GUI pictures of the weapon selector show each weapon's HUD icon: its page and its cell.
TEST_F(UnderpassHudTest, TheWeaponSelectorsPicturesAreTheWeaponsHudIcons) {
    Boot();
    ASSERT_FALSE(HasFatalFailure());
    StepFrames(10, test::kUnderpassFrame);
    const game::HudWeaponSelector* selector = game::GuiHUD::hudWeaponSelector();
    ASSERT_NE(selector, nullptr);
    const auto expectIcon = [](const game::GUIBase_Widget* picture, game::E_WeaponID weapon) {
        SCOPED_TRACE(static_cast<int>(weapon));
        const game::WeaponSettings* settings = game::WeaponSettingsManager::Instance().Get(weapon);
        ASSERT_NE(settings, nullptr);
        const game::GUIBase_Widget* icon = settings->HudWidget();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetTexture(), icon->GetTexture());
        EXPECT_EQ(picture->m_InTexPos, icon->m_InTexPos);
        EXPECT_EQ(picture->m_InTexSize, icon->m_InTexSize);
    };
    int filled = 0;
    for (int slot = 0; slot < game::HudWeaponSelector::kSlots; ++slot) {
        const game::E_WeaponID weapon = selector->WeaponID(slot);
        if (weapon == game::E_WeaponID::None) continue;
        expectIcon(selector->SlotPicture(slot), weapon);
        ++filled;
    }
    EXPECT_GT(filled, 0);
    expectIcon(selector->PanelPicture(), selector->WeaponID(selector->SelectedIndex()));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
