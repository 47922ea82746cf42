#pragma once
// Two buttons on the city's screens that jump to the shop or to the loadout screen of the city's
// screen root (EUIManager::shop, EUIManager::equip).

#include "game/foundation/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class QuickButton : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Button> ShopButton;
    Ref<engine::Button> EquipButton;

    // Binds the buttons; the screen is looked up when a button is clicked.
    void Awake() override;

    static void ShowShop();
    // Through the city (CityManager::EquipActivated) when there is one.
    static void ShowEquip();
};

}  // namespace game
