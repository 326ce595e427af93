// The palette contest of ColorQuantizer with AVX2: eight neurons at a time, the same integer arithmetic and
// the same first-smallest winners as the portable contest. Compiled with -mavx2, run only where
// Avx2Available says so; it calls no library code (an AVX2 copy of an inline function could otherwise be
// picked by the linker for every caller).
#include "capture/gif/ColorQuantizer.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace capture {

namespace {

constexpr int32_t kLanes = 8;
constexpr int32_t kVectors = ColorQuantizer::kNetSize / kLanes;

// The smallest of eight values in every lane.
__m256i SmallestOfAll(__m256i v) {
    v = _mm256_min_epi32(v, _mm256_permute2x128_si256(v, v, 1));
    v = _mm256_min_epi32(v, _mm256_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm256_min_epi32(v, _mm256_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
}

// The first position holding the smallest value.
int32_t FirstSmallest(const __m256i* values, __m256i smallest) {
    const __m256i all = SmallestOfAll(smallest);
    for (int32_t k = 0;; ++k) {
        const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(values[k], all)));
        if (mask != 0) return k * kLanes + __builtin_ctz(static_cast<unsigned>(mask));
    }
}

}  // namespace

int32_t ContestAvx2(const int32_t* channel0, const int32_t* channel1, const int32_t* channel2, int32_t* freq,
                    int32_t* bias, int32_t c0, int32_t c1, int32_t c2) {
    const __m256i v0 = _mm256_set1_epi32(c0);
    const __m256i v1 = _mm256_set1_epi32(c1);
    const __m256i v2 = _mm256_set1_epi32(c2);
    __m256i dist[kVectors];
    __m256i biasDist[kVectors];
    __m256i smallestDist = _mm256_set1_epi32(0x7FFFFFFF);
    __m256i smallestBiasDist = smallestDist;
    for (int32_t k = 0; k < kVectors; ++k) {
        const int32_t i = k * kLanes;
        const __m256i d = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_abs_epi32(_mm256_sub_epi32(
                                 _mm256_load_si256(reinterpret_cast<const __m256i*>(channel0 + i)), v0)),
                             _mm256_abs_epi32(_mm256_sub_epi32(
                                 _mm256_load_si256(reinterpret_cast<const __m256i*>(channel1 + i)), v1))),
            _mm256_abs_epi32(
                _mm256_sub_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(channel2 + i)), v2)));
        __m256i* const b = reinterpret_cast<__m256i*>(bias + i);
        __m256i* const f = reinterpret_cast<__m256i*>(freq + i);
        const __m256i oldBias = _mm256_load_si256(b);
        dist[k] = d;
        biasDist[k] = _mm256_sub_epi32(
            d, _mm256_srai_epi32(oldBias, ColorQuantizer::kIntBiasShift - ColorQuantizer::kNetBiasShift));
        smallestDist = _mm256_min_epi32(smallestDist, d);
        smallestBiasDist = _mm256_min_epi32(smallestBiasDist, biasDist[k]);
        // Every neuron's frequency decays by frequency >> 10, and its bias grows by that amount << 10.
        const __m256i oldFreq = _mm256_load_si256(f);
        const __m256i betaFreq = _mm256_srai_epi32(oldFreq, ColorQuantizer::kBetaShift);
        _mm256_store_si256(f, _mm256_sub_epi32(oldFreq, betaFreq));
        _mm256_store_si256(
            b, _mm256_add_epi32(oldBias, _mm256_slli_epi32(betaFreq, ColorQuantizer::kGammaShift)));
    }
    const int32_t bestPos = FirstSmallest(dist, smallestDist);
    freq[bestPos] += ColorQuantizer::kBeta;
    bias[bestPos] -= ColorQuantizer::kBetaGamma;
    return FirstSmallest(biasDist, smallestBiasDist);
}

}  // namespace capture

#else

namespace capture {

// Without AVX2 in this build the contest is never chosen (Avx2Available is false off x86).
int32_t ContestAvx2(const int32_t*, const int32_t*, const int32_t*, int32_t*, int32_t*, int32_t, int32_t,
                    int32_t) {
    return 0;
}

}  // namespace capture

#endif
