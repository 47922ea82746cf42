#pragma once
// Runs the cloud actions one at a time, in the order they were queued: the active action is ticked
// once per frame; a newly active action gets its first tick in the frame after it was taken. Lives
// on a scene object "GameCloudManager" made on first use and kept across scene changes.

#include <deque>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/Engine.h"
#include "game/online/BaseCloudAction.h"

namespace game {
class CloudMailbox;
class DataFileJSON;
class FriendList;
class GetUserProductData;
class PlayerPersistantInfo;
class SetPlayerPersistantInfo;
class SetUserProductData;
}  // namespace game

namespace game {

class GameCloudManager : public Component {
public:
    static constexpr std::string_view productID = "mygame";  // this game's product on the service

    // The one manager; made (with its scene object) on the first call. Needs a runtime.
    static GameCloudManager* instance();
    // Queues `action` behind every action queued before it.
    static void AddAction(std::shared_ptr<BaseCloudAction> action);
    // The friend list and the mailbox, components of the manager's object.
    static FriendList* friendList();
    static CloudMailbox* mailbox();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    ~GameCloudManager() override;

    const std::shared_ptr<BaseCloudAction>& ActiveAction() const { return m_ActiveAction; }
    size_t PendingCount() const { return m_PendingActions.size(); }

    // ----- the player record at each save -----
    // Queues the upload of the record under "_PlayerData"; none when the user is not
    // authenticated. While an upload waits unstarted, a newer record replaces its text, so a
    // silent service never piles up uploads.
    static std::shared_ptr<SetPlayerPersistantInfo> SendPPIToCloud(std::string inPPIInJSON);

    // ----- the cloud copy of the progress -----
    static constexpr double SKIP_UPDATE_TIMEOUT = 1.0;  // minutes between throttled retrievals
    static constexpr std::string_view kPlayerDataMember = "PlayerData";
    static constexpr std::string_view kGameProgressMember = "GameProgress";

    // The record of the cloud copy; null until one is installed.
    static const PlayerPersistantInfo* cloudPPI();
    const DataFileJSON* cloudProgress() const { return m_CloudProgress.get(); }
    static bool CanRestoreProgressFromCloud();
    // Queues the download of "_Progress" into the cloud copy; none when not authenticated, or
    // within a minute of the last download (wall-clock time, either direction) unless skipped.
    static std::shared_ptr<GetUserProductData> RetrieveProgressFromCloud(bool inSkipTimeOutCheck);
    // Installs the cloud copy when both texts read as what they claim; false (copy untouched)
    // otherwise.
    bool SetCloudProgressData(std::string_view inPPIJSON, std::string_view inProgressJSON);
    // Forgets the cloud copy and its download time (a new login must not see another account's).
    void ClearCloudCopy();

    // ----- backup and restore -----
    // Queues the upload of the record and the city document under "_Progress"; none (warned) when
    // the user is not authenticated, there is no record or no city. A successful upload becomes
    // the cloud copy.
    static std::shared_ptr<SetUserProductData> BackupProgressToCloud();
    // Replaces the stored city document and record by the cloud copy, clears the last mission
    // result and reloads the city. The city document must read as one the city understands. The
    // document is written first, then the record; when either write fails, whatever was written
    // is put back as it was, the record in memory stays, nothing reloads, and false is returned.
    // The game's record takes a copy of the cloud record; the cloud copy stays installed.
    static bool RestoreProgressFromCloud();

private:
    engine::Routine RetrieveRoutine(std::shared_ptr<GetUserProductData> action);
    engine::Routine BackupRoutine(std::shared_ptr<SetUserProductData> action, std::string ppiJSON, std::string progressJSON);

    std::unique_ptr<PlayerPersistantInfo> m_CloudPPI;
    std::unique_ptr<DataFileJSON> m_CloudProgress;
    std::optional<int64_t> m_LastDownloadTime;  // wall-clock seconds; none: the minimum date
    std::weak_ptr<SetPlayerPersistantInfo> m_WaitingUpload;

    Ref<FriendList> m_FriendList;
    Ref<CloudMailbox> m_Mailbox;

    std::deque<std::shared_ptr<BaseCloudAction>> m_PendingActions;
    std::shared_ptr<BaseCloudAction> m_ActiveAction;

    static inline Ref<GameCloudManager> ms_Instance;
};

}  // namespace game
