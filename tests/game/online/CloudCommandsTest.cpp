// The cloud client's commands as the local service records them (fields in wire order, null and
// missing members), and the composite account creation over a socket-free transport.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

#include "CloudTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/online/CloudServices.h"
#include "game/online/SecretHash.h"
#include "tools/cloudserver/CloudServer.h"

using namespace game;
using cloudserver::CloudServer;
using engine::FakeHttpTransport;
using engine::HttpRequest;

namespace {

// These tests check what the cloud client puts on the wire and how it reads the answers. The first
// fixture sends real requests to a service started in-process and compares the command text or
// member names it recorded. The second swaps in a scripted transport, so each reply of the
// three-request account creation can be chosen. In both, a call returns a result object at once,
// and stepping the runtime moves it on until m_Finished is set. Both fixtures install a
// process-wide CloudConfig before the first call and reset it in their destructors.
constexpr float kFrame = 1.f / 64.f;  // seconds per frame

using Names = std::vector<std::string>;

class CloudCommandsTest : public ::testing::Test {
protected:
    // The service gets the same secret hash and key that the client's test configuration is built
    // on, otherwise neither side could read the other. The service has to start first because the
    // client configuration needs its URL. A failed start is reported with EXPECT, since gtest's
    // ASSERT macros cannot be used in a constructor.
    CloudCommandsTest() {
        cloudserver::CloudServerOptions options;
        options.secretHash = cloudtest::TestConfig().secretHash;
        options.privateKeyPem = cloudtest::ServiceKey().ToPem();
        server = std::make_unique<CloudServer>(options);
        std::string error;
        EXPECT_TRUE(server->Start(&error)) << error;
        CloudConfig::Use(cloudtest::TestConfig(server->Url()));
    }
    ~CloudCommandsTest() override {
        server.reset();
        CloudConfig::Reset();
    }
    // Steps frames until the result finishes, for at most 30 s of wall-clock time. A step
    // simulates 15.6 ms while the loop sleeps for as little as 0.5 ms, so simulated time can run
    // well ahead of real time. The closing ASSERT leaves only this helper; the calling test
    // carries on after a failure.
    void Run(const CloudServices::AsyncOpResultPtr& result) {
        const auto start = std::chrono::steady_clock::now();
        while (!result->m_Finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            runtime.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_TRUE(result->m_Finished);
    }
    engine::Runtime runtime;
    std::unique_ptr<CloudServer> server;
};

TEST_F(CloudCommandsTest, EachCommandArrivesWithItsFieldsInWireOrder) {
    CloudServices& c = *CloudServices::GetInstance();
    // The second item has a negative id and a quote in its value. The item list travels as JSON
    // text inside a JSON string, so that quote is escaped twice: v"w becomes v\"w in the list and
    // v\\\"w in the command.
    const CloudServices::S_ModItemInfo items[] = {{7, "a", "b"}, {-3, "k", "v\"w"}};
    struct Case {
        // The call is wrapped so that the request starts in its own turn of the loop, after the
        // previous records were cleared, and not while the table is built.
        std::function<CloudServices::AsyncOpResultPtr()> send;
        std::string method;
        std::string command;  // exact text, or empty to check names only
        // Expected member names in wire order. Each row fills either this or the exact text, and
        // the empty one is not compared.
        Names members;
    };
    // An absent product is sent as "prodId":null, while numbers go as text, such as "0" and "-12".
    // UserNameExists shares its command with UserExists and leaves pw and prodId as empty strings.
    // ModifyItem uses the command of ModifyItems with a list of one.
    const Case cases[] = {
        {[&] { return c.UserNameExists("abc"); }, "GET", R"({"cmd":"userExists","userid":"abc","pw":"","prodId":""})", {}},
        {[&] { return c.UserExists("abc", "", "H"); }, "GET", "", {"cmd", "userid", "pw", "prodId"}},
        {[&] { return c.ValidateUserAccount("abc", "mygame", "H"); }, "POST", "", {"cmd", "userid", "pw", "prodId"}},
        {[&] { return c.UserSetData("abc", "Email", "e@x", "H"); }, "POST", R"({"cmd":"setUsrData","data":"e@x","param":"Email","userid":"abc","pw":"H"})", {}},
        {[&] { return c.UserGetData("abc", "_Friends", "H"); }, "GET", "", {"cmd", "param", "userid", "pw"}},
        {[&] { return c.UserSetPerProductData("abc", "mygame", "_Progress", "{}", "H"); }, "POST", "", {"cmd", "userid", "prodId", "param", "data", "pw"}},
        {[&] { return c.UserGetPerProductData("abc", "mygame", "_Progress", "H"); }, "GET", "", {"cmd", "userid", "prodId", "param", "pw"}},
        {[&] { return c.UserSetPerProductDataSection("abc", "mygame", "k", "s", "v", "H"); }, "POST", "",
         {"cmd", "prodId", "param", "param2", "data", "pw", "userid"}},
        {[&] { return c.FetchInboxMessages("abc", std::nullopt, "H", 0); }, "GET",
         R"({"cmd":"fetchInboxMsgs","pw":"H","param":"0","userid":"abc","prodId":null})", {}},
        {[&] { return c.InboxAddMsg("abc", "def", std::nullopt, "hi", "H"); }, "POST",
         R"({"cmd":"inboxAddMsg","pw":"H","param2":"hi","userid":"abc","param":"def","prodId":null})", {}},
        {[&] { return c.InboxRemoveMessages("abc", "mygame", -12, "H"); }, "POST",
         R"({"cmd":"inboxRemoveMsgs","pw":"H","param":"-12","userid":"abc","prodId":"mygame"})", {}},
        {[&] { return c.QueryFriendsInfo("abc", "mygame", R"(["def"])", "H"); }, "GET", "", {"cmd", "userid", "prodId", "param", "pw"}},
        {[&] { return c.RequestAddFriend("abc", "def", "hello", "H"); }, "POST", R"({"cmd":"reqAddFriend","param":"def","param2":"hello","pw":"H","userid":"abc"})",
         {}},
        {[&] { return c.ProductGetParam("mygame", "p", "H"); }, "GET", "", {"cmd", "prodId", "param", "pw"}},
        {[&] { return c.EquipItem("abc", "mygame", "gun", 1, 20, "H"); }, "POST",
         R"({"cmd":"equipItem","prodId":"mygame","data":"gun","param":"1","param2":"20","pw":"H","userid":"abc"})", {}},
        {[&] { return c.ModifyItem("abc", "mygame", 7, "a", "b", "H"); }, "POST",
         R"({"cmd":"modifyItem","prodId":"mygame","data":"[{\"id\":\"7\",\"key\":\"a\",\"val\":\"b\"}]","pw":"H","userid":"abc"})", {}},
        {[&] { return c.ModifyItems("abc", "mygame", items, "H"); }, "POST",
         R"({"cmd":"modifyItem","prodId":"mygame","data":"[{\"id\":\"7\",\"key\":\"a\",\"val\":\"b\"},{\"id\":\"-3\",\"key\":\"k\",\"val\":\"v\\\"w\"}]","pw":"H","userid":"abc"})",
         {}},
        {[&] { return c.GetVornData("abc", "mygame", "H"); }, "GET", "", {"cmd", "userid", "prodId", "pw"}},
    };
    for (const Case& test : cases) {
        server->ClearRequests();
        auto result = test.send();
        Run(result);
        const auto requests = server->Requests();
        // Guards the indexing below and also shows that one call makes exactly one request.
        ASSERT_EQ(requests.size(), 1u);
        // The label is the recorded command, so it can only be set once a request is known to
        // exist. Failures before this point carry no label.
        SCOPED_TRACE(requests[0].command);
        EXPECT_EQ(requests[0].method, test.method);
        EXPECT_TRUE(requests[0].encrypted);
        if (!test.command.empty()) {
            EXPECT_EQ(requests[0].command, test.command);
        }
        if (!test.members.empty()) {
            EXPECT_EQ(requests[0].memberNames, test.members);
        }
        // No account "abc" was created on this service, yet m_Res is true: it tells that a reply
        // came, not that the command succeeded. The outcome is in m_ResultDesc.
        EXPECT_TRUE(result->m_Res) << "the service answered";
    }
}

TEST_F(CloudCommandsTest, APasswordResetCarriesTheCodeOfTheNameAndNoPassword) {
    CloudServices& c = *CloudServices::GetInstance();
    const std::string hash = CloudServices::CalcPasswordHash("secret");
    auto created = c.CreateUser("ann", "mygame", hash);
    Run(created);
    ASSERT_TRUE(created->m_Res);
    // Creating the account made requests of its own. Dropping them lets the size check below count
    // the reset alone.
    server->ClearRequests();
    auto reset = c.RequestResetPassword("ann", CloudServices::kResetPasswordBody, CloudServices::kResetPasswordSubject);
    Run(reset);
    EXPECT_EQ(reset->m_ResultDesc, "ok") << "the service accepted the code";
    ASSERT_EQ(server->Requests().size(), 1u);
    // The list has no "pw", which is the proof that no password or password hash goes along.
    EXPECT_EQ(server->Requests()[0].memberNames, (Names{"cmd", "userid", "param", "param2", "data"}));
    EXPECT_EQ(server->ResetMails(), (Names{"ann"}));
}

// ----- the composite account creation over a scripted transport -----

class CloudCreateUserTest : public ::testing::Test {
protected:
    CloudCreateUserTest() {
        CloudConfig::Use(cloudtest::TestConfig());
        // The handler reads the fixture's reply queue through this, so replies can be scripted
        // after the transport is installed. An empty queue answers "ok", and a request too many
        // then shows up in the list of sent commands.
        auto owned = std::make_unique<FakeHttpTransport>([this](const HttpRequest&) {
            FakeHttpTransport::Reply reply;
            if (replies.empty()) {
                reply.text = "ok";
                return reply;
            }
            // Copied, not referenced, because pop_front destroys the front element.
            std::string next = replies.front();
            replies.pop_front();
            if (next == "!") {
                // No HTTP status at all, as when no connection was made. This differs from a reply
                // whose text reports an error.
                reply.ok = false;
                reply.status = 0;
                reply.error = "connection refused";
            } else {
                reply.text = next;
            }
            return reply;
        });
        // The raw pointer is taken before ownership moves to HttpClient. It may be used only while
        // this transport stays installed.
        fake = owned.get();
        engine::HttpClient::SetTransport(std::move(owned));
    }
    ~CloudCreateUserTest() override {
        // The installed handler holds a pointer to this fixture, so it is taken out before the
        // fixture's members go.
        engine::HttpClient::SetTransport(nullptr);
        CloudConfig::Reset();
    }
    // The "cmd" of each request sent.
    Names SentCommands() const {
        Names out;
        for (const auto& sent : fake->SentRequests()) {
            // A GET carries its fields in the query after the '?', a POST in its body.
            const std::string fields = sent.method == HttpRequest::Method::Post ? sent.body : sent.url.substr(sent.url.find('?') + 1);
            const auto parsed = cloudtest::ParseFields(fields);
            const auto json = cloudtest::Decrypt(parsed.at(0).second, parsed.at(1).second, parsed.at(2).second);
            // The 7 skips the characters of "cmd":" including its quotes, so the text up to the
            // next quote is the command name.
            const size_t start = json->find("\"cmd\":\"") + 7;
            out.push_back(json->substr(start, json->find('"', start) - start));
        }
        return out;
    }
    engine::Runtime runtime;
    FakeHttpTransport* fake = nullptr;
    std::deque<std::string> replies;  // "!" is a transport failure
};

TEST_F(CloudCreateUserTest, EachStepRunsOnlyWhenTheOneBeforeAllowsIt) {
    struct Case {
        std::deque<std::string> replies;
        Names sent;
        bool res;
        std::optional<std::string> desc;
    };
    const Names all = {"userExists", "createUser", "addUsrProduct"};
    // "notfound" from the first step means the name is free, and "alreadyproc" from the second
    // still leads to the third. A transport failure gives m_Res false and keeps the text of the
    // last reply received: "notfound" then a failure ends as false with "notfound". An "error"
    // reply ends the chain with m_Res true, so callers need both values to tell success.
    const Case cases[] = {
        {{"notfound", "ok", "ok"}, all, true, "ok"},
        {{"ok"}, {"userExists"}, false, "ok"},  // the name is taken
        {{"notfound", "alreadyproc", "ok"}, all, true, "ok"},
        {{"notfound", "error"}, {"userExists", "createUser"}, true, "error"},
        {{"invalidreq"}, {"userExists"}, true, "invalidreq"},
        {{"notfound", "!"}, {"userExists", "createUser"}, false, "notfound"},  // not attempted again
        {{"notfound", "ok", "!"}, all, false, "ok"},
        {{"!"}, {"userExists"}, false, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.replies.front() + " then " + std::to_string(test.replies.size() - 1) + " more");
        // Replaces the whole queue, so replies left unused by one case cannot leak into the next.
        replies = test.replies;
        const size_t before = fake->SentRequests().size();
        auto result = CloudServices::GetInstance()->CreateUser("ann", "mygame", "HASH");
        // No sockets are involved, so 64 frames, one simulated second, are enough without
        // sleeping.
        for (int i = 0; i < 64 && !result->m_Finished; ++i) runtime.Step(kFrame);
        ASSERT_TRUE(result->m_Finished);
        EXPECT_EQ(result->m_Res, test.res);
        EXPECT_EQ(result->m_ResultDesc, test.desc);
        Names sent = SentCommands();
        // The transport's record grows over all cases. In the second case three requests are
        // already there, so the first three of four are cut and only "userExists" remains.
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, test.sent);
    }
}

TEST_F(CloudCreateUserTest, CreationSendsTheCodeOfTheHashAndTheProductOnlyWhereItBelongs) {
    replies = {"notfound", "ok", "ok"};
    auto result = CloudServices::GetInstance()->CreateUser("ann", "mygame", "HASH");
    for (int i = 0; i < 64 && !result->m_Finished; ++i) runtime.Step(kFrame);
    ASSERT_EQ(fake->SentRequests().size(), 3u);
    // Request 0 is the name check, 1 the creation and 2 the product. The creation carries the
    // hash's code as decimal text in "param" and names no product; the product goes only with the
    // last request, which has no code.
    const auto body = cloudtest::ParseFields(fake->SentRequests()[1].body);
    EXPECT_EQ(cloudtest::Decrypt(body[0].second, body[1].second, body[2].second),
              R"({"cmd":"createUser","userid":"ann","pw":"HASH","param":")" + std::to_string(SecretHash::Hash("HASH")) + "\"}");
    const auto last = cloudtest::ParseFields(fake->SentRequests()[2].body);
    EXPECT_EQ(cloudtest::Decrypt(last[0].second, last[1].second, last[2].second),
              R"({"cmd":"addUsrProduct","userid":"ann","prodId":"mygame","pw":"HASH"})");
}

}  // namespace
