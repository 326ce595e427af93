// The largest picture the game decodes. The compositor holds every picture in memory as RGBA, so the limit
// is one of memory: a side of at most 16384 pixels and at most 4096 × 4096 pixels in all (64 MB), which
// leaves room for the tallest sheet of a pack (the UI sheet is 1018 × 4352). A picture beyond it is refused
// from its header, before a single pixel is allocated.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

inline constexpr int kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 4096LL * 4096LL;

// Reads the size a PNG file declares, without decoding it. Empty when the file may be decoded; otherwise
// why not (not a PNG, a header cut short, a size of zero, or one beyond the limits).
std::string CheckPictureHeader(const std::filesystem::path& file);

}  // namespace engine
