/*
 * Keeps a list of promoted games and shows or hides the panels that advertise them. Awake parses
 * the list from a text asset and looks up the sprites; Start then claims the shared instance and
 * hides the panels. Opening a game goes by its index in that list, through PavlixSdk, and is noted
 * in Preferences for the first few games. ShowLocalAd reads those notes to decide whether the
 * popup still appears.
 */
#include "game/online/MoreGames.h"

#include <utility>

#include "engine/data/TextAsset.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/online/PavlixSdk.h"

namespace game {
namespace {

// The strings are separate from the C++ names, so renaming a member does not change the name it is
// registered under.
const auto s_type = ComponentType<MoreGames>("MoreGames")
                        .Field("icon_sprite", &MoreGames::icon_sprite)
                        .Field("big_sprite", &MoreGames::big_sprite)
                        .Field("gameInfo", &MoreGames::gameInfo)
                        .Field("moreGameObj", &MoreGames::moreGameObj)
                        .Field("quitGameObj", &MoreGames::quitGameObj)
                        .Field("popAdObj", &MoreGames::popAdObj)
                        .Field("title", &MoreGames::title)
                        .Field("des", &MoreGames::des)
                        .Field("btn", &MoreGames::btn)
                        .Method("ClickUrl", &MoreGames::ClickUrl)
                        .Method("ClickSpecialUrl", &MoreGames::ClickSpecialUrl)
                        .Method("ShowLocalAd", &MoreGames::ShowLocalAd)
                        .Method("HideAllObjs", &MoreGames::HideAllObjs)
                        .Method("CloseQuitGame", &MoreGames::CloseQuitGame)
                        .Method("ClosePopAd", &MoreGames::ClosePopAd)
                        .Method("CloseApp", &MoreGames::CloseApp)
                        .Method("RateApp", &MoreGames::RateApp)
                        .Method("OpenMoreGames", &MoreGames::OpenMoreGames)
                        .Method("OpenMoreGamesFromQuit", &MoreGames::OpenMoreGamesFromQuit)
                        .Method("OpenQuitGame", &MoreGames::OpenQuitGame)
                        .Method("CloseMoreGames", &MoreGames::CloseMoreGames);

// Index 2 gives "url_2". ClickUrl writes under this key and ShowLocalAd reads it, so a changed
// format would lose the record of games already opened.
std::string UrlKey(int index) { return "url_" + std::to_string(index); }

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Reads three lines per game: title, package, description. The three result vectors always have
// equal length, so one index addresses the same game in each.
MoreGames::GameList MoreGames::ParseGameInfo(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets a text that ends in a newline yield one last empty line; an empty text likewise
    // yields a single empty line.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // Removes the carriage return of Windows line endings, which would otherwise stay in
        // titles and package names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    GameList games;
    if (lines.size() < 3) {
        for (const std::string& line : lines)
            if (!line.empty()) PlatformLog::Error("contents has error.");
        return games;
    }
    // Rounds up so that a partial last group has a slot. Three lines give (3 + 2) / 3 = 1 game; a
    // trailing newline makes four lines and 2 slots, and the empty second one is dropped below.
    const size_t gamesListed = (lines.size() + 2) / 3;
    games.titles.resize(gamesListed);
    games.packages.resize(gamesListed);
    games.descriptions.resize(gamesListed);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        const size_t game = i / 3;
        switch (i % 3) {
            case 0: games.titles[game] = line; break;
            case 1:
                // A line without "com." leaves the package empty. The game stays listed, but
                // ClickUrl opens nothing for it.
                if (line.find("com.") != std::string::npos) games.packages[game] = line;
                break;
            default: games.descriptions[game] = line; break;
        }
    }
    // A game is listed by its title: trailing entries without one are dropped.
    while (!games.titles.empty() && games.titles.back().empty()) {
        // All three lists shrink together to stay aligned. An untitled game in the middle keeps
        // its slot, so the indices after it do not shift.
        games.titles.pop_back();
        games.packages.pop_back();
        games.descriptions.pop_back();
    }
    return games;
}

MoreGames* MoreGames::Instance() { return s_instance.Get(); }

void MoreGames::Awake() {
    // A second copy, for example from reloading a scene, removes its whole object before it can
    // replace the shared game count.
    if (!s_instance.IsNull() && s_instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    SetGameInfo(gameInfo ? std::string_view(gameInfo->Text()) : std::string_view());
    // Each lookup result is appended as it comes, so positions match the order of the configured
    // names.
    for (const std::string& icon : icon_sprite) m_icons.push_back(engine::Sprite::Find(icon));
    for (const std::string& banner : big_sprite) m_banners.push_back(engine::Sprite::Find(banner));
}

void MoreGames::SetGameInfo(std::string_view text) {
    m_games = ParseGameInfo(text);
    s_count = static_cast<int>(m_games.titles.size());
}

void MoreGames::Start() {
    if (!s_instance.IsNull() && s_instance.Get() != this) return;
    s_instance = this;
    // Only an object without a parent is marked to survive scene loads.
    if (GetTransform().Parent() == nullptr) SceneManager::DontDestroyOnLoad(Owner());
    HideAllObjs();
}

void MoreGames::OnDestroy() {
    // Only the registered instance clears the shared state, so destroying a duplicate leaves the
    // live one usable.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
        s_count = 0;
    }
}

void MoreGames::ClickUrl(int index) {
    if (index < 0 || index >= static_cast<int>(m_games.packages.size()) || m_games.packages[index].empty()) {
        PlatformLog::Info("MoreGames::ClickUrl() ... game " + std::to_string(index) + " has no store page; nothing opens");
        return;
    }
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->OpenAppPage(m_games.packages[index]);
    // Stores index + 1, so game 0 is saved as 1 and differs from the default 0 that ShowLocalAd
    // reads for a game not yet opened.
    if (index < kRememberedGames) Preferences::SetInt(UrlKey(index), index + 1);
}

void MoreGames::ShowLocalAd() {
    bool allOpened = true;
    // One remembered slot still at 0 is enough to keep the popup coming; it stops once each slot
    // holds at least 1.
    for (int i = 0; i < kRememberedGames; ++i) allOpened = allOpened && Preferences::GetInt(UrlKey(i), 0) >= 1;
    if (allOpened || s_count == 0) return;
    SetActive(popAdObj, true);
    SetActive(moreGameObj, false);
    SetActive(quitGameObj, false);
}

void MoreGames::HideAllObjs() {
    SetActive(moreGameObj, false);
    SetActive(quitGameObj, false);
    SetActive(popAdObj, false);
}

void MoreGames::CloseQuitGame() { SetActive(quitGameObj, false); }
void MoreGames::ClosePopAd() { SetActive(popAdObj, false); }
void MoreGames::CloseApp() { Application::Quit(); }

void MoreGames::RateApp() {
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->RateApp();
}

void MoreGames::OpenMoreGames() {
    if (PavlixSdk* sdk = PavlixSdk::Instance()) sdk->OpenMoreGame();
}

// Like the getters below, accepts any index: one out of range gives null here, or an empty string
// for the texts.
std::shared_ptr<engine::Sprite> MoreGames::GetIcon(int index) const {
    return index >= 0 && index < static_cast<int>(m_icons.size()) ? m_icons[index] : nullptr;
}
std::shared_ptr<engine::Sprite> MoreGames::GetBanner(int index) const {
    return index >= 0 && index < static_cast<int>(m_banners.size()) ? m_banners[index] : nullptr;
}
std::string MoreGames::GetTitle(int index) const {
    return index >= 0 && index < static_cast<int>(m_games.titles.size()) ? m_games.titles[index] : std::string();
}
std::string MoreGames::GetDes(int index) const {
    return index >= 0 && index < static_cast<int>(m_games.descriptions.size()) ? m_games.descriptions[index]
                                                                                : std::string();
}

}  // namespace game
