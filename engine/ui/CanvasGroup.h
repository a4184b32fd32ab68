#pragma once
// Fades, disables or hides from the pointer a whole subtree of the interface at once.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
public:
    /// 0..1 (clamped); multiplies the alpha of everything below, including nested groups.
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    /// When false, the selectables below do not react to the pointer (they still block it).
    bool interactable = true;
    /// When false, nothing below takes pointer input: the pointer passes through to what lies beneath.
    bool blocksRaycasts = true;
    /// When set, groups above this one have no effect on this subtree.
    bool ignoreParentGroups = false;

    /// Product of the alphas of the enabled groups on `object` and above it.
    static float alphaAt(const GameObject& object);
    /// False when an enabled group on `object` or above it is not interactable.
    static bool interactableAt(const GameObject& object);
    /// False when an enabled group on `object` or above it does not block raycasts.
    static bool blocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine::ui
