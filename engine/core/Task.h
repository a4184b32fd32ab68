#pragma once
// Frame tasks: C++20 coroutines owned by a component. Starting one runs its first step at once,
// inside the call; it then waits with `co_await nextFrame()`, `endOfFrame()` or `seconds(s)`.
// Stopping a task that is running right now takes effect at its next wait.

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;
class Log;
class TaskScheduler;
struct Time;

enum class TaskWait : uint8_t { None, NextFrame, EndOfFrame, Seconds };

/// The return type of a frame-task coroutine.
class Task {
public:
    struct promise_type {
        TaskScheduler* scheduler = nullptr;
        Component* owner = nullptr;
        uint64_t id = 0;
        TaskWait wait = TaskWait::None;
        int64_t readyFrame = 0;
        double wakeTime = 0.0;
        bool running = false;
        bool cancelled = false;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_{};
};

/// Names a started task; stays valid (and reads as not running) after the task ends.
struct TaskHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

struct TaskAwaiter {
    TaskWait kind;
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after the every-frame steps.
inline TaskAwaiter nextFrame() {
    return {TaskWait::NextFrame};
}
/// Resumes at the end of this frame, after rendering (or of the next frame when already past it).
inline TaskAwaiter endOfFrame() {
    return {TaskWait::EndOfFrame};
}
/// Resumes in the first frame at least `s` seconds of game time later (never the same frame).
inline TaskAwaiter seconds(float s) {
    return {TaskWait::Seconds, s};
}

/// Runs the frame tasks of all components; kept in one flat list in start order.
class TaskScheduler {
public:
    TaskScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle start(Component* owner, Task task);
    void stop(TaskHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(TaskHandle handle) const;
    size_t count() const;

    /// Resumes tasks waiting for the next frame or a timed wait that is due.
    void resumeFrameWaits();
    /// Resumes tasks waiting for the end of this frame.
    void resumeEndOfFrame();
    /// Drops every task without running it further.
    void clear();

private:
    friend struct TaskAwaiter;
    void suspend(Task::promise_type& p, TaskWait kind, float seconds);
    void resume(size_t index);
    void compact();

    const Time& time_;
    Log& log_;
    std::vector<Task::Handle> tasks_;
    uint64_t nextId_ = 0;
    bool inEndOfFrame_ = false;
    int iterating_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
