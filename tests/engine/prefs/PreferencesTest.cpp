/*
 * Checks the static Preferences calls: they reach whichever store is installed, replacing a file
 * store saves it, and the default path follows the environment. The installed store is shared by
 * the whole process, so the two tests that use it install what they need first and end with
 * Install(nullptr), leaving an empty in-memory store behind. The path test touches no store; it
 * changes environment variables through a scoped helper that puts them back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one scope and restores the previous values.
class EnvironmentOverride {
public:
    void Set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        // Copies the old value before Apply runs, because setenv may invalidate the pointer from
        // getenv. nullopt records a variable that was not set, as distinct from one set to empty.
        m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
    }
    ~EnvironmentOverride() {
        // Newest first, so a name set twice ends at its original value: unset, then "a", then "b"
        // saves unset and "a", and undoing applies "a", then unset.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) Apply(it->first, it->second);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace

TEST(Preferences, StartsInMemoryAndInstallSwapsTheStore) {
    Preferences::Install(nullptr);
    EXPECT_NE(dynamic_cast<MemoryPreferences*>(&Preferences::Store()), nullptr);
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("sensitivity", 1.5f);
    Preferences::SetString("name", "ash");
    EXPECT_TRUE(Preferences::HasKey("level"));
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("sensitivity"), 1.5f);
    EXPECT_EQ(Preferences::GetString("name"), "ash");
    EXPECT_EQ(Preferences::GetString("level", "d"), "d");
    EXPECT_TRUE(Preferences::Save());
    Preferences::DeleteKey("level");
    EXPECT_FALSE(Preferences::HasKey("level"));

    auto replacement = std::make_unique<MemoryPreferences>();
    replacement->SetInt("other", 9);
    // Taken before the move, which leaves replacement null. The address check then proves that
    // this very object was installed, not a copy.
    PreferencesStore* raw = replacement.get();
    Preferences::Install(std::move(replacement));
    EXPECT_EQ(&Preferences::Store(), raw);
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetInt("other"), 9);
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("other"));

    Preferences::Install(nullptr);
    EXPECT_FALSE(Preferences::HasKey("other"));  // a fresh in-memory store
}

TEST(Preferences, ReplacingAFileStoreFlushesIt) {
    std::string pattern = (fs::temp_directory_path() / "korvanth-prefs-facade-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string path = (fs::path(pattern) / "p.sqlite").string();

    Preferences::Install(std::make_unique<SqlitePreferences>(path));
    Preferences::SetString("account", "someone");
    // Save is not called, so the value can reach the file only through the replacement of the
    // store.
    Preferences::Install(nullptr);
    EXPECT_FALSE(Preferences::HasKey("account"));

    Preferences::Install(std::make_unique<SqlitePreferences>(path));
    EXPECT_EQ(Preferences::GetString("account"), "someone");
    // Lets go of the file before its folder is removed.
    Preferences::Install(nullptr);
    fs::remove_all(pattern);
}

TEST(Preferences, DefaultFilePathFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> prefs, dataHome, home;
        std::string expected;
    };
    // Rows run from highest precedence to lowest: KORVANTH_PREFS as given, XDG_DATA_HOME, HOME,
    // then a bare file name. An empty variable counts as unset, and a relative XDG_DATA_HOME is
    // passed over for HOME.
    const std::vector<Case> cases = {
        {"/tmp/explicit.sqlite", "/data", "/home/u", "/tmp/explicit.sqlite"},
        {std::nullopt, "/data", "/home/u", "/data/korvanth/preferences.sqlite"},
        {"", "/data", "/home/u", "/data/korvanth/preferences.sqlite"},
        {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/korvanth/preferences.sqlite"},
        {std::nullopt, "", "/home/u", "/home/u/.local/share/korvanth/preferences.sqlite"},
        {std::nullopt, "relative/dir", "/home/u", "/home/u/.local/share/korvanth/preferences.sqlite"},
        {std::nullopt, std::nullopt, std::nullopt, "preferences.sqlite"},
    };
    for (const Case& c : cases) {
        // Constructed inside the loop, so the variables are restored before the next case starts.
        EnvironmentOverride env;
        env.Set("KORVANTH_PREFS", c.prefs);
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("HOME", c.home);
        EXPECT_EQ(Preferences::DefaultFilePath(), c.expected);
    }
}
