#include "game/foundation/CryptoUtils.h"

#include <openssl/evp.h>

#include <cassert>
#include <memory>

namespace game {
namespace {

// One-shot digest through the EVP interface; `out` must hold EVP_MD_size(md) bytes. A failure of
// the crypto library (out of memory) is not data the game can repair: it asserts and leaves zeros.
void Digest(const EVP_MD* md, std::string_view input, uint8_t* out) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int length = 0;
    const bool ok = context != nullptr && EVP_DigestInit_ex(context.get(), md, nullptr) == 1 &&
                    EVP_DigestUpdate(context.get(), input.data(), input.size()) == 1 &&
                    EVP_DigestFinal_ex(context.get(), out, &length) == 1;
    assert(ok && static_cast<int>(length) == EVP_MD_get_size(md));
    (void)ok;
}

template <size_t N>
std::string UpperHex(const std::array<uint8_t, N>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(N * 2);
    for (uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

}  // namespace

std::array<uint8_t, 16> CryptoUtils::CalcMD5HashAsBytes(std::string_view input) {
    std::array<uint8_t, 16> digest{};
    Digest(EVP_md5(), input, digest.data());
    return digest;
}

std::string CryptoUtils::CalcMD5Hash(std::string_view input) { return UpperHex(CalcMD5HashAsBytes(input)); }

std::array<uint8_t, 20> CryptoUtils::CalcSHA1HashAsBytes(std::string_view input) {
    std::array<uint8_t, 20> digest{};
    Digest(EVP_sha1(), input, digest.data());
    return digest;
}

std::string CryptoUtils::CalcSHA1Hash(std::string_view input) { return UpperHex(CalcSHA1HashAsBytes(input)); }

}  // namespace game
