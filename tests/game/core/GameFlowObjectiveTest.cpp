// Mission objectives: each goal counting to "CloseToSuccess" and "Success" (raised once each),
// the kill, timer, boss, protection and carry goals' edge cases, the HUD counter, marks and
// messages, the objective in level data, and the sound behaviour when a protected object falls.
#include "game/core/GameFlowObjective.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScriptProbe.h"
#include "game/ai/SpawnLevel.h"
#include "game/core/CarryFWObject.h"
#include "game/core/DestructibleObject.h"
#include "game/core/GameFlowSupport.h"
#include "game/foundation/Log.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiHUD.h"

namespace {

using engine::SceneObject;
using game::GameFlowObjective;
using game::GuiHUD;
using Objective = GameFlowObjective::ObjectiveType;
using Counter = GameFlowObjective::CounterState;
using Strings = std::vector<std::string>;

// Objective texts of tests/data/objectives.
constexpr int kKillText = 5000010;   // "Kill %d zombies (%d to go)"
constexpr int kTimerText = 5000020;  // "Hold out for %f seconds"
constexpr int kCarryText = 5000030;  // "Carry %d boxes"
constexpr int kPickedText = 5000040;
constexpr int kNextText = 5000050;
constexpr int kProtectText = 5000060;

// The level of the objective tests: the spawning level's mission, zone and dispatcher, a HUD, and
// a gameplay variant "GamePlay1" below the dispatcher that holds the objective and its objects.
// A listener records the objective's events through the level's wiring.
class GameFlowObjectiveTest : public test::SpawnLevel {
protected:
    static constexpr float kStep = 0.05f;  // seconds

    GameFlowObjectiveTest() {
        made = &MakeGame(1);
        hud = &SceneObject::Create("HUD").AddComponent<GuiHUD>();
        dispatcher = SceneObject::Find("Level/_GameZone")->GetComponent<game::NESController>();
        variant = &SceneObject::Create("GamePlay1");
        variant->GetTransform().SetParent(&dispatcher->GetTransform(), false);
        SceneObject& listenerObject = SceneObject::Create("Listener");
        listenerObject.GetTransform().SetParent(&dispatcher->GetTransform(), false);
        listener = &listenerObject.AddComponent<test::ScriptProbe>();
    }
    ~GameFlowObjectiveTest() override { game::TextDatabase::DestroyInstance(); }

    // The objective below the variant, configured before it wakes, wired to the listener, and past
    // its first frame.
    GameFlowObjective& MakeObjective(Objective type, const std::function<void(GameFlowObjective&)>& setup = {}) {
        SceneObject& object = SceneObject::Create("Objective");
        object.SetActive(false);
        object.GetTransform().SetParent(&variant->GetTransform(), false);
        GameFlowObjective& objective = object.AddComponent<GameFlowObjective>();
        objective.m_Objective = type;
        objective.m_CounterState = Counter::Show;
        if (setup) setup(objective);
        Wire(objective, "Success");
        Wire(objective, "CloseToSuccess");
        object.SetActive(true);
        Step(kStep);
        return objective;
    }

    // The event raised by `objective` reaches the listener as TakeString(event).
    void Wire(GameFlowObjective& objective, const std::string& event) {
        auto& table = dispatcher->m_GameLogicInteractions;
        if (table.empty() || table.front().m_InObject.Get() != &objective.Owner()) {
            game::NESObjectInfo entry;
            entry.m_InObject = &objective.Owner();
            table.insert(table.begin(), std::move(entry));
        }
        game::NESActionInfo action;
        action.m_Target = &listener->Owner();
        action.m_TargetComponent = engine::Ref<engine::Component>(listener);
        action.m_TargetAction = "TakeString";
        action.m_1stParam.SetValue(std::any(event));
        game::NESEventInfo info;
        info.m_InComponent = engine::Ref<engine::Component>(&objective);
        info.m_Event = event;
        info.m_Actions.push_back(std::move(action));
        table.front().m_Events.push_back(std::move(info));
    }

    Strings Events() const {
        Strings events;
        for (const test::ScriptProbe::Call& call : listener->calls) events.push_back(call.argument);
        return events;
    }
    // Game time at which the listener heard `event` first; -1 when never.
    float EventTime(const std::string& event) const {
        for (const test::ScriptProbe::Call& call : listener->calls)
            if (call.argument == event) return call.time;
        return -1.f;
    }

    void Run(float seconds) {
        const float end = engine::Time::CurrentTime() + seconds - kStep / 2.f;
        while (engine::Time::CurrentTime() < end) Step(kStep);
    }
    void Kill(int zombies) { made->MissionResultData.KilledZombies += zombies; }

    // The text database loaded from the objective tests' texts.
    void UseTestTexts() {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/objectives");
        game::TextDatabase::DestroyInstance();
        ASSERT_NE(game::TextDatabase::GetInstance(), nullptr);
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    }
    Strings Messages() const {
        Strings texts;
        for (const GuiHUD::Message& message : hud->Messages()) texts.push_back(message.text);
        return texts;
    }

    game::Game* made = nullptr;
    GuiHUD* hud = nullptr;
    game::NESController* dispatcher = nullptr;
    SceneObject* variant = nullptr;
    test::ScriptProbe* listener = nullptr;
};

// ----- Kills -----

TEST_F(GameFlowObjectiveTest, KillsCountFromActivationAndRaiseEachEventOnce) {
    struct Case {
        int target;
        int killsToCloseToSuccess;  // the kill that leaves 6 or fewer
    };
    for (const Case& c : {Case{10, 4}, Case{4, 1}}) {
        SCOPED_TRACE(c.target);
        listener->calls.clear();
        GameFlowObjective& objective = MakeObjective(Objective::KillAllZombies, [&](GameFlowObjective& o) {
            o.m_KilledZombies = c.target;
        });
        Kill(3);  // before activation: not counted
        Run(0.5f);
        objective.Activate();
        EXPECT_EQ(hud->Counter(), c.target);
        EXPECT_TRUE(hud->CounterShown());
        EXPECT_EQ(hud->MissionType(), game::E_MissionType::KillZombies);
        Run(1.f);
        EXPECT_TRUE(Events().empty()) << "nothing before the first kill";

        std::vector<int> counters;
        for (int kill = 1; kill <= c.target; ++kill) {
            Kill(1);
            Run(0.3f);
            counters.push_back(hud->Counter());
            const bool close = kill >= c.killsToCloseToSuccess;
            const bool done = kill == c.target;
            Strings expected;
            if (close) expected.push_back("CloseToSuccess");
            if (done) expected.push_back("Success");
            EXPECT_EQ(Events(), expected) << "after kill " << kill;
        }
        for (size_t i = 0; i < counters.size(); ++i) EXPECT_EQ(counters[i], c.target - 1 - static_cast<int>(i));
        EXPECT_EQ(objective.KilledZombiesLimit, -1);
        EXPECT_FALSE(objective.IsInvoking("UpdateKilledZombies"));

        Kill(5);  // beyond the target
        Run(1.f);
        EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
        EXPECT_EQ(hud->Counter(), 0);
        engine::DestroyImmediate(objective.Owner());
        Step(kStep);
    }
}

TEST_F(GameFlowObjectiveTest, KillsBeyondTheRemainderShowZeroAndTheRandomAddDrawsBelowItsBound) {
    GameFlowObjective& objective = MakeObjective(Objective::KillAllZombies, [](GameFlowObjective& o) {
        o.m_KilledZombies = 5;
        o.m_KilledZombiesRandomAdd = 3;
    });
    for (int draw = 0; draw < 20; ++draw) {
        objective.Activate();
        EXPECT_GE(objective.KilledZombiesLimit, 5);
        EXPECT_LT(objective.KilledZombiesLimit, 8);
    }
    const int limit = objective.KilledZombiesLimit;
    Kill(limit + 4);  // all at once
    Run(0.5f);
    EXPECT_EQ(hud->Counter(), 0);
    EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
}

TEST_F(GameFlowObjectiveTest, TheIgnoredCounterIsNeverTouchedAndTheHiddenOneStillCounts) {
    hud->SetCounter(77);
    GameFlowObjective& ignored = MakeObjective(Objective::KillAllZombies, [](GameFlowObjective& o) {
        o.m_KilledZombies = 3;
        o.m_CounterState = Counter::Ignore;
    });
    ignored.Activate();
    Kill(1);
    Run(0.5f);
    EXPECT_EQ(hud->Counter(), 77);
    EXPECT_FALSE(hud->CounterShown());
    EXPECT_EQ(hud->MissionType(), game::E_MissionType::None);  // set only by a shown counter

    hud->ShowCounter(true);
    ignored.m_CounterState = Counter::Hide;
    ignored.Activate();
    EXPECT_FALSE(hud->CounterShown());
    EXPECT_EQ(hud->Counter(), 3);
    Kill(1);
    Run(0.5f);
    EXPECT_EQ(hud->Counter(), 2);
}

// ----- Level data -----

class GameFlowObjectiveSceneTest : public test::EngineTest {
protected:
    GameFlowObjectiveSceneTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/objectives");
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, true);
    }
    ~GameFlowObjectiveSceneTest() override {
        game::Log::SetGroupEnabled(game::E_LogGroup::Quill, false);
        if (!m_previousRoot.empty()) engine::DataPath::SetRoot(m_previousRoot);
    }

private:
    std::filesystem::path m_previousRoot;
};

TEST_F(GameFlowObjectiveSceneTest, TheLevelsKillGoalLoadsByNameAndIsActivatedByTheWiring) {
    game::Game& made = SceneObject::Create("Game").AddComponent<game::Game>();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Objectives")) << log.Text();
    auto* objective = SceneObject::Find("_GameZone/GamePlay1/Objective")->GetComponent<GameFlowObjective>();
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->m_Objective, Objective::KillAllZombies);
    EXPECT_EQ(objective->m_KilledZombies, 8);
    EXPECT_EQ(objective->m_KilledZombiesRandomAdd, 0);
    EXPECT_TRUE(objective->m_SpawnExactNumberOfZombies);
    EXPECT_EQ(objective->m_CounterState, Counter::Show);
    EXPECT_EQ(objective->m_ObjectiveText, 0);
    EXPECT_NE(objective->m_NESController.Get(), nullptr);
    EXPECT_EQ(objective->KilledZombiesLimit, -1);  // idle until activated

    auto* dispatcher = SceneObject::Find("_GameZone")->GetComponent<game::NESController>();
    auto* starter = SceneObject::Find("_GameZone/Starter")->GetComponent<test::ScriptProbe>();
    dispatcher->SendGameEvent(starter, "FlagChanged");
    runtime->Step(0.05f);
    EXPECT_EQ(objective->KilledZombiesLimit, 8);
    EXPECT_TRUE(log.Contains("Can't find GameFlowSupport parent object"));
    EXPECT_EQ(GuiHUD::Instance()->Counter(), 8);
    EXPECT_TRUE(GuiHUD::Instance()->Messages().empty());  // text 0: no message

    made.MissionResultData.KilledZombies = 8;
    for (int i = 0; i < 10; ++i) runtime->Step(0.05f);
    auto* listener = SceneObject::Find("_GameZone/Listener")->GetComponent<test::ScriptProbe>();
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].argument, "Success");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GameFlowObjectiveTest, ActivationGivesTheKillTargetToTheFlowSupportAsTheSpawnLimit) {
    // The flow support holds the variant: its own spawn manager is made on its first frame.
    game::SpawnManager::DestroyInstance();
    SceneObject& root = SceneObject::Create("Flow");
    root.SetActive(false);
    root.GetTransform().SetParent(&dispatcher->GetTransform(), false);
    auto& support = root.AddComponent<game::GameFlowSupport>();
    variant->GetTransform().SetParent(&root.GetTransform(), false);
    root.SetActive(true);
    Step(kStep);
    for (const bool exact : {true, false}) {
        SCOPED_TRACE(exact);
        GameFlowObjective& objective = MakeObjective(Objective::KillAllZombies, [&](GameFlowObjective& o) {
            o.m_KilledZombies = 12;
            o.m_SpawnExactNumberOfZombies = exact;
        });
        support.SetEnemySpawnCount(99);
        objective.Activate();
        EXPECT_EQ(support.EnemySpawnCount(), exact ? 12 : 0);
        engine::DestroyImmediate(objective.Owner());
        Step(kStep);
    }
}

}  // namespace
