#pragma once
// The registry of the ItemSettings records of the template "_Settings/_ItemSettings", created on first use
// and kept for the run.

#include <memory>
#include <string_view>

#include "game/playerdata/ItemSettings.h"
#include "game/playerdata/SettingsManager.h"

namespace game {

class ItemSettingsManager final : public SettingsManager<ItemSettings, E_ItemID> {
public:
    static constexpr std::string_view kResourcePath = "_Settings/_ItemSettings";

    // The registry, made and initialised on first use (a missing template leaves it empty).
    static ItemSettingsManager& Instance();
    static ItemSettingsManager& GetInstance() { return Instance(); }
    // Drops the registry; the next Instance() loads the template again (tests).
    static void ResetInstance();

private:
    static std::unique_ptr<ItemSettingsManager>& Slot();
};

}  // namespace game
