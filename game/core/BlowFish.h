#pragma once
// The save cipher: a 64-bit block cipher of the Blowfish family with its own initial tables, its
// own round function and its own key-schedule order, in CBC (and ECB) mode, with a hexadecimal
// text form. It only keeps casual editors out of the saved documents; it is not meant to protect
// secrets.
//
// Differences from standard Blowfish:
//  - the five initial tables (an 18-word P-array and four 256-word S-boxes) are our own constants
//    (BlowFish_Tables.cpp tells how they were made);
//  - the round function on a word b with bytes b0 (highest) .. b3 is
//        G = (S0[b0] + S1[b1]) ^ S2[b2];   F = G ^ (S3[b3] + 2 * G)   (additions modulo 2^32)
//    and a round computes a ^ P[n] ^ F(b);
//  - the key schedule fills the S-boxes in the order S1, S2, S3, S0.
// Blocks are two big-endian words (bytes 0-3 the left half), 16 rounds.
//
// Text form (Encrypt_CBC / Decrypt_CBC of text): lower-case hexadecimal, two digits per byte:
// the 8 bytes of the initialisation vector, then the ciphertext. The plaintext is zero-padded to a
// multiple of 8 bytes; decryption removes every NUL character.
//
// Failures throw BlowFishError with the messages "Key too long. 56 bytes required.",
// "IV not set." and "Invalid IV size.". Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace BlowFishCSMangled {

class BlowFishError : public std::runtime_error {
public:
    explicit BlowFishError(const std::string& what) : std::runtime_error(what) {}
};

class BlowFish {
public:
    static constexpr size_t kBlockSize = 8;  // bytes
    static constexpr size_t kMaxKeyBytes = 56;

    // The key from its hexadecimal text (see HexToBytes).
    explicit BlowFish(std::string_view hexKey);
    // 1..56 key bytes; an empty key is a programmer error (asserted; treated as one zero byte).
    explicit BlowFish(std::span<const uint8_t> key);

    // CBC mode of bytes. The input is zero-padded to the next multiple of 8 (none when it already
    // is one, the empty input included); the output has the padded length. Throws "IV not set."
    // when no vector has been set.
    std::vector<uint8_t> Encrypt_CBC(std::span<const uint8_t> data);
    std::vector<uint8_t> Decrypt_CBC(std::span<const uint8_t> data);
    // Text encryption: when no vector is set yet, 8 random bytes from the system's cryptographic
    // source become the vector; every character above 127 is encrypted as '?'. Gives the vector
    // and the ciphertext as lower-case hexadecimal.
    std::string Encrypt_CBC(std::string_view text);
    // Text decryption: the first 16 characters become the vector (fewer: "Invalid IV size."), the
    // rest is decrypted; bytes above 127 read back as '?' and NUL characters are removed.
    std::string Decrypt_CBC(std::string_view text);

    // ECB mode: each block alone, the same padding; the text form without the vector.
    std::vector<uint8_t> Encrypt_ECB(std::span<const uint8_t> data) const;
    std::vector<uint8_t> Decrypt_ECB(std::span<const uint8_t> data) const;
    std::string Encrypt_ECB(std::string_view text) const;
    std::string Decrypt_ECB(std::string_view text) const;

    // The vector last set (every text decryption sets the vector of the text it reads, and every
    // text encryption uses the vector last set). Setting one of another length than 8 throws
    // "Invalid IV size.".
    const std::array<uint8_t, kBlockSize>& IV() const { return m_InitVector; }
    bool IVSet() const { return m_IVSet; }
    void SetIV(std::span<const uint8_t> iv);
    // Draws a fresh random vector and sets it.
    void SetRandomIV();

    // When on, each half of a block is read and written as a little-endian word and the two halves
    // change places. Off unless switched on; the game never switches it on.
    bool NonStandard() const { return m_nonStandardMethod; }
    void SetNonStandard(bool on) { m_nonStandardMethod = on; }

    // One block in place (halves as big-endian words already split).
    void Encipher(uint32_t& left, uint32_t& right) const;
    void Decipher(uint32_t& left, uint32_t& right) const;

    // Hexadecimal text to bytes, two characters per byte, the first the high half: '0'-'9' count
    // 0-9, 'a'-'z' and 'A'-'Z' count 10 upwards, any other character 0; each byte is kept to 8
    // bits and a final odd character is ignored.
    static std::vector<uint8_t> HexToBytes(std::string_view text);
    static std::string BytesToHex(std::span<const uint8_t> bytes);

private:
    void SetupKey(std::span<const uint8_t> key);
    uint32_t Round(uint32_t a, uint32_t b, int n) const {
        const uint32_t g = (m_S0[b >> 24] + m_S1[(b >> 16) & 0xFF]) ^ m_S2[(b >> 8) & 0xFF];
        return a ^ m_P[n] ^ g ^ (m_S3[b & 0xFF] + 2 * g);
    }
    void ReadBlock(const uint8_t* in, uint32_t& left, uint32_t& right) const;
    void WriteBlock(uint32_t left, uint32_t right, uint8_t* out) const;
    static std::vector<uint8_t> Padded(std::span<const uint8_t> data);

    std::array<uint32_t, 18> m_P{};    // bf_P: round keys
    std::array<uint32_t, 256> m_S0{};  // bf_s0 .. bf_s3: substitution boxes
    std::array<uint32_t, 256> m_S1{};
    std::array<uint32_t, 256> m_S2{};
    std::array<uint32_t, 256> m_S3{};
    std::array<uint8_t, kBlockSize> m_InitVector{};
    bool m_IVSet = false;
    bool m_nonStandardMethod = false;
};

// The five initial tables (BlowFish_Tables.cpp).
extern const uint32_t kInitialP[18];
extern const uint32_t kInitialS0[256];
extern const uint32_t kInitialS1[256];
extern const uint32_t kInitialS2[256];
extern const uint32_t kInitialS3[256];

}  // namespace BlowFishCSMangled
}  // namespace game
