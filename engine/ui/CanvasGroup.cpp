/*
 * Answers what the canvas groups on an object and its ancestors add up to. The three static
 * queries share one upward walk over enabled groups, which ends at the root, at a group that
 * ignores its parents, or once the answer is settled.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

void CanvasGroup::setAlpha(float a) {
    // NaN is caught first because std::clamp would hand it back unchanged, and it would then
    // spread through every product in alphaAt.
    alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

namespace {

// Walks the enabled groups from `object` up; `visit` returns false to stop.
template <class F>
void forEachGroupUp(const GameObject& object, F visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            // Stopping takes effect after this object's remaining groups, so two groups side by
            // side both count.
            if (!visit(*g) || g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::alphaAt(const GameObject& object) {
    float a = 1.0f;
    forEachGroupUp(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::interactableAt(const GameObject& object) {
    bool on = true;
    forEachGroupUp(object, [&](const CanvasGroup& g) {
        on = on && g.interactable;
        return on;
    });
    return on;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object) {
    bool on = true;
    forEachGroupUp(object, [&](const CanvasGroup& g) {
        on = on && g.blocksRaycasts;
        return on;
    });
    return on;
}

}  // namespace engine::ui
