#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace engine {

// Where a picture is transparent, opaque or in between, row by row, so that drawing skips transparent spans
// without reading them and copies opaque ones without blending. Each row is a list of runs of columns
// x0 ≤ x < x1 that are not transparent; a run is opaque (every pixel has alpha 255) or mixed (any alpha:
// short opaque stretches and short transparent gaps are folded into mixed runs to keep rows short).
struct AlphaRuns {
    struct Run {
        int x0, x1;
        bool opaque;
    };
    struct Span {
        int x0 = 0, x1 = 0;
    };
    int firstRow = 0;                // the rows held: firstRow ≤ y < firstRow + rowStart.size() - 1
    std::vector<uint32_t> rowStart;  // rows + 1 offsets into runs
    std::vector<Run> runs;
    std::vector<Span> widest;  // per row: its widest opaque run (x0 = x1 when it has none)
    // Per row, runs that touch merged into one stretch, opaque when all of them are: what drawing walks.
    std::vector<uint32_t> stretchStart;  // rows + 1 offsets into stretches
    std::vector<Run> stretches;

    // The runs of row y (y within the picture, among the rows held).
    const Run* RowBegin(int y) const { return runs.data() + rowStart[static_cast<size_t>(y - firstRow)]; }
    const Run* RowEnd(int y) const { return runs.data() + rowStart[static_cast<size_t>(y - firstRow) + 1]; }
    Span Widest(int y) const { return widest[static_cast<size_t>(y - firstRow)]; }
    const Run* StretchBegin(int y) const {
        return stretches.data() + stretchStart[static_cast<size_t>(y - firstRow)];
    }
    const Run* StretchEnd(int y) const {
        return stretches.data() + stretchStart[static_cast<size_t>(y - firstRow) + 1];
    }

    // Runs of a picture of premultiplied ARGB words (alpha in the top byte).
    static AlphaRuns Of(const uint32_t* pixels, int width, int height);
    // The runs cut to columns c0 ≤ x < c1 of rows r0 ≤ y < r1 (among the rows held).
    AlphaRuns Within(int c0, int c1, int r0, int r1) const;

private:
    void FindWidest();
    void FindStretches();
};

// Pixels of one picture (a sprite or a whole sheet) as premultiplied ARGB words, top row first, with their
// alpha runs; the renderer draws from them. A picture opened from a file knows its size from the file's
// header at once and decodes its pixels on first use (any thread; once), or earlier on a background
// worker: a scene can hold every picture it may show while only what it shows is decoded.
class TextureData {
public:
    // Straight RGBA8 pixels, top row first (premultiplied on first use).
    TextureData(int width, int height, std::vector<uint8_t> rgba);
    // Premultiplied ARGB words already made (rgba empty): used by the file decoder.
    TextureData(int width, int height, PixelBuffer premultiplied);
    // A picture file of the given size (read from its header) whose pixels are decoded when first needed.
    static std::shared_ptr<TextureData> FromFile(std::filesystem::path file, int width, int height);
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A number no other picture of this run of the program has (pictures are compared by it, not by
    // address, which a later picture may reuse).
    uint64_t Id() const { return id_; }
    // RGBA of one pixel (x from the left, y from the top) as read back from the premultiplied words (exact
    // for opaque pixels); transparent black outside or when the pixels cannot be decoded.
    uint32_t PixelRgba(int x, int y) const;

    // Premultiplied ARGB words for drawing, decoded on first use; nullptr when the file cannot be decoded
    // (logged once).
    const uint32_t* Premultiplied() const;
    // Every pixel has alpha 255 (decodes).
    bool Opaque() const;
    // The alpha runs of the rows (decodes; empty when the pixels cannot be decoded).
    const AlphaRuns& Runs() const;
    // The alpha runs of columns c0 ≤ x < c1 of rows r0 ≤ y < r1 alone (one sprite of a sheet), made once for
    // each rectangle asked. Only the sprite's rows are held: a cut of every row of a tall sheet for each of
    // its sprites added up to megabytes.
    const AlphaRuns& RunsWithin(int c0, int c1, int r0, int r1) const;
    // Decodes now if not yet done; true when the pixels are there.
    bool Decode() const;
    // True once the pixels are decoded (or failed to decode), without decoding.
    bool Decoded() const { return ready_.load(std::memory_order_acquire); }
    // Bytes the decoded pixels take (0 before decoding).
    size_t DecodedBytes() const;

    // The frame that last drew the picture (0: never), kept by the renderer.
    uint64_t LastDrawn() const { return lastDrawn_; }
    void MarkDrawn(uint64_t frame) const { lastDrawn_ = frame; }
    // Frees the decoded pixels of a picture opened from a file (decoded again when next needed); false for
    // pictures given in memory, which cannot be made again. Not while a frame is being composed.
    bool ReleasePixels() const;

private:
    TextureData(std::filesystem::path file, int width, int height);
    void DecodeNow() const;  // with decodeMutex_ held

    int width_, height_;
    uint64_t id_;
    std::filesystem::path file_;         // empty: pixels given in memory
    mutable std::vector<uint8_t> rgba_;  // straight pixels given in memory, until premultiplied
    mutable PixelBuffer premultiplied_;
    mutable AlphaRuns runs_;
    mutable bool opaque_ = false;
    mutable bool failed_ = false;
    mutable std::mutex columnsMutex_;
    mutable std::map<std::array<int, 4>, std::unique_ptr<AlphaRuns>> columnRuns_;
    mutable std::mutex decodeMutex_;
    mutable std::atomic<bool> ready_{false};
    mutable uint64_t lastDrawn_ = 0;
};
using TextureDataPtr = std::shared_ptr<TextureData>;

// A decoded PNG, or nullptr when the file is missing, unreadable, not a PNG or larger than the game loads
// (PictureLimits.h: refused from its header, before decoding: no other format tells its size before it is
// decoded); error receives the reason. Decodes at once.
TextureDataPtr LoadTextureFile(const std::filesystem::path& file, std::string* error = nullptr);

// A picture file whose pixels are decoded when first needed: sized from its PNG header (the pixels are not
// read now). nullptr, with error, when the file is missing, not a PNG, or larger than the game loads
// (refused here, at load).
TextureDataPtr OpenTextureFile(const std::filesystem::path& file, std::string* error = nullptr);

// Reads the width and height from a PNG file's header; false when the file is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height);

// Decodes a picture file into premultiplied ARGB words (top row first); false with error on failure.
bool DecodePictureFile(const std::filesystem::path& file, int& width, int& height, PixelBuffer& out,
                       std::string* error);

// Writes RGBA8 pixels (top row first) as a PNG file; false with error set on failure.
bool SavePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height,
                 std::string* error = nullptr);

}  // namespace engine
