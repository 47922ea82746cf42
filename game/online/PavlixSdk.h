#pragma once
// The one place where the game meets advertising: interstitial advertisements and rewarded videos,
// asked of the engine's advertising layer (engine/net), which returns at once and reports a watched
// video later. One instance lives for the whole run: the first PavlixSdk created registers itself
// and survives scene changes; a copy in a later scene destroys its own object.
//
// Level data: {"type": "PavlixSdk", "fields": {"appId": "...", "ad_chaping": "...",
// "ad_video_jili": "...", "ad_hengfu": "...", "ad_video_game_id": "...", "dev_name": "..."}}; the
// identifiers are configuration of the advertising networks of a platform that has them.

#include <functional>
#include <string>

#include "game/foundation/Engine.h"

namespace game {

class PavlixSdk : public Component {
public:
    // The registered instance; when none is registered yet, the first PavlixSdk of the loaded scenes,
    // which becomes registered; null when there is none.
    static PavlixSdk* Instance();
    // Plays a rewarded video when one is available; `completion` (may be empty) runs once the video
    // has been watched to the end, never during this call and never when no video can play. Else
    // `refused` (may be empty) runs, also after this call: no video, or one not watched to the end.
    static void PlayVideo(std::function<void()> completion, std::function<void()> refused = {});
    // The ad unit id of the rewarded video, copied from the first instance when it is created.
    static const std::string& ad_video() { return s_ad_video; }

    // Names its object "PavlixSdk"; registers itself and outlives scene changes, or, when another
    // instance is registered, destroys its own object.
    void Awake() override;
    void OnDestroy() override;

    // Shows an interstitial advertisement when one is ready, else has one loaded; returns at once.
    void ShowInterstitial();

    // ----- Set on the component -----
    std::string appId;             // application id of the display network
    std::string ad_chaping;        // ad unit id of the interstitial
    std::string ad_video_jili;     // ad unit id of the rewarded video
    std::string ad_hengfu;         // ad unit id of the banner
    std::string ad_video_game_id;  // game id of the video network
    std::string dev_name;          // the publisher's developer id on the app store

private:
    static inline Ref<PavlixSdk> s_instance;
    static inline std::string s_ad_video;
};

}  // namespace game
