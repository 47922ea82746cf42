#pragma once
// A tile of the loadout screen summarising one character upgrade line (ammunition, health, radar,
// automatic healing): its figure, its level and a mark when the line is complete. Pressing it opens
// the shop's character tab at the line's next upgrade.

#include "game/playerdata/ShopDataBridge.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class EquipItem : public Component {
public:
    enum class ItemType { AMMO = 0, HEALTH = 1, RADAR = 2, AUTOHEAL = 3 };

    // ----- Data (set in the scene) -----
    Ref<engine::Text> value;
    ItemType item = ItemType::AMMO;
    Ref<engine::Text> level;
    Ref<SceneObject> max;  // shown when the line is complete

    // ----- State -----
    ShopDataBridge::UpgradeInfo info;

    // The tile's button bound to OnClick.
    void Awake() override;
    // Each time the tile becomes active: UpdateItemInfo.
    void OnEnable() override;

    void UpdateItemInfo();
    // Nothing when the line is complete; else the shop's character tab at the next upgrade.
    void OnClick();
};

}  // namespace game
