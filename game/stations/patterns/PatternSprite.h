#pragma once
// One printable layer of the garment: a mesh whose shader takes a pattern texture, a colour trio,
// how far the print has got ("_Clip": 0 nothing, 1 a clean print, more an over-inked one) and
// "_Invert". Every frame it writes its values into its renderer's property block.

#include <string>

#include "engine/core/core.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace thimble {

class ColorTrio;

class PatternSprite : public engine::Component {
public:
    /// The layer's three colours ("_ColorX", "_ColorY", "_ColorZ"); none leaves them unset.
    const ColorTrio* color = nullptr;
    /// Texture resource path of the pattern on the layer ("_MainTex").
    std::string texture;
    /// The layer's renderer (authored; its own renderer when left empty).
    engine::Ref<engine::MeshRenderer> mr;
    /// Print progress ("_Clip"), driven by the fill; exactly 1 after a clean print.
    float clip = 0.0f;
    /// Passed to the shader as it is ("_Invert"); authored, never written by code.
    float invert = 0.0f;
    /// The values written each frame, made when enabled.
    engine::MaterialPropertyBlock mpBlock;

protected:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace thimble
