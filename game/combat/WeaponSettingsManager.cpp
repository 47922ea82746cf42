/*
 * Keeps the one registry in a function-local static, so the slot exists whenever it is first asked
 * for.
 */
#include "game/combat/WeaponSettingsManager.h"

namespace game {

std::unique_ptr<WeaponSettingsManager>& WeaponSettingsManager::Slot() {
    static std::unique_ptr<WeaponSettingsManager> s_Instance;
    return s_Instance;
}

WeaponSettingsManager& WeaponSettingsManager::Instance() {
    return InstanceOf(Slot(), kResourcePath);
}

// References obtained from Instance() earlier dangle after this.
void WeaponSettingsManager::ResetInstance() {
    Slot().reset();
}

}  // namespace game
