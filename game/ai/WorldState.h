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
//   an unchanging value written once into the arena, which states of the same arena share; bools
//   live in the masks alone and read as shared constant properties. Setting, copying and emptying
//   slots creates and returns no property; a flat state's properties carry Time 0. The arena's
//   values stay valid until the arena is released, which the search does between requests.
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
    // Whether the property is one of this arena's values written since the last Release (so it
    // does not change until the next one).
    bool Holds(const WorldStateProp* prop) const;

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
        if (!IsWSPropertySet(key)) return nullptr;
        if (m_Arena != nullptr && (m_Bools & KeyBit(key)) != 0)
            return &SharedBool(key, (m_BoolValues & KeyBit(key)) != 0);
        return WorldStateProperties[static_cast<size_t>(key)];
    }
    // The keys set, one bit per key.
    uint32_t SetKeys() const { return m_Set; }

    void SetWSProperty(E_PropKey key, bool value) {
        if (m_Arena != nullptr && ValidKey(key))
            SetFlatBool(KeyBit(key), value);
        else
            StoreBool(key, value);
    }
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
    void CopyWSProperties(const WorldState& other, uint32_t keys) {
        keys &= other.m_Set;
        // Into a flat state, bools go through the masks alone: the common case of the search.
        if (m_Arena != nullptr && (keys & ~other.m_Bools) == 0)
            CopyBools(other, keys);
        else if (keys != 0)
            CopyProperties(other, keys);
    }
    void ResetWSProperty(E_PropKey key);
    // Every slot emptied (a pooled state's properties back in the pool).
    void Reset() {
        if (m_Arena == nullptr)
            ReturnProperties();
        else
            m_Set = m_Bools = m_BoolValues = 0;
    }
    void CopyWorldState(const WorldState& other) {
        if (m_Arena != nullptr && (other.m_Set & ~other.m_Bools) == 0) {
            // Into a flat state from a state of bools only: the masks are the whole state.
            m_Set = other.m_Set;
            m_Bools = other.m_Bools;
            m_BoolValues = other.m_BoolValues;
        } else if (&other != this) {
            CopyAll(other);
        }
    }
    // Keys set in both states whose properties are unequal, one bit per key.
    uint32_t GetUnequalKeys(const WorldState& other) const {
        const uint32_t both = m_Set & other.m_Set;
        // Bools against bools by their bits; a bool against another kind is always unequal.
        const uint32_t unequal = both & ((m_Bools ^ other.m_Bools) | (m_BoolValues ^ other.m_BoolValues));
        const uint32_t values = both & ~(m_Bools | other.m_Bools);
        return values != 0 ? unequal | UnequalValues(other, values) : unequal;
    }
    // Keys set in exactly one of the two, plus keys set in both with unequal properties.
    int GetNumWorldStateDifferences(const WorldState& other) const { return CountKeys(GetDifferentKeys(other)); }
    // The keys GetNumWorldStateDifferences counts, one bit per key.
    uint32_t GetDifferentKeys(const WorldState& other) const { return (m_Set ^ other.m_Set) | GetUnequalKeys(other); }
    // Over the keys set here: 1 when `other` lacks the key, 1 more when its property differs (a
    // missing one counts as different), so a missing key costs 2 and a different value 1.
    int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
        return 2 * CountKeys(m_Set & ~other.m_Set) + CountKeys(GetUnequalKeys(other));
    }
    // GetNumUnsatisfiedWorldStateProps(other) == 0: other holds every property of this state.
    bool IsSatisfiedBy(const WorldState& other) const {
        return (m_Set & ~other.m_Set) == 0 && GetUnequalKeys(other) == 0;
    }
    std::string ToString() const;

    // Bits set in a key mask (written out: the build targets processors without a population-count
    // instruction, where the library's count is a call).
    static constexpr int CountKeys(uint32_t keys) {
        keys = keys - ((keys >> 1) & 0x55555555u);
        keys = (keys & 0x33333333u) + ((keys >> 2) & 0x33333333u);
        keys = (keys + (keys >> 4)) & 0x0f0f0f0fu;
        return static_cast<int>((keys * 0x01010101u) >> 24);
    }

private:
    // The flat form's bools: one shared, unchanging property per key and value.
    static const WorldStateProp& SharedBool(E_PropKey key, bool value);
    // Of the keys in `keys` (set in both, neither holding a bool), those whose properties differ.
    uint32_t UnequalValues(const WorldState& other, uint32_t keys) const;
    static bool ValidKey(E_PropKey key) {
        return static_cast<uint32_t>(key) < static_cast<uint32_t>(Size);
    }
    template <class V>
    void SetValue(E_PropKey key, const V& value);
    // Pooled form: the slot takes `prop`, its old property goes back to the pool.
    void Store(E_PropKey key, std::unique_ptr<WorldStateProp> prop);
    // The slot holds `prop` (pooled form: owned; flat form: an unchanging value other than a bool).
    void Point(E_PropKey key, const WorldStateProp* prop);
    // Flat form: the key holds the bool.
    void SetFlatBool(uint32_t bit, bool value) {
        m_Set |= bit;
        m_Bools |= bit;
        m_BoolValues = value ? m_BoolValues | bit : m_BoolValues & ~bit;
    }
    // Pooled form (or an invalid key): SetWSProperty of a bool.
    void StoreBool(E_PropKey key, bool value);
    // Flat form: the bools of `keys`, all bools in `other`.
    void CopyBools(const WorldState& other, uint32_t keys) {
        m_Set |= keys;
        m_Bools |= keys;
        m_BoolValues = (m_BoolValues & ~keys) | (other.m_BoolValues & keys);
    }
    void CopyProperties(const WorldState& other, uint32_t keys);  // keys set in other, not empty
    void CopyAll(const WorldState& other);                         // other is not this state
    void ReturnProperties();                                       // pooled form's Reset

    WorldStateArena* m_Arena = nullptr;  // null for the pooled form
    uint32_t m_Set = 0;                  // keys set
    uint32_t m_Bools = 0;                // keys set with a bool
    uint32_t m_BoolValues = 0;           // of those, the keys whose bool is true
    // Pooled form: owned pooled properties, null when unset. Flat form: unchanging values of the
    // arena; the slot of a key not set or holding a bool (read from the masks) is never read.
    std::array<const WorldStateProp*, Size> WorldStateProperties{};
};

}  // namespace game
