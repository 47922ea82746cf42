// The mailbox and the friend list against the local service: two accounts exchange a friend
// request through their inboxes, accept it and see each other's rank; replies that cannot be read,
// failing services, forged and oversized messages, and the bounds on what others write.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CloudFlowFixture.h"
#include "game/online/CloudActions.h"
#include "game/online/CloudMailbox.h"
#include "game/online/FriendList.h"
#include "game/playerdata/PlayerPersistantInfo.h"

using namespace game;
using cloudserver::CloudFault;

namespace {

// These tests play the friend list and the mailbox through real logins, uploads and fetches
// against the in-process service. One account is logged in at a time, so a conversation between
// two players is a series of LogIn calls, with Settle after an action to let the queued cloud work
// and its follow-ups finish. What an account keeps between logins is read from preferences under
// its own name. The wall clock stands still unless a test moves it, so an unforced fetch soon
// after another is held back. Other tests inject service faults or hand crafted text straight to
// the parsers, and check that lists survive and stay bounded.
class CloudFriendsTest : public cloudtest::CloudFlowTest {
protected:
    // The test keeps a share of the clock it installs, so it can move the time the fetch throttles
    // are measured by.
    CloudFriendsTest() {
        clock = std::make_shared<engine::FixedWallClock>(kWallClock);
        Time::SetWallClock(clock);
    }
    static FriendList& Friends() { return *GameCloudManager::friendList(); }
    static CloudMailbox& Mailbox() { return *GameCloudManager::mailbox(); }

    // The record `name` keeps in the cloud, with `experience`.
    void UploadRecord(int experience) {
        // The mission count follows from the experience, so 5000 gives 50 missions, a number a
        // friend's entry can be checked against. The record goes to whichever account is logged
        // in.
        PlayerPersistantInfo record;
        record.PlayerData.Params.Experience = experience;
        record.PlayerData.Params.MissionCount = experience / 100;
        ASSERT_EQ(Finish(GameCloudManager::SendPPIToCloud(record.GetPlayerDataAsJsonStr())), Status::Success);
    }
    // A friendship message as another client writes it.
    static std::string Message(const std::string& type, const std::string& sender,
                               std::optional<std::string> command = std::nullopt) {
        nlohmann::json message = {
            {"msgType", type}, {"m_Sender", sender}, {"m_TargetSystem", "Game.FriendList"}};
        // Without a command the member is left out entirely, not written as null.
        if (command) message["_respCmd"] = *command;
        return message.dump();
    }
    static std::vector<std::string> Names(const std::vector<FriendList::PendingFriendInfo>& pending) {
        std::vector<std::string> names;
        // The suffix tells the direction: "annabel<" is a request received from Annabel,
        // "bertram>" one sent to Bertram.
        for (const auto& entry : pending) names.push_back(entry.m_Name + (entry.isItRequest() ? "<" : ">"));
        return names;
    }
    static std::vector<std::string> Names(const std::vector<FriendList::FriendInfo>& friends) {
        std::vector<std::string> names;
        for (const auto& entry : friends) names.push_back(entry.m_Name);
        return names;
    }

    std::shared_ptr<engine::FixedWallClock> clock;
};

TEST_F(CloudFriendsTest, TwoAccountsBecomeFriendsThroughTheirInboxesAndSeeEachOthersRank) {
    Register("annabel");
    Register("bertram");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    UploadRecord(5000);
    Friends().AddNewFriend("bertram");
    Friends().AddNewFriend("bertram");  // once is enough
    // The sent request is listed at once, before a single frame has run.
    EXPECT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"bertram>"});
    Settle();
    // The repeated call above added neither a second pending entry nor a second message.
    ASSERT_EQ(Mailbox().outbox().size(), 1u);
    const nlohmann::json sent =
        nlohmann::json::parse(engine::Preferences::GetString("Player[annabel].CloudMailbox.Outbox"));
    EXPECT_EQ(sent[0]["msgType"], "FriendRequest");
    EXPECT_EQ(sent[0]["m_Sender"], "annabel");
    EXPECT_EQ(sent[0]["m_Message"], "Be my friend request");
    // Only the length is compared, which pins the fixed-width form of 19 characters without tying
    // the test to a time.
    EXPECT_EQ(sent[0]["m_SendTime"].get<std::string>().size(), std::string("01/01/2027 00:00:00").size());

    ASSERT_EQ(LogIn("bertram"), Auth::Ok);
    UploadRecord(200);
    EXPECT_TRUE(Friends().pendingFriends().empty()) << "another account's lists are not shown";
    Mailbox().FetchMessages(false);
    Settle();
    EXPECT_FALSE(Mailbox().fetchInProgress());
    ASSERT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"annabel<"});
    ASSERT_EQ(Mailbox().inbox().size(), 1u);
    EXPECT_EQ(Mailbox().inbox()[0]->msgType(), "FriendRequest");
    // The fetched messages were removed from the service.
    const auto requests = server->Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [](const auto& r) { return r.cmd == "inboxRemoveMsgs"; }));

    Friends().AcceptFriendRequest("annabel");
    Settle();
    EXPECT_TRUE(Friends().pendingFriends().empty());
    ASSERT_EQ(Names(Friends().friends()), std::vector<std::string>{"annabel"});
    // The accept alone is enough for Bertram to see the rank and missions Annabel uploaded before;
    // he asks for no separate fetch.
    EXPECT_EQ(Friends().friends()[0].Level(), PlayerPersistantInfo::GetPlayerRankFromExperience(5000));
    EXPECT_EQ(Friends().friends()[0].Missions(), 50);

    // Annabel sees Bertram once her list is fetched; her sent request goes then.
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    EXPECT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"bertram>"})
        << "read back at the login";
    Friends().RetriveFriendListFromCloud(true);  // Bertram's fetch was less than a minute ago
    Settle();
    EXPECT_TRUE(Friends().pendingFriends().empty());
    ASSERT_EQ(Names(Friends().friends()), std::vector<std::string>{"bertram"});
    EXPECT_EQ(Friends().friends()[0].Level(), PlayerPersistantInfo::GetPlayerRankFromExperience(200));
    const nlohmann::json stored =
        nlohmann::json::parse(engine::Preferences::GetString("Player[annabel].FriendList.ActiveFriends"));
    EXPECT_EQ(stored[0]["m_Name"], "bertram");
    // The stored entry keeps a null time and a nested record object, the form a later login has to
    // read back.
    EXPECT_TRUE(stored[0]["m_LastOnline"].is_null());
    EXPECT_TRUE(stored[0]["m_PPIData"].is_object());
}

TEST_F(CloudFriendsTest, AReceivedRequestOutlivesALoginAndAFailedAcceptKeepsIt) {
    Register("annabel");
    Register("bertram");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    Friends().AddNewFriend("bertram");
    Settle();
    ASSERT_EQ(LogIn("bertram"), Auth::Ok);
    // Forced, so the result does not depend on when this mailbox was last fetched.
    Mailbox().FetchMessages(true);
    Settle();
    ASSERT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"annabel<"});

    // The service removed the message: only the stored copy brings the request back.
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    ASSERT_EQ(LogIn("bertram"), Auth::Ok);
    ASSERT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"annabel<"});

    // The "dberror" row injects five faults because that reply is met by further attempts, and one
    // that got through would accept the request. The other two rows need a single fault.
    const struct {
        const char* name;
        CloudFault fault;
        int times;
    } failures[] = {{"status 500", CloudFault::Http500, 1},
                    {"dberror on every attempt", CloudFault::DbError, 5},
                    {"silence", CloudFault::Silent, 1}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server->InjectFault(failure.fault, failure.times, 100);
        Friends().AcceptFriendRequest("annabel");
        Settle();
        // The entry may go only after the service confirms. Dropping it earlier would lose the
        // request for good, since its message is no longer on the service.
        EXPECT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"annabel<"})
            << "kept for another try";
        EXPECT_TRUE(Friends().friends().empty());
    }
    // The same accept now meets no fault. It shows that the kept entry still holds a usable
    // confirmation and that the failures left nothing blocked.
    Friends().AcceptFriendRequest("annabel");
    Settle();
    EXPECT_TRUE(Friends().pendingFriends().empty());
    EXPECT_EQ(Names(Friends().friends()), std::vector<std::string>{"annabel"});
}

TEST_F(CloudFriendsTest, ARequestFetchedForOneAccountNeverReachesTheNext) {
    for (const char* name : {"annabel", "bertram", "carla"}) Register(name);
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    Friends().AddNewFriend("bertram");
    Settle();
    ASSERT_EQ(LogIn("bertram"), Auth::Ok);
    // Slows the next request, the first of Bertram's fetch, so that the change of account comes
    // while the fetch is still under way.
    server->InjectFault(CloudFault::Slow, 1, 300);
    Mailbox().FetchMessages(true);
    ASSERT_EQ(LogIn("carla"), Auth::Ok) << "queued behind Bertram's fetch";
    Settle();
    // Carla is logged in when the late work ends. Neither the request nor the message may land in
    // her lists.
    EXPECT_TRUE(Friends().pendingFriends().empty());
    EXPECT_TRUE(Mailbox().inbox().empty());

    ASSERT_EQ(LogIn("bertram"), Auth::Ok);
    // The request turns up again, so the interrupted fetch cannot have removed the message from
    // the service.
    Mailbox().FetchMessages(true);
    Settle();
    EXPECT_EQ(Names(Friends().pendingFriends()), std::vector<std::string>{"annabel<"})
        << "left on the service for Bertram";
}

TEST_F(CloudFriendsTest, FailingOrUnreadableFriendRepliesKeepTheLists) {
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    // Fills the list directly from the text form of a reply, a JSON array of names. The service
    // itself holds no friends for Annabel, so a reply wrongly accepted below would show as a
    // changed list.
    ASSERT_TRUE(Friends().RebuildFriendList(R"(["carla","dora"])"));
    Settle();  // the details of two users without records
    ASSERT_EQ(Names(Friends().friends()), (std::vector<std::string>{"carla", "dora"}));

    const struct {
        const char* name;
        CloudFault fault;
        int times;
    } failures[] = {{"dberror", CloudFault::DbError, 1},
                    {"status 500", CloudFault::Http500, 1},
                    {"not JSON", CloudFault::NonJson, 1},
                    {"silence", CloudFault::Silent, 1}};
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server->InjectFault(failure.fault, failure.times, 100);
        // Forced, because the clock stands still and an unforced fetch would be held back after
        // the first round.
        Friends().RetriveFriendListFromCloud(true);
        Settle();
        // The flag has to clear after a failure as well, or later fetches would be taken for
        // duplicates of a running one.
        EXPECT_FALSE(Friends().fetchInProgress());
        EXPECT_EQ(Names(Friends().friends()), (std::vector<std::string>{"carla", "dora"}));
    }
    // The list is replaced whole or not at all. In the third text "carla" is a valid name, but the
    // number after it makes the entire reply fail.
    for (const char* text : {"dberror", "{}", R"(["carla", 5])", "[[\"x\"]]"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Friends().RebuildFriendList(text));
        EXPECT_EQ(Names(Friends().friends()), (std::vector<std::string>{"carla", "dora"}));
    }

    // A bad record among good ones: the good ones are taken, the bad friend gets an empty record.
    PlayerPersistantInfo good;
    good.PlayerData.Params.Experience = 5000;
    // Carla's record is good. Dora appears twice, once with text where a number belongs and once
    // with no data. "nobody" is not in the list, and the last element is no object.
    const nlohmann::json reply = nlohmann::json::array({
        {{"name", "carla"}, {"data", good.GetPlayerDataAsJsonStr()}},
        {{"name", "dora"}, {"data", R"({"Params": {"Experience": "lots"}})"}},
        {{"name", "dora"}},
        {{"name", "nobody"}, {"data", good.GetPlayerDataAsJsonStr()}},
        "not an object",
    });
    int changed = 0;
    // The handler refers to a local counter, so it has to be removed before the test ends.
    const auto token = Friends().FriendListChanged.Add([&] { ++changed; });
    Friends().ProcessFriendsInfo(reply.dump());
    Friends().FriendListChanged.Remove(token);
    // Five elements raise three events, so the event does not stand for every element of the
    // reply. The direct call has applied them all by the time it returns, with no frame run.
    EXPECT_EQ(changed, 3) << "each element that names a friend or not";
    EXPECT_EQ(Friends().friends()[0].m_PPIData.Params.Experience, 5000);
    // Neither of Dora's elements gives a readable record, so her experience stays at the default
    // of 0.
    EXPECT_EQ(Friends().friends()[1].m_PPIData.Params.Experience, 0);
    EXPECT_TRUE(log.Contains("Can't read PlayerPersistentInfoData"));
}

TEST_F(CloudFriendsTest, ALargeFriendsReplyIsAppliedInSlicesOverFrames) {
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    UploadRecord(5000);
    nlohmann::json names = nlohmann::json::array();
    for (int i = 0; i < 249; ++i) names.push_back("friend" + std::to_string(i));
    // Annabel is put last in her own list on purpose: her rank can appear there only if the work
    // reaches the final entry.
    names.push_back("annabel");  // the one name with a record on the service
    // Writes the "_Friends" value on the service itself, so the long list comes back through the
    // ordinary fetch and not through a direct call.
    auto store = std::make_shared<SetUserData>(*CloudUser::instance()->authenticatedUserID(), "_Friends",
                                               names.dump(), BaseCloudAction::NoTimeOut);
    GameCloudManager::AddAction(store);
    ASSERT_EQ(Finish(store), Status::Success);

    int changed = 0;
    const auto token = Friends().FriendListChanged.Add([&] { ++changed; });
    Friends().RetriveFriendListFromCloud(true);
    Settle();
    Friends().FriendListChanged.Remove(token);
    // That makes 251 events: one when the 250 names replace the list and one for each friend whose
    // details are applied.
    EXPECT_EQ(changed, 1 + 250) << "the rebuild, then each friend's details";
    ASSERT_EQ(Friends().friends().size(), 250u);
    EXPECT_EQ(Friends().friends().back().Level(), PlayerPersistantInfo::GetPlayerRankFromExperience(5000));
    const nlohmann::json stored =
        nlohmann::json::parse(engine::Preferences::GetString("Player[annabel].FriendList.ActiveFriends"));
    // Looks at the last stored entry, which would lack the rank if the list were saved before the
    // details had all been applied.
    EXPECT_EQ(stored.back()["Level"], PlayerPersistantInfo::GetPlayerRankFromExperience(5000))
        << "saved after the last slice";
}

TEST_F(CloudFriendsTest, FriendListFetchesAreThrottledByTheWallClock) {
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    // Counts over the whole test, since the records are not cleared. The expected number therefore
    // grows and never starts again.
    const auto fetches = [&] {
        const auto requests = server->Requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& r) { return r.cmd == "getUsrData"; });
    };
    Friends().RetriveFriendListFromCloud(false);
    Settle();
    ASSERT_EQ(fetches(), 1);
    // The distance from the last fetch counts in both directions. At 59 s the fetch is held back;
    // at 61 s it runs and becomes the new reference. The third step is 31, half a minute before
    // that reference, and is held back. The last is -539, ten minutes before it, and runs; if only
    // later times counted, a clock set far back would block fetching until it caught up.
    const struct {
        int64_t at;  // seconds from the first fetch
        bool runs;
    } steps[] = {
        {59, false}, {61, true}, {61 + 30 - 60, false} /* set back by half a minute */, {61 - 600, true}};
    long expected = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        clock->Set(kWallClock + step.at);
        Friends().RetriveFriendListFromCloud(false);
        Settle();
        expected += step.runs ? 1 : 0;
        EXPECT_EQ(fetches(), expected);
    }

    // The mailbox waits five minutes, and a running fetch ignores even a forced one.
    const auto inboxFetches = [&] {
        const auto requests = server->Requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& r) { return r.cmd == "fetchInboxMsgs"; });
    };
    Mailbox().FetchMessages(false);
    // Ignored because the fetch above is still running. Two fetches would show as four requests
    // below.
    Mailbox().FetchMessages(true);
    Settle();
    EXPECT_EQ(inboxFetches(), 2) << "the global inbox and this game's";
    // Measured from the present clock, which the loop above left 539 s before the start. At 299 s
    // the fetch is held back; two more seconds make 301, past the five minutes, and two further
    // requests follow.
    clock->Set(clock->SecondsSinceEpoch() + 299);
    Mailbox().FetchMessages(false);
    Settle();
    EXPECT_EQ(inboxFetches(), 2);
    clock->Set(clock->SecondsSinceEpoch() + 2);
    Mailbox().FetchMessages(false);
    Settle();
    EXPECT_EQ(inboxFetches(), 4);
}

TEST_F(CloudFriendsTest, InboxRepliesThatCannotBeReadStillEndTheFetch) {
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    // "messages" must be text that itself holds a JSON array, so a real array in its place is
    // refused. An unreadable reply gives -1, while a valid empty one gives its own index of 0. In
    // the last row "x" is no message object, yet all three entries are kept, so one bad message
    // does not cost the others.
    const struct {
        const char* name;
        std::string reply;
        int lastIndex;
        size_t added;
    } replies[] = {
        {"not JSON", "dberror", -1, 0},
        {"not an object", "[1,2]", -1, 0},
        {"messages not text", R"({"messages":["a"],"lastMsgIdx":1})", -1, 0},
        {"messages text not an array", R"({"messages":"{}","lastMsgIdx":1})", -1, 0},
        {"lastMsgIdx missing", R"({"messages":"[]"})", -1, 0},
        {"empty", R"({"messages":"[]","lastMsgIdx":0})", 0, 0},
        {"three",
         nlohmann::json{{"messages", nlohmann::json({"x", "{}", Message("Other", "carla")}).dump()},
                        {"lastMsgIdx", 3}}
             .dump(),
         3, 3},
    };
    for (const auto& c : replies) {
        SCOPED_TRACE(c.name);
        Mailbox().OnUserAuthenticate();
        EXPECT_EQ(Mailbox().ProcessReply(c.reply, true), c.lastIndex);
        EXPECT_EQ(Mailbox().inbox().size(), c.added);
    }
    EXPECT_TRUE(log.Contains("Message is not a JSON object"));

    // Through the service: a reply that is no JSON, then silence, on each inbox.
    for (CloudFault fault : {CloudFault::NonJson, CloudFault::Silent}) {
        // Two faults, one for each of the two requests a fetch makes.
        server->InjectFault(fault, 2, 100);
        Mailbox().FetchMessages(true);
        Settle();
        // A flag left set would make the next forced fetch do nothing, and the second fault would
        // never be met.
        EXPECT_FALSE(Mailbox().fetchInProgress());
    }
    const auto requests = server->Requests();
    // Messages that could not be read must stay on the service, so no removal may follow a failed
    // fetch.
    EXPECT_FALSE(std::any_of(requests.begin(), requests.end(),
                             [](const auto& r) { return r.cmd == "inboxRemoveMsgs"; }));
}

TEST_F(CloudFriendsTest, WhatOthersWriteIsBoundedAndARejectionOnlyWithdrawsASentRequest) {
    Register("annabel");
    ASSERT_EQ(LogIn("annabel"), Auth::Ok);
    const std::string command =
        R"({"cmd":"confirmFriend","userid":"annabel","param":"bertram","_token":"00"})";
    // Given to the parser directly, as if it had been fetched; no second account is needed to
    // write it.
    Mailbox().ParseMessage(Message("FriendRequest", "bertram", command), true);
    Friends().AddNewFriend("carla");
    Settle();
    ASSERT_EQ(Names(Friends().pendingFriends()), (std::vector<std::string>{"bertram<", "carla>"}));

    // A rejection naming Bertram cannot drop the request Bertram sent; Carla's rejection withdraws ours.
    Mailbox().ParseMessage(Message("FriendRequestReject", "bertram"), true);
    // A rejection is just a message anyone can write, so it may only undo a request this account
    // sent. Bertram's entry is a received one and stays.
    EXPECT_EQ(Names(Friends().pendingFriends()), (std::vector<std::string>{"bertram<", "carla>"}));
    Mailbox().ParseMessage(Message("FriendRequestReject", "carla"), true);
    EXPECT_EQ(Names(Friends().pendingFriends()), (std::vector<std::string>{"bertram<"}));

    // Confirmation commands: a JSON object of at most 4 KiB, else the request cannot be accepted.
    const struct {
        const char* name;
        std::optional<std::string> command;
        bool usable;
    } commands[] = {
        {"missing", std::nullopt, false},
        {"not an object", "\"ok\"", false},
        {"not JSON", "confirm me", false},
        {"too long", R"({"cmd":")" + std::string(4096, 'x') + "\"}", false},
        {"at the limit", R"({"cmd":")" + std::string(4096 - 10, 'x') + "\"}", true},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        auto message = Mailbox().ParseMessage(
            Message("FriendRequest", std::string("sender ") + c.name, c.command), true);
        // An unusable command does not make the message unreadable: a friend request still comes
        // back, with its command left empty. The pointer is valid only while message is held.
        auto* request = dynamic_cast<CloudMailbox::FriendRequest*>(message.get());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(!request->m_ConfirmCommand.empty(), c.usable);
    }
    // Two of the commands above are long runs of x, so eight in a row in the log would give them
    // away.
    EXPECT_FALSE(log.Contains("xxxxxxxx")) << "a confirmation command is never logged";

    // At most 200 pending entries, 100 messages per fetch and per list.
    for (int round = 0; round < 4; ++round) {
        nlohmann::json flood = nlohmann::json::array();
        for (int i = 0; i < 250; ++i)
            flood.push_back(Message("FriendRequest",
                                    "flooder" + std::to_string(round) + "." + std::to_string(i), command));
        // The returned index covers all 250 messages although only 100 are read, so the surplus is
        // not left to be counted as unseen.
        EXPECT_EQ(Mailbox().ProcessReply(
                      nlohmann::json{{"messages", flood.dump()}, {"lastMsgIdx", 250}}.dump(), true),
                  250);
        EXPECT_EQ(Mailbox().inbox().size(), CloudMailbox::kMaxKeptMessages);
        // The newest entry is number 99 of the current round. With the list at its limit, the
        // messages of the round before have made way for it.
        EXPECT_EQ(Mailbox().inbox().back()->m_Sender, "flooder" + std::to_string(round) + ".99")
            << "the first hundred of each fetch";
    }
    EXPECT_EQ(Friends().pendingFriends().size(), FriendList::kMaxPendingFriends);
    // The default "[]" lets a key that was never written parse as an empty list.
    EXPECT_EQ(
        nlohmann::json::parse(engine::Preferences::GetString("Player[annabel].CloudMailbox.Inbox", "[]"))
            .size(),
        0u)
        << "written by a fetch only";

    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 600; ++i) many.push_back("friend" + std::to_string(i));
    // Too many names are no error: the rebuild succeeds and the list is cut to its limit, unlike a
    // reply with a malformed entry, which is refused whole.
    ASSERT_TRUE(Friends().RebuildFriendList(many.dump()));
    EXPECT_EQ(Friends().friends().size(), FriendList::kMaxFriends);
}

}  // namespace
