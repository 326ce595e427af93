/*
 * Chooses the kernel from the processor's AVX2 support and an environment variable; nothing is
 * cached here, so each DefaultKernel call reads the variable again.
 */
#include "capture/gif/Kernel.h"

#include <cstdlib>
#include <cstring>

namespace capture {

bool Avx2Available() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();  // may run during static initialisation, before libgcc's own constructor
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

Kernel DefaultKernel() {
    const char* portable = std::getenv("PELORA_GIF_PORTABLE");
    // Unset, empty and "0" leave AVX2 allowed; other values, even "00" or "false", force the
    // portable code.
    const bool forced = portable != nullptr && portable[0] != '\0' && std::strcmp(portable, "0") != 0;
    return !forced && Avx2Available() ? Kernel::Avx2 : Kernel::Portable;
}

Kernel UsableKernel(Kernel wanted) {
    // Only Avx2 can be downgraded; Plain passes through unchanged.
    if (wanted == Kernel::Avx2) return Avx2Available() ? Kernel::Avx2 : Kernel::Portable;
    return wanted;
}

const char* KernelName(Kernel kernel) {
    switch (kernel) {
        case Kernel::Avx2:
            return "AVX2";
        case Kernel::Plain:
            return "plain";
        case Kernel::Portable:
            break;
    }
    return "portable";
}

}  // namespace capture
