#pragma once
// The component that makes an agent a zombie. For now it holds the state of the five parts a
// zombie can lose (head, arms, legs), which the zombie's attack and movement choices read; the
// hit zones, speech and contest buttons join it with the damage handling.
//
// Level data: {"type": "ComponentEnemy"} beside the zombie's AgentHuman.

#include <array>

#include "game/characters/E_BodyPart.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class SpawnPoint;

class ComponentEnemy : public Component {
public:
    // The parts' scale modifiers: 1 for a whole part, 0.01 for a lost one.
    struct LimbManager {
        // Every part whole again, nothing lost.
        void Init();
        // The part cut off: a lost arm or leg counts; the body and the head do not. False for a
        // value that is no part.
        bool DecapitateLimbs(E_BodyPart bodyPart);
        // The part's modifier lies above scale + threshold or below scale - threshold; false for a
        // value that is no part.
        bool IsScaled(E_BodyPart limbID, float scale, float threshold) const;

        std::array<float, 5> Modifiers{1.f, 1.f, 1.f, 1.f, 1.f};  // Head, LeftArm, RightArm, LeftLeg, RightLeg
        int LimbsDecapitated = 0;
        bool BodyDestroyed = false;
    };

    void Awake() override;
    // "Activate": a spawned zombie starts whole, knows its enemy spawn point (none for another kind
    // of point) and sees with its combat sight.
    void Activate(SpawnPoint* spawn);

    // Lost: the modifier above 2.1 or below 0.3, so a big head does not count and a lost part does.
    bool IsLimbDecapitated(E_BodyPart limbID) const { return LimbMgr.IsScaled(limbID, 1.2f, 0.9f); }
    int GetNumDecapitatedLimbs() const { return LimbMgr.LimbsDecapitated; }
    AgentHuman* Owner_() const { return m_Owner.Get(); }

    LimbManager LimbMgr;

private:
    Ref<AgentHuman> m_Owner;
};

}  // namespace game
