/*
 * Turns palette indices into GIF image data: a code size byte, length-prefixed packets of LZW
 * codes and a zero byte. Encode sets the pixel count and calls Compress, which grows a hash table
 * of known strings and hands a code to Output for each longest match. Output packs codes of
 * varying width into bytes, and CharOut and FlushPacket gather these into packets. Output decides
 * the code width from m_FreeEntry and m_ClearFlag, so Compress and ClearBlock must change them in
 * step with the codes they send.
 */
#include "ReferenceLzw.h"

#include <algorithm>

namespace giftest {

// GIF needs a code size of at least 2, even for a two-colour picture.
ReferenceLzw::ReferenceLzw(int32_t width, int32_t height, std::span<const uint8_t> indices,
                           int32_t colorDepth)
    : m_Width(width), m_Height(height), m_Indices(indices), m_InitCodeSize(std::max(2, colorDepth)) {}

void ReferenceLzw::Encode(std::vector<uint8_t>& out) {
    out.push_back(static_cast<uint8_t>(m_InitCodeSize));
    // Takes the smaller count, so a short span is not read past its end.
    m_Remaining = std::min(m_Indices.size(), static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height));
    m_CurPixel = 0;
    Compress(m_InitCodeSize + 1, out);
    out.push_back(0);  // block terminator
}

int32_t ReferenceLzw::NextPixel() {
    if (m_Remaining == 0) return kEndOfInput;
    --m_Remaining;
    return m_Indices[m_CurPixel++];
}

// With initBits 9, the clear code is 256, the end code 257, the first free entry 258 and the
// largest code 511.
void ReferenceLzw::Compress(int32_t initBits, std::vector<uint8_t>& out) {
    m_InitBits = initBits;
    m_ClearFlag = false;
    m_NumBits = m_InitBits;
    m_MaxCode = MaxCode(m_NumBits);
    m_ClearCode = 1 << (initBits - 1);
    m_EndCode = m_ClearCode + 1;
    m_FreeEntry = m_ClearCode + 2;
    m_PacketCount = 0;

    int32_t ent = NextPixel();
    if (ent == kEndOfInput) {  // no pixels: an empty code stream
        ClearHash();
        Output(m_ClearCode, out);
        Output(m_EndCode, out);
        return;
    }

    int32_t hashShift = 0;
    // Doubling 5003 passes 65536 after four steps, so the shift is 8 - 4 = 4. Then (c << 4) ^ ent
    // stays at or below 4095, inside the table.
    for (int32_t fcode = kHashSize; fcode < 65536; fcode *= 2) ++hashShift;
    hashShift = 8 - hashShift;

    ClearHash();
    Output(m_ClearCode, out);

    // The loop works on local copies: Output may grow `out`, which the compiler can't tell from the tables.
    int32_t* const keys = m_HashKeys.data();
    int32_t* const codes = m_Codes.data();
    const uint8_t* pixel = m_Indices.data() + m_CurPixel;
    const uint8_t* const end = pixel + m_Remaining;
    m_CurPixel += m_Remaining;
    m_Remaining = 0;
    for (; pixel != end; ++pixel) {
        const int32_t c = *pixel;
        // The prefix code fits in 12 bits, so each pair of pixel and prefix has its own key. Keys
        // are not negative, which leaves -1 to mark a hole.
        const int32_t fcode = (c << kMaxBits) + ent;
        int32_t i = (c << hashShift) ^ ent;
        if (keys[i] == fcode) {
            ent = codes[i];
            continue;
        }
        if (keys[i] >= 0) {
            // Secondary probe (after G. Knott): walk down by a fixed displacement until a hit or a hole.
            const int32_t disp = i == 0 ? 1 : kHashSize - i;
            bool found = false;
            do {
                i -= disp;
                if (i < 0) i += kHashSize;
                if (keys[i] == fcode) {
                    found = true;
                    break;
                }
            } while (keys[i] >= 0);
            if (found) {
                ent = codes[i];
                continue;
            }
        }
        // The string ent plus c is new: send ent, store the longer string in the hole at i, and
        // start again from c.
        Output(ent, out);
        ent = c;
        if (m_FreeEntry < kMaxMaxCode) {
            codes[i] = m_FreeEntry++;
            keys[i] = fcode;
        } else {
            ClearBlock(out);
        }
    }
    Output(ent, out);
    Output(m_EndCode, out);
}

void ReferenceLzw::ClearHash() {
    std::fill(m_HashKeys.begin(), m_HashKeys.end(), -1);
}

void ReferenceLzw::ClearBlock(std::vector<uint8_t>& out) {
    ClearHash();
    m_FreeEntry = m_ClearCode + 2;
    // Set before Output, so the clear code still goes out at the old width and the next code at
    // the initial one.
    m_ClearFlag = true;
    Output(m_ClearCode, out);
}

void ReferenceLzw::Output(int32_t code, std::vector<uint8_t>& out) {
    // Codes are packed lowest bits first, above the bits left over from the last one.
    m_Accum &= kMasks[m_AccumBits];
    if (m_AccumBits > 0) {
        m_Accum |= code << m_AccumBits;
    } else {
        m_Accum = code;
    }
    m_AccumBits += m_NumBits;
    while (m_AccumBits >= 8) {
        CharOut(static_cast<uint8_t>(m_Accum & 0xFF), out);
        m_Accum >>= 8;
        m_AccumBits -= 8;
    }

    // Widen the codes once the next entry no longer fits, or go back to the initial width after a clear.
    if (m_FreeEntry > m_MaxCode || m_ClearFlag) {
        if (m_ClearFlag) {
            m_NumBits = m_InitBits;
            m_MaxCode = MaxCode(m_NumBits);
            m_ClearFlag = false;
        } else {
            ++m_NumBits;
            // At 12 bits the limit becomes 4096, which m_FreeEntry can reach but not exceed, so
            // the width stops there.
            m_MaxCode = m_NumBits == kMaxBits ? kMaxMaxCode : MaxCode(m_NumBits);
        }
    }

    if (code == m_EndCode) {
        while (m_AccumBits > 0) {
            CharOut(static_cast<uint8_t>(m_Accum & 0xFF), out);
            m_Accum >>= 8;
            m_AccumBits -= 8;
        }
        FlushPacket(out);
    }
}

void ReferenceLzw::CharOut(uint8_t c, std::vector<uint8_t>& out) {
    m_Packet[m_PacketCount++] = c;
    if (m_PacketCount >= kPacketLimit) FlushPacket(out);
}

void ReferenceLzw::FlushPacket(std::vector<uint8_t>& out) {
    // An empty packet would write a zero length, which ends the image data early.
    if (m_PacketCount > 0) {
        out.push_back(static_cast<uint8_t>(m_PacketCount));
        out.insert(out.end(), m_Packet.begin(), m_Packet.begin() + m_PacketCount);
        m_PacketCount = 0;
    }
}

}  // namespace giftest
