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

// Where the cell of memo number `memo` keeps the answer for the colour at `place`.
inline uint8_t* Slot(const PaletteLookup::Tables& tables, uint32_t memo, uint32_t place) {
    return tables.Answers + (static_cast<size_t>(memo) << (3 * kShift)) + place;
}

// Sets bit i of `bits` (256 bits) when flags[i] is 1 (each of the 256 flags is 0 or 1): eight flags to eight
// bits at a time, the multiplication gathering each byte's low bit into the top byte.
inline void FlagsToBits(const uint8_t* flags, uint64_t* bits) {
    for (size_t w = 0; w < 4; ++w) {
        uint64_t word = 0;
        for (size_t b = 0; b < 8; ++b) {
            uint64_t bytes;
            __builtin_memcpy(&bytes, flags + 64 * w + 8 * b, sizeof bytes);
            word |= ((bytes * 0x0102040810204080u) >> 56) << (8 * b);
        }
        bits[w] = word;
    }
}

// Sets bit i of `starts` (256 bits) when colour i differs from the one before it (colour i - 1, or `before`
// for the first), top bytes ignored: the pixels that start a run of one colour.
inline void MarkRunStarts(const uint32_t* chunk, size_t n, uint32_t before, uint64_t* starts) {
    // One byte 0 or 1 per colour first, in a loop compilers vectorise; then the bytes to bits.
    uint8_t changed[256] = {};
    changed[0] = ((chunk[0] ^ before) & 0x00FFFFFFu) != 0 ? 1 : 0;
    for (size_t i = 1; i < n; ++i) changed[i] = ((chunk[i] ^ chunk[i - 1]) & 0x00FFFFFFu) != 0 ? 1 : 0;
    FlagsToBits(changed, starts);
}

// What the vector kernels' Classify leaves past its last whole step: colours [from, n) one at a time, with
// their cells, places and run starts (the bits in `starts` must already be cleared).
inline void ClassifyRest(const uint32_t* chunk, size_t from, size_t n, uint32_t before, uint32_t* cells,
                         uint32_t* places, uint64_t* starts) {
    for (size_t i = from; i < n; ++i) {
        cells[i] = CellOf(chunk[i]);
        places[i] = PlaceOf(chunk[i]);
        const uint32_t earlier = i == 0 ? before : chunk[i - 1];
        starts[i / 64] |= static_cast<uint64_t>(((chunk[i] ^ earlier) & 0x00FFFFFFu) != 0 ? 1 : 0)
                          << (i % 64);
    }
}

// True when more than half the chunk's pixels start a run (grain): then every pixel is taken.
inline bool MostlyRunStarts(const uint64_t* starts, size_t n) {
    size_t runs = 0;
    for (size_t w = 0; w < 4; ++w) runs += static_cast<size_t>(__builtin_popcountll(starts[w]));
    return 2 * runs > n;
}

inline void Fill(uint8_t* out, size_t from, size_t to, uint8_t index) {
    for (size_t i = from; i < to; ++i) out[i] = index;
}

// The positions 0..255, for chunks where nearly every pixel starts a run.
struct EveryPosition {
    uint16_t At[256];
    constexpr EveryPosition() : At() {
        for (int i = 0; i < 256; ++i) At[i] = static_cast<uint16_t>(i);
    }
};
constexpr EveryPosition kEveryPosition{};

// `classify(colors, n, before, cells, places, starts)` marks where runs of one colour start (MarkRunStarts)
// among n colours (at most 256) and fills the cell and place of every run start, or of every colour when
// MostlyRunStarts; `nearestKey(blocks, count, floor, r, g, b,
// start)` returns the smallest key of a cell's candidates for the colour: (distance above the cell's floor,
// at most 127) << 9 | the candidate's visiting rank.
template <typename Classify, typename NearestKey>
void MapColorsWith(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices,
                   Classify classify, NearestKey nearestKey) {
    constexpr size_t kChunk = 256;
    uint32_t cellOf[kChunk];
    uint32_t placeOf[kChunk];
    uint64_t starts[kChunk / 64];
    uint16_t runAt[kChunk];       // where the chunk's runs start
    uint8_t answerAt[kChunk];     // by pixel: the index found, once known
    uint8_t unknownFlag[kChunk];  // by pixel: 1 while its answer is not known (0 past the chunk's end)
    uint16_t unknownAt[kChunk];   // where the runs are whose answer is not remembered
    const PaletteLookup::Tables tables = lookup.GetTables();
    uint32_t previous = 0xFFFFFFFFu;  // no packed colour
    uint8_t index = 0;
    for (size_t at = 0; at < count; at += kChunk) {
        const size_t n = count - at < kChunk ? count - at : kChunk;
        const uint32_t* chunk = colors + at;
        uint8_t* out = indices + at;
        // Flat pictures are mostly runs of one colour: only the pixel that starts a run needs an answer.
        classify(chunk, n, previous, cellOf, placeOf, starts);
        previous = chunk[n - 1];
        // Where runs start. Where nearly every pixel starts one (grain), every pixel is simply taken (one
        // that repeats the colour before finds the same answer); that costs less than picking them out.
        size_t runs = n;
        const uint16_t* where = kEveryPosition.At;
        if (!MostlyRunStarts(starts, n)) {
            runs = 0;
            where = runAt;
            for (size_t w = 0; w < 4; ++w)
                for (uint64_t bits = starts[w]; bits != 0; bits &= bits - 1)
                    runAt[runs++] =
                        static_cast<uint16_t>(64 * w + static_cast<size_t>(__builtin_ctzll(bits)));
        }
        // The remembered answers of all runs first: the loads don't wait for each other, so their cache
        // misses overlap instead of each stalling the loop below. The runs whose answer is not remembered
        // are listed, without a branch (in grain they come in no order), and worked out in a loop of their
        // own whose branches are all but certain.
        uint8_t missing = 0;  // 1 when any answer is not remembered
        // A cell not worked out yet has memo number 0, whose answers are all "not worked out".
        for (size_t k = 0; k < runs; ++k) {
            const size_t i = where[k];
            const uint32_t memo = __atomic_load_n(tables.MemoOf + cellOf[i], __ATOMIC_ACQUIRE);
            const uint8_t stored = __atomic_load_n(Slot(tables, memo, placeOf[i]), __ATOMIC_RELAXED);
            // Without a branch: which answers are known comes in no order, and a mispredicted branch here
            // would throw away the loads after it.
            const uint8_t unknown = stored == 0 ? 1 : 0;
            answerAt[i] = static_cast<uint8_t>(stored ^ tables.UnknownOf[memo]);
            unknownFlag[i] = unknown;
            missing |= unknown;
        }
        size_t unknownCount = 0;
        if (missing != 0 && runs == n) {
            // Every pixel taken (grain): the unknown ones as bits, in loops compilers vectorise, then the set
            // bits in turn; cheaper than a look at every pixel when only some are unknown.
            uint64_t unknownBits[kChunk / 64];
            for (size_t i = n; i < kChunk; ++i) unknownFlag[i] = 0;
            FlagsToBits(unknownFlag, unknownBits);
            for (size_t w = 0; w < 4; ++w)
                for (uint64_t bits = unknownBits[w]; bits != 0; bits &= bits - 1)
                    unknownAt[unknownCount++] =
                        static_cast<uint16_t>(64 * w + static_cast<size_t>(__builtin_ctzll(bits)));
        } else if (missing != 0) {
            for (size_t k = 0; k < runs; ++k) {
                unknownAt[unknownCount] = where[k];
                unknownCount += unknownFlag[where[k]];
            }
        }
        for (size_t u = 0; u < unknownCount; ++u) {
            const size_t i = unknownAt[u];
            uint32_t memo = __atomic_load_n(tables.MemoOf + cellOf[i], __ATOMIC_ACQUIRE);
            if (memo == 0) {
                lookup.WorkOutCell(cellOf[i]);
                memo = __atomic_load_n(tables.MemoOf + cellOf[i], __ATOMIC_ACQUIRE);
            }
            const PaletteLookup::Cell& cell = tables.Cells[cellOf[i]];
            const uint8_t unknownIndex = tables.UnknownOf[memo];
            // The same colour in an earlier run of the chunk may have found it meanwhile.
            uint8_t* const slot = Slot(tables, memo, placeOf[i]);
            uint8_t answer = __atomic_load_n(slot, __ATOMIC_RELAXED) ^ unknownIndex;
            if (answer == unknownIndex) {
                const uint32_t rgb = chunk[i];
                const int32_t r = static_cast<int32_t>(rgb & 0xFF);
                const int32_t g = static_cast<int32_t>((rgb >> 8) & 0xFF);
                const int32_t b = static_cast<int32_t>((rgb >> 16) & 0xFF);
                const int32_t start = tables.Start[g];
                const uint16_t key =
                    nearestKey(tables.Blocks + cell.FirstBlock, cell.BlockCount, cell.Floor, r, g, b, start);
                // Rank 2h is position start + h, rank 2h - 1 is start - h; worked out without a branch,
                // since odd and even ranks come in no predictable order.
                const int32_t rank = key & ((1 << PaletteLookup::kRankBits) - 1);
                const int32_t half = (rank + 1) >> 1;
                const int32_t below = -(rank & 1);  // -1 for odd ranks, else 0
                answer = tables.IndexAt[start + ((half ^ below) - below)];
                __atomic_store_n(slot, static_cast<uint8_t>(answer ^ unknownIndex), __ATOMIC_RELAXED);
            }
            answerAt[i] = answer;
        }
        if (runs == n) {  // every pixel taken: its answer is its index
            __builtin_memcpy(out, answerAt, n);
            index = out[n - 1];
            continue;
        }
        size_t written = 0;  // pixels before this hold their run's index
        for (size_t k = 0; k < runs; ++k) {
            const size_t i = where[k];
            if (i > written) Fill(out, written, i, index);  // the run before, unless it was one pixel
            index = answerAt[i];
            out[i] = index;
            written = i + 1;
        }
        Fill(out, written, n, index);
    }
}

// MapColorsWith with a kernel's two functions as template arguments, so that both are compiled into the row
// loop instead of called through pointers.
template <auto Classify, auto NearestKey>
void MapColorsWithKernel(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices) {
    MapColorsWith(
        lookup, colors, count, indices,
        [](const uint32_t* chunk, size_t n, uint32_t before, uint32_t* cells, uint32_t* places,
           uint64_t* starts) { Classify(chunk, n, before, cells, places, starts); },
        [](const PaletteLookup::Block* blocks, int32_t blockCount, int32_t floor, int32_t r, int32_t g,
           int32_t b, int32_t start) { return NearestKey(blocks, blockCount, floor, r, g, b, start); });
}

// True when no candidate from block `next` on can beat or equal the best key so far: a cell's blocks hold
// their candidates nearest first, so the walk over them stops there.
inline bool StopsBefore(uint16_t best, int32_t floor, const PaletteLookup::Block& next) {
    const int32_t above = best >> PaletteLookup::kRankBits;
    return above < PaletteLookup::kMostAboveFloor && floor + above < next.Nearest;
}

}  // namespace
}  // namespace capture
