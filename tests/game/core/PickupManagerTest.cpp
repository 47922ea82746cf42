// The pickup manager: one live manager per level, its drop tuning by gameplay type, the level
// script's gameplay type setting its CollectAutomatically flag, and the life of a dropped pickup.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/PickupManager.h"
#include "game/core/Pickup_Money.h"
#include "support/EngineFixture.h"

using game::Pickup;
using game::PickupManager;

namespace {

class PickupManagerTest : public test::EngineTest {
protected:
    PickupManager& MakeManager(const char* name = "Pickups") {
        return engine::SceneObject::Create(name).AddComponent<PickupManager>();
    }
};

TEST_F(PickupManagerTest, ASecondLiveManagerIsRefusedAndTheInstanceGoesWithTheFirst) {
    PickupManager& first = MakeManager("First");
    EXPECT_EQ(PickupManager::Instance(), &first);
    log.Clear();
    PickupManager& second = MakeManager("Second");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PickupManager::Awake() ... Global instance already/still exists!"), 1);
    EXPECT_EQ(PickupManager::Instance(), &first);
    EXPECT_EQ(second.Cache(game::E_PickupID::Money), nullptr) << "the refused manager takes no part";

    engine::DestroyImmediate(first.Owner());
    EXPECT_EQ(PickupManager::Instance(), nullptr);
    MakeManager();
    PickupManager::ClearInstance();
    EXPECT_EQ(PickupManager::Instance(), nullptr);
}

TEST_F(PickupManagerTest, DropTuningFollowsTheGameplayType) {
    PickupManager& missions = MakeManager();
    EXPECT_FLOAT_EQ(missions.m_AmmoDropRatioMin, 0.15f);
    EXPECT_FLOAT_EQ(missions.m_AmmoDropRatioMax, 0.65f);
    EXPECT_FLOAT_EQ(missions.m_MoneyTimeLimit, 180.f);
    EXPECT_EQ(missions.m_MoneyRequestsMin, 8);
    EXPECT_EQ(missions.m_MoneyRequestsMax, 16);
    EXPECT_FALSE(missions.CollectAutomatically());
    engine::DestroyImmediate(missions.Owner());

    game::Game& gameObject = engine::SceneObject::Create("Game").AddComponent<game::Game>();
    gameObject.GameplayType = game::GameplayType::Arena;
    PickupManager& arena = MakeManager();
    EXPECT_FLOAT_EQ(arena.m_AmmoDropRatioMin, 0.25f);
    EXPECT_FLOAT_EQ(arena.m_AmmoDropRatioMax, 0.65f);
    EXPECT_FLOAT_EQ(arena.m_MoneyTimeLimit, -1.f);
}

TEST_F(PickupManagerTest, TheLevelScriptsGameplayTypeSetsCollectAutomatically) {
    game::GameFlowSupport& flow = engine::SceneObject::Create("Flow").AddComponent<game::GameFlowSupport>();
    flow.SetGameplayType("static");  // no manager: nothing happens
    PickupManager& manager = MakeManager();

    const struct {
        const char* type;
        bool before;
        bool after;
    } cases[] = {{"static", false, true}, {"run", true, false}, {"other", true, true}, {"other", false, false}};
    for (const auto& c : cases) {
        manager.SetCollectAutomatically(c.before);
        flow.SetGameplayType(c.type);
        EXPECT_EQ(manager.CollectAutomatically(), c.after) << c.type << " from " << c.before;
    }
}

TEST_F(PickupManagerTest, AMoneyPickupActivatesExpiresUncollectedAndSwitchesOff) {
    game::Game& gameObject = engine::SceneObject::Create("Game").AddComponent<game::Game>();
    engine::SceneObject& object = engine::SceneObject::Create("Coin");
    game::Pickup_Money& coin = object.AddComponent<game::Pickup_Money>();
    coin.m_Amount = 3;
    object.SetActive(false);

    coin.DroppedOut({1.f, 0.7f, 2.f}, PickupManager::ExpirationTime);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(coin.GetTransform().Position(), engine::Vector3(1.f, 0.7f, 2.f));
    EXPECT_EQ(coin.Status(), Pickup::E_Status::Activating);
    EXPECT_FALSE(coin.CanBePickedUp(false));
    EXPECT_TRUE(coin.CanBePickedUp(true));
    Step(0.1f);
    EXPECT_EQ(coin.Status(), Pickup::E_Status::Active) << "no activation effects to wait for";
    EXPECT_TRUE(coin.CanBePickedUp(false));

    StepFrames(198, 0.1f);  // 19.9 s since the drop
    EXPECT_EQ(coin.Status(), Pickup::E_Status::Active);
    EXPECT_EQ(gameObject.MissionResultData.WastedMoneyBags, 0);
    StepFrames(4, 0.1f);  // expired at 20 s, switched off on the next frame
    EXPECT_EQ(gameObject.MissionResultData.WastedMoneyBags, 3);
    EXPECT_TRUE(coin.IsInvalid());
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
