/*
 * Sends encoded bytes to either a stdio file or a borrowed stream; at most one of the two pointers
 * is set. OpenFile or ForStream picks the target, Write appends to it, and Close or Discard ends
 * it, after which a non-empty Write fails with InvalidState. Failures come back as GifStatus
 * values, and file errors carry the errno text.
 */
#include "capture/gif/GifOutput.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace capture {

namespace {
constexpr size_t kFileBuffer = 1 << 16;
}

GifStatus GifOutput::OpenFile(const std::string& path, std::unique_ptr<GifOutput>& output) {
    std::unique_ptr<GifOutput> result(new GifOutput());
    result->m_Path = path;
    // An existing file is truncated: writing a shorter GIF over a longer one would leave its tail behind.
    result->m_File = std::fopen(path.c_str(), "wb");
    if (result->m_File == nullptr) return result->FileError("create", errno);
    struct stat info {};
    // Asked of the open descriptor, so the answer concerns what was really opened; if fstat fails,
    // Discard leaves the path alone.
    result->m_IsRegularFile = fstat(fileno(result->m_File), &info) == 0 && S_ISREG(info.st_mode);
    std::setvbuf(result->m_File, nullptr, _IOFBF, kFileBuffer);
    output = std::move(result);
    return GifStatus::Success();
}

std::unique_ptr<GifOutput> GifOutput::ForStream(std::ostream& stream) {
    std::unique_ptr<GifOutput> result(new GifOutput());
    result->m_Stream = &stream;
    return result;
}

GifOutput::~GifOutput() {
    if (m_File != nullptr) std::fclose(m_File);
}

GifStatus GifOutput::FileError(const char* what, int error) const {
    return GifStatus::Fail(GifError::Io, "Can't " + std::string(what) + " the gif file \"" + m_Path +
                                             "\": " + std::generic_category().message(error) + ".");
}

GifStatus GifOutput::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return GifStatus::Success();
    if (m_File != nullptr) {
        // Cleared so that a short write that sets no errno reports EIO rather than a stale error.
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_File) != bytes.size()) {
            return FileError("write", errno != 0 ? errno : EIO);
        }
        return GifStatus::Success();
    }
    if (m_Stream != nullptr) {
        m_Stream->write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
        if (!*m_Stream) return GifStatus::Fail(GifError::Io, "Can't write to the gif stream.");
        return GifStatus::Success();
    }
    return GifStatus::Fail(GifError::InvalidState, "The gif output is closed.");
}

GifStatus GifOutput::Close() {
    if (m_File != nullptr) {
        errno = 0;
        // Buffered bytes may fail only here, so the flush is checked apart from the close. fclose
        // ends the stream even when it fails, hence the pointer is cleared before either return
        // and the destructor can't close it twice.
        const bool flushed = std::fflush(m_File) == 0;
        const int flushError = errno;
        errno = 0;
        const bool closed = std::fclose(m_File) == 0;
        const int closeError = errno;
        m_File = nullptr;
        if (!flushed) return FileError("write", flushError != 0 ? flushError : EIO);
        if (!closed) return FileError("close", closeError != 0 ? closeError : EIO);
        return GifStatus::Success();
    }
    if (m_Stream != nullptr) {
        m_Stream->flush();
        const bool good = static_cast<bool>(*m_Stream);
        m_Stream = nullptr;
        if (!good) return GifStatus::Fail(GifError::Io, "Can't write to the gif stream.");
    }
    return GifStatus::Success();
}

void GifOutput::Discard() {
    if (m_File != nullptr) {
        std::fclose(m_File);
        m_File = nullptr;
    }
    // The flag outlives Close, so a file whose close failed is still removed; clearing it means a
    // second call removes nothing.
    if (m_IsRegularFile) {
        std::remove(m_Path.c_str());
        m_IsRegularFile = false;
    }
    m_Stream = nullptr;
}

}  // namespace capture
