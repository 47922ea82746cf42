#pragma once
// The advertising layer the game asks for interstitial advertisements and rewarded videos. The
// networks that serve them are platform libraries this machine does not have; a backend stands for
// them. Every request returns at once: what a backend shows, it shows after the call, and a
// rewarded video's completion runs later, at most once, and only when the video was watched to
// the end (a video that is not available costs nothing: the completion never runs).
//
// The default backend shows nothing, logs one information line per request and is done at once.
// A platform (or a test) installs its own with SetBackend. Main thread only.

#include <functional>
#include <memory>

namespace engine {

class AdBackend {
public:
    virtual ~AdBackend() = default;

    // Shows an interstitial advertisement when one is ready, otherwise asks for one to be loaded.
    virtual void ShowInterstitial() = 0;
    // Shows a rewarded video when one is ready; `onRewarded` (may be empty) runs when it has been
    // watched to the end, after this call has returned.
    virtual void ShowRewardedVideo(std::function<void()> onRewarded) = 0;
};

// What runs when no advertising network is installed: logs "AdService ... no advertising network:
// the interstitial is not shown" (or "... the rewarded video is not shown") as information.
class NullAdBackend final : public AdBackend {
public:
    void ShowInterstitial() override;
    void ShowRewardedVideo(std::function<void()> onRewarded) override;
};

class AdService {
public:
    static void ShowInterstitial();
    static void ShowRewardedVideo(std::function<void()> onRewarded);

    // Installs `backend` (null: the default one again) and hands back the one it replaces.
    static std::unique_ptr<AdBackend> SetBackend(std::unique_ptr<AdBackend> backend);
    static AdBackend& Backend();
};

}  // namespace engine
