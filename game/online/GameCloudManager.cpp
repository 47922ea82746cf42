/*
 * Keeps one manager that runs cloud actions one at a time and holds a local copy of the progress
 * saved in the cloud. Calls that need a user check the sign-in, queue an action and return it;
 * Update drives the queue, while a routine polls a download or backup for its result. Both of
 * these, when they succeed, end in SetCloudProgressData, which fills m_CloudPPI and
 * m_CloudProgress together. RestoreProgressFromCloud works from that copy alone, writes it into
 * the stored saves and then loads the main menu.
 */
#include "game/online/GameCloudManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/city/CityManager.h"
#include "game/core/DataFileJSON.h"
#include "game/core/Game.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/foundation/Log.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudMailbox.h"
#include "game/online/CloudUser.h"
#include "game/online/FriendList.h"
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
    // Relies on Awake running inside AddComponent: it sets ms_Instance, which the return reads.
    if (ms_Instance.IsNull()) {
        SceneObject& object = SceneObject::Create("GameCloudManager");
        object.AddComponent<GameCloudManager>();
    }
    return ms_Instance.Get();
}

void GameCloudManager::Awake() {
    // A second manager removes itself here, before it adds another friend list and mailbox or
    // takes ms_Instance from the first.
    if (!ms_Instance.IsNull() && ms_Instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    ms_Instance = this;
    Owner().SetName("GameCloudManager");
    // Detached first, so that it is a root object when told to outlive scene loads.
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
    m_FriendList = &Owner().AddComponent<FriendList>();
    m_Mailbox = &Owner().AddComponent<CloudMailbox>();
}

FriendList* GameCloudManager::friendList() { return instance()->m_FriendList.Get(); }

CloudMailbox* GameCloudManager::mailbox() { return instance()->m_Mailbox.Get(); }

GameCloudManager::~GameCloudManager() = default;

void GameCloudManager::OnDestroy() {
    // The test matters for the duplicate that Awake destroys: its end must not clear the pointer
    // to the surviving manager.
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
    // Queued actions never run.
    m_PendingActions.clear();
    m_ActiveAction.reset();
}

void GameCloudManager::AddAction(std::shared_ptr<BaseCloudAction> action) {
    if (!action) return;
    instance()->m_PendingActions.push_back(std::move(action));
}

// At most one action is active. With A and B queued, the first call makes A active and the next
// drives it; when A is done, that same call makes B active, and B is first driven by the call
// after.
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
    // While an upload for the same user still accepts new data, its record is replaced, so two
    // quick sends can lead to one upload with the newer JSON, both callers holding the same
    // action. The user name is compared so that a changed account does not overwrite the earlier
    // user's upload.
    if (auto waiting = manager->m_WaitingUpload.lock(); waiting && waiting->userID()->userName() == id->userName()) {
        if (waiting->ReplaceInfo(inPPIInJSON)) return waiting;
    }
    auto action = std::make_shared<SetPlayerPersistantInfo>(*id, std::move(inPPIInJSON), BaseCloudAction::NoTimeOut);
    manager->m_WaitingUpload = action;
    AddAction(action);
    return action;
}

// The pointer is borrowed: null while there is no copy, and no longer valid after the next
// successful SetCloudProgressData or a ClearCloudCopy.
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
    // Both texts are read into new objects and the members change only when both succeed, so a
    // false leaves the earlier copy whole and a record is not paired with a city from another
    // save. An empty text counts as a failure.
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
    // A successful backup sets this too, so an unforced retrieve soon after one is skipped as
    // well.
    m_LastDownloadTime = Time::WallClockSeconds();
    return true;
}

std::shared_ptr<GetUserProductData> GameCloudManager::RetrieveProgressFromCloud(bool inSkipTimeOutCheck) {
    std::optional<UnigueUserID> id =
        AuthenticatedUser("GameCloudManager::RetrieveProgressFromCloud(): Can't retrieve progress from cloud. User is not authenticated.");
    if (!id) return nullptr;
    GameCloudManager* manager = instance();
    if (!inSkipTimeOutCheck && manager->m_LastDownloadTime) {
        // A gap of 90 seconds gives 1.5 minutes to compare with the limit. fabs treats a clock set
        // back by 90 seconds the same way; a negative gap would stay under a positive limit until
        // the clock caught up.
        const double minutes = std::fabs(static_cast<double>(Time::WallClockSeconds() - *manager->m_LastDownloadTime)) / kSecondsPerMinute;
        if (minutes < SKIP_UPDATE_TIMEOUT) return nullptr;
    }
    auto action = std::make_shared<GetUserProductData>(*id, std::string(CloudServices::PROP_ID_PROGRESS), BaseCloudAction::NoTimeOut);
    AddAction(action);
    manager->StartRoutine(manager->RetrieveRoutine(action), "RetrieveRoutine");
    return action;
}

// The action is taken by value so the routine keeps it alive across its waits, even after Update
// has dropped its own reference.
engine::Routine GameCloudManager::RetrieveRoutine(std::shared_ptr<GetUserProductData> action) {
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    if (action->status() != BaseCloudAction::E_Status::Success) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::RetrieveProgressFromCloud(): Retrieve Progress From Cloud failed: " + action->failInfo());
        co_return;
    }
    // With exceptions off, unreadable text gives a discarded value, which is not an object; a
    // missing reply becomes an empty text and ends the same way.
    const nlohmann::json document = nlohmann::json::parse(action->result().value_or(""), nullptr, false);
    if (!document.is_object()) {
        Log::Error(E_LogGroup::Quill,
                   "GameCloudManager::RetrieveProgressFromCloud(): Exception during processing progress data from Cloud. \nDetails: \nthe "
                   "reply is not a JSON object; the cloud copy is kept");
        co_return;
    }
    // Each member is itself a string of JSON. One that is absent or not a string becomes empty,
    // which SetCloudProgressData rejects. So a failed action or an unreadable reply keeps the old
    // copy, but an object with unusable contents clears it.
    auto member = [&](std::string_view name) {
        const auto found = document.find(name);
        return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    if (!SetCloudProgressData(member(kPlayerDataMember), member(kGameProgressMember))) ClearCloudCopy();
}

// ----- backup and restore -----

std::shared_ptr<SetUserProductData> GameCloudManager::BackupProgressToCloud() {
    std::optional<UnigueUserID> id =
        AuthenticatedUser("GameCloudManager::BackupProgressToCloud(): Can't send progress to cloud. User is not authenticated.");
    if (!id) return nullptr;
    Game* game = Game::Instance();
    if (game == nullptr) {
        Log::Warning(E_LogGroup::Quill, "GameCloudManager::BackupProgressToCloud(): Can't send progress to cloud. There isn't valid local PPI");
        return nullptr;
    }
    CityManager* city = CityManager::Instance();
    if (city == nullptr) {
        Log::Warning(E_LogGroup::Quill, "GameCloudManager::BackupProgressToCloud(): Can't send progress to cloud. Can't access CityManager");
        return nullptr;
    }
    PlayerPersistantInfo& record = game->PlayerPersistentInfo();
    // Done before the record is turned into JSON, so that the name is part of the backup.
    record.SetAccountNameifNotExist(id->userName());
    std::string ppiJSON = record.GetPlayerDataAsJsonStr();
    std::string progressJSON = city->GetCityProgressAsJSON();
    DataFileJSON document;
    document.SetString(std::string(kPlayerDataMember), ppiJSON);
    document.SetString(std::string(kGameProgressMember), progressJSON);
    auto action = std::make_shared<SetUserProductData>(*id, std::string(CloudServices::PROP_ID_PROGRESS), document.ToString(),
                                                       BaseCloudAction::NoTimeOut);
    AddAction(action);
    GameCloudManager* manager = instance();
    // The routine gets the same two texts that were sent, so a successful backup becomes the local
    // copy without a download. They are moved only now, after the document was built from them.
    manager->StartRoutine(manager->BackupRoutine(action, std::move(ppiJSON), std::move(progressJSON)), "BackupRoutine");
    return action;
}

engine::Routine GameCloudManager::BackupRoutine(std::shared_ptr<SetUserProductData> action, std::string ppiJSON, std::string progressJSON) {
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    if (action->status() != BaseCloudAction::E_Status::Success) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::BackupProgressToCloud(): Cloud backup failed: " + action->failInfo());
        co_return;
    }
    if (!SetCloudProgressData(ppiJSON, progressJSON)) ClearCloudCopy();
}

namespace {

// One stored value of the preferences, to be put back as it was.
struct StoredText {
    std::string key;
    std::optional<std::string> text;  // none: the key was absent

    static StoredText Of(std::string_view key) {
        StoredText stored{std::string(key), std::nullopt};
        // An absent key and one holding an empty text are told apart, because PutBack deletes the
        // first and rewrites the second.
        if (Preferences::HasKey(stored.key)) stored.text = Preferences::GetString(stored.key);
        return stored;
    }
    void PutBack() const {
        if (text)
            Preferences::SetString(key, *text);
        else
            Preferences::DeleteKey(key);
    }
};

}  // namespace

bool GameCloudManager::RestoreProgressFromCloud() {
    GameCloudManager* manager = instance();
    if (!CanRestoreProgressFromCloud()) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::RestoreProgressFromCloud(): RestoreProgressFromCloud, internal error !!!");
        return false;
    }
    Game* game = Game::Instance();
    if (game == nullptr) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::RestoreProgressFromCloud(): there is no game object; nothing is restored");
        return false;
    }
    std::string why;
    // Checked before anything is written, so an unusable city needs no undoing.
    if (!CityManager::CanReadProgress(*manager->m_CloudProgress, &why)) {
        Log::Error(E_LogGroup::Quill, "GameCloudManager::RestoreProgressFromCloud(): the city document of the backup cannot be used (" + why +
                                          "); nothing is restored");
        return false;
    }
    // The stored record is written from a copy; the game's record takes it only once both are kept.
    PlayerPersistantInfo restored;
    restored.CopyPlayerData(*manager->m_CloudPPI);
    const StoredText city = StoredText::Of(GameSaveLoadUtl::GAME_DATA_KEY_ID);
    const StoredText record = StoredText::Of(GameSaveLoadUtl::PLAYER_DATA_KEY_ID);
    const bool cityKept = GameSaveLoadUtl::SaveGameData(*manager->m_CloudProgress);
    // The record is saved only if the city was, so recordKept alone means both are stored.
    const bool recordKept = cityKept && restored.Save();
    if (!recordKept) {
        // Both are put back whichever save failed; for a value that was not touched this rewrites
        // the same text. The flush result affects only the message, and false is returned either
        // way.
        city.PutBack();
        record.PutBack();
        const bool putBack = Preferences::Save();
        Log::Error(E_LogGroup::Quill, std::string("GameCloudManager::RestoreProgressFromCloud(): the ") +
                                          (cityKept ? "player's record" : "city document") + " could not be stored; " +
                                          (putBack ? "both saves are as they were" : "both saves were put back, but the store could not be flushed") +
                                          " and the city is not reloaded");
        return false;
    }
    // The record in memory changes only after both saves are stored, so a failed restore leaves
    // the running game's record as it was.
    game->PlayerPersistentInfo().CopyPlayerData(*manager->m_CloudPPI);
    game->MissionResultData.Result = MissionResult::Type::NONE;
    game->LoadMainMenu(true);
    return true;
}

}  // namespace game
