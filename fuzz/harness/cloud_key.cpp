// The cloud service's public key as the settings give it (an XML "RSAKeyValue" with Base64
// "Modulus" and "Exponent"), and the Base64 and percent-encoded texts the online protocol reads.
#include "engine/net/Crypto.h"
#include "fuzz/FuzzSupport.h"

FUZZ_TARGET(cloud_key) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    const std::string_view text = fuzz::AsText(data, size);
    if (auto key = engine::RsaPublicKey::FromXml(text)) {
        const uint8_t secret[24] = {};
        (void)key->Encrypt(secret);
    }
    (void)engine::Crypto::Base64Decode(text);
    (void)engine::Crypto::PercentDecode(text);
    return 0;
}
