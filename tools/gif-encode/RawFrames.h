// Reading raw RGBA pictures (8 bits a channel, bottom row first, no header) for gif-encode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "capture/gif/GifFrame.h"

namespace gif_encode {

// Reads `path` as one width x height RGBA picture. On failure returns false and sets `error`.
bool ReadRawImage(const std::string& path, int32_t width, int32_t height, capture::GifFrame& image,
                  std::string& error);

// The frame file names of a folder: frame000.rgba, frame001.rgba, ...
std::string FrameFileName(int32_t index);

// The number of frames present from frame000.rgba on, without a gap.
int32_t CountFrames(const std::string& folder);

// The lowest frame number at or above `from` whose file is in the folder (frame files beyond a gap), or -1.
int32_t FirstFrameFrom(const std::string& folder, int32_t from);

}  // namespace gif_encode
