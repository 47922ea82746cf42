#pragma once
// Preferences kept in one SQLite file, table prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL,
// value) with type 0 int, 1 float (a REAL; NaN is stored as NULL because SQLite has no NaN),
// 2 string (TEXT, UTF-8 expected but any bytes kept).
//
// The constructor loads every key into memory; changes stay there until Flush(), which writes
// the keys changed and deleted since the last successful flush in one transaction, so a process
// killed at any point leaves each key at its old or its new value and never a mix of two
// flushes. The file uses the rollback journal (journal_mode=DELETE) with synchronous=FULL: when
// Flush returns true the change survives a power cut too, at rest the store is the one file
// (simple to back up or delete), and no shared-memory index is needed. Flushes are rare (when
// settings change or at checkpoints), so the write rate WAL would buy is not worth its extra
// files.
//
// Files that cannot be used never stop the game: a damaged or foreign file (not SQLite, corrupt,
// or a "prefs" table of another layout) is moved aside to "<path>.damaged" (".damaged.1", ... if
// that exists) with its journal files, and a fresh file takes its place; a file that cannot be
// opened at all (no permission, locked, the folder cannot be made) is left alone and the store
// runs in memory. Each case logs an error naming the path. A row that holds no valid value of its
// type (another program's write, a binary value where text belongs) is renamed to
// "<key>.damaged" (".damaged.2", ...) when the file is opened, with an error naming both keys,
// so the next value set under the key never replaces it; the game sees the key as absent.

#include <string>

#include "engine/prefs/PreferencesCache.h"
#include "engine/prefs/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferences final : public PreferencesStore {
public:
    // Opens or creates `path` (non-empty), creating missing parent folders. Opening and each
    // flush wait up to `busyTimeoutMs` (>= 0) for another process that holds the file's lock.
    explicit SqlitePreferences(std::string path, int busyTimeoutMs = 2000);
    // Flushes pending changes (a failure is logged) and closes the file.
    ~SqlitePreferences() override;

    bool HasKey(const std::string& key) const override { return m_cache.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

    void SetInt(const std::string& key, int value) override { m_cache.Set(key, value); }
    void SetFloat(const std::string& key, float value) override { m_cache.Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { m_cache.Set(key, value); }
    void DeleteKey(const std::string& key) override { m_cache.Delete(key); }
    void DeleteAll() override { m_cache.DeleteAll(); }

    // Succeeds without touching the file when nothing changed. Fails (and logs) while the file is
    // not open and there are changes to keep.
    bool Flush() override;

    const std::string& Path() const { return m_path; }
    // False when the store runs in memory only because the file could not be opened or created.
    bool IsOpen() const { return m_db != nullptr; }

private:
    enum class OpenResult { Ok, Unusable, Failed };

    void Open();
    OpenResult OpenAndLoad(std::string& error);
    bool MoveAside(std::string& movedTo);
    static bool KeepRowAside(sqlite3* db, const std::string& key, std::string& movedTo, std::string& error);
    bool WriteChanges(std::string& error);
    void Close();

    std::string m_path;
    int m_busyTimeoutMs;
    PreferencesCache m_cache;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};

}  // namespace engine
