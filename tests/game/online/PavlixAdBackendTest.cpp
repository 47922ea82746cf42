// The ad glue over the project's own networks: a rewarded video pays at most once, a video that
// cannot pay refuses, and loading retries every 30 s of real time, ten times in a row at most.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/DataPath.h"
#include "engine/device/Application.h"
#include "engine/net/AdNetworks.h"
#include "engine/net/AdService.h"
#include "game/online/PavlixAdBackend.h"
#include "game/online/PavlixSdk.h"
#include "support/EngineFixture.h"

using engine::AdUnit;
using engine::LocalAdNetwork;
using engine::LogLevel;
using game::PavlixAdBackend;
using game::PavlixSdk;

namespace {

// Drives the ad glue with a scripted ad network and checks what it pays, refuses, loads and logs.
// A test plays both sides: it asks for an ad through PavlixSdk, tells the network how the load or
// the video ended, and steps frames so that the glue can react. The glue asks for a rewarded video
// in its first frame, so the counts of video loads start at 1, while those of interstitials start
// at 0. The toast is recognised by its log line, so this text must match it exactly, odd spacing
// included.
constexpr const char* kToast = "PavlixSdk toast ... Sorry,video is not ready ,please wait !";

class PavlixAdBackendTest : public test::EngineTest {
protected:
    // The network member is already built when this body runs, so it can be installed here, before
    // a test makes the component that looks for it.
    PavlixAdBackendTest() {
        previousRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
        engine::AdService::SetBackend(nullptr);
        engine::AdNetworks::SetLocal(network);
    }
    ~PavlixAdBackendTest() override {
        // The runtime goes first, so the component and its glue are gone before the backend and
        // the networks they use are taken away.
        runtime.reset();
        engine::AdService::SetBackend(nullptr);
        engine::AdNetworks::Reset();
        engine::DataPath::SetRoot(previousRoot);
    }

    // A glue object as the first scene has it; its first frame sets the networks up.
    PavlixSdk& MakeSdk() {
        engine::SceneObject& object = engine::SceneObject::Create("Ads");
        // While the object is inactive the component does not start, so it cannot set the networks
        // up with empty ids.
        object.SetActive(false);  // created with its fields set, as a scene makes it
        PavlixSdk& sdk = object.AddComponent<PavlixSdk>();
        sdk.ad_video_jili = "video-unit";
        sdk.ad_chaping = "interstitial-unit";
        sdk.appId = "app";
        sdk.ad_video_game_id = "game";
        object.SetActive(true);
        Step();
        return sdk;
    }
    // Call it after MakeSdk, whose frame creates the glue.
    PavlixAdBackend& Glue(PavlixSdk& sdk) {
        EXPECT_NE(sdk.Glue(), nullptr);
        return *sdk.Glue();
    }
    // Both outcomes arrive in a later frame, so step at least once before reading the counters.
    void Play() {
        PavlixSdk::PlayVideo([this] { ++paid; }, [this] { ++refused; });
    }

    std::filesystem::path previousRoot;
    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
    int paid = 0;
    int refused = 0;
};

TEST_F(PavlixAdBackendTest, StartSetsTheNetworksUpOnceAndAsksForTheFirstVideoAtOnce) {
    PavlixSdk& sdk = MakeSdk();
    EXPECT_EQ(network->AppId(), "app");
    EXPECT_EQ(network->GameId(), "game");
    EXPECT_EQ(network->LoadRequests(AdUnit::RewardedVideo), 1);
    EXPECT_EQ(network->LastUnitId(AdUnit::RewardedVideo), "video-unit");
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 0);  // created without a load
    EXPECT_EQ(&engine::AdService::Backend(), sdk.Glue());

    // A second component must not set the networks up again: after two frames only one is left and
    // no further load was asked.
    engine::SceneObject::Create("Ads copy").AddComponent<PavlixSdk>();
    StepFrames(2);
    EXPECT_EQ(network->LoadRequests(AdUnit::RewardedVideo), 1);
    EXPECT_EQ(engine::FindObjectsOfType<PavlixSdk>().size(), 1u);
}

TEST_F(PavlixAdBackendTest, NothingLoadedAnywhereShowsOneToastAsksOneLoadAndPaysNothing) {
    MakeSdk();
    // The first load is still unanswered and the video network is not ready, so neither source has
    // a video.
    Play();
    EXPECT_EQ(refused, 0);  // never during the call
    StepFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Info, kToast), 1);
    EXPECT_EQ(network->LoadRequests(AdUnit::RewardedVideo), 2);  // the first, then the one this asked
    EXPECT_EQ(network->NetworkVideoShows(), 0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(refused, 1);
}

TEST_F(PavlixAdBackendTest, TheDisplayVideoPaysOnceThoughItsRewardRepeatsAndASecondCallWhileItShowsIsRefused) {
    MakeSdk();
    // Both sources are ready here, to show that the display video is preferred.
    network->SetVideoNetworkReady(true);
    network->CompleteLoad(AdUnit::RewardedVideo, true);
    Step();
    Play();
    EXPECT_EQ(network->Shows(AdUnit::RewardedVideo), 1);
    EXPECT_EQ(network->NetworkVideoShows(), 0);  // the video network is not asked

    // The second caller has counters of its own, so a reward that went to the wrong caller would
    // show.
    int stolen = 0, secondRefused = 0;
    PavlixSdk::PlayVideo([&] { ++stolen; }, [&] { ++secondRefused; });
    StepFrames(2);
    EXPECT_EQ(secondRefused, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "PavlixSdk::PlayVideo() ... a rewarded video is showing; this request is refused"), 1);

    network->RepeatReward();  // a reward event before the end
    network->Complete();      // the reward again, then closed
    network->RepeatReward();  // and a late one
    StepFrames(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(stolen, 0);
    // All three reward events are logged though only the first pays, so the log counts events and
    // not payments.
    EXPECT_EQ(log.Count(LogLevel::Info, "HandleRewardedAdRewarded event received for 1 coins"), 3);
    EXPECT_EQ(network->LoadRequests(AdUnit::RewardedVideo), 2);  // closed asks for the next one
}

TEST_F(PavlixAdBackendTest, ADisplayVideoClosedBeforeItsRewardRefuses) {
    MakeSdk();
    network->CompleteLoad(AdUnit::RewardedVideo, true);
    Step();
    Play();
    network->Close();
    StepFrames(2);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(refused, 1);
    // The request was settled by the refusal, so a reward that comes afterwards pays nothing.
    network->RepeatReward();
    StepFrames(2);
    EXPECT_EQ(paid, 0);
}

TEST_F(PavlixAdBackendTest, TheVideoNetworksEndsPayOnlyWhenFinished) {
    struct Case {
        const char* name;
        // A pointer to the member function that ends the video, so one loop can play all the
        // endings.
        void (LocalAdNetwork::*end)();
        int paid, refused;
        LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {"finished", &LocalAdNetwork::Complete, 1, 0, LogLevel::Info, "The ad was successfully shown."},
        {"skipped", &LocalAdNetwork::Skip, 0, 1, LogLevel::Warning, "The ad was skipped before reaching the end."},
        {"failed", &LocalAdNetwork::Fail, 0, 1, LogLevel::Error, "The ad failed to be shown."},
    };
    MakeSdk();
    // No display video was ever loaded, so each Play falls through to the video network.
    network->SetVideoNetworkReady(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test's own counters restart with each case; the network's count of shows does not,
        // and reaches 3 at the end.
        paid = refused = 0;
        Play();
        EXPECT_EQ(network->LastPlacement(), "rewardedVideo");
        ((*network).*c.end)();
        StepFrames(2);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(log.Count(c.level, c.line), 1);
    }
    EXPECT_EQ(network->NetworkVideoShows(), 3);
    EXPECT_EQ(log.Count(LogLevel::Info, kToast), 0);
}

TEST_F(PavlixAdBackendTest, AnInterstitialNotLoadedAsksOneLoadAndShowsNothingThenShowsOnceLoaded) {
    PavlixSdk& sdk = MakeSdk();
    sdk.ShowInterstitial();
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 1);
    EXPECT_EQ(network->Shows(AdUnit::Interstitial), 0);
    EXPECT_EQ(network->LastUnitId(AdUnit::Interstitial), "interstitial-unit");
    network->CompleteLoad(AdUnit::Interstitial, true);
    Step();
    sdk.ShowInterstitial();
    EXPECT_EQ(network->Shows(AdUnit::Interstitial), 1);
    network->Complete();
    Step();
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 2);  // closed asks for the next one
}

TEST_F(PavlixAdBackendTest, TenFailedLoadsStopTheRetriesUntilAShowAttemptAndASuccessResetsTheCount) {
    PavlixSdk& sdk = MakeSdk();
    PavlixAdBackend& glue = Glue(sdk);
    // This asks for load 1. After failure n, for n from 1 to 9, the wait asks for load n + 1, so
    // the tenth failure answers load 10 and nothing follows it.
    sdk.ShowInterstitial();
    for (int failure = 1; failure <= 10; ++failure) {
        network->CompleteLoad(AdUnit::Interstitial, false);
        Step();
        // The count follows the failures up to nine; the tenth takes it straight to 11, the value
        // at which the retries rest.
        EXPECT_EQ(glue.Interstitial().request_count, failure == 10 ? 11 : failure);
        Step(31.f);  // more than 30 s of real time: the next automatic load
    }
    // The tenth failure's frames: no retry, and the count reads 11.
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 10);
    EXPECT_EQ(glue.Interstitial().request_count, 11);
    // Another 93 s bring no load, so the retries have stopped and are not merely late.
    StepFrames(3, 31.f);
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 10);

    sdk.ShowInterstitial();  // a show attempt loads again
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 11);
    EXPECT_EQ(network->Shows(AdUnit::Interstitial), 0);
    network->CompleteLoad(AdUnit::Interstitial, true);
    Step();
    EXPECT_EQ(glue.Interstitial().request_count, 0);
    EXPECT_FALSE(glue.Interstitial().request_error);
}

TEST_F(PavlixAdBackendTest, TheRewardedVideoRetriesLikeTheInterstitial) {
    PavlixSdk& sdk = MakeSdk();
    PavlixAdBackend& glue = Glue(sdk);
    network->CompleteLoad(AdUnit::RewardedVideo, false);
    Step();
    // With the short frame before it this stays under 30 s; the 2 s that follow go past it.
    Step(29.f);
    EXPECT_EQ(network->LoadRequests(AdUnit::RewardedVideo), 1);  // 30 s have not passed
    Step(2.f);
    EXPECT_EQ(network->LoadRequests(AdUnit::RewardedVideo), 2);
    // The count is of failures, not of requests: the retry leaves it at 1.
    EXPECT_EQ(glue.Video().request_count, 1);
}

TEST_F(PavlixAdBackendTest, TheFirstAutomaticInterstitialLoadWaits60SecondsOfGameTimeThen30OfRealTime) {
    MakeSdk();
    // Lets a step of 1 s count in full; at half speed it then adds 0.5 s of game time, so 119
    // steps make 59.5 s.
    engine::Time::SetMaximumDeltaTime(1.f);
    engine::Time::SetTimeScale(0.5f);  // a slowed game stretches the first minute, not the 30 s
    StepFrames(119, 1.f);              // 59.5 s of game time
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 0);
    StepFrames(2, 1.f);                // past 60 s of game time: armed
    // If these 30 s were game time too, they would take 60 steps at this speed; the load comes
    // after 32 at most.
    StepFrames(30, 1.f);
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 0);
    StepFrames(2, 1.f);
    EXPECT_EQ(network->LoadRequests(AdUnit::Interstitial), 1);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(PavlixAdBackendTest, TheStorePagesOpenTheAppDetailsWithThePackageAndTheDeveloperPage) {
    // Clears the recorded addresses, so the list below holds just the two opened here, in the
    // order of the calls.
    engine::Application::Reset();
    PavlixSdk& sdk = MakeSdk();
    sdk.RateApp();
    sdk.OpenMoreGame();
    const std::vector<std::string> expected = {
        "https://store.example.com/apps/details?id=com.example.korvanth",
        "https://store.example.com/apps/developer?id=Example%20Publisher",
    };
    EXPECT_EQ(engine::Application::OpenedURLs(), expected);
    // Escaping works on the UTF-8 bytes, so é becomes two escapes, and a space becomes %20 rather
    // than a plus sign.
    EXPECT_EQ(PavlixSdk::EscapeForUrl("a&b=c/d é"), "a%26b%3Dc%2Fd%20%C3%A9");
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(PavlixAdBackendTest, WithoutAnyNetworkAVideoRefusesWithTheToastAndNoInterstitialIsAsked) {
    // Takes away the network the fixture installed; it must happen before MakeSdk, whose first
    // frame sets the networks up.
    engine::AdNetworks::Reset();
    PavlixSdk& sdk = MakeSdk();
    sdk.ShowInterstitial();
    Play();
    StepFrames(2);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(log.Count(LogLevel::Info, kToast), 1);
}

}  // namespace
