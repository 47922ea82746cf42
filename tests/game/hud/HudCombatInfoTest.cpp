// The combat info on the shipped mission GUI: a series of hits counted until 5 s of level time pass
// without one, the counter's cap, the icons of torn-off parts with their pop, the rank notice with
// its gold, and a HUD scene without its main pivot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudHubFixture.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Number.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/CombatInfo.h"
#include "game/hud/Hud.h"
#include "game/hud/HudCombatInfo.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::E_BodyPart;
using game::GuiHUD;
using game::HudCombatInfo;
using Part = HudCombatInfo::E_MessageType;

// A power of two, so float sums of steps stay exact and the checks one frame before and at a limit
// hit the intended frame: 0.5 s is exactly 32 frames.
constexpr float kStep = 1.f / 64.f;  // seconds

// Hits go in through the hub or straight into the controller, and each outcome is read back from
// the engine-UI view, the controller's own-GUI data, or both. The accessors dereference without a
// check, so each test calls Start() first.
class HudCombatInfoTest : public test::HudHubTest {
protected:
    HudCombatInfo& Info() const { return *GuiHUD::hudCombatInfo(); }
    game::CombatInfo& View() const { return *game::Hud::Instance()->CombatInfo.Get(); }
    // Rounds to whole frames, so a time that is no multiple of 1/64 s shifts a little: 0.2 s is
    // 12.8 steps and runs 13 frames, 0.203 s.
    void Run(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kStep)), kStep); }
    // The digits the view shows, read back from their sprites.
    std::string ShownNumber() const {
        // Rebuilds the text by comparing each digit image with the ten digit sprites. An active
        // image that matches none of them adds no character, so a wrong sprite shows up as a
        // shorter string.
        std::string shown;
        const game::EUISpriteManager* sprites = game::EUISpriteManager::Instance();
        for (const engine::Ref<engine::Image>& image : View().num) {
            // Unused places are switched off rather than set to zero, so a count of 1 reads "1"
            // and not "001".
            if (!image->Owner().ActiveSelf()) continue;
            for (char c = '0'; c <= '9'; ++c)
                if (sprites != nullptr && image->GetSprite() == sprites->GetHudSprite(std::string("Digit") + c))
                    shown += c;
        }
        return shown;
    }
    // The counter is two objects, the Hits image and its number; both have to be on.
    bool CounterShown() const { return View().Hits->Owner().ActiveSelf() && View().HitsNumber->ActiveSelf(); }
    // The checks go from the outside in: the controller pointer is tested before Info()
    // dereferences it, and the view pointer before View() does.
    void Start() {
        ASSERT_TRUE(built) << log.Text();
        ASSERT_NE(GuiHUD::hudCombatInfo(), nullptr);
        ASSERT_TRUE(Info().Built()) << log.Text();
        ASSERT_NE(game::Hud::Instance()->CombatInfo.Get(), nullptr) << "the shipped HUD holds the view";
        // Three digit images set the largest number the view can show, 999.
        ASSERT_EQ(View().num.size(), 3u);
    }
};

TEST_F(HudCombatInfoTest, HitsOneSecondApartCountOnAndTheSeriesEndsFiveSecondsAfterTheLast) {
    Start();
    EXPECT_FALSE(CounterShown());
    // Each pass lasts one second, well inside the 5 s limit, so the count goes on from hit to hit.
    for (int hit = 1; hit <= 3; ++hit) {
        hud->OnAgentHit(nullptr, E_BodyPart::Body, false);
        EXPECT_EQ(ShownNumber(), std::to_string(hit));
        EXPECT_EQ(Info().HitInfo().m_HitsNumber->Value(), hit) << "the own-GUI number follows";
        EXPECT_TRUE(CounterShown());
        // 1/7 s becomes 9 frames and the rest of the second 55, together 64, so the next hit comes
        // exactly one second after this one.
        Run(1.f / 7.f);  // the pop's top: 1.5 times the size
        EXPECT_NEAR(View().Hits->GetTransform().LocalScale().x, Info().HitInfo().m_BaseScaleHit.x * 1.5f, 1e-3f);
        Run(1.f - 1.f / 7.f);
        EXPECT_NEAR(View().Hits->GetTransform().LocalScale().x, Info().HitInfo().m_BaseScaleHit.x, 1e-3f)
            << "back to its size after 2/7 s";
    }
    // The loop already ran one second after the third hit. 3.9 s adds 250 frames, giving about
    // 4.91 s; the 0.2 s below adds 13 more, giving about 5.11 s, just over the limit.
    Run(3.9f);
    EXPECT_TRUE(CounterShown()) << "4.9 s after the third hit";
    Run(0.2f);
    EXPECT_FALSE(CounterShown()) << "5 s after the third hit";
    hud->OnAgentHit(nullptr, E_BodyPart::Head, false);
    EXPECT_EQ(ShownNumber(), "1") << "a new series";
}

TEST_F(HudCombatInfoTest, TheThousandthHitOfASeriesStillReads999) {
    Start();
    // Calls the controller directly and runs no frame between hits, so no level time passes and
    // the series cannot end on the way to 1000.
    for (int hit = 0; hit < 1000; ++hit) Info().ShowHit();
    // Only the display is capped: the count itself goes on to 1000 while the view and the own-GUI
    // number both stop at 999.
    EXPECT_EQ(Info().HitInfo().Count, 1000);
    EXPECT_EQ(ShownNumber(), "999");
    EXPECT_EQ(Info().HitInfo().m_HitsNumber->Value(), 999);
}

TEST_F(HudCombatInfoTest, ATornOffPartPopsItsIconForItsTimeThenHides) {
    Start();
    struct Case {
        E_BodyPart part;
        Part icon;
        float seconds;  // the icon's life
    };
    // Limbs share an icon whichever side is hit and live half as long as the head and the body.
    const std::vector<Case> cases = {{E_BodyPart::LeftLeg, Part::Leg, 0.5f},
                                     {E_BodyPart::RightArm, Part::Arm, 0.5f},
                                     {E_BodyPart::Head, Part::Head, 1.f},
                                     {E_BodyPart::Body, Part::Body, 1.f}};
    for (const Case& c : cases) {
        // Held by reference, so the later checks see the message change as frames run.
        const HudCombatInfo::Message& icon = *Info().Icon(c.icon);
        engine::Image& image = *icon.img.Get();
        // The last argument tells whether the hit removed the part; the same hit is sent with both
        // values to show that it alone decides about the icon.
        hud->OnAgentHit(nullptr, c.part, false);
        EXPECT_FALSE(icon.IsVisible) << "a hit that removes nothing shows no icon";
        hud->OnAgentHit(nullptr, c.part, true);
        EXPECT_TRUE(image.Owner().ActiveSelf());
        // The pop peaks at half the icon's life: 16 frames for a limb, 32 for the head or body,
        // both exact.
        Run(c.seconds / 2.f);
        EXPECT_NEAR(image.GetTransform().LocalScale().x, icon.m_BaseScale.x * 1.7f, 1e-3f) << "the top of the pop";
        EXPECT_FLOAT_EQ(image.GetColor().a, 1.f) << "1.3 shows as full";
        EXPECT_FALSE(icon.m_Widget->IsVisible()) << "the view draws the icon";
        // Stops one frame short of the end, so the single step that follows pins the hiding to its
        // exact frame.
        Run(c.seconds / 2.f - kStep);
        EXPECT_TRUE(image.Owner().ActiveSelf()) << "just before its end";
        Run(kStep);
        EXPECT_FALSE(image.Owner().ActiveSelf()) << "hidden after " << c.seconds << " s";
        // The size is put back on hiding, not left at the pop's last value.
        EXPECT_EQ(image.GetTransform().LocalScale(), icon.m_BaseScale);
    }
}

TEST_F(HudCombatInfoTest, EachNewRankShowsTheNoticeAgainAndGivesOneGold) {
    Start();
    engine::SceneObject::Create("Game").AddComponent<game::Game>();
    Run(kStep);     // the game starts and loads its record
    Info().Init();  // now with the record to listen to
    game::PlayerPersistantInfo& record = game::Game::Instance()->PlayerPersistentInfo();
    // Read after the record is loaded; the checks below compare with this amount, so they hold for
    // whatever gold the record starts with.
    const int gold = record.gold();
    const HudCombatInfo::RankNotify& notice = Info().RankInfo();
    // Fires the event directly without raising the rank, so the text is compared with the rank the
    // record has now.
    record.OnRankChanged.Invoke();
    ASSERT_TRUE(notice.IsVisible);
    EXPECT_EQ(notice.m_Text->GetText(), "Rank " + std::to_string(record.rank()) + " reached!");
    EXPECT_EQ(record.gold(), gold + 1);
    Run(1.f);
    EXPECT_NEAR(notice.m_Parent->m_FadeAlpha, 1.f, 1e-3f);
    // The second event comes while the first notice is still up, at full alpha.
    record.OnRankChanged.Invoke();
    EXPECT_EQ(record.gold(), gold + 2);
    Run(kStep);
    // After one frame the alpha is near zero again, which tells a restarted fade-in from a notice
    // that merely stays up.
    EXPECT_LT(notice.m_Parent->m_FadeAlpha, 0.1f) << "the notice starts again";
    Run(2.f);
    EXPECT_FALSE(notice.IsVisible);
    EXPECT_FALSE(notice.m_Parent->IsVisible());
}

TEST_F(HudCombatInfoTest, AHiddenHudHidesTheRunningPopUpsAndShowsThemAgain) {
    Start();
    // One removing hit starts both pop-ups, the hit counter and the head icon.
    hud->OnAgentHit(nullptr, E_BodyPart::Head, true);
    engine::Image& head = *Info().Icon(Part::Head)->img.Get();
    // No frame runs between Hide and Show, so the pop-ups' timers stand still and both have to
    // come back.
    hud->Hide();
    EXPECT_FALSE(head.Owner().ActiveSelf());
    EXPECT_FALSE(CounterShown());
    hud->Show();
    EXPECT_TRUE(head.Owner().ActiveSelf());
    EXPECT_TRUE(CounterShown());
}

// A plain test without the hub fixture: no GUI scene is built, so Init finds no pivot.
TEST(HudCombatInfoWithoutMainPivot, LogsTheMissingPivotAndIgnoresHits) {
    // Made before Init so that it catches the message logged there.
    engine::LogCapture log;
    HudCombatInfo info;
    info.Init();
    EXPECT_FALSE(info.Built());
    EXPECT_TRUE(log.Contains("'MainHUD' not found!!! Assert should come now")) << log.Text();
    // From here each entry point is called on the unbuilt controller; none may touch the missing
    // widgets, and the count stays 0.
    info.ShowHit();
    info.OnAgentHit(E_BodyPart::Head, true);
    info.ShowNewRank();
    info.ShowAchievement("none");
    info.LateUpdate(1.f);
    info.ShowWidgets(true);
    EXPECT_EQ(info.HitInfo().Count, 0);
}

}  // namespace
