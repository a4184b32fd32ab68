#pragma once
// Routes the one pointer to interface elements in the frame's pointer stages (after the fixed steps,
// before the every-frame steps). The interface is the front pointer layer: it hears of a press before
// the scene's colliders and of a release after them (see PointerStage).
//
// The element under the pointer is the topmost running Graphic with raycastTarget whose rect contains
// the point and that no canvas group with blocksRaycasts off (or a RectMask it lies outside) hides;
// topmost is last in draw order (see DrawList.h). Events go to the components that implement the
// handler interfaces (PointerEvents.h):
//   - down, click and drag go to the nearest object, the element itself or a parent, that has a
//     handler of that kind (all of that object's handlers receive it);
//   - up goes to the object that took the down, wherever the pointer is released;
//   - click needs the release to land on an element whose click handler is the one pressed;
//   - a drag starts once the pointer has moved dragThreshold pixels from the press (at once for
//     handlers that opt out of the threshold); when the drag handler is not the pressed object, that
//     object gets its up then and no click follows (swiping a page does not click its buttons);
//   - enter and exit go to every object from the element up to the root that starts or stops being
//     under the pointer: exits first, deepest first, then enters, outermost first.
// With a finger (the default) the pointer is only "over" something while it is down: enter comes with
// the down, the element under a held finger is followed as it moves, and everything gets its exit
// after the up. Set hoverWithoutPress for a mouse, so enter and exit follow the pointer at all times.
// Interface elements never hide scene colliders from the pointer: those are routed by physics. A
// touch guard set on an element's enter holds while the colliders hear of the press, even when press
// and release fall in one frame, and a collider's pointer-up still finds the pointer over the element
// it was released on.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/math/Types.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class EventSystem : public Service {
public:
    /// Pixels the pointer must move from its press before a drag starts.
    float dragThreshold = 10.0f;
    /// Mouse mode: enter and exit follow the pointer while it is up too.
    bool hoverWithoutPress = false;

    void pointerStep(PointerStage stage) override;
    int pointerLayer() const override { return 0; }
    void sceneUnloading() override;

    /// The element that takes the pointer at a screen point, or nullptr.
    GameObject* raycast(Vec2 screenPoint) const;
    /// Whether the pointer is over an element that takes it: while it is down, or went down or up this
    /// frame (at any time with hoverWithoutPress). Checks the pointer as it is now, so it answers the
    /// same before and after this frame's pointer step.
    bool isPointerOverGameObject() const;

    /// The element under the pointer as last processed.
    GameObject* currentObject() const { return current_.get(); }
    /// The object that took the current press, until release (or until a drag takes it over).
    GameObject* pressedObject() const { return press_.get(); }
    bool isDragging() const { return dragging_; }

private:
    GameObject* hitAt(Vec2 position);
    void press(Vec2 position);
    void moveWhilePressed(Vec2 position);
    void release(Vec2 position);
    void updateHover(GameObject* element, Vec2 position);
    void reset();
    PointerEventData data(Vec2 position) const;

    mutable detail::ComponentKinds kinds_;  // a memo of type facts, not state
    Ref<GameObject> current_;
    Ref<GameObject> press_;
    Ref<GameObject> click_;
    Ref<GameObject> drag_;
    std::vector<Ref<GameObject>> hovered_;  // the element first, then its parents
    Vec2 pressPosition_{0.0f};
    Vec2 lastPosition_{0.0f};
    Ref<GameObject> hit_;  // this frame's raycast at hitPosition_
    Vec2 hitPosition_{0.0f};
    bool hitValid_ = false;
    bool pressing_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
};

/// The runtime's event system, added when there is none.
EventSystem& eventSystem();
/// eventSystem().isPointerOverGameObject().
bool isPointerOverGameObject();

}  // namespace engine::ui
