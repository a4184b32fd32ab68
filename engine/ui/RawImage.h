#pragma once
// An interface element that shows a texture as it is, e.g. a render texture a camera paints into.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    /// Resource path of the texture.
    std::string texture;
    /// A texture made at run time (a render texture), shown instead of `texture` while it lives.
    Ref<const Texture> renderTexture;
    /// The part of the texture shown, in texture coordinates (0..1).
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
