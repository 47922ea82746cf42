#pragma once
// The pools of agent actions, one per kind. Actions are made on first need and never freed during
// play: Return puts one back (status unused) for the next Create of its kind.

#include <memory>

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionFactory {
public:
    using E_Type = E_AgentActionType;

    // A pooled action of the kind, reset and active; null for a kind without a class (Block,
    // WeaponShow and the kinds not built yet), logged.
    static AgentAction* Create(E_Type type);
    template <class T>
    static T* Create(E_Type type) {
        return dynamic_cast<T*>(Create(type));
    }
    // Status unused, back into the pool of its kind; nothing for null or an action already back.
    static void Return(AgentAction* action);
    // Actions of the kind waiting in its pool.
    static size_t FreeCount(E_Type type);
};

}  // namespace game
