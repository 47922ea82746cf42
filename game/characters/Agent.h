#pragma once
// The abstract agent component: the player and every zombie. It carries the agent's kind and the
// modifier lists that gadgets subscribe to (money and experience earned, damage dealt and taken,
// speed), caches the object's transform, audio source and clip player, and declares the queries
// every agent answers.

#include <functional>
#include <utility>
#include <vector>

#include "game/ai/E_AgentType.h"
#include "game/combat/E_WeaponID.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;

// Functions value -> value in subscription order. Invoking calls each with the same input and
// yields the last one's result; an empty list leaves the value unchanged.
template <class T>
class ModifierList {
public:
    using Function = std::function<T(T)>;

    // A token for Remove (> 0).
    int Add(Function function) {
        m_functions.emplace_back(m_next, std::move(function));
        return m_next++;
    }
    void Remove(int token) {
        std::erase_if(m_functions, [token](const auto& entry) { return entry.first == token; });
    }
    bool Empty() const { return m_functions.empty(); }
    T Invoke(T data) const {
        T result = data;
        for (const auto& entry : m_functions) result = entry.second(data);
        return result;
    }

private:
    std::vector<std::pair<int, Function>> m_functions;
    int m_next = 1;
};

class Agent : public Component {
public:
    using ModifierInt = ModifierList<int>;
    using ModifierFloat = ModifierList<float>;

    // Area and splash damage; nothing here.
    virtual void OnReceiveRangeDamage(Agent* /*attacker*/, float /*damage*/, const Vector3& /*impuls*/,
                                      E_WeaponID /*weaponID*/, E_WeaponType /*weaponType*/) {}
    // The player fired near this agent; nothing here.
    virtual void OnShootSound(AgentHuman* /*inAgent*/) {}
    virtual Vector3 ChestPosition() const = 0;
    virtual float HealthPercent() const { return 1.f; }
    virtual bool IsAlive() const = 0;
    virtual bool IsInvulnerable() const = 0;
    virtual bool IsPlayer() const { return false; }
    virtual bool IsVisible() const = 0;

    // "Initialize": caches the clip player and the audio source of the same object.
    void Initialize();
    Vector3 Forward() const { return GetTransform().Forward(); }
    Vector3 Right() const { return GetTransform().Right(); }
    Vector3 Position() const { return GetTransform().Position(); }
    E_AgentType AgentType() const { return m_AgentType; }
    void SetAgentType(E_AgentType type) { m_AgentType = type; }
    Animation* GetAnimation() const { return m_Animation.Get(); }
    // The audio source cached at Initialize, else the object's own (one added later).
    AudioSource* Audio() const {
        if (AudioSource* audio = m_Audio.Get()) return audio;
        return GetComponent<AudioSource>();
    }

    ModifierInt ModifierMoney;
    ModifierInt ModifierExperience;
    ModifierFloat ModifierDamage;
    ModifierFloat ModifierSpeed;

protected:
    E_AgentType m_AgentType = E_AgentType::None;  // set on the component; Player marks the player

private:
    static const ComponentType<Agent> s_type;

    Ref<Animation> m_Animation;
    Ref<AudioSource> m_Audio;
};

}  // namespace game
