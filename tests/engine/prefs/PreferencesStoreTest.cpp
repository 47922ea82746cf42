// Behaviour of the two stores: typed values shared by both, and the file store's persistence,
// exact round trips and handling of files it cannot use.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Owns one fresh directory for its lifetime. Declare it before the stores that use it: locals are
// destroyed in reverse order, so a store's last flush still finds its folder.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "korvanth-prefs-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the buffer itself and returns null on failure, so it
        // has to run before pattern is copied into m_path.
        m_path = mkdtemp(pattern.data()) ? pattern : "";
        EXPECT_FALSE(m_path.empty()) << "mkdtemp failed";
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(m_path, ec);
    }
    std::string File(const std::string& name) const { return (fs::path(m_path) / name).string(); }

private:
    std::string m_path;
};

// A file that cannot be opened reads as an empty string, so a match with non-empty bytes also
// proves that the file exists.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the semicolon, so the bytes are in the file on return.
    // Opening this way truncates: old content is replaced, not appended to.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a file directly, as another program would.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Gives -1 when opening, preparing or stepping fails, which keeps a missing table apart from an
// empty one, whose count is 0.
int RowCount(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        count = sqlite3_column_int(statement, 0);
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while one
    // is unfinalized. Finalizing null after a failed prepare does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// Comparing bits tells 0.0f (0x00000000) from -0.0f (0x80000000), which == calls equal.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

struct MemoryBackend {
    std::unique_ptr<PreferencesStore> Open() { return std::make_unique<MemoryPreferences>(); }
};

// The directory lives in the backend and the backend in the fixture, so it outlasts a store local
// to a test body.
struct SqliteBackend {
    TempDir dir;
    std::unique_ptr<PreferencesStore> Open() {
        return std::make_unique<SqlitePreferences>(dir.File("p.sqlite"));
    }
};

// Needs from Backend a default constructor and an Open() that returns a store. GoogleTest builds a
// new fixture per test, so no keys carry over between tests.
template <class Backend>
class PreferencesStoreSemantics : public testing::Test {
protected:
    Backend m_backend;
};

using Backends = testing::Types<MemoryBackend, SqliteBackend>;
// Runs the two typed tests below once per backend, four runs in all, which holds both stores to
// the same rules.
TYPED_TEST_SUITE(PreferencesStoreSemantics, Backends);

}  // namespace

TYPED_TEST(PreferencesStoreSemantics, ReadsEachKeyOnlyAsItsTypeAndReplacesOnTypeChange) {
    auto store = this->m_backend.Open();
    store->SetInt("count", 7);
    store->SetFloat("volume", 0.5f);
    store->SetString("name", "ash");

    EXPECT_TRUE(store->HasKey("count"));
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("count"), 7);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("name"), "ash");

    // Another type, or no key at all, gives the caller's default.
    EXPECT_EQ(store->GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("count", "none"), "none");
    EXPECT_EQ(store->GetInt("volume", -3), -3);
    EXPECT_EQ(store->GetInt("name"), 0);
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetString("missing"), "");

    // A key holds one value of one type: count goes from int 7 to text to float 7, and after each
    // step the former type yields its default.
    store->SetString("count", "seven");
    EXPECT_EQ(store->GetInt("count", -1), -1);
    EXPECT_EQ(store->GetString("count"), "seven");
    store->SetFloat("count", 7.f);
    EXPECT_EQ(store->GetString("count", "gone"), "gone");
    EXPECT_EQ(store->GetFloat("count"), 7.f);
    EXPECT_TRUE(store->Flush());
}

TYPED_TEST(PreferencesStoreSemantics, DeletesOneKeyOrAll) {
    auto store = this->m_backend.Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting an absent key must be harmless: b is still 2 afterwards.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("c", 3);
    EXPECT_EQ(store->GetInt("c"), 3);
    EXPECT_TRUE(store->Flush());
}

// Writes with one store, lets it go out of scope and reads with a second, so the values compared
// can have come only from the file.
TEST(SqlitePreferences, EveryValueRoundTripsExactlyThroughTheFile) {
    TempDir dir;
    const std::string path = dir.File("nested/folders/p.sqlite");  // parents are created
    const std::vector<int> ints = {0, 1, -1, INT_MIN, INT_MAX};
    // Values that inexact storage would change: the two zeros differ in the sign bit alone, and
    // denorm_min vanishes if tiny values are rounded to zero. 16777217 is 2^24 + 1, which a float
    // cannot hold, so that entry is really 16777216.
    const std::vector<float> floats = {0.1f,
                                       1e-38f,
                                       -0.0f,
                                       0.0f,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min(),
                                       16777217.f,
                                       std::numeric_limits<float>::quiet_NaN()};
    // The explicit length 10 keeps the text after the embedded NUL; without it the string would
    // end at "nul". The 200000 characters exceed SQLite's largest page, 65536 bytes, so that value
    // has to span several pages.
    const std::vector<std::string> strings = {"",
                                              "plain",
                                              "Ünïcødé ✓ 日本語 🧟 עברית",
                                              std::string("nul\0inside", 10),
                                              "quote ' and \" and ; DROP TABLE prefs; --",
                                              std::string(200000, 'x')};
    auto key = [](const char* kind, std::size_t i) { return std::string(kind) + std::to_string(i); };
    {
        LogCapture log;
        SqlitePreferences store(path);
        EXPECT_TRUE(store.IsOpen());
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt(key("i", i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat(key("f", i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store.SetString(key("s", i), strings[i]);
        store.SetInt("", 5);  // the empty key is a key like any other
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    }
    // Capturing starts before the file is opened, so warnings raised while loading count too.
    LogCapture log;
    SqlitePreferences reopened(path);
    // The defaults 99, 99.f and "?" occur in none of the lists, so a key lost from the file cannot
    // pass as read back. This matters most for the empty string.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reopened.GetInt(key("i", i), 99), ints[i]) << i;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = reopened.GetFloat(key("f", i), 99.f);
        // NaN is unequal even to itself, so any NaN is accepted; the other floats must match bit
        // for bit.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(read)) << i;
        } else {
            EXPECT_EQ(Bits(read), Bits(floats[i])) << "float " << i << " read back as " << read;
        }
    }
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(reopened.GetString(key("s", i), "?"), strings[i]) << i;
    EXPECT_EQ(reopened.GetInt(""), 5);
    // Types survive the file too.
    EXPECT_EQ(reopened.GetString("i1", "default"), "default");
    EXPECT_EQ(reopened.GetInt("f0", -7), -7);
    EXPECT_EQ(reopened.GetFloat("s1", 3.f), 3.f);
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
}

TEST(SqlitePreferences, ChangesReachTheFileOnlyThroughFlush) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    // Opens a separate store on each call, so it reports what was flushed and not what the first
    // store still has in memory. Keys found are joined in order, for example "ac".
    auto keysOnDisk = [&] {
        SqlitePreferences view(path);
        std::string keys;
        for (const char* k : {"a", "b", "c", "d"}) {
            if (view.HasKey(k)) keys += k;
        }
        return keys;
    };

    SqlitePreferences store(path);
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.SetFloat("c", 3.f);
    EXPECT_EQ(keysOnDisk(), "");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(keysOnDisk(), "abc");

    store.DeleteKey("b");
    store.SetInt("c", 30);  // a changed type reaches the file too
    // The deletion of b and the new type of c are still pending, so the file shows the three keys
    // of the last flush.
    EXPECT_EQ(keysOnDisk(), "abc");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(keysOnDisk(), "ac");
    EXPECT_EQ(SqlitePreferences(path).GetInt("c"), 30);

    store.DeleteAll();
    store.SetInt("d", 4);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(keysOnDisk(), "d");
    // Backs up the line before, since keysOnDisk would not notice a leftover row outside a to d.
    EXPECT_EQ(RowCount(path), 1);

    // Setting a key to the value it holds, then back, writes nothing and changes nothing.
    store.SetInt("d", 5);
    store.SetInt("d", 4);
    ASSERT_TRUE(store.Flush());
    // -0 is not +0: a bitwise change is a change.
    store.SetFloat("z", 0.f);
    ASSERT_TRUE(store.Flush());
    // 0.f == -0.f is true, so detecting changes with == would skip this write and leave +0 in the
    // file.
    store.SetFloat("z", -0.f);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(std::signbit(SqlitePreferences(path).GetFloat("z", 1.f)));
}

TEST(SqlitePreferences, DestructorFlushes) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    // The temporary is destroyed at the semicolon without a Flush call, so the next line finds the
    // value only if the destructor saved it.
    SqlitePreferences(path).SetString("token", "abc");
    EXPECT_EQ(SqlitePreferences(path).GetString("token"), "abc");
}

TEST(SqlitePreferences, DamagedFileIsMovedAsideAndAFreshOneStarted) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    // The length 26 takes in the literal's closing NUL. With the filler the file has 5026 bytes,
    // well past SQLite's 100-byte header, so its content is what rules it out, not its size.
    const std::string garbage =
        std::string("not a database at all \x01\x02\xff", 26) + std::string(5000, '\x7f');
    WriteBytes(path, garbage);
    // SQLite pairs a journal with a database by name. Left behind, this one would sit beside the
    // fresh file, so it must move along with the damaged one.
    WriteBytes(path + "-journal", "stale journal");
    {
        LogCapture log;
        SqlitePreferences store(path);
        EXPECT_TRUE(store.IsOpen());
        EXPECT_FALSE(store.HasKey("anything"));
        EXPECT_EQ(log.Count(LogLevel::Error, path + ".damaged"), 1) << log.Text();
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(ReadBytes(path + ".damaged"), garbage);
    EXPECT_EQ(ReadBytes(path + ".damaged-journal"), "stale journal");
    EXPECT_FALSE(fs::exists(path + "-journal"));
    EXPECT_EQ(SqlitePreferences(path).GetInt("fresh"), 1);

    // A second damaged file, too short for a header, keeps the first copy.
    WriteBytes(path, "short");
    LogCapture log;
    SqlitePreferences store(path);
    // The plain .damaged name is taken by now, so the new copy gets a number instead of replacing
    // the first.
    EXPECT_EQ(log.Count(LogLevel::Error, path + ".damaged.1"), 1) << log.Text();
    EXPECT_EQ(ReadBytes(path + ".damaged"), garbage);
    EXPECT_EQ(ReadBytes(path + ".damaged.1"), "short");
    EXPECT_FALSE(store.HasKey("fresh"));
}

TEST(SqlitePreferences, ForeignTableLayoutIsMovedAside) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    // This is a valid SQLite database, so only the columns of prefs give it away: two here, where
    // the store's own table takes three.
    RunSql(path, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('x', 'y');");
    LogCapture log;
    SqlitePreferences store(path);
    EXPECT_EQ(log.Count(LogLevel::Error, "layout"), 1) << log.Text();
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(RowCount(path), 1);
}

// A row without a valid value of its type (a binary value where text belongs, another program's
// write) is kept aside under "<key>.damaged" with one error naming both keys, never its value, so
// setting the key again cannot overwrite what it held.
TEST(SqlitePreferences, RowsOfTheWrongTypeAreKeptAsideWithoutLoggingTheirValues) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    // Going through the store first creates the prefs table that the raw inserts rely on.
    SqlitePreferences(path).SetInt("good", 1);
    // The columns are key, type (0 int, 1 float, 2 string) and value. 99999999999 is past INT_MAX,
    // 2147483647, and 1e300 is past the largest float, about 3.4e38. The row taken.damaged is
    // valid and occupies the name that the unreadable row taken would get.
    RunSql(path,
           "INSERT INTO prefs VALUES('text-as-int', 0, 'secret-token-1');"
           "INSERT INTO prefs VALUES('huge-int', 0, 99999999999);"
           "INSERT INTO prefs VALUES('huge-float', 1, 1e300);"
           "INSERT INTO prefs VALUES('blob-string', 2, x'0102');"
           "INSERT INTO prefs VALUES('unknown-type', 9, 'secret-token-2');"
           "INSERT INTO prefs VALUES('taken.damaged', 2, 'earlier copy');"
           "INSERT INTO prefs VALUES('taken', 2, x'03');");
    const char* keys[] = {"text-as-int", "huge-int", "huge-float", "blob-string", "unknown-type"};
    {
        LogCapture log;
        SqlitePreferences store(path);
        for (const char* key : keys) {
            EXPECT_FALSE(store.HasKey(key)) << key;
            EXPECT_EQ(log.Count(LogLevel::Error, std::string("key '") + key + "'"), 1) << key << "\n"
                                                                                       << log.Text();
            EXPECT_EQ(log.Count(LogLevel::Error, std::string("kept unchanged under '") + key + ".damaged'"),
                      1)
                << log.Text();
        }
        EXPECT_EQ(log.Count(LogLevel::Error, "kept unchanged under 'taken.damaged.2'"), 1) << log.Text();
        // Five from the loop and one for taken.
        EXPECT_EQ(log.ErrorCount(), 6) << log.Text();
        EXPECT_FALSE(log.Contains("secret-token")) << log.Text();
        EXPECT_FALSE(log.Contains("99999999999")) << log.Text();
        EXPECT_EQ(store.GetInt("good"), 1);
        EXPECT_EQ(store.GetString("taken.damaged"), "earlier copy");

        // A new value under the key leaves the kept row alone.
        store.SetString("blob-string", "new");
        store.SetString("taken", "new");
        ASSERT_TRUE(store.Flush());
    }
    // Ten rows: good, the six kept aside, the valid taken.damaged, and the two new values.
    EXPECT_EQ(RowCount(path), 10);
    {
        // Kept rows stay where they are on the next start, and say nothing more.
        LogCapture log;
        SqlitePreferences store(path);
        EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Warning, "ignored 6 unreadable row(s)"), 1) << log.Text();
        EXPECT_EQ(store.GetString("blob-string"), "new");
        // Clears the kept rows as well, not just the readable keys: the count below is 0.
        store.DeleteAll();
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(RowCount(path), 0);
}

// A store that cannot write keeps the unreadable rows where they are and says so.
TEST(SqlitePreferences, ReadOnlyFileLeavesUnreadableRowsInPlace) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    SqlitePreferences(path).SetInt("good", 1);
    RunSql(path, "INSERT INTO prefs VALUES('blob-string', 2, x'0102');");
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    // Probes whether the mode has any effect, since root may write regardless. Append mode
    // matters: a plain open that succeeded would truncate the database.
    if (std::ofstream(path, std::ios::app)) GTEST_SKIP() << "running with rights that ignore file modes";
    LogCapture log;
    SqlitePreferences store(path);
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'blob-string'"), 1) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Warning, "left in place"), 1) << log.Text();
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_EQ(RowCount(path), 2);
}

TEST(SqlitePreferences, UnopenablePathRunsInMemoryAndLeavesThePathAlone) {
    TempDir dir;
    const std::string directory = dir.File("is-a-folder");
    fs::create_directories(directory);
    const std::string blocker = dir.File("is-a-file");
    WriteBytes(blocker, "keep me");
    // Two ways to fail: the path is itself a folder, or its parent is a regular file, so the
    // folder for it cannot be created.
    for (const std::string& path : {directory, blocker + "/p.sqlite"}) {
        LogCapture log;
        auto store = std::make_unique<SqlitePreferences>(path);
        EXPECT_FALSE(store->IsOpen()) << path;
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        EXPECT_TRUE(log.Contains(path)) << log.Text();

        EXPECT_TRUE(store->Flush());  // nothing to save is no failure
        store->SetString("k", "v");
        EXPECT_EQ(store->GetString("k"), "v");
        // Drops the error from opening, so the count below covers the failed flush alone.
        log.Clear();
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        // The quotes are part of the search: the path in the message has a bare v in "korvanth".
        EXPECT_FALSE(log.Contains("'v'")) << log.Text();
        store.reset();  // the destructor's flush fails the same way, without crashing
    }
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_FALSE(fs::exists(directory + ".damaged"));
    EXPECT_EQ(ReadBytes(blocker), "keep me");
}

TEST(SqlitePreferences, FailedFlushKeepsChangesForTheNextOne) {
    TempDir dir;
    const std::string path = dir.File("p.sqlite");
    // The short timeout keeps the blocked flush below from stalling the test.
    SqlitePreferences store(path, /*busyTimeoutMs=*/10);
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Flush());

    // Another connection holding the write lock makes the flush fail after the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, without waiting for a first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("kept", 2);
    store.SetString("added", "x");
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Count(LogLevel::Error, path), 1) << log.Text();
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The file still has 1 while the store holds 2. The other connection had to let go first, or
    // this read would be locked out too.
    EXPECT_EQ(SqlitePreferences(path).GetInt("kept"), 1);

    // No key is set again, so this succeeds in full only if the failed flush left both changes
    // pending.
    EXPECT_TRUE(store.Flush());
    SqlitePreferences reopened(path);
    EXPECT_EQ(reopened.GetInt("kept"), 2);
    EXPECT_EQ(reopened.GetString("added"), "x");
}
