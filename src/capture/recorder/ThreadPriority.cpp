#include "capture/recorder/ThreadPriority.h"

#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace capture {

#if defined(__linux__)
namespace {

int NiceFor(ThreadPriority priority) {
    switch (priority) {
        case ThreadPriority::Lowest:
            return 19;
        case ThreadPriority::BelowNormal:
            return 10;
        case ThreadPriority::Normal:
            return 0;
        case ThreadPriority::AboveNormal:
            return -10;
        case ThreadPriority::Highest:
            return -20;
    }
    return 0;
}

}  // namespace

// Linux keeps a nice value per thread, so setpriority on the thread id changes this thread only. The
// real-time policies (pthread_setschedparam with SCHED_FIFO or SCHED_RR) are not used: the encoder spreads
// over every core, and real-time threads on all of them would starve the main thread while the game keeps
// drawing.
std::string SetCurrentThreadPriority(ThreadPriority priority) {
    const int wanted = NiceFor(priority);
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, tid);
    if (errno != 0) return std::string("cannot read the thread priority: ") + std::strerror(errno);
    if (current == wanted) return {};
    if (setpriority(PRIO_PROCESS, tid, wanted) == 0) return {};
    const int error = errno;
    if (wanted < current) {
        // Not permitted to go as high as asked: take the highest that RLIMIT_NICE allows, if above the
        // current.
        rlimit limit{};
        if (getrlimit(RLIMIT_NICE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
            const int allowed = 20 - static_cast<int>(limit.rlim_cur);
            if (allowed > wanted && allowed < current && setpriority(PRIO_PROCESS, tid, allowed) == 0)
                return "raised only to nice " + std::to_string(allowed) + " (" + std::strerror(error) + ")";
        }
    }
    return "nice " + std::to_string(wanted) + " not permitted: " + std::strerror(error);
}
#else
std::string SetCurrentThreadPriority(ThreadPriority) {
    return "thread priorities are not supported on this platform";
}
#endif

}  // namespace capture
