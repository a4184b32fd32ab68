#pragma once
// Base of the engine-wide services a Runtime holds (store, assets, physics world, pointer, ...).
// A service may also take part in the frame through the hooks below; the runtime calls them on
// every service in the order the services were added.

namespace engine {

class Service {
public:
    virtual ~Service() = default;

    /// At the very start of every frame (input applies the events that arrived since the last one).
    virtual void beginFrame() {}
    /// Once per fixed step, before the components' fixed steps (physics, triggers).
    virtual void fixedStep() {}
    /// Once per frame after the fixed steps, before the every-frame steps (pointer events).
    virtual void pointerStep() {}
    /// Once per frame right after the components' every-frame steps (tweens).
    virtual void update() {}
    /// Once per frame after the late steps (cameras, render textures, the window).
    virtual void render() {}
    /// Called when the active scene is about to be unloaded (drop references into it).
    virtual void sceneUnloading() {}
};

}  // namespace engine
