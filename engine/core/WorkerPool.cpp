// The shared worker pool: threads sleep on a condition variable between jobs and take pieces of
// the current job in order until none are left; the caller takes pieces too and then waits for
// the pieces still running.
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace eng {

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kMaxWorkers));
    return pool;
}

WorkerPool::WorkerPool(int workers) {
    for (int k = 0; k < workers; ++k) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::ParallelFor(int count, const std::function<void(int)>& fn) {
    if (count <= 0) return;
    bool idle = false;
    if (count == 1 || threads_.empty() || !busy_.compare_exchange_strong(idle, true)) {
        for (int k = 0; k < count; ++k) fn(k);
        return;
    }
    std::unique_lock lock(m_);
    fn_ = &fn;
    count_ = count;
    next_ = 0;
    unfinished_ = count;
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    RunPieces(lock);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    fn_ = nullptr;
    lock.unlock();
    busy_ = false;
}

void WorkerPool::RunPieces(std::unique_lock<std::mutex>& lock) {
    while (fn_ && next_ < count_) {
        const int k = next_++;
        const std::function<void(int)>& fn = *fn_;
        lock.unlock();
        fn(k);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_all();
    }
}

void WorkerPool::Work() {
    std::unique_lock lock(m_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (fn_ && next_ < count_); });
        if (stop_) return;
        RunPieces(lock);
    }
}

}  // namespace eng
