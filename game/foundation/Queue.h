#pragma once
// First-in first-out queue on singly linked nodes. The pooled plain objects (actions, facts,
// world-state properties, touch events) keep their free lists in one, and spawning queues enemy
// kinds in one. A dequeued node's storage is kept on the queue's own free list and reused by the
// next Enqueue, so a queue that has held N values makes no allocation until it holds more than N;
// the storage is freed with the queue. Main thread only.

#include <cstdint>
#include <memory>
#include <new>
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
    ~Queue() {
        Clear();
        ReleaseSpare();
    }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    Queue(Queue&& other) noexcept { Take(other); }
    Queue& operator=(Queue&& other) noexcept {
        if (this != &other) {
            Clear();
            ReleaseSpare();
            Take(other);
        }
        return *this;
    }

    void Enqueue(T obj) {
        Node<T>* node = MakeNode(std::move(obj));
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
        FreeNode(node);
        if (--m_count == 0) m_tail = nullptr;
        return value;
    }

    // The oldest value, left in place; the value-initialised T when the queue is empty.
    T Peek() const { return m_count == 0 ? T{} : m_head->Value; }

    // Drops every value; the nodes' storage stays for reuse.
    void Clear() {
        while (m_head != nullptr) {
            Node<T>* next = m_head->Next;
            FreeNode(m_head);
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
    // The storage of a node not in use: a link to the next spare one, where the node was.
    struct Spare {
        Spare* next;
    };
    static_assert(sizeof(Spare) <= sizeof(Node<T>) && alignof(Spare) <= alignof(Node<T>));
    using NodeAllocator = std::allocator<Node<T>>;

    Node<T>* MakeNode(T&& value) {
        void* storage = nullptr;
        if (m_spare != nullptr) {
            Spare* spare = m_spare;
            m_spare = spare->next;
            spare->~Spare();
            storage = spare;
        } else {
            storage = NodeAllocator().allocate(1);
        }
        try {
            return ::new (storage) Node<T>(std::move(value), nullptr);
        } catch (...) {
            m_spare = ::new (storage) Spare{m_spare};
            throw;
        }
    }
    void FreeNode(Node<T>* node) {
        node->~Node<T>();
        m_spare = ::new (static_cast<void*>(node)) Spare{m_spare};
    }
    void ReleaseSpare() {
        while (m_spare != nullptr) {
            Spare* next = m_spare->next;
            m_spare->~Spare();
            NodeAllocator().deallocate(reinterpret_cast<Node<T>*>(m_spare), 1);
            m_spare = next;
        }
    }
    void Take(Queue& other) {
        m_count = std::exchange(other.m_count, 0);
        m_head = std::exchange(other.m_head, nullptr);
        m_tail = std::exchange(other.m_tail, nullptr);
        m_spare = std::exchange(other.m_spare, nullptr);
    }

    uint32_t m_count = 0;
    Node<T>* m_head = nullptr;  // oldest
    Node<T>* m_tail = nullptr;  // newest; null when empty
    Spare* m_spare = nullptr;   // storage of dequeued nodes, for the next Enqueue
};

}  // namespace game
