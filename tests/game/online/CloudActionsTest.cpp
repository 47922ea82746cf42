// Cloud actions over a scripted transport: which replies each kind of action accepts, the failure
// text of each way to fail, series that stop at their first failure, and time-outs in real time.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "CloudTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/online/CloudActions.h"

using namespace game;
using engine::FakeHttpTransport;
using engine::HttpRequest;
using Status = BaseCloudAction::E_Status;

namespace {

constexpr float kFrame = 1.f / 64.f;  // seconds per frame; a binary fraction, so times add up exactly
constexpr float kNo = BaseCloudAction::NoTimeOut;
// This entry in a script stands for a request that gets no reply: the handler matches it and
// reports a failed connection with status 0, so the text itself never reaches an action.
const std::string kTransportFailure = "!";

// Each test fills `replies`, builds an action and ticks it; the client then sends into the fake
// transport, which takes one scripted entry per request. Retries take entries too, so a script has
// to be as long as the number of sends, not the number of actions.
class CloudActionsTest : public ::testing::Test {
protected:
    CloudActionsTest() {
        CloudConfig::Use(cloudtest::TestConfig());
        // The handler reads `replies` and `delayFrames` when a request comes in, so a test may
        // change both between two actions without installing a new transport.
        auto owned = std::make_unique<FakeHttpTransport>([this](const HttpRequest&) {
            FakeHttpTransport::Reply reply;
            reply.delayFrames = delayFrames;
            // An empty script answers "ok". A script that is too short therefore turns the surplus
            // requests into successes instead of stopping the test.
            if (replies.empty()) {
                reply.text = "ok";
                return reply;
            }
            const std::string next = replies.front();
            replies.pop_front();
            if (next == kTransportFailure) {
                reply.ok = false;
                reply.status = 0;
                reply.error = "connection refused";
            } else {
                reply.text = next;
            }
            return reply;
        });
        // The pointer is taken before the move empties `owned`; from then on the client holds the
        // transport and `fake` only looks at it.
        fake = owned.get();
        engine::HttpClient::SetTransport(std::move(owned));
    }
    ~CloudActionsTest() override {
        // The handler captures this fixture, so the transport is taken out before the members it
        // reads are destroyed.
        engine::HttpClient::SetTransport(nullptr);
        CloudConfig::Reset();
    }
    // Ticks the action once per frame, as the manager does, until it is done (at most `seconds`).
    Status Tick(BaseCloudAction& action, float seconds = 40.f) {
        // The limit keeps an action that never ends from hanging the test: 40 s at 1/64 s is 2560
        // updates. When it runs out, the status reached so far is returned and the caller's
        // expectation fails.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            // The update comes before the frame step, so an action that ends in its first update
            // uses up no game time.
            if (action.PPIManager_Update() == Status::Success || action.isDone()) break;
            runtime.Step(kFrame);
        }
        return action.status();
    }
    // Counts all requests since the fixture was built, retries included. Nothing resets it, so
    // tests with several actions expect running totals.
    size_t Sent() const { return fake->SentRequests().size(); }
    // The command object of request `index`.
    std::string SentCommand(size_t index) const {
        const auto& sent = fake->SentRequests().at(index);
        // A post carries its fields in the body, other methods after the "?" of the address.
        // Without a "?", npos + 1 wraps to 0 and the whole address is parsed.
        const std::string fields = sent.method == HttpRequest::Method::Post ? sent.body : sent.url.substr(sent.url.find('?') + 1);
        const auto parsed = cloudtest::ParseFields(fields);
        // The three fields are taken by position, not by name. If decryption gives nothing, "?" is
        // returned, which matches no expected command, so the comparison fails readably.
        return cloudtest::Decrypt(parsed.at(0).second, parsed.at(1).second, parsed.at(2).second).value_or("?");
    }

    engine::Runtime runtime;
    FakeHttpTransport* fake = nullptr;
    std::deque<std::string> replies;
    int delayFrames = 0;
    // The capital in "Ann" is deliberate test data: the expected commands below carry "ann", so
    // they also check that the name goes out in lower case.
    const UnigueUserID ann{"Ann", "HASH", "mygame"};
};

using Factory = std::function<std::shared_ptr<DefaultCloudAction>(const UnigueUserID&)>;

// Holds a factory rather than an action, because an action runs once and every reply case needs a
// fresh one.
struct Named {
    const char* name;
    Factory make;
};

TEST_F(CloudActionsTest, ActionsThatChangeDataSucceedOnlyOnOk) {
    // Every action here meets every reply below, 9 times 5 runs, each with its own trace text
    // naming the pair.
    const Named actions[] = {
        {"SetUserData", [](const UnigueUserID& u) { return std::make_shared<SetUserData>(u, "Email", "a@b", kNo); }},
        {"SetUserProductData", [](const UnigueUserID& u) { return std::make_shared<SetUserProductData>(u, "_Progress", "{}", kNo); }},
        {"SetPlayerPersistantInfo", [](const UnigueUserID& u) { return std::make_shared<SetPlayerPersistantInfo>(u, "{}", kNo); }},
        {"SendCloudCommand", [](const UnigueUserID& u) { return std::make_shared<SendCloudCommand>(u, R"({"cmd":"x"})", kNo); }},
        {"SendMessage", [](const UnigueUserID& u) { return std::make_shared<SendMessage>(u, "bob", "{}", false, kNo); }},
        {"SendFriendRequestMessage", [](const UnigueUserID& u) { return std::make_shared<SendFriendRequestMessage>(u, "bob", "hi", kNo); }},
        {"RemoveMessagesFromInbox", [](const UnigueUserID& u) { return std::make_shared<RemoveMessagesFromInbox>(u, true, 4, kNo); }},
        {"_VaidateUserData", [](const UnigueUserID& u) { return std::make_shared<_VaidateUserData>(u, kNo); }},
        {"_UserExist", [](const UnigueUserID& u) { return std::make_shared<_UserExist>(u, kNo); }},
    };
    struct Reply {
        std::deque<std::string> replies;
        Status status;
        std::string failInfo;
    };
    // "dberror" is left out on purpose: a post is sent again on it, and the emptied script would
    // answer the second attempt with "ok". The next test covers it with a longer script.
    const Reply replyCases[] = {
        {{"ok"}, Status::Success, ""},
        {{"error"}, Status::Failed, "error"},
        {{"invalidusr"}, Status::Failed, "invalidusr"},
        {{"notfound"}, Status::Failed, "notfound"},
        {{kTransportFailure}, Status::Failed, std::string(DefaultCloudAction::kNoReplyText)},
    };
    for (const Named& action : actions) {
        for (const Reply& reply : replyCases) {
            SCOPED_TRACE(std::string(action.name) + " <- " + reply.replies.front());
            replies = reply.replies;
            auto made = action.make(ann);
            EXPECT_EQ(Tick(*made), reply.status);
            EXPECT_EQ(made->failInfo(), reply.failInfo);
            // A failed connection has no reply text to keep, so only the failure text is checked
            // for it.
            if (reply.replies.front() != kTransportFailure) {
                EXPECT_EQ(made->result(), reply.replies.front()) << "the reply is kept";
            }
        }
    }
}

TEST_F(CloudActionsTest, AnExhaustedDbErrorFailsAPostAndAQueryAlike) {
    // One entry for each of the five attempts. With four, the fifth attempt would find the script
    // empty, get "ok" and succeed.
    replies = {"dberror", "dberror", "dberror", "dberror", "dberror"};
    SetUserProductData backup(ann, "_Progress", "{}", kNo);
    EXPECT_EQ(Tick(backup), Status::Failed);
    EXPECT_EQ(backup.failInfo(), "dberror");
    EXPECT_EQ(Sent(), 5u) << "retried by the client";

    // A single entry is enough to show that a query is not repeated: a second send would be
    // answered "ok" and end in success.
    replies = {"dberror"};
    GetUserProductData restore(ann, "_Progress", kNo);
    EXPECT_EQ(Tick(restore), Status::Failed);
    EXPECT_EQ(restore.failInfo(), "dberror");
    EXPECT_EQ(Sent(), 6u) << "a query is sent once";
}

TEST_F(CloudActionsTest, ActionsThatReadFailOnNotFoundAndOnFailureCodes) {
    const Named actions[] = {
        {"GetUserProductData", [](const UnigueUserID& u) { return std::make_shared<GetUserProductData>(u, "_Progress", kNo); }},
        {"GetUserData", [](const UnigueUserID& u) { return std::make_shared<GetUserData>(u, "_Friends", kNo); }},
        {"QueryFriendsInfo", [](const UnigueUserID& u) { return std::make_shared<QueryFriendsInfo>(u, R"(["bob"])", kNo); }},
        {"GetMessagesFromInbox", [](const UnigueUserID& u) { return std::make_shared<GetMessagesFromInbox>(u, false, kNo); }},
    };
    // An empty list counts as a successful read. A failure code is kept as the result as well, so
    // a caller has to look at the status before using the text.
    const std::pair<std::string, Status> replyCases[] = {
        {R"({"rank":3})", Status::Success}, {"[]", Status::Success},        {"notfound", Status::Failed},
        {"error", Status::Failed},          {"invalidusr", Status::Failed}, {"invalidparams", Status::Failed},
    };
    for (const Named& action : actions) {
        for (const auto& [reply, status] : replyCases) {
            SCOPED_TRACE(std::string(action.name) + " <- " + reply);
            replies = {reply};
            auto made = action.make(ann);
            EXPECT_EQ(Tick(*made), status);
            EXPECT_EQ(made->result(), reply);
            EXPECT_EQ(made->failInfo(), status == Status::Failed ? reply : "");
        }
    }
}

TEST_F(CloudActionsTest, TheFreeNameCheckTellsTakenFromFreeAndFailsOnAnythingElse) {
    const struct {
        std::string reply;
        Status status;
        bool exists;
    } cases[] = {
        {"notfound", Status::Success, false},
        {"ok", Status::Success, true},
        {"error", Status::Failed, false},
        {kTransportFailure, Status::Failed, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reply);
        replies = {test.reply};
        UserNameAlreadyExist check("AnN", kNo);
        EXPECT_EQ(check.userName, "ann");
        EXPECT_EQ(Tick(check), test.status);
        EXPECT_EQ(check.userExist, test.exists);
    }
    // The first case's request: the check runs without an account, so password and product go out
    // empty.
    EXPECT_EQ(SentCommand(0), R"({"cmd":"userExists","userid":"ann","pw":"","prodId":""})");
}

TEST_F(CloudActionsTest, TheInboxActionsSendTheProductOnlyForTheProductInbox) {
    GetMessagesFromInbox global(ann, true, kNo), product(ann, false, kNo);
    SendMessage message(ann, "bob", "{}", true, kNo);
    SendFriendRequestMessage request(ann, "bob", "hi", kNo);
    replies = {R"({"messages":"[]","lastMsgIdx":0})", R"({"messages":"[]","lastMsgIdx":0})", "ok", "ok"};
    for (BaseCloudAction* action : std::initializer_list<BaseCloudAction*>{&global, &product, &message, &request})
        EXPECT_EQ(Tick(*action), Status::Success);
    // Commands are compared as whole text, so the order of the keys counts too. The global inbox
    // sends a null product, the product inbox its name, and the friend request below has no such
    // key at all.
    EXPECT_EQ(SentCommand(0), R"({"cmd":"fetchInboxMsgs","pw":"HASH","param":"0","userid":"ann","prodId":null})");
    EXPECT_EQ(SentCommand(1), R"({"cmd":"fetchInboxMsgs","pw":"HASH","param":"0","userid":"ann","prodId":"mygame"})");
    EXPECT_EQ(SentCommand(2), R"({"cmd":"inboxAddMsg","pw":"HASH","param2":"{}","userid":"ann","param":"bob","prodId":null})");
    EXPECT_EQ(SentCommand(3), R"({"cmd":"reqAddFriend","param":"bob","param2":"hi","pw":"HASH","userid":"ann"})");
}

TEST_F(CloudActionsTest, TheLoginStopsAtItsFirstRefusal) {
    replies = {"notfound"};
    AuthenticateUser refused(ann, kNo);
    EXPECT_EQ(Tick(refused), Status::Failed);
    EXPECT_EQ(refused.failInfo(), "notfound");
    EXPECT_EQ(Sent(), 1u) << "validateAccount is never sent";

    replies = {"ok", "ok"};
    AuthenticateUser accepted(ann, kNo);
    EXPECT_EQ(accepted.actions().size(), 2u) << "children exist before the first tick";
    EXPECT_EQ(Tick(accepted), Status::Success);
    EXPECT_EQ(accepted.failInfo(), "");
    EXPECT_FALSE(accepted.result().has_value());
    // One request from the refused login plus two from this one; index 2 is therefore the second
    // child's command.
    ASSERT_EQ(Sent(), 3u);
    EXPECT_NE(SentCommand(2).find("validateAccount"), std::string::npos);
}

TEST_F(CloudActionsTest, ANewAccountStoresItsThreeValuesOnlyOnceCreated) {
    replies = {"ok"};  // the name is taken
    CreateNewQVAccount taken(ann, "Ann", "ann@example.org", false, kNo);
    EXPECT_EQ(Tick(taken), Status::Failed);
    // The failure text is the reply as it came, so a taken name fails with the text "ok". Only the
    // status tells success from failure.
    EXPECT_EQ(taken.failInfo(), "ok");
    EXPECT_EQ(Sent(), 1u);

    replies = {"notfound", "error"};
    CreateNewQVAccount refused(ann, "Ann", "ann@example.org", false, kNo);
    EXPECT_EQ(Tick(refused), Status::Failed);
    EXPECT_EQ(refused.failInfo(), "error") << "a refused creation is no success";
    EXPECT_EQ(Sent(), 3u);

    // Six requests follow the three already sent, at indexes 3 to 8. "alreadyproc" as the answer
    // to the creation lets the series go on, and the last three store the values.
    replies = {"notfound", "alreadyproc", "ok", "ok", "ok", "ok"};
    CreateNewQVAccount created(ann, "Ann", "ann@example.org", false, kNo);
    EXPECT_EQ(Tick(created), Status::Success);
    ASSERT_EQ(Sent(), 9u);
    EXPECT_EQ(SentCommand(6), R"({"cmd":"setUsrData","data":"Ann","param":"NickName","userid":"ann","pw":"HASH"})");
    EXPECT_EQ(SentCommand(7), R"({"cmd":"setUsrData","data":"ann@example.org","param":"Email","userid":"ann","pw":"HASH"})");
    // The flag travels as the text "False" with a capital, not as a JSON boolean.
    EXPECT_EQ(SentCommand(8), R"({"cmd":"setUsrData","data":"False","param":"IWantNews","userid":"ann","pw":"HASH"})");
}

TEST_F(CloudActionsTest, TimeOutsCountRealTimeFromActivation) {
    delayFrames = static_cast<int>(3.f / kFrame);  // each reply takes 3 s
    // The children have no limit of their own, so only the series' 5 s can end it: the first reply
    // arrives after 3 s, the second would after 6 s.
    CloudActionSerial series(ann, 5.f,
                             {std::make_shared<SetUserData>(ann, "a", "1", kNo), std::make_shared<SetUserData>(ann, "b", "2", kNo)});
    runtime.Step(1.f);  // queued a while: waiting does not count
    EXPECT_EQ(Tick(series), Status::Failed);
    EXPECT_EQ(series.failInfo(), BaseCloudAction::kTimeOutText);
    EXPECT_EQ(Sent(), 2u) << "it ran out during the second child";
    EXPECT_GT(series.activeTime(), 5.f);

    // The same two children without a limit take about 6 s, well inside the 40 s that Tick allows.
    CloudActionSerial patient(ann, kNo, {std::make_shared<SetUserData>(ann, "a", "1", kNo), std::make_shared<SetUserData>(ann, "b", "2", kNo)});
    EXPECT_EQ(Tick(patient), Status::Success);

    SetUserData single(ann, "a", "1", 2.f);
    EXPECT_EQ(single.activeTime(), 0.f) << "pending";
    EXPECT_EQ(Tick(single), Status::Failed);
    EXPECT_EQ(single.failInfo(), BaseCloudAction::kTimeOutText);

    CloudActionSerial empty(ann, kNo);
    // A series without children is already successful when built; no tick is needed.
    EXPECT_EQ(empty.status(), Status::Success);
}

TEST_F(CloudActionsTest, AClientThatCannotSendEndsTheActionInItsFirstTick) {
    CloudConfig config = cloudtest::TestConfig();
    config.serviceURL.clear();
    // Replaces the fixture's configuration for this test; the destructor resets it.
    CloudConfig::Use(config);
    SetUserData action(ann, "a", "1", kNo);
    // Updated directly rather than through Tick, which would also accept an action that ended some
    // frames later.
    EXPECT_EQ(action.PPIManager_Update(), Status::Failed);
    EXPECT_EQ(action.failInfo(), DefaultCloudAction::kNoReplyText);
    EXPECT_EQ(Sent(), 0u);
}

}  // namespace
