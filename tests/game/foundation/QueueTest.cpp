#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/foundation/Queue.h"

namespace {

TEST(QueueTest, IntegersComeOutInOrderThenZero) {
    game::Queue<int> queue;
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.ToString(), "()");
    for (int v : {1, 2, 3}) queue.Enqueue(v);
    EXPECT_EQ(queue.Count(), 3u);
    EXPECT_EQ(queue.ToString(), "(1, 2, 3)");
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(queue.Count(), 3u);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_EQ(queue.Dequeue(), 3);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_EQ(queue.Peek(), 0);
    EXPECT_EQ(queue.Count(), 0u);
}

TEST(QueueTest, EmptiedQueueStartsAfreshAndClearForgetsEverything) {
    game::Queue<std::string> queue;
    queue.Enqueue("a");
    EXPECT_EQ(queue.Dequeue(), "a");
    queue.Enqueue("b");
    queue.Enqueue("c");
    EXPECT_EQ(queue.ToString(), "(b, c)");
    EXPECT_EQ(queue.Dequeue(), "b");
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Dequeue(), "");
    queue.Enqueue("d");
    EXPECT_EQ(queue.Peek(), "d");
    EXPECT_EQ(queue.Count(), 1u);
}

struct Pooled {
    int id = 0;
    std::string ToString() const { return "#" + std::to_string(id); }
};

TEST(QueueTest, PointerQueueGivesNullWhenEmptyAndNamesValuesByTheirText) {
    Pooled a{1}, b{2};
    game::Queue<Pooled*> queue;
    EXPECT_EQ(queue.Dequeue(), nullptr);
    queue.Enqueue(&a);
    queue.Enqueue(&b);
    EXPECT_EQ(queue.ToString(), "(#1, #2)");

    game::Queue<Pooled*> moved = std::move(queue);
    EXPECT_EQ(moved.Count(), 2u);
    EXPECT_EQ(moved.Dequeue(), &a);
    EXPECT_EQ(moved.Dequeue(), &b);
}

TEST(QueueTest, ManyNodesAreFreedWithoutDeepRecursion) {
    game::Queue<std::unique_ptr<int>> queue;
    for (int i = 0; i < 200000; ++i) queue.Enqueue(std::make_unique<int>(i));
    EXPECT_EQ(*queue.Dequeue(), 0);
    EXPECT_EQ(queue.Count(), 199999u);
}

}  // namespace

namespace {

// Counts the live values, to see that a dequeued or cleared value is gone at once, whatever the
// queue keeps of its nodes for reuse.
struct Tracked {
    explicit Tracked(int v = 0) : value(v) { ++live; }
    Tracked(const Tracked& other) : value(other.value) { ++live; }
    Tracked(Tracked&& other) noexcept : value(other.value) { ++live; }
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) noexcept = default;
    ~Tracked() { --live; }
    int value;
    static int live;
};
int Tracked::live = 0;

TEST(QueueTest, ReusedNodesHoldNoValueAndKeepTheOrder) {
    {
        game::Queue<Tracked> queue;
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 5; ++i) queue.Enqueue(Tracked(round * 10 + i));
            EXPECT_EQ(Tracked::live, 5);
            EXPECT_EQ(queue.Dequeue().value, round * 10);
            EXPECT_EQ(queue.Dequeue().value, round * 10 + 1);
            EXPECT_EQ(Tracked::live, 3);
            queue.Enqueue(Tracked(99));
            EXPECT_EQ(queue.Peek().value, round * 10 + 2);
            EXPECT_EQ(queue.Count(), 4u);
            queue.Clear();
            EXPECT_EQ(Tracked::live, 0);
            EXPECT_TRUE(queue.IsEmpty());
        }
        queue.Enqueue(Tracked(7));
        game::Queue<Tracked> moved = std::move(queue);
        moved.Enqueue(Tracked(8));
        EXPECT_EQ(moved.ToString(), "(?, ?)");
        EXPECT_EQ(moved.Dequeue().value, 7);
        queue = std::move(moved);
        EXPECT_EQ(queue.Dequeue().value, 8);
        queue.Enqueue(Tracked(9));
    }
    EXPECT_EQ(Tracked::live, 0);
}

}  // namespace
