// WorkerPool: threads that live as long as the program and share out the chunks of a loop.
#include "platform/WorkerPool.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <exception>

namespace platform {

namespace {

// Set on the helpers and on a thread while its loop runs: a loop started there runs inline.
thread_local int insideLoop = 0;

} // namespace

// State of one RunLoop call, kept on the caller's stack. Helpers reach it through loop_, so
// RunLoop may not return while the helper count is above zero.
struct WorkerPool::Loop {
    const std::function<void(int)>* body = nullptr;
    int chunks = 0;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr error;
    // Helpers inside Work; guarded by the pool's mutex.
    int helpers = 0;
};

int WorkerThreadCount(unsigned hardwareThreads, const char* limit) {
    // Clamped from below because hardware_concurrency() returns 0 when the number is unknown.
    const int machine = static_cast<int>(std::clamp(hardwareThreads, 1u, 1024u));
    if (limit == nullptr) return machine;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(limit, &end, 10);
    // No digits, overflow and values below 1 all set no limit. With 8 hardware threads, "4 " gives
    // 4, while "16", "0" and "4x" give 8.
    if (end == limit || errno != 0 || value < 1) return machine;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0') return machine;
    return static_cast<int>(std::min<long>(value, machine));
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(
        WorkerThreadCount(std::thread::hardware_concurrency(), std::getenv("ATOM_THREADS")));
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    // The caller is one of the threads: 4 makes three helpers, and 1 or less makes none, so loops
    // then run on the caller alone.
    const int helpers = std::max(threads, 1) - 1;
    helpers_.reserve(static_cast<std::size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        helpers_.emplace_back([this] { HelperMain(); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex so that a helper about to sleep, having just tested stopping_,
        // cannot miss the wake-up.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void WorkerPool::Work(Loop& loop) {
    for (;;) {
        // Each index goes to exactly one thread. Relaxed order is enough, as the pool's mutex
        // publishes the loop to helpers and their results to the caller.
        const int chunk = loop.next.fetch_add(1, std::memory_order_relaxed);
        if (chunk >= loop.chunks) return;
        // After a failure the remaining indices are drawn without running the body, until the
        // counter reaches the end.
        if (loop.failed.load(std::memory_order_relaxed)) continue;
        try {
            (*loop.body)(chunk);
        } catch (...) {
            const std::lock_guard lock(loop.errorMutex);
            if (!loop.error) loop.error = std::current_exception();
            loop.failed = true;
        }
    }
}

void WorkerPool::HelperMain() {
    insideLoop = 1;
    std::uint64_t seen = 0;
    for (;;) {
        Loop* loop = nullptr;
        {
            std::unique_lock lock(mutex_);
            // The generation tells a new loop from the one this helper has already worked on,
            // which may still be in loop_.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            // A helper that wakes after its loop has ended finds no loop and waits again.
            loop = loop_;
            if (loop == nullptr) continue;
            // Counted under the same lock that read loop_, so RunLoop cannot miss a helper that
            // holds the loop.
            ++loop->helpers;
        }
        Work(*loop);
        {
            const std::lock_guard lock(mutex_);
            if (--loop->helpers == 0) helpersDone_.notify_all();
        }
    }
}

void WorkerPool::Run(int chunks, const std::function<void(int chunk)>& body) {
    RunLoop(chunks, body, nullptr);
}

void WorkerPool::RunAlongside(int chunks, const std::function<void(int chunk)>& body,
                              const std::function<void()>& own) {
    RunLoop(chunks, body, &own);
}

void WorkerPool::RunLoop(int chunks, const std::function<void(int chunk)>& body,
                         const std::function<void()>* own) {
    if (chunks <= 0 && own == nullptr) return;
    Loop loop;
    loop.body = &body;
    loop.chunks = std::max(chunks, 0);
    std::unique_lock running(running_, std::defer_lock);
    // try_lock comes last: a thread already inside a loop may hold running_, and trying it again
    // would be undefined. A single chunk is shared only when there is own work beside it.
    const bool parallel = (chunks > 1 || (own && chunks > 0)) && !helpers_.empty() &&
                          insideLoop == 0 && running.try_lock();
    if (parallel) {
        {
            const std::lock_guard lock(mutex_);
            loop_ = &loop;
            ++generation_;
        }
        wake_.notify_all();
    }
    ++insideLoop;
    std::exception_ptr ownError;
    if (own) {
        try {
            (*own)();
        } catch (...) {
            // Held back because helpers may still be using the loop; the chunks run on regardless.
            ownError = std::current_exception();
        }
    }
    Work(loop);
    --insideLoop;
    if (parallel) {
        std::unique_lock lock(mutex_);
        // Cleared before waiting, since the wait releases the mutex and a late helper could
        // otherwise join a loop about to go out of scope.
        loop_ = nullptr;
        helpersDone_.wait(lock, [&] { return loop.helpers == 0; });
    }
    // When both failed, the exception from `own` wins. No helper is left, so the error needs no
    // lock here.
    if (ownError) std::rethrow_exception(ownError);
    if (loop.error) std::rethrow_exception(loop.error);
}

} // namespace platform
