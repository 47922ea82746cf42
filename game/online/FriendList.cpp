/*
 * Keeps two lists for the logged-in account, confirmed friends and pending friendships, and
 * synchronises them with the cloud, the mailbox and the preferences store. A fetch runs in two
 * stages: FetchRoutine obtains the names and RebuildFriendList replaces the friends, then
 * DetailsRoutine asks for their records and applies them in slices over several frames. Requests
 * and rejections travel as mailbox messages, while accepting posts the confirmation command that
 * came with the request. The routines outlive the call that started them, so after waiting they
 * check that the account or the list entry they were started for is still there before changing
 * anything.
 */
#include "game/online/FriendList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "game/foundation/Log.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudUser.h"
#include "game/online/GameCloudManager.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

const auto s_type = ComponentType<FriendList>("FriendList");

constexpr float kPollPeriod = 0.2f;  // real seconds between looks at a running action
constexpr double kSecondsPerMinute = 60.0;
constexpr size_t kMaxNameBytes = 256;  // a stored pending name longer than this is not a user name

// Login guard shared by the public operations: it logs the caller's own refusal text and returns
// nothing, so the caller just has to test the result.
std::optional<UnigueUserID> AuthenticatedUser(std::string_view refusal) {
    CloudUser* user = CloudUser::instance();
    if (!user->isUserAuthenticated() || !user->authenticatedUserID()) {
        Log::Error(E_LogGroup::Quill, std::string(refusal));
        return std::nullopt;
    }
    return user->authenticatedUserID();
}

// A reply is applied only to the account that asked for it: the player may have logged in as
// another one while it was on its way.
bool StillLoggedInAs(const std::optional<UnigueUserID>& asked) {
    // User names are compared, not whole ids, so a player who logged in again under the same name
    // still gets the reply.
    CloudUser* user = CloudUser::instance();
    return asked && user->isUserAuthenticated() && user->authenticatedUserID() &&
           user->authenticatedUserID()->userName() == asked->userName();
}

}  // namespace

int FriendList::FriendInfo::Level() const {
    // Computed from the record on each call, so it follows a newly applied record without a
    // separate update.
    return PlayerPersistantInfo::GetPlayerRankFromExperience(m_PPIData.Params.Experience);
}

int FriendList::FriendInfo::Missions() const {
    return m_PPIData.Params.MissionCount;
}

// The user name is part of the key, which keeps accounts on one device apart: "ann" with
// kPendingSuffix gives "Player[ann].FriendList.PendingFriends".
std::string FriendList::Key(std::string_view userName, std::string_view suffix) {
    std::string key = "Player[";
    key += userName;
    key += "].FriendList";
    key += suffix;
    return key;
}

bool FriendList::IsFriend(std::string_view name) const {
    return std::any_of(m_Friends.begin(), m_Friends.end(),
                       [&](const FriendInfo& entry) { return entry.m_Name == name; });
}

// Matches sent and received entries alike, so AddNewFriend also sends nothing to a player whose
// own request is waiting here.
bool FriendList::IsPending(std::string_view name) const {
    return std::any_of(m_PendingFriends.begin(), m_PendingFriends.end(),
                       [&](const PendingFriendInfo& entry) { return entry.m_Name == name; });
}

// ----- login -----

void FriendList::Clear() {
    m_Friends.clear();
    m_PendingFriends.clear();
    // Emptying this list also tells a waiting AcceptRoutine that its account is gone: it no longer
    // finds its command and stops.
    m_Accepting.clear();
}

void FriendList::OnUserAuthenticate() {
    // LoadPending appends, so the previous account's entries have to go first.
    Clear();
    LoadPending();
}

void FriendList::LoadPending() {
    const std::optional<std::string>& userName = CloudUser::instance()->userName();
    if (!userName) return;
    const std::string key = Key(*userName, kPendingSuffix);
    if (!Preferences::HasKey(key)) return;
    // With exceptions switched off, damaged text parses to a discarded value, which is not an
    // array and so is caught by the next test.
    const nlohmann::json stored = nlohmann::json::parse(Preferences::GetString(key), nullptr, false);
    if (!stored.is_array()) {
        Log::Error(E_LogGroup::Quill, "FriendList::OnUserAuthenticate(): \"" + key +
                                          "\" is not a list of pending friends; it is ignored");
        return;
    }
    size_t skipped = 0;
    for (const nlohmann::json& entry : stored) {
        // The stored list obeys the same bound as live requests; entries past the limit are left
        // out and are not counted as skipped.
        if (m_PendingFriends.size() == kMaxPendingFriends) break;
        // An entry needs a non-empty text name of at most kMaxNameBytes. The tests run left to
        // right, so the name is not dereferenced before it is known to exist and to be a string.
        const auto name = entry.is_object() ? entry.find("m_Name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty() ||
            name->get_ref<const std::string&>().size() > kMaxNameBytes) {
            ++skipped;
            continue;
        }
        PendingFriendInfo pending{name->get<std::string>(), std::string()};
        // A missing, null or overlong command does not discard the entry. Its command stays empty,
        // which makes isItRequest() false and the entry count as a sent request.
        const auto command = entry.find("m_CloudCommand");
        if (command != entry.end() && command->is_string() &&
            command->get_ref<const std::string&>().size() <= CloudMailbox::kMaxConfirmCommandBytes)
            pending.m_CloudCommand = command->get<std::string>();
        m_PendingFriends.push_back(std::move(pending));
    }
    if (skipped > 0)
        Log::Error(E_LogGroup::Quill, "FriendList::OnUserAuthenticate(): " + std::to_string(skipped) +
                                          " unreadable entries of \"" + key + "\" are ignored");
}

// ----- saving -----

void FriendList::Save() const {
    const std::optional<std::string>& userName = CloudUser::instance()->userName();
    if (!userName) return;
    nlohmann::ordered_json active = nlohmann::ordered_json::array();
    for (const FriendInfo& entry : m_Friends) {
        // The record is parsed back from its own text so that it is nested as JSON instead of
        // being stored as a quoted string.
        nlohmann::ordered_json record =
            nlohmann::ordered_json::parse(entry.m_PPIData.ToJson(), nullptr, false);
        // Every inner pair begins with a string, so the braces build an object, and ordered_json
        // keeps its fields in the order written here.
        active.push_back({{"Level", entry.Level()},
                          {"Missions", entry.Missions()},
                          {"m_Name", entry.m_Name},
                          {"m_LastOnline", entry.m_LastOnline ? nlohmann::ordered_json(*entry.m_LastOnline)
                                                              : nlohmann::ordered_json(nullptr)},
                          {"m_PPIData", std::move(record)}});
    }
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    // A sent request is written with a null command, which LoadPending reads back as an empty one,
    // so the kind of entry survives the round trip. "isItRequest" is written too, but loading
    // derives it from the command again.
    for (const PendingFriendInfo& entry : m_PendingFriends)
        pending.push_back({{"isItRequest", entry.isItRequest()},
                           {"m_Name", entry.m_Name},
                           {"m_CloudCommand", entry.m_CloudCommand.empty()
                                                  ? nlohmann::ordered_json(nullptr)
                                                  : nlohmann::ordered_json(entry.m_CloudCommand)}});
    // Names can come from other players and may hold invalid UTF-8. The replace handler
    // substitutes such bytes, where the default strict handler would throw during a save.
    const auto text = [](const nlohmann::ordered_json& json) {
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    Preferences::SetString(Key(*userName, kActiveSuffix), text(active));
    Preferences::SetString(Key(*userName, kPendingSuffix), text(pending));
    Preferences::Save();
}

// ----- the fetch -----

void FriendList::RetriveFriendListFromCloud(bool inSkipTimeOutCheck) {
    const std::optional<UnigueUserID> id = AuthenticatedUser(
        "FriendList::RetriveFriendListFromCloud(): user is not authenticated, can't fetch friends list");
    if (!id) return;
    // One fetch at a time, even for a forced call; FetchRoutine resets the pointer when its action
    // is done.
    if (m_GetFriendListAction) return;
    const int64_t now = Time::WallClockSeconds();
    if (!inSkipTimeOutCheck && m_Synced) {
        // The absolute difference keeps a clock that was set back from blocking fetches. A start
        // at 1000 and a call at 1030 give 0.5 minutes, which is refused; 1060 gives 1.0 and
        // passes, as does a clock moved back by an hour (60 minutes).
        const double minutes = std::fabs(static_cast<double>(now - m_LastSyncTime)) / kSecondsPerMinute;
        if (minutes < SKIP_UPDATE_TIMEOUT) return;
    }
    // The time is taken at the start, so a fetch that later fails also counts towards the minute.
    m_LastSyncTime = now;
    m_Synced = true;
    m_GetFriendListAction = std::make_shared<GetUserData>(*id, std::string(CloudServices::PROP_ID_FRIENDS),
                                                          BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(m_GetFriendListAction);
    StartRoutine(FetchRoutine(m_GetFriendListAction), "FetchRoutine");
}

// The action is taken by value because the routine is suspended between polls; its own shared_ptr
// keeps the action alive even if the member is reset.
engine::Routine FriendList::FetchRoutine(std::shared_ptr<GetUserData> action) {
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    if (action->status() == BaseCloudAction::E_Status::Failed)
        Log::Error(E_LogGroup::Quill, "FriendList::RetriveFriendListFromCloud(): Can't obtain frinds list " +
                                          action->failInfo());
    else if (StillLoggedInAs(action->userID()))
        RebuildFriendList(action->result().value_or(""));
    // Compared by identity, so the routine clears the member just when it still refers to this
    // routine's own fetch.
    if (m_GetFriendListAction == action) m_GetFriendListAction.reset();
}

bool FriendList::RebuildFriendList(std::string_view friendsJSON) {
    const nlohmann::json names = nlohmann::json::parse(friendsJSON, nullptr, false);
    // The whole text is checked before anything changes, which is what lets a false return promise
    // untouched lists. An empty reply fails to parse and is refused, while an empty array passes
    // and empties the friends.
    const bool allText =
        names.is_array() &&
        std::all_of(names.begin(), names.end(), [](const nlohmann::json& name) { return name.is_string(); });
    if (!allText) {
        Log::Error(E_LogGroup::Quill,
                   "FriendList::RetriveFriendListFromCloud(): \"_Friends\" is not a list of user names; the "
                   "lists are kept");
        return false;
    }
    if (names.size() > kMaxFriends)
        Log::Warning(E_LogGroup::Quill, "FriendList::RetriveFriendListFromCloud(): more than " +
                                            std::to_string(kMaxFriends) +
                                            " friends; the first ones are kept");
    std::vector<FriendInfo> rebuilt;
    std::vector<std::string> listed;
    for (const nlohmann::json& entry : names) {
        // Names past the limit are not looked at: of 600 names the first 500 become friends, and a
        // pending entry for one of the others stays pending.
        if (rebuilt.size() == kMaxFriends) break;
        const std::string& name = entry.get_ref<const std::string&>();
        const auto known = std::find_if(m_Friends.begin(), m_Friends.end(),
                                        [&](const FriendInfo& f) { return f.m_Name == name; });
        // A friend already known keeps the old record until new details arrive, so a refresh does
        // not blank the level and mission count in between.
        if (known != m_Friends.end())
            rebuilt.push_back(*known);
        else
            rebuilt.push_back(FriendInfo{name, std::nullopt, {}});
        listed.push_back(name);
        // Being listed by the service settles the friendship, so pending entries of that name go,
        // whether sent or received.
        std::erase_if(m_PendingFriends,
                      [&](const PendingFriendInfo& pending) { return pending.m_Name == name; });
    }
    // Starting this before m_Friends is replaced is harmless to the order: DetailsRoutine waits at
    // least one frame before it applies a record, and by then the new list is in place. With no
    // friends there is nothing to ask for.
    if (!listed.empty()) StartRoutine(DetailsRoutine(std::move(listed)), "DetailsRoutine");
    m_Friends = std::move(rebuilt);
    FriendListChanged.Invoke();
    PendingFriendListChanged.Invoke();
    Save();
    return true;
}

engine::Routine FriendList::DetailsRoutine(std::vector<std::string> names) {
    // The id is kept for the whole routine: it signs the query and is later compared with whoever
    // is logged in when the records are applied.
    const std::optional<UnigueUserID> id = CloudUser::instance()->authenticatedUserID();
    if (!id) co_return;
    // The names go out as a JSON array text, for example ["ann","bob"].
    auto action =
        std::make_shared<QueryFriendsInfo>(*id, nlohmann::json(names).dump(), BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(action);
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    if (action->status() != BaseCloudAction::E_Status::Success) {
        Log::Error(E_LogGroup::Quill, "FriendList::RetriveFriendListFromCloud(): Can't obtain frinds info " +
                                          action->failInfo());
        co_return;
    }
    std::optional<std::vector<FriendsInfoElement>> elements = ParseFriendsInfo(action->result().value_or(""));
    if (!elements) co_return;
    // With 250 elements the slices start at 0, 100 and 200 and hold 100, 100 and 50; std::min cuts
    // the last one to what is left.
    for (size_t first = 0; first < elements->size(); first += kFriendsInfoPerFrame) {
        co_await engine::NextFrame();
        // Repeated after each frame's wait, since the account can change between slices; the rest
        // of the reply is then dropped without a save.
        if (!StillLoggedInAs(id)) co_return;
        const size_t count = std::min(kFriendsInfoPerFrame, elements->size() - first);
        ApplyFriendsInfo(std::span<const FriendsInfoElement>(elements->data() + first, count));
    }
    // One save after the last slice, instead of writing both lists once per slice.
    Save();
}

// Parses and applies in a single call, without slicing, login check or save; DetailsRoutine uses
// the same two steps with waits in between.
void FriendList::ProcessFriendsInfo(std::string_view reply) {
    const std::optional<std::vector<FriendsInfoElement>> elements = ParseFriendsInfo(reply);
    if (elements) ApplyFriendsInfo(*elements);
}

std::optional<std::vector<FriendList::FriendsInfoElement>> FriendList::ParseFriendsInfo(
    std::string_view reply) {
    nlohmann::json list = nlohmann::json::parse(reply, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    // One slot per reply element, starting as invalid. A malformed element keeps its place and is
    // reported by ApplyFriendsInfo instead of making the whole reply fail.
    std::vector<FriendsInfoElement> elements(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        nlohmann::json& element = list[i];
        if (!element.is_object()) continue;
        const auto name = element.find("name");
        const auto data = element.find("data");
        if (name == element.end() || data == element.end() || !name->is_string() || !data->is_string())
            continue;
        // Moved out of the tree: a record text is not copied.
        elements[i].name = std::move(name->get_ref<std::string&>());
        elements[i].data = std::move(data->get_ref<std::string&>());
        elements[i].valid = true;
    }
    return elements;
}

void FriendList::ApplyFriendsInfo(std::span<const FriendsInfoElement> elements) {
    // The first friend of each name, looked up once per call rather than by a search per element.
    std::unordered_map<std::string_view, size_t> byName;
    // The keys are views of the names stored in m_Friends, so that vector must not be resized or
    // replaced while the map is in use. Replacing a friend's record is fine because the name stays
    // put.
    byName.reserve(m_Friends.size());
    // emplace does not overwrite, so if a name occurs twice the first index stays.
    for (size_t i = 0; i < m_Friends.size(); ++i) byName.emplace(m_Friends[i].m_Name, i);
    for (const FriendsInfoElement& element : elements) {
        if (!element.valid) {
            Log::Info(E_LogGroup::Quill,
                      "FriendList::ProcessFriendsInfo(): Mesage is not a valid JSON object");
            continue;
        }
        const auto found = byName.find(element.name);
        if (found == byName.end()) {
            // The service answered for a name that was not asked for.
            Log::Warning(E_LogGroup::Quill,
                         "FriendList::ProcessFriendsInfo(): Code error this is imposible!!!");
        } else {
            FriendInfo& entry = m_Friends[found->second];
            // A friend's record comes from another player's device: it is read and checked like ours.
            std::string problem;
            // A record can fail in two ways, by not parsing or by not passing Validate. Both leave
            // `record` empty and meet in the test below; one that passes has its negative values
            // raised before it is stored.
            std::optional<PlayerPersistentInfoData> record =
                PlayerPersistentInfoData::FromJson(element.data, problem);
            if (!record) {
                // An empty record text is not logged as a parse error, though it still ends in the
                // warning below and an empty record.
                if (!element.data.empty()) Log::Error(E_LogGroup::Quill, "JSON exception caught: " + problem);
            } else if (!record->Validate(problem)) {
                record.reset();
            } else {
                record->RaiseNegativeValues();
            }
            if (!record) {
                Log::Warning(E_LogGroup::Quill,
                             "FriendList::ProcessFriendsInfo(): Can't read PlayerPersistentInfoData");
                // The old record is replaced as well, so a friend whose new data is unreadable
                // shows default values and not outdated ones.
                entry.m_PPIData = PlayerPersistentInfoData();
            } else {
                entry.m_PPIData = std::move(*record);
            }
        }
        FriendListChanged.Invoke();
    }
}

// ----- requests -----

void FriendList::AddNewFriend(const std::string& inFriendName) {
    if (!AuthenticatedUser("FriendList::AddNewFriend(): user is not authenticated, can't add a friend"))
        return;
    // Nothing is sent for an empty name, an existing friend or a name already pending, so repeated
    // presses do not produce repeated messages.
    if (inFriendName.empty() || IsFriend(inFriendName) || IsPending(inFriendName)) return;
    if (m_PendingFriends.size() >= kMaxPendingFriends) {
        Log::Error(E_LogGroup::Quill, "FriendList::AddNewFriend(): " + std::to_string(kMaxPendingFriends) +
                                          " friendships are pending already; no request is sent");
        return;
    }
    auto request = std::make_shared<CloudMailbox::FriendRequest>();
    request->m_TargetSystem = std::string(CloudMailbox::kFriendListTarget);
    request->m_Mailbox = CloudMailbox::E_Mailbox::Global;
    request->m_Sender = CloudUser::instance()->userName().value_or("");
    request->m_Message = std::string(kRequestText);
    GameCloudManager::mailbox()->SendMessage(inFriendName, std::move(request));
    // The empty command marks the entry as sent by this user. That mark keeps it from being
    // accepted or rejected here, and lets a rejection from the other side withdraw it.
    m_PendingFriends.push_back({inFriendName, std::string()});
    PendingFriendListChanged.Invoke();
    Save();
}

void FriendList::AcceptFriendRequest(const std::string& inFriendName) {
    const std::optional<UnigueUserID> id = AuthenticatedUser(
        "FriendList::AcceptFriendRequest(): user is not authenticated, can't Accept Friend Request");
    if (!id) return;
    // Both conditions are needed, because the same name can also have a sent entry, which carries
    // no command to post.
    const auto entry =
        std::find_if(m_PendingFriends.begin(), m_PendingFriends.end(),
                     [&](const PendingFriendInfo& p) { return p.m_Name == inFriendName && p.isItRequest(); });
    if (entry == m_PendingFriends.end()) {
        Log::Error(E_LogGroup::Quill,
                   "FriendList::AcceptFriendRequest(): Can't accept friend which is not in pending list");
        return;
    }
    // One post per confirmation: a second press while the first is on its way sends nothing.
    if (std::find(m_Accepting.begin(), m_Accepting.end(), entry->m_CloudCommand) != m_Accepting.end()) return;
    // The command identifies the post until AcceptRoutine removes it, after success or failure, so
    // a failed attempt can be repeated.
    m_Accepting.push_back(entry->m_CloudCommand);
    auto action = std::make_shared<SendCloudCommand>(*id, entry->m_CloudCommand, BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(action);
    // Name and command are handed over as copies, since the pending list may change while the
    // routine waits and `entry` would no longer be valid.
    StartRoutine(AcceptRoutine(action, inFriendName, entry->m_CloudCommand), "AcceptRoutine");
}

engine::Routine FriendList::AcceptRoutine(std::shared_ptr<BaseCloudAction> action, std::string name,
                                          std::string command) {
    while (!action->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    // Looked up after the wait, not before: a missing command means that Clear ran, and the lists
    // now belong to another login.
    const auto posted = std::find(m_Accepting.begin(), m_Accepting.end(), command);
    if (posted == m_Accepting.end()) co_return;  // the lists were emptied meanwhile (another login)
    m_Accepting.erase(posted);
    if (action->status() != BaseCloudAction::E_Status::Success) {
        // The request stays, so the player can accept it again.
        Log::Error(E_LogGroup::Quill,
                   "FriendList::AcceptFriendRequest(): the service did not confirm the friendship: " +
                       action->failInfo() + "; the request is kept");
        co_return;
    }
    // The entry is searched for again by name and command, as it may have moved or gone during the
    // wait. A newer request from the same player with a different command is left alone.
    const auto entry = std::find_if(
        m_PendingFriends.begin(), m_PendingFriends.end(),
        [&](const PendingFriendInfo& p) { return p.m_Name == name && p.m_CloudCommand == command; });
    if (entry != m_PendingFriends.end()) m_PendingFriends.erase(entry);
    PendingFriendListChanged.Invoke();
    Save();
    // The new friend is not added locally but arrives with the service's list, so the fetch is
    // forced past the one-minute limit.
    RetriveFriendListFromCloud(true);
}

void FriendList::RejectFriendRequest(const std::string& inFriendName) {
    if (!AuthenticatedUser(
            "FriendList::RejectFriendRequest(): user is not authenticated, can't Reject Friend Request"))
        return;
    // A sent entry does not match, so this cannot be used to withdraw one's own request.
    const auto entry =
        std::find_if(m_PendingFriends.begin(), m_PendingFriends.end(),
                     [&](const PendingFriendInfo& p) { return p.m_Name == inFriendName && p.isItRequest(); });
    if (entry == m_PendingFriends.end()) {
        Log::Error(E_LogGroup::Quill,
                   "FriendList::RejectFriendRequest(): Can't reject friend which is not in pending list");
        return;
    }
    auto reject = std::make_shared<CloudMailbox::FriendRequestReject>();
    reject->m_TargetSystem = std::string(CloudMailbox::kFriendListTarget);
    reject->m_Mailbox = CloudMailbox::E_Mailbox::Global;
    reject->m_Sender = CloudUser::instance()->userName().value_or("");
    reject->m_Message = std::string(kRejectText);
    GameCloudManager::mailbox()->SendMessage(inFriendName, std::move(reject));
    // Unlike an acceptance, a rejection does not wait for an answer: the entry goes as soon as the
    // message is handed to the mailbox.
    m_PendingFriends.erase(entry);
    PendingFriendListChanged.Invoke();
    Save();
}

// The message's dynamic type decides the branch: a request may add an entry, a rejection may
// remove some, and other types are logged and change nothing.
void FriendList::ProcessMessage(const CloudMailbox::BaseMessage& message) {
    if (const auto* request = dynamic_cast<const CloudMailbox::FriendRequest*>(&message)) {
        const std::string& sender = request->m_Sender;
        if (IsFriend(sender)) return;
        // A received request from the same sender makes this one a duplicate, but a sent one does
        // not. When two players ask each other, both entries stand side by side and the received
        // one can be accepted.
        if (std::any_of(m_PendingFriends.begin(), m_PendingFriends.end(),
                        [&](const PendingFriendInfo& p) { return p.m_Name == sender && p.isItRequest(); }))
            return;
        if (m_PendingFriends.size() >= kMaxPendingFriends) {
            Log::Warning(E_LogGroup::Quill,
                         "FriendList::ProcessMessage(): " + std::to_string(kMaxPendingFriends) +
                             " friendships are pending already; a friend request is dropped");
            return;
        }
        // The confirmation command is stored with the name because AcceptFriendRequest posts
        // exactly this text later, possibly after a restart through LoadPending.
        m_PendingFriends.push_back({sender, request->m_ConfirmCommand});
        PendingFriendListChanged.Invoke();
        Save();
        return;
    }
    if (const auto* reject = dynamic_cast<const CloudMailbox::FriendRequestReject*>(&message)) {
        // Anyone may write any sender's name: a rejection only withdraws a request this user sent.
        std::erase_if(m_PendingFriends, [&](const PendingFriendInfo& p) {
            return p.m_Name == reject->m_Sender && !p.isItRequest();
        });
        PendingFriendListChanged.Invoke();
        Save();
        return;
    }
    Log::Error(E_LogGroup::Quill,
               "FriendList::ProcessMessage(): Unknown message " +
                   std::string(message.isSpecialMessage() ? "SystemCommand" : "BaseMessage") + " " +
                   message.msgType());
}

}  // namespace game
