// Private to render/: the banded compositor. The tree walk records a pass as a list of drawing steps; the
// compositor then draws the list into the frame in horizontal bands, on every usable core at once. Each
// band first walks the list backwards and marks, in 8 × 8 tiles, what later opaque pixels cover, then draws
// the list forwards leaving out covered tiles and the transparent spans of pictures (never read), and copies
// opaque spans instead of blending them. Each pixel sees the same operations in the same order as when the
// list is drawn step by step (SoftRaster), so the pictures are identical on one core and many, with and
// without AVX2.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/SoftRaster.h"
#include "engine/render/TextureData.h"

namespace engine {

class WorkerPool;

// One drawing step of a pass, as the tree walk records it.
struct DrawOp {
    enum class Kind : uint8_t { Clear, Fill, Blit };
    Kind kind = Kind::Blit;
    bool flipX = false, flipY = false;
    Rgba8 color{255, 255, 255, 255};       // the clear or fill colour, or the tint of a blit
    PixelRect clip;                        // the target pixels it may change (masks; the whole target)
    float sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle, picture pixels
    float dx = 0, dy = 0, dw = 0, dh = 0;  // destination rectangle, target pixels (edges are rounded)
    // The source of a blit: a picture (decoded when the list is drawn), or words already made (texts),
    // kept alive by owner so that a later frame can compare its list with this one.
    const TextureData* picture = nullptr;
    uint64_t pictureId = 0;
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::shared_ptr<const void> owner;

    bool operator==(const DrawOp&) const = default;
};

class Compositor {
public:
    struct Settings {
        int workers = 0;          // threads drawing a frame, the caller included; 0: one per usable core
        int bandRows = 32;        // rows of a band (a multiple of 8)
        bool skipHidden = true;   // leave out what later opaque pixels cover
        bool stepByStep = false;  // draw each step at once into the whole target (SoftRaster): the
                                  // reference the banded pictures are checked against
    };
    // For tests and benchmarks: every compositor made afterwards uses these settings.
    static void Configure(const Settings& settings);
    static Settings Current();

    Compositor();
    ~Compositor();

    // Draws the steps, in order, into the target's marked bands (all of them until marks are first set):
    // the other bands keep what they show.
    void Compose(PixelTarget target, const std::vector<DrawOp>& ops);
    // Marks: every band; none; the bands where a pass's steps differ from its steps of the frame before
    // (where a changed step was and where it is now).
    void MarkAll(int height);
    void ClearMarks(int height);
    void MarkChanges(int height, const std::vector<DrawOp>& before, const std::vector<DrawOp>& after);
    bool AnyMarked() const;
    // Bands composed by the last Compose.
    int BandsComposed() const { return static_cast<int>(dirtyList_.size()); }
    // The rows the last Compose may have changed: from the top of the first band it drew to the bottom of the
    // last (first == second when it drew none). Presenting needs to hand over only these.
    std::pair<int, int> ComposedRows() const { return composedRows_; }

    // Steps of the last Compose that changed no pixel because later opaque ones cover them.
    int HiddenOps() const { return hidden_; }

private:
    struct Prepared;
    struct Band;
    void Prepare(PixelTarget target, const std::vector<DrawOp>& ops);
    void Sample(const DrawOp& op, Prepared& p);
    void DrawBand(PixelTarget target, int band, Band& scratch);
    static void VisibleStretches(const Prepared& p, const uint64_t* visible, int words,
                                 std::vector<int>& out);
    void DrawRow(const Prepared& p, uint32_t* drow, int y, Band& scratch) const;

    void DrawStepByStep(PixelTarget target, const std::vector<DrawOp>& ops);
    int Bands(int height) const;
    bool RowsMarked(int clipY0, int clipY1, const DrawOp& op) const;

    Settings settings_;
    SoftRaster reference_;
    std::unique_ptr<WorkerPool> pool_;
    std::vector<Prepared> prepared_;
    std::vector<int> columns_;    // every blit's source column per destination column
    std::vector<int> rows_;       // every blit's source row per destination row
    std::vector<int> bounds_;     // every blit's first destination column per source column
    std::vector<int> blits_;      // the steps that are blits to draw
    std::vector<int> bandStart_;  // the steps of each band: bandOps_[bandStart_[b] .. bandStart_[b + 1])
    std::vector<int> bandOps_;
    std::vector<Band> scratch_;             // one per worker
    std::vector<std::atomic<bool>> shown_;  // per step: drawn in some band
    std::vector<uint8_t> dirty_;            // per band: to be composed
    std::vector<int> dirtyList_;
    std::pair<int, int> composedRows_{0, 0};
    int hidden_ = 0;
};

}  // namespace engine
