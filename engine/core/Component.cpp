/*
 * Decides when a component runs and ties its tasks to that. refreshRunning compares what the flags
 * and the owner ask for with live_, so repeated calls run neither step twice in a row. startTask
 * goes by the same live_.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::name() const {
    return owner_->name;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshRunning();
}

void Component::refreshRunning() {
    const bool want = created_ && enabled_ && alive() && owner_->activeInHierarchy();
    if (want && !live_) {
        // Set before onEnable, so that step can already start tasks.
        live_ = true;
        owner_->manager_.componentWentLive(this);
        onEnable();
    } else if (!want && live_) {
        // Cleared first, so a task started from onDisable is refused instead of outliving
        // stopAllTasks.
        live_ = false;
        stopAllTasks();
        onDisable();
    }
}

TaskHandle Component::startTask(Task task) {
    // A component that is not running cannot run tasks (the engine refuses, as it would stop them).
    if (!live_) {
        Runtime::current().log().warning("tasks: " + name() + " is not active; its task was not started");
        return {};
    }
    return Runtime::current().tasks().start(this, std::move(task));
}

void Component::stopTask(TaskHandle handle) {
    // With no runtime left, stopping is a no-op.
    if (Runtime::exists()) Runtime::current().tasks().stop(handle);
}

void Component::stopAllTasks() {
    if (Runtime::exists()) Runtime::current().tasks().stopAll(this);
}

bool Component::isTaskRunning(TaskHandle handle) const {
    return Runtime::exists() && Runtime::current().tasks().isRunning(handle);
}

}  // namespace engine
