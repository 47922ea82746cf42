#pragma once
// The dimming layer behind the publisher's panels: on while any of the three is open.

#include "game/foundation/Engine.h"

namespace game {

class PanelMask : public Component {
public:
    void Update() override;

    Ref<SceneObject> popad, moreGame, quitGame;  // the panels it watches
    Ref<SceneObject> mask;                       // the dimming layer
};

}  // namespace game
