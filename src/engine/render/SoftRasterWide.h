// Private to render/: the wide rows this build's processor offers, for the compositor's dispatch. On x86 they
// are the AVX2 rows, used where the processor has AVX2; in the browser the WebAssembly SIMD rows, which
// every browser that runs the build has (it is compiled with them); elsewhere none.
#pragma once

#include "engine/render/SoftRasterAvx2.h"
#include "engine/render/SoftRasterSimd128.h"

namespace engine {

inline bool WideRowsSupported() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();  // may run during static initialisation, before libgcc's own constructor
    return __builtin_cpu_supports("avx2") != 0;
#elif defined(__wasm_simd128__)
    return true;
#else
    return false;
#endif
}

inline void OverRowWide(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
                        const uint32_t* tint) {
#if defined(__wasm_simd128__)
    OverRowSimd128(kind, base, cols, drow, n, tint);
#else
    OverRowAvx2(kind, base, cols, drow, n, tint);
#endif
}

}  // namespace engine
