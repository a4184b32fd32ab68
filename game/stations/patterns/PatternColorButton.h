#pragma once
// A button of the colour list: shows the chosen pattern in its trio's three colours (through a
// material of its own, made each time it is shown) and, tapped, makes that trio the layer's.

#include "engine/core/core.h"
#include "engine/ui/RawImage.h"

namespace thimble {

class ColorTrio;

class PatternColorButton : public engine::Component {
public:
    /// Shows the pattern (authored); its material takes the trio.
    engine::Ref<engine::ui::RawImage> image;
    const ColorTrio* color = nullptr;

    /// The button's click (bound in content).
    void OnClick();

protected:
    /// Gives the image a new copy of its material with "_ColorX", "_ColorY", "_ColorZ" set.
    void onEnable() override;
};

}  // namespace thimble
