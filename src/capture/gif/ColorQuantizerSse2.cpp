// The palette contest of ColorQuantizer where AVX2 is not available. On x86-64 every processor has SSE2, so
// the contest runs four neurons at a time with it (SSE2 has no 32-bit minimum or absolute value: both are
// made from comparisons and shifts); elsewhere the plain loop runs. The arithmetic is the plain loop's, and
// the winners the same first smallest values.
#include "capture/gif/ColorQuantizer.h"

#include <climits>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace capture {

namespace {

constexpr int32_t kNet = ColorQuantizer::kNetSize;
constexpr int32_t kBiasToDistance = ColorQuantizer::kIntBiasShift - ColorQuantizer::kNetBiasShift;

int32_t FirstMinimum(const int32_t* values) {
    int32_t smallest = INT_MAX;
    for (int32_t i = 0; i < kNet; ++i) smallest = values[i] < smallest ? values[i] : smallest;
    int32_t i = 0;
    while (values[i] != smallest) ++i;
    return i;
}

#if defined(__SSE2__)

constexpr int32_t kLanes = 4;
constexpr int32_t kVectors = kNet / kLanes;

__m128i Absolute(__m128i v) {
    const __m128i sign = _mm_srai_epi32(v, 31);
    return _mm_sub_epi32(_mm_xor_si128(v, sign), sign);
}

__m128i Smaller(__m128i a, __m128i b) {
    const __m128i bSmaller = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(bSmaller, b), _mm_andnot_si128(bSmaller, a));
}

// The first position holding the smallest of the four lanes of `smallest`.
int32_t FirstSmallest(const __m128i* values, __m128i smallest) {
    smallest = Smaller(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
    smallest = Smaller(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
    for (int32_t k = 0;; ++k) {
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(values[k], smallest)));
        if (mask != 0) return k * kLanes + __builtin_ctz(static_cast<unsigned>(mask));
    }
}

#endif

}  // namespace

int32_t ContestPlain(const int32_t* channel0, const int32_t* channel1, const int32_t* channel2, int32_t* freq,
                     int32_t* bias, int32_t c0, int32_t c1, int32_t c2) {
    alignas(32) int32_t dist[kNet];
    alignas(32) int32_t biasDist[kNet];
    for (int32_t i = 0; i < kNet; ++i) {
        const int32_t d = std::abs(channel0[i] - c0) + std::abs(channel1[i] - c1) + std::abs(channel2[i] - c2);
        dist[i] = d;
        biasDist[i] = d - (bias[i] >> kBiasToDistance);
        const int32_t betaFreq = freq[i] >> ColorQuantizer::kBetaShift;
        freq[i] -= betaFreq;
        bias[i] += betaFreq << ColorQuantizer::kGammaShift;
    }
    const int32_t bestPos = FirstMinimum(dist);
    freq[bestPos] += ColorQuantizer::kBeta;
    bias[bestPos] -= ColorQuantizer::kBetaGamma;
    return FirstMinimum(biasDist);
}

int32_t ContestSse2(const int32_t* channel0, const int32_t* channel1, const int32_t* channel2, int32_t* freq,
                    int32_t* bias, int32_t c0, int32_t c1, int32_t c2) {
#if defined(__SSE2__)
    const __m128i v0 = _mm_set1_epi32(c0);
    const __m128i v1 = _mm_set1_epi32(c1);
    const __m128i v2 = _mm_set1_epi32(c2);
    __m128i dist[kVectors];
    __m128i biasDist[kVectors];
    __m128i smallestDist = _mm_set1_epi32(INT_MAX);
    __m128i smallestBiasDist = smallestDist;
    for (int32_t k = 0; k < kVectors; ++k) {
        const int32_t i = k * kLanes;
        auto load = [i](const int32_t* channel) {
            return _mm_load_si128(reinterpret_cast<const __m128i*>(channel + i));
        };
        const __m128i d = _mm_add_epi32(_mm_add_epi32(Absolute(_mm_sub_epi32(load(channel0), v0)),
                                                      Absolute(_mm_sub_epi32(load(channel1), v1))),
                                        Absolute(_mm_sub_epi32(load(channel2), v2)));
        __m128i* const b = reinterpret_cast<__m128i*>(bias + i);
        __m128i* const f = reinterpret_cast<__m128i*>(freq + i);
        const __m128i oldBias = _mm_load_si128(b);
        dist[k] = d;
        biasDist[k] = _mm_sub_epi32(d, _mm_srai_epi32(oldBias, kBiasToDistance));
        smallestDist = Smaller(smallestDist, d);
        smallestBiasDist = Smaller(smallestBiasDist, biasDist[k]);
        // Every neuron's frequency decays by frequency >> 10, and its bias grows by that amount << 10.
        const __m128i oldFreq = _mm_load_si128(f);
        const __m128i betaFreq = _mm_srai_epi32(oldFreq, ColorQuantizer::kBetaShift);
        _mm_store_si128(f, _mm_sub_epi32(oldFreq, betaFreq));
        _mm_store_si128(b, _mm_add_epi32(oldBias, _mm_slli_epi32(betaFreq, ColorQuantizer::kGammaShift)));
    }
    const int32_t bestPos = FirstSmallest(dist, smallestDist);
    freq[bestPos] += ColorQuantizer::kBeta;
    bias[bestPos] -= ColorQuantizer::kBetaGamma;
    return FirstSmallest(biasDist, smallestBiasDist);
#else
    return ContestPlain(channel0, channel1, channel2, freq, bias, c0, c1, c2);
#endif
}

}  // namespace capture
