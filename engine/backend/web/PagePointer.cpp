/*
 * Turns page events into press, move and release calls on the Input service, for one pointer at a
 * time. Positions pass through toDrawable, then the game's column. A press outside the column sets
 * no flag, so its later release is dropped too; an accepted one is released even over a bar, since
 * heldAt clamps.
 */
#include "engine/backend/web/PagePointer.h"

#include "engine/input/Input.h"

namespace engine::web {

glm::vec2 CanvasPlace::toDrawable(double x, double y) const {
    // An unset CSS size falls back to a scale of 1 instead of dividing by zero. With a 400x800
    // canvas at the page's origin drawn at 800x1600, point (0, 0) becomes (1, 1599).
    const double sx = cssWidth > 0 ? drawWidth / cssWidth : 1.0;
    const double sy = cssHeight > 0 ? drawHeight / cssHeight : 1.0;
    return {static_cast<float>((x - left + 0.5) * sx), static_cast<float>(drawHeight - (y - top + 0.5) * sy)};
}

bool PagePointer::pressAt(input::Input& in, glm::vec2 drawable) const {
    if (!place_.column.contains(drawable)) return false;
    in.press(place_.column.toColumn(drawable));
    return true;
}

glm::vec2 PagePointer::heldAt(glm::vec2 drawable) const {
    return place_.column.clamp(place_.column.toColumn(drawable));
}

void PagePointer::fingerDown(input::Input& in, long id, double x, double y) {
    if (fingerDown_ || mouseDown_) return;
    if (!pressAt(in, place_.toDrawable(x, y))) return;
    fingerDown_ = true;
    finger_ = id;
}

void PagePointer::fingerMove(input::Input& in, long id, double x, double y) {
    if (fingerDown_ && id == finger_) in.move(heldAt(place_.toDrawable(x, y)));
}

void PagePointer::fingerUp(input::Input& in, long id, double x, double y) {
    if (!fingerDown_ || id != finger_) return;
    fingerDown_ = false;
    in.release(heldAt(place_.toDrawable(x, y)));
}

bool PagePointer::mouseDown(input::Input& in, double x, double y) {
    if (fingerDown_ || mouseDown_) return false;
    // A refused press leaves the flag false, so a finger may still become the pointer.
    mouseDown_ = pressAt(in, place_.toDrawable(x, y));
    return mouseDown_;
}

void PagePointer::mouseMove(input::Input& in, double x, double y) {
    if (fingerDown_) return;
    const glm::vec2 at = place_.toDrawable(x, y);
    // A mouse hovering over a bar is not over the game.
    if (mouseDown_)
        in.move(heldAt(at));
    else if (place_.column.contains(at))
        in.move(place_.column.toColumn(at));
}

bool PagePointer::mouseUp(input::Input& in, double x, double y) {
    if (!mouseDown_) return false;
    mouseDown_ = false;
    in.release(heldAt(place_.toDrawable(x, y)));
    return true;
}

}  // namespace engine::web
