// Consumable items held by the player in a small level: the recharge, availability by behaviour,
// the throw that releases the hand's copy, placement on flat ground, the uses counted in the
// mission result and the player's record, slow motion, and the boosters' modifier callbacks.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/ai/ZombieLevel.h"
#include "game/combat/Item.h"
#include "game/core/Game.h"
#include "game/core/TimeManager.h"
#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/EnumText.h"
#include "game/playerdata/ItemSettingsManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::E_ItemID;
using game::Item;

constexpr float kFrame = 1.f / 30.f;  // seconds

// What a gadget received with "Init".
struct Received {
    std::string object;
    Item::InitData data;
};
std::vector<Received> g_inits;

class InitRecorder : public engine::Component {
public:
    void Init(const Item::InitData& data) { g_inits.push_back({Owner().Name(), data}); }
};
const auto s_recorder = engine::ComponentType<InitRecorder>("ItemTestInitRecorder").Method("Init", &InitRecorder::Init);

constexpr const char* kGadget = R"({"name": "Gadget", "components": [{"type": "ItemTestInitRecorder"}],
    "children": [{"name": "Part", "components": [{"type": "ItemTestInitRecorder"}]}]})";

class ItemTest : public test::ZombieLevel {
protected:
    ItemTest() {
        g_inits.clear();
        game::ItemSettingsManager::ResetInstance();
        gameObject = &SceneObject::Create("Game").AddComponent<game::Game>();
        Step();  // the player's record is loaded
        time = &SceneObject::Create("Time").AddComponent<game::TimeManager>();
        player = &SpawnPlayer();
        gadget = engine::Prefab::FromText(kGadget, "Gadget");
        StepFrames(2, kFrame);
    }
    ~ItemTest() override { game::ItemSettingsManager::ResetInstance(); }

    static game::ItemSettings& Record(E_ItemID id) {
        game::ItemSettings* settings = game::ItemSettingsManager::Instance().Get(id);
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    // Steps `seconds` of game time, the item recharging after every frame as its holder does.
    void Recharge(Item& item, float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            Step(kFrame);
            item.Update();
        }
    }
    int Owned(E_ItemID id) const {
        for (const game::PPIItemData& entry : gameObject->PlayerPersistentInfo().InventoryList.Items)
            if (entry.ID == id) return entry.Count;
        return 0;
    }
    int Used(E_ItemID id) const {
        for (const auto& [used, count] : gameObject->MissionResultData.FavouriteItem)
            if (used == id) return count;
        return 0;
    }
    static SceneObject& Slab(const std::string& name, const Vector3& at, const Vector3& size, float tiltDeg = 0.f) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(engine::Quaternion::Euler(tiltDeg, 0.f, 0.f));
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        engine::Physics::SyncTransforms();
        return object;
    }

    game::Game* gameObject = nullptr;
    game::TimeManager* time = nullptr;
    game::AgentHuman* player = nullptr;
    std::shared_ptr<engine::Prefab> gadget;
};

TEST_F(ItemTest, AnItemIsUsableAtOnceAndAgainAfterItsTimerOverItsRate) {
    struct Case {
        E_ItemID id;
        float rate;  // recharge per second
        int count;   // none left: slow motion does not slow the recharge's own clock
    } cases[] = {{E_ItemID::GrenadeFrag, 1.f, 3}, {E_ItemID::GrenadeFrag, 2.f, 3}, {E_ItemID::SloMotion, 4.f, 0}};
    for (const Case& c : cases) {
        game::ItemSettings& record = Record(c.id);
        record.RechargeModificator = c.rate;
        record.SpawnObject = gadget;
        Item item(player, c.id, c.count);
        EXPECT_TRUE(item.IsAvailableForUse()) << record.Timer;
        item.AddToHand(&player->GetTransform());
        item.Use(player->ChestPosition(), player->Forward());
        EXPECT_FALSE(item.IsAvailableForUse());
        const float wait = record.Timer / c.rate;
        Recharge(item, wait - 0.2f);
        EXPECT_FALSE(item.IsAvailableForUse()) << wait;
        Recharge(item, 0.3f);
        EXPECT_TRUE(item.IsAvailableForUse()) << wait;
        // Standing still while Active.
        item.Use(player->ChestPosition(), player->Forward());
        item.SetActive(true);
        Recharge(item, wait + 1.f);
        EXPECT_EQ(item.Timer(), 0.f);
        item.Destroy();
    }
}

TEST_F(ItemTest, AvailabilityAndUseFollowTheBehaviour) {
    // A heal is refused at full health and taken when hurt, capped at the maximum.
    Item bandage(player, E_ItemID::Bandage, 2);
    EXPECT_FALSE(bandage.IsAvailableForUse());
    player->BlackBoard.Health = player->BlackBoard.RealMaxHealth() - 10.f;
    ASSERT_TRUE(bandage.IsAvailableForUse());
    bandage.Use(player->ChestPosition(), player->Forward());
    EXPECT_FLOAT_EQ(player->BlackBoard.Health, player->BlackBoard.RealMaxHealth());
    EXPECT_EQ(bandage.Count(), 1);

    // Slow motion with nothing left still reports available once charged; its use only restarts
    // the recharge.
    Item empty(player, E_ItemID::SloMotion, 0);
    EXPECT_TRUE(empty.IsAvailableForUse());
    empty.Use(player->ChestPosition(), player->Forward());
    EXPECT_EQ(empty.Timer(), 0.f);
    EXPECT_FLOAT_EQ(time->TimeScale(), 1.f);
    EXPECT_EQ(Used(E_ItemID::SloMotion), 0);

    // Slow motion with a use left slows time, and the slowing ends.
    Item slow(player, E_ItemID::SloMotion, 1);
    slow.Use(player->ChestPosition(), player->Forward());
    EXPECT_FLOAT_EQ(time->TimeScale(), Item::kSloMotionScale);
    EXPECT_EQ(slow.Count(), 0);
    StepFrames(static_cast<int>(std::lround((Item::kSloMotionBlendIn + Item::kSloMotionHold + 1.f) / kFrame)), kFrame);
    EXPECT_NEAR(engine::Time::TimeScale(), 1.f, 1e-4f);

    // A passive item: its use does nothing, not even the recharge.
    Item passive(player, E_ItemID::BoosterXP, 1);
    const float charged = passive.Timer();
    passive.Use(player->ChestPosition(), player->Forward());
    EXPECT_EQ(passive.Timer(), charged);
    EXPECT_EQ(passive.Count(), 1);

    // An active use of a behaviour that has none is an error with the item named.
    Record(E_ItemID::BigHeads).ItemUse = game::E_ItemUse::Activate;
    Item bigHeads(player, E_ItemID::BigHeads, 1);
    try {
        bigHeads.Use(player->ChestPosition(), player->Forward());
        ADD_FAILURE() << "no error";
    } catch (const Item::UnknownBehaviour& error) {
        EXPECT_STREQ(error.what(), "Item (BigHeads) : Unknown behaviourBigHeads");
    }
}

TEST_F(ItemTest, AThrowRaisesTheAimAndReleasesTheHandsCopy) {
    Record(E_ItemID::GrenadeFrag).SpawnObject = gadget;
    Item item(player, E_ItemID::GrenadeFrag, 2);
    engine::Transform& hand = player->GetTransform();
    item.AddToHand(&hand);
    const engine::Ref<SceneObject> first = item.SpawnedSceneObject();
    ASSERT_NE(first.Get(), nullptr);
    // A second AddToHand (a throw cut short and tried again) replaces the copy.
    item.AddToHand(&hand);
    Step(kFrame);
    EXPECT_EQ(first.Get(), nullptr);
    SceneObject* copy = item.SpawnedSceneObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &hand);

    const Vector3 from{1.f, 1.5f, 0.f};
    item.Use(from, Vector3::Forward());
    ASSERT_EQ(g_inits.size(), 1u);  // sent to the object's own components
    EXPECT_EQ(g_inits[0].object, "Gadget(Clone)");
    EXPECT_EQ(g_inits[0].data.Owner.Get(), player);
    EXPECT_EQ(g_inits[0].data.Pos, from);
    const Vector3 dir = g_inits[0].data.Dir;
    EXPECT_NEAR(std::asin(dir.y) * engine::Mathf::Rad2Deg, Item::kThrowRaise, 0.01f);
    EXPECT_NEAR(dir.x, 0.f, 1e-5f);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(item.SpawnedSceneObject(), nullptr);
    EXPECT_EQ(item.Count(), 1);

    // A throw aimed sideways and down keeps its heading and rises by the same angle.
    const Vector3 aim = Vector3{1.f, -0.5f, 1.f}.Normalized();
    const Vector3 raised = Item::ThrowDirection(aim);
    EXPECT_NEAR(std::asin(raised.y) - std::asin(aim.y), Item::kThrowRaise * engine::Mathf::Deg2Rad, 1e-4f);
    EXPECT_NEAR(raised.x, raised.z, 1e-5f);

    // Without a copy in the hand a throw does nothing but restart the recharge.
    Recharge(item, 3.f);
    item.Use(from, Vector3::Forward());
    EXPECT_EQ(g_inits.size(), 1u);
    EXPECT_EQ(item.Count(), 1);

    // Going, the item takes its copy with it.
    item.AddToHand(&hand);
    const engine::Ref<SceneObject> held = item.SpawnedSceneObject();
    item.Destroy();
    Step(kFrame);
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(ItemTest, APlacementStandsOnTheNearestFlatGroundBelowThePointAhead) {
    Record(E_ItemID::Mine).SpawnObject = gadget;
    constexpr float kNone = -100.f;
    struct Case {
        const char* what;
        float from;      // height of the point the agent places from, metres
        float slopeDeg;  // of a slab whose centre is 1 m up under the point ahead
        bool slab, table;  // the table's top is 0.8 m over the floor
        float y;           // where it stands; kNone: nothing placed
    } cases[] = {
        {"on the floor", 1.2f, 0.f, false, false, 0.f},
        {"under a table: on its top", 1.2f, 0.f, false, true, 0.8f},
        {"on a 30 degree slope", 2.5f, 30.f, true, false, 1.f},
        {"on a 60 degree slope", 2.5f, 60.f, true, false, kNone},
        {"over a 3 m drop", 3.f, 0.f, false, false, kNone},
    };
    for (const Case& c : cases) {
        g_inits.clear();
        std::vector<SceneObject*> made;
        if (c.table) made.push_back(&Slab("Table", {0.f, 0.75f, 1.f}, {1.f, 0.1f, 1.f}));
        if (c.slab) made.push_back(&Slab("Slope", {0.f, 1.f, 1.f}, {2.f, 0.01f, 2.f}, c.slopeDeg));
        Item item(player, E_ItemID::Mine, 1);
        item.Use({0.f, c.from, 0.f}, Vector3::Forward());
        if (c.y == kNone) {
            EXPECT_TRUE(g_inits.empty()) << c.what;
            EXPECT_EQ(item.Count(), 1) << c.what;
        } else {
            ASSERT_EQ(g_inits.size(), 2u) << c.what;  // the object and its child
            EXPECT_EQ(item.Count(), 0) << c.what;
            EXPECT_NEAR(g_inits[0].data.Pos.y, c.y, 0.02f) << c.what;
            EXPECT_NEAR(g_inits[0].data.Pos.z, 1.f, 0.01f) << c.what;
            EXPECT_EQ(g_inits[0].data.Dir, Vector3::Forward()) << c.what;
        }
        for (SceneObject* object : made) engine::DestroyImmediate(*object);
        while (SceneObject* placed = SceneObject::Find("Gadget(Clone)")) engine::DestroyImmediate(*placed);
        engine::Physics::SyncTransforms();
    }
}

TEST_F(ItemTest, EachUseThatActsIsCountedOnceInTheResultAndTheRecord) {
    Record(E_ItemID::GrenadeFrag).SpawnObject = gadget;
    game::PlayerPersistantInfo& record = gameObject->PlayerPersistentInfo();
    struct Case {
        const char* what;
        E_ItemID id;
        int count;
        bool inHand;  // a copy held for the throw
        bool counted;
    } cases[] = {
        {"a heal of a hurt player", E_ItemID::Bandage, 2, false, true},
        {"a throw", E_ItemID::GrenadeFrag, 2, true, true},
        {"a throw with nothing in the hand", E_ItemID::GrenadeFrag, 2, false, false},
        {"slow motion with none left", E_ItemID::SloMotion, 0, false, false},
    };
    for (const Case& c : cases) {
        record.InventoryAddItem(c.id, 3);
        const int owned = Owned(c.id), used = Used(c.id);
        player->BlackBoard.Health = 1.f;
        Item item(player, c.id, c.count);
        if (c.inHand) item.AddToHand(&player->GetTransform());
        item.Use(player->ChestPosition(), player->Forward());
        EXPECT_EQ(Used(c.id) - used, c.counted ? 1 : 0) << c.what;
        EXPECT_EQ(owned - Owned(c.id), c.counted ? 1 : 0) << c.what;
        EXPECT_EQ(c.count - item.Count(), c.counted ? 1 : 0) << c.what;
        EXPECT_EQ(item.Timer(), 0.f) << c.what;
        item.Destroy();
    }
}

TEST_F(ItemTest, BoostersActThroughTheOwnersModifiersWhileTheyExist) {
    struct Case {
        E_ItemID id;
        float in, out;
    } cases[] = {{E_ItemID::BoosterDamage, 10.f, 15.f},
                 {E_ItemID::BoosterSpeed, 4.f, 5.2f},
                 {E_ItemID::BoosterXP, 7.f, 11.f},  // 10.5 rounded up
                 {E_ItemID::BoosterMoney, 40.f, 40.f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Record(c.id).ItemUse, game::E_ItemUse::Passive) << game::EnumText::Name(c.id);
        auto item = std::make_unique<Item>(player, c.id, 1);
        const auto invoke = [&](float value) {
            switch (c.id) {
                case E_ItemID::BoosterDamage: return player->ModifierDamage.Invoke(value);
                case E_ItemID::BoosterSpeed: return player->ModifierSpeed.Invoke(value);
                case E_ItemID::BoosterXP: return static_cast<float>(player->ModifierExperience.Invoke(static_cast<int>(value)));
                default: return static_cast<float>(player->ModifierMoney.Invoke(static_cast<int>(value)));
            }
        };
        EXPECT_NEAR(invoke(c.in), c.out, 1e-4f) << game::EnumText::Name(c.id);
        item->Destroy();
        EXPECT_EQ(invoke(c.in), c.in) << game::EnumText::Name(c.id);
    }
}

}  // namespace
