// The recorder's settings record and the states it reports.
#pragma once

#include <cstdint>
#include <memory>

#include "capture/gif/GifFrame.h"

namespace capture {

// Priority asked for the GIF worker thread. Raising it may not be permitted; the worker then runs at the
// normal priority and says so in the log.
enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

enum class RecorderState { Recording = 0, Paused = 1, PreProcessing = 2 };
const char* RecorderStateName(RecorderState state);

// What a save reports. Failed ends a save that wrote no file (nothing captured, the folder or the file could
// not be made, a write failed); the partial file is gone by then.
enum class GIFSaveState { Saving = 0, Done = 1, Failed = 2 };

// Size, rate, buffer length, quality, palette policy, worker priority, watermark and loop count of the
// movies.
struct GIFSettings {
    int32_t m_width = 256;        // capture width in pixels
    int32_t framePerSecond = 15;  // captures per second
    float bufferSize = 3;         // seconds kept in the rolling buffer
    int32_t repeat = 0;           // loop count: -1 none, 0 forever
    int32_t quality = 70;         // quantiser sampling factor (1..100)
    int32_t m_FramesPerColorSample = 6;
    ThreadPriority WorkerPriority = ThreadPriority::Highest;
    std::shared_ptr<const GifFrame> watermark;  // RGBA, bottom row first; null for none

    // Capture height for a camera of the given aspect (width / height): m_width / aspect, rounded to the
    // nearest integer with ties to even (455 for 256 at 9:16).
    int32_t m_height(float cameraAspect) const;
};

// Rounds to the nearest integer, ties to even, as every count and size of the recorder is rounded.
int32_t RoundToEven(float value);

}  // namespace capture
