#include "game/characters/ComponentPlayer.h"

#include "engine/physics/CharacterController.h"
#include "game/ai/SpawnPointPlayer.h"
#include "game/characters/AgentHuman.h"
#include "game/characters/Player.h"

namespace game {
namespace {

const auto s_type = ComponentType<ComponentPlayer>("ComponentPlayer")
                        .Field("HeightStand", &ComponentPlayer::HeightStand)
                        .Method("Activate", &ComponentPlayer::Activate);

}  // namespace

void ComponentPlayer::Awake() {
    m_Owner = Component::Owner().GetComponent<AgentHuman>();
    if (m_Owner.IsNull())
        PlatformLog::Error("ComponentPlayer::Awake() ... no AgentHuman on " + Component::Owner().Name());
    if (AgentHuman* owner = m_Owner.Get()) owner->BlackBoard.AimAnimationsEnabled = true;
}

AgentHuman* ComponentPlayer::Owner() const {
    return m_Owner.Get();
}

void ComponentPlayer::Start() {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->BlackBoard.IsPlayer = true;
    owner->BlackBoard.Rage = 0.f;
    owner->BlackBoard.Dodge = 0.f;
    owner->BlackBoard.Fear = 0.f;
}

void ComponentPlayer::Activate(SpawnPointPlayer* /*spawn*/) {
    Player::SetInstance(this);
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    if (engine::CharacterController* controller = owner->CharacterController()) {
        controller->SetCenter(Vector3(0.f, HeightStand * 0.5f + 0.08f, 0.f));
        controller->SetHeight(HeightStand);
    }
    owner->BlackBoard.Health = owner->BlackBoard.BaseSetup.MaxHealth;
}

void ComponentPlayer::StopMove(bool stop) {
    AgentHuman* owner = m_Owner.Get();
    if (owner == nullptr) return;
    owner->Stop(stop);
    owner->WorldState().SetWSProperty(E_PropKey::AtTargetPos, true);
    owner->WorldState().SetWSProperty(E_PropKey::KillTarget, false);
}

}  // namespace game
