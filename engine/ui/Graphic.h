#pragma once
// Base of everything the interface draws: a tinted rectangle that can be the target of the pointer.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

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

    /// A material to draw with instead of the interface's own look: a shader made for interface
    /// quads (content/shaders, e.g. "UI/Trio") and its values, the element's picture as "_MainTex"
    /// and its tint as "_Color" unless the material sets them. nullptr for the default look. Graphics
    /// handed the same material change together.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial_ = std::move(m);
        ownsMaterial_ = false;
    }
    /// This graphic's own copy of its material, made on first use (from the shared one, or a plain
    /// "UI/Default"), so that changing its values changes no other graphic.
    Material& instanceMaterial();

    /// The element's rect (added at creation when the object has none).
    RectTransform& rectTransform() const;
    /// color.a times the alpha of every canvas group above, as the element is finally drawn.
    float finalAlpha() const;

protected:
    /// Subclasses that override this call it first.
    void onCreate() override;

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine::ui
