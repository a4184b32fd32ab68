#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

Vec2 Canvas::screenSize() {
    if (Runtime::exists())
        if (const auto* in = Runtime::current().service<input::Input>())
            return {static_cast<float>(in->screenWidth()), static_cast<float>(in->screenHeight())};
    return {720.0f, 1280.0f};
}

Rect Canvas::safeScreenRect() {
    const Vec2 screen = screenSize();
    input::SafeInsets in;
    if (Runtime::exists())
        if (const auto* input = Runtime::current().service<input::Input>()) in = input->safeInsets();
    // Insets that overlap (a window shrunk below them) leave a line rather than a turned-over rect.
    const float x0 = std::clamp(in.left, 0.0f, screen.x);
    const float y0 = std::clamp(in.bottom, 0.0f, screen.y);
    const float x1 = std::max(x0, screen.x - std::max(0.0f, in.right));
    const float y1 = std::max(y0, screen.y - std::max(0.0f, in.top));
    return Rect::minMax({x0, y0}, {x1, y1});
}

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    const Vec2 screen = screenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    if (expand) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for match 0.5.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectFrame Canvas::frame() const {
    const Vec2 screen = screenSize();
    const float s = scaleFactor();
    const Vec2 size = screen / s;
    return {Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y},
            Affine2{{s, 0.0f}, {0.0f, s}, screen * 0.5f}};
}

void Canvas::onCreate() {
    // An interface needs the pointer routed to it; a runner that wants a particular service order adds
    // the event system itself before the first scene loads.
    eventSystem();
    if (transform().parent())
        Runtime::current().log().warning(
            "ui: the Canvas on '" + name() +
            "' is not on a root object; it is ignored (put it on a root object)");
}

// Kept in the render world's list, which the drawing and the pointer routing walk.
void Canvas::onEnable() {
    renderWorld().add(*this);
}

void Canvas::onDisable() {
    if (Runtime::exists())
        if (RenderWorld* w = Runtime::current().service<RenderWorld>()) w->remove(*this);
}

}  // namespace engine::ui
