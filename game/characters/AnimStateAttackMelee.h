#pragma once
// A zombie's blow at its dangerous enemy, or at the barricade it has chosen: a short step (0.2 s)
// into position, the set's clip for the action's hand, the damage once at a quarter of the clip
// (to the enemy only when it is within weapon range and ahead; to the barricade whatever the
// distance), and the end at three quarters; the last quarter plays out under the next state.
// Without a dangerous enemy the attack ends at once, barricade or not.

#include <string>

#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionAttackMelee;
class DestructibleObject;

class AnimStateAttackMelee : public AnimState {
public:
    enum class E_State : int32_t { E_PREPARING_FOR_ATTACK = 0, E_ATTACKING = 1, E_FINISH = 2 };
    static constexpr float MoveTime = 0.2f;  // seconds of the step into position

    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateAttackMelee"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Release() override;
    void Reset() override;
    void Update() override;

    void PlayAnim();

    AgentActionRef<AgentActionAttackMelee> Action;
    std::string AnimName;
    float AnimTime = 0.f;  // game seconds since the clip started
    float CurrentMoveTime = 0.f;
    Ref<DestructibleObject> DestrObj;
    Vector3 DestrObjDir;
    Vector3 FinalPosition;
    bool PositionOK = false;
    Vector3 StartPosition;
    E_State State = E_State::E_PREPARING_FOR_ATTACK;
    Ref<SceneObject> Target;
};

}  // namespace game
