// Where a GIF's bytes go: a file the encoder creates (and removes again when it fails) or a caller's stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "capture/gif/GifStatus.h"

namespace capture {

class GifOutput {
public:
    // Creates (or truncates) the file at `path`.
    static GifStatus OpenFile(const std::string& path, std::unique_ptr<GifOutput>& output);
    static std::unique_ptr<GifOutput> ForStream(std::ostream& stream);

    ~GifOutput();
    GifOutput(const GifOutput&) = delete;
    GifOutput& operator=(const GifOutput&) = delete;

    GifStatus Write(std::span<const uint8_t> bytes);
    // Flushes; closes the file when this output opened it.
    GifStatus Close();
    // Closes without caring for errors and removes the file when this output created it as a regular file
    // (never a device such as /dev/full, nor anything when writing to a caller's stream).
    void Discard();

private:
    GifOutput() = default;
    GifStatus FileError(const char* what, int error) const;

    std::string m_Path;
    std::FILE* m_File = nullptr;
    bool m_IsRegularFile = false;
    std::ostream* m_Stream = nullptr;
};

}  // namespace capture
