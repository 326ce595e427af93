// The GIF LZW compressor as first written, step by step after its published description (the hash table of
// the Unix compress lineage, a packet buffer, one call per code). Tests check the fast compressor against it
// byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace giftest {

class ReferenceLzw {
public:
    static constexpr int32_t kEndOfInput = -1;
    static constexpr int32_t kMaxBits = 12;
    static constexpr int32_t kHashSize = 5003;  // about 80% occupancy when the table is full
    static constexpr int32_t kMaxMaxCode = 1 << kMaxBits;
    static constexpr int32_t kPacketLimit = 254;

    // `indices` holds width x height palette indices, top row first; it must outlive Encode.
    ReferenceLzw(int32_t width, int32_t height, std::span<const uint8_t> indices, int32_t colorDepth);

    void Encode(std::vector<uint8_t>& out);

private:
    void Compress(int32_t initBits, std::vector<uint8_t>& out);
    void Output(int32_t code, std::vector<uint8_t>& out);
    void ClearBlock(std::vector<uint8_t>& out);
    void ClearHash();
    void CharOut(uint8_t c, std::vector<uint8_t>& out);
    void FlushPacket(std::vector<uint8_t>& out);
    int32_t NextPixel();
    static int32_t MaxCode(int32_t bits) { return (1 << bits) - 1; }

    int32_t m_Width;
    int32_t m_Height;
    std::span<const uint8_t> m_Indices;
    int32_t m_InitCodeSize;
    size_t m_Remaining = 0;
    size_t m_CurPixel = 0;

    int32_t m_NumBits = 0;  // current code width
    int32_t m_MaxCode = 0;  // largest code at the current width
    std::vector<int32_t> m_HashKeys = std::vector<int32_t>(kHashSize);
    std::vector<int32_t> m_Codes = std::vector<int32_t>(kHashSize);
    int32_t m_FreeEntry = 0;
    bool m_ClearFlag = false;
    int32_t m_InitBits = 0;
    int32_t m_ClearCode = 0;
    int32_t m_EndCode = 0;

    int32_t m_Accum = 0;
    int32_t m_AccumBits = 0;
    static constexpr std::array<int32_t, 17> kMasks = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F,
                                                       0x003F, 0x007F, 0x00FF, 0x01FF, 0x03FF, 0x07FF,
                                                       0x0FFF, 0x1FFF, 0x3FFF, 0x7FFF, 0xFFFF};
    std::array<uint8_t, 256> m_Packet{};
    int32_t m_PacketCount = 0;
};

}  // namespace giftest
