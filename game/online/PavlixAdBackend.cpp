/*
 * Chooses between two advertising networks for each rewarded video and keeps the next ads loading
 * in the background. The display network reports through a listener set in the constructor; its
 * reports update one load state per ad unit, and Tick reads those states to decide on a retry. A
 * video's reward and refusal callbacks wait in members until a report takes them out, so at most
 * one of the two runs. Nothing is retried and no queued refusal arrives unless Tick is called
 * regularly.
 */
#include "game/online/PavlixAdBackend.h"

#include <sstream>
#include <utility>

#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"

namespace game {

using engine::AdNetworks;
using engine::AdUnit;
using engine::PlatformLog;

namespace {

float Now() { return engine::Time::RealtimeSinceStartup(); }

}  // namespace

PavlixAdBackend::PavlixAdBackend(PavlixAdSettings settings, std::function<void(const std::string&)> toast)
    : m_settings(std::move(settings)), m_toast(std::move(toast)) {
    AdNetworks::Video().Initialize(m_settings.ad_video_game_id, false);
    engine::DisplayAdNetwork& display = AdNetworks::Display();
    display.Initialize(m_settings.appId);
    // The listener captures this as a raw pointer, which is why the destructor replaces it with an
    // empty one.
    display.SetListener({
        .loaded = [this](AdUnit unit) { OnLoaded(unit); },
        .loadFailed = [this](AdUnit unit, const std::string& error) { OnLoadFailed(unit, error); },
        .closed = [this](AdUnit unit) { OnClosed(unit); },
        .rewarded = [this](const engine::AdReward& reward) { OnRewarded(reward); },
    });
    RequestVideo();
    m_hasInterstitial = display.IsConfigured();
}

PavlixAdBackend::~PavlixAdBackend() {
    *m_alive = false;
    AdNetworks::Display().SetListener({});
}

void PavlixAdBackend::RequestInterstitial() {
    m_interstitial.request_error = false;
    m_interstitial.last_request_time = Now();
    AdNetworks::Display().Load(AdUnit::Interstitial, m_settings.ad_chaping);
}

void PavlixAdBackend::RequestVideo() {
    m_video.request_error = false;
    m_video.last_request_time = Now();
    AdNetworks::Display().Load(AdUnit::RewardedVideo, m_settings.ad_video);
}

void PavlixAdBackend::ShowInterstitial() {
    if (!m_hasInterstitial) return;  // no display network on this platform
    engine::DisplayAdNetwork& display = AdNetworks::Display();
    if (display.IsLoaded(AdUnit::Interstitial)) {
        display.Show(AdUnit::Interstitial);
        return;
    }
    RequestInterstitial();
}

void PavlixAdBackend::ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused) {
    // The flag covers both networks. Without this test a second request would overwrite the
    // callbacks of the video now playing, and its viewer would get no reward.
    if (m_showingVideo) {
        PlatformLog::Warning("PavlixSdk::PlayVideo() ... a rewarded video is showing; this request is refused");
        Refuse(std::move(onRefused));
        return;
    }
    engine::DisplayAdNetwork& display = AdNetworks::Display();
    if (display.IsLoaded(AdUnit::RewardedVideo)) {
        m_showingVideo = true;
        m_pendingCompletion = std::move(onRewarded);
        m_pendingRefusal = std::move(onRefused);
        display.Show(AdUnit::RewardedVideo);
        return;
    }
    RequestVideo();
    if (AdNetworks::Video().IsReady({})) {
        // The refusal is copied for both skipped and failed; the result picks one of them, so it
        // runs once at most.
        ShowOnVideoNetwork(kVideoPlacement, std::move(onRewarded), onRefused, onRefused, {});
        return;
    }
    if (m_toast) m_toast(kNotReadyToast);
    Refuse(std::move(onRefused));
}

void PavlixAdBackend::ShowOnVideoNetwork(const std::string& zone, std::function<void()> finished,
                                         std::function<void()> skipped, std::function<void()> failed,
                                         std::function<void()> onContinue) {
    m_handleFinished = std::move(finished);
    m_handleSkipped = std::move(skipped);
    m_handleFailed = std::move(failed);
    m_onContinue = std::move(onContinue);
    engine::VideoAdNetwork& video = AdNetworks::Video();
    if (!video.IsReady({})) {
        PlatformLog::Warning("Unable to show ad. The ad placement zone " + (zone.empty() ? std::string("default") : zone) +
                             " is not ready.");
        if (auto refused = std::exchange(m_handleFailed, nullptr)) Refuse(std::move(refused));
        return;
    }
    m_showingVideo = true;
    // The weak pointer expires when this object is destroyed, so a late result returns before it
    // touches any member.
    video.Show(zone, [this, alive = std::weak_ptr<bool>(m_alive)](engine::VideoAdResult result) {
        if (alive.expired()) return;
        // The flag is cleared before the handlers run, so a handler may ask for another video
        // without being refused as a second one.
        m_showingVideo = false;
        // Each handler is taken out before it runs: a result reported twice pays once.
        auto finishedHandler = std::exchange(m_handleFinished, nullptr);
        auto skippedHandler = std::exchange(m_handleSkipped, nullptr);
        auto failedHandler = std::exchange(m_handleFailed, nullptr);
        auto continueHandler = std::exchange(m_onContinue, nullptr);
        switch (result) {
            case engine::VideoAdResult::Failed:
                PlatformLog::Error("The ad failed to be shown.");
                if (failedHandler) failedHandler();
                break;
            case engine::VideoAdResult::Skipped:
                PlatformLog::Warning("The ad was skipped before reaching the end.");
                if (skippedHandler) skippedHandler();
                break;
            case engine::VideoAdResult::Finished:
                PlatformLog::Info("The ad was successfully shown.");
                if (finishedHandler) finishedHandler();
                break;
        }
        if (continueHandler) continueHandler();
    });
}

// Queued rather than called, so the refusal does not run while the caller is still inside its
// request; Tick delivers it. An empty callback is dropped.
void PavlixAdBackend::Refuse(std::function<void()> onRefused) {
    if (onRefused) m_refusals.Post(std::move(onRefused));
}

void PavlixAdBackend::OnLoaded(AdUnit unit) {
    AdLoadState& state = unit == AdUnit::Interstitial ? m_interstitial : m_video;
    state.request_error = false;
    state.last_request_time = Now();
    state.request_count = 0;
}

void PavlixAdBackend::OnLoadFailed(AdUnit unit, const std::string& error) {
    AdLoadState& state = unit == AdUnit::Interstitial ? m_interstitial : m_video;
    PlatformLog::Info(std::string("PavlixSdk ... the ") + (unit == AdUnit::Interstitial ? "interstitial" : "rewarded video") +
                      " did not load: " + error);
    state.request_error = true;
    state.last_request_time = Now();
    state.need_request = true;
    ++state.request_count;
}

void PavlixAdBackend::OnClosed(AdUnit unit) {
    if (unit == AdUnit::Interstitial) {
        RequestInterstitial();
        return;
    }
    m_showingVideo = false;
    m_pendingCompletion = nullptr;
    // Closed before the reward: the video did not pay.
    if (auto refused = std::exchange(m_pendingRefusal, nullptr)) refused();
    RequestVideo();
}

void PavlixAdBackend::OnRewarded(const engine::AdReward& reward) {
    std::ostringstream amount;
    amount << reward.amount;
    PlatformLog::Info("HandleRewardedAdRewarded event received for " + amount.str() + " " + reward.type);
    // Cleared first, so a close report that follows the reward finds no refusal to run.
    m_pendingRefusal = nullptr;
    if (auto completion = std::exchange(m_pendingCompletion, nullptr)) completion();
}

// Sets the state a failed load would leave, but with the count at 0: request_error lets Retry act
// and need_request makes it stamp the current time, so the first load comes more than 30 s after
// the next Tick.
void PavlixAdBackend::ArmInterstitialLoads() {
    m_interstitial.need_request = true;
    m_interstitial.request_error = true;
    m_interstitial.request_count = 0;
}

// Asks for a new load once a failure is more than 30 s old. The first pass after a failure stamps
// the time again: a failure handled by a Tick at 100 s leads to a load in the first Tick after 130
// s. The request methods clear request_error, so no further load is asked here while that one is
// pending. After nine failures in a row a retry is still allowed; the tenth makes the count 10,
// which the last branch turns into 11.
void PavlixAdBackend::Retry(AdLoadState& state, AdUnit unit) {
    if (state.need_request) {
        state.need_request = false;
        state.last_request_time = Now();
    }
    if (state.request_error && state.request_count < kMaxAutomaticRetries &&
        Now() - state.last_request_time > kRetryWait) {
        if (unit == AdUnit::Interstitial) RequestInterstitial();
        else RequestVideo();
    } else if (state.request_count == kMaxAutomaticRetries) {
        state.request_count = kMaxAutomaticRetries + 1;
    }
}

// Reports come first, so that Retry works on load states already updated in this frame.
void PavlixAdBackend::Tick() {
    AdNetworks::Display().DeliverEvents();
    AdNetworks::Video().DeliverEvents();
    m_refusals.Deliver();
    if (m_hasInterstitial) Retry(m_interstitial, AdUnit::Interstitial);
    Retry(m_video, AdUnit::RewardedVideo);
}

}  // namespace game
