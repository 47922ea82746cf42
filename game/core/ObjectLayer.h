#pragma once
// The physics layers the game casts against, found by name in the project settings at start-up, and
// the masks of one layer each. Every ray and sphere cast of the game takes its mask from
// ObjectLayerMask. Both tables read 0 until Setup() ran (the Loader calls it on its first frame;
// tests and tools that cast without the Loader call it themselves).

#include <cstdint>

namespace game {

class ObjectLayer {
public:
    // Layer indices 0..31; -1 for a name the project settings do not have.
    static inline int Default = 0;
    static inline int Enemy = 0;
    static inline int EnemyBox = 0;
    static inline int IgnoreBullets = 0;
    static inline int IgnorePlayer = 0;
    static inline int IgnoreRaycast = 0;
    static inline int Player = 0;

    // Fills this table and ObjectLayerMask from the layer names "Default", "Enemy", "EnemyBox",
    // "Ignore Bullets", "Ignore Player", "Ignore Raycast" and "Player", in this order. A name the
    // project settings lack is logged as an error; its mask is then 0, so casts meant for it hit
    // nothing instead of some unrelated layer.
    static void Setup();
};

// 1 << the layer of the same name in ObjectLayer (0 for a missing layer).
class ObjectLayerMask {
public:
    static inline int Default = 0;
    static inline int Enemy = 0;
    static inline int EnemyBox = 0;
    static inline int IgnoreBullets = 0;
    static inline int IgnorePlayer = 0;
    static inline int IgnoreRaycast = 0;
    static inline int Player = 0;
};

}  // namespace game
