#pragma once
// A place on the city map where a site may stand: a component on a marker object of the city
// scene, set by the designers. The site manager occupies and frees slots as it places and removes
// sites; occupation is not saved.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class CitySiteSlot : public Component {
public:
    enum class Type : int32_t {
        Normal = 0,          // mission sites
        Money = 1,           // money sites
        ChopperMission = 2,  // the helicopter's landing places
    };

    Vector3 GetPos() const;
    void OccupySlot() { m_Occupied = true; }
    void FreeSlot() { m_Occupied = false; }
    bool occupied() const { return m_Occupied; }

    Type m_Type = Type::Normal;
    int m_EnableSinceStoryId = 1;  // first story id from which an unnamed slot may be used
    std::string m_SlotName;        // a named slot is used only when a template asks for it
    int m_UID = -1;                // the slot's identity in the city document
    bool m_Occupied = false;
};

}  // namespace game
