/*
 * Sets up and renews the encryption keys, encrypts commands, and runs the routines that carry each
 * exchange and fill its result. Awake registers the single instance and calls InitEncryption,
 * which decides m_Configured. Update renews keys only while that flag is set, and without it
 * PostCommand, QueryCommand and ProcessResponseCmd end their result on the spot. Otherwise they
 * build the whole request first, StartRequest notes the result in m_InFlight, and the routine
 * closes it through Finished. OnDestroy closes the results still open.
 */
#include "game/online/CloudServices.h"

#include <algorithm>

#include "game/core/JsonText.h"
#include "game/foundation/CryptoUtils.h"
#include "game/foundation/DebugUtils.h"
#include "game/foundation/Log.h"
#include "game/online/CloudConfig.h"

namespace game {
namespace {

const auto s_type = ComponentType<CloudServices>("CloudServices");

constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace

// ----- AsyncOpResult -----

void CloudServices::AsyncOpResult::Finished() {
    // The flag is set before the listener runs, so a listener that starts another request already
    // sees this result dropped from m_InFlight by StartRequest.
    m_Finished = true;
    if (m_Listener) m_Listener(*this);
}

// ----- ParamsFormatter -----

CloudServices::ParamsFormatter::ParamsFormatter() {
    m_text.reserve(256);
    m_text.push_back('{');
}

// Fields "cmd" = "userExists" and "pw" = none give {"cmd":"userExists","pw":null}; m_empty keeps
// the comma away from the first one. Without fields the text is {}.
void CloudServices::ParamsFormatter::AddField(std::string_view id, std::optional<std::string_view> val) {
    if (!m_empty) m_text.push_back(',');
    m_empty = false;
    JsonText::AppendString(m_text, id);
    m_text.push_back(':');
    if (val)
        JsonText::AppendString(m_text, *val);
    else
        m_text += "null";
}

std::string CloudServices::ParamsFormatter::ToString() {
    m_text.push_back('}');
    return std::move(m_text);
}

// ----- life -----

CloudServices* CloudServices::GetInstance() {
    // The new component stores itself in ms_Instance from Awake, which is why the result of
    // AddComponent is not used.
    if (ms_Instance.IsNull()) {
        SceneObject& object = SceneObject::Create("CloudServices");
        object.AddComponent<CloudServices>();
    }
    return ms_Instance.Get();
}

void CloudServices::Awake() {
    // A second client removes its own scene object and returns before InitEncryption, so the
    // registered one keeps its keys and requests.
    if (!ms_Instance.IsNull() && ms_Instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    ms_Instance = this;
    Owner().SetName("CloudServices");
    GetTransform().SetParent(nullptr);
    SceneManager::DontDestroyOnLoad(Owner());
    InitEncryption();
}

void CloudServices::OnDestroy() {
    // A duplicate rejected in Awake also ends here; the comparison stops it from clearing the
    // registered instance.
    if (ms_Instance.Get() == this) ms_Instance = nullptr;
    // Their routines stop with this object without resuming.
    std::vector<std::weak_ptr<AsyncOpResult>> running;
    // Finished calls listeners, and one that starts a request would change m_InFlight through
    // StartRequest. Walking a detached list keeps the loop's iterators valid.
    running.swap(m_InFlight);
    for (const std::weak_ptr<AsyncOpResult>& entry : running) {
        if (AsyncOpResultPtr result = entry.lock(); result && !result->m_Finished) {
            result->m_Res = false;
            result->Finished();
        }
    }
}

void CloudServices::StartRequest(engine::Routine routine, const AsyncOpResultPtr& result, const char* name) {
    // Entries that have finished or expired are dropped on each start, so the list does not grow
    // with the number of requests made. The pointers are weak: the list alone keeps no result
    // alive.
    std::erase_if(m_InFlight, [](const std::weak_ptr<AsyncOpResult>& entry) {
        const AsyncOpResultPtr alive = entry.lock();
        return !alive || alive->m_Finished;
    });
    m_InFlight.push_back(result);
    StartRoutine(std::move(routine), name);
}

void CloudServices::Update() {
    if (!m_Configured) return;
    const double now = Time::RealtimeSinceStartupDouble();
    // InitEncryption has already made the first key, so the first frame only starts the clock.
    // With a first frame at 2 s and a period of 30 s, the renewal comes on the first frame at or
    // after 32 s.
    if (m_LastPasswordChangeTime < 0.0) m_LastPasswordChangeTime = now;
    if (now - m_LastPasswordChangeTime >= m_PasswordUpdatePeriod) {
        RefreshSymmetricEncParams();
        m_LastPasswordChangeTime = now;
    }
}

// ----- encryption -----

void CloudServices::InitEncryption() {
    const CloudConfig& config = CloudConfig::Get();
    m_ServiceURL = config.serviceURL;
    m_PasswordUpdatePeriod = config.passwordUpdatePeriodSec;
    m_NumRetries = config.numDbUpdateRetries;
    m_RetryWaitMs = config.dbUpdateRetryWaitMs;
    m_RSA.reset();
    m_Configured = false;
    if (!config.rsaPublicKeyXml.empty()) {
        std::string why;
        m_RSA = engine::RsaPublicKey::FromXml(config.rsaPublicKeyXml, &why);
        // The key itself is never quoted.
        if (!m_RSA)
            PlatformLog::Error("CloudServices::InitEncryption() ... the service's public key (" +
                               std::string(CloudConfig::kKeyVariable) + " or " + std::string(CloudConfig::kFile) +
                               ") cannot be read: " + why + "; online operations end at once");
    }
    // Without an address or a key there is nothing to renew: the renewal would fail its assertion
    // on every frame, and no request could be sent anyway.
    m_Configured = m_RSA != nullptr && !m_ServiceURL.empty();
    m_UnconfiguredReason = "no service address or no readable public key";
    // Checked only when address and key are both present, so a missing setting keeps the more
    // basic reason set above.
    if (m_Configured && !CloudConfig::IsAllowedServiceURL(m_ServiceURL)) {
        // The address itself is a setting and is never quoted.
        m_Configured = false;
        m_UnconfiguredReason = "the service address must be https, or http to 127.0.0.1 or localhost";
    }
    if (m_Configured) RefreshSymmetricEncParams();
}

engine::Bytes CloudServices::AsymmetricEncrypt(std::span<const uint8_t> input) {
    DebugUtils::Assert(m_RSA != nullptr);
    std::optional<engine::Bytes> out = m_RSA->Encrypt(input);
    DebugUtils::Assert(out.has_value());
    return std::move(*out);
}

void CloudServices::RefreshSymmetricEncParams() {
    // The random bytes are written by the calls inside these assertions, so the lines do work
    // beyond checking. The key must be filled before the cipher is created and the key wrapped;
    // m_RSA must exist, which m_Configured ensures for InitEncryption and Update.
    DebugUtils::Assert(engine::Crypto::RandomBytes(m_SymmetricEncPassword));
    DebugUtils::Assert(engine::Crypto::RandomBytes(m_SymmetricEncIV));
    std::unique_ptr<engine::TripleDesCbc> cipher = engine::TripleDesCbc::Create(m_SymmetricEncPassword, m_SymmetricEncIV);
    DebugUtils::Assert(cipher != nullptr);
    const engine::Bytes wrapped = AsymmetricEncrypt(m_SymmetricEncPassword);
    // Cipher, wrapped key and vector change together.
    m_SymmetricEnc = std::move(cipher);
    m_SymmetricEncPasswordBase64 = engine::Crypto::Base64Encode(wrapped);
    m_SymmetricEncIVBase64 = engine::Crypto::Base64Encode(m_SymmetricEncIV);
}

std::string CloudServices::EncryptStr(std::string_view str) {
    DebugUtils::Assert(m_SymmetricEnc != nullptr);
    // Padding fills up to the next 8-byte block and adds a whole block when the text already fits:
    // 16 bytes become 24, then 32 Base64 characters.
    std::optional<engine::Bytes> cipher = m_SymmetricEnc->Encrypt(str);
    DebugUtils::Assert(cipher.has_value());
    return engine::Crypto::Base64Encode(*cipher);
}

std::string CloudServices::EncodeURLParam(std::string_view str) {
    // Base64 may contain '+', '/' and '=', which have meanings of their own in a query, hence the
    // escaping of all three values.
    std::string out = engine::Crypto::PercentEncode(EncryptStr(str));
    out += "&_pw=";
    out += engine::Crypto::PercentEncode(m_SymmetricEncPasswordBase64);
    out += "&_iv=";
    out += engine::Crypto::PercentEncode(m_SymmetricEncIVBase64);
    return out;
}

engine::HttpForm CloudServices::CreateWWWForm(std::string_view data, bool forceDisableEncryption) {
    engine::HttpForm form;
    if (forceDisableEncryption) {
        form.emplace_back("param", std::string(data));
        return form;
    }
    form.reserve(3);
    form.emplace_back("param", EncryptStr(data));
    form.emplace_back("_pw", m_SymmetricEncPasswordBase64);
    form.emplace_back("_iv", m_SymmetricEncIVBase64);
    return form;
}

// ----- requests -----

bool CloudServices::RefuseUnconfigured(const AsyncOpResultPtr& result) {
    // A refused operation calls its listener before the entry point returns, so the listener
    // cannot count on the caller having stored the result pointer yet.
    if (m_Configured) return false;
    if (!m_ReportedUnconfigured) {
        m_ReportedUnconfigured = true;
        PlatformLog::Error("CloudServices ... " + std::string(kNotConfigured) + ": " + m_UnconfiguredReason + " (set " +
                           std::string(CloudConfig::kUrlVariable) + " and " + std::string(CloudConfig::kKeyVariable) +
                           ", or " + std::string(CloudConfig::kFile) + "); online operations end at once");
    }
    result->m_Res = false;
    result->Finished();
    return true;
}

CloudServices::AsyncOpResultPtr CloudServices::PostCommand(std::string json, AsyncOpResDelegate listener) {
    auto result = std::make_shared<AsyncOpResult>(std::move(listener));
    if (RefuseUnconfigured(result)) return result;
    StartRequest(ProcessWebRequest(CreateWWWForm(json, false), result, m_NumRetries), result, "ProcessWebRequest");
    return result;
}

CloudServices::AsyncOpResultPtr CloudServices::QueryCommand(std::string json, AsyncOpResDelegate listener) {
    auto result = std::make_shared<AsyncOpResult>(std::move(listener));
    if (RefuseUnconfigured(result)) return result;
    StartRequest(ProcessGetWebRequest(m_ServiceURL + "?param=" + EncodeURLParam(json), result), result, "ProcessGetWebRequest");
    return result;
}

CloudServices::AsyncOpResultPtr CloudServices::ProcessResponseCmd(std::string cmdData, AsyncOpResDelegate listener) {
    auto result = std::make_shared<AsyncOpResult>(std::move(listener));
    if (RefuseUnconfigured(result)) return result;
    engine::HttpForm form = CreateWWWForm(cmdData, true);
    form.emplace_back("ipw", "");
    StartRequest(ProcessWebRequest(std::move(form), result, m_NumRetries), result, "ProcessWebRequest");
    return result;
}

// Parameters are taken by value because the routine outlives its caller's locals. The form carries
// its own wrapped key and vector, so every attempt sends the same matching set even if Update
// renews the key between attempts.
engine::Routine CloudServices::ProcessWebRequest(engine::HttpForm form, AsyncOpResultPtr result, int numRetries) {
    double waitMs = m_RetryWaitMs;
    for (int attempt = 0; attempt < numRetries; ++attempt) {
        std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::Post(m_ServiceURL, form);
        co_await request->Wait();
        result->m_Res = request->ok;
        if (request->ok)
            result->m_ResultDesc = std::move(request->text);
        else
            Log::Warning(E_LogGroup::Quill, "CloudServices::ProcessWebRequest() ... the exchange failed: " + request->error);
        // An absent reply compares unequal to the code, so a transport failure on the first
        // attempt ends the loop. After a "dberror" reply, a failed exchange leaves that text in
        // place and the loop goes on.
        if (result->m_ResultDesc != RESP_DB_ERROR) break;
        co_await engine::WaitRealSeconds(static_cast<float>(waitMs / kMillisecondsPerSecond));
        // A first wait of 500 ms is followed by 1000, 2000 and so on.
        waitMs *= 2.0;
    }
    result->Finished();
}

// Makes a single exchange; when it fails, m_ResultDesc stays empty.
engine::Routine CloudServices::ProcessGetWebRequest(std::string url, AsyncOpResultPtr result) {
    std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::Get(std::move(url));
    co_await request->Wait();
    result->m_Res = request->ok;
    if (request->ok)
        result->m_ResultDesc = std::move(request->text);
    else
        Log::Warning(E_LogGroup::Quill, "CloudServices::ProcessGetWebRequest() ... the exchange failed: " + request->error);
    result->Finished();
}

// ----- identity -----

std::string CloudServices::CalcPasswordHash(std::string_view password, std::string_view salt) {
    std::string text;
    // Room for both parts is taken first: growing during the appends would move the text and leave
    // a copy of the password in the old buffer, which the fill below does not reach.
    text.reserve(password.size() + salt.size());
    text.append(password).append(salt);
    std::string hash = CryptoUtils::CalcSHA1Hash(text);
    std::fill(text.begin(), text.end(), '\0');  // the clear password does not linger in freed memory
    return hash;
}

std::string CloudServices::CalcPasswordHash(std::string_view password) {
    // The salt is part of the hashed text, so changing that setting changes the hash of every
    // password.
    return CalcPasswordHash(password, CloudConfig::Get().passwordHashSalt);
}

std::array<uint8_t, 20> CloudServices::CalcSHA1Hash(std::string_view str) {
    return CryptoUtils::CalcSHA1HashAsBytes(str);
}

}  // namespace game
