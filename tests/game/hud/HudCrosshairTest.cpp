// The crosshair's controller: its colour by what the aim finds and the weapon's damage ratio, its
// spread by the weapon's dispersion, and the hit marks' hold, fade and hide on the HUD's canvas.
#include <gtest/gtest.h>

#include "HudHubFixture.h"
#include "engine/ui/Image.h"
#include "game/hud/Crosshair.h"
#include "game/hud/Hud.h"
#include "game/hud/HudCrosshair.h"

namespace {

using engine::Color;
using game::HudCrosshair;

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(HudCrosshairColor, FollowsTheTargetAndTheDamageRatio) {
    const Color effective = HudCrosshair::m_EnemyEffective, ineffective = HudCrosshair::m_EnemyIneffective;
    // Between the bounds the mix is half the effective colour times the ratio plus the weak one
    // times the rest, so the colour steps down at 0.95.
    auto mix = [&](float ratio) { return effective * (0.5f * ratio) + ineffective * (1.f - ratio); };
    const struct {
        bool target;
        float ratio;
        Color expected;
    } cases[] = {
        {true, 1.f, effective},          {true, 0.96f, effective},   {true, 0.95f, mix(0.95f)},
        {true, 0.5f, mix(0.5f)},         {true, 0.1f, mix(0.1f)},    {true, 0.05f, ineffective},
        {true, 0.f, ineffective},        {false, 1.f, Color::White()}, {false, 0.f, Color::White()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " ratio " << c.ratio);
        ExpectColor(HudCrosshair::ColorFor(c.target, c.ratio), c.expected);
    }
    ExpectColor(mix(0.95f), Color(0.485f, 0.0525f, 0.05f, 0.5125f));
}

TEST(HudCrosshairSpread, GrowsWithTheDispersionUpTo25Degrees) {
    const struct {
        bool weapon;
        float dispersion;
        float expected;  // pixels on a 1280-pixel screen with a 30-unit left arm
    } cases[] = {
        {false, 10.f, 10.f}, {true, 0.f, 25.f}, {true, 10.f, 101.8f}, {true, 25.f, 217.f}, {true, 40.f, 217.f},
        {true, -3.f, 25.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " dispersion " << c.dispersion);
        EXPECT_NEAR(HudCrosshair::Spread(c.weapon, c.dispersion, 1280.f, 30.f), c.expected, 1e-3f);
    }
}

class HudCrosshairTest : public test::HudHubTest {
protected:
    HudCrosshair& Controller() const { return *game::GuiHUD::hudCrosshair(); }
    game::Crosshair& View() const { return *game::Hud::Instance()->Crosshair.Get(); }
    bool MarksShown() const { return View().HitLeftUp->Owner().ActiveSelf() && View().HitRightDown->Owner().ActiveSelf(); }
    float MarkAlpha() const { return View().HitRightUp->GetColor().a; }
    void Frames(float seconds) {
        for (float t = 0.f; t < seconds - 1e-6f; t += 0.01f) Refresh(0.01f);
    }
};

TEST_F(HudCrosshairTest, AHitMarkHoldsFadesAndGoes) {
    ASSERT_TRUE(built) << log.Text();
    hud->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
    ASSERT_TRUE(MarksShown());
    Frames(0.1f);
    EXPECT_FLOAT_EQ(MarkAlpha(), 1.f);
    Frames(0.2f);  // 0.3 s: half-way through the fade
    EXPECT_NEAR(MarkAlpha(), 0.5f, 0.04f);
    EXPECT_TRUE(MarksShown());

    // A second hit while the mark is up only restarts the timer: the alpha holds, then fades from 1.
    hud->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
    EXPECT_NEAR(Controller().HitTimer(), 0.f, 1e-6f);
    Frames(0.1f);
    EXPECT_NEAR(MarkAlpha(), 0.5f, 0.04f);
    Frames(0.1f);
    EXPECT_NEAR(MarkAlpha(), 1.f - (0.2f - 0.15f) / 0.3f, 0.04f);
    Frames(0.3f);
    EXPECT_FALSE(Controller().HitMarkUp());
    EXPECT_FALSE(MarksShown());
}

TEST_F(HudCrosshairTest, AHitWhileDisabledShowsNoMarkButRestartsTheTimer) {
    ASSERT_TRUE(built) << log.Text();
    hud->EnableControlsTutorial(false);
    Frames(0.2f);
    hud->OnAgentHit(nullptr, game::E_BodyPart::Body, false);
    EXPECT_FALSE(Controller().HitMarkUp());
    EXPECT_FALSE(MarksShown());
    EXPECT_NEAR(Controller().HitTimer(), 0.f, 1e-6f);
    hud->EnableControlsTutorial(true);
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_FALSE(MarksShown());
}

TEST_F(HudCrosshairTest, TheViewFollowsTheController) {
    ASSERT_TRUE(built) << log.Text();
    EXPECT_TRUE(View().Owner().ActiveSelf());
    hud->Hide();
    EXPECT_FALSE(View().Owner().ActiveSelf());
    hud->Show();
    EXPECT_TRUE(View().Owner().ActiveSelf());
    hud->HideWeaponControls();
    EXPECT_FALSE(View().Owner().ActiveSelf());
    hud->ShowWeaponControls();
    EXPECT_TRUE(View().Owner().ActiveSelf());
    View().SetCrosshairColor(HudCrosshair::m_EnemyEffective);
    ExpectColor(View().CrosshairUp->GetColor(), HudCrosshair::m_EnemyEffective);
}

}  // namespace
