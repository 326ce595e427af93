/*
 * Turns a PNG of 8-bit RGB or RGBA without interlacing into premultiplied ARGB words, and passes
 * other kinds back as NotHandled. The whole file is read into memory, its chunks are walked and
 * checked, and the IDAT bodies are joined and inflated in one call. Then each row is unfiltered
 * against the one above it and converted, top to bottom, since a row cannot be restored before its
 * predecessor. Where SSE2 is present the row work uses it, with plain loops for the remainder and
 * for other machines.
 */
#include "engine/render/PngDecoder.h"

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {

namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// x × a / 255 rounded, as the compositor premultiplies.
inline uint32_t Mul255(uint32_t x, uint32_t a) {
    // Replaces the division by 255 with shifts. For x = 200 and a = 128, t is 25728, t >> 8 is
    // 100, and 25828 >> 8 gives 100, the rounded value of 100.39.
    const uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Picks whichever of left (a), above (b) and upper left (c) lies nearest to a + b - c. With 10, 20
// and 12 the estimate is 18 and the distances are 8, 2 and 6, so 20 is chosen. Ties go to a, then
// b, an order the PNG format fixes.
inline uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#if defined(__SSE2__)
// Four-byte pixels, one at a time, in 16-bit lanes (the filters chain each pixel to the one before it).
inline __m128i Load4(const uint8_t* p) {
    int v;
    std::memcpy(&v, p, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), _mm_setzero_si128());
}
inline void Store4(uint8_t* p, __m128i v) {
    // The pack saturates instead of wrapping, so lanes must already be within 0 to 255; Unfilter
    // masks them before it calls this.
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(v, v));
    std::memcpy(p, &packed, 4);
}
inline __m128i Abs16(__m128i x) {
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
#endif

// Undoes one row's filter in place; prev is the previous row after unfiltering (zeros for the first).
bool Unfilter(uint8_t filter, uint8_t* __restrict row, const uint8_t* __restrict prev, size_t stride,
              size_t bpp) {
    switch (filter) {
        case 0:
            return true;
        case 2: {
            size_t i = 0;
#if defined(__SSE2__)
            // This filter depends on the row above alone, not on earlier bytes of the same row,
            // which is what allows whole blocks at once.
            for (; i + 16 <= stride; i += 16) {  // sixteen bytes at a time, wrapping as bytes do
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, up));
            }
#endif
            for (; i < stride; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
            return true;
        }
        case 1:
        case 3:
        case 4:
            break;
        default:
            return false;
    }
#if defined(__SSE2__)
    if (bpp == 4) {
        const __m128i mask = _mm_set1_epi16(0xFF);
        // Pixels to the left of the row count as zero.
        __m128i left = _mm_setzero_si128(), upLeft = _mm_setzero_si128();
        for (size_t i = 0; i < stride; i += 4) {
            const __m128i x = Load4(row + i), up = Load4(prev + i);
            __m128i out;
            if (filter == 1) {
                out = _mm_add_epi16(x, left);
            } else if (filter == 3) {
                // The 16-bit lanes keep the ninth bit of the sum: 255 and 254 average to 254,
                // where byte arithmetic would have lost the carry.
                out = _mm_add_epi16(x, _mm_srli_epi16(_mm_add_epi16(left, up), 1));
            } else {
                // The distances of Paeth with the estimate cancelled out: |p - a| is |b - c|, |p -
                // b| is |a - c|, and |p - c| is |a + b - 2c|. For left 10, up 20 and upper left 12
                // they come to 8, 2 and 6, as in the scalar version.
                const __m128i pa = Abs16(_mm_sub_epi16(up, upLeft));
                const __m128i pb = Abs16(_mm_sub_epi16(left, upLeft));
                const __m128i pc =
                    Abs16(_mm_sub_epi16(_mm_add_epi16(left, up), _mm_add_epi16(upLeft, upLeft)));
                const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
                // Comparing with pa first and pb second keeps the tie order: left, then up, then
                // upper left.
                const __m128i predictor = Select(_mm_cmpeq_epi16(smallest, pa), left,
                                                 Select(_mm_cmpeq_epi16(smallest, pb), up, upLeft));
                out = _mm_add_epi16(x, predictor);
            }
            out = _mm_and_si128(out, mask);  // bytes wrap around
            Store4(row + i, out);
            left = out;
            // The pixel above this one is the upper left neighbour of the next.
            upLeft = up;
        }
        return true;
    }
#endif
    if (filter == 1) {
        // The first pixel has no left neighbour, so its bytes stay as they are.
        for (size_t i = bpp; i < stride; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
    } else if (filter == 3) {
        for (size_t i = 0; i < bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + (prev[i] >> 1));
        for (size_t i = bpp; i < stride; ++i)
            row[i] = static_cast<uint8_t>(row[i] + ((row[i - bpp] + prev[i]) >> 1));
    } else {
        // With left and upper left both zero, the predictor always comes out as the byte above, so
        // the first pixel needs no call to Paeth.
        for (size_t i = 0; i < bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
        for (size_t i = bpp; i < stride; ++i)
            row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - bpp], prev[i], prev[i - bpp]));
    }
    return true;
}

// One row of straight RGBA bytes to premultiplied ARGB words.
void PremultiplyRow(const uint8_t* row, uint32_t* out, uint32_t width) {
    uint32_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), c128 = _mm_set1_epi16(128);
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    auto half = [&](__m128i px) {
        // Each pixel's alpha in its colour lanes and 255 in its alpha lane, then x × k / 255 rounded.
        __m128i k =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        // Multiplying alpha by 255 and dividing by 255 returns it unchanged, so all four lanes can
        // go through the same arithmetic.
        k = _mm_or_si128(_mm_and_si128(k, colourLanes), alphaLane);
        // Fits an unsigned 16-bit lane: the largest product is 65025, 65153 with the rounding
        // term, and 65407 after the next step adds its high byte. The shifts are logical, so the
        // top bit is not taken for a sign.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, k), c128);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        // R G B A lanes to the word's byte order B G R A.
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x * 4));
        const __m128i lo = half(_mm_unpacklo_epi8(v, zero)), hi = half(_mm_unpackhi_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    // Takes the last one to three pixels, or the whole row without SSE2. Mul255 rounds exactly as
    // the lanes above do, so a pixel's value does not depend on which loop reached it.
    for (; x < width; ++x) {
        const uint8_t* p = row + x * 4;
        const uint32_t a = p[3];
        out[x] = (a << 24) | (Mul255(p[0], a) << 16) | (Mul255(p[1], a) << 8) | Mul255(p[2], a);
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

libdeflate_decompressor* Decompressor() {
    // One decompressor per thread, made on first use and freed when the thread ends: libdeflate's
    // object must not be used by two threads at once, and reusing it saves an allocation per
    // picture.
    thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> d(
        libdeflate_alloc_decompressor());
    return d.get();
}

PngOutcome Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return PngOutcome::Damaged;
}

}  // namespace

// NotHandled is returned before any of the outputs is touched, so the caller can pass the same
// ones to another decoder. After Damaged, out may already have been resized; its contents count
// only after Decoded.
PngOutcome DecodePngQuickly(const std::filesystem::path& file, int& width, int& height, PixelBuffer& out,
                            std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return PngOutcome::NotHandled;
    // Read in one piece into a buffer of the file's size (byte by byte, the buffer doubled as it filled).
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return PngOutcome::NotHandled;
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> data(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return PngOutcome::NotHandled;
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 8 || std::memcmp(data.data(), kSignature, 8) != 0) return PngOutcome::NotHandled;

    uint32_t w = 0, h = 0;
    int colourType = -1;
    std::vector<uint8_t> compressed;
    compressed.reserve(data.size());  // the pixel chunks are part of the file: no doubling as they are joined
    bool ended = false;
    for (size_t pos = 8; pos < data.size() && !ended;) {
        // A chunk has 12 bytes besides its body: length, type and checksum, four each. Testing for
        // them first keeps the subtraction in the next length check from going below zero.
        if (data.size() - pos < 12) return Fail(error, "the file is cut short");
        const uint32_t length = BigEndian32(&data[pos]);
        // Compared with what remains rather than added to pos, so a huge declared length cannot
        // overflow.
        if (length > data.size() - pos - 12) return Fail(error, "the file is cut short");
        const uint8_t* type = &data[pos + 4];
        const uint8_t* body = type + 4;
        // PNG marks optional chunks by a lower-case first letter, which is bit 0x20: clear in
        // IDAT, set in tRNS.
        const bool critical = (type[0] & 0x20) == 0;
        const uint32_t crc = BigEndian32(body + length);
        // The checksum covers the type and the body but not the length field, hence the four extra
        // bytes.
        const bool crcOk = libdeflate_crc32(0, type, length + 4) == crc;
        // Moved on before the branches, so the continue below also reaches the next chunk.
        pos += 12 + static_cast<size_t>(length);
        if (!crcOk) {
            if (critical) return Fail(error, "a checksum does not match");
            continue;  // a damaged side chunk is skipped, as the general decoder does
        }
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return Fail(error, "the header is malformed");
            w = BigEndian32(body);
            h = BigEndian32(body + 4);
            const uint8_t depth = body[8], compression = body[10], filter = body[11], interlace = body[12];
            colourType = body[9];
            if (depth != 8 || (colourType != 2 && colourType != 6) || compression != 0 || filter != 0 ||
                interlace != 0)
                return PngOutcome::NotHandled;
            if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu)
                return Fail(error, "the header gives no size");
        } else if (colourType < 0) {
            return Fail(error, "the header is missing");
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            return PngOutcome::NotHandled;  // a transparent colour key of an RGB picture
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The compressed stream may be split between chunks at any byte, so the bodies are
            // joined before inflating.
            compressed.insert(compressed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
    }
    if (colourType < 0) return Fail(error, "the header is missing");
    if (compressed.empty()) return Fail(error, "there are no pixels");

    const size_t bpp = colourType == 6 ? 4 : 3;
    const uint64_t stride = uint64_t(w) * bpp;
    // Every row is preceded by one filter byte: an RGBA picture of 2 × 3 has a stride of 8 and a
    // raw size of 27. With both sides below 2^31 the product still fits 64 bits.
    const uint64_t rawSize = (stride + 1) * h;
    if (rawSize > SIZE_MAX / 2 || uint64_t(w) * h > SIZE_MAX / sizeof(uint32_t))
        return Fail(error, "the picture is too large to hold");
    // RGBA rows are inflated into the output itself and converted in place, each row moving left over the
    // rows already read: one buffer touched instead of two. RGB rows grow when converted, so they get
    // their own buffer.
    const size_t words = static_cast<size_t>(w) * h;
    PixelBuffer rgbRaw;
    uint8_t* raw = nullptr;
    if (bpp == 4) {
        // Rounded up to whole words, so the 27 bytes of a 2 × 3 picture take 7 words here, one
        // more than its 6 pixels; the resize at the end drops the surplus.
        out.resize(static_cast<size_t>((rawSize + 3) / 4));
        raw = reinterpret_cast<uint8_t*>(out.data());
    } else {
        rgbRaw.resize(static_cast<size_t>((rawSize + 3) / 4));
        raw = reinterpret_cast<uint8_t*>(rgbRaw.data());
        out.resize(words);
    }
    // With no pointer for the actual size, libdeflate also reports failure when the data yields
    // fewer bytes than rawSize, so success means that every row is filled.
    if (libdeflate_zlib_decompress(Decompressor(), compressed.data(), compressed.size(), raw,
                                   static_cast<size_t>(rawSize), nullptr) != LIBDEFLATE_SUCCESS)
        return Fail(error, "the pixel data is damaged");

    width = static_cast<int>(w);
    height = static_cast<int>(h);
    // Stands for the row above the first, which the filters take to be all zeros.
    std::vector<uint8_t> prev(static_cast<size_t>(stride), 0);
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t* line = raw + y * (stride + 1);
        uint8_t* row = line + 1;
        if (!Unfilter(line[0], row, prev.data(), static_cast<size_t>(stride), bpp))
            return Fail(error, "a row has an unknown filter");
        // The copy serves twice: as the row above for the next Unfilter, and as the source for
        // RGBA, whose output overwrites raw. Output row y ends at byte (y + 1) * stride, before
        // raw row y + 1 begins at (y + 1) * (stride + 1), so rows still to be read stay intact.
        std::copy(row, row + stride, prev.begin());
        uint32_t* o = out.data() + static_cast<size_t>(y) * w;
        if (bpp == 4) {
            PremultiplyRow(prev.data(), o, w);
        } else {
            for (uint32_t x = 0; x < w; ++x) {
                const uint8_t* px = row + x * 3;
                // Without an alpha channel each pixel is opaque, and premultiplying would change
                // nothing.
                o[x] = 0xFF000000u | (uint32_t(px[0]) << 16) | (uint32_t(px[1]) << 8) | px[2];
            }
        }
    }
    out.resize(words);
    return PngOutcome::Decoded;
}

}  // namespace engine
