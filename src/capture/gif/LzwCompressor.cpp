#include "capture/gif/LzwCompressor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

namespace capture {

namespace {

// A slot holds (string key << 12 | code); keys are 20 bits (index << 12 | prefix code). At most 3838 strings
// in 32768 slots: a string that is not there (most lookups in grain) rarely finds its first slot taken.
constexpr uint32_t kEmptySlot = 0xFFFFFFFFu;
constexpr int32_t kTableBits = 15;
constexpr uint32_t kTableSize = 1u << kTableBits;

// The slot a string's search starts at: consecutive codes spread by the factor 5, the index in the top
// bits. Cheap on purpose: in flat pictures nearly every index is one more lookup that waits for the last.
inline uint32_t HomeSlot(uint32_t prefix, uint32_t index) {
    return (prefix * 5 ^ index << (kTableBits - 8)) & (kTableSize - 1);
}

// Input is taken in stretches; a stretch that wrote fewer than one code per kFewCodes indices makes the
// next one look at each code's last extension first (see Compress).
constexpr size_t kStretch = 1024;
constexpr size_t kFewCodes = 4;

// Codes packed least significant bit first into a 64-bit accumulator; every code stores the accumulator's
// low word and keeps the bits of an unfinished byte. The bytes go into sub-blocks as they are made: once a
// block's 254 bytes are complete, the (at most two) bytes already past it move up by one to make room for
// the next block's count, which is filled in when that block is complete or at the end. The buffer must
// have 8 bytes to spare past the data.
class CodeWriter {
public:
    explicit CodeWriter(uint8_t* data)
        : m_Start(data), m_Count(data), m_At(data + 1), m_BlockEnd(data + 1 + LzwCompressor::kPacketLimit) {}

    void Put(uint32_t code, int32_t width) {
        m_Bits |= static_cast<uint64_t>(code) << m_Pending;
        m_Pending += width;
        std::memcpy(m_At, &m_Bits, sizeof m_Bits);
        const int32_t whole = m_Pending >> 3;
        m_At += whole;
        m_Bits >>= 8 * whole;
        m_Pending &= 7;
        ++m_Codes;
        if (m_At >= m_BlockEnd) NextBlock();
    }

    size_t Codes() const { return m_Codes; }

    // The last partial byte, if any, and the last block's count (no empty block); returns the bytes written
    // in all.
    size_t Finish() {
        if (m_Pending > 0) *m_At++ = static_cast<uint8_t>(m_Bits);
        const auto last = static_cast<size_t>(m_At - m_Count - 1);
        if (last == 0) return static_cast<size_t>(m_Count - m_Start);
        *m_Count = static_cast<uint8_t>(last);
        return static_cast<size_t>(m_At - m_Start);
    }

private:
    void NextBlock() {
        const size_t past = static_cast<size_t>(m_At - m_BlockEnd);
        std::memmove(m_BlockEnd + 1, m_BlockEnd, past);
        *m_Count = static_cast<uint8_t>(LzwCompressor::kPacketLimit);
        m_Count = m_BlockEnd;
        m_At += 1;
        m_BlockEnd += 1 + LzwCompressor::kPacketLimit;
    }

    uint8_t* m_Start;
    uint8_t* m_Count;  // the count byte of the block being filled
    uint8_t* m_At;
    uint8_t* m_BlockEnd;  // one past the block's last data byte
    uint64_t m_Bits = 0;
    int32_t m_Pending = 0;
    size_t m_Codes = 0;
};

}  // namespace

LzwCompressor::LzwCompressor(int32_t width, int32_t height, std::span<const uint8_t> indices,
                             int32_t colorDepth, Tables* tables)
    : m_Indices(indices.first(std::min(indices.size(), static_cast<size_t>(std::max(0, width)) *
                                                           static_cast<size_t>(std::max(0, height))))),
      m_InitCodeSize(std::max(2, colorDepth)),
      m_Tables(tables) {}

void LzwCompressor::Encode(std::vector<uint8_t>& out) {
    // At most one code per index, plus the clear codes, the last string and the end code; 12 bits each, a
    // count byte per block, the writer's 8 spare bytes and the terminator.
    const size_t codes = m_Indices.size() + m_Indices.size() / 3838 + 4;
    const size_t most = codes * 3 / 2 + 2;
    const size_t room = 1 + most + most / kPacketLimit + 1 + 8 + 1;
    const size_t at = out.size();
    // Room for the most the image can take; what is past the end of the data is cut off again below.
    out.resize(at + room);
    out[at] = static_cast<uint8_t>(m_InitCodeSize);
    const size_t length = Compress(out.data() + at + 1);
    out[at + 1 + length] = 0;  // block terminator
    out.resize(at + 1 + length + 1);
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

    Tables own;
    Tables& tables = m_Tables != nullptr ? *m_Tables : own;
    std::vector<uint32_t>& table = tables.Slots;
    table.assign(kTableSize, kEmptySlot);
    // The last extension of each code: (index << 12 | code of the longer string), or empty. In flat
    // pictures a string is mostly followed by what followed it last time, and this one load from a small
    // array is quicker than the table's hashed search. Kept, and true, only while `remember` is set.
    std::vector<uint32_t>& lastChild = tables.LastChild;
    lastChild.assign(kMaxMaxCode, kEmptySlot);
    put(clearCode);
    if (m_Indices.empty()) {  // no pixels: an empty code stream
        put(endCode);
        return writer.Finish();
    }

    uint32_t prefix = m_Indices[0];
    // Compresses indices [from, to); `remember` (a constant of each copy) looks at and keeps lastChild.
    auto compress = [&](size_t from, size_t to, auto remember) {
        for (size_t n = from; n < to; ++n) {
            const uint32_t c = m_Indices[n];
            if (remember) {
                const uint32_t last = lastChild[prefix];
                if (last >> kMaxBits == c) {
                    prefix = last & (kMaxMaxCode - 1);
                    continue;
                }
            }
            const uint32_t key = c << kMaxBits | prefix;
            uint32_t i = HomeSlot(prefix, c);
            uint32_t slot = table[i];
            while (slot != kEmptySlot && slot >> kMaxBits != key) {
                i = (i + 1) & (kTableSize - 1);
                slot = table[i];
            }
            if (slot != kEmptySlot) {
                const uint32_t code = slot & (kMaxMaxCode - 1);
                if (remember) lastChild[prefix] = c << kMaxBits | code;
                prefix = code;
                continue;
            }
            put(prefix);
            if (freeEntry < kMaxMaxCode) {
                if (remember) {
                    lastChild[prefix] = c << kMaxBits | freeEntry;
                    lastChild[freeEntry] = kEmptySlot;  // a new code has no extension yet
                }
                table[i] = key << kMaxBits | freeEntry++;
            } else {
                std::fill(table.begin(), table.end(), kEmptySlot);
                // Codes above the roots come back only when made again, which empties their entry.
                if (remember) std::fill_n(lastChild.begin(), clearCode, kEmptySlot);
                freeEntry = clearCode + 2;
                clearPending = true;
                put(clearCode);
            }
            prefix = c;
        }
    };
    // In grain nearly every string is new and lastChild would only cost; a stretch that wrote few codes
    // (long strings: flat pictures) turns it on for the next one, starting empty.
    bool remember = true;
    for (size_t from = 1; from < m_Indices.size(); from += kStretch) {
        const size_t to = std::min(m_Indices.size(), from + kStretch);
        const size_t codesBefore = writer.Codes();
        if (remember) {
            compress(from, to, std::true_type{});
        } else {
            compress(from, to, std::false_type{});
        }
        const bool fewCodes = (writer.Codes() - codesBefore) * kFewCodes < to - from;
        if (fewCodes && !remember) std::fill(lastChild.begin(), lastChild.end(), kEmptySlot);
        remember = fewCodes;
    }
    put(prefix);
    put(endCode);
    return writer.Finish();
}

}  // namespace capture
