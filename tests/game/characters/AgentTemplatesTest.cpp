// The shipped agent templates in a small test level: the player and one zombie of every kind are
// made from their templates, brought into play by the pool's messages, given a sequence of agent
// actions, and play the clips their animation sets name on the models the templates hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Model.h"
#include "engine/data/Prefab.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurfaceSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/ai/E_AgentType.h"
#include "game/ai/EnemySettings.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentActionAttackMelee.h"
#include "game/characters/AgentActionAttackVomit.h"
#include "game/characters/AgentActionDeath.h"
#include "game/characters/AgentActionFactory.h"
#include "game/characters/AgentActionGoTo.h"
#include "game/characters/AgentActionInjury.h"
#include "game/characters/AgentActionPlayAnim.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/AnimComponent.h"
#include "game/characters/AnimSet.h"
#include "game/characters/Player.h"
#include "game/core/CoreFixture.h"
#include "game/core/GameplayData.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::AgentHuman;
using game::E_AgentType;
using Kind = game::E_AgentActionType;

class AgentTemplatesTest : public test::CoreTest {
protected:
    AgentTemplatesTest() {
        game::AgentActionFactory::Clear();  // new actions, not ones filled by earlier tests
        // The level: a 40 m square floor on the spawn-ground layer, walkable for the navigation mesh.
        SceneObject& floor = SceneObject::Create("Floor");
        floor.SetLayer(14);
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        engine::NavMeshSurfaceSource& source = floor.AddComponent<engine::NavMeshSurfaceSource>();
        source.m_Size = {40.f, 1.f, 40.f};
        engine::Physics::SyncTransforms();
        EXPECT_TRUE(engine::NavMesh::BuildFromScene());
    }
    ~AgentTemplatesTest() override { game::Player::ClearInstance(); }

    // An agent made from its template as the pools make them (inactive). The template holds its
    // model: `bone` resolves from the agent's object and its clip player has every clip of `model`.
    AgentHuman& FromTemplate(const std::string& path, const std::string& model, const std::string& bone) {
        std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path << "\n" << log.Text();
        SceneObject& object = engine::Instantiate(*prefab);
        object.SetActive(false);
        EXPECT_NE(object.GetTransform().Find(bone), nullptr) << path << ": " << bone;
        const std::shared_ptr<engine::Model> loaded = engine::Resources::Load<engine::Model>(model);
        EXPECT_NE(loaded, nullptr) << model;
        const engine::Animation* animation = object.GetComponent<engine::Animation>();
        EXPECT_NE(animation, nullptr) << path;
        if (loaded != nullptr && animation != nullptr) {
            EXPECT_EQ(animation->GetClipCount(), static_cast<int>(loaded->Clips().size())) << path;
            for (const auto& clip : loaded->Clips()) EXPECT_NE(animation->State(clip->Name()), nullptr) << clip->Name();
        }
        AgentHuman* agent = object.GetComponent<AgentHuman>();
        EXPECT_NE(agent, nullptr) << path;
        return *agent;
    }
    // The local rotation of a bone of the agent's model, which the playing clips pose.
    static engine::Quaternion Pose(const AgentHuman& agent, const std::string& bone) {
        const engine::Transform* transform = agent.Owner().GetTransform().Find(bone);
        return transform != nullptr ? transform->LocalRotation() : engine::Quaternion::Identity();
    }
    template <class Point>
    Point& SpawnAt(const Vector3& position) {
        SceneObject& object = SceneObject::Create("Spawn");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Point>();
    }
    static std::set<std::string> Playing(const AgentHuman& agent) {
        std::set<std::string> names;
        for (engine::AnimationState* state : agent.GetAnimation()->States())
            if (agent.GetAnimation()->IsPlaying(state->Name())) names.insert(std::string(state->Name()));
        return names;
    }
    // Whether one clip whose name starts with one of `prefixes` plays.
    static bool PlaysOneOf(const AgentHuman& agent, const std::vector<std::string>& prefixes) {
        for (const std::string& name : Playing(agent))
            for (const std::string& prefix : prefixes)
                if (name.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // An action of the kind, filled by `fill`, added to the agent's blackboard.
    template <class Action = game::AgentAction>
    Action& Send(AgentHuman& agent, Kind kind, const std::function<void(Action&)>& fill = {}) {
        auto* action = dynamic_cast<Action*>(game::AgentActionFactory::Create(kind));
        EXPECT_NE(action, nullptr);
        if (fill) fill(*action);
        agent.BlackBoard.ActionAdd(action);
        return *action;
    }
    static std::string Text(const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += name + " ";
        return text;
    }
};

TEST_F(AgentTemplatesTest, ThePlayerPlaysItsArmsClipsForEachAction) {
    AgentHuman& player = FromTemplate("Player/PlayerFPV", "Models/Player/PlayerArms", "Hands/Spine02/Rclavicle/Rarm/Rforearm/Rhand");
    EXPECT_TRUE(player.IsPlayer());
    player.Owner().SendMessage("Activate", &SpawnAt<game::SpawnPointPlayer>({0.f, 0.f, -5.f}));
    StepFrames(2);
    ASSERT_TRUE(player.AnimComponent()->Enabled());
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_Idle")) << Text(Playing(player));

    // Moving: a walk from standing, a run once the speed has built up.
    player.BlackBoard.Desires.MoveDirection = Vector3::Forward();
    game::AgentAction& move = Send(player, Kind::Move);
    StepFrames(2);
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_Walk")) << Text(Playing(player));
    const engine::Quaternion sway = Pose(player, "Hands/Spine02/Rclavicle/Rarm");
    StepFrames(5);
    EXPECT_NE(Pose(player, "Hands/Spine02/Rclavicle/Rarm"), sway) << "the walk poses the model's arms";
    StepFrames(60);
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_Run")) << Text(Playing(player));
    EXPECT_GT(player.Position().z, -4.f);

    // A hit from the left plays over the movement, on the injury layer.
    Send<game::AgentActionInjury>(player, Kind::Injury, [](auto& hit) { hit.Direction = game::E_Direction::Left; });
    StepFrames(2);
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_InjuryL")) << Text(Playing(player));
    EXPECT_EQ(player.GetAnimation()->State("Colt1911_InjuryL")->Layer(), 4);
    EXPECT_TRUE(move.IsActive());

    player.BlackBoard.Desires.MoveDirection = Vector3::Zero();
    Send(player, Kind::Idle);
    StepFrames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_Idle")) << Text(Playing(player));

    Send<game::AgentActionPlayAnim>(player, Kind::PlayAnim, [](auto& play) { play.AnimName = "Colt1911_Reload"; });
    StepFrames(2);
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_Reload")) << Text(Playing(player));

    Send<game::AgentActionDeath>(player, Kind::Death);
    StepFrames(2);
    EXPECT_TRUE(player.GetAnimation()->IsPlaying("Colt1911_Death")) << Text(Playing(player));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(AgentTemplatesTest, EveryZombieTemplatePlaysItsKindsClipsForEachAction) {
    // What each kind plays, by clip name prefix.
    struct Expected {
        std::vector<std::string> idle, walk, run, melee;
        bool vomits;
    };
    const std::vector<std::string> walks = {"WalkSlow", "Walk", "WalkFast"}, runs = {"Run", "RunFast", "Sprint"};
    const Expected plain = {{"Idle1"}, walks, runs, {"AttackR"}, false};
    const Expected boss = {{"BossIdleLoop"}, {"BossWalk"}, {"BossRun"}, {"BossAttack"}, true};
    const std::map<E_AgentType, Expected> expected = {
        {E_AgentType::ZombieSlow1, plain},
        {E_AgentType::ZombieFast1, plain},
        {E_AgentType::Berserker1, plain},
        {E_AgentType::Walker1, plain},
        {E_AgentType::Vomitter1, {{"Idle1"}, walks, runs, {"AttackR"}, true}},
        {E_AgentType::Boss1, boss},
        {E_AgentType::Swat, plain},
        {E_AgentType::Boss1_small, boss},
        {E_AgentType::Athlete, {{"Idle1"}, walks, {"Sprint3"}, {"AttackR"}, false}},
    };
    // The templates the spawning takes, from the shipped enemy settings: every kind, every variant.
    const game::EnemySettings* settings = game::GameplayData::Instance().enemySettings();
    ASSERT_NE(settings, nullptr) << log.Text();
    std::set<E_AgentType> kinds;
    SceneObject& targetObject = SceneObject::Create("Target");
    targetObject.GetTransform().SetPosition({0.f, 0.f, 15.f});
    AgentHuman& target = targetObject.AddComponent<AgentHuman>();
    float x = -15.f;
    for (const game::EnemySettings::Info& info : settings->data()) {
        ASSERT_EQ(expected.count(info.agentType), 1u) << game::NameOf(info.agentType);
        const Expected& c = expected.at(info.agentType);
        kinds.insert(info.agentType);
        EXPECT_FALSE(info.prefabs.empty()) << game::NameOf(info.agentType);
        for (const game::EnemySettings::Prefab& prefab : info.prefabs) {
            x += 2.f;
            const std::string name = prefab.prefab.substr(prefab.prefab.rfind('/') + 1);
            SCOPED_TRACE(prefab.prefab);
            AgentHuman& zombie = FromTemplate(prefab.prefab, "Models/Zombies/" + name, "pelvis/Rthigh/Rcalf/Rfoot");
            ASSERT_EQ(zombie.AgentType(), info.agentType);
            AgentHuman::ModData data;
            data.m_Type = info.agentType;
            data.m_Health = 100.f;
            data.m_AttackDamage = 10.f;
            zombie.Owner().SendMessage("ApplyModifications", data);
            zombie.Owner().SendMessage("Activate", &SpawnAt<game::SpawnPointEnemy>({x, 0.f, 0.f}));
            StepFrames(2);
            ASSERT_TRUE(zombie.AnimComponent()->Enabled());
            EXPECT_TRUE(PlaysOneOf(zombie, c.idle)) << Text(Playing(zombie));

            const Vector3 start = zombie.Position();
            game::AgentAction& walk = Send<game::AgentActionGoTo>(zombie, Kind::Goto, [&](auto& go) {
                go.FinalPosition = start + Vector3(0.f, 0.f, 8.f);
                go.Motion = game::E_MotionType::Walk;
            });
            StepFrames(30);
            EXPECT_TRUE(walk.IsActive());
            EXPECT_TRUE(PlaysOneOf(zombie, c.walk)) << Text(Playing(zombie));
            EXPECT_GT(zombie.Position().z, start.z + 0.1f);
            const engine::Quaternion stride = Pose(zombie, "pelvis/Rthigh");
            StepFrames(5);
            EXPECT_NE(Pose(zombie, "pelvis/Rthigh"), stride) << "the walk poses the model's legs";
            Send<game::AgentActionGoTo>(zombie, Kind::Goto, [&](auto& go) {
                go.FinalPosition = start + Vector3(0.f, 0.f, 8.f);
                go.Motion = game::E_MotionType::Run;
                go.ReselectMoveAnim = true;  // a go-to taking over a running one keeps its clip otherwise
            });
            StepFrames(2);
            EXPECT_TRUE(PlaysOneOf(zombie, c.run)) << Text(Playing(zombie));

            // A blow needs someone to strike; the zombie's own thinking would forget this one.
            zombie.BlackBoard.DontUpdate = true;
            zombie.BlackBoard.DangerousEnemy = &target;
            Send<game::AgentActionAttackMelee>(zombie, Kind::AttackMelee,
                                               [](auto& attack) { attack.WeaponAction = game::E_WeaponAction::MeleeRight; });
            StepFrames(2);
            EXPECT_TRUE(PlaysOneOf(zombie, c.melee)) << Text(Playing(zombie));
            game::AgentAction& vomit = Send<game::AgentActionAttackVomit>(zombie, Kind::AttackVomit);
            StepFrames(16);  // the clip starts once the zombie has stepped into position (0.2 s)
            EXPECT_EQ(PlaysOneOf(zombie, {"Spit"}), c.vomits) << Text(Playing(zombie));
            if (!c.vomits) {
                EXPECT_TRUE(vomit.IsFailed() || vomit.IsUnused());
            }

            Send<game::AgentActionPlayAnim>(zombie, Kind::PlayAnim, [](auto& play) { play.AnimName = "LookF"; });
            StepFrames(2);
            EXPECT_TRUE(PlaysOneOf(zombie, {"LookF"})) << Text(Playing(zombie));

            Send<game::AgentActionDeath>(zombie, Kind::Death, [](auto& death) { death.BodyPart = game::E_BodyPart::Head; });
            StepFrames(2);
            EXPECT_TRUE(PlaysOneOf(zombie, {"DeathHead"})) << Text(Playing(zombie));
            // Back to the pool; a restart from a checkpoint sends "Deactivate" twice.
            zombie.Owner().SendMessage("Deactivate");
            zombie.Owner().SendMessage("Deactivate");
            zombie.Owner().SetActive(false);
        }
    }
    EXPECT_EQ(kinds.size(), expected.size());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(AgentTemplatesTest, APooledZombieTakesItsNextKindWithItsSetAndMachine) {
    AgentHuman& zombie = FromTemplate("Zombies/ZombieSlow1_1", "Models/Zombies/ZombieSlow1_1", "pelvis/Rthigh/Rcalf/Rfoot");
    const auto spawn = [&](E_AgentType type) {
        AgentHuman::ModData data;
        data.m_Type = type;
        data.m_Health = 100.f;
        data.m_AttackDamage = 10.f;
        zombie.Owner().SendMessage("ApplyModifications", data);
        zombie.Owner().SendMessage("Activate", &SpawnAt<game::SpawnPointEnemy>({0.f, 0.f, 0.f}));
        StepFrames(2);
    };
    spawn(E_AgentType::ZombieSlow1);
    EXPECT_TRUE(zombie.GetAnimation()->IsPlaying("Idle1")) << Text(Playing(zombie));
    zombie.Owner().SendMessage("Deactivate");
    zombie.Owner().SetActive(false);
    StepFrames(1);

    // Its next life as the boss: the boss's set and machine (which maps the vomit attack).
    spawn(E_AgentType::Boss1);
    EXPECT_EQ(zombie.AgentType(), E_AgentType::Boss1);
    EXPECT_EQ(zombie.Owner().GetComponents<game::AnimSet>().size(), 1u);
    EXPECT_EQ(zombie.AnimComponent()->TypeOfFSM, game::E_AnimFSMTypes::ZombieBoss1);
    EXPECT_TRUE(zombie.GetAnimation()->IsPlaying("BossIdleLoop")) << Text(Playing(zombie));
    // A spit needs someone to spit at; the zombie's own thinking would forget this one.
    SceneObject& targetObject = SceneObject::Create("Target");
    targetObject.GetTransform().SetPosition({0.f, 0.f, 6.f});
    zombie.BlackBoard.DontUpdate = true;
    zombie.BlackBoard.DangerousEnemy = &targetObject.AddComponent<AgentHuman>();
    Send<game::AgentActionAttackVomit>(zombie, Kind::AttackVomit);
    StepFrames(16);  // the clip starts once the zombie has stepped into position (0.2 s)
    EXPECT_TRUE(zombie.GetAnimation()->IsPlaying("Spit")) << Text(Playing(zombie));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
