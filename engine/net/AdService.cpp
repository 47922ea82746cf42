#include "engine/net/AdService.h"

#include <utility>

#include "engine/core/FaultBoundary.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::unique_ptr<AdBackend>& Installed() {
    static std::unique_ptr<AdBackend> backend = std::make_unique<NullAdBackend>();
    return backend;
}

}  // namespace

void NullAdBackend::ShowInterstitial() {
    PlatformLog::Info("AdService ... no advertising network: the interstitial is not shown");
}

void NullAdBackend::ShowRewardedVideo(std::function<void()> /*onRewarded*/, std::function<void()> onRefused) {
    PlatformLog::Info("AdService ... no advertising network: the rewarded video is not shown");
    if (!onRefused) return;
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        PlatformLog::Warning("AdService::ShowRewardedVideo() ... no frame loop runs; the refusal of the video is not reported");
        return;
    }
    // A one-shot hook of its own per request: it takes itself off before it reports.
    Event<>& hooks = runtime->FrameStartHooks();
    // Add returns the token only after the closure is built, yet the closure needs it to remove
    // itself; the shared pointer lets it read the value assigned afterwards.
    auto token = std::make_shared<EventToken>();
    *token = hooks.Add([&hooks, token, refused = std::move(onRefused)] {
        hooks.Remove(*token);
        Guarded(nullptr, "AdService: the refusal of a rewarded video", refused);
    });
}

void AdService::ShowInterstitial() {
    Backend().ShowInterstitial();
}

void AdService::ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused) {
    Backend().ShowRewardedVideo(std::move(onRewarded), std::move(onRefused));
}

std::unique_ptr<AdBackend> AdService::SetBackend(std::unique_ptr<AdBackend> backend) {
    if (!backend) backend = std::make_unique<NullAdBackend>();
    // After the swap `backend` holds the former one, which passes to the caller. Null was replaced
    // above, so the slot stays filled and Backend() can dereference it unchecked.
    std::swap(Installed(), backend);
    return backend;
}

AdBackend& AdService::Backend() {
    return *Installed();
}

}  // namespace engine
