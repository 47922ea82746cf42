#pragma once
// The root of the HUD's views on the engine's UI layer (the canvas "Hud" of the mission's GUI
// scene), reached through Instance(). Its fields are set in the scene; the HUD's controllers read
// them and drive the views. The own-GUI layer (y down) and the engine's UI layer (y up) meet through
// ConvertToScreenPos.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "game/foundation/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CombatInfo;
class Crosshair;
class EUIComputer;
class Radar;
class Indicators;
class ReviveDialog;
class WeaponSelector;
class ContestButton;
class Message;

class Hud : public Component {
public:
    // ----- Data (set in the scene) -----
    Ref<SceneObject> Dpad;  // the move pad picture
    Ref<engine::Button> FireButton;
    Ref<engine::Button> AimButton;
    Ref<engine::Button> ReloadButton;
    Ref<engine::Button> PauseButton;
    Ref<engine::Text> MissionResult;  // the result line at the end of a mission
    Ref<game::Crosshair> Crosshair;
    Ref<game::Radar> Radar;
    Ref<game::Indicators> Indicators;      // health, money, counter, shields, repair
    Ref<game::ReviveDialog> ReviveDialog;  // the revive offer; unset: a dying player dies at once
    Ref<game::EUIComputer> Computer;       // the terminal message
    std::vector<Ref<SceneObject>> Tutorials;  // the tutorial hint overlays 1..4, by index
    Ref<game::WeaponSelector> WeaponSelector;  // the weapon slots and the held weapon's panel
    std::vector<Ref<game::ContestButton>> ContestButtons;  // the contest buttons 1..5, by index
    Ref<game::Message> Message;                // the objective line and the small objective
    Ref<game::CombatInfo> CombatInfo;          // torn-off body parts and the hit counter

    // Set when the component is created, cleared when it is destroyed.
    static Hud* Instance();

    // Sets Instance, binds the clicks of the reload, aim and pause buttons and puts a
    // FireButtonHandler on the fire button's object.
    void Awake() override;
    void OnDestroy() override;

    // ----- The buttons: each acts on the player's controls, and only while a player exists -----
    void AttackButtonBeginDelegate();  // fire down
    void AttackButtonEndDelegate();    // fire up
    void OnReloadButton();
    void OnAimButton();        // the iron sight
    void UseButtonDelegate();  // not bound in code; a button of the scene may call it
    void OnPause();            // the pause menu

    // The result line shows the localised text `id`, or `text` as it is.
    void SetMissionResultText(int id);
    void SetMissionResultText(const std::string& text);

    // Opens (true) or closes the revive offer, whose refusal runs `callback`; nothing without one.
    void ShowReviveDialog(bool show, std::function<void()> callback);
    // Whether the revive offer is open.
    bool ReviveDialogShown() const;

    // An own-GUI position (y growing downwards) on the engine's UI layer: mirrored about the world
    // y of the Hud's parent, (x, 2 p - y, z).
    Vector3 ConvertToScreenPos(Vector3 pos) const;

private:
    static inline Ref<Hud> s_Instance;
    std::vector<std::pair<Ref<engine::Button>, engine::EventToken>> m_Bindings;
};

// On the fire button's object: pressing starts firing, releasing stops it (through Hud::Instance()).
class HudFireButtonHandler : public Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace game
