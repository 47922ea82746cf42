#pragma once
// Messages between players through the inboxes the cloud service keeps: each account has a global
// inbox and one for this game. The mailbox sends messages as cloud actions, fetches both inboxes,
// turns each fetched text into a message, hands friendship messages to the friend list, asks the
// service to remove what it fetched, and keeps copies of what it received and sent in the
// preferences store (written only, never read back).
//
// Nothing bounds what other players write, so a fetch takes at most kMaxMessagesPerFetch messages
// of an inbox (the rest are removed with them and logged), the lists and their copies keep the
// newest kMaxKeptMessages, and a friend request's confirmation command is taken only as a JSON
// object of at most kMaxConfirmCommandBytes. The sender named in a message is what its sender
// wrote: the service does not vouch for it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/foundation/Engine.h"

namespace game {

class CloudMailbox : public Component {
public:
    enum class E_Mailbox { Global = 0, Product = 1 };

    static constexpr double SKIP_UPDATE_TIMEOUT = 5.0;       // minutes between throttled fetches
    static constexpr size_t kMaxMessagesPerFetch = 100;      // messages taken from one inbox per fetch
    static constexpr size_t kMaxKeptMessages = 100;          // messages kept in each list and its copy
    static constexpr size_t kMaxConfirmCommandBytes = 4096;  // bytes of a friend request's "_respCmd"
    static constexpr std::string_view kFriendListTarget = "Game.FriendList";
    static constexpr std::string_view kUnknownSender = "<UNKNOWN>";

    class BaseMessage {
    public:
        virtual ~BaseMessage() = default;
        virtual bool isSpecialMessage() const { return false; }
        virtual bool isValid() const { return true; }
        virtual std::string msgType() const { return "BaseMessage"; }
        // The message text: the three properties, then the fields by their names.
        virtual void WriteFields(nlohmann::ordered_json& out) const;
        std::string ToText() const;

        E_Mailbox m_Mailbox = E_Mailbox::Global;
        std::string m_Sender;
        std::string m_Message;
        std::string m_RAWMessage;  // the text the message was read from
        int64_t m_SendTime = 0;    // wall-clock seconds; written as local month/day/year h:m:s
    };
    class SystemCommand : public BaseMessage {
    public:
        bool isSpecialMessage() const override { return true; }
        std::string msgType() const override { return "SystemCommand"; }
        void WriteFields(nlohmann::ordered_json& out) const override;
        std::string m_TargetSystem;  // the subsystem that handles it
    };
    class FriendRequest : public SystemCommand {
    public:
        std::string msgType() const override { return "FriendRequest"; }
        void WriteFields(nlohmann::ordered_json& out) const override;
        std::string m_ConfirmCommand;  // what the recipient posts back to accept; empty when unusable
    };
    class FriendRequestReject : public SystemCommand {
    public:
        std::string msgType() const override { return "FriendRequestReject"; }
    };
    using MessagePtr = std::shared_ptr<BaseMessage>;

    // Empties both lists (each successful login).
    void OnUserAuthenticate();
    // Fetches and processes the global inbox, then this game's: nothing while a fetch runs, and
    // within 5 minutes of the last start (wall-clock, either direction) unless skipped.
    void FetchMessages(bool inSkipTimeOutCheck);
    // Sends `inMessage` (stamped now): a friend request as one, anything else to the recipient's
    // inbox. Queued; nobody waits for it. The caller checks the authentication.
    void SendMessage(const std::string& inRecipient, MessagePtr inMessage);
    // A plain message from the authenticated user.
    void SendMessage(const std::string& inRecipient, const std::string& inMessageBody, E_Mailbox inMailbox);

    const std::vector<MessagePtr>& inbox() const { return m_Inbox; }
    const std::vector<MessagePtr>& outbox() const { return m_Outbox; }
    bool fetchInProgress() const { return m_MessageFetchInProggres; }

    // One fetched text as a message (the friend list gets those meant for it).
    MessagePtr ParseMessage(std::string_view text, bool global);
    // The messages of a fetch reply, appended to the inbox; the service's last index, -1 when the
    // reply cannot be read.
    int ProcessReply(std::string_view reply, bool global);

    // "Player[" + lower-case user name + "].CloudMailbox.Inbox" / ".Outbox".
    static std::string InboxKey(std::string_view userName);
    static std::string OutboxKey(std::string_view userName);

private:
    engine::Routine FetchRoutine();
    engine::Routine FetchInbox(bool global);
    void WriteCopy(bool inbox) const;
    void Keep(std::vector<MessagePtr>& list, MessagePtr message);

    std::vector<MessagePtr> m_Inbox;
    std::vector<MessagePtr> m_Outbox;
    int64_t m_LastSyncTime = 0;
    bool m_Synced = false;  // false: the minimum date
    bool m_MessageFetchInProggres = false;
};

}  // namespace game
