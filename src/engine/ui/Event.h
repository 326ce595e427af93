#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of callbacks that a widget runs when something happens (a click, a new value, the end of editing).
// Invoke works on a copy, so a listener may add or remove listeners while it runs.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy)
            if (l) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
