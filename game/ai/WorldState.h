#pragma once
// The planner's world state: one slot per E_PropKey, each empty or holding a property this state
// owns alone. Setting a slot returns its old property to the pool and takes a fresh one, even for
// an equal value.

#include <array>
#include <memory>
#include <string>

#include "game/ai/WorldStatePropFactory.h"

namespace game {

class WorldState {
public:
    WorldState() = default;
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    static constexpr int Size = static_cast<int>(E_PropKey::Count);

    bool IsWSPropertySet(E_PropKey key) const;
    // The slot's property, or null; the caller reads it and keeps nothing.
    const WorldStateProp* GetWSProperty(E_PropKey key) const;
    void SetWSProperty(E_PropKey key, bool value) { Store(key, WorldStatePropFactory::Create(key, value)); }
    void SetWSProperty(E_PropKey key, int32_t value) {
        Store(key, WorldStatePropFactory::Create(key, value));
    }
    void SetWSProperty(E_PropKey key, float value) { Store(key, WorldStatePropFactory::Create(key, value)); }
    void SetWSProperty(E_PropKey key, const Vector3& value) {
        Store(key, WorldStatePropFactory::Create(key, value));
    }
    void SetWSProperty(E_PropKey key, AgentHuman* value) {
        Store(key, WorldStatePropFactory::Create(key, value));
    }
    void SetWSProperty(E_PropKey key, E_EventTypes value) {
        Store(key, WorldStatePropFactory::Create(key, value));
    }
    void SetWSProperty(E_PropKey key, E_CoverState value) {
        Store(key, WorldStatePropFactory::Create(key, value));
    }
    void SetWSProperty(E_PropKey key, E_BodyPose value) {
        Store(key, WorldStatePropFactory::Create(key, value));
    }
    // A copy of `other`'s key and value (other stays with its owner); nothing for null. A property
    // of no known kind logs "error in SetWSProperty <key>" and changes nothing.
    void SetWSProperty(const WorldStateProp* other);
    void ResetWSProperty(E_PropKey key);
    // Every slot emptied, its property back in the pool.
    void Reset();
    void CopyWorldState(const WorldState& other);
    // Keys set in exactly one of the two, plus keys set in both with unequal properties.
    int GetNumWorldStateDifferences(const WorldState& other) const;
    // Over the keys set here: 1 when `other` lacks the key, 1 more when its property differs (a
    // missing one counts as different), so a missing key costs 2 and a different value 1.
    int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const;
    std::string ToString() const;

private:
    void Store(E_PropKey key, std::unique_ptr<WorldStateProp> prop);

    std::array<std::unique_ptr<WorldStateProp>, Size> WorldStateProperties;
};

}  // namespace game
