// The AVX2 kernel of PaletteLookup: 16 candidates a step, the same 16-bit keys as the portable kernel.
// This file is compiled with -mavx2 and runs only where Avx2Available says so; it calls no
// inline library function, whose AVX2 copy the linker could otherwise pick for every caller.
#include "capture/gif/PaletteLookup.h"

#include "capture/gif/PaletteLookupRows.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace capture {

namespace {

uint16_t NearestKey(const PaletteLookup::Block* blocks, int32_t count, int32_t floor, int32_t r, int32_t g,
                    int32_t b, int32_t start) {
    const __m256i red = _mm256_set1_epi16(static_cast<int16_t>(r));
    const __m256i green = _mm256_set1_epi16(static_cast<int16_t>(g));
    const __m256i blue = _mm256_set1_epi16(static_cast<int16_t>(b));
    const __m256i from = _mm256_set1_epi16(static_cast<int16_t>(start));
    const __m256i low = _mm256_set1_epi16(static_cast<int16_t>(floor));
    const __m256i most = _mm256_set1_epi16(PaletteLookup::kMostAboveFloor);
    // The lanes' bytes widened to 16 bits.
    auto widen = [](const void* bytes) {
        return _mm256_cvtepu8_epi16(_mm_load_si128(static_cast<const __m128i*>(bytes)));
    };
    __m256i keys = _mm256_set1_epi16(-1);
    uint16_t best = 0xFFFF;
    for (int32_t k = 0; k < count; ++k) {
        const PaletteLookup::Block& block = blocks[k];
        const __m256i d =
            _mm256_add_epi16(_mm256_add_epi16(_mm256_abs_epi16(_mm256_sub_epi16(widen(&block.Red), red)),
                                              _mm256_abs_epi16(_mm256_sub_epi16(widen(&block.Green), green))),
                             _mm256_abs_epi16(_mm256_sub_epi16(widen(&block.Blue), blue)));
        const __m256i above = _mm256_min_epu16(_mm256_subs_epu16(d, low), most);
        const __m256i t = _mm256_slli_epi16(_mm256_sub_epi16(widen(&block.Position), from), 1);
        const __m256i rank = _mm256_xor_si256(t, _mm256_srai_epi16(t, 15));
        keys =
            _mm256_min_epu16(keys, _mm256_or_si256(_mm256_slli_epi16(above, PaletteLookup::kRankBits), rank));
        const __m128i halves = _mm_min_epu16(_mm256_castsi256_si128(keys), _mm256_extracti128_si256(keys, 1));
        best = static_cast<uint16_t>(_mm_cvtsi128_si32(_mm_minpos_epu16(halves)));
        if (k + 1 < count && StopsBefore(best, floor, blocks[k + 1])) break;
    }
    return best;
}

// CellOf, PlaceOf and MarkRunStarts for eight colours at a time.
void Classify(const uint32_t* chunk, size_t n, uint32_t before, uint32_t* cells, uint32_t* places,
              uint64_t* starts) {
    const __m256i rows = _mm256_set1_epi32(kRows);
    const __m256i low = _mm256_set1_epi32(kPlaces);
    const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
    for (size_t w = 0; w < 4; ++w) starts[w] = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i rgb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk + i));
        // The colours one pixel earlier: lanes moved up by one, the first from before the eight.
        const __m256i moved = _mm256_permutevar8x32_epi32(rgb, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6));
        const __m256i earlier = _mm256_blend_epi32(
            moved, _mm256_set1_epi32(static_cast<int32_t>(i == 0 ? before : chunk[i - 1])), 0x01);
        const __m256i same = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_xor_si256(rgb, earlier), colour),
                                                _mm256_setzero_si256());
        const auto changed = static_cast<uint64_t>(~_mm256_movemask_ps(_mm256_castsi256_ps(same)) & 0xFF);
        starts[i / 64] |= changed << (i % 64);
        const __m256i cell = _mm256_or_si256(
            _mm256_or_si256(
                _mm256_and_si256(_mm256_srli_epi32(rgb, kShift), rows),
                _mm256_and_si256(_mm256_srli_epi32(rgb, 8 + kShift - kBits), _mm256_slli_epi32(rows, kBits))),
            _mm256_and_si256(_mm256_srli_epi32(rgb, 16 + kShift - 2 * kBits),
                             _mm256_slli_epi32(rows, 2 * kBits)));
        const __m256i place = _mm256_or_si256(
            _mm256_or_si256(_mm256_and_si256(rgb, low), _mm256_and_si256(_mm256_srli_epi32(rgb, 8 - kShift),
                                                                         _mm256_slli_epi32(low, kShift))),
            _mm256_and_si256(_mm256_srli_epi32(rgb, 16 - 2 * kShift), _mm256_slli_epi32(low, 2 * kShift)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cells + i), cell);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(places + i), place);
    }
    ClassifyRest(chunk, i, n, before, cells, places, starts);
}

}  // namespace

void MapColorsAvx2(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices) {
    MapColorsWithKernel<Classify, NearestKey>(lookup, colors, count, indices);
}

}  // namespace capture

#else

namespace capture {

// Without AVX2 in this build the kernel is never chosen (Avx2Available is false off x86).
void MapColorsAvx2(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices) {
    MapColorsPortable(lookup, colors, count, indices);
}

}  // namespace capture

#endif
