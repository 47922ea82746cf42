/*
 * Checks the pools that AgentActionFactory keeps for each kind of action: Create hands an action
 * out active, Return puts it back as unused and Clear empties the pools. The pools are static and
 * outlive a test, so the fixture clears them before and after each one; free counts and pointer
 * comparisons rely on that. The tests take an action out, change it, return it and take it out
 * again, and learn from the same object what a reset overwrites and what it leaves.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/characters/AgentActioCombatMove.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentActionCrawlTo.h"
#include "game/characters/AgentActionDamageBlocked.h"
#include "game/characters/AgentActionDodgeStrafe.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentActionGoToByAnim.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionRoll.h"
#include "game/characters/AgentActionUseItem.h"
#include "support/EngineFixture.h"

namespace {

using game::AgentAction;
using game::AgentActionFactory;
using Kind = game::E_AgentActionType;

class AgentActionFactoryTest : public test::EngineTest {
protected:
    // The cast gives null when the factory builds another class for the kind, so T has to be the
    // class that belongs to it.
    template <class T>
    T* Make(Kind kind) {
        return dynamic_cast<T*>(AgentActionFactory::Create(kind));
    }
    void Drain() {
        AgentActionFactory::Clear();
    }
    AgentActionFactoryTest() { Drain(); }
    ~AgentActionFactoryTest() override { Drain(); }
};

TEST_F(AgentActionFactoryTest, EveryKindWithAClassIsHandedOutActiveAndTakenBack) {
    // Counting up to Count takes in a kind added later, which then needs a class or a place in the
    // exception below.
    for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
        const Kind kind = static_cast<Kind>(k);
        AgentAction* action = AgentActionFactory::Create(kind);
        // These two kinds have no class: Create answers null and logs an error, which makes the
        // two errors counted at the end.
        if (kind == Kind::Block || kind == Kind::WeaponShow) {
            EXPECT_EQ(action, nullptr);
            continue;
        }
        ASSERT_NE(action, nullptr) << game::NameOf(kind);
        EXPECT_EQ(action->Type, kind);
        EXPECT_TRUE(action->IsActive());
        AgentActionFactory::Return(action);
        EXPECT_TRUE(action->IsUnused());
        // The pool was empty before, so one free action means that Create left no spares behind
        // and Return stored this one.
        EXPECT_EQ(AgentActionFactory::FreeCount(kind), 1u);
        // The same object comes back, active again.
        EXPECT_EQ(AgentActionFactory::Create(kind), action) << game::NameOf(kind);
        EXPECT_TRUE(action->IsActive());
        EXPECT_EQ(AgentActionFactory::FreeCount(kind), 0u);
        AgentActionFactory::Return(action);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no AgentAction to create"), 2) << log.Text();
}

TEST_F(AgentActionFactoryTest, ResetValuesOverwriteTheLastUseAndOthersKeepIt) {
    // A new go-to-by-clip action: the reset's 0.6 replaces the construction's 0.3.
    auto* byAnim = Make<game::AgentActionGoToByAnim>(Kind::GotoByAnim);
    EXPECT_FLOAT_EQ(byAnim->MinDistance, 0.6f);
    EXPECT_FALSE(byAnim->UseNavMeshAgentRotation);

    auto* melee = Make<game::AgentActionAttackMelee>(Kind::AttackMelee);
    EXPECT_EQ(melee->WeaponAction, game::E_WeaponAction::MeleeLeft);
    // Moves the field off its starting MeleeLeft, so that finding MeleeRight after the round trip
    // shows the value was carried over.
    melee->WeaponAction = game::E_WeaponAction::MeleeRight;
    AgentActionFactory::Return(melee);
    EXPECT_EQ(Make<game::AgentActionAttackMelee>(Kind::AttackMelee)->WeaponAction,
              game::E_WeaponAction::MeleeRight);  // not a reset value

    // The fields checked for a reset first get a value other than their reset value, such as 3
    // against 0.5 for MinDistance; otherwise a reset that skipped one would go unnoticed.
    auto* go = Make<game::AgentActionGoTo>(Kind::Goto);
    go->Motion = game::E_MotionType::Walk;
    go->MinDistance = 3.f;
    go->ReselectMoveAnim = true;
    go->DontChangeParameters = true;
    go->UseNavMeshAgentRotation = false;
    go->MoveType = game::E_MoveType::Backward;
    go->FinalPosition = {1.f, 2.f, 3.f};
    AgentActionFactory::Return(go);
    go = Make<game::AgentActionGoTo>(Kind::Goto);
    EXPECT_EQ(go->Motion, game::E_MotionType::Run);
    EXPECT_FLOAT_EQ(go->MinDistance, 0.5f);
    EXPECT_FALSE(go->ReselectMoveAnim);
    EXPECT_FALSE(go->DontChangeParameters);
    EXPECT_TRUE(go->UseNavMeshAgentRotation);
    EXPECT_EQ(go->MoveType, game::E_MoveType::Forward);
    EXPECT_FLOAT_EQ(go->FinalPosition.y, 2.f);  // kept

    auto* crawl = Make<game::AgentActionCrawlTo>(Kind::CrawlTo);
    EXPECT_EQ(crawl->Motion, game::E_MotionType::Crawl);
    EXPECT_FLOAT_EQ(crawl->MinDistance, 0.3f);
    EXPECT_EQ(crawl->MotionSide, game::E_MotionSide::Center);

    auto* move = Make<game::AgentActioCombatMove>(Kind::CombatMove);
    move->DistanceToMove = 4.f;
    move->MotionType = game::E_MotionType::Run;
    AgentActionFactory::Return(move);
    move = Make<game::AgentActioCombatMove>(Kind::CombatMove);
    EXPECT_FLOAT_EQ(move->DistanceToMove, 0.f);
    EXPECT_EQ(move->MotionType, game::E_MotionType::Walk);

    auto* blocked = Make<game::AgentActionDamageBlocked>(Kind::DamageBlocked);
    blocked->BreakBlock = true;
    auto* strafe = Make<game::AgentActionDodgeStrafe>(Kind::DodgeStrafe);
    strafe->AnimationDriven = true;
    auto* item = Make<game::AgentActionUseItem>(Kind::UseItem);
    item->Throw = true;
    auto* injury = Make<game::AgentActionInjury>(Kind::Injury);
    EXPECT_TRUE(injury->PlayAnim);
    injury->PlayAnim = false;
    // Each of the four goes into the pool of its own kind, so each Create below hands back the
    // very object changed here.
    for (AgentAction* a : std::vector<AgentAction*>{blocked, strafe, item, injury}) AgentActionFactory::Return(a);
    EXPECT_FALSE(Make<game::AgentActionDamageBlocked>(Kind::DamageBlocked)->BreakBlock);
    EXPECT_FALSE(Make<game::AgentActionDodgeStrafe>(Kind::DodgeStrafe)->AnimationDriven);
    EXPECT_FALSE(Make<game::AgentActionUseItem>(Kind::UseItem)->Throw);
    EXPECT_FALSE(Make<game::AgentActionInjury>(Kind::Injury)->PlayAnim);  // not a reset value
}

TEST_F(AgentActionFactoryTest, PoolsAreFirstInFirstOutPerKindAndTextNamesKindAndStatus) {
    AgentAction* a = AgentActionFactory::Create(Kind::Idle);
    AgentAction* b = AgentActionFactory::Create(Kind::Idle);
    EXPECT_EQ(a->ToString(), "Action Idle E_ACTIVE");
    AgentActionFactory::Return(a);
    AgentActionFactory::Return(b);
    // If the action were queued twice, the count would be 3 and b could later be handed to two
    // users at once.
    AgentActionFactory::Return(b);  // a second return changes nothing
    EXPECT_EQ(AgentActionFactory::FreeCount(Kind::Idle), 2u);
    // Returned first, handed out first; a last-in order would give b here.
    EXPECT_EQ(AgentActionFactory::Create(Kind::Idle), a);
    EXPECT_EQ(AgentActionFactory::Create(Kind::Idle), b);
    AgentAction* injury = AgentActionFactory::Create(Kind::Injury);
    injury->SetFailed();
    EXPECT_EQ(injury->ToString(), "Action Injury E_FAILED");
    EXPECT_EQ(AgentActionFactory::Create(Kind::Goto)->ToString(), "Action Goto E_ACTIVE");
}

TEST_F(AgentActionFactoryTest, ClearingAtASceneChangeKeepsActionsStillHeld) {
    AgentAction* held = AgentActionFactory::Create(Kind::Death);
    // The ref follows the use of the action, not the life of the object: it turns false below once
    // the action is returned, although the object still waits in the pool.
    game::AgentActionRef<> ref(held);
    AgentAction* waiting = AgentActionFactory::Create(Kind::Death);
    AgentActionFactory::Return(waiting);
    AgentActionFactory::Clear();
    EXPECT_EQ(AgentActionFactory::FreeCount(Kind::Death), 0u);
    // The held action is still whole and goes back to the emptied pool as usual.
    ASSERT_TRUE(ref);
    EXPECT_EQ(held->Type, Kind::Death);
    held->SetSuccess();
    AgentActionFactory::Return(held);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AgentActionFactory::FreeCount(Kind::Death), 1u);
    // The pointer matches because the pool took the held action back after Clear and had no need
    // to build a new one.
    EXPECT_EQ(AgentActionFactory::Create(Kind::Death), held);
}

}  // namespace
