#pragma once
// The city map's touch input on the city object "City": drags move the map, taps pick a site. The
// controller locks and unlocks it while dialogs and screens are open. The drag and tap handling
// comes with the city map; what is here is the lock the screens drive.

#include "game/foundation/Engine.h"

namespace game {

class CityInput : public Component {
public:
    bool m_IsDragging = false;  // a drag of the map is under way
    bool m_Disabled = false;    // the map takes no drag or tap
    bool m_Touching = false;    // a finger is down on the map
};

}  // namespace game
