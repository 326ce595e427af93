// Private to render/: the quick decoder of the PNG files the asset pack is made of (8-bit RGBA or RGB, not
// interlaced), inflated by libdeflate and premultiplied in one pass, giving the same words as decoding
// through SDL_image; any other kind of PNG is left to SDL_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace engine {

enum class PngOutcome {
    Decoded,
    NotHandled,  // a PNG kind this decoder leaves to the general one (or not a PNG at all)
    Damaged,     // a PNG of a handled kind whose data is broken (error says how)
};

// Decodes the file into premultiplied ARGB words, top row first.
PngOutcome DecodePngQuickly(const std::filesystem::path& file, int& width, int& height, PixelBuffer& out,
                            std::string* error);

// The general decoder (SDL_image) for every format it reads, with the same output.
bool DecodeWithImageLibrary(const std::filesystem::path& file, int& width, int& height, PixelBuffer& out,
                            std::string* error);

}  // namespace engine
