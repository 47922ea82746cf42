#pragma once
// The plan search's graph: a node's neighbours are the agent's actions whose effects provide a
// property the node still wants, found through a table of actions per property key.
//
// Nodes of one search live in an arena the map keeps, and their flat world states keep their values
// in the map's WorldStateArena: the storage's reset hands nodes and values back and the next search
// makes its nodes in the same places, so once the arena has grown to the largest search, searching
// allocates nothing and takes no pooled property.
//
// Order: neighbours are listed by key, then by action kind, and sorted by ascending precedence
// with a stable sort, so actions of equal precedence keep that order; together with the open
// list's first-in-first-out order among equal costs this makes every search deterministic.

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "game/ai/AStarGOAPNode.h"
#include "game/ai/AStarMap.h"
#include "game/ai/E_GOAPAction.h"
#include "game/ai/GOAPAction.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class GOAPAction;

class AStarGOAPMap final : public AStarMap {
public:
    void Initialise(AgentHuman* ai);
    // The agent's actions listed under every key their effects set, in kind order, and its actions
    // by kind. Built once all actions are added; every key has a list, empty when no action
    // provides it.
    void BuildActionsEffectsTable();
    GOAPAction* GetAction(int16_t nodeId) const;
    // The action of that kind as the table was built with (null for none or -1): what the search
    // reads, since it only meets the kinds the table lists.
    GOAPAction* ActionOf(int16_t nodeId) const {
        return static_cast<uint16_t>(nodeId) < m_ActionsByKind.size() ? m_ActionsByKind[static_cast<uint16_t>(nodeId)]
                                                                       : nullptr;
    }

    void Cleanup() override {}
    // True when node1's action has a higher precedence than node2's.
    bool CompareNodes(const AStarNode& node1, const AStarNode& node2) const override {
        const GOAPAction* a = ActionOf(node1.NodeID);
        const GOAPAction* b = ActionOf(node2.NodeID);
        return a != nullptr && b != nullptr && a->Precedence > b->Precedence;
    }
    AStarNode* CreateANode(int16_t id) override {
        if (m_UsedNodes == m_Nodes.size()) GrowArena();
        AStarGOAPNode* node = m_Nodes[m_UsedNodes++].get();
        node->Clear(id);
        node->CurrentState.Reset();
        node->GoalState.Reset();
        return node;
    }
    // Always unchecked: every neighbour is a new node.
    AStarNode::E_AStarFlags GetAStarFlags(int16_t /*nodeId*/) const override {
        return AStarNode::E_AStarFlags::Unchecked;
    }
    int16_t GetAStarNeighbour(const AStarNode& /*node*/, int16_t index) const override {
        if (index < 0 || static_cast<size_t>(index) >= m_Neighbours.size()) return -1;
        return static_cast<int16_t>(m_Neighbours[static_cast<size_t>(index)]->Type);
    }
    int GetNumAStarNeighbours(const AStarNode& node) override;  // below, inline for the search
    void ReleaseNodes() override {
        m_UsedNodes = 0;
        m_Values.Release();
    }

    AgentHuman* Ai() const { return m_Ai.Get(); }
    const std::vector<GOAPAction*>& ActionsFor(E_PropKey key) const {
        return m_EffectsTable[static_cast<size_t>(key)];
    }
    size_t ArenaSize() const { return m_Nodes.size(); }
    // Where the search's flat states keep their values.
    WorldStateArena& Values() { return m_Values; }

private:
    void GrowArena();  // one more node in the arena

    Ref<AgentHuman> m_Ai;
    std::array<GOAPAction*, static_cast<size_t>(E_GOAPAction::Count)> m_ActionsByKind{};
    WorldStateArena m_Values;
    std::array<std::vector<GOAPAction*>, WorldState::Size> m_EffectsTable;
    std::vector<GOAPAction*> m_Neighbours;
    std::vector<std::unique_ptr<AStarGOAPNode>> m_Nodes;
    size_t m_UsedNodes = 0;
};

inline int AStarGOAPMap::GetNumAStarNeighbours(const AStarNode& node) {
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
