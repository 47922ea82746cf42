/*
 * Runs facts through their whole life: FactsFactory hands one out, Memory takes ownership and ages
 * it on Update, and the fact ends up in the factory's pool again. The free count is how the tests
 * see that return. An Update takes 0.1 s off a fact's delay first, and only then lets its belief
 * fade over its life time.
 */
#include <gtest/gtest.h>

#include "game/ai/FactsFactory.h"
#include "game/ai/Memory.h"
#include "support/EngineFixture.h"

namespace {

using game::E_EventTypes;
using game::FactsFactory;
using game::Memory;

class MemoryTest : public test::EngineTest {
protected:
    // The pool is static and outlives a test, so it is emptied on both sides; otherwise the exact
    // free counts below would depend on which test ran before.
    MemoryTest() { FactsFactory::Clear(); }
    ~MemoryTest() override { FactsFactory::Clear(); }

    // Times are in seconds. The default life of 0.2 s makes a belief last two updates once the
    // delay is over.
    static std::unique_ptr<game::Fact> Make(E_EventTypes type, float delay, float liveTime = 0.2f) {
        std::unique_ptr<game::Fact> fact = FactsFactory::Create(type);
        fact->Delay = delay;
        fact->LiveTime = liveTime;
        return fact;
    }
};

// The replacement takes over the delay still running: 0.2 s less one update leaves 0.1 s, and its
// own 0.6 s is dropped.
TEST_F(MemoryTest, AReplacedFactGoesBackToThePoolAndTheNewOneKeepsItsDelay) {
    Memory memory(nullptr);
    memory.AddFact(Make(E_EventTypes::EnemyFire, 0.2f));
    memory.Update();  // 0.1 s of delay left
    std::unique_ptr<game::Fact> repeated = Make(E_EventTypes::EnemyFire, 0.6f);
    // A plain pointer is kept because AddFact takes the ownership; it may be read only while the
    // memory holds the fact.
    const game::Fact* newer = repeated.get();
    memory.AddFact(std::move(repeated));
    EXPECT_EQ(memory.Count(), 1u);
    EXPECT_EQ(memory.GetFact(E_EventTypes::EnemyFire), newer);
    EXPECT_FLOAT_EQ(newer->Delay, 0.1f);
    EXPECT_EQ(FactsFactory::FreeCount(), 1u);

    // Not valid while the delay runs, valid once it is 0.
    EXPECT_EQ(memory.GetValidFact(E_EventTypes::EnemyFire), nullptr);
    // This update uses up the last 0.1 s of delay and leaves the belief at 1.
    memory.Update();
    EXPECT_EQ(memory.GetValidFact(E_EventTypes::EnemyFire), newer);
    EXPECT_TRUE(memory.HaveValidFact(E_EventTypes::EnemyFire, 1.f));

    // Life time 0.2 s: half the belief after one update, forgotten on the second.
    memory.Update();
    EXPECT_FLOAT_EQ(newer->Belief, 0.5f);
    memory.Update();
    EXPECT_EQ(memory.GetFact(E_EventTypes::EnemyFire), nullptr);
    EXPECT_EQ(FactsFactory::FreeCount(), 2u);
}

// Both facts live 0.1 s without delay, so one update would end either; the pass stops after the
// first it forgets.
TEST_F(MemoryTest, OneFactIsForgottenPerUpdate) {
    Memory memory(nullptr);
    memory.AddFact(Make(E_EventTypes::EnemySee, 0.f, 0.1f));
    memory.AddFact(Make(E_EventTypes::EnemyLost, 0.f, 0.1f));
    memory.Update();
    EXPECT_EQ(memory.GetFact(E_EventTypes::EnemySee), nullptr);
    ASSERT_NE(memory.GetFact(E_EventTypes::EnemyLost), nullptr);
    // Not aged in the pass that forgot the first one.
    EXPECT_FLOAT_EQ(memory.GetFact(E_EventTypes::EnemyLost)->Belief, 1.f);
    memory.Update();
    EXPECT_EQ(memory.Count(), 0u);
    EXPECT_EQ(memory.ToString(), "Memory : ");
}

// The kinds are added last first, yet the text lists them in the order of the enum.
TEST_F(MemoryTest, FactsAreVisitedInKindOrderAndAKindOutsideTheListIsRefused) {
    Memory memory(nullptr);
    for (E_EventTypes type : {E_EventTypes::ContestLost, E_EventTypes::EnemyStep, E_EventTypes::Alert})
        memory.AddFact(Make(type, 0.f));
    EXPECT_EQ(memory.Count(), 3u);
    EXPECT_EQ(memory.ToString(),
              "Memory :  EnemyStep belief + 1 delay 0 Alert belief + 1 delay 0 ContestLost "
              "belief + 1 delay 0");

    // The values just below and just above the accepted range, so both bounds are tried.
    for (int outside : {-1, static_cast<int>(E_EventTypes::ContestLost) + 1}) {
        SCOPED_TRACE(outside);
        std::unique_ptr<game::Fact> fact = Make(static_cast<E_EventTypes>(outside), 0.f);
        // Read after Make, which may itself take a fact out of the pool.
        const size_t free = FactsFactory::FreeCount();
        memory.AddFact(std::move(fact));
        EXPECT_EQ(memory.Count(), 3u);
        EXPECT_EQ(memory.GetFact(static_cast<E_EventTypes>(outside)), nullptr);
        EXPECT_EQ(FactsFactory::FreeCount(), free + 1);  // back in the pool
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Memory::AddFact"), 2);

    memory.RemoveFact(E_EventTypes::Alert);
    memory.RemoveFact(E_EventTypes::Alert);  // not held: nothing happens
    EXPECT_EQ(memory.Count(), 2u);
    memory.Reset();
    EXPECT_EQ(memory.Count(), 0u);
    EXPECT_EQ(memory.GetFact(E_EventTypes::EnemyStep), nullptr);
}

// Create resets the kind, belief, life time and delay, but the position stays, so a user of a
// pooled fact must set its data anew.
TEST_F(MemoryTest, ARecycledFactIsFreshButKeepsItsOldData) {
    {
        Memory memory(nullptr);
        std::unique_ptr<game::Fact> fact = Make(E_EventTypes::Alert, 1.f, 3.f);
        fact->SetPosition({1.f, 2.f, 3.f});
        fact->Belief = 0.25f;
        memory.AddFact(std::move(fact));
    }  // the memory gives its facts back
    ASSERT_EQ(FactsFactory::FreeCount(), 1u);
    std::unique_ptr<game::Fact> recycled = FactsFactory::Create(E_EventTypes::Died);
    EXPECT_EQ(recycled->Type(), E_EventTypes::Died);
    EXPECT_FLOAT_EQ(recycled->Belief, 1.f);
    EXPECT_FLOAT_EQ(recycled->LiveTime, 0.2f);
    EXPECT_FLOAT_EQ(recycled->Delay, 0.f);
    EXPECT_FLOAT_EQ(recycled->Position().y, 2.f);
    EXPECT_EQ(recycled->ToString(), "Fact :  Died");
    FactsFactory::Return(std::move(recycled));
    FactsFactory::Clear();
    EXPECT_EQ(FactsFactory::FreeCount(), 0u);
}

}  // namespace

namespace {

// Four updates in all: two for the delay, then belief 1 to 0.5 to 0.
TEST_F(MemoryTest, ABeliefFadesAfterItsDelayAndTheFactIsForgottenAtZero) {
    Memory memory(nullptr);
    memory.AddFact(Make(E_EventTypes::EnemyFire, 0.2f, 0.2f));  // 0.2 s delay, 0.2 s life
    memory.Update();
    EXPECT_EQ(memory.GetValidFact(E_EventTypes::EnemyFire), nullptr);  // still delayed
    memory.Update();
    ASSERT_NE(memory.GetValidFact(E_EventTypes::EnemyFire), nullptr);  // valid, not yet faded
    EXPECT_FLOAT_EQ(memory.GetFact(E_EventTypes::EnemyFire)->Belief, 1.f);
    memory.Update();
    EXPECT_FLOAT_EQ(memory.GetFact(E_EventTypes::EnemyFire)->Belief, 0.5f);
    // The wanted belief is a lower bound that counts itself: 0.5 passes at 0.5, 0.6 does not.
    EXPECT_TRUE(memory.HaveValidFact(E_EventTypes::EnemyFire, 0.5f));
    EXPECT_FALSE(memory.HaveValidFact(E_EventTypes::EnemyFire, 0.6f));
    const uint32_t pooled = game::FactsFactory::FreeCount();
    memory.Update();
    EXPECT_EQ(memory.GetFact(E_EventTypes::EnemyFire), nullptr);
    EXPECT_EQ(game::FactsFactory::FreeCount(), pooled + 1);  // back in the pool
}

}  // namespace
