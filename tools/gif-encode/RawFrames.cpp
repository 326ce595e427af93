/*
 * Loads headerless RGBA files into frames and works out which numbered frame files a folder holds.
 * A raw file carries no dimensions, so the caller supplies them and the byte count is checked
 * against them. FrameFileName is the one spelling of a frame's name: CountFrames walks up from 0
 * with it, and FirstFrameFrom tests the folder's entries against it.
 */
#include "RawFrames.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace gif_encode {

bool ReadRawImage(const std::string& path, int32_t width, int32_t height, capture::GifFrame& image,
                  std::string& error) {
    // Widened before multiplying: 65535 x 65535 x 4 is over 17 billion and would overflow 32 bits.
    const uint64_t expected = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        error = "can't read " + path + ": " + code.message();
        return false;
    }
    if (size != expected) {
        error = path + " holds " + std::to_string(size) + " bytes, but " + std::to_string(width) + " x " +
                std::to_string(height) + " RGBA needs " + std::to_string(expected);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    image.Width = width;
    image.Height = height;
    image.Data.resize(static_cast<size_t>(expected));
    in.read(reinterpret_cast<char*>(image.Data.data()), static_cast<std::streamsize>(expected));
    // By now `image` has its size and buffer, so after a failure its contents must not be used.
    if (!in) {
        error = "can't read " + path;
        return false;
    }
    return true;
}

std::string FrameFileName(int32_t index) {
    char name[32];
    // Pads to at least three digits: 7 gives frame007.rgba, 1000 gives frame1000.rgba.
    std::snprintf(name, sizeof name, "frame%03d.rgba", index);
    return name;
}

int32_t CountFrames(const std::string& folder) {
    int32_t count = 0;
    std::error_code code;
    while (std::filesystem::is_regular_file(std::filesystem::path(folder) / FrameFileName(count), code))
        ++count;
    return count;
}

int32_t FirstFrameFrom(const std::string& folder, int32_t from) {
    int32_t first = -1;
    std::error_code code;
    // Entries come in no fixed order, hence the running minimum; an unreadable folder yields -1.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view prefix = "frame";
        constexpr std::string_view suffix = ".rgba";
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Nine digits at most keep the number within int32_t.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto number = static_cast<int32_t>(std::stol(digits));
        // Only the names this tool reads count (frame5.rgba is not frame005.rgba).
        if (FrameFileName(number) != name || number < from) continue;
        if (first < 0 || number < first) first = number;
    }
    return first;
}

}  // namespace gif_encode
