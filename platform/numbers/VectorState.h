// VectorState: a clean upper half of the vector registers at the entry of floating-point loops.
#pragma once

#include <optional>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>

#include <cstdint>
#endif

namespace platform {

// Code built for every x86-64 processor uses the old SSE encoding. On processors with AVX, SSE
// instructions run many times slower while the upper halves of the 256-bit registers still hold
// what AVX code left there (Qt's painting does), until a vzeroupper. Each hot loop calls
// CleanVectorState at its entry, on the thread that runs it: one vzeroupper where the processor
// has AVX (asked once), nothing elsewhere.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx")]] inline void ZeroUpperHalves() {
    _mm256_zeroupper();
}

inline bool ProcessorHasAvx() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

inline void CleanVectorState() {
    if (ProcessorHasAvx()) ZeroUpperHalves();
}

// Writes a 256-bit register, as AVX code that ends without a vzeroupper does: the state
// CleanVectorState has to mend, for tests and benchmarks.
inline void LeaveUpperHalvesDirty() {
    if (!ProcessorHasAvx()) return;
    static const float one = 1.0f;
    asm volatile("vbroadcastss %0, %%ymm15" : : "m"(one) : "xmm15");
}

// Whether the upper halves of this thread's vector registers may hold data (XINUSE bit 2, read
// with xgetbv 1), or nothing where the processor cannot tell.
inline std::optional<bool> UpperHalvesInUse() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!ProcessorHasAvx() || !__get_cpuid_count(0xd, 1, &eax, &ebx, &ecx, &edx) || (eax & 4u) == 0)
        return std::nullopt;
    std::uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & 4u) != 0;
}
#else
inline bool ProcessorHasAvx() {
    return false;
}

inline void CleanVectorState() {}

inline void LeaveUpperHalvesDirty() {}

inline std::optional<bool> UpperHalvesInUse() {
    return std::nullopt;
}
#endif

} // namespace platform
