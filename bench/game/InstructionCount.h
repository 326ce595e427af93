// Instruction counts of a benchmark's timed loop under callgrind, a steadier figure than time on a shared
// machine: run with `valgrind --tool=callgrind --collect-atstart=no` and divide "Collected" by the
// iterations. Outside valgrind (or without its headers) this does nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PELORA_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define PELORA_TOGGLE_COLLECT() ((void)0)
#endif

namespace bench_game {

// Collects instructions while it lives.
struct CountInstructions {
    CountInstructions() { PELORA_TOGGLE_COLLECT(); }
    ~CountInstructions() { PELORA_TOGGLE_COLLECT(); }
    CountInstructions(const CountInstructions&) = delete;
    CountInstructions& operator=(const CountInstructions&) = delete;
};

}  // namespace bench_game
