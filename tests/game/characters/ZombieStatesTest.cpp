// The zombies' go-to and death states on bare agents: an action point's crossing keeps the
// blackboard's own invulnerability and always has a finite time limit; a pooled zombie's second
// death disables its navigation agent as the first did; a death picks its clip by body part, or a
// ragdoll by the blow and the pose.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "CharactersFixture.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ActionPoint.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AnimSetZombieSlow1.h"
#include "game/characters/AnimStateDeath.h"
#include "game/characters/AnimStateGoTo.h"

namespace {

using engine::Vector3;
using game::AgentHuman;
using game::E_AgentType;

// The state with its crossing record in reach.
struct GoToProbe : game::AnimStateGoTo {
    using game::AnimStateGoTo::AnimStateGoTo;
    using game::AnimStateGoTo::actionPointData;
};

class ZombieStatesTest : public test::CharactersTest {
protected:
    ZombieStatesTest() : zombie(WithSet<game::AnimSetZombieSlow1>("Zombie", E_AgentType::ZombieSlow1)) {
        auto& link = engine::SceneObject::Create("Link");
        point = &link.AddComponent<game::ActionPoint>();
        go.emplace(zombie.GetAnimation(), &zombie);
        go->actionPointData.actionPoint = point;
        go->actionPointData.offMeshLinkData.startPos = {0.f, 0.f, 1.f};
        go->actionPointData.offMeshLinkData.endPos = {0.f, 0.f, 5.f};  // a 4 m link
    }

    AgentHuman& zombie;
    game::ActionPoint* point = nullptr;
    std::optional<GoToProbe> go;
};

TEST_F(ZombieStatesTest, ACrossingRestoresTheBlackboardsOwnInvulnerability) {
    struct Case {
        const char* name;
        bool settings, own, point;
    };
    const Case cases[] = {
        {"protected by its settings only", true, false, true},
        {"protected by its blackboard (a boss's approach)", false, true, false},
        {"not protected", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zombie.BlackBoard.DamageSetup.Invulnerable = c.settings;
        zombie.BlackBoard.Invulnerable = c.own;
        point->AgentInvulnerable = c.point;
        go->StartActionPoint();
        EXPECT_TRUE(zombie.BlackBoard.ActionPointOn);
        EXPECT_EQ(zombie.BlackBoard.Invulnerable, c.point);
        EXPECT_FALSE(zombie.BlackBoard.ReactOnHits);
        go->StopActionPoint(false);
        EXPECT_FALSE(zombie.BlackBoard.ActionPointOn);
        EXPECT_EQ(zombie.BlackBoard.Invulnerable, c.own) << "the settings' protection stays in the settings";
        EXPECT_TRUE(zombie.BlackBoard.ReactOnHits);
        go->actionPointData.actionPoint = point;
    }
}

TEST_F(ZombieStatesTest, EveryCrossingHasAFiniteTimeLimit) {
    auto& data = go->actionPointData;
    // An enabled point without a speed of its own crosses a 4 m link in its 2 s clip: 2 m/s,
    // to be done 1.8 s after reaching the link's start.
    data.currentData.m_Anim = engine::AnimationClip::Create("Climb", 2.f);
    data.currentData.m_MoveSpeed = 0.f;
    EXPECT_FLOAT_EQ(data.GetMoveSpeed(), 2.f);
    EXPECT_FLOAT_EQ(data.GetTime(zombie, data.GetMoveSpeed()), 1.8f);
    // No clip length and no speed: one second, never an endless crossing.
    data.currentData.m_Anim = engine::AnimationClip::Create("Empty", 0.f);
    EXPECT_TRUE(std::isfinite(data.GetMoveSpeed()));
    EXPECT_FLOAT_EQ(data.GetTime(zombie, data.GetMoveSpeed()), 1.f);
    // A disabled point walked at no speed: the clip's length, or one second.
    point->SetEnabled(false);
    data.currentData.m_Anim = engine::AnimationClip::Create("Walk", 1.5f);
    EXPECT_FLOAT_EQ(data.GetTime(zombie, 0.f), 1.5f);
    data.currentData.m_Anim = nullptr;
    EXPECT_FLOAT_EQ(data.GetTime(zombie, 0.f), 1.f);
    // At a speed: the way to the link's start and along it, less 0.1 s.
    zombie.GetTransform().SetPosition({0.f, 0.f, -1.f});
    EXPECT_NEAR(data.GetTime(zombie, 2.f), (2.f + 4.f) / 2.f - 0.1f, 1e-5f);
    // Started with such a point, the deadline lies ahead.
    point->SetEnabled(true);
    go->StartActionPoint();
    EXPECT_TRUE(std::isfinite(data.timeActionPointEnd));
    EXPECT_GT(data.timeActionPointEnd, engine::Time::TimeSinceLevelLoad());
    go->StopActionPoint(true);
}

TEST_F(ZombieStatesTest, APooledZombiesSecondDeathDisablesItsNavigationAgentLikeTheFirst) {
    // A zombie with its navigation agent (which the agent finds when it is created).
    engine::SceneObject& object = engine::SceneObject::Create("Walker");
    engine::Animation& clips = object.AddComponent<engine::Animation>();
    for (const std::string& clip : AllClips()) clips.AddClip(engine::AnimationClip::Create(clip, 1.f));
    object.AddComponent<engine::NavMeshAgent>();
    AgentHuman& walker = object.AddComponent<AgentHuman>();
    walker.SetAgentType(E_AgentType::ZombieSlow1);
    object.AddComponent<game::AnimSetZombieSlow1>();
    game::AnimStateDeath death(walker.GetAnimation(), &walker);
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        engine::NavMeshAgent* agent = walker.NavMeshAgent();
        ASSERT_NE(agent, nullptr);
        agent->SetEnabled(true);
        auto* action = game::AgentActionFactory::Create<game::AgentActionDeath>(game::E_AgentActionType::Death);
        action->BodyDisintegrated = false;
        death.OnActivate(action);
        EXPECT_FALSE(agent->Enabled()) << "a death on flat ground leaves no navigation agent running";
        EXPECT_EQ(walker.BlackBoard.MotionType, game::E_MotionType::None);
        // Back to the pool: the machine resets the state for the next life.
        death.Reset();
        EXPECT_FALSE(death.DontDisableNavMesh);
        EXPECT_TRUE(action->IsSuccess());
    }
}

TEST_F(ZombieStatesTest, ADeathPicksItsClipByBodyPartAndARagdollByBlowAndPose) {
    game::AnimStateDeath death(zombie.GetAnimation(), &zombie);
    auto* action = game::AgentActionFactory::Create<game::AgentActionDeath>(game::E_AgentActionType::Death);
    action->BodyPart = game::E_BodyPart::Head;
    death.OnActivate(action);
    StepFrames(2);
    bool head = false;
    for (int i = 1; i <= 4; ++i) head = head || zombie.GetAnimation()->IsPlaying("DeathHead" + std::to_string(i));
    EXPECT_TRUE(head);
    auto* again = game::AgentActionFactory::Create(game::E_AgentActionType::Death);
    EXPECT_TRUE(death.HandleNewAction(again));
    EXPECT_TRUE(again->IsFailed()) << "dead once is enough";

    using W = game::E_WeaponType;
    using M = game::E_MotionType;
    using P = game::E_BodyPose;
    struct Case {
        const char* name;
        bool root;
        W weapon;
        M diedIn;
        bool disintegrated;
        P pose;
        bool ragdoll;
    };
    const Case cases[] = {
        {"shotgun, standing", true, W::Shotgun, M::Walk, false, P::Stand, true},
        {"explosion, standing", true, W::Explosion, M::Run, false, P::Stand, true},
        {"pistol, standing", true, W::Pistol, M::Walk, false, P::Stand, false},
        {"pistol on an action point", true, W::Pistol, M::ActionPoint, false, P::Stand, true},
        {"shotgun, crawling", true, W::Shotgun, M::Crawl, false, P::Crawl, false},
        {"shotgun, body blown apart", true, W::Shotgun, M::Walk, true, P::Stand, false},
        {"shotgun, no ragdoll", false, W::Shotgun, M::Walk, false, P::Stand, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::AnimStateDeath::UsesRagdoll(c.root, c.weapon, c.diedIn, c.disintegrated, c.pose), c.ragdoll)
            << c.name;
}

}  // namespace
