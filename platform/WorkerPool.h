// WorkerPool: threads that live as long as the program and share out the chunks of a loop.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Threads a loop may use, the calling thread included: the machine's hardware threads (at least
// 1), limited by `limit` (the text of the environment variable ATOM_THREADS) when that is a whole
// number from 1 up. Any other text, or none, sets no limit.
int WorkerThreadCount(unsigned hardwareThreads, const char* limit);

class WorkerPool {
public:
    // The program's pool, started on first use with
    // WorkerThreadCount(std::thread::hardware_concurrency(), getenv("ATOM_THREADS")) threads.
    static WorkerPool& Shared();

    // A pool of `threads` threads in all: the caller of Run and threads - 1 helpers.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Runs body(chunk) once for every chunk 0 .. chunks-1 and returns when all have run. The
    // calling thread works along with the helpers; chunks are handed out in increasing order to
    // whichever thread is free, so uneven chunks even out. A call made inside a body, or while
    // another thread's loop runs on this pool, runs all its chunks on the calling thread. When a
    // body throws, the chunks not yet started are skipped and the first exception is rethrown
    // here once every running chunk has ended.
    void Run(int chunks, const std::function<void(int chunk)>& body);
    // The same, but the calling thread first runs `own` while the helpers start on the chunks; it
    // takes over the chunks left when `own` returns. An exception from `own` is rethrown once
    // every started chunk has ended.
    void RunAlongside(int chunks, const std::function<void(int chunk)>& body,
                      const std::function<void()>& own);

private:
    struct Loop;

    void RunLoop(int chunks, const std::function<void(int chunk)>& body,
                 const std::function<void()>* own);
    void HelperMain();
    static void Work(Loop& loop);

    std::vector<std::thread> helpers_;
    // Guards loop_, generation_ and the helper count of the loop; stopping_ is set under it too.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable helpersDone_;
    Loop* loop_ = nullptr;
    std::uint64_t generation_ = 0;
    std::atomic<bool> stopping_{false};
    // Held by the thread whose loop runs on the helpers.
    std::mutex running_;
};

} // namespace platform
