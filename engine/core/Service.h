#pragma once
// Base of the engine-wide services a Runtime holds (store, assets, physics world, pointer, ...).
// A service may also take part in the frame through the hooks below; the runtime calls them on
// every service in the order the services were added (a replaced service keeps its place), except
// the pointer stages, which follow the services' pointer layers.

namespace engine {

/// The stages of one frame's pointer routing, in the order they run. A press goes front to back
/// (the interface, then the scene's colliders), a release back to front, so within one frame:
/// interface enter and down -> collider down -> collider up -> interface up, click and exit. A guard
/// set on an element's enter then holds while the colliders hear of the press, and a collider's
/// pointer-up can still ask whether the pointer is over an element (a drop target).
enum class PointerStage {
    /// A press held from before that ends this frame while a new one begins (back to front).
    EndEarlierPress,
    /// A press that begins this frame, and the moves of a press held from before (front to back).
    Press,
    /// A press that ends this frame (back to front). A press that went down this frame and moved
    /// on within it reaches everyone at the point where it went down first; the interface follows
    /// the move here, after the colliders have heard of the press.
    Release,
};

class Service {
public:
    virtual ~Service() = default;

    /// At the very start of every frame (input applies the events that arrived since the last one).
    virtual void beginFrame() {}
    /// Once per fixed step, before the components' fixed steps (physics, triggers).
    virtual void fixedStep() {}
    /// Three times a frame, once per stage, after the fixed steps and before the every-frame steps.
    virtual void pointerStep(PointerStage /*stage*/) {}
    /// Where the service stands for the pointer: lower is nearer the player (the interface is 0,
    /// the scene's colliders 1). Presses reach lower layers first, releases reach them last.
    virtual int pointerLayer() const { return 1; }
    /// Once per frame right after the components' every-frame steps (tweens).
    virtual void update() {}
    /// Once per frame after the late steps (cameras, render textures, the window).
    virtual void render() {}
    /// Called when the active scene is about to be unloaded (drop references into it).
    virtual void sceneUnloading() {}
};

}  // namespace engine
