// The cloud client against the local cloud service on 127.0.0.1 (real sockets, libcurl): commands
// arrive decrypted in wire order, accounts and data round-trip and survive a restart, the codes
// and one-time tokens are checked, and injected faults end as the client's rules say.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "CloudTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataPath.h"
#include "engine/net/HttpClient.h"
#include "game/online/CloudServices.h"
#include "game/online/SecretHash.h"
#include "tools/cloudserver/CloudServer.h"

using namespace game;
using cloudserver::CloudFault;
using cloudserver::CloudServer;

namespace {

// The client's waits count this clock while the sockets need wall-clock time. 64 steps make one
// second for the client, however long they really take.
constexpr float kFrame = 1.f / 64.f;  // seconds of the manual clock per frame

// Writes the fields in the order given, which the wire-order test relies on. A nullopt value is
// written as null and an empty string as "", and the service is sent that difference.
std::string Command(std::initializer_list<std::pair<const char*, std::optional<std::string_view>>> fields) {
    CloudServices::ParamsFormatter formatter;
    for (const auto& [id, value] : fields) formatter.AddField(id, value);
    return formatter.ToString();
}

// Gives each test its own temporary folder, database and running service, and points the shared
// client at it through CloudConfig. Tests send commands with Post and Query, which step the
// runtime until the answer is in, and then look at what the server recorded.
class CloudServerTest : public ::testing::Test {
protected:
    CloudServerTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanth-cloud-XXXXXX").string();
        // mkdtemp writes the real name over the X characters, so the pattern must be writable and
        // is taken as the folder only after the call.
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        StartServer();
    }
    // The server goes before the folder because its database lives there. The limits return to
    // their defaults since one test narrows them for the whole process. The error_code form keeps
    // a failed removal from throwing out of a destructor.
    ~CloudServerTest() override {
        engine::HttpClient::SetLimits({});
        server.reset();
        CloudConfig::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Starts a service over the database in the test's folder; a second call finds the data of the
    // first. Port 0 lets the system choose a free port, and an empty key text means the test key.
    // A failed ASSERT leaves only this method, not the test that called it.
    void StartServer(std::string pem = {}, int port = 0) {
        cloudserver::CloudServerOptions options;
        options.port = port;
        options.databasePath = (folder / "cloud.sqlite").string();
        // Client and server must share these constants: the server checks codes that Register
        // computes with the client's settings, and would answer "invalidparams" if they differed.
        options.secretHash = cloudtest::TestConfig().secretHash;
        options.privateKeyPem = pem.empty() ? cloudtest::ServiceKey().ToPem() : pem;
        server = std::make_unique<CloudServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        // Comes after Start, because with port 0 the real address is known only once the server
        // listens.
        CloudConfig config = cloudtest::TestConfig(server->Url());
        CloudConfig::Use(config);
    }
    CloudServices& Client() { return *CloudServices::GetInstance(); }

    // Frames until the result finishes; at most 30 s of wall-clock time.
    void Run(const CloudServices::AsyncOpResultPtr& result) {
        // The sleep gives the socket exchange wall-clock time between frames; without it the
        // manual clock would run far ahead of the network. The limit is measured on the steady
        // clock, so a hanging exchange ends the loop even though frames keep passing.
        const auto start = std::chrono::steady_clock::now();
        while (!result->m_Finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            runtime.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_TRUE(result->m_Finished);
    }
    std::string Post(const std::string& json) {
        auto result = Client().PostCommand(json);
        Run(result);
        return result->m_ResultDesc.value_or("<none>");
    }
    // The same wait as in Post, but the command travels in the address of a GET.
    std::string Query(const std::string& json) {
        auto result = Client().QueryCommand(json);
        Run(result);
        return result->m_ResultDesc.value_or("<none>");
    }
    // A registered account: name, password hash.
    std::string Register(const std::string& name, const std::string& password) {
        // The order is fixed: the code is computed over the text of the hash, not the password,
        // and the account must exist before a product is added to it. The first check expects a
        // free name, so a test can register a name only once.
        const std::string hash = CloudServices::CalcPasswordHash(password);
        const std::string code = std::to_string(SecretHash::Hash(hash));
        EXPECT_EQ(Query(Command({{"cmd", "userExists"}, {"userid", name}, {"pw", hash}, {"prodId", "mygame"}})), "notfound");
        EXPECT_EQ(Post(Command({{"cmd", "createUser"}, {"userid", name}, {"pw", hash}, {"param", code}})), "ok");
        EXPECT_EQ(Post(Command({{"cmd", "addUsrProduct"}, {"userid", name}, {"prodId", "mygame"}, {"pw", hash}})), "ok");
        return hash;
    }

    // Outlives any single server, which is what lets a restarted one find the accounts again.
    std::filesystem::path folder;
    engine::Runtime runtime;
    // Null between server.reset() and the next StartServer, so a test must not use it in that gap.
    std::unique_ptr<CloudServer> server;
};

TEST_F(CloudServerTest, ACommandArrivesDecryptedInWireOrderByPostAndByQuery) {
    const std::string post = Command({{"cmd", "inboxAddMsg"}, {"pw", "H"}, {"param2", "caf\xc3\xa9"}, {"userid", "abc"}, {"param", "def"}, {"prodId", std::nullopt}});
    const std::string query = Command({{"cmd", "userExists"}, {"userid", "abc"}, {"pw", ""}, {"prodId", ""}});
    // No account exists here, so both commands are turned down. The differing replies still show
    // that each was decrypted and understood.
    EXPECT_EQ(Post(post), "invalidusr");
    EXPECT_EQ(Query(query), "notfound");
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].fieldNames, (std::vector<std::string>{"param", "_pw", "_iv"}));
    EXPECT_TRUE(requests[0].encrypted);
    EXPECT_EQ(requests[0].command, post);
    // This is the order the fields were added in, not the alphabetical one, which would put
    // "param" before "pw". A parser that sorts members would fail here.
    EXPECT_EQ(requests[0].memberNames, (std::vector<std::string>{"cmd", "pw", "param2", "userid", "param", "prodId"}));
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].command, "{\"cmd\":\"userExists\",\"userid\":\"abc\",\"pw\":\"\",\"prodId\":\"\"}");
    EXPECT_EQ(requests[1].wrappedKey, requests[0].wrappedKey) << "one key period";
}

TEST_F(CloudServerTest, AccountsAndTheirDataRoundTripAndSurviveARestart) {
    const std::string hash = Register("ann", "pass word");
    EXPECT_EQ(Query(Command({{"cmd", "userExists"}, {"userid", "ann"}, {"pw", hash}, {"prodId", ""}})), "ok");
    EXPECT_EQ(Query(Command({{"cmd", "userExists"}, {"userid", "ann"}, {"pw", ""}, {"prodId", ""}})), "ok") << "the free-name check";
    EXPECT_EQ(Post(Command({{"cmd", "validateAccount"}, {"userid", "ann"}, {"pw", hash}, {"prodId", "mygame"}})), "ok");
    // A wrong password gets the same reply as an unknown user.
    EXPECT_EQ(Post(Command({{"cmd", "validateAccount"}, {"userid", "ann"}, {"pw", CloudServices::CalcPasswordHash("wrong")}, {"prodId", "mygame"}})),
              "invalidusr");
    EXPECT_EQ(Post(Command({{"cmd", "createUser"}, {"userid", "ann"}, {"pw", hash}, {"param", std::to_string(SecretHash::Hash(hash))}})),
              "alreadyproc");
    EXPECT_EQ(Post(Command({{"cmd", "createUser"}, {"userid", "bob"}, {"pw", hash}, {"param", "12345"}})), "invalidparams")
        << "a creation code that is not the hash's";
    // The escape is six ASCII characters inside the record. The later read expects the same text,
    // so the service has to keep the string as sent: parsing and writing it again could reorder
    // "rank" and "name" or turn the escape into a letter.
    const std::string record = "{\"rank\":3,\"name\":\"\\u00E9\"}";
    EXPECT_EQ(Post(Command({{"cmd", "setUsrPerProductData"}, {"userid", "ann"}, {"prodId", "mygame"}, {"param", "_PlayerData"}, {"data", record}, {"pw", hash}})),
              "ok");

    // Read before the reset, as the server that knows it is gone afterwards.
    const int port = server->Port();
    // With the first server destroyed, whatever the second one returns can only come from the
    // database file.
    server.reset();
    StartServer(cloudtest::ServiceKey().ToPem(), port);  // the game's settings still hold
    EXPECT_EQ(Query(Command({{"cmd", "getUsrPerProductData"}, {"userid", "ann"}, {"prodId", "mygame"}, {"param", "_PlayerData"}, {"pw", hash}})),
              record);
    // A name that was not stored gives "notfound", not an empty record.
    EXPECT_EQ(Query(Command({{"cmd", "getUsrPerProductData"}, {"userid", "ann"}, {"prodId", "mygame"}, {"param", "_Progress"}, {"pw", hash}})),
              "notfound");
    // The service expects the code over the Base64 text of the user name's SHA-1 digest.
    const std::array<uint8_t, 20> digest = CloudServices::CalcSHA1Hash("ann");
    const std::string resetCode = std::to_string(SecretHash::Hash(engine::Crypto::Base64Encode(digest)));
    EXPECT_EQ(Post(Command({{"cmd", "reqResetPw"}, {"userid", "ann"}, {"param", resetCode}, {"param2", "Please follow this link to change the password:"}, {"data", "Reset Password"}})),
              "ok");
    EXPECT_EQ(Post(Command({{"cmd", "reqResetPw"}, {"userid", "ann"}, {"param", "1"}, {"param2", ""}, {"data", ""}})), "invalidparams");
    // One entry for two requests: the one with the wrong code was refused before any mail was
    // recorded.
    EXPECT_EQ(server->ResetMails(), std::vector<std::string>{"ann"});
}

TEST_F(CloudServerTest, AFriendRequestIsConfirmedByPostingBackItsCommandOnceOnly) {
    const std::string ann = Register("ann", "a"), bob = Register("bob", "b");
    const std::string request = "{\"msgType\":\"FriendRequest\",\"m_Sender\":\"ann\",\"m_Message\":\"Be my friend request\"}";
    EXPECT_EQ(Post(Command({{"cmd", "reqAddFriend"}, {"param", "bob"}, {"param2", request}, {"pw", ann}, {"userid", "ann"}})), "ok");
    // The inbox is JSON inside JSON: "messages" is a string holding an array, and each element is
    // again a string holding an object. That is why three parses follow one another.
    const nlohmann::json inbox = nlohmann::json::parse(Query(Command({{"cmd", "fetchInboxMsgs"}, {"pw", bob}, {"param", "0"}, {"userid", "bob"}, {"prodId", std::nullopt}})));
    const nlohmann::json messages = nlohmann::json::parse(inbox.at("messages").get<std::string>());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_GT(inbox.at("lastMsgIdx").get<int>(), 0);
    const nlohmann::json message = nlohmann::json::parse(messages[0].get<std::string>());
    EXPECT_EQ(message.at("m_Sender"), "ann");
    // The request sent above has no such member; the service added it, with the one-time token in
    // it.
    const std::string confirm = message.at("_respCmd");

    auto accepted = Client().ProcessResponseCmd(confirm);
    Run(accepted);
    EXPECT_EQ(accepted->m_ResultDesc, "ok");
    const auto requests = server->Requests();
    // The confirmation goes out as the service wrote it, without the "_pw" and "_iv" fields of an
    // encrypted command.
    EXPECT_EQ(requests.back().fieldNames, (std::vector<std::string>{"param", "ipw"}));
    EXPECT_FALSE(requests.back().encrypted);
    auto again = Client().ProcessResponseCmd(confirm);
    Run(again);
    EXPECT_EQ(again->m_ResultDesc, "invalidreq") << "a token is good once";
    // The names are right and only the token is made up, so the refusal comes from the token
    // check.
    auto forged = Client().ProcessResponseCmd("{\"cmd\":\"confirmFriend\",\"userid\":\"bob\",\"param\":\"ann\",\"_token\":\"00\"}");
    Run(forged);
    EXPECT_EQ(forged->m_ResultDesc, "invalidreq");
    // One confirmation enters the friendship on both sides, and the repeated post has not added a
    // second entry.
    EXPECT_EQ(Query(Command({{"cmd", "getUsrData"}, {"param", "_Friends"}, {"userid", "ann"}, {"pw", ann}})), "[\"bob\"]");
    EXPECT_EQ(Query(Command({{"cmd", "getUsrData"}, {"param", "_Friends"}, {"userid", "bob"}, {"pw", bob}})), "[\"ann\"]");
}

TEST_F(CloudServerTest, FiveDbErrorsGiveFiveAttemptsAndTheSixthRequestIsServedNormally) {
    // Five faults match the five attempts of one post, so they are used up when it ends and the
    // next command meets a normal server.
    server->InjectFault(CloudFault::DbError, 5);
    const double start = engine::Time::RealtimeSinceStartupDouble();
    auto result = Client().PostCommand(Command({{"cmd", "setUsrData"}}));
    Run(result);
    // m_Res says that the exchange worked, not that the command did; the service's verdict is in
    // m_ResultDesc.
    EXPECT_TRUE(result->m_Res);
    EXPECT_EQ(result->m_ResultDesc, "dberror");
    EXPECT_EQ(server->Requests().size(), 5u);
    // The waits add up to 15.5 s of the manual clock, the last 8 s coming after the fifth reply.
    // That is 992 frames, which at half a millisecond of sleep each take about half a second of
    // real time.
    EXPECT_GE(engine::Time::RealtimeSinceStartupDouble() - start, 0.5 + 1 + 2 + 4 + 8);
    EXPECT_EQ(Post(Command({{"cmd", "setUsrData"}})), "invalidusr");
}

TEST_F(CloudServerTest, FailingServersEndAsTransportErrorsWithinTheTimeOut) {
    // The total of 600 ms lies well below the 3000 ms of the slow case, and the body limit is 1
    // MiB.
    engine::HttpClient::SetLimits({.connectTimeoutMs = 1000, .totalTimeoutMs = 600, .maxBodyBytes = 1u << 20});
    struct Case {
        std::string name;
        CloudFault fault;
        int delayMs;
        bool res;
        std::optional<std::string> desc;
    };
    // A bad status, a broken connection or an oversized body ends without a description. Text that
    // is not JSON still counts as a reply: the transport hands it on unread and leaves judging it
    // to the caller.
    const Case cases[] = {
        {"status 500", CloudFault::Http500, 0, false, std::nullopt},
        {"slow", CloudFault::Slow, 3000, false, std::nullopt},
        {"silent", CloudFault::Silent, 0, false, std::nullopt},
        {"disconnect", CloudFault::Disconnect, 0, false, std::nullopt},
        {"huge", CloudFault::Huge, 0, false, std::nullopt},
        {"not JSON", CloudFault::NonJson, 0, true, "<html><body>Bad Gateway</body></html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fault per case is enough, since a query is sent once; none is left over for the next
        // case.
        server->InjectFault(c.fault, 1, c.delayMs);
        const auto start = std::chrono::steady_clock::now();
        auto result = Client().QueryCommand(Command({{"cmd", "getUsrData"}}));
        Run(result);
        EXPECT_EQ(result->m_Res, c.res);
        EXPECT_EQ(result->m_ResultDesc, c.desc);
        // The bound lies between the 600 ms limit and the 3000 ms delay, so a client that waited
        // for the slow reply would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500)) << "within the time-out";
    }
}

}  // namespace

namespace {

// The game's own settings pointed at a running service through KORVANTH_CLOUD_URL and
// KORVANTH_CLOUD_KEY (as scripts/cloud-server prints them): run by tests/cloud-server-smoke against
// the service executable; skipped when those are not set.
TEST(CloudServiceFromTheEnvironmentTest, AGamePointedAtTheServiceRegistersAndReadsBack) {
    if (std::getenv("KORVANTH_CLOUD_URL") == nullptr || std::getenv("KORVANTH_CLOUD_KEY") == nullptr)
        GTEST_SKIP() << "no service given";
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    // Forces the settings to be built again, now from the data folder and the two variables.
    CloudConfig::Reset();
    ASSERT_TRUE(CloudConfig::Get().IsConfigured());
    engine::Runtime runtime;
    CloudServices& client = *CloudServices::GetInstance();
    ASSERT_TRUE(client.IsConfigured());
    const auto run = [&](const CloudServices::AsyncOpResultPtr& result) {
        const auto start = std::chrono::steady_clock::now();
        while (!result->m_Finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            runtime.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result->m_ResultDesc.value_or("<none>");
    };
    // The service may keep its accounts from earlier runs, so the name carries the clock's count
    // to be new each time.
    const std::string name = "smoke" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    const std::string hash = CloudServices::CalcPasswordHash("smoke test");
    EXPECT_EQ(run(client.QueryCommand(Command({{"cmd", "userExists"}, {"userid", name}, {"pw", ""}, {"prodId", ""}}))), "notfound");
    EXPECT_EQ(run(client.PostCommand(Command({{"cmd", "createUser"}, {"userid", name}, {"pw", hash}, {"param", std::to_string(SecretHash::Hash(hash))}}))),
              "ok");
    EXPECT_EQ(run(client.PostCommand(Command({{"cmd", "addUsrProduct"}, {"userid", name}, {"prodId", "mygame"}, {"pw", hash}}))), "ok");
    EXPECT_EQ(run(client.PostCommand(Command({{"cmd", "validateAccount"}, {"userid", name}, {"pw", hash}, {"prodId", "mygame"}}))), "ok");
    CloudConfig::Reset();
}

}  // namespace
