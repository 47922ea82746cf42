// The project's own advertising networks: reports wait for the main thread's delivery, loads are
// answered as told, and each ad ends in the reports its end calls for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/AdNetworks.h"

using engine::AdUnit;
using engine::LocalAdNetwork;
using engine::VideoAdResult;

namespace {

// Turns each report into a line of text in order of arrival, so that a test can compare content,
// order and count in a single check. The callbacks keep this object's address, so it has to stay
// in place for as long as the network may deliver to it.
struct Recorder {
    std::vector<std::string> reports;
    engine::DisplayAdListener Listener() {
        return {
            .loaded = [this](AdUnit u) { reports.push_back(std::string("loaded ") + Name(u)); },
            .loadFailed = [this](AdUnit u, const std::string& e) { reports.push_back(std::string("failed ") + Name(u) + " " + e); },
            .closed = [this](AdUnit u) { reports.push_back(std::string("closed ") + Name(u)); },
            .rewarded = [this](const engine::AdReward& r) { reports.push_back("reward " + r.type); },
        };
    }
    static const char* Name(AdUnit u) { return u == AdUnit::Interstitial ? "interstitial" : "video"; }
};

TEST(AdNetworksTest, ReportsWaitForDeliveryAndLoadsAreAnsweredAsTold) {
    LocalAdNetwork network;
    Recorder recorder;
    network.SetListener(recorder.Listener());
    network.Load(AdUnit::Interstitial, "unit");
    network.Load(AdUnit::RewardedVideo, "video");
    // The loads are answered in the order asked, one refused and one filled. A refused load
    // reaches the listener as "no fill".
    network.CompleteLoad(AdUnit::Interstitial, false);
    network.CompleteLoad(AdUnit::RewardedVideo, true);
    EXPECT_TRUE(recorder.reports.empty());  // never inside the call
    // The loaded state waits as well: it changes with the delivery, so it never runs ahead of the
    // report that announces it.
    EXPECT_FALSE(network.IsLoaded(AdUnit::RewardedVideo));
    network.DeliverEvents();
    EXPECT_EQ(recorder.reports, (std::vector<std::string>{"failed interstitial no fill", "loaded video"}));
    EXPECT_TRUE(network.IsLoaded(AdUnit::RewardedVideo));
    EXPECT_FALSE(network.IsLoaded(AdUnit::Interstitial));
}

TEST(AdNetworksTest, EachEndOfADisplayVideoReportsWhatItShould) {
    struct Case {
        const char* name;
        // The way the ad ends is a member function pointer, so each row runs the same steps and
        // differs only in this call.
        void (LocalAdNetwork::*end)();
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"watched", &LocalAdNetwork::Complete, {"reward coins", "closed video"}},
        {"skipped", &LocalAdNetwork::Skip, {"closed video"}},
        {"failed", &LocalAdNetwork::Fail, {"closed video"}},
        {"closed", &LocalAdNetwork::Close, {"closed video"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAdNetwork network;
        Recorder recorder;
        network.SetListener(recorder.Listener());
        // Loads are now answered without CompleteLoad, but the answer still waits for
        // DeliverEvents.
        network.SetAnswerLoads(true);
        network.Load(AdUnit::RewardedVideo, "video");
        network.DeliverEvents();
        // Drops the "loaded video" line, leaving only what the ad's end reports.
        recorder.reports.clear();
        network.Show(AdUnit::RewardedVideo);
        EXPECT_EQ(network.NowShowing(), LocalAdNetwork::Showing::DisplayVideo);
        // Showing uses the ad up, so another one needs a new load.
        EXPECT_FALSE(network.IsLoaded(AdUnit::RewardedVideo));
        ((network).*c.end)();
        network.DeliverEvents();
        // Only a video watched to its end gives a reward, and the reward comes before the close.
        // The other three ends look alike to the listener.
        EXPECT_EQ(recorder.reports, c.reports);
        EXPECT_EQ(network.NowShowing(), LocalAdNetwork::Showing::None);
    }
}

TEST(AdNetworksTest, TheVideoNetworkReportsOneResultAndTheNullOnesNeverLoad) {
    LocalAdNetwork network;
    EXPECT_FALSE(network.IsReady({}));
    network.SetVideoNetworkReady(true);
    std::vector<VideoAdResult> results;
    // This path takes a callback for each showing instead of the listener, and it is given one
    // result.
    network.Show("rewardedVideo", [&](VideoAdResult r) { results.push_back(r); });
    EXPECT_FALSE(network.IsReady({}));  // one at a time
    network.Skip();
    // Skip has already ended the ad, so Complete must add no second result; otherwise a skipped
    // video could still pay out.
    network.Complete();  // nothing shows any more
    network.DeliverEvents();
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Skipped});

    engine::NullDisplayAdNetwork display;
    // The null network accepts a load and a delivery without complaint but never becomes loaded,
    // so callers need no special case for it.
    display.Load(AdUnit::RewardedVideo, "x");
    display.DeliverEvents();
    EXPECT_FALSE(display.IsLoaded(AdUnit::RewardedVideo));
    EXPECT_FALSE(display.IsConfigured());
    engine::NullVideoAdNetwork video;
    EXPECT_FALSE(video.IsReady({}));
}

TEST(AdNetworksTest, AReportPostedFromAnotherThreadRunsOnTheDeliveringThread) {
    engine::AdEventQueue queue;
    std::thread::id ranOn;
    std::thread poster([&] { queue.Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means that the post is finished before the queue is looked at, and that the
    // poster can't be the thread that runs the report.
    poster.join();
    EXPECT_FALSE(queue.Empty());
    queue.Deliver();
    // A default thread id stands for no thread, so this also fails if the report never ran.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
