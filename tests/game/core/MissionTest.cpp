/*
 * Runs whole missions frame by frame in a test level and checks what happens at which level time:
 * the start, the end with its result screen, the restart, adverts, the ingame menu and the seeding
 * of the random source. The fixture builds the game and steps the clock, while probe components in
 * the level record the calls and flag changes they get. A typical case starts a mission, triggers
 * one event, then steps until a condition holds and compares the elapsed time. Mission, HUD, menu,
 * time and audio are reached through global instances, so a level has to be loaded before they are
 * used.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/net/AdService.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Application.h"
#include "game/ai/ArenaDirector.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/Player.h"
#include "game/core/Checkpoint.h"
#include "game/core/TimeManager.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"
#include "game/hud/GuiIngameMenu.h"
#include "game/online/PavlixSdk.h"

namespace {

using MissionRunTest = test::MissionTest;

using engine::SceneObject;
using engine::Time;
using game::Mission;

// Drops the times, so that a test can compare the order of the calls as one list and check the
// times apart from it.
std::vector<std::string> Names(const std::vector<test::TimedCall>& calls) {
    std::vector<std::string> names;
    for (const test::TimedCall& call : calls) names.push_back(call.what);
    return names;
}

// Neither lookup is checked for null, so call this only while a level with an active Blackboard
// object that carries the probe is loaded.
test::FlagProbe& Flags() {
    return *SceneObject::Find("Blackboard")->GetComponent<test::FlagProbe>();
}

// Follows the start from the loaded scene to the spawned player. The steps depend on each other:
// the GUI scene has to be there before the screens are initialised and RESET is pulsed, and the
// player comes only after that.
TEST_F(MissionRunTest, StartSequenceRunsAtItsTimes) {
    MakeGame();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Mission")) << log.Text();
    mission = Mission::Instance();
    ASSERT_NE(mission, nullptr);
    EXPECT_NE(mission->GlobalNESController(), nullptr);
    EXPECT_EQ(mission->CurrentGameZone(), &Zone(0));
    Step(kFrame);
    const float start = Time::CurrentTime();
    // The first frame: the GUI scene joins the level behind a closed fade and is polled.
    Step(kFrame);
    ASSERT_NE(engine::SceneManager::FindScene("Gui_16_9"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Mission");
    EXPECT_TRUE(mission->IsInvoking("WaitForLogGui"));
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_EQ(game::Game::Instance()->CurrentLevel(), "Mission");
    EXPECT_EQ(game::Game::Instance()->GameState(), game::E_GameState::Game);

    ASSERT_TRUE(StepUntil([] { return !Flags().changes.empty(); }, 1.f));
    // Polled at 0.1 s (platform ready by then), prepared 0.2 s later: RESET pulses in one frame.
    const float prepared = Time::CurrentTime();
    // Two waits, 0.1 s and 0.2 s, make the 0.3 s. Each can end only on a frame, hence a tolerance
    // of two frames and a little for float rounding.
    EXPECT_NEAR(prepared - start, 0.3f, 2 * kFrame + 1e-4f);
    EXPECT_EQ(Names(Flags().changes), (std::vector<std::string>{"RESET=1", "RESET=0"}));
    // Exact equality is meant here: both changes have to carry the same level time, with no frame
    // between them.
    EXPECT_EQ(Flags().changes[0].time, Flags().changes[1].time);
    EXPECT_TRUE(game::GuiHUD::Instance()->Initialised());
    EXPECT_TRUE(game::GuiIngameMenu::Instance()->Initialised());
    EXPECT_TRUE(mission->MissionResultScreen().Initialised());
    // The start itself stores a checkpoint for zone 0, so a restart has something to resume from
    // before the player has moved.
    EXPECT_EQ(game::Checkpoint::Load(game::NameOf(game::Game::Instance()->GameType())).zone, 0);
    EXPECT_EQ(mission->PlayerAgent(), nullptr);

    // 1 s later: the fade opens over 2 s and the player is spawned at zone 0's spawn point.
    ASSERT_TRUE(StepUntil([&] { return mission->PlayerAgent() != nullptr; }, 1.5f));
    EXPECT_NEAR(Time::CurrentTime() - prepared, 1.f, kFrame + 1e-4f);
    EXPECT_EQ(Names(Player().calls), (std::vector<std::string>{"Initialize", "Activate Level/Zones/Zone0/Spawn"}));
    EXPECT_TRUE(mission->PlayerAgent()->ActiveSelf());
    EXPECT_EQ(mission->CurrentGuiState(), Mission::E_GuiState::E_GS_HUD);
    EXPECT_FALSE(game::GuiHUD::Instance()->IsHidden());
    EXPECT_FALSE(engine::AudioListener::Pause());
    Step(kFrame);
    EXPECT_EQ(game::QVGuiManager::Instance()->FadeState(), game::QVGuiManager::E_Fading::IntoTransparent);
    EXPECT_NEAR(game::QVGuiManager::Instance()->FadeRemainingTime(), 2.f, 2 * kFrame);
    // The mission time is already above 1 s although the player has only just appeared: it
    // includes the wait before the spawn.
    EXPECT_GT(game::Game::Instance()->MissionResultData.MissionTime, 1.f);
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

TEST_F(MissionRunTest, GuiSceneThatNeverLoadsKeepsTheMissionWaiting) {
    MakeGame();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Mission")) << log.Text();
    // The data root has to change between these two steps. The level is already loaded from the
    // real data, while the GUI scene is asked for only when frames run and is then looked for
    // under the new root.
    engine::DataPath::SetRoot(std::string(KORVANTH_TEST_DATA_DIR) + "/mission/none");
    StepFrames(100, kFrame);
    // The poll has no time limit within these 100 frames: it stays scheduled, and neither the
    // RESET pulse nor the spawn happens without the GUI.
    EXPECT_TRUE(Mission::Instance()->IsInvoking("WaitForLogGui"));
    EXPECT_TRUE(Flags().changes.empty());
    EXPECT_EQ(Mission::Instance()->PlayerAgent(), nullptr);
}

// Takes a failed mission through its end sequence and on into the automatic restart. Times in the
// first half are measured from the call of EndOfMission, those in the second from the moment the
// end sequence is over.
TEST_F(MissionRunTest, EndSequenceThenStandaloneRestartFromTheCheckpoint) {
    StartMission();
    SceneObject* crate = SceneObject::Find("Level/Crate");
    EXPECT_EQ(crate, nullptr);  // inactive until a restart switches it on
    // The start has already recorded one RESET pulse. Without clearing it, the wait for two
    // changes further down would end at once.
    Flags().changes.clear();
    // This probe, the component and the agent are kept across the restart. That works because the
    // player object is pooled and used again, not destroyed.
    test::PlayerProbe& probe = Player();
    game::ComponentPlayer* component = game::Player::Instance();
    ASSERT_NE(component, nullptr);
    game::AgentHuman& agent = *component->Owner();
    EXPECT_EQ(&agent.Owner(), mission->PlayerAgent());
    // A living zombie of the current zone, killed by the player when the standalone mission ends.
    auto& zombie = SceneObject::Create("Zombie").AddComponent<game::AgentHuman>();
    zombie.SetAgentType(game::E_AgentType::Walker1);
    mission->CurrentGameZone()->AddEnemy(zombie);
    bool touched = false;
    mission->EndOfMission(false, [&] { touched = true; });
    const float end = Time::CurrentTime();
    Step(kFrame);
    EXPECT_TRUE(agent.BlackBoard.Stop);
    EXPECT_TRUE(agent.BlackBoard.Invulnerable);
    // The zombie outlives the call itself; it is found dead only once the end sequence has
    // finished.
    EXPECT_TRUE(zombie.IsAlive());
    EXPECT_TRUE(mission->EndOfMissionActive());
    EXPECT_TRUE(game::GuiHUD::Instance()->IsHidden());
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::FAIL);
    // The advert asked for at the end fails here and is logged once. The sequence below goes on
    // regardless.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "+++++++++++++++++++++++ AD Failed !!!!"), 1);

    // 0.2 s of game time in slow motion, then the result screen.
    ASSERT_TRUE(StepUntil([&] { return mission->MissionResultScreen().IsShown(); }, 1.f));
    EXPECT_NEAR(Time::CurrentTime() - end, 0.2f, 0.01f);
    EXPECT_LT(Time::TimeScale(), 0.5f);
    EXPECT_FALSE(mission->MissionResultScreen().Success());
    // Run by hand in place of a touch on the screen: the screen's delegate is what calls the
    // function given to EndOfMission.
    mission->MissionResultScreen().Delegate()();
    EXPECT_TRUE(touched);

    // 0.6 s later the fade closes and the checkpoint goes; 0.4 s after that time runs at 1 again.
    const game::E_GameType type = game::Game::Instance()->GameType();
    ASSERT_TRUE(StepUntil([&] { return !game::Checkpoint::IsResumePossible(game::NameOf(type)); }, 2.f));
    // 0.2 s to the result screen and 0.6 s more make 0.8 s; the 0.4 s after that give the 1.2 s
    // below. The tolerance grows with each stage because each wait ends on a frame of its own.
    EXPECT_NEAR(Time::CurrentTime() - end, 0.8f, 0.02f);
    ASSERT_TRUE(StepUntil([&] { return !mission->EndOfMissionActive(); }, 2.f));
    EXPECT_NEAR(Time::CurrentTime() - end, 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(game::TimeManager::Instance()->TimeScale(), 1.f);
    EXPECT_FALSE(mission->MissionResultScreen().IsShown());
    EXPECT_FALSE(zombie.IsAlive());
    // The kill made by the end sequence counts in the player's statistics like one made in play.
    EXPECT_EQ(game::Game::Instance()->MissionResultData.KilledZombies, 1);
    EXPECT_TRUE(agent.BlackBoard.Stop);  // still held until the restart takes the agent back

    // The standalone restart, 3 s later: the player deactivated, the zone reloaded, RESET 0.1 s
    // apart, the player given back and spawned again with the HUD shown.
    const float restart = Time::CurrentTime();
    ASSERT_TRUE(StepUntil([&] { return Flags().changes.size() >= 2; }, 8.f)) << log.Text();
    EXPECT_EQ(Names(Flags().changes), (std::vector<std::string>{"RESET=1", "RESET=0"}));
    // At the start of a mission both changes fall in one frame; on a restart time passes between
    // them.
    EXPECT_NEAR(Flags().changes[1].time - Flags().changes[0].time, 0.1f, kFrame + 1e-4f);
    EXPECT_GT(Flags().changes[0].time - restart, 3.f);
    // The same lookup gave null before the restart, when the crate was inactive.
    EXPECT_NE(SceneObject::Find("Level/Crate"), nullptr);
    // The end sequence removed the checkpoint, so this one was stored again by the restart.
    EXPECT_TRUE(game::Checkpoint::IsResumePossible(game::NameOf(type)));
    EXPECT_EQ(game::GuiHUD::Instance()->MissionResets(), 1);
    // Given back to the pool, the agent is no longer the player until the new spawn.
    ASSERT_TRUE(StepUntil([&] { return probe.calls.size() >= 4; }, 3.f));
    EXPECT_EQ(game::Player::Instance(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return probe.calls.size() >= 6; }, 3.f));
    EXPECT_EQ(game::Player::Instance(), component);
    EXPECT_FALSE(agent.BlackBoard.Stop);
    EXPECT_FALSE(agent.BlackBoard.Invulnerable);
    EXPECT_TRUE(agent.IsAlive());
    EXPECT_EQ(Names(probe.calls),
              (std::vector<std::string>{"Initialize", "Activate Level/Zones/Zone0/Spawn", "Deactivate", "Deactivate",
                                        "Initialize", "Activate Level/Zones/Zone0/Spawn"}));
    EXPECT_FALSE(game::GuiHUD::Instance()->IsHidden());
    // More than 3 s have passed since the restart began, so a value below 3 shows that the mission
    // time was set back on the way.
    EXPECT_LT(game::Game::Instance()->MissionResultData.MissionTime, 3.f);
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

// Two ends in a row must leave one running sequence. Had the first gone on, the screen would
// appear less than 0.2 s after the second call.
TEST_F(MissionRunTest, SecondEndRestartsTheEndSequence) {
    StartMission();
    mission->EndOfMission(true, nullptr);
    StepFrames(5, kFrame);
    const float second = Time::CurrentTime();
    mission->EndOfMission(true, nullptr);
    ASSERT_TRUE(StepUntil([&] { return mission->MissionResultScreen().IsShown(); }, 1.f));
    EXPECT_NEAR(Time::CurrentTime() - second, 0.2f, 0.01f);
    EXPECT_TRUE(mission->MissionResultScreen().Success());
    EXPECT_EQ(game::Game::Instance()->MissionResultData.Result, game::MissionResult::Type::SUCCESS);
}

// Counts the interstitials it is asked for and shows nothing. The counter belongs to the test and
// is held by reference, so it has to outlive the backend.
class CountingAdBackend final : public engine::AdBackend {
public:
    explicit CountingAdBackend(int& interstitials) : m_interstitials(interstitials) {}
    void ShowInterstitial() override { ++m_interstitials; }
    // Both callbacks are dropped, so a rewarded video is neither rewarded nor refused with this
    // backend.
    void ShowRewardedVideo(std::function<void()> /*onRewarded*/, std::function<void()> /*onRefused*/) override {}

private:
    int& m_interstitials;
};

TEST_F(MissionRunTest, EveryEndShowsAnAdvertAndAnArenaEndCarriesItsScore) {
    int interstitials = 0;
    engine::AdService::SetBackend(std::make_unique<CountingAdBackend>(interstitials));
    // The backend and this object are in place before the mission starts, so that the end of the
    // mission finds them.
    SceneObject::Create("PavlixSdk").AddComponent<game::PavlixSdk>();
    StartMission();
    auto& arena = SceneObject::Create("Arena").AddComponent<game::ArenaDirector>();
    Step(kFrame);
    arena.AddScore(41.5f);
    mission->EndOfMission(true, nullptr);
    // No frame is stepped between the call and this check: the advert is asked for inside
    // EndOfMission. The second call, made while the first sequence is still pending, asks for
    // another.
    EXPECT_EQ(interstitials, 1);
    mission->EndOfMission(true, nullptr);
    EXPECT_EQ(interstitials, 2);
    ASSERT_TRUE(StepUntil([&] { return mission->MissionResultScreen().IsShown(); }, 1.f));
    // The score of 41.5 is rounded to 42, not cut to 41, and the screen and the stored result have
    // to agree on it.
    EXPECT_EQ(mission->MissionResultScreen().Score(), 42);
    EXPECT_EQ(mission->MissionResultScreen().Wave(), arena.GetWave());
    EXPECT_EQ(game::Game::Instance()->MissionResultData.ArenaScore, 42);
    EXPECT_EQ(game::Game::Instance()->MissionResultData.ArenaWaves, arena.GetWave());
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
    // Taken out while the counter it refers to still exists.
    engine::AdService::SetBackend(nullptr);
}

TEST_F(MissionRunTest, ResourceDiagnosticsNameWhatIsLoaded) {
    StartMission();
    ASSERT_NE(engine::Resources::Load<engine::AnimationClip>("Diagnostics/Wave"), nullptr) << log.Text();
    ASSERT_NE(engine::Resources::Load<engine::Texture>("Diagnostics/Large"), nullptr) << log.Text();
    ASSERT_NE(engine::Resources::Load<engine::Texture>("Diagnostics/Small"), nullptr) << log.Text();
    // The log is cleared before each diagnostic, so each count covers the lines of one call and
    // not those of the loading.
    log.Clear();
    mission->LogAnims();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Resource loaded "), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Resource loaded Wave 1.25")) << log.Text();
    log.Clear();
    mission->LogTextures();  // 1024 x 257 x 4 bytes is above the limit, 512 x 512 x 4 is not
    // 1024 x 257 x 4 is 1,052,672 bytes, which divided by 1024 gives the 1028Kb of the line. 512 x
    // 512 x 4 comes to 1024Kb and is left out.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Resource loaded "), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Resource loaded Large 1028Kb")) << log.Text();
    log.Clear();
    mission->LogResources<engine::Texture>();
    // The general form applies no size limit, so both textures are listed.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Resource loaded "), 2) << log.Text();
}

TEST_F(MissionRunTest, FocusLossOrPauseOpensTheIngameMenu) {
    StartMission();
    game::GuiHUD* hud = game::GuiHUD::Instance();
    // While the mission fades in, a request opens nothing; once the fade is over it does.
    using Fading = game::QVGuiManager::E_Fading;
    game::QVGuiManager* gui = game::QVGuiManager::Instance();
    // The fade state is read first because the menu is refused in either direction of a fade. The
    // wait below lets the fade run out, or the openings counted afterwards would not happen.
    const bool fading = gui->FadeState() == Fading::IntoTransparent || gui->FadeState() == Fading::OutToBlack;
    if (fading) {
        hud->SwitchToIngameMenu();
        EXPECT_FALSE(game::GuiIngameMenu::Instance()->IsShown());
        ASSERT_TRUE(StepUntil([&] { return gui->FadeState() == Fading::None; }, 3.f));
    }
    // Openings are compared with this count, so earlier ones do not matter.
    const int before = hud->IngameMenuOpenings();
    engine::Application::NotifyFocus(false);
    // The notification acts at once; no frame has to run before the menu is open.
    EXPECT_EQ(hud->IngameMenuOpenings(), before + 1);
    EXPECT_TRUE(game::GuiIngameMenu::Instance()->IsShown());
    EXPECT_TRUE(game::GuiIngameMenu::Instance()->RestartDisabled());
    EXPECT_EQ(game::Game::Instance()->GameState(), game::E_GameState::IngameMenu);
    EXPECT_TRUE(game::TimeManager::Instance()->IsPaused());
    EXPECT_TRUE(engine::AudioListener::Pause());
    // Already in the menu: only the audio is paused again.
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(hud->IngameMenuOpenings(), before + 1);

    // Back in play, a resume also opens the menu; with DisablePause nothing opens.
    hud->SwitchToGame();
    engine::Application::NotifyPause(true);
    EXPECT_EQ(hud->IngameMenuOpenings(), before + 2);
    EXPECT_TRUE(game::GuiIngameMenu::Instance()->IsShown());
    hud->SwitchToGame();
    // The notice that the pause is over opens the menu just as the notice of the pause did above.
    engine::Application::NotifyPause(false);
    EXPECT_EQ(hud->IngameMenuOpenings(), before + 3);
    hud->SwitchToGame();
    mission->DisablePause = true;
    engine::Application::NotifyFocus(false);
    EXPECT_EQ(hud->IngameMenuOpenings(), before + 3);
    // DisablePause holds back the menu only: losing the focus still silences the audio.
    EXPECT_TRUE(engine::AudioListener::Pause());
}

TEST_F(MissionRunTest, MenuRestartAndAgentPool) {
    StartMission();
    SceneObject* player = mission->PlayerAgent();
    test::PlayerProbe& probe = Player();
    // An empty pool gives null instead of making another agent, and so does a type the level has
    // no agents for, as below.
    EXPECT_EQ(mission->GetAgentFromCache(game::E_AgentType::Player), nullptr);  // the one player is out
    EXPECT_EQ(mission->GetAgentFromCache(game::E_AgentType::Boss1), nullptr);
    game::GuiIngameMenu::Instance()->RestartFromCheckpoint();
    // Six calls are the two of the first start, two Deactivate calls and the two of the new spawn,
    // as in the restart after a failed mission.
    ASSERT_TRUE(StepUntil([&] { return probe.calls.size() >= 6; }, 6.f)) << log.Text();
    EXPECT_EQ(mission->PlayerAgent(), player);  // the same pooled object
    EXPECT_EQ(UnexpectedErrors(), 0) << log.Text();
}

}  // namespace

namespace {

// The mission seeds the shared random source from the wall clock's second: a fixed clock gives the
// same draws in every run, another second other draws.
TEST_F(MissionRunTest, TheSameWallClockSecondGivesTheSameRun) {
    // Starts a fresh game under a fixed clock and returns the first four draws. The clock has to
    // be set before the scene loads: no frame is stepped before the draws, so the seed is taken
    // during the load.
    const auto draws = [&](int64_t second) {
        engine::Time::SetWallClock(std::make_shared<engine::FixedWallClock>(second));
        Restart();
        MakeGame();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns
        // one.
        EXPECT_TRUE(engine::SceneLoader::LoadSceneNow("Mission")) << log.Text();
        std::vector<float> values;
        for (int i = 0; i < 4; ++i) values.push_back(engine::Random::Value());
        return values;
    };
    // Only the second within the minute matters: 1,700,000,017 and 1,700,000,077 both leave 37
    // when divided by 60, while 1,700,000,018 leaves 38.
    const std::vector<float> first = draws(1'700'000'017);
    EXPECT_EQ(draws(1'700'000'017), first);
    EXPECT_EQ(draws(1'700'000'077), first);  // the same second of the minute
    EXPECT_NE(draws(1'700'000'018), first);
    // The clock is set for the whole process, so the fixed one is given up before other tests run.
    engine::Time::SetWallClock(nullptr);
}

}  // namespace
