// The flag-posting and the show-assets volumes in the one-zone level "Flags": which contacts count
// (the player's character controller, or a rigid body of an agent of the checked type), the changes
// posted on entry and undone on exit, switching off after use, its enable and reset, and the
// managed objects a show-assets volume keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlagsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/TriggerGameEvent.h"
#include "game/core/TriggerShowAssets.h"

namespace {

using engine::SceneObject;
using State = game::GameEvents::E_State;

class TriggerGameEventTest : public test::FlagsTest {
protected:
    void SetUp() override {
        StartLevel();
        Table().Add("AlleyReached", State::False);
        journal.Watch(Table(), {"AlleyReached"});
        // A player agent of our own, as the spawned one would be.
        SceneObject& player = SceneObject::Create("PlayerAgent");
        player.SetActive(false);
        playerController = &player.AddComponent<engine::CharacterController>();
        player.AddComponent<game::AgentHuman>().SetAgentType(game::E_AgentType::Player);
        game::Player::SetInstance(&player.AddComponent<game::ComponentPlayer>());
        player.GetTransform().SetPosition({50.f, 0.f, 0.f});
        player.SetActive(true);
        // A zombie whose hit collider carries a rigid body, and one of its colliders without.
        SceneObject& zombie = SceneObject::Create("Zombie");
        zombie.GetTransform().SetPosition({-50.f, 0.f, 0.f});
        zombie.AddComponent<game::AgentHuman>().SetAgentType(game::E_AgentType::ZombieSlow1);
        SceneObject& body = SceneObject::Create("Body");
        body.GetTransform().SetParent(&zombie.GetTransform(), false);
        zombieBody = &body.AddComponent<engine::SphereCollider>();
        body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        SceneObject& foot = SceneObject::Create("Foot");
        foot.GetTransform().SetParent(&zombie.GetTransform(), false);
        zombieFoot = &foot.AddComponent<engine::SphereCollider>();
        Step(kFrame);
    }
    void TearDown() override {
        Table().RemoveEventChangeHandler("AlleyReached", game::GameEvents::EventHandler(journal, &test::FlagJournal::OnFlag));
        game::Player::ClearInstance();
    }

    game::TriggerGameEvent& MakeTrigger(game::E_AgentType type, bool disableAfterUse, bool resetOnExit) {
        SceneObject& object = SceneObject::Create("AlleyTrigger");
        object.GetTransform().SetPosition({0.f, 30.f, 0.f});  // away from everything: contacts are the test's
        object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        auto& trigger = object.AddComponent<game::TriggerGameEvent>();
        trigger.GameEvents = {{"AlleyReached", State::True, 0.1f}};
        trigger.CheckEnemyType = type;
        trigger.DisableAfterUse = disableAfterUse;
        trigger.ResetEventsOnExit = resetOnExit;
        return trigger;
    }
    // Each journal entry as "<flag>=<state>@<seconds after `since`>" rounded to 0.1 s.
    std::vector<std::string> Landed(float since) const {
        std::vector<std::string> out;
        for (const auto& entry : journal.entries) {
            const int tenths = static_cast<int>((entry.time - since) * 10.f + 0.5f);
            out.push_back(entry.what + "@" + std::to_string(tenths));
        }
        return out;
    }

    engine::CharacterController* playerController = nullptr;
    engine::Collider* zombieBody = nullptr;
    engine::Collider* zombieFoot = nullptr;
    test::FlagJournal journal;
};

TEST_F(TriggerGameEventTest, OnlyTheCheckedKindOfContactPostsTheChanges) {
    struct Case {
        const char* what;
        game::E_AgentType type;
        int who;  // 0: the player's controller, 1: the zombie's rigid body, 2: the zombie's foot
        bool posts;
    };
    const Case cases[] = {
        {"the player fires a trigger checking no type", game::E_AgentType::None, 0, true},
        {"a zombie does not", game::E_AgentType::None, 1, false},
        {"a zombie of the checked type fires it by its rigid body", game::E_AgentType::ZombieSlow1, 1, true},
        {"a collider without a rigid body does not", game::E_AgentType::ZombieSlow1, 2, false},
        {"another type does not", game::E_AgentType::ZombieFast1, 1, false},
        {"the player does not fire a trigger checking a zombie type", game::E_AgentType::ZombieSlow1, 0, false},
    };
    engine::Collider* colliders[] = {playerController, zombieBody, zombieFoot};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& trigger = MakeTrigger(c.type, /*disableAfterUse=*/true, /*resetOnExit=*/false);
        trigger.OnTriggerEnter(*colliders[c.who]);
        StepUntil([] { return false; }, 0.3f);
        EXPECT_EQ(trigger.Fired, c.posts);
        EXPECT_EQ(trigger.Owner().ActiveSelf(), !c.posts);
        EXPECT_EQ(journal.Whats(), c.posts ? std::vector<std::string>{"AlleyReached=1"} : std::vector<std::string>{});
        journal.entries.clear();
        Table().Update("AlleyReached", State::False);
        journal.entries.clear();
        engine::Destroy(trigger.Owner());
        Step(kFrame);
    }
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(TriggerGameEventTest, ResetOnExitUndoesTheChangesUnlessTheTriggerSwitchedItselfOff) {
    // Kept on: True after the delay of the entry, False after the delay of the exit.
    auto& kept = MakeTrigger(game::E_AgentType::None, /*disableAfterUse=*/false, /*resetOnExit=*/true);
    const float start = engine::Time::CurrentTime();
    kept.OnTriggerEnter(*playerController);
    StepUntil([] { return false; }, 0.5f);
    kept.OnTriggerExit(*playerController);
    StepUntil([] { return false; }, 0.5f);
    EXPECT_EQ(Landed(start), (std::vector<std::string>{"AlleyReached=1@1", "AlleyReached=0@6"}));
    EXPECT_TRUE(kept.Owner().ActiveSelf());
    kept.OnTriggerEnter(*playerController);  // fires on every entry
    StepUntil([] { return false; }, 0.3f);
    EXPECT_EQ(journal.entries.size(), 3u);
    engine::Destroy(kept.Owner());
    journal.entries.clear();

    // Switched off at the entry: no exit follows; Enable refuses and Reset brings it back.
    auto& once = MakeTrigger(game::E_AgentType::None, /*disableAfterUse=*/true, /*resetOnExit=*/true);
    once.OnTriggerEnter(*playerController);
    EXPECT_FALSE(once.Owner().ActiveSelf());
    StepUntil([] { return false; }, 0.5f);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"AlleyReached=1"});
    once.Enable();
    EXPECT_FALSE(once.Owner().ActiveSelf());
    once.Reset();
    EXPECT_FALSE(once.Fired);
    EXPECT_TRUE(once.Owner().ActiveSelf());
    once.Enable(false);
    EXPECT_FALSE(once.Owner().ActiveSelf());
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(TriggerGameEventTest, AShowAssetsVolumeKeepsOnlyItsListedManagedObjects) {
    SceneObject& shown = SceneObject::Create("AlleyProps");
    SceneObject& shownChild = SceneObject::Create("Lamp");
    shownChild.GetTransform().SetParent(&shown.GetTransform(), false);
    shownChild.SetActive(false);
    SceneObject& hidden = SceneObject::Create("StreetProps");
    SceneObject& unmanaged = SceneObject::Create("Sky");
    shown.SetActive(false);
    mission->m_ManagedObjects = {&shown, &hidden};

    SceneObject& volume = SceneObject::Create("AlleyAssets");
    volume.GetTransform().SetPosition({0.f, 30.f, 0.f});
    volume.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    auto& assets = volume.AddComponent<game::TriggerShowAssets>();
    assets.SceneObjectsList = {&shown};
    EXPECT_TRUE(assets.IsInList(shown));
    EXPECT_FALSE(assets.IsInList(hidden));

    assets.OnTriggerEnter(*zombieBody);  // only the player counts
    EXPECT_FALSE(shown.ActiveSelf());
    assets.OnTriggerEnter(*playerController);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(shownChild.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_TRUE(unmanaged.ActiveSelf());
    assets.OnTriggerExit(*playerController);  // leaving changes nothing
    EXPECT_TRUE(shown.ActiveSelf());
    mission->m_ManagedObjects.clear();
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

}  // namespace
