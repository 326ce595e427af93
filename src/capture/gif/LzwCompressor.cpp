#include "capture/gif/LzwCompressor.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace capture {

namespace {

// A slot holds (string key << 12 | code); keys are 20 bits (index << 12 | prefix code).
constexpr uint32_t kEmptySlot = 0xFFFFFFFFu;
constexpr int32_t kTableBits = 14;
constexpr uint32_t kTableSize = 1u << kTableBits;

// Codes packed least significant bit first into a 64-bit accumulator; every code stores the accumulator's
// low word and keeps the bits of an unfinished byte. The buffer must have 8 bytes to spare past the data.
class CodeWriter {
public:
    explicit CodeWriter(uint8_t* data) : m_Start(data), m_At(data) {}

    void Put(uint32_t code, int32_t width) {
        m_Bits |= static_cast<uint64_t>(code) << m_Count;
        m_Count += width;
        std::memcpy(m_At, &m_Bits, sizeof m_Bits);
        const int32_t whole = m_Count >> 3;
        m_At += whole;
        m_Bits >>= 8 * whole;
        m_Count &= 7;
    }

    // The last partial byte, if any; returns the bytes written in all.
    size_t Finish() {
        if (m_Count > 0) *m_At++ = static_cast<uint8_t>(m_Bits);
        return static_cast<size_t>(m_At - m_Start);
    }

private:
    uint8_t* m_Start;
    uint8_t* m_At;
    uint64_t m_Bits = 0;
    int32_t m_Count = 0;
};

}  // namespace

LzwCompressor::LzwCompressor(int32_t width, int32_t height, std::span<const uint8_t> indices,
                             int32_t colorDepth)
    : m_Indices(indices.first(std::min(indices.size(), static_cast<size_t>(std::max(0, width)) *
                                                           static_cast<size_t>(std::max(0, height))))),
      m_InitCodeSize(std::max(2, colorDepth)) {}

void LzwCompressor::Encode(std::vector<uint8_t>& out) {
    // At most one code per index, plus the clear codes, the last string and the end code; 12 bits each.
    const size_t codes = m_Indices.size() + m_Indices.size() / 3838 + 4;
    std::unique_ptr<uint8_t[]> data(new uint8_t[codes * 3 / 2 + 16]);
    const size_t length = Compress(data.get());

    out.reserve(out.size() + 2 + length + length / kPacketLimit + 1);
    out.push_back(static_cast<uint8_t>(m_InitCodeSize));
    for (size_t at = 0; at < length; at += kPacketLimit) {
        const size_t count = std::min<size_t>(kPacketLimit, length - at);
        out.push_back(static_cast<uint8_t>(count));
        out.insert(out.end(), data.get() + at, data.get() + at + count);
    }
    out.push_back(0);  // block terminator
}

size_t LzwCompressor::Compress(uint8_t* data) {
    const int32_t initBits = m_InitCodeSize + 1;
    const uint32_t clearCode = 1u << (initBits - 1);
    const uint32_t endCode = clearCode + 1;
    int32_t width = initBits;
    uint32_t maxCode = (1u << width) - 1;
    uint32_t freeEntry = clearCode + 2;
    bool clearPending = false;
    CodeWriter writer(data);
    // After each code the width grows once the next free code no longer fits, or goes back to the start
    // after a clear.
    auto put = [&](uint32_t code) {
        writer.Put(code, width);
        if (freeEntry > maxCode || clearPending) {
            if (clearPending) {
                width = initBits;
                maxCode = (1u << width) - 1;
                clearPending = false;
            } else {
                ++width;
                maxCode = width == kMaxBits ? kMaxMaxCode : (1u << width) - 1;
            }
        }
    };

    std::vector<uint32_t> table(kTableSize, kEmptySlot);
    put(clearCode);
    if (m_Indices.empty()) {  // no pixels: an empty code stream
        put(endCode);
        return writer.Finish();
    }

    uint32_t prefix = m_Indices[0];
    for (size_t n = 1; n < m_Indices.size(); ++n) {
        const uint32_t c = m_Indices[n];
        const uint32_t key = c << kMaxBits | prefix;
        uint32_t i = (key * 0x9E3779B1u) >> (32 - kTableBits);
        uint32_t slot = table[i];
        while (slot != kEmptySlot && slot >> kMaxBits != key) {
            i = (i + 1) & (kTableSize - 1);
            slot = table[i];
        }
        if (slot != kEmptySlot) {
            prefix = slot & (kMaxMaxCode - 1);
            continue;
        }
        put(prefix);
        prefix = c;
        if (freeEntry < kMaxMaxCode) {
            table[i] = key << kMaxBits | freeEntry++;
        } else {
            std::memset(table.data(), 0xFF, table.size() * sizeof table[0]);  // every slot kEmptySlot
            freeEntry = clearCode + 2;
            clearPending = true;
            put(clearCode);
        }
    }
    put(prefix);
    put(endCode);
    return writer.Finish();
}

}  // namespace capture
