// The toasts waiting to be drawn by the overlay: one is on screen at a time, the rest wait their turn.
#pragma once

#include <deque>
#include <string>

namespace engine {

struct Toast {
    std::string text;
    double remainingSeconds = 0.0;
};

class ToastQueue {
public:
    // How long a short system toast stays up.
    static constexpr double kShortSeconds = 2.0;

    void Push(std::string text, double seconds = kShortSeconds);
    // Counts real time down on the visible toast; what is left of `dt` after it expires goes to the next.
    void Update(double dt);
    // The toast on screen now, or null.
    const Toast* Visible() const { return entries_.empty() ? nullptr : &entries_.front(); }
    const std::deque<Toast>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::deque<Toast> entries_;
};

}  // namespace engine
