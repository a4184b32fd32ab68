#pragma once
// An interface image: a sprite tinted by a colour, drawn whole, nine-sliced, tiled or partly filled
// (bars and dials).

#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// Resource path of the sprite; empty for a plain rectangle of the colour.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Radial fills turn clockwise from their origin when set.
    bool fillClockwise = true;
    /// Keep the sprite's aspect ratio inside the rect (the backend knows the sprite's size).
    bool preserveAspect = false;

    /// 0..1; values outside are clamped. Only drawn when the type is Filled.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    /// For Filled horizontal and vertical fills: the part of `rect` that is drawn. Otherwise `rect`.
    Rect filledPart(const Rect& rect) const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
