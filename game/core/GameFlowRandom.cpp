/*
 * Registers a component with the level script and implements its coin toss. Awake looks the
 * dispatcher up once and keeps a reference; Activate, run later as an action, sends one of two
 * events through it.
 */
#include "game/core/GameFlowRandom.h"

#include "game/core/NESActionAttribute.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<GameFlowRandom>("GameFlowRandom").Method("Activate", &GameFlowRandom::Activate);
// Activate sends these same two texts, so a renamed event has to change in both places.
const auto& s_events = NESEventAttribute::Declare<GameFlowRandom>({"Var. A", "Var. B"});
const auto& s_activate = NESActionAttribute::Declare<GameFlowRandom>("Activate");

}  // namespace

void GameFlowRandom::Awake() {
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull())
        Log::Error(E_LogGroup::Lintel, "GameFlowRandom::Awake() ... NESController not found!");
}

void GameFlowRandom::Activate() {
    NESController* controller = m_NESController.Get();
    if (controller == nullptr) return;
    const char* event = Random::Value() >= 0.5f ? "Var. A" : "Var. B";
    PlatformLog::Info(event);
    controller->SendGameEvent(this, event);
}

}  // namespace game
