// Setting the calling thread's scheduling priority, as far as the platform permits it.
#pragma once

#include <string>

#include "capture/recorder/GIFSettings.h"

namespace capture {

// Returns an empty text when the priority was set, else why it was not (the thread then keeps its priority).
// Threads the caller starts afterwards inherit the priority.
std::string SetCurrentThreadPriority(ThreadPriority priority);

}  // namespace capture
