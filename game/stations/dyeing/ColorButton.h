#pragma once
// A button of one colour trio at the dye station: pressing it makes that colour the one being
// painted ("_CurrentColor"). The order hears of the colour the garment is then dipped in.

#include "engine/core/core.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace thimble {

class ColorTrio;

class ColorButton : public engine::Component {
public:
    /// Tinted with the trio's principal colour.
    engine::Ref<engine::ui::Image> image;
    /// The trio's principal colour, copied when enabled.
    engine::Color color;
    const ColorTrio* colorTrio = nullptr;

    /// The button's click (bound in content).
    void OnPress();

protected:
    void onEnable() override;
};

}  // namespace thimble
