#pragma once
// Safe destruction of engine objects: destroy and hand back the null value, so a caller clears its
// reference in the same statement (`ptr = Utils::SafeDestroy(ptr);`).

#include <type_traits>

#include "engine/core/core.h"

namespace thimble {

struct Utils {
    /// Destroys a scene object or component at the end of the frame (the engine's ordinary
    /// deferred destruction; there is no editor mode that would destroy at once). Null, or an
    /// object already destroyed, is left alone. Returns nullptr.
    template <class T>
    static T* SafeDestroy(T* obj) {
        static_assert(std::is_base_of_v<engine::GameObject, T> || std::is_base_of_v<engine::Component, T>,
                      "SafeDestroy takes a scene object or a component");
        if (obj && obj->alive()) engine::destroy(*obj);
        return nullptr;
    }
    template <class T>
    static engine::Ref<T> SafeDestroy(const engine::Ref<T>& obj) {
        SafeDestroy(obj.get());
        return {};
    }

    /// Destroys the scene object that carries `component` (when there is one). Returns nullptr.
    template <class T>
    static T* SafeDestroySceneObject(T* component) {
        static_assert(std::is_base_of_v<engine::Component, T>, "SafeDestroySceneObject takes a component");
        if (component && component->alive()) SafeDestroy(&component->gameObject());
        return nullptr;
    }
    template <class T>
    static engine::Ref<T> SafeDestroySceneObject(const engine::Ref<T>& component) {
        SafeDestroySceneObject(component.get());
        return {};
    }
};

}  // namespace thimble
