#pragma once
// Reads the offers saved in the city document ("Icon" + n + "_" holds the slot uid, the offer's
// keys follow under the same prefix) and keeps only those that can be placed and played. The
// document may be damaged or come from a cloud restore, so every value is checked before it can
// reach a level load, a picture path, a text look-up or a slot:
//   - the template uid names a template;
//   - the level is in the level table and allowed for the template (named in its level list, or,
//     for a template without one, open at the template's story id);
//   - the preview is one of that level's previews (empty only for a level without previews);
//   - the difficulty is Easy, Normal or Hard;
//   - the slot exists, is a Normal slot, is free and is not named by an earlier saved offer.
// A dropped offer is logged with its key and the reason; the rest load.

#include <memory>
#include <string>
#include <vector>

#include "game/city/CityMissionInfo.h"

namespace game {

class ICitySiteSlots;
class IDataFile;
class MissionManager;

class CitySavedOffers {
public:
    struct SavedOffer {
        int slotUid = -1;
        std::unique_ptr<CityMissionInfo> offer;
    };

    // The sound offers in saved order, for n = 1, 2, ... while "Icon" + n + "_" exists.
    static std::vector<SavedOffer> Read(const IDataFile& file, const MissionManager& manager,
                                        const ICitySiteSlots& slots);

    // Why the offer under `prefix` on `slotUid` cannot be placed; empty when it can.
    // `takenSlots` are the slots of the offers kept before it.
    static std::string Problem(const CityMissionInfo& offer, int slotUid, const MissionManager& manager,
                               const ICitySiteSlots& slots, const std::vector<int>& takenSlots,
                               const IDataFile& file, const std::string& prefix);
};

}  // namespace game
