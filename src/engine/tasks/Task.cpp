#include "engine/tasks/Task.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

TaskRunner::~TaskRunner() {
    for (auto& e : tasks_)
        if (e.root) e.root.destroy();
}

void TaskRunner::Add(Task task) {
    Entry e{task.Release(), Time::FrameCount()};
    if (!e.root) return;
    // Like the engine the game was written for, a task runs to its first wait at once.
    if (Resume(e)) {
        tasks_.push_back(e);
    } else {
        e.root.destroy();
    }
}

void TaskRunner::StopAll() {
    if (stepping_) {
        stopRequested_ = true;
        return;
    }
    for (auto& e : tasks_)
        if (e.root) e.root.destroy();
    tasks_.clear();
}

Task::Handle TaskRunner::Innermost(Task::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool TaskRunner::Resume(Entry& e) {
    Task::Handle h = Innermost(e.root);
    for (;;) {
        h.resume();
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& ex) {
                Log::Error(std::string("a deferred task failed: ") + ex.what());
            } catch (...) {
                Log::Error("a deferred task failed");
            }
            return false;
        }
        if (!h.done()) {
            // Either it waits, or it started a nested task that must run to its first wait now.
            if (h.promise().child) {
                h = h.promise().child;
                continue;
            }
            return true;
        }
        // Finished: hand control back to the awaiting task, which continues at once.
        Task::Handle parent = h.promise().parent;
        if (!parent) return false;
        parent.promise().child = {};
        h.destroy();
        h = parent;
    }
}

void TaskRunner::Step(float deltaTime, float unscaledDeltaTime, bool endOfFrame) {
    stepping_ = true;
    for (size_t i = 0; i < tasks_.size() && !stopRequested_; ++i) {
        Entry& e = tasks_[i];
        if (!e.root) continue;
        bool fresh = e.startFrame == Time::FrameCount();
        WaitState& w = Innermost(e.root).promise().wait;
        bool ready = false;
        if (endOfFrame) {
            ready = w.kind == WaitKind::EndOfFrame;
        } else {
            // A task started during this frame does not count this frame's time.
            switch (w.kind) {
                case WaitKind::None:
                    ready = true;
                    break;
                case WaitKind::NextFrame:
                    ready = !fresh;
                    break;
                case WaitKind::EndOfFrame:
                    ready = false;
                    break;
                case WaitKind::Seconds:
                    if (!fresh) w.remaining -= deltaTime;
                    ready = w.remaining <= 0;
                    break;
                case WaitKind::SecondsRealtime:
                    if (!fresh) w.remaining -= unscaledDeltaTime;
                    ready = w.remaining <= 0;
                    break;
                case WaitKind::Until:
                    ready = !w.until || w.until();
                    break;
            }
        }
        if (!ready) continue;
        Entry copy = e;  // Resume may add tasks to this runner and move the vector
        bool alive = Resume(copy);
        if (i < tasks_.size()) {
            if (!alive) {
                tasks_[i].root.destroy();
                tasks_[i].root = {};
            }
        }
    }
    stepping_ = false;
    if (stopRequested_) {
        stopRequested_ = false;
        StopAll();
        return;
    }
    std::erase_if(tasks_, [](const Entry& e) { return !e.root; });
}

}  // namespace engine
