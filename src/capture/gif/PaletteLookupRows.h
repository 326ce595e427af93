// Private to PaletteLookup*.cpp: the row loop both kernels share, with the kernel as a parameter. Everything
// here has internal linkage and calls no library function, so the copy compiled with -mavx2 is never used
// by code built without it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "capture/gif/PaletteLookup.h"

namespace capture {
namespace {

// `nearestKey(blocks, count, floor, r, g, b, start)` returns the smallest key of a cell's candidates for the
// colour: (distance above the cell's floor, at most 127) << 9 | the candidate's visiting rank.
template <typename NearestKey>
void MapColorsWith(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices,
                   NearestKey nearestKey) {
    constexpr int32_t shift = PaletteLookup::kCellShift;
    constexpr int32_t bits = PaletteLookup::kCellBits;
    PaletteLookup::Tables tables = lookup.WithCell(0);
    uint32_t previous = 0xFFFFFFFFu;  // no packed colour
    uint8_t index = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t rgb = colors[i];
        if (rgb != previous) {
            previous = rgb;
            const int32_t r = static_cast<int32_t>(rgb & 0xFF);
            const int32_t g = static_cast<int32_t>((rgb >> 8) & 0xFF);
            const int32_t b = static_cast<int32_t>((rgb >> 16) & 0xFF);
            const uint32_t cellIndex = static_cast<uint32_t>(r >> shift) |
                                       static_cast<uint32_t>(g >> shift) << bits |
                                       static_cast<uint32_t>(b >> shift) << (2 * bits);
            if (tables.Cells[cellIndex].BlockCount == 0) tables = lookup.WithCell(cellIndex);
            const PaletteLookup::Cell& cell = tables.Cells[cellIndex];
            const int32_t start = tables.Start[g];
            const uint16_t key =
                nearestKey(tables.Blocks + cell.FirstBlock, cell.BlockCount, cell.Floor, r, g, b, start);
            // Rank 2h is position start + h, rank 2h - 1 is start - h; worked out without a branch, since odd
            // and even ranks come in no predictable order.
            const int32_t rank = key & ((1 << PaletteLookup::kRankBits) - 1);
            const int32_t half = (rank + 1) >> 1;
            const int32_t below = -(rank & 1);  // -1 for odd ranks, else 0
            index = tables.IndexAt[start + ((half ^ below) - below)];
        }
        indices[i] = index;
    }
}

// True when no candidate from block `next` on can beat or equal the best key so far: a cell's blocks hold
// their candidates nearest first, so the walk over them stops there.
inline bool StopsBefore(uint16_t best, int32_t floor, const PaletteLookup::Block& next) {
    const int32_t above = best >> PaletteLookup::kRankBits;
    return above < PaletteLookup::kMostAboveFloor && floor + above < next.Nearest;
}

}  // namespace
}  // namespace capture
