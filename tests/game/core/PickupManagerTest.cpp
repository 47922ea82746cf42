// The pickup manager: one live manager per level, its drop tuning by gameplay type, the level
// script's gameplay type setting its CollectAutomatically flag, and the life of a dropped pickup.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/PickupManager.h"
#include "game/core/Pickup_Ammo.h"
#include "game/core/Pickup_Money.h"
#include "support/EngineFixture.h"

using game::Pickup;
using game::PickupManager;

namespace {

// Points the data folder elsewhere for one test.
class DataRootGuard {
public:
    explicit DataRootGuard(const std::filesystem::path& root) : m_previous(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(root);
    }
    ~DataRootGuard() {
        if (!m_previous.empty()) engine::DataPath::SetRoot(m_previous);
    }

private:
    std::filesystem::path m_previous;
};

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

// The shipped templates fill both pools without a complaint, and a pickup from each plays its
// model's clips through its life: it grows in as it drops, is collectable once grown, and is
// switched off once its pickup (or expiration) clip has played.
TEST_F(PickupManagerTest, TheShippedPickupTemplatesFillThePoolsAndPlayTheirClips) {
    const DataRootGuard root(KORVANTH_DATA_DIR);
    game::Game& gameObject = engine::SceneObject::Create("Game").AddComponent<game::Game>();
    log.Clear();
    PickupManager& manager = MakeManager();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Text();

    const struct {
        game::E_PickupID id;
        bool expire;  // expire it instead of collecting it
    } cases[] = {{game::E_PickupID::Ammo, false}, {game::E_PickupID::Money, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        game::ResourceCache* cache = manager.Cache(c.id);
        ASSERT_NE(cache, nullptr);
        EXPECT_EQ(cache->GetFreeNum(), 4);
        engine::SceneObject* object = cache->Get();
        ASSERT_NE(object, nullptr);
        Pickup* pickup = object->GetComponent<Pickup>();
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->GetID(), c.id);
        if (c.id == game::E_PickupID::Ammo) {
            EXPECT_NE(object->GetComponent<game::Pickup_Ammo>(), nullptr);
        } else {
            EXPECT_EQ(object->GetComponent<game::Pickup_Money>()->m_Amount, 1);
        }
        const engine::Animation* anim = object->GetComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        for (const char* clip : {"Appear", "Collect", "Expire"}) EXPECT_NE((*anim)[clip], nullptr) << clip;

        pickup->DroppedOut({0.f, 0.7f, 0.f}, PickupManager::ExpirationTime);
        Step(0.1f);
        EXPECT_EQ(pickup->Status(), Pickup::E_Status::Activating) << "still growing in";
        const engine::Transform* body = object->GetTransform().Find("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_LT(body->LocalScale().x, 0.9f);
        StepFrames(3, 0.1f);
        EXPECT_EQ(pickup->Status(), Pickup::E_Status::Active);
        if (c.expire)
            pickup->Expired();
        else
            pickup->PickedUp();
        Step(0.1f);
        EXPECT_EQ(pickup->Status(), Pickup::E_Status::Deactivating);
        StepFrames(8, 0.1f);
        EXPECT_TRUE(pickup->IsInvalid());
        EXPECT_FALSE(object->ActiveSelf());
        cache->Return(object);
    }
    EXPECT_EQ(gameObject.MissionResultData.WastedMoneyBags, 1) << "the expired money bag";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
