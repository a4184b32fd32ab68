#pragma once
// The page's pointer as the game is played: one finger, or the mouse. Positions come in CSS pixels
// from the page's top left (as the browser reports them) and reach the Input service in the game
// screen's pixels, origin bottom-left. Plain C++: the runner feeds it the page's events.
//
// The first finger down is the pointer until it lifts; other fingers, and the mouse meanwhile, are
// ignored (and a finger is while the mouse is held). A press on a bar beside the game's column is
// ignored; a held pointer dragged onto a bar stays on the column's edge.

#include <glm/vec2.hpp>

#include "engine/input/ScreenColumn.h"

namespace engine::input {
class Input;
}

namespace engine::web {

/// Where the canvas is on the page and what it is drawn at.
struct CanvasPlace {
    double left = 0, top = 0;            // CSS pixels from the page's top left
    double cssWidth = 0, cssHeight = 0;  // CSS pixels
    int drawWidth = 0, drawHeight = 0;   // backing pixels
    input::ScreenColumn column;          // the game's screen among the backing pixels

    /// A page point (CSS pixels, y down) in backing pixels, y up, at the middle of its CSS pixel.
    glm::vec2 toDrawable(double x, double y) const;
};

class PagePointer {
public:
    void setPlace(const CanvasPlace& place) { place_ = place; }
    const CanvasPlace& place() const { return place_; }

    void fingerDown(input::Input& in, long id, double x, double y);
    void fingerMove(input::Input& in, long id, double x, double y);
    /// Lifted, or cancelled by the browser (a system gesture took it): either way it is gone.
    void fingerUp(input::Input& in, long id, double x, double y);

    /// Whether the page should take the event as the game's (no text selection, no focus change).
    bool mouseDown(input::Input& in, double x, double y);
    void mouseMove(input::Input& in, double x, double y);
    bool mouseUp(input::Input& in, double x, double y);

    bool fingerHeld() const { return fingerDown_; }
    bool mouseHeld() const { return mouseDown_; }

private:
    bool pressAt(input::Input& in, glm::vec2 drawable) const;
    glm::vec2 heldAt(glm::vec2 drawable) const;

    CanvasPlace place_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    long finger_ = 0;
};

}  // namespace engine::web
