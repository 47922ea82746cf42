// The city controller: its start-up frames, the back key, the story start, taps on sites, the
// cameras, the most important offer and the sounds.

#include <gtest/gtest.h>

#include "CityControllerFixture.h"
#include "game/hud/GuiMainMenu.h"
#include "game/city/CityBaseScreen.h"
#include "game/city/CityScreenTracker.h"
#include "game/city/StoryFlowData.h"

namespace {

using game::CityManager;
using test::CityControllerTest;
using StoryBound = game::MissionFlowData::StoryBound;

// StartCity runs the first frame and then swaps in the test's icon templates. That has to happen
// before frame 3, where the offers are placed, or the placement would use the shipped ones.
TEST_F(CityControllerTest, NothingHappensInTheFirstTwoFramesAndTheCityIsReadyInTheThird) {
    StartCity();  // frame 1
    EXPECT_EQ(manager->lateInitialize(), 1);
    // The key goes down before Step and up after it, so exactly one frame runs with it held.
    input->KeyDown(engine::KeyCode::Escape);
    Step();  // frame 2: even the back key is ignored
    input->KeyUp(engine::KeyCode::Escape);
    EXPECT_EQ(manager->lateInitialize(), 2);
    // The counter already reads 2 here, yet the screens and the offers are still missing: reaching
    // 2 does not mean ready. Code that needs offers has to wait for guiInitialized, which is why
    // BootCity steps two frames after StartCity.
    EXPECT_FALSE(manager->guiInitialized());
    EXPECT_TRUE(manager->siteManager()->SpawnedIcons().empty());
    EXPECT_FALSE(exitDialog->isEnabled());

    Step();  // frame 3: the late initialisation
    EXPECT_TRUE(manager->guiInitialized());
    EXPECT_TRUE(casino->m_IsInitialized);
    EXPECT_EQ(OfferSlots().size(), 5u) << "chapter 1 fills five slots";
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(game->MissionResultData.Result, game::MissionResult::Type::NONE);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// Who gets the back key depends on two things: what stands on the tracker and whether the map is
// locked. The exit question comes up when the tracker is empty and the map is unlocked. The steps
// below change one of the two at a time.
TEST_F(CityControllerTest, TheBackKeyOpensTheExitDialogOnTheBareMapAndGoesToTheTrackerWhenLocked) {
    BootCity();
    input->KeyDown(engine::KeyCode::Escape);
    Step();
    input->KeyUp(engine::KeyCode::Escape);
    EXPECT_TRUE(exitDialog->isEnabled()) << "the bare map asks whether to quit";
    EXPECT_TRUE(manager->Input()->m_Disabled) << "the question locks the map";
    EXPECT_NE(log.Text().find("++++++++++++++++++++++++++++ Escape !!!!"), std::string::npos);
    // Close has to undo the lock the question took, otherwise the map would stay dead after the
    // player decides to go on.
    exitDialog->Close();
    EXPECT_FALSE(manager->Input()->m_Disabled);

    // A dialog on the tracker takes the back key; so does a locked map with an empty tracker.
    int closed = 0;
    game::CityBaseScreen dialog(game::CityScreen::MissionResult);
    // The back key runs this callback, and the callback itself has to call Hide. Hide is what
    // takes the dialog off the tracker, so a callback that only counted would leave
    // AnyScreenActive true.
    dialog.Show([&] {
        ++closed;
        dialog.Hide();
    });
    // The second Step gives a frame with the key up, which keeps two presses in a row apart.
    const auto pressBack = [&] {
        input->KeyDown(engine::KeyCode::Escape);
        Step();
        input->KeyUp(engine::KeyCode::Escape);
        Step();
    };
    pressBack();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->ScreenTracker()->AnyScreenActive());
    EXPECT_FALSE(exitDialog->isEnabled());

    manager->DisableInput();
    pressBack();
    EXPECT_FALSE(exitDialog->isEnabled()) << "a locked map with an empty tracker: nothing";

    // A menu over the map (a screen without close operation) ignores the back key; the main
    // menu's hooks reach this city's suspend and resume.
    manager->EnableInput();
    // Input was enabled again just before, so the lock checked below can come from the suspend
    // hook alone. The assertion ends the test when the hook is not set, because the next line
    // calls it.
    ASSERT_TRUE(game::GuiMainMenu::m_OnCityMapSuspend);
    game::GuiMainMenu::m_OnCityMapSuspend();
    EXPECT_TRUE(manager->Input()->m_Disabled);
    pressBack();
    EXPECT_FALSE(exitDialog->isEnabled());
    game::GuiMainMenu::m_OnCityMapResume();
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

// A new player's chapter 0 becomes 1 and the removed chapter 4 becomes 5, while 3 and 1 stay as
// they are. The move happens in the frames after StartCity, not in the controller's first frame.
TEST_F(CityControllerTest, TheStoryStartsForANewPlayerAndLeavesTheRemovedChapter) {
    const struct { int chapter, after; } cases[] = {{0, 1}, {4, 5}, {3, 3}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Each case starts over and builds its own reduced city. Only game, city and manager are
        // set anew, as StartCity and OfferSlots read them. The other fixture pointers (camera,
        // casino, exitDialog and so on) still refer to the constructor's city and must not be used
        // in this loop.
        Restart();
        game = &MakeGame(c.chapter, 0);
        engine::Preferences::SetInt("intro_video", 1);
        engine::SceneObject& object = engine::SceneObject::Create("City");
        for (int uid = 1; uid <= kSlots; ++uid) {
            engine::SceneObject& marker = engine::SceneObject::Create("Slot");
            marker.GetTransform().SetParent(&object.GetTransform(), false);
            marker.AddComponent<game::CitySiteSlot>().m_UID = uid;
        }
        engine::SceneObject& named = engine::SceneObject::Create("Slot");
        named.GetTransform().SetParent(&object.GetTransform(), false);
        game::CitySiteSlot& namedSlot = named.AddComponent<game::CitySiteSlot>();
        namedSlot.m_UID = kSlots + 1;
        namedSlot.m_SlotName = kNamedSlot;
        // No audio sources, camera objects or canvas are set up here, so the start also has to get
        // through without them.
        object.AddComponent<game::CityInput>();
        object.AddComponent<game::CityCamera>();
        object.AddComponent<game::Casino>();
        city = &object;
        manager = &object.AddComponent<CityManager>();
        StartCity();
        // The record the game loaded at its start is a new player's; the case's chapter is set now.
        game->PlayerPersistentInfo().PlayerData.Params.m_StoryId = c.chapter;
        StepFrames(2);
        EXPECT_EQ(game->PlayerPersistentInfo().storyId(), c.after);
        EXPECT_FALSE(manager->Input()->m_Disabled);
        EXPECT_FALSE(OfferSlots().empty());
    }
}

TEST_F(CityControllerTest, TheNextChapterAfterThreeIsFiveAndTheOldChaptersOffersGo) {
    BootCity();
    game::PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    // Makes sure there are old offers to remove; without them the check after the chapter change
    // would prove nothing.
    ASSERT_FALSE(OfferSlots().empty());
    // Writing the number into the record leaves the map as it was, with the offers placed for
    // chapter 1. One of them left behind, with a story id of 3 or less, fails the loop below.
    record.PlayerData.Params.m_StoryId = 3;
    manager->NextStoryChapter();
    // 3 + 1 would be the removed chapter 4, so the step goes on to 5, and the progress starts
    // again at 0.
    EXPECT_EQ(record.storyId(), 5);
    EXPECT_EQ(record.chapterProgress(), 0);
    for (const engine::Ref<game::CitySiteIcon>& icon : manager->siteManager()->SpawnedIcons())
        EXPECT_GT(icon->missionInfo()->storyID(), 3) << icon->missionInfo()->ToString();
    EXPECT_FALSE(manager->Input()->m_Disabled) << "the chain ends with the map unlocked";
}

// The cases fit one scan in placement order: begin with the first offer, let a story offer replace
// whatever is held, and let a dependent offer replace only one of kind None. For Dependent, Story,
// Dependent the choice goes 0, then 1, and stays at 1. So the last story offer wins, but the first
// dependent one.
TEST_F(CityControllerTest, FocusOnMostImportantMissionOrder) {
    BootCity();
    game::CitySiteManager& sites = *manager->siteManager();
    // Templates of each kind, kept alive by the test; the level is the shipped one.
    std::vector<std::unique_ptr<game::MissionFlowData::Mission>> templates;
    // The offer holds a plain pointer to its mission, while the vector owns the mission. Moving
    // the unique_ptr into the vector, or the vector growing, does not move the mission itself, so
    // the pointer stays good as long as the vector lives. Ids count up from 900 over all cases, so
    // no two offers share one.
    const auto makeOffer = [&](StoryBound kind) {
        auto mission = std::make_unique<game::MissionFlowData::Mission>(
            MakeMission(900 + static_cast<int>(templates.size()), 1, game::E_MissionType::KillZombies, kind));
        auto data = std::make_unique<game::MissionManager::MissionData>();
        data->mission = mission.get();
        data->level = "underpass";
        templates.push_back(std::move(mission));
        return std::make_unique<game::CityMissionInfo>(std::move(data));
    };
    const struct {
        const char* what;
        std::vector<StoryBound> kinds;
        int picked;  // index into kinds; -1: the camera stays
    } cases[] = {
        {"no offer", {}, -1},
        {"the first offer", {StoryBound::None, StoryBound::None}, 0},
        {"a story offer over none", {StoryBound::None, StoryBound::Story, StoryBound::None}, 1},
        {"the last story offer", {StoryBound::Story, StoryBound::Story}, 1},
        {"the first dependent offer", {StoryBound::None, StoryBound::Dependent, StoryBound::Dependent}, 1},
        {"story over dependent", {StoryBound::Dependent, StoryBound::Story, StoryBound::Dependent}, 1},
        {"dependent does not replace story", {StoryBound::Story, StoryBound::Dependent}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Walks a copy of the list, so the loop does not depend on what DestroySpawnedSite does to
        // the original. Each case has to begin with an empty map, or offers of the case before
        // would join the choice.
        for (const engine::Ref<game::CitySiteIcon>& icon :
             std::vector<engine::Ref<game::CitySiteIcon>>(sites.SpawnedIcons()))
            sites.DestroySpawnedSite(icon.Get());
        std::vector<game::CitySiteIcon*> placed;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            ASSERT_TRUE(sites.SpawnMission(makeOffer(c.kinds[i]), 1, 0, static_cast<int>(i) + 1));
            // Reading back() straight after the spawn relies on new icons being appended. It keeps
            // placed[i] in step with kinds[i], which the picked index needs.
            placed.push_back(sites.SpawnedIcons().back().Get());
        }
        const engine::Vector3 before(1.f, 2.f, 3.f);
        camera->requestedPos = before;
        manager->FocusOnMostImportantMission();
        // Copied out first, because CenterCameraOn below overwrites requestedPos.
        const engine::Vector3 focused = camera->requestedPos;
        if (c.picked < 0) {
            EXPECT_EQ(focused, before);
            continue;
        }
        // The expected position comes from the camera's own centring on the picked icon, so the
        // test does not repeat how the view is offset from the target.
        camera->CenterCameraOn(placed[static_cast<size_t>(c.picked)]->GetTransform().Position());
        EXPECT_EQ(focused, camera->requestedPos);
    }
}

TEST_F(CityControllerTest, SwitchCamerasTurnsOneCameraOnAndAnUnknownTypeChangesNothing) {
    BootCity();
    manager->SwitchCameras(CityManager::CameraType::CASINO);
    EXPECT_FALSE(cityCamera->Enabled());
    EXPECT_TRUE(casinoCamera->Enabled());
    // 7 is cast past the named types. The casino camera is on at this point, so a silent fall back
    // to the city view would show up here.
    manager->SwitchCameras(static_cast<CityManager::CameraType>(7));
    EXPECT_FALSE(cityCamera->Enabled());
    EXPECT_TRUE(casinoCamera->Enabled());
    EXPECT_NE(log.Text().find("Unknown camera type!"), std::string::npos);
    manager->SwitchCameras(CityManager::CameraType::CITY);
    EXPECT_TRUE(cityCamera->Enabled());
    EXPECT_FALSE(casinoCamera->Enabled());

    // The casino: the casino camera, the map locked and the city camera still; closing undoes it.
    manager->CasinoActivated();
    EXPECT_TRUE(casinoCamera->Enabled());
    EXPECT_TRUE(casino->m_IsVisible);
    // Two different objects are checked: camera is the CityCamera component that moves the view,
    // cityCamera the engine camera that draws it. Closing the casino has to bring back both, and
    // the input.
    EXPECT_FALSE(camera->Enabled());
    EXPECT_TRUE(manager->Input()->m_Disabled);
    casino->Close();
    EXPECT_FALSE(casino->m_IsVisible);
    EXPECT_TRUE(cityCamera->Enabled());
    EXPECT_TRUE(camera->Enabled());
    EXPECT_FALSE(manager->Input()->m_Disabled);
}

TEST_F(CityControllerTest, AnIndicatorOfAnIndexNoIconCarriesDoesNothing) {
    BootCity();
    ASSERT_FALSE(manager->siteManager()->SpawnedIcons().empty());
    game::CitySiteIcon& marked = *manager->siteManager()->SpawnedIcons().back().Get();
    marked.indicatorIndex = 3;
    const engine::Vector3 before = camera->requestedPos;
    manager->IndicatorPressed(9);
    EXPECT_EQ(camera->requestedPos, before);
    EXPECT_FALSE(manager->Input()->m_Disabled);

    // The lock is set within the call, so it can be checked before another frame runs.
    manager->IndicatorPressed(3);
    camera->requestedPos = before;
    camera->CenterCameraOn(marked.GetTransform().Position());
    const engine::Vector3 centred = camera->requestedPos;
    EXPECT_TRUE(manager->Input()->m_Disabled) << "a short lock";
    // 15 frames at 60 a second make the 0.25 s, after which the map unlocks by itself.
    StepFrames(15);  // 0.25 s
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_NE(centred, before);
}

TEST_F(CityControllerTest, ATapOnAnOfferMakesItTheActiveSiteAndLocksTheMap) {
    BootCity();
    manager->TouchEvent(nullptr);
    engine::SceneObject& wall = engine::SceneObject::Create("Wall");
    // The wall has a collider but no site icon, so the touch finds nothing to open. A null
    // collider and a null icon have to be harmless in the same way.
    manager->TouchEvent(&wall.AddComponent<engine::BoxCollider>());
    manager->OnClickIcon(nullptr);
    EXPECT_FALSE(manager->Input()->m_Disabled) << "taps without a site icon are ignored";
    EXPECT_EQ(manager->activeIcon(), nullptr);

    game::CitySiteIcon& site = *manager->siteManager()->SpawnedIcons().front().Get();
    // The icon template carries CitySiteIcon and BoxCollider on the same object, which is how a
    // touched collider leads to its site.
    manager->TouchEvent(site.GetComponent<engine::Collider>());
    EXPECT_EQ(manager->activeIcon(), &site);
    EXPECT_TRUE(manager->Input()->m_Disabled);
    EXPECT_EQ(manager->activeSiteSlotUid(), site.siteInfo()->slot()->m_UID);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(CityControllerTest, SoundsPlayOnTheirSources) {
    BootCity();
    // The order of the two sources matters: the first plays the sounds that can loop, the second
    // takes the reward as a one-shot. Adding another source in front of them would shift the
    // roles.
    const std::vector<engine::AudioSource*> sources = city->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    manager->guiZoomIn = engine::AudioClip::Create("zoomIn", 44100, 1, 44100);
    manager->guiReward = engine::AudioClip::Create("reward", 44100, 1, 44100);
    manager->PlaySound(CityManager::Sounds::GUI_ZoomIn, true);
    EXPECT_EQ(sources[0]->Clip(), manager->guiZoomIn);
    EXPECT_TRUE(sources[0]->Loop());
    EXPECT_TRUE(sources[0]->IsPlaying());
    manager->PlaySound(CityManager::Sounds::GUI_Reward, false);
    EXPECT_EQ(sources[0]->Clip(), manager->guiZoomIn) << "the reward leaves the main source alone";
    EXPECT_EQ(sources[1]->OneShotCount(), 1);
    // The sound named here is not the one playing. Stopping it still silences the looping zoom
    // sound, because both use the main source.
    manager->StopSound(CityManager::Sounds::GUI_Promoted);
    EXPECT_FALSE(sources[0]->IsPlaying());
}

}  // namespace

namespace {

TEST_F(CityControllerTest, WithoutTheMissionTablesTheMapStartsWithoutOffersAndUnlocked) {
    StartCity();
    // The tables are taken away after the first frame and before the late initialisation, which
    // then finds no missions to place. It still has to finish and leave the map unlocked.
    manager->missionManager()->Init(nullptr, nullptr, nullptr, [](int) { return false; });
    StepFrames(2);
    EXPECT_TRUE(manager->guiInitialized());
    EXPECT_TRUE(OfferSlots().empty());
    EXPECT_FALSE(manager->Input()->m_Disabled);
    EXPECT_EQ(log.ErrorCount(), 0) << "the missing template is reported once, where it is read: "
                                   << log.Text();
}

}  // namespace

namespace {

TEST_F(CityControllerTest, AHelicopterVisitComesWhenDueAndAMissionStartSchedulesTheNext) {
    // The slot is added before the city's first frame. Uid 20 lies outside the fixture's 1 to 9,
    // and AddSlot puts it at x = 20 - 4 = 16, clear of the others at -3 to 5.
    game::CitySiteSlot& landing = AddSlot(20);
    landing.m_Type = game::CitySiteSlot::Type::ChopperMission;
    StartCity();
    // A document without the schedule reads it as 8.
    game->PlayerPersistentInfo().PlayerData.Params.m_TotalMissionsPlayed = 8;
    StepFrames(2);
    // The model is content the city may lack: then the slot is taken for this visit and a warning
    // names the model.
    EXPECT_TRUE(landing.occupied());
    // The sum must be exactly 1: either one warning and no model (1 + 0) or a model and no warning
    // (0 + 1). Both together or neither fails.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "City/Helicopter") +
                  (engine::SceneObject::Find("Helicopter") != nullptr ? 1 : 0),
              1)
        << log.Text();
    // The click makes this offer the active site, which is the one MissionStartAccept then starts.
    manager->OnClickIcon(manager->siteManager()->SpawnedIcons().front().Get());
    manager->MissionStartAccept();
    EXPECT_EQ(manager->m_ScheduledChopperDrop, 8 + CityManager::MISSIONS_BETWEEN_CHOPPER_DROP);
}

}  // namespace

namespace {

TEST_F(CityControllerTest, TheBackKeyClosesTheDialogsOnTheTrackerFromTheLastShown) {
    // The first frame is enough here: the tracker exists before the late initialisation.
    StartCity();
    game::CityScreenTracker& tracker = *manager->ScreenTracker();
    std::vector<std::string> closed;
    game::CityBaseScreen first(game::CityScreen::StoryChapter), second(game::CityScreen::SpecialReward);
    first.Show([&] {
        closed.push_back("first");
        first.Hide();
    });
    second.Show([&] {
        closed.push_back("second");
        second.Hide();
    });
    game::CityBaseScreen never(game::CityScreen::Promoted);
    never.Hide();  // hiding a screen that was never shown changes nothing
    tracker.ProcessBackButton();
    tracker.ProcessBackButton();
    tracker.ProcessBackButton();  // nothing left
    // The last screen shown closes first. This works because each callback hides its own screen,
    // which brings the one below to the top for the next press.
    EXPECT_EQ(closed, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(tracker.AnyScreenActive());

    // A screen shown twice stands twice and needs two hides.
    first.Show(nullptr);
    // Without a close callback a screen can still be shown and hidden. Each Hide takes away one
    // entry, so two shows and one hide leave it active.
    first.Show(nullptr);
    first.Hide();
    EXPECT_TRUE(tracker.AnyScreenActive());
    first.Hide();
    EXPECT_FALSE(tracker.AnyScreenActive());
}

}  // namespace

namespace {

TEST_F(CityControllerTest, TheBackKeyLeavesTheMapAloneUnderAMenuAndWithAnEmptyTrackerWhileLocked) {
    BootCity();
    game::CityScreenTracker& tracker = *manager->ScreenTracker();
    int closed = 0;
    game::CityBaseScreen dialog(game::CityScreen::SiteInfo);
    dialog.Show([&] {
        ++closed;
        dialog.Hide();
    });
    // A menu over the map puts the pseudo-screen on top: the back key reaches a screen that
    // ignores it.
    manager->OnCityMapSuspend();
    // Calling the tracker directly, with no key and no frame, tests its choice of screen alone.
    tracker.ProcessBackButton();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(tracker.AnyScreenActive());
    manager->OnCityMapResume();
    // Resuming took the pseudo-screen away, so the dialog is on top again and its callback runs
    // once.
    tracker.ProcessBackButton();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(tracker.AnyScreenActive());
    // An empty tracker with the map locked: nothing, and no exit question.
    manager->DisableInput();
    tracker.ProcessBackButton();
    EXPECT_EQ(closed, 1);
    // BuildCity creates the exit dialog inactive, so it must still be as it was built.
    EXPECT_FALSE(exitDialog->Owner().ActiveSelf());
}

TEST_F(CityControllerTest, AHelicopterVisitLastsSeventeenSecondsAndItsModelFiveMore) {
    game::CitySiteSlot& landing = AddSlot(20);
    landing.m_Type = game::CitySiteSlot::Type::ChopperMission;
    StartCity();
    game->PlayerPersistentInfo().PlayerData.Params.m_TotalMissionsPlayed = 8;
    StepFrames(2);
    const engine::SceneObject* model = engine::SceneObject::Find("Helicopter");
    ASSERT_NE(model, nullptr) << log.Text();
    // A Ref turns false once its object is destroyed, which a plain pointer cannot show. The
    // checks after the waits depend on that.
    const engine::Ref<engine::SceneObject> helicopter(const_cast<engine::SceneObject*>(model));
    EXPECT_EQ(helicopter->GetTransform().Position(), landing.GetTransform().Position());
    StepFrames(60 * 17 + 6);  // 17.1 s
    // No mission was started, so the end of the visit itself sets the next date, counted from the
    // 8 missions played.
    EXPECT_EQ(manager->m_ScheduledChopperDrop, 8 + CityManager::MISSIONS_BETWEEN_CHOPPER_DROP);
    EXPECT_TRUE(landing.occupied()) << "the slot stays taken for this visit to the city";
    EXPECT_TRUE(helicopter);
    // 306 more frames are 5.1 s, again with 0.1 s to spare, so the model is gone about 22 s after
    // it came.
    StepFrames(60 * 5 + 6);
    EXPECT_FALSE(helicopter);
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace

namespace {
TEST_F(CityControllerTest, WithoutItsModelAHelicopterVisitFreesItsSlotAndComesEightMissionsLater) {
    game::CitySiteSlot& landing = AddSlot(20);
    landing.m_Type = game::CitySiteSlot::Type::ChopperMission;
    // The path has to be changed before the late initialisation, where the visit begins and the
    // model is looked up.
    manager->m_HelicopterPath = "City/NoSuchHelicopter";
    StartCity();
    game->PlayerPersistentInfo().PlayerData.Params.m_TotalMissionsPlayed = 8;
    StepFrames(2);
    // Two frames are enough: with no model there is nothing to wait for, so the slot is free and
    // the next visit scheduled at once. With a model the slot stays taken and the schedule is
    // checked after 17 s.
    EXPECT_FALSE(landing.occupied());
    EXPECT_EQ(manager->m_ScheduledChopperDrop, 8 + CityManager::MISSIONS_BETWEEN_CHOPPER_DROP);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "City/NoSuchHelicopter"), 1) << log.Text();
    EXPECT_EQ(engine::SceneObject::Find("Helicopter"), nullptr);
}

}  // namespace
