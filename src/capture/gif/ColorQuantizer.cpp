/*
 * Reduces a picture's colours to a palette by training a one-dimensional net of neurons, then maps
 * colours to palette indices. Process trains on sampled pixels, strips the fixed-point fraction,
 * sorts the neurons by channel 1 for searching and writes out the palette; each stage needs the
 * one before it. ForPalette enters after the training with given colours. Map relies on the sorted
 * net and its index, so it may be called only after one of these two.
 */
#include "capture/gif/ColorQuantizer.h"

#include <algorithm>

namespace capture {

ColorQuantizer::ColorQuantizer(std::span<const uint8_t> bytes, int32_t sampleFactor, Kernel kernel)
    : m_Kernel(UsableKernel(kernel)),
      m_Picture(bytes),
      m_LengthCount(static_cast<int64_t>(bytes.size())),
      m_SampleFactor(sampleFactor) {
    // The neurons start as evenly spaced greys, from black at position 0 upwards, with equal
    // frequencies and no bias.
    for (int32_t i = 0; i < kNetSize; ++i) {
        m_Channel0[i] = m_Channel1[i] = m_Channel2[i] = (i << (kNetBiasShift + 8)) / kNetSize;
        m_Freq[i] = kIntBias / kNetSize;
        m_Bias[i] = 0;
    }
}

// Skips Learn, so the empty picture is never read. The colours are shifted up only because
// UnbiasNet shifts them down again: 200 comes back as 200, and entry i keeps index i.
ColorQuantizer ColorQuantizer::ForPalette(const std::array<uint8_t, kPaletteBytes>& palette) {
    ColorQuantizer quantizer({}, 1);
    for (int32_t i = 0; i < kNetSize; ++i) {
        quantizer.m_Channel0[i] = palette[3 * i] << kNetBiasShift;
        quantizer.m_Channel1[i] = palette[3 * i + 1] << kNetBiasShift;
        quantizer.m_Channel2[i] = palette[3 * i + 2] << kNetBiasShift;
    }
    quantizer.UnbiasNet();
    quantizer.BuildIndex();
    quantizer.BuildPalette();
    return quantizer;
}

std::array<uint8_t, ColorQuantizer::kPaletteBytes> ColorQuantizer::Process() {
    Learn();
    UnbiasNet();
    BuildIndex();
    BuildPalette();
    // Drops the view of the caller's bytes, which must stay alive until here. Learn needs them, so
    // Process is good for one call per quantizer.
    m_Picture = {};
    return m_Palette;
}

// Fills the pull for each distance i from the winner, falling off with the square: at rad 32,
// distance 16 gets about three quarters of the full weight. With rad 0 the loop does not run, so
// nothing is divided by zero.
void ColorQuantizer::ComputeRadPower(int32_t alpha, int32_t rad) {
    for (int32_t i = 0; i < rad; ++i) {
        m_RadPower[i] = alpha * (((rad * rad - i * i) * kRadBias) / (rad * rad));
    }
}

void ColorQuantizer::Learn() {
    // A short picture is sampled at every pixel, whatever factor was asked for.
    if (m_LengthCount < kMinPictureBytes) m_SampleFactor = 1;
    m_AlphaDec = 30 + ((m_SampleFactor - 1) / 3);
    const uint8_t* p = m_Picture.data();
    int64_t pix = 0;
    const int64_t lim = m_LengthCount;
    const int64_t samplePixels = m_LengthCount / (3 * m_SampleFactor);
    int64_t delta = samplePixels / kLearningCycles;
    // Few samples would make this 0, and the remainder by delta below would divide by zero.
    if (delta == 0) delta = 1;
    int32_t alpha = kInitAlpha;
    int32_t radius = kInitRadius;

    int32_t rad = radius >> kRadiusBiasShift;
    // A radius of 1 reaches no neighbour, since both bounds in AlterNeighbours are exclusive; 0
    // skips that call.
    if (rad <= 1) rad = 0;
    ComputeRadPower(alpha, rad);

    // A step through the picture that is prime to its length visits pixels spread over the whole buffer.
    int64_t step;
    if (m_LengthCount < kMinPictureBytes) {
        step = 3;
    } else if (m_LengthCount % kPrime1 != 0) {
        step = 3 * kPrime1;
    } else if (m_LengthCount % kPrime2 != 0) {
        step = 3 * kPrime2;
    } else if (m_LengthCount % kPrime3 != 0) {
        step = 3 * kPrime3;
    } else {
        step = 3 * kPrime4;
    }

    for (int64_t i = 0; i < samplePixels;) {
        const int32_t c0 = p[pix + 0] << kNetBiasShift;
        const int32_t c1 = p[pix + 1] << kNetBiasShift;
        const int32_t c2 = p[pix + 2] << kNetBiasShift;
        const int32_t j = Contest(c0, c1, c2);

        AlterSingle(alpha, j, c0, c1, c2);
        if (rad != 0) AlterNeighbours(rad, j, c0, c1, c2);

        pix += step;
        // The step is a multiple of 3, so when the length is one too, the position still falls on
        // a pixel's first byte after wrapping. One subtraction is enough only while the step does
        // not exceed the length.
        if (pix >= lim) pix -= m_LengthCount;

        ++i;
        // After every delta samples the pull weakens and the neighbourhood shrinks, so early
        // samples spread the net and later ones fine-tune it. The weights depend on both values
        // and must be recomputed with them.
        if (i % delta == 0) {
            alpha -= alpha / m_AlphaDec;
            radius -= radius / kRadiusDec;
            rad = radius >> kRadiusBiasShift;
            if (rad <= 1) rad = 0;
            ComputeRadPower(alpha, rad);
        }
    }
}

// Finds the neuron nearest to the sample (which gains frequency) and returns the best one once the bias,
// which favours rarely chosen neurons, is taken into account. Ties go to the lowest position.
int32_t ColorQuantizer::Contest(int32_t c0, int32_t c1, int32_t c2) {
    const auto contest = m_Kernel == Kernel::Avx2    ? ContestAvx2
                         : m_Kernel == Kernel::Plain ? ContestPlain
                                                     : ContestSse2;
    return contest(m_Channel0.data(), m_Channel1.data(), m_Channel2.data(), m_Freq.data(), m_Bias.data(), c0,
                   c1, c2);
}

// Moves the winner by alpha / kInitAlpha of its distance to the sample: at the initial alpha it
// takes the sample's colour outright, at half of it it goes halfway.
void ColorQuantizer::AlterSingle(int32_t alpha, int32_t i, int32_t c0, int32_t c1, int32_t c2) {
    m_Channel0[i] -= (alpha * (m_Channel0[i] - c0)) / kInitAlpha;
    m_Channel1[i] -= (alpha * (m_Channel1[i] - c1)) / kInitAlpha;
    m_Channel2[i] -= (alpha * (m_Channel2[i] - c2)) / kInitAlpha;
}

void ColorQuantizer::AlterNeighbours(int32_t rad, int32_t i, int32_t c0, int32_t c1, int32_t c2) {
    // Both bounds are exclusive, so -1 and kNetSize still let the end neurons move. Position 2
    // with rad 5 gives -1 and 7, which covers 1 down to 0 and 3 up to 6.
    int32_t lo = i - rad;
    if (lo < -1) lo = -1;
    int32_t hi = i + rad;
    if (hi > kNetSize) hi = kNetSize;

    int32_t j = i + 1;
    int32_t k = i - 1;
    int32_t m = 1;
    while (j < hi || k > lo) {
        // Neurons equally far on both sides share a weight. The distance keeps counting when one
        // side has run out; it starts at 1 because AlterSingle has already moved the winner.
        const int32_t a = m_RadPower[m++];
        if (j < hi) {
            m_Channel0[j] -= (a * (m_Channel0[j] - c0)) / kAlphaRadBias;
            m_Channel1[j] -= (a * (m_Channel1[j] - c1)) / kAlphaRadBias;
            m_Channel2[j] -= (a * (m_Channel2[j] - c2)) / kAlphaRadBias;
            ++j;
        }
        if (k > lo) {
            m_Channel0[k] -= (a * (m_Channel0[k] - c0)) / kAlphaRadBias;
            m_Channel1[k] -= (a * (m_Channel1[k] - c1)) / kAlphaRadBias;
            m_Channel2[k] -= (a * (m_Channel2[k] - c2)) / kAlphaRadBias;
            --k;
        }
    }
}

void ColorQuantizer::UnbiasNet() {
    for (int32_t i = 0; i < kNetSize; ++i) {
        m_Network[i][0] = m_Channel0[i] >> kNetBiasShift;
        m_Network[i][1] = m_Channel1[i] >> kNetBiasShift;
        m_Network[i][2] = m_Channel2[i] >> kNetBiasShift;
        // Remembers the position before sorting, which is the palette index that Map returns.
        m_Network[i][3] = i;
    }
}

// Sorts the neurons by channel 1 and records, for each value of that channel, where a search starts:
// the middle of the run of neurons with that value, the run's start for values between runs, and the
// highest position for values above the last run.
void ColorQuantizer::BuildIndex() {
    int32_t previousCol = 0;
    int32_t startPos = 0;
    for (int32_t i = 0; i < kNetSize; ++i) {
        auto& p = m_Network[i];
        int32_t smallPos = i;
        int32_t smallVal = p[1];
        for (int32_t j = i + 1; j < kNetSize; ++j) {
            if (m_Network[j][1] < smallVal) {
                smallPos = j;
                smallVal = m_Network[j][1];
            }
        }
        if (i != smallPos) std::swap(p, m_Network[smallPos]);
        // A new run begins at i, so the finished one can be recorded. With value 10 at positions 0
        // to 3 and 20 at position 4, entry 10 becomes 2 and entries 11 to 19 become 4. Channel 1
        // is used as a subscript here and must stay within 0 to 255.
        if (smallVal != previousCol) {
            m_NetIndex[previousCol] = (startPos + i) >> 1;
            for (int32_t j = previousCol + 1; j < smallVal; ++j) m_NetIndex[j] = i;
            previousCol = smallVal;
            startPos = i;
        }
    }
    m_NetIndex[previousCol] = (startPos + kMaxNetPos) >> 1;
    for (int32_t j = previousCol + 1; j < 256; ++j) m_NetIndex[j] = kMaxNetPos;
}

// Undoes the sort through the remembered positions, so that palette entry k is the colour for
// which Map answers k.
void ColorQuantizer::BuildPalette() {
    std::array<int32_t, kNetSize> position{};
    for (int32_t i = 0; i < kNetSize; ++i) position[m_Network[i][3]] = i;
    for (int32_t k = 0; k < kNetSize; ++k) {
        const auto& n = m_Network[position[k]];
        m_Palette[3 * k + 0] = static_cast<uint8_t>(n[0]);
        m_Palette[3 * k + 1] = static_cast<uint8_t>(n[1]);
        m_Palette[3 * k + 2] = static_cast<uint8_t>(n[2]);
    }
}

// Searches outward from the index position of channel 1 in both directions; a direction stops as soon as
// the channel-1 difference alone reaches the best distance found.
int32_t ColorQuantizer::Map(int32_t c0, int32_t c1, int32_t c2) const {
    int32_t bestDist = 1000;  // above the largest possible distance, 3 x 255
    int32_t best = -1;
    // Adds the other two channels' differences to the channel-1 difference, stopping once it cannot win.
    auto consider = [&](const auto& p, int32_t dist) {
        if (dist < 0) dist = -dist;
        int32_t a = p[0] - c0;
        if (a < 0) a = -a;
        dist += a;
        if (dist >= bestDist) return;
        a = p[2] - c2;
        if (a < 0) a = -a;
        dist += a;
        if (dist < bestDist) {
            bestDist = dist;
            best = p[3];
        }
    };
    // Channel 1 must be within 0 to 255, as it is the subscript here.
    int32_t i = m_NetIndex[c1];
    int32_t j = i - 1;
    while (i < kNetSize || j >= 0) {
        if (i < kNetSize) {
            const auto& p = m_Network[i];
            // Negative when c1 lies above the last run, as with 250 against 240; the search then
            // goes on and consider takes the absolute value. With c1 at 100 and a best distance of
            // 12, this side ends at a channel 1 of 112 or more and the other at 88 or less.
            const int32_t dist = p[1] - c1;
            if (dist >= bestDist) {
                i = kNetSize;
            } else {
                ++i;
                consider(p, dist);
            }
        }
        if (j >= 0) {
            const auto& p = m_Network[j];
            const int32_t dist = c1 - p[1];
            if (dist >= bestDist) {
                j = -1;
            } else {
                --j;
                consider(p, dist);
            }
        }
    }
    return best;
}

}  // namespace capture
