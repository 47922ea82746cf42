#pragma once
// A level-script node that, when activated, raises "Var. A" or "Var. B" with equal chance through
// the dispatcher above it.

#include "game/core/NESController.h"
#include "game/foundation/Engine.h"

namespace game {

class GameFlowRandom : public Component {
public:
    // Finds the dispatcher at or above this object; none is logged.
    void Awake() override;
    // Action: a uniform draw in [0, 1]: "Var. A" at 0.5 or more, else "Var. B" (logged); nothing
    // without a dispatcher.
    void Activate();

    Ref<NESController> m_NESController;
};

}  // namespace game
