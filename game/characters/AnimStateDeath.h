#pragma once
// Dying: a death clip for the body part hit (the body sliding along the blow), or, for a standing
// agent with a ragdoll thrown by a heavy blow or killed while crossing an action point, a ragdoll;
// a zombie killed by the alien gun instead freezes its clips. Collisions with the player end at
// once and with rays at the end of the clip. The state never ends by itself: a dead agent stays
// in it until its machine is reset for the agent's next life.

#include "game/ai/E_BodyPose.h"
#include "game/characters/AgentAction.h"
#include "game/characters/AnimState.h"
#include "game/characters/E_MotionType.h"
#include "game/combat/E_WeaponType.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentActionDeath;

class AnimStateDeath : public AnimState {
public:
    using AnimState::AnimState;
    std::string_view Name() const override { return "AnimStateDeath"; }

    bool HandleNewAction(AgentAction* action) override;
    void Initialize(AgentAction* action) override;
    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Reset() override;

    // Whether a death becomes a ragdoll: the agent has a ragdoll root, stands, its body is whole,
    // and the blow was heavy (explosion, shotgun) or it died crossing an action point.
    static bool UsesRagdoll(bool hasRagdollRoot, E_WeaponType weaponType, E_MotionType diedIn, bool bodyDisintegrated,
                            E_BodyPose pose);

    void CompleteOffMeshLink();
    void InitializeAlienDeath();
    void InitializeAnimation();
    void InitializeRagdoll();

    AgentActionRef<AgentActionDeath> Action;
    // Leave the navigation agent enabled during the death (a death on a link that climbs or drops).
    bool DontDisableNavMesh = false;
};

}  // namespace game
