/*
 * Keeps typed values by key in one of two storage modes, told apart by m_Arena. Without an arena
 * the state is pooled: each filled slot owns a property from WorldStatePropFactory and must give
 * it back. With one it is flat: bools live in the masks alone, and other values lie in the arena,
 * where several states may point at the same one. The masks m_Set, m_Bools and m_BoolValues say
 * what is set, and they must be asked before a slot is read, since a flat slot can hold an
 * outdated pointer.
 */
#include "game/ai/WorldState.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/core/PlatformLog.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

// The overloads write the type tag and its matching field together and leave the other value
// fields as they were, so a reader must check PropType first.
void Assign(WorldStateProp& prop, int32_t value) {
    prop.PropType = E_PropType::Int;
    prop.Int = value;
}
void Assign(WorldStateProp& prop, float value) {
    prop.PropType = E_PropType::Float;
    prop.Float = value;
}
void Assign(WorldStateProp& prop, const Vector3& value) {
    prop.PropType = E_PropType::Vector;
    prop.Vector = value;
}
void Assign(WorldStateProp& prop, AgentHuman* value) {
    prop.PropType = E_PropType::Agent;
    prop.Agent = value;
}
void Assign(WorldStateProp& prop, E_EventTypes value) {
    prop.PropType = E_PropType::Event;
    prop.Event = value;
}
void Assign(WorldStateProp& prop, E_CoverState value) {
    prop.PropType = E_PropType::CoverState;
    prop.CoverState = value;
}
void Assign(WorldStateProp& prop, E_BodyPose value) {
    prop.PropType = E_PropType::BodyPose;
    prop.BodyPose = value;
}

// Visits every key of the mask, lowest first.
template <class F>
void ForEachKey(uint32_t keys, F&& visit) {
    // keys & (keys - 1) clears the lowest set bit: 0b10100 visits slot 2, leaves 0b10000, visits
    // slot 4 and ends. An empty mask visits nothing.
    for (; keys != 0; keys &= keys - 1) visit(static_cast<size_t>(std::countr_zero(keys)));
}

}  // namespace

// Built once, on the first call, and then only read, so the references stay valid and must not go
// back to the pool. The key indexes the table unchecked and has to be valid.
const WorldStateProp& WorldState::SharedBool(E_PropKey key, bool value) {
    static const auto table = [] {
        std::array<std::array<WorldStateProp, 2>, Size> values{};
        for (int key = 0; key < Size; ++key)
            for (int v = 0; v < 2; ++v) {
                WorldStateProp& prop = values[static_cast<size_t>(key)][static_cast<size_t>(v)];
                prop.PropKey = static_cast<E_PropKey>(key);
                prop.PropType = E_PropType::Bool;
                prop.Bool = v != 0;
            }
        return values;
    }();
    return table[static_cast<size_t>(key)][value ? 1 : 0];
}

WorldStateProp* WorldStateArena::Take() {
    // Each chunk is its own allocation, so pointers handed out earlier stay valid when the vector
    // grows. With m_Used equal to kChunk, a second chunk is needed and its element 0 is given out.
    if (m_Used == m_Chunks.size() * kChunk) m_Chunks.push_back(std::make_unique<std::array<WorldStateProp, kChunk>>());
    WorldStateProp* prop = &(*m_Chunks[m_Used / kChunk])[m_Used % kChunk];
    ++m_Used;
    return prop;
}

bool WorldStateArena::Holds(const WorldStateProp* prop) const {
    // std::less orders pointers into unrelated arrays reliably, which the built-in comparison does
    // not promise.
    const std::less<const WorldStateProp*> before;
    for (size_t chunk = 0; chunk < m_Chunks.size() && chunk * kChunk < m_Used; ++chunk) {
        const WorldStateProp* first = m_Chunks[chunk]->data();
        // The last chunk counts only up to m_Used: with kChunk + 3 taken, chunk 1 has 3 valid
        // entries.
        const size_t used = std::min(kChunk, m_Used - chunk * kChunk);
        if (!before(prop, first) && before(prop, first + used)) return true;
    }
    return false;
}

WorldState::~WorldState() {
    // A flat state owns none of its values; they belong to the arena and stay there for other
    // states.
    if (m_Arena == nullptr) Reset();
}

// Takes ownership of the property, for pooled states only. With an invalid key it goes straight
// back to the pool; otherwise the slot's former property goes back first.
void WorldState::Store(E_PropKey key, std::unique_ptr<WorldStateProp> prop) {
    if (!ValidKey(key)) {
        WorldStatePropFactory::Return(std::move(prop));
        return;
    }
    const size_t slot = static_cast<size_t>(key);
    // A pooled state's slots hold properties it took from the pool as writable objects.
    if (const WorldStateProp* old = WorldStateProperties[slot])
        WorldStatePropFactory::Return(std::unique_ptr<WorldStateProp>(const_cast<WorldStateProp*>(old)));
    Point(key, prop.release());
}

// Sets the slot and its mask bits together, without releasing what the slot held. A true bool at
// key 3 sets bit 8 in all three masks; a float put there later leaves it in m_Set only. So
// m_BoolValues has no bit outside m_Bools, and m_Bools none outside m_Set.
void WorldState::Point(E_PropKey key, const WorldStateProp* prop) {
    const uint32_t bit = KeyBit(key);
    WorldStateProperties[static_cast<size_t>(key)] = prop;
    m_Set |= bit;
    if (prop->PropType == E_PropType::Bool) {
        m_Bools |= bit;
        if (prop->Bool)
            m_BoolValues |= bit;
        else
            m_BoolValues &= ~bit;
    } else {
        m_Bools &= ~bit;
        m_BoolValues &= ~bit;
    }
}

void WorldState::StoreBool(E_PropKey key, bool value) {
    if (m_Arena == nullptr) Store(key, WorldStatePropFactory::Create(key, value));
}

template <class V>
void WorldState::SetValue(E_PropKey key, const V& value) {
    if (m_Arena == nullptr) {
        Store(key, WorldStatePropFactory::Create(key, value));
        return;
    }
    if (!ValidKey(key)) return;
    // A new arena entry is taken instead of overwriting the old one, because other states may
    // share that one.
    WorldStateProp* prop = m_Arena->Take();
    prop->PropKey = key;
    prop->Time = 0.f;
    Assign(*prop, value);
    Point(key, prop);
}

// The template body is visible only here, so each value type needs its line, along with an Assign
// overload and a factory Create that accepts it.
template void WorldState::SetValue(E_PropKey, const int32_t&);
template void WorldState::SetValue(E_PropKey, const float&);
template void WorldState::SetValue(E_PropKey, const Vector3&);
template void WorldState::SetValue(E_PropKey, AgentHuman* const&);
template void WorldState::SetValue(E_PropKey, const E_EventTypes&);
template void WorldState::SetValue(E_PropKey, const E_CoverState&);
template void WorldState::SetValue(E_PropKey, const E_BodyPose&);

void WorldState::SetWSProperty(const WorldStateProp* other) {
    if (other == nullptr) return;
    if (m_Arena != nullptr && other->PropType != E_PropType::Invalid) {
        if (!ValidKey(other->PropKey)) return;
        if (other->PropType == E_PropType::Bool) return SetFlatBool(KeyBit(other->PropKey), other->Bool);
        // A value of this arena never changes, so the slot shares it; any other is copied in.
        if (m_Arena->Holds(other)) return Point(other->PropKey, other);
        WorldStateProp* prop = m_Arena->Take();
        *prop = *other;
        prop->Time = 0.f;
        return Point(other->PropKey, prop);
    }
    // The values are copied before the slot's old property (possibly `other` itself) goes back.
    const WorldStateProp value = *other;
    // An Invalid property ends up at the error below in both modes and leaves the slot as it was.
    switch (value.PropType) {
        case E_PropType::Bool:
            return SetWSProperty(value.PropKey, value.Bool);
        case E_PropType::Int:
            return SetWSProperty(value.PropKey, value.Int);
        case E_PropType::Float:
            return SetWSProperty(value.PropKey, value.Float);
        case E_PropType::Vector:
            return SetWSProperty(value.PropKey, value.Vector);
        case E_PropType::Agent:
            return Store(value.PropKey, [&] {
                auto prop = WorldStatePropFactory::Create(value.PropKey, static_cast<AgentHuman*>(nullptr));
                prop->Agent = value.Agent;  // keeps a destroyed agent's identity
                return prop;
            }());
        case E_PropType::Event:
            return SetWSProperty(value.PropKey, value.Event);
        case E_PropType::CoverState:
            return SetWSProperty(value.PropKey, value.CoverState);
        case E_PropType::BodyPose:
            return SetWSProperty(value.PropKey, value.BodyPose);
        case E_PropType::Invalid:
            break;
    }
    engine::PlatformLog::Error("error in SetWSProperty " + std::string(NameOf(value.PropKey)));
}

// Merges the given keys into this state and leaves its others alone. They must be set in the other
// state, since the flat path marks them as set without looking.
void WorldState::CopyProperties(const WorldState& other, uint32_t keys) {
    if (m_Arena == nullptr) {
        ForEachKey(keys, [&](size_t slot) { SetWSProperty(other.GetWSProperty(static_cast<E_PropKey>(slot))); });
        return;
    }
    // Flat: bools are copied through the masks alone; between states of one arena the other
    // values' slots are shared as they are, values from elsewhere are copied in.
    const uint32_t copied = m_Arena == other.m_Arena ? keys : keys & other.m_Bools;
    ForEachKey(copied & ~other.m_Bools,
               [&](size_t slot) { WorldStateProperties[slot] = other.WorldStateProperties[slot]; });
    m_Set |= copied;
    // Copied keys take the other state's bits, the rest keep their own: with copied 0b0110, own
    // bools 0b0101 and the other's 0b0010, the result is 0b0011.
    m_Bools = (m_Bools & ~copied) | (other.m_Bools & copied);
    m_BoolValues = (m_BoolValues & ~copied) | (other.m_BoolValues & copied);
    // What remains are non-bool values from another arena or from a pooled state; within one arena
    // this mask is empty.
    ForEachKey(keys & ~copied, [&](size_t slot) { SetWSProperty(other.GetWSProperty(static_cast<E_PropKey>(slot))); });
}

void WorldState::ResetWSProperty(E_PropKey key) {
    if (!ValidKey(key)) return;
    const size_t slot = static_cast<size_t>(key);
    const WorldStateProp* prop = GetWSProperty(key);
    if (prop == nullptr) return;
    // A pooled slot must become null, or the next Store would return the same property twice. A
    // flat slot may keep its pointer, as clearing the mask bits is enough.
    if (m_Arena == nullptr) {
        WorldStatePropFactory::Return(std::unique_ptr<WorldStateProp>(const_cast<WorldStateProp*>(prop)));
        WorldStateProperties[slot] = nullptr;
    }
    const uint32_t bit = KeyBit(key);
    m_Set &= ~bit;
    m_Bools &= ~bit;
    m_BoolValues &= ~bit;
}

void WorldState::ReturnProperties() {
    ForEachKey(m_Set, [&](size_t slot) {
        WorldStatePropFactory::Return(
            std::unique_ptr<WorldStateProp>(const_cast<WorldStateProp*>(WorldStateProperties[slot])));
        WorldStateProperties[slot] = nullptr;
    });
    m_Set = m_Bools = m_BoolValues = 0;
}

void WorldState::CopyAll(const WorldState& other) {
    if (m_Arena != nullptr && m_Arena == other.m_Arena) {
        // Within one arena, copying pointers and masks is enough. The masks are replaced, not
        // merged, so keys the other state lacks are gone here even though their slots still point
        // somewhere.
        ForEachKey(other.m_Set & ~other.m_Bools,
                   [&](size_t slot) { WorldStateProperties[slot] = other.WorldStateProperties[slot]; });
        m_Set = other.m_Set;
        m_Bools = other.m_Bools;
        m_BoolValues = other.m_BoolValues;
        return;
    }
    Reset();
    if (other.m_Set != 0) CopyProperties(other, other.m_Set);
}

// Returns a mask of the differing keys: if keys 2 and 5 are compared and only 5 differs, it is 1
// << 5 = 32. Slots are read directly, so each key needs a filled slot in both states; a flat bool
// has none and must not be passed.
uint32_t WorldState::UnequalValues(const WorldState& other, uint32_t keys) const {
    uint32_t unequal = 0;
    ForEachKey(keys, [&](size_t slot) {
        const WorldStateProp& mine = *WorldStateProperties[slot];
        const WorldStateProp& theirs = *other.WorldStateProperties[slot];
        bool equal = false;
        // The enum kinds the planner's states hold are compared here; the rest as Equals does.
        if (mine.PropType != theirs.PropType)
            equal = false;
        else if (mine.PropType == E_PropType::BodyPose)
            equal = mine.BodyPose == theirs.BodyPose;
        else if (mine.PropType == E_PropType::Event)
            equal = mine.Event == theirs.Event;
        else if (mine.PropType == E_PropType::CoverState)
            equal = mine.CoverState == theirs.CoverState;
        else
            equal = mine.Equals(theirs);
        if (!equal) unequal |= uint32_t{1} << slot;
    });
    return unequal;
}

std::string WorldState::ToString() const {
    std::string text = "World state : \n";
    for (int key = 0; key < Size; ++key)
        if (const WorldStateProp* prop = GetWSProperty(static_cast<E_PropKey>(key)))
            text += "  " + prop->ToString() + "\n";
    return text;
}

}  // namespace game
