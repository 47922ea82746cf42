/*
 * Answers, from the agent's components and blackboard flags, whether it may fire or use a gadget
 * at this moment. The checks are const and look the components up afresh on each call, so a
 * missing component or an empty hand is met as null rather than assumed away.
 */
#include "game/characters/AgentHuman.h"
#include "game/characters/ComponentGadgets.h"
#include "game/characters/ComponentWeapons.h"
#include "game/combat/Item.h"
#include "game/combat/WeaponBase.h"
#include "game/playerdata/ItemSettings.h"

namespace game {

ComponentWeapons* AgentHuman::WeaponComponent() const {
    return GetComponent<ComponentWeapons>();
}

ComponentGadgets* AgentHuman::GadgetsComponent() const {
    return GetComponent<ComponentGadgets>();
}

WeaponBase* AgentHuman::CurrentWeapon() const {
    const ComponentWeapons* weapons = WeaponComponent();
    return weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
}

bool AgentHuman::CanFire() const {
    if (BlackBoard.BusyAction || BlackBoard.ActionPointOn) return false;
    const ComponentWeapons* weapons = WeaponComponent();
    // An agent without a weapons component is not held to the weapon checks below: the blackboard
    // flags alone decide.
    if (weapons == nullptr) return true;
    // Without a weapon in hand there is nothing to fire or aim with.
    const WeaponBase* weapon = weapons->GetCurrentWeapon();
    return weapon != nullptr && !weapon->IsBusy() && weapon->ClipAmmo() > 0;
}

bool AgentHuman::CanUseGadget(const Item* gadget) const {
    if (gadget == nullptr || !IsAlive() || BlackBoard.BusyAction || !gadget->IsAvailableForUse()) return false;
    const ItemSettings* settings = gadget->Settings();
    if (settings == nullptr || settings->ItemUse != E_ItemUse::Activate) return false;
    // Only thrown or placed gadgets wait for a busy weapon; other activated gadgets skip this
    // test, and an empty hand never blocks.
    if (settings->ItemBehaviour == E_ItemBehaviour::Throw || settings->ItemBehaviour == E_ItemBehaviour::Place) {
        const ComponentWeapons* weapons = WeaponComponent();
        const WeaponBase* weapon = weapons != nullptr ? weapons->GetCurrentWeapon() : nullptr;
        if (weapon != nullptr && weapon->IsBusy()) return false;
    }
    return true;
}

}  // namespace game
