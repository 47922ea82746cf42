/*
 * Keeps a list of references to the city's slots, filled by Init, and answers three kinds of
 * request from it: a random free slot for a new site, a given slot by its uid, and the state of a
 * slot. Init has to run before the others can find anything. Occupation is kept on the slots
 * themselves, so this list needs no update when one is taken or freed.
 */
#include "game/city/CitySiteSlotsManager.h"

#include "game/city/MissionGraphicData.h"
#include "game/foundation/Log.h"

namespace game {

CitySiteSlotsManager::CitySiteSlotsManager() : m_Random(MissionGraphicData::ClockSeed()) {}

void CitySiteSlotsManager::Init(SceneObject* cityRoot) {
    m_MissionSlots.clear();
    availableSlots.clear();
    if (cityRoot == nullptr) return;
    for (Transform* child : cityRoot->GetTransform().Children())
        if (CitySiteSlot* slot = child->GetComponent<CitySiteSlot>()) m_MissionSlots.emplace_back(slot);
    availableSlots.reserve(m_MissionSlots.size());
}

CitySiteSlot* CitySiteSlotsManager::OccupySiteSlot(const std::string& slotName, int storyId,
                                                   CitySiteSlot::Type type) {
    availableSlots.clear();
    for (const Ref<CitySiteSlot>& ref : m_MissionSlots) {
        CitySiteSlot* slot = ref.Get();
        // A slot whose scene object is gone stays in the list as a null reference, so it is
        // skipped here rather than removed.
        if (slot == nullptr || slot->occupied() || slot->m_Type != type) continue;
        // With an empty name and story id 5, an unnamed slot enabled since 5 fits and one enabled
        // since 6 does not. OccupySpecialSlot passes 0, so with an empty name it passes over slots
        // left at the default of 1.
        const bool fits = slotName.empty() ? slot->m_SlotName.empty() && slot->m_EnableSinceStoryId <= storyId
                                           : slot->m_SlotName == slotName;
        if (fits) availableSlots.push_back(slot);
    }
    if (availableSlots.empty()) {
        Log::Error(E_LogGroup::Quill,
                   "CityMissionSlotManager: Can't find any free slot! Requested name: " + slotName);
        return nullptr;
    }
    // The index relies on Range leaving out its upper bound: with three candidates the call is
    // Range(0, 3) and the index must be 0, 1 or 2. The list is not empty here.
    CitySiteSlot* chosen =
        availableSlots[static_cast<size_t>(m_Random.Range(0, static_cast<int>(availableSlots.size())))];
    // The list holds plain pointers, which would not turn null if a slot's object went away, so
    // none are kept between calls.
    availableSlots.clear();
    chosen->OccupySlot();
    return chosen;
}

CitySiteSlot* CitySiteSlotsManager::ForceOccupySiteSlot(int uid) {
    for (const Ref<CitySiteSlot>& ref : m_MissionSlots) {
        CitySiteSlot* slot = ref.Get();
        if (slot == nullptr || slot->m_UID != uid) continue;
        slot->OccupySlot();
        return slot;
    }
    Log::Warning(E_LogGroup::Quill,
                 "CityMissionSlotManager: Can't find slot with UID: " + std::to_string(uid));
    return nullptr;
}

// Null is accepted, so a caller can hand back the result of a failed occupy call unchecked.
void CitySiteSlotsManager::FreeOccupiedSlot(CitySiteSlot* slot) {
    if (slot != nullptr) slot->FreeSlot();
}

std::optional<ICitySiteSlots::SlotState> CitySiteSlotsManager::FindSlot(int uid) const {
    for (const Ref<CitySiteSlot>& ref : m_MissionSlots)
        if (const CitySiteSlot* slot = ref.Get(); slot != nullptr && slot->m_UID == uid)
            return SlotState{slot->m_Type, slot->occupied()};
    return std::nullopt;
}

}  // namespace game
