// The spawn zone as its game zone and the level script see it: hidden when it starts, switched on
// and off with the pickup areas below it, collected by the zone above it without being enabled
// with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/ai/SpawnManager.h"
#include "game/ai/SpawnZone.h"
#include "game/core/GameZone.h"
#include "game/core/NESActionAttribute.h"
#include "game/core/PickupAutoCollectZone.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

SceneObject& Child(SceneObject& parent, std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

// A game zone holding a spawn zone (with a marker and a pickup area below it) and a pickup area of
// its own that is not enabled with the zone, built switched off and then switched on as a level
// is.
struct Level {
    GameZone* zone = nullptr;
    SpawnZone* spawn = nullptr;
    SceneObject* point = nullptr;
    PickupAutoCollectZone* inner = nullptr;
    PickupAutoCollectZone* outer = nullptr;
    PickupAutoCollectZone* manual = nullptr;
};

PickupAutoCollectZone& AddPickupZone(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    object.AddComponent<engine::BoxCollider>();
    return object.AddComponent<PickupAutoCollectZone>();
}

Level MakeLevel() {
    Level level;
    SceneObject& root = SceneObject::Create("Zone0");
    root.SetActive(false);
    root.AddComponent<engine::BoxCollider>().m_IsTrigger = true;
    SceneObject& spawn = Child(root, "Spawns");
    level.spawn = &spawn.AddComponent<SpawnZone>();
    level.point = &Child(spawn, "Point");
    level.point->AddComponent<SpawnPointEnemy>();
    level.inner = &AddPickupZone(spawn, "InnerPickups");
    level.outer = &AddPickupZone(root, "OuterPickups");
    level.manual = &AddPickupZone(root, "ManualPickups");
    level.manual->m_ActivateWithGZ = false;
    level.zone = &root.AddComponent<GameZone>();
    root.SetActive(true);
    return level;
}

class SpawnZoneTest : public test::EngineTest {};

TEST_F(SpawnZoneTest, GameZoneCollectsItsChildrenAndEnablesOnlyThoseMeantForIt) {
    Level level = MakeLevel();
    const std::vector<IGameZoneChild*> childs = level.zone->ControlledChilds();
    const auto listed = [&childs](IGameZoneChild* child) {
        return std::find(childs.begin(), childs.end(), child) != childs.end();
    };
    EXPECT_EQ(childs.size(), 4u);
    EXPECT_TRUE(listed(level.spawn));
    EXPECT_TRUE(listed(level.inner));
    EXPECT_TRUE(listed(level.outer));
    EXPECT_TRUE(listed(level.manual));
    EXPECT_FALSE(level.spawn->IsActivatedWithGameZone());
    EXPECT_EQ(level.spawn->MyGameZone(), level.zone);

    Step();  // the spawn zone hides itself when it starts
    EXPECT_FALSE(level.spawn->Owner().ActiveSelf());
    EXPECT_FALSE(level.point->ActiveSelf());

    level.zone->EnableChilds();
    EXPECT_FALSE(level.spawn->Owner().ActiveSelf());
    EXPECT_TRUE(level.inner->Owner().ActiveSelf());  // switched on, yet below the hidden spawn zone
    EXPECT_FALSE(level.inner->Owner().ActiveInHierarchy());
    EXPECT_TRUE(level.outer->Owner().ActiveSelf());
    EXPECT_FALSE(level.manual->Owner().ActiveSelf());

    level.spawn->Enable();
    level.zone->DisableChilds();
    EXPECT_FALSE(level.spawn->Owner().ActiveSelf());
    EXPECT_FALSE(level.outer->Owner().ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(SpawnZoneTest, EnablingSwitchesTheZoneAndThePickupAreasBelowIt) {
    Level level = MakeLevel();
    Step();
    level.spawn->Enable();
    EXPECT_TRUE(level.spawn->Owner().ActiveSelf());
    EXPECT_TRUE(level.point->ActiveInHierarchy());
    EXPECT_TRUE(level.inner->Owner().ActiveInHierarchy());
    EXPECT_FALSE(level.outer->Owner().ActiveSelf());  // not below the spawn zone

    level.spawn->Disable();
    EXPECT_FALSE(level.spawn->Owner().ActiveSelf());
    EXPECT_FALSE(level.point->ActiveSelf());
    EXPECT_FALSE(level.inner->Owner().ActiveSelf());
}

TEST_F(SpawnZoneTest, LevelScriptSwitchesItByName) {
    Level level = MakeLevel();
    Step();
    EXPECT_EQ(NESActionAttribute::ActionsOf(*level.spawn), (Strings{"Enable", "Disable"}));
    EXPECT_EQ(NESActionAttribute::ActionsOf(*level.inner), (Strings{"Enable", "Disable"}));
    EXPECT_TRUE(level.spawn->CallMethod("Enable"));
    EXPECT_TRUE(level.spawn->Owner().ActiveSelf());
    EXPECT_TRUE(level.spawn->CallMethod("Disable"));
    EXPECT_FALSE(level.spawn->Owner().ActiveSelf());
    EXPECT_TRUE(level.outer->CallMethod("Enable"));
    EXPECT_TRUE(level.outer->Owner().ActiveSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(SpawnZoneTest, EnablingHidesTheFirstEnemySequenceAndResetWaitsForAStartAgain) {
    Level level = MakeLevel();
    SceneObject& camera = SceneObject::Create("SequenceCamera");
    SceneObject& enemy = SceneObject::Create("ShownEnemy");
    level.spawn->FirstEnemyShow.Camera = &camera;
    level.spawn->FirstEnemyShow.Enemy = &enemy;
    Step();

    level.spawn->Enable();  // without the sequence the objects are left alone
    EXPECT_TRUE(camera.ActiveSelf());
    level.spawn->ShowFirstTimeEnemy = SpawnZoneBase::E_ShowFirstTimeEnemy::Yes;
    level.spawn->Enable();
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_FALSE(enemy.ActiveSelf());

    level.spawn->SendEvents = false;
    level.spawn->SendEventsWhenDone = false;
    level.zone->ResetChilds();
    EXPECT_EQ(level.spawn->State(), SpawnZoneBase::E_State::E_WAITING_FOR_START);
    EXPECT_TRUE(level.spawn->SendEvents);
    EXPECT_TRUE(level.spawn->SendEventsWhenDone);
}

TEST_F(SpawnZoneTest, ItsPointsAreActiveForTheSpawnManagerWhileTheZoneIsEnabled) {
    SpawnManager& manager = *SpawnManager::CreateInstance({});
    Level level = MakeLevel();
    SpawnPointEnemy* point = level.point->GetComponent<SpawnPointEnemy>();
    Step();  // recorded when it starts, with its point, which is not active yet
    SpawnManager::SpawnZoneRec* record = manager.GetSpawnZoneRec(*level.spawn);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->m_SpawnPoints.size(), 1u);
    EXPECT_EQ(record->m_SpawnPoints[0]->m_SpawnPoint.Get(), point);
    EXPECT_TRUE(manager.ActiveSpawnPoints().empty());

    level.spawn->Enable();
    level.spawn->Enable();  // enabled twice: its points are listed twice
    EXPECT_EQ(manager.ActiveSpawnPoints().size(), 2u);
    level.spawn->Disable();  // one disable removes one copy
    ASSERT_EQ(manager.ActiveSpawnPoints().size(), 1u);
    EXPECT_EQ(manager.ActiveSpawnPoints()[0]->m_SpawnZone, record);
    level.spawn->Disable();
    EXPECT_TRUE(manager.ActiveSpawnPoints().empty());
    SpawnManager::DestroyInstance();
}

TEST_F(SpawnZoneTest, AZoneSwitchedBeforeTheManagerKnewItIsRecordedThen) {
    Level level = MakeLevel();
    Step();  // no manager when it started
    SpawnManager& manager = *SpawnManager::CreateInstance({});
    level.spawn->Enable();
    ASSERT_NE(manager.GetSpawnZoneRec(*level.spawn), nullptr);
    EXPECT_EQ(manager.ActiveSpawnPoints().size(), 1u);
    SpawnManager::DestroyInstance();
}

}  // namespace
}  // namespace game
