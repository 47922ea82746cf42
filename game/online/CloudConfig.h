#pragma once
// The settings of the cloud client, read once from the data file Config/Cloud.json: the service
// address and the service's RSA public key (both empty in the shipped file: a build is pointed at a
// service by the environment variables KORVANTH_CLOUD_URL and KORVANTH_CLOUD_KEY, which override
// them when set and not empty), the salt of the password hash, the three constants of SecretHash,
// and the protocol's fixed values. Nothing of it is ever logged.
//
// A file that cannot be read or parsed is reported once and leaves the defaults, in which the
// address and key are empty: the client then reports itself not configured.

#include <string>
#include <string_view>

#include "game/online/SecretHash.h"

namespace game {

struct CloudConfig {
    static constexpr std::string_view kFile = "Config/Cloud.json";  // inside the data folder
    static constexpr std::string_view kUrlVariable = "KORVANTH_CLOUD_URL";
    static constexpr std::string_view kKeyVariable = "KORVANTH_CLOUD_KEY";

    std::string serviceURL;         // the service's one endpoint; empty: not configured
    std::string rsaPublicKeyXml;    // "RSAKeyValue" XML of the service's key; empty: not configured
    std::string passwordHashSalt;   // 32 upper-case hexadecimal digits, appended before hashing
    SecretHashConstants secretHash;
    float passwordUpdatePeriodSec = 30.0f;  // real seconds between key renewals
    int numDbUpdateRetries = 5;             // attempts of a post while the reply is "dberror"
    float dbUpdateRetryWaitMs = 500.0f;     // first wait between attempts, milliseconds; doubles
    std::string productID = "mygame";

    bool IsConfigured() const { return !serviceURL.empty() && !rsaPublicKeyXml.empty(); }

    // Replies travel as plain text, so only an encrypted channel, or one that never leaves the
    // device, may carry them: "https://" to any host, or "http://" to 127.0.0.1 or localhost
    // (optionally with a port). Schemes and host names compare without regard to case; an address
    // with user information ("user@host") is refused, since its real host is not the one it seems
    // to name.
    static bool IsAllowedServiceURL(std::string_view url);

    // The settings of the run (read on first use).
    static const CloudConfig& Get();
    // Replaces the settings of the run (tests, tools); Reset reads the file again on next use.
    static void Use(const CloudConfig& config);
    static void Reset();
    // Reads the file and the environment now.
    static CloudConfig Load();
};

}  // namespace game
