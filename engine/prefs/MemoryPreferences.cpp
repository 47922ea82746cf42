#include "engine/prefs/MemoryPreferences.h"

namespace engine {

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) const {
    return m_cache.GetInt(key, defaultValue);
}

float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) const {
    return m_cache.GetFloat(key, defaultValue);
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return m_cache.GetString(key, defaultValue);
}

bool MemoryPreferences::Flush() {
    // Nothing to write; dropping the change record keeps it from growing for the store's life.
    m_cache.MarkPersisted();
    return true;
}

}  // namespace engine
