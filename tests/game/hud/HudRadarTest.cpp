// The radar's controller over the mission's GUI scene: which enemies get a blip (range, the nine
// blips' limit), where and how large, the behind warning, the tracked-object slots and the pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HudHubFixture.h"
#include "engine/ui/Image.h"
#include "game/hud/Hud.h"
#include "game/hud/HudRadar.h"
#include "game/hud/Radar.h"

namespace {

using engine::Vector3;
using game::HudRadar;
using Type = game::GuiHUD::E_RadarObjectType;

// The fixture checks the radar from two sides: the controller's own counts and the blips the
// canvas view really shows. The accessors below dereference what they find without a check, so
// each test built on this fixture asserts `built` first; without the loaded scene there is no
// controller or centre mark to reach.
class HudRadarTest : public test::HudHubTest {
protected:
    HudRadar& Controller() const { return *game::GuiHUD::hudRadar(); }
    game::Radar& View() const { return *game::Hud::Instance()->Radar.Get(); }
    // Enemies at these positions, the player at the origin facing +z.
    void Place(const std::vector<Vector3>& enemies) {
        // Calling the update directly with a fixed position and heading leaves the scene's own
        // player and camera out of the result. With +z as forward, +x is to the right and -z is
        // behind.
        Controller().UpdateRadarAt(Vector3::Zero(), {0.f, 0.f, 1.f}, enemies, true);
    }
    // Counts the blips from the view, independently of BlipsShown(), so a controller that counts
    // right but leaves an old blip visible is still caught.
    int ViewBlips() const {
        int n = 0;
        for (int i = 0; i < HudRadar::kBlipCount; ++i) n += View().EnemyShown(i) ? 1 : 0;
        return n;
    }
    // The centre mark belongs to the GUI scene while the blips live on the canvas. Its position
    // has to be converted before the two can be subtracted.
    Vector3 ViewCentre() const { return game::Hud::Instance()->ConvertToScreenPos(Centre()); }
    Vector3 Centre() const {
        return engine::SceneObject::Find("Gui_16_9/MainHUD/HUD_Layout/Radar/Center")->GetTransform().Position();
    }
};

TEST_F(HudRadarTest, AnEnemyShowsWithinTheRangeOnly) {
    ASSERT_TRUE(built) << log.Text();
    // The other tests rely on this default of 10 m: an enemy 5 m away is expected at half the
    // radar's radius.
    EXPECT_FLOAT_EQ(Controller().RadarRange(), HudRadar::RadarLowRange) << "no radar upgrade in the record";
    const struct {
        float range;
        float distance;
        // The limit is exclusive, so an enemy at exactly the range is hidden. The half metre of
        // height used below decides no row: 9.9 m ahead is about 9.91 m in a straight line, still
        // under 10.
        bool shown;
    } cases[] = {{10.f, 9.9f, true}, {10.f, 10.f, false}, {10.f, 12.f, false},
                 {15.f, 10.f, true}, {15.f, 14.9f, true},  {15.f, 15.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m with a " << c.range << " m range");
        Controller().SetRadarRange(c.range);
        Place({{0.f, 0.5f, c.distance}});
        EXPECT_EQ(Controller().BlipsShown(), c.shown ? 1 : 0);
        EXPECT_EQ(View().EnemyShown(0), c.shown);
    }
}

TEST_F(HudRadarTest, TwelveEnemiesInRangeShowNineBlips) {
    ASSERT_TRUE(built) << log.Text();
    std::vector<Vector3> ring;
    for (int i = 0; i < 12; ++i) {
        // Steps of half a radian end at 5.5, short of a full turn (about 6.28), so the twelve
        // positions are all different, and each is 5 m away.
        const float a = static_cast<float>(i) * 0.5f;
        ring.push_back({5.f * std::sin(a), 0.f, 5.f * std::cos(a)});
    }
    Place(ring);
    EXPECT_EQ(Controller().BlipsShown(), HudRadar::kBlipCount);
    EXPECT_EQ(ViewBlips(), HudRadar::kBlipCount);
    // Fewer again: the blips not used are hidden.
    ring.resize(4);
    Place(ring);
    EXPECT_EQ(ViewBlips(), 4);
    // Out-of-range enemies first do not use up blips.
    std::vector<Vector3> mixed(9, Vector3{0.f, 0.f, 30.f});
    mixed.push_back({1.f, 0.f, 1.f});
    Place(mixed);
    EXPECT_EQ(Controller().BlipsShown(), 1);
    EXPECT_TRUE(View().EnemyShown(0));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(HudRadarTest, BlipsSitInTheirDirectionScaledByDistance) {
    ASSERT_TRUE(built) << log.Text();
    const float rim = Controller().ScreenRadius() + Controller().CenterRadius();
    // The distances below are fractions of this radius, so a collapsed layout would make the rows
    // nearly indistinguishable.
    ASSERT_GT(Controller().ScreenRadius(), 10.f);
    const struct {
        const char* name;
        Vector3 at;
        float dx, dy;  // screen direction on the canvas, y up
        float distance;  // from the centre mark, pixels
        // The scale falls with distance and is capped near the player: 1.3 at both 0.01 m and 2 m,
        // 1 at 5 m and 0.9 at 8 m.
        float scale;
    } cases[] = {
        {"at the player", {0.f, 0.f, 0.01f}, 0.f, 1.f, 0.001f * Controller().ScreenRadius() + Controller().CenterRadius(),
         1.3f},
        {"ahead", {0.f, 0.f, 5.f}, 0.f, 1.f, 0.5f * Controller().ScreenRadius() + Controller().CenterRadius(), 1.f},
        {"right", {8.f, 0.f, 0.f}, 1.f, 0.f, 0.8f * Controller().ScreenRadius() + Controller().CenterRadius(), 0.9f},
        {"behind", {0.f, 0.f, -2.f}, 0.f, -1.f, 0.2f * Controller().ScreenRadius() + Controller().CenterRadius(), 1.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place({c.at});
        ASSERT_TRUE(View().EnemyShown(0));
        // One enemy is placed per row, so it takes the first blip and index 0 is the one to
        // measure.
        const Vector3 blip = View().enemies[0]->GetTransform().Position() - ViewCentre();
        EXPECT_NEAR(std::hypot(blip.x, blip.y), c.distance, 0.01f);
        if (c.dx != 0.f || c.dy != 0.f) {
            EXPECT_NEAR(blip.x / c.distance, c.dx, 1e-3f);
            EXPECT_NEAR(blip.y / c.distance, c.dy, 1e-3f);
        }
        EXPECT_NEAR(View().enemies[0]->GetTransform().LocalScale().x, c.scale, 1e-5f);
    }
    EXPECT_LT(rim, 200.f);
}

TEST_F(HudRadarTest, AZombieCloseBehindIsWanted) {
    ASSERT_TRUE(built) << log.Text();
    const struct {
        Vector3 at;
        bool wanted;
    } cases[] = {{{0.f, 0.f, -3.f}, true}, {{0.f, 0.f, -3.3f}, false}, {{0.f, 0.f, 3.f}, false}, {{-3.f, 0.f, 0.f}, false}};
    // Both distance and direction count: 3 m behind is wanted and 3.3 m is not, while 3 m ahead or
    // to the left is not wanted although it is just as near.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        Place({c.at});
        EXPECT_EQ(Controller().EnemyBehindWanted(), c.wanted);
    }
    // Without the radar upgrade the warning itself never shows.
    EXPECT_FALSE(View().ZombiesBehind->Owner().ActiveSelf());
}

TEST_F(HudRadarTest, TrackedObjectsTakeTheirSlotsAndFarOnesSitOnTheRim) {
    ASSERT_TRUE(built) << log.Text();
    engine::SceneObject& crate = engine::SceneObject::Create("Crate");
    // At four times the 10 m range, an enemy would be hidden here; a tracked object must stay
    // visible.
    crate.GetTransform().SetPosition({0.f, 0.f, 40.f});
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    engine::SceneObject& c = engine::SceneObject::Create("C");
    hud->RegisterRadarObject(&crate, Type::CarryObjectSource);
    // ProtectObject has two slots, which `a` and `b` fill. The third registration has to fail with
    // a log message and leave `c` untracked.
    hud->RegisterRadarObject(&a, Type::ProtectObject);
    hud->RegisterRadarObject(&b, Type::ProtectObject);
    log.Clear();
    hud->RegisterRadarObject(&c, Type::ProtectObject);
    EXPECT_TRUE(log.Contains("RegisterObject - can't find free sprite for type: ProtectObject")) << log.Text();
    EXPECT_FALSE(hud->IsRadarObject(&c, Type::ProtectObject));
    hud->UnregisterRadarObject(&c, Type::Target);  // never registered: nothing
    EXPECT_TRUE(hud->IsRadarObject(&a, Type::ProtectObject));

    // An update without enemies still places the tracked objects.
    Place({});
    ASSERT_TRUE(View().SpecialObjectShown(0));
    const Vector3 mark = View().specialObjects[0]->GetTransform().Position() - ViewCentre();
    EXPECT_NEAR(mark.x, 0.f, 0.01f);
    // The distance is clamped to the range, so 40 m gives the full ScreenRadius plus CenterRadius,
    // and the direction is kept.
    EXPECT_NEAR(mark.y, Controller().ScreenRadius() + Controller().CenterRadius(), 0.01f) << "on the rim, ahead";
    EXPECT_FALSE(View().SpecialObjectShown(2)) << "the target's slot is free";

    // A highlighted slot blinks between 0.4 and 1; unhighlighted the next update sets it to 1.
    hud->HighlightRadarObject(&a, true);
    EXPECT_TRUE(hud->IsRadarObjectHighlighted(&a));
    Step();
    // Slot 3 is the one `a` took when it was registered.
    EXPECT_NEAR(View().specialObjects[3]->GetColor().a, HudRadar::kBlinkAlpha, 1e-5f);
    hud->HighlightRadarObject(&a, false);
    Place({});
    EXPECT_NEAR(View().specialObjects[3]->GetColor().a, 1.f, 1e-5f);
    hud->UnregisterRadarObject(&crate, Type::CarryObjectSource);
    // Unregistering is followed by an update before the view is checked, since the update is what
    // redraws the slots.
    Place({});
    EXPECT_FALSE(View().SpecialObjectShown(0));
    // Clearing the log first ensures the message found comes from this call. The crate object
    // still exists, but it is no longer tracked and so cannot be highlighted.
    log.Clear();
    hud->HighlightRadarObject(&crate, true);
    EXPECT_TRUE(log.Contains("HighlightObject - can't find object: Crate")) << log.Text();
}

// PulseModifier is static and depends on time alone, so no scene is needed. The rows trace 0.5 at
// rest, a linear rise from 0.6 s to 1 at 1 s, a hold until 1.1 s and a fall back to 0.5 at 1.5 s.
// At 0.8 s, halfway up, the value is 0.75.
TEST(HudRadarPulse, BlipsBrightenWithThePulse) {
    const struct {
        float t, m;
    } cases[] = {{0.f, 0.5f}, {0.59f, 0.5f}, {0.8f, 0.75f}, {1.f, 1.f}, {1.1f, 1.f}, {1.3f, 0.75f}, {1.5f, 0.5f}, {1.9f, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(HudRadar::PulseModifier(c.t), c.m, 1e-5f) << c.t;
}

}  // namespace
