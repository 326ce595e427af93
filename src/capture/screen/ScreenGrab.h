// capture/screen/: the whole screen as the player sees it (every window and panel), read from the last drawn
// frame, and JPEG files of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace capture {

// An RGBA8 picture, top row first.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
using ScreenImagePtr = std::shared_ptr<const ScreenImage>;

// The last drawn frame of the running renderer: the whole screen of the canvas size. Read it once the
// frame has been drawn completely (from an end-of-frame wait). Null with `error` set when no renderer runs
// or the frame cannot be read back.
ScreenImagePtr GrabScreen(std::string& error);

}  // namespace capture
