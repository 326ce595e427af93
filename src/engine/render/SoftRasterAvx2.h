// Private to render/: the compositor's eight-pixel rows for processors with AVX2.
#pragma once

#include <cstdint>

#include "engine/render/SoftRaster.h"

namespace engine {

// Source-over of one row. Straight: base is the source pixel of destination pixel 0; Mirrored: base is the
// rightmost source pixel, read backwards; Gathered: base is the source row, cols the column of each pixel.
// tint, when given, holds the alpha, red, green and blue factors (0..255) applied to each source pixel.
void OverRowAvx2(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
                 const uint32_t* tint);

}  // namespace engine
