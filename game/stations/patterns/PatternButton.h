#pragma once
// A button of the pattern list: shows its pattern's picture and, tapped, makes that pattern the one
// to print and opens the colours.

#include "engine/core/core.h"
#include "engine/ui/RawImage.h"

namespace thimble {

class PatternInfo;

class PatternButton : public engine::Component {
public:
    /// Shows the pattern's icon (authored).
    engine::Ref<engine::ui::RawImage> image;
    const PatternInfo* pattern = nullptr;

    /// Takes the pattern and shows its icon.
    void Setup(const PatternInfo* patternInfo);
    /// The button's click (bound in content).
    void OnClick();
};

}  // namespace thimble
