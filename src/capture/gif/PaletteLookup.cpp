#include "capture/gif/PaletteLookup.h"

#include "capture/gif/PaletteLookupRows.h"

#include <algorithm>
#include <thread>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace capture {

namespace {

[[maybe_unused]] constexpr size_t kLargePage = size_t{2} << 20;

[[maybe_unused]] constexpr size_t RoundUp(size_t value, size_t step) {
    return (value + step - 1) / step * step;
}

// Cells are used straight from zeroed memory, without being constructed: that must be an empty one.
static_assert(std::is_trivially_destructible_v<PaletteLookup::Cell> &&
              std::is_trivially_destructible_v<PaletteLookup::Block>);

}  // namespace

PaletteLookup::PaletteLookup(std::shared_ptr<const ColorQuantizer> quantizer, Kernel kernel)
    : m_Quantizer(std::move(quantizer)), m_Kernel(UsableKernel(kernel)) {
    const auto& network = m_Quantizer->SortedNetwork();
    for (const auto& n : network) {
        for (int c = 0; c < 3; ++c) m_InRange = m_InRange && n[c] >= 0 && n[c] <= 255;
        m_InRange = m_InRange && n[3] >= 0 && n[3] < ColorQuantizer::kNetSize;
    }
    if (!m_InRange) return;  // MapColors falls back to the quantizer's own search

    for (int32_t v = 0; v < 256; ++v) m_Start[v] = static_cast<uint8_t>(m_Quantizer->SearchStart()[v]);
    for (int32_t v = 0, p = 0; v <= 256; ++v) {
        while (p < ColorQuantizer::kNetSize && network[p][1] < v) ++p;
        m_FirstWithGreen[v] = static_cast<uint16_t>(p);
    }
    m_Near.resize(3 * kCellsPerChannel);
    m_Far.resize(3 * kCellsPerChannel);
    for (int32_t p = 0; p < ColorQuantizer::kNetSize; ++p) {
        m_IndexAt[p] = static_cast<uint8_t>(network[p][3]);
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t v = network[p][c];
            for (int32_t row = 0; row < kCellsPerChannel; ++row) {
                const int32_t lo = row << kCellShift;
                const int32_t hi = lo + (1 << kCellShift) - 1;
                m_Near[c * kCellsPerChannel + row][p] = static_cast<uint16_t>(std::max({0, lo - v, v - hi}));
                m_Far[c * kCellsPerChannel + row][p] = static_cast<uint16_t>(std::max(v - lo, hi - v));
            }
        }
    }
    m_MemoOf.assign(kCellCount, 0);
    m_UnknownOf.assign(kCellCount + 1, 0);
    // One row of answers more than there are cells: row 0 belongs to no cell.
    constexpr size_t kAnswerBytes = static_cast<size_t>(kCellCount + 1) * kCellColors;
    constexpr size_t kBlockCount = static_cast<size_t>(kCellCount) * (ColorQuantizer::kNetSize / kLanes);
#if defined(__linux__)
    constexpr size_t kCellBytes = sizeof(Cell) * kCellCount;
    // Each table starts on a 2 MB boundary of its own, so that a table used a little touches few pages.
    const size_t cellsAt = RoundUp(kAnswerBytes, kLargePage);
    const size_t blocksAt = cellsAt + RoundUp(kCellBytes, kLargePage);
    const size_t total = blocksAt + sizeof(Block) * kBlockCount;
    void* mapped =
        mmap(nullptr, total + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped != MAP_FAILED) {
        m_Storage.Mapped = mapped;
        m_Storage.MappedBytes = total + kLargePage;
        auto* base = reinterpret_cast<uint8_t*>(RoundUp(reinterpret_cast<uintptr_t>(mapped), kLargePage));
        // Only advice: without it the pages are 4 KB ones. Not for the cells, whose few hundred KB a movie
        // of few colours touches in a few places.
        madvise(base, cellsAt, MADV_HUGEPAGE);
        madvise(base + blocksAt, total - blocksAt, MADV_HUGEPAGE);
        m_Answers = base;
        m_Cells = reinterpret_cast<Cell*>(base + cellsAt);  // zero: an empty Cell is all zero bytes
        m_Blocks = reinterpret_cast<Block*>(base + blocksAt);
        return;
    }
#endif
    m_Storage.OwnCells = std::make_unique<Cell[]>(kCellCount);
    // Left uninitialised (new without "()"): only what cells use is ever written, or touched; a cell's
    // answers are zeroed when it is worked out, and row 0 here.
    m_Storage.OwnBlocks.reset(new Block[kBlockCount]);
    m_Storage.OwnAnswers.reset(new uint8_t[kAnswerBytes]);
    std::fill_n(m_Storage.OwnAnswers.get(), kCellColors, uint8_t{0});
    m_Cells = m_Storage.OwnCells.get();
    m_Blocks = m_Storage.OwnBlocks.get();
    m_Answers = m_Storage.OwnAnswers.get();
}

PaletteLookup::Storage::~Storage() {
#if defined(__linux__)
    if (Mapped != nullptr) munmap(Mapped, MappedBytes);
#endif
}

PaletteLookup::Tables PaletteLookup::GetTables() {
    return {m_Cells,   m_Blocks,       m_MemoOf.data(), m_UnknownOf.data(),
            m_Answers, m_Start.data(), m_IndexAt.data()};
}

void PaletteLookup::WorkOutCell(uint32_t cellIndex) {
    Cell& cell = m_Cells[cellIndex];
    uint8_t unclaimed = 0;
    if (__atomic_compare_exchange_n(&cell.Claimed, &unclaimed, 1, false, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE)) {
        BuildCell(cellIndex);
        return;
    }
    // Another thread is at it; working a cell out takes about a microsecond.
    while (__atomic_load_n(&m_MemoOf[cellIndex], __ATOMIC_ACQUIRE) == 0) std::this_thread::yield();
}

void PaletteLookup::BuildCell(uint32_t cellIndex) {
    constexpr int32_t n = ColorQuantizer::kNetSize;
    const uint32_t rows[3] = {cellIndex % kCellsPerChannel, cellIndex / kCellsPerChannel % kCellsPerChannel,
                              cellIndex / (kCellsPerChannel * kCellsPerChannel)};
    const RowDistances& near0 = m_Near[rows[0]];
    const RowDistances& near1 = m_Near[kCellsPerChannel + rows[1]];
    const RowDistances& near2 = m_Near[2 * kCellsPerChannel + rows[2]];
    const RowDistances& far0 = m_Far[rows[0]];
    const RowDistances& far1 = m_Far[kCellsPerChannel + rows[1]];
    const RowDistances& far2 = m_Far[2 * kCellsPerChannel + rows[2]];
    std::array<uint16_t, n> nearest;
    uint16_t bound = UINT16_MAX;  // every colour of the cell has an entry at most this far away
    for (int32_t p = 0; p < n; ++p) {
        nearest[p] = static_cast<uint16_t>(near0[p] + near1[p] + near2[p]);
        bound = std::min(bound, static_cast<uint16_t>(far0[p] + far1[p] + far2[p]));
    }
    // Candidates nearest to the cell first, so that a colour can stop after the first block or two. The
    // entries are sorted by green, and one whose green alone is farther than the bound can't be one: only the
    // band of greens around the cell's is looked at.
    const int32_t greenLow = static_cast<int32_t>(rows[1]) << kCellShift;
    const int32_t greenHigh = greenLow + (1 << kCellShift) - 1;
    const int32_t from = m_FirstWithGreen[std::max(0, greenLow - bound)];
    const int32_t to = m_FirstWithGreen[std::min(256, greenHigh + bound + 1)];
    std::array<uint32_t, n> candidates;  // nearest distance << 8 | position
    int32_t count = 0;
    // Without a branch: which entries are near enough comes in no order.
    for (int32_t p = from; p < to; ++p) {
        candidates[count] = static_cast<uint32_t>(nearest[p]) << 8 | static_cast<uint32_t>(p);
        count += nearest[p] <= bound ? 1 : 0;
    }
    std::sort(candidates.begin(), candidates.begin() + count);

    Cell& cell = m_Cells[cellIndex];
    const auto blocks = static_cast<uint16_t>((count + kLanes - 1) / kLanes);
    cell.FirstBlock = m_BlocksUsed.fetch_add(blocks, std::memory_order_relaxed);
    cell.Floor = static_cast<uint16_t>(candidates[0] >> 8);
    cell.BlockCount = blocks;
    // The unknown value of its answers: the first palette index no candidate has (there is one unless all
    // 256 are; then it is 0, and only a colour whose answer is 0 is worked out each time it comes).
    std::array<bool, ColorQuantizer::kNetSize> taken{};
    for (int32_t k = 0; k < count; ++k) taken[m_IndexAt[candidates[k] & 0xFF]] = true;
    const auto memo = static_cast<uint16_t>(m_CellsBuilt.fetch_add(1, std::memory_order_relaxed) + 1);
    m_UnknownOf[memo] = static_cast<uint8_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    if (m_Storage.Mapped == nullptr)
        std::fill_n(&m_Answers[static_cast<size_t>(memo) * kCellColors], kCellColors, uint8_t{0});
    const auto& network = m_Quantizer->SortedNetwork();
    Block* block = &m_Blocks[cell.FirstBlock];
    for (int32_t first = 0; first < count; first += kLanes, ++block) {
        block->Nearest = static_cast<uint16_t>(candidates[first] >> 8);
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            // Lanes past the last candidate repeat the block's first one, which changes no minimum.
            const auto p = static_cast<uint8_t>(candidates[first + lane < count ? first + lane : first]);
            block->Red[lane] = static_cast<uint8_t>(network[p][0]);
            block->Green[lane] = static_cast<uint8_t>(network[p][1]);
            block->Blue[lane] = static_cast<uint8_t>(network[p][2]);
            block->Position[lane] = p;
        }
    }
    // Published last: a thread that sees the number sees the whole cell.
    __atomic_store_n(&m_MemoOf[cellIndex], memo, __ATOMIC_RELEASE);
}

void PaletteLookup::MapColors(const uint32_t* colors, size_t count, uint8_t* indices) {
    if (!m_InRange) {
        for (size_t i = 0; i < count; ++i) {
            indices[i] = static_cast<uint8_t>(
                m_Quantizer->Map(colors[i] & 0xFF, (colors[i] >> 8) & 0xFF, (colors[i] >> 16) & 0xFF));
        }
    } else if (m_Kernel == Kernel::Avx2) {
        MapColorsAvx2(*this, colors, count, indices);
    } else if (m_Kernel == Kernel::Plain) {
        MapColorsPlain(*this, colors, count, indices);
    } else {
        MapColorsPortable(*this, colors, count, indices);
    }
}

int32_t PaletteLookup::CellsBuilt() const {
    return m_CellsBuilt.load();
}

int32_t PaletteLookup::CandidatesHeld() const {
    return static_cast<int32_t>(m_BlocksUsed.load()) * kLanes;
}

namespace {

// The keys of one block of 16 candidates, on 16-bit lanes as the AVX2 kernel has them; written so that
// compilers can vectorise it.
uint16_t BlockMinimum(const PaletteLookup::Block& block, int32_t floor, int32_t r, int32_t g, int32_t b,
                      int32_t start) {
    uint16_t best = UINT16_MAX;
    for (int32_t lane = 0; lane < PaletteLookup::kLanes; ++lane) {
        const auto dr = static_cast<int16_t>(block.Red[lane] - r);
        const auto dg = static_cast<int16_t>(block.Green[lane] - g);
        const auto db = static_cast<int16_t>(block.Blue[lane] - b);
        const auto d = static_cast<int16_t>((dr < 0 ? -dr : dr) + (dg < 0 ? -dg : dg) + (db < 0 ? -db : db));
        const auto above = static_cast<int16_t>(d > floor ? d - floor : 0);
        const auto capped = above < PaletteLookup::kMostAboveFloor ? above : PaletteLookup::kMostAboveFloor;
        const auto t = static_cast<int16_t>(2 * (block.Position[lane] - start));
        const auto rank = static_cast<uint16_t>(t ^ (t >> 15));
        const auto key = static_cast<uint16_t>(capped << PaletteLookup::kRankBits | rank);
        best = key < best ? key : best;
    }
    return best;
}

}  // namespace

void MapColorsPlain(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices) {
    MapColorsWith(
        lookup, colors, count, indices,
        [](const uint32_t* chunk, size_t n, uint32_t before, uint32_t* cells, uint32_t* places,
           uint64_t* starts) {
            MarkRunStarts(chunk, n, before, starts);
            if (MostlyRunStarts(starts, n)) {
                for (size_t i = 0; i < n; ++i) {
                    cells[i] = CellOf(chunk[i]);
                    places[i] = PlaceOf(chunk[i]);
                }
                return;
            }
            for (size_t w = 0; w < 4; ++w) {
                for (uint64_t bits = starts[w]; bits != 0; bits &= bits - 1) {
                    const size_t i = 64 * w + static_cast<size_t>(__builtin_ctzll(bits));
                    cells[i] = CellOf(chunk[i]);
                    places[i] = PlaceOf(chunk[i]);
                }
            }
        },
        [](const PaletteLookup::Block* blocks, int32_t blockCount, int32_t floor, int32_t r, int32_t g,
           int32_t b, int32_t start) {
            uint16_t best = UINT16_MAX;
            for (int32_t k = 0; k < blockCount; ++k) {
                const uint16_t key = BlockMinimum(blocks[k], floor, r, g, b, start);
                best = key < best ? key : best;
                if (k + 1 < blockCount && StopsBefore(best, floor, blocks[k + 1])) break;
            }
            return best;
        });
}

}  // namespace capture
