/*
 * Wraps OpenSSL in small types for text encodings, random bytes, triple DES in CBC mode and RSA.
 * Ciphers and keys come from factories that return null when a step fails, and encryption and
 * decryption report failure as nullopt. Both RSA classes work through PkeyTransform, and the XML
 * that RsaPrivateKey writes is the form RsaPublicKey::FromXml reads. A cipher object keeps one
 * prepared context per direction and restarts it for each message.
 */
#include "engine/net/Crypto.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <cstring>

namespace engine {
namespace {

// A character's position is its six-bit value; Base64Value is the inverse, so the two must change
// together.
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kRsaExponent = 65537;

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BnFree {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;

// The text between <name> and </name>; nullopt when either tag is missing.
std::optional<std::string_view> ElementText(std::string_view xml, std::string_view name) {
    // The tags must match exactly, without attributes or inner blanks, and the first match wins.
    // The view returned points into `xml` and lasts only as long as that text.
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const size_t start = xml.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t from = start + open.size();
    const size_t end = xml.find(close, from);
    if (end == std::string_view::npos) return std::nullopt;
    return xml.substr(from, end - from);
}

// Runs one RSA operation in two passes: a call without a buffer asks for the largest possible
// size, the second writes the data and sets the real length. With this PKCS#1 padding, encryption
// takes at most the modulus size less 11 bytes, 245 for a 2048-bit key; longer input gives
// nullopt.
std::optional<Bytes> PkeyTransform(EVP_PKEY* key, bool encrypt, std::span<const uint8_t> input) {
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!ctx) return std::nullopt;
    const int init = encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get());
    if (init != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) return std::nullopt;
    size_t length = 0;
    const auto run = [&](uint8_t* out, size_t* outLength) {
        return encrypt ? EVP_PKEY_encrypt(ctx.get(), out, outLength, input.data(), input.size())
                       : EVP_PKEY_decrypt(ctx.get(), out, outLength, input.data(), input.size());
    };
    if (run(nullptr, &length) != 1) return std::nullopt;
    Bytes out(length);
    if (run(out.data(), &length) != 1) return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace

// ----- Crypto -----

std::string Crypto::Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes form 24 bits, read as four six-bit indices: "Man" is 0x4D616E, which splits
        // into 19, 22, 5 and 46 and gives "TWFu".
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out.push_back(kBase64Alphabet[(v >> 18) & 63]);
        out.push_back(kBase64Alphabet[(v >> 12) & 63]);
        out.push_back(kBase64Alphabet[(v >> 6) & 63]);
        out.push_back(kBase64Alphabet[v & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bits stay zero. One byte left over, "M", gives 19 and 16, hence "TQ==";
        // two, "Ma", give "TWE=".
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
        out.push_back(kBase64Alphabet[(v >> 18) & 63]);
        out.push_back(kBase64Alphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Crypto::Base64Encode(std::string_view text) {
    return Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        clean.push_back(c);
    }
    // Whitespace is already gone, so line breaks do not upset this count. Empty text passes and
    // decodes to an empty result, not to a failure; a caller that needs bytes must test for that,
    // as FromXml does.
    if (clean.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            // Padding counts only in the last two places of the last group; an '=' anywhere else
            // ends in nullopt.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) return std::nullopt;  // a digit after padding
            v[k] = Base64Value(c);
            if (v[k] < 0) return std::nullopt;
        }
        const uint32_t word = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Padding decides how many of the three bytes are real: "TQ==" makes the word 0x4D0000
        // with padding 2, so only 0x4D is kept.
        out.push_back(uint8_t(word >> 16));
        if (padding < 2) out.push_back(uint8_t(word >> 8));
        if (padding < 1) out.push_back(uint8_t(word));
    }
    return out;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: 0xC3 0xA9 gives
// "%c3%a9". A space gives "%20" and a plus sign "%2b", so PercentDecode, which reads a bare '+' as
// a space, restores both.
std::string Crypto::PercentEncode(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        // Where char is signed, a byte above 127 would be negative and c >> 4 would index before
        // kDigits.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 15]);
        }
    }
    return out;
}

std::optional<std::string> Crypto::PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must be present: "%4" is refused, while "%41" passes and gives 4 * 16 +
            // 1 = 65, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool Crypto::RandomBytes(std::span<uint8_t> out) {
    if (out.empty()) return true;
    // Any result but 1 is a failure, after which the contents of `out` must not be used as random
    // data.
    return RAND_priv_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

// ----- TripleDesCbc -----

struct TripleDesCbc::Context {
    // One context per direction, so restarting one leaves the other alone. Both start as null
    // because Create can give up with one missing, and freeing null does nothing.
    EVP_CIPHER_CTX* encrypt = nullptr;
    EVP_CIPHER_CTX* decrypt = nullptr;
    ~Context() {
        EVP_CIPHER_CTX_free(encrypt);
        EVP_CIPHER_CTX_free(decrypt);
    }
};

// The key is set up once here; Encrypt and Decrypt only restore the vector. When a later step
// fails, the half-built object is destroyed, which also wipes its copy of the key.
std::unique_ptr<TripleDesCbc> TripleDesCbc::Create(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != kKeySize || iv.size() != kIvSize) return nullptr;
    std::unique_ptr<TripleDesCbc> cipher(new TripleDesCbc());
    std::memcpy(cipher->m_key, key.data(), kKeySize);
    std::memcpy(cipher->m_iv, iv.data(), kIvSize);
    cipher->m_context = std::make_unique<Context>();
    Context& c = *cipher->m_context;
    c.encrypt = EVP_CIPHER_CTX_new();
    c.decrypt = EVP_CIPHER_CTX_new();
    if (c.encrypt == nullptr || c.decrypt == nullptr) return nullptr;
    if (EVP_EncryptInit_ex(c.encrypt, EVP_des_ede3_cbc(), nullptr, cipher->m_key, cipher->m_iv) != 1) return nullptr;
    if (EVP_DecryptInit_ex(c.decrypt, EVP_des_ede3_cbc(), nullptr, cipher->m_key, cipher->m_iv) != 1) return nullptr;
    return cipher;
}

TripleDesCbc::~TripleDesCbc() {
    // A plain memset of memory about to be released may be optimised away; OPENSSL_cleanse is not.
    OPENSSL_cleanse(m_key, sizeof m_key);
}

std::optional<Bytes> TripleDesCbc::Encrypt(std::string_view plain) {
    return Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
}

std::optional<Bytes> TripleDesCbc::Encrypt(std::span<const uint8_t> plain) {
    EVP_CIPHER_CTX* ctx = m_context->encrypt;
    // Restart from the vector with the key already set up: every message stands on its own.
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, m_iv) != 1) return std::nullopt;
    // Padding adds one to eight bytes, so one extra block is enough: 5 bytes become 8, and 8
    // become 16. kIvSize doubles as the block size, since the two are equal in CBC mode.
    Bytes out(plain.size() + kIvSize);
    int written = 0, tail = 0;
    if (EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    if (EVP_EncryptFinal_ex(ctx, out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

std::optional<Bytes> TripleDesCbc::Decrypt(std::span<const uint8_t> cipher) {
    // Padded output is whole blocks and at least one of them, so input of any other length cannot
    // have come from Encrypt.
    if (cipher.empty() || cipher.size() % kIvSize != 0) return std::nullopt;
    EVP_CIPHER_CTX* ctx = m_context->decrypt;
    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, m_iv) != 1) return std::nullopt;
    Bytes out(cipher.size() + kIvSize);
    int written = 0, tail = 0;
    if (EVP_DecryptUpdate(ctx, out.data(), &written, cipher.data(), static_cast<int>(cipher.size())) != 1)
        return std::nullopt;
    // Update holds back the last block until its padding can be checked here; malformed padding
    // fails. If 8 bytes of text became 16, Update writes 8 and `tail` is 0.
    if (EVP_DecryptFinal_ex(ctx, out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

// ----- RsaPublicKey -----

struct RsaPublicKey::Key {
    PkeyPtr pkey;
};

std::unique_ptr<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml, std::string* error) {
    const auto fail = [error](const char* why) -> std::unique_ptr<RsaPublicKey> {
        if (error != nullptr) *error = why;
        return nullptr;
    };
    const std::optional<std::string_view> modulusText = ElementText(xml, "Modulus");
    const std::optional<std::string_view> exponentText = ElementText(xml, "Exponent");
    if (!modulusText || !exponentText) return fail("the key has no Modulus or no Exponent element");
    const std::optional<Bytes> modulus = Crypto::Base64Decode(*modulusText);
    const std::optional<Bytes> exponent = Crypto::Base64Decode(*exponentText);
    if (!modulus || !exponent || modulus->empty() || exponent->empty())
        return fail("the key's Modulus or Exponent is not Base64");

    BnPtr n(BN_bin2bn(modulus->data(), static_cast<int>(modulus->size()), nullptr));
    BnPtr e(BN_bin2bn(exponent->data(), static_cast<int>(exponent->size()), nullptr));
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    if (!n || !e || builder == nullptr) {
        OSSL_PARAM_BLD_free(builder);
        return fail("out of memory");
    }
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n.get());
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e.get());
    // The builder only refers to n and e, so they must live until this call. The resulting
    // parameters stand on their own, and the builder can go.
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(builder);
    OSSL_PARAM_BLD_free(builder);
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    const bool ok = params != nullptr && ctx && EVP_PKEY_fromdata_init(ctx.get()) == 1 &&
                    EVP_PKEY_fromdata(ctx.get(), &raw, EVP_PKEY_PUBLIC_KEY, params) == 1;
    OSSL_PARAM_free(params);
    if (!ok) return fail("the library refuses the key");
    std::unique_ptr<RsaPublicKey> key(new RsaPublicKey());
    key->m_key = std::make_unique<Key>();
    key->m_key->pkey.reset(raw);
    return key;
}

RsaPublicKey::~RsaPublicKey() = default;

std::optional<Bytes> RsaPublicKey::Encrypt(std::span<const uint8_t> input) const {
    return PkeyTransform(m_key->pkey.get(), true, input);
}

int RsaPublicKey::ModulusBytes() const {
    return EVP_PKEY_get_size(m_key->pkey.get());
}

// ----- RsaPrivateKey -----

struct RsaPrivateKey::Key {
    PkeyPtr pkey;
};

std::unique_ptr<RsaPrivateKey> RsaPrivateKey::Generate(int bits) {
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1) return nullptr;
    if (EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), bits) != 1) return nullptr;
    BnPtr e(BN_new());
    if (!e || BN_set_word(e.get(), kRsaExponent) != 1) return nullptr;
    // Size and exponent can be set only after keygen_init has prepared the context. This call
    // copies e, so BnPtr still frees the local number.
    if (EVP_PKEY_CTX_set1_rsa_keygen_pubexp(ctx.get(), e.get()) != 1) return nullptr;
    EVP_PKEY* raw = nullptr;
    if (EVP_PKEY_generate(ctx.get(), &raw) != 1) return nullptr;
    std::unique_ptr<RsaPrivateKey> key(new RsaPrivateKey());
    key->m_key = std::make_unique<Key>();
    key->m_key->pkey.reset(raw);
    return key;
}

std::unique_ptr<RsaPrivateKey> RsaPrivateKey::FromPem(std::string_view pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) return nullptr;
    EVP_PKEY* raw = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (raw == nullptr) return nullptr;
    // PEM text may hold another kind of key, such as an elliptic-curve one, which parses but
    // cannot serve here.
    if (EVP_PKEY_get_base_id(raw) != EVP_PKEY_RSA) {
        EVP_PKEY_free(raw);
        return nullptr;
    }
    std::unique_ptr<RsaPrivateKey> key(new RsaPrivateKey());
    key->m_key = std::make_unique<Key>();
    key->m_key->pkey.reset(raw);
    return key;
}

std::string RsaPrivateKey::ToPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) return {};
    std::string out;
    // The null cipher writes the key unencrypted, so the returned text must be kept as secret as
    // the key itself.
    if (PEM_write_bio_PrivateKey(bio, m_key->pkey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        // `data` points into the BIO's own memory, so the text has to be copied before BIO_free.
        const long length = BIO_get_mem_data(bio, &data);
        if (length > 0) out.assign(data, static_cast<size_t>(length));
    }
    BIO_free(bio);
    return out;
}

RsaPrivateKey::~RsaPrivateKey() = default;

std::string RsaPrivateKey::PublicKeyXml() const {
    // Both must start as null: EVP_PKEY_get_bn_param then allocates the numbers, and this method
    // has to free them.
    BIGNUM* n = nullptr;
    BIGNUM* e = nullptr;
    EVP_PKEY_get_bn_param(m_key->pkey.get(), OSSL_PKEY_PARAM_RSA_N, &n);
    EVP_PKEY_get_bn_param(m_key->pkey.get(), OSSL_PKEY_PARAM_RSA_E, &e);
    // Taken into ownership before the check, so one number is still freed when the other could not
    // be read.
    BnPtr nOwned(n), eOwned(e);
    if (!n || !e) return {};
    // BN_num_bytes leaves out leading zeros: the exponent 65537 takes three bytes, 01 00 01, which
    // encode as "AQAB".
    Bytes nBytes(static_cast<size_t>(BN_num_bytes(n)));
    Bytes eBytes(static_cast<size_t>(BN_num_bytes(e)));
    BN_bn2bin(n, nBytes.data());
    BN_bn2bin(e, eBytes.data());
    return "<RSAKeyValue><Modulus>" + Crypto::Base64Encode(nBytes) + "</Modulus><Exponent>" +
           Crypto::Base64Encode(eBytes) + "</Exponent></RSAKeyValue>";
}

std::optional<Bytes> RsaPrivateKey::Decrypt(std::span<const uint8_t> input) const {
    return PkeyTransform(m_key->pkey.get(), false, input);
}

}  // namespace engine
