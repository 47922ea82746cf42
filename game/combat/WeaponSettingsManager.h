#pragma once
// The registry of the WeaponSettings records of the template "_Settings/_WeaponSettings", created on first
// use and kept for the run. Read by the weapons, the shop, the HUD and the mission dialogs.

#include <memory>
#include <string_view>

#include "game/playerdata/SettingsManager.h"
#include "game/combat/WeaponSettings.h"

namespace game {

class WeaponSettingsManager final : public SettingsManager<WeaponSettings, E_WeaponID> {
public:
    static constexpr std::string_view kResourcePath = "_Settings/_WeaponSettings";

    // The registry, made and initialised on first use (a missing template leaves it empty).
    static WeaponSettingsManager& Instance();
    static WeaponSettingsManager& GetInstance() { return Instance(); }
    // Drops the registry; the next Instance() loads the template again (tests).
    static void ResetInstance();

private:
    static std::unique_ptr<WeaponSettingsManager>& Slot();
};

}  // namespace game
