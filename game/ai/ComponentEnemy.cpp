#include "game/ai/ComponentEnemy.h"

#include "game/ai/SpawnPoint.h"
#include "game/ai/SpawnPointEnemy.h"
#include "game/characters/AgentHuman.h"

namespace game {
namespace {

const auto s_type = ComponentType<ComponentEnemy>("ComponentEnemy").Method("Activate", &ComponentEnemy::Activate);

constexpr float kLostModifier = 0.01f;

// The slot of a part in the modifiers, -1 for the body or anything else.
int Slot(E_BodyPart part) {
    switch (part) {
        case E_BodyPart::Head:
            return 0;
        case E_BodyPart::LeftArm:
            return 1;
        case E_BodyPart::RightArm:
            return 2;
        case E_BodyPart::LeftLeg:
            return 3;
        case E_BodyPart::RightLeg:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

void ComponentEnemy::LimbManager::Init() {
    Modifiers.fill(1.f);
    LimbsDecapitated = 0;
    BodyDestroyed = false;
}

bool ComponentEnemy::LimbManager::DecapitateLimbs(E_BodyPart bodyPart) {
    if (bodyPart == E_BodyPart::Body) {
        BodyDestroyed = true;
        return true;
    }
    const int slot = Slot(bodyPart);
    if (slot < 0) return false;
    Modifiers[static_cast<size_t>(slot)] = kLostModifier;
    if (bodyPart != E_BodyPart::Head) ++LimbsDecapitated;
    return true;
}

bool ComponentEnemy::LimbManager::IsScaled(E_BodyPart limbID, float scale, float threshold) const {
    const int slot = Slot(limbID);
    if (slot < 0) return false;
    const float modifier = Modifiers[static_cast<size_t>(slot)];
    return modifier > scale + threshold || modifier < scale - threshold;
}

void ComponentEnemy::Awake() {
    m_Owner = Owner().GetComponent<AgentHuman>();
}

void ComponentEnemy::Activate(SpawnPoint* spawn) {
    LimbMgr.Init();
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    BlackBoard& blackBoard = owner->BlackBoard;
    blackBoard.SpawnPointEnemy = dynamic_cast<SpawnPointEnemy*>(spawn);
    blackBoard.SightRange = blackBoard.BaseSetup.SightRangeInCombat;
    blackBoard.SightFov = blackBoard.BaseSetup.SightFovInCombat;
}

}  // namespace game
