// tasks/: deferred tasks as C++20 coroutines, owned by a component and stopped when it stops being live.
//
//   engine::Task Blink(Image* img) {
//       co_await engine::WaitForSeconds(0.5f);         // game time: stands still while the time scale is 0
//       co_await engine::WaitForSecondsRealtime(0.4f);  // real time: runs on while the time scale is 0
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([&] { return img->Alpha() == 0; });
//       co_await OtherTask();                           // runs a nested task to its end
//   }
//   component->StartCoroutine(Blink(img));
//
// Tasks resume once per frame, after every component's Update (end-of-frame waits after drawing).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include "engine/tasks/Coroutine.h"

namespace engine {

enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double remaining = 0;
    std::function<bool()> until;
};

class Task {
public:
    struct promise_type {
        WaitState wait;
        coro::coroutine_handle<promise_type> child;  // a nested task being awaited
        coro::coroutine_handle<promise_type> parent;
        std::exception_ptr error;
        ~promise_type() {
            if (child) child.destroy();
        }

        Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it nested: the awaiting task resumes when the nested one ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle awaiting) noexcept {
        // The awaiting task owns the nested one from here on.
        Handle nested = std::exchange(handle_, {});
        awaiting.promise().child = nested;
        nested.promise().parent = awaiting;
        awaiting.promise().wait = {WaitKind::None, 0, {}};
    }
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {{WaitKind::Seconds, seconds, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{WaitKind::SecondsRealtime, seconds, {}}};
}
inline detail::WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, {}}};
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}}};
}
// Waits until the condition holds (checked once a frame). g++ 12 destroys a temporary lambda twice when it
// sits in the co_await expression and captures something with a destructor (a shared_ptr, a string), so such
// a condition must be named first:  auto ready = [job] { return job->done; };  co_await WaitUntil(ready);
// Lambdas that capture only references or plain values can be written in place.
template <typename F>
detail::WaitAwaiter WaitUntil(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "name a condition that captures objects with destructors before awaiting it");
    return {{WaitKind::Until, 0, std::function<bool()>(std::forward<F>(condition))}};
}

// The tasks of one component.
class TaskRunner {
public:
    ~TaskRunner();
    void Add(Task task);
    void StopAll();
    size_t Count() const { return tasks_.size(); }
    // Resumes every task whose wait is over. endOfFrame selects the end-of-frame waits.
    void Step(float deltaTime, float unscaledDeltaTime, bool endOfFrame);

private:
    struct Entry {
        Task::Handle root;
        uint64_t startFrame = 0;  // a task started during a frame does not count that frame's time
    };
    static Task::Handle Innermost(Task::Handle h);
    // Resumes the innermost task; returns false when the root has finished.
    static bool Resume(Entry& e);
    std::vector<Entry> tasks_;
    bool stepping_ = false;
    bool stopRequested_ = false;
};

}  // namespace engine
