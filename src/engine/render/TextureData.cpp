// Pictures: pixels premultiplied once, their alpha runs, and decoding on first use.
#include "engine/render/TextureData.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/log/Log.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/SoftRaster.h"

namespace engine {

namespace {

// Opaque stretches shorter than this are drawn as mixed (a copy is not worth a run of its own), and
// transparent gaps shorter than this inside a row are blended over (skipping them is not worth it either).
constexpr int kShortestRun = 8;

enum class Alpha { Transparent, Opaque, Mixed };

Alpha ClassOf(uint32_t p) {
    const uint32_t a = p >> 24;
    return a == 0 ? Alpha::Transparent : a == 255 ? Alpha::Opaque : Alpha::Mixed;
}

struct Stretch {
    Alpha kind;
    int x0, x1;
};

// Where the stretch of pixels of kind that starts at x ends: four pixels at a time where SSE2 is there
// (sheets are mostly long transparent and opaque stretches), then one at a time.
int StretchEnd(const uint32_t* row, int x, int width, Alpha kind) {
    // The caller took kind from pixel x itself, so the search begins after it; the result is
    // always greater than x, which keeps the loop in RowRuns moving.
    int end = x + 1;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i want = kind == Alpha::Opaque ? alpha : _mm_setzero_si128();
    // Mixed covers alphas 1 to 254, so there is no single value to compare four pixels with; such
    // stretches are measured one pixel at a time.
    if (kind != Alpha::Mixed)
        for (; end + 4 <= width; end += 4) {
            const __m128i a =
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + end)), alpha);
            // A block that fails may still begin with pixels of this kind; the loop below finds
            // the exact end inside it.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, want)) != 0xFFFF) break;
        }
#endif
    while (end < width && ClassOf(row[end]) == kind) ++end;
    return end;
}

// The runs of one row, appended to out (stretches is the caller's scratch).
void RowRuns(const uint32_t* row, int width, std::vector<AlphaRuns::Run>& out,
             std::vector<Stretch>& stretches) {
    stretches.clear();
    for (int x = 0; x < width;) {
        const Alpha kind = ClassOf(row[x]);
        const int end = StretchEnd(row, x, width, kind);
        stretches.push_back({kind, x, end});
        x = end;
    }
    // Transparent stretches at either end of the row stay transparent however short, since leaving
    // them out adds no run. Example: 3 transparent, 20 opaque, 5 transparent and 10 opaque pixels
    // give the runs 3..23 opaque, 23..28 mixed and 28..38 opaque.
    for (size_t i = 0; i < stretches.size(); ++i) {
        Stretch& s = stretches[i];
        const bool inner = i > 0 && i + 1 < stretches.size();
        if ((s.kind == Alpha::Opaque && s.x1 - s.x0 < kShortestRun) ||
            (s.kind == Alpha::Transparent && inner && s.x1 - s.x0 < kShortestRun))
            s.kind = Alpha::Mixed;
    }
    // out already holds the rows above; without this mark a mixed stretch could be joined to the
    // previous row's last run when that run happens to end at the same column.
    const size_t first = out.size();
    for (const Stretch& s : stretches) {
        if (s.kind == Alpha::Transparent) continue;
        const bool opaque = s.kind == Alpha::Opaque;
        if (out.size() > first && out.back().x1 == s.x0 && !out.back().opaque && !opaque)
            out.back().x1 = s.x1;  // neighbouring mixed stretches make one run
        else
            out.push_back({s.x0, s.x1, opaque});
    }
}

uint64_t NextId() {
    // Only uniqueness matters, so relaxed order is enough; counting starts at 1.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Builds the table for a whole picture. rowStart has one entry more than there are rows, and row
// y's runs lie between entries y and y + 1: rows with 2, 0 and 1 runs give 0, 2, 2, 3. The closing
// entry must be in place before FindWidest and FindStretches, which take the row count from the
// table's size.
AlphaRuns AlphaRuns::Of(const uint32_t* pixels, int width, int height) {
    AlphaRuns r;
    r.rowStart.reserve(static_cast<size_t>(height) + 1);
    std::vector<Stretch> stretches;
    for (int y = 0; y < height; ++y) {
        r.rowStart.push_back(static_cast<uint32_t>(r.runs.size()));
        RowRuns(pixels + static_cast<size_t>(y) * width, width, r.runs, stretches);
    }
    r.rowStart.push_back(static_cast<uint32_t>(r.runs.size()));
    r.runs.shrink_to_fit();
    r.FindWidest();
    r.FindStretches();
    return r;
}

// Joins runs that touch, whatever their kind, and calls the result opaque only if each part is.
// Opaque 3..23, mixed 23..28 and opaque 28..38 become one stretch 3..38 that is not opaque.
void AlphaRuns::FindStretches() {
    const size_t rows = rowStart.empty() ? 0 : rowStart.size() - 1;
    stretches.clear();
    stretches.reserve(runs.size());
    stretchStart.assign(rows + 1, 0);
    for (size_t i = 0; i < rows; ++i) {
        const int y = firstRow + static_cast<int>(i);
        const size_t first = stretches.size();
        for (const Run* run = RowBegin(y); run != RowEnd(y); ++run) {
            if (stretches.size() > first && stretches.back().x1 == run->x0) {
                stretches.back().x1 = run->x1;
                stretches.back().opaque = stretches.back().opaque && run->opaque;
            } else {
                stretches.push_back(*run);
            }
        }
        stretchStart[i + 1] = static_cast<uint32_t>(stretches.size());
    }
    stretches.shrink_to_fit();
}

// Keeps each row's longest opaque run, the leftmost one on a tie; a row without opaque runs keeps
// the default Span.
void AlphaRuns::FindWidest() {
    const size_t rows = rowStart.empty() ? 0 : rowStart.size() - 1;
    widest.assign(rows, Span{});
    for (size_t i = 0; i < rows; ++i) {
        const int y = firstRow + static_cast<int>(i);
        for (const Run* run = RowBegin(y); run != RowEnd(y); ++run)
            if (run->opaque && run->x1 - run->x0 > widest[i].x1 - widest[i].x0)
                widest[i] = {run->x0, run->x1};
    }
}

// Cuts the table to columns c0 up to c1 and rows r0 up to r1, ends excluded. Columns and rows keep
// the picture's own numbering, with firstRow recording where the table begins. An opaque run stays
// opaque even if the cut leaves it shorter than kShortestRun.
AlphaRuns AlphaRuns::Within(int c0, int c1, int r0, int r1) const {
    AlphaRuns r;
    const int held = rowStart.empty() ? 0 : static_cast<int>(rowStart.size()) - 1;
    r0 = std::max(r0, firstRow), r1 = std::min(r1, firstRow + held);
    r.firstRow = r0;
    if (r0 >= r1) {
        r.rowStart.assign(1, 0);
        r.stretchStart.assign(1, 0);
        return r;
    }
    auto forEachCut = [&](auto&& fn) {
        for (int y = r0; y < r1; ++y)
            for (const Run* run = RowBegin(y); run != RowEnd(y); ++run) {
                const int x0 = std::max(run->x0, c0), x1 = std::min(run->x1, c1);
                if (x0 < x1) fn(y, Run{x0, x1, run->opaque});
            }
    };
    size_t count = 0;
    forEachCut([&](int, const Run&) { ++count; });
    r.runs.reserve(count);  // counted first: no doubling while the table is made
    r.rowStart.assign(static_cast<size_t>(r1 - r0) + 1, 0);
    forEachCut([&](int y, const Run& run) {
        r.runs.push_back(run);
        // Each row's count goes one slot further on, so the running sum below turns counts into
        // starts: 0, 2, 0, 1 becomes 0, 2, 2, 3.
        ++r.rowStart[static_cast<size_t>(y - r0) + 1];
    });
    for (size_t i = 1; i < r.rowStart.size(); ++i) r.rowStart[i] += r.rowStart[i - 1];
    r.FindWidest();
    r.FindStretches();
    return r;
}

TextureData::TextureData(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(NextId()), rgba_(std::move(rgba)) {
    // Short input is padded with zero bytes, which are transparent pixels, and surplus is cut, so
    // DecodeNow can index four bytes for every pixel.
    rgba_.resize(static_cast<size_t>(width_) * height_ * 4);
}

TextureData::TextureData(int width, int height, PixelBuffer premultiplied)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      id_(NextId()),
      premultiplied_(std::move(premultiplied)) {
    premultiplied_.resize(static_cast<size_t>(width_) * height_);
}

TextureData::TextureData(std::filesystem::path file, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(NextId()), file_(std::move(file)) {}

std::shared_ptr<TextureData> TextureData::FromFile(std::filesystem::path file, int width, int height) {
    std::shared_ptr<TextureData> t(new TextureData(std::move(file), width, height));
    PictureQueue::Add(t);
    return t;
}

// Fills the pixels and run tables from the file, from straight RGBA bytes, or from pixels that
// arrived premultiplied. Decode calls it with decodeMutex_ held. A failure is lasting: ready_ is
// set all the same, so the file is not tried again.
void TextureData::DecodeNow() const {
    if (!file_.empty()) {
        int w = 0, h = 0;
        std::string error;
        if (!DecodePictureFile(file_, w, h, premultiplied_, &error)) {
            Log::Error("Resources: the picture " + file_.string() + " cannot be decoded: " + error);
            failed_ = true;
        } else if (w != width_ || h != height_) {
            Log::Error("Resources: the picture " + file_.string() + " changed its size since it was opened");
            failed_ = true;
        }
        if (failed_) PixelBuffer().swap(premultiplied_);
    } else if (!rgba_.empty()) {
        premultiplied_.resize(static_cast<size_t>(width_) * height_);
        for (size_t i = 0; i < premultiplied_.size(); ++i) {
            const uint8_t* p = &rgba_[i * 4];
            premultiplied_[i] = Premultiply(p[0], p[1], p[2], p[3]);
        }
        // Swapping with an empty vector gives the memory back, which clear() would not; from here
        // on only the premultiplied pixels remain.
        std::vector<uint8_t>().swap(rgba_);
    }
    if (!failed_ && !premultiplied_.empty()) {
        opaque_ = std::all_of(premultiplied_.begin(), premultiplied_.end(),
                              [](uint32_t p) { return (p >> 24) == 255; });
        runs_ = AlphaRuns::Of(premultiplied_.data(), width_, height_);
    } else {
        // A failed or empty picture still gets a full set of tables with no runs in any row, so
        // code that walks rows needs no special case.
        runs_.rowStart.assign(static_cast<size_t>(height_) + 1, 0);
        runs_.widest.assign(static_cast<size_t>(height_), AlphaRuns::Span{});
        runs_.stretchStart.assign(static_cast<size_t>(height_) + 1, 0);
    }
    // Must come last: a thread that reads true with acquire order in Decode also sees the pixels
    // and tables written above.
    ready_.store(true, std::memory_order_release);
}

bool TextureData::Decode() const {
    if (!ready_.load(std::memory_order_acquire)) {
        std::lock_guard lock(decodeMutex_);
        // Checked again under the lock, because another thread may have finished decoding while
        // this one waited.
        if (!ready_.load(std::memory_order_relaxed)) DecodeNow();
    }
    return !failed_ && !premultiplied_.empty();
}

// Drops what can be read again from the file; the next Decode rebuilds it. Pointers and references
// obtained earlier from Premultiplied, Runs or RunsWithin end here, so callers must be done with
// them.
bool TextureData::ReleasePixels() const {
    if (file_.empty()) return false;
    std::lock_guard lock(decodeMutex_);
    if (!ready_.load(std::memory_order_relaxed) || failed_) return false;
    PixelBuffer().swap(premultiplied_);
    runs_ = AlphaRuns{};
    {
        // Taken while decodeMutex_ is held; RunsWithin calls Runs before it locks columnsMutex_,
        // so the two locks are never taken in the opposite order.
        std::lock_guard columns(columnsMutex_);
        columnRuns_.clear();
    }
    opaque_ = false;
    ready_.store(false, std::memory_order_release);
    return true;
}

const uint32_t* TextureData::Premultiplied() const {
    return Decode() ? premultiplied_.data() : nullptr;
}

bool TextureData::Opaque() const {
    return Decode() && opaque_;
}

const AlphaRuns& TextureData::Runs() const {
    Decode();
    return runs_;
}

// A rectangle covering the whole picture gets the full table; others are cut once and kept under
// their exact bounds. The tables are held by pointer, so a returned reference survives later
// additions to the map.
const AlphaRuns& TextureData::RunsWithin(int c0, int c1, int r0, int r1) const {
    const AlphaRuns& all = Runs();
    if (c0 <= 0 && c1 >= width_ && r0 <= 0 && r1 >= height_) return all;
    std::lock_guard lock(columnsMutex_);
    auto& slot = columnRuns_[{c0, c1, r0, r1}];
    if (!slot) slot = std::make_unique<AlphaRuns>(all.Within(c0, c1, r0, r1));
    return *slot;
}

size_t TextureData::DecodedBytes() const {
    if (!Decoded()) return 0;
    return premultiplied_.size() * sizeof(uint32_t) + runs_.runs.size() * sizeof(AlphaRuns::Run) +
           runs_.rowStart.size() * sizeof(uint32_t);
}

// Returns straight colour with red in the top byte and alpha in the lowest, unlike the stored
// words, whose alpha is on top. Outside the picture, or without pixels, the answer is 0, the same
// as a fully transparent black pixel.
uint32_t TextureData::PixelRgba(int x, int y) const {
    const uint32_t* pixels = Premultiplied();
    if (!pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint8_t c[4];
    Unpremultiply(pixels[static_cast<size_t>(y) * width_ + x], c);
    return (uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3];
}

}  // namespace engine
