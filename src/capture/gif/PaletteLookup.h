// The palette search of ColorQuantizer::Map at a cost that hardly depends on the colour.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "capture/gif/ColorQuantizer.h"
#include "capture/gif/Kernel.h"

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
// Colour space is cut into cells of 8 x 8 x 8 colours. For each cell, only entries that can be nearest to
// some colour in it are kept: those whose distance to the cell's nearest point is at most the smallest
// distance any entry has to the cell's farthest point (every colour of the cell has an entry that close).
// They are sorted by their distance to the cell, so a colour usually measures one block of 16 candidates
// (AVX2 where the processor has it, else SSE2 or plain code), with distance and rank in one 16-bit key: the
// distance counted from the cell's floor (the smallest any candidate has; the winner is at most 21 above it)
// in the high 7 bits and the rank in the low 9, so one unsigned minimum finds the answer.
//
// Cells are worked out the first time a colour falls into them, so a movie of a few colours pays for a few
// cells only. Each cell also remembers the answer for every one of its 512 colours once it has been asked
// (no colour can push out another, unlike a hashed cache): the frames of a movie repeat most of their
// colours, even grainy ones. One lookup serves every thread that maps frames to its palette: cells are
// claimed by one thread, worked out without a lock (several cells at once) and published with
// release/acquire order; answers are stored and read as relaxed atomic bytes (every thread would store the
// same one).
class PaletteLookup {
public:
    // The lookup of `quantizer`'s palette (after Process). AVX2 asked for where it isn't available gives the
    // portable kernel.
    explicit PaletteLookup(std::shared_ptr<const ColorQuantizer> quantizer, Kernel kernel = DefaultKernel());
    PaletteLookup(const PaletteLookup&) = delete;
    PaletteLookup& operator=(const PaletteLookup&) = delete;

    // For each of `count` packed colours (R | G << 8 | B << 16; a top byte is ignored, so RGBA pixels read as
    // little-endian words will do) the index ColorQuantizer::Map gives it. A run of one colour costs one
    // lookup. Any number of threads may call it at once.
    void MapColors(const uint32_t* colors, size_t count, uint8_t* indices);
    uint8_t Map(uint32_t rgb) {
        uint8_t index;
        MapColors(&rgb, 1, &index);
        return index;
    }

    const ColorQuantizer& Quantizer() const { return *m_Quantizer; }
    Kernel UsedKernel() const { return m_Kernel; }
    // Cells worked out so far and the candidates they hold, padding included (for benchmarks).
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
    static constexpr int32_t kCellColors = 1 << (3 * kCellShift);
    struct Cell {
        uint32_t FirstBlock = 0;
        uint16_t BlockCount = 0;
        uint16_t Floor = 0;   // the smallest distance any of its candidates has to the cell
        uint8_t Claimed = 0;  // set by the one thread that works the cell out
    };
    // What the row loops read, as plain pointers (the AVX2 loop runs no library code, see
    // PaletteLookupAvx2.cpp). They stay valid for the lookup's life.
    struct Tables {
        const Cell* Cells;
        const Block* Blocks;
        const uint16_t* MemoOf;
        const uint8_t* UnknownOf;
        uint8_t* Answers;
        const uint8_t* Start;
        const uint8_t* IndexAt;
    };
    Tables GetTables();  // out of line: the AVX2 loop must not compile library code of its own
    // Works out the cell, or waits while another thread does; on return it is published.
    void WorkOutCell(uint32_t cellIndex);

private:
    void BuildCell(uint32_t cellIndex);

    // Held so that the quantizer lives as long as its lookup.
    std::shared_ptr<const ColorQuantizer> m_Quantizer;
    Kernel m_Kernel;
    bool m_InRange = true;  // every channel of the network fits a byte (always so for a learned network)
    std::array<uint8_t, ColorQuantizer::kNetSize> m_IndexAt{};  // palette index of each sorted position
    std::array<uint8_t, 256> m_Start{};                         // the walk's start position per green value
    std::array<uint16_t, 257> m_FirstWithGreen{};               // the first sorted position of green >= v
    // Per channel and cell row (8 values of the channel), for each sorted position: the distance from the
    // entry's value to the nearest and to the farthest value of the row.
    using RowDistances = std::array<uint16_t, ColorQuantizer::kNetSize>;
    std::vector<RowDistances> m_Near;  // [channel * kCellsPerChannel + row]
    std::vector<RowDistances> m_Far;
    // Room for every cell at its largest, in one reservation; the operating system provides pages only
    // where cells are written, and nothing moves once published. On Linux the reservation is mapped zeroed
    // and asks for 2 MB pages: the answers of a grainy movie fill megabytes in no order, and one fault per
    // 2 MB costs far less than one per 4 KB (and the lookups miss the address cache less).
    struct Storage {
        Storage() = default;
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;
        ~Storage();
        void* Mapped = nullptr;  // the whole mapping, when it was mapped
        size_t MappedBytes = 0;
        std::unique_ptr<Cell[]> OwnCells;  // else these
        std::unique_ptr<Block[]> OwnBlocks;
        std::unique_ptr<uint8_t[]> OwnAnswers;
    };
    Storage m_Storage;
    Cell* m_Cells = nullptr;
    Block* m_Blocks = nullptr;
    // A cell's answers are remembered at (its memo number) * kCellColors, by place in the cell. Memo numbers
    // count from 1 in the order cells are worked out; 0, for a cell not worked out yet, is a row of answers
    // that stays empty. m_MemoOf is published last, with release order: a thread that sees a cell's number
    // sees the whole cell.
    std::vector<uint16_t> m_MemoOf;  // by cell
    // An answer is stored as (index ^ the memo's unknown value), which is a palette index no candidate of
    // the cell has: so a stored 0 means "not worked out yet", whatever the cell, and the zeroed memory the
    // answers start in needs no filling.
    std::vector<uint8_t> m_UnknownOf;  // by memo number
    uint8_t* m_Answers = nullptr;
    // Taken with atomic additions by the threads that work cells out, each cell by one thread alone.
    std::atomic<uint32_t> m_BlocksUsed{0};
    std::atomic<int32_t> m_CellsBuilt{0};
};

// The row loops of the kernels; they give identical indices. MapColorsPortable runs SSE2 where the build has
// it (every x86-64 processor), else it is MapColorsPlain.
void MapColorsPlain(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices);
void MapColorsPortable(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices);
void MapColorsAvx2(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices);

}  // namespace capture
