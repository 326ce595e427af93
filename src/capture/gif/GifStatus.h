// The outcome of a GIF encoder step: success, or an error kind with its message.
#pragma once

#include <string>
#include <utility>

namespace capture {

enum class GifError {
    None,
    InvalidArgument,  // a missing or malformed frame, stream or image
    InvalidState,     // a step called out of order
    Io,               // the file or stream could not be created, written or closed
};

struct GifStatus {
    GifError Error = GifError::None;
    std::string Message;

    bool Ok() const { return Error == GifError::None; }
    explicit operator bool() const { return Ok(); }

    static GifStatus Success() { return {}; }
    static GifStatus Fail(GifError error, std::string message) { return {error, std::move(message)}; }
};

}  // namespace capture
