#pragma once
// The one pointer (a finger or the mouse) and the screen it is on. Runners feed events in; they
// take effect at the start of the next frame, so a whole frame sees one consistent pointer.
// Screen coordinates are pixels with the origin at the bottom-left corner, y up.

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

    // ---- game side -------------------------------------------------------------------------
    const Pointer& pointer() const { return pointer_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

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
};

}  // namespace engine::input
