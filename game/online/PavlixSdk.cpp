#include "game/online/PavlixSdk.h"

#include <utility>

#include "engine/net/AdService.h"

namespace game {
namespace {

const auto s_type = ComponentType<PavlixSdk>("PavlixSdk")
                        .Field("appId", &PavlixSdk::appId)
                        .Field("ad_chaping", &PavlixSdk::ad_chaping)
                        .Field("ad_video_jili", &PavlixSdk::ad_video_jili)
                        .Field("ad_hengfu", &PavlixSdk::ad_hengfu)
                        .Field("ad_video_game_id", &PavlixSdk::ad_video_game_id)
                        .Field("dev_name", &PavlixSdk::dev_name);

}  // namespace

PavlixSdk* PavlixSdk::Instance() {
    if (s_instance.IsNull()) {
        for (PavlixSdk* found : FindObjectsOfType<PavlixSdk>()) {
            if (found->Owner().IsDestroyRequested()) continue;
            s_instance = found;
            break;
        }
    }
    return s_instance.Get();
}

void PavlixSdk::PlayVideo(std::function<void()> completion, std::function<void()> refused) {
    engine::AdService::ShowRewardedVideo(std::move(completion), std::move(refused));
}

void PavlixSdk::Awake() {
    Owner().SetName("PavlixSdk");
    if (!s_instance.IsNull() && s_instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    s_instance = this;
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
    s_ad_video = ad_video_jili;
}

void PavlixSdk::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

void PavlixSdk::ShowInterstitial() {
    engine::AdService::ShowInterstitial();
}

}  // namespace game
