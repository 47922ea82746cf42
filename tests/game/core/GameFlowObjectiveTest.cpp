// Mission objectives: each goal counting to "CloseToSuccess" and "Success" (raised once each),
// the kill, timer, boss, protection and carry goals' edge cases, the HUD counter, marks and
// messages, the objective in level data, and the sound behaviour when a protected object falls.
#include "game/core/GameFlowObjective.h"

#include <gtest/gtest.h>

#include <algorithm>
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
// The seconds are shown as a whole number, with halves rounded to the even neighbour; the message
// test covers 120.5 and 121.5.
constexpr int kTimerText = 5000020;  // "Hold out for %f seconds"
constexpr int kCarryText = 5000030;  // "Carry %d boxes"
// Reads "Box picked up". It is expected after the first pick-up only, not after the second.
constexpr int kPickedText = 5000040;
// Reads "Next box", shown after a delivery when another one is left.
constexpr int kNextText = 5000050;
// The protection goal is expected to show no message for it, so its wording is never compared.
constexpr int kProtectText = 5000060;

// The level of the objective tests: the spawning level's mission, zone and dispatcher, a HUD, and
// a gameplay variant "GamePlay1" below the dispatcher that holds the objective and its objects.
// A listener records the objective's events through the level's wiring.
class GameFlowObjectiveTest : public test::SpawnLevel {
protected:
    // Used by Run and MakeObjective, and as the unit of the timing tolerances, which allow two
    // steps either way.
    static constexpr float kStep = 0.05f;  // seconds

    // The base fixture has already built Level/_GameZone, so the dispatcher can be found by its
    // path. The variant and the listener both go below it: an objective finds its dispatcher among
    // its parents, and the events are wired through that same dispatcher.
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
    // The text database outlives a test as a global instance. UseTestTexts may have filled it with
    // the test texts, so it is dropped for whoever loads it next.
    ~GameFlowObjectiveTest() override { game::TextDatabase::DestroyInstance(); }

    // The objective below the variant, configured before it wakes, wired to the listener, and past
    // its first frame.
    GameFlowObjective& MakeObjective(Objective type,
                                     const std::function<void(GameFlowObjective&)>& setup = {}) {
        SceneObject& object = SceneObject::Create("Objective");
        // Kept off while it is set up, because an objective collects its data when it wakes and on
        // its first frame.
        object.SetActive(false);
        object.GetTransform().SetParent(&variant->GetTransform(), false);
        GameFlowObjective& objective = object.AddComponent<GameFlowObjective>();
        objective.m_Objective = type;
        // Set ahead of setup, so a test that wants Hide or Ignore can replace it there.
        objective.m_CounterState = Counter::Show;
        if (setup) setup(objective);
        // Both events are wired before the object is switched on, so an early one could not be
        // missed.
        Wire(objective, "Success");
        Wire(objective, "CloseToSuccess");
        object.SetActive(true);
        // This first frame matters for the carry goal: its pairs are collected and its number of
        // deliveries is known once the helper returns.
        Step(kStep);
        return objective;
    }

    // The event raised by `objective` reaches the listener as TakeString(event).
    void Wire(GameFlowObjective& objective, const std::string& event) {
        test::WireEvent(*dispatcher, objective, *listener, event);
    }

    // The events in the order the listener received them, repeats included, so comparing the whole
    // list checks order and count together.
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
        // The end is moved half a step earlier so that rounding in the summed game time cannot add
        // a frame. For 0.5 s the limit is 0.475 s after the start, which is passed on the tenth
        // step.
        const float end = engine::Time::CurrentTime() + seconds - kStep / 2.f;
        while (engine::Time::CurrentTime() < end) Step(kStep);
    }
    // Raises the mission's kill count directly; no enemy dies. The kill goal compares this total
    // with the one at its activation.
    void Kill(int zombies) { made->MissionResultData.KilledZombies += zombies; }

    // The text database loaded from the objective tests' texts.
    void UseTestTexts() {
        // The database reads its texts from the data root in force when the instance is made, so
        // the root is moved just for that moment and then set to the game's data again.
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/objectives");
        // An instance left from before would be handed out again with its old texts, so it has to
        // go first.
        game::TextDatabase::DestroyInstance();
        ASSERT_NE(game::TextDatabase::GetInstance(), nullptr);
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    }
    Strings Messages() const {
        Strings texts;
        for (const GuiHUD::Message& message : hud->Messages()) texts.push_back(message.text);
        return texts;
    }

    // A destructible object below the variant, with `health` hit points when it wakes.
    game::DestructibleObject& MakeDestructible(const std::string& name, float health, bool important = true) {
        SceneObject& object = SceneObject::Create(name);
        // Off until the versions and the importance are set, because the hit points are taken over
        // on waking.
        object.SetActive(false);
        object.GetTransform().SetParent(&variant->GetTransform(), false);
        auto& destructible = object.AddComponent<game::DestructibleObject>();
        destructible.m_Versions.resize(2);  // the intact look with all hit points, then the destroyed one
        // The first version's health becomes the total that SetState shares are measured against,
        // which is why the tests divide by TotalHP().
        destructible.m_Versions[0].m_Health = health;
        // Only important objects are taken up by the protection goal; pass false for one that it
        // should leave out.
        destructible.m_IsImportantObject = important;
        object.SetActive(true);
        return destructible;
    }
    // The protect goal with its warning sound, activated, its checks left to the test.
    GameFlowObjective& ActivateProtection() {
        GameFlowObjective& objective = MakeObjective(Objective::ProtectObjects, [](GameFlowObjective& o) {
            o.m_WarningSound = engine::AudioClip::Create("Warning", 44100, 1, 44100);
        });
        objective.Activate();
        EXPECT_TRUE(objective.IsInvoking("UpdateProtectedObjects"));
        // Activation starts a repeating check. It is confirmed above and then cancelled, so that
        // each pass happens exactly when a test calls UpdateProtectedObjects(). This matters
        // because the warning depends on the change since the pass before.
        objective.CancelInvoke("UpdateProtectedObjects");
        return objective;
    }
    static bool WarningPlays(const GameFlowObjective& objective) {
        const auto* audio = objective.GetComponent<engine::AudioSource>();
        // An objective without an audio source counts as silent, so this can be asked before a
        // warning has ever started.
        return audio != nullptr && audio->IsPlaying();
    }

    // A pair to carry below the variant: "Source" (with "Box" and the box's "Lid") and a target
    // volume `targetName` (with "Box" and "Target"), each a trigger volume.
    game::CarryFWObject& MakePair(const std::string& name, int instances,
                                  const std::string& targetName = "Drop", bool targetFirst = false) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        object.GetTransform().SetParent(&variant->GetTransform(), false);
        // Its local `made` hides the fixture's member of the same name, so nothing in here touches
        // the game object.
        auto child = [](SceneObject& parent, const std::string& childName) -> SceneObject& {
            SceneObject& made = SceneObject::Create(childName);
            made.GetTransform().SetParent(&parent.GetTransform(), false);
            return made;
        };
        auto source = [&] {
            SceneObject& volume = child(object, "Source");
            volume.AddComponent<game::CarryFWObjectTrigger>();
            // The lid hangs below the box, so it disappears with it but also has a flag of its
            // own, which the look test checks.
            child(child(volume, "Box"), "Lid");
        };
        auto target = [&] {
            SceneObject& volume = child(object, targetName);
            volume.AddComponent<game::CarryFWObjectTrigger>();
            child(volume, "Box");
            child(volume, "Target");
        };
        // The order of the two volumes below the pair is the only difference. It lets a test show
        // that the roles come from the name "Source" and not from the position.
        if (targetFirst) {
            target();
            source();
        } else {
            source();
            target();
        }
        // Added after both volumes exist and while the object is off, so the pair finds them
        // complete when it wakes.
        auto& pair = object.AddComponent<game::CarryFWObject>();
        // How often the pair can be delivered. The sum over all pairs is the carry goal's target.
        pair.Instances = instances;
        object.SetActive(true);
        return pair;
    }
    // Reads the object's own flag, not its state in the hierarchy, so a switched-off parent does
    // not show here. The path must exist, as the result of Find is used directly.
    static bool Shown(const game::CarryFWObject& pair, const std::string& path) {
        return pair.GetTransform().Find(path)->Owner().ActiveSelf();
    }

    game::Game* made = nullptr;
    GuiHUD* hud = nullptr;
    game::NESController* dispatcher = nullptr;
    // Not fixed to the dispatcher for good: the flow support test moves it below another object.
    SceneObject* variant = nullptr;
    test::ScriptProbe* listener = nullptr;
};

// ----- Kills -----

TEST_F(GameFlowObjectiveTest, KillsCountFromActivationAndRaiseEachEventOnce) {
    struct Case {
        int target;
        int killsToCloseToSuccess;  // the kill that leaves 6 or fewer
    };
    // With a target of 10, the fourth kill leaves 6 and raises CloseToSuccess. A target of 4 lies
    // below 6 from the start, yet the event has to wait for the first kill.
    for (const Case& c : {Case{10, 4}, Case{4, 1}}) {
        SCOPED_TRACE(c.target);
        // One listener serves both cases, so its record is emptied for the second.
        listener->calls.clear();
        GameFlowObjective& objective = MakeObjective(
            Objective::KillAllZombies, [&](GameFlowObjective& o) { o.m_KilledZombies = c.target; });
        Kill(3);  // before activation: not counted
        Run(0.5f);
        objective.Activate();
        // The full target is shown although three kills were already on the mission's count: the
        // goal counts from the total found at activation.
        EXPECT_EQ(hud->Counter(), c.target);
        EXPECT_TRUE(hud->CounterShown());
        EXPECT_EQ(hud->MissionType(), game::E_MissionType::KillZombies);
        Run(1.f);
        EXPECT_TRUE(Events().empty()) << "nothing before the first kill";

        std::vector<int> counters;
        for (int kill = 1; kill <= c.target; ++kill) {
            Kill(1);
            // The goal polls the kill count instead of being told, so each kill is given 0.3 s to
            // be noticed before the HUD and the events are read.
            Run(0.3f);
            counters.push_back(hud->Counter());
            const bool close = kill >= c.killsToCloseToSuccess;
            const bool done = kill == c.target;
            // The expected list is cumulative. With a target of 10 it is empty up to kill 3, holds
            // CloseToSuccess from kill 4 to 9, and both events at kill 10.
            Strings expected;
            if (close) expected.push_back("CloseToSuccess");
            if (done) expected.push_back("Success");
            EXPECT_EQ(Events(), expected) << "after kill " << kill;
        }
        // Checks that the display falls by one with each kill and ends at 0: for a target of 4 the
        // values are 3, 2, 1, 0.
        for (size_t i = 0; i < counters.size(); ++i)
            EXPECT_EQ(counters[i], c.target - 1 - static_cast<int>(i));
        // A limit of -1 means that the goal is idle; it is set on success, when the polling ends
        // too.
        EXPECT_EQ(objective.KilledZombiesLimit, -1);
        EXPECT_FALSE(objective.IsInvoking("UpdateKilledZombies"));

        Kill(5);  // beyond the target
        Run(1.f);
        EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
        EXPECT_EQ(hud->Counter(), 0);
        // Removed at once, or the finished goal would stay below the variant beside the one of the
        // next case.
        engine::DestroyImmediate(objective.Owner());
        Step(kStep);
    }
}

// The random part is drawn from 0 up to but not including its bound, so 5 with an addition of 3
// gives a limit of 5, 6 or 7. Each activation draws again.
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
    // Copied now, because the member goes back to -1 as soon as the goal is reached.
    const int limit = objective.KilledZombiesLimit;
    // Four more than needed leaves a remainder of -4, which has to appear as 0. Both events are
    // still due, in order, even though the count jumps past the 6-left mark and the goal together.
    Kill(limit + 4);  // all at once
    Run(0.5f);
    EXPECT_EQ(hud->Counter(), 0);
    EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
}

TEST_F(GameFlowObjectiveTest, TheIgnoredCounterIsNeverTouchedAndTheHiddenOneStillCounts) {
    // A value the goal would never show by itself, so any write to the counter would be noticed.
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

    // Shown on purpose first; otherwise the hidden state expected below could just be the one the
    // HUD started with.
    hud->ShowCounter(true);
    ignored.m_CounterState = Counter::Hide;
    // The same objective is started again with another counter mode. It shows 3, so the kill made
    // under the first activation is not carried over.
    ignored.Activate();
    EXPECT_FALSE(hud->CounterShown());
    EXPECT_EQ(hud->Counter(), 3);
    Kill(1);
    Run(0.5f);
    EXPECT_EQ(hud->Counter(), 2);
}

// ----- Every goal -----

// Allows every spawn the manager plans.
class OpenDirector : public game::SpawnManager::Director {
public:
    game::SpawnManager::E_SpawnPointSelection GetSpawnPointSelection() override {
        return game::SpawnManager::E_SpawnPointSelection::Randomized;
    }
    void Init() override {}
    // This director never refuses a spawn, so the timer test bounds the number of enemies with
    // m_EnemiesLimit alone.
    bool IsEnemySpawnAllowed() override { return true; }
    void OnEnemyDeath(game::AgentHuman*) override {}
    void OnEnemyDespawn(game::AgentHuman*) override {}
    void OnEnemyInjured(game::AgentHuman*, float) override {}
    void OnEnemySpawn(game::AgentHuman*) override {}
    void OnPlayerHealthChange(float) override {}
    void Update(float) override {}
};

TEST_F(GameFlowObjectiveTest, EveryGoalRaisesCloseToSuccessBeforeSuccessAndEachOnce) {
    // Made before any objective, because the boss goal learns of deaths through this manager's
    // event.
    game::SpawnManager& manager = MakeManager({});
    std::vector<game::AgentHuman*> bosses;
    // One boss more than the goal of two needs: the third death comes after the success and must
    // raise nothing.
    for (int i = 0; i < 3; ++i) {
        game::AgentHuman& boss = FromTemplate("Zombies/Boss1_1");
        boss.SetAgentType(game::E_AgentType::Boss1);
        bosses.push_back(&boss);
    }
    struct Case {
        const char* name;
        Objective type;
        // Runs before the objective wakes, while `play` runs on the activated goal. Captures of
        // the fixture and the bosses are by reference, so the table must not outlive the test
        // body.
        std::function<void(GameFlowObjective&)> setup;
        std::function<void(GameFlowObjective&)> play;  // after activation, up to the goal
    };
    const std::vector<Case> cases = {
        {"kills", Objective::KillAllZombies, [](GameFlowObjective& o) { o.m_KilledZombies = 8; },
         [&](GameFlowObjective&) {
             // Nine kills for a goal of eight, so that one of them falls after the success.
             for (int i = 0; i < 9; ++i) {
                 Kill(1);
                 Run(0.5f);
             }
         }},
        {"time", Objective::Timer, [](GameFlowObjective& o) { o.m_TimerSeconds = 10.f; },
         [&](GameFlowObjective&) { Run(13.f); }},
        {"bosses", Objective::KillBoss, [](GameFlowObjective& o) { o.m_KilledBosses = 2; },
         [&](GameFlowObjective&) {
             for (game::AgentHuman* boss : bosses) {
                 manager.EnemyDied(boss);
                 Run(0.5f);
             }
         }},
        // Protection has no end of its own: the level script ends it while the objects stand.
        {"protected objects",
         Objective::ProtectObjects,
         {},
         [&](GameFlowObjective& objective) {
             Run(1.f);
             // Raises both events although the object still stands; it also takes the object's
             // mark and health bar off the HUD, as checked below.
             objective.ForceSuccess();
             Run(0.5f);
             objective.ForceSuccess();  // a second end raises both again: it is the script's call
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener->calls.clear();
        // Present in every case, not just for protection, so the other goals are shown to work
        // beside an important object that is not theirs.
        game::DestructibleObject& generator = MakeDestructible("Generator", 100.f);
        GameFlowObjective& objective = MakeObjective(c.type, c.setup);
        objective.Activate();
        Run(0.1f);
        EXPECT_TRUE(Events().empty());
        c.play(objective);
        // Extra time after the goal, in which an event raised twice would show up.
        Run(3.f);
        if (c.type == Objective::ProtectObjects) {
            EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success", "CloseToSuccess", "Success"}));
            EXPECT_FALSE(hud->IsRadarObject(&generator.Owner(), GuiHUD::E_RadarObjectType::ProtectObject));
            EXPECT_EQ(hud->FindObjectHP(&generator.Owner()), nullptr);
            // The generator was never damaged, so the average share of hit points is the full 1.
            EXPECT_FLOAT_EQ(made->MissionResultData.AverageProtectObjectsHP, 1.f);
        } else {
            EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
            EXPECT_EQ(hud->Counter(), 0);
        }
        // Called without a name, this asks for any scheduled call, so a finished goal must have
        // stopped all its repeated checks.
        EXPECT_FALSE(objective.IsInvoking());
        engine::DestroyImmediate(objective.Owner());
        engine::DestroyImmediate(generator.Owner());
        Step(kStep);
    }
}

// ----- Time -----

TEST_F(GameFlowObjectiveTest, TheTimerNearsItsEndSoonerWithMoreLivingEnemiesAndEndsTwoSecondsLate) {
    SpawnSturdyPlayer();
    game::SpawnManager& manager = MakeWalkerManager();
    // Five spawn points for the five enemies that the test waits for.
    Zone spawns = MakeSpawnZone(
        {{-10.f, 0.f, 10.f}, {10.f, 0.f, 10.f}, {-10.f, 0.f, -10.f}, {10.f, 0.f, -10.f}, {0.f, 0.f, 14.f}});
    Step(kFrame);
    spawns.zone->Enable();
    OpenDirector director;
    game::SpawnManager::SpawnData data;
    data.m_Director = &director;
    data.m_EnemiesLimit = 5;
    manager.StartSpawning(data);
    // Steps the game and the manager side by side until five enemies live, for 600 frames at most;
    // the check below then fails the test instead of letting it hang.
    for (int frame = 0; frame < 30 * 20 && manager.EnemiesNum() < 5; ++frame) {
        Step(kFrame);
        manager.Update(kFrame);
    }
    ASSERT_EQ(manager.EnemiesNum(), 5);
    // Held still from here (the manager is no longer advanced), so the living count stays 5.
    for (const engine::Ref<game::Agent>& zombie : zone->Enemies()) zombie->Owner().SetActive(false);

    GameFlowObjective& objective =
        MakeObjective(Objective::Timer, [](GameFlowObjective& o) { o.m_TimerSeconds = 60.f; });
    // Taken just before activation, so the event times below are measured from the start of the
    // goal.
    const float start = engine::Time::CurrentTime();
    objective.Activate();
    EXPECT_TRUE(hud->CounterIsTime());
    EXPECT_FLOAT_EQ(hud->CounterTime(), 60.f);
    EXPECT_EQ(hud->MissionType(), game::E_MissionType::TimeDefense);
    Run(3.5f);
    // The display falls in steps of one second after an initial delay, so 3.5 s after the start
    // only one step has been made: 60 to 59.
    EXPECT_FLOAT_EQ(hud->CounterTime(), 59.f);  // the first step comes after 3 s
    Run(60.f);
    // 2 x 5 living + 3 = 13 seconds left: 3 s + 46 steps after the start.
    EXPECT_NEAR(EventTime("CloseToSuccess") - start, 49.f, 2 * kStep);
    // 59 is shown at 3 s and each further second takes one off, so 0 is reached 59 steps later, at
    // 62 s. This is where the two extra seconds come from.
    EXPECT_NEAR(EventTime("Success") - start, 62.f, 2 * kStep);
    EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
    EXPECT_FLOAT_EQ(hud->CounterTime(), 0.f);
    EXPECT_FLOAT_EQ(objective.TimerLimit, -1.f);
}

// With no enemies the threshold is 2 x 0 + 3 = 3 seconds left. From 20, the display is 19 at 3 s,
// 3 at 19 s and 0 at 22 s, which gives the two times checked.
TEST_F(GameFlowObjectiveTest, WithoutLivingEnemiesTheTimerNearsItsEndThreeSecondsBefore) {
    GameFlowObjective& objective =
        MakeObjective(Objective::Timer, [](GameFlowObjective& o) { o.m_TimerSeconds = 20.f; });
    const float start = engine::Time::CurrentTime();
    objective.Activate();
    Run(25.f);
    EXPECT_NEAR(EventTime("CloseToSuccess") - start, 19.f, 2 * kStep);
    EXPECT_NEAR(EventTime("Success") - start, 22.f, 2 * kStep);
}

// ----- Bosses -----

TEST_F(GameFlowObjectiveTest, BossKillsCountOnceEvenAfterReactivationAndNotAfterSuccess) {
    // The deaths are reported by calling the manager's EnemyDied directly, so what the objective
    // does with its event is tested without any fight.
    game::SpawnManager& manager = MakeManager({});
    game::AgentHuman& walker = FromTemplate("Zombies/Walker1_1");
    walker.SetAgentType(game::E_AgentType::Walker1);
    std::vector<game::AgentHuman*> bosses;
    for (int i = 0; i < 3; ++i) {
        game::AgentHuman& boss = FromTemplate("Zombies/Boss1_1");
        boss.SetAgentType(game::E_AgentType::Boss1);
        bosses.push_back(&boss);
    }
    GameFlowObjective& objective =
        MakeObjective(Objective::KillBoss, [](GameFlowObjective& o) { o.m_KilledBosses = 2; });
    objective.Activate();
    // A second activation has to replace the subscription. With two of them, each death would be
    // counted twice and the goal reached after one boss.
    objective.Activate();  // again: still one subscription
    EXPECT_EQ(manager.OnEnemyDead.Count(), 1u);
    EXPECT_EQ(hud->MissionType(), game::E_MissionType::KillZombies);
    Run(0.5f);
    EXPECT_EQ(hud->Counter(), 2);
    EXPECT_TRUE(Events().empty());

    manager.EnemyDied(&walker);  // not a boss
    Run(0.5f);
    // The agent type decides: a walker's death arrives through the same event but leaves the
    // counter alone.
    EXPECT_EQ(objective.KilledBossesCounter, 0);

    manager.EnemyDied(bosses[0]);
    Run(0.5f);
    EXPECT_EQ(objective.KilledBossesCounter, 1);
    EXPECT_EQ(hud->Counter(), 1);
    // One boss is left of two, which is already close to success for this goal.
    EXPECT_EQ(Events(), Strings{"CloseToSuccess"});

    manager.EnemyDied(bosses[1]);
    Run(0.5f);
    EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
    EXPECT_EQ(objective.KilledBossesLimit, -1);
    // The subscription ends with the success, which is why the third death below leaves the
    // counter at 2.
    EXPECT_EQ(manager.OnEnemyDead.Count(), 0u);

    manager.EnemyDied(bosses[2]);  // after the success
    Run(0.5f);
    EXPECT_EQ(objective.KilledBossesCounter, 2);
    EXPECT_EQ(hud->Counter(), 0);
    EXPECT_EQ(Events().size(), 2u);

    // An objective that goes while it listens takes its subscription with it.
    objective.Activate();
    EXPECT_EQ(manager.OnEnemyDead.Count(), 1u);
    engine::DestroyImmediate(objective.Owner());
    EXPECT_EQ(manager.OnEnemyDead.Count(), 0u);
    // Must run without reaching the destroyed objective; a subscription left behind would call
    // into it here.
    manager.EnemyDied(bosses[2]);
}

// ----- Protection -----

TEST_F(GameFlowObjectiveTest, ALowObjectIsHighlightedAndTheWarningLoopsOnlyWhileItKeepsFalling) {
    // Total hit points differ on purpose: the HUD and the average work with shares, so a generator
    // at 50 of 200 is low while the fence at 50 of 50 is full.
    game::DestructibleObject& generator = MakeDestructible("Generator", 200.f);
    game::DestructibleObject& fence = MakeDestructible("Fence", 50.f);
    MakeDestructible("Crate", 10.f, false);  // not to protect
    GameFlowObjective& objective = ActivateProtection();
    ASSERT_EQ(objective.m_DestructibleObjects.size(), 2u);
    int listed = 0;
    // The comparison adds 1 for each entry that is the generator, so a double registration would
    // give 2.
    for (game::IImportantObject* object : zone->ImportantObjects()) listed += object == &generator;
    EXPECT_EQ(listed, 1);  // switched off and on: listed once
    EXPECT_EQ(hud->MissionType(), game::E_MissionType::ProtectObjects);
    SceneObject* mark = &generator.Owner();
    EXPECT_TRUE(hud->IsRadarObject(mark, GuiHUD::E_RadarObjectType::ProtectObject));
    ASSERT_NE(hud->FindObjectHP(mark), nullptr);

    // One row is one pass of the check. The rows depend on each other, because the warning
    // compares the hit points with those of the row before.
    struct Pass {
        float health;  // the generator's hit points before the pass
        float bar;
        bool highlighted;
        bool warning;
    };
    // 70 of 200 is a share of 0.35 and not yet low; 50 of 200 is 0.25 and is highlighted. The fall
    // to 70 gives no warning, because the object is not low. From there on the highlight stays,
    // while the warning sounds only in passes where the value has fallen again.
    const Pass passes[] = {
        {200.f, 1.f, false, false}, {70.f, 0.35f, false, false}, {50.f, 0.25f, true, true},
        {40.f, 0.2f, true, true},   {40.f, 0.2f, true, false},  // no change: the warning stops
        {30.f, 0.15f, true, true},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.health);
        // SetState takes a share and not hit points, so 70 of 200 is passed as 0.35.
        generator.SetState(pass.health / generator.TotalHP());
        objective.UpdateProtectedObjects();
        EXPECT_FLOAT_EQ(hud->FindObjectHP(mark)->hp, pass.bar);
        EXPECT_EQ(hud->FindObjectHP(mark)->highlight, pass.highlighted);
        EXPECT_EQ(hud->IsRadarObjectHighlighted(mark), pass.highlighted);
        EXPECT_EQ(WarningPlays(objective), pass.warning);
        // The fence stays at 1 throughout, so a generator at 0.25 gives an average of (0.25 + 1) /
        // 2 = 0.625.
        EXPECT_FLOAT_EQ(made->MissionResultData.AverageProtectObjectsHP, (pass.bar + 1.f) / 2.f);
    }
    EXPECT_FALSE(hud->FindObjectHP(&fence.Owner())->highlight);
    EXPECT_FALSE(log.Contains("AD Failed"));
}

// Two of three objects are destroyed before the same pass, so the failure has two causes at once
// but may be handled only once. The pass must still run to its end to refresh the bars and the
// average.
TEST_F(GameFlowObjectiveTest, TheFirstDestroyedObjectOfAPassEndsTheMissionOnceAndTheWarningStaysOff) {
    game::DestructibleObject& generator = MakeDestructible("Generator", 100.f);
    game::DestructibleObject& pump = MakeDestructible("Pump", 100.f);
    game::DestructibleObject& fence = MakeDestructible("Fence", 100.f);
    GameFlowObjective& objective = ActivateProtection();
    // A first pass at full health gives the next one something to compare with, so the drop to 20
    // counts as a fall.
    objective.UpdateProtectedObjects();
    generator.SetState(20.f / generator.TotalHP());  // low: the warning starts
    objective.UpdateProtectedObjects();
    ASSERT_TRUE(WarningPlays(objective));

    // Only a share of 0.001 is left, not zero, so an object counts as destroyed slightly before
    // its hit points run out.
    generator.SetState(0.1f / generator.TotalHP());  // 0.1 %: destroyed
    pump.SetState(0.f / pump.TotalHP());
    fence.SetState(50.f / fence.TotalHP());
    objective.UpdateProtectedObjects();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AD Failed"), 1);
    EXPECT_EQ(made->MissionResultData.Result, game::MissionResult::Type::FAIL);
    EXPECT_FALSE(WarningPlays(objective));
    // The helper had already cancelled the check, so this shows that the failure does not schedule
    // it again.
    EXPECT_FALSE(objective.IsInvoking("UpdateProtectedObjects"));
    // The rest of the pass still shows every object.
    EXPECT_FLOAT_EQ(hud->FindObjectHP(&pump.Owner())->hp, 0.f);
    EXPECT_FLOAT_EQ(hud->FindObjectHP(&fence.Owner())->hp, 0.5f);
    // The average covers destroyed objects too: 0.501 / 3 = 0.167.
    EXPECT_NEAR(made->MissionResultData.AverageProtectObjectsHP, (0.001f + 0.f + 0.5f) / 3.f, 1e-6f);
    Run(2.f);
    EXPECT_FALSE(WarningPlays(objective));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AD Failed"), 1);
}

// An empty list has no average to compute; the result is 0 and not a division by zero, and it must
// not be read as everything being destroyed.
TEST_F(GameFlowObjectiveTest, NothingToProtectAveragesZeroAndNeverFails) {
    game::DestructibleObject& empty = MakeDestructible("Shell", 0.f, false);  // started without hit points
    EXPECT_FLOAT_EQ(empty.HealthCoef(), 0.f);
    // Set to 1 beforehand, so that the 0 expected below has to come from the pass.
    made->MissionResultData.AverageProtectObjectsHP = 1.f;
    GameFlowObjective& objective = ActivateProtection();
    EXPECT_TRUE(objective.m_DestructibleObjects.empty());
    objective.UpdateProtectedObjects();
    EXPECT_FLOAT_EQ(made->MissionResultData.AverageProtectObjectsHP, 0.f);
    EXPECT_FALSE(log.Contains("AD Failed"));
    EXPECT_FALSE(WarningPlays(objective));
}

TEST_F(GameFlowObjectiveTest, ADisabledHudIgnoresTheCounterButStillKeepsMarksAndBars) {
    game::DestructibleObject& generator = MakeDestructible("Generator", 100.f);
    // Disabled before any goal starts, so the counter, its mission type and the carry icon keep
    // their initial values, while radar marks and health bars are still kept up to date.
    hud->SetEnabled(false);
    GameFlowObjective& objective = ActivateProtection();
    GameFlowObjective& kills =
        MakeObjective(Objective::KillAllZombies, [](GameFlowObjective& o) { o.m_KilledZombies = 5; });
    kills.Activate();
    // The kill goal would show 5 here if the disabled HUD took the value.
    EXPECT_EQ(hud->Counter(), 0);
    EXPECT_FALSE(hud->CounterShown());
    EXPECT_EQ(hud->MissionType(), game::E_MissionType::None);
    hud->ShowCarryObjectIcon(true);
    EXPECT_FALSE(hud->CarryObjectIconShown());

    generator.SetState(10.f / generator.TotalHP());
    objective.UpdateProtectedObjects();
    EXPECT_TRUE(hud->IsRadarObject(&generator.Owner(), GuiHUD::E_RadarObjectType::ProtectObject));
    EXPECT_TRUE(hud->IsRadarObjectHighlighted(&generator.Owner()));
    ASSERT_NE(hud->FindObjectHP(&generator.Owner()), nullptr);
    // 10 of 100 hit points give a bar of 0.1, which is also low enough for the highlight checked
    // above.
    EXPECT_FLOAT_EQ(hud->FindObjectHP(&generator.Owner())->hp, 0.1f);
}

// ----- Carrying -----

TEST_F(GameFlowObjectiveTest, PairsOfOneTwoAndOneInstancesTakeFourDeliveriesTheDoubleOneTwiceInARow) {
    game::CarryFWObject& crates = MakePair("Crates", 1);
    game::CarryFWObject& fuel = MakePair("Fuel", 2);
    game::CarryFWObject& water = MakePair("Water", 1);
    GameFlowObjective& objective = MakeObjective(Objective::CarryObject);
    // 1 + 2 + 1 instances, added up over the pairs below the variant by the time the first frame
    // is over.
    EXPECT_EQ(objective.CarryFWObjectsLimit, 4);
    for (const game::CarryFWObject* pair : {&crates, &fuel, &water}) EXPECT_FALSE(pair->IsActivated());
    objective.Activate();
    EXPECT_EQ(hud->MissionType(), game::E_MissionType::CarryResources);
    EXPECT_EQ(hud->Counter(), 4);

    // The pairs are recorded as they are offered. The order between them is not checked, only how
    // often each came and that the double one came twice in a row.
    std::vector<std::string> offered;
    std::vector<int> counters;
    for (int delivery = 0; delivery < 4; ++delivery) {
        SCOPED_TRACE(delivery);
        game::CarryFWObject* current = objective.CurrentCarryObject();
        ASSERT_NE(current, nullptr);
        offered.push_back(current->Name());
        EXPECT_TRUE(current->IsActivated());
        EXPECT_TRUE(Shown(*current, "Source/Box"));
        // The radar follows the task: the source is marked until the box is picked up, then the
        // target until it is put down.
        EXPECT_TRUE(hud->IsRadarObject(current->Source(), GuiHUD::E_RadarObjectType::CarryObjectSource));
        const game::CarryFWObject::State waiting = current->GetState();  // INIT, or FINISHED_INIT on a repeat
        EXPECT_NE(waiting, game::CarryFWObject::State::PICKED);
        current->PutDown();  // the target before a pick-up: nothing
        EXPECT_EQ(current->GetState(), waiting);

        current->PickUp();
        EXPECT_TRUE(hud->CarryObjectIconShown());
        EXPECT_FALSE(hud->IsRadarObject(current->Source(), GuiHUD::E_RadarObjectType::CarryObjectSource));
        EXPECT_TRUE(hud->IsRadarObject(current->Target(), GuiHUD::E_RadarObjectType::CarryObjectTarget));
        EXPECT_TRUE(Shown(*current, "Drop/Target"));
        // The pair delivered before stays visible until the next pick-up and is switched off then.
        // The exception is a repeat of the same pair, where previous and current are one object,
        // and the first delivery has no predecessor.
        if (game::CarryFWObject* previous = objective.PreviousCarryObject();
            previous != current && delivery > 0) {
            EXPECT_FALSE(previous->IsActivated());
        }
        current->PickUp();  // the source while carrying: nothing
        EXPECT_EQ(current->GetState(), game::CarryFWObject::State::PICKED);

        current->PutDown();
        EXPECT_FALSE(hud->CarryObjectIconShown());
        EXPECT_FALSE(hud->IsRadarObject(current->Target(), GuiHUD::E_RadarObjectType::CarryObjectTarget));
        // Read straight after the delivery, before a frame is stepped: the counter changes inside
        // PutDown().
        counters.push_back(hud->Counter());
        // Nothing is raised up to the third delivery; CloseToSuccess and Success both belong to
        // the last one, so this goal gives no early notice.
        if (delivery < 3) {
            EXPECT_TRUE(Events().empty());
        }
        Step(kStep);
    }
    EXPECT_EQ(counters, (std::vector<int>{3, 2, 1, 0}));
    ASSERT_EQ(offered.size(), 4u);
    // Counts neighbouring "Fuel" entries. An order such as Crates, Fuel, Fuel, Water gives 1,
    // whereas Fuel, Water, Fuel, Crates would give 0.
    int fuelRuns = 0;
    for (size_t i = 0; i + 1 < offered.size(); ++i)
        fuelRuns += offered[i] == "Fuel" && offered[i + 1] == "Fuel";
    EXPECT_EQ(fuelRuns, 1);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Fuel"), 2);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Crates"), 1);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Water"), 1);
    EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
    EXPECT_EQ(objective.CarryFWObjectsCounter, -1);
    EXPECT_EQ(fuel.UsableInstances(), 0);
}

// Without pairs there is no current one and no delivery that could end the goal, so activation
// itself has to raise both events.
TEST_F(GameFlowObjectiveTest, NothingToCarrySucceedsAtOnce) {
    GameFlowObjective& objective = MakeObjective(Objective::CarryObject);
    EXPECT_EQ(objective.CurrentCarryObject(), nullptr);
    objective.Activate();
    Step(kStep);
    EXPECT_EQ(Events(), (Strings{"CloseToSuccess", "Success"}));
    EXPECT_EQ(objective.CarryFWObjectsCounter, -1);
}

TEST_F(GameFlowObjectiveTest, APairShowsItsBoxesByStateAndTakesItsRolesFromTheSourcesName) {
    for (const bool targetFirst : {false, true}) {
        SCOPED_TRACE(targetFirst);
        // A target volume named otherwise comes first: roles still follow the name "Source".
        game::CarryFWObject& pair = MakePair(targetFirst ? "Swapped" : "Plain", 2, "Drop", targetFirst);
        // Source() and Target() give the objects to mark on the radar, the box and the target
        // mark, and not the trigger volumes that hold them.
        EXPECT_EQ(pair.Source(), &pair.GetTransform().Find("Source/Box")->Owner());
        EXPECT_EQ(pair.Target(), &pair.GetTransform().Find("Drop/Target")->Owner());
        // Counted through the first activation's callbacks only. The second activation passes
        // empty ones, so each count has to stay at 1.
        int picks = 0, drops = 0;
        pair.Activate([&](game::CarryFWObject&) { ++picks; }, [&](game::CarryFWObject&) { ++drops; });
        EXPECT_TRUE(pair.GetTransform().Find("Source")->Owner().ActiveSelf());
        struct Look {
            bool sourceBox, lid, deliveredBox, mark;
        };
        // Compares four flags: the box at the source with its lid, the box already delivered, and
        // the mark at the target. The rows below follow one pair through its states.
        auto expect = [&](Look look) {
            EXPECT_EQ(Shown(pair, "Source/Box"), look.sourceBox);
            EXPECT_EQ(Shown(pair, "Source/Box/Lid"), look.lid);
            EXPECT_EQ(Shown(pair, "Drop/Box"), look.deliveredBox);
            EXPECT_EQ(Shown(pair, "Drop/Target"), look.mark);
        };
        expect({true, true, false, false});  // INIT
        pair.PickUp();
        expect({false, false, false, true});  // PICKED
        pair.PutDown();
        expect({false, false, true, false});  // FINISHED
        // The pair is offered again with one instance used: the source shows a new box while the
        // delivered one stays, which sets FINISHED_INIT apart from INIT.
        pair.Activate({}, {});
        EXPECT_EQ(pair.GetState(), game::CarryFWObject::State::FINISHED_INIT);
        expect({true, true, true, false});
        // Clears all four looks and switches the source volume off as well, so nothing can be
        // picked up until the next activation.
        pair.Deactivate();
        expect({false, false, false, false});
        EXPECT_FALSE(pair.GetTransform().Find("Source")->Owner().ActiveSelf());
        EXPECT_EQ(picks, 1);
        EXPECT_EQ(drops, 1);
        // Two instances less the one delivery; activating a pair again does not use one up.
        EXPECT_EQ(pair.UsableInstances(), 1);
    }
    EXPECT_FALSE(log.Contains("expected 2 CarryFWObjectTrigger"));
}

TEST_F(GameFlowObjectiveTest, OnlyThePlayerWalkingInPicksABoxUp) {
    game::AgentHuman& player = SpawnSturdyPlayer();
    game::CarryFWObject& pair = MakePair("Crates", 1);
    // Empty callbacks are allowed, so the pair can be tried without an objective.
    pair.Activate({}, {});
    auto* source = pair.GetTransform().Find("Source")->Owner().GetComponent<game::CarryFWObjectTrigger>();
    SceneObject& rock = SceneObject::Create("Rock");
    // The handler is called directly, so no physics is needed. A collider on an object that is not
    // the player must leave the pair in INIT.
    source->OnTriggerEnter(rock.AddComponent<engine::BoxCollider>());
    EXPECT_EQ(pair.GetState(), game::CarryFWObject::State::INIT);
    auto* body = player.Owner().GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    // The same call with the player's own collider, which is the only difference from the rock.
    source->OnTriggerEnter(*body);
    EXPECT_EQ(pair.GetState(), game::CarryFWObject::State::PICKED);
}

// ----- Messages -----

TEST_F(GameFlowObjectiveTest, MessagesCarryTheGoalsNumberAndNoneShowWithoutAMainText) {
    // The database must hold the test texts before an objective asks for a message, so it is
    // loaded ahead of the cases.
    UseTestTexts();
    struct Case {
        const char* name;
        Objective type;
        std::function<void(GameFlowObjective&)> setup;
        Strings expected;
        // Expected value of the message's permanent flag; without messages it is not looked at.
        bool dontDisappear;
    };
    const std::vector<Case> cases = {
        {"kills",
         Objective::KillAllZombies,
         [](GameFlowObjective& o) {
             // The number fills both placeholders of the text: at activation the amount to go
             // equals the target.
             o.m_KilledZombies = 7;
             o.m_ObjectiveText = kKillText;
         },
         {"Kill 7 zombies (7 to go)"},
         true},
        {"timer",
         Objective::Timer,
         [](GameFlowObjective& o) {
             o.m_TimerSeconds = 120.f;
             o.m_ObjectiveText = kTimerText;
         },
         {"Hold out for 120 seconds"},
         true},
        {"timer half down to even",
         Objective::Timer,
         [](GameFlowObjective& o) {
             // Exactly halfway between 120 and 121. Rounding to the even neighbour gives 120,
             // where rounding halves up would give 121; the next row, 121.5, goes up to 122 under
             // the same rule.
             o.m_TimerSeconds = 120.5f;
             o.m_ObjectiveText = kTimerText;
         },
         {"Hold out for 120 seconds"},
         true},
        {"timer half up to even",
         Objective::Timer,
         [](GameFlowObjective& o) {
             o.m_TimerSeconds = 121.5f;
             o.m_ObjectiveText = kTimerText;
         },
         {"Hold out for 122 seconds"},
         true},
        {"script keeps its fading",
         Objective::Script,
         [](GameFlowObjective& o) { o.m_ObjectiveText = kKillText; },
         {"Kill %d zombies (%d to go)"},
         false},
        {"protection shows no main text",
         Objective::ProtectObjects,
         [](GameFlowObjective& o) { o.m_ObjectiveText = kProtectText; },
         {},
         true},
        {"carry",
         Objective::CarryObject,
         [](GameFlowObjective& o) {
             o.m_ObjectiveText = kCarryText;
             o.m_ObjectiveText2 = kPickedText;
             o.m_ObjectiveText3 = kNextText;
         },
         {"Carry 2 boxes", "Box picked up", "Next box"},
         true},
        {"carry without a main text",
         Objective::CarryObject,
         [](GameFlowObjective& o) {
             // The second and third texts are set but the main one is not, and then none of them
             // may appear, even though a box is picked up and delivered.
             o.m_ObjectiveText2 = kPickedText;
             o.m_ObjectiveText3 = kNextText;
         },
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The HUD keeps the messages of earlier cases, so the number present now marks where this
        // case begins.
        const size_t before = hud->Messages().size();
        // Made before the objective, which collects its pairs while it is being set up; a pair
        // added later would not be counted.
        game::CarryFWObject* pair = c.type == Objective::CarryObject ? &MakePair("Crates", 2) : nullptr;
        GameFlowObjective& objective = MakeObjective(c.type, c.setup);
        objective.Activate();
        if (pair != nullptr) {
            pair->PickUp();
            // One of the two instances is delivered, so another run is left and the "Next box"
            // message is due.
            pair->PutDown();
            pair->PickUp();  // only the first pick-up has a message
        }
        Strings shown = Messages();
        // Cuts off the messages of earlier cases and leaves only those of this one for the
        // comparison.
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(shown, c.expected);
        for (size_t i = before; i < hud->Messages().size(); ++i) {
            EXPECT_EQ(hud->Messages()[i].type, GuiHUD::E_MessageType::Objective);
            EXPECT_EQ(hud->Messages()[i].permanent, c.dontDisappear);
            EXPECT_FLOAT_EQ(hud->Messages()[i].seconds, 0.f);
        }
        engine::DestroyImmediate(objective.Owner());
        // The pair is a sibling of the objective and not its child, so it has to be removed
        // separately or the next carry case would count it too.
        if (pair != nullptr) engine::DestroyImmediate(pair->Owner());
        Step(kStep);
    }
}

TEST_F(GameFlowObjectiveTest, WithoutADispatcherTheGoalRunsSilentlyAndResetLeavesItIdle) {
    // Built by hand and not with MakeObjective, which would place it below the dispatcher and wire
    // its events.
    SceneObject& lone = SceneObject::Create("Lone");
    lone.SetActive(false);
    GameFlowObjective& objective = lone.AddComponent<GameFlowObjective>();
    objective.m_KilledZombies = 1;
    lone.SetActive(true);
    Step(kStep);
    EXPECT_TRUE(log.Contains("GameFlowObjective::Awake() ... NESController not found!"));
    objective.Activate();
    Kill(1);
    Run(0.5f);
    // The goal still ends and goes idle; only the raising of events is left out.
    EXPECT_EQ(objective.KilledZombiesLimit, -1);  // reached, with nobody to tell
    objective.Activate();
    // Called on a running goal, so the idle values below come from the reset and not from a
    // success.
    objective.Reset();
    EXPECT_EQ(objective.KilledZombiesLimit, -1);
    EXPECT_FLOAT_EQ(objective.TimerLimit, -1.f);
    EXPECT_EQ(objective.CarryFWObjectsCounter, -1);
    // Cleared too, so that a later activation could raise CloseToSuccess again.
    EXPECT_FALSE(objective.CloseToSuccessTriggered);
    EXPECT_FALSE(objective.IsInvoking());
}

// ----- Level data -----

class GameFlowObjectiveSceneTest : public test::EngineTest {
protected:
    // The old data root is stored in the initializer list, before the body replaces it; the
    // destructor puts it back.
    GameFlowObjectiveSceneTest() : m_previousRoot(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/objectives");
        // Switched on for these tests, as one of them looks for a plain log message, and off again
        // in the destructor because the setting is global.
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
    // The game exists before the scene is loaded, so the objects in the level find it when they
    // wake.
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
    // Loading configures the goal but does not start it.
    EXPECT_EQ(objective->KilledZombiesLimit, -1);  // idle until activated

    auto* dispatcher = SceneObject::Find("_GameZone")->GetComponent<game::NESController>();
    auto* starter = SceneObject::Find("_GameZone/Starter")->GetComponent<test::ScriptProbe>();
    // The level's own wiring is used: the starter's event passes through the dispatcher and
    // activates the objective, with no call to Activate() in the test.
    dispatcher->SendGameEvent(starter, "FlagChanged");
    runtime->Step(0.05f);
    // Exactly the configured 8, as the random addition is 0 in this level.
    EXPECT_EQ(objective->KilledZombiesLimit, 8);
    // No flow support stands above this objective. That is logged, but it is no error: the goal
    // runs on, and the error count at the end stays 0.
    EXPECT_TRUE(log.Contains("Can't find GameFlowSupport parent object"));
    EXPECT_EQ(GuiHUD::Instance()->Counter(), 8);
    EXPECT_TRUE(GuiHUD::Instance()->Messages().empty());  // text 0: no message

    made.MissionResultData.KilledZombies = 8;
    // Half a second of frames, enough for the polling goal to notice the kills.
    for (int i = 0; i < 10; ++i) runtime->Step(0.05f);
    auto* listener = SceneObject::Find("_GameZone/Listener")->GetComponent<test::ScriptProbe>();
    // In this level the listener receives one call, for Success, whereas the other fixture wires
    // both events.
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
    // The variant moves below the support, so that objectives made under it later find the support
    // among their parents.
    variant->GetTransform().SetParent(&root.GetTransform(), false);
    root.SetActive(true);
    // The support makes its spawn manager on this frame, which has to come before the first
    // activation.
    Step(kStep);
    for (const bool exact : {true, false}) {
        SCOPED_TRACE(exact);
        GameFlowObjective& objective = MakeObjective(Objective::KillAllZombies, [&](GameFlowObjective& o) {
            o.m_KilledZombies = 12;
            o.m_SpawnExactNumberOfZombies = exact;
        });
        // A value that neither case expects, so both the 12 and the 0 must have been written by
        // the activation.
        support.SetEnemySpawnCount(99);
        objective.Activate();
        // With the exact number asked for, the kill target of 12 becomes the spawn count;
        // otherwise 0 is handed over, which replaces the 99 as well.
        EXPECT_EQ(support.EnemySpawnCount(), exact ? 12 : 0);
        engine::DestroyImmediate(objective.Owner());
        Step(kStep);
    }
}

}  // namespace
