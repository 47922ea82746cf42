#pragma once
// The city's loadout screen on the engine's UI layer, registered as "Equip" on the city's screen
// stack (EUIManager::equip): four weapon and four item slots, the strips of owned weapons and owned
// items, equip, unequip, shop and close buttons, and the four upgrade tiles (EquipContent). The
// loadout changes the record at once; closing the screen or leaving it for the shop saves it.

#include <string_view>

#include "game/gui/UIScreen.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class EquipContent;

class Equip : public UIScreen {
public:
    static constexpr std::string_view kScreenName = "Equip";

    // ----- Data (set in the scene) -----
    Ref<engine::Button> CloseBtn;
    Ref<game::EquipContent> EquipContent;

    // The first loadout screen made and still alive; null when none (cleared when it is destroyed,
    // so a reloaded city's screen takes its place).
    static Equip* Instance();

    void Awake() override;
    // From the second activation on: the strips rebuilt when the owned lists grew and refilled,
    // then the panel's refresh.
    void OnEnable() override;
    // Once: the shop service made, the close button bound, the strips filled with the owned
    // weapons and items, then the panel's refresh.
    void Start() override;
    void OnDestroy() override;

    // The first time registers as "Equip" on the city's screen stack; then shows "Equip".
    void Show() override;
    // The screen's close, then the player's record saved.
    void Close() override;

private:
    bool m_Started = false;
    static inline Ref<Equip> s_Instance;
};

}  // namespace game
