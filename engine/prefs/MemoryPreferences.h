#pragma once
// Preferences that live only as long as the object: the default store of tests and of runs that
// must leave no file behind. Flush keeps nothing and always succeeds.

#include "engine/prefs/PreferencesCache.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

class MemoryPreferences final : public PreferencesStore {
public:
    bool HasKey(const std::string& key) const override { return m_cache.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

    void SetInt(const std::string& key, int value) override { m_cache.Set(key, value); }
    void SetFloat(const std::string& key, float value) override { m_cache.Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { m_cache.Set(key, value); }
    void DeleteKey(const std::string& key) override { m_cache.Delete(key); }
    void DeleteAll() override { m_cache.DeleteAll(); }

    bool Flush() override;

private:
    PreferencesCache m_cache;
};

}  // namespace engine
