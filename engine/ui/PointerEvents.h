#pragma once
// What the event system tells interface components about the pointer. A component receives an event
// by implementing the matching handler interface; see EventSystem for who gets which event.

#include "engine/math/Types.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// One pointer event. Positions are screen pixels (origin bottom-left, y up). The object pointers
/// are valid for the call only; keep a Ref to hold on to one.
struct PointerEventData {
    Vec2 position{0.0f};
    /// Movement since the previous event the system processed, in pixels.
    Vec2 delta{0.0f};
    /// Where the pointer went down.
    Vec2 pressPosition{0.0f};
    /// The element under the pointer now (nullptr over empty space).
    GameObject* pointerCurrent = nullptr;
    /// The object that took the pointer-down (nullptr once a drag has taken the press over).
    GameObject* pointerPress = nullptr;
    /// The object receiving drag events for this press.
    GameObject* pointerDrag = nullptr;
    /// True from the begin-drag of this press until its end-drag.
    bool dragging = false;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& data) = 0;
};

/// Sent to the object that took the pointer-down, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& data) = 0;
};

/// Sent when the pointer is released over the same click handler that it went down on.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& data) = 0;
    virtual void onDrag(const PointerEventData& data) = 0;
    virtual void onEndDrag(const PointerEventData& data) = 0;
    /// False makes the drag start on the first movement instead of after the drag threshold.
    virtual bool useDragThreshold() const { return true; }
};

}  // namespace engine::ui
