// The HUD's indicators on the engine-UI view, driven by the player's health, the mission's money and
// the objectives' calls: segments filled, shaken and pulsed; the critical overlay's flash and
// blink; the money count; the counter's number and time; the shields' percentages and blink; the
// repair icon over several repaired objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudViewFixture.h"
#include "game/foundation/Log.h"
#include "game/hud/HudIndicators.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using game::HudIndicators;

// Frame counts in these tests turn into time through this step: 18 frames are 0.3 s and 102 frames
// are 1.7 s.
constexpr float kFrame = 1.f / 60.f;

// Runs a HudIndicators against the fixture's view and steps its clock by hand through Frames. Mind
// the two similar names: `indicators_` is the component under test, `indicators` is the view it
// draws on. Tests change health, money or shields, step some frames, then compare the component's
// state with what the view shows.
class HudIndicatorsTest : public test::HudViewTest {
protected:
    // The player and the health of 60 come before Init and the first frame, so the tests start
    // with three full segments and no hit running.
    HudIndicatorsTest() {
        Spawn();
        SetHealth(60.f);
        indicators_.Init();
        indicators_.Show(true);
        Frames(1);  // the segments are built on the first frame with a player
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) indicators_.LateUpdate(dt);
    }
    // A slot and its filling are switched separately: the filling is the image's own object, the
    // slot is its parent. An empty segment within the maximum has its slot on and its filling off.
    bool FullActive(int i) const { return Active(indicators->FullImage(i)); }
    bool SlotActive(int i) const { return ParentActive(indicators->FullImage(i)); }
    float FullColour(int i) const { return indicators->FullImage(i)->GetColor().r; }
    engine::SceneObject& Object(const std::string& name) { return engine::SceneObject::Create(name); }
    // Relies on the shield's child order: the image is child 0 and the text child 1. Any slot
    // other than 0 reads Shield2.
    std::string ShieldText(int slot) const {
        const engine::SceneObject* shield = (slot == 0 ? indicators->Shield1 : indicators->Shield2).Get();
        return shield->GetTransform().Children()[1]->Owner().GetComponent<engine::Text>()->GetText();
    }

    HudIndicators indicators_;
};

TEST_F(HudIndicatorsTest, AHitToFortyFiveOfSixtyLeavesAQuarterOfTheThirdSegmentAndShakesAndFlashes) {
    EXPECT_TRUE(indicators_.HealthInitialized());
    // A segment holds 20 health here, so 60 gives 3 of the 8 slots.
    ASSERT_EQ(indicators_.HealthSegmentsBuilt(), 3);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SlotActive(i), i < 3) << i;
    EXPECT_FALSE(Active(indicators->HealthCritical.Get())) << "three full segments, no hit";

    // 45 is two full segments of 20 plus 5, and 5 / 20 = 0.25 for the third. A partly filled
    // segment still counts, so the actual number stays 3.
    SetHealth(45.f);
    Frames(1);
    EXPECT_EQ(indicators_.ActualHealthSegments(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(FullActive(i)) << i;
    EXPECT_FLOAT_EQ(indicators_.SegmentValue(2), 0.25f);
    EXPECT_FLOAT_EQ(FullColour(2), 0.25f);
    EXPECT_FLOAT_EQ(indicators_.SegmentValue(1), 1.f);
    // A timer below 0.4 means the animation is running. All three segments shake, including the
    // two that lost nothing.
    for (int i = 0; i < 3; ++i) EXPECT_LT(indicators_.Animator(i).decreaseTimer, 0.4f) << "segment " << i << " shakes";
    // The shake moves the background off its place, and puts it back when it ends.
    Frames(3);
    const engine::Image* bg = indicators->BgImage(0);
    EXPECT_NE(bg->GetTransform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(Active(indicators->HealthCritical.Get())) << "the flash runs whatever the health";
    EXPECT_GT(indicators_.HealthCriticalAlpha(), 0.f);
    // With the 4 frames already played this makes 74 frames, about 1.23 s, so both the shake and
    // the flash have ended.
    Frames(70);  // past 1.15 s
    EXPECT_EQ(bg->GetTransform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_LT(indicators_.HealthHitTimer(), 0.f);
    EXPECT_FALSE(Active(indicators->HealthCritical.Get()));
}

TEST_F(HudIndicatorsTest, TheOverlayBlinksAtTwoSegmentsOrFewerWithoutAHit) {
    struct Case {
        float health;
        bool blinks;
        float peak;
    };
    // The segment count rounds up: 41 / 20 gives 3 segments and no blink, 40 and 21 give 2 with a
    // peak of 0.35, 20 and 5 give 1 with a peak of 0.5.
    for (const Case& c : std::vector<Case>{{41.f, false, 0.f}, {40.f, true, 0.35f}, {21.f, true, 0.35f},
                                           {20.f, true, 0.5f}, {5.f, true, 0.5f}}) {
        // A new component for each case, initialised after the health is set, sees no drop from
        // the previous case. With a reused one the hit flash would mix with the blink.
        HudIndicators fresh;
        SetHealth(c.health);
        fresh.Init();
        fresh.Show(true);
        // The alpha changes through the cycle, so the peak is gathered over all its frames instead
        // of being read at one moment.
        float highest = 0.f;
        for (int i = 0; i < 102; ++i) {  // 1.7 s, one cycle
            fresh.LateUpdate(kFrame);
            highest = std::max(highest, fresh.HealthCriticalAlpha());
        }
        EXPECT_EQ(fresh.HealthCriticalShown(), c.blinks) << c.health;
        if (c.blinks) {
            EXPECT_NEAR(highest, c.peak, 0.01f) << c.health;
        }
    }
}

TEST_F(HudIndicatorsTest, HealthComingBackFillsAndPulsesWithoutPartialSegments) {
    SetHealth(30.f);
    // 80 frames, about 1.33 s, let the effects of the hit run out before health rises. 30 health
    // leaves segment 1 at 10 / 20 = 0.5 and segment 2 empty.
    Frames(80);
    ASSERT_FLOAT_EQ(indicators_.SegmentValue(1), 0.5f);
    EXPECT_FALSE(FullActive(2));
    // 50 / 20 is 2.5, yet the third segment must show full: a rise fills whole segments, while a
    // hit leaves a partial one.
    SetHealth(50.f);
    Frames(1);
    EXPECT_FLOAT_EQ(indicators_.SegmentValue(1), 1.f);
    EXPECT_FLOAT_EQ(indicators_.SegmentValue(2), 1.f);
    EXPECT_TRUE(FullActive(2));
    EXPECT_LT(indicators_.Animator(1).increaseTimer, 0.4f) << "the half segment pulses";
    EXPECT_LT(indicators_.Animator(2).increaseTimer, 0.4f) << "the new segment pulses";
    EXPECT_GE(indicators_.Animator(0).increaseTimer, 0.4f) << "a full segment does not";
    // The pulse enlarges the filling; the later check makes sure that its scale returns to exactly
    // 1.
    Frames(3);
    EXPECT_GT(indicators->FullImage(2)->GetTransform().LocalScale().x, 1.f);
    Frames(60);
    EXPECT_FLOAT_EQ(indicators->FullImage(2)->GetTransform().LocalScale().x, 1.f);
}

TEST_F(HudIndicatorsTest, AMaximumPastEightSegmentsSharesEightAndANewMaximumRebuilds) {
    struct Case {
        float health, maxHealth;
        int built, filled;
    };
    // Up to 160 a segment is worth 20 and their number grows; beyond that eight segments share the
    // maximum, so 200 gives 25 each and 100 fills 4. The cases run in order on one component, so
    // each also tests the change from the maximum before it, and the last one must hide slots 5 to
    // 7 again.
    for (const Case& c : std::vector<Case>{{60.f, 60.f, 3, 3},
                                           {160.f, 160.f, 8, 8},
                                           {200.f, 200.f, 8, 8},
                                           {100.f, 200.f, 8, 4},   // 25 a segment
                                           {240.f, 240.f, 8, 8},
                                           {80.f, 100.f, 5, 4}}) {  // fewer again: slots hidden
        SetHealth(c.health, c.maxHealth);
        Frames(1);
        EXPECT_EQ(indicators_.HealthSegmentsBuilt(), c.built) << c.maxHealth;
        EXPECT_EQ(indicators_.ActualHealthSegments(), c.filled) << c.health << " of " << c.maxHealth;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(SlotActive(i), i < c.built) << c.maxHealth << " slot " << i;
            EXPECT_EQ(FullActive(i), i < c.filled) << c.health << " filling " << i;
        }
    }
}

TEST_F(HudIndicatorsTest, MoneyCountsUpToTheMissionsMoneyWithinAQuarterSecond) {
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    record.AddRoundMoney(100);
    int last = 0;
    int frames = 0;
    // The limit of 100 frames keeps a count that never arrives from looping forever. Inside the
    // loop the value may neither fall nor pass the target.
    while (indicators_.Money().CurrentMoney != 100 && frames < 100) {
        Frames(1);
        ++frames;
        EXPECT_GE(indicators_.Money().CurrentMoney, last);
        EXPECT_LE(indicators_.Money().CurrentMoney, 100);
        last = indicators_.Money().CurrentMoney;
    }
    // A quarter second is 15 frames, so the bound leaves one to spare.
    EXPECT_LE(frames, 16) << "a quarter second at 60 frames a second";
    EXPECT_EQ(indicators->Money->GetText(), "100");
    // A second change during a count restarts it from the value shown.
    record.AddRoundMoney(50);
    Frames(3);
    const int shown = indicators_.Money().CurrentMoney;
    EXPECT_GT(shown, 100);
    record.AddRoundMoney(50);
    // Checked with no frame in between: the change of money itself must reset the progress, not
    // the next update.
    EXPECT_FLOAT_EQ(indicators_.Money().m_Progress, 0.f);
    // 100 + 50 + 50 = 200, reached within one full count from the restart although the previous
    // count was cut short.
    Frames(16);
    EXPECT_EQ(indicators->Money->GetText(), "200");
}

TEST_F(HudIndicatorsTest, TheCounterShowsNumbersAndTimesRoundedToWholeSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Rounding comes before the split into minutes, so 59.6 becomes 60 and reads 1:00, never 0:60.
    // Seconds are padded to two digits, minutes are not, and a negative time shows as zero.
    for (const Case& c : std::vector<Case>{{9.f, "0:09"}, {59.4f, "0:59"}, {59.6f, "1:00"}, {75.f, "1:15"},
                                           {600.f, "10:00"}, {-3.f, "0:00"}}) {
        indicators_.SetCounterTime(c.seconds);
        EXPECT_EQ(indicators_.CounterText(), c.text) << c.seconds;
        EXPECT_EQ(indicators->counter->GetText(), c.text) << c.seconds;
    }
    indicators_.SetCounter(12);
    EXPECT_EQ(indicators->counter->GetText(), "12");

    // The mission type shows with the counter, and only then.
    indicators_.SetMissionType(game::E_MissionType::KillZombies);
    // The type set while the counter is hidden is remembered but shows nothing until
    // ShowCounter(true).
    EXPECT_FALSE(ParentActive(indicators->counter.Get()));
    indicators_.ShowCounter(true);
    EXPECT_TRUE(ParentActive(indicators->counter.Get()));
    EXPECT_TRUE(Active(indicators->KillAllZombies.Get()));
    EXPECT_FALSE(Active(indicators->TimeDefense.Get()));
    indicators_.ShowCounter(false);
    EXPECT_FALSE(ParentActive(indicators->counter.Get()));
    EXPECT_FALSE(Active(indicators->KillAllZombies.Get()));
}

TEST_F(HudIndicatorsTest, ShieldsShowWholePercentsOfTheRoundedHealth) {
    // The log checks below need this group on. The switch is static and outlives the fixture, so
    // the test turns it off again at its end.
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    EXPECT_EQ(HudIndicators::ShieldPercent(0.3f), 30) << "0.3 in floats is a hair above";
    struct Case {
        float hp;
        const char* text;
    };
    engine::SceneObject& a = Object("CrateA");
    indicators_.RegisterObjectHP(&a);
    EXPECT_TRUE(Active(indicators->Shield1.Get()));
    EXPECT_FALSE(Active(indicators->Shield2.Get()));
    // Percentages round up, so 0.301 reads 31% and 0.001 still reads 1%. A tiny excess is dropped
    // first: otherwise 0.3f, slightly above 0.3, would read 31%, and 0.00001 would read 1% instead
    // of 0%. Negative health reads 0%.
    for (const Case& c : std::vector<Case>{{1.f, "100%"}, {0.3f, "30%"}, {0.29f, "29%"}, {0.301f, "31%"},
                                           {0.001f, "1%"}, {0.00001f, "0%"}, {0.f, "0%"}, {-0.5f, "0%"}}) {
        indicators_.SetObjectHP(&a, c.hp, false);
        EXPECT_EQ(ShieldText(0), c.text) << c.hp;
    }
    // The highlight blinks the shield's image between half and full alpha.
    const engine::Image* icon = indicators->Shield1->GetTransform().Children()[0]->Owner().GetComponent<engine::Image>();
    indicators_.SetObjectHP(&a, 0.2f, true);
    // The half alpha is there at once, before any frame has run.
    EXPECT_FLOAT_EQ(icon->GetColor().a, 0.5f);
    Frames(20);  // a third of a second
    EXPECT_FLOAT_EQ(icon->GetColor().a, 1.f);
    indicators_.SetObjectHP(&a, 0.2f, false);
    Frames(20);
    EXPECT_FLOAT_EQ(icon->GetColor().a, 1.f) << "stopping keeps the last alpha";

    engine::SceneObject& b = Object("CrateB");
    engine::SceneObject& c = Object("CrateC");
    indicators_.RegisterObjectHP(&b);
    EXPECT_TRUE(Active(indicators->Shield2.Get()));
    // There are two shield slots, so a third object is reported and not stored. Setting its health
    // afterwards logs a message too and must not touch the slots of the others.
    indicators_.RegisterObjectHP(&c);
    EXPECT_TRUE(log.Contains("RegisterObjectHP - can't find free sprite for object: CrateC")) << log.Text();
    EXPECT_EQ(indicators_.FindObjectHP(&c), nullptr);
    indicators_.SetObjectHP(&c, 0.5f, false);
    EXPECT_TRUE(log.Contains("Unregistered 'ObjectHP' object: CrateC"));
    // Freeing the first slot lets CrateC in, and it takes that slot while CrateB keeps the second.
    indicators_.UnregisterObjectHP(&a);
    EXPECT_FALSE(Active(indicators->Shield1.Get()));
    indicators_.RegisterObjectHP(&c);
    EXPECT_EQ(indicators_.FindObjectHP(&c), &indicators_.Slot(0));
    game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
}

TEST_F(HudIndicatorsTest, TheRepairIconStaysWhileAnyObjectIsRepairedAndGoesWithItsObject) {
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    engine::SceneObject& c = Object("C");
    indicators_.RegisterObjectHP(&a);
    indicators_.RegisterObjectHP(&b);
    const engine::Image* repair = indicators->Repair.Get();
    // One icon serves both slots. It starts in the dim half of its blink at 0.33.
    indicators_.ShowRepairIndicator(&a, true);
    EXPECT_TRUE(Active(repair));
    EXPECT_FLOAT_EQ(repair->GetColor().a, 0.33f);
    Frames(18);  // 0.3 s: the second half of the blink
    EXPECT_FLOAT_EQ(repair->GetColor().a, 0.66f);
    // Repairs overlap here: b starts before a stops, so the icon may go only when the last
    // repairing object is done.
    indicators_.ShowRepairIndicator(&b, true);
    indicators_.ShowRepairIndicator(&a, false);
    EXPECT_TRUE(Active(repair)) << "b is still repaired";
    indicators_.ShowRepairIndicator(&b, false);
    EXPECT_FALSE(Active(repair));

    // An object that leaves while repaired takes its repair along; its slot's next object starts
    // unrepaired.
    indicators_.ShowRepairIndicator(&a, true);
    ASSERT_TRUE(Active(repair));
    // Unregistering must end the repair as well, since no ShowRepairIndicator(&a, false) follows.
    indicators_.UnregisterObjectHP(&a);
    EXPECT_FALSE(Active(repair));
    EXPECT_FALSE(indicators_.RepairIndicatorShown());
    indicators_.RegisterObjectHP(&c);
    // c takes the slot that a left, so a flag left over from a would show up here.
    EXPECT_FALSE(indicators_.FindObjectHP(&c)->repairing);
    // Turning b on and off again proves that nothing of a's repair is still counted; otherwise the
    // icon would stay.
    indicators_.ShowRepairIndicator(&b, true);
    indicators_.ShowRepairIndicator(&b, false);
    EXPECT_FALSE(Active(repair));
}

TEST_F(HudIndicatorsTest, HidingTheComponentHidesTheViewAndKeepsItsState) {
    engine::SceneObject& a = Object("A");
    indicators_.RegisterObjectHP(&a);
    indicators_.SetMissionType(game::E_MissionType::TimeDefense);
    indicators_.ShowCounter(true);
    // Switching off one layer is enough to hide the view. Shield, counter and mission type were
    // set before, and must return with the layer without being set again.
    indicators_.Enable(game::HudComponent::EnableLayer::IngameMenu, false);
    EXPECT_FALSE(Active(indicators));
    EXPECT_FALSE(Active(indicators->Shield1.Get()));
    indicators_.Enable(game::HudComponent::EnableLayer::IngameMenu, true);
    EXPECT_TRUE(Active(indicators));
    EXPECT_TRUE(Active(indicators->Shield1.Get()));
    EXPECT_TRUE(Active(indicators->TimeDefense.Get()));
    EXPECT_TRUE(ParentActive(indicators->Money.Get()));
}

// The body does nothing but read the log, because the fixture's setup has already run the
// component's Init and first frame.
TEST_F(HudIndicatorsTest, WithoutTheOwnGuiLayoutTheLookUpIsReported) {
    EXPECT_TRUE(log.Contains("'MainHUD' not found!!! Assert should come now")) << log.Text();
}

}  // namespace
