#pragma once
// The names of an agent's unique sounds that may not play again yet, each held until a moment of
// game time. A lock runs out by itself when that moment has passed, so nothing has to wake up to
// release it, and a spent entry is reused for the next lock: once the list has grown to the most
// locks an agent holds at a time, taking a lock allocates nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace game {

class SoundLockList {
public:
    // Whether `name` is held now.
    bool contains(std::string_view name) const {
        const double now = engine::Time::CurrentTimeDouble();
        for (const Lock& lock : m_Locks)
            if (lock.until > now && lock.name == name) return true;
        return false;
    }
    // Holds `name` for `seconds` of game time from now (a lock of the name still held is renewed).
    void insert(std::string_view name, float seconds) {
        const double now = engine::Time::CurrentTimeDouble();
        Lock* free = nullptr;
        for (Lock& lock : m_Locks) {
            if (lock.name == name) {
                lock.until = now + seconds;
                return;
            }
            if (free == nullptr && lock.until <= now) free = &lock;
        }
        if (free == nullptr) free = &m_Locks.emplace_back();
        free->name.assign(name);
        free->until = now + seconds;
    }
    void erase(std::string_view name) {
        for (Lock& lock : m_Locks)
            if (lock.name == name) lock.until = 0.0;
    }
    // Releases every lock (the entries stay for reuse).
    void clear() {
        for (Lock& lock : m_Locks) lock.until = 0.0;
    }
    // How many names are held now.
    size_t size() const {
        const double now = engine::Time::CurrentTimeDouble();
        size_t held = 0;
        for (const Lock& lock : m_Locks)
            if (lock.until > now) ++held;
        return held;
    }
    bool empty() const {
        const double now = engine::Time::CurrentTimeDouble();
        for (const Lock& lock : m_Locks)
            if (lock.until > now) return false;
        return true;
    }

private:
    struct Lock {
        std::string name;
        double until = 0.0;  // game time; held while it lies ahead
    };
    std::vector<Lock> m_Locks;
};

}  // namespace game
