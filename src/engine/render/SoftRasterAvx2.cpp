// Eight-pixel rows of the CPU compositor for processors with AVX2, chosen at run time. The integer arithmetic
// is the same as the four-pixel rows', so pictures are identical on every machine. Everything here has
// internal linkage: this file is compiled with -mavx2 and none of its code may be picked for other callers.
#include "engine/render/SoftRasterAvx2.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace engine {
namespace {

inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Scale(uint32_t c, uint32_t k) {
    uint32_t rb = (c & 0x00FF00FFu) * k + 0x00800080u;
    uint32_t ag = ((c >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t TintPixel(uint32_t s, const uint32_t* f) {
    return (Mul255(s >> 24, f[0]) << 24) | (Mul255((s >> 16) & 255, f[1]) << 16) |
           (Mul255((s >> 8) & 255, f[2]) << 8) | Mul255(s & 255, f[3]);
}

// Channel-wise x × k / 255, rounded as Mul255, on 16-bit lanes.
inline __m256i Div255(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

inline __m256i Tint8(__m256i s, __m256i f) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), f));
    const __m256i hi = Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), f));
    return _mm256_packus_epi16(lo, hi);
}

// Source-over of eight pixels onto eight destination words.
inline __m256i Over8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256(), c255 = _mm256_set1_epi16(255);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i a32 = _mm256_and_si256(s, alphaMask);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a32, alphaMask)) == -1) return s;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a32, zero)) == -1) return d;
    __m256i a = _mm256_srli_epi32(s, 24);
    a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i inv = _mm256_sub_epi16(c255, a);
    const __m256i lo =
        Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi32(inv, inv)));
    const __m256i hi =
        Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi32(inv, inv)));
    return _mm256_add_epi8(s, _mm256_packus_epi16(lo, hi));
}

// The same on four pixels, for rows of four to seven pixels.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i a32 = _mm_and_si128(s, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, alphaMask)) == 0xFFFF) return s;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xFFFF) return d;
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i inv = _mm_sub_epi16(c255, a);
    __m128i lo =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv, inv)), c128);
    __m128i hi =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv, inv)), c128);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    return _mm_add_epi8(s, _mm_packus_epi16(lo, hi));
}

// A row of eight pixels or more ends with eight that overlap the last ones the loop draws (four and four
// for rows of four to seven): they are blended from the destination as it is before the loop and stored
// after it. Each pixel's result depends only on its own source and destination words, so the pixels both
// write get the same word twice, and at most three pixels (rows shorter than four) are done one at a time.
// `load4(i)` gives source pixels i .. i + 3 in the low half of a vector.
template <typename Load8, typename Load4, typename At>
inline void OverRow(uint32_t* drow, int n, Load8 load8, Load4 load4, At at) {
    if (n >= 8) {
        const int last = n - 8;
        const __m256i tail =
            Over8(load8(last), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(drow + last)));
        for (int i = 0; i < last; i += 8) {
            __m256i* d = reinterpret_cast<__m256i*>(drow + i);
            _mm256_storeu_si256(d, Over8(load8(i), _mm256_loadu_si256(d)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(drow + last), tail);
        return;
    }
    if (n >= 4) {
        const int last = n - 4;
        __m128i* first = reinterpret_cast<__m128i*>(drow);
        __m128i* end = reinterpret_cast<__m128i*>(drow + last);
        const __m128i tail = Over4(load4(last), _mm_loadu_si128(end));
        _mm_storeu_si128(first, Over4(load4(0), _mm_loadu_si128(first)));
        _mm_storeu_si128(end, tail);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t s = at(i);
        const uint32_t sa = s >> 24;
        if (sa == 255)
            drow[i] = s;
        else if (sa != 0)
            drow[i] = s + Scale(drow[i], 255 - sa);
    }
}

template <typename Load8, typename Load4, typename At>
inline void Run(uint32_t* drow, int n, const uint32_t* tint, Load8 load8, Load4 load4, At at) {
    if (!tint) {
        OverRow(drow, n, load8, load4, at);
        return;
    }
    const __m256i f = _mm256_setr_epi16(
        static_cast<short>(tint[3]), static_cast<short>(tint[2]), static_cast<short>(tint[1]),
        static_cast<short>(tint[0]), static_cast<short>(tint[3]), static_cast<short>(tint[2]),
        static_cast<short>(tint[1]), static_cast<short>(tint[0]), static_cast<short>(tint[3]),
        static_cast<short>(tint[2]), static_cast<short>(tint[1]), static_cast<short>(tint[0]),
        static_cast<short>(tint[3]), static_cast<short>(tint[2]), static_cast<short>(tint[1]),
        static_cast<short>(tint[0]));
    OverRow(
        drow, n, [&](int i) { return Tint8(load8(i), f); },
        // Unpacking and packing work within each 128-bit half: the low half is the four pixels tinted.
        [&](int i) { return _mm256_castsi256_si128(Tint8(_mm256_castsi128_si256(load4(i)), f)); },
        [&](int i) { return TintPixel(at(i), tint); });
}

}  // namespace

void OverRowAvx2(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
                 const uint32_t* tint) {
    switch (kind) {
        case RowSource::Straight:
            Run(
                drow, n, tint,
                [&](int i) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + i)); },
                [&](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i)); },
                [&](int i) { return base[i]; });
            break;
        case RowSource::Mirrored: {
            const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
            Run(
                drow, n, tint,
                [&](int i) {
                    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base - i - 7));
                    return _mm256_permutevar8x32_epi32(v, reverse);
                },
                [&](int i) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base - i - 3));
                    return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
                },
                [&](int i) { return base[-i]; });
            break;
        }
        case RowSource::Gathered:
            Run(
                drow, n, tint,
                [&](int i) {
                    return _mm256_setr_epi32(
                        static_cast<int>(base[cols[i]]), static_cast<int>(base[cols[i + 1]]),
                        static_cast<int>(base[cols[i + 2]]), static_cast<int>(base[cols[i + 3]]),
                        static_cast<int>(base[cols[i + 4]]), static_cast<int>(base[cols[i + 5]]),
                        static_cast<int>(base[cols[i + 6]]), static_cast<int>(base[cols[i + 7]]));
                },
                [&](int i) {
                    return _mm_setr_epi32(
                        static_cast<int>(base[cols[i]]), static_cast<int>(base[cols[i + 1]]),
                        static_cast<int>(base[cols[i + 2]]), static_cast<int>(base[cols[i + 3]]));
                },
                [&](int i) { return base[cols[i]]; });
            break;
    }
}

}  // namespace engine

#else

namespace engine {
// Without AVX2 at build time the wide rows are never chosen (see SoftRaster::WideRowsAvailable).
void OverRowAvx2(RowSource, const uint32_t*, const int*, uint32_t*, int, const uint32_t*) {}
}  // namespace engine

#endif
