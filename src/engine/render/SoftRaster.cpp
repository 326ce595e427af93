#include "engine/render/SoftRaster.h"

#include "engine/render/SoftRasterWide.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Wide rows where the processor has them (AVX2, or WebAssembly SIMD in the page; see SoftRasterWide.h).
std::atomic<bool> gWideRows{SoftRaster::WideRowsAvailable()};

// x × k / 255 for the four channels of a word at once (k ≤ 255), rounded exactly.
inline uint32_t Scale(uint32_t c, uint32_t k) {
    uint32_t rb = (c & 0x00FF00FFu) * k + 0x00800080u;
    uint32_t ag = ((c >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Over(uint32_t s, uint32_t d) {
    return s + Scale(d, 255 - (s >> 24));
}

#if defined(__SSE2__)
// Source-over of four pixels onto four destination words.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i a32 = _mm_and_si128(s, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, alphaMask)) == 0xFFFF) return s;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xFFFF) return d;
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i inv = _mm_sub_epi16(c255, a);
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(inv, inv));
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(inv, inv));
    lo = _mm_add_epi16(lo, c128);
    hi = _mm_add_epi16(hi, c128);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    return _mm_add_epi8(s, _mm_packus_epi16(lo, hi));
}
#endif

// Source-over of one row of source pixels; four at a time where SSE2 is there. `load4(i)` gives the source
// pixels of destination pixels i .. i + 3 and `at(i)` one of them, so rows drawn at their own size (straight
// or mirrored) read their source contiguously while scaled rows gather column by column.
template <typename Load4, typename At>
inline void OverRowWith(uint32_t* drow, int n, Load4 load4, At at) {
#if defined(__SSE2__)
    if (n >= 4) {
        // A row whose length is no multiple of four ends with four pixels that overlap the last ones the
        // loop draws: they are blended from the destination as it is before the loop, and stored after it.
        // Each pixel's result depends only on its own source and destination words, so the pixels both
        // write get the same word twice, and no pixel is left to one-at-a-time code.
        const int last = n - 4;
        const __m128i tail =
            Over4(load4(last), _mm_loadu_si128(reinterpret_cast<const __m128i*>(drow + last)));
        for (int i = 0; i < last; i += 4) {
            __m128i* d = reinterpret_cast<__m128i*>(drow + i);
            _mm_storeu_si128(d, Over4(load4(i), _mm_loadu_si128(d)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(drow + last), tail);
        return;
    }
#else
    (void)load4;
#endif
    for (int i = 0; i < n; ++i) {
        const uint32_t s = at(i);
        const uint32_t a = s >> 24;
        if (a == 255)
            drow[i] = s;
        else if (a != 0)
            drow[i] = Over(s, drow[i]);
    }
}

#if defined(__SSE2__)
using Quad = __m128i;
#else
using Quad = int;
#endif

// Where a source pixel comes from: a gathered column, or a contiguous row read straight or backwards.
struct Gathered {
    const uint32_t* srow;
    const int* cols;
    Quad Load4(int i) const {
#if defined(__SSE2__)
        return _mm_setr_epi32(static_cast<int>(srow[cols[i]]), static_cast<int>(srow[cols[i + 1]]),
                              static_cast<int>(srow[cols[i + 2]]), static_cast<int>(srow[cols[i + 3]]));
#else
        return i;
#endif
    }
    uint32_t At(int i) const {
        return srow[cols[i]];
    }
};
struct Straight {
    const uint32_t* first;  // the source pixel of destination pixel 0
    Quad Load4(int i) const {
#if defined(__SSE2__)
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
#else
        return i;
#endif
    }
    uint32_t At(int i) const {
        return first[i];
    }
};
struct Mirrored {
    const uint32_t* first;  // the rightmost source pixel, drawn at destination pixel 0
    Quad Load4(int i) const {
#if defined(__SSE2__)
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first - i - 3));
        return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
#else
        return i;
#endif
    }
    uint32_t At(int i) const {
        return first[-i];
    }
};

// Tint and alpha folded into one factor per channel of the premultiplied source, rounded as Mul255.
struct Tint {
    uint32_t fa, fr, fg, fb;
    uint32_t Apply(uint32_t s) const {
        return (Mul255(s >> 24, fa) << 24) | (Mul255((s >> 16) & 255, fr) << 16) |
               (Mul255((s >> 8) & 255, fg) << 8) | Mul255(s & 255, fb);
    }
#if defined(__SSE2__)
    __m128i Apply4(__m128i s) const {
        const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
        const __m128i f = _mm_setr_epi16(
            static_cast<short>(fb), static_cast<short>(fg), static_cast<short>(fr), static_cast<short>(fa),
            static_cast<short>(fb), static_cast<short>(fg), static_cast<short>(fr), static_cast<short>(fa));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), f), c128);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), f), c128);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        return _mm_packus_epi16(lo, hi);
    }
#endif
};

template <typename Source>
void OverRow(const Source& src, uint32_t* drow, int n) {
    OverRowWith(
        drow, n, [&](int i) { return src.Load4(i); }, [&](int i) { return src.At(i); });
}

template <typename Source>
void OverRowTinted(const Source& src, const Tint& tint, uint32_t* drow, int n) {
    OverRowWith(
        drow, n,
        [&](int i) -> Quad {
#if defined(__SSE2__)
            return tint.Apply4(src.Load4(i));
#else
            return i;
#endif
        },
        [&](int i) { return tint.Apply(src.At(i)); });
}

inline int Round(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t(a) << 24) | (Mul255(r, a) << 16) | (Mul255(g, a) << 8) | Mul255(b, a);
}

void Unpremultiply(uint32_t c, uint8_t out[4]) {
    const uint32_t a = c >> 24;
    uint32_t r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    if (a != 0 && a != 255) {
        r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
        g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
        b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
    }
    out[0] = static_cast<uint8_t>(r), out[1] = static_cast<uint8_t>(g), out[2] = static_cast<uint8_t>(b);
    out[3] = static_cast<uint8_t>(a);
}

void SoftRaster::Clear(PixelTarget dst, Rgba8 c) {
    std::fill_n(dst.pixels, static_cast<size_t>(dst.width) * dst.height, Premultiply(c.r, c.g, c.b, c.a));
}

void SoftRaster::Fill(PixelTarget dst, float dx, float dy, float dw, float dh, Rgba8 c) {
    const PixelRect b = dst.Bounds();
    const int x0 = std::max(b.x0, Round(dx)), x1 = std::min(b.x1, Round(dx + dw));
    const int y0 = std::max(b.y0, Round(dy)), y1 = std::min(b.y1, Round(dy + dh));
    if (x0 >= x1 || y0 >= y1 || c.a == 0) return;
    const uint32_t p = Premultiply(c.r, c.g, c.b, c.a);
    for (int y = y0; y < y1; ++y) FillRow(dst.pixels + static_cast<size_t>(y) * dst.width + x0, x1 - x0, p);
}

void CopyRow(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n) {
    switch (kind) {
        case RowSource::Straight:
            std::copy_n(base, n, drow);
            break;
        case RowSource::Mirrored:
            for (int i = 0; i < n; ++i) drow[i] = base[-i];
            break;
        case RowSource::Gathered:
            for (int i = 0; i < n; ++i) drow[i] = base[cols[i]];
            break;
    }
}

void BlendRow(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
              const uint32_t* tint) {
    // Rows shorter than eight pixels take the four-pixel code even where there is AVX2: the same words,
    // without the call. The page's wide rows are four pixels wide themselves and take every row.
#if defined(__wasm_simd128__)
    constexpr int kWideFrom = 1;
#else
    constexpr int kWideFrom = 8;
#endif
    if (n >= kWideFrom && gWideRows.load(std::memory_order_relaxed)) {
        OverRowWide(kind, base, cols, drow, n, tint);
        return;
    }
    if (!tint) {
        switch (kind) {
            case RowSource::Straight:
                return OverRow(Straight{base}, drow, n);
            case RowSource::Mirrored:
                return OverRow(Mirrored{base}, drow, n);
            case RowSource::Gathered:
                return OverRow(Gathered{base, cols}, drow, n);
        }
    }
    const Tint factors{tint[0], tint[1], tint[2], tint[3]};
    switch (kind) {
        case RowSource::Straight:
            return OverRowTinted(Straight{base}, factors, drow, n);
        case RowSource::Mirrored:
            return OverRowTinted(Mirrored{base}, factors, drow, n);
        case RowSource::Gathered:
            return OverRowTinted(Gathered{base, cols}, factors, drow, n);
    }
}

void TintRow(const uint32_t* src, uint32_t* dst, int n, const uint32_t* tint) {
    const Tint factors{tint[0], tint[1], tint[2], tint[3]};
    for (int i = 0; i < n; ++i) dst[i] = factors.Apply(src[i]);
}

void TintFactors(Rgba8 tint, uint32_t out[4]) {
    out[0] = tint.a;
    out[1] = Mul255(tint.r, tint.a);
    out[2] = Mul255(tint.g, tint.a);
    out[3] = Mul255(tint.b, tint.a);
}

void FillRow(uint32_t* drow, int n, uint32_t word) {
    if ((word >> 24) == 255)
        std::fill_n(drow, n, word);
    else
        for (int i = 0; i < n; ++i) drow[i] = Over(word, drow[i]);
}

void SoftRaster::Blit(PixelTarget dst, PixelSource src, float sx, float sy, float sw, float sh, float dx,
                      float dy, float dw, float dh, bool flipX, bool flipY, Rgba8 tint) {
    // Edges are rounded, not sizes, so neighbouring slices and tiles meet without gaps.
    const int ex0 = Round(dx), ex1 = Round(dx + dw), ey0 = Round(dy), ey1 = Round(dy + dh);
    const PixelRect b = dst.Bounds();
    const int x0 = std::max(b.x0, ex0), x1 = std::min(b.x1, ex1);
    const int y0 = std::max(b.y0, ey0), y1 = std::min(b.y1, ey1);
    if (x0 >= x1 || y0 >= y1 || tint.a == 0 || sw <= 0 || sh <= 0) return;
    // Source columns and rows for each destination pixel centre, within the sprite's rectangle.
    const int cMin = std::max(0, static_cast<int>(std::floor(sx)));
    const int cMax = std::min(src.width - 1, static_cast<int>(std::ceil(sx + sw)) - 1);
    const int rMin = std::max(0, static_cast<int>(std::floor(sy)));
    const int rMax = std::min(src.height - 1, static_cast<int>(std::ceil(sy + sh)) - 1);
    if (cMin > cMax || rMin > rMax) return;
    const float kx = sw / (ex1 - ex0), ky = sh / (ey1 - ey0);
    const int n = x1 - x0;
    columns_.resize(n);
    for (int x = x0; x < x1; ++x) {
        const float u = (x - ex0 + 0.5f) * kx;
        int c = flipX ? static_cast<int>(std::floor(sx + sw - u)) : static_cast<int>(std::floor(sx + u));
        columns_[x - x0] = std::clamp(c, cMin, cMax);
    }
    const bool plain = tint.White() && tint.a == 255;
    const bool unscaled = !flipX && columns_[n - 1] - columns_[0] == n - 1;
    const bool mirroredUnscaled = flipX && columns_[0] - columns_[n - 1] == n - 1;
    const RowSource kind = unscaled           ? RowSource::Straight
                           : mirroredUnscaled ? RowSource::Mirrored
                                              : RowSource::Gathered;
    uint32_t factors[4];
    TintFactors(tint, factors);
    const int* cols = columns_.data();
    for (int y = y0; y < y1; ++y) {
        const float v = (y - ey0 + 0.5f) * ky;
        const int r = std::clamp(
            flipY ? static_cast<int>(std::floor(sy + sh - v)) : static_cast<int>(std::floor(sy + v)), rMin,
            rMax);
        const uint32_t* srow = src.pixels + static_cast<size_t>(r) * src.width;
        const uint32_t* base = kind == RowSource::Gathered ? srow : srow + cols[0];
        uint32_t* drow = dst.pixels + static_cast<size_t>(y) * dst.width + x0;
        if (plain && src.opaque)
            CopyRow(kind, base, cols, drow, n);
        else
            BlendRow(kind, base, cols, drow, n, plain ? nullptr : factors);
    }
}

bool SoftRaster::WideRowsAvailable() {
    return WideRowsSupported();
}
void SoftRaster::SetWideRows(bool wide) {
    gWideRows = wide && WideRowsAvailable();
}
bool SoftRaster::WideRows() {
    return gWideRows;
}

void SoftRaster::ScaleBilinear(PixelSource src, PixelTarget dst) {
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    // Sample at destination pixel centres mapped into the source, clamped at the edges; weights in 1/256.
    auto taps = [](int srcN, int dstN, std::vector<int>& i0, std::vector<int>& i1, std::vector<int>& f) {
        i0.resize(dstN), i1.resize(dstN), f.resize(dstN);
        const float k = static_cast<float>(srcN) / dstN;
        for (int d = 0; d < dstN; ++d) {
            const float u = std::clamp((d + 0.5f) * k - 0.5f, 0.0f, static_cast<float>(srcN - 1));
            const int a = static_cast<int>(u);
            i0[d] = a;
            i1[d] = std::min(a + 1, srcN - 1);
            f[d] = static_cast<int>(std::lround((u - a) * 256));
        }
    };
    taps(src.width, dst.width, x0_, x1_, fx_);
    taps(src.height, dst.height, y0_, y1_, fy_);
    const int* y0 = y0_.data();
    const int* y1 = y1_.data();
    const int* fy = fy_.data();
    auto lerp = [](uint32_t a, uint32_t b, uint32_t f) {
        // Channel-wise a + (b − a) × f / 256, on two channels at a time.
        const uint32_t g = 256 - f;
        const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
        const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
        return rb | ag;
    };
    for (int y = 0; y < dst.height; ++y) {
        const uint32_t* r0 = src.pixels + static_cast<size_t>(y0[y]) * src.width;
        const uint32_t* r1 = src.pixels + static_cast<size_t>(y1[y]) * src.width;
        uint32_t* out = dst.pixels + static_cast<size_t>(y) * dst.width;
        for (int x = 0; x < dst.width; ++x) {
            const uint32_t top = lerp(r0[x0_[x]], r0[x1_[x]], fx_[x]);
            const uint32_t bottom = lerp(r1[x0_[x]], r1[x1_[x]], fx_[x]);
            out[x] = lerp(top, bottom, fy[y]);
        }
    }
}

}  // namespace engine
