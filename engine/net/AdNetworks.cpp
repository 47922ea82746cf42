/*
 * Reports the outcome of advertisement requests later than the request itself, and holds the
 * installed pair of networks. Outcomes are closures posted to an AdEventQueue, which run when
 * DeliverEvents is called. LocalAdNetwork plays both kinds of network over one queue and one
 * m_showing state, so an ad of either kind blocks the other until Complete, Skip or Fail ends it.
 */
#include "engine/net/AdNetworks.h"

#include <utility>

#include "engine/core/FaultBoundary.h"
#include "engine/core/PlatformLog.h"

namespace engine {

void AdEventQueue::Post(std::function<void()> report) {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(report));
}

void AdEventQueue::Deliver() {
    std::vector<std::function<void()>> due;
    {
        // The lock covers only the swap: a report that posts again would otherwise block on
        // m_mutex, still held by its own thread.
        std::lock_guard lock(m_mutex);
        due.swap(m_pending);
    }
    for (std::function<void()>& report : due) {
        if (report) Guarded(nullptr, "AdNetworks: a report of an advertising network", report);
    }
}

bool AdEventQueue::Empty() const {
    std::lock_guard lock(m_mutex);
    return m_pending.empty();
}

void NullVideoAdNetwork::Show(std::string_view placement, std::function<void(VideoAdResult)> result) {
    PlatformLog::Warning("NullVideoAdNetwork::Show() ... no video network: the placement '" + std::string(placement) +
                         "' fails");
    if (result) m_queue.Post([result = std::move(result)] { result(VideoAdResult::Failed); });
}

// ----- LocalAdNetwork -----

void LocalAdNetwork::Initialize(const std::string& gameId, bool /*testMode*/) {
    m_gameId = gameId;
}

void LocalAdNetwork::Load(AdUnit unit, const std::string& unitId) {
    const int i = Index(unit);
    ++m_loadRequests[i];
    m_unitIds[i] = unitId;
    if (m_answerLoads) {
        // m_loaded turns true at delivery, not here, so a request alone never makes IsLoaded true.
        m_queue.Post([this, unit] {
            m_loaded[Index(unit)] = true;
            if (m_listener.loaded) m_listener.loaded(unit);
        });
        return;
    }
    // Counted, so that CompleteLoad can give each waiting request its own answer.
    ++m_pendingLoads[i];
}

// Posts one report per waiting load: after two Load calls, a success gives two loaded reports.
// With no load waiting it does nothing. A failure leaves m_loaded as it is, so an ad loaded
// earlier stays available.
void LocalAdNetwork::CompleteLoad(AdUnit unit, bool success) {
    const int i = Index(unit);
    const int answers = m_pendingLoads[i];
    m_pendingLoads[i] = 0;
    for (int k = 0; k < answers; ++k) {
        m_queue.Post([this, unit, success] {
            if (success) {
                m_loaded[Index(unit)] = true;
                if (m_listener.loaded) m_listener.loaded(unit);
            } else if (m_listener.loadFailed) {
                m_listener.loadFailed(unit, "no fill");
            }
        });
    }
}

void LocalAdNetwork::Show(AdUnit unit) {
    const int i = Index(unit);
    if (!m_loaded[i] || m_showing != Showing::None) {
        PlatformLog::Warning("LocalAdNetwork::Show() ... the ad is not loaded or another one shows; nothing is shown");
        return;
    }
    m_loaded[i] = false;
    ++m_shows[i];
    m_showing = unit == AdUnit::Interstitial ? Showing::Interstitial : Showing::DisplayVideo;
}

bool LocalAdNetwork::IsReady(std::string_view /*placement*/) const {
    return m_videoReady && m_showing == Showing::None;
}

void LocalAdNetwork::Show(std::string_view placement, std::function<void(VideoAdResult)> result) {
    m_lastPlacement = std::string(placement);
    if (!IsReady(placement)) {
        // A refused request still owes its callback an answer. m_networkResult must stay untouched
        // here, as it may belong to the video now showing.
        if (result) m_queue.Post([result = std::move(result)] { result(VideoAdResult::Failed); });
        return;
    }
    ++m_networkShows;
    m_showing = Showing::NetworkVideo;
    m_networkResult = std::move(result);
}

void LocalAdNetwork::EndDisplay(bool rewarded) {
    // Read before m_showing is cleared, since that is the only record of which unit was on screen.
    const AdUnit unit = m_showing == Showing::Interstitial ? AdUnit::Interstitial : AdUnit::RewardedVideo;
    m_showing = Showing::None;
    // The reward is posted ahead of the closed report, so the listener hears of it first; an
    // interstitial ends without one.
    if (rewarded && unit == AdUnit::RewardedVideo) RepeatReward();
    m_queue.Post([this, unit] {
        if (m_listener.closed) m_listener.closed(unit);
    });
}

void LocalAdNetwork::EndNetwork(VideoAdResult result) {
    m_showing = Showing::None;
    // The exchange empties m_networkResult, so one show cannot report twice; an empty callback
    // posts nothing.
    if (auto report = std::exchange(m_networkResult, nullptr)) {
        m_queue.Post([report = std::move(report), result] { report(result); });
    }
}

void LocalAdNetwork::Complete() {
    if (m_showing == Showing::NetworkVideo) EndNetwork(VideoAdResult::Finished);
    else if (m_showing != Showing::None) EndDisplay(true);
}

void LocalAdNetwork::Skip() {
    if (m_showing == Showing::NetworkVideo) EndNetwork(VideoAdResult::Skipped);
    else if (m_showing != Showing::None) EndDisplay(false);
}

void LocalAdNetwork::Fail() {
    // DisplayAdListener has no report for an ad that fails while showing, so a display ad ends
    // here just as in Skip.
    if (m_showing == Showing::NetworkVideo) EndNetwork(VideoAdResult::Failed);
    else if (m_showing != Showing::None) EndDisplay(false);
}

void LocalAdNetwork::RepeatReward() {
    m_queue.Post([this] {
        if (m_listener.rewarded) m_listener.rewarded(AdReward{kRewardAmount, kRewardType});
    });
}

// ----- AdNetworks -----

namespace {

struct Installed {
    std::shared_ptr<DisplayAdNetwork> display = std::make_shared<NullDisplayAdNetwork>();
    std::shared_ptr<VideoAdNetwork> video = std::make_shared<NullVideoAdNetwork>();
};

Installed& I() {
    // Built on first use, so the null networks are in place however early the first call comes.
    static Installed installed;
    return installed;
}

}  // namespace

// The reference holds only while this network stays installed: replacing it may destroy the
// object.
DisplayAdNetwork& AdNetworks::Display() { return *I().display; }
VideoAdNetwork& AdNetworks::Video() { return *I().video; }

void AdNetworks::SetDisplay(std::shared_ptr<DisplayAdNetwork> network) {
    I().display = network ? std::move(network) : std::make_shared<NullDisplayAdNetwork>();
}

void AdNetworks::SetVideo(std::shared_ptr<VideoAdNetwork> network) {
    I().video = network ? std::move(network) : std::make_shared<NullVideoAdNetwork>();
}

void AdNetworks::SetLocal(const std::shared_ptr<LocalAdNetwork>& network) {
    // Both slots share one object, so DeliverEvents through either of them drains the same queue.
    SetDisplay(network);
    SetVideo(network);
}

void AdNetworks::Reset() { I() = Installed{}; }

}  // namespace engine
