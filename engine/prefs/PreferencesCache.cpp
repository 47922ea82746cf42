/*
 * Holds typed values in a map beside a record of what has changed since storage last matched it.
 * Set, Delete and DeleteAll can change both; Load fills the map alone. A backend drops the stored
 * rows first if AllDeleted() says so, then looks up each changed key with Find(), where null means
 * delete, and calls MarkPersisted() only once the write has succeeded.
 */
#include "engine/prefs/PreferencesCache.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace engine {

// The index check also makes std::get<float>(b) below valid. With plain ==, a NaN would differ
// from itself and each Set() of it would count as a change.
bool SamePreferenceValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

const PreferenceValue* PreferencesCache::Find(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

int PreferencesCache::GetInt(const std::string& key, int defaultValue) const {
    const PreferenceValue* value = Find(key);
    const int* typed = value ? std::get_if<int>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

float PreferencesCache::GetFloat(const std::string& key, float defaultValue) const {
    const PreferenceValue* value = Find(key);
    // get_if gives null for another type, so an int 1 read here yields the default, not 1.0.
    const float* typed = value ? std::get_if<float>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

std::string PreferencesCache::GetString(const std::string& key, const std::string& defaultValue) const {
    const PreferenceValue* value = Find(key);
    const std::string* typed = value ? std::get_if<std::string>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

void PreferencesCache::Set(const std::string& key, PreferenceValue value) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        if (SamePreferenceValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        m_values.emplace(key, std::move(value));
    }
    m_changedKeys.insert(key);
}

void PreferencesCache::Delete(const std::string& key) {
    // Recorded even when the map lacks the key: storage may hold a row the load skipped.
    m_values.erase(key);
    // After a delete-all the stored rows go anyway, so a single key needs no record.
    if (!m_allDeleted) m_changedKeys.insert(key);
}

void PreferencesCache::DeleteAll() {
    m_values.clear();
    m_changedKeys.clear();
    m_allDeleted = true;
}

void PreferencesCache::Load(std::string key, PreferenceValue value) {
    m_values.insert_or_assign(std::move(key), std::move(value));
}

void PreferencesCache::MarkPersisted() {
    m_changedKeys.clear();
    m_allDeleted = false;
}

}  // namespace engine
