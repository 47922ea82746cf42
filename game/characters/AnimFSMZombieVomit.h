#pragma once
// The vomiting zombie's machine: the normal one and the spit.

#include "game/characters/AnimFSM.h"

namespace game {

class AnimFSMZombieVomit : public AnimFSM {
public:
    using AnimFSM::AnimFSM;
    void Initialize() override;
};

}  // namespace game
