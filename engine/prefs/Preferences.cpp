/*
 * Holds the one installed preferences store in a static pointer that starts null; Store() fills it
 * with a memory store when it is empty, and DefaultFilePath() tries the environment variables in
 * turn.
 */
#include "engine/prefs/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/prefs/MemoryPreferences.h"

namespace engine {

namespace {

std::unique_ptr<PreferencesStore>& Installed() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

void Preferences::Install(std::unique_ptr<PreferencesStore> store) {
    // The new store is already built when this assignment destroys the old one, so two stores on
    // one file would overlap for a moment.
    Installed() = std::move(store);
}

PreferencesStore& Preferences::Store() {
    std::unique_ptr<PreferencesStore>& store = Installed();
    if (!store) store = std::make_unique<MemoryPreferences>();
    return *store;
}

std::string Preferences::DefaultFilePath() {
    namespace fs = std::filesystem;
    if (const char* explicitPath = NonEmptyEnv("KORVANTH_PREFS")) return explicitPath;
    const fs::path relative = fs::path("korvanth") / "preferences.sqlite";
    if (const char* dataHome = NonEmptyEnv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return (fs::path(dataHome) / relative).string();
    }
    if (const char* home = NonEmptyEnv("HOME"))
        return (fs::path(home) / ".local" / "share" / relative).string();
    return "preferences.sqlite";
}

}  // namespace engine
