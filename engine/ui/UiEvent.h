#pragma once
// The listeners of a UI event (a button's click, a slider's change): added at run time, removed
// one by one (by the token AddListener gave) or all at once, called in the order they were added.

#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    EventToken AddListener(std::function<void(Args...)> listener) { return m_event.Add(std::move(listener)); }
    bool RemoveListener(EventToken token) { return m_event.Remove(token); }
    void RemoveAllListeners() { m_event.Clear(); }
    void Invoke(Args... args) { m_event.Invoke(args...); }
    size_t ListenerCount() const { return m_event.Count(); }

private:
    Event<Args...> m_event;
};

}  // namespace engine
