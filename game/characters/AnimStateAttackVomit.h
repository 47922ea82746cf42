#pragma once
// A zombie's spit at its dangerous enemy: a short step towards the visible target, then the set's
// vomit clip; after 0.4 s of real time the gob is thrown at the first frame on which the enemy is
// in vomit range and ahead (green for the bosses, red for everyone else), at most once. The state
// ends after the clip's length + 0.1 s of real time, or at once when the enemy is gone or dead.
// Paced in real time, so under slow motion it ends after the same real time as its slowed clip.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AgentActionAttackVomit.h"
#include "game/characters/AnimState.h"
#include "game/combat/E_ProjectileType.h"
#include "game/foundation/Engine.h"

namespace game {

class ComponentEnemy;

class AnimStateAttackVomit : public AnimState {
public:
    enum class E_State { E_PREPARING_FOR_ATTACK = 0, E_ATTACKING = 1 };

    static constexpr float MoveTime = 0.2f;       // seconds of the step into position
    static constexpr float ThrowDelay = 0.4f;     // real seconds from the clip's start to the earliest throw
    static constexpr float VomitSpeed = 15.f;     // m/s, the shot record's speed

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateAttackVomit"; }

    bool HandleNewAction(AgentAction* action) override;
    // Holds the action, fetches the enemy component (a NullReference "ComponentEnemy not found!"
    // without one) and plans the step: 1 m towards the visible target, or none.
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Release() override;
    void Reset() override;
    void Update() override;

    void PlayAnim();
    // The attack sound, then the gob from the owner's eyes to the dangerous enemy's eyes.
    void ThrowVomit(E_ProjectileType ProjectileType);

    bool DamageCaused() const { return damageCaused; }
    E_State CurrentState() const { return State; }

private:
    AgentActionRef<AgentActionAttackVomit> Action;
    float CurrentMoveTime = 0.f;
    bool damageCaused = false;
    Ref<ComponentEnemy> EnemyComponent;
    Vector3 FinalPosition;
    Vector3 StartPosition;
    float PlayAnimTime = 0.f;  // clip length + 0.1 s
    bool PositionOK = false;
    E_State State = E_State::E_PREPARING_FOR_ATTACK;
    float timeOfAttack = 0.f;  // real time since start-up at the clip's start
};

}  // namespace game
