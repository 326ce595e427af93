// Private to PaletteLookup*.cpp: the row loop both kernels share, with the kernel as a parameter. Everything
// here has internal linkage and calls no library function (atomics are the compiler's own builtins), so the
// copy compiled with -mavx2 is never used by code built without it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "capture/gif/PaletteLookup.h"

namespace capture {
namespace {

constexpr uint32_t kShift = PaletteLookup::kCellShift;  // a channel's value: cell row << kShift | place
constexpr uint32_t kBits = PaletteLookup::kCellBits;
constexpr uint32_t kRows = (1u << kBits) - 1;
constexpr uint32_t kPlaces = (1u << kShift) - 1;

// The cell of a packed colour (its channels' rows) and its place in the cell (their low bits).
inline uint32_t CellOf(uint32_t rgb) {
    return (rgb >> kShift & kRows) | (rgb >> (8 + kShift - kBits) & kRows << kBits) |
           (rgb >> (16 + kShift - 2 * kBits) & kRows << (2 * kBits));
}
inline uint32_t PlaceOf(uint32_t rgb) {
    return (rgb & kPlaces) | (rgb >> (8 - kShift) & kPlaces << kShift) |
           (rgb >> (16 - 2 * kShift) & kPlaces << (2 * kShift));
}

// Where a cell keeps the answer for the colour at `place`.
inline uint8_t* Slot(const PaletteLookup::Tables& tables, const PaletteLookup::Cell& cell, uint32_t place) {
    return tables.Answers + (static_cast<size_t>(cell.Memo) << (3 * kShift)) + place;
}

// `classify(colors, n, cells, places)` fills the cell and place of n colours (at most 256);
// `nearestKey(blocks, count, floor, r, g, b, start)` returns the smallest key of a cell's candidates for the
// colour: (distance above the cell's floor, at most 127) << 9 | the candidate's visiting rank.
template <typename Classify, typename NearestKey>
void MapColorsWith(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices,
                   Classify classify, NearestKey nearestKey) {
    constexpr size_t kChunk = 256;
    uint32_t cellOf[kChunk];
    uint32_t placeOf[kChunk];
    constexpr uint16_t kUnknown = 0xFFFF;  // no index
    uint16_t known[kChunk];
    const PaletteLookup::Tables tables = lookup.GetTables();
    uint32_t previous = 0xFFFFFFFFu;  // no packed colour
    uint8_t index = 0;
    for (size_t at = 0; at < count; at += kChunk) {
        const size_t n = count - at < kChunk ? count - at : kChunk;
        const uint32_t* chunk = colors + at;
        classify(chunk, n, cellOf, placeOf);
        // The remembered answers of the whole chunk first: the loads don't wait for each other, so their
        // cache misses overlap instead of each stalling the loop below.
        for (size_t i = 0; i < n; ++i) {
            const PaletteLookup::Cell& cell = tables.Cells[cellOf[i]];
            known[i] = kUnknown;
            if (__atomic_load_n(&cell.BlockCount, __ATOMIC_ACQUIRE) != 0) {
                const uint8_t answer = __atomic_load_n(Slot(tables, cell, placeOf[i]), __ATOMIC_RELAXED);
                if (answer != cell.Unknown) known[i] = answer;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            const uint32_t rgb = chunk[i] & 0x00FFFFFFu;
            if (rgb == previous) {
                indices[at + i] = index;
                continue;
            }
            previous = rgb;
            uint16_t answer = known[i];
            if (answer == kUnknown) {
                const PaletteLookup::Cell& cell = tables.Cells[cellOf[i]];
                if (__atomic_load_n(&cell.BlockCount, __ATOMIC_ACQUIRE) == 0) lookup.WorkOutCell(cellOf[i]);
                // The same colour earlier in the chunk may have found it meanwhile.
                uint8_t* const slot = Slot(tables, cell, placeOf[i]);
                answer = __atomic_load_n(slot, __ATOMIC_RELAXED);
                if (answer == cell.Unknown) {
                    const int32_t r = static_cast<int32_t>(rgb & 0xFF);
                    const int32_t g = static_cast<int32_t>((rgb >> 8) & 0xFF);
                    const int32_t b = static_cast<int32_t>((rgb >> 16) & 0xFF);
                    const int32_t start = tables.Start[g];
                    const uint16_t key = nearestKey(tables.Blocks + cell.FirstBlock, cell.BlockCount,
                                                    cell.Floor, r, g, b, start);
                    // Rank 2h is position start + h, rank 2h - 1 is start - h; worked out without a branch,
                    // since odd and even ranks come in no predictable order.
                    const int32_t rank = key & ((1 << PaletteLookup::kRankBits) - 1);
                    const int32_t half = (rank + 1) >> 1;
                    const int32_t below = -(rank & 1);  // -1 for odd ranks, else 0
                    answer = tables.IndexAt[start + ((half ^ below) - below)];
                    __atomic_store_n(slot, static_cast<uint8_t>(answer), __ATOMIC_RELAXED);
                }
            }
            index = static_cast<uint8_t>(answer);
            indices[at + i] = index;
        }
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
