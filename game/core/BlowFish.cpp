/*
 * Expands a key into round keys and substitution boxes, then runs data through them in blocks of 8
 * bytes. The constructors call SetupKey, so an object is ready for ECB at once, while CBC on bytes
 * also needs a vector set beforehand. The byte versions pad a copy, then read, transform and write
 * it back block by block in place. The text versions wrap them with ASCII and hexadecimal
 * conversion. The tables stay fixed after construction; the vector and the byte-order switch are
 * the state that later calls can change.
 */
#include "game/core/BlowFish.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace game {
namespace BlowFishCSMangled {

namespace {

// Letters beyond 'f' go on counting, so 'g' gives 16 and 'z' gives 35; HexToBytes therefore has to
// cut its result to 8 bits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 0;
}

uint32_t LoadBigEndian(const uint8_t* p) {
    // Each byte is widened to unsigned 32 bits before the shift; as a plain promoted int, a byte
    // of 0x80 or more shifted by 24 would run into the sign bit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void StoreBigEndian(uint32_t w, uint8_t* p) {
    p[0] = static_cast<uint8_t>(w >> 24);
    p[1] = static_cast<uint8_t>(w >> 16);
    p[2] = static_cast<uint8_t>(w >> 8);
    p[3] = static_cast<uint8_t>(w);
}

uint32_t LoadLittleEndian(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

void StoreLittleEndian(uint32_t w, uint8_t* p) {
    p[0] = static_cast<uint8_t>(w);
    p[1] = static_cast<uint8_t>(w >> 8);
    p[2] = static_cast<uint8_t>(w >> 16);
    p[3] = static_cast<uint8_t>(w >> 24);
}

// Bytes in a UTF-8 sequence that begins with `lead`, or 1 for a byte that begins none.
size_t Utf8SequenceLength(unsigned char lead) {
    // 0xC0, 0xC1 and bytes from 0xF5 up cannot begin valid UTF-8, and continuation bytes begin
    // nothing, so they fall through to 1.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// Text to bytes as 7-bit ASCII: every character outside it becomes one '?' (a whole UTF-8
// sequence is one character; a byte that is not part of a well-formed sequence is one too).
std::vector<uint8_t> AsciiBytes(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 127) {
            bytes.push_back(c);
            ++i;
            continue;
        }
        size_t length = Utf8SequenceLength(c);
        for (size_t k = 1; k < length; ++k) {
            // The bounds test must come before the read. The two bytes C3 A9 become one '?', while
            // C3 followed by 'a' falls back to length 1 and gives '?' and then the 'a' itself.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        bytes.push_back(static_cast<uint8_t>('?'));
        i += length;
    }
    return bytes;
}

// Bytes back to ASCII text: bytes above 127 read as '?', NUL characters are dropped.
std::string AsciiText(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (uint8_t b : bytes) {
        // Dropping NULs is what removes the zero padding, since no plaintext length is stored. The
        // byte versions of decryption return the padding as well.
        if (b == 0) continue;
        text.push_back(b > 127 ? '?' : static_cast<char>(b));
    }
    return text;
}

}  // namespace

// The temporary byte vector lives until the delegated constructor has finished, and SetupKey keeps
// no reference to it, so passing a span of it is fine.
BlowFish::BlowFish(std::string_view hexKey) : BlowFish(std::span<const uint8_t>(HexToBytes(hexKey))) {}

BlowFish::BlowFish(std::span<const uint8_t> key) {
    SetupKey(key);
}

void BlowFish::SetupKey(std::span<const uint8_t> key) {
    if (key.size() > kMaxKeyBytes) throw BlowFishError("Key too long. 56 bytes required.");
    assert(!key.empty() && "BlowFish: the key must hold at least one byte");
    static constexpr uint8_t kZeroKey[1] = {0};
    // With assertions compiled out an empty key gets this far, and the modulo by key.size() below
    // would divide by zero.
    if (key.empty()) key = kZeroKey;

    std::copy(std::begin(kInitialP), std::end(kInitialP), m_P.begin());
    std::copy(std::begin(kInitialS0), std::end(kInitialS0), m_S0.begin());
    std::copy(std::begin(kInitialS1), std::end(kInitialS1), m_S1.begin());
    std::copy(std::begin(kInitialS2), std::end(kInitialS2), m_S2.begin());
    std::copy(std::begin(kInitialS3), std::end(kInitialS3), m_S3.begin());

    // The key is repeated cyclically over the 18 words. A 3-byte key A B C gives ABCA, BCAB, CABC
    // and then ABCA again, with j going 0, 1, 2, 0.
    size_t j = 0;
    for (uint32_t& word : m_P) {
        const uint32_t keyWord =
            (uint32_t{key[j % key.size()]} << 24) | (uint32_t{key[(j + 1) % key.size()]} << 16) |
            (uint32_t{key[(j + 2) % key.size()]} << 8) | uint32_t{key[(j + 3) % key.size()]};
        word ^= keyWord;
        j = (j + 4) % key.size();
    }

    // The two halves start at zero and are never reset, so each Encipher call takes the previous
    // output and runs on tables that are already partly replaced. That makes 9 calls for m_P and
    // 128 for each box, 521 in all; changing their order changes all ciphertext.
    uint32_t left = 0;
    uint32_t right = 0;
    for (size_t i = 0; i < m_P.size(); i += 2) {
        Encipher(left, right);
        m_P[i] = left;
        m_P[i + 1] = right;
    }
    // S1, S2, S3 and last S0: the order of this cipher.
    for (auto* box : {&m_S1, &m_S2, &m_S3, &m_S0}) {
        for (size_t i = 0; i < box->size(); i += 2) {
            Encipher(left, right);
            (*box)[i] = left;
            (*box)[i + 1] = right;
        }
    }
}

void BlowFish::Encipher(uint32_t& left, uint32_t& right) const {
    uint32_t l = left ^ m_P[0];
    uint32_t r = right;
    // Each pass does two rounds with the halves in exchanged roles, which saves swapping them. The
    // loop uses m_P[1] to m_P[16]; m_P[0] goes in before it and m_P[17] after it.
    for (int i = 1; i <= 15; i += 2) {
        r = Round(r, l, i);
        l = Round(l, r, i + 1);
    }
    left = r ^ m_P[17];
    right = l;
}

// Undoes Encipher with the same Round and the round keys in reverse order. Round only XORs a value
// made from the other half into its first argument, so repeating it with the same key and half
// restores that argument. The crossed assignment at the end of Encipher puts the halves where this
// expects them.
void BlowFish::Decipher(uint32_t& left, uint32_t& right) const {
    uint32_t l = left ^ m_P[17];
    uint32_t r = right;
    for (int i = 16; i >= 2; i -= 2) {
        r = Round(r, l, i);
        l = Round(l, r, i - 1);
    }
    left = r ^ m_P[0];
    right = l;
}

void BlowFish::ReadBlock(const uint8_t* in, uint32_t& left, uint32_t& right) const {
    // For bytes 01 to 08 this branch gives right 0x04030201 and left 0x08070605; the other gives
    // left 0x01020304 and right 0x05060708. WriteBlock must mirror both exactly, or a round trip
    // fails.
    if (m_nonStandardMethod) {
        right = LoadLittleEndian(in);
        left = LoadLittleEndian(in + 4);
    } else {
        left = LoadBigEndian(in);
        right = LoadBigEndian(in + 4);
    }
}

void BlowFish::WriteBlock(uint32_t left, uint32_t right, uint8_t* out) const {
    if (m_nonStandardMethod) {
        StoreLittleEndian(right, out);
        StoreLittleEndian(left, out + 4);
    } else {
        StoreBigEndian(left, out);
        StoreBigEndian(right, out + 4);
    }
}

std::vector<uint8_t> BlowFish::Padded(std::span<const uint8_t> data) {
    // Rounds up to whole blocks: 0 stays 0, 1 gives 8, 8 stays 8 and 13 gives 16.
    const size_t length = (data.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
    std::vector<uint8_t> out(length, 0);
    if (!data.empty()) std::memcpy(out.data(), data.data(), data.size());
    return out;
}

std::vector<uint8_t> BlowFish::Encrypt_CBC(std::span<const uint8_t> data) {
    if (!m_IVSet) throw BlowFishError("IV not set.");
    std::vector<uint8_t> out = Padded(data);
    uint32_t chainLeft = 0;
    uint32_t chainRight = 0;
    // The vector goes through ReadBlock too, so it follows the same byte order as the data. The
    // member itself is not advanced: a second call starts a new chain, so one message has to be
    // passed whole.
    ReadBlock(m_InitVector.data(), chainLeft, chainRight);
    for (size_t at = 0; at < out.size(); at += kBlockSize) {
        uint32_t left = 0;
        uint32_t right = 0;
        ReadBlock(out.data() + at, left, right);
        left ^= chainLeft;
        right ^= chainRight;
        Encipher(left, right);
        WriteBlock(left, right, out.data() + at);
        chainLeft = left;
        chainRight = right;
    }
    return out;
}

std::vector<uint8_t> BlowFish::Decrypt_CBC(std::span<const uint8_t> data) {
    if (!m_IVSet) throw BlowFishError("IV not set.");
    std::vector<uint8_t> out = Padded(data);
    uint32_t chainLeft = 0;
    uint32_t chainRight = 0;
    ReadBlock(m_InitVector.data(), chainLeft, chainRight);
    for (size_t at = 0; at < out.size(); at += kBlockSize) {
        uint32_t left = 0;
        uint32_t right = 0;
        ReadBlock(out.data() + at, left, right);
        // Decryption works in place, so the ciphertext halves are saved before Decipher overwrites
        // them; the next block is XORed with this ciphertext, not with the plaintext.
        const uint32_t cipherLeft = left;
        const uint32_t cipherRight = right;
        Decipher(left, right);
        WriteBlock(left ^ chainLeft, right ^ chainRight, out.data() + at);
        chainLeft = cipherLeft;
        chainRight = cipherRight;
    }
    return out;
}

std::string BlowFish::Encrypt_CBC(std::string_view text) {
    if (!m_IVSet) SetRandomIV();
    const std::vector<uint8_t> cipher = Encrypt_CBC(std::span<const uint8_t>(AsciiBytes(text)));
    // Five ASCII characters give 16 digits of vector and 16 digits for one padded block, 32 in
    // all.
    return BytesToHex(m_InitVector) + BytesToHex(cipher);
}

std::string BlowFish::Decrypt_CBC(std::string_view text) {
    // A text of 10 characters yields 5 bytes here, and SetIV rejects it before anything is
    // decrypted. Exactly 16 characters leave an empty ciphertext and give an empty string.
    const std::vector<uint8_t> iv = HexToBytes(text.substr(0, std::min<size_t>(text.size(), 2 * kBlockSize)));
    SetIV(iv);
    const std::vector<uint8_t> cipher =
        HexToBytes(text.size() > 2 * kBlockSize ? text.substr(2 * kBlockSize) : std::string_view());
    return AsciiText(Decrypt_CBC(std::span<const uint8_t>(cipher)));
}

std::vector<uint8_t> BlowFish::Encrypt_ECB(std::span<const uint8_t> data) const {
    std::vector<uint8_t> out = Padded(data);
    for (size_t at = 0; at < out.size(); at += kBlockSize) {
        uint32_t left = 0;
        uint32_t right = 0;
        ReadBlock(out.data() + at, left, right);
        Encipher(left, right);
        WriteBlock(left, right, out.data() + at);
    }
    return out;
}

std::vector<uint8_t> BlowFish::Decrypt_ECB(std::span<const uint8_t> data) const {
    std::vector<uint8_t> out = Padded(data);
    for (size_t at = 0; at < out.size(); at += kBlockSize) {
        uint32_t left = 0;
        uint32_t right = 0;
        ReadBlock(out.data() + at, left, right);
        Decipher(left, right);
        WriteBlock(left, right, out.data() + at);
    }
    return out;
}

std::string BlowFish::Encrypt_ECB(std::string_view text) const {
    return BytesToHex(Encrypt_ECB(std::span<const uint8_t>(AsciiBytes(text))));
}

std::string BlowFish::Decrypt_ECB(std::string_view text) const {
    return AsciiText(Decrypt_ECB(std::span<const uint8_t>(HexToBytes(text))));
}

void BlowFish::SetIV(std::span<const uint8_t> iv) {
    // The size is tested before the copy, so a rejected vector leaves the previous one in force.
    if (iv.size() != kBlockSize) throw BlowFishError("Invalid IV size.");
    std::copy(iv.begin(), iv.end(), m_InitVector.begin());
    m_IVSet = true;
}

void BlowFish::SetRandomIV() {
    std::array<uint8_t, kBlockSize> iv{};
    // The system's cryptographic source; it fails only when the system cannot seed it at all.
    const bool drawn = RAND_bytes(iv.data(), static_cast<int>(iv.size())) == 1;
    assert(drawn && "BlowFish: the cryptographic random source failed");
    (void)drawn;
    SetIV(iv);
}

std::vector<uint8_t> BlowFish::HexToBytes(std::string_view text) {
    std::vector<uint8_t> bytes(text.size() / 2);
    // "zz" gives 35 * 16 + 35 = 595, which is kept as 0x53.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((HexValue(text[2 * i]) * 16 + HexValue(text[2 * i + 1])) & 0xFF);
    return bytes;
}

std::string BlowFish::BytesToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(bytes.size() * 2, '0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace BlowFishCSMangled
}  // namespace game
