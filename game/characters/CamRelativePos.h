#pragma once
// Keeps its object at a fixed offset from the main camera (after each frame); with
// m_HorizontalOnly the object keeps its own height. Nothing without a main camera.
//
// Level data: {"type": "CamRelativePos", "fields": {"m_Offset": [0, 0, 0], "m_HorizontalOnly": false}}.

#include "game/foundation/Engine.h"

namespace game {

class CamRelativePos : public Component {
public:
    void LateUpdate() override;

    Vector3 m_Offset;  // metres, world
    bool m_HorizontalOnly = false;
};

}  // namespace game
