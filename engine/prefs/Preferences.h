#pragma once
// The game's entry to its preferences: static calls forwarded to the installed store. Until the
// app installs one (normally a SqlitePreferences on DefaultFilePath() or the --prefs file), the
// first call installs a MemoryPreferences, so tests and tools run in memory by default. Main
// thread only, like the stores themselves.

#include <memory>
#include <string>

#include "engine/prefs/PreferencesStore.h"

namespace engine {

class Preferences {
public:
    Preferences() = delete;

    // Replaces the store; the old one is destroyed, which for a file store flushes it. Null
    // removes the store (the next call installs a fresh in-memory one). To reopen the same file,
    // install null first, so the old store's flush lands before the new one loads. The app
    // installs null before it exits, so the last flush runs while the log still works.
    static void Install(std::unique_ptr<PreferencesStore> store);
    static PreferencesStore& Store();

    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static int GetInt(const std::string& key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0.f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Flushes the store; false (already logged) when the changes could not be made persistent.
    static bool Save() { return Store().Flush(); }

    // The preferences file of this user: $KORVANTH_PREFS when set, else
    // $XDG_DATA_HOME/korvanth/preferences.sqlite (XDG_DATA_HOME used only when absolute, as the
    // base-directory rules ask), else $HOME/.local/share/korvanth/preferences.sqlite, else
    // "preferences.sqlite" in the working directory. Empty variables count as unset.
    static std::string DefaultFilePath();
};

}  // namespace engine
