// The pickup manager: one live manager per level (dropped with the level's singletons), its drop
// tuning by gameplay type, the level script's gameplay type setting its CollectAutomatically flag,
// the life of a dropped pickup, the shipped pickup templates, and the drop, collection and
// end-of-mission rules against a player with weapons.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/data/DataPath.h"
#include "engine/core/Transform.h"
#include "game/combat/RotateObject.h"
#include "game/core/Game.h"
#include "game/core/GameFlowSupport.h"
#include "game/core/PickupManager.h"
#include "game/core/Pickup_Ammo.h"
#include "game/core/Pickup_Money.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/PlayerFixture.h"
#include "game/core/GameplayData.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::E_DropEvent;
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

// A scene change drops the level's manager with the other per-level singletons, so the next
// level's manager takes over even while the old one's object still exists, and the old one going
// later leaves the new one in place.
TEST_F(PickupManagerTest, TheLevelsSingletonsDropTheManagerForTheNextLevel) {
    PickupManager& old = MakeManager("Old");
    game::Game::ClearInstances();
    EXPECT_EQ(PickupManager::Instance(), nullptr);
    log.Clear();
    PickupManager& next = MakeManager("Next");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Global instance already/still exists"), 0) << log.Text();
    EXPECT_EQ(PickupManager::Instance(), &next);
    engine::DestroyImmediate(old.Owner());
    EXPECT_EQ(PickupManager::Instance(), &next);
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

// In slow motion a pickup's clock counts real seconds and its effects play at real-time speed.
TEST_F(PickupManagerTest, APickupKeepsRealTimeInSlowMotion) {
    const DataRootGuard root(KORVANTH_DATA_DIR);
    PickupManager& manager = MakeManager();
    engine::SceneObject* object = manager.Cache(game::E_PickupID::Money)->Get();
    ASSERT_NE(object, nullptr) << log.Text();
    Pickup* coin = object->GetComponent<Pickup>();
    engine::Time::SetTimeScale(0.25f);
    coin->DroppedOut({0.f, 0.7f, 0.f}, PickupManager::ExpirationTime);
    Step(0.1f);  // real seconds: a fortieth of a second of game time
    EXPECT_NEAR(coin->LifeTime(), 0.1f, 1e-4f);
    const engine::AnimationState* appear = (*object->GetComponent<engine::Animation>())["Appear"];
    ASSERT_NE(appear, nullptr);
    EXPECT_FLOAT_EQ(appear->Speed(), 4.f);
    const game::RotateObject* spinner = object->GetComponent<game::RotateObject>();
    ASSERT_NE(spinner, nullptr) << "the shipped pickups spin";
    EXPECT_FLOAT_EQ(spinner->SpeedMultiplier(), 4.f);
    StepFrames(3, 0.1f);
    EXPECT_EQ(coin->Status(), Pickup::E_Status::Active) << "grown in within 0.4 real seconds";
    engine::Time::SetTimeScale(1.f);
}

// The player (at the origin, facing +z) on a floor whose top is at y = 0, and the level's pickup
// manager with pools of the tests' own pickup templates (without effects: a pickup is Active one frame
// after its drop and Inactive one frame after it is collected or expires).
class PickupDropsTest : public test::PlayerTest {
protected:
    PickupDropsTest() {
        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({40.f, 1.f, 40.f});
        engine::Physics::SyncTransforms();
        Spawn();
        manager = &MakeManager();
    }
    PickupManager& MakeManager() {
        const DataRootGuard root(std::string(KORVANTH_TEST_DATA_DIR) + "/drops");
        auto& made = SceneObject::Create("Pickups").AddComponent<PickupManager>();
        made.m_Time2DropAmmo = -1.f;  // an ammunition request is considered at once
        return made;
    }
    // Money drops at every request.
    void MoneyAlways() {
        manager->m_MoneyRequestsMin = 0;
        manager->m_MoneyRequestsMax = 1;
    }
    void PlacePlayer(Vector3 pos) {
        agent->GetTransform().SetPosition(pos);
        engine::Physics::SyncTransforms();
    }
    // Ammunition decisions on death (or hit) out of `tries`, each let through the 0.5 s gate.
    int AmmoDrops(E_DropEvent event, int tries) {
        int drops = 0;
        for (int i = 0; i < tries; ++i) {
            manager->m_Time2DropAmmo = -1.f;
            if (Pickup* pickup = manager->SpawnAmmo(event)) {
                ++drops;
                manager->Cache(game::E_PickupID::Ammo)->Return(&pickup->Owner());
            }
        }
        return drops;
    }
    int PaidUnits() const {
        const int perUnit = game::GameplayData::Instance().MoneyPerZombie();
        return perUnit > 0 ? game->MissionResultData.CollectedMoney / perUnit : -1;
    }

    PickupManager* manager = nullptr;
};

TEST_F(PickupDropsTest, ASecondAmmunitionRequestWithinHalfASecondIsRefusedUnseen) {
    game::WeaponBase& pistol = Weapon(game::E_WeaponID::Colt1911, 8, 48);
    pistol.SetClipAmmo(0);
    pistol.SetWeaponAmmo(0);
    Pickup* first = manager->SpawnAmmo(E_DropEvent::OnDeath);
    ASSERT_NE(first, nullptr) << log.Text();
    manager->m_WeaponsData.clear();
    EXPECT_EQ(manager->SpawnAmmo(E_DropEvent::OnDeath), nullptr);
    EXPECT_TRUE(manager->m_WeaponsData.empty()) << "refused without looking at the weapons";
    StepFrames(29);  // 0.48 s of game time
    EXPECT_EQ(manager->SpawnAmmo(E_DropEvent::OnDeath), nullptr);
    StepFrames(2);
    EXPECT_NE(manager->SpawnAmmo(E_DropEvent::OnDeath), nullptr);
}

// Rounds held out of 100 (a clip of 20 and a reserve of 80) against how often a zombie's death or
// hit drops ammunition; with the mission bounds 0.15 and 0.65 a fullness of 0.4 drops half the time.
TEST_F(PickupDropsTest, AmmunitionDropsByHowFullThePlayersWeaponsAre) {
    game::WeaponBase& rifle = Weapon(game::E_WeaponID::M4, 20, 40);
    const struct {
        E_DropEvent event;
        int rounds;
        int minDrops, maxDrops;  // out of 400
    } cases[] = {
        {E_DropEvent::OnDeath, 15, 400, 400}, {E_DropEvent::OnDeath, 40, 160, 240},
        {E_DropEvent::OnDeath, 66, 0, 0},     {E_DropEvent::OnDeath, 100, 0, 0},
        {E_DropEvent::OnHit, 10, 400, 400},   {E_DropEvent::OnHit, 11, 0, 0},
        {E_DropEvent::OnHit, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rounds) + (c.event == E_DropEvent::OnHit ? " on hit" : " on death"));
        rifle.SetClipAmmo(std::min(c.rounds, 20));
        rifle.SetWeaponAmmo(c.rounds - std::min(c.rounds, 20));
        const int drops = AmmoDrops(c.event, 400);
        EXPECT_GE(drops, c.minDrops);
        EXPECT_LE(drops, c.maxDrops);
    }
}

// A weapon that holds no ammunition at all counts as full: its fullness is not a number that
// would let every comparison through and drop on every death.
TEST_F(PickupDropsTest, AWeaponWithoutCapacityCountsAsFull) {
    Weapon(game::E_WeaponID::Chainsaw, 0, 0);
    EXPECT_EQ(AmmoDrops(E_DropEvent::OnDeath, 20), 0) << "every weapon full";
    EXPECT_EQ(AmmoDrops(E_DropEvent::OnHit, 20), 0);
    game::WeaponBase& rifle = Weapon(game::E_WeaponID::M4, 20, 40);
    rifle.SetClipAmmo(20);
    rifle.SetWeaponAmmo(50);  // 0.7 full: the average of the two is 0.85
    EXPECT_EQ(AmmoDrops(E_DropEvent::OnDeath, 20), 0);
    EXPECT_TRUE(std::isfinite(manager->m_WeaponsData.begin()->second.m_Evaluation));
    rifle.SetWeaponAmmo(0);  // 0.2 full: the average 0.6 drops sometimes, always for the rifle
    manager->m_Time2DropAmmo = -1.f;
    int drops = 0;
    for (int i = 0; i < 50; ++i) {
        manager->m_Time2DropAmmo = -1.f;
        if (auto* ammo = static_cast<game::Pickup_Ammo*>(manager->SpawnAmmo(E_DropEvent::OnDeath))) {
            ++drops;
            EXPECT_EQ(ammo->m_WeaponID, game::E_WeaponID::M4);
            manager->Cache(game::E_PickupID::Ammo)->Return(&ammo->Owner());
        }
    }
    EXPECT_GT(drops, 0);
    EXPECT_LT(drops, 50);
}

TEST_F(PickupDropsTest, AnAmmunitionPickupHoldsAQuarterOfTheLargerCapacityRoundedUp) {
    manager->m_AmmoDropRatioMin = 1.f;  // drop whenever a weapon is not full
    manager->m_AmmoDropRatioMax = 1.f;
    const struct {
        game::E_WeaponID id;
        int clip, reserve;  // the weapon holds `clip` and twice `reserve` at most
        int amount;
    } cases[] = {{game::E_WeaponID::M4, 30, 60, 30},
                 {game::E_WeaponID::Colt1911, 8, 48, 24},
                 {game::E_WeaponID::Uzi, 30, 5, 8},
                 {game::E_WeaponID::P90, 7, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        // Only the newest weapon is empty; the ones before are full.
        game::WeaponBase& weapon = Weapon(c.id, c.clip, c.reserve);
        weapon.SetClipAmmo(0);
        weapon.SetWeaponAmmo(0);
        manager->m_Time2DropAmmo = -1.f;
        auto* ammo = static_cast<game::Pickup_Ammo*>(manager->SpawnAmmo(E_DropEvent::OnDeath));
        ASSERT_NE(ammo, nullptr);
        EXPECT_EQ(ammo->m_WeaponID, c.id);
        EXPECT_EQ(ammo->m_Amount, c.amount);
        manager->Cache(game::E_PickupID::Ammo)->Return(&ammo->Owner());
        weapon.SetClipAmmo(c.clip);
        weapon.SetWeaponAmmo(c.reserve * 2);
    }
}

TEST_F(PickupDropsTest, AThirdLyingAmmunitionPickupExpiresTheOldestAsWasted) {
    game::WeaponBase& rifle = Weapon(game::E_WeaponID::M4, 30, 300);
    rifle.SetClipAmmo(0);
    rifle.SetWeaponAmmo(0);
    manager->m_AmmoDropRatioMin = 1.f;  // drop at any fullness below 1, whatever lies in the level
    manager->m_AmmoDropRatioMax = 1.f;
    const Vector3 far{10.f, 0.f, 10.f};
    std::vector<game::Pickup*> dropped;
    for (int i = 0; i < 3; ++i) {
        manager->m_Time2DropAmmo = -1.f;
        ASSERT_TRUE(manager->DropPickup(E_DropEvent::OnDeath, game::E_PickupID::Ammo, far + Vector3{float(i), 0.f, 0.f}));
        dropped.push_back(manager->Pickups().back().Get());
        StepFrames(10);
    }
    EXPECT_EQ(dropped[0]->Status(), Pickup::E_Status::Inactive) << "expired when the third dropped";
    EXPECT_EQ(dropped[1]->Status(), Pickup::E_Status::Active);
    EXPECT_EQ(dropped[2]->Status(), Pickup::E_Status::Active);
    EXPECT_EQ(game->MissionResultData.WastedMoneyBags, 1);
    EXPECT_EQ(manager->m_AmmoInLevel, 2);
    EXPECT_EQ(manager->Pickups().size(), 2u);
}

TEST_F(PickupDropsTest, MoneyStopsDroppingAfterThreeMinutesOfAMissionButNotInTheArena) {
    const struct {
        game::GameplayType type;
        float missionTime;
        bool drops;
    } cases[] = {{game::GameplayType::Missions, 179.9f, true},
                 {game::GameplayType::Missions, 180.f, false},
                 {game::GameplayType::Arena, 1000.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missionTime);
        engine::DestroyImmediate(manager->Owner());
        game->GameplayType = c.type;
        manager = &MakeManager();
        MoneyAlways();
        game->MissionResultData.MissionTime = c.missionTime;
        game::Pickup* money = manager->SpawnMoney(E_DropEvent::OnDeath);
        EXPECT_EQ(money != nullptr, c.drops);
    }
}

TEST_F(PickupDropsTest, MoneyNeverDropsAtTheFirstSevenRequestsAndSurelyByTheSixteenth) {
    std::set<int> requestsToDrop;
    for (int drop = 0; drop < 200; ++drop) {
        for (int n = 1; n <= 17; ++n) {
            if (Pickup* money = manager->SpawnMoney(E_DropEvent::OnDeath)) {
                requestsToDrop.insert(n);
                manager->Cache(game::E_PickupID::Money)->Return(&money->Owner());
                break;
            }
        }
    }
    ASSERT_FALSE(requestsToDrop.empty());
    EXPECT_GE(*requestsToDrop.begin(), 8);
    EXPECT_LE(*requestsToDrop.rbegin(), 16);
    EXPECT_GE(requestsToDrop.size(), 5u) << "the chance rises by an eighth per request";
}

TEST_F(PickupDropsTest, ADropOverNoGroundWithinTwoMetresStaysWhereItWasDropped) {
    MoneyAlways();
    const struct {
        Vector3 from;
        Vector3 placed;
    } cases[] = {{{3.f, 1.5f, 3.f}, {3.f, 0.7f, 3.f}}, {{3.f, 2.5f, 3.f}, {3.f, 2.5f, 3.f}}, {{30.f, 0.5f, 3.f}, {30.f, 0.5f, 3.f}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(manager->DropPickup(E_DropEvent::OnDeath, game::E_PickupID::Money, c.from));
        EXPECT_NEAR((manager->Pickups().back()->Position() - c.placed).Magnitude(), 0.f, 1e-4f) << c.from.y;
    }
}

TEST_F(PickupDropsTest, APickupMarkedEarlyIsCollectedAtOneSecondWhereverThePlayerIs) {
    MoneyAlways();
    PlacePlayer({0.f, 0.f, -8.f});
    ASSERT_TRUE(manager->DropPickup(E_DropEvent::OnDeath, game::E_PickupID::Money, {0.f, 0.5f, 0.f}));
    Pickup* money = manager->Pickups().back().Get();
    StepFrames(3, 0.1f);
    EXPECT_FALSE(money->IsMarked);
    PlacePlayer({0.f, 0.f, 1.f});  // near at 0.4 s
    Step(0.1f);
    EXPECT_TRUE(money->IsMarked);
    PlacePlayer({0.f, 0.f, -8.f});
    while (money->Status() == Pickup::E_Status::Active && money->LifeTime() < 2.f) Step(0.1f);
    EXPECT_NEAR(money->LifeTime(), 1.f, 0.101f);
    EXPECT_NE(money->Status(), Pickup::E_Status::Active) << "collected";
    StepFrames(10, 0.1f);  // paid half a second after the first money collected
    EXPECT_EQ(PaidUnits(), 1);
}

TEST_F(PickupDropsTest, TheEndOfTheMissionPaysTheMoneyStillLyingAtOnceWithoutAMessage) {
    game::WeaponBase& pistol = Weapon(game::E_WeaponID::Colt1911, 8, 48);
    pistol.SetClipAmmo(0);
    pistol.SetWeaponAmmo(0);
    player->SoundSetup.MoneyPicked = engine::AudioClip::Create("Coins", 1000, 1, 1000);
    agent->Owner().AddComponent<engine::AudioSource>();
    MoneyAlways();
    const Vector3 far{10.f, 0.f, 10.f};
    ASSERT_TRUE(manager->DropPickup(E_DropEvent::OnDeath, game::E_PickupID::Money, far));
    ASSERT_TRUE(manager->DropPickup(E_DropEvent::OnDeath, game::E_PickupID::Ammo, far));
    Step();
    ASSERT_TRUE(manager->DropPickup(E_DropEvent::OnDeath, game::E_PickupID::Money, far));  // still Activating
    std::vector<Pickup*> lying;
    for (const auto& ref : manager->Pickups()) lying.push_back(ref.Get());

    manager->OnEndOfMission();
    EXPECT_EQ(PaidUnits(), 2);
    EXPECT_FALSE(agent->SoundLocks.contains("Money")) << "no message, no sound";
    EXPECT_EQ(lying[0]->Status(), Pickup::E_Status::Deactivating);
    EXPECT_EQ(lying[1]->Status(), Pickup::E_Status::Active) << "ammunition stays";
    EXPECT_EQ(lying[2]->Status(), Pickup::E_Status::Deactivating);
    manager->OnEndOfMission();  // nothing lies any more: nothing more is paid
    StepFrames(60);
    EXPECT_EQ(PaidUnits(), 2);
}

}  // namespace
