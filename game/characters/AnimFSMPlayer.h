#pragma once
// The player's machine.

#include "game/characters/AnimFSM.h"

namespace game {

class AnimFSMPlayer : public AnimFSM {
public:
    using AnimFSM::AnimFSM;
    void Initialize() override;
};

}  // namespace game
