// Picture files in and out: PNG headers read for the size alone, pictures decoded into premultiplied words
// (any thread; the asset pack's kind of PNG by the quick decoder, everything else through SDL_image),
// screenshots written as PNG.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <fstream>
#include <mutex>

#include "engine/render/PictureLimits.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/TextureData.h"

namespace engine {

namespace {

// SDL_image's format set-up is not thread-safe; it runs once before the first decode on any thread.
void InitPictureLoader() {
    // Threads that arrive while the first call is still running wait inside call_once, so none of
    // them goes on to IMG_Load before the set-up has finished.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

// Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more would be
// shifted into the sign bit. The bytes 00 00 04 00 give 1024.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

// Looks at the first 24 bytes only, so damage further into the file goes unnoticed here. width and
// height are written only when the result is true.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    // The signature, then the IHDR chunk: length 13, "IHDR", width, height (big-endian, at most 2^31 - 1).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    // A file that did not open and one shorter than 24 bytes both fail this read.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return false;
    if (BigEndian32(&head[8]) != 13 || std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
        return false;
    const uint32_t w = BigEndian32(&head[16]), h = BigEndian32(&head[20]);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Both decoders sit behind the header check, so an oversized picture is refused before either one
// allocates pixels for it.
bool DecodePictureFile(const std::filesystem::path& file, int& width, int& height, PixelBuffer& out,
                       std::string* error) {
    if (std::string refused = CheckPictureHeader(file); !refused.empty()) {
        if (error) *error = refused;
        return false;
    }
    // Only NotHandled leads on to SDL_image. A damaged file ends here, with the quick decoder's
    // reason already in error.
    switch (DecodePngQuickly(file, width, height, out, error)) {
        case PngOutcome::Decoded:
            return true;
        case PngOutcome::Damaged:
            return false;
        case PngOutcome::NotHandled:
            break;
    }
    return DecodeWithImageLibrary(file, width, height, out, error);
}

bool DecodeWithImageLibrary(const std::filesystem::path& file, int& width, int& height, PixelBuffer& out,
                            std::string* error) {
    InitPictureLoader();
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = loaded;
    // RGBA32 names the order of the bytes in memory, whatever the machine's endianness, so the
    // loop below can take row[0] to row[3] as red, green, blue and alpha.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is released before the conversion's result is tested, so the failure path has
        // nothing left to free.
        SDL_FreeSurface(loaded);
        if (!rgba) {
            if (error) *error = SDL_GetError();
            return false;
        }
    }
    width = rgba->w;
    height = rgba->h;
    out.resize(static_cast<size_t>(width) * height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        // SDL may pad its rows, so the source advances by pitch while the output is packed at
        // exactly width words a row.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        uint32_t* o = out.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x, row += 4) o[x] = Premultiply(row[0], row[1], row[2], row[3]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

TextureDataPtr LoadTextureFile(const std::filesystem::path& file, std::string* error) {
    int w = 0, h = 0;
    PixelBuffer pixels;
    if (!DecodePictureFile(file, w, h, pixels, error)) return nullptr;
    return std::make_shared<TextureData>(w, h, std::move(pixels));
}

// A PNG is handed to FromFile with just its path and size and is not decoded in this function;
// error is not passed along, so on that path it reports header problems only.
TextureDataPtr OpenTextureFile(const std::filesystem::path& file, std::string* error) {
    if (std::string refused = CheckPictureHeader(file); !refused.empty()) {
        if (error) *error = refused;
        return nullptr;
    }
    int w = 0, h = 0;
    if (ReadPngSize(file, w, h)) return TextureData::FromFile(file, w, h);
    return LoadTextureFile(file, error);
}

// rgba must hold height rows of width * 4 bytes with no padding. The surface borrows these pixels
// rather than copying them, and freeing it leaves them with the caller.
bool SavePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height,
                 std::string* error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0 && error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
    return rc == 0;
}

}  // namespace engine
