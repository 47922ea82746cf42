#pragma once
// A typed key-value store of player preferences (settings, progress flags, small documents).
// Each key holds exactly one value of one type: int, float or string. Reading a key as another
// type yields the caller's default, and setting a key with another type replaces the old value.
// Writes live in memory until Flush() makes them persistent (backends without storage make
// Flush a no-op). Values may hold secrets: implementations never write values to the log, only
// keys and file paths. Not thread-safe: one thread (the game's main thread) uses a store.

#include <string>

namespace engine {

class PreferencesStore {
public:
    PreferencesStore() = default;
    virtual ~PreferencesStore() = default;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    virtual bool HasKey(const std::string& key) const = 0;
    // Each returns `defaultValue` when the key is absent or holds a value of another type.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    // Every float, including -0, infinities, subnormals and NaN, reads back bit for bit, except
    // that a NaN's payload may come back as the default quiet NaN.
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Deleting an absent key is allowed and does nothing visible.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change since the last successful Flush persistent, all or nothing. Returns
    // false and logs an error when nothing could be written; the changes then stay pending and
    // the next Flush tries again.
    virtual bool Flush() = 0;
};

}  // namespace engine
