#pragma once
// Shared by the cloud client's tests: a service key made once per run, settings pointing at a
// test address, and the decryption of what the client sent.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/DataPath.h"
#include "engine/net/Crypto.h"
#include "game/online/CloudConfig.h"

namespace cloudtest {

inline engine::RsaPrivateKey& ServiceKey() {
    static std::unique_ptr<engine::RsaPrivateKey> key = engine::RsaPrivateKey::Generate(512);
    return *key;
}

inline game::CloudConfig TestConfig(std::string url = "https://cloud.test/endpoint") {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    game::CloudConfig config = game::CloudConfig::Load();
    config.serviceURL = std::move(url);
    config.rsaPublicKeyXml = ServiceKey().PublicKeyXml();
    return config;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

inline Fields ParseFields(std::string_view text) {
    Fields fields;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        const size_t equals = part.find('=');
        fields.emplace_back(engine::Crypto::PercentDecode(part.substr(0, equals)).value_or("?"),
                            engine::Crypto::PercentDecode(equals == std::string_view::npos ? "" : part.substr(equals + 1)).value_or("?"));
        start = end + 1;
    }
    return fields;
}

// The command object of an encrypted "param", "_pw", "_iv" triple; nullopt when it does not decrypt.
inline std::optional<std::string> Decrypt(const std::string& param, const std::string& pw, const std::string& iv) {
    const auto wrapped = engine::Crypto::Base64Decode(pw);
    const auto vector = engine::Crypto::Base64Decode(iv);
    const auto cipher = engine::Crypto::Base64Decode(param);
    if (!wrapped || !vector || !cipher) return std::nullopt;
    const auto key = ServiceKey().Decrypt(*wrapped);
    if (!key) return std::nullopt;
    auto des = engine::TripleDesCbc::Create(*key, *vector);
    if (!des) return std::nullopt;
    const auto plain = des->Decrypt(*cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace cloudtest
