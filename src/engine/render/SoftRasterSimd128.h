// Private to render/: the compositor's four-pixel rows in WebAssembly SIMD, for the browser build.
#pragma once

#include <cstdint>

#include "engine/render/SoftRaster.h"

namespace engine {

// Source-over of one row, as OverRowAvx2 (same arguments, identical pictures).
void OverRowSimd128(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
                    const uint32_t* tint);

}  // namespace engine
