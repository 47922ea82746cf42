#pragma once
// A multicast event with removable handlers. Add() returns a token that Remove() takes back;
// handlers run in the order they were added. A handler added while the event is being raised is
// not called in that pass; one removed during the pass is not called after its removal.

#include <cstdint>
#include <functional>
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
        m_handlers.push_back({token.id, std::move(handler)});
        return token;
    }

    // False when the token is not (or no longer) registered.
    bool Remove(EventToken token) {
        for (auto& entry : m_handlers) {
            if (entry.id == token.id && entry.handler) {
                entry.handler = nullptr;
                ++m_removed;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        ++m_depth;
        const size_t count = m_handlers.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy: the handler may remove itself (and so reset the stored function) while it runs.
            if (m_handlers[i].handler) {
                Handler handler = m_handlers[i].handler;
                handler(args...);
            }
        }
        --m_depth;
        Compact();
    }

    void Clear() {
        for (auto& entry : m_handlers) entry.handler = nullptr;
        m_removed = m_handlers.size();
        Compact();
    }

    bool Empty() const { return Count() == 0; }
    size_t Count() const { return m_handlers.size() - m_removed; }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    void Compact() {
        if (m_depth > 0 || m_removed == 0) return;
        std::erase_if(m_handlers, [](const Entry& e) { return !e.handler; });
        m_removed = 0;
    }

    std::vector<Entry> m_handlers;
    uint64_t m_lastId = 0;
    size_t m_removed = 0;
    int m_depth = 0;
};

}  // namespace engine
