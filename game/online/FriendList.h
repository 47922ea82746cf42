#pragma once
// The logged-in user's friends and the friendships still pending (requests sent, requests
// received), fetched from the cloud and kept in step with the mailbox's friendship messages.
// Both lists are written to the preferences store after each change; the pending entries are
// read back at each login, so a request received earlier (already removed from the service's
// inbox) is not lost.
//
// Other players decide what arrives, so the lists are bounded (kMaxFriends, kMaxPendingFriends)
// and a rejection can only withdraw a request this user sent: the sender a message names is what
// its sender wrote.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/online/CloudMailbox.h"
#include "game/playerdata/PlayerPersistentInfoData.h"

namespace game {

class BaseCloudAction;
class GetUserData;

class FriendList : public Component {
public:
    static constexpr double SKIP_UPDATE_TIMEOUT = 1.0;  // minutes between unforced fetches
    static constexpr size_t kMaxFriends = 500;
    static constexpr size_t kMaxPendingFriends = 200;
    static constexpr std::string_view kRequestText = "Be my friend request";
    static constexpr std::string_view kRejectText = "FriendShip rejected";

    struct FriendInfo {
        std::string m_Name;
        std::optional<std::string> m_LastOnline;  // nothing fills it
        PlayerPersistentInfoData m_PPIData;       // empty until the friend's details arrive
        int Level() const;                        // the rank of the record's experience
        int Missions() const;                     // the record's mission count
    };
    struct PendingFriendInfo {
        std::string m_Name;
        std::string m_CloudCommand;  // a received request's confirmation; empty for a sent one
        bool isItRequest() const { return !m_CloudCommand.empty(); }
    };

    const std::vector<FriendInfo>& friends() const { return m_Friends; }
    const std::vector<PendingFriendInfo>& pendingFriends() const { return m_PendingFriends; }
    bool fetchInProgress() const { return m_GetFriendListAction != nullptr; }

    // Starts a fetch of "_Friends" and then of the friends' records, unless one runs or the last
    // started within a minute (wall-clock, either direction) and the check is not skipped.
    void RetriveFriendListFromCloud(bool inSkipTimeOutCheck);
    void AddNewFriend(const std::string& inFriendName);
    // Posts the received request's confirmation; the entry goes (and a forced fetch follows) only
    // once the service answered "ok".
    void AcceptFriendRequest(const std::string& inFriendName);
    void RejectFriendRequest(const std::string& inFriendName);
    // A friend request or rejection the mailbox routed here.
    void ProcessMessage(const CloudMailbox::BaseMessage& message);
    // Each successful login: the friends empty, the pending entries those stored for this user.
    void OnUserAuthenticate();
    // A change of account before its login: both lists empty.
    void Clear();

    // Applies a "_Friends" text (a JSON array of names); false (lists unchanged) when it is not one.
    bool RebuildFriendList(std::string_view friendsJSON);
    // Applies a friends-info reply (a JSON array of {"name", "data"}) at once.
    void ProcessFriendsInfo(std::string_view reply);

    // One element of a friends-info reply: a friend's name and record text; `valid` false for an
    // element that is not such an object.
    struct FriendsInfoElement {
        std::string name;
        std::string data;
        bool valid = false;
    };
    // The elements of a reply in order; nothing when it is not a JSON array.
    static std::optional<std::vector<FriendsInfoElement>> ParseFriendsInfo(std::string_view reply);
    // Gives each named friend the record read from its element (an empty one when it cannot be
    // read); FriendListChanged for each valid element.
    void ApplyFriendsInfo(std::span<const FriendsInfoElement> elements);
    // A fetched reply is read in one frame and applied this many elements per frame after it, so a
    // large reply (up to the transport's 1 MiB) never holds one frame long.
    static constexpr size_t kFriendsInfoPerFrame = 100;

    // "Player[" + user name + "].FriendList" followed by these.
    static std::string Key(std::string_view userName, std::string_view suffix);
    static constexpr std::string_view kActiveSuffix = ".ActiveFriends";
    static constexpr std::string_view kPendingSuffix = ".PendingFriends";

    Event<> FriendListChanged;
    Event<> PendingFriendListChanged;

private:
    engine::Routine FetchRoutine(std::shared_ptr<GetUserData> action);
    engine::Routine DetailsRoutine(std::vector<std::string> names);
    engine::Routine AcceptRoutine(std::shared_ptr<BaseCloudAction> action, std::string name,
                                  std::string command);
    void Save() const;
    void LoadPending();
    bool IsFriend(std::string_view name) const;
    bool IsPending(std::string_view name) const;

    std::vector<FriendInfo> m_Friends;
    std::vector<PendingFriendInfo> m_PendingFriends;
    std::shared_ptr<GetUserData> m_GetFriendListAction;
    std::vector<std::string> m_Accepting;  // confirmation commands posted and not answered yet
    int64_t m_LastSyncTime = 0;
    bool m_Synced = false;  // false: the earliest date
};

}  // namespace game
