#include "game/online/GameCloudManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<GameCloudManager>("GameCloudManager");

}  // namespace

GameCloudManager* GameCloudManager::instance() {
    if (ms_Instance.IsNull()) {
        SceneObject& object = SceneObject::Create("GameCloudManager");
        object.AddComponent<GameCloudManager>();
    }
    return ms_Instance.Get();
}

void GameCloudManager::Awake() {
    if (!ms_Instance.IsNull() && ms_Instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    ms_Instance = this;
    Owner().SetName("GameCloudManager");
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
}

void GameCloudManager::OnDestroy() {
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void GameCloudManager::AddAction(std::shared_ptr<BaseCloudAction> action) {
    if (!action) return;
    instance()->m_PendingActions.push_back(std::move(action));
}

void GameCloudManager::Update() {
    if (m_ActiveAction) {
        m_ActiveAction->PPIManager_Update();
        if (!m_ActiveAction->isDone()) return;
        m_ActiveAction.reset();
    }
    if (!m_PendingActions.empty()) {
        m_ActiveAction = std::move(m_PendingActions.front());
        m_PendingActions.pop_front();
    }
}

}  // namespace game
