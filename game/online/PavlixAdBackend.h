#pragma once
// What the ad glue asks of the two advertising networks (engine/net/AdNetworks): rewarded videos
// that pay at most once, interstitials, and the background loading of both with a bounded retry.
// PavlixSdk installs it as the advertising layer's backend at its first start and ticks it each
// frame; the state here is the run's, not one scene's.
//
// A rewarded video: the display network's when one is loaded; else a load is asked of it and the
// video network's placement "rewardedVideo" plays when that network is ready; else the toast
// "Sorry,video is not ready ,please wait !". The completion is taken out before it runs, so a
// repeated or late reward pays nothing more, and a video asked while one shows is refused. A video
// that does not pay reports its refusal instead, after the call.
//
// Loading: after a failed load the next one is asked 30 s of real time later, at most ten times in
// a row; the count then reads 11 and only a show attempt or a closed ad asks again, and a
// successful load resets the count.

#include <functional>
#include <string>

#include "engine/net/AdNetworks.h"
#include "engine/net/AdService.h"

namespace game {

struct AdLoadState {
    bool need_request = false;
    bool request_error = false;
    float last_request_time = 0.f;  // seconds of real time since start-up
    int request_count = 0;          // consecutive failed loads
};

struct PavlixAdSettings {
    std::string appId;
    std::string ad_chaping;
    std::string ad_video;
    std::string ad_video_game_id;
};

class PavlixAdBackend final : public engine::AdBackend {
public:
    static constexpr float kRetryWait = 30.f;     // seconds of real time after a failed load
    static constexpr int kMaxAutomaticRetries = 10;  // failed loads in a row before retries stop
    static constexpr const char* kVideoPlacement = "rewardedVideo";
    static constexpr const char* kNotReadyToast = "Sorry,video is not ready ,please wait !";

    // Sets up the networks: the video network with its game id, the display network's rewarded
    // video with its first load at once, and its interstitial (not loaded) when a display network
    // is configured. `toast` shows a short text to the player (may be empty).
    PavlixAdBackend(PavlixAdSettings settings, std::function<void(const std::string&)> toast);
    ~PavlixAdBackend() override;

    void ShowInterstitial() override;
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused) override;

    // Once a frame, on the main thread: the networks' reports, refusals due, then the retry rules.
    void Tick();
    // What the start-up routine does after its first minute: arms the first automatic interstitial
    // load, 30 s later.
    void ArmInterstitialLoads();

    const AdLoadState& Interstitial() const { return m_interstitial; }
    const AdLoadState& Video() const { return m_video; }
    bool IsShowingVideo() const { return m_showingVideo; }

private:
    void RequestInterstitial();
    void RequestVideo();
    void OnLoaded(engine::AdUnit unit);
    void OnLoadFailed(engine::AdUnit unit, const std::string& error);
    void OnClosed(engine::AdUnit unit);
    void OnRewarded(const engine::AdReward& reward);
    void Retry(AdLoadState& state, engine::AdUnit unit);
    void Refuse(std::function<void()> onRefused);
    void ShowOnVideoNetwork(const std::string& zone, std::function<void()> finished, std::function<void()> skipped,
                            std::function<void()> failed, std::function<void()> onContinue);

    PavlixAdSettings m_settings;
    std::function<void(const std::string&)> m_toast;
    AdLoadState m_interstitial;
    AdLoadState m_video;
    bool m_hasInterstitial = false;
    bool m_showingVideo = false;
    // The display network's pending video: what pays and what refuses; both are taken out at once.
    std::function<void()> m_pendingCompletion;
    std::function<void()> m_pendingRefusal;
    // The video network's handlers, replaced together at each show there.
    std::function<void()> m_handleFinished, m_handleSkipped, m_handleFailed, m_onContinue;
    engine::AdEventQueue m_refusals;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace game
