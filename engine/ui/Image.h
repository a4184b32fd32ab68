#pragma once
// An interface image: a sprite tinted by a colour, with a fill amount for bars and dials.

#include <algorithm>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class Image : public Component {
public:
    /// 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }

    std::string sprite;  // resource path of the sprite, empty for a plain rectangle
    float color[4] = {1, 1, 1, 1};

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
