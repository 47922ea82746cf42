#pragma once
// The city's bottom bar under the engine-UI root (EUIManager::mainBottom): settings, casino, shop
// and loadout buttons. The screen stack hides it while a screen is in front of the map.
//
// A button whose screen the city does not have (no options panel, casino screen or loadout screen
// on the engine-UI root) is hidden when the bar starts: its operation would lock the map with
// nothing on screen to close.

#include "game/foundation/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class MainBottom : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<engine::Button> settingsBtn;
    Ref<engine::Button> casinoBtn;
    Ref<engine::Button> shopBtn;
    Ref<engine::Button> equipBtn;

    // Set when the component is created, cleared when it is destroyed and at every scene change (a
    // reloaded city has its own bar).
    static MainBottom* Instance();
    static void ClearInstance() { s_Instance = nullptr; }

    // Binds the four buttons.
    void Awake() override;
    // Hides the buttons whose screens are missing.
    void Start() override;
    void OnDestroy() override;

    // Activates or deactivates the bar's object.
    void Show(bool show);

    // The map suspended (CityManager::OnCityMapSuspend), then the options as the top bar's options
    // button opens them.
    void OnSettings();
    // CityManager::CasinoActivated, ShopActivated and EquipActivated.
    void OnCasinoBtn();
    void OnShopBtn();
    void OnEquipBtn();

private:
    static inline Ref<MainBottom> s_Instance;
};

}  // namespace game
