// Private to render/: pictures opened from files wait here, in the order they were opened (the order a
// scene builds what it may show), to be decoded by background workers once the first frame is on screen, so
// that a tab or window opened later finds its pictures ready. Only while the renderer asks for it (an
// interactive window); headless runs decode each picture when it is first drawn or read.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class TextureData;

class PictureQueue {
public:
    // Called for each picture opened from a file; kept (weakly) only while collecting.
    static void Add(const std::shared_ptr<TextureData>& picture);
    // Collecting starts and ends with the renderer that wants background decoding.
    static void Collect(bool on);
    // Starts the given number of low-priority workers on what is waiting (and what is added later).
    static void StartWorkers(int workers);
    // Stops the workers (each finishes the picture in its hands) and forgets what was waiting.
    static void Stop();
    // Pictures opened and not yet decoded by anyone (a loading screen's progress).
    static size_t Waiting();
};

}  // namespace engine
