#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MissionFixture.h"
#include "engine/physics/CharacterController.h"
#include "game/ai/SpawnManager.h"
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

class GameZoneTest : public test::MissionTest {
protected:
    // Walks the player's controller along x in steps of 0.25 m until it is at `x`.
    void WalkTo(float x) {
        auto* controller = mission->PlayerAgent()->GetComponent<engine::CharacterController>();
        ASSERT_NE(controller, nullptr);
        for (int i = 0; i < 400; ++i) {
            const float dx = x - controller->GetTransform().Position().x;
            if (std::abs(dx) < 0.01f) break;
            controller->Move({std::clamp(dx, -0.25f, 0.25f), 0.f, 0.f});
            Step(kFrame);
        }
        StepFrames(3, kFrame);
    }
    int SavedZone() const { return game::Checkpoint::Load(game::NameOf(game::Game::Instance()->GameType())).zone; }
};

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
    EXPECT_EQ(Child(1, "Door").disables, 2);
    EXPECT_EQ(Child(0, "Door").disables, 1);
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(GameZoneTest, OnlyThePlayersControllerStartsAZone) {
    StartMission();
    SceneObject& other = SceneObject::Create("Walker");
    auto& controller = other.AddComponent<engine::CharacterController>();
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
    mission->SetCurrentGameZone(&stray.AddComponent<GameZone>());
    EXPECT_EQ(mission->GameZoneIndex(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknow game zone"), 1);
}

class FlowSupportTest : public test::MissionTest {
protected:
    // A root with the named children, created after the game's mission subtype is set.
    game::GameFlowSupport& Root(const std::string& subtype, std::initializer_list<const char*> children) {
        game::Game::Instance()->MissionSubtype = subtype;
        SceneObject& root = SceneObject::Create("Root");
        for (const char* name : children) SceneObject::Create(name).GetTransform().SetParent(&root.GetTransform());
        return root.AddComponent<game::GameFlowSupport>();
    }
    static std::string Active(const game::GameFlowSupport& root) {
        std::string names;
        for (engine::Transform* child : root.GetTransform().Children())
            if (child->Owner().ActiveSelf()) names += child->Owner().Name() + " ";
        return names;
    }
};

TEST_F(FlowSupportTest, VariantBySubtypeOrAtRandomNeverStoryOrHeli) {
    MakeGame();
    game::GameFlowSupport& bySubtype = Root("StoryIntro", {"Alpha", "StoryIntro", "Beta"});
    EXPECT_EQ(Active(bySubtype), "StoryIntro ");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Enabled GamePlay: StoryIntro"), 1);
    EXPECT_FALSE(game::Game::Instance()->EnemyAutoSpawn);

    for (const char* subtype : {"", "NoSuchChild"}) {
        bool sawAlpha = false, sawBeta = false;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::Seed(seed);
            game::GameFlowSupport& root = Root(subtype, {"Alpha", "StoryIntro", "HeliRide", "Beta"});
            const std::string active = Active(root);
            ASSERT_TRUE(active == "Alpha " || active == "Beta ") << subtype << ": " << active;
            ASSERT_EQ(root.ActualGameplay()->Name() + " ", active);
            sawAlpha |= active == "Alpha ";
            sawBeta |= active == "Beta ";
            engine::DestroyImmediate(root.Owner());
        }
        EXPECT_TRUE(sawAlpha && sawBeta) << subtype;
    }
}

TEST_F(FlowSupportTest, OtherMissionTypeOrNoCandidateKeepsNoVariant) {
    game::Game& game = MakeGame();
    game.MissionType = game::E_MissionType::TimeDefense;
    game::GameFlowSupport& other = Root("Alpha", {"Alpha"});
    EXPECT_FALSE(other.Owner().ActiveSelf());
    EXPECT_FALSE(other.GetTransform().GetChild(0)->Owner().ActiveSelf());

    game.MissionType = game::E_MissionType::KillZombies;
    game::GameFlowSupport& none = Root("", {"StoryA", "Heli"});
    EXPECT_EQ(none.ActualGameplay(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Can't enable any GamePlay hierarchy!!!"), 1);
    EXPECT_FALSE(game.EnemyAutoSpawn);
}

TEST_F(FlowSupportTest, ScriptActionsDriveSpawningTutorialsAndRadar) {
    StartMission();
    auto* root = SceneObject::Find("KillZombies")->GetComponent<game::GameFlowSupport>();
    ASSERT_NE(root, nullptr);
    // The level's subtype is empty: Alpha or Beta was drawn; the other mission type's root is off.
    EXPECT_EQ(SceneObject::Find("TimeDefense"), nullptr);
    game::SpawnManager* manager = game::SpawnManager::Instance();
    ASSERT_NE(manager, nullptr);
    if (root->ActualGameplay()->Name() == "Alpha") {
        EXPECT_NE(root->Settings(), nullptr);
        EXPECT_EQ(manager->SpawnSetting(), 0);
    }

    struct Case {
        const char* type;
        game::SpawnDirector::E_Intensity intensity;
    };
    root->SetEnemySpawnCount(7);
    for (const Case& c : {Case{"weak", game::SpawnDirector::E_Intensity::Normal},
                          Case{"normal", game::SpawnDirector::E_Intensity::Normal},
                          Case{"intensive", game::SpawnDirector::E_Intensity::Intensive},
                          Case{"static defense", game::SpawnDirector::E_Intensity::Intensive}}) {
        root->Owner().SendMessage("StartSpawning", std::string(c.type));
        EXPECT_EQ(root->Director()->Intensity(), c.intensity) << c.type;
        EXPECT_TRUE(manager->IsSpawning());
        EXPECT_EQ(manager->EnemiesLimit(), 7);
        EXPECT_EQ(manager->Director(), root->Director());
    }
    const float before = manager->SpawningTime();
    StepFrames(5, kFrame);
    EXPECT_NEAR(manager->SpawningTime() - before, 5 * kFrame, 1e-4f);
    root->Owner().SendMessage("StopSpawning");
    EXPECT_FALSE(manager->IsSpawning());

    game::GuiHUD* hud = game::GuiHUD::Instance();
    ASSERT_NE(hud, nullptr);
    struct Tutorial {
        const char* type;
        int index;
    };
    for (const Tutorial& t : {Tutorial{"tutorial1", 0}, Tutorial{"tutorial2", 1}, Tutorial{"tutorial3", 2},
                              Tutorial{"tutorial4", 3}, Tutorial{"other", 0}}) {
        root->HideTutorial();
        root->Owner().SendMessage("ShowTutorial", std::string(t.type));
        for (int i = 0; i < game::GuiHUD::TutorialCount; ++i) EXPECT_EQ(hud->TutorialShown(i), i == t.index) << t.type;
    }
    root->Owner().SendMessage("DisableHudControlsTutorial", true);
    EXPECT_FALSE(hud->ControlsTutorial());
    SceneObject* crate = SceneObject::Find("Level/Zones/Zone0");
    root->Owner().SendMessage("RegisterRadarObject", crate);
    EXPECT_TRUE(hud->IsRadarObject(crate, game::GuiHUD::E_RadarObjectType::Target));
    root->Owner().SendMessage("UnregisterRadarObject", crate);
    EXPECT_FALSE(hud->IsRadarObject(crate, game::GuiHUD::E_RadarObjectType::Target));

    // The wiring tools see the actions and their argument lists.
    EXPECT_EQ(game::NESActionAttribute::Find(*root, "StartSpawning")->Arguments(*root), game::GameFlowSupport::s_SpawnTypes);
    root->Owner().SendMessage("EndMissionFail");
    EXPECT_TRUE(mission->EndOfMissionActive());
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::FAIL);

    engine::DestroyImmediate(root->Owner());
    EXPECT_EQ(game::SpawnManager::Instance(), nullptr);
}

TEST_F(FlowSupportTest, FlowNodesRaiseTheirEventsOrLogWithoutDispatcher) {
    SceneObject& lone = SceneObject::Create("Lone");
    lone.AddComponent<game::GameFlowNode>().Activate();
    lone.AddComponent<game::GameFlowRandom>().Activate();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameFlowNode::Awake() ... NESController not found!"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GameFlowRandom::Awake() ... NESController not found!"), 1);

    SceneObject& level = SceneObject::Create("_GameZone");
    level.AddComponent<game::NESController>();
    SceneObject& node = SceneObject::Create("Node");
    node.GetTransform().SetParent(&level.GetTransform());
    auto& random = node.AddComponent<game::GameFlowRandom>();
    engine::Random::Seed(3);
    for (int i = 0; i < 40; ++i) random.Activate();
    const int a = log.Count(engine::LogLevel::Info, "Var. A");
    const int b = log.Count(engine::LogLevel::Info, "Var. B");
    EXPECT_EQ(a + b, 40);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
}

}  // namespace
