#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct HandleTable {
    std::vector<Object::HandleSlot> slots;
    std::vector<uint32_t> freeList;
    int nextInstanceId = 1;
    int live = 0;
    uint64_t destroyed = 0;
};

// Never destroyed: an object may be freed during the process's exit, after every static that
// was made after this table (a scene list made first, a resource cache, a host's own globals),
// and its destructor still clears its slot here.
HandleTable& Table() {
    static HandleTable* const table = new HandleTable;
    return *table;
}

}  // namespace

const Object::HandleSlot* Object::s_slots = nullptr;
uint32_t Object::s_slotCount = 0;

Object::Object() {
    HandleTable& t = Table();
    m_instanceId = t.nextInstanceId++;
    if (!t.freeList.empty()) {
        m_handleIndex = t.freeList.back();
        t.freeList.pop_back();
    } else {
        m_handleIndex = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        s_slots = t.slots.data();
        s_slotCount = static_cast<uint32_t>(t.slots.size());
    }
    HandleSlot& slot = t.slots[m_handleIndex];
    slot.object = this;
    m_handleGeneration = slot.generation;
    ++t.live;
}

Object::~Object() {
    HandleTable& t = Table();
    HandleSlot& slot = t.slots[m_handleIndex];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    t.freeList.push_back(m_handleIndex);
    --t.live;
    ++t.destroyed;
}

int Object::LiveCount() { return Table().live; }

uint64_t Object::DestroyedCount() { return Table().destroyed; }

}  // namespace engine
