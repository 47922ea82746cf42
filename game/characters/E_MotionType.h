#pragma once
// How an agent moves: its gait (also the motion kept on the blackboard, which the step sounds
// read) and its direction relative to its facing.

#include <cstdint>

namespace game {

enum class E_MotionType : int32_t {
    None = 0,
    Walk = 1,
    Run = 2,
    Attack = 3,
    Vomit = 4,
    Injury = 5,
    Knockdown = 6,
    Death = 7,
    AnimationDrive = 8,
    Obsolete = 9,
    ActionPoint = 10,
    Crawl = 11,
    Contest = 12,
    IronSight = 13,
};

enum class E_MoveType : int32_t { None = -1, Forward = 0, Backward = 1, StrafeLeft = 2, StrafeRight = 3 };

}  // namespace game
