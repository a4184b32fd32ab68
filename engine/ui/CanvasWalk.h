#pragma once
// Internal to engine/ui (no compatibility promise): the one walk over the canvases in draw order that
// both pointer routing and the draw list use, so the two always agree on what is on top.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {

struct WalkItem {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    RectFrame frame;
    /// Product of the canvas groups' alphas above (not including the graphic's own colour).
    float groupAlpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

struct WalkState {
    RectFrame frame;
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

/// Canvases that are running on root objects, by sort order; on a tie the loaded scene's before the
/// persistent scene's, then in the order they were made (the order of the scene's objects). Taken
/// from the render world's list, not from a search of the scenes.
inline std::vector<Canvas*> runningCanvases() {
    std::vector<Canvas*> out;
    const RenderWorld* world = Runtime::current().service<RenderWorld>();
    if (!world) return out;
    for (Canvas* c : world->canvases())
        if (!c->transform().parent()) out.push_back(c);
    const Scene* persistent = &Runtime::current().scenes().persistentScene();
    std::sort(out.begin(), out.end(), [persistent](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        const bool aKept = &a->gameObject().scene() == persistent,
                   bKept = &b->gameObject().scene() == persistent;
        if (aKept != bKept) return bKept;
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

/// Local scale below which an element counts as shrunk away.
inline constexpr float kVanishedScale = 0.02f;

/// Pre-order (parents before children, siblings in order): later items are drawn on top.
/// With `raycastOnly`, subtrees that do not block raycasts are skipped.
template <bool raycastOnly, class F>
void walkObject(GameObject& object, const WalkState& parent, bool canvasRoot, ComponentKinds& kinds,
                F& visit) {
    if (!object.activeInHierarchy()) return;
    // Shrunk to (nearly) nothing, as a prompt at the end of its animation: neither drawn nor hit, so
    // no sliver of it stays on screen.
    const Vec3& scale = object.transform().localScale();
    if (std::abs(scale.x) < kVanishedScale || std::abs(scale.y) < kVanishedScale) return;
    WalkState state = parent;
    const RectTransform* rt = nullptr;
    Graphic* graphics[4];
    int graphicCount = 0;
    bool mask = false;
    for (const auto& c : object.components()) {
        Component* p = c.get();
        const uint8_t k = kinds.of(*p);
        if (k == 0) continue;
        // A component has one Component base, so once its kind is known a static_cast is exact.
        if ((k & kRectTransform) && !rt) rt = static_cast<const RectTransform*>(p);
        if ((k & kGraphic) && graphicCount < 4 && p->isActiveAndEnabled())
            graphics[graphicCount++] = static_cast<Graphic*>(p);
        if ((k & kCanvasGroup) && p->isActiveAndEnabled()) {
            const auto* group = static_cast<const CanvasGroup*>(p);
            if (group->ignoreParentGroups) {
                state.alpha = group->alpha();
                state.blocks = group->blocksRaycasts;
            } else {
                state.alpha *= group->alpha();
                state.blocks = state.blocks && group->blocksRaycasts;
            }
        }
        if (k & kRectMask) mask = mask || p->isActiveAndEnabled();
    }
    if constexpr (raycastOnly) {
        if (!state.blocks) return;
    }
    if (rt && !canvasRoot) state.frame = rt->frameIn(parent.frame);
    for (int i = 0; i < graphicCount; ++i)
        visit(WalkItem{&object, graphics[i], state.frame, state.alpha, state.blocks, state.clipped,
                       state.clip});
    if (mask) {
        const Rect bounds = state.frame.screenBounds();
        state.clip = state.clipped ? intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    const Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        walkObject<raycastOnly>(t.child(i)->gameObject(), state, false, kinds, visit);
}

template <bool raycastOnly, class F>
void walkCanvases(ComponentKinds& kinds, F&& visit) {
    for (Canvas* c : runningCanvases()) {
        WalkState root;
        root.frame = c->frame();
        walkObject<raycastOnly>(c->gameObject(), root, true, kinds, visit);
    }
}

}  // namespace engine::ui::detail
