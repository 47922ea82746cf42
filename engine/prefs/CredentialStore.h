#pragma once
// Secrets of the user that the game must keep between runs (the cloud password hash), apart from
// the preferences: a store of text values by key. The installed store is reached through
// CredentialStore::Installed(); until the app installs a file store, a memory store serves, so
// tests and tools never touch the user's files. Main thread only. Values are never logged.
//
// The file store keeps one file beside the preferences file, in a folder only the user may enter
// (0700) and a file only the user may read (0600). A file that another user could read, or that is
// not a plain file of this user, is refused (logged once, read as empty, never written over).
// Every change replaces the file whole: written to a temporary file in the same folder, flushed to
// disk, then renamed over the old one, so a crash mid-write leaves the old content.
// Encryption at rest would need a system keyring, which this platform layer does not have.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<std::string> Read(std::string_view key) = 0;
    // False (logged) when the change could not be kept.
    virtual bool Write(std::string_view key, std::string_view value) = 0;
    virtual bool Erase(std::string_view key) = 0;

    // Replaces the installed store (null: a fresh memory store).
    static void Install(std::unique_ptr<CredentialStore> store);
    static CredentialStore& Installed();
    // "credentials.json" in the folder of Preferences::DefaultFilePath().
    static std::string DefaultFilePath();
};

class MemoryCredentialStore final : public CredentialStore {
public:
    std::optional<std::string> Read(std::string_view key) override;
    bool Write(std::string_view key, std::string_view value) override;
    bool Erase(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(std::string path);
    std::optional<std::string> Read(std::string_view key) override;
    bool Write(std::string_view key, std::string_view value) override;
    bool Erase(std::string_view key) override;
    const std::string& Path() const { return m_path; }

    // For tests of the replace-whole rule: the next write stops after this many bytes of the new
    // file, as a crash would, and reports failure.
    void StopNextWriteAfter(size_t bytes) { m_stopAfter = bytes; }

private:
    // The stored values, or nullopt (logged once) when the file is refused or damaged.
    std::optional<std::map<std::string, std::string, std::less<>>> Load();
    bool Store(const std::map<std::string, std::string, std::less<>>& values);
    void ReportOnce(const std::string& message);

    std::string m_path;
    std::optional<size_t> m_stopAfter;
    std::string m_lastReport;
};

}  // namespace engine
