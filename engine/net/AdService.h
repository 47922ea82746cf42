#pragma once
// The advertising layer the game asks for interstitial advertisements and rewarded videos. The
// networks that serve them are platform libraries this machine does not have; a backend stands for
// them. Every request returns at once: what a backend shows, it shows after the call. A rewarded
// video ends in exactly one of two reports, both later than the request and at most once: the
// reward (watched to the end) or the refusal (not available, not shown or not finished), so a
// caller that waits for the answer is never left waiting.
//
// The default backend shows nothing, logs one information line per request and reports a refused
// video at the start of the next frame. A platform (or a test) installs its own with SetBackend.
// Main thread only.

#include <functional>
#include <memory>

namespace engine {

class AdBackend {
public:
    virtual ~AdBackend() = default;

    // Shows an interstitial advertisement when one is ready, otherwise asks for one to be loaded.
    virtual void ShowInterstitial() = 0;
    // Shows a rewarded video when one is ready; after this call has returned, `onRewarded` runs when
    // it has been watched to the end, otherwise `onRefused` (either may be empty).
    virtual void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused) = 0;
};

// What runs when no advertising network is installed: logs "AdService ... no advertising network:
// the interstitial is not shown" (or "... the rewarded video is not shown") as information; a
// video's refusal runs at the start of the runtime's next frame (without a runtime it is dropped
// with a warning, since nothing would ever run it).
class NullAdBackend final : public AdBackend {
public:
    void ShowInterstitial() override;
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused) override;
};

class AdService {
public:
    static void ShowInterstitial();
    static void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onRefused = {});

    // Installs `backend` (null: the default one again) and hands back the one it replaces.
    static std::unique_ptr<AdBackend> SetBackend(std::unique_ptr<AdBackend> backend);
    static AdBackend& Backend();
};

}  // namespace engine
