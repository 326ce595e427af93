// Synthesised music loops and sound effects, written as 16-bit mono WAV at 22050 Hz.
#pragma once

#include <filesystem>

namespace assetgen {
bool WriteAudio(const std::filesystem::path& out);
}
