/*
 * Turns form posts and GETs into HttpRequest objects and hands them to one process-wide transport,
 * by default one that drives libcurl's multi interface. Post and Get both go through StartRequest,
 * which makes sure a frame-start hook is registered and passes the request on with the current
 * limits. From then on progress comes only from HttpClient::Pump, which moves transfers forward
 * and ends each through HttpRequest::Finish; the flag set there is what Wait polls. The transport
 * and the limits sit in one function-local static, reached without a lock, so callers must stay on
 * one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/Crypto.h"

namespace engine {
namespace {

// ----- the libcurl transport -----

class CurlTransport final : public HttpTransport {
public:
    // The function-local static runs curl_global_init once, however many transports are created
    // later.
    CurlTransport() {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        m_multi = curl_multi_init();
    }
    // Each easy handle leaves the multi handle before curl_multi_cleanup, the order libcurl asks
    // for. Requests still in flight are not finished here, so their IsDone stays false.
    ~CurlTransport() override {
        for (auto& entry : m_entries) Drop(*entry);
        m_entries.clear();
        if (m_multi != nullptr) curl_multi_cleanup(m_multi);
    }

    // A failure to start is only noted in the entry's `failure`; the next Pump reports it, so the
    // caller always gets back a request that is not yet done.
    void Start(std::shared_ptr<HttpRequest> request, const HttpLimits& limits) override {
        auto entry = std::make_unique<Entry>();
        entry->request = std::move(request);
        entry->maxBody = limits.maxBodyBytes;
        CURL* easy = curl_easy_init();
        entry->easy = easy;
        if (easy == nullptr || m_multi == nullptr) {
            entry->failure = "the HTTP library cannot start a request";
            m_entries.push_back(std::move(entry));
            return;
        }
        const HttpRequest& r = *entry->request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        // A URL with another scheme, such as file:, ends as a transfer error through Complete.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its time-outs, which would be unsuitable in a
        // process with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransport::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, entry.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransport::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, entry.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, entry->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, entry.get());
        if (r.method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The size has to be set before COPYPOSTFIELDS, which uses it to know how many bytes
            // to copy; otherwise libcurl would measure the body with strlen.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
            entry->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry->headers);
        }
        if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) entry->failure = "the HTTP library refuses the request";
        m_entries.push_back(std::move(entry));
    }

    // Works in three steps: report failed starts, let curl work and collect its finished
    // transfers, then sweep out every entry whose request is done.
    void Pump() override {
        // Requests that could not start end now, in a pump, never inside Start.
        for (auto& entry : m_entries)
            if (!entry->failure.empty() && !entry->request->IsDone()) entry->request->Finish(false, 0, {}, entry->failure);
        if (m_multi != nullptr) {
            int running = 0;
            curl_multi_perform(m_multi, &running);
            int left = 0;
            // Entries are only completed in this loop. Removing an easy handle invalidates the
            // message that refers to it, so Drop waits for the sweep below.
            while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Entry* entry = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &entry);
                if (entry != nullptr) Complete(*entry, message->data.result);
            }
        }
        // The test also releases the curl handles, while the entry is still intact; erase then
        // destroys the leftover slots.
        const auto finished = std::remove_if(m_entries.begin(), m_entries.end(), [this](const std::unique_ptr<Entry>& e) {
            if (!e->request->IsDone()) return false;
            Drop(*e);
            return true;
        });
        m_entries.erase(finished, m_entries.end());
    }

    size_t InFlight() const override { return m_entries.size(); }

private:
    // Lives on the heap because curl keeps raw pointers to it and to errorBuffer; growing or
    // compacting m_entries moves only the unique_ptr.
    struct Entry {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::string reason;  // reason phrase of the last status line
        size_t maxBody = 0;
        bool tooLarge = false;
        std::string failure;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    // The cap is checked before appending, so a body of exactly maxBody bytes passes. With a cap
    // of 1,048,576 and 1,048,000 bytes held, a further 1,000 would make 1,049,000 and stops the
    // transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* entry = static_cast<Entry*>(user);
        const size_t bytes = size * count;
        if (entry->body.size() + bytes > entry->maxBody) {
            entry->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        entry->body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* entry = static_cast<Entry*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // "HTTP/1.1 500 Internal Server Error\r\n": the text after the code.
            const size_t code = line.find(' ');
            // In the example the spaces are at 8 and 12, so the text starts at 13. A status line
            // without a phrase leaves it empty, and a later status line replaces an earlier one.
            const size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            std::string_view text = reason == std::string_view::npos ? std::string_view() : line.substr(reason + 1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
            entry->reason = std::string(text);
        }
        return size * count;
    }

    // tooLarge is tested first because OnBody's refusal also reaches here as a curl write error,
    // whose text would hide the cause. An oversized error page is therefore reported as too large,
    // with its status kept. Redirects are not followed, so a 302 counts as success.
    void Complete(Entry& entry, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(entry.easy, CURLINFO_RESPONSE_CODE, &status);
        if (entry.tooLarge) {
            entry.request->Finish(false, static_cast<int>(status), {},
                                  "the reply is larger than " + std::to_string(entry.maxBody) + " bytes");
        } else if (result != CURLE_OK) {
            std::string text = entry.errorBuffer[0] != '\0' ? entry.errorBuffer : curl_easy_strerror(result);
            entry.request->Finish(false, static_cast<int>(status), {}, std::move(text));
        } else if (status >= 400) {
            std::string text = std::to_string(status);
            if (!entry.reason.empty()) text += " " + entry.reason;
            entry.request->Finish(false, static_cast<int>(status), {}, std::move(text));
        } else {
            entry.request->Finish(true, static_cast<int>(status), std::move(entry.body), {});
        }
    }

    // The header list is freed last, since the easy handle refers to it until cleanup. Cleared
    // pointers make a second call harmless.
    void Drop(Entry& entry) {
        if (entry.easy != nullptr) {
            if (m_multi != nullptr) curl_multi_remove_handle(m_multi, entry.easy);
            curl_easy_cleanup(entry.easy);
            entry.easy = nullptr;
        }
        if (entry.headers != nullptr) curl_slist_free_all(entry.headers);
        entry.headers = nullptr;
    }

    CURLM* m_multi = nullptr;
    std::vector<std::unique_ptr<Entry>> m_entries;
};

struct ClientState {
    std::unique_ptr<HttpTransport> transport;
    HttpLimits limits;
    std::weak_ptr<int> hooked;  // alive while the current runtime's frame-start hook is registered
};

// Never leaves the transport null, so callers dereference it unchecked. Even installing another
// transport first creates the curl one.
ClientState& State() {
    static ClientState state;
    if (!state.transport) state.transport = std::make_unique<CurlTransport>();
    return state;
}

// Once this returns, the hook's lambda holds the token, so `hooked` expires when the hook is
// destroyed and the next request registers anew. Without a runtime nothing is hooked, and requests
// advance only through explicit Pump calls.
void HookFrameStart(ClientState& s) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !s.hooked.expired()) return;
    auto token = std::make_shared<int>(0);
    runtime->FrameStartHooks().Add([token] { HttpClient::Pump(); });
    s.hooked = token;
}

std::shared_ptr<HttpRequest> StartRequest(std::shared_ptr<HttpRequest> request) {
    ClientState& s = State();
    HookFrameStart(s);
    s.transport->Start(request, s.limits);
    return request;
}

}  // namespace

// Needs a request owned by a shared_ptr, as Post and Get create it; shared_from_this throws
// otherwise.
WaitUntil HttpRequest::Wait() {
    return WaitUntil([self = shared_from_this()] { return self->m_done; });
}

// The first outcome wins; later calls change nothing.
void HttpRequest::Finish(bool success, int statusCode, std::string replyText, std::string errorText) {
    if (m_done) return;
    ok = success;
    status = statusCode;
    text = std::move(replyText);
    error = std::move(errorText);
    m_done = true;
}

// The pairs {"a", "x y"} and {"b", "1+1"} give "a=x%20y&b=1%2b1"; an empty form gives an empty
// string.
std::string HttpClient::EncodeForm(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body.push_back('&');
        body += Crypto::PercentEncode(name);
        body.push_back('=');
        body += Crypto::PercentEncode(value);
    }
    return body;
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string url, const HttpForm& form) {
    auto request = std::make_shared<HttpRequest>();
    request->method = HttpRequest::Method::Post;
    request->url = std::move(url);
    request->body = EncodeForm(form);
    return StartRequest(std::move(request));
}

// The URL is passed on as given, so the caller must already have encoded its query.
std::shared_ptr<HttpRequest> HttpClient::Get(std::string url) {
    auto request = std::make_shared<HttpRequest>();
    request->method = HttpRequest::Method::Get;
    request->url = std::move(url);
    return StartRequest(std::move(request));
}

// After the swap the local holds the old transport, which the caller now owns. HttpClient::Pump no
// longer reaches it, so its requests finish only if the caller keeps pumping it.
std::unique_ptr<HttpTransport> HttpClient::SetTransport(std::unique_ptr<HttpTransport> transport) {
    ClientState& s = State();
    if (!transport) transport = std::make_unique<CurlTransport>();
    std::swap(s.transport, transport);
    return transport;
}

HttpTransport& HttpClient::Transport() { return *State().transport; }

void HttpClient::SetLimits(const HttpLimits& limits) { State().limits = limits; }

const HttpLimits& HttpClient::Limits() { return State().limits; }

void HttpClient::Pump() { State().transport->Pump(); }

// ----- FakeHttpTransport -----

void FakeHttpTransport::Start(std::shared_ptr<HttpRequest> request, const HttpLimits& /*limits*/) {
    m_sent.push_back({request->method, request->url, request->body, Time::RealtimeSinceStartupDouble()});
    // The handler runs here, at the start, so the reply is fixed before any delay; only its
    // delivery waits for Pump.
    Reply reply = m_handler ? m_handler(*request) : Reply{};
    const int pumps = std::max(0, reply.delayFrames);
    m_pending.push_back({std::move(request), std::move(reply), pumps});
}

void FakeHttpTransport::Pump() {
    // Replies of this pump are taken out first: a finished request may start the next one.
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // The count is compared before it is lowered: 0 is due on the first Pump, while 2 is seen
        // as 2, 1, 0 and is due on the third.
        if (it->pumpsLeft-- <= 0) {
            due.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // Replies due together are delivered in the order their requests started. A reply marked ok
    // with status 404 becomes a failure with the error "404", matching the curl transport when
    // there is no reason phrase.
    for (Pending& p : due) {
        if (p.reply.ok && p.reply.status >= 400)
            p.request->Finish(false, p.reply.status, {}, std::to_string(p.reply.status));
        else
            p.request->Finish(p.reply.ok, p.reply.status, p.reply.ok ? std::move(p.reply.text) : std::string(),
                              std::move(p.reply.error));
    }
}

}  // namespace engine
