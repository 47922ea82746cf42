// The HUD hub over the mission's GUI scene: the controllers' four enable layers (the pause menu,
// the grab contest, the pad's idle controls, the tutorial), the phase-kept 100 ms and 200 ms
// ticks, Show in a cutscene, and what the hub passes on to its controllers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "HudHubFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlStates.h"
#include "game/core/Game.h"
#include "game/hud/Crosshair.h"
#include "game/hud/Hud.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/HudCrosshair.h"
#include "game/hud/HudRadar.h"

namespace {

using game::GuiHUD;
using test::HudHubTest;
using test::ProbeHudComponent;

TEST_F(HudHubTest, InitInitialisesEveryControllerAndShowsThoseVisibleOnStart) {
    ASSERT_TRUE(built) << log.Text();
    EXPECT_TRUE(hud->Initialised());
    EXPECT_FALSE(hud->IsHidden());
    for (int slot = 0; slot < GuiHUD::kHudComponentCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Slot(slot).IsEnabled());
        // The arena score shows only in arena play.
        EXPECT_EQ(Slot(slot).IsVisible(), slot != GuiHUD::kArena);
        if (Probe(slot) != nullptr) {
            EXPECT_EQ(Probe(slot)->inits, 1);
            EXPECT_TRUE(Probe(slot)->shown);
        }
    }
    ASSERT_NE(GuiHUD::hudCrosshair(), nullptr);
    ASSERT_NE(GuiHUD::hudRadar(), nullptr);
    EXPECT_EQ(hud->GetHudComponent(GuiHUD::kCrosshair), GuiHUD::hudCrosshair());
    EXPECT_EQ(hud->GetHudComponent(GuiHUD::kRadar), GuiHUD::hudRadar());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Each group switch turns its layer off for exactly its controllers and back on for them.
TEST_F(HudHubTest, LayersSwitchExactlyTheirControllers) {
    ASSERT_TRUE(built) << log.Text();
    engine::SceneObject& point = engine::SceneObject::Create("ContestHit");
    point.GetTransform().SetPosition({0.f, 1.6f, 3.f});
    const std::set<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const struct Case {
        const char* name;
        std::function<void()> off, on;
        std::set<int> slots;  // switched off
    } cases[] = {
        {"pause menu", [&] { hud->Hide(); }, [&] { hud->Show(); }, all},
        {"contest", [&] { StartContest({&point}); }, [&] { hud->StopContest(); },
         {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}},
        {"tutorial", [&] { hud->EnableControlsTutorial(false); }, [&] { hud->EnableControlsTutorial(true); },
         {4, 5, 1, 9, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.off();
        for (int slot = 0; slot < GuiHUD::kHudComponentCount; ++slot) {
            const bool off = c.slots.count(slot) != 0;
            EXPECT_EQ(Slot(slot).IsEnabled(), !off) << "slot " << slot;
            EXPECT_EQ(Slot(slot).IsVisible(), slot != GuiHUD::kArena) << "slot " << slot << " keeps its wish";
            if (Probe(slot) != nullptr) {
                EXPECT_EQ(Probe(slot)->shown, !off) << "slot " << slot;
            }
        }
        c.on();
        for (int slot = 0; slot < GuiHUD::kHudComponentCount; ++slot) {
            EXPECT_TRUE(Slot(slot).IsEnabled()) << "slot " << slot;
            if (Probe(slot) != nullptr) {
                EXPECT_TRUE(Probe(slot)->shown) << "slot " << slot;
            }
        }
    }
}

TEST_F(HudHubTest, AfterAContestControllersComeBackAsTheyWereUnlessAnotherLayerIsOff) {
    ASSERT_TRUE(built) << log.Text();
    engine::SceneObject& point = engine::SceneObject::Create("ContestHit");
    hud->GetHudComponent(GuiHUD::kMessages)->Show(false);
    hud->EnableControlsTutorial(false);
    StartContest({&point});
    EXPECT_TRUE(Slot(GuiHUD::kContest).IsEnabled());
    hud->StopContest();
    EXPECT_TRUE(Slot(GuiHUD::kMessages).IsEnabled());
    EXPECT_FALSE(Slot(GuiHUD::kMessages).IsVisible()) << "it was hidden before the contest";
    game::GUIBase_Pivot* messages = game::QVGuiManager::Instance()->GetPivot("Messages");
    ASSERT_NE(messages, nullptr);
    StepFrames(1);  // the queued layout changes apply
    EXPECT_FALSE(messages->GetLayout("Console")->IsVisible()) << "and its console stays hidden";
    EXPECT_TRUE(Slot(GuiHUD::kWeaponSelector).IsEnabled());
    EXPECT_TRUE(Slot(GuiHUD::kWeaponSelector).IsVisible());
    EXPECT_FALSE(Slot(GuiHUD::kActions).IsEnabled()) << "the tutorial still holds it";
    EXPECT_FALSE(Slot(GuiHUD::kCrosshair).IsEnabled());
    hud->EnableControlsTutorial(true);
    EXPECT_TRUE(Slot(GuiHUD::kActions).IsEnabled());
    EXPECT_TRUE(Slot(GuiHUD::kActions).IsVisible());
}

// A player whose touch scheme was last touched at a time the test sets.
class TouchedAt : public game::PlayerControlScheme {
public:
    void Update(game::PlayerControlStates& /*states*/) override {}
    float LastTouchControlTime() const override { return lastTouch; }
    float lastTouch = 0.f;
};

TEST_F(HudHubTest, WithAPadAndNoTouchForTenSecondsTheTouchControlsHide) {
    ASSERT_TRUE(built) << log.Text();
    engine::SceneObject::Create("Game").AddComponent<game::Game>();
    engine::SceneObject& playerObject = engine::SceneObject::Create("Player");
    playerObject.SetActive(false);  // its agent is not needed
    game::ComponentPlayer& player = playerObject.AddComponent<game::ComponentPlayer>();
    auto scheme = std::make_unique<TouchedAt>();
    TouchedAt* touch = scheme.get();
    player.Controls.TouchControls = std::move(scheme);
    game::Player::SetInstance(&player);
    touch->lastTouch = engine::Time::TimeSinceLevelLoad();
    const float touchedAt = touch->lastTouch;
    auto padControlsOn = [&] {
        return Slot(GuiHUD::kMoveControl).IsEnabled() && Slot(GuiHUD::kActions).IsEnabled() &&
               Slot(GuiHUD::kPause).IsEnabled();
    };

    // No pad: the controls stay however long nothing touches them.
    StepFrames(60 * 12);
    EXPECT_TRUE(padControlsOn());

    // With a pad (looked for at most every 15 s) and no touch for 10 s they go; the other
    // controllers stay.
    input->ConnectJoystick("Pad");
    touch->lastTouch = engine::Time::TimeSinceLevelLoad();
    StepFrames(60 * 16);
    EXPECT_FALSE(padControlsOn());
    EXPECT_TRUE(Slot(GuiHUD::kMoveControl).IsVisible()) << "it keeps wanting to be shown";
    EXPECT_TRUE(Slot(GuiHUD::kCrosshair).IsEnabled());
    EXPECT_TRUE(Slot(GuiHUD::kIndicators).IsEnabled());

    // A touch brings them back on the next frame, and they go again 10 s later.
    touch->lastTouch = engine::Time::TimeSinceLevelLoad();
    Step();
    EXPECT_TRUE(padControlsOn());
    StepFrames(60 * 9);
    EXPECT_TRUE(padControlsOn());
    StepFrames(60 * 2);
    EXPECT_FALSE(padControlsOn());
    EXPECT_GT(touch->lastTouch, touchedAt);
    game::Player::ClearInstance();
}

TEST_F(HudHubTest, TicksAtSixtyFramesASecondKeepTheirMeanPeriodAndRestartAfterAStall) {
    ASSERT_TRUE(built) << log.Text();
    const ProbeHudComponent& probe = PutProbe(GuiHUD::kMessages);
    const int frames = 600;
    for (int i = 0; i < frames; ++i) Refresh(1.f / 60.f);
    EXPECT_EQ(probe.frames, frames);
    const struct {
        const std::vector<float>& ticks;
        float period;
        std::set<int> gaps;  // frames between two ticks
        // A tick a frame late makes the next due a frame early: the period falls on a frame
        // boundary at 60 frames a second, so a gap one frame short of the period may follow.
    } ticks[] = {{probe.ticks100, 0.1f, {5, 6, 7}}, {probe.ticks200, 0.2f, {11, 12, 13}}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.period);
        ASSERT_GE(tick.ticks.size(), 10u);
        EXPECT_NEAR(tick.ticks.front(), 1.f / 60.f, 1e-6f) << "both ticks run on the first refreshed frame";
        for (size_t i = 1; i < tick.ticks.size(); ++i) {
            const int gap = static_cast<int>(std::lround((tick.ticks[i] - tick.ticks[i - 1]) * 60.f));
            EXPECT_TRUE(tick.gaps.count(gap) != 0) << "gap of " << gap << " frames before tick " << i;
        }
        const float mean = (tick.ticks.back() - tick.ticks.front()) / static_cast<float>(tick.ticks.size() - 1);
        EXPECT_NEAR(mean, tick.period, 0.002f);
    }

    // A stall of half a second: the ticks run at once and keep time from there.
    const size_t before = probe.ticks100.size();
    Refresh(0.5f);
    const float stall = now;
    ASSERT_EQ(probe.ticks100.size(), before + 1);
    EXPECT_FLOAT_EQ(hud->Last100msUpdate(), stall);
    for (int i = 0; i < 30; ++i) Refresh(1.f / 60.f);
    ASSERT_GE(probe.ticks100.size(), before + 2);
    EXPECT_GT(probe.ticks100[before + 1] - stall, 0.1f);
    EXPECT_LT(probe.ticks100[before + 1] - stall, 0.1f + 1.f / 60.f + 1e-4f);
}

TEST_F(HudHubTest, WhileHiddenNothingRefreshesAndTheStampsWait) {
    ASSERT_TRUE(built) << log.Text();
    const ProbeHudComponent& probe = PutProbe(GuiHUD::kMessages);
    Refresh(1.f / 60.f);
    const float stamp = hud->Last100msUpdate();
    hud->Hide();
    for (int i = 0; i < 30; ++i) Refresh(1.f / 60.f);
    EXPECT_EQ(probe.frames, 1);
    EXPECT_EQ(probe.ticks100.size(), 1u);
    EXPECT_FLOAT_EQ(hud->Last100msUpdate(), stamp);
    hud->Show();
    Refresh(1.f / 60.f);
    EXPECT_EQ(probe.frames, 2);
    EXPECT_EQ(probe.ticks100.size(), 2u) << "the tick whose period passed runs on the first frame shown again";
    EXPECT_EQ(probe.ticks200.size(), 2u);
}

TEST_F(HudHubTest, ShowIsRefusedDuringACutscene) {
    ASSERT_TRUE(built) << log.Text();
    PutProbe(GuiHUD::kMessages);
    hud->PlayCutsceneBegin();
    hud->Hide();
    hud->Show();
    EXPECT_TRUE(hud->IsHidden());
    EXPECT_FALSE(Slot(GuiHUD::kIndicators).IsEnabled());
    EXPECT_FALSE(Probe(GuiHUD::kMessages)->shown);
    hud->PlayCutsceneEnd();
    hud->Show();
    EXPECT_FALSE(hud->IsHidden());
    EXPECT_TRUE(Probe(GuiHUD::kMessages)->shown);

    // A reset after a checkpoint reload ends a cutscene too and resets every controller.
    auto probe = std::make_unique<ProbeHudComponent>();
    const ProbeHudComponent& resetProbe = *probe;
    hud->SetHudComponent(GuiHUD::kTutorial, std::move(probe));
    hud->PlayCutsceneBegin();
    hud->Hide();
    hud->Reset();
    hud->Show();
    EXPECT_FALSE(hud->IsHidden());
    EXPECT_EQ(resetProbe.resets, 1);
}

TEST_F(HudHubTest, ActionsReachEveryControllerAndAHitRaisesTheCrosshairsMarks) {
    ASSERT_TRUE(built) << log.Text();
    hud->HandleAction(nullptr);
    for (const ProbeHudComponent* probe : probes) {
        if (probe != nullptr) {
            EXPECT_EQ(probe->actions, 1);
        }
    }
    game::Crosshair* view = game::Hud::Instance()->Crosshair.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->HitLeftUp->Owner().ActiveSelf());
    hud->OnAgentHit(nullptr, game::E_BodyPart::Head, false);
    EXPECT_TRUE(GuiHUD::hudCrosshair()->HitMarkUp());
    EXPECT_TRUE(view->HitLeftUp->Owner().ActiveSelf());
    EXPECT_TRUE(view->HitRightDown->Owner().ActiveSelf());
    EXPECT_EQ(hud->AgentHits().size(), 1u);
}

}  // namespace
