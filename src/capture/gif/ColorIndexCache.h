// A colour-to-palette-index cache in front of ColorQuantizer::Map, one per mapping thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "capture/gif/ColorQuantizer.h"

namespace capture {

// Map is a pure function of the colour, so remembering its answers changes no index: a direct-mapped table
// keyed by the packed colour (R | G << 8 | B << 16) answers repeats without the palette search.
class ColorIndexCache {
public:
    static constexpr int kBits = 16;
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // no packed 24-bit colour has this value

    explicit ColorIndexCache(bool enabled = true) : m_Enabled(enabled) {}

    // Uses `quantizer` from now on; forgets every remembered answer when it is another one.
    void Bind(std::shared_ptr<const ColorQuantizer> quantizer) {
        if (quantizer == m_Quantizer) return;
        m_Quantizer = std::move(quantizer);
        if (m_Enabled && m_Quantizer) {
            m_Keys.assign(size_t{1} << kBits, kEmpty);
            m_Values.assign(size_t{1} << kBits, 0);
        }
    }

    uint8_t Map(uint32_t rgb) {
        if (!m_Enabled) return Search(rgb);
        const uint32_t slot = (rgb * 0x9E3779B1u) >> (32 - kBits);
        if (m_Keys[slot] == rgb) return m_Values[slot];
        const uint8_t index = Search(rgb);
        m_Keys[slot] = rgb;
        m_Values[slot] = index;
        return index;
    }

private:
    uint8_t Search(uint32_t rgb) const {
        return static_cast<uint8_t>(m_Quantizer->Map(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    }

    bool m_Enabled;
    // Held so that a quantizer is never freed and replaced by another at the same address while bound.
    std::shared_ptr<const ColorQuantizer> m_Quantizer;
    std::vector<uint32_t> m_Keys;
    std::vector<uint8_t> m_Values;
};

}  // namespace capture
