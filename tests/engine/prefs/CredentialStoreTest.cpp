// The credential store: owner-only folder and file, a file others can read is refused and kept,
// every change replaces the file whole, and the memory store stands in for tests.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/PlatformLog.h"
#include "engine/prefs/CredentialStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary folder and log capture, so files and messages from one test
// can't affect another.
class CredentialStoreTest : public ::testing::Test {
protected:
    CredentialStoreTest() {
        // mkdtemp writes the unique name over the X's in this very string, so it must be
        // modifiable and is copied to root only after the call.
        std::string pattern = (fs::temp_directory_path() / "korvanth-credentials-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The "user" folder is deliberately not made here: the first write has to create it with
        // the right mode.
        path = (root / "user" / "credentials.json").string();
    }
    ~CredentialStoreTest() override {
        std::error_code ec;
        // The overload with an error code reports failure without throwing, which matters in a
        // destructor.
        fs::remove_all(root, ec);
    }
    static mode_t ModeOf(const fs::path& p) {
        struct stat info {};
        EXPECT_EQ(::stat(p.c_str(), &info), 0) << p;
        // Drops the file type bits, leaving only the permissions to compare.
        return info.st_mode & 0777;
    }
    static std::string TextOf(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root;
    std::string path;
    LogCapture log;
};

TEST_F(CredentialStoreTest, AFirstWriteMakesAnOwnerOnlyFolderAndFileAndNothingSecretIsLogged) {
    FileCredentialStore store(path);
    EXPECT_FALSE(store.Read("CloudUser.passwordHash")) << "no file yet reads as nothing, without an error";
    ASSERT_TRUE(store.Write("CloudUser.passwordHash", "0123456789ABCDEF0123456789ABCDEF01234567"));
    EXPECT_EQ(ModeOf(fs::path(path).parent_path()), 0700u);
    EXPECT_EQ(ModeOf(path), 0600u);

    // A second store on the same path shows that the value came from the file and not from the
    // first store's memory.
    FileCredentialStore reopened(path);
    EXPECT_EQ(reopened.Read("CloudUser.passwordHash"), "0123456789ABCDEF0123456789ABCDEF01234567");
    ASSERT_TRUE(reopened.Erase("CloudUser.passwordHash"));
    EXPECT_FALSE(reopened.Read("CloudUser.passwordHash"));
    EXPECT_TRUE(log.Entries().empty()) << log.Text();

    // A folder of ours that others may enter is narrowed on the next write.
    ::chmod(fs::path(path).parent_path().c_str(), 0755);
    // The folder was just opened to 0755, and a write must bring it back to 0700 even though it
    // already exists.
    ASSERT_TRUE(reopened.Write("k", "v"));
    EXPECT_EQ(ModeOf(fs::path(path).parent_path()), 0700u);
}

TEST_F(CredentialStoreTest, AFileOthersCanReadIsRefusedOnceAndNeverWrittenOver) {
    FileCredentialStore store(path);
    ASSERT_TRUE(store.Write("k", "secret-value"));
    // The modes open the file to group and others, to the group alone, and to others alone, so a
    // check that looks at only one of them fails.
    for (mode_t mode : {0644, 0640, 0604}) {
        SCOPED_TRACE(mode);
        log.Clear();
        ::chmod(path.c_str(), mode);
        FileCredentialStore other(path);
        EXPECT_FALSE(other.Read("k"));
        EXPECT_FALSE(other.Read("k"));
        EXPECT_FALSE(other.Write("k", "new"));
        // Two reads and a write are all refused, but the store reports the problem a single time.
        EXPECT_EQ(log.Count(LogLevel::Error, "is not a file only this user can read"), 1) << log.Text();
        EXPECT_FALSE(log.Contains("secret-value"));
        EXPECT_NE(TextOf(path).find("secret-value"), std::string::npos) << "the refused file is kept as it was";
    }
    ::chmod(path.c_str(), 0600);
    fs::remove(path);
    // The link points to a file that doesn't exist. A write that followed it would create that
    // file, which the last check would notice.
    fs::create_symlink(root / "elsewhere", path);
    FileCredentialStore linked(path);
    EXPECT_FALSE(linked.Write("k", "v")) << "a link in the file's place is not followed";
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

TEST_F(CredentialStoreTest, AWriteStoppedMidwayKeepsTheOldValue) {
    FileCredentialStore store(path);
    ASSERT_TRUE(store.Write("k", "old"));
    store.StopNextWriteAfter(5);
    EXPECT_FALSE(store.Write("k", "new-and-longer"));
    // Reading through a new store shows what is on disk after the broken write. The write that
    // follows shows that nothing left behind by it blocks the next one.
    FileCredentialStore reopened(path);
    EXPECT_EQ(reopened.Read("k"), "old");
    ASSERT_TRUE(reopened.Write("k", "new"));
    EXPECT_EQ(FileCredentialStore(path).Read("k"), "new");
}

TEST_F(CredentialStoreTest, ADamagedFileReadsAsEmptyWithoutQuotingItAndTheNextWriteReplacesIt) {
    // No store has written yet, so the folder has to be made by hand before the damaged file can
    // be placed in it.
    fs::create_directories(fs::path(path).parent_path());
    { std::ofstream(path) << "{\"k\": \"secret-val"; }
    ::chmod(path.c_str(), 0600);
    // The file was narrowed to 0600 first. Otherwise it would be refused for its permissions and
    // its contents would never be parsed.
    FileCredentialStore store(path);
    EXPECT_FALSE(store.Read("k"));
    EXPECT_EQ(log.Count(LogLevel::Error, "is not a JSON object of texts"), 1);
    EXPECT_FALSE(log.Contains("secret-val"));
    ASSERT_TRUE(store.Write("k", "fresh"));
    EXPECT_EQ(store.Read("k"), "fresh");
}

TEST_F(CredentialStoreTest, TheInstalledStoreIsInMemoryUntilTheAppInstallsAFile) {
    // The installed store is shared by the whole process, so this clears whatever was installed
    // before and brings back the in-memory one.
    CredentialStore::Install(nullptr);
    CredentialStore& store = CredentialStore::Installed();
    EXPECT_NE(dynamic_cast<MemoryCredentialStore*>(&store), nullptr);
    EXPECT_TRUE(store.Write("a", "1"));
    EXPECT_EQ(store.Read("a"), "1");
    EXPECT_TRUE(store.Erase("a"));
    EXPECT_FALSE(store.Read("a"));
    // Only the file name is compared, since the folder depends on the machine and user running the
    // test.
    EXPECT_EQ(fs::path(CredentialStore::DefaultFilePath()).filename(), "credentials.json");
}

}  // namespace
