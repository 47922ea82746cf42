/*
 * Boots the Start scene through to the city and drives scene changes, checkpoints, pad checks and
 * device checks on the game object, frame by frame. The fixture records loaded scenes in `loads`
 * and log lines in `log` and takes joysticks through `input`, so a test acts, steps frames and
 * then compares what was recorded. The list of level singletons and the player instance are static
 * and outlive a test's locals, so a test that changes them undoes it before it ends. Tests that
 * need no scenes add the game component to an empty object instead of booting.
 */
#include <gtest/gtest.h>

#include <set>

#include "CoreFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Shader.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Game.h"
#include "game/core/GameBlackboard.h"
#include "game/core/MusicManager.h"
#include "game/foundation/Log.h"

namespace {

using engine::LogLevel;
using engine::SceneLoader;
using engine::SceneObject;
using engine::Time;
using game::Game;

// A per-level manager: a routine that counts frames and a repeated delayed call.
class TestLevelManager : public engine::Component {
public:
    // The first test lists it in Game::LevelSingletons, with a function that sets it back to null.
    // A later Awake takes the reference over from the earlier manager.
    static inline engine::Ref<TestLevelManager> s_instance;

    void Awake() override { s_instance = this; }
    void Start() override {
        // The endless routine and the repeated call give a clearing something to stop: one shows
        // in RunningCount, the other in IsInvoking.
        StartRoutine(CountFrames(), "CountFrames");
        InvokeRepeating("Tick", 0.1f, 0.1f);
    }
    void Tick() { ++ticks; }

    int frames = 0;
    int ticks = 0;

private:
    engine::Routine CountFrames() {
        for (;;) {
            ++frames;
            co_await engine::NextFrame();
        }
    }
};

// The repeated call is made by name, so the string registered here has to match the one given to
// InvokeRepeating.
const auto s_managerType =
    engine::ComponentType<TestLevelManager>("TestLevelManager").Method("Tick", &TestLevelManager::Tick);

class GameTest : public test::CoreTest {
protected:
    // Twelve frames are enough for Start to hand over to the city. The recorded loads are cleared
    // last, so LoadedNames() later lists the test's own scene changes and nothing of the boot.
    Game& BootToCity() {
        EXPECT_TRUE(SceneLoader::LoadSceneNow("Start")) << log.Text();
        StepFrames(12);
        EXPECT_EQ(SceneLoader::LoadedLevelName(), "City");
        loads.clear();
        Game* game = Game::Instance();
        EXPECT_NE(game, nullptr);
        return *game;
    }

    // Steps frames of `seconds` until `scene` was loaded (at most `limit` frames).
    bool StepUntilLoaded(const std::string& scene, float seconds = 1.f / 60.f, int limit = 600) {
        // The list is searched before a frame is stepped, so a scene already recorded returns at
        // once and no time passes. A test that waits for the same scene again has to clear `loads`
        // first, or the old entry answers. The defaults allow 600 / 60 = 10 seconds.
        for (int i = 0; i < limit; ++i) {
            for (const SceneLoad& load : loads)
                if (load.name == scene) return true;
            Step(seconds);
        }
        return false;
    }

    // The pointer leads into `loads`, so it must not be used once the list is cleared. If a scene
    // was loaded twice, the earlier load is returned.
    const SceneLoad* FindLoad(const std::string& scene) const {
        for (const SceneLoad& load : loads)
            if (load.name == scene) return &load;
        return nullptr;
    }
};

// One clearing comes before the loading scene is in and one between its wait and the target. The
// test records both from inside a singleton entry of its own and compares their times with those
// of the two loads.
TEST_F(GameTest, ASceneChangeGoesThroughTheLoadingSceneAndDropsTheLevelSingletonsTwice) {
    Game& game = BootToCity();
    SceneObject::Create("Manager").AddComponent<TestLevelManager>();
    StepFrames(10);
    TestLevelManager* first = TestLevelManager::s_instance.Get();
    ASSERT_NE(first, nullptr);
    // The manager must really be running before the change, or the first clearing would have
    // nothing to stop.
    ASSERT_GT(first->frames, 0);

    // The loading scene makes a manager of its own; the second clearing drops that one too.
    const engine::EventToken token = engine::SceneManager::SceneLoaded().Add([](engine::Scene& scene, bool) {
        // The handler hears of the target scene too; without the name check `empty` would get a
        // manager as well.
        if (scene.Name() == "LoadingMission")
            SceneObject::Create("Manager", &scene).AddComponent<TestLevelManager>();
    });
    struct Clearing {
        float time;
        bool routinesStopped;
        bool invokesCancelled;
    };
    std::vector<Clearing> clearings;
    // An entry is a name, a getter and a clearing function. This one notes the state of the
    // manager at the moment it is dropped.
    Game::LevelSingletons().push_back(
        {"TestLevelManager", [] { return TestLevelManager::s_instance.Get(); },
         [&clearings] {
             // The reference is still set here and is nulled last. Routines and repeated calls
             // must have ended by now, since after the clearing the manager can no longer be
             // reached through it.
             TestLevelManager& manager = *TestLevelManager::s_instance;
             clearings.push_back({Time::CurrentTime(), engine::RoutineScheduler::RunningCount(manager) == 0,
                                  !manager.IsInvoking()});
             TestLevelManager::s_instance = nullptr;
         }});

    // Values other than the defaults, so the checks after LoadLevel can tell a reset from a result
    // nobody touched.
    game.MissionResultData.Result = game::MissionResult::Type::SUCCESS;
    game.MissionResultData.KilledZombies = 12;
    // At half speed a step of 0.05 s moves the scaled clock by 0.025 s, so the wait of 0.6 s takes
    // 0.6 / 0.025 = 24 frames. A wait on unscaled time would end after 12 and fail the lower
    // bound.
    Time::SetTimeScale(0.5f);
    game.LoadLevel("empty");
    EXPECT_EQ(game.MissionResultData.Result, game::MissionResult::Type::FAIL);
    EXPECT_EQ(game.MissionResultData.KilledZombies, 0);
    EXPECT_EQ(game.CurrentLevel(), "empty");

    const bool reached = StepUntilLoaded("empty", 0.05f);
    // Entry and handler are removed before the assertion below, which may leave the test early.
    // The entry captures `clearings` by reference and sits in a static list, so left behind it
    // would refer to a dead local.
    Game::LevelSingletons().pop_back();
    engine::SceneManager::SceneLoaded().Remove(token);
    ASSERT_TRUE(reached) << log.Text();
    StepFrames(5);

    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"LoadingMission", "empty"}));
    const SceneLoad* loading = FindLoad("LoadingMission");
    const SceneLoad* target = FindLoad("empty");
    ASSERT_TRUE(loading && target);
    // 0.6 s of scaled game time in the loading scene (24 frames at half speed), then a few frame ends.
    EXPECT_GE(target->time - loading->time, 0.6f - 1e-4f);
    // Six frames of 0.025 s are allowed on top of the wait, 0.75 s in all; the 1e-4 absorbs float
    // rounding.
    EXPECT_LE(target->time - loading->time, 0.6f + 6 * 0.025f + 1e-4f);

    ASSERT_EQ(clearings.size(), 2u);
    // The first clearing is done by the time the loading scene is in. The second comes after the
    // wait, so it also catches managers which that scene created.
    EXPECT_LE(clearings[0].time, loading->time);
    EXPECT_GE(clearings[1].time - loading->time, 0.6f - 1e-4f);
    EXPECT_LE(clearings[1].time, target->time);
    for (const Clearing& c : clearings) {
        EXPECT_TRUE(c.routinesStopped);
        EXPECT_TRUE(c.invokesCancelled);
    }
    EXPECT_EQ(Game::Instance(), &game);
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "empty");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Dropping means that the static instances become null; the objects that carried them are still
// found by name. The second call runs with the instances already null and must not log an error.
TEST_F(GameTest, ClearInstancesDropsTheLevelManagersButLeavesTheirObjects) {
    BootToCity();
    SceneObject& music = SceneObject::Create("Music");
    music.AddComponent<engine::AudioSource>();
    music.AddComponent<game::MusicManager>();
    SceneObject::Create("Blackboard").AddComponent<game::GameBlackboard>();
    Step();
    ASSERT_NE(game::MusicManager::Instance(), nullptr);
    ASSERT_NE(game::GameBlackboard::Instance(), nullptr);

    Game::ClearInstances();
    EXPECT_EQ(game::MusicManager::Instance(), nullptr);
    EXPECT_EQ(game::GameBlackboard::Instance(), nullptr);
    EXPECT_NE(SceneObject::Find("Music"), nullptr);
    EXPECT_NE(SceneObject::Find("Blackboard"), nullptr);
    Game::ClearInstances();  // nothing left to drop
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// With the city loaded the next loading screen comes from the second list, with another scene
// loaded from the first.
TEST_F(GameTest, TheLoadingSceneIsChosenByTheLoadedSceneAndNeverTheLastOfSeveral) {
    Game& game = BootToCity();
    struct Case {
        std::vector<std::string> forCity, forMission;
        const char* loaded;
        std::set<std::string> expected;  // every name seen over many draws, and no other
    };
    // The last name of a list is drawn only when it is the sole one: {M1, M2} gives M1 each time,
    // {M1, M2, M3} gives M1 or M2, and {M1} gives M1. An empty list falls back to the scene
    // `empty`, whichever list it is.
    const Case cases[] = {
        {{"C"}, {"M1", "M2"}, "City", {"M1"}},   {{"C"}, {"M1", "M2", "M3"}, "City", {"M1", "M2"}},
        {{"C"}, {"M1"}, "City", {"M1"}},         {{"C"}, {}, "City", {"empty"}},
        {{"C1", "C2"}, {"M1"}, "empty", {"C1"}}, {{}, {"M1"}, "empty", {"empty"}},
    };
    for (const Case& c : cases) {
        // The inner parentheses build a std::string first; without them two character pointers
        // would be added, which does not compile.
        SCOPED_TRACE(c.loaded + (" " + std::to_string(c.forMission.size())));
        if (SceneLoader::LoadedLevelName() != c.loaded) {
            ASSERT_TRUE(SceneLoader::LoadSceneNow(c.loaded));
        }
        game.loadingScreens = {c.forCity, c.forMission};
        std::set<std::string> seen;
        // Fifty draws make it practically certain that both names of the three-entry case turn up,
        // if they are equally likely, and would very likely expose a name that must not.
        for (int i = 0; i < 50; ++i) seen.insert(game.LoadingScreen());
        EXPECT_EQ(seen, c.expected);
    }
}

// The newcomer is still there right after AddComponent but is not the instance; it is gone after
// the next step. The holder shows that only the copy's own object goes, not its parent.
TEST_F(GameTest, ASecondGameDestroysItselfAndLeavesTheFirstInCharge) {
    Game& game = BootToCity();
    // The city scene carried its own copy, gone already.
    EXPECT_EQ(engine::FindObjectsOfType<Game>(true).size(), 1u);

    SceneObject& parent = SceneObject::Create("Holder");
    SceneObject& copy = SceneObject::Create("GameCopy");
    copy.GetTransform().SetParent(&parent.GetTransform());
    Game& second = copy.AddComponent<Game>();
    // The reference reports the destruction. `second` and `copy` are plain references and must not
    // be used after the step below.
    const engine::Ref<SceneObject> copyRef(copy);
    EXPECT_EQ(Game::Instance(), &game);
    EXPECT_NE(&second, &game);
    Step();
    EXPECT_TRUE(copyRef.IsNull());
    EXPECT_NE(SceneObject::Find("Holder"), nullptr);
    EXPECT_EQ(Game::Instance(), &game);
    EXPECT_EQ(engine::FindObjectsOfType<Game>(true).size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GameTest, LoadMainMenuChangesToTheCityUnlessAlreadyInTheMainMenu) {
    Game& game = BootToCity();
    // Starting away from the city makes the change to it visible; the clearing then removes the
    // entry for `empty` itself.
    ASSERT_TRUE(SceneLoader::LoadSceneNow("empty"));
    loads.clear();

    engine::Application::SetCursorLocked(true);
    game.SetGameState(game::E_GameState::MainMenu);
    game.LoadMainMenu(false);
    EXPECT_FALSE(engine::Application::CursorLocked());
    // Sixty frames leave a change time to show up, so an empty list means that none was started.
    // The cursor is unlocked even though no scene changes.
    StepFrames(60);
    EXPECT_TRUE(loads.empty());

    game.SetGameState(game::E_GameState::Game);
    // A slowed clock, as a level might leave it, must be back at full speed as soon as the change
    // is asked for.
    Time::SetTimeScale(0.15f);
    game.LoadMainMenu(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
    ASSERT_TRUE(StepUntilLoaded("City"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"LoadingCity", "City"}));

    // In force it changes even from the main menu.
    loads.clear();
    // The city is loaded by now, so the way leads through LoadingMission, where the change from
    // `empty` went through LoadingCity.
    game.SetGameState(game::E_GameState::MainMenu);
    game.LoadMainMenu(true);
    ASSERT_TRUE(StepUntilLoaded("City"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"LoadingMission", "City"}));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Checkpoints are stored under keys that start with the name of the game type. Starting a single
// player game may remove only the keys with its own prefix, so the ChapterOnly save made first has
// to survive.
TEST_F(GameTest, StartNewGameClearsTheCheckpointOfItsGameType) {
    Game& game = BootToCity();
    EXPECT_EQ(game.GameType(), game::E_GameType::ChapterOnly);
    game.Save_Save();
    EXPECT_TRUE(game.IsResumePossible(game::E_GameType::ChapterOnly));
    EXPECT_EQ(engine::Preferences::GetString("ChapterOnlyLevel"), "City");
    // These keys stand for an older single player run: IsResumePossible must turn false and the
    // extra key must vanish.
    engine::Preferences::SetInt("SinglePlayerSaveExist", 1);
    engine::Preferences::SetString("SinglePlayerLevel", "level_07");
    engine::Preferences::SetInt("SinglePlayerGB3", 1);

    game.MissionResultData.Result = game::MissionResult::Type::SUCCESS;
    game.StartNewGame(game::E_GameDifficulty::Normal);
    EXPECT_EQ(game.GameType(), game::E_GameType::SinglePlayer);
    EXPECT_FALSE(game.IsResumePossible(game::E_GameType::SinglePlayer));
    EXPECT_FALSE(engine::Preferences::HasKey("SinglePlayerGB3"));
    EXPECT_TRUE(game.IsResumePossible(game::E_GameType::ChapterOnly));
    EXPECT_EQ(game.CurrentLevel(), "City");
    EXPECT_EQ(game.CurrentGameZone(), 0);
    EXPECT_EQ(game.MissionResultData.Result, game::MissionResult::Type::FAIL);
    ASSERT_TRUE(StepUntilLoaded("City"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"LoadingMission", "City"}));
}

// The part before the number decides with the R800 names: `R800i` alone or with the maker's name
// written as one word is refused, while `Z1i` counts with and without it. An empty name is refused
// too.
TEST_F(GameTest, TheSlideOutPadPhoneIsKnownByItsModelName) {
    const std::pair<const char*, bool> cases[] = {
        {"Sony Ericsson R800i", true},
        {"Sony Ericsson R800a", true},
        {"R800i", false},
        {"Sony Ericsson X10", false},
        {"Sony Ericsson Z1i", true},
        {"Z1i", true},
        {"SonyEricsson R800i", false},
        {"", false},
    };
    for (const auto& [model, expected] : cases) EXPECT_EQ(Game::IsXperiaPlayModel(model), expected) << model;

    // The ending x is not in the table above and is accepted as well. The name is set before the
    // component exists, so it does not matter whether it is read at creation or at the call.
    engine::DeviceProfile::Current().modelName = "Sony Ericsson R800x";
    Game& game = SceneObject::Create("Game").AddComponent<Game>();
    EXPECT_TRUE(game.IsXperiaPlay());
    EXPECT_FALSE(game.KeypadSlided());
}

TEST_F(GameTest, HDResolutionStartsAbove960By640) {
    // Orientation does not matter: the longer side has to exceed 960 or the shorter one 640. So
    // 640 x 961 counts, but 641 x 100 does not, as its longer side is only 641.
    const std::tuple<int, int, bool> cases[] = {
        {960, 640, false}, {961, 640, true},  {960, 641, true},  {640, 960, false},
        {640, 961, true},  {800, 480, false}, {1280, 720, true}, {641, 100, false},
    };
    for (const auto& [w, h, expected] : cases)
        EXPECT_EQ(Game::IsHDResolution(w, h), expected) << w << " x " << h;
    // The overload without arguments takes the current screen size and keeps the same strict
    // limit.
    engine::Screen::SetResolution(960, 640);
    EXPECT_FALSE(Game::IsHDResolution());
    engine::Screen::SetResolution(961, 640);
    EXPECT_TRUE(Game::IsHDResolution());
}

TEST_F(GameTest, TheCachedPadCheckRunsAtOnceAndThenEveryFifteenSecondsOfLevelTime) {
    Game& game = BootToCity();
    // This first call stores the answer "no pad". The pad is connected only afterwards, so the
    // cached and the direct check disagree until the next look.
    EXPECT_FALSE(game.IsGamepadConnectedCached());
    const int pad = input->ConnectJoystick("Pad One");
    Step();
    EXPECT_TRUE(Game::IsGamepadConnected());
    EXPECT_FALSE(game.IsGamepadConnectedCached());
    StepFrames(56, 0.25f);  // 14 s
    EXPECT_FALSE(game.IsGamepadConnectedCached());
    // Five more frames bring the total to 61 * 0.25 = 15.25 s, just past the period.
    StepFrames(5, 0.25f);
    EXPECT_TRUE(game.IsGamepadConnectedCached());

    // A new level restarts the level time: the old answer is not kept for another 15 s of it.
    input->DisconnectJoystick(pad);
    // Level time starts near zero again. Measured against the old time stamp, the cached "yes"
    // would last far longer than one period.
    ASSERT_TRUE(SceneLoader::LoadSceneNow("empty"));
    Step();
    EXPECT_FALSE(game.IsGamepadConnectedCached());
}

TEST_F(GameTest, JoystickNamesAndTheWarningForSeveralPads) {
    EXPECT_EQ(Game::CurrentJoystickName(), "");
    input->ConnectJoystick("Pad One");
    input->ConnectJoystick("Pad Two");
    Step();
    EXPECT_EQ(Game::CurrentJoystickName(), "Pad One");
    EXPECT_EQ(log.Count(LogLevel::Warning, "More then 1 gamepad connected, getting name of first."), 1);

    // A scene change towards a level notes that a pad was there; towards the city it does not.
    Game& game = SceneObject::Create("Game").AddComponent<Game>();
    // The flag is static and the level change sets it, so the menu has to be tried first while it
    // is still false.
    game.LoadMainMenu(true);
    EXPECT_FALSE(Game::JoystickNameSent);
    game.LoadLevel("empty");
    EXPECT_TRUE(Game::JoystickNameSent);
}

TEST_F(GameTest, PlatformMessagesAreLoggedWithTheLevelTime) {
    Game& game = BootToCity();
    // 30 * 0.05 = 1.5 s of level time, so the stamp in the message differs clearly from zero.
    StepFrames(30, 0.05f);
    SceneObject& object = game.Owner();
    object.SendMessage("TapjoyConnectSuccess", std::string("ok"));
    object.SendMessage("TapPointsAwardError", std::string("(3)"));
    game.GameCenterPlayerIsLogged = true;
    object.SendMessage("GameCenterPlayerLogOut");
    EXPECT_FALSE(game.IsGameCenterPlayerLogged());
    // No frame is stepped between the messages and this line, so the level time formats to the
    // same text as in the log.
    const std::string time = game::Log::FormatFloat(Time::TimeSinceLevelLoad());
    EXPECT_EQ(log.Count(LogLevel::Info, time + " TAP JOY connected ok"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Info, "TAP JOY award error(3)"), 1) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(GameTest, TheGlobalTimeFollowsTheScaledClock) {
    BootToCity();
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_GlobalTime"), Time::CurrentTime());
}

// The switch forces the flag while it is on, clears it once when it goes off and then leaves it
// alone.
TEST_F(GameTest, TheInvincibilitySwitchWritesOnlyItsOwnChangesToThePlayer) {
    Game& game = SceneObject::Create("Game").AddComponent<Game>();
    SceneObject& agentObject = SceneObject::Create("Player");
    auto& agent = agentObject.AddComponent<game::AgentHuman>();
    auto& component = agentObject.AddComponent<game::ComponentPlayer>();
    // The instance is set by hand, as no mission places a player here. It is cleared at the end so
    // that the static does not keep pointing at this test's component.
    game::Player::SetInstance(&component);
    Step(0.1f);

    game.PlayerInvincible = true;
    Step(0.1f);
    EXPECT_TRUE(agent.BlackBoard.Invulnerable);
    agent.BlackBoard.Invulnerable = false;  // held while the switch is on
    Step(0.1f);
    EXPECT_TRUE(agent.BlackBoard.Invulnerable);

    game.PlayerInvincible = false;  // cleared once
    Step(0.1f);
    EXPECT_FALSE(agent.BlackBoard.Invulnerable);
    agent.BlackBoard.Invulnerable = true;  // the game's own invulnerability stays
    Step(0.1f);
    EXPECT_TRUE(agent.BlackBoard.Invulnerable);
    game::Player::ClearInstance();
}

}  // namespace
