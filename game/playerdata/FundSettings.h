#pragma once
// The settings record of one fund pack (template "_Settings/_FundSettings").

#include "game/playerdata/E_FundID.h"
#include "game/playerdata/Settings.h"

namespace game {

class FundSettings : public Settings<E_FundID> {
public:
    // Price in gold or money of the packs paid with the game's currencies (0 for the others).
    int GoldCost = 0;
    int MoneyCost = 0;
    // What the pack grants.
    int AddGold = 0;
    int AddMoney = 0;
    bool ConvertGold = false;  // carried by the records; nothing reads it

    std::string GetSettingsClass() const override { return "fund"; }
};

}  // namespace game
