#pragma once
// The in-memory map every preferences backend keeps, with the bookkeeping a persistent backend
// needs to write only what changed: the keys set or deleted since the last MarkPersisted(), and
// whether everything was deleted in between (so stored keys the map never held go as well).

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

// Alternative index is the stored type code: 0 int, 1 float, 2 string.
using PreferenceValue = std::variant<int, float, std::string>;

// Equal type and equal value, floats compared by bit pattern (so -0 differs from +0 and a NaN
// equals the same NaN).
bool SamePreferenceValue(const PreferenceValue& a, const PreferenceValue& b);

class PreferencesCache {
public:
    bool HasKey(const std::string& key) const { return m_values.count(key) != 0; }
    // The value of `key`, or null when absent. The pointer lives until the next change.
    const PreferenceValue* Find(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    std::size_t Size() const { return m_values.size(); }

    // Changes, recorded for the next persist. Setting a key to the value it already holds
    // records nothing.
    void Set(const std::string& key, PreferenceValue value);
    void Delete(const std::string& key);
    void DeleteAll();

    // Fills the map from storage without recording a change; a later load of the same key wins.
    void Load(std::string key, PreferenceValue value);

    bool HasChanges() const { return m_allDeleted || !m_changedKeys.empty(); }
    // True when DeleteAll ran since the last persist: storage must drop every key first.
    bool AllDeleted() const { return m_allDeleted; }
    // Keys set or deleted since the last persist; Find() tells which of the two.
    const std::set<std::string>& ChangedKeys() const { return m_changedKeys; }
    // Storage now matches the map.
    void MarkPersisted();

private:
    std::map<std::string, PreferenceValue> m_values;
    std::set<std::string> m_changedKeys;
    bool m_allDeleted = false;
};

}  // namespace engine
