// The worker pool: every piece runs once, on more than one thread, and calls made while it is busy
// (from inside a piece, or from another thread at once) finish instead of waiting on each other.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace {

using eng::WorkerPool;

TEST(Core_WorkerPool, EveryPieceRunsOnceAndTheWorkIsShared) {
    WorkerPool pool(3);
    for (int count : {0, 1, 2, 7, 500}) {
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        std::mutex m;
        std::set<std::thread::id> threads;
        pool.ParallelFor(count, [&](int k) {
            runs[size_t(k)]++;
            // Long enough pieces that the workers wake before the caller has taken them all.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::lock_guard lock(m);
            threads.insert(std::this_thread::get_id());
        });
        for (int k = 0; k < count; ++k) EXPECT_EQ(runs[size_t(k)], 1) << count << " pieces, piece " << k;
        if (count == 500) { EXPECT_GT(threads.size(), 1u) << count; }
    }
}

TEST(Core_WorkerPool, CallsWhileBusyRunOnTheirCaller) {
    WorkerPool pool(2);
    std::atomic<int> inner{0}, outer{0};
    auto nested = [&](int) {
        outer++;
        pool.ParallelFor(4, [&](int) { inner++; });  // from inside a piece
    };
    std::thread other([&] {
        for (int k = 0; k < 50; ++k) pool.ParallelFor(8, [&](int) { inner++; });
    });
    for (int k = 0; k < 50; ++k) pool.ParallelFor(6, nested);
    other.join();
    EXPECT_EQ(outer, 50 * 6);
    EXPECT_EQ(inner, 50 * 6 * 4 + 50 * 8);
}

TEST(Core_WorkerPool, APoolWithoutWorkersRunsOnTheCaller) {
    WorkerPool pool(0);
    std::vector<std::thread::id> ids;
    pool.ParallelFor(5, [&](int) { ids.push_back(std::this_thread::get_id()); });
    ASSERT_EQ(ids.size(), 5u);
    for (auto id : ids) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
