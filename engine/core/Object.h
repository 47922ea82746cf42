#pragma once
// Base of everything in a scene (scene objects and components): an instance id and a slot in the
// handle table, through which Ref<T> finds a live object or learns that it is gone.

#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole run, never reused; > 0.
    int InstanceId() const { return m_instanceId; }

    // True once Destroy() was asked for; the object stays usable until the end of the frame.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    uint32_t HandleIndex() const { return m_handleIndex; }
    uint32_t HandleGeneration() const { return m_handleGeneration; }

    // One slot of the handle table (engine-internal).
    struct HandleSlot {
        Object* object = nullptr;
        uint32_t generation = 1;  // 0 never matches, so a default Ref is always null
    };

    // The live object in a handle slot, or null when the generation no longer matches. Inline:
    // every Ref dereference comes here, many times a frame.
    static Object* Resolve(uint32_t index, uint32_t generation) {
        if (index >= s_slotCount) return nullptr;
        const HandleSlot& slot = s_slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    // Number of live objects (scene objects and components); for leak checks in tests.
    static int LiveCount();
    // Objects destroyed so far in the run: unchanged, every handle resolved since still resolves.
    static uint64_t DestroyedCount();

    // Engine-internal: Destroy() sets it.
    void MarkDestroyRequested() { m_destroyRequested = true; }

private:
    // The handle table's slots as Resolve reads them: kept by the constructor whenever the table
    // grows (the table itself lives in Object.cpp and is never freed).
    static const HandleSlot* s_slots;
    static uint32_t s_slotCount;

    int m_instanceId;
    uint32_t m_handleIndex;
    uint32_t m_handleGeneration;
    bool m_destroyRequested = false;
};

}  // namespace engine
