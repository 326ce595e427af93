// JPEG through TurboJPEG, for pictures of the screen.
#include "engine/render/Jpeg.h"

#include <turbojpeg.h>

#include <string>

#include "engine/log/Log.h"

namespace engine {

std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height, int quality,
                                PixelLayout layout) {
    std::vector<uint8_t> out;
    if (!pixels || width <= 0 || height <= 0) {
        Log::Error("EncodeJpeg: empty picture");
        return out;
    }
    tjhandle h = tjInitCompress();
    if (!h) {
        Log::Error("EncodeJpeg: cannot start the encoder");
        return out;
    }
    const int format = layout == PixelLayout::Rgba ? TJPF_RGBA : TJPF_RGB;
    // Bytes per row, without padding: 100 pixels take 400 bytes as Rgba and 300 as Rgb.
    const int pitch = width * (layout == PixelLayout::Rgba ? 4 : 3);
    // Out-of-range qualities are clamped, not refused: 0 becomes 1, 150 becomes 100.
    const int q = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    // Null with size 0 makes TurboJPEG allocate the buffer itself, so it is released with tjFree,
    // and only after its bytes are copied into out.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(h, pixels, width, pitch, height, format, &jpeg, &size, TJSAMP_420, q,
                    TJFLAG_ACCURATEDCT) != 0) {
        Log::Error(std::string("EncodeJpeg: ") + tjGetErrorStr2(h));
    } else {
        out.assign(jpeg, jpeg + size);
    }
    tjFree(jpeg);
    tjDestroy(h);
    return out;
}

std::optional<DecodedImage> DecodeJpeg(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    tjhandle h = tjInitDecompress();
    if (!h) return std::nullopt;
    int w = 0, hgt = 0, sub = 0, colorspace = 0;
    std::optional<DecodedImage> result;
    if (tjDecompressHeader3(h, bytes.data(), bytes.size(), &w, &hgt, &sub, &colorspace) == 0 && w > 0 &&
        hgt > 0) {
        // The cast comes first so that the whole product is computed in size_t, not in int.
        DecodedImage img{w, hgt, std::vector<uint8_t>(static_cast<size_t>(w) * hgt * 4)};
        // Result is set only on a zero return, so a partly filled picture is dropped; either way
        // control reaches tjDestroy.
        if (tjDecompress2(h, bytes.data(), bytes.size(), img.rgba.data(), w, w * 4, hgt, TJPF_RGBA, 0) == 0)
            result = std::move(img);
    }
    tjDestroy(h);
    return result;
}

}  // namespace engine
