/*
 * Sends the program's heap requests through two helpers that bump one shared atomic counter before
 * they touch malloc or posix_memalign. An AllocationCount keeps the counter's value at its
 * construction, and Report() subtracts it from the later value, so the object must be built after
 * setup and reported right after the timed loop. A second shared flag, set by the constructor and
 * cleared by Report(), decides whether an allocation also calls the breakpoint function. Under the
 * address sanitizer the helpers and operators drop out and the counter stays at zero.
 */
#include "CountingAllocator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// A place for a debugger's breakpoint (see the header).
extern "C" __attribute__((noinline)) void korvanth_bench_allocation_in_loop() { asm volatile(""); }

namespace {

// Constant-initialized, so allocations made by other files' static constructors already find a
// valid counter. Relaxed order is enough: the total must lose no increment, but it guards no other
// data.
std::atomic<uint64_t> g_allocations{0};
std::atomic<bool> g_breakInLoop{false};

#if !defined(__SANITIZE_ADDRESS__)
void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_breakInLoop.load(std::memory_order_relaxed)) korvanth_bench_allocation_in_loop();
    // malloc(0) may return null, which the loop below would take for exhausted memory, while
    // operator new must return a non-null pointer.
    if (size == 0) size = 1;
    // Each failure runs the installed new handler, which may free memory, and then tries again.
    // The loop ends with a block, with bad_alloc when no handler is installed, or with whatever
    // the handler throws.
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_breakInLoop.load(std::memory_order_relaxed)) korvanth_bench_allocation_in_loop();
    // posix_memalign refuses alignments below the size of a pointer: with 8-byte pointers a
    // request for 4 is raised to 8, while 64 stays 64.
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    if (size == 0) size = 1;
    for (;;) {
        void* p = nullptr;
        if (posix_memalign(&p, align, size) == 0) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}
#endif  // !__SANITIZE_ADDRESS__

}  // namespace

namespace bench {

uint64_t AllocationsSoFar() { return g_allocations.load(std::memory_order_relaxed); }

bool AllocationsCounted() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

double AllocationsPer(uint64_t made, int64_t steps) {
    // A negative figure can't be mistaken for a measured zero.
    if (!AllocationsCounted()) return -1.0;
    // 3000 allocations in 1000 steps give 3.0; a step count of zero is taken as 1 to avoid
    // dividing by zero.
    return static_cast<double>(made) / static_cast<double>(steps > 0 ? steps : 1);
}

AllocationCount::AllocationCount(benchmark::State& state) : m_state(state), m_start(AllocationsSoFar()) {
    const char* breakInLoop = std::getenv("KORVANTH_BENCH_ALLOC_BREAK");
    // Only the first character counts: "1" and "10" both switch the break on, "0" or an unset
    // variable leaves it off.
    g_breakInLoop.store(breakInLoop != nullptr && breakInLoop[0] == '1', std::memory_order_relaxed);
}

void AllocationCount::Report() const {
    g_breakInLoop.store(false, std::memory_order_relaxed);
    // Taken before the counters are touched, because inserting the named counter allocates too and
    // would otherwise be charged to the loop.
    const uint64_t made = AllocationsSoFar() - m_start;
    m_state.counters["allocs/iter"] = AllocationsPer(made, static_cast<int64_t>(m_state.iterations()));
}

}  // namespace bench

// ----- the replaced allocation functions (not in sanitizer builds) -----
#if !defined(__SANITIZE_ADDRESS__)

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Catches everything, since a new handler may throw as well and an exception leaving a
    // noexcept function would end the program.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

// free releases blocks from both malloc and posix_memalign, so every form of delete can ignore the
// size and alignment it is given. Releases are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

#endif  // !__SANITIZE_ADDRESS__
