// Where the time of one GIF file went.
#pragma once

#include <chrono>

namespace capture {

// Milliseconds spent in each part of the encoding, summed over every thread that did some of it (so with
// several threads the parts add up to more than the time the file took).
struct GifTimings {
    double LearningMs = 0;     // training palettes (the global one, or one per frame)
    double MappingMs = 0;      // reading pixels (watermark blended) and finding their palette indices
    double CompressingMs = 0;  // LZW and the frame's blocks
    double WritingMs = 0;      // handing the bytes to the file or stream, and closing it

    GifTimings& operator+=(const GifTimings& other) {
        LearningMs += other.LearningMs;
        MappingMs += other.MappingMs;
        CompressingMs += other.CompressingMs;
        WritingMs += other.WritingMs;
        return *this;
    }
};

// Adds the time from its creation to the next Lap (or its destruction) to a counter.
class GifStopwatch {
public:
    explicit GifStopwatch(double& counter) : m_Counter(&counter), m_Start(std::chrono::steady_clock::now()) {}
    ~GifStopwatch() { Lap(nullptr); }
    GifStopwatch(const GifStopwatch&) = delete;
    GifStopwatch& operator=(const GifStopwatch&) = delete;

    // Ends the current lap and starts one for `next` (none when null).
    void Lap(double* next) {
        const auto now = std::chrono::steady_clock::now();
        if (m_Counter) *m_Counter += std::chrono::duration<double, std::milli>(now - m_Start).count();
        m_Counter = next;
        m_Start = now;
    }

private:
    double* m_Counter;
    std::chrono::steady_clock::time_point m_Start;
};

}  // namespace capture
