#include "game/ai/WorldState.h"

#include <bit>
#include <functional>

#include "engine/core/PlatformLog.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

// The flat form's bool values, one per key and value, shared by every flat state.
const WorldStateProp& BoolValue(E_PropKey key, bool value) {
    static const auto table = [] {
        std::array<std::array<WorldStateProp, 2>, WorldState::Size> values{};
        for (int key = 0; key < WorldState::Size; ++key)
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
    for (; keys != 0; keys &= keys - 1) visit(static_cast<size_t>(std::countr_zero(keys)));
}

}  // namespace

WorldStateProp* WorldStateArena::Take() {
    if (m_Used == m_Chunks.size() * kChunk) m_Chunks.push_back(std::make_unique<std::array<WorldStateProp, kChunk>>());
    WorldStateProp* prop = &(*m_Chunks[m_Used / kChunk])[m_Used % kChunk];
    ++m_Used;
    return prop;
}

bool WorldStateArena::Holds(const WorldStateProp* prop) const {
    const std::less<const WorldStateProp*> before;
    for (const auto& chunk : m_Chunks)
        if (!before(prop, chunk->data()) && before(prop, chunk->data() + kChunk)) return true;
    return false;
}

WorldState::~WorldState() {
    if (m_Arena == nullptr) Reset();
}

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

void WorldState::SetWSProperty(E_PropKey key, bool value) {
    if (m_Arena == nullptr)
        Store(key, WorldStatePropFactory::Create(key, value));
    else if (ValidKey(key))
        Point(key, &BoolValue(key, value));
}

template <class V>
void WorldState::SetValue(E_PropKey key, const V& value) {
    if (m_Arena == nullptr) {
        Store(key, WorldStatePropFactory::Create(key, value));
        return;
    }
    if (!ValidKey(key)) return;
    WorldStateProp* prop = m_Arena->Take();
    prop->PropKey = key;
    prop->Time = 0.f;
    Assign(*prop, value);
    Point(key, prop);
}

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
        if (other->PropType == E_PropType::Bool) return Point(other->PropKey, &BoolValue(other->PropKey, other->Bool));
        // A value of this arena never changes, so the slot shares it; any other is copied in.
        if (m_Arena->Holds(other)) return Point(other->PropKey, other);
        WorldStateProp* prop = m_Arena->Take();
        *prop = *other;
        prop->Time = 0.f;
        return Point(other->PropKey, prop);
    }
    // The values are copied before the slot's old property (possibly `other` itself) goes back.
    const WorldStateProp value = *other;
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

void WorldState::CopyWSProperties(const WorldState& other, uint32_t keys) {
    keys &= other.m_Set;
    if (keys == 0) return;
    if (m_Arena != nullptr && m_Arena == other.m_Arena) {
        ForEachKey(keys, [&](size_t slot) { WorldStateProperties[slot] = other.WorldStateProperties[slot]; });
        m_Set |= keys;
        m_Bools = (m_Bools & ~keys) | (other.m_Bools & keys);
        m_BoolValues = (m_BoolValues & ~keys) | (other.m_BoolValues & keys);
        return;
    }
    ForEachKey(keys, [&](size_t slot) { SetWSProperty(other.WorldStateProperties[slot]); });
}

void WorldState::ResetWSProperty(E_PropKey key) {
    if (!ValidKey(key)) return;
    const size_t slot = static_cast<size_t>(key);
    const WorldStateProp* prop = WorldStateProperties[slot];
    if (prop == nullptr) return;
    if (m_Arena == nullptr) WorldStatePropFactory::Return(std::unique_ptr<WorldStateProp>(const_cast<WorldStateProp*>(prop)));
    WorldStateProperties[slot] = nullptr;
    const uint32_t bit = KeyBit(key);
    m_Set &= ~bit;
    m_Bools &= ~bit;
    m_BoolValues &= ~bit;
}

void WorldState::Reset() {
    if (m_Arena == nullptr) {
        ForEachKey(m_Set, [&](size_t slot) {
            WorldStatePropFactory::Return(
                std::unique_ptr<WorldStateProp>(const_cast<WorldStateProp*>(WorldStateProperties[slot])));
            WorldStateProperties[slot] = nullptr;
        });
    } else {
        ForEachKey(m_Set, [&](size_t slot) { WorldStateProperties[slot] = nullptr; });
    }
    m_Set = m_Bools = m_BoolValues = 0;
}

void WorldState::CopyWorldState(const WorldState& other) {
    if (&other == this) return;
    if (m_Arena != nullptr && m_Arena == other.m_Arena) {
        WorldStateProperties = other.WorldStateProperties;
        m_Set = other.m_Set;
        m_Bools = other.m_Bools;
        m_BoolValues = other.m_BoolValues;
        return;
    }
    Reset();
    CopyWSProperties(other, other.m_Set);
}

uint32_t WorldState::GetUnequalKeys(const WorldState& other) const {
    const uint32_t both = m_Set & other.m_Set;
    // Bools against bools by their bits; a bool against another kind is always unequal.
    uint32_t unequal = both & ((m_Bools ^ other.m_Bools) | (m_BoolValues ^ other.m_BoolValues));
    ForEachKey(both & ~(m_Bools | other.m_Bools), [&](size_t slot) {
        if (!WorldStateProperties[slot]->Equals(*other.WorldStateProperties[slot])) unequal |= uint32_t{1} << slot;
    });
    return unequal;
}

int WorldState::GetNumWorldStateDifferences(const WorldState& other) const {
    return std::popcount(m_Set ^ other.m_Set) + std::popcount(GetUnequalKeys(other));
}

int WorldState::GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
    return 2 * std::popcount(m_Set & ~other.m_Set) + std::popcount(GetUnequalKeys(other));
}

std::string WorldState::ToString() const {
    std::string text = "World state : \n";
    for (const WorldStateProp* prop : WorldStateProperties)
        if (prop != nullptr) text += "  " + prop->ToString() + "\n";
    return text;
}

}  // namespace game
