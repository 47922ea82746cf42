/*
 * Holds the actions the control schemes share: turning a stick into a world direction, stepping
 * through weapons, using a gadget and opening the in-game menu. Each one checks the singletons it
 * needs and does nothing, or returns a plain fallback, when one is absent. Weapon and gadget
 * choices leave through the delegates on PlayerControlStates.
 */
#include <cmath>

#include "game/characters/ComponentPlayer.h"
#include "game/characters/ComponentWeapons.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlStates.h"
#include "game/combat/WeaponBase.h"
#include "game/core/Game.h"
#include "game/gui/QVGuiManager.h"
#include "game/hud/GuiHUD.h"
#include "game/core/Mission.h"
#include "game/hud/GuiIngameMenu.h"

namespace game {
namespace {

constexpr float kMinStickLength = 0.00001f;
constexpr int kWeaponIdCount = static_cast<int>(E_WeaponID::Max);  // None 0 .. AlienGun 22

bool CanChangeTo(const ComponentWeapons& weapons, E_WeaponID id) {
    // The current weapon never qualifies, even with ammunition.
    if (id == weapons.CurrentWeapon) return false;
    const WeaponBase* weapon = weapons.GetWeapon(id);
    return weapon != nullptr && weapon->HasAnyAmmo();  // an unlimited reserve always has some
}

// Tries the identifiers from the current one in steps of `step` (+1 or -1), wrapping, until one
// qualifies or the current one comes round again.
void CycleWeapon(PlayerControlStates& states, int step) {
    ComponentPlayer* player = Player::Instance();
    if (player == nullptr || !player->CanChangeWeapon()) return;
    const ComponentWeapons* weapons = player->GetComponent<ComponentWeapons>();
    if (weapons == nullptr || weapons->GetCurrentWeapon() == nullptr) return;
    const int current = static_cast<int>(weapons->CurrentWeapon);
    // Adding the count keeps the left side of % from going negative. With 23 identifiers, stepping
    // by -1 from 1 visits 0, then 22, then 21; the loop ends without a change when it is back at
    // 1.
    for (int id = (current + step + kWeaponIdCount) % kWeaponIdCount; id != current;
         id = (id + step + kWeaponIdCount) % kWeaponIdCount) {
        const auto candidate = static_cast<E_WeaponID>(id);
        if (!CanChangeTo(*weapons, candidate)) continue;
        GuiHUD* hud = GuiHUD::Instance();
        // Checked before the delegate runs, so the weapon never changes without the HUD being
        // told.
        if (hud == nullptr) return;
        states.ChangeWeaponDelegate(candidate);
        hud->OnCurrentWeaponChanged(candidate);
        return;
    }
}

}  // namespace

Vector3 PlayerControlScheme::StickToWorld(PlayerControlStates& states, Vector2 stick) {
    Vector3 direction(stick.x, 0.f, stick.y);
    const float length = direction.Magnitude();
    // A stick at rest has no direction, and dividing by its length would not give a usable one.
    if (length < kMinStickLength) return Vector3::Zero();
    // The stick's strength is dropped here: (0, 0.5) and (0, 1) give the same unit vector, so the
    // caller has to take the force from elsewhere.
    direction = direction / length;
    Transform* temp = states._Temp.Get();
    const ComponentPlayer* player = Player::Instance();
    if (temp == nullptr || player == nullptr) return direction;
    // Only the yaw is copied, so looking up or down does not tilt the move off the ground plane.
    temp->SetEulerAngles({0.f, player->GetTransform().EulerAngles().y, 0.f});
    return temp->TransformDirection(direction);
}

void PlayerControlScheme::NextWeapon(PlayerControlStates& states) {
    CycleWeapon(states, +1);
}

void PlayerControlScheme::PrevWeapon(PlayerControlStates& states) {
    CycleWeapon(states, -1);
}

void PlayerControlScheme::UseGadgetOfSlot(PlayerControlStates& states, int slot) {
    const GuiHUD* hud = GuiHUD::Instance();
    if (hud == nullptr) return;
    const E_ItemID item = hud->ItemID(slot);
    // An empty slot reports None and triggers nothing.
    if (item != E_ItemID::None) states.UseGadgetDelegate(item);
}

void PlayerControlScheme::OpenIngameMenu(bool needMenu) {
    const Game* game = Game::Instance();
    // Without a Game object this test is passed over; with one, the menu opens only during play.
    if (game != nullptr && game->GameState() != E_GameState::Game) return;
    GuiHUD* hud = GuiHUD::Instance();
    if (hud == nullptr || hud->IsHidden()) return;
    // A running fade blocks the switch.
    if (const QVGuiManager* gui = QVGuiManager::Instance();
        gui != nullptr && gui->FadeState() != QVGuiManager::E_Fading::None)
        return;
    // With needMenu set, a menu that does not exist yet makes the request a no-op; otherwise the
    // HUD is asked regardless.
    if (needMenu && GuiIngameMenu::Instance() == nullptr) return;
    hud->SwitchToIngameMenu();
}

bool PlayerControlScheme::HudShown() {
    const GuiHUD* hud = GuiHUD::Instance();
    return hud != nullptr && !hud->IsHidden();
}

}  // namespace game
