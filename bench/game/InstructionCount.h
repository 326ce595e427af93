// Instruction counts of a benchmark's timed loop under callgrind, a steadier figure than time on a shared
// machine. Run with `valgrind --tool=callgrind --collect-atstart=no`: each timed loop is written as its own
// part (callgrind.out.<pid>.<n>) whose "desc: Trigger" line names its iterations; its "totals:" divided by
// them is the count per iteration. Outside valgrind (or without its headers) this does nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PELORA_CALLGRIND 1
#endif

namespace bench_game {

// Collects instructions while it lives, then writes them out under the loop's name and iterations.
class CountInstructions {
public:
    explicit CountInstructions(const benchmark::State& state) : state_(state) {
#ifdef PELORA_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }
    ~CountInstructions() {
#ifdef PELORA_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
        const std::string name = "iterations=" + std::to_string(state_.iterations());
        CALLGRIND_DUMP_STATS_AT(name.c_str());
#endif
    }
    CountInstructions(const CountInstructions&) = delete;
    CountInstructions& operator=(const CountInstructions&) = delete;

private:
    const benchmark::State& state_;
};

}  // namespace bench_game
