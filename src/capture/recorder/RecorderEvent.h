// A class-wide event of the recorder: subscribers by id, raised on the main thread.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace capture {

template <typename... Args>
class RecorderEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    void Clear() { handlers_.clear(); }

    // A handler may subscribe or unsubscribe while the event is raised; it then takes effect next time.
    void Raise(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& h : handlers) h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace capture
