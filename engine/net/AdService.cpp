#include "engine/net/AdService.h"

#include <utility>

#include "engine/core/PlatformLog.h"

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

void NullAdBackend::ShowRewardedVideo(std::function<void()> /*onRewarded*/) {
    PlatformLog::Info("AdService ... no advertising network: the rewarded video is not shown");
}

void AdService::ShowInterstitial() {
    Backend().ShowInterstitial();
}

void AdService::ShowRewardedVideo(std::function<void()> onRewarded) {
    Backend().ShowRewardedVideo(std::move(onRewarded));
}

std::unique_ptr<AdBackend> AdService::SetBackend(std::unique_ptr<AdBackend> backend) {
    if (!backend) backend = std::make_unique<NullAdBackend>();
    std::swap(Installed(), backend);
    return backend;
}

AdBackend& AdService::Backend() {
    return *Installed();
}

}  // namespace engine
