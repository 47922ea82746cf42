#include "game/ai/WorldState.h"

#include "engine/core/PlatformLog.h"

namespace game {
namespace {

bool ValidKey(E_PropKey key) {
    const auto index = static_cast<int32_t>(key);
    return index >= 0 && index < WorldState::Size;
}

size_t Slot(E_PropKey key) {
    return static_cast<size_t>(key);
}

}  // namespace

WorldState::~WorldState() {
    Reset();
}

bool WorldState::IsWSPropertySet(E_PropKey key) const {
    return ValidKey(key) && WorldStateProperties[Slot(key)] != nullptr;
}

const WorldStateProp* WorldState::GetWSProperty(E_PropKey key) const {
    return ValidKey(key) ? WorldStateProperties[Slot(key)].get() : nullptr;
}

void WorldState::Store(E_PropKey key, std::unique_ptr<WorldStateProp> prop) {
    if (!ValidKey(key)) {
        WorldStatePropFactory::Return(std::move(prop));
        return;
    }
    WorldStatePropFactory::Return(std::move(WorldStateProperties[Slot(key)]));
    WorldStateProperties[Slot(key)] = std::move(prop);
}

void WorldState::SetWSProperty(const WorldStateProp* other) {
    if (other == nullptr) return;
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

void WorldState::ResetWSProperty(E_PropKey key) {
    if (!ValidKey(key)) return;
    WorldStatePropFactory::Return(std::move(WorldStateProperties[Slot(key)]));
}

void WorldState::Reset() {
    for (std::unique_ptr<WorldStateProp>& prop : WorldStateProperties)
        if (prop != nullptr) WorldStatePropFactory::Return(std::move(prop));
}

void WorldState::CopyWorldState(const WorldState& other) {
    if (&other == this) return;
    Reset();
    for (const std::unique_ptr<WorldStateProp>& prop : other.WorldStateProperties)
        if (prop != nullptr) SetWSProperty(prop.get());
}

int WorldState::GetNumWorldStateDifferences(const WorldState& other) const {
    int count = 0;
    for (int i = 0; i < Size; ++i) {
        const WorldStateProp* mine = WorldStateProperties[static_cast<size_t>(i)].get();
        const WorldStateProp* theirs = other.WorldStateProperties[static_cast<size_t>(i)].get();
        if ((mine == nullptr) != (theirs == nullptr))
            ++count;
        else if (mine != nullptr && !mine->Equals(*theirs))
            ++count;
    }
    return count;
}

int WorldState::GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
    int count = 0;
    for (int i = 0; i < Size; ++i) {
        const WorldStateProp* wanted = WorldStateProperties[static_cast<size_t>(i)].get();
        if (wanted == nullptr) continue;
        const WorldStateProp* theirs = other.WorldStateProperties[static_cast<size_t>(i)].get();
        if (theirs == nullptr) ++count;
        if (!PropsEqual(wanted, theirs)) ++count;
    }
    return count;
}

std::string WorldState::ToString() const {
    std::string text = "World state : \n";
    for (const std::unique_ptr<WorldStateProp>& prop : WorldStateProperties)
        if (prop != nullptr) text += "  " + prop->ToString() + "\n";
    return text;
}

}  // namespace game
