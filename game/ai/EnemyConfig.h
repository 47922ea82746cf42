#pragma once
// The configuration of a zombie kind, added by the agent to itself at each spawn
// (AgentHuman::CreateEnemyConfig). When created it sets the kind's movement skill and top speeds,
// adds the kind's animation set and chooses its animation machine; when it starts it adds the
// vision sensor, the kind's planner actions and goals, and starts the planner. One class per kind.
//
// Planner actions and goals whose kinds no factory builds yet are left out without a word; the
// kinds join as their classes register.

#include <vector>

#include "game/ai/E_GOAPAction.h"
#include "game/ai/E_GOAPGoals.h"
#include "game/characters/E_AnimFSMTypes.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class AnimComponent;
class AnimSet;

class EnemyConfig : public Component {
public:
    void Awake() override;
    void Start() override;

    // The movement skill on the owner's blackboard and the two speeds here; run 2.5, walk 1.1 m/s
    // with walking and running.
    virtual void SetProps();

    Ref<game::AnimSet> AnimSet;
    Ref<game::AnimComponent> AnimComponent;
    float MaxRunSpeed = 2.5f, MaxWalkSpeed = 1.1f;  // m/s
    Ref<AgentHuman> Owner_;

protected:
    // What the kind adds: its set's registered class, its machine, its actions and further goals.
    virtual const char* AnimSetName() const = 0;
    virtual E_AnimFSMTypes FSMType() const { return E_AnimFSMTypes::ZombieNormal; }
    virtual std::vector<E_GOAPAction> Actions() const;
    virtual std::vector<E_GOAPGoals> Goals() const;
    // After the planner started.
    virtual void Started() {}

    // The six actions every kind starts from.
    static std::vector<E_GOAPAction> CommonActions();
};

}  // namespace game
