#pragma once
// How wide a line of text is and how far apart lines are. The default is a simple fixed metric so
// headless runs lay text out deterministically; the window backend registers one with real font
// metrics as a service: rt.addService<ui::TextMeasurer>(std::make_unique<MyMeasurer>()).

#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class TextMeasurer : public Service {
public:
    /// Width of one line (no line breaks) at `fontSize`, in the same units as the size.
    virtual float lineWidth(std::string_view line, float fontSize, FontStyle style,
                            const std::string& font) const;
    /// Distance from one line's baseline to the next at `fontSize`.
    virtual float lineHeight(float fontSize, const std::string& font) const;
};

/// The registered measurer, or the simple default (advance 0.55 × size a character, lines 1.2 × size).
const TextMeasurer& textMeasurer();

}  // namespace engine::ui
