// A process killed at a random moment while it flushes must leave the file holding exactly one
// whole flush (or none yet): every flush is one transaction.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/PlatformLog.h"
#include "engine/prefs/SqlitePreferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 50;
constexpr int kIterations = 30;

std::string Key(int i) {
    return "k" + std::to_string(i);
}

// Long enough that one flush spans several database pages, so a kill can land between them.
std::string StringValue(int n) {
    return "flush-" + std::to_string(n) + ":" + std::string(600, 'a' + n % 26);
}

// The child: open, report, then flush n = 1, 2, ... until killed. Reports once more after the
// first commit. Never returns.
[[noreturn]] void RunFlushLoop(const std::string& path, int reportFd) {
    SqlitePreferences store(path);
    if (!store.IsOpen() || write(reportFd, "o", 1) != 1) _exit(2);
    for (int n = 1;; ++n) {
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2 == 0) {
                store.SetInt(Key(i), n);
            } else {
                store.SetString(Key(i), StringValue(n));
            }
        }
        if (!store.Flush()) _exit(3);
        if (n == 1 && write(reportFd, "c", 1) != 1) _exit(4);
    }
}

bool ReadReport(int fd, char expected) {
    char got = 0;
    return read(fd, &got, 1) == 1 && got == expected;
}

}  // namespace

TEST(SqlitePreferencesCrash, KilledFlushLeavesOneWholeFlushOrNone) {
    std::string pattern = (fs::temp_directory_path() / "korvanth-prefs-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;

    std::mt19937 rng(7140u);
    std::uniform_int_distribution<int> delayUs(200, 4000);
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        SCOPED_TRACE("iteration " + std::to_string(iteration));
        const std::string path = (dir / ("p" + std::to_string(iteration) + ".sqlite")).string();
        // Half the runs wait for the first commit, so the check below sees real data each time;
        // the others may kill before any commit.
        const bool afterFirstCommit = iteration % 2 == 1;
        const int delay = delayUs(rng);

        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            RunFlushLoop(path, report[1]);
        }
        close(report[1]);
        const bool opened = ReadReport(report[0], 'o');
        const bool committed = opened && afterFirstCommit && ReadReport(report[0], 'c');
        usleep(static_cast<useconds_t>(delay));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(report[0]);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        ASSERT_EQ(committed, afterFirstCommit);

        LogCapture log;
        SqlitePreferences store(path);
        EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << log.Text();
        if (!store.HasKey(Key(0))) {
            EXPECT_FALSE(afterFirstCommit) << "the first flush committed but the file is empty";
            for (int i = 0; i < kKeys; ++i) EXPECT_FALSE(store.HasKey(Key(i))) << Key(i);
            continue;
        }
        const int n = store.GetInt(Key(0), -1);
        ASSERT_GE(n, 1);
        for (int i = 1; i < kKeys; ++i) {
            if (i % 2 == 0) {
                EXPECT_EQ(store.GetInt(Key(i), -1), n) << Key(i);
            } else {
                EXPECT_EQ(store.GetString(Key(i), "absent"), StringValue(n)) << Key(i);
            }
        }
    }

    std::error_code ec;
    fs::remove_all(dir, ec);
}
