#pragma once
// A label: text drawn in its rect with word wrap, optionally shrunk ("best fit") until it fits, and
// optionally ringed by an outline so that it reads over a busy picture.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

/// Where the block of lines sits in the rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    /// Resource path of the font; empty for the default font.
    std::string font;
    /// Size in canvas units when best fit is off.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Multiplies the distance between lines.
    float lineSpacing = 1.0f;
    /// Picks the largest size from minSize to maxSize at which the wrapped text fits the rect.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    /// Breaks a wrapped text into lines of even length (as many lines as filling each in turn would
    /// take, the longest as short as it can be), so that a two-line note does not leave one word
    /// alone on its second line.
    bool balanced = false;
    /// A ring of `outlineColor` round every glyph, `outlineWidth` canvas units wide; 0 for none.
    /// Its alpha is multiplied by the text's own, so the outline fades with the text.
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    bool hasOutline() const { return outlineWidth > 0.0f && outlineColor.a > 0.0f; }

    /// The size the text is drawn at: fontSize, or the best-fit size (minSize when even that overflows).
    int resolvedFontSize() const;
    /// The text broken into lines at the resolved size and the rect's width.
    std::vector<std::string> lines() const;
};

/// Breaks `text` into lines no wider than `maxWidth` at word boundaries; explicit '\n' breaks too.
/// A word wider than `maxWidth` stays whole on its own line (the caller can tell it overflows).
std::vector<std::string> wrapText(const std::string& text, float maxWidth, float fontSize, FontStyle style,
                                  const std::string& font, const TextMeasurer& measurer);

/// wrapText with each paragraph's lines made as even as they can be without taking another line.
std::vector<std::string> wrapTextBalanced(const std::string& text, float maxWidth, float fontSize,
                                          FontStyle style, const std::string& font,
                                          const TextMeasurer& measurer);

/// Whether the wrapped text fits a box of `width` × `height` at `fontSize`.
bool textFits(const std::string& text, float width, float height, float fontSize, float lineSpacing,
              FontStyle style, const std::string& font, const TextMeasurer& measurer);

}  // namespace engine::ui
