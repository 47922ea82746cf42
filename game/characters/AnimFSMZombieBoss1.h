#pragma once
// The bosses' machine: the vomiting zombie's without the grab contest.

#include "game/characters/AnimFSM.h"

namespace game {

class AnimFSMZombieBoss1 : public AnimFSM {
public:
    using AnimFSM::AnimFSM;
    void Initialize() override;
};

}  // namespace game
