/*
 * Holds the level's single blackboard in a static Ref, claimed in Awake. Level data is repaired
 * before RESET is appended, since a missing state would shift RESET's state to another name's
 * index.
 */
#include "game/core/GameBlackboard.h"

namespace game {
namespace {

Ref<GameBlackboard> s_instance;

const auto s_type =
    ComponentType<GameBlackboard>("GameBlackboard").Field("_GameEvents", &GameBlackboard::m_GameEvents);

}  // namespace

GameBlackboard* GameBlackboard::Instance() {
    return s_instance.Get();
}

void GameBlackboard::ClearInstance() {
    s_instance = nullptr;
}

void GameBlackboard::Awake() {
    GameBlackboard* existing = Instance();
    if (existing != nullptr && existing != this) {
        Destroy(*this);
        return;
    }
    s_instance = this;
    m_GameEvents.RepairLevelData(FullName());
    m_GameEvents.Add("RESET", game::GameEvents::E_State::False);
}

void GameBlackboard::OnDestroy() {
    // Keeps a rejected duplicate from dropping the first blackboard's reference.
    if (Instance() == this) ClearInstance();
}

}  // namespace game
