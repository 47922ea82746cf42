#include "game/online/GameCloudManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/core/DataFileJSON.h"
#include "game/foundation/Log.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudUser.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<GameCloudManager>("GameCloudManager");

constexpr float kPollPeriod = 0.2f;          // real seconds between looks at a running action
constexpr double kSecondsPerMinute = 60.0;

// The authenticated identity, or none (with the warning `refusal`).
std::optional<UnigueUserID> AuthenticatedUser(std::string_view refusal) {
    CloudUser* user = CloudUser::instance();
    if (!user->isUserAuthenticated() || !user->authenticatedUserID()) {
        Log::Warning(E_LogGroup::Quill, std::string(refusal));
        return std::nullopt;
    }
    return user->authenticatedUserID();
}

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

GameCloudManager::~GameCloudManager() = default;

void GameCloudManager::OnDestroy() {
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
    // Queued actions never run.
    m_PendingActions.clear();
    m_ActiveAction.reset();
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

std::shared_ptr<SetPlayerPersistantInfo> GameCloudManager::SendPPIToCloud(std::string inPPIInJSON) {
    std::optional<UnigueUserID> id = AuthenticatedUser("GameCloudManager::SendPPIToCloud(): Can't send PPI to cloud. User is not authenticated.");
    if (!id) return nullptr;
    GameCloudManager* manager = instance();
    if (auto waiting = manager->m_WaitingUpload.lock(); waiting && waiting->userID()->userName() == id->userName()) {
        if (waiting->ReplaceInfo(inPPIInJSON)) return waiting;
    }
    auto action = std::make_shared<SetPlayerPersistantInfo>(*id, std::move(inPPIInJSON), BaseCloudAction::NoTimeOut);
    manager->m_WaitingUpload = action;
    AddAction(action);
    return action;
}

const PlayerPersistantInfo* GameCloudManager::cloudPPI() { return instance()->m_CloudPPI.get(); }

bool GameCloudManager::CanRestoreProgressFromCloud() {
    const GameCloudManager* manager = instance();
    return manager->m_CloudPPI != nullptr && manager->m_CloudProgress != nullptr;
}

void GameCloudManager::ClearCloudCopy() {
    m_CloudPPI.reset();
    m_CloudProgress.reset();
    m_LastDownloadTime.reset();
}

bool GameCloudManager::SetCloudProgressData(std::string_view inPPIJSON, std::string_view inProgressJSON) {
    auto record = std::make_unique<PlayerPersistantInfo>();
    auto progress = std::make_unique<DataFileJSON>();
    if (inPPIJSON.empty() || !record->InitPlayerDataFromStr(inPPIJSON)) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::SetCloudProgressData(): JSON data consistency error. Can't recreate PPI from JSON string");
        return false;
    }
    if (inProgressJSON.empty() || !progress->InitFromString(inProgressJSON)) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::SetCloudProgressData(): JSON data consistency error. City progress string is not valid");
        return false;
    }
    m_CloudPPI = std::move(record);
    m_CloudProgress = std::move(progress);
    m_LastDownloadTime = Time::WallClockSeconds();
    return true;
}

std::shared_ptr<GetUserProductData> GameCloudManager::RetrieveProgressFromCloud(bool inSkipTimeOutCheck) {
    std::optional<UnigueUserID> id =
        AuthenticatedUser("GameCloudManager::RetrieveProgressFromCloud(): Can't retrieve progress from cloud. User is not authenticated.");
    if (!id) return nullptr;
    GameCloudManager* manager = instance();
    if (!inSkipTimeOutCheck && manager->m_LastDownloadTime) {
        const double minutes = std::fabs(static_cast<double>(Time::WallClockSeconds() - *manager->m_LastDownloadTime)) / kSecondsPerMinute;
        if (minutes < SKIP_UPDATE_TIMEOUT) return nullptr;
    }
    auto action = std::make_shared<GetUserProductData>(*id, std::string(CloudServices::PROP_ID_PROGRESS), BaseCloudAction::NoTimeOut);
    AddAction(action);
    manager->StartRoutine(manager->RetrieveRoutine(action), "RetrieveRoutine");
    return action;
}

engine::Routine GameCloudManager::RetrieveRoutine(std::shared_ptr<GetUserProductData> action) {
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    if (action->status() != BaseCloudAction::E_Status::Success) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::RetrieveProgressFromCloud(): Retrieve Progress From Cloud failed: " + action->failInfo());
        co_return;
    }
    const nlohmann::json document = nlohmann::json::parse(action->result().value_or(""), nullptr, false);
    if (!document.is_object()) {
        Log::Error(E_LogGroup::Quill,
                   "GameCloudManager::RetrieveProgressFromCloud(): Exception during processing progress data from Cloud. \nDetails: \nthe "
                   "reply is not a JSON object; the cloud copy is kept");
        co_return;
    }
    auto member = [&](std::string_view name) {
        const auto found = document.find(name);
        return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    if (!SetCloudProgressData(member(kPlayerDataMember), member(kGameProgressMember))) ClearCloudCopy();
}

}  // namespace game
