#pragma once
// The one component of a kind that the rest of the code reaches through a static accessor (a
// scene's game manager, its HUD, its fade panel). Each such class keeps one of these as its static
// `instanceR` and answers `instance()` from it, so every one of them follows the same rule:
//
//  - a component registers itself when it is created and again whenever it is enabled, and the one
//    that registered last is the instance for as long as it lives (disabling it does not change
//    that; another one registering does);
//  - until one has registered (someone asks in an earlier creation step) or once the registered one
//    is destroyed (its scene was unloaded), the instance is the first one on an active object of the
//    loaded scene, then of the persistent scene, and that one becomes the registered one;
//  - nullptr when there is none.
//
// A class that allows only one at a time decides which one goes: `claim` hands back the earlier one
// still alive, so the newcomer can destroy it. A class whose first one must outlive the copies later
// scenes bring (an object that survives loads) looks at `registered()` before claiming and lets
// the copy go instead; it then never registers the copy, also not when the copy is enabled.

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class SceneSingleton {
public:
    /// The instance by the rule above, or nullptr.
    T* get() {
        if (!current_ && Runtime::exists()) current_ = scenes().findObjectOfType<T>();
        return current_.get();
    }
    /// The one registered last while it lives, without looking in the scenes.
    T* registered() const { return current_.get(); }
    /// Registers `one` as the instance. Returns the one registered before it when that one is
    /// another and still alive (nullptr otherwise).
    T* claim(T& one) {
        T* earlier = current_.get();
        current_ = &one;
        return earlier == &one ? nullptr : earlier;
    }
    /// Sets the registration outright (nullptr clears it); for tests.
    void set(T* one) { current_ = one; }

private:
    Ref<T> current_;
};

}  // namespace engine
