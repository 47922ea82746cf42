#include "game/ai/AStarGOAPMap.h"

#include <bit>

#include "game/ai/GOAPAction.h"
#include "game/characters/AgentHuman.h"

namespace game {

void AStarGOAPMap::Initialise(AgentHuman* ai) {
    m_Ai = ai;
    m_Neighbours.clear();
}

void AStarGOAPMap::BuildActionsEffectsTable() {
    for (std::vector<GOAPAction*>& list : m_EffectsTable) list.clear();
    m_ActionsByKind.fill(nullptr);
    const AgentHuman* ai = m_Ai.Get();
    if (ai == nullptr) return;
    size_t actions = 0;
    for (int kind = 0; kind < static_cast<int>(E_GOAPAction::Count); ++kind) {
        GOAPAction* action = ai->GetAction(static_cast<E_GOAPAction>(kind));
        m_ActionsByKind[static_cast<size_t>(kind)] = action;
        if (action == nullptr) continue;
        ++actions;
        for (int key = 0; key < WorldState::Size; ++key)
            if (action->WorldEffects.IsWSPropertySet(static_cast<E_PropKey>(key)))
                m_EffectsTable[static_cast<size_t>(key)].push_back(action);
    }
    // An action may be listed once per key it provides.
    m_Neighbours.reserve(actions * WorldState::Size);
}

GOAPAction* AStarGOAPMap::GetAction(int16_t nodeId) const {
    const AgentHuman* ai = m_Ai.Get();
    return ai != nullptr ? ai->GetAction(static_cast<E_GOAPAction>(nodeId)) : nullptr;
}

void AStarGOAPMap::GrowArena() {
    m_Nodes.push_back(std::make_unique<AStarGOAPNode>(m_Values));
}

int AStarGOAPMap::GetNumAStarNeighbours(const AStarNode& node) {
    m_Neighbours.clear();
    const auto& planNode = static_cast<const AStarGOAPNode&>(node);
    // The keys both states hold with unequal properties, lowest first.
    for (uint32_t keys = planNode.CurrentState.GetUnequalKeys(planNode.GoalState); keys != 0; keys &= keys - 1)
        for (GOAPAction* action : m_EffectsTable[static_cast<size_t>(std::countr_zero(keys))])
            if (action->ValidateContextPreconditions(&planNode.CurrentState, true)) m_Neighbours.push_back(action);
    // Insertion sort: stable, and the lists are short.
    for (size_t i = 1; i < m_Neighbours.size(); ++i) {
        GOAPAction* action = m_Neighbours[i];
        size_t j = i;
        for (; j > 0 && m_Neighbours[j - 1]->Precedence > action->Precedence; --j) m_Neighbours[j] = m_Neighbours[j - 1];
        m_Neighbours[j] = action;
    }
    return static_cast<int>(m_Neighbours.size());
}

}  // namespace game
