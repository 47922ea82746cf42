/*
 * Plays a small mission to check how zones start, save and answer questions about their enemies,
 * and how the flow roots pick a gameplay variant and pass script actions on. The zone tests move
 * the player's controller or place zombies in zone 0, step frames and then read zone, memory and
 * log. The flow tests set the mission type and subtype on the game first and create the root
 * afterwards, because the choice is made when the root's component is added. Random choices are
 * repeated over many seeds or draws, so that the checks are about which results can occur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "MissionFixture.h"
#include "engine/physics/CharacterController.h"
#include "game/ai/SpawnManager.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Checkpoint.h"
#include "game/core/GameFlowNode.h"
#include "game/core/GameFlowRandom.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/NESActionAttribute.h"
#include "game/foundation/Log.h"
#include "game/hud/GuiHUD.h"

namespace {

using engine::SceneObject;
using game::GameZone;

// Distances in these tests are chosen to fall on or next to a limit. The zombies stand at x = 50
// and beyond, away from the zone borders that the player crosses up to x = 20.
class GameZoneTest : public test::MissionTest {
protected:
    // Walks the player's controller along x in steps of 0.25 m until it is at `x`.
    void WalkTo(float x) {
        auto* controller = mission->PlayerAgent()->GetComponent<engine::CharacterController>();
        ASSERT_NE(controller, nullptr);
        // The bound of 400 steps, 100 m in all, ends the loop if something blocks the way; the
        // zone checks of the caller then fail instead of the test hanging.
        for (int i = 0; i < 400; ++i) {
            const float dx = x - controller->GetTransform().Position().x;
            if (std::abs(dx) < 0.01f) break;
            // The clamp keeps the last step from overshooting: with 0.1 m left the controller
            // moves 0.1 m, not 0.25 m. Each move gets a frame of its own, so a border is crossed
            // in small steps and not jumped over.
            controller->Move({std::clamp(dx, -0.25f, 0.25f), 0.f, 0.f});
            Step(kFrame);
        }
        StepFrames(3, kFrame);
    }
    // Reads the checkpoint back from storage under the name of the current game type, so it shows
    // what was saved and not what the mission holds in memory.
    int SavedZone() const { return game::Checkpoint::Load(game::NameOf(game::Game::Instance()->GameType())).zone; }

    // A zombie standing at `position`, listed in zone 0; dead when `health` is 0.
    game::AgentHuman& Zombie(const std::string& name, engine::Vector3 position, float health = 100.f) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& agent = object.AddComponent<game::AgentHuman>();
        agent.SetAgentType(game::E_AgentType::ZombieSlow1);
        // Health is set before the agent is listed, so a dead one is never in the zone as a living
        // enemy.
        agent.BlackBoard.Health = health;
        Zone(0).AddEnemy(agent);
        return agent;
    }
    game::AgentHuman& PlayerAgent() { return *game::Player::Instance()->Owner(); }
};

// An agent of another kind than AgentHuman: it only hears shots.
class ListenerAgent : public game::Agent {
public:
    // The answers are constant: the listener counts as living, so a missing shot in a test comes
    // from the kind of fact, its sender or the range.
    engine::Vector3 ChestPosition() const override { return Position(); }
    bool IsAlive() const override { return true; }
    bool IsInvulnerable() const override { return false; }
    bool IsVisible() const override { return false; }
    void OnShootSound(game::AgentHuman* /*inAgent*/) override { ++shots; }
    int shots = 0;
};

// Door and Trigger count how often they were enabled and disabled, which shows repeated or missing
// switches that the final state would hide.
TEST_F(GameZoneTest, EnteringZonesSavesTheCheckpointAndSwitchesZones) {
    StartMission();
    EXPECT_EQ(mission->CurrentGameZone(), &Zone(0));
    EXPECT_EQ(Zone(0).State, GameZone::E_State::E_IN_PROGRESS);
    EXPECT_EQ(Zone(1).State, GameZone::E_State::E_WAITING_FOR_START);
    EXPECT_EQ(SavedZone(), 0);
    // Only the child enabled with its zone is enabled; the zones not current were disabled at creation.
    EXPECT_EQ(Child(0, "Door").enables, 1);
    EXPECT_EQ(Child(0, "Trigger").enables, 0);
    EXPECT_EQ(Child(1, "Door").disables, 1);
    EXPECT_EQ(Zone(0).PlayerSpawn.Get(), SceneObject::Find("Level/Zones/Zone0/Spawn")->GetComponent<game::SpawnPointPlayer>());

    // Entering a zone does four things at once: it becomes current, the checkpoint is written, the
    // zone before it is disabled and its own children are enabled.
    WalkTo(10.f);
    EXPECT_EQ(mission->CurrentGameZone(), &Zone(1));
    EXPECT_EQ(mission->GameZoneIndex(), 1);
    EXPECT_EQ(SavedZone(), 1);
    EXPECT_EQ(Child(0, "Door").disables, 1);
    EXPECT_EQ(Child(1, "Door").enables, 1);

    // Back into zone 1 and out again: it started once.
    WalkTo(5.f);
    WalkTo(10.f);
    EXPECT_EQ(Child(1, "Door").enables, 1);

    // Zone 2 disables zone 1 only; zone 0 keeps its children.
    WalkTo(20.f);
    EXPECT_EQ(mission->GameZoneIndex(), 2);
    EXPECT_EQ(SavedZone(), 2);
    // Two in all: one at creation, when zone 1 was not current, and one now on leaving it.
    EXPECT_EQ(Child(1, "Door").disables, 2);
    EXPECT_EQ(Child(0, "Door").disables, 1);
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(GameZoneTest, NearestEnemyQueriesCountOnlyLivingEnemies) {
    StartMission();
    GameZone& zone = Zone(0);
    const engine::Vector3 center(50.f, 0.f, 0.f);
    // The largest float is the answer when no living enemy is left, so a comparison with any range
    // comes out false without a special case.
    constexpr float kNone = std::numeric_limits<float>::max();
    EXPECT_EQ(zone.GetDistanceToNearestEnemy(center, nullptr), kNone);
    Zombie("Dead1", {51.f, 0.f, 0.f}, 0.f);
    Zombie("Dead2", {52.f, 0.f, 0.f}, 0.f);
    EXPECT_EQ(zone.GetDistanceToNearestEnemy(center, nullptr), kNone);
    EXPECT_FALSE(zone.IsEnemyInRange(center, 100.f));

    game::AgentHuman& near = Zombie("Near", {53.f, 0.f, 0.f});
    game::AgentHuman& far = Zombie("Far", {50.f, 0.f, 5.f});
    zone.AddEnemy(near);  // listed once
    // Two dead, Near and Far; the second AddEnemy of Near adds nothing. The dead stay in the list
    // here, as no frame is stepped, so the queries have to skip them themselves.
    EXPECT_EQ(zone.Enemies().size(), 4u);
    EXPECT_FLOAT_EQ(zone.GetDistanceToNearestEnemy(center, nullptr), 3.f);
    // The second argument is left out of the search: without Near at 3 m, Far at 5 m is the
    // closest.
    EXPECT_FLOAT_EQ(zone.GetDistanceToNearestEnemy(center, &near), 5.f);
    // The range is exclusive: an enemy at exactly 3 m is not within 3 m.
    EXPECT_FALSE(zone.IsEnemyInRange(center, 3.f));
    EXPECT_TRUE(zone.IsEnemyInRange(center, 3.01f));

    // From a seeker facing +z at the centre: `far` lies 5 m ahead, within 1..3 times 2.5 m.
    game::AgentHuman& seeker = Zombie("Seeker", center);
    // The search measures from a segment that runs from 1 m to 3 m along the direction. From the
    // centre, Far at 5 m lies 2 m past its end, which a radius of 1 does not reach.
    EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, game::E_Direction::Forward, 1.f), nullptr);
    seeker.GetTransform().SetPosition(center + engine::Vector3(0.f, 0.f, 2.5f));
    // From z = 2.5 Far is only 2.5 m ahead and lies on the segment itself. Behind the seeker, Near
    // is 3 m off to the side, too far for the radius.
    EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, game::E_Direction::Forward, 1.f), &far);
    EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, game::E_Direction::Backward, 1.f), nullptr);
    seeker.GetTransform().SetPosition({49.f, 0.f, 0.f});
    // `near` lies 1 m past the segment's end: a radius of 1 does not count it.
    EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, game::E_Direction::Right, 1.f), nullptr);
    // From x = 49 the segment to the right ends at x = 52 and Near stands at 53, so the gap of 1 m
    // fits into a radius of 1.5.
    EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, game::E_Direction::Right, 1.5f), &near);
    // To the left the segment starts at x = 48: Near is 53 - 48 = 5 m away, Far is sqrt(2 * 2 + 5
    // * 5) = 5.4 m. The dead at 51 and 52 and the seeker itself are closer still but do not count.
    EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, game::E_Direction::Left, 100.f), &near);  // 5 m against 5.4 m
    // The diagonals yield nothing even with a radius that would cover all the zombies.
    for (game::E_Direction other : {game::E_Direction::ForwardLeft, game::E_Direction::ForwardRight,
                                    game::E_Direction::BackwardLeft, game::E_Direction::BackwardRight})
        EXPECT_EQ(zone.GetNearestAliveEnemy(seeker, other, 100.f), nullptr);
}

// Dead entries are removed one per pass, the first in the list first, and the living one in front
// of them keeps its place.
TEST_F(GameZoneTest, DeadEnemiesLeaveOnePerFifthOfASecondInListOrder) {
    StartMission();
    GameZone& zone = Zone(0);
    game::AgentHuman& living = Zombie("Living", {50.f, 0.f, 0.f});
    std::vector<game::AgentHuman*> dead;
    for (int i = 0; i < 10; ++i) dead.push_back(&Zombie("Dead" + std::to_string(i), {50.f, 0.f, 2.f * i}, 0.f));
    // The last pass lies far back, so the first one runs in the next frame.
    Step(kFrame);
    ASSERT_EQ(zone.Enemies().size(), 10u);
    // Dead0 stood at index 1 behind the living one. With it gone, Dead1 has moved up.
    EXPECT_EQ(zone.Enemies()[1].Get(), dead[1]);
    const float first = engine::Time::TimeSinceLevelLoad();
    float last = first;
    for (size_t left = 9; left >= 1; --left) {
        ASSERT_TRUE(StepUntil([&] { return zone.Enemies().size() == left; }, 0.5f));
        if (left > 1) {
            // The next one to go is always at index 1. With 9 entries left, Dead0 and Dead1 are
            // gone and index 1 holds dead[11 - 9] = dead[2]; with 2 left it is dead[9].
            EXPECT_EQ(zone.Enemies()[1].Get(), dead[11 - left]);
        }
        const float now = engine::Time::TimeSinceLevelLoad();
        // Frames are discrete, so a pass can fall up to one frame away from the exact period.
        EXPECT_NEAR(now - last, game::GameZone::UpdatePeriod, kFrame + 1e-4f);
        last = now;
    }
    // Passes go on with nothing dead in the list; the living enemy has to stay.
    StepFrames(30, kFrame);
    ASSERT_EQ(zone.Enemies().size(), 1u);
    EXPECT_EQ(zone.Enemies()[0].Get(), &living);
}

TEST_F(GameZoneTest, FactsReachTheOtherEnemiesInRangeAndAlarmThem) {
    StartMission();
    GameZone& zone = Zone(0);
    game::AgentHuman& owner = Zombie("Owner", {50.f, 0.f, 0.f});
    game::AgentHuman& inside = Zombie("Inside", {55.f, 0.f, 0.f});
    game::AgentHuman& edge = Zombie("Edge", {60.f, 0.f, 0.f});
    game::AgentHuman& attacker = Zombie("Attacker", {300.f, 0.f, 0.f}, 0.f);
    // The range is measured from the owner: Inside stands 5 m away, Edge exactly 10 m and the
    // attacker 250 m. The attacker is what the fact is about, not where it starts.
    zone.SendFactToEnemies(&owner, &attacker, game::E_EventTypes::EnemyStep, 10.f, 1.5f, false);
    const game::Fact* fact = inside.Memory().GetFact(game::E_EventTypes::EnemyStep);
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->Agent(), &attacker);
    EXPECT_FLOAT_EQ(fact->LiveTime, 1.5f);
    // The fact does not take effect at once; its delay has to lie between 0.3 and 0.6, so the test
    // checks the bounds and not one value.
    EXPECT_GE(fact->Delay, 0.3f);
    EXPECT_LE(fact->Delay, 0.6f);
    EXPECT_EQ(edge.Memory().GetFact(game::E_EventTypes::EnemyStep), nullptr);  // exactly 10 m is out
    EXPECT_EQ(owner.Memory().GetFact(game::E_EventTypes::EnemyStep), nullptr);
    // The first fact alarmed `inside`, which alerted every enemy within 100 m, and so on.
    for (const game::AgentHuman* agent : {&owner, &inside, &edge}) {
        EXPECT_TRUE(agent->BlackBoard.Alarmed) << agent->Owner().Name();
        EXPECT_FLOAT_EQ(agent->BlackBoard.SightRange, 60.f);
    }
    // Edge did not get the step itself, yet it got the alert: the alarm spreads from one enemy to
    // the next, beyond the range of the first fact.
    EXPECT_NE(edge.Memory().GetFact(game::E_EventTypes::Alert), nullptr);
    EXPECT_FALSE(attacker.BlackBoard.Alarmed);  // 245 m away

    // Without an attacker the fact is about the owner. Other kinds of agents only hear the player's shots.
    zone.SendFactToEnemies(&owner, nullptr, game::E_EventTypes::EnemySee, 10.f, 1.f, true);
    EXPECT_EQ(inside.Memory().GetFact(game::E_EventTypes::EnemySee)->Agent(), &owner);
    SceneObject& listener = SceneObject::Create("Listener");
    auto& ears = listener.AddComponent<ListenerAgent>();
    // The listener goes into the same list as the zombies, so the zone has to handle entries that
    // are not an AgentHuman.
    zone.AddEnemy(ears);
    game::AgentHuman& player = PlayerAgent();
    listener.GetTransform().SetPosition(player.Position() + engine::Vector3(0.f, 0.f, 3.f));
    // Of the four facts only this one may be heard, with the listener 3 m away and a range of 4 m.
    // The next is a step and not a shot, the third comes from a zombie, and the last reaches only
    // 2 m.
    zone.SendFactToEnemies(&player, nullptr, game::E_EventTypes::EnemyFire, 4.f, 1.f, false);
    zone.SendFactToEnemies(&player, nullptr, game::E_EventTypes::EnemyStep, 4.f, 1.f, false);
    zone.SendFactToEnemies(&owner, nullptr, game::E_EventTypes::EnemyFire, 1000.f, 1.f, false);
    zone.SendFactToEnemies(&player, nullptr, game::E_EventTypes::EnemyFire, 2.f, 1.f, false);
    EXPECT_EQ(ears.shots, 1);
}

// The two kinds of invulnerability differ: the flag on the blackboard keeps the hit away
// altogether, the one in the damage setup lets it be noticed but takes no health.
TEST_F(GameZoneTest, KillAllEnemiesSparesTheInvulnerableAndCountsThePlayersKills) {
    StartMission();
    game::AgentHuman& a = Zombie("A", {50.f, 0.f, 0.f});
    game::AgentHuman& b = Zombie("B", {52.f, 0.f, 0.f}, 40.f);
    game::AgentHuman& shielded = Zombie("Shielded", {54.f, 0.f, 0.f});
    shielded.BlackBoard.Invulnerable = true;
    game::AgentHuman& armoured = Zombie("Armoured", {56.f, 0.f, 0.f});
    armoured.BlackBoard.DamageSetup.Invulnerable = true;
    Zombie("Dead", {58.f, 0.f, 0.f}, 0.f);
    // Taken before the killing, so the check holds whatever the mission counted up to here.
    const int kills = game::Game::Instance()->MissionResultData.KilledZombies;
    Zone(0).KillAllEnemies(&PlayerAgent());
    EXPECT_FALSE(a.IsAlive());
    EXPECT_FALSE(b.IsAlive());
    EXPECT_TRUE(a.BlackBoard.DontUpdate);
    EXPECT_FLOAT_EQ(shielded.BlackBoard.Health, 100.f);
    // No fact about an injury: Shielded never learns that it was attacked, whereas Armoured below
    // does.
    EXPECT_EQ(shielded.Memory().GetFact(game::E_EventTypes::EnemyInjuredMe), nullptr);
    EXPECT_FLOAT_EQ(armoured.BlackBoard.Health, 100.f);
    EXPECT_NE(armoured.Memory().GetFact(game::E_EventTypes::EnemyInjuredMe), nullptr);
    // Only A and B count. Neither the two that survive nor the one already dead may add a kill.
    EXPECT_EQ(game::Game::Instance()->MissionResultData.KilledZombies, kills + 2);
}

TEST_F(GameZoneTest, OnlyThePlayersControllerStartsAZone) {
    StartMission();
    SceneObject& other = SceneObject::Create("Walker");
    auto& controller = other.AddComponent<engine::CharacterController>();
    // Fifty moves of 0.25 m make 12.5 m along x, while the player's walk to x = 10 is what starts
    // zone 1. The controller is of the same class as the player's, so the zone has to tell whose
    // it is.
    for (int i = 0; i < 50; ++i) {
        controller.Move({0.25f, 0.f, 0.f});
        Step(kFrame);
    }
    EXPECT_EQ(Zone(1).State, GameZone::E_State::E_WAITING_FOR_START);
    EXPECT_EQ(mission->CurrentGameZone(), &Zone(0));
}

TEST_F(GameZoneTest, UnlistedCurrentZoneCountsAsIndexZero) {
    StartMission();
    SceneObject& stray = SceneObject::Create("Stray");
    // The zone is current but not in the mission's list. The index falls back to 0, which is also
    // that of the first zone, so only the logged error tells the two apart.
    mission->SetCurrentGameZone(&stray.AddComponent<GameZone>());
    EXPECT_EQ(mission->GameZoneIndex(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknow game zone"), 1);
}

// Each root is built by hand with named children, which makes the choice of a variant depend on
// nothing but the names, the subtype, the mission type and the seed.
class FlowSupportTest : public test::MissionTest {
protected:
    // A root with the named children, created after the game's mission subtype is set.
    game::GameFlowSupport& Root(const std::string& subtype, std::initializer_list<const char*> children) {
        game::Game::Instance()->MissionSubtype = subtype;
        SceneObject& root = SceneObject::Create("Root");
        // The children have to hang below the root before the component is added, because the
        // variant is picked from them at that moment.
        for (const char* name : children) SceneObject::Create(name).GetTransform().SetParent(&root.GetTransform());
        return root.AddComponent<game::GameFlowSupport>();
    }
    // Each name is followed by a blank, so two active children show up as "Alpha Beta " and fail a
    // comparison with one name. No active child gives an empty string.
    static std::string Active(const game::GameFlowSupport& root) {
        std::string names;
        for (engine::Transform* child : root.GetTransform().Children())
            if (child->Owner().ActiveSelf()) names += child->Owner().Name() + " ";
        return names;
    }
};

TEST_F(FlowSupportTest, VariantBySubtypeOrAtRandomNeverStoryOrHeli) {
    MakeGame();
    // Named outright, a Story child is allowed; the ban applies to the random draw only.
    game::GameFlowSupport& bySubtype = Root("StoryIntro", {"Alpha", "StoryIntro", "Beta"});
    EXPECT_EQ(Active(bySubtype), "StoryIntro ");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Enabled GamePlay: StoryIntro"), 1);
    EXPECT_FALSE(game::Game::Instance()->EnemyAutoSpawn);

    // An empty subtype and one that matches no child lead to the same draw among Alpha and Beta.
    for (const char* subtype : {"", "NoSuchChild"}) {
        bool sawAlpha = false, sawBeta = false;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeded before the root is made, since the draw happens inside Root(). Each seed thus
            // gives a result that can be repeated, and 40 of them have to show both names.
            engine::Random::Seed(seed);
            game::GameFlowSupport& root = Root(subtype, {"Alpha", "StoryIntro", "HeliRide", "Beta"});
            const std::string active = Active(root);
            ASSERT_TRUE(active == "Alpha " || active == "Beta ") << subtype << ": " << active;
            ASSERT_EQ(root.ActualGameplay()->Name() + " ", active);
            sawAlpha |= active == "Alpha ";
            sawBeta |= active == "Beta ";
            // Destroyed at once, so that the roots of 80 passes do not pile up in the scene.
            engine::DestroyImmediate(root.Owner());
        }
        EXPECT_TRUE(sawAlpha && sawBeta) << subtype;
    }
}

TEST_F(FlowSupportTest, OtherMissionTypeOrNoCandidateKeepsNoVariant) {
    game::Game& game = MakeGame();
    // A root made by Root() stands for KillZombies, so under another mission type it switches
    // itself off together with its children, although the subtype names one of them.
    game.MissionType = game::E_MissionType::TimeDefense;
    game::GameFlowSupport& other = Root("Alpha", {"Alpha"});
    EXPECT_FALSE(other.Owner().ActiveSelf());
    EXPECT_FALSE(other.GetTransform().GetChild(0)->Owner().ActiveSelf());

    game.MissionType = game::E_MissionType::KillZombies;
    // The type fits now, but both names are barred from the draw, so there is nothing left to
    // pick.
    game::GameFlowSupport& none = Root("", {"StoryA", "Heli"});
    EXPECT_EQ(none.ActualGameplay(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Can't enable any GamePlay hierarchy!!!"), 1);
    EXPECT_FALSE(game.EnemyAutoSpawn);

    // A subtype that names no child, with nothing to draw from: no scripted variant runs at all.
    game::GameFlowSupport& unnamed = Root("NoSuchChild", {"StoryA", "HeliRide"});
    EXPECT_EQ(unnamed.ActualGameplay(), nullptr);
    EXPECT_EQ(Active(unnamed), "");
    // The counter covers the whole test: one warning for the root before and one for this one.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Can't enable any GamePlay hierarchy!!!"), 2);
}

// A level booted in place of the main menu plays its own mission type when it has no root of the
// run's; the run then takes that type.
TEST_F(FlowSupportTest, ALevelBootedInPlaceOfTheMenuPlaysItsOwnMissionType) {
    game::Game& game = MakeGame();
    game.MissionType = game::E_MissionType::TimeDefense;
    // Allows the root to overrule the run: its type does not match TimeDefense, yet it stays on
    // and the game's type becomes KillZombies.
    game.LevelPicksMissionType = true;
    game::GameFlowSupport& own = Root("", {"Alpha"});
    EXPECT_TRUE(own.Owner().ActiveSelf());
    EXPECT_EQ(Active(own), "Alpha ");
    EXPECT_EQ(game.MissionType, game::E_MissionType::KillZombies);
    // Started by the city map or a menu, the choice stays the run's.
    game.LevelPicksMissionType = false;
    // With both flags off the mismatch counts again, and the root switches itself off as in the
    // test above.
    game.StandaloneMission = false;
    game.MissionType = game::E_MissionType::CarryResources;
    game::GameFlowSupport& other = Root("", {"Beta"});
    EXPECT_FALSE(other.Owner().ActiveSelf());
}

TEST_F(FlowSupportTest, ScriptActionsDriveSpawningTutorialsAndRadar) {
    StartMission();
    auto* root = SceneObject::Find("KillZombies")->GetComponent<game::GameFlowSupport>();
    ASSERT_NE(root, nullptr);
    // The level's subtype is empty: Alpha or Beta was drawn; the other mission type's root is off.
    EXPECT_EQ(SceneObject::Find("TimeDefense"), nullptr);
    game::SpawnManager* manager = game::SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The mission does not fix the draw, so this check applies only if Alpha came up; the checks
    // that follow hold for either variant.
    if (root->ActualGameplay()->Name() == "Alpha") {
        EXPECT_NE(root->Settings(), nullptr);
    }
    // Alpha's settings are empty and Beta has none: walkers only, either way.
    ASSERT_EQ(manager->EnemyData().size(), 1u);
    EXPECT_EQ(manager->EnemyData()[0].m_Type, game::E_AgentType::Walker1);
    EXPECT_FLOAT_EQ(manager->EnemyData()[0].m_SpawnProb, 1.f);

    struct Case {
        const char* type;
        float optimum;  // no rank table here: the rank adds nothing
    };
    root->SetEnemySpawnCount(7);
    // The four words map to two values: weak and normal share 0.4, the other two 0.5. Each message
    // arrives while the spawning of the one before still runs, so a start has to replace the old
    // setting without a stop in between.
    for (const Case& c : {Case{"weak", 0.4f}, Case{"normal", 0.4f}, Case{"intensive", 0.5f},
                          Case{"static defense", 0.5f}}) {
        root->Owner().SendMessage("StartSpawning", std::string(c.type));
        EXPECT_FLOAT_EQ(root->Director()->OptimalCombatIntensity(), c.optimum) << c.type;
        EXPECT_TRUE(manager->IsSpawning());
        EXPECT_EQ(manager->EnemiesLimit(), 7);
        EXPECT_EQ(manager->CurrentDirector(), root->Director());
    }
    // The size before the frames is the base, so the single new entry shows that one tick took
    // place within the five frames, not one per frame.
    const size_t before = root->Director()->CombatHistory().size();
    StepFrames(5, kFrame);  // the manager runs the director, whose first update after a start ticks
    EXPECT_EQ(root->Director()->CombatHistory().size(), before + 1);
    root->Owner().SendMessage("StopSpawning");
    EXPECT_FALSE(manager->IsSpawning());

    game::GuiHUD* hud = game::GuiHUD::Instance();
    ASSERT_NE(hud, nullptr);
    struct Tutorial {
        const char* type;
        int index;
    };
    // An unknown word falls back to the first tutorial. It comes after tutorial4, so index 0
    // cannot be a leftover of the step before.
    for (const Tutorial& t : {Tutorial{"tutorial1", 0}, Tutorial{"tutorial2", 1}, Tutorial{"tutorial3", 2},
                              Tutorial{"tutorial4", 3}, Tutorial{"other", 0}}) {
        root->HideTutorial();
        root->Owner().SendMessage("ShowTutorial", std::string(t.type));
        // Goes through all the tutorials, so one that stayed visible next to the wanted one is
        // noticed too.
        for (int i = 0; i < game::GuiHUD::TutorialCount; ++i) EXPECT_EQ(hud->TutorialShown(i), i == t.index) << t.type;
    }
    root->Owner().SendMessage("DisableHudControlsTutorial", true);
    EXPECT_FALSE(hud->ControlsTutorial());
    // A zone's object serves as the crate, since the radar is only asked whether this very object
    // is registered as a target.
    SceneObject* crate = SceneObject::Find("Level/Zones/Zone0");
    root->Owner().SendMessage("RegisterRadarObject", crate);
    EXPECT_TRUE(hud->IsRadarObject(crate, game::GuiHUD::E_RadarObjectType::Target));
    root->Owner().SendMessage("UnregisterRadarObject", crate);
    EXPECT_FALSE(hud->IsRadarObject(crate, game::GuiHUD::E_RadarObjectType::Target));

    // The wiring tools see the actions and their argument lists.
    EXPECT_EQ(game::NESActionAttribute::Find(*root, "StartSpawning")->Arguments(*root), game::GameFlowSupport::s_SpawnTypes);
    // Comes near the end because it finishes the mission, and the checks before it need one that
    // still runs.
    root->Owner().SendMessage("EndMissionFail");
    EXPECT_TRUE(mission->EndOfMissionActive());
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::FAIL);

    // The spawn manager goes with the root, so neither `manager` nor `root` may be used from here
    // on.
    engine::DestroyImmediate(root->Owner());
    EXPECT_EQ(game::SpawnManager::Instance(), nullptr);
}

TEST_F(FlowSupportTest, FlowNodesRaiseTheirEventsOrLogWithoutDispatcher) {
    SceneObject& lone = SceneObject::Create("Lone");
    // There is no controller on this object or above it. Each node logs its error, and Activate
    // must still return without one to raise the event on.
    lone.AddComponent<game::GameFlowNode>().Activate();
    lone.AddComponent<game::GameFlowRandom>().Activate();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameFlowNode::Awake() ... NESController not found!"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameFlowRandom::Awake() ... NESController not found!"), 1);

    SceneObject& level = SceneObject::Create("_GameZone");
    // The controller is on the parent before the node gets its component, as the error text places
    // the search in Awake.
    level.AddComponent<game::NESController>();
    SceneObject& node = SceneObject::Create("Node");
    node.GetTransform().SetParent(&level.GetTransform());
    auto& random = node.AddComponent<game::GameFlowRandom>();
    engine::Random::Seed(3);
    for (int i = 0; i < 40; ++i) random.Activate();
    const int a = log.Count(engine::LogLevel::Info, "Var. A");
    const int b = log.Count(engine::LogLevel::Info, "Var. B");
    // Each activation logs one of the two variants, never both or none, so the counts add up to
    // the 40 calls. The fixed seed keeps the split the same from run to run.
    EXPECT_EQ(a + b, 40);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
}

}  // namespace
