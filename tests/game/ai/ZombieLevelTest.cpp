// Zombies in a test level: every kind configured at its spawn, finding, chasing and striking a
// standing player; a legless zombie crawling to it; a bait drawing a zombie away.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "ZombieLevel.h"
#include "game/ai/ComponentEnemy.h"
#include "game/ai/EnemyConfig.h"
#include "game/ai/GOAPGoal.h"
#include "game/ai/GOAPManager.h"
#include "game/ai/IImportantObject.h"
#include "game/ai/WorldStateProp.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSet.h"
#include "game/characters/AnimState.h"
#include "game/core/GameZone.h"
#include "game/core/Mission.h"

namespace {

using engine::Vector3;
using game::E_AgentType;
using game::E_GOAPAction;
using game::E_GOAPGoals;

// Both multi-kind tests walk this list in order. A kind added here also needs a row in the
// `expected` map below, because `expected.at(kind)` throws when the key is absent.
constexpr E_AgentType kKinds[] = {E_AgentType::ZombieSlow1, E_AgentType::ZombieFast1, E_AgentType::Berserker1,
                                  E_AgentType::Walker1,     E_AgentType::Vomitter1,   E_AgentType::Boss1,
                                  E_AgentType::Swat,        E_AgentType::Boss1_small, E_AgentType::Athlete};

// Keeps the manager's own goal order and any duplicates, so comparing the result with a vector
// checks the order as well as the content.
std::vector<E_GOAPGoals> GoalKinds(game::AgentHuman& agent) {
    std::vector<E_GOAPGoals> kinds;
    for (const auto& goal : agent.GOAPManager().Goals()) kinds.push_back(goal->GoalType);
    return kinds;
}

// Asks the agent for each action value below `Count` and keeps those that answer. The result
// therefore comes out in enum order, whatever order the actions were added in, which is why the
// caller compares it as a set.
std::vector<E_GOAPAction> ActionKinds(const game::AgentHuman& agent) {
    std::vector<E_GOAPAction> kinds;
    for (int i = 0; i < static_cast<int>(E_GOAPAction::Count); ++i)
        if (agent.GetAction(static_cast<E_GOAPAction>(i)) != nullptr) kinds.push_back(static_cast<E_GOAPAction>(i));
    return kinds;
}

class ZombieLevelTest : public test::ZombieLevel {};

// One table row per kind states the whole expected setup, and each kind is then spawned from its
// shipped template and read back.
TEST_F(ZombieLevelTest, EveryKindIsConfiguredAtItsSpawn) {
    using A = E_GOAPAction;
    using G = E_GOAPGoals;
    // The actions shared by the ordinary kinds. The two bosses don't start from this list, as they
    // have their own set below.
    const std::vector<A> common = {A::LookAtTarget, A::CheckEvent, A::GotoWeaponRange, A::CrawlToWeaponRange,
                                   A::PlayAnim, A::AttackMelee};
    struct Expected {
        game::F_MovementSkill skill;
        float run, walk;  // before the spawn's random factor; walker: one of two pairs
        const char* set;
        game::E_AnimFSMTypes machine;
        std::set<A> actions;
        std::vector<G> goals;
    };
    // Order matters here: the goals are compared as a vector, so these four must come first and in
    // this sequence.
    const std::vector<G> commonGoals = {G::LookAtTarget, G::CheckEvent, G::KillTarget, G::PlayAnim};
    // Appends the extras behind the common goals, so `with({CheckBait, DestroyObject})` expects
    // six goals with the bait fifth and the barricade sixth.
    auto with = [&](std::vector<G> extra) {
        std::vector<G> goals = commonGoals;
        goals.insert(goals.end(), extra.begin(), extra.end());
        return goals;
    };
    std::set<A> plain(common.begin(), common.end());
    // Each later set copies an earlier one and adds to it, so a change to `common` reaches the
    // lured, vomiting and berserk kinds together.
    std::set<A> lured = plain;
    lured.insert({A::CheckBait, A::DestroyObject});
    std::set<A> vomiter = lured;
    vomiter.insert(A::AttackVomit);
    std::set<A> berserk = plain;
    berserk.insert(A::DestroyObject);
    // Written out in full because the boss moves by `Boss1Goto` where the others have
    // `GotoWeaponRange`, and it has neither the bait nor the barricade action.
    std::set<A> boss = {A::LookAtTarget, A::CheckEvent, A::AttackMelee, A::AttackVomit, A::Boss1Goto,
                        A::CrawlToWeaponRange, A::PlayAnim};
    std::set<A> bossSmall = boss;
    bossSmall.erase(A::Boss1Goto);
    bossSmall.insert(A::GotoWeaponRange);
    using S = game::F_MovementSkill;
    using M = game::E_AnimFSMTypes;
    const std::map<E_AgentType, Expected> expected = {
        {E_AgentType::Walker1, {S::Walk, 2.5f, 1.1f, "AnimSetZombie", M::ZombieNormal, lured, with({G::CheckBait, G::DestroyObject})}},
        {E_AgentType::ZombieSlow1, {S::WalkAndRun, 2.5f, 1.1f, "AnimSetZombieSlow1", M::ZombieNormal, lured, with({G::CheckBait, G::DestroyObject})}},
        {E_AgentType::ZombieFast1, {S::WalkAndRun, 3.5f, 1.6f, "AnimSetZombieFast1", M::ZombieNormal, lured, with({G::CheckBait, G::DestroyObject})}},
        {E_AgentType::Swat, {S::WalkAndRun, 3.5f, 1.6f, "AnimSetZombieSwat", M::ZombieNormal, lured, with({G::CheckBait, G::DestroyObject})}},
        {E_AgentType::Vomitter1, {S::WalkAndRun, 2.5f, 0.7f, "AnimSetZombieSlow1", M::ZombieVomit, vomiter, with({G::CheckBait, G::DestroyObject})}},
        {E_AgentType::Athlete, {S::Run, 5.f, 1.6f, "AnimSetZombieAthlete", M::ZombieNormal, plain, commonGoals}},
        {E_AgentType::Berserker1, {S::Berserk, 5.f, 1.6f, "AnimSetZombieBerserk1", M::ZombieNormal, berserk, with({G::DestroyObject})}},
        {E_AgentType::Boss1, {S::WalkAndRun, 3.5f, 1.6f, "AnimSetZombieBoss1", M::ZombieBoss1, boss, commonGoals}},
        {E_AgentType::Boss1_small, {S::WalkAndRun, 3.5f, 1.6f, "AnimSetZombieBoss1", M::ZombieBoss1, bossSmall, commonGoals}},
    };
    SpawnPlayer();
    // `x` is raised before each use, so the nine kinds stand at x = -12, -8 and so on up to 20.
    // That keeps them 4 m apart and inside the floor, which reaches 30 m each way.
    float x = -16.f;
    for (E_AgentType kind : kKinds) {
        SCOPED_TRACE(game::NameOf(kind));
        const Expected& e = expected.at(kind);
        game::AgentHuman& zombie = SpawnZombie(TemplateOf(kind), kind, {x += 4.f, 0.f, 20.f});
        StepFrames(2);
        const game::BlackBoard& bb = zombie.BlackBoard;
        EXPECT_EQ(bb.MovementSkill, e.skill);
        // One random factor in [0.9, 1.1] for both speeds.
        const float factor = bb.BaseSetup.MaxRunSpeed / (kind == E_AgentType::Walker1 && bb.BaseSetup.MaxRunSpeed > 3.f ? 3.5f : e.run);
        // `factor` is the random factor recovered by dividing the run speed by its base. A walker
        // has two possible bases: the slow one gives at most 2.5 * 1.1 = 2.75 and the fast one at
        // least 3.5 * 0.9 = 3.15, so the limit of 3 tells them apart.
        EXPECT_GE(factor, 0.9f - 1e-4f);
        EXPECT_LE(factor, 1.1f + 1e-4f);
        // The walk base must come from the same pair as the run base. A walker running at 3.3 has
        // a factor of 3.3 / 3.5 = 0.943 and should walk at 1.6 * 0.943 = 1.509.
        const float walk = kind == E_AgentType::Walker1 && bb.BaseSetup.MaxRunSpeed > 3.f ? 1.6f : e.walk;
        EXPECT_NEAR(bb.BaseSetup.MaxWalkSpeed, walk * factor, 1e-4f);
        ASSERT_NE(zombie.AnimSet(), nullptr);
        EXPECT_EQ(zombie.AnimSet()->TypeName(), e.set);
        EXPECT_EQ(zombie.AnimComponent()->TypeOfFSM, e.machine);
        const std::vector<A> actions = ActionKinds(zombie);
        EXPECT_EQ(std::set<A>(actions.begin(), actions.end()), e.actions);
        EXPECT_EQ(GoalKinds(zombie), e.goals);
        EXPECT_EQ(zombie.GetAction(A::Contest), nullptr);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// The kinds take turns against one player, so each round has to restore what the last one changed:
// the health at its start, and the zombie at its end.
TEST_F(ZombieLevelTest, AZombieOfEveryKindFindsChasesAndStrikesAStandingPlayer) {
    game::AgentHuman& player = SpawnPlayer();
    StepFrames(2);
    for (E_AgentType kind : kKinds) {
        SCOPED_TRACE(game::NameOf(kind));
        // Without the refill, damage would add up over nine rounds and the player could die before
        // the later kinds get their turn.
        player.BlackBoard.Health = player.BlackBoard.RealMaxHealth();
        const float before = player.BlackBoard.Health;
        game::AgentHuman& zombie = SpawnZombie(TemplateOf(kind), kind, {3.f, 0.f, 14.f});
        bool saw = false, planned = false;
        float nearest = 1e9f;
        int frame = 0;
        // Ends on the first frame that shows a loss of health, or after 1200 frames, which is 40 s
        // of game time.
        for (; frame < 40 * 30 && player.BlackBoard.Health >= before; ++frame) {
            Step(1.f / 30.f);
            // Sight and plan are latched with `|=`, since either may be gone again by the frame
            // the loop ends on.
            saw |= zombie.BlackBoard.VisibleTarget.Get() == &player;
            planned |= zombie.GetGOAPPlan() != nullptr;
            nearest = std::min(nearest, (zombie.Position() - player.Position()).Magnitude());
        }
        EXPECT_TRUE(saw);
        EXPECT_TRUE(planned);
        EXPECT_LT(nearest, zombie.BlackBoard.WeaponRange + 0.5f);
        EXPECT_LT(player.BlackBoard.Health, before) << "the zombie struck";
        // A guard against damage from something other than this zombie's approach. Even the
        // quickest run speed in the table above, 5 * 1.1 = 5.5 m/s, covers only 11 m in these 60
        // frames, and the start is about 14.3 m away.
        EXPECT_GT(frame, 2 * 30) << "it had to cover 14 m first";
        // The zombie is retired before the next one spawns, so the next round's damage is not this
        // one's doing.
        zombie.Owner().SendMessage("Deactivate");
        zombie.Owner().SetActive(false);
        StepFrames(2);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ZombieLevelTest, ALeglessZombieCrawlsToThePlayer) {
    game::AgentHuman& player = SpawnPlayer();
    game::AgentHuman& zombie = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 8.f});
    StepFrames(2);
    // The leg comes off by a blow it survives: the zombie goes down to crawl by itself.
    zombie.Owner().GetComponent<game::ComponentEnemy>()->LimbMgr.DecapitateLimbs(&zombie, game::E_BodyPart::LeftLeg, false);
    // Measured after the leg is off, so the ground covered while still walking doesn't count
    // towards the metre required at the end.
    const float start = (zombie.Position() - player.Position()).Magnitude();
    bool crawled = false;
    for (int frame = 0; frame < 10 * 30; ++frame) {
        Step(1.f / 30.f);
        crawled |= zombie.BlackBoard.MotionType == game::E_MotionType::Crawl;
    }
    EXPECT_TRUE(crawled);
    EXPECT_NE(zombie.GetAction(E_GOAPAction::CrawlToWeaponRange), nullptr);
    // The motion type alone would also pass for a zombie crawling on the spot, so it must end more
    // than 1 m nearer after the 10 s.
    EXPECT_LT((zombie.Position() - player.Position()).Magnitude(), start - 1.f);
}

// A bait lying in the zone, as a thrown one does.
class TestBait : public engine::Component, public game::IImportantObject {
public:
    // Hands out the object the component sits on, so the bait's position is that of `baitObject`.
    engine::SceneObject* GetSceneObject() override { return &Owner(); }
    game::E_ImportantObjectType GetImportantObjectType() const override { return game::E_ImportantObjectType::Bait; }
};

// No player is spawned here, which leaves the bait without an enemy to compete with.
TEST_F(ZombieLevelTest, ABaitDrawsAZombieThatLooksWalksUpAndStares) {
    engine::SceneObject& missionObject = engine::SceneObject::Create("Mission");
    game::Mission& mission = missionObject.AddComponent<game::Mission>();
    missionObject.SetActive(false);  // the level's flow is not under test: only its current zone
    engine::SceneObject& zoneObject = engine::SceneObject::Create("Zone");
    game::GameZone& zone = zoneObject.AddComponent<game::GameZone>();
    // Mission, current zone and registered bait are all in place before the zombie spawns.
    mission.SetCurrentGameZone(&zone);
    engine::SceneObject& baitObject = engine::SceneObject::Create("Bait");
    // The zombie stands at (0, 0, 8) facing the origin, so the bait lies 8 m away at a right angle
    // to its view.
    baitObject.GetTransform().SetPosition({-8.f, 0.f, 8.f});
    zone.RegisterImportantObject(baitObject.AddComponent<TestBait>());

    game::AgentHuman& zombie = SpawnZombie(TemplateOf(E_AgentType::ZombieSlow1), E_AgentType::ZombieSlow1, {0.f, 0.f, 8.f});
    bool looked = false;
    for (int frame = 0; frame < 15 * 30; ++frame) {
        Step(1.f / 30.f);
        // `rfind` with position 0 can match only at the start of the string, so this is a prefix
        // test: `LookF`, `LookL` and `LookR` all count.
        looked |= zombie.BlackBoard.Desires.Animation.rfind("Look", 0) == 0;
    }
    EXPECT_TRUE(looked);
    // Checked once after the full 15 s, not as a nearest distance, so a zombie that reached the
    // bait and wandered off would fail.
    EXPECT_LT((zombie.Position() - baitObject.GetTransform().Position()).Magnitude(), zombie.BlackBoard.BaitRange + 0.5f);
    EXPECT_EQ(zombie.BlackBoard.BaitPhase, game::BlackBoard::E_BaitPhase::Stare);
}

}  // namespace
