/*
 * Keeps started coroutines in one list and resumes each when the frame or game time it waits for
 * comes. start() runs the first step; a co_await ends in suspend(), which writes the wait into the
 * promise, and the two resume passes read it there to decide whether to call resume(). While a
 * pass or a task runs, iterating_ is above zero and dropped tasks leave empty slots, so the
 * passes' indices stay good; compact() removes the slots afterwards.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Returning void leaves the coroutine suspended, so control goes back to the h.resume() call in
// TaskScheduler::resume(). The scheduler pointer was set by start() before the first step.
void TaskAwaiter::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.scheduler->suspend(p, kind, seconds);
}

TaskScheduler::~TaskScheduler() {
    clear();
}

void TaskScheduler::clear() {
    for (auto& h : tasks_) {
        if (!h) continue;
        // Destroying a coroutine that is not suspended is undefined, so a task that reaches
        // clear() from its own code is only marked.
        if (h.promise().running) {
            h.promise().cancelled = true;  // destroyed by resume() once it suspends
            continue;
        }
        h.destroy();
        h = {};
    }
    if (iterating_ == 0)
        compact();
    else
        needsCompact_ = true;
}

namespace {
constexpr double kLongestWait = 1.0e9;  // seconds: about 30 years
}  // namespace

// Only records the wait. With frameCount 10, a nextFrame() wait made inside the frame gets
// readyFrame 11, and one made between frames gets 10.
void TaskScheduler::suspend(Task::promise_type& p, TaskWait kind, float secs) {
    p.wait = kind;
    // Between frames (scene load, tests) the frame to come is `frameCount` itself.
    const int64_t next = time_.inFrame ? time_.frameCount + 1 : time_.frameCount;
    switch (kind) {
        case TaskWait::NextFrame:
            p.readyFrame = next;
            break;
        case TaskWait::EndOfFrame:
            // A task that waits again from inside the end-of-frame pass gets the following frame.
            p.readyFrame = inEndOfFrame_ ? time_.frameCount + 1 : time_.frameCount;
            break;
        case TaskWait::Seconds: {
            // Both limits must be met, so seconds(0) still waits for the next frame although its
            // wakeTime has come.
            p.readyFrame = next;
            // A wait that is not a number would never end; one past any game's length is as good as
            // forever but still a number the clock can reach.
            double wait = static_cast<double>(secs);
            // The negated test also catches NaN, for which `wait <= 0.0` would be false.
            if (!(wait > 0.0)) wait = 0.0;
            if (wait > kLongestWait) wait = kLongestWait;
            p.wakeTime = time_.time + wait;
            break;
        }
        case TaskWait::None:
            break;
    }
}

// Takes the coroutine out of `task`, so the scheduler must destroy it from here on. An empty task
// gives a handle with id 0, which no started task gets.
TaskHandle TaskScheduler::start(Component* owner, Task task) {
    Task::Handle h = task.release();
    if (!h) return {};
    auto& p = h.promise();
    p.scheduler = this;
    p.owner = owner;
    p.id = ++nextId_;
    // Copied out first: resume() destroys the promise if the task ends in its first step.
    const TaskHandle handle{p.id};
    tasks_.push_back(h);
    resume(tasks_.size() - 1);
    return handle;
}

void TaskScheduler::resume(size_t index) {
    // The handle is copied because tasks_ may reallocate while the task runs; the promise lives in
    // the coroutine and does not move.
    Task::Handle h = tasks_[index];
    auto& p = h.promise();
    p.running = true;
    p.wait = TaskWait::None;
    // A counter, not a flag, since a task may start another and nest these calls.
    ++iterating_;
    h.resume();
    --iterating_;
    p.running = false;
    // unhandled_exception() stored the exception, so h.resume() returned normally; it is rethrown
    // only to read its message.
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            log_.error(std::string("tasks: a frame task stopped on an error: ") + e.what());
        } catch (...) {
            log_.error("tasks: a frame task stopped on an unknown error");
        }
    }
    // A stop() made while the task ran takes effect here. The promise is gone after destroy().
    if (h.done() || p.cancelled || p.error) {
        h.destroy();
        // The list may have grown while the task ran; find the slot again by identity.
        for (size_t i = index; i < tasks_.size(); ++i) {
            if (tasks_[i] == h) {
                tasks_[i] = {};
                break;
            }
        }
        needsCompact_ = true;
    }
    if (iterating_ == 0 && needsCompact_) compact();
}

void TaskScheduler::stop(TaskHandle handle) {
    if (!handle) return;
    for (auto& h : tasks_) {
        if (h && h.promise().id == handle.id) {
            if (h.promise().running) {
                h.promise().cancelled = true;
            } else {
                h.destroy();
                h = {};
                needsCompact_ = true;
            }
            break;
        }
    }
    if (iterating_ == 0 && needsCompact_) compact();
}

// Compares pointers only, so nullptr stops the tasks started without an owner.
void TaskScheduler::stopAll(const Component* owner) {
    for (auto& h : tasks_) {
        if (!h || h.promise().owner != owner) continue;
        if (h.promise().running) {
            h.promise().cancelled = true;
        } else {
            h.destroy();
            h = {};
            needsCompact_ = true;
        }
    }
    if (iterating_ == 0 && needsCompact_) compact();
}

bool TaskScheduler::isRunning(TaskHandle handle) const {
    if (!handle) return false;
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task::Handle& h) {
        return h && h.promise().id == handle.id && !h.promise().cancelled;
    });
}

size_t TaskScheduler::count() const {
    return static_cast<size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const Task::Handle& h) { return h && !h.promise().cancelled; }));
}

void TaskScheduler::resumeFrameWaits() {
    const size_t n = tasks_.size();  // tasks started during this pass wait for the next one
    ++iterating_;
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        Task::Handle h = tasks_[i];
        if (!h) continue;
        const auto& p = h.promise();
        // A task that is running is not suspended and must not be resumed again.
        if (p.cancelled || p.running || time_.frameCount < p.readyFrame) continue;
        if (p.wait == TaskWait::NextFrame || (p.wait == TaskWait::Seconds && time_.time >= p.wakeTime))
            resume(i);
    }
    --iterating_;
    if (needsCompact_) compact();
}

void TaskScheduler::resumeEndOfFrame() {
    const size_t n = tasks_.size();
    // Set before the first resume, because suspend() reads it.
    inEndOfFrame_ = true;
    ++iterating_;
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        Task::Handle h = tasks_[i];
        if (!h) continue;
        const auto& p = h.promise();
        if (p.cancelled || p.running || p.wait != TaskWait::EndOfFrame) continue;
        if (time_.frameCount >= p.readyFrame) resume(i);
    }
    --iterating_;
    inEndOfFrame_ = false;
    if (needsCompact_) compact();
}

// std::remove keeps the remaining tasks in start order.
void TaskScheduler::compact() {
    tasks_.erase(std::remove(tasks_.begin(), tasks_.end(), Task::Handle{}), tasks_.end());
    needsCompact_ = false;
}

}  // namespace engine
