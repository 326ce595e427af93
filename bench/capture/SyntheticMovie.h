// A figure-like movie for benchmarks and tests: flat colour areas with soft gradients and anti-aliased
// outlines over a gradient background, the figure moving a little from frame to frame.
#pragma once

#include <cstdint>
#include <vector>

#include "capture/gif/GifFrame.h"

namespace synthetic {

// Frame `index` of the movie, `width` x `height`, RGBA bottom row first like the recorder's frames.
capture::GifFrame MakeFigureFrame(int32_t width, int32_t height, int32_t index);

std::vector<capture::GifFrame> MakeFigureMovie(int32_t width, int32_t height, int32_t count);

}  // namespace synthetic
