#pragma once
// The planner's world state: one slot per E_PropKey, each empty or holding one typed property,
// with bit masks of the keys that are set and of those that hold a bool (with their values), so
// that states compare and copy key by key in bulk.
//
// Two forms keep the properties in two places:
// - Pooled (the default, for agents, goals and actions): a slot holds a property this state owns
//   alone, taken from WorldStatePropFactory. Setting a slot returns its old property to the pool
//   and takes a fresh one, even for an equal value.
// - Flat (the plan search's node states, made with the search's WorldStateArena): a slot points at
//   an unchanging value, either one of the shared bool values or a value written once into the
//   arena, which states of the same arena share. Setting, copying and emptying slots creates and
//   returns no property; a flat state's properties carry Time 0. The arena's values stay valid
//   until the arena is released, which the search does between requests.
//
// A state of either form reads, compares with and copies from a state of the other.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/WorldStatePropFactory.h"

namespace game {

// The flat states' store of values other than bools: written once, read until Release. It grows to
// the most values one search wrote and never frees them, so a warm search allocates nothing.
class WorldStateArena {
public:
    WorldStateArena() = default;
    WorldStateArena(const WorldStateArena&) = delete;
    WorldStateArena& operator=(const WorldStateArena&) = delete;

    // A slot for one value, at an address that stays put until the arena goes away; its fields
    // hold whatever an earlier search left in them.
    WorldStateProp* Take();
    // Every value may be written again; the states that point at them must be emptied first.
    void Release() { m_Used = 0; }
    // Whether the property is one of this arena's values (so it never changes until Release).
    bool Holds(const WorldStateProp* prop) const;
    size_t Capacity() const { return m_Chunks.size() * kChunk; }

private:
    static constexpr size_t kChunk = 64;  // values per block
    std::vector<std::unique_ptr<std::array<WorldStateProp, kChunk>>> m_Chunks;
    size_t m_Used = 0;
};

class WorldState {
public:
    WorldState() = default;
    explicit WorldState(WorldStateArena& arena) : m_Arena(&arena) {}
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    static constexpr int Size = static_cast<int>(E_PropKey::Count);
    static_assert(Size <= 32, "the key masks are 32 bits");

    // One bit per key (1 << key), as SetKeys and the bulk operations use them.
    static constexpr uint32_t KeyBit(E_PropKey key) { return uint32_t{1} << static_cast<uint32_t>(key); }

    bool IsWSPropertySet(E_PropKey key) const { return ValidKey(key) && (m_Set & KeyBit(key)) != 0; }
    // The slot's property, or null; the caller reads it and keeps nothing.
    const WorldStateProp* GetWSProperty(E_PropKey key) const {
        return ValidKey(key) ? WorldStateProperties[static_cast<size_t>(key)] : nullptr;
    }
    // The keys set, one bit per key.
    uint32_t SetKeys() const { return m_Set; }
    bool IsFlat() const { return m_Arena != nullptr; }

    void SetWSProperty(E_PropKey key, bool value);
    void SetWSProperty(E_PropKey key, int32_t value) { SetValue(key, value); }
    void SetWSProperty(E_PropKey key, float value) { SetValue(key, value); }
    void SetWSProperty(E_PropKey key, const Vector3& value) { SetValue(key, value); }
    void SetWSProperty(E_PropKey key, AgentHuman* value) { SetValue(key, value); }
    void SetWSProperty(E_PropKey key, E_EventTypes value) { SetValue(key, value); }
    void SetWSProperty(E_PropKey key, E_CoverState value) { SetValue(key, value); }
    void SetWSProperty(E_PropKey key, E_BodyPose value) { SetValue(key, value); }
    // A copy of `other`'s key and value (other stays with its owner); nothing for null. A property
    // of no known kind logs "error in SetWSProperty <key>" and changes nothing.
    void SetWSProperty(const WorldStateProp* other);
    // For every key among `keys` that `other` has set, a copy of other's property; the other keys
    // stay as they are. Between flat states of one arena this copies the slots as they are.
    void CopyWSProperties(const WorldState& other, uint32_t keys);
    void ResetWSProperty(E_PropKey key);
    // Every slot emptied (a pooled state's properties back in the pool).
    void Reset();
    void CopyWorldState(const WorldState& other);
    // Keys set in both states whose properties are unequal, one bit per key.
    uint32_t GetUnequalKeys(const WorldState& other) const;
    // Keys set in exactly one of the two, plus keys set in both with unequal properties.
    int GetNumWorldStateDifferences(const WorldState& other) const;
    // Over the keys set here: 1 when `other` lacks the key, 1 more when its property differs (a
    // missing one counts as different), so a missing key costs 2 and a different value 1.
    int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const;
    std::string ToString() const;

private:
    static bool ValidKey(E_PropKey key) {
        return static_cast<uint32_t>(key) < static_cast<uint32_t>(Size);
    }
    template <class V>
    void SetValue(E_PropKey key, const V& value);
    // Pooled form: the slot takes `prop`, its old property goes back to the pool.
    void Store(E_PropKey key, std::unique_ptr<WorldStateProp> prop);
    // Flat form: the slot points at `prop`, an unchanging value.
    void Point(E_PropKey key, const WorldStateProp* prop);

    WorldStateArena* m_Arena = nullptr;  // null for the pooled form
    uint32_t m_Set = 0;                  // keys set
    uint32_t m_Bools = 0;                // keys set with a bool
    uint32_t m_BoolValues = 0;           // of those, the keys whose bool is true
    // Pooled form: owned pooled properties; flat form: unchanging shared values. Null when unset.
    std::array<const WorldStateProp*, Size> WorldStateProperties{};
};

}  // namespace game
