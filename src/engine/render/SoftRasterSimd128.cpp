// Four-pixel rows of the CPU compositor in WebAssembly SIMD (128-bit lanes), for the browser build. The
// integer arithmetic is the AVX2 rows' (SoftRasterAvx2.cpp): x × k / 255 on 16-bit lanes rounded as Mul255,
// so the page draws the same pictures as every native build.
#include "engine/render/SoftRasterSimd128.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>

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

// Channel-wise x / 255 of products x ≤ 255 × 255 on 16-bit lanes, rounded as Mul255.
inline v128_t Div255(v128_t x) {
    x = wasm_i16x8_add(x, wasm_i16x8_splat(128));
    return wasm_u16x8_shr(wasm_i16x8_add(x, wasm_u16x8_shr(x, 8)), 8);
}

// Each channel of four pixels times its factor (f: blue, green, red, alpha factors twice over).
inline v128_t Tint4(v128_t s, v128_t f) {
    const v128_t lo = Div255(wasm_i16x8_mul(wasm_u16x8_extend_low_u8x16(s), f));
    const v128_t hi = Div255(wasm_i16x8_mul(wasm_u16x8_extend_high_u8x16(s), f));
    return wasm_u8x16_narrow_i16x8(lo, hi);
}

template <typename Load4, typename At>
inline void OverRow(uint32_t* drow, int n, Load4 load4, At at) {
    const v128_t alphaMask = wasm_i32x4_splat(static_cast<int>(0xFF000000u));
    // 255 - alpha of pixels 0, 1 (low) and 2, 3 (high) spread over their four 16-bit channel lanes; a
    // swizzle index of 16 or more gives 0, the high byte of each lane.
    const v128_t spreadLo = wasm_i8x16_make(3, 16, 3, 16, 3, 16, 3, 16, 7, 16, 7, 16, 7, 16, 7, 16);
    const v128_t spreadHi = wasm_i8x16_make(11, 16, 11, 16, 11, 16, 11, 16, 15, 16, 15, 16, 15, 16, 15, 16);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const v128_t s = load4(i);
        const v128_t a32 = wasm_v128_and(s, alphaMask);
        if (wasm_i32x4_all_true(wasm_i32x4_eq(a32, alphaMask))) {
            wasm_v128_store(drow + i, s);
            continue;
        }
        if (!wasm_v128_any_true(a32)) continue;
        const v128_t inv = wasm_v128_not(s);  // 255 - each byte; only the alpha bytes are used
        const v128_t d = wasm_v128_load(drow + i);
        const v128_t lo =
            Div255(wasm_i16x8_mul(wasm_u16x8_extend_low_u8x16(d), wasm_i8x16_swizzle(inv, spreadLo)));
        const v128_t hi =
            Div255(wasm_i16x8_mul(wasm_u16x8_extend_high_u8x16(d), wasm_i8x16_swizzle(inv, spreadHi)));
        wasm_v128_store(drow + i, wasm_i8x16_add(s, wasm_u8x16_narrow_i16x8(lo, hi)));
    }
    for (; i < n; ++i) {
        const uint32_t s = at(i);
        const uint32_t sa = s >> 24;
        if (sa == 255)
            drow[i] = s;
        else if (sa != 0)
            drow[i] = s + Scale(drow[i], 255 - sa);
    }
}

template <typename Load4, typename At>
inline void Run(uint32_t* drow, int n, const uint32_t* tint, Load4 load4, At at) {
    if (!tint) {
        OverRow(drow, n, load4, at);
        return;
    }
    const auto fb = static_cast<int16_t>(tint[3]), fg = static_cast<int16_t>(tint[2]);
    const auto fr = static_cast<int16_t>(tint[1]), fa = static_cast<int16_t>(tint[0]);
    const v128_t f = wasm_i16x8_make(fb, fg, fr, fa, fb, fg, fr, fa);
    OverRow(
        drow, n, [&](int i) { return Tint4(load4(i), f); }, [&](int i) { return TintPixel(at(i), tint); });
}

}  // namespace

void OverRowSimd128(RowSource kind, const uint32_t* base, const int* cols, uint32_t* drow, int n,
                    const uint32_t* tint) {
    switch (kind) {
        case RowSource::Straight:
            Run(
                drow, n, tint, [&](int i) { return wasm_v128_load(base + i); },
                [&](int i) { return base[i]; });
            break;
        case RowSource::Mirrored:
            Run(
                drow, n, tint,
                [&](int i) {
                    const v128_t v = wasm_v128_load(base - i - 3);
                    return wasm_i32x4_shuffle(v, v, 3, 2, 1, 0);
                },
                [&](int i) { return base[-i]; });
            break;
        case RowSource::Gathered:
            Run(
                drow, n, tint,
                [&](int i) {
                    return wasm_u32x4_make(base[cols[i]], base[cols[i + 1]], base[cols[i + 2]],
                                           base[cols[i + 3]]);
                },
                [&](int i) { return base[cols[i]]; });
            break;
    }
}

}  // namespace engine

#else

namespace engine {
// Without WebAssembly SIMD at build time these rows are never chosen (see WideRowsSupported).
void OverRowSimd128(RowSource, const uint32_t*, const int*, uint32_t*, int, const uint32_t*) {}
}  // namespace engine

#endif
