#pragma once
// The pool of world-state properties shared by every agent's states, first in first out. It never
// frees a property: it grows to the largest number of properties that were back in it at one time.
// The free list is a ring of slots that only grows, so once the pool is warm, taking and returning
// properties (which the plan search does for every node) allocates nothing.

#include <memory>
#include <vector>

#include "game/ai/WorldStateProp.h"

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
    static uint32_t FreeCount();

private:
    // First in, first out over a ring of slots that doubles when full.
    class FreeRing {
    public:
        void Enqueue(std::unique_ptr<WorldStateProp> prop);
        std::unique_ptr<WorldStateProp> Dequeue();  // null when empty
        uint32_t Count() const { return m_count; }

    private:
        std::vector<std::unique_ptr<WorldStateProp>> m_slots;
        uint32_t m_head = 0;  // oldest
        uint32_t m_count = 0;
    };

    static std::unique_ptr<WorldStateProp> Take(E_PropKey key, E_PropType type);
    static FreeRing& Unused();
};

}  // namespace game
