// Movies for benchmarks and tests, each the recorder's kind of frame (RGBA, bottom row first):
// - the figure movie: flat colour areas with soft gradients and anti-aliased outlines over a gradient
//   background, the figure moving a little from frame to frame (a few thousand colours a frame);
// - the painted movie: smooth gradients with soft shading and shadows drifting across, as a painted or
//   photographed background gives (tens of thousands of colours a frame);
// - the noisy movie: the figure movie under per-pixel grain (about 100,000 colours a frame).
#pragma once

#include <cstdint>
#include <vector>

#include "capture/gif/GifFrame.h"

namespace synthetic {

// Frame `index` of the figure movie, `width` x `height`.
capture::GifFrame MakeFigureFrame(int32_t width, int32_t height, int32_t index);
std::vector<capture::GifFrame> MakeFigureMovie(int32_t width, int32_t height, int32_t count);

capture::GifFrame MakePaintedFrame(int32_t width, int32_t height, int32_t index);
std::vector<capture::GifFrame> MakePaintedMovie(int32_t width, int32_t height, int32_t count);

capture::GifFrame MakeNoisyFrame(int32_t width, int32_t height, int32_t index);
std::vector<capture::GifFrame> MakeNoisyMovie(int32_t width, int32_t height, int32_t count);

using FrameMaker = capture::GifFrame (*)(int32_t width, int32_t height, int32_t index);
std::vector<capture::GifFrame> MakeMovie(FrameMaker make, int32_t width, int32_t height, int32_t count);

// The number of distinct R, G, B colours in a frame.
int32_t CountColors(const capture::GifFrame& frame);

}  // namespace synthetic
