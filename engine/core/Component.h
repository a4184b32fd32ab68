#pragma once
// Base of every scene component. The engine calls the lifecycle steps below; the order of the
// steps within a frame is written down once, in Runtime::step.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    /// The component's own switch; it runs only while enabled and its object is active.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }

    /// Starts a frame task owned by this component; its first step runs inside this call.
    TaskHandle startTask(Task task);
    void stopTask(TaskHandle handle);
    void stopAllTasks();
    bool isTaskRunning(TaskHandle handle) const;

    template <class T>
    T* getComponent() const;

protected:
    /// Creation step: runs once, right after the object is built (at scene load, in execution order).
    virtual void onCreate() {}
    /// Runs each time the component starts running (enabled and its object active).
    virtual void onEnable() {}
    /// First-frame step: once, at the start of the first frame the component runs in.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onLateUpdate() {}
    /// Runs each time the component stops running; its frame tasks have been stopped.
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    /// Script execution order: lower values run their creation (and every) step first.
    virtual int executionOrder() const { return 0; }
    /// Rises with every component made: earlier components have lower values.
    uint64_t creationOrder() const { return sequence_; }

private:
    friend class GameObject;
    friend class SceneManager;

    void refreshRunning();

    GameObject* owner_ = nullptr;
    uint64_t sequence_ = 0;  // creation order, ties broken by it
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run and onDisable has not
    bool inUpdateList_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
