/*
 * Pins the string hashes and digests to fixed values, so a change in their results shows up as a
 * failure. The FNV cases go from plain ASCII, where published vectors apply, to text whose UTF-8
 * is first turned into 16-bit units. The digest cases check hex text and raw bytes against known
 * results. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "game/foundation/CryptoUtils.h"
#include "game/foundation/FNVHash.h"

namespace {

// The avalanche that CalcModFNVHash applies after FNV-1a, so that published FNV-1a vectors can be
// checked through it.
uint32_t Avalanche(uint32_t h) {
    // The order of the steps matters, and the additions rely on unsigned wrap-around. For "abc",
    // 0x1A47E90B becomes 0x1769490B, 0x17479B99, 0xD1847861, 0xD18410A3 and finally 0x02062503,
    // the value the settings test expects.
    h += h << 13;
    h ^= h >> 7;
    h += h << 3;
    h ^= h >> 17;
    h += h << 5;
    return h;
}

struct FnvCase {
    const char* text;
    uint32_t fnv1;   // published 32-bit FNV-1
    uint32_t fnv1a;  // published 32-bit FNV-1a
};

TEST(FNVHashTest, PublishedVectors) {
    const FnvCase cases[] = {
        {"", 0x811C9DC5u, 0x811C9DC5u},
        {"a", 0x050C5D7Eu, 0xE40C292Cu},
        {"abc", 0x439C2F4Bu, 0x1A47E90Bu},
        {"foobar", 0x31F0B262u, 0xBF9CF968u},
    };
    for (const FnvCase& c : cases) {
        SCOPED_TRACE(c.text);
        // For ASCII each 16-bit unit equals its byte, which is why the published byte-wise vectors
        // hold here.
        EXPECT_EQ(static_cast<uint32_t>(game::FNVHash::CalcFNVHash(c.text)), c.fnv1);
        EXPECT_EQ(static_cast<uint32_t>(game::FNVHash::CalcModFNVHash(c.text)), Avalanche(c.fnv1a));
    }
}

TEST(FNVHashTest, ValuesTheSettingsTablesRelyOn) {
    EXPECT_EQ(game::FNVHash::CalcFNVHash("abc"), 0x439C2F4B);
    EXPECT_EQ(game::FNVHash::CalcModFNVHash("abc"), 0x02062503);
    // This is the offset basis 0x811C9DC5 read as a signed 32-bit number: 2166136261 - 4294967296.
    EXPECT_EQ(game::FNVHash::CalcFNVHash(""), -2128831035);
    EXPECT_EQ(game::FNVHash::CalcModFNVHash(""), 0x5902879E);
}

TEST(FNVHashTest, HashesSixteenBitCodeUnitsOfTheText) {
    // U+00E9 is one unit (two UTF-8 bytes); U+1F600 is a surrogate pair (four UTF-8 bytes).
    EXPECT_EQ(game::FNVHash::CalcModFNVHash("caf\xC3\xA9"), game::FNVHash::CalcModFNVHash(u"caf\u00E9"));
    EXPECT_EQ(game::FNVHash::CalcFNVHash("\xF0\x9F\x98\x80"), game::FNVHash::CalcFNVHash(u"\U0001F600"));
    EXPECT_NE(game::FNVHash::CalcFNVHash("caf\xC3\xA9"), game::FNVHash::CalcFNVHash("caf\xC3"));
    // Damaged UTF-8 hashes as the replacement character, one per bad sequence.
    EXPECT_EQ(game::FNVHash::CalcFNVHash("x\xFFy"), game::FNVHash::CalcFNVHash(u"x\uFFFDy"));
    // A three-byte sequence cut off after two bytes counts as one bad sequence, not two, and so
    // does the overlong pair below.
    EXPECT_EQ(game::FNVHash::CalcFNVHash("\xE2\x82"), game::FNVHash::CalcFNVHash(u"\uFFFD"));
    EXPECT_EQ(game::FNVHash::CalcFNVHash("\xC0\xAF"), game::FNVHash::CalcFNVHash(u"\uFFFD"));
}

struct DigestCase {
    const char* text;
    const char* md5;
    const char* sha1;
};

TEST(CryptoUtilsTest, DigestsOfKnownStrings) {
    const DigestCase cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6",
         "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
    };
    for (const DigestCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The comparison is case-sensitive, so the digests must come back as upper-case hex
        // without separators.
        EXPECT_EQ(game::CryptoUtils::CalcMD5Hash(c.text), c.md5);
        EXPECT_EQ(game::CryptoUtils::CalcSHA1Hash(c.text), c.sha1);
    }
}

TEST(CryptoUtilsTest, MD5BytesAndUtf8Input) {
    const std::array<uint8_t, 16> expected = {0x90, 0x01, 0x50, 0x98, 0x3C, 0xD2, 0x4F, 0xB0,
                                              0xD6, 0x96, 0x3F, 0x7D, 0x28, 0xE1, 0x7F, 0x72};
    // The array holds the bytes in the order the hex text shows them: 90, 01, 50, 98 and so on.
    EXPECT_EQ(game::CryptoUtils::CalcMD5HashAsBytes("abc"), expected);
    // "é" digests as its two UTF-8 bytes.
    EXPECT_EQ(game::CryptoUtils::CalcMD5Hash("\xC3\xA9"), "66DDCD97CFDEABB2F6FB8A999B4BC76F");
}

}  // namespace
