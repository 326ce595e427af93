/*
 * Runs toasts one after another, oldest first, each for its own time.
 */
#include "engine/platform/ToastQueue.h"

namespace engine {

void ToastQueue::Push(std::string text, double seconds) {
    entries_.push_back({std::move(text), seconds});
}

void ToastQueue::Update(double dt) {
    while (dt > 0.0 && !entries_.empty()) {
        Toast& front = entries_.front();
        if (front.remainingSeconds > dt) {
            front.remainingSeconds -= dt;
            return;
        }
        // With 2-second toasts, a dt of 3 removes the first and leaves the second 1 second.
        dt -= front.remainingSeconds;
        entries_.pop_front();
    }
}

}  // namespace engine
