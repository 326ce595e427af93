// NeuQuant colour quantiser (A. Dekker, 1994): learns 256 colours from 3-byte pixels and maps colours to
// them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "capture/gif/Kernel.h"

namespace capture {

// The encoder feeds pixels as R, G, B: the network's channel 0 is red, channel 1 (the search key) is green.
// Training and lookup take the channels in the same order, and the palette comes out in that order.
// After Process the quantiser is read-only, so one instance may be mapped from several threads at once.
class ColorQuantizer {
public:
    static constexpr int32_t kNetSize = 256;
    static constexpr int32_t kPrime1 = 499;
    static constexpr int32_t kPrime2 = 491;
    static constexpr int32_t kPrime3 = 487;
    static constexpr int32_t kPrime4 = 503;
    static constexpr int32_t kMinPictureBytes = 3 * kPrime4;
    static constexpr int32_t kMaxNetPos = kNetSize - 1;
    static constexpr int32_t kNetBiasShift = 4;
    static constexpr int32_t kLearningCycles = 100;
    static constexpr int32_t kIntBiasShift = 16;
    static constexpr int32_t kIntBias = 1 << kIntBiasShift;
    static constexpr int32_t kGammaShift = 10;
    static constexpr int32_t kGamma = 1 << kGammaShift;
    static constexpr int32_t kBetaShift = 10;
    static constexpr int32_t kBeta = kIntBias >> kBetaShift;
    static constexpr int32_t kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
    static constexpr int32_t kInitRad = kNetSize >> 3;
    static constexpr int32_t kRadiusBiasShift = 6;
    static constexpr int32_t kRadiusBias = 1 << kRadiusBiasShift;
    static constexpr int32_t kInitRadius = kInitRad * kRadiusBias;
    static constexpr int32_t kRadiusDec = 30;
    static constexpr int32_t kAlphaBiasShift = 10;
    static constexpr int32_t kInitAlpha = 1 << kAlphaBiasShift;
    static constexpr int32_t kRadBiasShift = 8;
    static constexpr int32_t kRadBias = 1 << kRadBiasShift;
    static constexpr int32_t kAlphaRadBiasShift = kAlphaBiasShift + kRadBiasShift;
    static constexpr int32_t kAlphaRadBias = 1 << kAlphaRadBiasShift;

    static constexpr int32_t kPaletteBytes = 3 * kNetSize;

    // `bytes` (count = bytes.size(), a multiple of 3, any size) must stay alive until Process returns.
    // `sampleFactor` 1 visits every pixel; larger factors sample fewer pixels (1..100 in this system).
    // `kernel` runs the contest over the neurons 8 at a time with AVX2, or portably (4 at a time with SSE2 on
    // x86-64); the palette is the same.
    ColorQuantizer(std::span<const uint8_t> bytes, int32_t sampleFactor, Kernel kernel = DefaultKernel());

    // A quantizer whose network is `palette` as given (entry k is neuron k), indexed and ready to Map as if
    // it had been learned: for checking lookups on palettes of a particular shape.
    static ColorQuantizer ForPalette(const std::array<uint8_t, kPaletteBytes>& palette);

    // Learns the palette; returns 256 entries of three channels. Call once, before Map.
    std::array<uint8_t, kPaletteBytes> Process();

    // Index of the palette entry nearest (sum of absolute channel differences) to the colour.
    int32_t Map(int32_t c0, int32_t c1, int32_t c2) const;

    const std::array<uint8_t, kPaletteBytes>& Palette() const { return m_Palette; }

    // After Process: the neurons sorted by channel 1 (channels 0..2 and the palette index), and for each
    // value of channel 1 the position where Map's search starts.
    using Neuron = std::array<int32_t, 4>;
    const std::array<Neuron, kNetSize>& SortedNetwork() const { return m_Network; }
    const std::array<int32_t, 256>& SearchStart() const { return m_NetIndex; }

private:
    void Learn();
    void UnbiasNet();
    void BuildIndex();
    void BuildPalette();
    int32_t Contest(int32_t c0, int32_t c1, int32_t c2);
    void AlterSingle(int32_t alpha, int32_t i, int32_t c0, int32_t c1, int32_t c2);
    void AlterNeighbours(int32_t rad, int32_t i, int32_t c0, int32_t c1, int32_t c2);
    void ComputeRadPower(int32_t alpha, int32_t rad);

    Kernel m_Kernel;
    std::span<const uint8_t> m_Picture;
    int64_t m_LengthCount = 0;  // 64 bits: a long movie's training buffer may hold 2^31 bytes or more
    int32_t m_SampleFactor = 1;
    int32_t m_AlphaDec = 0;
    // While learning, the neurons' three channels (biased by kNetBiasShift), one array per channel.
    alignas(32) std::array<int32_t, kNetSize> m_Channel0{};
    alignas(32) std::array<int32_t, kNetSize> m_Channel1{};
    alignas(32) std::array<int32_t, kNetSize> m_Channel2{};
    // After learning: per neuron the three channels and its initial number (its palette index), sorted by
    // channel 1 for the search.
    std::array<Neuron, kNetSize> m_Network{};
    std::array<int32_t, 256> m_NetIndex{};  // first neuron to search for each value of channel 1
    alignas(32) std::array<int32_t, kNetSize> m_Bias{};
    alignas(32) std::array<int32_t, kNetSize> m_Freq{};
    std::array<int32_t, kInitRad> m_RadPower{};
    std::array<uint8_t, kPaletteBytes> m_Palette{};
};

// The contest of ColorQuantizer over 256 neurons: channels, frequencies and biases as plain arrays of 256,
// 32-byte aligned; each finds the nearest neuron (which gains frequency) and returns the winner once the bias
// is counted, ties to the lowest position. All three give the same winners and leave the same frequencies
// and biases. ContestPlain is the loop in plain C++; ContestSse2 runs four neurons at a time where the build
// has SSE2 (every x86-64 processor), else it is the plain loop; ContestAvx2 runs eight at a time, only where
// Avx2Available.
int32_t ContestPlain(const int32_t* channel0, const int32_t* channel1, const int32_t* channel2, int32_t* freq,
                     int32_t* bias, int32_t c0, int32_t c1, int32_t c2);
int32_t ContestSse2(const int32_t* channel0, const int32_t* channel1, const int32_t* channel2, int32_t* freq,
                    int32_t* bias, int32_t c0, int32_t c1, int32_t c2);
int32_t ContestAvx2(const int32_t* channel0, const int32_t* channel1, const int32_t* channel2, int32_t* freq,
                    int32_t* bias, int32_t c0, int32_t c1, int32_t c2);

}  // namespace capture
