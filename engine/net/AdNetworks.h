#pragma once
// The two kinds of advertising network a platform may carry, as the game's ad glue sees them:
//
// - the display network (set up with an application id): an interstitial and a rewarded video, each
//   loaded by ad unit id and shown once loaded; it reports a finished or failed load, a closed ad
//   and an earned reward (a rewarded video's reward may be reported more than once);
// - the video network (set up with a game id): videos by named placement (an empty placement is
//   the network's default one), shown with a result callback: finished, skipped or failed.
//
// A network's library may report from a thread of its own. Reports are queued, never run inside
// the call that caused them, and handed over by DeliverEvents, which the owner calls on the main
// thread once a frame; so every listener and result callback runs on the main thread.
//
// The backends here are ours: the null networks (nothing ever loads) and LocalAdNetwork, which a
// test (or a person, with an on-screen panel) tells when a load succeeds or fails and how an ad
// ends. Install with AdNetworks::SetDisplay / SetVideo; main thread only.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdUnit { Interstitial, RewardedVideo };
enum class VideoAdResult { Finished, Skipped, Failed };

struct AdReward {
    double amount = 0.0;
    std::string type;
};

// What the display network reports; any member may be empty.
struct DisplayAdListener {
    std::function<void(AdUnit)> loaded;
    std::function<void(AdUnit, const std::string& error)> loadFailed;
    std::function<void(AdUnit)> closed;
    std::function<void(const AdReward&)> rewarded;
};

// A thread-safe queue of reports, run in order by Deliver on the main thread. A report posted while
// the queue is delivered waits for the next Deliver.
class AdEventQueue {
public:
    void Post(std::function<void()> report);
    void Deliver();
    bool Empty() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
};

class DisplayAdNetwork {
public:
    virtual ~DisplayAdNetwork() = default;
    // False for the null network: the platform has no display network.
    virtual bool IsConfigured() const = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetListener(DisplayAdListener listener) = 0;
    // Asks for an ad of `unit` (`unitId`: the network's ad unit id); the answer is a loaded or a
    // load-failed report.
    virtual void Load(AdUnit unit, const std::string& unitId) = 0;
    virtual bool IsLoaded(AdUnit unit) const = 0;
    // Shows the loaded ad of `unit`; it is no longer loaded. Ends in a closed report.
    virtual void Show(AdUnit unit) = 0;
    virtual void DeliverEvents() = 0;
};

class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    virtual bool IsConfigured() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether a video of `placement` (empty: the default placement) can be shown now.
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows a video of `placement`; `result` runs once, from DeliverEvents.
    virtual void Show(std::string_view placement, std::function<void(VideoAdResult)> result) = 0;
    virtual void DeliverEvents() = 0;
};

// Nothing ever loads; a show that should not have been asked fails.
class NullDisplayAdNetwork final : public DisplayAdNetwork {
public:
    bool IsConfigured() const override { return false; }
    void Initialize(const std::string&) override {}
    void SetListener(DisplayAdListener) override {}
    void Load(AdUnit, const std::string&) override {}
    bool IsLoaded(AdUnit) const override { return false; }
    void Show(AdUnit) override {}
    void DeliverEvents() override {}
};

class NullVideoAdNetwork final : public VideoAdNetwork {
public:
    bool IsConfigured() const override { return false; }
    void Initialize(const std::string&, bool) override {}
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view placement, std::function<void(VideoAdResult)> result) override;
    void DeliverEvents() override { m_queue.Deliver(); }

private:
    AdEventQueue m_queue;
};

// Both networks in one, driven from outside. Loads wait until CompleteLoad answers them (or, with
// SetAnswerLoads, are answered at the next delivery). One ad shows at a time; Complete, Skip, Fail
// and Close end it, and RepeatReward reports the display video's reward once more (as some
// networks do).
class LocalAdNetwork final : public DisplayAdNetwork, public VideoAdNetwork {
public:
    enum class Showing { None, Interstitial, DisplayVideo, NetworkVideo };

    bool IsConfigured() const override { return true; }
    void Initialize(const std::string& appId) override { m_appId = appId; }
    void Initialize(const std::string& gameId, bool testMode) override;
    void SetListener(DisplayAdListener listener) override { m_listener = std::move(listener); }
    void Load(AdUnit unit, const std::string& unitId) override;
    bool IsLoaded(AdUnit unit) const override { return m_loaded[Index(unit)]; }
    void Show(AdUnit unit) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, std::function<void(VideoAdResult)> result) override;
    void DeliverEvents() override { m_queue.Deliver(); }

    // ----- What the test (or the on-screen panel) says -----
    // Answers the loads of `unit` asked so far: loaded, or failed with "no fill".
    void CompleteLoad(AdUnit unit, bool success);
    // When set, every load of either unit succeeds at the next delivery.
    void SetAnswerLoads(bool answer) { m_answerLoads = answer; }
    void SetVideoNetworkReady(bool ready) { m_videoReady = ready; }
    // Ends the ad on screen: watched to the end (a display video reports its reward, then closed;
    // an interstitial is closed; a network video finishes), skipped (closed without a reward;
    // skipped), failed (closed without a reward; failed) or closed by the player (as skipped).
    void Complete();
    void Skip();
    void Fail();
    void Close() { Skip(); }
    // Reports the display video's reward again, whether or not it still shows.
    void RepeatReward();

    // ----- What was asked -----
    int LoadRequests(AdUnit unit) const { return m_loadRequests[Index(unit)]; }
    int Shows(AdUnit unit) const { return m_shows[Index(unit)]; }
    int NetworkVideoShows() const { return m_networkShows; }
    const std::string& LastPlacement() const { return m_lastPlacement; }
    const std::string& LastUnitId(AdUnit unit) const { return m_unitIds[Index(unit)]; }
    const std::string& AppId() const { return m_appId; }
    const std::string& GameId() const { return m_gameId; }
    Showing NowShowing() const { return m_showing; }

    static constexpr double kRewardAmount = 1.0;
    static constexpr const char* kRewardType = "coins";

private:
    static int Index(AdUnit unit) { return unit == AdUnit::Interstitial ? 0 : 1; }
    void EndDisplay(bool rewarded);
    void EndNetwork(VideoAdResult result);

    DisplayAdListener m_listener;
    AdEventQueue m_queue;
    std::string m_appId, m_gameId, m_lastPlacement;
    std::string m_unitIds[2];
    bool m_loaded[2] = {false, false};
    int m_pendingLoads[2] = {0, 0};
    int m_loadRequests[2] = {0, 0};
    int m_shows[2] = {0, 0};
    int m_networkShows = 0;
    bool m_answerLoads = false;
    bool m_videoReady = false;
    Showing m_showing = Showing::None;
    std::function<void(VideoAdResult)> m_networkResult;
};

class AdNetworks {
public:
    // The installed networks (the null ones until a platform or a test installs its own).
    static DisplayAdNetwork& Display();
    static VideoAdNetwork& Video();
    // Installs a network (null: the null one again). A LocalAdNetwork serving both kinds is shared:
    // install it with SetLocal.
    static void SetDisplay(std::shared_ptr<DisplayAdNetwork> network);
    static void SetVideo(std::shared_ptr<VideoAdNetwork> network);
    static void SetLocal(const std::shared_ptr<LocalAdNetwork>& network);
    static void Reset();
};

}  // namespace engine
