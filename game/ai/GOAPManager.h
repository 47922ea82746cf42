#pragma once
// An agent's planner: its goals (at most one per kind, kept in the order they were added), the
// most relevant of which it pursues with a plan found by the backward A* search, runs step by step,
// rebuilds when asked, and drops for a more relevant goal, when invalid, or when satisfied. The
// agent creates it, adds goals and actions when its configuration starts (then Initialize), and
// calls UpdateCurrentGoal and ManageGoals on every thinking step.

#include <bitset>
#include <memory>
#include <vector>

#include "game/ai/E_GOAPGoals.h"
#include "game/foundation/Engine.h"

namespace game {

class AgentHuman;
class AStarEngine;
class AStarGOAPGoal;
class AStarGOAPMap;
class AStarStorage;
class GOAPGoal;
class GOAPPlan;

class GOAPManager {
public:
    explicit GOAPManager(AgentHuman* ai);
    ~GOAPManager();
    GOAPManager(const GOAPManager&) = delete;
    GOAPManager& operator=(const GOAPManager&) = delete;

    // Binds the search parts to the agent's actions (builds the table of actions per key).
    void Initialize();
    // A new goal of the kind from the goal factory; null (nothing added) when the kind is held
    // already or the factory has no such goal.
    GOAPGoal* AddGoal(E_GOAPGoals type);
    // Takes a goal made elsewhere (the factory's path ends here); null when its kind is held.
    GOAPGoal* AddGoal(std::unique_ptr<GOAPGoal> goal);
    GOAPGoal* GetGoal(E_GOAPGoals type) const;
    GOAPPlan* GetPlan() const;
    GOAPGoal* CurrentGoal() const { return m_CurrentGoal; }
    const std::vector<std::unique_ptr<GOAPGoal>>& Goals() const { return m_Goals; }

    // Runs the current plan's step; a finished, missing or failed plan ends the goal.
    void UpdateCurrentGoal();
    // Finds a goal when there is none, replans, drops an invalid or satisfied goal, or switches
    // to a more relevant one while the current step allows it.
    void ManageGoals();
    // The current goal ends. Without resetAll every goal is reset; with it the goals are dropped
    // and new search parts wait for Initialize.
    void Reset(bool resetAll);
    void Clean();

    // The most relevant goal above minRelevancy that is not resting, or null; `skip` lists kinds
    // already tried.
    GOAPGoal* GetMostImportantGoal(float minRelevancy, const std::bitset<static_cast<size_t>(E_GOAPGoals::Count)>* skip = nullptr);
    // A plan for the goal, or null (no plan, a node limit, a missing action).
    std::unique_ptr<GOAPPlan> BuildPlan(GOAPGoal* goal);
    AStarEngine& AStar() { return *m_AStar; }

private:
    void CreatePlan(GOAPGoal* goal);
    void FindNewGoal();
    void FindMostImportantGoal();
    bool ReplanCurrentGoal();
    bool PassesFailChance(const GOAPGoal& goal) const;
    void DeactivateCurrentGoal();
    void DebugLog(const std::string& text) const;
    bool Debug() const;

    GOAPGoal* m_CurrentGoal = nullptr;
    std::unique_ptr<AStarEngine> m_AStar;
    std::unique_ptr<AStarGOAPGoal> m_Goal;
    std::unique_ptr<AStarGOAPMap> m_Map;
    std::unique_ptr<AStarStorage> m_Storage;
    bool m_Bound = false;  // Initialize ran for these search parts
    std::vector<std::unique_ptr<GOAPGoal>> m_Goals;
    // Goal kinds whose search hit the node limit; logged once each.
    std::bitset<static_cast<size_t>(E_GOAPGoals::Count)> m_NodeLimitLogged;
    Ref<AgentHuman> m_Owner;
};

}  // namespace game
