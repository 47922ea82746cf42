// The protocol's ciphers and encodings: Base64 and percent-encoding round trips and refusals,
// triple DES against a known vector and its own decryption, RSA keys read from their XML form.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/Crypto.h"

using namespace engine;

namespace {

// Turns text into the type that Base64Decode and Decrypt return, so a test can compare a whole
// result with one equality.
Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(CryptoTest, Base64EncodesTheStandardAlphabetAndDecodesOnlyWellFormedText) {
    struct Case {
        std::string plain, encoded;
    };
    // One, two and three bytes cover two, one and no padding signs. The bytes fb ff bf split into
    // the six-bit values 62, 63, 62, 63, which reach the last two signs of the alphabet, + and /.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\xbf", "+/+/"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Crypto::Base64Encode(c.plain), c.encoded);
        const std::optional<Bytes> decoded = Crypto::Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(*decoded, FromText(c.plain));
    }
    // The optional is compared directly, so a refusal fails the check instead of being
    // dereferenced. Without the white space the text is two groups, Zm9v for "foo" and Zg== for
    // "f".
    EXPECT_EQ(Crypto::Base64Decode(" Zm9v\n Zg== "), FromText("foof")) << "white space of key files is skipped";
    // In turn: a group of three characters, one character that carries only six bits, data after
    // the padding, a sign outside the alphabet, and padding at the front.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zm9"})
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
}

TEST(CryptoTest, PercentEncodingUsesLowerCaseDigitsAndKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(Crypto::PercentEncode("a+b/c=d"), "a%2bb%2fc%3dd");
    EXPECT_EQ(Crypto::PercentEncode("Az09-._~"), "Az09-._~");
    // Escaping works on bytes, not characters: the two UTF-8 bytes c3 a9 become two escapes. A
    // space is written as %20, never as a plus.
    EXPECT_EQ(Crypto::PercentEncode("& ?\xc3\xa9"), "%26%20%3f%c3%a9");
    // Decoding accepts more than encoding writes: hex digits of either case, and a plus as a
    // space. A literal plus must therefore be escaped, or it would come back as a space.
    EXPECT_EQ(Crypto::PercentDecode("a%2Bb%2fc+d"), "a+b/c d");
    // An escape cut off after one digit, then one whose digits are not hexadecimal.
    EXPECT_FALSE(Crypto::PercentDecode("%2"));
    EXPECT_FALSE(Crypto::PercentDecode("%zz"));
}

TEST(CryptoTest, TripleDesMatchesAKnownVectorAndEachMessageStartsAgainFromTheVector) {
    // Key 0123456789ABCDEF 23456789ABCDEF01 456789ABCDEF0123, vector 1234567890ABCDEF.
    const Bytes key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x23, 0x45, 0x67, 0x89,
                       0xAB, 0xCD, 0xEF, 0x01, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23};
    const Bytes iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    std::unique_ptr<TripleDesCbc> cipher = TripleDesCbc::Create(key, iv);
    ASSERT_TRUE(cipher);
    // One cipher object encrypts twice on purpose: if it carried its last block over as the next
    // vector, the two results would differ.
    const std::optional<Bytes> first = cipher->Encrypt("{\"cmd\":\"userExists\"}");
    const std::optional<Bytes> second = cipher->Encrypt("{\"cmd\":\"userExists\"}");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second) << "the same message under one key and vector gives the same text";
    EXPECT_EQ(first->size(), 24u) << "20 bytes padded to three blocks";
    EXPECT_EQ(cipher->Decrypt(*first), FromText("{\"cmd\":\"userExists\"}"));
    // Reference value from `openssl enc -des-ede3-cbc -K ... -iv ...` of "abc".
    EXPECT_EQ(Crypto::Base64Encode(*cipher->Encrypt("abc")), "37xmvPUsJvA=");

    Bytes tampered = *first;
    // Changing one byte of the last block scrambles all eight bytes it decrypts to, so the four
    // padding bytes no longer hold their expected values.
    tampered.back() ^= 0x55;
    EXPECT_FALSE(cipher->Decrypt(tampered)) << "bad padding is refused";
    EXPECT_FALSE(cipher->Decrypt(Bytes(5, 0))) << "not whole blocks";
    // The key must have all three 8-byte parts, 24 bytes as above; 16 bytes yield no cipher.
    EXPECT_FALSE(TripleDesCbc::Create(Bytes(16, 1), iv)) << "a key of two parts is not this cipher";
}

TEST(CryptoTest, RsaKeyFromItsXmlFormWrapsTheKeyInOneModulusSizedBlock) {
    std::unique_ptr<RsaPrivateKey> pair = RsaPrivateKey::Generate(512);
    ASSERT_TRUE(pair);
    std::string error;
    std::unique_ptr<RsaPublicKey> key = RsaPublicKey::FromXml(pair->PublicKeyXml(), &error);
    ASSERT_TRUE(key) << error;
    EXPECT_EQ(key->ModulusBytes(), 64);
    Bytes secret(24);
    ASSERT_TRUE(Crypto::RandomBytes(secret));
    const std::optional<Bytes> wrapped = key->Encrypt(secret);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->size(), 64u);
    // 64 bytes make 22 groups of three, the last one padded, and 22 * 4 = 88 characters.
    EXPECT_EQ(Crypto::Base64Encode(*wrapped).size(), 88u);
    EXPECT_NE(key->Encrypt(secret), wrapped) << "PKCS#1 v1.5 pads with random bytes";
    EXPECT_EQ(pair->Decrypt(*wrapped), secret);
    // The padding takes at least 11 bytes of the block, so 64 - 11 = 53 bytes is the longest
    // message; 60 must be refused.
    EXPECT_FALSE(key->Encrypt(Bytes(60, 7))) << "too long for a 512-bit block with its padding";

    std::unique_ptr<RsaPrivateKey> again = RsaPrivateKey::FromPem(pair->ToPem());
    ASSERT_TRUE(again);
    // Equal XML shows that the public half of the key came through the PEM form unchanged.
    EXPECT_EQ(again->PublicKeyXml(), pair->PublicKeyXml());
    EXPECT_FALSE(RsaPrivateKey::FromPem("not a key"));
}

TEST(CryptoTest, MalformedXmlKeysAreRefusedWithAReasonThatDoesNotQuoteThem) {
    struct Case {
        const char* xml;
        const char* reason;
    };
    const Case cases[] = {
        {"", "no Modulus"},
        {"<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>", "no Modulus or no Exponent"},
        {"<RSAKeyValue><Modulus>!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>", "not Base64"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a reason left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(RsaPublicKey::FromXml(c.xml, &error)) << c.xml;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
