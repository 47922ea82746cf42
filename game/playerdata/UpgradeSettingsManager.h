#pragma once
// The registry of the UpgradeSettings records of the template "_Settings/_UpgradesSettings", created on first
// use and kept for the run.

#include <memory>
#include <string_view>

#include "game/playerdata/SettingsManager.h"
#include "game/playerdata/UpgradeSettings.h"

namespace game {

class UpgradeSettingsManager final : public SettingsManager<UpgradeSettings, E_UpgradeID> {
public:
    static constexpr std::string_view kResourcePath = "_Settings/_UpgradesSettings";

    // The registry, made and initialised on first use (a missing template leaves it empty).
    static UpgradeSettingsManager& Instance();
    static UpgradeSettingsManager& GetInstance() { return Instance(); }
    // Drops the registry; the next Instance() loads the template again (tests).
    static void ResetInstance();

private:
    static std::unique_ptr<UpgradeSettingsManager>& Slot();
};

}  // namespace game
