/*
 * Builds the cloud settings in layers: built-in defaults, then the members found in the JSON file,
 * then the environment, each overriding the one before. The result sits in one function-local
 * static, which Get fills on first use, Use overwrites and Reset empties. IsAllowedServiceURL
 * stands apart from this: it judges only the text it is given and touches no settings.
 */
#include "game/online/CloudConfig.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFile.h"
#include "game/foundation/Engine.h"

namespace game {
namespace {

// The optional is empty before the first read and after Reset, so settings that were read but hold
// only defaults still count as loaded.
struct ConfigState {
    std::optional<CloudConfig> config;
};

ConfigState& State() {
    static ConfigState state;
    return state;
}

// getenv needs a terminated string, which a string_view does not promise, hence the copy. An unset
// variable and an empty one both give "", which Load takes as no override.
std::string Environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::string(value) : std::string();
}

// An absent member changes nothing. A value of the wrong kind makes get throw before the
// assignment, so `out` keeps its default. `bad` is set but not cleared here, so one flag can
// collect the outcome of many calls.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& out, bool& bad) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    try {
        out = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        bad = true;
    }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool CloudConfig::IsAllowedServiceURL(std::string_view url) {
    constexpr std::string_view kSecure = "https://";
    constexpr std::string_view kPlain = "http://";
    std::string_view rest;
    bool secure = false;
    if (StartsWithNoCase(url, kSecure)) {
        rest = url.substr(kSecure.size());
        secure = true;
    } else if (StartsWithNoCase(url, kPlain)) {
        rest = url.substr(kPlain.size());
    } else {
        return false;
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (secure) return true;
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    }
    // The length test turns the prefix match into a whole match: "LocalHost" passes,
    // "localhost.example" does not.
    return host == "127.0.0.1" || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
}

CloudConfig CloudConfig::Load() {
    CloudConfig config;
    const std::string file(kFile);
    if (const std::optional<std::string> text = DataPath::ReadText(file)) {
        nlohmann::json setting;
        std::string unused;  // the reader's message may quote the settings: not passed on
        bool bad = false;
        if (engine::JsonFile::Parse(*text, setting, unused) && setting.is_object()) {
            ReadMember(setting, "ServiceURL", config.serviceURL, bad);
            ReadMember(setting, "RSAPublicKeyXml", config.rsaPublicKeyXml, bad);
            ReadMember(setting, "PasswordHashSalt", config.passwordHashSalt, bad);
            ReadMember(setting, "SecretHashInitialValue", config.secretHash.initialValue, bad);
            ReadMember(setting, "SecretHashMultiplier1", config.secretHash.multiplier1, bad);
            ReadMember(setting, "SecretHashMultiplier2", config.secretHash.multiplier2, bad);
            ReadMember(setting, "PasswordUpdatePeriodSec", config.passwordUpdatePeriodSec, bad);
            ReadMember(setting, "NumDbUpdateRetries", config.numDbUpdateRetries, bad);
            ReadMember(setting, "DbUpdateRetryWaitMs", config.dbUpdateRetryWaitMs, bad);
            ReadMember(setting, "ProductID", config.productID, bad);
        } else {
            bad = true;
        }
        if (bad)
            PlatformLog::Error("CloudConfig::Load() ... " + file +
                               " is not a JSON object of the cloud settings with values of their kinds; "
                               "the values it lacks keep their defaults");
    }
    // A missing file is reported by the reader; the defaults leave the client not configured.
    if (std::string url = Environment(kUrlVariable); !url.empty()) config.serviceURL = std::move(url);
    // The overrides stand outside the file block, so the environment counts even when the file is
    // missing or malformed.
    if (std::string key = Environment(kKeyVariable); !key.empty()) config.rsaPublicKeyXml = std::move(key);
    return config;
}

// The reference points into the shared state: Use changes the values behind it, and Reset ends its
// life, so fetch it again after a Reset.
const CloudConfig& CloudConfig::Get() {
    ConfigState& state = State();
    if (!state.config) state.config = Load();
    return *state.config;
}

void CloudConfig::Use(const CloudConfig& config) {
    State().config = config;
}

void CloudConfig::Reset() {
    State().config.reset();
}

}  // namespace game
