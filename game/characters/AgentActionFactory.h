#pragma once
// The pools of agent actions, one per kind. Actions are made on first need and never freed during
// play: Return puts one back (status unused) for the next Create of its kind.

#include <memory>

#include "game/characters/AgentAction.h"

namespace game {

class AgentActionFactory {
public:
    using E_Type = E_AgentActionType;

    // A pooled action of the kind (the oldest returned one, else a new one), reset and active;
    // null for Block and WeaponShow, which have no class ("no AgentAction to create" logged).
    static AgentAction* Create(E_Type type);
    template <class T>
    static T* Create(E_Type type) {
        return dynamic_cast<T*>(Create(type));
    }
    // Status unused, back into the pool of its kind; nothing for null or an action already back.
    static void Return(AgentAction* action);
    // At a scene change: frees the actions waiting in the pools. Actions still handed out stay
    // valid and go back to the (emptied) pool of their kind when returned.
    static void Clear();
    // Actions of the kind waiting in its pool.
    static size_t FreeCount(E_Type type);
};

}  // namespace game
