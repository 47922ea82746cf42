#pragma once
// The slots of the city map (the CitySiteSlot components of the city root's direct children, in
// scene order) and the choice of a free one for a new site. Owned by the site manager, one per
// city visit; the slots themselves are scene objects and start free at each load of the city.

#include <optional>
#include <string>
#include <vector>

#include "game/city/CitySiteSlot.h"
#include "game/city/ICitySiteSlots.h"
#include "game/foundation/Engine.h"

namespace game {

class CitySiteSlotsManager final : public ICitySiteSlots {
public:
    // A story id that opens every unnamed slot of a type, whatever its m_EnableSinceStoryId.
    static constexpr int kAnyStoryId = 10000;

    // The slot choice is drawn from a source seeded from the wall clock (MissionGraphicData::
    // ClockSeed), so a fixed wall clock repeats the map.
    CitySiteSlotsManager();

    // Collects the slots of the root's direct children (none without a root).
    void Init(SceneObject* cityRoot);

    // A free slot of `type` chosen at random and marked occupied: with an empty name among the
    // unnamed slots open at `storyId`, else among the slots of exactly that name (the story id is
    // not looked at). None (logged) when no slot fits.
    CitySiteSlot* OccupySiteSlot(const std::string& slotName, int storyId, CitySiteSlot::Type type);
    // The first slot in scene order with that uid, marked occupied whatever its type or state;
    // none (a warning) when no slot has it.
    CitySiteSlot* ForceOccupySiteSlot(int uid);
    void FreeOccupiedSlot(CitySiteSlot* slot);

    CitySiteSlot* OccupyChopperSlot(const std::string& slotName) {
        return OccupySiteSlot(slotName, kAnyStoryId, CitySiteSlot::Type::ChopperMission);
    }
    CitySiteSlot* OccupyMoneySlot(const std::string& slotName) {
        return OccupySiteSlot(slotName, kAnyStoryId, CitySiteSlot::Type::Money);
    }
    CitySiteSlot* OccupySpecialSlot(const std::string& slotName) {
        return OccupySiteSlot(slotName, 0, CitySiteSlot::Type::Normal);
    }

    std::optional<SlotState> FindSlot(int uid) const override;

    // Every slot of the city in scene order (a slot whose object is gone reads as null).
    const std::vector<Ref<CitySiteSlot>>& slots() const { return m_MissionSlots; }
    // Restarts the slot choice from a seed.
    void SeedRandom(uint32_t seed) { m_Random.Seed(seed); }

private:
    std::vector<Ref<CitySiteSlot>> m_MissionSlots;
    std::vector<CitySiteSlot*> availableSlots;  // working list of one choice
    RandomGenerator m_Random;
};

}  // namespace game
