/*
 * Keeps text credentials by key, in memory or in one JSON file, behind a single installed store
 * that starts as a memory store. The file store holds no copy between calls: Read, Write and Erase
 * first load and check the whole file, and a change then writes the whole map back through
 * Store(). An empty map from Load() lets a change go ahead, while nullopt makes Write and Erase
 * fail without touching the file. Store() fills a temporary file and renames it into place, so its
 * steps must stay in order.
 */
#include "engine/prefs/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr size_t kMaxFileBytes = 1 << 20;  // far beyond a few keys; a larger file is not ours

std::unique_ptr<CredentialStore>& Slot() {
    static std::unique_ptr<CredentialStore> store = std::make_unique<MemoryCredentialStore>();
    return store;
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken: 100 bytes with
// 60 written leaves data + 60 and 40 to go. A signal (EINTR) repeats the same piece.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

// The assignment destroys the old store, so a reference taken earlier from Installed() must not be
// used after this.
void CredentialStore::Install(std::unique_ptr<CredentialStore> store) {
    Slot() = store ? std::move(store) : std::make_unique<MemoryCredentialStore>();
}

CredentialStore& CredentialStore::Installed() { return *Slot(); }

// /home/u/prefs.sqlite gives /home/u/credentials.json. A bare file name has an empty parent path,
// which gives plain credentials.json in the working directory.
std::string CredentialStore::DefaultFilePath() {
    const std::filesystem::path prefs(Preferences::DefaultFilePath());
    return (prefs.parent_path() / "credentials.json").string();
}

// ----- memory -----

std::optional<std::string> MemoryCredentialStore::Read(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return std::nullopt;
    return found->second;
}

bool MemoryCredentialStore::Write(std::string_view key, std::string_view value) {
    m_values[std::string(key)] = std::string(value);
    return true;
}

bool MemoryCredentialStore::Erase(std::string_view key) {
    const auto found = m_values.find(key);
    if (found != m_values.end()) m_values.erase(found);
    return true;
}

// ----- file -----

FileCredentialStore::FileCredentialStore(std::string path) : m_path(std::move(path)) {}

// Each Read goes through Load(), so a lasting fault would otherwise be logged on each call. Only
// the last message is remembered; a good load clears it, and the same fault is then logged again
// if it comes back.
void FileCredentialStore::ReportOnce(const std::string& message) {
    if (message == m_lastReport) return;
    m_lastReport = message;
    PlatformLog::Error(message);
}

std::optional<Values> FileCredentialStore::Load() {
    // O_NOFOLLOW makes the open fail when the last path part is a symbolic link, and O_CLOEXEC
    // keeps the descriptor out of programs started with exec.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Values{};
        ReportOnce("FileCredentialStore::Load() ... " + m_path + " cannot be opened (" + std::strerror(errno) +
                   "); the stored credentials are not used");
        return std::nullopt;
    }
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file checked is the one read below even
    // if the path is replaced meanwhile. A mode of 0644 leaves 044 under the 077 mask and is
    // refused; 0600 leaves 0.
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0 ||
        static_cast<size_t>(info.st_size) > kMaxFileBytes) {
        ::close(fd);
        ReportOnce("FileCredentialStore::Load() ... " + m_path +
                   " is not a file only this user can read and write (mode 0600); the stored credentials are "
                   "neither used nor written over. Remove the file or make it the user's own with mode 0600");
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // A result of 0 means the file ended sooner than fstat() said; the text is then cut to the
        // bytes that arrived.
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    text.resize(done);
    Values values;
    // With exceptions off, text that does not parse gives a discarded value, for which is_object()
    // is false.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        for (const auto& [key, value] : parsed.items())
            if (value.is_string()) values[key] = value.get<std::string>();
        m_lastReport.clear();
        return values;
    }
    // The reader's message is not passed on: it may quote a secret.
    ReportOnce("FileCredentialStore::Load() ... " + m_path +
               " is not a JSON object of texts; the stored credentials are not used, and the next change "
               "replaces the file");
    return Values{};
}

bool FileCredentialStore::Store(const Values& values) {
    namespace fs = std::filesystem;
    const fs::path path(m_path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            PlatformLog::Error("FileCredentialStore::Store() ... the folder " + folder.string() +
                               " cannot be made (" + ec.message() + "); the credentials are not kept");
            return false;
        }
        ::chmod(folder.c_str(), kFolderMode);
    } else {
        struct stat info {};
        // A folder of ours that others may enter is narrowed to the user; one of another user is
        // left alone (the file itself stays 0600).
        if (::stat(folder.c_str(), &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
            ::chmod(folder.c_str(), kFolderMode);
    }

    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = value;
    const std::string text = object.dump();

    // Made in the target's own folder because rename() replaces a file in one step only within one
    // filesystem. mkstemp() writes the chosen name over the X's, so the string must be writable.
    std::string temporary = (folder / (path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());  // created 0600
    if (fd < 0) {
        PlatformLog::Error("FileCredentialStore::Store() ... no temporary file can be made beside " + m_path + " (" +
                           std::strerror(errno) + "); the credentials are not kept");
        return false;
    }
    ::fchmod(fd, kFileMode);
    if (m_stopAfter) {
        const size_t bytes = std::min(*m_stopAfter, text.size());
        m_stopAfter.reset();
        WriteAll(fd, text.data(), bytes);
        ::close(fd);  // as a crash leaves it: a partial temporary file, the old file untouched
        return false;
    }
    // The bytes must be on disk before the rename; otherwise a power loss could leave the new name
    // on a file with missing content.
    const bool written = WriteAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), m_path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        PlatformLog::Error("FileCredentialStore::Store() ... " + m_path + " cannot be written (" + reason +
                           "); the old credentials stay");
        return false;
    }
    // By now the new file is in place, so a folder that cannot be opened or synced does not turn
    // the result into a failure.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);  // the rename itself reaches the disk
        ::close(dir);
    }
    return true;
}

std::optional<std::string> FileCredentialStore::Read(std::string_view key) {
    const std::optional<Values> values = Load();
    if (!values) return std::nullopt;
    const auto found = values->find(key);
    if (found == values->end()) return std::nullopt;
    return found->second;
}

bool FileCredentialStore::Write(std::string_view key, std::string_view value) {
    std::optional<Values> values = Load();
    if (!values) return false;
    (*values)[std::string(key)] = std::string(value);
    return Store(*values);
}

bool FileCredentialStore::Erase(std::string_view key) {
    std::optional<Values> values = Load();
    if (!values) return false;
    const auto found = values->find(key);
    if (found == values->end()) return true;
    values->erase(found);
    return Store(*values);
}

}  // namespace engine
