// One captured picture as the GIF encoder takes it: RGBA pixels, bottom row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace capture {

struct GifFrame {
    int32_t Width = 0;   // pixels per row
    int32_t Height = 0;  // number of rows
    // Width x Height pixels of 4 bytes (R, G, B, A). Row 0 is the bottom of the picture; left to right in a
    // row.
    std::vector<uint8_t> Data;

    // True when the size is positive and Data holds exactly Width x Height pixels.
    bool IsWellFormed() const {
        return Width > 0 && Height > 0 &&
               Data.size() == static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
    }
};

}  // namespace capture
