#pragma once
// A multicast event with removable handlers. Add() returns a token that Remove() takes back;
// handlers run in the order they were added. A handler added while the event is being raised is
// not called in that pass; one removed during the pass is not called after its removal.
//
// Raising copies nothing: each handler lives in an entry of its own, whose address stays put while
// handlers are added, and an entry removed while the event is being raised (a handler removing
// itself, say) is only marked; it is freed once the outermost raise has returned.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    uint64_t id = 0;  // 0: no handler
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken a, EventToken b) { return a.id == b.id; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        if (!handler) return {};
        EventToken token{++m_lastId};
        m_entries.push_back(std::make_unique<Entry>(Entry{token.id, std::move(handler), false}));
        ++m_live;
        return token;
    }

    // False when the token is not (or no longer) registered.
    bool Remove(EventToken token) {
        if (token.id == 0) return false;
        for (auto& entry : m_entries) {
            if (entry->id == token.id && !entry->removed) {
                MarkRemoved(*entry);
                Compact();
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        ++m_depth;
        // Entries added during the pass sit behind `count`; the list of entry pointers may grow
        // (and move), the entries themselves do not.
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = m_entries[i].get();
            if (!entry->removed) entry->handler(args...);
        }
        --m_depth;
        Compact();
    }

    void Clear() {
        for (auto& entry : m_entries)
            if (!entry->removed) MarkRemoved(*entry);
        Compact();
    }

    bool Empty() const { return m_live == 0; }
    size_t Count() const { return m_live; }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool removed;
    };
    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        --m_live;
        ++m_removed;
    }
    // Frees removed entries, never while a raise is under way (a removed handler may be running).
    void Compact() {
        if (m_depth > 0 || m_removed == 0) return;
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        m_removed = 0;
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    uint64_t m_lastId = 0;
    size_t m_live = 0;
    size_t m_removed = 0;
    int m_depth = 0;
};

}  // namespace engine
