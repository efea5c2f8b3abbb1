/*
 * Runs BucketQueue beside a plain list queue and checks that both give out entries in the same
 * order, ties included. Entries are numbered as they are pushed, and the list carries that number
 * in a cell's x so the two can be compared.
 */
#include "toolbox/BucketQueue.hpp"

#include <gtest/gtest.h>

#include "platform/Random.hpp"
#include "toolbox/ReferenceAStar.hpp"

namespace furrow::Toolbox {
namespace {

// How the next priority is drawn from the last one taken out.
enum class Drift { Climbing, Scattered, Plateau, Huge };

float NextPriority(Random& random, Drift drift, float last) {
    switch (drift) {
        case Drift::Climbing:
            return std::max(0.0f, last + random.Range(-0.01f, 3.0f));  // A*-like, some below
        case Drift::Scattered:
            return random.Range(0.0f, 200.0f);
        case Drift::Plateau:
            return float(random.Range(0, 4)) * BucketQueue::kBucketWidth;  // ties and edges
        case Drift::Huge:
            // About one draw in three lands near the top of float's range, far above the others.
            return random.Range(0, 3) == 0 ? 3.0e38f : random.Range(0.0f, 1.0e7f);
    }
    return 0;
}

class BucketQueueOrder : public testing::TestWithParam<Drift> {};

// The queue must give out entries in the same order as the insertion-ordered list scan.
TEST_P(BucketQueueOrder, SameOrderAsTheListScan) {
    Random random(uint64_t(GetParam()) + 5);
    BucketQueue queue;
    for (int round = 0; round < 60; ++round) {
        Reference::ListQueue list;
        const float first = random.Range(0.0f, 50.0f);
        // One queue serves all 60 rounds, so Clear has to make it ready again for a new first
        // priority.
        queue.Clear(first);
        float last = first;
        uint32_t number = 0;
        for (int op = 0; op < 2000; ++op) {
            // Two operations in five take an entry out, so about 400 of 2000 are left over and
            // drained after the loop.
            if (random.Range(0, 5) < 2 && list.Count() > 0) {
                const Cell expected = list.Dequeue();
                ASSERT_EQ(queue.Pop(), uint64_t(expected.x)) << "round " << round << " op " << op;
            } else {
                const float priority = NextPriority(random, GetParam(), last);
                queue.Push(priority, number);
                last = priority;
                list.Enqueue({int32_t(number), 0, 0}, priority);
                ++number;
            }
            ASSERT_EQ(queue.Empty(), list.Count() == 0);
        }
        while (list.Count() > 0) ASSERT_EQ(queue.Pop(), uint64_t(list.Dequeue().x));
        EXPECT_TRUE(queue.Empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BucketQueueTest, BucketQueueOrder,
                         testing::Values(Drift::Climbing, Drift::Scattered, Drift::Plateau, Drift::Huge));

TEST(BucketQueueTest, ClearForgetsWaitingEntries) {
    BucketQueue queue;
    queue.Clear(0);
    queue.Push(10, 0);
    queue.Push(0.1f, 1);
    EXPECT_EQ(queue.Pop(), 1u);
    queue.Clear(0);
    EXPECT_TRUE(queue.Empty());
    queue.Push(5, 7);
    EXPECT_EQ(queue.Pop(), 7u);
    // An old entry that Clear had only hidden would come out after 7, at priority 10, and show up
    // here.
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace furrow::Toolbox
