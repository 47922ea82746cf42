#pragma once
// The pool of world-state properties shared by every agent's states. It never frees a property:
// it grows to the largest number of properties that were back in it at one time.

#include <memory>

#include "game/ai/WorldStateProp.h"
#include "game/foundation/Queue.h"

namespace game {

class WorldStatePropFactory {
public:
    // A pooled (or new) property with this key and value; `Time` is the level time now. The
    // value fields of other kinds are left as they were.
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, bool value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, int32_t value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, float value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, const Vector3& value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, AgentHuman* value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, E_EventTypes value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, E_CoverState value);
    static std::unique_ptr<WorldStateProp> Create(E_PropKey key, E_BodyPose value);
    // Key back to Count, then into the pool.
    static void Return(std::unique_ptr<WorldStateProp> prop);
    static uint32_t FreeCount() { return Unused().Count(); }

private:
    static std::unique_ptr<WorldStateProp> Take(E_PropKey key, E_PropType type);
    static Queue<std::unique_ptr<WorldStateProp>>& Unused();
};

}  // namespace game
