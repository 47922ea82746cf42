// The cloud client's transport over a socket-free HTTP transport: the command object's text, the
// encrypted form and query, key renewal by real time, the retry rule, the post-back, and the
// client that is not configured.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "CloudTestSupport.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/Log.h"
#include "game/online/CloudServices.h"

using namespace game;
using engine::FakeHttpTransport;
using engine::HttpRequest;

namespace {

// With this step 0.5 s is exactly 32 frames and 30 s exactly 1920, so tests can probe the edge of
// a wait without rounding error.
constexpr float kFrame = 1.f / 64.f;  // seconds; a binary fraction, so times add up exactly

// Runs the client against a fake transport that answers from a queue. A test fills replies, starts
// an operation, steps the runtime until it finishes and then reads the sent requests from the
// fake. Settings, transport and log group are process-wide, so the destructor puts them back.
class CloudServicesTest : public ::testing::Test {
protected:
    CloudServicesTest() {
        Log::SetGroupEnabled(E_LogGroup::Quill, true);
        CloudConfig::Use(cloudtest::TestConfig());
        // Each request takes the front reply, and an empty queue answers "ok". An unexpected extra
        // request therefore does not fail by itself; tests have to count the requests. The reply
        // is copied first because pop_front destroys it.
        auto owned = std::make_unique<FakeHttpTransport>([this](const HttpRequest&) {
            if (replies.empty()) return Text("ok");
            FakeHttpTransport::Reply reply = replies.front();
            replies.pop_front();
            return reply;
        });
        // The plain pointer is taken before the move, after which owned is null.
        fake = owned.get();
        engine::HttpClient::SetTransport(std::move(owned));
    }
    ~CloudServicesTest() override {
        // Must happen while the fixture still lives, as the transport's callback captures it and
        // reads replies. From here on the fake pointer may not be used.
        engine::HttpClient::SetTransport(nullptr);
        CloudConfig::Reset();
        Log::SetGroupEnabled(E_LogGroup::Quill, false);
    }

    // Looked up on each call because some tests destroy the client; the next call then yields a
    // new one.
    CloudServices& Client() { return *CloudServices::GetInstance(); }

    // Frames of kFrame until `result` finishes (at most `seconds` of real time).
    void RunUntilFinished(const CloudServices::AsyncOpResultPtr& result, float seconds = 40.f) {
        // 40 s are 2560 frames, well over the 15.5 s that a post with five "dberror" replies
        // waits. Running out of frames is silent, so callers check m_Finished themselves.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !result->m_Finished; ++i) runtime.Step(kFrame);
    }

    static FakeHttpTransport::Reply Text(std::string text) {
        FakeHttpTransport::Reply reply;
        reply.text = std::move(text);
        return reply;
    }
    // No HTTP answer at all: the exchange itself fails and only the error text is left.
    static FakeHttpTransport::Reply Failure(std::string error) {
        FakeHttpTransport::Reply reply;
        reply.ok = false;
        reply.status = 0;
        reply.error = std::move(error);
        return reply;
    }
    // Leaves ok untouched: the exchange went through, and the client has to turn the reply down by
    // its status.
    static FakeHttpTransport::Reply Status(int status) {
        FakeHttpTransport::Reply reply;
        reply.status = status;
        return reply;
    }

    engine::Runtime runtime;
    engine::LogCapture log;
    // Owned by HttpClient, and valid until the destructor takes the transport away.
    FakeHttpTransport* fake = nullptr;
    // Consumed from the front, one for each request, retries included.
    std::deque<FakeHttpTransport::Reply> replies;
};

// The fields hold views, so their text must live until ToString returns; string temporaries
// written in the call itself do.
std::string Command(std::initializer_list<std::pair<const char*, std::optional<std::string_view>>> fields) {
    CloudServices::ParamsFormatter formatter;
    for (const auto& [id, value] : fields) formatter.AddField(id, value);
    return formatter.ToString();
}

TEST(CloudParamsFormatterTest, TheCommandObjectIsCompactAsciiWithNullForAMissingValue) {
    struct Case {
        std::string value, written;
    };
    // Characters from space to '~' stay as they are, apart from the quote and the backslash; 0x7F
    // lies just past that range and is escaped. U+1F600 becomes a surrogate pair: minus 0x10000 it
    // is 0xF600, whose upper part 0x3D gives D83D and lower part 0x200 gives DE00. The stray byte
    // 0xFF turns into U+FFFD. The literal is split before "b" because the hex escape would
    // otherwise swallow that letter.
    const Case cases[] = {
        {"plain ~", "\"plain ~\""},
        {"q\"b\\", "\"q\\\"b\\\\\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"\x7f", "\"\\u007F\""},
        {"\xc3\xa9", "\"\\u00E9\""},
        {"\xf0\x9f\x98\x80", "\"\\uD83D\\uDE00\""},
        {"a\xff" "b", "\"a\\uFFFDb\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Command({{"cmd", "x"}, {"v", c.value}}), "{\"cmd\":\"x\",\"v\":" + c.written + "}") << c.value;
    }
    // A missing value and an empty one must stay apart: null against "".
    EXPECT_EQ(Command({{"cmd", "inboxAddMsg"}, {"prodId", std::nullopt}, {"pw", ""}}),
              "{\"cmd\":\"inboxAddMsg\",\"prodId\":null,\"pw\":\"\"}");
}

TEST_F(CloudServicesTest, APostCarriesTheEncryptedCommandThenTheWrappedKeyAndTheVector) {
    const std::string json = Command({{"cmd", "setUsrData"}, {"data", "\xc3\xa9"}, {"param", "NickName"}});
    auto first = Client().PostCommand(json);
    auto second = Client().PostCommand(json);
    RunUntilFinished(second);
    ASSERT_TRUE(first->m_Finished && second->m_Finished);
    EXPECT_TRUE(first->m_Res);
    EXPECT_EQ(first->m_ResultDesc, "ok");
    ASSERT_EQ(fake->SentRequests().size(), 2u);
    const auto& sent = fake->SentRequests()[0];
    EXPECT_EQ(sent.method, HttpRequest::Method::Post);
    EXPECT_EQ(sent.url, "https://cloud.test/endpoint");
    const cloudtest::Fields fields = cloudtest::ParseFields(sent.body);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].first, "param");
    EXPECT_EQ(fields[1].first, "_pw");
    EXPECT_EQ(fields[2].first, "_iv");
    // Measured after ParseFields has undone the percent escapes. Base64 comes in groups of four
    // characters for up to three bytes, so 88 characters are 22 groups and 12 are 3.
    EXPECT_EQ(fields[1].second.size(), 88u);
    EXPECT_EQ(fields[2].second.size(), 12u);
    // Uses only what the form itself carries plus the test's private key, as the service would
    // have to.
    const auto plain = cloudtest::Decrypt(fields[0].second, fields[1].second, fields[2].second);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, json);
    // The set holds the printable ASCII characters, space to '~'. The accented letter in the
    // command must therefore have been escaped before encryption.
    EXPECT_EQ(plain->find_first_not_of(std::string(" ~") + "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}"),
              std::string::npos)
        << "the encrypted text is pure ASCII";
    EXPECT_EQ(fake->SentRequests()[1].body, sent.body) << "one key period, one triple: the same command gives the same form";
}

TEST_F(CloudServicesTest, AQueryEscapesTheThreeValuesWithLowerCaseDigitsAndLeavesTheSeparatorsBare) {
    const std::string json = Command({{"cmd", "getUsrData"}, {"param", "_Friends"}, {"userid", "abc"}, {"pw", "X"}});
    // Fill the query with enough Base64 that '+', '/' and '=' all show up in some renewal.
    bool sawEscapes = false;
    // Whether a given Base64 text contains '+', '/' or '=' depends on the key of the moment. Each
    // round makes a new one, until a single tail shows all three escapes; 40 rounds bound the
    // search.
    for (int round = 0; round < 40 && !sawEscapes; ++round) {
        Client().RefreshSymmetricEncParams();
        const std::string tail = Client().EncodeURLParam(json);
        EXPECT_EQ(tail.find_first_of("+/"), std::string::npos) << tail;
        // The tail starts with the value of "param", so the two bare signs belong to "_pw=" and
        // "_iv="; Base64 padding has to appear as "%3d".
        EXPECT_EQ(std::count(tail.begin(), tail.end(), '='), 2) << "only the two bare separators: " << tail;
        for (const char* upper : {"%2B", "%2F", "%3D"}) EXPECT_EQ(tail.find(upper), std::string::npos) << tail;
        sawEscapes = tail.find("%2b") != std::string::npos && tail.find("%2f") != std::string::npos && tail.find("%3d") != std::string::npos;
    }
    EXPECT_TRUE(sawEscapes);

    auto result = Client().QueryCommand(json);
    RunUntilFinished(result);
    ASSERT_EQ(fake->SentRequests().size(), 1u);
    const std::string& url = fake->SentRequests()[0].url;
    EXPECT_EQ(fake->SentRequests()[0].method, HttpRequest::Method::Get);
    const std::string head = "https://cloud.test/endpoint?param=";
    // Searching backwards from position 0 can match only there, so this tests how the address
    // starts.
    ASSERT_EQ(url.rfind(head, 0), 0u) << "\"?param=\" follows the address directly";
    // Steps back over "param=" so that the first value has its name again and ParseFields finds
    // three fields.
    const cloudtest::Fields fields = cloudtest::ParseFields(url.substr(head.size() - std::string("param=").size()));
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1].first, "_pw");
    EXPECT_EQ(fields[2].first, "_iv");
    // No renewal falls between sending and this line, so the client still holds the key it sent.
    EXPECT_EQ(fields[1].second, Client().SymmetricEncPasswordBase64());
    EXPECT_EQ(url.find("&_pw=") != std::string::npos && url.find("&_iv=") != std::string::npos, true);
    EXPECT_EQ(cloudtest::Decrypt(fields[0].second, fields[1].second, fields[2].second), json);
}

TEST_F(CloudServicesTest, TheKeyIsRenewedThirtySecondsOfRealTimeAfterTheFirstFrameNotBefore) {
    CloudServices& client = Client();
    const std::string initial = client.SymmetricEncPasswordBase64();
    // A negative time marks a key that has not been stamped yet. The period therefore starts with
    // the first frame, not with the creation of the client.
    EXPECT_LT(client.LastPasswordChangeTime(), 0.0) << "stamped by the first frame";
    runtime.Step(kFrame);
    const double stamped = client.LastPasswordChangeTime();
    EXPECT_GE(stamped, 0.0);
    EXPECT_EQ(client.SymmetricEncPasswordBase64(), initial);
    engine::Time::SetTimeScale(0.f);  // pauses do not hold renewal back: it runs on real time
    // The two steps add up to 29.984375 s, one frame short of 30. All these values are exact in
    // binary, so the next step lands on 30.0 and shows that reaching the limit is enough.
    runtime.Step(29.75f);
    runtime.Step(0.234375f);  // 29.984375 s after the stamp
    EXPECT_EQ(client.SymmetricEncPasswordBase64(), initial);
    runtime.Step(0.015625f);  // 30.0 s
    EXPECT_NE(client.SymmetricEncPasswordBase64(), initial);
    EXPECT_DOUBLE_EQ(client.LastPasswordChangeTime(), stamped + 30.0);
    // The time scale is global and would stop later tests.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(CloudServicesTest, PostsAreRetriedOnlyWhileTheReplyIsDbErrorWithDoublingWaits) {
    struct Case {
        std::string name;
        std::vector<FakeHttpTransport::Reply> replies;
        size_t attempts;
        bool res;
        std::optional<std::string> desc;
    };
    // "dberror" starts the retries, and once they run a transport error no longer ends them; as
    // the first reply it does. When all later attempts fail, m_Res is false from the last one,
    // while m_ResultDesc still holds the "dberror" received before.
    const Case cases[] = {
        {"five dberrors", {Text("dberror"), Text("dberror"), Text("dberror"), Text("dberror"), Text("dberror")}, 5, true, "dberror"},
        {"dberror, transport error, ok", {Text("dberror"), Failure("no route"), Text("ok")}, 3, true, "ok"},
        {"dberror then failures", {Text("dberror"), Failure("a"), Failure("b"), Failure("c"), Failure("d")}, 5, false, "dberror"},
        {"first transport error", {Failure("connection refused")}, 1, false, std::nullopt},
        {"status 500", {Status(500)}, 1, false, std::nullopt},
        {"another code", {Text("invalidusr")}, 1, true, "invalidusr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole queue, so nothing left from one case reaches the next.
        replies.assign(c.replies.begin(), c.replies.end());
        // The fake keeps the requests of all cases, so only the difference counts.
        const size_t before = fake->SentRequests().size();
        auto result = Client().PostCommand(Command({{"cmd", "setUsrPerProductData"}}));
        RunUntilFinished(result);
        ASSERT_TRUE(result->m_Finished);
        EXPECT_EQ(fake->SentRequests().size() - before, c.attempts);
        EXPECT_EQ(result->m_Res, c.res);
        EXPECT_EQ(result->m_ResultDesc, c.desc);
    }
}

TEST_F(CloudServicesTest, AQueryIsSentOnceAndHandsDbErrorBack) {
    struct Case {
        std::string name;
        FakeHttpTransport::Reply reply;
        bool res;
        std::optional<std::string> desc;
    };
    const Case cases[] = {
        {"dberror", Text("dberror"), true, "dberror"},
        {"transport error", Failure("timed out"), false, std::nullopt},
        {"status 404", Status(404), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just one reply is queued: a wrongly repeated query would get the default "ok" and show
        // in both the count and the description.
        replies = {c.reply};
        const size_t before = fake->SentRequests().size();
        auto result = Client().QueryCommand(Command({{"cmd", "getUsrPerProductData"}}));
        RunUntilFinished(result, 20.f);
        ASSERT_TRUE(result->m_Finished);
        EXPECT_EQ(fake->SentRequests().size() - before, 1u);
        EXPECT_EQ(result->m_Res, c.res);
        EXPECT_EQ(result->m_ResultDesc, c.desc);
    }
}

TEST_F(CloudServicesTest, FiveDbErrorsWaitHalfASecondThenDoubleAndTheLastWaitPrecedesTheEnd) {
    replies.assign(5, Text("dberror"));
    // Stays negative if the listener is never called, which the last check then reports.
    double finishedAt = -1.0;
    auto result = Client().PostCommand(Command({{"cmd", "setUsrData"}}), [&](CloudServices::AsyncOpResult& r) {
        EXPECT_TRUE(r.m_Finished) << "the listener finds the result finished";
        finishedAt = engine::Time::RealtimeSinceStartupDouble();
    });
    RunUntilFinished(result);
    const auto& sent = fake->SentRequests();
    ASSERT_EQ(sent.size(), 5u);
    // Each wait doubles the one before. With the one-frame tolerance the first gap may be from 0.5
    // s to 0.53125 s.
    const double waits[] = {0.5, 1.0, 2.0, 4.0};
    // Each reply comes one frame after its request; the next attempt starts in the first frame
    // at or after the wait.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(sent[i + 1].realTime - sent[i].realTime, waits[i] + kFrame, kFrame + 1e-9) << i;
    // The 8 s wait also follows the fifth reply, although nothing is sent after it; the result is
    // finished only then.
    EXPECT_NEAR(finishedAt - sent[4].realTime, 8.0 + kFrame, kFrame + 1e-9);
}

TEST_F(CloudServicesTest, ARetryAfterARenewalSendsTheFormItWasBuiltWith) {
    replies = {Text("dberror"), Text("ok")};
    auto result = Client().PostCommand(Command({{"cmd", "setUsrData"}}));
    runtime.Step(kFrame);  // the first attempt's reply: dberror
    // Falls into the half-second wait before the second attempt, so a retry that built its form
    // again would carry the new key.
    Client().RefreshSymmetricEncParams();
    RunUntilFinished(result);
    ASSERT_EQ(fake->SentRequests().size(), 2u);
    EXPECT_EQ(fake->SentRequests()[1].body, fake->SentRequests()[0].body);
    // Shows that the renewal really changed the key, as otherwise equal bodies would prove
    // nothing. The key is percent-encoded first because that is how it stands in a body.
    EXPECT_EQ(fake->SentRequests()[0].body.find(engine::Crypto::PercentEncode(Client().SymmetricEncPasswordBase64())), std::string::npos);
}

TEST_F(CloudServicesTest, OperationsRunningWhenTheClientGoesEndAsFailuresAndANewClientHasANewKey) {
    FakeHttpTransport::Reply late = Text("ok");
    // Keeps both exchanges open well past the single frame stepped below.
    late.delayFrames = 100;
    replies = {late, late};
    auto post = Client().PostCommand(Command({{"cmd", "setUsrData"}}));
    auto query = Client().QueryCommand(Command({{"cmd", "getUsrData"}}));
    const std::string oldKey = Client().SymmetricEncPasswordBase64();
    runtime.Step(kFrame);
    // Destroying the owning object must close the open operations at once. The results outlive the
    // client, so a caller still waiting on one sees it finished, without a description.
    engine::DestroyImmediate(Client().Owner());
    for (const auto& result : {post, query}) {
        EXPECT_TRUE(result->m_Finished);
        EXPECT_FALSE(result->m_Res);
        EXPECT_FALSE(result->m_ResultDesc);
    }
    // This call already reaches the new client, since the old one is gone.
    EXPECT_NE(Client().SymmetricEncPasswordBase64(), oldKey);
}

TEST_F(CloudServicesTest, APostBackHoldsTheServiceCommandUnchangedAndAnEmptyIpwOnly) {
    // The '+' in the token is the tricky character: left bare in a form it would be read as a
    // space, and the token would no longer match.
    const std::string command = "{\"cmd\":\"confirmFriend\",\"_token\":\"t+1\"}";
    auto result = Client().ProcessResponseCmd(command);
    RunUntilFinished(result);
    ASSERT_EQ(fake->SentRequests().size(), 1u);
    EXPECT_EQ(fake->SentRequests()[0].body, "param=" + engine::Crypto::PercentEncode(command) + "&ipw=");
    EXPECT_EQ(cloudtest::ParseFields(fake->SentRequests()[0].body), (cloudtest::Fields{{"param", command}, {"ipw", ""}}));
}

TEST_F(CloudServicesTest, AFailedExchangeLogsTheTransportTextAloneNeverTheQueryBodyOrHash) {
    // Replies go out in the order of the requests, so the post gets the first text and the query
    // the second.
    replies = {Failure("Failed to connect to cloud.test port 80"), Failure("timed out")};
    const std::string hash = CloudServices::CalcPasswordHash("hunter2");
    auto post = Client().PostCommand(Command({{"cmd", "setUsrData"}, {"pw", hash}}));
    auto query = Client().QueryCommand(Command({{"cmd", "getUsrData"}, {"pw", hash}}));
    RunUntilFinished(query);
    RunUntilFinished(post);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CloudServices::ProcessWebRequest() ... the exchange failed: Failed to connect"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CloudServices::ProcessGetWebRequest() ... the exchange failed: timed out"), 1);
    const std::string text = log.Text();
    // The whole captured log is searched, so a leak through any other message would be found as
    // well.
    for (const std::string& secret : {hash, std::string("?param="), std::string("_pw"), Client().SymmetricEncPasswordBase64(),
                                      Client().SymmetricEncIVBase64()})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST_F(CloudServicesTest, WithoutAnAddressOrAReadableKeyEveryOperationEndsAtOnceSaidOnce) {
    struct Case {
        std::string name, url, key, logged;
    };
    // An address or a key alone is not enough, and a key that is present but unreadable counts as
    // none. Only that last case has a message of its own besides the general one.
    const Case cases[] = {
        {"no address", "", cloudtest::ServiceKey().PublicKeyXml(), ""},
        {"no key", "https://cloud.test/", "", ""},
        {"unreadable key", "https://cloud.test/", "<RSAKeyValue><Modulus>@@</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
         "the service's public key (KORVANTH_CLOUD_KEY or Config/Cloud.json) cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // A client that has already reported its state would not do so again. Each case therefore
        // starts with a new one, created only after its settings are in place.
        if (CloudServices* old = CloudServices::GetInstance()) engine::DestroyImmediate(old->Owner());
        CloudConfig config = cloudtest::TestConfig(c.url);
        config.rsaPublicKeyXml = c.key;
        CloudConfig::Use(config);
        CloudServices& client = Client();
        EXPECT_FALSE(client.IsConfigured());
        runtime.StepFrames(3);  // no renewal runs, so no assertion fails
        // Goes through post, query and post-back in turn. Each has to return a finished result
        // without a frame being stepped.
        for (int i = 0; i < 3; ++i) {
            auto result = i == 0 ? client.PostCommand("{}") : i == 1 ? client.QueryCommand("{}") : client.ProcessResponseCmd("{}");
            EXPECT_TRUE(result->m_Finished);
            EXPECT_FALSE(result->m_Res);
            EXPECT_FALSE(result->m_ResultDesc);
        }
        // Three refused operations, one line in the log.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "cloud service not configured"), 1) << log.Text();
        if (!c.logged.empty()) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.logged), 1) << log.Text();
        }
        // "@@" stands in the unreadable key, so finding it would mean that key text was logged.
        EXPECT_FALSE(log.Contains("@@"));
        EXPECT_TRUE(fake->SentRequests().empty());
    }
}

}  // namespace

namespace {

// Replies travel as plain text: only https, or http that never leaves the device, may carry them.
TEST_F(CloudServicesTest, OnlyHttpsOrLoopbackHttpAddressesAreUsed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://cloud.test/endpoint", true},
        {"HTTPS://Cloud.Test", true},
        {"http://127.0.0.1:8080/cloud", true},
        {"http://127.0.0.1/cloud", true},
        {"http://localhost:9/cloud", true},
        {"http://LocalHost", true},
        {"http://cloud.test/endpoint", false},
        {"http://127.0.0.2/cloud", false},
        {"http://localhost.cloud.test/", false},
        {"http://127.0.0.1.cloud.test/", false},
        {"http://127.0.0.1@cloud.test/", false},
        {"http://localhost:/cloud", false},
        {"http://localhost:80x/cloud", false},
        {"ftp://127.0.0.1/cloud", false},
        {"https://", false},
        {"cloud.test", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CloudConfig::IsAllowedServiceURL(c.url), c.allowed);
    }

    // A refused address leaves the client not configured, said once without the address.
    log.Clear();
    // The old client was created under the allowed test address, so it has to go before the
    // refused one is put in place.
    if (CloudServices* old = CloudServices::GetInstance()) engine::DestroyImmediate(old->Owner());
    CloudConfig::Use(cloudtest::TestConfig("http://cloud.test/endpoint"));
    CloudServices& client = Client();
    EXPECT_FALSE(client.IsConfigured());
    for (int i = 0; i < 2; ++i) {
        auto result = client.PostCommand("{}");
        EXPECT_TRUE(result->m_Finished);
        EXPECT_FALSE(result->m_Res);
    }
    // Two posts were refused, yet the reason is given once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cloud service not configured: the service address must be https, or http to 127.0.0.1 or localhost"), 1)
        << log.Text();
    EXPECT_FALSE(log.Contains("cloud.test"));
    EXPECT_TRUE(fake->SentRequests().empty());
}

}  // namespace
