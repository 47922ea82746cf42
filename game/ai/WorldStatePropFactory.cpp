/*
 * Hands out properties stamped with key, kind and level time, and takes them back into one free
 * ring. Each Create goes through Take, which reuses the oldest free property or makes a new one,
 * and then writes only the field of its kind. Ownership moves with the unique_ptr both ways, so a
 * property is either in the ring or with its holder.
 */
#include "game/ai/WorldStatePropFactory.h"

#include <algorithm>

#include "game/characters/AgentHuman.h"

namespace game {

namespace {
constexpr size_t kFirstRingSize = 64;  // slots
}  // namespace

void WorldStatePropFactory::FreeRing::Enqueue(std::unique_ptr<WorldStateProp> prop) {
    // Also true on the ring's first use (0 == 0), so slots exist before the modulo below divides
    // by their number. Sizes run 64, 128, 256 and so on.
    if (m_count == m_slots.size()) {
        // Unroll the ring into a larger one, oldest first.
        std::vector<std::unique_ptr<WorldStateProp>> larger(std::max(kFirstRingSize, m_slots.size() * 2));
        // With 64 full slots and head 10, slot 10 moves to 0 and slot 9 to 63, so the head can
        // restart at 0.
        for (uint32_t i = 0; i < m_count; ++i) larger[i] = std::move(m_slots[(m_head + i) % m_slots.size()]);
        m_slots = std::move(larger);
        m_head = 0;
    }
    // The first free slot after the newest: head 60 and count 10 of 64 give slot 6.
    m_slots[(m_head + m_count) % m_slots.size()] = std::move(prop);
    ++m_count;
}

std::unique_ptr<WorldStateProp> WorldStatePropFactory::FreeRing::Dequeue() {
    if (m_count == 0) return nullptr;
    std::unique_ptr<WorldStateProp> prop = std::move(m_slots[m_head]);
    m_head = static_cast<uint32_t>((m_head + 1) % m_slots.size());
    --m_count;
    return prop;
}

WorldStatePropFactory::FreeRing& WorldStatePropFactory::Unused() {
    static FreeRing unused;
    return unused;
}

uint32_t WorldStatePropFactory::FreeCount() {
    return Unused().Count();
}

std::unique_ptr<WorldStateProp> WorldStatePropFactory::Take(E_PropKey key, E_PropType type) {
    std::unique_ptr<WorldStateProp> prop = Unused().Dequeue();
    // Dequeue gives null when the pool is empty; only then is a property allocated.
    if (prop == nullptr) prop = std::make_unique<WorldStateProp>();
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
    // A null in the ring would be counted as a free property.
    if (prop == nullptr) return;
    // The kind stays as it was until Take sets it, and a value until a Create of its kind
    // overwrites it.
    prop->PropKey = E_PropKey::Count;
    Unused().Enqueue(std::move(prop));
}

}  // namespace game
