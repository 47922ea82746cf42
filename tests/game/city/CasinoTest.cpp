// The casino: its rules (win or loss, prizes, cooldowns, chips), its keys in the city document, and
// the slot machine's lines and timings, in a small city built in the test with seeded random
// sources.

#include <gtest/gtest.h>

#include <set>

#include "CityControllerFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/city/CasinoGui.h"
#include "game/city/CasinoSlotMachine.h"
#include "game/core/DataFileJSON.h"
#include "game/core/GameSaveLoadUtl.h"

namespace {

using game::Casino;
using Symbols = game::CasinoSlotMachine::Symbols;

constexpr float kFrame = 1.f / 60.f;  // seconds
constexpr float kReelsClip = 1.f;     // seconds of the test machine's reels' clip
constexpr float kWinSound = 3.f;      // seconds
constexpr float kLoseSound = 1.f;     // seconds

class CasinoTest : public test::CityControllerTest {
protected:
    CasinoTest() {
        // The engine's shared random source is seeded before anything is built and the casino's
        // own after BootCity. With both fixed, the drawn prizes and the win counts repeat from run
        // to run.
        engine::Random::Seed(7);
        BuildMachine();
        BootCity();
        casino->SeedRandom(11);
        // Whatever the boot logged is dropped, so a later ErrorCount sees only what the test
        // itself caused.
        log.Clear();
    }

    // "slot_machine" with its nine cells, three blur strips, the reels' clip and two sounds.
    void BuildMachine() {
        engine::SceneObject& machine = engine::SceneObject::Create("slot_machine");
        engine::SceneObject& reels = engine::SceneObject::Create("slot_machine_SYMBOLS");
        reels.GetTransform().SetParent(&machine.GetTransform(), false);
        engine::Animation& anim = reels.AddComponent<engine::Animation>();
        anim.SetClip(engine::AnimationClip::Create("reels", kReelsClip));
        for (const char* reel : {"A", "B", "C"}) {
            for (int i = 1; i <= 3; ++i) {
                // Cell names are the reel letter and a row from 1 to 3, so reel "B" with i = 2
                // gives "B_02".
                engine::SceneObject& cell = engine::SceneObject::Create(std::string(reel) + "_0" + std::to_string(i));
                cell.GetTransform().SetParent(&reels.GetTransform(), false);
            }
            engine::SceneObject& blur = engine::SceneObject::Create(std::string("X_BLUR_") + reel);
            blur.GetTransform().SetParent(&reels.GetTransform(), false);
            blur.SetActive(false);
        }
        machine.AddComponent<engine::AudioSource>();
        slots = &machine.AddComponent<game::CasinoSlotMachine>();
        // The length is given in mono samples: 3 s * 44100 makes 132300. The win sound outlasts
        // the one-second reels' clip, so after a win the machine is still busy when the reels have
        // stopped.
        slots->m_SpinWin = engine::AudioClip::Create("win", static_cast<int>(kWinSound * 44100), 1, 44100);
        slots->m_SpinLost = engine::AudioClip::Create("lose", static_cast<int>(kLoseSound * 44100), 1, 44100);
    }

    game::PlayerPersistantInfo& Record() { return game->PlayerPersistentInfo(); }
    // Opening rebuilds the prize table, so a test must change m_Prizes after this call; earlier
    // changes are lost.
    void Open() {
        manager->CasinoActivated();
        Step();
    }
    // Steps until the machine is idle again.
    void Settle() {
        // The limit of 600 frames is 10 seconds, so a machine that stays busy ends in a failed
        // check and not in an endless loop. An idle machine gets just the one frame below.
        for (int i = 0; i < 600 && !casino->SpinEnabled(); ++i) Step(kFrame);
        Step(kFrame);
    }
    // Only the row of `symbol` can be drawn.
    void OnlyPrize(Symbols symbol) {
        // The chosen row keeps its own probability and loses its cooldown, so it can be drawn at
        // once. The change lasts until the table is next rebuilt.
        for (Casino::Prize& prize : casino->m_Prizes) {
            if (prize.m_Id != static_cast<int>(symbol)) prize.m_Probability = 0.f;
            else prize.coolDown = 0;
        }
    }
    static std::unique_ptr<game::PlayerPersistantInfo> StoredRecord() {
        auto stored = std::make_unique<game::PlayerPersistantInfo>();
        // Loads the saved data into a fresh record, so the checks see what was really written and
        // not the live record in memory.
        stored->Load(*game::GameSaveLoadUtl::OpenReadPlayerData());
        return stored;
    }

    // Not owned: the component belongs to the "slot_machine" object made in BuildMachine.
    game::CasinoSlotMachine* slots = nullptr;
};

TEST_F(CasinoTest, TheFirstSpinEverWinsAndLeavesAWaitingDailyBonus) {
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "with a daily bonus" : "without");
        // GenerateReward clears this flag, so each round sets it again. The bonus must come out as
        // it went in: the guaranteed first win does not use it up.
        casino->m_PlaysFirstTime = true;
        casino->m_DailyBonusActive = bonus;
        bool win = false;
        casino->InitializeRewards();
        casino->GenerateReward(win);
        EXPECT_TRUE(win);
        EXPECT_FALSE(casino->m_PlaysFirstTime);
        EXPECT_EQ(casino->m_DailyBonusActive, bonus);
        EXPECT_TRUE(casino->m_Winning.has_value());
    }
}

TEST_F(CasinoTest, AnOpeningsFirstSpinNeverDrawsTheCoolingPrizes) {
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        casino->SeedRandom(seed);
        // Rebuilding the table for each seed puts the built cooldowns back, which makes each draw
        // the first one of a fresh opening.
        casino->InitializeRewards();
        const int index = casino->GetRandomPrize();
        ASSERT_GE(index, 0);
        drawn.insert(casino->m_Prizes[static_cast<size_t>(index)].m_Id);
    }
    for (const Symbols never : {Symbols::Medium2, Symbols::Big1, Symbols::Jackpot})
        EXPECT_EQ(drawn.count(static_cast<int>(never)), 0u) << static_cast<int>(never);
    // Nine rows less the three cooling ones leave six. Over 400 draws even a row with a 2 % share
    // would be missed only about three times in ten thousand.
    EXPECT_EQ(drawn.size(), 6u) << "rows 1 to 6 are all drawable";
}

TEST_F(CasinoTest, APaidPrizeSitsOutItsCooldownSpins) {
    struct Case {
        Symbols symbol;
        int sitsOut;
    };
    // These are the cooldowns a payout sets, not the ones the table is built with: Medium1 starts
    // at 0 but sits out 2 spins once paid.
    for (const Case& c : {Case{Symbols::Medium1, 2}, Case{Symbols::Medium2, 2}, Case{Symbols::Big1, 4},
                          Case{Symbols::Jackpot, 8}}) {
        SCOPED_TRACE(static_cast<int>(c.symbol));
        // A spin costs one chip and the longest case, the jackpot, makes at most ten spins, so the
        // chips cannot run out and pass for a cooldown.
        Record().PlayerData.Params.Tickets = 20;
        // Closing and reopening rebuilds the table, so the zeroed probabilities and cooldowns of
        // the previous case do not carry over.
        casino->Hide();
        Open();
        OnlyPrize(c.symbol);
        int spinsUntilAgain = 0;
        for (int spin = 0; spin <= c.sitsOut + 1; ++spin) {
            casino->m_PlaysFirstTime = true;  // every spin wins
            casino->Spin();
            // Read before the dialog is closed, because CloseReward empties m_Winning. Even a
            // forced win leaves it empty while the one drawable row is cooling.
            const bool won = casino->m_Winning.has_value();
            Settle();
            if (casino->RewardShown()) casino->CloseReward();
            if (spin == 0) {
                ASSERT_TRUE(won);
            } else if (won) {
                // For Medium1, spin 0 pays, spins 1 and 2 come up empty and spin 3 pays again,
                // which gives 2 + 1. Without a second win the value stays 0 and the check below
                // fails.
                spinsUntilAgain = spin;
                break;
            }
        }
        EXPECT_EQ(spinsUntilAgain, c.sitsOut + 1);
    }
}

TEST_F(CasinoTest, ChipsAndGoldGateSpinsAndPurchases) {
    struct Case {
        const char* name;
        int chips, gold;
        bool spin;
        int chipsAfter, goldAfter;
    };
    for (const Case& c : {Case{"no chips spins nothing", 0, 0, true, 0, 0},
                          Case{"5 gold buys 5 chips", 0, 5, false, 5, 0},
                          Case{"4 gold buys nothing", 2, 4, false, 2, 4}}) {
        SCOPED_TRACE(c.name);
        Record().PlayerData.Params.Tickets = c.chips;
        Record().PlayerData.Params.Gold = c.gold;
        casino->Hide();
        Open();
        if (c.spin) {
            // Without a chip Spin returns with the machine still idle, so the counts can be read
            // without settling first.
            casino->Spin();
            EXPECT_TRUE(casino->SpinEnabled());
            EXPECT_TRUE(casino->OutOfChips());
        } else {
            casino->BuyChips();
        }
        EXPECT_EQ(Record().numTickets(), c.chipsAfter);
        EXPECT_EQ(Record().gold(), c.goldAfter);
        // The flag has to follow the chip count in both directions: buying with 5 gold turns it
        // off, and a refused purchase with 2 chips left does not turn it on.
        EXPECT_EQ(casino->OutOfChips(), c.chipsAfter == 0);
    }
}

TEST_F(CasinoTest, ReopeningRebuildsTheTableWithItsBuiltCooldowns) {
    Open();
    // No row is built with a cooldown of 9, so any row that survived the reopening would show up
    // in the comparison.
    for (Casino::Prize& prize : casino->m_Prizes) prize.coolDown = 9;
    casino->Hide();
    Open();
    std::vector<int> cooldowns;
    for (const Casino::Prize& prize : casino->m_Prizes) cooldowns.push_back(prize.coolDown);
    EXPECT_EQ(cooldowns, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 3, 5}));
    ASSERT_EQ(casino->jackpotIndex(), 8);
    EXPECT_EQ(casino->m_Prizes[8].m_Amount, 200);
}

TEST_F(CasinoTest, WinRatesAreAQuarterAndHalfAfterADailyBonus) {
    casino->InitializeRewards();
    // The guaranteed first win is switched off, so that each result comes from the odds alone.
    casino->m_PlaysFirstTime = false;
    constexpr int kSpins = 20000;
    int plain = 0, boosted = 0;
    bool win = false;
    for (int i = 0; i < kSpins; ++i) {
        casino->GenerateReward(win);
        plain += win ? 1 : 0;
        // Plain and boosted draws alternate. GenerateReward uses the bonus up, so the next plain
        // draw is back at the normal rate; the check at the end of the loop holds it to that.
        casino->ActivateDailyReward();
        casino->GenerateReward(win);
        boosted += win ? 1 : 0;
        EXPECT_FALSE(casino->m_DailyBonusActive);
    }
    // At 20000 draws the standard deviation is about 0.0031 for a quarter and 0.0035 for a half,
    // so 0.015 allows more than four of them.
    EXPECT_NEAR(plain / static_cast<double>(kSpins), 0.25, 0.015);
    EXPECT_NEAR(boosted / static_cast<double>(kSpins), 0.5, 0.015);
}

TEST_F(CasinoTest, AWinIsPaidAndSavedWithItsChipEvenWhenTheCasinoClosesBeforeTheReveal) {
    Record().PlayerData.Params.Tickets = 2;
    const int gold = Record().gold();
    Open();
    OnlyPrize(Symbols::Medium2);
    casino->m_Prizes[6].coolDown = 0;
    casino->m_PlaysFirstTime = true;
    casino->Spin();
    EXPECT_FALSE(casino->SpinEnabled());
    // The prize is booked inside Spin, before a single frame has run. The reveal only shows it,
    // which is why closing early loses nothing.
    EXPECT_EQ(Record().gold(), gold + 5);
    Step(kFrame);
    manager->CasinoDectivated();  // the close button stays usable during a spin
    // 240 frames are 4 seconds, well past the 1.5 seconds after which the dialog would have
    // opened.
    StepFrames(240, kFrame);
    EXPECT_FALSE(casino->RewardShown()) << "closing drops the reveal";
    const auto stored = StoredRecord();
    // Two chips less the one spent: the chip and the prize reach the saved record together.
    EXPECT_EQ(stored->numTickets(), 1);
    EXPECT_EQ(stored->gold(), gold + 5);

    // Reopened, a win's dialog closing pays nothing more.
    Open();
    OnlyPrize(Symbols::Small1);
    casino->m_PlaysFirstTime = true;
    casino->Spin();
    Settle();
    ASSERT_TRUE(casino->RewardShown());
    // One chip was left, the spin took it, and Small1 pays 3 chips, so the count is 3 before the
    // dialog closes and must still be 3 afterwards.
    EXPECT_EQ(Record().numTickets(), 3);
    casino->CloseReward();
    EXPECT_EQ(Record().numTickets(), 3);
    EXPECT_FALSE(casino->m_Winning.has_value());
    EXPECT_EQ(StoredRecord()->numTickets(), 3);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CasinoTest, TheDocumentHoldsTheFlagsAloneUntilTheCasinoOpens) {
    game::DataFileJSON before;
    casino->Save(before);
    // CASINO_played holds the first-time flag as it stands: 1 means the guaranteed win is still to
    // come, and loading 0 below turns it off. The comparison is exact, so the order of the keys
    // counts too.
    EXPECT_EQ(before.ToString(), "{\"CASINO_played\":1,\"CASINO_dailyBonus\":0}");

    // The casino is opened first so that the prize table exists when Load hands out the cooldowns.
    Open();
    game::DataFileJSON loaded;
    loaded.SetInt("CASINO_played", 0);
    loaded.SetInt("CASINO_dailyBonus", 1);
    loaded.SetInt("Casino_RewardId_1", 42);  // no such symbol
    loaded.SetInt("Casino_RewardCooldown_1", 7);
    // Stored cooldowns find their row by symbol and not by entry number: entry 2 changes the row
    // at index 7 from 3 to 6. The unknown symbol 42 is passed over along with its cooldown.
    loaded.SetInt("Casino_RewardId_2", static_cast<int>(Symbols::Big1));
    loaded.SetInt("Casino_RewardCooldown_2", 6);
    casino->Load(loaded);
    EXPECT_FALSE(casino->m_PlaysFirstTime);
    EXPECT_TRUE(casino->m_DailyBonusActive);
    std::vector<int> cooldowns;
    for (const Casino::Prize& prize : casino->m_Prizes) cooldowns.push_back(prize.coolDown);
    EXPECT_EQ(cooldowns, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 6, 5}));
}

TEST_F(CasinoTest, TheNewestCasinoIsTheCurrentOne) {
    EXPECT_EQ(Casino::Instance(), casino);
    ASSERT_NE(casino->casinoGui(), nullptr) << "made at the late initialisation";
    EXPECT_EQ(game::CasinoGui::Instance(), casino->casinoGui());
    engine::SceneObject& other = engine::SceneObject::Create("OtherCity");
    // Adding the component is enough to become the current casino, but its screen state appears
    // only with Init. Until then CasinoGui::Instance gives null and not the older casino's state.
    Casino& next = other.AddComponent<Casino>();
    EXPECT_EQ(Casino::Instance(), &next);
    EXPECT_EQ(game::CasinoGui::Instance(), nullptr) << "the current casino has not been initialised";
    next.Init();
    EXPECT_EQ(game::CasinoGui::Instance(), next.casinoGui());
    // Removing the older casino must not clear the pointer to the newer one. The fixture's casino
    // pointer must not be used from here on.
    engine::Destroy(casino->Owner());
    Step();
    EXPECT_EQ(Casino::Instance(), &next);
    engine::Destroy(other);
    Step();
    EXPECT_EQ(Casino::Instance(), nullptr);
    EXPECT_EQ(game::CasinoGui::Instance(), nullptr) << "the screen state goes with its casino";
}

// ----- The slot machine -----

TEST(CasinoSlotMachineLine, NeighboursFollowTheReelsPrintedOrder) {
    struct Case {
        int symbol;
        game::CasinoSlotMachine::Line line;
    };
    // Each inner triple is one reel from top to bottom, with the drawn symbol in the middle. Reel
    // A counts upwards and wraps, so 8 has 7 above it and 0 below.
    for (const Case& c : {Case{8, {{{7, 8, 0}, {4, 8, 2}, {3, 8, 5}}}}, Case{0, {{{8, 0, 1}, {4, 0, 2}, {3, 0, 5}}}},
                          Case{5, {{{4, 5, 6}, {1, 5, 7}, {8, 5, 2}}}}}) {
        EXPECT_EQ(game::CasinoSlotMachine::LineFor(c.symbol, c.symbol, c.symbol), c.line) << c.symbol;
    }
}

TEST_F(CasinoTest, ALosingLineNeverShowsThreeEqualSymbols) {
    for (int symbol = 0; symbol < game::CasinoSlotMachine::kSymbolCount; ++symbol) {
        // The losing line is drawn at random, so each symbol is tried 50 times. Shown takes the
        // reel and then the row, and row 1 is the middle one.
        for (int repeat = 0; repeat < 50; ++repeat) {
            slots->SetMachineState(symbol, false);
            EXPECT_FALSE(slots->Shown(0, 1) == slots->Shown(1, 1) && slots->Shown(1, 1) == slots->Shown(2, 1));
        }
    }
}

TEST_F(CasinoTest, AWinningSpinShowsItsLineThenRevealsHalfASecondAfterTheReels) {
    Record().PlayerData.Params.Tickets = 1;
    Open();
    OnlyPrize(Symbols::Jackpot);
    casino->m_PlaysFirstTime = true;
    const float start = engine::Time::CurrentTime();
    casino->Spin();
    bool lineShown = false;
    float revealedAt = -1.f;
    // The loop runs on after the reveal, because the machine must also be idle again by the end,
    // once the three-second win sound is over.
    while (engine::Time::CurrentTime() - start < 4.f) {
        Step(kFrame);
        if (!lineShown && slots->Shown(0, 1) == 8 && slots->Shown(1, 1) == 8 && slots->Shown(2, 1) == 8)
            lineShown = true;
        if (revealedAt < 0.f && casino->RewardShown()) {
            revealedAt = engine::Time::CurrentTime() - start;
            EXPECT_TRUE(lineShown);
        }
        if (revealedAt < 0.f) {
            EXPECT_FALSE(casino->SpinEnabled()) << "busy until the reveal";
        }
    }
    // 1 s of reels and 0.5 s of delay put the reveal at 1.5 s, give or take two frames. If no
    // dialog opened, the value is still -1 and fails here.
    EXPECT_NEAR(revealedAt, kReelsClip + game::CasinoSlotMachine::kRevealDelay, 2 * kFrame);
    // With 8 in the middle, reel B has 4 above it and reel C has 5 below it, as in LineFor's
    // result for 8.
    EXPECT_EQ(slots->Shown(1, 0), 4);
    EXPECT_EQ(slots->Shown(2, 2), 5);
    EXPECT_TRUE(casino->SpinEnabled()) << "idle once the win sound has ended";
}

TEST_F(CasinoTest, ClosingBeforeTheFinalLineLeavesALosingLineAndNoDialog) {
    Record().PlayerData.Params.Tickets = 1;
    Open();
    OnlyPrize(Symbols::Jackpot);
    casino->m_PlaysFirstTime = true;
    casino->Spin();
    StepFrames(12, kFrame);  // the blur strips are up, the line not yet set
    EXPECT_TRUE(slots->BlurShown());
    manager->CasinoDectivated();
    EXPECT_FALSE(slots->BlurShown());
    StepFrames(240, kFrame);
    // The spin was a win, yet its three equal symbols must not turn up after the closing, not even
    // 4 seconds later.
    EXPECT_FALSE(slots->Shown(0, 1) == slots->Shown(1, 1) && slots->Shown(1, 1) == slots->Shown(2, 1));
    EXPECT_FALSE(casino->RewardShown());
    EXPECT_TRUE(casino->SpinEnabled());
}

}  // namespace
