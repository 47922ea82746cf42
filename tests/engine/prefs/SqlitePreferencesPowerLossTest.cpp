// A power cut, not only a killed process: writes that reached the disk's cache after the last
// sync may be lost, land in another order, or be torn part way, as SQLite's own crash tests
// model it. A virtual file system between SQLite and the real one records every write since each
// file's last sync; at a chosen operation of a flush the power goes, and each file is rewritten as
// the disk might have left it. The preferences file must then open, and the flush must be there
// whole or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"
#include "engine/prefs/SqlitePreferences.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kSectorBytes = 512;  // the unit a torn write keeps or loses
constexpr int kKeys = 12;
constexpr int kSeedsPerCut = 8;

// ----- the fault-injecting file system -----

struct PendingWrite {
    bool truncate = false;  // else a write of `data` at `offset`
    sqlite3_int64 offset = 0;
    std::string data;
};

struct FileState {
    std::string durable;  // the bytes as of the last sync
    std::vector<PendingWrite> pending;
};

class PowerLossVfs {
public:
    PowerLossVfs() {
        m_real = sqlite3_vfs_find(nullptr);
        m_vfs.iVersion = 2;
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.mxPathname = m_real->mxPathname;
        m_vfs.zName = "korvanth-power-loss";
        m_vfs.pAppData = this;
        m_vfs.xOpen = Open;
        m_vfs.xDelete = Delete;
        m_vfs.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Real(v)->xAccess(Real(v), name, flags, out);
        };
        m_vfs.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
            return Real(v)->xFullPathname(Real(v), name, n, out);
        };
        m_vfs.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
        m_vfs.xDlError = [](sqlite3_vfs* v, int n, char* out) { Real(v)->xDlError(Real(v), n, out); };
        m_vfs.xDlSym = [](sqlite3_vfs* v, void* h, const char* name) {
            return Real(v)->xDlSym(Real(v), h, name);
        };
        m_vfs.xDlClose = [](sqlite3_vfs* v, void* h) { Real(v)->xDlClose(Real(v), h); };
        m_vfs.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
            return Real(v)->xRandomness(Real(v), n, out);
        };
        m_vfs.xSleep = [](sqlite3_vfs* v, int us) { return Real(v)->xSleep(Real(v), us); };
        m_vfs.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
        m_vfs.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return Real(v)->xGetLastError(Real(v), n, out);
        };
        m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return Real(v)->xCurrentTimeInt64(Real(v), out);
        };
        // The default file system while the test runs: the store opens its file with it.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~PowerLossVfs() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_real, 1);
    }
    PowerLossVfs(const PowerLossVfs&) = delete;
    PowerLossVfs& operator=(const PowerLossVfs&) = delete;

    // The power goes at the `operations`-th write, truncation, sync or delete from now (1: the
    // first fails); every later one fails too.
    void ArmCut(int operations) {
        m_cutAt = operations;
        m_counted = 0;
    }
    int Counted() const { return m_counted; }
    bool PowerOff() const { return m_powerOff; }

    // What the disk holds after the cut: for each file, its last synced bytes with each later
    // write lost, kept, or torn after a random number of sectors, in a random order. Call once
    // every connection is closed; the power is on again afterwards.
    void CutPower(std::mt19937& random) {
        for (auto& [path, state] : m_files) {
            std::string image = state.durable;
            std::vector<size_t> order(state.pending.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            for (size_t index : order) {
                const PendingWrite& w = state.pending[index];
                const int fate = static_cast<int>(random() % 3);  // lost, kept, torn
                if (fate == 0) continue;
                if (w.truncate) {
                    image.resize(static_cast<size_t>(w.offset));
                    continue;
                }
                size_t length = w.data.size();
                if (fate == 2) {
                    const size_t sectors = (length + kSectorBytes - 1) / kSectorBytes;
                    length = std::min(length, (random() % (sectors + 1)) * kSectorBytes);
                }
                const auto offset = static_cast<size_t>(w.offset);
                if (image.size() < offset + length) image.resize(offset + length, '\0');
                std::memcpy(image.data() + offset, w.data.data(), length);
            }
            std::error_code ec;
            if (!fs::exists(path, ec) && image.empty()) continue;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << image;
        }
        m_files.clear();
        m_powerOff = false;
        m_cutAt = 0;
        m_counted = 0;
    }

private:
    struct File {
        sqlite3_file base;
        PowerLossVfs* owner;
        FileState* state;  // null: not tracked (a file without a name)
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static sqlite3_vfs* Real(sqlite3_vfs* v) { return static_cast<PowerLossVfs*>(v->pAppData)->m_real; }
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    // False once the power is off; counts the operation otherwise.
    bool Tick() {
        if (m_powerOff) return false;
        if (m_cutAt > 0 && ++m_counted >= m_cutAt) {
            m_powerOff = true;
            return false;
        }
        if (m_cutAt == 0) ++m_counted;
        return true;
    }

    static std::string ReadAll(sqlite3_file* real) {
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK || size <= 0) return {};
        std::string bytes(static_cast<size_t>(size), '\0');
        real->pMethods->xRead(real, bytes.data(), static_cast<int>(size), 0);
        return bytes;
    }

    static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<PowerLossVfs*>(v->pAppData);
        File* file = Of(f);
        file->owner = self;
        file->state = nullptr;
        file->base.pMethods = nullptr;
        const int rc = self->m_real->xOpen(self->m_real, name, file->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        file->base.pMethods = &kMethods;
        if (name != nullptr) {
            auto [it, added] = self->m_files.try_emplace(name);
            if (added) it->second.durable = ReadAll(file->real());
            file->state = &it->second;
        }
        return SQLITE_OK;
    }

    static int Delete(sqlite3_vfs* v, const char* name, int syncDirectory) {
        auto* self = static_cast<PowerLossVfs*>(v->pAppData);
        if (!self->Tick()) return SQLITE_IOERR_DELETE;
        const int rc = self->m_real->xDelete(self->m_real, name, syncDirectory);
        // A delete is taken as lasting at once (the store's file system syncs the folder).
        if (rc == SQLITE_OK) self->m_files.erase(name);
        return rc;
    }

    static int Close(sqlite3_file* f) { return Of(f)->real()->pMethods->xClose(Of(f)->real()); }
    static int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 offset) {
        return Of(f)->real()->pMethods->xRead(Of(f)->real(), out, n, offset);
    }
    static int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 offset) {
        File* file = Of(f);
        if (!file->owner->Tick()) return SQLITE_IOERR_WRITE;
        const int rc = file->real()->pMethods->xWrite(file->real(), in, n, offset);
        if (rc == SQLITE_OK && file->state)
            file->state->pending.push_back({false, offset, std::string(static_cast<const char*>(in), n)});
        return rc;
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        File* file = Of(f);
        if (!file->owner->Tick()) return SQLITE_IOERR_TRUNCATE;
        const int rc = file->real()->pMethods->xTruncate(file->real(), size);
        if (rc == SQLITE_OK && file->state) file->state->pending.push_back({true, size, {}});
        return rc;
    }
    static int Sync(sqlite3_file* f, int flags) {
        File* file = Of(f);
        if (!file->owner->Tick()) return SQLITE_IOERR_FSYNC;
        const int rc = file->real()->pMethods->xSync(file->real(), flags);
        if (rc == SQLITE_OK && file->state) {
            file->state->durable = ReadAll(file->real());
            file->state->pending.clear();
        }
        return rc;
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* out) {
        return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), out);
    }
    static int Lock(sqlite3_file* f, int level) {
        return Of(f)->real()->pMethods->xLock(Of(f)->real(), level);
    }
    static int Unlock(sqlite3_file* f, int level) {
        return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
    }
    static int SectorSize(sqlite3_file*) { return kSectorBytes; }
    // Nothing promised: no atomic or power-safe writes, so SQLite takes every precaution.
    static int DeviceCharacteristics(sqlite3_file*) { return 0; }

    static constexpr sqlite3_io_methods kMethods = {1,
                                                    Close,
                                                    Read,
                                                    Write,
                                                    Truncate,
                                                    Sync,
                                                    FileSize,
                                                    Lock,
                                                    Unlock,
                                                    CheckReservedLock,
                                                    FileControl,
                                                    SectorSize,
                                                    DeviceCharacteristics,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr};

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_real = nullptr;
    std::map<std::string, FileState> m_files;
    int m_cutAt = 0;  // 0: no cut armed
    int m_counted = 0;
    bool m_powerOff = false;
};

// ----- the store's two states -----

std::string Key(int i) {
    return "key" + std::to_string(i);
}

// Long strings, so that one flush spans several pages and sectors of the file.
std::string Text(int i, const char* generation) {
    return std::string(generation) + "-" + std::to_string(i) + ":" +
           std::string(900, static_cast<char>('a' + i));
}

// Before: every key; after: each changed, one deleted, one added.
void WriteOld(PreferencesStore& store) {
    for (int i = 0; i < kKeys - 1; ++i) {
        if (i % 3 == 0) store.SetInt(Key(i), 1000 + i);
        if (i % 3 == 1) store.SetFloat(Key(i), 0.5f + static_cast<float>(i));
        if (i % 3 == 2) store.SetString(Key(i), Text(i, "old"));
    }
}

void WriteNew(PreferencesStore& store) {
    for (int i = 1; i < kKeys; ++i) {
        if (i % 3 == 0) store.SetInt(Key(i), -2000 - i);
        if (i % 3 == 1) store.SetString(Key(i), Text(i, "new"));  // a change of type too
        if (i % 3 == 2) store.SetString(Key(i), Text(i, "new"));
    }
    store.DeleteKey(Key(0));
}

// 1 when the store holds the old state, 2 the new one, 0 anything else (with `why`).
int WhichState(const SqlitePreferences& store, std::string& why) {
    bool old = true;
    bool now = true;
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = Key(i);
        bool isOld = false;
        bool isNew = false;
        if (i == kKeys - 1) {
            isOld = !store.HasKey(key);
        } else if (i % 3 == 0) {
            isOld = store.HasKey(key) && store.GetInt(key, 0) == 1000 + i;
        } else if (i % 3 == 1) {
            isOld = store.HasKey(key) && store.GetFloat(key, 0.f) == 0.5f + static_cast<float>(i);
        } else {
            isOld = store.GetString(key, "") == Text(i, "old");
        }
        if (i == 0) {
            isNew = !store.HasKey(key);
        } else if (i % 3 == 0) {
            isNew = store.HasKey(key) && store.GetInt(key, 0) == -2000 - i;
        } else {
            isNew = store.GetString(key, "") == Text(i, "new");
        }
        if (!isOld && !isNew) why += " " + key + " holds neither value;";
        old = old && isOld;
        now = now && isNew;
    }
    if (old) return 1;
    if (now) return 2;
    if (why.empty()) why = " keys mix the old and the new values";
    return 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "korvanth-power-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

TEST(SqlitePreferencesPowerLoss, EveryCutLeavesAnOpenableFileWithTheOldOrTheNewFlush) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string path = dir.Path() + "/prefs.sqlite";
    PowerLossVfs vfs;

    // The old state, synced; its bytes are the start of every trial.
    {
        SqlitePreferences store(path);
        ASSERT_TRUE(store.IsOpen());
        WriteOld(store);
        ASSERT_TRUE(store.Flush());
    }
    const std::string before = ReadFile(path);
    ASSERT_FALSE(before.empty());

    // How many operations one whole flush takes.
    int operations = 0;
    {
        SqlitePreferences store(path);
        WriteNew(store);
        vfs.ArmCut(0);
        ASSERT_TRUE(store.Flush());
        operations = vfs.Counted();
    }
    ASSERT_GT(operations, 3);

    std::mt19937 random(20261231);
    int outcomes[3] = {};
    for (int cut = 1; cut <= operations + 1; ++cut) {
        for (int seed = 0; seed < kSeedsPerCut; ++seed) {
            std::error_code ec;
            for (const char* suffix : {"-journal", ".damaged", "-journal.damaged"})
                fs::remove(path + suffix, ec);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
            {
                LogCapture quiet;
                SqlitePreferences store(path);
                ASSERT_TRUE(store.IsOpen());
                WriteNew(store);
                vfs.ArmCut(cut);
                const bool flushed = store.Flush();
                EXPECT_EQ(flushed, !vfs.PowerOff()) << "cut " << cut;
            }  // the store's last flush fails too: the power is off
            vfs.CutPower(random);

            LogCapture log;
            SqlitePreferences store(path);
            SCOPED_TRACE("power cut at operation " + std::to_string(cut) + " of " +
                         std::to_string(operations) + ", trial " + std::to_string(seed));
            ASSERT_TRUE(store.IsOpen()) << log.Text();
            EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
            EXPECT_FALSE(fs::exists(path + ".damaged", ec)) << "the file was moved aside as damaged";
            std::string why;
            const int state = WhichState(store, why);
            EXPECT_NE(state, 0) << why;
            ++outcomes[state];
            if (state == 0) return;  // one clear failure is enough
        }
    }
    // Both outcomes happen: cuts before the commit point keep the old flush, later ones the new.
    EXPECT_GT(outcomes[1], 0);
    EXPECT_GT(outcomes[2], 0);
}

}  // namespace
