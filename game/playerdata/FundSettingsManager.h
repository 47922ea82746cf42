#pragma once
// The registry of the FundSettings records of the template "_Settings/_FundSettings", created on first use
// and kept for the run.

#include <memory>
#include <string_view>

#include "game/playerdata/FundSettings.h"
#include "game/playerdata/SettingsManager.h"

namespace game {

class FundSettingsManager final : public SettingsManager<FundSettings, E_FundID> {
public:
    static constexpr std::string_view kResourcePath = "_Settings/_FundSettings";

    // The registry, made and initialised on first use (a missing template leaves it empty).
    static FundSettingsManager& Instance();
    static FundSettingsManager& GetInstance() { return Instance(); }
    // Drops the registry; the next Instance() loads the template again (tests).
    static void ResetInstance();

private:
    static std::unique_ptr<FundSettingsManager>& Slot();
};

}  // namespace game
