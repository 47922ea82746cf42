/*
 * Sends messages for the logged-in account and pulls its inboxes into memory, with a JSON copy of
 * each list kept in the preferences. Sending stamps a message, turns it into text, queues a cloud
 * action and records the message without waiting for the reply. Fetching runs as a routine that
 * takes the global inbox and then the product one: fetch, parse, store the copy, then ask the
 * service to remove what was read. Messages aimed at the friend list are passed to it while they
 * are parsed. Both directions need an authenticated user.
 */
#include "game/online/CloudMailbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/foundation/Log.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudServices.h"
#include "game/online/CloudUser.h"
#include "game/online/FriendList.h"
#include "game/online/GameCloudManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<CloudMailbox>("CloudMailbox");

constexpr float kPollPeriod = 0.2f;  // real seconds between looks at a running action
constexpr double kSecondsPerMinute = 60.0;

// Local month/day/year hours:minutes:seconds, two digits each and four for the year.
std::string SendTimeText(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r writes to the caller's buffer, not to a shared one. The text follows the
    // device's time zone.
    localtime_r(&time, &local);
    char text[64];  // room for any int the formatter may be handed
    // tm_mon counts from 0 and tm_year from 1900, so a tm_mon of 0 prints as "01" and a tm_year of
    // 100 as "2000".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// Folds ASCII letters only and leaves other bytes alone, so multi-byte UTF-8 characters stay
// intact.
std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A missing member and one that is not text both give "". `present` lets the caller tell these
// from a text that is really empty.
std::string StringMember(const nlohmann::json& object, const char* name, bool* present = nullptr) {
    const auto found = object.find(name);
    const bool isText = found != object.end() && found->is_string();
    if (present != nullptr) *present = isText;
    return isText ? found->get<std::string>() : std::string();
}

}  // namespace

// ----- messages -----

void CloudMailbox::BaseMessage::WriteFields(nlohmann::ordered_json& out) const {
    // ordered_json keeps the order of insertion, so members appear in the order written here. The
    // derived versions call their base first and append their own.
    out["isSpecialMessage"] = isSpecialMessage();
    out["isValid"] = isValid();
    out["msgType"] = msgType();
    out["m_Mailbox"] = static_cast<int>(m_Mailbox);
    out["m_Sender"] = m_Sender;
    out["m_Message"] = m_Message;
    out["m_RAWMessage"] = m_RAWMessage;
    out["m_SendTime"] = SendTimeText(m_SendTime);
}

void CloudMailbox::SystemCommand::WriteFields(nlohmann::ordered_json& out) const {
    BaseMessage::WriteFields(out);
    out["m_TargetSystem"] = m_TargetSystem;
}

void CloudMailbox::FriendRequest::WriteFields(nlohmann::ordered_json& out) const {
    SystemCommand::WriteFields(out);
    out["m_ConfirmCommand"] = m_ConfirmCommand;
}

std::string CloudMailbox::BaseMessage::ToText() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteFields(out);
    // Compact output with non-ASCII characters left as they are. The replace handler puts U+FFFD
    // in place of invalid UTF-8, where the default handler would throw on a badly encoded message.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// ----- lists -----

std::string CloudMailbox::InboxKey(std::string_view userName) {
    // Lower-casing gives one key per account however the name was typed: "Bob" and "bob" both lead
    // to "Player[bob].CloudMailbox.Inbox".
    return "Player[" + LowerCase(std::string(userName)) + "].CloudMailbox.Inbox";
}

std::string CloudMailbox::OutboxKey(std::string_view userName) {
    return "Player[" + LowerCase(std::string(userName)) + "].CloudMailbox.Outbox";
}

// Empties the lists in memory so that one account's messages do not show up under the next. The
// copies in the preferences are not touched here.
void CloudMailbox::OnUserAuthenticate() {
    m_Inbox.clear();
    m_Outbox.clear();
}

// Drops the oldest messages first, so that the list holds at most kMaxKeptMessages after the push.
// If the cap were 3 with 3 kept, 3 - 3 + 1 = 1 would be erased before the new one is added. The
// cap must be at least 1 for the erased range to exist.
void CloudMailbox::Keep(std::vector<MessagePtr>& list, MessagePtr message) {
    if (list.size() >= kMaxKeptMessages)
        list.erase(list.begin(),
                   list.begin() + static_cast<std::ptrdiff_t>(list.size() - kMaxKeptMessages + 1));
    list.push_back(std::move(message));
}

// Rewrites the whole list under the key of the account logged in now, so a caller that has waited
// must first check that the account is still the same. With nobody logged in, nothing is written.
void CloudMailbox::WriteCopy(bool inbox) const {
    CloudUser* user = CloudUser::instance();
    const std::optional<UnigueUserID>& id = user->authenticatedUserID();
    if (!id) return;
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const MessagePtr& message : inbox ? m_Inbox : m_Outbox) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        message->WriteFields(object);
        array.push_back(std::move(object));
    }
    Preferences::SetString(inbox ? InboxKey(id->userName()) : OutboxKey(id->userName()),
                           array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Preferences::Save();
}

// ----- sending -----

void CloudMailbox::SendMessage(const std::string& inRecipient, MessagePtr inMessage) {
    // The checks come before any change, so a refused message is neither stamped nor recorded. The
    // caller gets no result; the refusal shows only in the log.
    if (inRecipient.empty()) {
        Log::Error(E_LogGroup::Quill, "CloudMailbox::SendMessage(): Invalid recipient " + inRecipient);
        return;
    }
    if (!inMessage || !inMessage->isValid()) {
        Log::Error(E_LogGroup::Quill, "CloudMailbox::SendMessage(): Invalid message " +
                                          (inMessage ? inMessage->msgType() : std::string("null")));
        return;
    }
    const std::optional<UnigueUserID>& id = CloudUser::instance()->authenticatedUserID();
    if (!id) {
        Log::Error(E_LogGroup::Quill,
                   "CloudMailbox::SendMessage(): sender is not authenticated, this message can't be send");
        return;
    }
    // The stamp must come before ToText, which writes the time into the text that is sent. The
    // message is shared, so the caller's object is stamped too.
    inMessage->m_SendTime = Time::WallClockSeconds();
    std::string text = inMessage->ToText();
    std::shared_ptr<BaseCloudAction> action;
    // A friend request has its own action, and its m_Mailbox plays no part in the choice. In the
    // other branch the game:: prefix is needed because the plain name would find this class's own
    // SendMessage methods.
    if (dynamic_cast<const FriendRequest*>(inMessage.get()) != nullptr)
        action = std::make_shared<SendFriendRequestMessage>(*id, inRecipient, std::move(text),
                                                            BaseCloudAction::NoTimeOut);
    else
        action = std::make_shared<game::SendMessage>(*id, inRecipient, std::move(text),
                                                     inMessage->m_Mailbox == E_Mailbox::Global,
                                                     BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(std::move(action));
    // Recorded once the action is queued, whatever the service replies later: the outbox lists
    // what was handed over, not what was delivered. The pointer is moved away here, so the message
    // must not be used through it afterwards.
    Keep(m_Outbox, std::move(inMessage));
    WriteCopy(false);
}

// Wraps a plain text in a BaseMessage under the logged-in user's name and passes it to the other
// overload, which stamps, queues and records it.
void CloudMailbox::SendMessage(const std::string& inRecipient, const std::string& inMessageBody,
                               E_Mailbox inMailbox) {
    if (inRecipient.empty()) {
        Log::Error(E_LogGroup::Quill, "CloudMailbox::SendMessage(): Invalid recipient " + inRecipient);
        return;
    }
    if (inMessageBody.empty()) {
        Log::Error(E_LogGroup::Quill, "CloudMailbox::SendMessage(): Invalid message " + inMessageBody);
        return;
    }
    CloudUser* user = CloudUser::instance();
    if (!user->isUserAuthenticated()) {
        Log::Error(E_LogGroup::Quill,
                   "CloudMailbox::SendMessage(): sender is not authenticated, this message can't be send");
        return;
    }
    auto message = std::make_shared<BaseMessage>();
    message->m_Mailbox = inMailbox;
    message->m_Sender = user->userName().value_or("");
    message->m_Message = inMessageBody;
    SendMessage(inRecipient, std::move(message));
}

// ----- fetching -----

void CloudMailbox::FetchMessages(bool inSkipTimeOutCheck) {
    if (!CloudUser::instance()->isUserAuthenticated()) {
        Log::Error(E_LogGroup::Quill,
                   "CloudMailbox::FetchMessages(): user is not authenticated, can't fetch messages");
        return;
    }
    // A call during a running fetch is dropped, not queued, even when the time check is to be
    // skipped.
    if (m_MessageFetchInProggres) return;
    const int64_t now = Time::WallClockSeconds();
    // The first fetch has no earlier time to compare with, hence m_Synced. The absolute value
    // covers a clock that was set back: 90 seconds in either direction count as 1.5 minutes, so a
    // large jump back does not block fetching until the clock catches up.
    if (!inSkipTimeOutCheck && m_Synced) {
        const double minutes = std::fabs(static_cast<double>(now - m_LastSyncTime)) / kSecondsPerMinute;
        if (minutes < SKIP_UPDATE_TIMEOUT) return;
    }
    // Taken at the start, so a fetch that fails also delays the next unforced one.
    m_LastSyncTime = now;
    m_Synced = true;
    // Set before the routine starts because the routine clears it at its end; setting it
    // afterwards could undo that.
    m_MessageFetchInProggres = true;
    StartRoutine(FetchRoutine(), "FetchRoutine");
}

engine::Routine CloudMailbox::FetchRoutine() {
    // Each inbox is finished before the next begins. FetchInbox leaves early with co_return, so
    // control comes back here and the flag below is still cleared.
    co_await FetchInbox(true);
    co_await FetchInbox(false);
    m_MessageFetchInProggres = false;
}

engine::Routine CloudMailbox::FetchInbox(bool global) {
    if (!CloudUser::instance()->isUserAuthenticated()) co_return;
    // A copy, not a reference: the login may change while this routine waits, and the old name is
    // needed for the comparison afterwards.
    const std::optional<UnigueUserID> id = CloudUser::instance()->authenticatedUserID();
    if (!id) co_return;
    auto fetch = std::make_shared<GetMessagesFromInbox>(*id, global, BaseCloudAction::NoTimeOut);
    // The pointer is copied into the queue, not moved, because status and result are read from it
    // below.
    GameCloudManager::AddAction(fetch);
    while (!fetch->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    // Another account logged in meanwhile: this one's messages stay on the service for it.
    CloudUser* user = CloudUser::instance();
    // Names are compared, so the same account logging in again still passes. The test must stay
    // ahead of ProcessReply and WriteCopy, which work on the lists and key of whoever is logged in
    // now.
    if (!user->isUserAuthenticated() || !user->authenticatedUserID() ||
        user->authenticatedUserID()->userName() != id->userName())
        co_return;
    // -1 means there is nothing to remove, and it stays so when the fetch fails.
    int lastIndex = -1;
    if (fetch->status() == BaseCloudAction::E_Status::Failed)
        Log::Error(E_LogGroup::Quill,
                   "CloudMailbox::FetchMessages(): Can't obtain messages " + fetch->failInfo());
    else
        lastIndex = ProcessReply(fetch->result().value_or(""), global);
    // Stored before the removal is requested, so the local copy is written before the service is
    // told to drop the messages.
    WriteCopy(true);
    // Both -1 and 0 end here without a removal; an index of 7 goes on to remove up to 7.
    if (lastIndex <= 0) co_return;
    auto remove =
        std::make_shared<RemoveMessagesFromInbox>(*id, global, lastIndex, BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(remove);
    while (!remove->isDone()) co_await engine::WaitRealSeconds(kPollPeriod);
    // A failed removal is only logged; the messages already taken stay in the inbox list.
    if (remove->status() == BaseCloudAction::E_Status::Failed)
        Log::Error(E_LogGroup::Quill,
                   "CloudMailbox::FetchMessages(): messages wasn't removed correctly " + remove->failInfo());
}

int CloudMailbox::ProcessReply(std::string_view reply, bool global) {
    // The reply's contents are other players' words: they are never logged.
    const nlohmann::json document = nlohmann::json::parse(reply, nullptr, false);
    // Returns -1 so that each check below can log its reason and leave in one statement. All of
    // them run before the first message is taken, so a malformed reply adds nothing to the inbox.
    const auto fail = [](const char* what) {
        Log::Error(E_LogGroup::Quill, std::string("CloudMailbox::FetchMessages(): the inbox reply ") + what +
                                          "; nothing is taken from it");
        return -1;
    };
    if (!document.is_object()) return fail("is not a JSON object");
    const auto messages = document.find(CloudServices::RESPONSE_PROP_ID_MESSAGES);
    if (messages == document.end() || !messages->is_string()) return fail("has no \"messages\" text");
    const auto last = document.find(CloudServices::RESPONSE_PROP_ID_LAST_MSG_IDX);
    if (last == document.end() || !last->is_number_integer()) return fail("has no whole \"lastMsgIdx\"");
    // The list is JSON inside a JSON string, so it needs a second parse. With exceptions off, bad
    // text gives a discarded value, which fails the array test.
    const nlohmann::json list = nlohmann::json::parse(messages->get<std::string>(), nullptr, false);
    if (!list.is_array()) return fail("holds no array of messages");
    size_t taken = 0;
    for (const nlohmann::json& text : list) {
        // The returned index is still the reply's own, so the removal that follows covers the
        // dropped messages as well.
        if (taken == kMaxMessagesPerFetch) {
            Log::Warning(E_LogGroup::Quill, "CloudMailbox::FetchMessages(): more than " +
                                                std::to_string(kMaxMessagesPerFetch) +
                                                " messages in one inbox; the rest are dropped");
            break;
        }
        ++taken;
        // An element may be a string holding the message's JSON or the JSON value itself; dump
        // turns the latter into text so that ParseMessage sees one form.
        Keep(m_Inbox, ParseMessage(text.is_string() ? text.get<std::string>() : text.dump(), global));
    }
    const int64_t index = last->get<int64_t>();
    // Clamped before narrowing to int: 3000000000 becomes 2147483647, and -5 becomes -1.
    return index > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(std::max<int64_t>(index, -1));
}

// Gives a message for every input, never null. Text that is not an object with a "msgType" text
// becomes a plain message with only m_RAWMessage filled in.
CloudMailbox::MessagePtr CloudMailbox::ParseMessage(std::string_view text, bool global) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        // Only text that fails to parse is logged; valid JSON of another kind, such as 5, becomes
        // a plain message silently.
        if (json.is_discarded())
            Log::Error(E_LogGroup::Quill, "CloudMailbox::ParseMessage(): Message is not a JSON object");
        auto plain = std::make_shared<BaseMessage>();
        plain->m_RAWMessage = std::string(text);
        return plain;
    }
    bool typed = false;
    const std::string type = StringMember(json, "msgType", &typed);
    if (!typed) {
        auto plain = std::make_shared<BaseMessage>();
        plain->m_RAWMessage = std::string(text);
        return plain;
    }
    MessagePtr message;
    if (type == "FriendRequest") {
        auto request = std::make_shared<FriendRequest>();
        // The confirmation command is posted back as it came: only a small JSON object is taken.
        bool present = false;
        std::string command =
            StringMember(json, std::string(CloudServices::RESPONSE_PROP_ID_SERVER_CMD).c_str(), &present);
        // The size is tested before the parse, so an oversized command is never parsed. A request
        // without a usable command is still kept, only with m_ConfirmCommand left unset.
        const bool usable = present && command.size() <= kMaxConfirmCommandBytes &&
                            nlohmann::json::parse(command, nullptr, false).is_object();
        if (usable)
            request->m_ConfirmCommand = std::move(command);
        else
            Log::Warning(E_LogGroup::Quill, "CloudMailbox::ParseMessage(): invalid request friend message");
        message = std::move(request);
    } else if (type == "FriendRequestReject") {
        message = std::make_shared<FriendRequestReject>();
    } else {
        message = std::make_shared<BaseMessage>();
    }
    bool named = false;
    message->m_Sender = StringMember(json, "m_Sender", &named);
    if (!named) message->m_Sender = std::string(kUnknownSender);
    // The mailbox is the one the message was fetched from; an "m_Mailbox" in the text is not
    // consulted.
    message->m_Mailbox = global ? E_Mailbox::Global : E_Mailbox::Product;
    message->m_RAWMessage = std::string(text);
    if (!message->isSpecialMessage()) return message;
    bool targeted = false;
    const std::string target = StringMember(json, "m_TargetSystem", &targeted);
    if (!targeted) {
        Log::Info(E_LogGroup::Quill, "CloudMailbox::ParseMessage(): Invalid message " + message->msgType());
        return message;
    }
    // The cast is unchecked and relies on isSpecialMessage() being true only for classes derived
    // from SystemCommand; a new special type must derive from it.
    auto* command = static_cast<SystemCommand*>(message.get());
    command->m_TargetSystem = target;
    if (target == kFriendListTarget) {
        // Runs after sender, mailbox, raw text and target are set, and before the caller puts the
        // message in the inbox. Without a friend list, the message is only kept.
        if (FriendList* friends = GameCloudManager::friendList()) friends->ProcessMessage(*message);
    } else {
        // The target comes from the message's text, so the log takes at most 64 bytes of it.
        Log::Error(E_LogGroup::Quill,
                   "CloudMailbox::ParseMessage(): Unnown target system " + target.substr(0, 64));
    }
    return message;
}

}  // namespace game
