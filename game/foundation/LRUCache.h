#pragma once
// A map of bounded size that forgets the least recently used entry. Adding a key that is present
// replaces its entry; adding to a full cache first drops the least recently used one. Reading an
// entry makes it the most recently used. Main thread only.

#include <cassert>
#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace game {

template <class K, class V>
struct LRUCacheItem {
    LRUCacheItem(K k, V v) : key(std::move(k)), value(std::move(v)) {}

    K key;
    V value;
};

template <class K, class V, class Hash = std::hash<K>>
class LRUCache {
public:
    // `capacity`: the most entries held, at least 1.
    explicit LRUCache(int capacity) : m_capacity(capacity) { assert(capacity >= 1); }

    // Stores `val` under `key` as the most recently used entry.
    void add(K key, V val) {
        if (auto found = m_cacheMap.find(key); found != m_cacheMap.end()) {
            m_lruList.erase(found->second);
            m_cacheMap.erase(found);
        }
        if (static_cast<int>(m_cacheMap.size()) >= m_capacity) removeFirst();
        m_lruList.emplace_back(key, std::move(val));
        m_cacheMap.emplace(std::move(key), std::prev(m_lruList.end()));
    }

    // True and the value (the entry becomes the most recently used), or false and V{}.
    bool get(const K& key, V& retVal) {
        auto found = m_cacheMap.find(key);
        if (found == m_cacheMap.end()) {
            retVal = V{};
            return false;
        }
        m_lruList.splice(m_lruList.end(), m_lruList, found->second);
        retVal = found->second->value;
        return true;
    }

    // The entry of `key`, made the most recently used, to change in place (no allocation); null
    // when absent.
    V* find(const K& key) {
        auto found = m_cacheMap.find(key);
        if (found == m_cacheMap.end()) return nullptr;
        m_lruList.splice(m_lruList.end(), m_lruList, found->second);
        return &found->second->value;
    }

    // Drops the least recently used entry; nothing when empty.
    void removeFirst() {
        if (m_lruList.empty()) return;
        m_cacheMap.erase(m_lruList.front().key);
        m_lruList.pop_front();
    }

    int Count() const { return static_cast<int>(m_cacheMap.size()); }
    int Capacity() const { return m_capacity; }

private:
    using List = std::list<LRUCacheItem<K, V>>;

    int m_capacity;
    std::unordered_map<K, typename List::iterator, Hash> m_cacheMap;
    List m_lruList;  // least recently used first
};

}  // namespace game
