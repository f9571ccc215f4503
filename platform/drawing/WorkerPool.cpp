// WorkerPool: threads that live as long as the program and share out the chunks of a loop.
#include "WorkerPool.h"

#include "VectorState.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// Set on the helpers and on a thread while its loop runs: a loop started there runs inline.
thread_local int insideLoop = 0;

} // namespace

int WorkerThreadCount(unsigned hardwareThreads, const char* limit) {
    const int machine = static_cast<int>(std::clamp(hardwareThreads, 1u, 1024u));
    if (limit == nullptr) return machine;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(limit, &end, 10);
    if (end == limit || errno != 0 || value < 1) return machine;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0') return machine;
    return static_cast<int>(std::min<long>(value, machine));
}

namespace {

int DefaultThreads() {
    return WorkerThreadCount(std::thread::hardware_concurrency(), std::getenv("ATOM_THREADS"));
}

// The program's pool; replaced only between loops, joined at the end of the program.
struct SharedPoolSlot {
    std::mutex change;
    std::unique_ptr<WorkerPool> owned;
    std::atomic<WorkerPool*> current{nullptr};
};

SharedPoolSlot& SharedSlot() {
    static SharedPoolSlot slot;
    return slot;
}

} // namespace

WorkerPool& WorkerPool::Shared() {
    SharedPoolSlot& slot = SharedSlot();
    if (WorkerPool* pool = slot.current.load(std::memory_order_acquire)) return *pool;
    const std::lock_guard lock(slot.change);
    if (!slot.owned) {
        slot.owned = std::make_unique<WorkerPool>(DefaultThreads());
        slot.current.store(slot.owned.get(), std::memory_order_release);
    }
    return *slot.owned;
}

void WorkerPool::SetSharedThreads(int threads) {
    SharedPoolSlot& slot = SharedSlot();
    auto pool = std::make_unique<WorkerPool>(threads > 0 ? threads : DefaultThreads());
    const std::lock_guard lock(slot.change);
    slot.current.store(pool.get(), std::memory_order_release);
    slot.owned.swap(pool);
}

WorkerPool::WorkerPool(int threads) {
    const int helpers = std::max(threads, 1) - 1;
    helpers_.reserve(static_cast<std::size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        helpers_.emplace_back([this] { HelperMain(); });
}

WorkerPool::~WorkerPool() {
    stopping_ = true;
    generation_.fetch_add(1);
    generation_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void WorkerPool::RunChunk(const std::function<void(int)>& body, int chunk) {
    if (failed_.load(std::memory_order_relaxed)) return;
    // A helper may have painted since its last chunk (bands of a copy to the screen).
    CleanVectorState();
    try {
        body(chunk);
    } catch (...) {
        const std::lock_guard lock(errorMutex_);
        if (!error_) error_ = std::current_exception();
        failed_ = true;
    }
}

void WorkerPool::RunChunks(std::uint32_t generation) {
    for (;;) {
        std::uint64_t claim = claim_.load(std::memory_order_acquire);
        std::uint32_t chunk;
        do {
            chunk = static_cast<std::uint32_t>(claim);
            if ((claim >> 32) != generation ||
                chunk >= static_cast<std::uint32_t>(chunks_.load(std::memory_order_acquire)))
                return;
        } while (!claim_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel,
                                               std::memory_order_acquire));
        // The loop cannot end before this chunk does, so its body and size stay as they are.
        const int chunks = chunks_.load(std::memory_order_relaxed);
        RunChunk(*body_.load(std::memory_order_relaxed), static_cast<int>(chunk));
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == chunks) done_.notify_all();
    }
}

void WorkerPool::HelperMain() {
    insideLoop = 1;
    std::uint32_t seen = 0;
    for (;;) {
        // Waiting on the generation itself: a new loop wakes every helper at once, and none has
        // to take a lock on the way out of its sleep.
        std::uint32_t generation;
        while ((generation = generation_.load(std::memory_order_acquire)) == seen &&
               !stopping_.load(std::memory_order_acquire))
            generation_.wait(seen, std::memory_order_acquire);
        if (stopping_.load(std::memory_order_acquire)) return;
        seen = generation;
        RunChunks(generation);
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
    chunks = std::max(chunks, 0);
    std::unique_lock running(running_, std::defer_lock);
    const bool parallel = (chunks > 1 || (own && chunks > 0)) && !helpers_.empty() &&
                          insideLoop == 0 && running.try_lock();
    ++insideLoop;
    std::exception_ptr ownError;
    const auto runOwn = [&] {
        if (!own) return;
        try {
            (*own)();
        } catch (...) {
            ownError = std::current_exception();
        }
    };
    if (!parallel) {
        // On this thread alone, with the same rules: after a failed chunk the rest are skipped.
        runOwn();
        std::exception_ptr error;
        for (int chunk = 0; chunk < chunks && !error; ++chunk) {
            try {
                body(chunk);
            } catch (...) {
                error = std::current_exception();
            }
        }
        --insideLoop;
        if (ownError) std::rethrow_exception(ownError);
        if (error) std::rethrow_exception(error);
        return;
    }

    // The last loop's chunks are closed before its size and body change: a helper that comes
    // late for it then finds another loop's name in claim_ and takes nothing.
    const std::uint64_t generation = generation_.load() + 1u;
    claim_.store(generation << 32 | 0xffffffffu, std::memory_order_seq_cst);
    error_ = nullptr;
    failed_ = false;
    done_.store(0, std::memory_order_relaxed);
    body_.store(&body, std::memory_order_relaxed);
    chunks_.store(chunks, std::memory_order_relaxed);
    claim_.store(generation << 32, std::memory_order_release);
    generation_.store(static_cast<std::uint32_t>(generation), std::memory_order_release);
    generation_.notify_all();
    runOwn();
    RunChunks(generation_.load());
    for (int done = done_.load(std::memory_order_acquire); done < chunks;
         done = done_.load(std::memory_order_acquire))
        done_.wait(done, std::memory_order_acquire);
    --insideLoop;
    if (ownError) std::rethrow_exception(ownError);
    if (error_) std::rethrow_exception(error_);
}

} // namespace platform
