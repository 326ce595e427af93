// GIF LZW compressor: one image's palette indices as variable-length codes in data sub-blocks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace capture {

// The compressor of the Unix compress lineage: codes 9 to 12 bits wide, a clear code once 4096 codes are
// taken, data in sub-blocks of 254 bytes. Every image gets its own compressor; Encode appends the complete
// image data to `out`.
//
// The codes written depend only on which strings the table holds, never on where it holds them, so the
// table is laid out for speed rather than as that lineage's 5003 slots: 32768 slots of one 32-bit word
// (string and code), found by a cheap hash with linear probing, at most an eighth full; in flat pictures
// each code's last extension is tried first. Codes are packed into a 64-bit accumulator and stored a word at
// a time straight into the sub-blocks of the output.
class LzwCompressor {
public:
    static constexpr int32_t kMaxBits = 12;
    static constexpr int32_t kMaxMaxCode = 1 << kMaxBits;
    static constexpr int32_t kPacketLimit = 254;

    // The string table and the last-extension array (144 KB): a caller that compresses image after image
    // keeps one and passes it to every compressor, so the memory is allocated and first touched once.
    struct Tables {
        std::vector<uint32_t> Slots;
        std::vector<uint32_t> LastChild;
    };

    // `indices` holds width x height palette indices, top row first; it must outlive Encode. `tables`, when
    // given, is used instead of tables of the compressor's own and must outlive Encode.
    LzwCompressor(int32_t width, int32_t height, std::span<const uint8_t> indices, int32_t colorDepth,
                  Tables* tables = nullptr);

    void Encode(std::vector<uint8_t>& out);

private:
    // Writes the code stream in sub-blocks at `data`; returns the bytes written (counts included).
    size_t Compress(uint8_t* data);

    std::span<const uint8_t> m_Indices;
    int32_t m_InitCodeSize;
    Tables* m_Tables;
};

}  // namespace capture
