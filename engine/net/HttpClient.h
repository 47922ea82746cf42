#pragma once
// HTTP requests that never block the main thread: a form post (fields in order, sent as
// application/x-www-form-urlencoded) or a GET returns a request at once; the installed transport
// moves it on at the start of each frame (the runtime's frame-start hook) and finishes it there,
// on the main thread. A routine waits with `co_await request->Wait();`.
//
// The outcome: `ok` when the exchange completed with a status below 400, with the body as text.
// Otherwise `ok` is false and `error` says why: the transport's own text (no connection, a
// time-out, a reply beyond the size cap), or "<code> <reason>" for a status of 400 or above, whose
// body is dropped. Exchanges have a connect time-out (10 s), a total time-out (60 s) and a cap on
// the reply (1 MiB), each a transport error when it strikes. The transport logs nothing: the
// caller decides what of a failure is safe to log (never the URL, whose query may hold a key).
//
// The default transport is libcurl's multi interface. Tests install a socket-free transport
// (FakeHttpTransport) or keep curl and talk to a server on the loopback address.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpLimits {
    long connectTimeoutMs = 10'000;    // milliseconds until the connection stands
    long totalTimeoutMs = 60'000;      // milliseconds for the whole exchange
    size_t maxBodyBytes = 1u << 20;    // reply body cap, bytes
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;  // the encoded form of a post

    bool IsDone() const { return m_done; }
    // Final once IsDone().
    bool ok = false;
    int status = 0;     // 0 when no reply came
    std::string text;   // the reply body (ok only)
    std::string error;  // why it failed (not ok only)

    // `co_await request->Wait()` inside a routine: resumes in the first routine pass after the
    // request is done. The awaiter keeps the request alive.
    WaitUntil Wait();

    // ----- for transports -----
    void Finish(bool success, int statusCode, std::string replyText, std::string errorText);

private:
    bool m_done = false;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Takes a new request over; it must be finished (Finish) in a later Pump, never inside Start.
    virtual void Start(std::shared_ptr<HttpRequest> request, const HttpLimits& limits) = 0;
    // Moves the requests in flight on and finishes those that ended. Never blocks.
    virtual void Pump() = 0;
    virtual size_t InFlight() const = 0;
};

class HttpClient {
public:
    HttpClient() = delete;

    static std::shared_ptr<HttpRequest> Post(std::string url, const HttpForm& form);
    static std::shared_ptr<HttpRequest> Get(std::string url);

    // The form body: name=value pairs in order, joined by "&", each percent-encoded.
    static std::string EncodeForm(const HttpForm& form);

    // Installs `transport` (null: libcurl again) and hands back the one it replaces; requests in
    // flight on the old one are dropped with it.
    static std::unique_ptr<HttpTransport> SetTransport(std::unique_ptr<HttpTransport> transport);
    static HttpTransport& Transport();
    // The limits of the requests started from now on; Reset brings the defaults back.
    static void SetLimits(const HttpLimits& limits);
    static const HttpLimits& Limits();

    // One step of the transport: what the frame-start hook runs (also callable by tools without a
    // frame loop).
    static void Pump();
};

// A transport without sockets: each request is answered by `handler` (on the Pump after it was
// started, once `delayFrames` pumps have passed), and recorded with the real time of its start.
class FakeHttpTransport final : public HttpTransport {
public:
    struct Reply {
        bool ok = true;
        int status = 200;
        std::string text;
        std::string error;
        int delayFrames = 0;  // extra pumps before the reply comes
    };
    struct Sent {
        HttpRequest::Method method;
        std::string url;
        std::string body;
        double realTime;  // Time::RealtimeSinceStartupDouble() at the start
    };
    using Handler = std::function<Reply(const HttpRequest&)>;

    explicit FakeHttpTransport(Handler handler) : m_handler(std::move(handler)) {}
    void Start(std::shared_ptr<HttpRequest> request, const HttpLimits& limits) override;
    void Pump() override;
    size_t InFlight() const override { return m_pending.size(); }

    const std::vector<Sent>& SentRequests() const { return m_sent; }

private:
    struct Pending {
        std::shared_ptr<HttpRequest> request;
        Reply reply;
        int pumpsLeft;
    };
    Handler m_handler;
    std::vector<Pending> m_pending;
    std::vector<Sent> m_sent;
};

}  // namespace engine
