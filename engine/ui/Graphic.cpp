/*
 * Supplies a graphic's rect, its final opacity and, on demand, a private material that takes the
 * shared one's place.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(gameObject());
}

float Graphic::finalAlpha() const {
    return color.a * CanvasGroup::alphaAt(gameObject());
}

Material& Graphic::instanceMaterial() {
    // Later calls return the same copy until setSharedMaterial() clears the flag; the next call
    // then copies the new material.
    if (!ownsMaterial_ || !sharedMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                          : std::make_shared<Material>("UI/Default");
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

void Graphic::onCreate() {
    RectTransform::of(gameObject());
}

}  // namespace engine::ui
