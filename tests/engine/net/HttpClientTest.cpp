// The HTTP client over libcurl against servers on the loopback address: a form post arrives with
// its fields in order, statuses of 400 and above, silent, slow and disconnecting servers and an
// oversized reply all end as transport errors within their limits; the fake transport answers on
// the next frame, never inside the request.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <httplib.h>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A raw listener on 127.0.0.1: each connection is read, then closed without a reply
// (`closeAtOnce`) or held open without a word until the listener stops.
class RawServer {
public:
    // Binds with the port left at zero, so the system picks a free one, and reads the number back
    // with getsockname. The socket listens before the thread starts, so a client that connects
    // early waits in the queue instead of being turned away.
    explicit RawServer(bool closeAtOnce) : m_closeAtOnce(closeAtOnce) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                // Blocks until a client connects. The destructor's shutdown of the listening
                // socket makes it return a negative value, which ends the thread.
                const int client = ::accept(m_fd, nullptr, nullptr);
                if (client < 0) return;
                char buffer[4096];
                (void)::recv(client, buffer, sizeof buffer, 0);
                if (m_closeAtOnce) {
                    ::close(client);
                } else {
                    // Only this thread touches the list while it runs; the destructor reads it
                    // after the join, so it needs no lock.
                    m_held.push_back(client);
                }
            }
        });
    }
    // The order matters: the flag and the shutdown release the thread from accept, the join waits
    // for it, and only then are the held connections closed, when no more can be added.
    ~RawServer() {
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
        for (int fd : m_held) ::close(fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    bool m_closeAtOnce;
    int m_fd = -1;
    int m_port = 0;
    // Atomic because the destructor writes it while the accept loop reads it on its own thread.
    std::atomic<bool> m_stop{false};
    std::vector<int> m_held;
    std::thread m_thread;
};

// Runs a real HTTP server on its own thread next to a Runtime that the test steps by hand. The
// handlers fill the received fields on a server thread, so a test reads them only after its
// request has ended.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        server.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
            receivedBody = request.body;
            receivedType = request.get_header_value("Content-Type");
            response.set_content("ok", "text/plain");
        });
        // Sends a body along with the failure status, so a test can tell that the client drops it.
        server.Get("/fail", [](const httplib::Request&, httplib::Response& response) { response.status = 500; response.set_content("secret body", "text/plain"); });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Longer than both the 400 ms limit and the 1400 ms bound of the failure test, so a
            // client that waited for this reply would be caught.
            std::this_thread::sleep_for(1500ms);
            response.set_content("late", "text/plain");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // One byte over the 1 MiB cap; the /cap handler below sends exactly 1 MiB, so the two
            // sit on either side of the limit.
            response.set_content(std::string((1u << 20) + 1, 'x'), "text/plain");
        });
        server.Get("/cap", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1u << 20, 'y'), "text/plain");
        });
        server.set_keep_alive_max_count(1);  // no idle connection holds the server's stop back
        // Binding comes before the thread starts, so the port is known by the time a test builds
        // its first address.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~HttpClientTest() override {
        // The limits belong to HttpClient, not to this fixture, so they are put back to their
        // defaults before the next test runs.
        HttpClient::SetLimits({});
        // Must come before the join: listen_after_bind returns only once the server is stopped.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Frames until the request ends; the wall-clock time it took.
    std::chrono::duration<double> RunUntilDone(const std::shared_ptr<HttpRequest>& request) {
        const auto start = std::chrono::steady_clock::now();
        // A request ends only as frames are stepped, so the loop drives the runtime itself. The 20
        // s bound keeps a request that never ends from hanging the run; callers check IsDone
        // afterwards.
        while (!request->IsDone() && std::chrono::steady_clock::now() - start < 20s) {
            runtime.Step();
            std::this_thread::sleep_for(1ms);
        }
        return std::chrono::steady_clock::now() - start;
    }

    Runtime runtime;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::string receivedBody, receivedType;
};

TEST_F(HttpClientTest, AFormPostArrivesEncodedWithItsFieldsInOrderAndTheReplyIsItsBody) {
    auto request = HttpClient::Post(Url("/form"), {{"param", "a+b/c="}, {"_pw", ""}, {"x y", "&"}});
    EXPECT_FALSE(request->IsDone()) << "nothing ends inside the call";
    RunUntilDone(request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->ok) << request->error;
    EXPECT_EQ(request->status, 200);
    EXPECT_EQ(request->text, "ok");
    // Reserved characters in names and values are escaped: + as %2b, / as %2f, = as %3d, the space
    // as %20 and & as %26. The bare & and = that remain are the separators of the form.
    EXPECT_EQ(receivedBody, "param=a%2bb%2fc%3d&_pw=&x%20y=%26");
    EXPECT_EQ(receivedType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, FailuresEndAsTransportErrorsWithinTheirLimits) {
    // The total limit is shorter than the connect limit, so 400 ms bounds the whole exchange. The
    // cap of 1u << 20 is the 1048576 quoted in the expected message.
    HttpClient::SetLimits({.connectTimeoutMs = 500, .totalTimeoutMs = 400, .maxBodyBytes = 1u << 20});
    // Both accept a connection and read from it; the first then stays silent and the second hangs
    // up.
    RawServer silent(false), closing(true);
    struct Case {
        std::string name, url, error;
    };
    const Case cases[] = {
        {"status 500", Url("/fail"), "500 Internal Server Error"},
        {"slow reply", Url("/slow"), "imed out"},
        {"silent server", silent.Url(), "imed out"},
        {"disconnect", closing.Url(), ""},
        {"reply over the cap", Url("/huge"), "the reply is larger than 1048576 bytes"},
        {"nobody listening", "http://127.0.0.1:1/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = HttpClient::Get(c.url);
        const auto took = RunUntilDone(request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_FALSE(request->ok);
        EXPECT_TRUE(request->text.empty()) << "a failed exchange keeps no body";
        EXPECT_FALSE(request->error.empty());
        // Looks for a part of the message only; "imed out" leaves off the first letter so that
        // either capitalisation matches.
        EXPECT_NE(request->error.find(c.error), std::string::npos) << request->error;
        EXPECT_LT(took, 1400ms) << "ends within the time-out, before the slow reply";
    }
    auto capped = HttpClient::Get(Url("/cap"));
    RunUntilDone(capped);
    EXPECT_TRUE(capped->ok) << "exactly 1 MiB is within the cap: " << capped->error;
    EXPECT_EQ(capped->text.size(), 1u << 20);
}

TEST(HttpClientFakeTest, TheFakeAnswersOnALaterFrameAndRecordsWhatWasSent) {
    Runtime runtime;
    auto owned = std::make_unique<FakeHttpTransport>([](const HttpRequest& r) {
        FakeHttpTransport::Reply reply;
        reply.text = "echo " + r.body;
        // One frame of delay on top of the usual next-frame answer: the first Step leaves the
        // request open and the second ends it.
        reply.delayFrames = 1;
        return reply;
    });
    // The transport's ownership moves to HttpClient on the next line, so this plain pointer is
    // kept for looking at the recorded requests and is not used after the transport is replaced at
    // the end.
    FakeHttpTransport* fake = owned.get();
    auto previous = HttpClient::SetTransport(std::move(owned));
    // The fake takes the request, so this host name is never looked up.
    auto request = HttpClient::Post("http://cloud.test/", {{"a", "1"}, {"b", "2"}});
    EXPECT_FALSE(request->IsDone());
    runtime.Step();
    EXPECT_FALSE(request->IsDone()) << "one frame of delay";
    runtime.Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->text, "echo a=1&b=2");
    ASSERT_EQ(fake->SentRequests().size(), 1u);
    EXPECT_EQ(fake->SentRequests()[0].method, HttpRequest::Method::Post);
    // The transport is shared by the whole process, so the fake is taken out again for the tests
    // that follow.
    HttpClient::SetTransport(nullptr);
}

}  // namespace
