#pragma once
// The publisher's promoted games and the panels that show them: the quit panel, the list page
// ("moreGameObj") and the house advertisement ("popAdObj"). One instance lives for the run (the
// first registers itself and outlives scene changes; a later copy destroys its own object).
//
// `gameInfo` lists the games, three lines each: the title, the store package name and the
// description. Empty lines count in the position. Each game keeps its own entry: a package line
// without "com." leaves that game without a page (empty) and moves no other game's entry, and a
// click on a game without a page opens nothing. A text of fewer than three lines logs
// "contents has error." for each non-empty line and lists no game.
//
// A click on a game's page is remembered under "url_<index>" (index + 1) for the first three games;
// once all three were opened, the house advertisement no longer shows.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Sprite;
class TextAsset;
class Text;
class Button;
}  // namespace engine

namespace game {

class MoreGames : public Component {
public:
    struct GameList {
        std::vector<std::string> titles, packages, descriptions;  // one entry per game
    };
    static GameList ParseGameInfo(std::string_view text);
    static constexpr int kRememberedGames = 3;  // "url_0" .. "url_2"

    static MoreGames* Instance();
    static int count() { return s_count; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClickUrl(int index);
    void ClickSpecialUrl(int index) { ClickUrl(index); }
    void ShowLocalAd();
    void HideAllObjs();
    void CloseQuitGame();
    void ClosePopAd();
    void CloseApp();
    void RateApp();
    void OpenMoreGames();
    void OpenMoreGamesFromQuit() { OpenMoreGames(); }
    void OpenQuitGame() { OpenMoreGames(); }
    void CloseMoreGames() {}

    std::shared_ptr<engine::Sprite> GetIcon(int index) const;
    std::shared_ptr<engine::Sprite> GetBanner(int index) const;
    std::string GetTitle(int index) const;
    std::string GetDes(int index) const;
    const GameList& Games() const { return m_games; }
    // Lists the games of `text` (what creation does with `gameInfo`).
    void SetGameInfo(std::string_view text);

    // ----- Set on the component -----
    std::vector<std::string> icon_sprite;  // small icons, one per game ("path" or "path#name")
    std::vector<std::string> big_sprite;   // large banners, one per game
    std::shared_ptr<engine::TextAsset> gameInfo;
    Ref<SceneObject> moreGameObj, quitGameObj, popAdObj;
    Ref<engine::Text> title, des;
    Ref<engine::Button> btn;

private:
    GameList m_games;
    std::vector<std::shared_ptr<engine::Sprite>> m_icons, m_banners;
    static inline Ref<MoreGames> s_instance;
    static inline int s_count = 0;
};

}  // namespace game
