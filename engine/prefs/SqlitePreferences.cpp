/*
 * Loads a whole SQLite preferences table into a cache at construction, serves reads from that
 * cache and writes back only the recorded changes. Open() calls OpenAndLoad(), and once more after
 * MoveAside() has moved an unusable file out of the way; the members are filled only when a load
 * has succeeded to its end. Flush() runs WriteChanges() as one transaction and clears the change
 * record only after its COMMIT, so a failed save stays pending. The bind helpers do not copy
 * strings, so a string must outlive its statement's step.
 */
#include "engine/prefs/SqlitePreferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/PlatformLog.h"

namespace engine {

namespace {

constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

// These numbers are stored in the type column, so changing one would misread rows already on disk.
// The fixed underlying type lets any stored number be cast; one outside the list matches no case
// in ReadValue() and makes the row unreadable.
enum class StoredType : sqlite3_int64 { Int = 0, Float = 1, String = 2 };

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string ErrorText(sqlite3* db, int rc) {
    // The connection's message is more precise, but only while it describes this failure.
    if (db && (sqlite3_extended_errcode(db) & 0xff) == (rc & 0xff)) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// Codes that mean the bytes on disk are not a usable preferences database, as opposed to the
// file being unreachable for now (locked, no permission, disk full).
bool IsUnusableFile(int rc) {
    // An extended code keeps its primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// True when `path` holds bytes that cannot be an SQLite database. Checked before SQLite opens the
// file because SQLite, before it reports such a file, replays or deletes a journal lying next to
// it, which belongs with the damaged file.
bool HasForeignContent(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the terminating zero
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;  // absent (created next) or unreadable (SQLite reports it)
    char header[sizeof(kMagic)] = {};
    in.read(header, sizeof(header));
    // A short read sets the stream's fail state, but gcount() still tells how much came: 1 to 15
    // bytes cannot hold the header and count as foreign.
    const std::streamsize got = in.gcount();
    if (got == 0) return false;  // an empty file is a valid empty database
    return got < static_cast<std::streamsize>(sizeof(header)) ||
           std::memcmp(header, kMagic, sizeof(kMagic)) != 0;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    error = ErrorText(db, rc);
    return false;
}

// One step of a statement that returns no rows, leaving it ready for the next bindings.
bool StepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    const bool done = rc == SQLITE_DONE;
    // The text is taken before the reset and the clearing, while the connection still describes
    // this step. A returned row counts as a failure too.
    if (!done) error = ErrorText(db, rc);
    sqlite3_reset(statement);
    // Drops the pointers to the caller's strings, which may be gone by the next use.
    sqlite3_clear_bindings(statement);
    return done;
}

bool BindKey(sqlite3* db, sqlite3_stmt* statement, const std::string& key, std::string& error) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so key must stay alive and
    // unchanged until the statement has stepped. The explicit length carries a key with a zero
    // byte in it whole.
    const int rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) return true;
    error = ErrorText(db, rc);
    return false;
}

static_assert(std::is_same_v<PreferenceValue, std::variant<int, float, std::string>>,
              "the variant index is the stored type code");

bool BindValue(sqlite3* db, sqlite3_stmt* statement, const PreferenceValue& value, std::string& error) {
    int rc = sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(value.index()));
    if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&value)) {
            rc = sqlite3_bind_int64(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // Every float is exactly a double. SQLite stores a NaN as NULL anyway; do it explicitly.
            rc = std::isnan(*f) ? sqlite3_bind_null(statement, 3)
                                : sqlite3_bind_double(statement, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            rc = sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    if (rc == SQLITE_OK) return true;
    error = ErrorText(db, rc);
    return false;
}

// The value of the row's `value` column as the row's type says, or false when the row does not
// hold a value of that type (written by something else; skipped rather than guessed).
bool ReadValue(sqlite3_stmt* row, sqlite3_int64 type, PreferenceValue& out) {
    // Asked before the value is fetched, because a fetching call may convert the column and make
    // its reported type meaningless.
    const int columnType = sqlite3_column_type(row, 2);
    switch (static_cast<StoredType>(type)) {
        case StoredType::Int: {
            if (columnType != SQLITE_INTEGER) return false;
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // With a 32-bit int, 3000000000 is above INT_MAX (2147483647) and is refused rather
            // than wrapped to another number.
            if (v < INT_MIN || v > INT_MAX) return false;
            out = static_cast<int>(v);
            return true;
        }
        case StoredType::Float: {
            // BindValue() stores a NaN as NULL, so NULL under the float type is a value, not a
            // gap.
            if (columnType == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) return false;
            const double v = sqlite3_column_double(row, 2);
            // Infinities pass, since isfinite() is false for them. A finite 1e300 is outside the
            // range of float, and casting it would be undefined.
            if (std::isfinite(v) && std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
            out = static_cast<float>(v);
            return true;
        }
        case StoredType::String: {
            if (columnType != SQLITE_TEXT) return false;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            // sqlite3_column_text() has run first, so the byte count is that of the UTF-8 text;
            // using it keeps zero bytes inside the string.
            out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
            return true;
        }
    }
    return false;
}

// A row that holds no valid value of its type is renamed to "<key>.damaged" (".damaged.2", ...),
// so that the next value set under its key cannot replace the bytes it holds.
constexpr std::string_view kKeptAsideSuffix = ".damaged";
constexpr int kMaxKeptAsideCopies = 1000;

// True for "<key>.damaged" and "<key>.damaged.N": a row kept aside earlier stays where it is.
bool IsKeptAsideKey(std::string_view key) {
    // "volume.damaged" leaves an empty rest and "volume.damaged.2" leaves ".2", both true;
    // "volume.damaged.old" is false. Without this test each start would rename an unreadable row
    // again, adding one more suffix.
    const std::size_t at = key.rfind(kKeptAsideSuffix);
    if (at == std::string_view::npos) return false;
    std::string_view rest = key.substr(at + kKeptAsideSuffix.size());
    if (rest.empty()) return true;
    if (rest.front() != '.' || rest.size() < 2) return false;
    rest.remove_prefix(1);
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Owns a connection or statement only until it is handed to the store.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
    // Empties the guard, and finalizing null does nothing, so the handle has one owner at a time.
    sqlite3_stmt* Release() { return std::exchange(statement, nullptr); }
};

struct ConnectionGuard {
    sqlite3* db = nullptr;
    ~ConnectionGuard() { sqlite3_close_v2(db); }
    sqlite3* Release() { return std::exchange(db, nullptr); }
};

}  // namespace

SqlitePreferences::SqlitePreferences(std::string path, int busyTimeoutMs)
    : m_path(std::move(path)), m_busyTimeoutMs(busyTimeoutMs) {
    assert(!m_path.empty() && "SqlitePreferences needs a file path");
    assert(busyTimeoutMs >= 0);
    Open();
}

SqlitePreferences::~SqlitePreferences() {
    Flush();
    Close();
}

int SqlitePreferences::GetInt(const std::string& key, int defaultValue) const {
    return m_cache.GetInt(key, defaultValue);
}

float SqlitePreferences::GetFloat(const std::string& key, float defaultValue) const {
    return m_cache.GetFloat(key, defaultValue);
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return m_cache.GetString(key, defaultValue);
}

void SqlitePreferences::Open() {
    const std::filesystem::path parent = std::filesystem::path(m_path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            PlatformLog::Error("Preferences: cannot create the folder " + Quoted(parent.string()) + " for " +
                               Quoted(m_path) + " (" + ec.message() +
                               "); running with in-memory preferences that will not be saved. Make the "
                               "folder writable or pass another file with --prefs.");
            return;
        }
    }

    std::string error;
    OpenResult result = OpenAndLoad(error);
    // Only Unusable moves the file. Failed can mean a sound file that is locked or out of reach
    // for now, so that one is left where it is.
    if (result == OpenResult::Unusable) {
        std::string movedTo;
        if (!MoveAside(movedTo)) {
            PlatformLog::Error("Preferences: " + Quoted(m_path) + " is not a usable preferences file (" +
                               error +
                               ") and could not be moved aside; running with in-memory preferences that "
                               "will not be saved. Move or delete the file, or pass another with --prefs.");
            return;
        }
        PlatformLog::Error("Preferences: " + Quoted(m_path) + " is not a usable preferences file (" + error +
                           "); moved it to " + Quoted(movedTo) +
                           " and started with empty preferences. Keep the moved file to recover settings "
                           "from it, or delete it.");
        // The path is free now, so this creates a new database. There is no third try: a second
        // Unusable is logged below like a plain failure.
        result = OpenAndLoad(error);
    }
    if (result != OpenResult::Ok) {
        PlatformLog::Error("Preferences: cannot open " + Quoted(m_path) + " (" + error +
                           "); running with in-memory preferences that will not be saved. Check that "
                           "the file and its folder are writable and that no other copy of the game "
                           "holds it, or pass another file with --prefs.");
    }
}

// Works on locals until the end: an early return lets the guards close whatever was opened and
// leaves the cache and the handles of the store as they were.
SqlitePreferences::OpenResult SqlitePreferences::OpenAndLoad(std::string& error) {
    if (HasForeignContent(m_path)) {
        error = "not an SQLite database";
        return OpenResult::Unusable;
    }
    ConnectionGuard connection;
    int rc =
        sqlite3_open_v2(m_path.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = ErrorText(connection.db, rc);
        return IsUnusableFile(rc) ? OpenResult::Unusable : OpenResult::Failed;
    }
    sqlite3* db = connection.db;
    sqlite3_extended_result_codes(db, 1);
    // From here on a statement that meets a lock can wait up to this long before it gives
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, m_busyTimeoutMs);

    // The first statement reads the header: garbage shows up here as SQLITE_NOTADB.
    for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"}) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            error = ErrorText(db, rc);
            return IsUnusableFile(rc) ? OpenResult::Unusable : OpenResult::Failed;
        }
    }
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was bound with. A declared type could change the class that ReadValue() checks, as 1.0
    // becomes an integer in a NUMERIC column.
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = ErrorText(db, rc);
        // A plain error here means "prefs" names something else (a view, an index).
        return IsUnusableFile(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::Unusable : OpenResult::Failed;
    }

    // Statements naming the columns fail to prepare when the table has another layout.
    StatementGuard select, upsert, remove;
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"SELECT key, type, value FROM prefs", &select.statement},
        {"INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert.statement},
        {"DELETE FROM prefs WHERE key = ?1", &remove.statement},
    };
    for (const auto& [sql, statement] : statements) {
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) {
            error = ErrorText(db, rc);
            if ((rc & 0xff) == SQLITE_ERROR) error = "a 'prefs' table of another layout: " + error;
            return IsUnusableFile(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenResult::Unusable
                                                                     : OpenResult::Failed;
        }
    }

    PreferencesCache loaded;
    int skipped = 0;
    std::vector<std::pair<std::string, sqlite3_int64>> unreadable;  // key, stored type
    while ((rc = sqlite3_step(select.statement)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.statement, 0));
        // SQLite allows NULL in a TEXT primary key. Such a row has no key to load or rename it by,
        // so it is only counted.
        if (!keyText) {
            ++skipped;
            continue;
        }
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select.statement, 0)));
        const sqlite3_int64 type = sqlite3_column_int64(select.statement, 1);
        PreferenceValue value;
        if (!ReadValue(select.statement, type, value)) {
            if (IsKeptAsideKey(key)) {
                ++skipped;
            } else {
                // Renamed after the loop: an update during the scan could make the SELECT meet the
                // same row again under its new key.
                unreadable.emplace_back(std::move(key), type);
            }
            continue;
        }
        loaded.Load(std::move(key), std::move(value));
    }
    // The loop also ends on an error, so anything but SQLITE_DONE means the rows read so far may
    // be incomplete.
    if (rc != SQLITE_DONE) {
        error = ErrorText(db, rc);
        return IsUnusableFile(rc) ? OpenResult::Unusable : OpenResult::Failed;
    }
    sqlite3_finalize(select.Release());  // the table is read; renaming rows needs no open reader
    for (const auto& [key, type] : unreadable) {
        std::string movedTo;
        std::string keepError;
        const std::string what = "Preferences: key " + Quoted(key) + " in " + Quoted(m_path) + " has type " +
                                 std::to_string(type) + " but no valid value of that type";
        // Each row gets its own transaction, so one that cannot be renamed does not undo the
        // others or fail the load.
        if (KeepRowAside(db, key, movedTo, keepError)) {
            PlatformLog::Error(what + "; kept unchanged under " + Quoted(movedTo) +
                               " so that a new value does not replace it, and the game uses its default.");
        } else {
            PlatformLog::Warning(what +
                                 "; ignored (the game uses its default) and left in place, since it "
                                 "could not be kept aside (" +
                                 keepError + ").");
            ++skipped;
        }
    }
    if (skipped > 0) {
        PlatformLog::Warning("Preferences: ignored " + std::to_string(skipped) + " unreadable row(s) in " +
                             Quoted(m_path) + "; they stay in the file until their keys are set or deleted.");
    }

    // SQLite can fall back to a read-only connection when the file may not be written. The load
    // still counts as Ok; saving changes then fails in Flush().
    if (sqlite3_db_readonly(db, "main") == 1) {
        PlatformLog::Error("Preferences: " + Quoted(m_path) +
                           " is read-only; settings load but changes will not be saved. Make the file "
                           "writable or pass another with --prefs.");
    }

    m_cache = std::move(loaded);
    m_upsert = upsert.Release();
    m_delete = remove.Release();
    m_db = connection.Release();
    return OpenResult::Ok;
}

bool SqlitePreferences::KeepRowAside(sqlite3* db, const std::string& key, std::string& movedTo,
                                     std::string& error) {
    StatementGuard exists, rename;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &exists.statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "UPDATE prefs SET key = ?1 WHERE key = ?2", -1, &rename.statement,
                                nullptr);
    if (rc != SQLITE_OK) {
        error = ErrorText(db, rc);
        return false;
    }
    // Takes the write lock before looking for a free name, so no other writer can use that name
    // between the lookup and the rename.
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    std::string target;
    for (int n = 1; n <= kMaxKeptAsideCopies && target.empty(); ++n) {
        // For "volume" the names tried are volume.damaged, volume.damaged.2, volume.damaged.3 and
        // so on, up to volume.damaged.1000.
        std::string candidate = key + std::string(kKeptAsideSuffix) + (n > 1 ? "." + std::to_string(n) : "");
        if (!BindKey(db, exists.statement, candidate, error)) break;
        rc = sqlite3_step(exists.statement);
        sqlite3_reset(exists.statement);
        // No row means the name is free; SQLITE_ROW means it is taken and the loop goes on.
        if (rc == SQLITE_DONE) {
            target = std::move(candidate);
        } else if (rc != SQLITE_ROW) {
            error = ErrorText(db, rc);
            break;
        }
    }
    bool kept = false;
    if (!target.empty()) {
        // Each step runs only if the one before worked, so COMMIT follows a completed rename. The
        // update sets the key column alone; type and value stay as they were.
        kept = BindKey(db, rename.statement, target, error) &&
               sqlite3_bind_text64(rename.statement, 2, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                   SQLITE_OK &&
               StepOnce(db, rename.statement, error) && Exec(db, "COMMIT", error);
    } else if (error.empty()) {
        error = "every name up to " +
                Quoted(key + std::string(kKeptAsideSuffix) + "." + std::to_string(kMaxKeptAsideCopies)) +
                " is taken";
    }
    // Autocommit is off while a transaction is open. Some errors make SQLite roll back by itself,
    // and then there is nothing left to undo. The rollback's own message goes to a throwaway
    // string so that error keeps the first cause.
    if (!kept && !sqlite3_get_autocommit(db)) {
        std::string ignored;
        Exec(db, "ROLLBACK", ignored);
    }
    if (kept) movedTo = target;
    return kept;
}

bool SqlitePreferences::MoveAside(std::string& movedTo) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = m_path + ".damaged";
    // Never replace an earlier damaged copy: it may be the only record of older settings.
    for (int n = 1; fs::exists(target, ec) || ec; ++n) {
        if (n > 1000) return false;
        // The second copy gets ".damaged.1", not ".damaged.2" as with keys: n is still 1 when the
        // plain name is found taken.
        target = m_path + ".damaged." + std::to_string(n);
    }
    // The database goes first: if it cannot be moved, its journals have not been touched yet.
    fs::rename(m_path, target, ec);
    if (ec) return false;
    // A journal left next to a fresh file could be replayed into it; it belongs to the old one.
    for (const char* suffix : kJournalSuffixes) {
        const std::string journal = m_path + suffix;
        if (!fs::exists(journal, ec)) continue;
        // The suffix follows the new name, as in "preferences.sqlite.damaged-journal", so the
        // journal stays paired with the moved database.
        fs::rename(journal, target + suffix, ec);
        if (ec) {
            PlatformLog::Error("Preferences: could not move " + Quoted(journal) + " aside (" + ec.message() +
                               "); delete it before the next start.");
        }
    }
    movedTo = target;
    return true;
}

bool SqlitePreferences::Flush() {
    // Without changes no transaction is started, and the result is true even for a store whose
    // file could not be opened.
    if (!m_cache.HasChanges()) return true;
    const std::string count = std::string(m_cache.AllDeleted() ? "a delete-all and " : "") +
                              std::to_string(m_cache.ChangedKeys().size()) + " changed key(s)";
    if (!m_db) {
        PlatformLog::Error("Preferences: cannot save " + count + ": " + Quoted(m_path) +
                           " is not open (see the earlier error); the changes stay in memory only.");
        return false;
    }
    std::string error;
    if (!WriteChanges(error)) {
        // A failed statement may already have ended the transaction; otherwise undo it here.
        if (!sqlite3_get_autocommit(m_db)) {
            std::string ignored;
            Exec(m_db, "ROLLBACK", ignored);
        }
        PlatformLog::Error("Preferences: could not save " + count + " to " + Quoted(m_path) + " (" + error +
                           "); the file keeps its previous contents and the next save tries again. Check "
                           "free disk space and that the file is writable.");
        return false;
    }
    // Reached only after COMMIT. Clearing the record sooner would lose the changes of a failed
    // save.
    m_cache.MarkPersisted();
    return true;
}

// A failure can return with the transaction still open; Flush() does the rollback.
bool SqlitePreferences::WriteChanges(std::string& error) {
    // IMMEDIATE takes the write lock up front, so waiting for another writer happens here (within
    // the busy timeout) and not halfway through the changes.
    if (!Exec(m_db, "BEGIN IMMEDIATE", error)) return false;
    // Comes first so that keys set after the delete-all are inserted into the emptied table and
    // survive.
    if (m_cache.AllDeleted() && !Exec(m_db, "DELETE FROM prefs", error)) return false;
    for (const std::string& key : m_cache.ChangedKeys()) {
        if (const PreferenceValue* value = m_cache.Find(key)) {
            if (!BindKey(m_db, m_upsert, key, error) || !BindValue(m_db, m_upsert, *value, error) ||
                !StepOnce(m_db, m_upsert, error)) {
                sqlite3_clear_bindings(m_upsert);
                return false;
            }
        } else {
            // Deleting a key that has no row still ends in SQLITE_DONE, so it is not an error.
            if (!BindKey(m_db, m_delete, key, error) || !StepOnce(m_db, m_delete, error)) {
                sqlite3_clear_bindings(m_delete);
                return false;
            }
        }
    }
    return Exec(m_db, "COMMIT", error);
}

void SqlitePreferences::Close() {
    // Statements go before their connection. Finalizing or closing null does nothing, so with the
    // nulls set here a second call has no effect.
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    m_upsert = nullptr;
    m_delete = nullptr;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

}  // namespace engine
