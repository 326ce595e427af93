/*
 * Builds small frames, encodes them in memory and reads the result back in two ways that share no
 * code with the encoder. Frames hold RGBA with the bottom row stored first, while decoded pixels
 * come top row first, so TopDownRgb bridges the two. Giflib reads a whole file into plain structs,
 * and the hand-written LZW decoder reads one image's data and also records how it was packed.
 * Encoding errors are reported as test failures on the spot, whereas both decoders return their
 * error as text that the caller has to check.
 */
#include "GifTestSupport.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace giftest {

// The same arguments give the same pixels on every platform, since the generator uses only
// unsigned 32-bit arithmetic that wraps. Keep levels within 1 to 256: 0 would divide by zero, and
// above 256 the step becomes 0 and every colour is black.
capture::GifFrame NoiseFrame(int32_t width, int32_t height, uint32_t seed, int32_t levels) {
    capture::GifFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Data.resize(static_cast<size_t>(width) * height * 4);
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < frame.Data.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            state = state * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat after short
            // periods. The level is then spread over the byte: 4 levels give steps of 85, so 0,
            // 85, 170 and 255. The max keeps a single level from dividing by zero.
            frame.Data[i + c] =
                static_cast<uint8_t>(((state >> 24) % levels) * (255 / std::max(1, levels - 1)));
        }
        frame.Data[i + 3] = 255;
    }
    return frame;
}

capture::GifFrame SolidFrame(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    capture::GifFrame frame;
    frame.Width = width;
    frame.Height = height;
    for (int32_t i = 0; i < width * height; ++i) frame.Data.insert(frame.Data.end(), {r, g, b, a});
    return frame;
}

std::vector<uint8_t> TopDownRgb(const capture::GifFrame& frame) {
    std::vector<uint8_t> rgb;
    for (int32_t row = 0; row < frame.Height; ++row) {
        // Turns the output row into the stored one: at height 7, output row 0 is stored row 6.
        const int32_t stored = frame.Height - 1 - row;
        for (int32_t x = 0; x < frame.Width; ++x) {
            const size_t at = (static_cast<size_t>(stored) * frame.Width + x) * 4;
            rgb.insert(rgb.end(), {frame.Data[at], frame.Data[at + 1], frame.Data[at + 2]});
        }
    }
    return rgb;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    // Binary mode keeps line ends as they are. A file that can't be opened gives an empty vector,
    // not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> EncodeToBytes(std::span<const capture::GifFrame> frames,
                                   const capture::GifSettings& settings) {
    std::ostringstream out;
    capture::GifEncoder encoder(settings.Repeat, settings.Quality);
    encoder.SetDelay(settings.DelayMs);
    // EXPECT and not ASSERT throughout, because ASSERT returns without a value and can't be used
    // in a function that returns one. After a failure the bytes so far are still returned.
    EXPECT_TRUE(encoder.SetWatermark(settings.Watermark).Ok());
    encoder.SetFramesPerColorSample(settings.FramesPerColorSample);
    encoder.SetThreadCount(settings.Threads);
    encoder.SetKernel(settings.Kernel);
    EXPECT_TRUE(encoder.Start(&out).Ok());
    EXPECT_TRUE(encoder.BuildGlobalPalette(frames).Ok());
    const capture::GifStatus added = encoder.AddFrames(frames);
    EXPECT_TRUE(added.Ok()) << added.Message;
    EXPECT_TRUE(encoder.Finish().Ok());
    const std::string s = out.str();
    return {s.begin(), s.end()};
}

namespace {

// A read position in bytes owned by the caller. The position never passes the end.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    // Cut to what is left, so the copy stays inside the data. At the end this returns 0, which
    // giflib sees as a short read and reports as an error.
    const size_t n = std::min(static_cast<size_t>(length), reader->bytes.size() - reader->at);
    std::memcpy(buffer, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

std::vector<uint8_t> TableBytes(const ColorMapObject* map) {
    std::vector<uint8_t> table;
    for (int i = 0; i < map->ColorCount; ++i) {
        table.insert(table.end(), {map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
    }
    return table;
}

}  // namespace

std::string DecodeWithGiflib(std::span<const uint8_t> bytes, DecodedGif& out) {
    // Giflib keeps this pointer in UserData and reads through it, so the reader has to live until
    // the file is closed.
    MemoryReader reader{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (gif == nullptr) return GifErrorString(error);
    if (DGifSlurp(gif) != GIF_OK) {
        // The text is taken before the close, which frees gif and its error code with it.
        std::string text = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return text;
    }
    // Clears what an earlier decode left in out. On the error returns above, out is untouched.
    out = {};
    out.Width = gif->SWidth;
    out.Height = gif->SHeight;
    if (gif->SColorMap != nullptr) out.GlobalTable = TableBytes(gif->SColorMap);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        DecodedFrame frame;
        frame.Width = image.ImageDesc.Width;
        frame.Height = image.ImageDesc.Height;
        frame.HasLocalTable = image.ImageDesc.ColorMap != nullptr;
        if (frame.HasLocalTable) frame.LocalTable = TableBytes(image.ImageDesc.ColorMap);
        // Giflib has unpacked the image to one byte per pixel, and the copy is needed because the
        // close below frees it.
        frame.Indices.assign(image.RasterBits, image.RasterBits + frame.Width * frame.Height);
        GraphicsControlBlock gcb;
        // Without a control block, Delay stays at -1, which sets it apart from a delay of 0.
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) frame.Delay = gcb.DelayTime;
        // Giflib stores the looping block as two neighbours, the 11-byte name and then the 3-byte
        // data, attached to the image that follows them. The loop therefore looks at pairs, and
        // the count is put together low byte first: 44 and 1 give 300.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
                next.Bytes[0] == 1) {
                out.LoopCount = next.Bytes[1] | next.Bytes[2] << 8;
            }
        }
        out.Frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &error);
    return {};
}

LzwTrace DecodeLzw(std::span<const uint8_t> data) {
    LzwTrace trace;
    if (data.empty()) {
        trace.Error = "no data";
        return trace;
    }
    trace.MinCodeSize = data[0];
    std::vector<uint8_t> packed;
    size_t at = 1;
    for (;;) {
        if (at >= data.size()) {
            trace.Error = "no block terminator";
            return trace;
        }
        const size_t length = data[at++];
        if (length == 0) break;
        // Checked before the copy, so a length byte that promises too much ends in an error and
        // not in a read past the data.
        if (at + length > data.size()) {
            trace.Error = "sub-block runs past the end";
            return trace;
        }
        trace.SubBlockSizes.push_back(length);
        packed.insert(packed.end(), data.begin() + at, data.begin() + at + length);
        at += length;
    }
    // Bytes after the terminator are ignored, so a caller may pass the rest of a file and use this
    // count to step on.
    trace.BytesUsed = at;

    const int32_t clear = 1 << trace.MinCodeSize;
    const int32_t end = clear + 1;
    std::vector<std::vector<uint8_t>> table;
    auto reset = [&] {
        // The slots of the clear and end codes stay empty as placeholders, so the first new string
        // gets number end + 1, which is 258 for a code size of 8.
        table.assign(static_cast<size_t>(end) + 1, {});
        for (int32_t i = 0; i < clear; ++i) table[i] = {static_cast<uint8_t>(i)};
    };
    reset();
    int32_t width = trace.MinCodeSize + 1;
    size_t bit = 0;
    size_t codeCount = 0;
    int32_t previous = -1;
    // Stops when fewer bits are left than a code needs; those are padding, or a sign that the end
    // code is missing.
    while (bit + width <= packed.size() * 8) {
        int32_t code = 0;
        // Codes start at the lowest bit of each byte and may cross byte borders, so bit counts
        // through the whole packed data.
        for (int32_t k = 0; k < width; ++k, ++bit) code |= ((packed[bit / 8] >> (bit % 8)) & 1) << k;
        const size_t position = codeCount++;
        if (code == clear) {
            // The width is recorded before it is reset, so it shows how wide the clear code itself
            // was.
            trace.Clears.emplace_back(position, width);
            reset();
            width = trace.MinCodeSize + 1;
            previous = -1;
            continue;
        }
        if (code == end) {
            trace.SawEnd = true;
            break;
        }
        std::vector<uint8_t> entry;
        if (code < static_cast<int32_t>(table.size()) && !table[code].empty()) {
            entry = table[code];
        } else if (previous >= 0 && code == static_cast<int32_t>(table.size())) {
            // The code names the string that is only now being added. That string must be the
            // previous one plus its own first index: for the pixels 7 7 7, code 7 is followed by
            // 258, which stands for 7 7.
            entry = table[previous];
            entry.push_back(table[previous][0]);
        } else {
            trace.Error = "bad code " + std::to_string(code) + " at " + std::to_string(position);
            return trace;
        }
        // The first code after a clear has no predecessor and adds nothing. At 4096 entries the
        // table is full and stays as it is until a clear code.
        if (previous >= 0 && table.size() < 4096) {
            std::vector<uint8_t> added = table[previous];
            added.push_back(entry[0]);
            table.push_back(std::move(added));
            // Once 512 entries exist, the next code may need 10 bits, so the width grows right
            // after entry 511 is added. It stops at 12 bits.
            if (table.size() == (size_t{1} << width) && width < 12) ++width;
        }
        trace.Indices.insert(trace.Indices.end(), entry.begin(), entry.end());
        previous = code;
    }
    if (!trace.SawEnd) trace.Error = "no end-of-information code";
    return trace;
}

}  // namespace giftest
