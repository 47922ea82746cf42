#pragma once
// The ciphers and encodings of the online protocol, on OpenSSL: triple DES in CBC mode with PKCS#7
// padding, RSA with PKCS#1 v1.5 padding (public keys read from the XML key-value form that holds
// Base64 "Modulus" and "Exponent"), Base64, URL percent-encoding with lower-case digits and a
// cryptographically strong random source. Nothing here logs key material or plain text.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class Crypto {
public:
    Crypto() = delete;

    // Standard Base64 with "=" padding, no line breaks.
    static std::string Base64Encode(std::span<const uint8_t> bytes);
    static std::string Base64Encode(std::string_view text);
    // Strict: the standard alphabet, padding only at the end, length a multiple of four; white space
    // (as in XML key files) is skipped. Nullopt for anything else.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    // Percent-encoding of the bytes of `text`: letters, digits and "-._~" stand as they are, every
    // other byte as "%" and two lower-case hexadecimal digits ("+" is "%2b", "/" "%2f", "=" "%3d").
    static std::string PercentEncode(std::string_view text);
    // The inverse; "+" reads as a space (form encoding). Nullopt for a malformed escape.
    static std::optional<std::string> PercentDecode(std::string_view text);

    // Fills `out` from the operating system's strong random source; false when it fails.
    static bool RandomBytes(std::span<uint8_t> out);
};

// One triple-DES key (three independent 8-byte keys) and vector in CBC mode with PKCS#7 padding.
// Each message is encrypted on its own from the vector; the cipher context is kept and reused.
class TripleDesCbc {
public:
    static constexpr size_t kKeySize = 24;  // bytes
    static constexpr size_t kIvSize = 8;    // bytes

    // Null when the key or vector has the wrong length or the library refuses the cipher.
    static std::unique_ptr<TripleDesCbc> Create(std::span<const uint8_t> key, std::span<const uint8_t> iv);
    ~TripleDesCbc();
    TripleDesCbc(const TripleDesCbc&) = delete;
    TripleDesCbc& operator=(const TripleDesCbc&) = delete;

    // Nullopt only when the library fails.
    std::optional<Bytes> Encrypt(std::span<const uint8_t> plain);
    std::optional<Bytes> Encrypt(std::string_view plain);
    // Nullopt for a ciphertext that is not whole blocks or whose padding is wrong.
    std::optional<Bytes> Decrypt(std::span<const uint8_t> cipher);

private:
    TripleDesCbc() = default;
    struct Context;
    std::unique_ptr<Context> m_context;
    uint8_t m_key[kKeySize]{};
    uint8_t m_iv[kIvSize]{};
};

// An RSA public key for encryption with PKCS#1 v1.5 padding.
class RsaPublicKey {
public:
    // From an XML "RSAKeyValue" element holding "Modulus" and "Exponent" in Base64. Null for a
    // missing element, bad Base64 or a key the library refuses; `error` says which, without the key.
    static std::unique_ptr<RsaPublicKey> FromXml(std::string_view xml, std::string* error = nullptr);
    ~RsaPublicKey();
    RsaPublicKey(const RsaPublicKey&) = delete;
    RsaPublicKey& operator=(const RsaPublicKey&) = delete;

    // One block the size of the modulus (64 bytes for a 512-bit key); nullopt when `input` is too
    // long for the padding or the library fails.
    std::optional<Bytes> Encrypt(std::span<const uint8_t> input) const;
    int ModulusBytes() const;

private:
    friend class RsaPrivateKey;
    RsaPublicKey() = default;
    struct Key;
    std::unique_ptr<Key> m_key;
};

// The peer's side: an RSA key pair that decrypts what the public key encrypted. Used by the local
// cloud service and by tests.
class RsaPrivateKey {
public:
    // A fresh key of `bits` bits (512 for the service's key) with exponent 65537; null on failure.
    static std::unique_ptr<RsaPrivateKey> Generate(int bits);
    // From and to PEM text (PKCS#8). Null for text that is not a private RSA key.
    static std::unique_ptr<RsaPrivateKey> FromPem(std::string_view pem);
    std::string ToPem() const;
    ~RsaPrivateKey();
    RsaPrivateKey(const RsaPrivateKey&) = delete;
    RsaPrivateKey& operator=(const RsaPrivateKey&) = delete;

    // The public half in the XML key-value form RsaPublicKey::FromXml reads.
    std::string PublicKeyXml() const;
    // Nullopt for a block that does not decrypt to PKCS#1 v1.5 padding.
    std::optional<Bytes> Decrypt(std::span<const uint8_t> input) const;

private:
    RsaPrivateKey() = default;
    struct Key;
    std::unique_ptr<Key> m_key;
};

}  // namespace engine
