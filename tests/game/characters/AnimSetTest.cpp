/*
 * Checks the clip names that the animation sets hand out, from the draw pools at the bottom up to
 * the lookups of the zombie, boss, swat and player sets. The plain tests work on pools and keyed
 * lists directly. The fixture tests build an agent with one set, change its blackboard or world
 * state, and compare the name that the next lookup returns, so the order of those changes within a
 * test matters. Zombie pools are static and outlive a test. Where a lookup draws at random, the
 * test therefore accepts a group of names or resets and seeds first.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CharactersFixture.h"
#include "game/core/DestructibleObject.h"
#include "game/characters/AnimSetPlayer.h"
#include "game/characters/AnimSetZombie.h"
#include "game/characters/AnimSetZombieAthlete.h"
#include "game/characters/AnimSetZombieBoss1.h"
#include "game/characters/AnimSetZombieFast1.h"
#include "game/characters/AnimSetZombieSlow1.h"
#include "game/characters/AnimSetZombieSwat.h"

namespace {

using game::AgentHuman;
using game::AnimSet;
using game::AnimSetZombie;
using game::E_AgentType;
using game::E_BodyPart;
using game::E_PropKey;
using Randomizer = AnimSet::Randomizer;

// Adds nothing to the shared fixture but a name for this group. Tests that need an agent use it
// through TEST_F, while the pool and list tests use plain TEST.
class AnimSetTest : public test::CharactersTest {};

// Pins down how a pool draws: a name does not come twice in a row unless it is the only one, and a
// pool of three gives out all its names before one returns.
TEST(AnimSetRandomizer, DrawRule) {
    engine::Random::Seed(7);
    {
        // With a single name the no-repeat rule cannot hold, so the pool has to return that name
        // again instead of failing or looping.
        Randomizer one{"DeathLLeg1"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(one.Get(), "DeathLLeg1");
    }
    // Twenty seeds, so that the rule is not met by one lucky random sequence. The seed is set
    // before the pools are built, which keeps a failure repeatable from the seed in its message.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        Randomizer two{"A", "B"};
        std::string last = two.Get();
        // With two names, differing from the last draw means strict alternation: after A come B,
        // A, B and so on.
        for (int i = 0; i < 6; ++i) {
            const std::string next = two.Get();
            EXPECT_NE(next, last) << "a pool of two alternates, seed " << seed;
            last = next;
        }
        Randomizer three{"DeathBody1", "DeathBody2", "DeathBody3"};
        std::vector<std::string> drawn = {three.Get(), three.Get(), three.Get()};
        // A set drops duplicates, so a size of 3 proves that the three draws were all different.
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u) << "each once, seed " << seed;
        const std::string fourth = three.Get();
        // The fourth draw opens a new round and may be either of the first two names, but not
        // drawn[2], which has just been given out. The random choice decides between the two.
        EXPECT_TRUE(fourth == drawn[0] || fourth == drawn[1]) << fourth << ", seed " << seed;
    }
}

// The zombies' pools are shared by every zombie for the whole run, so a run's draws depend on the
// draws before them; a reset (a new run in the same process) starts them afresh.
TEST(AnimSetZombiePools, AResetStartsTheDrawsAfresh) {
    // Seeds with the same number on each call, so two calls can differ only through what the pools
    // remember. Four rounds over four pools give 16 names to compare. The swat set has a pool
    // group of its own beside the common one, so both are drawn from.
    const auto draws = [] {
        engine::Random::Seed(3);
        AnimSetZombie::Pools& zombie = AnimSetZombie::Shared();
        game::AnimSetZombieSwat::SwatPools& swat = game::AnimSetZombieSwat::SharedSwat();
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i)
            for (Randomizer* pool : {&zombie.DeathBody, &zombie.DeathHead, &zombie.InjuryCrawl, &swat.InjuryBody})
                names.push_back(pool->Get());
        return names;
    };
    // Tests run earlier in this process may already have drawn from the static pools, so the first
    // run needs a reset too. The two groups are reset separately; leaving one out would carry its
    // old draws into the comparison.
    AnimSetZombie::ResetShared();
    game::AnimSetZombieSwat::ResetSharedSwat();
    const std::vector<std::string> first = draws();
    EXPECT_NE(draws(), first) << "the same seed without a reset draws from what the first run left";
    AnimSetZombie::ResetShared();
    game::AnimSetZombieSwat::ResetSharedSwat();
    EXPECT_EQ(draws(), first);
}

TEST(AnimSetKeyedList, ReachIncludesItsBound) {
    AnimSet::KeyedAnimList list;
    list.AddAnimation({1.f, "a"});
    list.AddAnimation({1.5f, "b"});
    list.AddAnimation({2.f, "c"});
    // A key of 1.5 with a reach of 0.5 covers 1.0 to 2.0, so "a" and "c" lie exactly on the
    // bounds. These values are exact in binary floating point, so no rounding blurs the test.
    EXPECT_EQ(list.GetAnimations(1.5f, 0.5f), (std::vector<std::string>{"a", "b", "c"}));
    // Here the reach is about 1.1 to 1.3, which no key falls into: the result is an empty list,
    // not an error or the nearest clip.
    EXPECT_EQ(list.GetAnimations(1.2f, 0.1f), std::vector<std::string>{});
}

// Counting and indexing must give the same names in the same order as the list that GetAnimations
// builds, so callers can use either way.
TEST(AnimSetKeyedList, ReadInPlaceAgreesWithTheList) {
    AnimSet::KeyedAnimList list;
    list.AddAnimation({1.f, "a"});
    list.AddAnimation({3.f, "far"});
    // Added after "far" on purpose: for 1.5 within 0.5 the match "b" has index 1 although it
    // stands third in the list. The index counts matches, not stored entries.
    list.AddAnimation({1.5f, "b"});
    list.AddAnimation({2.f, "c"});
    // The three cases are several matches with a gap between them, no match at all, and a reach of
    // 0 that still finds the exact key 3.
    for (const auto& [key, threshold] : {std::pair{1.5f, 0.5f}, std::pair{1.2f, 0.1f}, std::pair{3.f, 0.f}}) {
        SCOPED_TRACE(key);
        const std::vector<std::string> names = list.GetAnimations(key, threshold);
        ASSERT_EQ(list.CountAnimations(key, threshold), static_cast<int>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string* name = list.GetAnimation(key, threshold, static_cast<int>(i));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(*name, names[i]);
        }
        // An index equal to the count is one past the last match and must give null. With no
        // matches this already holds for index 0.
        EXPECT_EQ(list.GetAnimation(key, threshold, static_cast<int>(names.size())), nullptr);
    }
}

TEST_F(AnimSetTest, WalkAndRunFollowTheZombiesOwnSpeeds) {
    AgentHuman& zombie = WithSet<AnimSetZombie>("Z", E_AgentType::ZombieSlow1);
    auto& set = *zombie.Owner().GetComponent<AnimSetZombie>();
    struct Case {
        float walk, run;
        const char* walkPrefix;  // every draw starts so (and has one digit more)
        const char* runPrefix;
    };
    const Case cases[] = {
        {1.0f, 2.5f, "Walk", "Run"},        // 1.1 within 0.15; 2.5 exactly
        {0.8f, 3.5f, "WalkSlow", "RunFast"},  // 0.7 within 0.12
        {1.6f, 5.f, "WalkFast", "Sprint"},
        {0.4f, 3.0f, "Walk1", "Run1"},      // nothing within reach: the fall-backs
    };
    for (const Case& c : cases) {
        zombie.BlackBoard.BaseSetup.MaxWalkSpeed = c.walk;
        zombie.BlackBoard.BaseSetup.MaxRunSpeed = c.run;
        // Repeated draws let the different numbered variants of a pool come up, not just its first
        // pick.
        for (int i = 0; i < 12; ++i) {
            const std::string walk = set.GetWalkAnim();
            const std::string run = set.GetRunAnim();
            EXPECT_EQ(walk.rfind(c.walkPrefix, 0), 0u) << walk << " at " << c.walk;
            // The prefix alone is too weak, since "WalkSlow1" also starts with "Walk". Allowing
            // one more character limits that case to 5, which "WalkSlow1" with its 9 exceeds.
            EXPECT_LE(walk.size(), std::string(c.walkPrefix).size() + 1) << walk;
            EXPECT_EQ(run.rfind(c.runPrefix, 0), 0u) << run << " at " << c.run;
            EXPECT_LE(run.size(), std::string(c.runPrefix).size() + 1) << run;
            if (std::string(c.runPrefix) == "Run") {
                EXPECT_NE(run.rfind("RunFast", 0), 0u) << run;
            }
        }
    }
    zombie.BlackBoard.MotionType = game::E_MotionType::Walk;
    // A speed of 0.4 has no walk clip within reach, so the lookup gives the fixed fall-back
    // "Walk1" and the next check needs no allowance for a random draw.
    zombie.BlackBoard.BaseSetup.MaxWalkSpeed = 0.4f;
    EXPECT_EQ(set.GetMoveAnim(game::E_MotionSide::Center), "Walk1");
    zombie.BlackBoard.MotionType = game::E_MotionType::Crawl;
    EXPECT_EQ(set.GetMoveAnim(game::E_MotionSide::Left), "CrawlLeftHand");
    zombie.BlackBoard.MotionType = game::E_MotionType::None;
    EXPECT_EQ(set.GetMoveAnim(game::E_MotionSide::Center), "Idle1");
}

TEST_F(AnimSetTest, ContestAndLookupsASetLacksFailWithClearErrors) {
    AgentHuman& zombie = WithSet<AnimSetZombie>("Z", E_AgentType::ZombieSlow1);
    AgentHuman& player = WithSet<game::AnimSetPlayer>("P", E_AgentType::Player);
    AnimSet& zombieSet = *zombie.AnimSet();
    AnimSet& playerSet = *player.AnimSet();
    for (AnimSet* set : {&zombieSet, &playerSet}) {
        EXPECT_EQ(set->GetContestAnim(game::E_ContestState::Start), "ContestStart");
        EXPECT_EQ(set->GetContestAnim(game::E_ContestState::Lost), "ContestLoss");
        const std::string injury = set->GetContestAnim(game::E_ContestState::Injury);
        EXPECT_TRUE(injury == "ContestInjury1" || injury == "ContestInjury2") << injury;
        try {
            // A value outside the handled states must throw, and the message must carry its
            // number. The failure line below is reached only when nothing was thrown.
            set->GetContestAnim(static_cast<game::E_ContestState>(9));
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("state = 9"), std::string::npos) << error.what();
        }
    }
    // Two kinds of error are kept apart: NotImplemented for a lookup the set does not offer,
    // out_of_range for a value that an offered lookup has no clip for.
    EXPECT_THROW(zombieSet.GetStrafeAnim(game::E_StrafeDirection::Left), AnimSet::NotImplemented);
    EXPECT_THROW(zombieSet.GetDodgeAnim(game::E_StrafeDirection::Left), AnimSet::NotImplemented);
    EXPECT_THROW(zombieSet.GetWeaponAnim(game::E_WeaponAction::Fire), std::out_of_range);
    EXPECT_THROW(zombieSet.GetDeathAnim(static_cast<E_BodyPart>(6)), std::out_of_range);
    EXPECT_THROW(playerSet.GetStrafeAnim(static_cast<game::E_StrafeDirection>(2)), std::out_of_range);
    EXPECT_THROW(playerSet.GetTeleportAnim(AnimSet::E_TeleportAnim::In), AnimSet::NotImplemented);
    EXPECT_EQ(playerSet.GetBlockAnim(game::E_BlockState::Start), "");
}

TEST_F(AnimSetTest, KindsOverrideSingleLookups) {
    AgentHuman& athlete = WithSet<game::AnimSetZombieAthlete>("A", E_AgentType::Athlete);
    athlete.BlackBoard.MotionType = game::E_MotionType::Run;
    EXPECT_EQ(athlete.AnimSet()->GetMoveAnim(game::E_MotionSide::Center), "Sprint3");  // through the table

    AgentHuman& boss = WithSet<game::AnimSetZombieBoss1>("B", E_AgentType::Boss1);
    EXPECT_EQ(boss.AnimSet()->GetIdleAnim(), "BossIdleLoop");
    boss.BlackBoard.MotionType = game::E_MotionType::Walk;
    EXPECT_EQ(boss.AnimSet()->GetMoveAnim(game::E_MotionSide::Center), "BossWalk");
    // The boss accepts Fire and draws one of two attacks, whereas the plain zombie set throws for
    // the same action.
    const std::string bossHit = boss.AnimSet()->GetWeaponAnim(game::E_WeaponAction::Fire);
    EXPECT_TRUE(bossHit == "BossAttack1" || bossHit == "BossAttack2") << bossHit;
    EXPECT_EQ(boss.AnimSet()->GetWeaponAnim(game::E_WeaponAction::Vomit), "Spit");

    // Staring at a bait: each kind its own look.
    struct Stare {
        AgentHuman* agent;
        const char* clip;
    };
    AgentHuman& plain = WithSet<AnimSetZombie>("Z", E_AgentType::Walker1);
    AgentHuman& slow = WithSet<game::AnimSetZombieSlow1>("S", E_AgentType::ZombieSlow1);
    AgentHuman& fast = WithSet<game::AnimSetZombieFast1>("F", E_AgentType::ZombieFast1);
    AgentHuman& swat = WithSet<game::AnimSetZombieSwat>("W", E_AgentType::Swat);
    for (const Stare& s : {Stare{&plain, "LookIdle2"}, Stare{&slow, "LookIdle1"}, Stare{&fast, "LookIdle3"},
                           Stare{&swat, "LookIdle3"}}) {
        EXPECT_EQ(s.agent->AnimSet()->GetIdleAnim(), "Idle1");
        s.agent->WorldState().SetWSProperty(E_PropKey::CheckBait, true);
        s.agent->BlackBoard.BaitPhase = game::BlackBoard::E_BaitPhase::Stare;
        EXPECT_EQ(s.agent->AnimSet()->GetIdleAnim(), s.clip) << s.agent->Owner().Name();
    }
    const std::string small = swat.AnimSet()->GetInjuryAnim(E_BodyPart::LeftLeg, false, game::E_Direction::Forward);
    EXPECT_TRUE(small == "InjuryLLegSmall" || small == "InjuryRLegSmall") << small;
    EXPECT_EQ(swat.AnimSet()->GetInjuryAnim(E_BodyPart::LeftLeg, true, game::E_Direction::Forward),
              "InjuryLLegDestroy");
}

TEST_F(AnimSetTest, AttacksOnABarricadeTakeItsClipsExceptTheBossWhoKeepsItsOwn) {
    game::DestructibleObject& barricade =
        engine::SceneObject::Create("Barricade").AddComponent<game::DestructibleObject>();
    AgentHuman& zombie = WithSet<AnimSetZombie>("Z", E_AgentType::ZombieSlow1);
    AgentHuman& boss = WithSet<game::AnimSetZombieBoss1>("B", E_AgentType::Boss1);
    // "AttackDestroy" has 13 characters, so the digit sits at index 13 and the whole name has 14.
    // The length is tested first, which keeps the index within the string.
    const auto isDestroy = [](const std::string& clip) {
        return clip.size() == 14 && clip.rfind("AttackDestroy", 0) == 0 && clip[13] >= '1' && clip[13] <= '4';
    };
    for (AgentHuman* agent : {&zombie, &boss}) {
        agent->BlackBoard.SetImportantObject(&barricade);
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(isDestroy(agent->AnimSet()->GetWeaponAnim(game::E_WeaponAction::MeleeLeft)))
                << agent->Owner().Name();
    }
    // Until now the barricade listed no clips and the numbered defaults were used. Once it brings
    // its own, the zombie draws from those alone, while the boss stays with the defaults.
    barricade.m_AttackAnims = {engine::AnimationClip::Create("KickDoor", 1.f),
                               engine::AnimationClip::Create("PushDoor", 1.f)};
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(zombie.AnimSet()->GetWeaponAnim(game::E_WeaponAction::MeleeRight));
    EXPECT_EQ(drawn, (std::set<std::string>{"KickDoor", "PushDoor"}));
    EXPECT_TRUE(isDestroy(boss.AnimSet()->GetWeaponAnim(game::E_WeaponAction::MeleeRight)));
    // Spitting and crawling come first.
    EXPECT_EQ(zombie.AnimSet()->GetWeaponAnim(game::E_WeaponAction::Vomit), "Spit");
    // The barricade is still the important object here, so this shows that the crawl pose outranks
    // it.
    zombie.WorldState().SetWSProperty(E_PropKey::BodyPose, game::E_BodyPose::Crawl);
    EXPECT_EQ(zombie.AnimSet()->GetWeaponAnim(game::E_WeaponAction::MeleeLeft), "CrawlAttackL");
    for (AgentHuman* agent : {&zombie, &boss}) agent->BlackBoard.SetImportantObject(nullptr);
}

TEST_F(AnimSetTest, GoingDownToCrawlDiesCrawlingButStillStandsOtherwise) {
    AgentHuman& zombie = WithSet<AnimSetZombie>("Z", E_AgentType::ZombieSlow1);
    AnimSet& set = *zombie.AnimSet();
    // On the way down, death already uses the crawling clips, while idle, injury and turning still
    // use the standing ones.
    zombie.WorldState().SetWSProperty(E_PropKey::BodyPose, game::E_BodyPose::StandToCrawl);
    EXPECT_EQ(set.GetDeathAnim(E_BodyPart::Head).rfind("CrawlDeath", 0), 0u);
    EXPECT_EQ(set.GetIdleAnim(), "Idle1");
    EXPECT_EQ(set.GetInjuryAnim(E_BodyPart::Body, true, game::E_Direction::Forward), "InjuryBodyDestroy");
    EXPECT_EQ(set.GetRotateAnim(game::E_RotationType::Left, 90.f), "TurnL90");
    // A turn of 30 degrees takes the 45 degree clip, and one of 90 takes the 90 degree clip.
    EXPECT_EQ(set.GetRotateAnim(game::E_RotationType::Right, 30.f), "TurnR45");
    zombie.WorldState().SetWSProperty(E_PropKey::BodyPose, game::E_BodyPose::Crawl);
    EXPECT_EQ(set.GetIdleAnim(), "CrawlIdle");
    EXPECT_EQ(set.GetRotateAnim(game::E_RotationType::Left, 90.f), "CrawlTurnL");
    EXPECT_EQ(set.GetWeaponAnim(game::E_WeaponAction::MeleeLeft), "CrawlAttackL");
}

TEST_F(AnimSetTest, PlayerClipsComeFromTheWeaponRecord) {
    AgentHuman& player = WithSet<game::AnimSetPlayer>("P", E_AgentType::Player);
    auto& set = *player.Owner().GetComponent<game::AnimSetPlayer>();
    set.Anims.Idle = "Colt1911_Idle";
    set.Anims.AimIdle = "Colt1911_AimIdle";
    set.Anims.Run = "Colt1911_Run";
    set.Anims.InjuryFrontL = "Colt1911_InjuryFrontL";
    EXPECT_EQ(set.GetIdleAnim(), "Colt1911_Idle");
    player.BlackBoard.MotionType = game::E_MotionType::Run;
    EXPECT_EQ(set.GetMoveAnim(game::E_MotionSide::Center), "Colt1911_Run");
    player.BlackBoard.MotionType = game::E_MotionType::None;
    EXPECT_EQ(set.GetMoveAnim(game::E_MotionSide::Center), "Colt1911_Idle");
    // Aiming is read from the agent's desires at the time of the lookup, so the same call changes
    // from the idle to the aimed idle clip.
    player.BlackBoard.Desires.WeaponIronSight = true;
    EXPECT_EQ(set.GetIdleAnim(), "Colt1911_AimIdle");
    EXPECT_EQ(set.GetInjuryAnim(E_BodyPart::Head, false, game::E_Direction::ForwardLeft), "Colt1911_InjuryFrontL");
    EXPECT_EQ(set.GetGadgetAnim(game::E_ItemID::None), "throwGrenade");
}

}  // namespace
