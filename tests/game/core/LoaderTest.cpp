/*
 * Runs the start-up sequence from the Start scene and checks which state the loader settles in for
 * a given device profile. A test picks its device first, then boots, because the state is already
 * decided two frames after the load; after that it drives the loader through key presses, direct
 * calls or scripted clicks and steps frames so they take effect. With the data present the run
 * goes on to the city, otherwise it stays in Start behind a dialog. Other tests cover the layer
 * tables that start-up fills, the dialog texts and the dialog box's geometry.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CoreFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/SceneLoader.h"
#include "engine/imgui/ImmediateGui.h"
#include "engine/imgui/ImmediateGuiContext.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Loader.h"
#include "game/core/ObjectLayer.h"

namespace {

using engine::LogLevel;
using engine::SceneLoader;
using engine::SceneObject;
using game::Loader;
using State = Loader::E_State;

class LoaderTest : public test::CoreTest {
protected:
    // Loads Start and gives the loader two frames to pick its state. The load check does not stop
    // the test and the result is null when no object named Loader exists, so callers that use the
    // pointer assert it first.
    Loader* Boot() {
        EXPECT_TRUE(SceneLoader::LoadSceneNow("Start")) << log.Text();
        StepFrames(2);
        SceneObject* object = SceneObject::Find("Loader");
        return object != nullptr ? object->GetComponent<Loader>() : nullptr;
    }
};

TEST_F(LoaderTest, TheShippedStartUpScenesAndTemplateAreSound) {
    for (const char* file :
         {"Scenes/Start.json", "Scenes/empty.json", "Scenes/City.json", "Scenes/LoadingCity.json",
          "Scenes/LoadingMission.json", "Resources/Player/GameplayData.json"})
        EXPECT_EQ(engine::ContentCheck::CheckFile(file), std::vector<std::string>{}) << file;
    // The order counts here: Start has to be the first scene listed and Smoke the second.
    const auto& scenes = engine::ProjectSettings::Current().Scenes();
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "Start");
    EXPECT_EQ(scenes[1], "Smoke");
}

TEST_F(LoaderTest, StartUpReachesTheCityThroughEmpty) {
    Loader* loader = Boot();
    ASSERT_NE(loader, nullptr);
    // With the data in place the loader has already finished after Boot's two frames: it is
    // disabled and its background image is gone, while the city itself loads in the frames that
    // follow.
    EXPECT_EQ(loader->State(), State::DataAvailable);
    EXPECT_FALSE(loader->Enabled());
    EXPECT_FALSE(SceneObject::Find("BackGroundImage") != nullptr);
    StepFrames(10);

    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Start", "empty", "City"}));
    EXPECT_EQ(SceneLoader::LoadedLevelName(), "City");
    // The loader and the run-wide Game outlive the loads; the city's own Game copy is gone.
    ASSERT_NE(SceneObject::Find("Loader"), nullptr);
    // Comparing with the pointer from before the loads shows that the same component survived, not
    // that a new loader was made along the way.
    EXPECT_EQ(SceneObject::Find("Loader")->GetComponent<Loader>(), loader);
    ASSERT_NE(game::Game::Instance(), nullptr);
    EXPECT_TRUE(game::Game::Instance()->Owner().GetScene().IsPersistent());
    EXPECT_EQ(engine::FindObjectsOfType<game::Game>(true).size(), 1u);
    EXPECT_NE(SceneObject::Find("City"), nullptr);

    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    // The state change is logged once, so passing through two more scenes did not make the loader
    // enter the state again.
    EXPECT_EQ(log.Count(LogLevel::Info, "Loader.SetState DataAvailable"), 1) << log.Text();
}

TEST_F(LoaderTest, StartUpFillsTheLayerTables) {
    // A value no layer has, so that finding 8 further down proves start-up wrote the table and
    // that it was not left over from an earlier test.
    game::ObjectLayer::Player = -7;
    Boot();
    // The pairs copy the values as they are now, so the array has to be built after Boot.
    const std::pair<int, int> layers[] = {
        {game::ObjectLayer::Default, game::ObjectLayerMask::Default},
        {game::ObjectLayer::IgnoreRaycast, game::ObjectLayerMask::IgnoreRaycast},
        {game::ObjectLayer::IgnoreBullets, game::ObjectLayerMask::IgnoreBullets},
        {game::ObjectLayer::IgnorePlayer, game::ObjectLayerMask::IgnorePlayer},
        {game::ObjectLayer::Player, game::ObjectLayerMask::Player},
        {game::ObjectLayer::Enemy, game::ObjectLayerMask::Enemy},
        {game::ObjectLayer::EnemyBox, game::ObjectLayerMask::EnemyBox},
    };
    // Layer numbers in the order of the pairs above; each mask is the single bit of its layer, so
    // Player at 8 gives 1 << 8 = 256.
    const int expected[] = {0, 2, 6, 7, 8, 9, 15};
    for (size_t i = 0; i < std::size(layers); ++i) {
        EXPECT_EQ(layers[i].first, expected[i]) << i;
        EXPECT_EQ(layers[i].second, 1 << expected[i]) << i;
    }
}

TEST_F(LoaderTest, AMissingLayerNameIsReportedAndMatchesNothing) {
    // Only three of the seven names exist in these settings, which leaves four lookups to fail and
    // log one error each.
    engine::ProjectSettings::LoadFromText(R"({"layers": {"0": "Default", "8": "Player", "31": "Enemy"}})",
                                          "test");
    game::ObjectLayer::Setup();
    EXPECT_EQ(game::ObjectLayer::Player, 8);
    EXPECT_EQ(game::ObjectLayerMask::Player, 256);
    // Layer 31 is the highest bit of a 32-bit int, so its mask is a negative number; code that
    // tests masks has to compare with zero by inequality, not by "greater than".
    EXPECT_EQ(game::ObjectLayerMask::Enemy, static_cast<int>(0x80000000u));
    // A missing name gives layer -1 and an empty mask. The mask needs its own case, since shifting
    // 1 by -1 is undefined.
    EXPECT_EQ(game::ObjectLayer::EnemyBox, -1);
    EXPECT_EQ(game::ObjectLayerMask::EnemyBox, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "no layer is named 'EnemyBox'"), 1) << log.Text();
    EXPECT_EQ(log.ErrorCount(), 4) << log.Text();  // also "Ignore Bullets", "Ignore Player", "Ignore Raycast"
}

TEST_F(LoaderTest, MissingDataEndsInTheDialogOfThePlatformState) {
    struct Case {
        const char* device;
        const char* expansionPath;  // null: the profile's own
        State state;
    };
    const Case cases[] = {
        {"NotExpansionPlatform", nullptr, State::PlatformError},
        {"NoExpansionFile", nullptr, State::ConfirmDialog},
        {"Offline", nullptr, State::DataAvailable},  // the file is there: no network needed
        {"Desktop", "/nonexistent/expansion/folder", State::StorageError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Each case needs a fresh runtime, because the scene list checked below must hold this
        // boot alone. The path is overridden after the device is chosen, as it changes the current
        // profile, and before Boot, which reads it.
        Restart();
        UseDevice(c.device);
        if (c.expansionPath != nullptr) engine::DeviceProfile::Current().expansionPath = c.expansionPath;
        Loader* loader = Boot();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->State(), c.state);
        StepFrames(10);
        if (c.state == State::DataAvailable) {
            EXPECT_EQ(SceneLoader::LoadedLevelName(), "City");
        } else {
            EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Start"});
            EXPECT_TRUE(loader->Enabled());
            EXPECT_NE(SceneObject::Find("BackGroundImage"), nullptr);
        }
    }
    {
        // No expansion file and no network: nothing could be fetched.
        Restart();
        UseDevice("NoExpansionFile");
        // The same device with a network ends in ConfirmDialog in the table above; only
        // reachability differs here, so it alone turns the offer to download into NetworkError.
        engine::DeviceProfile::Current().networkReachability = engine::NetworkReachability::NotReachable;
        Loader* loader = Boot();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->State(), State::NetworkError);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(LoaderTest, BackKeyOpensAndClosesTheExitDialogAndThePendingCheckStillRuns) {
    UseDevice("NoExpansionFile");
    Loader* loader = Boot();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->State(), State::ConfirmDialog);

    // The release gets a frame of its own, so the next call counts as a new press and not as a key
    // still held.
    auto pressBack = [&] {
        input->KeyDown(engine::KeyCode::Escape);
        Step();
        input->KeyUp(engine::KeyCode::Escape);
        Step();
    };
    // Closing the exit dialog returns to the state it was opened over: ConfirmDialog here,
    // Downloading in the second round.
    pressBack();
    EXPECT_EQ(loader->State(), State::ExitDialog);
    pressBack();
    EXPECT_EQ(loader->State(), State::ConfirmDialog);

    loader->PressBeginDownload();
    EXPECT_EQ(loader->State(), State::Downloading);
    pressBack();
    EXPECT_EQ(loader->State(), State::ExitDialog);
    pressBack();
    EXPECT_EQ(loader->State(), State::Downloading);
    // 1 s of real time after the button the check reports that nothing could be stored.
    StepFrames(60);
    EXPECT_EQ(loader->State(), State::StorageError);
    EXPECT_FALSE(loader->m_DownloadInProggres);
    EXPECT_EQ(log.Count(LogLevel::Info, "Loader.SetState ExitDialog"), 2) << log.Text();
}

TEST_F(LoaderTest, TheDownloadCheckWaitsForItsTime) {
    UseDevice("NoExpansionFile");
    Loader* loader = Boot();
    ASSERT_NE(loader, nullptr);
    loader->PressBeginDownload();
    // Read before the check runs, because a check that is due moves this time on by half a second.
    const float due = loader->NextDataCheckTime;
    loader->CheckDownload(due - 0.01f);
    EXPECT_EQ(loader->State(), State::Downloading);
    // The due time itself counts as reached: 0.01 s earlier nothing happened, and exactly at it
    // the check runs and finds no data.
    loader->CheckDownload(due);
    EXPECT_EQ(loader->State(), State::StorageError);
    EXPECT_FLOAT_EQ(loader->NextDataCheckTime, due + 0.5f);
    loader->CheckDownload(due + 10.f);  // no download pending any more
    EXPECT_EQ(loader->State(), State::StorageError);
}

TEST_F(LoaderTest, DialogTextsAreFramedAndTheBoxSitsLowLeft) {
    // Each text starts with two line breaks and ends with one; states without a dialog give an
    // empty string.
    EXPECT_EQ(Loader::DialogText(State::ExitDialog), "\n\nDo you really want to exit application?\n");
    EXPECT_EQ(Loader::DialogText(State::NetworkError),
              "\n\nNetwork is not reachable! \nApplication is not able to download data!\n");
    EXPECT_EQ(Loader::DialogText(State::Downloading), "");
    EXPECT_EQ(Loader::DialogText(State::DataAvailable), "");
    for (State state : {State::ConfirmDialog, State::InvalidDataError, State::DataDownloadError,
                        State::DeviceError, State::PlatformError, State::StorageError})
        EXPECT_FALSE(Loader::DialogText(state).empty()) << Loader::NameOf(state);

    // 1000 x 500: w = 480, h = 175, x = (1000 - 480) x 0.06, y = 500 - 175 - 75.
    const engine::Rect box = Loader::DialogRect(engine::Rect(0, 0, 1000, 500));
    EXPECT_FLOAT_EQ(box.x, 31.2f);
    EXPECT_FLOAT_EQ(box.y, 250.f);
    EXPECT_FLOAT_EQ(box.width, 480.f);
    EXPECT_FLOAT_EQ(box.height, 175.f);
}

TEST_F(LoaderTest, TheDialogsButtonsDriveTheStates) {
    engine::RenderSystem::ResetGlobals();
    // Held in an optional so that the context can be destroyed before the render globals are reset
    // at the end, and not when the test's scope closes.
    std::optional<engine::ImmediateGuiContext> gui;
    gui.emplace();
    UseDevice("NoExpansionFile");
    Loader* loader = Boot();
    ASSERT_NE(loader, nullptr);
    // Widgets can be found only once a frame has drawn them, hence a step before the lookup.
    Step();
    ASSERT_NE(engine::ImmediateGui::FindWidget("Begin download"), nullptr);
    EXPECT_NE(engine::ImmediateGui::FindWidget(Loader::DialogText(State::ConfirmDialog)), nullptr);

    // A scripted click is acted on during the next step. That frame changes the state, and one
    // more has to be drawn before the old button is gone.
    engine::ImmediateGui::ScriptClick("Begin download");
    Step();
    EXPECT_EQ(loader->State(), State::Downloading);
    Step();
    EXPECT_EQ(engine::ImmediateGui::FindWidget("Begin download"), nullptr);

    // Opens the exit dialog over the running download; "No" must lead back to it with the check
    // still pending, which then ends in StorageError.
    loader->OnBackKey();
    Step();
    engine::ImmediateGui::ScriptClick("No");
    Step();
    EXPECT_EQ(loader->State(), State::Downloading);

    StepFrames(60);
    ASSERT_EQ(loader->State(), State::StorageError);
    ASSERT_NE(engine::ImmediateGui::FindWidget("Exit"), nullptr);
    engine::ImmediateGui::ScriptClick("Exit");
    Step();
    EXPECT_TRUE(engine::Application::IsQuitting());
    gui.reset();
    engine::RenderSystem::ResetGlobals();
}

}  // namespace
