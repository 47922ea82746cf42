#pragma once
// The sprites of the engine-UI screens and the HUD by name, from the sprite sheets loaded by
// resource path when the component is created:
//   level previews    "images/nahledy"
//   HUD               "images/gui_game"
//   weapons           "images/weapons_shop"
//   items             "images/items_shop", then "images/items2_shop" (one list)
//   dialog portraits  "images/t_dialogportraits", then the single sprite "images/fisher"
// A sheet that is missing is reported once, as a warning when loading (a scene may hold the manager
// before every sheet is shipped); its look-ups then give nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class EUISpriteManager : public Component {
public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    static constexpr std::string_view kLevelPreviewSheet = "images/nahledy";
    static constexpr std::string_view kHudSheet = "images/gui_game";
    static constexpr std::string_view kWeaponsSheet = "images/weapons_shop";
    static constexpr std::string_view kItemsSheet = "images/items_shop";
    static constexpr std::string_view kItems2Sheet = "images/items2_shop";
    static constexpr std::string_view kPortraitsSheet = "images/t_dialogportraits";
    static constexpr std::string_view kFisherSprite = "images/fisher";

    // Set when the component is created, cleared when it is destroyed.
    static EUISpriteManager* Instance();
    static void ClearInstance();

    // Loads the sheets.
    void Awake() override;
    void OnDestroy() override;

    // The first sprite of that list whose name is `name` (exact comparison); null when none.
    std::shared_ptr<engine::Sprite> GetWeaponSprite(std::string_view name) const;
    std::shared_ptr<engine::Sprite> GetItemSprite(std::string_view name) const;
    std::shared_ptr<engine::Sprite> GetLevelPreviewSprite(std::string_view name) const;
    std::shared_ptr<engine::Sprite> GetPortraitsSprite(std::string_view name) const;
    std::shared_ptr<engine::Sprite> GetHudSprite(std::string_view name) const;

    // ----- State (filled when created) -----
    SpriteList weaponsSprites;
    SpriteList itemsSprites;
    SpriteList levelPreviewSprites;
    SpriteList portraitsSprites;
    SpriteList hudSprites;

private:
    // Appends every sprite at `path` to `list`; a path without a sheet or image logs once.
    void LoadInto(SpriteList& list, std::string_view path) const;
};

}  // namespace game
