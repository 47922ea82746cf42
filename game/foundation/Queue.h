#pragma once
// First-in first-out queue on singly linked nodes. The pooled plain objects (actions, facts,
// world-state properties, touch events) keep their free lists in one, and spawning queues enemy
// kinds in one. One node is allocated per Enqueue and freed by Dequeue; main thread only.

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace game {

template <class T>
class Node {
public:
    Node(T value, Node<T>* next) : Next(next), Value(std::move(value)) {}

    Node<T>* Next;
    T Value;
};

namespace detail {
// The text of one queued value: its stream form, or its ToString() (also through a pointer).
template <class T>
std::string QueueValueText(const T& value) {
    if constexpr (requires(std::ostream& os) { os << value; } && !std::is_pointer_v<T>) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value->ToString(); }) {
        return value == nullptr ? std::string("null") : value->ToString();
    } else if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) return "null";
        std::ostringstream out;
        out << static_cast<const void*>(value);
        return out.str();
    } else {
        return "?";
    }
}
}  // namespace detail

template <class T>
class Queue {
public:
    Queue() = default;
    ~Queue() { Clear(); }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    Queue(Queue&& other) noexcept { Take(other); }
    Queue& operator=(Queue&& other) noexcept {
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }

    void Enqueue(T obj) {
        Node<T>* node = new Node<T>(std::move(obj), nullptr);
        if (m_count == 0) {
            m_head = node;
        } else {
            m_tail->Next = node;
        }
        m_tail = node;
        ++m_count;
    }

    // The oldest value, removed; the value-initialised T (0, null) when the queue is empty.
    T Dequeue() {
        if (m_count == 0) return T{};
        Node<T>* node = m_head;
        T value = std::move(node->Value);
        m_head = node->Next;
        delete node;
        if (--m_count == 0) m_tail = nullptr;
        return value;
    }

    // The oldest value, left in place; the value-initialised T when the queue is empty.
    T Peek() const { return m_count == 0 ? T{} : m_head->Value; }

    void Clear() {
        while (m_head != nullptr) {
            Node<T>* next = m_head->Next;
            delete m_head;
            m_head = next;
        }
        m_tail = nullptr;
        m_count = 0;
    }

    uint32_t Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // "(1, 2, 3)", oldest first; "()" when empty.
    std::string ToString() const {
        std::string text = "(";
        for (const Node<T>* cursor = m_head; cursor != nullptr; cursor = cursor->Next) {
            if (cursor != m_head) text += ", ";
            text += detail::QueueValueText(cursor->Value);
        }
        return text + ")";
    }

private:
    void Take(Queue& other) {
        m_count = std::exchange(other.m_count, 0);
        m_head = std::exchange(other.m_head, nullptr);
        m_tail = std::exchange(other.m_tail, nullptr);
    }

    uint32_t m_count = 0;
    Node<T>* m_head = nullptr;  // oldest
    Node<T>* m_tail = nullptr;  // newest; null when empty
};

}  // namespace game
