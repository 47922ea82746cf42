#pragma once
// The machine of most zombie kinds.

#include "game/characters/AnimFSM.h"

namespace game {

class AnimFSMZombieNormal : public AnimFSM {
public:
    using AnimFSM::AnimFSM;
    void Initialize() override;
};

}  // namespace game
