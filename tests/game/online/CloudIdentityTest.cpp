// The cloud credentials: the password hash, the 64-bit code of the service against values written
// by an independent rendering (tests/data/online/secret_hash_vectors.py), and the user identity.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/DataPath.h"
#include "engine/net/Crypto.h"
#include "game/online/CloudConfig.h"
#include "game/online/CloudServices.h"
#include "game/online/SecretHash.h"
#include "game/online/UnigueUserID.h"

using namespace game;

namespace {

// Gives a view of the characters, not a copy, so the text has to outlive the span; the callers
// below pass named strings, not temporaries.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Reads the file anew on each call. If it cannot be opened the text stays empty and parse throws,
// so a test fails instead of passing over zero vectors.
nlohmann::json Vectors() {
    std::ifstream file(std::string(KORVANTH_TEST_DATA_DIR) + "/online/SecretHashVectors.json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The three numbers are passed by position, so their order here has to stay that of
// SecretHashConstants. A missing name makes at() throw.
SecretHashConstants ConstantsOf(const nlohmann::json& vectors) {
    const nlohmann::json& c = vectors.at("constants");
    return {c.at("initialValue").get<int64_t>(), c.at("multiplier1").get<int64_t>(), c.at("multiplier2").get<int64_t>()};
}

// Two digits make one byte: "0aff" gives 0x0A, 0xFF. The test i + 1 < size drops an odd last digit
// and also holds for empty text, where size() - 1 would wrap around.
std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(CloudIdentityTest, TheRightShiftRoundsTowardZeroAndLeavesNonPositiveCountsAlone) {
    // Despite its name, ShiftLeft moves to the right. An arithmetic shift of -1 stays -1, while
    // division by a power of two rounds to 0. Counts of 64 and more need their own handling, as a
    // plain C++ shift by them is undefined.
    for (int n : {1, 2, 13, 63, 64, 200}) EXPECT_EQ(SecretHash::ShiftLeft(-1, n), 0) << n;
    // -5 / 2 is -2.5, which rounds toward zero to -2; an arithmetic shift would give -3.
    EXPECT_EQ(SecretHash::ShiftLeft(-5, 1), -2);
    EXPECT_EQ(SecretHash::ShiftLeft(5, 1), 2);
    EXPECT_EQ(SecretHash::ShiftLeft(-7, 0), -7);
    EXPECT_EQ(SecretHash::ShiftLeft(-7, -3), -7);
    // The extreme case is exact: -2^63 / 2^63 is -1, though 2^63 itself does not fit in an
    // int64_t.
    EXPECT_EQ(SecretHash::ShiftLeft(INT64_MIN, 63), -1);
    const nlohmann::json vectors = Vectors();
    for (const auto& v : vectors.at("shift"))
        EXPECT_EQ(SecretHash::ShiftLeft(v.at("args")[0].get<int64_t>(), v.at("args")[1].get<int>()), v.at("value").get<int64_t>())
            << v.dump();
}

TEST(CloudIdentityTest, SeedMixAndCodeMatchTheIndependentRendering) {
    const nlohmann::json vectors = Vectors();
    const SecretHashConstants constants = ConstantsOf(vectors);
    for (const auto& v : vectors.at("codes")) {
        const std::vector<uint8_t> input = FromHex(v.at("hex").get<std::string>());
        // The seed is checked apart from the finished code, so a failure shows whether the first
        // stage or the later mixing went wrong.
        EXPECT_EQ(SecretHash::H(input), v.at("seed").get<int64_t>()) << v.at("hex");
        EXPECT_EQ(SecretHash::Hash(input, constants), v.at("code").get<int64_t>()) << v.at("hex");
    }
    for (const auto& v : vectors.at("mix")) {
        const auto& a = v.at("args");
        EXPECT_EQ(SecretHash::M(a[0].get<int64_t>(), a[1].get<int64_t>(), a[2].get<int64_t>()), v.at("value").get<int64_t>())
            << v.dump();
    }
    EXPECT_EQ(SecretHash::Hash({}, constants), constants.initialValue) << "an empty input gives the initial value";
}

TEST(CloudIdentityTest, PasswordHashesAndTheCodesSentWithThemMatchTheIndependentRendering) {
    const nlohmann::json vectors = Vectors();
    const SecretHashConstants constants = ConstantsOf(vectors);
    const std::string salt = vectors.at("salt");
    for (const auto& v : vectors.at("passwords")) {
        // The salt comes from the vector file and is passed in, so the result does not depend on
        // the settings loaded at the time.
        const std::string hash = CloudServices::CalcPasswordHash(v.at("password").get<std::string>(), salt);
        EXPECT_EQ(hash, v.at("hash").get<std::string>());
        ASSERT_EQ(hash.size(), 40u);
        // Upper case matters beyond looks: the creation code is taken over these characters, so
        // lower-case digits would give another code.
        EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hash;
        // The creation code is over the 40 characters of the hash, never over the password.
        EXPECT_EQ(SecretHash::Hash(BytesOf(hash), constants), v.at("creationCode").get<int64_t>());
    }
    // Reset codes take another path than creation codes: the 20-byte digest of the user name
    // becomes 28 characters of Base64, not hex, and the code is over that text.
    for (const auto& v : vectors.at("resetCodes")) {
        const std::array<uint8_t, 20> digest = CloudServices::CalcSHA1Hash(v.at("user").get<std::string>());
        const std::string base64 = engine::Crypto::Base64Encode(digest);
        EXPECT_EQ(SecretHash::Hash(BytesOf(base64), constants), v.at("code").get<int64_t>());
    }
}

TEST(CloudIdentityTest, TheShippedSettingsCarryASaltAndTheCodeConstantsButNoServiceAddress) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    // Drops settings that another test may have put in place, so that Get answers from the data
    // folder set above.
    CloudConfig::Reset();
    const CloudConfig& config = CloudConfig::Get();
    EXPECT_EQ(config.passwordHashSalt.size(), 32u);
    EXPECT_GT(config.secretHash.initialValue, 0);
    EXPECT_GT(config.secretHash.multiplier1, 0);
    EXPECT_GT(config.secretHash.multiplier2, 0);
    EXPECT_EQ(config.passwordUpdatePeriodSec, 30.0f);
    EXPECT_EQ(config.numDbUpdateRetries, 5);
    EXPECT_EQ(config.dbUpdateRetryWaitMs, 500.0f);
    EXPECT_EQ(config.productID, "mygame");
    // Called without constants, Hash has to take them from the current settings; with empty input
    // the result is the initial value itself, which makes that visible.
    EXPECT_EQ(SecretHash::Hash(std::string_view()), config.secretHash.initialValue);
    EXPECT_EQ(CloudServices::CalcPasswordHash(""), CloudServices::CalcPasswordHash("", config.passwordHashSalt))
        << "an empty password hashes the salt alone";
    // A set variable may override the settings file, so the check holds only for a run without it.
    if (std::getenv("KORVANTH_CLOUD_URL") == nullptr) {
        EXPECT_FALSE(config.IsConfigured());
    }
}

TEST(CloudIdentityTest, TheUserIdentityLowersOnlyTheUserName) {
    const UnigueUserID id("MiXeD.Name", "ABCDEF0123", "MyGame");
    EXPECT_EQ(id.userName(), "mixed.name");
    EXPECT_EQ(id.passwordHash(), "ABCDEF0123");
    EXPECT_EQ(id.productID(), "MyGame");
}

}  // namespace

namespace {

// The address and key come from KORVANTH_CLOUD_URL and KORVANTH_CLOUD_KEY when those are set and
// not empty, else from the settings file (empty in the shipped one).
TEST(CloudConfigTest, TheEnvironmentOverridesTheAddressAndKeyOnlyWhenSetAndNotEmpty) {
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    const char* names[] = {"KORVANTH_CLOUD_URL", "KORVANTH_CLOUD_KEY"};
    // An optional keeps "unset" apart from "set to empty". The value is copied because the pointer
    // from getenv may not survive the setenv calls below.
    std::optional<std::string> saved[2];
    for (int i = 0; i < 2; ++i)
        if (const char* v = std::getenv(names[i])) saved[i] = v;
    struct Case {
        const char* url;  // null: unset
        const char* key;
        std::string expectedUrl, expectedKey;
        bool configured;
    };
    // An empty variable counts like an unset one, and an address without a key is not enough. The
    // last key has no modulus and still counts: IsConfigured here asks for presence, not for a
    // readable key.
    const Case cases[] = {
        {nullptr, nullptr, "", "", false},
        {"", "", "", "", false},
        {"http://127.0.0.1:9/cloud", nullptr, "http://127.0.0.1:9/cloud", "", false},
        {"http://127.0.0.1:9/cloud", "<RSAKeyValue/>", "http://127.0.0.1:9/cloud", "<RSAKeyValue/>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url ? c.url : "(unset)");
        const char* values[] = {c.url, c.key};
        for (int i = 0; i < 2; ++i) {
            if (values[i] != nullptr)
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        // Load returns a fresh object, so each case sees the environment just set without a Reset
        // in between.
        const CloudConfig config = CloudConfig::Load();
        EXPECT_EQ(config.serviceURL, c.expectedUrl);
        EXPECT_EQ(config.rsaPublicKeyXml, c.expectedKey);
        EXPECT_EQ(config.IsConfigured(), c.configured);
    }
    // Puts the process environment back for later tests. The loop above uses EXPECT, not ASSERT,
    // so a failed case still reaches this.
    for (int i = 0; i < 2; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace
