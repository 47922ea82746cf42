/*
 * Makes the node known to the component system and the level script, looks up the dispatcher once
 * in Awake() and passes each activation on to it as an event. Activate() relies on that stored
 * reference, so Awake() has to run first.
 */
#include "game/core/GameFlowNode.h"

#include "game/core/NESActionAttribute.h"
#include "game/core/NESEventAttribute.h"
#include "game/foundation/Log.h"
#include "game/foundation/SceneObjectUtils.h"

namespace game {
namespace {

const auto s_type = ComponentType<GameFlowNode>("GameFlowNode").Method("Activate", &GameFlowNode::Activate);
const auto& s_events = NESEventAttribute::Declare<GameFlowNode>({"OnActivate"});
const auto& s_activate = NESActionAttribute::Declare<GameFlowNode>("Activate");

}  // namespace

void GameFlowNode::Awake() {
    m_NESController = SceneObjectUtils::GetFirstComponentUpward<NESController>(&Owner());
    if (m_NESController.IsNull()) Log::Error(E_LogGroup::Lintel, "GameFlowNode::Awake() ... NESController not found!");
}

void GameFlowNode::Activate() {
    if (NESController* controller = m_NESController.Get()) controller->SendGameEvent(this, "OnActivate");
}

}  // namespace game
