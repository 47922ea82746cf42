#pragma once
// A counting replacement of the global allocation functions, for the benchmarks: every operator
// new (all forms) adds one to a process-wide count. A frame benchmark reads the count around its
// timed loop and reports allocations per iteration, the figure the "no allocation per frame in
// steady state" goal is checked against.
//
//   const bench::AllocationCount count(state);   // before the loop
//   for (auto _ : state) runtime.Step(kFrame);
//   count.Report();                              // "allocs/iter" in the benchmark's counters
//
// To find where a loop allocates: run with KORVANTH_BENCH_ALLOC_BREAK=1 under a debugger with a
// breakpoint on korvanth_bench_allocation_in_loop, which every allocation between an
// AllocationCount and its Report() calls.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Allocations made so far by this process (every thread).
uint64_t AllocationsSoFar();

// False in sanitizer builds, which keep the sanitizer's own allocator (it pairs every allocation
// with its release and would report the replacements as mismatched): nothing is counted there.
bool AllocationsCounted();

// Allocations per step, for a benchmark's counters; -1 where allocations are not counted.
double AllocationsPer(uint64_t made, int64_t steps);

// Reads the count when made; Report() sets the benchmark's "allocs/iter" counter (allocations
// between the two, divided by the iterations run).
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state);
    void Report() const;

private:
    benchmark::State& m_state;
    uint64_t m_start;
};

}  // namespace bench
