#pragma once
// A marker below a destructible object: where one zombie stands while it attacks the object. The
// object hands its free points out to the zombies that take it as their target and frees them
// again; RegisteredAgent is the zombie holding the point.
//
// Level data: {"type": "AttackPoint"} on a child of the destructible object, placed and turned as
// the attacker should stand.

#include "game/foundation/Engine.h"

namespace game {

class Agent;

class AttackPoint : public Component {
public:
    void Awake() override { Transform = &GetTransform(); }

    Ref<Agent> RegisteredAgent;          // null while free
    Ref<engine::Transform> Transform;    // this object's own node, taken at creation
};

}  // namespace game
