#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/BlowFish.h"

namespace {

using game::BlowFishCSMangled::BlowFish;
using game::BlowFishCSMangled::BlowFishError;
using namespace game::BlowFishCSMangled;

const std::string kKey = "00112233445566778899aabbccddeeff";

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// The documented generator of the initial tables: they must be exactly its output.
TEST(BlowFishTest, InitialTablesAreTheDocumentedGeneratorOutput) {
    uint64_t state = 0x4B4F5256414E5448ULL;
    const auto next = [&state] {
        state += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    };
    for (uint32_t word : kInitialP) ASSERT_EQ(word, next());
    for (const uint32_t* box : {kInitialS0, kInitialS1, kInitialS2, kInitialS3})
        for (int i = 0; i < 256; ++i) ASSERT_EQ(box[i], next()) << i;
}

// Frozen answers of our tables, round function and key schedule: a change to any of them makes
// every stored document unreadable, so it must show here first.
TEST(BlowFishTest, KnownAnswers) {
    const std::vector<uint8_t> key = Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    BlowFish cipher{std::span<const uint8_t>(key)};
    uint32_t left = 0x00112233;
    uint32_t right = 0x44556677;
    cipher.Encipher(left, right);
    EXPECT_EQ(left, 0x8ECCF990u);
    EXPECT_EQ(right, 0xCCE35F3Bu);
    cipher.Decipher(left, right);
    EXPECT_EQ(left, 0x00112233u);
    EXPECT_EQ(right, 0x44556677u);

    BlowFish oneByte(std::string_view("00"));
    uint32_t zeroLeft = 0;
    uint32_t zeroRight = 0;
    oneByte.Encipher(zeroLeft, zeroRight);
    EXPECT_EQ(zeroLeft, 0x0D2200F6u);
    EXPECT_EQ(zeroRight, 0xE5CBF72Au);

    BlowFish text("8b7aad3bffa1da434fbdbc6ca9cdbdc4");
    text.SetIV(Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(text.Encrypt_CBC(std::string_view(R"({"PPI":"x"})")),
              "010203040506070808df7839b7781123642cd5c3fb11f6f8");
}

TEST(BlowFishTest, TextRoundTripsAndPaddingLengths) {
    BlowFish cipher(kKey);
    std::string text;
    for (int length = 0; length <= 33; ++length) {
        const std::string encrypted = cipher.Encrypt_CBC(std::string_view(text));
        const size_t blocks = (text.size() + 7) / 8;
        ASSERT_EQ(encrypted.size(), 16 + 16 * blocks) << length;
        for (char c : encrypted) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << encrypted;
        EXPECT_EQ(cipher.Decrypt_CBC(encrypted), text) << length;
        text.push_back(static_cast<char>('a' + length % 26));
    }
    EXPECT_EQ(cipher.Encrypt_CBC(std::string_view("12345678")).size(), 16u + 16u);
    EXPECT_EQ(cipher.Encrypt_CBC(std::string_view("123456789")).size(), 16u + 32u);
    // The empty text is the vector alone, and those 16 digits decrypt to the empty text.
    const std::string empty = cipher.Encrypt_CBC(std::string_view(""));
    EXPECT_EQ(empty.size(), 16u);
    EXPECT_EQ(cipher.Decrypt_CBC(empty), "");
}

TEST(BlowFishTest, BytesCbcPadsAndChains) {
    BlowFish cipher(kKey);
    cipher.SetIV(Bytes({9, 8, 7, 6, 5, 4, 3, 2}));
    const std::vector<uint8_t> plain = Bytes({1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 42});
    const std::vector<uint8_t> encrypted = cipher.Encrypt_CBC(std::span<const uint8_t>(plain));
    ASSERT_EQ(encrypted.size(), 24u);
    // Equal plaintext blocks encrypt differently under chaining, alike under ECB.
    EXPECT_NE(std::vector<uint8_t>(encrypted.begin(), encrypted.begin() + 8),
              std::vector<uint8_t>(encrypted.begin() + 8, encrypted.begin() + 16));
    const std::vector<uint8_t> ecb = cipher.Encrypt_ECB(std::span<const uint8_t>(plain));
    EXPECT_EQ(std::vector<uint8_t>(ecb.begin(), ecb.begin() + 8),
              std::vector<uint8_t>(ecb.begin() + 8, ecb.begin() + 16));
    std::vector<uint8_t> expected = plain;
    expected.resize(24, 0);
    EXPECT_EQ(cipher.Decrypt_CBC(std::span<const uint8_t>(encrypted)), expected);
    EXPECT_EQ(cipher.Decrypt_ECB(std::span<const uint8_t>(ecb)), expected);
    EXPECT_EQ(cipher.Decrypt_ECB(cipher.Encrypt_ECB(std::string_view("hello world"))), "hello world");
    EXPECT_TRUE(cipher.Encrypt_CBC(std::span<const uint8_t>()).empty());
}

TEST(BlowFishTest, NonStandardByteOrderRoundTripsAndDiffers) {
    BlowFish standard(kKey);
    BlowFish swapped(kKey);
    swapped.SetNonStandard(true);
    const std::vector<uint8_t> iv = Bytes({0, 0, 0, 0, 0, 0, 0, 0});
    standard.SetIV(iv);
    swapped.SetIV(iv);
    const std::vector<uint8_t> plain = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    const auto a = standard.Encrypt_CBC(std::span<const uint8_t>(plain));
    const auto b = swapped.Encrypt_CBC(std::span<const uint8_t>(plain));
    EXPECT_NE(a, b);
    EXPECT_EQ(swapped.Decrypt_CBC(std::span<const uint8_t>(b)), plain);
}

TEST(BlowFishTest, OneVectorForTheRun) {
    BlowFish cipher(kKey);
    EXPECT_FALSE(cipher.IVSet());
    const std::string first = cipher.Encrypt_CBC(std::string_view("one"));
    EXPECT_TRUE(cipher.IVSet());
    const std::string second = cipher.Encrypt_CBC(std::string_view("two"));
    EXPECT_EQ(first.substr(0, 16), second.substr(0, 16));

    // Decrypting sets the vector of the text it reads; the next encryption uses it.
    BlowFish other(kKey);
    other.SetIV(Bytes({1, 1, 2, 3, 5, 8, 13, 21}));
    const std::string foreign = other.Encrypt_CBC(std::string_view("three"));
    EXPECT_EQ(cipher.Decrypt_CBC(foreign), "three");
    EXPECT_EQ(cipher.Encrypt_CBC(std::string_view("four")).substr(0, 16), "0101020305080d15");
}

TEST(BlowFishTest, AsciiTextAndNulRemoval) {
    BlowFish cipher(kKey);
    // Each character above 127 is encrypted as one '?', however many UTF-8 bytes it takes; a byte
    // of no well-formed sequence is one character. NUL characters do not survive.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"caf\xC3\xA9", "caf?"},                        // two-byte e-acute
        {"\xE3\x81\x93\xE3\x82\x93", "??"},              // two three-byte kana
        {"x\xF0\x9F\x98\x80y", "x?y"},                   // a four-byte emoji
        {"\xE9t\xE9", "?t?"},                            // Latin-1 bytes, not UTF-8
        {"\xE3\x81", "??"},                              // a sequence cut short
        {"\x80\xBF", "??"},                              // stray continuation bytes
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(cipher.Decrypt_CBC(cipher.Encrypt_CBC(text)), expected) << text;
    EXPECT_EQ(cipher.Decrypt_CBC(cipher.Encrypt_CBC(std::string_view("a\0b", 3))), "ab");
    // Bytes above 127 in decrypted data read back as '?'.
    cipher.SetIV(Bytes({0, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<uint8_t> high = Bytes({'x', 0xE9, 'y', 0, 0, 0, 0, 0});
    const std::vector<uint8_t> encrypted = cipher.Encrypt_CBC(std::span<const uint8_t>(high));
    EXPECT_EQ(cipher.Decrypt_CBC("0000000000000000" + BlowFish::BytesToHex(encrypted)), "x?y");
}

TEST(BlowFishTest, HexConversion) {
    EXPECT_EQ(BlowFish::HexToBytes("00ff7F0a"), Bytes({0x00, 0xFF, 0x7F, 0x0A}));
    // Letters count on past f ('g' is 16) and the byte keeps 8 bits; other characters count 0;
    // a final odd character is ignored.
    EXPECT_EQ(BlowFish::HexToBytes("g0zz-1!!"), Bytes({0x00, (35 * 16 + 35) & 0xFF, 0x01, 0x00}));
    EXPECT_EQ(BlowFish::HexToBytes("abc"), Bytes({0xAB}));
    EXPECT_EQ(BlowFish::BytesToHex(Bytes({0x00, 0xAB, 0xFF})), "00abff");
    // Upper- and lower-case key texts are the same key.
    BlowFish lower("abcdef0123456789abcdef0123456789");
    BlowFish upper("ABCDEF0123456789ABCDEF0123456789");
    uint32_t l1 = 1, r1 = 2, l2 = 1, r2 = 2;
    lower.Encipher(l1, r1);
    upper.Encipher(l2, r2);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(r1, r2);
}

TEST(BlowFishTest, Failures) {
    const auto message = [](auto&& operation) -> std::string {
        try {
            operation();
        } catch (const BlowFishError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { BlowFish(std::string(114, '1')); }), "Key too long. 56 bytes required.");
    EXPECT_EQ(message([] { BlowFish(std::string(112, '1')); }), "no error");
    BlowFish cipher(kKey);
    const std::vector<uint8_t> block(8, 0);
    EXPECT_EQ(message([&] { cipher.Encrypt_CBC(std::span<const uint8_t>(block)); }), "IV not set.");
    EXPECT_EQ(message([&] { cipher.Decrypt_CBC(std::span<const uint8_t>(block)); }), "IV not set.");
    EXPECT_EQ(message([&] { cipher.Decrypt_CBC(std::string_view("0123456789abcde")); }), "Invalid IV size.");
    EXPECT_EQ(message([&] { cipher.Decrypt_CBC(std::string_view("")); }), "Invalid IV size.");
    EXPECT_EQ(message([&] { cipher.SetIV(Bytes({1, 2, 3})); }), "Invalid IV size.");
    EXPECT_FALSE(cipher.IVSet());
}

}  // namespace
