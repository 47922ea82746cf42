/*
 * Walks the numbered offer records of the city document, rebuilds each as a CityMissionInfo and
 * passes it through a chain of checks that answers with the first reason against it. A record that
 * passes joins the result, and its slot uid joins a list local to the call, so later records are
 * judged against the earlier keepers as well as the live slots. No slot is occupied here;
 * CitySiteManager::Load places the offers afterwards.
 */
#include "game/city/CitySavedOffers.h"

#include <algorithm>

#include "game/city/ICitySiteSlots.h"
#include "game/city/MissionGraphicData.h"
#include "game/city/MissionManager.h"
#include "game/core/IDataFile.h"
#include "game/foundation/Log.h"

namespace game {

std::vector<CitySavedOffers::SavedOffer> CitySavedOffers::Read(const IDataFile& file, const MissionManager& manager,
                                                               const ICitySiteSlots& slots) {
    std::vector<SavedOffer> kept;
    std::vector<int> takenSlots;
    // The numbering must have no gaps: with Icon1_ and Icon3_ present but no Icon2_, reading ends
    // after the first.
    for (int n = 1;; ++n) {
        const std::string prefix = "Icon" + std::to_string(n) + "_";
        if (!file.KeyExists(prefix)) break;
        const int slotUid = file.GetInt(prefix, -1);
        auto offer = std::make_unique<CityMissionInfo>();
        offer->Load(file, prefix, manager);
        const std::string problem = Problem(*offer, slotUid, manager, slots, takenSlots, file, prefix);
        if (!problem.empty()) {
            Log::Error(E_LogGroup::Quill,
                         "CitySavedOffers::Read(): the saved offer '" + prefix + "' is dropped: " + problem);
            continue;
        }
        // Only a kept offer claims its slot, so a dropped record naming slot 7 leaves 7 open to a
        // later one.
        takenSlots.push_back(slotUid);
        kept.push_back({slotUid, std::move(offer)});
    }
    return kept;
}

std::string CitySavedOffers::Problem(const CityMissionInfo& offer, int slotUid, const MissionManager& manager,
                                     const ICitySiteSlots& slots, const std::vector<int>& takenSlots,
                                     const IDataFile& file, const std::string& prefix) {
    const MissionManager::MissionData* data = offer.missionData();
    // This check has to come first, because the ones below use both the data and its mission
    // without testing them again.
    if (data == nullptr || data->mission == nullptr)
        return "its template uid " + std::to_string(file.GetInt(prefix + "MissionUID", 0)) + " names no template";
    const MissionFlowData::Mission& mission = *data->mission;
    const MissionGraphicData* levels = manager.levelData();
    // A missing level table also gives a null level, so the return below covers the later use of
    // levels.
    const MissionGraphicData::Info* level = levels != nullptr ? levels->FindInfo(data->level) : nullptr;
    if (level == nullptr) return "its level '" + data->level + "' is not in the level table";
    if (!levels->LevelAllowed(data->level, mission.levels, mission.storyId))
        return "its level '" + data->level + "' is not a level of template " + std::to_string(mission.m_UID);
    const bool previewKnown = level->preview.empty()
                                  ? data->levelPreview.empty()
                                  : std::find(level->preview.begin(), level->preview.end(), data->levelPreview) !=
                                        level->preview.end();
    if (!previewKnown) return "its preview '" + data->levelPreview + "' is not a preview of level '" + data->level + "'";
    // CitySiteIcon builds a star's name from this number plus one, so 0 to 2 give star_1 to
    // star_3, while 3 would match no star.
    const int difficulty = static_cast<int>(data->difficulty);
    if (difficulty < 0 || difficulty > 2) return "its difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2";
    const std::optional<ICitySiteSlots::SlotState> slot = slots.FindSlot(slotUid);
    if (!slot) return "its slot " + std::to_string(slotUid) + " does not exist";
    if (slot->type != CitySiteSlot::Type::Normal) return "its slot " + std::to_string(slotUid) + " is not a mission slot";
    // Slots stay free while records are read, so two records naming slot 4 would both find it
    // unoccupied; the list catches the second.
    if (slot->occupied || std::find(takenSlots.begin(), takenSlots.end(), slotUid) != takenSlots.end())
        return "its slot " + std::to_string(slotUid) + " is taken";
    return {};
}

}  // namespace game
