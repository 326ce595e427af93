// The number of processor cores this process may run on: what "one worker per core" means.
#pragma once

namespace base {

// Cores in the process's affinity mask (taskset, cgroup cpusets), at least 1; the machine's core count where
// the mask cannot be read. A pool sized by the machine's cores on a process pinned to one core only makes
// its workers wait for each other.
int UsableCores();

}  // namespace base
