#pragma once
// The list page of the publisher's games: one entry per game (children "Icon", "Title", "Des");
// entries past the list are hidden. An entry's or banner's object name carries its game's index
// ("Icon2", "Banner0"); a name without one, or an index past the list, opens nothing.

#include <optional>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class UISdkMoreGame : public Component {
public:
    // The index after `prefixLength` characters of `name`, when only digits follow.
    static std::optional<int> IndexInName(std::string_view name, size_t prefixLength);

    void Start() override;

    void ClickIconURL(std::string_view entryName);
    void ClickBannerURL(std::string_view bannerName);
    void OnBtnCloseClick();

    std::vector<Ref<SceneObject>> allIconObj;
    std::vector<Ref<SceneObject>> banners;
    std::vector<Ref<SceneObject>> dots;
    Ref<SceneObject> secondGame, thisGame;
    Ref<SceneObject> closeButton;
};

}  // namespace game
