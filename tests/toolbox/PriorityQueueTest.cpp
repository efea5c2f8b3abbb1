/*
 * Checks that the queue hands out the lowest priority first and, among equals, the one enqueued
 * earliest. Small fixed cases come first, then a long random run against ListQueue, whose plain
 * scan defines the right order.
 */
#include "toolbox/PriorityQueue.hpp"

#include <gtest/gtest.h>

#include "platform/Random.hpp"
#include "toolbox/ReferenceAStar.hpp"

namespace furrow::Toolbox {
namespace {

TEST(PriorityQueueTest, LowestPriorityFirstAndEarliestAmongEquals) {
    PriorityQueue<int> queue;
    queue.Enqueue(1, 2.0f);
    queue.Enqueue(2, 1.0f);
    queue.Enqueue(3, 2.0f);
    queue.Enqueue(4, 1.0f);
    // As floats -0.0f and 0.0f are equal, so 5 and 6 tie and leave in insertion order. A heap
    // ordering by raw unsigned bits would put -0.0f after the positive priorities.
    queue.Enqueue(5, -0.0f);
    queue.Enqueue(6, 0.0f);
    EXPECT_EQ(queue.Count(), 6);
    std::vector<int> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue());
    EXPECT_EQ(order, (std::vector<int>{5, 6, 2, 4, 1, 3}));
}

TEST(PriorityQueueTest, EmptyQueueGivesTheDefault) {
    PriorityQueue<Cell> queue;
    EXPECT_EQ(queue.Dequeue(), Cell{});
    EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueueTest, ClearForgetsEntriesAndOrder) {
    PriorityQueue<int> queue;
    queue.Enqueue(1, 1.0f);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    queue.Enqueue(2, 1.0f);
    queue.Enqueue(3, 1.0f);
    EXPECT_EQ(queue.Dequeue(), 2);
}

// Interleaved enqueues and dequeues with few distinct priorities, so ties are everywhere.
TEST(PriorityQueueTest, SameOrderAsTheInsertionOrderedListScan) {
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        PriorityQueue<Cell> heap;
        Reference::ListQueue list;
        for (int op = 0; op < 300; ++op) {
            // Both counts are kept equal below, so checking the list alone keeps both from being
            // dequeued while empty.
            if (random.Range(0, 3) == 0 && list.Count() > 0) {
                ASSERT_EQ(heap.Dequeue(), list.Dequeue()) << "round " << round << " op " << op;
            } else {
                // The op number makes the cell unique within its round, so two swapped ties show
                // up as a mismatch.
                const Cell item{op, round, 0};
                const float priority = float(random.Range(0, 6)) * 0.5f;
                heap.Enqueue(item, priority);
                list.Enqueue(item, priority);
            }
            ASSERT_EQ(heap.Count(), list.Count());
        }
    }
}

}  // namespace
}  // namespace furrow::Toolbox
