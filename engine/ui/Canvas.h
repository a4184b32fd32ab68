#pragma once
// The root of an interface: a screen-space overlay drawn over the scene. Its children are laid out in
// canvas units, which the scale factor turns into screen pixels so the layout holds on every screen.

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class Canvas : public Component {
public:
    enum class ScaleMode {
        /// One canvas unit is `constantScaleFactor` pixels on every screen.
        ConstantPixelSize,
        /// The reference resolution is stretched to the screen, matching its width, its height or a blend.
        ScaleWithScreenSize,
    };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// The screen the layout was authored for, in canvas units (portrait phone by default).
    Vec2 referenceResolution{720.0f, 1280.0f};
    /// 0 matches the screen's width, 1 its height; in between blends the two (logarithmically).
    float matchWidthOrHeight = 0.0f;
    /// Instead of the blend, the smaller of the two scales: the whole reference layout fits on any
    /// screen shape (a tall phone gets room above and below, a tablet room at the sides).
    bool expand = false;
    /// Pixels per canvas unit in ConstantPixelSize mode.
    float constantScaleFactor = 1.0f;
    /// Canvases draw (and take the pointer) in ascending order; a higher order is on top.
    int sortOrder = 0;

    /// Screen pixels per canvas unit on the current screen.
    float scaleFactor() const;
    /// The screen in pixels, from the Input service (the reference resolution when there is none).
    static Vec2 screenSize();
    /// The part of the screen clear of notches, rounded corners and gesture bars (the Input
    /// service's safe insets), in screen pixels; the whole screen when there are none.
    static Rect safeScreenRect();
    /// The whole screen in canvas units, centred on the canvas's pivot, and its map to screen pixels.
    RectFrame frame() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine::ui
