#pragma once
// A pooled agent action: a small command (go somewhere, attack, play an animation, be injured)
// that a planner action or the agent makes from AgentActionFactory, fills and adds to the agent's
// blackboard, which passes it to the agent's components. Whoever carries it out sets its status;
// the blackboard gives finished ones back to the pool.
//
// A returned action is handed out again, so a reference kept past its return would read another
// use's data. Keep an AgentActionRef: it reads as null once the action it names went back.

#include <cstdint>
#include <string>

namespace game {

enum class E_AgentActionType : int32_t {
    Idle = 0,
    Move = 1,
    Goto = 2,
    GotoByAnim = 3,
    CrawlTo = 4,
    CombatMove = 5,
    Attack = 6,
    AttackMelee = 7,
    AttackVomit = 8,
    Contest = 9,
    Injury = 10,
    InjuryCrit = 11,
    DamageBlocked = 12,
    Block = 13,
    Roll = 14,
    IncommingAttack = 15,
    WeaponShow = 16,
    Rotate = 17,
    Use = 18,
    PlayAnim = 19,
    PlayIdleAnim = 20,
    Death = 21,
    Knockdown = 22,
    Teleport = 23,
    Reload = 24,
    DodgeStrafe = 25,
    WeaponChange = 26,
    UseItem = 27,
    Count = 28,
};

std::string_view NameOf(E_AgentActionType type);

class AgentAction {
public:
    enum class E_State : int32_t { E_ACTIVE = 0, E_SUCCESS = 1, E_FAILED = 2, E_UNUSED = 3 };

    explicit AgentAction(E_AgentActionType type) : Type(type) {}
    virtual ~AgentAction() = default;
    AgentAction(const AgentAction&) = delete;
    AgentAction& operator=(const AgentAction&) = delete;

    // "Action <kind> <status>".
    virtual std::string ToString() const;
    // The kind's values for a new hand-out; nothing here.
    virtual void Reset() {}

    E_State GetStatus() const { return Status; }
    bool IsActive() const { return Status == E_State::E_ACTIVE; }
    bool IsFailed() const { return Status == E_State::E_FAILED; }
    bool IsSuccess() const { return Status == E_State::E_SUCCESS; }
    bool IsUnused() const { return Status == E_State::E_UNUSED; }
    void SetActive() { Status = E_State::E_ACTIVE; }
    void SetFailed() { Status = E_State::E_FAILED; }
    void SetSuccess() { Status = E_State::E_SUCCESS; }
    void SetUnused() { Status = E_State::E_UNUSED; }
    // Counts the hand-outs of this object; an AgentActionRef compares it.
    uint32_t Serial() const { return m_Serial; }

    const E_AgentActionType Type;
    E_State Status = E_State::E_UNUSED;

private:
    friend class AgentActionFactory;
    uint32_t m_Serial = 0;
};

// A reference to one hand-out of a pooled action: null once the action went back to the pool
// (and stays null when the object is handed out again).
template <class T = AgentAction>
class AgentActionRef {
public:
    AgentActionRef() = default;
    AgentActionRef(T* action) : m_Action(action), m_Serial(action != nullptr ? action->Serial() : 0) {}

    T* Get() const {
        if (m_Action == nullptr || m_Action->Serial() != m_Serial || m_Action->IsUnused()) return nullptr;
        return m_Action;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { m_Action = nullptr; }

private:
    T* m_Action = nullptr;
    uint32_t m_Serial = 0;
};

}  // namespace game
