#pragma once
// The one pointer (a finger or the mouse) and the screen it is on. Runners feed events in; they
// take effect at the start of the next frame, so a whole frame sees one consistent pointer.
// Screen coordinates are pixels with the origin at the bottom-left corner, y up. The screen also has
// safe edges (what a notch, rounded corners or a gesture bar leave free) and the Back press.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Service.h"

namespace engine::input {

struct Pointer {
    glm::vec2 position{0.0f};
    /// Movement since the previous frame, in pixels.
    glm::vec2 delta{0.0f};
    /// Held down now.
    bool pressed = false;
    /// Went down during this frame.
    bool wentDown = false;
    /// Went up during this frame.
    bool wentUp = false;
    /// Where the latest press went down. When the finger moves within the frame it goes down in,
    /// `position` is already where it moved to; what it pressed is what lies under this point.
    glm::vec2 pressPosition{0.0f};
};

/// How far in from each edge of the screen the safe area starts, in screen pixels.
struct SafeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

class Input : public Service {
public:
    Input(int screenWidth = 720, int screenHeight = 1280) : width_(screenWidth), height_(screenHeight) {}

    // ---- runner side -----------------------------------------------------------------------
    void setScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void press(glm::vec2 position) { queue_.push_back({Kind::Down, position}); }
    void move(glm::vec2 position) { queue_.push_back({Kind::Move, position}); }
    void release(glm::vec2 position) { queue_.push_back({Kind::Up, position}); }
    /// Back (Escape on a desktop, the phone's back button); seen by the game in the next frame.
    void pressBack() { backQueued_ = true; }
    /// The platform's safe edges (none on a desktop window).
    void setSafeInsets(const SafeInsets& insets) { insets_ = insets; }

    // ---- game side -------------------------------------------------------------------------
    const Pointer& pointer() const { return pointer_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    const SafeInsets& safeInsets() const { return insets_; }
    /// True in the frame after Back was pressed (once, however often it was pressed).
    bool backPressed() const { return backPressed_; }

    void beginFrame() override;

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        glm::vec2 position;
    };
    std::vector<Event> queue_;
    Pointer pointer_;
    int width_, height_;
    SafeInsets insets_;
    bool backQueued_ = false;
    bool backPressed_ = false;
};

}  // namespace engine::input
