/*
 * Exercises saving and opening the two encrypted save documents against an in-memory preference
 * store. A save turns the document into JSON text, encrypts it to hexadecimal and stores it under
 * the document's key; opening runs the same path backwards and falls back to an empty document.
 * The tests plant raw values through Preferences, then look at the returned document, the stored
 * keys and the captured log. The store, the save key and the data root are shared by the whole
 * process, so the fixture sets up the first two for each test and drops them afterwards, while the
 * key lookup test handles the root itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "game/core/BlowFish.h"
#include "game/core/DataFileJSON.h"
#include "game/core/GameSaveLoadUtl.h"
#include "game/core/SaveGameCryptUtl.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using game::DataFileJSON;
using game::GameSaveLoadUtl;
using game::SaveGameCryptUtl;
using game::BlowFishCSMangled::BlowFish;

// Both keys are 32 hexadecimal digits, the form IsValidKey accepts, so text written under one
// fails under the other because of the key and not because of its format.
const std::string kTestKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const std::string kOtherKey = "ffeeddccbbaa99887766554433221100";

// A store whose flush always fails (a full disk).
class FailingStore final : public engine::PreferencesStore {
public:
    bool HasKey(const std::string& key) const override { return m_memory.HasKey(key); }
    int GetInt(const std::string& key, int d) const override { return m_memory.GetInt(key, d); }
    float GetFloat(const std::string& key, float d) const override { return m_memory.GetFloat(key, d); }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return m_memory.GetString(key, d);
    }
    void SetInt(const std::string& key, int v) override { m_memory.SetInt(key, v); }
    void SetFloat(const std::string& key, float v) override { m_memory.SetFloat(key, v); }
    void SetString(const std::string& key, const std::string& v) override { m_memory.SetString(key, v); }
    void DeleteKey(const std::string& key) override { m_memory.DeleteKey(key); }
    void DeleteAll() override { m_memory.DeleteAll(); }
    // All other calls reach the memory store and work as usual, so a false result from a save or
    // delete can come only from here.
    bool Flush() override { return false; }

private:
    engine::MemoryPreferences m_memory;
};

// A document whose text is empty.
class EmptyText final : public game::IDataFile {
public:
    // An empty document still prints as "{}", so reaching the empty-text branch of a save takes a
    // separate class. The setters discard their values, which keeps the text empty whatever is
    // written.
    std::string ToString() const override { return ""; }
    float GetFloat(const std::string&, float d) const override { return d; }
    int GetInt(const std::string&, int d) const override { return d; }
    std::string GetString(const std::string&, const std::string& d) const override { return d; }
    bool KeyExists(const std::string&) const override { return false; }
    void SetFloat(const std::string&, float) override {}
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
};

class GameSaveLoadUtlTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with an empty store and a
    // known key, without reading the key setting.
    GameSaveLoadUtlTest() {
        Preferences::Install(std::make_unique<engine::MemoryPreferences>());
        SaveGameCryptUtl::UseKey(kTestKey);
    }
    ~GameSaveLoadUtlTest() override {
        SaveGameCryptUtl::Reset();
        Preferences::Install(nullptr);
    }

    // A missing key and an empty text both come back as "", so tests for absence use
    // Preferences::HasKey instead.
    static std::string Stored(std::string_view key) { return Preferences::GetString(std::string(key), ""); }
    // Encrypts with BlowFish directly, so a test can plant text under a key other than the one
    // SaveGameCryptUtl currently holds.
    static std::string Encrypted(const std::string& key, const std::string& text) {
        return BlowFish(key).Encrypt_CBC(std::string_view(text));
    }
};

TEST_F(GameSaveLoadUtlTest, MissingDocumentReadsEmpty) {
    LogCapture log;
    EXPECT_EQ(GameSaveLoadUtl::OpenReadPlayerData()->ToString(), "{}");
    EXPECT_EQ(GameSaveLoadUtl::OpenReadGameData()->ToString(), "{}");
    // A first start has nothing stored, which is a normal state: it must not log anything.
    EXPECT_EQ(log.Entries().size(), 0u) << log.Text();
}

TEST_F(GameSaveLoadUtlTest, SaveStoresEncryptedHexAndOpenReadsItBack) {
    DataFileJSON document;
    // The value is itself JSON, so its quotes have to survive being escaped in the document and
    // parsed again.
    document.SetString("PPI", "{\"a\":1}");
    document.SetInt("n", 3);
    ASSERT_TRUE(GameSaveLoadUtl::SavePlayerData(document));

    const std::string stored = Stored(GameSaveLoadUtl::PLAYER_DATA_KEY_ID);
    // The text opens with an 8-byte vector, which is 16 hexadecimal digits, followed by whole
    // 8-byte blocks of 16 digits each.
    ASSERT_EQ((stored.size() - 16) % 16, 0u);
    for (char c : stored) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    // Decrypting with a separate BlowFish object shows that the stored text really depends on the
    // key; a plain round trip would also pass if nothing were encrypted.
    EXPECT_EQ(BlowFish(kTestKey).Decrypt_CBC(stored), document.ToString());

    const auto back = GameSaveLoadUtl::OpenReadPlayerData();
    EXPECT_EQ(back->GetString("PPI", ""), "{\"a\":1}");
    EXPECT_EQ(back->GetInt("n", 0), 3);
    // The two documents live under separate keys, so saving one must not create the other.
    EXPECT_FALSE(Preferences::HasKey(std::string(GameSaveLoadUtl::GAME_DATA_KEY_ID)));

    ASSERT_TRUE(GameSaveLoadUtl::SaveGameData(document));
    EXPECT_EQ(GameSaveLoadUtl::OpenReadGameData()->GetInt("n", 0), 3);
    EXPECT_TRUE(GameSaveLoadUtl::DeleteGameData());
    EXPECT_FALSE(Preferences::HasKey(std::string(GameSaveLoadUtl::GAME_DATA_KEY_ID)));
    EXPECT_TRUE(GameSaveLoadUtl::DeletePlayerData());
    EXPECT_FALSE(Preferences::HasKey(std::string(GameSaveLoadUtl::PLAYER_DATA_KEY_ID)));
}

TEST_F(GameSaveLoadUtlTest, EmptyTextDeletesTheKey) {
    // Plants a value first, so that the missing key below proves a deletion and not merely a
    // skipped write.
    Preferences::SetString(std::string(GameSaveLoadUtl::GAME_DATA_KEY_ID), "old");
    EXPECT_TRUE(GameSaveLoadUtl::SaveGameData(EmptyText()));
    EXPECT_FALSE(Preferences::HasKey(std::string(GameSaveLoadUtl::GAME_DATA_KEY_ID)));
}

TEST_F(GameSaveLoadUtlTest, SaveReportsTheFlushResult) {
    // Replaces the fixture's store. The three calls below cover a write, a deletion caused by
    // empty text and a direct deletion, and each must pass on the failed flush.
    Preferences::Install(std::make_unique<FailingStore>());
    DataFileJSON document;
    document.SetInt("n", 1);
    EXPECT_FALSE(GameSaveLoadUtl::SavePlayerData(document));
    EXPECT_FALSE(GameSaveLoadUtl::SaveGameData(EmptyText()));
    EXPECT_FALSE(GameSaveLoadUtl::DeletePlayerData());
}

TEST_F(GameSaveLoadUtlTest, UnreadableTextIsKeptAsideBeforeAnythingOverwritesIt) {
    const std::string key(GameSaveLoadUtl::PLAYER_DATA_KEY_ID);
    struct Case {
        const char* what;
        std::string stored;
    };
    // Each entry fails at a different stage: length, decryption, document type, hexadecimal form.
    // In the last one, 40 digits hold the 16-digit vector and one and a half blocks, and "zz" adds
    // characters that are not hexadecimal.
    const Case cases[] = {
        {"too short for the vector", "0123"},
        {"written under another key", Encrypted(kOtherKey, R"({"PPI":"secret progress"})")},
        {"not an object", Encrypted(kTestKey, R"(["secret progress"])")},
        {"damaged hexadecimal", Encrypted(kTestKey, R"({"PPI":"secret progress"})").substr(0, 40) + "zz"},
    };
    for (const Case& c : cases) {
        // Clears the copy left by the previous case; otherwise the new one would go to a numbered
        // slot and not to ".unreadable".
        Preferences::DeleteAll();
        Preferences::SetString(key, c.stored);
        LogCapture log;
        const auto document = GameSaveLoadUtl::OpenReadPlayerData();
        EXPECT_EQ(document->ToString(), "{}") << c.what;
        EXPECT_EQ(Stored(key + ".unreadable"), c.stored) << c.what;
        EXPECT_TRUE(log.Contains("\"myPlayerData.unreadable\"")) << c.what << log.Text();
        // The log may name the slot but must not reveal the player's data, neither decrypted nor
        // as stored.
        EXPECT_FALSE(log.Contains("secret")) << c.what << log.Text();
        EXPECT_FALSE(log.Contains(c.stored)) << c.what;

        // The next save replaces the unreadable text; the copy stays.
        DataFileJSON fresh;
        fresh.SetInt("n", 1);
        ASSERT_TRUE(GameSaveLoadUtl::SavePlayerData(fresh));
        EXPECT_EQ(Stored(key + ".unreadable"), c.stored) << c.what;
        EXPECT_EQ(GameSaveLoadUtl::OpenReadPlayerData()->GetInt("n", 0), 1);
    }
}

// Numbers where a document's text belongs (another program's write) are kept aside too, with their
// own type, before the next save replaces them.
TEST_F(GameSaveLoadUtlTest, NumbersStoredAsTheDocumentAreKeptAside) {
    const std::string key(GameSaveLoadUtl::GAME_DATA_KEY_ID);
    Preferences::SetInt(key, 7);
    {
        LogCapture log;
        EXPECT_EQ(GameSaveLoadUtl::OpenReadGameData()->ToString(), "{}");
        EXPECT_EQ(log.Count(LogLevel::Error, "a number, not the document's text"), 1) << log.Text();
    }
    EXPECT_EQ(Preferences::GetInt(key + ".unreadable", 0), 7);
    DataFileJSON fresh;
    fresh.SetInt("n", 1);
    ASSERT_TRUE(GameSaveLoadUtl::SaveGameData(fresh));
    EXPECT_EQ(Preferences::GetInt(key + ".unreadable", 0), 7);

    // The first slot already holds 7, so this different value has to move on to ".unreadable.1".
    Preferences::SetFloat(key, 2.5f);
    GameSaveLoadUtl::OpenReadGameData();
    EXPECT_EQ(Preferences::GetFloat(key + ".unreadable.1", 0.f), 2.5f);
    // The same value again takes no further slot.
    LogCapture log;
    // The capture starts after the first read of 2.5, so the single error counted belongs to this
    // repeated read.
    GameSaveLoadUtl::OpenReadGameData();
    EXPECT_EQ(log.Count(LogLevel::Error, "the same value is kept under \"myGameData.unreadable.1\""), 1)
        << log.Text();
    EXPECT_FALSE(Preferences::HasKey(key + ".unreadable.2"));
}

TEST_F(GameSaveLoadUtlTest, CopySlotsAreNotOverwritten) {
    const std::string key(GameSaveLoadUtl::GAME_DATA_KEY_ID);
    // The four-character texts are too short to hold the vector, so every read fails. If the
    // repeated read took a slot, "bad0" would also fill ".unreadable.1" and the check for "bad1"
    // there would fail.
    for (int i = 0; i < GameSaveLoadUtl::MAX_UNREADABLE_COPIES; ++i) {
        Preferences::SetString(key, "bad" + std::to_string(i));
        GameSaveLoadUtl::OpenReadGameData();
        // The same text again takes no new slot.
        GameSaveLoadUtl::OpenReadGameData();
    }
    EXPECT_EQ(Stored("myGameData.unreadable"), "bad0");
    EXPECT_EQ(Stored("myGameData.unreadable.1"), "bad1");
    EXPECT_EQ(Stored("myGameData.unreadable.3"), "bad3");
    EXPECT_FALSE(Preferences::HasKey("myGameData.unreadable.4"));

    // With all slots taken, a further unreadable text is reported and gets no copy; the older
    // copies win over the newer one.
    Preferences::SetString(key, "bad4");
    LogCapture log;
    EXPECT_EQ(GameSaveLoadUtl::OpenReadGameData()->ToString(), "{}");
    EXPECT_TRUE(log.Contains("every copy slot")) << log.Text();
    EXPECT_EQ(Stored("myGameData.unreadable.3"), "bad3");
}

TEST_F(GameSaveLoadUtlTest, WithoutAKeyNothingIsReadOrWritten) {
    const std::string key(GameSaveLoadUtl::PLAYER_DATA_KEY_ID);
    const std::string stored = Encrypted(kTestKey, R"({"n":1})");
    Preferences::SetString(key, stored);
    {
        LogCapture log;
        // A malformed key also discards the valid one set by the fixture, leaving no key at all.
        SaveGameCryptUtl::UseKey("not a key");
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    EXPECT_FALSE(SaveGameCryptUtl::HasKey());
    LogCapture log;
    EXPECT_EQ(GameSaveLoadUtl::OpenReadPlayerData()->ToString(), "{}");
    // Without a key nothing can be said about the text, so it is not treated as unreadable and
    // uses up no slot.
    EXPECT_FALSE(Preferences::HasKey(key + ".unreadable"));
    DataFileJSON document;
    document.SetInt("n", 2);
    EXPECT_FALSE(GameSaveLoadUtl::SavePlayerData(document));
    // The refused save must leave the old text in place, as it becomes readable again once the
    // right key is back.
    EXPECT_EQ(Stored(key), stored);
    EXPECT_EQ(log.ErrorCount(), 2) << log.Text();
}

// The key comes from Config/Save.json, or from KORVANTH_SAVE_KEY when that is set; it never
// reaches the log.
TEST_F(GameSaveLoadUtlTest, KeySettingAndEnvironmentOverride) {
    // The root outlives the fixture, so it is remembered here and put back at the end for later
    // tests.
    const std::filesystem::path previousRoot = engine::DataPath::Root();
    engine::DataPath::SetRoot(KORVANTH_DATA_DIR);
    const char* const variable = "KORVANTH_SAVE_KEY";
    // An inherited value would take precedence over the setting file and hide what the next step
    // checks.
    unsetenv(variable);

    // Reset forgets the fixture's key; the next use looks the key up again. Each change of source
    // below therefore needs its own Reset.
    SaveGameCryptUtl::Reset();
    EXPECT_TRUE(SaveGameCryptUtl::HasKey());
    const std::optional<std::string> shipped = SaveGameCryptUtl::Encrypt("{}");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(SaveGameCryptUtl::Decrypt(*shipped), "{}");

    setenv(variable, kOtherKey.c_str(), 1);
    SaveGameCryptUtl::Reset();
    const std::optional<std::string> fromEnvironment = SaveGameCryptUtl::Encrypt(R"({"n":1})");
    ASSERT_TRUE(fromEnvironment.has_value());
    EXPECT_EQ(BlowFish(kOtherKey).Decrypt_CBC(*fromEnvironment), R"({"n":1})");

    // The length is right at 32, but the final "X" is not a hexadecimal digit.
    const std::string badKey = "0123456789abcdef0123456789abcdeX";
    setenv(variable, badKey.c_str(), 1);
    SaveGameCryptUtl::Reset();
    {
        LogCapture log;
        // The capture opens after Reset and still sees the error, because the lookup waits for the
        // first use. Two uses log it once, so a failed lookup is remembered. The data root still
        // offers a usable key, yet a bad variable does not fall back to it.
        EXPECT_FALSE(SaveGameCryptUtl::HasKey());
        EXPECT_FALSE(SaveGameCryptUtl::Encrypt("{}").has_value());
        EXPECT_EQ(log.Count(LogLevel::Error, "KORVANTH_SAVE_KEY"), 1) << log.Text();
        EXPECT_FALSE(log.Contains("0123456789abcdef")) << log.Text();
    }
    unsetenv(variable);

    // With the variable unset and no setting file under this root, neither source can supply a
    // key.
    engine::DataPath::SetRoot(std::filesystem::path(KORVANTH_TEST_DATA_DIR) / "no-such-folder");
    SaveGameCryptUtl::Reset();
    {
        LogCapture log;
        EXPECT_FALSE(SaveGameCryptUtl::HasKey());
        EXPECT_TRUE(log.Contains("no save key")) << log.Text();
    }
    if (!previousRoot.empty()) engine::DataPath::SetRoot(previousRoot);
    EXPECT_TRUE(SaveGameCryptUtl::IsValidKey(kTestKey));
    // One digit more makes 33, so the length must match exactly.
    EXPECT_FALSE(SaveGameCryptUtl::IsValidKey(kTestKey + "0"));
    EXPECT_FALSE(SaveGameCryptUtl::IsValidKey(""));
}

}  // namespace
