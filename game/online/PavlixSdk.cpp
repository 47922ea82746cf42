/*
 * Installs the ad backend once, forwards ad requests to the engine's ad service, shows short texts
 * and builds store addresses. Awake registers the instance and reads the store settings, Start
 * creates the backend and Update ticks it. The ad service owns the backend while s_glue keeps a
 * plain pointer to it; OnDestroy clears the pointer and the init flag so that a later instance can
 * start again. The registration, the pointer and the flag are static, so copies of the component
 * share them and must check that they are the registered one.
 */
#include "game/online/PavlixSdk.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/data/DataPath.h"
#include "engine/data/JsonFile.h"
#include "engine/net/AdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/PavlixAdBackend.h"
#include "game/online/QuitGameNormal.h"

namespace game {
namespace {

const auto s_type = ComponentType<PavlixSdk>("PavlixSdk")
                        .Field("appId", &PavlixSdk::appId)
                        .Field("ad_chaping", &PavlixSdk::ad_chaping)
                        .Field("ad_video_jili", &PavlixSdk::ad_video_jili)
                        .Field("ad_hengfu", &PavlixSdk::ad_hengfu)
                        .Field("ad_video_game_id", &PavlixSdk::ad_video_game_id)
                        .Field("dev_name", &PavlixSdk::dev_name)
                        .Field("moregameObj", &PavlixSdk::moregameObj);

}  // namespace

// An instance may be found here before its own Awake has run; Awake then sees itself registered
// and carries on. Objects already due for destruction are skipped, so a rejected copy does not
// take the place.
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
    // A copy leaves before the lines below, so its ids do not replace the static rewarded video
    // id.
    if (!s_instance.IsNull() && s_instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    s_instance = this;
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
    s_ad_video = ad_video_jili;
    m_store = ReadStoreSettings(kStoreFile);
    if (!dev_name.empty()) m_store.devName = dev_name;
}

void PavlixSdk::Start() {
    if (s_instance.Get() != this || s_isAdInitDone) return;
    s_isAdInitDone = true;
    // Comes before the backend test, so the panels are created whichever backend is in use.
    if (moregameObj) Instantiate(*moregameObj);
    // A backend a platform or a test installed stays; the glue takes only the default's place.
    if (dynamic_cast<engine::NullAdBackend*>(&engine::AdService::Backend()) == nullptr) return;
    auto glue = std::make_unique<PavlixAdBackend>(
        PavlixAdSettings{.appId = appId, .ad_chaping = ad_chaping, .ad_video = s_ad_video,
                         .ad_video_game_id = ad_video_game_id},
        &PavlixSdk::Toast);
    s_glue = glue.get();
    engine::AdService::SetBackend(std::move(glue));
    if (engine::AdNetworks::Display().IsConfigured()) StartRoutine(ArmInterstitials(), "ArmInterstitials");
}

Routine PavlixSdk::ArmInterstitials() {
    co_await engine::WaitSeconds(kFirstInterstitialDelay);
    if (s_glue != nullptr) s_glue->ArmInterstitialLoads();
}

void PavlixSdk::Update() {
    if (s_instance.Get() != this) return;
    if (s_glue != nullptr) s_glue->Tick();
    // Measured in real time, so the line goes away even while game time is stopped.
    if (SceneObject* toast = m_toastLine.Get())
        if (toast->ActiveSelf() && Time::RealtimeSinceStartup() >= m_toastUntil) toast->SetActive(false);
}

void PavlixSdk::OnDestroy() {
    if (s_instance.Get() != this) return;
    PlatformLog::Info("PavlixSdk ... destroyed");
    s_instance = nullptr;
    // Removed only if this glue is still the one installed, so a backend set since then stays in
    // place.
    if (s_glue != nullptr && &engine::AdService::Backend() == s_glue) engine::AdService::SetBackend(nullptr);
    s_glue = nullptr;
    s_isAdInitDone = false;
}

void PavlixSdk::ShowInterstitial() {
    engine::AdService::ShowInterstitial();
}

void PavlixSdk::Toast(const std::string& text) {
    PlatformLog::Info("PavlixSdk toast ... " + text);
    if (PavlixSdk* sdk = s_instance.Get()) sdk->ShowToastLine(text);
}

// The first call builds three nested objects, Toast, Line and Text, under this component's object,
// so they stay with it across scenes; later calls reuse them and change the text. A new toast
// replaces the one on screen and restarts the clock: toasts at 10 s and 12 s leave the line up
// until 15.5 s.
void PavlixSdk::ShowToastLine(const std::string& text) {
    if (m_toastLine.IsNull()) {
        SceneObject& root = SceneObject::Create("Toast");
        root.GetTransform().SetParent(&GetTransform());
        root.AddComponent<engine::RectTransform>();
        engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
        canvas.referenceResolution = {1280.f, 720.f};
        canvas.matchWidthOrHeight = 0.5f;
        canvas.sortingOrder = kToastOrder;
        SceneObject& plate = SceneObject::Create("Line");
        plate.GetTransform().SetParent(&root.GetTransform());
        engine::RectTransform& rect = plate.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.f};
        rect.anchoredPosition = {0.f, 120.f};
        rect.sizeDelta = {760.f, 56.f};
        plate.AddComponent<engine::Image>().color = Color(0.1f, 0.1f, 0.12f, 0.85f);
        SceneObject& caption = SceneObject::Create("Text");
        caption.GetTransform().SetParent(&plate.GetTransform());
        engine::RectTransform& captionRect = caption.AddComponent<engine::RectTransform>();
        captionRect.sizeDelta = {740.f, 56.f};
        engine::Text& line = caption.AddComponent<engine::Text>();
        line.SetFontSize(26);
        line.alignment = engine::TextAnchor::MiddleCenter;
        m_toastLine = &root;
    }
    SceneObject& root = *m_toastLine.Get();
    root.SetActive(true);
    // Child 0 of Toast is Line and child 0 of Line is Text, so this lookup depends on the
    // hierarchy built above.
    if (auto* line = root.GetTransform().Children()[0]->Children()[0]->Owner().GetComponent<engine::Text>())
        line->SetText(text);
    m_toastUntil = Time::RealtimeSinceStartup() + kToastSeconds;
}

void PavlixSdk::RateApp() { OpenAppPage(m_store.packageName); }

// ReadStoreSettings leaves a field empty when it cannot be used, so this test keeps an incomplete
// address from being opened.
void PavlixSdk::OpenAppPage(std::string_view package) {
    if (m_store.appDetailsUrl.empty() || package.empty()) return;
    Application::OpenURL(m_store.appDetailsUrl + EscapeForUrl(package));
}

void PavlixSdk::OnQuitGame() {
    if (QuitGameNormal* panels = QuitGameNormal::Instance()) panels->ShowUI();
}

void PavlixSdk::OpenMoreGame() {
    if (m_store.developerUrl.empty() || m_store.devName.empty()) return;
    Application::OpenURL(m_store.developerUrl + EscapeForUrl(m_store.devName));
}

// Works byte by byte: the high four bits pick the first hex digit and the low four the second. A
// space, 0x20, becomes %20, and the two UTF-8 bytes of é, C3 A9, become %C3%A9. A name such as
// com.example.game passes unchanged.
std::string PavlixSdk::EscapeForUrl(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // Where char is signed, a byte of 0x80 or more would be negative and the shift below would
        // index outside kHex.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '.' || u == '_' || u == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// Keys are read one by one, so a bad one empties its own field and leaves the others usable. A
// missing or broken file gives four empty strings.
PavlixSdk::StoreSettings PavlixSdk::ReadStoreSettings(std::string_view file) {
    StoreSettings store;
    // A data folder without store settings (a test level's) is not an error: no store page opens.
    const std::optional<std::string> text =
        engine::DataPath::Exists(file) ? engine::DataPath::ReadText(file) : std::nullopt;
    if (!text) {
        PlatformLog::Warning("PavlixSdk::ReadStoreSettings() ... " + std::string(file) +
                             " cannot be read; the store pages open nothing");
        return store;
    }
    nlohmann::json doc;
    std::string error;
    if (!engine::JsonFile::Parse(*text, doc, error) || !doc.is_object()) {
        PlatformLog::Error("PavlixSdk::ReadStoreSettings() ... " + std::string(file) + " is not a JSON object (" +
                           error + "); the store pages open nothing");
        return store;
    }
    auto read = [&](const char* key, bool address) {
        const auto found = doc.find(key);
        if (found == doc.end() || !found->is_string()) {
            PlatformLog::Error("PavlixSdk::ReadStoreSettings() ... " + std::string(file) + " has no text \"" + key +
                               "\"; that store page opens nothing");
            return std::string();
        }
        std::string value = found->get<std::string>();
        if (address && !value.starts_with("https://")) {
            PlatformLog::Error("PavlixSdk::ReadStoreSettings() ... \"" + std::string(key) + "\" in " + std::string(file) +
                               " is not an https address; that store page opens nothing");
            return std::string();
        }
        return value;
    };
    store.appDetailsUrl = read("app_details_url", true);
    store.developerUrl = read("developer_url", true);
    store.packageName = read("package_name", false);
    store.devName = read("dev_name", false);
    return store;
}

}  // namespace game
