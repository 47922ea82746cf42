#pragma once
// A level-script node that raises "OnActivate" through the dispatcher above it when activated.

#include "game/core/NESController.h"
#include "game/foundation/Engine.h"

namespace game {

class GameFlowNode : public Component {
public:
    // Finds the dispatcher at or above this object; none is logged.
    void Awake() override;
    // Action: raises "OnActivate"; nothing without a dispatcher.
    void Activate();

    Ref<NESController> m_NESController;
};

}  // namespace game
