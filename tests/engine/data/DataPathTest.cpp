/*
 * Checks that DataPath turns relative names into paths under one root directory, refuses names
 * that land elsewhere and logs the reason. For each test the fixture builds a real directory tree,
 * points the static root at it, then puts the former root back and deletes the tree. LogCapture
 * objects collect the messages, so that a refusal can be told from a file that is merely missing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/PlatformLog.h"
#include "engine/data/DataPath.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A throwaway tree: <base>/root is the data root, <base>/outside holds a file the root must not
// reach. Built per test because symbolic links are part of the fixture.
class DataPathTest : public testing::Test {
protected:
    void SetUp() override {
        m_previousRoot = DataPath::Root();
        // The process id keeps test processes that run at the same time out of each other's tree.
        m_base = fs::temp_directory_path() / ("korvanth-datapath-" + std::to_string(::getpid()));
        // A tree left by an aborted run with the same id would make the creation of the links
        // fail.
        fs::remove_all(m_base);
        m_root = m_base / "root";
        fs::create_directories(m_root / "a" / "b");
        fs::create_directories(m_base / "outside");
        Write(m_root / "a" / "b" / "c.txt", "nested\n");
        // Left empty on purpose for the reading test, where an empty text must differ from no
        // text.
        Write(m_root / "top.txt", "");
        Write(m_base / "outside" / "secret.txt", "secret");
        fs::create_directory_symlink(m_base / "outside", m_root / "outlink");
        // A relative link target counts from the directory that holds the link, so this leads to
        // root/a.
        fs::create_directory_symlink("a", m_root / "inlink");
        DataPath::SetRoot(m_root);
    }
    void TearDown() override {
        if (!m_previousRoot.empty()) DataPath::SetRoot(m_previousRoot);
        fs::remove_all(m_base);
    }
    // The temporary stream is closed at the end of the statement, so the text is written before
    // the next step runs.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    fs::path m_previousRoot;
    fs::path m_base;
    fs::path m_root;
};

TEST_F(DataPathTest, RefusesNamesThatLeaveTheRoot) {
    struct Case {
        std::string relative;
        const char* reason;
    };
    // The explicit length of 16 keeps the characters behind the NUL. Without it the string would
    // end at "top.txt", a name that resolves.
    const Case cases[] = {
        {"../x", "escapes"},
        {"a/../../x", "escapes"},
        {"/etc/passwd", "absolute"},
        {"outlink/secret.txt", "escapes"},
        {"outlink", "escapes"},
        {std::string("top.txt\0/../../x", 16), "NUL"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.relative + "'");
        // A new capture for each row, so the single expected error belongs to that row alone.
        LogCapture log;
        EXPECT_FALSE(DataPath::Resolve(c.relative).has_value());
        EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Error, c.reason), 1) << log.Text();
        EXPECT_FALSE(log.Contains("does not exist")) << log.Text();
    }
}

TEST_F(DataPathTest, ResolvesNamesInsideTheRoot) {
    // The temporary directory may itself lie behind a symbolic link, so expected paths are put in
    // canonical form before they are compared.
    const fs::path nested = fs::canonical(m_root / "a" / "b" / "c.txt");
    struct Case {
        const char* relative;
        fs::path expected;
    };
    // A name need not exist to resolve: no part of "new/folder/file.json" is there, and it still
    // gets a path under the root.
    const Case cases[] = {
        {"a/b/c.txt", nested},
        {"a/./b/../b/c.txt", nested},
        {"inlink/b/c.txt", nested},  // a link that stays inside the root is followed
        {"a/b/not-yet.txt", nested.parent_path() / "not-yet.txt"},
        // Judged by where the name lands, not by its spelling.
        {"a/../../root/top.txt", fs::canonical(m_root / "top.txt")},
        {"new/folder/file.json", fs::canonical(m_root) / "new" / "folder" / "file.json"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const auto resolved = DataPath::Resolve(c.relative);
        // Stops the test here, since the next line would otherwise dereference an empty optional.
        ASSERT_TRUE(resolved.has_value());
        EXPECT_EQ(*resolved, c.expected);
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(DataPathTest, ReadTextTellsMissingFromRefused) {
    LogCapture log;
    EXPECT_EQ(DataPath::ReadText("a/b/c.txt"), "nested\n");
    // The result is an optional, and an empty one would not equal "". This shows that an empty
    // file counts as read.
    EXPECT_EQ(DataPath::ReadText("top.txt"), "");
    EXPECT_TRUE(DataPath::Exists("a/b/c.txt"));
    EXPECT_TRUE(DataPath::Exists("a"));
    // Asking about a missing file logs nothing, while ReadText on the same name below reports an
    // error.
    EXPECT_FALSE(DataPath::Exists("a/missing.txt"));
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();

    EXPECT_FALSE(DataPath::ReadText("a/missing.txt").has_value());
    const std::string root = fs::canonical(m_root).string();
    EXPECT_EQ(log.Count(LogLevel::Error, "DataPath::ReadText(): 'a/missing.txt' does not exist under '" + root + "'"),
              1)
        << log.Text();

    log.Clear();
    EXPECT_FALSE(DataPath::ReadText("a").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "not a regular file"), 1) << log.Text();

    log.Clear();
    EXPECT_FALSE(DataPath::ReadText("../outside/secret.txt").has_value());
    EXPECT_FALSE(DataPath::Exists("outlink/secret.txt"));
    // One refusal comes from ReadText and one from Exists, which stays silent only for names
    // inside the root.
    EXPECT_EQ(log.Count(LogLevel::Error, "escapes the data root"), 2) << log.Text();
    EXPECT_FALSE(log.Contains("does not exist")) << log.Text();
}

}  // namespace
