#pragma once
// Base of everything the interface draws: a tinted rectangle that can be the target of the pointer.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    /// Tint, multiplied with the sprite or texture; its alpha fades the element.
    Color color = Color::white();
    /// Whether the element takes pointer input (and so hides what lies under it from the pointer).
    bool raycastTarget = true;
    /// Name of the material the backend draws with; empty for the default interface material.
    std::string material;

    /// The element's rect (added at creation when the object has none).
    RectTransform& rectTransform() const;
    /// color.a times the alpha of every canvas group above, as the element is finally drawn.
    float finalAlpha() const;

protected:
    /// Subclasses that override this call it first.
    void onCreate() override;
};

}  // namespace engine::ui
