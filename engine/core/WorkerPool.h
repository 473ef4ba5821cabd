// A few threads kept for the life of the process, for work split into independent pieces (the rows
// of a texture being rasterised): starting threads for each job costs more than a small job takes.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    // The process's pool: one thread per core beside the caller's, at most `kMaxWorkers`.
    static WorkerPool& Shared();

    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs fn(k) once for every k in [0, count) on the workers and the calling thread, and returns
    // when all have finished. Pieces are handed out in order to whoever is free. A call made while
    // the pool is busy with another (from another thread, or from inside fn) runs on its caller alone.
    // fn must not throw.
    void ParallelFor(int count, const std::function<void(int)>& fn);

    int workers() const { return int(threads_.size()); }

    static constexpr int kMaxWorkers = 7;

private:
    void Work();
    void RunPieces(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> threads_;
    std::atomic<bool> busy_{false};  // a job is in progress
    std::mutex m_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* fn_ = nullptr;
    int count_ = 0, next_ = 0, unfinished_ = 0;
    bool stop_ = false;
};

}  // namespace eng
