#pragma once
// An interface element that shows a texture as it is, e.g. a render texture a camera paints into.

#include <cstdint>
#include <string>

#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    /// Resource path of the texture.
    std::string texture;
    /// Id of a texture made at run time (a render texture); when non-zero it is shown instead of `texture`.
    uint64_t textureId = 0;
    /// The part of the texture shown, in texture coordinates (0..1).
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
