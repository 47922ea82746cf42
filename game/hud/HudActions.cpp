/*
 * Keeps the own-GUI action buttons and their engine-UI twins in step. Init looks up the first set,
 * registers its touch delegates and copies the second set from Hud, so Hud's Awake must have run
 * by then or the engine-UI buttons are left out. The option store's controls link the two:
 * StoreControlsOrigPositions writes the laid-out places into them, and UpdateControlsPosition
 * moves both layers to the places they give back. Touches go through static handlers straight to
 * the player's control states.
 */
#include "game/hud/HudActions.h"

#include "engine/ui/Button.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/combat/WeaponBase.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWidgets.h"

namespace game {
namespace {

PlayerControlStates* States() {
    ComponentPlayer* player = Player::Instance();
    return player != nullptr ? &player->Controls : nullptr;
}

// Any link of the chain may be missing: no player, no agent, no weapons component or nothing in
// hand. Each case gives null.
const WeaponBase* HeldWeapon() {
    const ComponentPlayer* player = Player::Instance();
    const AgentHuman* agent = player != nullptr ? player->Owner() : nullptr;
    const ComponentWeapons* weapons = agent != nullptr ? agent->GetComponent<ComponentWeapons>() : nullptr;
    return weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
}

template <class T>
void SetActive(const Ref<T>& ref, bool on) {
    // Acts only on a change, judged by the object's own active flag.
    if (T* live = ref.Get(); live != nullptr && live->Owner().ActiveSelf() != on) live->Owner().SetActive(on);
}

void HideButton(const Ref<GUIBase_Button>& button) {
    if (GUIBase_Button* live = button.Get()) HudWidgets::Show(live->Widget(), false, false);
}

// Own-GUI space (pixels, y down) and the screen (pixels, y up) mirror each other.
Vector2 Flip(Vector2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }

GUIBase_Widget* WidgetOf(const Ref<GUIBase_Button>& button) {
    GUIBase_Button* live = button.Get();
    return live != nullptr ? live->Widget() : nullptr;
}

// The own-GUI button wins when both exist, and its position is already in GUI space. Only the
// engine-UI fallback is flipped: on a screen 720 high, y = 100 becomes 620. With neither, OrigPos
// is left untouched.
void StoreHome(GuiOptions::ControlPos& control, const Ref<GUIBase_Button>& gui, const Ref<engine::Button>& view) {
    if (const GUIBase_Widget* widget = WidgetOf(gui)) {
        const Vector3 p = widget->GetTransform().Position();
        control.OrigPos = Vector2(p.x, p.y);
    } else if (const engine::Button* button = view.Get()) {
        control.OrigPos = Flip(HudWidgets::ScreenPosition(button->Owner()));
    }
}

void MoveTo(const GuiOptions::ControlPos& control, GUIBase_Widget* widget, const Ref<engine::Button>& view) {
    const Vector2 at = control.Positon();
    if (widget != nullptr) {
        const Vector3 now = widget->GetTransform().Position();
        // A widget already in place is not marked as modified. Its z is kept, as the control holds
        // only x and y.
        if (now.x != at.x || now.y != at.y) {
            widget->GetTransform().SetPosition({at.x, at.y, now.z});
            widget->SetModify();
        }
    }
    // Flip is its own inverse, so the call that turned screen into GUI space in StoreHome also
    // turns it back here.
    if (engine::Button* button = view.Get()) HudWidgets::PlaceAtScreen(&button->Owner(), Flip(at));
}

}  // namespace

// Has to run while the buttons stand at their laid-out places. After a move, the moved place would
// become the home and the player's offset would count twice: home 100 with offset 20 gives 120,
// then 140.
void HudActions::StoreControlsOrigPositions() {
    StoreHome(GuiOptions::FireUseButton, m_AttackButton, FireButton);
    StoreHome(GuiOptions::ReloadButton, m_ReloadButton, ReloadButton);
    StoreHome(GuiOptions::AimButton, m_AimButton, AimButton);
}

void HudActions::UpdateControlsPosition() {
    MoveTo(GuiOptions::FireUseButton, WidgetOf(m_AttackButton), FireButton);
    // The use button has no engine-UI twin here, so an empty Ref is passed and only the own-GUI
    // widget moves.
    MoveTo(GuiOptions::FireUseButton, WidgetOf(m_UseButton), Ref<engine::Button>());
    MoveTo(GuiOptions::ReloadButton, WidgetOf(m_ReloadButton), ReloadButton);
    MoveTo(GuiOptions::AimButton, WidgetOf(m_AimButton), AimButton);
}

void HudActions::AttackButtonBeginDelegate() {
    if (PlayerControlStates* states = States()) states->FireDownDelegate();
}

void HudActions::AttackButtonEndDelegate() {
    if (PlayerControlStates* states = States()) states->FireUpDelegate();
}

void HudActions::OnReloadButton() {
    if (PlayerControlStates* states = States()) states->ReloadDelegate();
}

void HudActions::UseButtonDelegate() {
    if (PlayerControlStates* states = States()) states->UseDelegate();
}

void HudActions::OnAimButton() {
    if (PlayerControlStates* states = States()) states->IronSightDelegate();
}

bool HudActions::ReloadHelps() {
    const WeaponBase* weapon = HeldWeapon();
    // With 30 spare rounds and a full magazine this is false, and with an empty magazine and no
    // spare rounds it is false too.
    return weapon != nullptr && weapon->WeaponAmmo() > 0 && !weapon->IsFullyLoaded();
}

void HudActions::Init() {
    GUIBase_Layout* layout = FindMainLayout();
    m_AimButton = HudWidgets::Button(layout, s_AimButtonName);
    m_AttackButton = HudWidgets::Button(layout, s_AttackButtonName);
    m_ReloadButton = HudWidgets::Button(layout, s_ReloadButtonName);
    m_UseButton = HudWidgets::Button(layout, s_UseButtonName);
    if (GUIBase_Button* b = m_AttackButton.Get()) {
        // The handlers are static, so the delegates capture nothing and do not depend on this
        // controller staying alive.
        b->RegisterTouchDelegate([] { AttackButtonBeginDelegate(); });
        b->RegisterReleaseDelegate([](bool) { AttackButtonEndDelegate(); });
    }
    if (GUIBase_Button* b = m_ReloadButton.Get()) b->RegisterTouchDelegate([] { OnReloadButton(); });
    if (GUIBase_Button* b = m_UseButton.Get()) b->RegisterTouchDelegate([] { UseButtonDelegate(); });
    if (GUIBase_Button* b = m_AimButton.Get()) b->RegisterTouchDelegate([] { OnAimButton(); });
    const Hud* hud = Hud::Instance();
    // Without a Hud the Refs are emptied, not left from an earlier Init.
    FireButton = hud != nullptr ? hud->FireButton : Ref<engine::Button>();
    AimButton = hud != nullptr ? hud->AimButton : Ref<engine::Button>();
    ReloadButton = hud != nullptr ? hud->ReloadButton : Ref<engine::Button>();
}

void HudActions::ShowWidgets(bool on) {
    if (on) HideButton(m_AttackButton);
    SetActive(FireButton, on);
    // These two own-GUI buttons are hidden whichever way `on` goes; only the engine-UI buttons
    // follow it.
    HideButton(m_ReloadButton);
    HideButton(m_AimButton);
    SetActive(ReloadButton, on);
    SetActive(AimButton, on);
}

void HudActions::LateUpdate(float /*deltaTime*/) {
    engine::Button* reload = ReloadButton.Get();
    if (reload == nullptr || HeldWeapon() == nullptr) return;  // without a weapon the button stays as it is
    const bool helps = ReloadHelps();
    if (reload->Enabled() != helps) reload->SetEnabled(helps);
}

}  // namespace game
