// The palette search of ColorQuantizer::Map at a cost that hardly depends on the colour.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "capture/gif/ColorQuantizer.h"

namespace capture {

// ColorQuantizer::Map walks outward from the green start position and stops early only when the colour lies
// near the palette; colours far from every entry (grain, photos, soft gradients) visit most of the 256
// entries. This lookup gives exactly the same index for every colour with a bounded amount of work:
//
// The answer of Map is the entry with the smallest sum of absolute channel differences; among equal sums,
// the one the outward walk meets first. The walk visits the sorted positions s, s - 1, s + 1, s - 2, ... from
// the start position s of the colour's green value (a direction that stops early only skips entries that
// can't be nearer than one already met), so position p has the visiting rank 2(p - s) for p >= s and
// 2(s - p) - 1 below. The lookup takes the smallest (distance, rank) pair.
//
// Colour space is cut into cells of 16 x 16 x 16 colours. For each cell, only entries that can be nearest to
// some colour in it are kept: those whose distance to the cell's nearest corner is at most the smallest
// distance any entry has to the cell's farthest corner. A colour then measures only its cell's candidates,
// 16 at a time (AVX2 where the processor has it, else portable code): distance and rank in one 16-bit value,
// the distance counted from the cell's floor (the smallest any candidate can have; the winner is at most 45
// above it) and the rank in the low 9 bits, so one unsigned minimum finds the answer.
//
// Cells are worked out the first time a colour falls into them, so a movie of a few colours pays for a few
// cells only, and a movie's cells serve all its frames. Not thread-safe: each mapping thread has its own
// lookup.
class PaletteLookup {
public:
    enum class Kernel { Portable, Avx2 };

    // True when the processor (and this build) can run the AVX2 kernel.
    static bool Avx2Available();
    // AVX2 where available, unless the environment variable PELORA_GIF_PORTABLE is set to anything but "0"
    // (to measure or check the portable kernel on a machine that has AVX2).
    static Kernel DefaultKernel();

    explicit PaletteLookup(Kernel kernel = DefaultKernel());

    // Uses the palette of `quantizer` (after Process) from now on. The cells worked out so far are kept when
    // it is the quantizer already bound, else forgotten. Null unbinds.
    void Bind(std::shared_ptr<const ColorQuantizer> quantizer);

    // For each of `count` packed colours (R | G << 8 | B << 16) the index ColorQuantizer::Map gives it. A run
    // of one colour costs one lookup.
    void MapColors(const uint32_t* colors, size_t count, uint8_t* indices);
    uint8_t Map(uint32_t rgb) {
        uint8_t index;
        MapColors(&rgb, 1, &index);
        return index;
    }

    Kernel UsedKernel() const { return m_Kernel; }
    // Cells worked out so far and the candidates they hold (for benchmarks).
    int32_t CellsBuilt() const;
    int32_t CandidatesHeld() const;

    // Candidates are stored 16 at a time (red, green, blue and sorted position, one byte each), in the
    // order of their distance to the cell, with the smallest distance of the block.
    static constexpr int32_t kLanes = 16;
    static constexpr int32_t kRankBits = 9;          // visiting ranks 0..510 in the low bits of a key
    static constexpr int32_t kMostAboveFloor = 127;  // distances above the floor count up to this (7 bits)
    struct Block {
        alignas(16) std::array<uint8_t, kLanes> Red;
        std::array<uint8_t, kLanes> Green;
        std::array<uint8_t, kLanes> Blue;
        std::array<uint8_t, kLanes> Position;
        uint16_t Nearest;
    };
    static constexpr int32_t kCellShift = 3;  // cells of 8 x 8 x 8 colours
    static constexpr int32_t kCellBits = 8 - kCellShift;
    static constexpr int32_t kCellsPerChannel = 1 << kCellBits;
    static constexpr int32_t kCellCount = kCellsPerChannel * kCellsPerChannel * kCellsPerChannel;
    struct Cell {
        uint32_t FirstBlock = 0;
        uint16_t BlockCount = 0;  // 0: not worked out yet
        uint16_t Floor = 0;       // the smallest distance any of its candidates has to the cell
    };
    // What the row loops read, as plain pointers: the AVX2 loop runs no library code (see
    // PaletteLookupAvx2.cpp).
    struct Tables {
        const Cell* Cells;
        const Block* Blocks;
        const uint8_t* Start;
        const uint8_t* IndexAt;
    };
    // Works out the cell (once) and returns the tables as they are afterwards.
    Tables WithCell(uint32_t cellIndex);

private:
    void BuildCell(uint32_t cellIndex);
    Tables CurrentTables() const;

    Kernel m_Kernel;
    // Held so that a quantizer is never freed and replaced by another at the same address while bound.
    std::shared_ptr<const ColorQuantizer> m_Quantizer;
    bool m_InRange = true;  // every channel of the network fits a byte (always so for a learned network)
    std::array<uint8_t, ColorQuantizer::kNetSize> m_IndexAt{};  // palette index of each sorted position
    std::array<uint8_t, 256> m_Start{};                         // the walk's start position per green value
    // Per channel and cell row (16 values of the channel), for each sorted position: the distance from the
    // entry's value to the nearest and to the farthest value of the row.
    using RowDistances = std::array<uint16_t, ColorQuantizer::kNetSize>;
    std::vector<RowDistances> m_Near;  // [channel * kCellsPerChannel + row]
    std::vector<RowDistances> m_Far;
    std::vector<Cell> m_Cells;
    std::vector<Block> m_Blocks;
};

// The row loops of both kernels; they give identical indices.
void MapColorsPortable(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices);
void MapColorsAvx2(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices);

}  // namespace capture
