#pragma once
// The engine services every runner installs before the first scene loads, added in the order
// their frame hooks must run within a frame.

namespace engine {

class Runtime;

/// Input first (applies the pointer events that arrived), then the interface's event system (so
/// a press on a button sets the game's touch guard before any collider hears it), then physics
/// (triggers, pointer on colliders), tweens and the render world.
void installFrameServices(Runtime& rt);

}  // namespace engine
