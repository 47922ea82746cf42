// The ad glue: one instance for the run, and each request passed to the advertising layer once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/AdService.h"
#include "engine/core/SceneObject.h"
#include "game/online/PavlixSdk.h"
#include "support/EngineFixture.h"

using game::PavlixSdk;

namespace {

// Installs a recording backend in engine::AdService, so the tests can see what PavlixSdk passes
// on. Interstitials are only counted, while the reward callback of a video is stored, which lets a
// test decide when the reward arrives. The service owns the backend; the fixture keeps a raw
// pointer just to read it.
class RecordingAdBackend final : public engine::AdBackend {
public:
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> /*onRefused*/) override { videos.push_back(std::move(onRewarded)); }
    int interstitials = 0;
    std::vector<std::function<void()>> videos;
};

class PavlixSdkTest : public test::EngineTest {
protected:
    PavlixSdkTest() {
        auto owned = std::make_unique<RecordingAdBackend>();
        backend = owned.get();
        engine::AdService::SetBackend(std::move(owned));
    }
    // The runtime goes down before the backend is cleared, so a request made during teardown would
    // still find the recording backend installed.
    ~PavlixSdkTest() override {
        runtime.reset();
        engine::AdService::SetBackend(nullptr);
    }
    RecordingAdBackend* backend = nullptr;
};

TEST_F(PavlixSdkTest, TheFirstInstanceStaysAndALaterCopyRemovesItsOwnObject) {
    EXPECT_EQ(PavlixSdk::Instance(), nullptr);
    engine::SceneObject& firstObject = engine::SceneObject::Create("Ads");
    PavlixSdk& first = firstObject.AddComponent<PavlixSdk>();
    EXPECT_EQ(firstObject.Name(), "PavlixSdk");
    EXPECT_EQ(PavlixSdk::Instance(), &first);

    engine::SceneObject& copyObject = engine::SceneObject::Create("Ads copy");
    copyObject.AddComponent<PavlixSdk>();
    // The objects are counted after a frame, so a removal that is deferred within the frame has
    // taken effect too.
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<PavlixSdk>().size(), 1u);
    EXPECT_EQ(PavlixSdk::Instance(), &first);
}

TEST_F(PavlixSdkTest, EveryRequestReachesTheAdvertisingLayerOnce) {
    PavlixSdk& sdk = engine::SceneObject::Create("Ads").AddComponent<PavlixSdk>();
    sdk.ShowInterstitial();
    EXPECT_EQ(backend->interstitials, 1);

    int revived = 0;
    PavlixSdk::PlayVideo([&] { ++revived; });
    ASSERT_EQ(backend->videos.size(), 1u);
    EXPECT_EQ(revived, 0);
    // Plays the part of a video watched to its end; until this call the reward must not have run.
    backend->videos[0]();
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(backend->interstitials, 1);
}

}  // namespace
