// The advertising layer: the default backend shows nothing and says so once per request; an
// installed backend gets each request exactly once and decides when a video's completion runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/AdService.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"

#include <stdexcept>

using namespace engine;

namespace {

class RecordingAdBackend final : public AdBackend {
public:
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> /*onRefused*/) override { pending.push_back(std::move(onRewarded)); }

    int interstitials = 0;
    std::vector<std::function<void()>> pending;
};

class AdServiceTest : public ::testing::Test {
protected:
    ~AdServiceTest() override { AdService::SetBackend(nullptr); }
    LogCapture log;
};

TEST_F(AdServiceTest, DefaultBackendShowsNothingAndLogsOneInfoLinePerRequest) {
    bool rewarded = false;
    AdService::ShowInterstitial();
    AdService::ShowRewardedVideo([&] { rewarded = true; });

    EXPECT_EQ(log.Count(LogLevel::Info, "AdService ... no advertising network: the interstitial is not shown"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "AdService ... no advertising network: the rewarded video is not shown"), 1);
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_FALSE(rewarded);
}

TEST_F(AdServiceTest, InstalledBackendGetsEveryRequestOnceAndRestoringBringsTheDefaultBack) {
    auto owned = std::make_unique<RecordingAdBackend>();
    RecordingAdBackend* backend = owned.get();
    std::unique_ptr<AdBackend> previous = AdService::SetBackend(std::move(owned));
    ASSERT_NE(dynamic_cast<NullAdBackend*>(previous.get()), nullptr);

    AdService::ShowInterstitial();
    AdService::ShowInterstitial();
    int rewards = 0;
    AdService::ShowRewardedVideo([&] { ++rewards; });
    EXPECT_EQ(backend->interstitials, 2);
    ASSERT_EQ(backend->pending.size(), 1u);
    EXPECT_EQ(rewards, 0) << "a completion never runs inside the request";
    backend->pending.front()();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(log.Entries().empty());

    std::unique_ptr<AdBackend> removed = AdService::SetBackend(nullptr);
    EXPECT_EQ(removed.get(), backend);
    EXPECT_NE(dynamic_cast<NullAdBackend*>(&AdService::Backend()), nullptr);
}

}  // namespace

namespace {

// The default backend answers a video request with its refusal, on the next frame and once, so a
// caller waiting for the video's outcome goes on; without a frame loop it says why nothing comes.
TEST_F(AdServiceTest, DefaultBackendReportsTheRefusedVideoOnTheNextFrameOnce) {
    int rewarded = 0, refused = 0;
    {
        Runtime runtime;
        AdService::ShowRewardedVideo([&] { ++rewarded; }, [&] { ++refused; });
        EXPECT_EQ(refused, 0) << "never inside the request";
        runtime.Step();
        EXPECT_EQ(refused, 1);
        runtime.StepFrames(3);
        EXPECT_EQ(refused, 1);
        // A refusal that throws is reported and the frame goes on.
        AdService::ShowRewardedVideo({}, [] { throw std::runtime_error("declined"); });
        runtime.Step();
        EXPECT_EQ(log.Count(LogLevel::Error, "Exception in AdService: the refusal of a rewarded video of (no component): declined"), 1);
    }
    EXPECT_EQ(rewarded, 0);
    AdService::ShowRewardedVideo({}, [&] { ++refused; });
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "AdService::ShowRewardedVideo() ... no frame loop runs; the refusal of the video is not reported"),
              1);
}

}  // namespace
