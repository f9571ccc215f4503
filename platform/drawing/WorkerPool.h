// WorkerPool: threads that live as long as the program and share out the chunks of a loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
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
    // Puts a pool of `threads` threads (0: the number Shared() starts with) in the program's
    // pool's place. Only while no loop runs on it: tests compare thread counts with it.
    static void SetSharedThreads(int threads);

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
    void RunLoop(int chunks, const std::function<void(int chunk)>& body,
                 const std::function<void()>* own);
    void HelperMain();
    // Runs chunks of the loop `generation` until none is left or another loop has begun.
    void RunChunks(std::uint32_t generation);
    void RunChunk(const std::function<void(int)>& body, int chunk);

    std::vector<std::thread> helpers_;

    // The running loop. A chunk is claimed by raising the low half of claim_ while its high half
    // still names the loop, so a helper that comes late for one loop can never take a chunk of
    // the next; the caller waits only until done_ reaches the number of chunks.
    std::atomic<std::uint64_t> claim_{0};
    std::atomic<const std::function<void(int)>*> body_{nullptr};
    std::atomic<int> chunks_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> failed_{false};
    std::mutex errorMutex_;
    std::exception_ptr error_;

    // Helpers sleep on generation_ until a new loop (or the end) is published.
    std::atomic<std::uint32_t> generation_{0};
    std::atomic<bool> stopping_{false};
    // Held by the thread whose loop runs on the helpers.
    std::mutex running_;
};

} // namespace platform
