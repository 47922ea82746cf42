/*
 * Fills the two tables a plan search reads: actions by kind, and actions by the property key their
 * effects set. Initialise has to come first, because the build asks the stored agent for its
 * actions and leaves both tables empty without one.
 */
#include "game/ai/AStarGOAPMap.h"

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
        // Sizes the reserve below: a list can't exceed every action under every key, so adding
        // neighbours never reallocates.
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

// Nodes are held by pointer, so growing the vector doesn't move nodes already linked into lists.
void AStarGOAPMap::GrowArena() {
    m_Nodes.push_back(std::make_unique<AStarGOAPNode>(m_Values));
}

}  // namespace game
