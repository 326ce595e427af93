#include "base/UsableCores.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace base {

int UsableCores() {
#if defined(__EMSCRIPTEN__)
    // In the page a thread that a worker starts waits for the page's main thread to hand it one, which a
    // main thread busy in a frame (or a player script) never does: the page's work keeps to the main thread
    // and the threads it starts itself.
    return 1;
#endif
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
#endif
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace base
