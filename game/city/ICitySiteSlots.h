#pragma once
// What the reader of saved offers asks of the map's slots: whether a slot uid exists, its type and
// whether a site stands on it. The site manager implements it over the city scene's slots.

#include <optional>

#include "game/city/CitySiteSlot.h"

namespace game {

class ICitySiteSlots {
public:
    struct SlotState {
        CitySiteSlot::Type type = CitySiteSlot::Type::Normal;
        bool occupied = false;
    };

    virtual ~ICitySiteSlots() = default;
    // The first slot in scene order with that uid; nothing when no slot has it.
    virtual std::optional<SlotState> FindSlot(int uid) const = 0;
};

}  // namespace game
