/*
 * Decides from a PNG's first 24 bytes whether it may be decoded, and returns the reason for a
 * refusal as text, or an empty string for acceptance. The tests run from the outside in: the file
 * opens, is long enough, carries the signature and IHDR, and only then are its sizes read and
 * judged.
 */
#include "engine/render/PictureLimits.h"

#include <cstdint>
#include <fstream>

namespace engine {

namespace {

uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

std::string CheckPictureHeader(const std::filesystem::path& file) {
    // The signature, then the IHDR chunk: length, type, width, height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be opened";
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() < static_cast<std::streamsize>(sizeof head)) return "too short to be a PNG picture";
    if (!std::equal(kSignature, kSignature + 8, head)) return "not a PNG picture";
    if (std::string(reinterpret_cast<const char*>(head + 12), 4) != "IHDR") return "a PNG without its header";
    const uint32_t width = BigEndian(head + 16), height = BigEndian(head + 20);
    const std::string size = std::to_string(width) + " × " + std::to_string(height);
    if (width == 0 || height == 0) return "a picture of " + size + " pixels";
    // Both limits are inclusive: 16384 × 1024 is exactly 16,777,216 pixels and passes, while 16384
    // × 1025 is refused for its area.
    if (width > kMaxPictureSide || height > kMaxPictureSide ||
        static_cast<long long>(width) * height > kMaxPicturePixels)
        return "a picture of " + size + " pixels, larger than the game loads (at most " +
               std::to_string(kMaxPictureSide) + " a side and 4096 × 4096 in all)";
    return {};
}

}  // namespace engine
