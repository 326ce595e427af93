// The portable kernel of PaletteLookup. On x86-64 every processor has SSE2: 16 candidates a step as two
// vectors of eight 16-bit keys, and four colours at a time when classifying a chunk, with the same keys
// and indices as the plain kernel. SSE2 has no unsigned 16-bit minimum, no 16-bit absolute value and no
// byte widening: keys are compared with their top bit flipped (as signed numbers), an absolute value is
// the larger of a difference and its negation, and bytes are widened by interleaving them with zeros.
#include "capture/gif/PaletteLookup.h"

#include "capture/gif/PaletteLookupRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace capture {

namespace {

uint16_t NearestKey(const PaletteLookup::Block* blocks, int32_t count, int32_t floor, int32_t r, int32_t g,
                    int32_t b, int32_t start) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i red = _mm_set1_epi16(static_cast<int16_t>(r));
    const __m128i green = _mm_set1_epi16(static_cast<int16_t>(g));
    const __m128i blue = _mm_set1_epi16(static_cast<int16_t>(b));
    const __m128i from = _mm_set1_epi16(static_cast<int16_t>(start));
    const __m128i low = _mm_set1_epi16(static_cast<int16_t>(floor));
    const __m128i most = _mm_set1_epi16(PaletteLookup::kMostAboveFloor);
    const __m128i flip = _mm_set1_epi16(static_cast<int16_t>(0x8000));
    auto absolute = [zero](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
    // Keys of eight lanes: `half` 0 takes lanes 0..7 of the block's bytes, 1 lanes 8..15.
    auto keysOf = [&](const PaletteLookup::Block& block, auto widen) {
        const __m128i d = _mm_add_epi16(_mm_add_epi16(absolute(_mm_sub_epi16(widen(&block.Red), red)),
                                                      absolute(_mm_sub_epi16(widen(&block.Green), green))),
                                        absolute(_mm_sub_epi16(widen(&block.Blue), blue)));
        // At most 765 - 0 above the floor: the signed minimum is right for it.
        const __m128i above = _mm_min_epi16(_mm_subs_epu16(d, low), most);
        const __m128i t = _mm_slli_epi16(_mm_sub_epi16(widen(&block.Position), from), 1);
        const __m128i rank = _mm_xor_si128(t, _mm_srai_epi16(t, 15));
        return _mm_xor_si128(_mm_or_si128(_mm_slli_epi16(above, PaletteLookup::kRankBits), rank), flip);
    };
    auto lower = [zero](const void* bytes) {
        return _mm_unpacklo_epi8(_mm_load_si128(static_cast<const __m128i*>(bytes)), zero);
    };
    auto upper = [zero](const void* bytes) {
        return _mm_unpackhi_epi8(_mm_load_si128(static_cast<const __m128i*>(bytes)), zero);
    };
    __m128i keys = _mm_set1_epi16(0x7FFF);  // 0xFFFF, flipped
    uint16_t best = 0xFFFF;
    for (int32_t k = 0; k < count; ++k) {
        const PaletteLookup::Block& block = blocks[k];
        keys = _mm_min_epi16(keys, _mm_min_epi16(keysOf(block, lower), keysOf(block, upper)));
        __m128i m = _mm_min_epi16(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(1, 0, 3, 2)));
        m = _mm_min_epi16(m, _mm_shuffle_epi32(m, _MM_SHUFFLE(2, 3, 0, 1)));
        m = _mm_min_epi16(m, _mm_srli_epi32(m, 16));
        best = static_cast<uint16_t>((_mm_cvtsi128_si32(m) & 0xFFFF) ^ 0x8000);
        if (k + 1 < count && StopsBefore(best, floor, blocks[k + 1])) break;
    }
    return best;
}

// CellOf, PlaceOf and MarkRunStarts for four colours at a time.
void Classify(const uint32_t* chunk, size_t n, uint32_t before, uint32_t* cells, uint32_t* places,
              uint64_t* starts) {
    const __m128i rows = _mm_set1_epi32(kRows);
    const __m128i low = _mm_set1_epi32(kPlaces);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (size_t w = 0; w < 4; ++w) starts[w] = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i rgb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + i));
        // The colours one pixel earlier: lanes moved up by one, the first from before the four.
        const __m128i earlier = _mm_or_si128(
            _mm_slli_si128(rgb, 4), _mm_cvtsi32_si128(static_cast<int32_t>(i == 0 ? before : chunk[i - 1])));
        const __m128i same =
            _mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(rgb, earlier), colour), _mm_setzero_si128());
        const auto changed = static_cast<uint64_t>(~_mm_movemask_ps(_mm_castsi128_ps(same)) & 0xF);
        starts[i / 64] |= changed << (i % 64);
        const __m128i cell = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(_mm_srli_epi32(rgb, kShift), rows),
                         _mm_and_si128(_mm_srli_epi32(rgb, 8 + kShift - kBits), _mm_slli_epi32(rows, kBits))),
            _mm_and_si128(_mm_srli_epi32(rgb, 16 + kShift - 2 * kBits), _mm_slli_epi32(rows, 2 * kBits)));
        const __m128i place = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(rgb, low),
                         _mm_and_si128(_mm_srli_epi32(rgb, 8 - kShift), _mm_slli_epi32(low, kShift))),
            _mm_and_si128(_mm_srli_epi32(rgb, 16 - 2 * kShift), _mm_slli_epi32(low, 2 * kShift)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + i), cell);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(places + i), place);
    }
    ClassifyRest(chunk, i, n, before, cells, places, starts);
}

}  // namespace

void MapColorsPortable(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices) {
    MapColorsWithKernel<Classify, NearestKey>(lookup, colors, count, indices);
}

}  // namespace capture

#else

namespace capture {

void MapColorsPortable(PaletteLookup& lookup, const uint32_t* colors, size_t count, uint8_t* indices) {
    MapColorsPlain(lookup, colors, count, indices);
}

}  // namespace capture

#endif
