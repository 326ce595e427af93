#include "engine/render/Compositor.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

#include "base/UsableCores.h"
#include "engine/render/WorkerPool.h"

namespace engine {

namespace {

constexpr int kTile = 8;  // occlusion is tracked in tiles of 8 × 8 pixels

std::mutex gSettingsMutex;
Compositor::Settings gSettings;

inline int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// floor(v) as an integer, exactly as std::floor gives it, without a library call (|v| < 2^31).
inline int Floor(float v) {
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i));
}

inline uint64_t Bits(int from, int to) {  // bits from ≤ b < to of one word (0 ≤ from ≤ to ≤ 64)
    if (from >= to) return 0;
    const uint64_t high = to >= 64 ? ~uint64_t(0) : (uint64_t(1) << to) - 1;
    return high & ~((uint64_t(1) << from) - 1);
}

// Where destination pixels first .. first + count - 1 (counted from the destination's rounded edge) sample
// their source: floor(start ± (i + 0.5) × k), clamped to lo .. hi, four at a time with SSE2 or WebAssembly
// SIMD. The float steps are those of SoftRaster::Blit, so every position is the same.
void SamplePositions(int* out, int count, int first, float start, float k, bool backwards, int lo, int hi) {
    int i = 0;
#if defined(__SSE2__)
    const __m128 half = _mm_set1_ps(0.5f), scale = _mm_set1_ps(k), origin = _mm_set1_ps(start);
    const __m128i low = _mm_set1_epi32(lo), high = _mm_set1_epi32(hi), four = _mm_set1_epi32(4);
    __m128i index = _mm_setr_epi32(first, first + 1, first + 2, first + 3);
    for (; i + 4 <= count; i += 4, index = _mm_add_epi32(index, four)) {
        const __m128 u = _mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(index), half), scale);
        const __m128 v = backwards ? _mm_sub_ps(origin, u) : _mm_add_ps(origin, u);
        __m128i t = _mm_cvttps_epi32(v);
        t = _mm_add_epi32(t, _mm_castps_si128(_mm_cmplt_ps(v, _mm_cvtepi32_ps(t))));  // toward minus infinity
        const __m128i below = _mm_cmplt_epi32(t, low);
        t = _mm_or_si128(_mm_and_si128(below, low), _mm_andnot_si128(below, t));
        const __m128i above = _mm_cmpgt_epi32(t, high);
        t = _mm_or_si128(_mm_and_si128(above, high), _mm_andnot_si128(above, t));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), t);
    }
#elif defined(__wasm_simd128__)
    const v128_t half = wasm_f32x4_splat(0.5f), scale = wasm_f32x4_splat(k), origin = wasm_f32x4_splat(start);
    const v128_t low = wasm_i32x4_splat(lo), high = wasm_i32x4_splat(hi), four = wasm_i32x4_splat(4);
    v128_t index = wasm_i32x4_make(first, first + 1, first + 2, first + 3);
    for (; i + 4 <= count; i += 4, index = wasm_i32x4_add(index, four)) {
        const v128_t u = wasm_f32x4_mul(wasm_f32x4_add(wasm_f32x4_convert_i32x4(index), half), scale);
        const v128_t v = backwards ? wasm_f32x4_sub(origin, u) : wasm_f32x4_add(origin, u);
        const v128_t t = wasm_i32x4_trunc_sat_f32x4(wasm_f32x4_floor(v));
        wasm_v128_store(out + i, wasm_i32x4_min(wasm_i32x4_max(t, low), high));
    }
#endif
    for (; i < count; ++i) {
        const float u = (first + i + 0.5f) * k;
        out[i] = std::clamp(backwards ? Floor(start - u) : Floor(start + u), lo, hi);
    }
}

// Sets tiles first ≤ t < last in a row of tile bits.
void SetTiles(uint64_t* row, int words, int first, int last) {
    for (int w = 0; w < words; ++w)
        row[w] |= Bits(std::clamp(first - w * 64, 0, 64), std::clamp(last - w * 64, 0, 64));
}

}  // namespace

// One step's geometry for this frame, worked out once for all bands.
struct Compositor::Prepared {
    DrawOp::Kind kind;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // the pixels it may change; empty when x0 ≥ x1
    // Blits: the source, and for each destination row and column the source row and column it reads.
    bool flipX = false;
    int ex0 = 0, ex1 = 0, ey0 = 0, ey1 = 0;      // the destination's rounded edges
    int cMin = 0, cMax = 0, rMin = 0, rMax = 0;  // the source rectangle's columns and rows
    int rows = 0;                                // offset of y1 - y0 source rows in rows_
    const uint32_t* pixels = nullptr;
    int stride = 0;
    const AlphaRuns* runs = nullptr;       // none: every row is one mixed run
    int columns = 0;                       // offset of x1 - x0 columns in columns_
    int bounds = 0, colLo = 0, colHi = 0;  // offset of colHi - colLo + 2 bounds in bounds_
    RowSource source = RowSource::Gathered;
    bool plain = true;
    uint32_t tint[4] = {255, 255, 255, 255};
    uint32_t word = 0;      // fills and clears: the premultiplied colour
    bool occludes = false;  // may write pixels that do not depend on what is below
};

// A worker's scratch for one band: what later steps cover, and which tiles of each step show. Each on its
// own cache lines: workers grow their vectors all the time.
struct alignas(128) Compositor::Band {
    std::vector<uint64_t> covered;         // tile rows of the band × words
    std::vector<uint64_t> visible;         // for each step of the band with something to show: its tile rows
    std::vector<int> offset;               // per step of the band: into visible, or -1 when nothing shows
    std::vector<int> segments;             // x0, x1 pairs of one row
    std::vector<uint32_t> tinted;          // a source row tinted once for an enlarged opaque stretch
    const Prepared* tintedStep = nullptr;  // ... of this step's source row tintedRow, columns lo .. hi
    int tintedRow = -1, tintedLo = 0, tintedHi = 0;
};

void Compositor::Configure(const Settings& settings) {
    std::lock_guard lock(gSettingsMutex);
    gSettings = settings;
}

Compositor::Settings Compositor::Current() {
    std::lock_guard lock(gSettingsMutex);
    return gSettings;
}

Compositor::Compositor() : settings_(Current()) {
    if (settings_.bandRows < kTile || settings_.bandRows % kTile != 0) settings_.bandRows = 32;
}

Compositor::~Compositor() = default;

void Compositor::Prepare(PixelTarget target, const std::vector<DrawOp>& ops) {
    prepared_.assign(ops.size(), Prepared{});
    blits_.clear();
    size_t columnsSize = 0, rowsSize = 0, boundsSize = 0;
    const PixelRect whole{0, 0, target.width, target.height};
    for (size_t k = 0; k < ops.size(); ++k) {
        const DrawOp& op = ops[k];
        Prepared& p = prepared_[k];
        p.kind = op.kind;
        const PixelRect b = op.clip.Intersect(whole);
        if (op.kind == DrawOp::Kind::Clear) {
            p.x0 = b.x0, p.x1 = b.x1, p.y0 = b.y0, p.y1 = b.y1;
            p.word = Premultiply(op.color.r, op.color.g, op.color.b, op.color.a);
            p.occludes = true;  // written, not blended
            continue;
        }
        if (op.kind == DrawOp::Kind::Fill) {
            if (op.color.a == 0) continue;
            p.x0 = std::max(b.x0, Round(op.dx)), p.x1 = std::min(b.x1, Round(op.dx + op.dw));
            p.y0 = std::max(b.y0, Round(op.dy)), p.y1 = std::min(b.y1, Round(op.dy + op.dh));
            p.word = Premultiply(op.color.r, op.color.g, op.color.b, op.color.a);
            p.occludes = op.color.a == 255;
            continue;
        }
        if (!RowsMarked(b.y0, b.y1, op)) continue;  // nothing to draw where the frame changed
        // Blits: the same sampling as SoftRaster::Blit, column by column and row by row.
        const uint32_t* pixels = op.picture ? op.picture->Premultiplied() : op.pixels;
        const int width = op.picture ? op.picture->Width() : op.width;
        const int height = op.picture ? op.picture->Height() : op.height;
        if (!pixels || width <= 0 || height <= 0) continue;
        const int ex0 = Round(op.dx), ex1 = Round(op.dx + op.dw), ey0 = Round(op.dy),
                  ey1 = Round(op.dy + op.dh);
        const int x0 = std::max(b.x0, ex0), x1 = std::min(b.x1, ex1);
        const int y0 = std::max(b.y0, ey0), y1 = std::min(b.y1, ey1);
        if (x0 >= x1 || y0 >= y1 || op.color.a == 0 || op.sw <= 0 || op.sh <= 0) continue;
        const int cMin = std::max(0, static_cast<int>(std::floor(op.sx)));
        const int cMax = std::min(width - 1, static_cast<int>(std::ceil(op.sx + op.sw)) - 1);
        const int rMin = std::max(0, static_cast<int>(std::floor(op.sy)));
        const int rMax = std::min(height - 1, static_cast<int>(std::ceil(op.sy + op.sh)) - 1);
        if (cMin > cMax || rMin > rMax) continue;
        p.x0 = x0, p.x1 = x1, p.y0 = y0, p.y1 = y1;
        p.flipX = op.flipX;
        p.pixels = pixels;
        p.stride = width;
        p.cMin = cMin, p.cMax = cMax, p.rMin = rMin, p.rMax = rMax, p.ex0 = ex0, p.ey0 = ey0, p.ex1 = ex1,
        p.ey1 = ey1;
        // Room for the columns, rows and bounds, filled below on every worker.
        p.columns = static_cast<int>(columnsSize);
        columnsSize += static_cast<size_t>(x1 - x0);
        p.rows = static_cast<int>(rowsSize);
        rowsSize += static_cast<size_t>(y1 - y0);
        p.bounds = static_cast<int>(boundsSize);
        boundsSize += static_cast<size_t>(cMax - cMin + 2);
        blits_.push_back(static_cast<int>(k));
        p.plain = op.color.White() && op.color.a == 255;
        TintFactors(op.color, p.tint);
        p.occludes = op.color.a == 255 && op.picture != nullptr;
    }
    // Grown, never shrunk: the two passes of a frame need very different room, and each blit writes all of
    // its own.
    if (columns_.size() < columnsSize) columns_.resize(columnsSize);
    if (rows_.size() < rowsSize) rows_.resize(rowsSize);
    if (bounds_.size() < boundsSize) bounds_.resize(boundsSize);
    constexpr int kBlitsPerTask = 32;
    const int tasks = (static_cast<int>(blits_.size()) + kBlitsPerTask - 1) / kBlitsPerTask;
    pool_->Run(tasks, [&](int task, int) {
        const size_t end = std::min(blits_.size(), static_cast<size_t>(task + 1) * kBlitsPerTask);
        for (size_t i = static_cast<size_t>(task) * kBlitsPerTask; i < end; ++i)
            Sample(ops[static_cast<size_t>(blits_[i])], prepared_[static_cast<size_t>(blits_[i])]);
    });
}

// A blit's source column for each destination column and source row for each destination row, how its rows
// are read, its bounds and its runs.
void Compositor::Sample(const DrawOp& op, Prepared& p) {
    const int n = p.x1 - p.x0;
    int* cols = columns_.data() + p.columns;
    SamplePositions(cols, n, p.x0 - p.ex0, op.flipX ? op.sx + op.sw : op.sx, op.sw / (p.ex1 - p.ex0),
                    op.flipX, p.cMin, p.cMax);
    SamplePositions(rows_.data() + p.rows, p.y1 - p.y0, p.y0 - p.ey0, op.flipY ? op.sy + op.sh : op.sy,
                    op.sh / (p.ey1 - p.ey0), op.flipY, p.rMin, p.rMax);
    const bool unscaled = !op.flipX && cols[n - 1] - cols[0] == n - 1;
    const bool mirroredUnscaled = op.flipX && cols[0] - cols[n - 1] == n - 1;
    p.source = unscaled ? RowSource::Straight : mirroredUnscaled ? RowSource::Mirrored : RowSource::Gathered;
    // bounds: for each source column c from colLo to colHi + 1, the first destination column whose source is
    // ≥ c (straight) or < c (mirrored, where columns fall from left to right).
    p.colLo = op.flipX ? cols[n - 1] : cols[0];
    p.colHi = op.flipX ? cols[0] : cols[n - 1];
    // Columns only ever rise (fall, mirrored) from left to right, so destination column i is the bound of
    // the source columns between its left neighbour's and its own.
    int* bounds = bounds_.data() + p.bounds;  // from source column colLo on
    const int lo = p.colLo;
    if (!op.flipX) {
        for (int i = 0, before = lo - 1; i < n; before = cols[i++])
            for (int c = before + 1; c <= cols[i]; ++c) bounds[c - lo] = i;
        bounds[p.colHi + 1 - lo] = n;
    } else {
        for (int i = 0, before = p.colHi + 1; i < n; before = cols[i++])
            for (int c = cols[i] + 1; c <= before; ++c) bounds[c - lo] = i;
        bounds[0] = n;
    }
    p.runs = op.picture ? &op.picture->RunsWithin(p.cMin, p.cMax + 1, p.rMin, p.rMax + 1) : nullptr;
}

namespace {

// Calls fn(i0, i1, opaque) for the destination columns x0 + i0 .. x0 + i1 of each stretch of the blit's
// source row r between transparent spans (one mixed stretch when the source has no runs): neighbouring runs
// make one stretch, opaque when all of them are (merged when the runs were made), one row call each; the
// kernels are quick over opaque pixels.
template <typename P, typename Fn>
inline void ForEachStretch(const P& p, const int* bounds, int r, Fn fn) {
    const int n = p.x1 - p.x0;
    if (!p.runs) {
        fn(0, n, false);
        return;
    }
    // The stretches are those of the blit's source columns; the columns actually read may be fewer still.
    const int lo = p.colLo, hi = p.colHi + 1;
    for (const AlphaRuns::Run *s = p.runs->StretchBegin(r), *end = p.runs->StretchEnd(r);
         s != end && s->x0 < hi; ++s) {
        if (s->x1 <= lo) continue;
        const int c0 = std::max(s->x0, lo), c1 = std::min(s->x1, hi);
        const int i0 = p.flipX ? bounds[c1 - lo] : bounds[c0 - lo];
        const int i1 = p.flipX ? bounds[c0 - lo] : bounds[c1 - lo];
        if (i0 < i1) fn(i0, i1, s->opaque);
    }
}

}  // namespace

void Compositor::DrawBand(PixelTarget target, int band, Band& scratch) {
    const int by0 = band * settings_.bandRows, by1 = std::min(target.height, by0 + settings_.bandRows);
    const int tileRow0 = by0 / kTile, tileRows = (by1 - by0 + kTile - 1) / kTile;
    const int words = (target.width + kTile * 64 - 1) / (kTile * 64);
    const int* ops = bandOps_.data() + bandStart_[static_cast<size_t>(band)];
    const int count = bandStart_[static_cast<size_t>(band) + 1] - bandStart_[static_cast<size_t>(band)];
    scratch.covered.assign(static_cast<size_t>(tileRows) * words, 0);
    scratch.visible.clear();
    scratch.tintedStep = nullptr;  // steps of another band or frame may sit at the same address
    scratch.offset.assign(static_cast<size_t>(count), -1);

    // Backwards: what each step shows that later steps do not cover, and what it covers itself.
    for (int j = count - 1; j >= 0; --j) {
        const Prepared& p = prepared_[static_cast<size_t>(ops[j])];
        const int y0 = std::max(p.y0, by0), y1 = std::min(p.y1, by1);
        const int ty0 = y0 / kTile, ty1 = (y1 - 1) / kTile;
        const int tx0 = p.x0 / kTile, tx1 = (p.x1 - 1) / kTile + 1;
        const size_t offset = scratch.visible.size();
        bool shows = false;
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int w = 0; w < words; ++w) {
                const uint64_t footprint =
                    Bits(std::clamp(tx0 - w * 64, 0, 64), std::clamp(tx1 - w * 64, 0, 64));
                const uint64_t v =
                    footprint & ~scratch.covered[static_cast<size_t>(ty - tileRow0) * words + w];
                scratch.visible.push_back(v);
                shows |= v != 0;
            }
        if (!shows) {
            scratch.visible.resize(offset);
            continue;
        }
        scratch.offset[static_cast<size_t>(j)] = static_cast<int>(offset);
        if (!settings_.skipHidden || !p.occludes) continue;
        // Tiles whose every pixel this step writes opaque: nothing drawn there before it can show. Each
        // source row's widest opaque run stands for the row (what it leaves out is merely drawn).
        for (int ty = ty0; ty <= ty1; ++ty) {
            const int ry0 = ty * kTile, ry1 = ry0 + kTile;
            if (ry0 < y0 || ry1 > y1) continue;  // a tile row the step covers only partly
            int xa = p.x0, xb = p.x1;
            if (p.kind == DrawOp::Kind::Blit) {
                int c0 = p.colLo, c1 = p.colHi + 1;  // the source columns opaque in all eight rows
                for (int y = ry0; y < ry1 && c0 < c1; ++y) {
                    const AlphaRuns::Span widest =
                        p.runs->Widest(rows_[static_cast<size_t>(p.rows + y - p.y0)]);
                    c0 = std::max(c0, widest.x0), c1 = std::min(c1, widest.x1);
                }
                if (c0 >= c1) continue;
                const int* bounds = bounds_.data() + p.bounds;
                const int i0 = p.flipX ? bounds[c1 - p.colLo] : bounds[c0 - p.colLo];
                const int i1 = p.flipX ? bounds[c0 - p.colLo] : bounds[c1 - p.colLo];
                xa = p.x0 + i0, xb = p.x0 + i1;
            }
            SetTiles(scratch.covered.data() + static_cast<size_t>(ty - tileRow0) * words, words,
                     (xa + kTile - 1) / kTile, xb / kTile);
        }
    }

    // Forwards: each step's visible tiles, tile row by tile row.
    for (int j = 0; j < count; ++j) {
        if (scratch.offset[static_cast<size_t>(j)] < 0) continue;
        // Read first: a flag stored by every band would bounce its cache line between the cores.
        if (!shown_[static_cast<size_t>(ops[j])].load(std::memory_order_relaxed))
            shown_[static_cast<size_t>(ops[j])].store(true, std::memory_order_relaxed);
        const Prepared& p = prepared_[static_cast<size_t>(ops[j])];
        const int y0 = std::max(p.y0, by0), y1 = std::min(p.y1, by1);
        const int ty0 = y0 / kTile;
        for (int ty = ty0; ty <= (y1 - 1) / kTile; ++ty) {
            const uint64_t* vis = scratch.visible.data() + scratch.offset[static_cast<size_t>(j)] +
                                  static_cast<size_t>(ty - ty0) * words;
            VisibleStretches(p, vis, words, scratch.segments);
            if (scratch.segments.empty()) continue;
            for (int y = std::max(y0, ty * kTile); y < std::min(y1, (ty + 1) * kTile); ++y)
                DrawRow(p, target.pixels + static_cast<size_t>(y) * target.width, y, scratch);
        }
    }
}

void Compositor::VisibleStretches(const Prepared& p, const uint64_t* vis, int words, std::vector<int>& out) {
    // Runs of set tile bits, cut to the step's columns; all of them when nothing covers the step here.
    out.clear();
    const int first = p.x0 / kTile, last = (p.x1 - 1) / kTile + 1;
    bool whole = true;
    for (int w = 0; w < words && whole; ++w)
        whole = vis[w] == Bits(std::clamp(first - w * 64, 0, 64), std::clamp(last - w * 64, 0, 64));
    if (whole) {
        out.push_back(p.x0);
        out.push_back(p.x1);
        return;
    }
    for (int t = first; t < last;) {
        // The next set bit from t, then the next clear one.
        auto next = [&](int from, bool set) {
            for (int w = from / 64; w < words; ++w) {
                uint64_t bits = set ? vis[w] : ~vis[w];
                if (w == from / 64) bits &= ~uint64_t(0) << (from % 64);
                if (bits) return w * 64 + __builtin_ctzll(bits);
            }
            return words * 64;
        };
        t = next(t, true);
        if (t >= last) break;
        const int e = std::min(next(t, false), last);
        out.push_back(std::max(p.x0, t * kTile));
        out.push_back(std::min(p.x1, e * kTile));
        t = e;
    }
}

void Compositor::DrawRow(const Prepared& p, uint32_t* drow, int y, Band& scratch) const {
    const std::vector<int>& segments = scratch.segments;
    if (p.kind != DrawOp::Kind::Blit) {
        for (size_t s = 0; s < segments.size(); s += 2) {
            const int xa = segments[s], xb = segments[s + 1];
            if (p.kind == DrawOp::Kind::Clear)
                std::fill(drow + xa, drow + xb, p.word);
            else
                FillRow(drow + xa, xb - xa, p.word);
        }
        return;
    }
    const int* cols = columns_.data() + p.columns;
    const int r = rows_[static_cast<size_t>(p.rows + y - p.y0)];
    const uint32_t* srow = p.pixels + static_cast<size_t>(r) * p.stride;
    ForEachStretch(p, bounds_.data() + p.bounds, r, [&](int i0, int i1, bool opaque) {
        for (size_t s = 0; s < segments.size(); s += 2) {
            const int a = std::max(i0, segments[s] - p.x0), b = std::min(i1, segments[s + 1] - p.x0);
            if (a >= b) continue;
            uint32_t* d = drow + p.x0 + a;
            if (opaque && p.plain) {
                CopyRow(p.source, p.source == RowSource::Gathered ? srow : srow + cols[a], cols + a, d,
                        b - a);
                continue;
            }
            const int cLo = std::min(cols[a], cols[b - 1]), cHi = std::max(cols[a], cols[b - 1]) + 1;
            if (opaque && p.tint[0] == 255 && p.source == RowSource::Gathered && cHi - cLo < b - a) {
                // An opaque stretch tinted and enlarged: each source pixel is tinted once, then copied.
                // Rows that read the same source row (an enlarged picture) reuse the tinted row.
                std::vector<uint32_t>& tinted = scratch.tinted;
                if (tinted.size() < static_cast<size_t>(p.stride))
                    tinted.resize(static_cast<size_t>(p.stride));
                if (scratch.tintedStep != &p || scratch.tintedRow != r || scratch.tintedLo > cLo ||
                    scratch.tintedHi < cHi) {
                    TintRow(srow + cLo, tinted.data() + cLo, cHi - cLo, p.tint);
                    scratch.tintedStep = &p, scratch.tintedRow = r, scratch.tintedLo = cLo,
                    scratch.tintedHi = cHi;
                }
                CopyRow(RowSource::Gathered, tinted.data(), cols + a, d, b - a);
                continue;
            }
            BlendRow(p.source, p.source == RowSource::Gathered ? srow : srow + cols[a], cols + a, d, b - a,
                     p.plain ? nullptr : p.tint);
        }
    });
}

void Compositor::DrawStepByStep(PixelTarget target, const std::vector<DrawOp>& ops) {
    hidden_ = 0;
    for (const DrawOp& op : ops) {
        PixelTarget clipped = target;
        clipped.clip = op.clip;
        switch (op.kind) {
            case DrawOp::Kind::Clear:
                reference_.Clear(target, op.color);
                break;
            case DrawOp::Kind::Fill:
                reference_.Fill(clipped, op.dx, op.dy, op.dw, op.dh, op.color);
                break;
            case DrawOp::Kind::Blit: {
                const uint32_t* pixels = op.picture ? op.picture->Premultiplied() : op.pixels;
                if (!pixels) break;
                const PixelSource src = op.picture ? PixelSource{pixels, op.picture->Width(),
                                                                 op.picture->Height(), op.picture->Opaque()}
                                                   : PixelSource{pixels, op.width, op.height};
                reference_.Blit(clipped, src, op.sx, op.sy, op.sw, op.sh, op.dx, op.dy, op.dw, op.dh,
                                op.flipX, op.flipY, op.color);
                break;
            }
        }
    }
}

int Compositor::Bands(int height) const {
    return (height + settings_.bandRows - 1) / settings_.bandRows;
}

// The rows a step may change: its destination rows within its clip (all of its clip for a clear).
static void StepRows(const DrawOp& op, int height, int& y0, int& y1) {
    y0 = std::max({0, op.clip.y0});
    y1 = std::min(height, op.clip.y1);
    if (op.kind != DrawOp::Kind::Clear) {
        y0 = std::max(y0, Round(op.dy));
        y1 = std::min(y1, Round(op.dy + op.dh));
    }
}

bool Compositor::RowsMarked(int clipY0, int clipY1, const DrawOp& op) const {
    int y0 = std::max(clipY0, Round(op.dy)), y1 = std::min(clipY1, Round(op.dy + op.dh));
    if (y0 >= y1) return false;
    for (int band = y0 / settings_.bandRows; band <= (y1 - 1) / settings_.bandRows; ++band)
        if (band < static_cast<int>(dirty_.size()) && dirty_[static_cast<size_t>(band)]) return true;
    return false;
}

void Compositor::MarkAll(int height) {
    dirty_.assign(static_cast<size_t>(Bands(height)), 1);
}

void Compositor::ClearMarks(int height) {
    dirty_.assign(static_cast<size_t>(Bands(height)), 0);
}

bool Compositor::AnyMarked() const {
    return std::find(dirty_.begin(), dirty_.end(), 1) != dirty_.end();
}

void Compositor::MarkChanges(int height, const std::vector<DrawOp>& before,
                             const std::vector<DrawOp>& after) {
    if (dirty_.size() != static_cast<size_t>(Bands(height))) {
        MarkAll(height);
        return;
    }
    auto mark = [&](const DrawOp& op) {
        int y0 = 0, y1 = 0;
        StepRows(op, height, y0, y1);
        for (int band = y0 / settings_.bandRows; y0 < y1 && band <= (y1 - 1) / settings_.bandRows; ++band)
            dirty_[static_cast<size_t>(band)] = 1;
    };
    if (before.size() == after.size()) {
        // The same steps, some changed (moved, animated, recoloured): where each changed one was and is.
        for (size_t i = 0; i < after.size(); ++i)
            if (!(before[i] == after[i])) mark(before[i]), mark(after[i]);
        return;
    }
    // Steps came or went: everything between the common beginning and the common end.
    size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
    size_t endBefore = before.size(), endAfter = after.size();
    while (endBefore > first && endAfter > first && before[endBefore - 1] == after[endAfter - 1])
        --endBefore, --endAfter;
    for (size_t i = first; i < endBefore; ++i) mark(before[i]);
    for (size_t i = first; i < endAfter; ++i) mark(after[i]);
}

void Compositor::Compose(PixelTarget target, const std::vector<DrawOp>& ops) {
    if (settings_.stepByStep) {
        DrawStepByStep(target, ops);
        composedRows_ = {0, target.height};
        return;
    }
    if (!pool_) {
        const int workers = settings_.workers > 0 ? settings_.workers : base::UsableCores();
        pool_ = std::make_unique<WorkerPool>(std::max(0, workers - 1));
        scratch_.resize(static_cast<size_t>(pool_->Workers()));
    }
    // Pictures drawn for the first time are decoded together, on every worker.
    std::vector<const TextureData*> undecoded;
    for (const DrawOp& op : ops)
        if (op.picture && !op.picture->Decoded()) undecoded.push_back(op.picture);
    // The largest first: the caller takes it at once, while helpers are still waking, and nobody waits at the
    // end for a big one started last.
    std::sort(undecoded.begin(), undecoded.end(), [](const TextureData* a, const TextureData* b) {
        const int64_t sa = int64_t(a->Width()) * a->Height(), sb = int64_t(b->Width()) * b->Height();
        return sa != sb ? sa > sb : std::less<const TextureData*>()(a, b);
    });
    undecoded.erase(std::unique(undecoded.begin(), undecoded.end()), undecoded.end());
    pool_->Run(static_cast<int>(undecoded.size()),
               [&](int i, int) { undecoded[static_cast<size_t>(i)]->Decode(); });

    const int bands = Bands(target.height);
    if (dirty_.size() != static_cast<size_t>(bands)) dirty_.assign(static_cast<size_t>(bands), 1);
    Prepare(target, ops);
    // Each step goes to the bands its rows fall in.
    bandStart_.assign(static_cast<size_t>(bands) + 1, 0);
    for (const Prepared& p : prepared_)
        if (p.x0 < p.x1 && p.y0 < p.y1)
            for (int b = p.y0 / settings_.bandRows; b <= (p.y1 - 1) / settings_.bandRows; ++b)
                ++bandStart_[static_cast<size_t>(b) + 1];
    for (int b = 0; b < bands; ++b)
        bandStart_[static_cast<size_t>(b) + 1] += bandStart_[static_cast<size_t>(b)];
    bandOps_.resize(static_cast<size_t>(bandStart_.back()));
    std::vector<int> fill(bandStart_.begin(), bandStart_.end() - 1);
    for (size_t k = 0; k < prepared_.size(); ++k) {
        const Prepared& p = prepared_[k];
        if (p.x0 < p.x1 && p.y0 < p.y1)
            for (int b = p.y0 / settings_.bandRows; b <= (p.y1 - 1) / settings_.bandRows; ++b)
                bandOps_[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = static_cast<int>(k);
    }
    if (shown_.size() != ops.size()) shown_ = std::vector<std::atomic<bool>>(ops.size());
    for (auto& s : shown_) s.store(false, std::memory_order_relaxed);
    std::vector<int>& todo = dirtyList_;
    todo.clear();
    for (int b = 0; b < bands; ++b)
        if (dirty_[static_cast<size_t>(b)]) todo.push_back(b);
    composedRows_ = todo.empty() ? std::pair{0, 0}
                                 : std::pair{todo.front() * settings_.bandRows,
                                             std::min(target.height, (todo.back() + 1) * settings_.bandRows)};
    pool_->Run(static_cast<int>(todo.size()), [&](int i, int worker) {
        DrawBand(target, todo[static_cast<size_t>(i)], scratch_[static_cast<size_t>(worker)]);
    });
    hidden_ = 0;
    for (size_t k = 0; k < prepared_.size(); ++k)
        hidden_ += prepared_[k].x0 < prepared_[k].x1 && prepared_[k].y0 < prepared_[k].y1 &&
                   !shown_[k].load(std::memory_order_relaxed);
}

}  // namespace engine
