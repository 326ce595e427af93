// Frames recorded from the real editor scene: the game booted headless, a few placed pets, decorations and
// a bubble over the dressed figure, captured from the game camera as the recorder captures them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "capture/gif/GifFrame.h"

namespace synthetic {

// `count` captures of `width` x `height`, one every 1/15 s of game time. Empty with `error` set when the game
// can't start (no renderer) or draws a single colour (no asset pack).
std::vector<capture::GifFrame> RecordEditorMovie(int32_t width, int32_t height, int32_t count,
                                                 std::string& error);

}  // namespace synthetic
