// Awards: the player takes one by walking up to it and looking at it; a money award pays a random
// amount, after its delay or when its effects are over, and then its root object goes.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Prefab.h"
#include "game/characters/PlayerFixture.h"
#include "game/core/Award_Money.h"
#include "game/core/GameplayData.h"
#include "game/foundation/Log.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The player standing at the origin, looking along +z; awards are placed around it.
class AwardTest : public test::PlayerTest {
protected:
    AwardTest() {
        Spawn();
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    }
    ~AwardTest() override { game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false); }

    // An award object that is its own root object, at `pos`.
    game::Award_Money& MakeAward(Vector3 pos, Quaternion rotation = Quaternion::Identity()) {
        SceneObject& object = SceneObject::Create("Award");
        object.GetTransform().SetPositionAndRotation(pos, rotation);
        auto& award = object.AddComponent<game::Award_Money>();
        award.m_RootObject = &object;
        return award;
    }
    // Money units the player was paid so far.
    int PaidUnits() const {
        const int perUnit = game::GameplayData::Instance().MoneyPerZombie();
        return perUnit > 0 ? game->MissionResultData.CollectedMoney / perUnit : -1;
    }
};

TEST_F(AwardTest, ThePlayerTakesAnAwardNearAheadOfItAndAboveItsFeetOnly) {
    ASSERT_GT(game::GameplayData::Instance().MoneyPerZombie(), 0);
    const struct {
        const char* what;
        Vector3 pos;
        Quaternion rotation;
        bool taken;
    } cases[] = {
        {"1 m ahead at 0.5 m", {0.f, 0.5f, 1.f}, Quaternion::Identity(), true},
        {"1 m behind", {0.f, 0.5f, -1.f}, Quaternion::Identity(), false},
        {"to the side, outside the view", {1.f, 0.5f, -0.2f}, Quaternion::Identity(), false},
        {"1.6 m ahead", {0.f, 0.5f, 1.6f}, Quaternion::Identity(), false},
        {"level with the feet, seen from the side", {0.f, 0.f, 1.f}, Quaternion::Identity(), false},
        {"low ahead, seen from above", {0.f, 0.4f, 0.3f}, Quaternion::Identity(), true},
        {"below the feet", {0.f, -0.2f, 1.f}, Quaternion::Identity(), false},
        {"above 2 m", {0.f, 2.1f, 0.6f}, Quaternion::Identity(), false},
        {"upside down", {0.f, 0.5f, 1.f}, Quaternion::Euler(180.f, 0.f, 0.f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::Award_Money& award = MakeAward(c.pos, c.rotation);
        SceneObject& object = award.Owner();
        const int before = PaidUnits();
        StepFrames(30);
        const int paid = PaidUnits() - before;
        if (c.taken) {
            EXPECT_GE(paid, 8);
            EXPECT_LE(paid, 12);
            EXPECT_FALSE(object.ActiveSelf()) << "the root object goes once the award is taken";
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_TRUE(object.ActiveSelf());
        }
        engine::DestroyImmediate(object);
    }
}

TEST_F(AwardTest, ThePlayerIsTestedEveryFifthOfASecond) {
    game::Award_Money& award = MakeAward({0.f, 0.5f, 5.f});
    Step(0.05f);  // the first test, at once: too far
    award.GetTransform().SetPosition({0.f, 0.5f, 1.f});
    Step(0.1f);
    EXPECT_EQ(PaidUnits(), 0) << "not tested again yet";
    Step(0.1f);  // 0.2 s after the first test
    EXPECT_GT(PaidUnits(), 0);
    const int paid = PaidUnits();
    award.Owner().SetActive(true);  // even kept in the level, it is never taken again
    StepFrames(60, 0.1f);
    EXPECT_EQ(PaidUnits(), paid);
}

// The money comes after the delay; when the effects end sooner (or there are none, even with no
// delay: the call is still pending) the removal forces it first and says so.
TEST_F(AwardTest, TheMoneyComesAfterTheDelayOrWithTheRemovalWhenTheEffectsEndSooner) {
    const struct {
        float delay;
        float soundLength;  // seconds; 0: no sound
        float paidAt;       // seconds after taking
        float goneAt;
        bool forced;
    } cases[] = {{0.5f, 2.f, 0.5f, 2.f, false}, {1.f, 0.f, 0.f, 0.f, true}, {-1.f, 0.f, 0.f, 0.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        log.Clear();
        game::Award_Money& award = MakeAward({0.f, 0.5f, 1.f});
        award.m_PickupDelay = c.delay;
        if (c.soundLength > 0.f) {
            award.Owner().AddComponent<engine::AudioSource>();
            award.m_OnPickupSound = engine::AudioClip::Create("Coins", static_cast<int>(c.soundLength * 1000), 1, 1000);
        }
        const int before = PaidUnits();
        float elapsed = 0.f;  // seconds since taking
        float paidAt = -1.f, goneAt = -1.f;
        Step(0.05f);  // taken in this frame
        for (int frame = 0; frame < 60 && goneAt < 0.f; ++frame) {
            if (paidAt < 0.f && PaidUnits() > before) paidAt = elapsed;
            if (!award.Owner().ActiveSelf()) goneAt = elapsed;
            Step(0.05f);
            elapsed += 0.05f;
        }
        if (paidAt < 0.f && PaidUnits() > before) paidAt = elapsed;
        EXPECT_NEAR(paidAt, c.paidAt, 0.051f);
        EXPECT_NEAR(goneAt, c.goneAt, 0.051f);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                            "Award::DestroyItself() ... 'OnPickedUp' not processed yet so it was enforced!"),
                  c.forced ? 1 : 0);
        StepFrames(30, 0.05f);
        EXPECT_LE(PaidUnits() - before, 12) << "paid once";
        engine::DestroyImmediate(award.Owner());
    }
}

TEST_F(AwardTest, AnAwardWithoutARootObjectWarnsAndStaysAfterPaying) {
    game::Award_Money& award = MakeAward({0.f, 0.5f, 1.f});
    award.m_RootObject = nullptr;
    log.Clear();
    StepFrames(10);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Award::Start() ... Root object not defined!"), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    EXPECT_GT(PaidUnits(), 0);
    EXPECT_TRUE(award.Owner().ActiveSelf());
}

TEST_F(AwardTest, MoneyIsDrawnFromTheWholeRangeBothEndsIncluded) {
    game::Award_Money& award = MakeAward({0.f, 0.5f, 50.f});
    std::set<int> amounts;
    for (int i = 0; i < 200; ++i) {
        const int before = PaidUnits();
        award.OnPickedUp();
        amounts.insert(PaidUnits() - before);
    }
    EXPECT_EQ(amounts, (std::set<int>{8, 9, 10, 11, 12}));
    game::Player::ClearInstance();
    award.OnPickedUp();  // without a player nothing is paid, nothing breaks
}

TEST_F(AwardTest, AnAwardLoadsFromLevelDataWithItsRootObject) {
    const auto prefab = engine::Prefab::FromText(R"({
        "name": "AwardRoot", "id": 1, "position": [0, 0.5, 1],
        "children": [{"name": "Bag", "components": [{"type": "Award_Money", "fields": {
            "m_RootObject": {"ref": 1}, "m_MoneyRangeMin": 3, "m_MoneyRangeMax": 3,
            "m_DetectionDistance": 2, "m_PickupDelay": 0.1}}]}]
    })",
                                                 "AwardTest");
    ASSERT_NE(prefab, nullptr) << log.Text();
    SceneObject& root = engine::Instantiate(*prefab);
    auto* award = root.GetComponentInChildren<game::Award_Money>();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->m_RootObject.Get(), &root);
    EXPECT_FLOAT_EQ(award->m_DetectionDistance, 2.f);
    StepFrames(30);
    EXPECT_EQ(PaidUnits(), 3);
    EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
