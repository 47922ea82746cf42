#pragma once
// The one place where the game meets advertising: interstitial advertisements and rewarded videos,
// asked of the engine's advertising layer (engine/net), which returns at once and reports a watched
// video later. One instance lives for the whole run: the first PavlixSdk created registers itself
// and survives scene changes; a copy in a later scene destroys its own object.
//
// Level data: {"type": "PavlixSdk", "fields": {"appId": "...", "ad_chaping": "...",
// "ad_video_jili": "...", "ad_hengfu": "...", "ad_video_game_id": "...", "dev_name": "..."}}; the
// identifiers are configuration of the advertising networks of a platform that has them.
//
// At its first start it installs the glue (PavlixAdBackend) as the advertising layer's backend,
// unless a platform or a test installed one of its own, and ticks it each frame. The store pages
// come from data/Config/Store.json: "app_details_url" (followed by the package name),
// "developer_url" (followed by the developer id), "package_name" and "dev_name" (the component's
// `dev_name`, when set, wins); both addresses must be https. Without that file the store pages
// open nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/Engine.h"

namespace engine {
class Text;
}

namespace game {

class PavlixAdBackend;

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
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shows an interstitial advertisement when one is ready, else has one loaded; returns at once.
    void ShowInterstitial();
    // Opens the store's page of this game (app-details address and package name) or of the
    // publisher's games (developer-page address and developer id). Nothing when unconfigured.
    void RateApp();
    void OpenMoreGame();
    // The store's app-details page of `package` (a promoted game's); nothing when unconfigured.
    void OpenAppPage(std::string_view package);
    // Shows the publisher's quit panel.
    void OnQuitGame();
    void CloseMoreGame() {}
    void CloseQuitGame() {}

    // The glue this instance installed (null when the layer has another backend).
    PavlixAdBackend* Glue() const { return s_glue; }
    static bool IsAdInitDone() { return s_isAdInitDone; }

    // The store settings as read (empty when Store.json is missing or unusable).
    struct StoreSettings {
        std::string appDetailsUrl, developerUrl, packageName, devName;
    };
    static StoreSettings ReadStoreSettings(std::string_view file);
    // `value` written for the query part of an address: unreserved characters as they are, every
    // other byte as %XX.
    static std::string EscapeForUrl(std::string_view value);
    static constexpr std::string_view kStoreFile = "Config/Store.json";  // inside the data folder
    static constexpr float kFirstInterstitialDelay = 60.f;  // seconds of game time

    // ----- Set on the component -----
    std::string appId;             // application id of the display network
    std::string ad_chaping;        // ad unit id of the interstitial
    std::string ad_video_jili;     // ad unit id of the rewarded video
    std::string ad_hengfu;         // ad unit id of the banner
    std::string ad_video_game_id;  // game id of the video network
    std::string dev_name;          // the publisher's developer id on the app store
    std::shared_ptr<Prefab> moregameObj;  // the publisher's panels, instantiated once at start

private:
    Routine ArmInterstitials();
    static void Toast(const std::string& text);

    void ShowToastLine(const std::string& text);

    StoreSettings m_store;
    Ref<SceneObject> m_toastLine;  // the toast's engine-UI line, made at the first toast
    float m_toastUntil = 0.f;      // real time the line goes away
    static constexpr float kToastSeconds = 3.5f;  // a long toast, seconds of real time
    static constexpr int kToastOrder = 210;       // over every panel
    static inline Ref<PavlixSdk> s_instance;
    static inline std::string s_ad_video;
    static inline bool s_isAdInitDone = false;
    static inline PavlixAdBackend* s_glue = nullptr;
};

}  // namespace game
