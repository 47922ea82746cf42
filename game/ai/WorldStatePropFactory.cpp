#include "game/ai/WorldStatePropFactory.h"

#include "game/characters/AgentHuman.h"

namespace game {

Queue<std::unique_ptr<WorldStateProp>>& WorldStatePropFactory::Unused() {
    static Queue<std::unique_ptr<WorldStateProp>> unused;
    return unused;
}

std::unique_ptr<WorldStateProp> WorldStatePropFactory::Take(E_PropKey key, E_PropType type) {
    std::unique_ptr<WorldStateProp> prop =
        Unused().IsEmpty() ? std::make_unique<WorldStateProp>() : Unused().Dequeue();
    prop->PropType = type;
    prop->Time = Time::TimeSinceLevelLoad();
    prop->PropKey = key;
    return prop;
}

std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, bool value) {
    auto prop = Take(key, E_PropType::Bool);
    prop->Bool = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, int32_t value) {
    auto prop = Take(key, E_PropType::Int);
    prop->Int = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, float value) {
    auto prop = Take(key, E_PropType::Float);
    prop->Float = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, const Vector3& value) {
    auto prop = Take(key, E_PropType::Vector);
    prop->Vector = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, AgentHuman* value) {
    auto prop = Take(key, E_PropType::Agent);
    prop->Agent = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, E_EventTypes value) {
    auto prop = Take(key, E_PropType::Event);
    prop->Event = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, E_CoverState value) {
    auto prop = Take(key, E_PropType::CoverState);
    prop->CoverState = value;
    return prop;
}
std::unique_ptr<WorldStateProp> WorldStatePropFactory::Create(E_PropKey key, E_BodyPose value) {
    auto prop = Take(key, E_PropType::BodyPose);
    prop->BodyPose = value;
    return prop;
}

void WorldStatePropFactory::Return(std::unique_ptr<WorldStateProp> prop) {
    if (prop == nullptr) return;
    prop->PropKey = E_PropKey::Count;
    Unused().Enqueue(std::move(prop));
}

}  // namespace game
