/*
 * Breaks text into lines and chooses a font size, measuring through a TextMeasurer. wrapText fills
 * each line in turn; wrapTextBalanced reruns it at narrower widths, and textFits uses it to try
 * one size. Text::lines resolves the size first and then wraps at it. Nothing is cached, so each
 * call measures again.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float TextMeasurer::lineWidth(std::string_view line, float fontSize, FontStyle, const std::string&) const {
    // Count code points, not bytes, so accented texts measure like plain ones.
    size_t glyphs = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, which the mask detects;
    // a two-byte é counts once.
    for (const char ch : line)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++glyphs;
    // Ten characters at size 20 measure 10 × 0.55 × 20 = 110, whatever the style or font.
    return static_cast<float>(glyphs) * 0.55f * fontSize;
}

float TextMeasurer::lineHeight(float fontSize, const std::string&) const {
    return 1.2f * fontSize;
}

const TextMeasurer& textMeasurer() {
    // Looked up on each call, so a measurer registered later, or in another Runtime, takes effect
    // at once.
    if (Runtime::exists())
        if (const auto* m = Runtime::current().service<TextMeasurer>()) return *m;
    static const TextMeasurer simple;  // stateless, never changed
    return simple;
}

std::vector<std::string> wrapText(const std::string& text, float maxWidth, float fontSize, FontStyle style,
                                  const std::string& font, const TextMeasurer& measurer) {
    std::vector<std::string> out;
    size_t start = 0;
    // The test is <= so that an empty text still yields one empty line, and "a\n" yields "a" and
    // an empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view paragraph(text.data() + start, end - start);

        std::string line;
        size_t i = 0;
        while (i < paragraph.size()) {
            // Skipping to the next non-space drops leading and trailing spaces and shrinks runs
            // between words to one.
            const size_t wordStart = paragraph.find_first_not_of(' ', i);
            if (wordStart == std::string_view::npos) break;
            size_t wordEnd = paragraph.find(' ', wordStart);
            if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
            const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
            // The empty-line check keeps a too-wide word from pushing a blank line before it. With
            // the simple measurer at size 10, "hello world" measures 60.5, so a limit of 60 breaks
            // it after "hello".
            if (!line.empty() && measurer.lineWidth(candidate, fontSize, style, font) > maxWidth) {
                out.push_back(std::move(line));
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
            i = wordEnd;
        }
        out.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

std::vector<std::string> wrapTextBalanced(const std::string& text, float maxWidth, float fontSize,
                                          FontStyle style, const std::string& font,
                                          const TextMeasurer& measurer) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::vector<std::string> lines = wrapText(paragraph, maxWidth, fontSize, style, font, measurer);
        // A single line has nothing to even out, so the search is skipped.
        if (lines.size() > 1) {
            // The narrowest width that still takes no more lines; the line count only grows as the
            // width shrinks, so halving the gap finds it to well under a unit.
            float lo = 0.0f, hi = maxWidth;
            // hi stays a width that needs no extra line, which is why the final wrap uses it and
            // not mid. From 200 the gap drops below 0.25 after ten halvings; the cap of 24 bounds
            // the search for huge widths.
            for (int i = 0; i < 24 && hi - lo > 0.25f; ++i) {
                const float mid = (lo + hi) * 0.5f;
                if (wrapText(paragraph, mid, fontSize, style, font, measurer).size() <= lines.size())
                    hi = mid;
                else
                    lo = mid;
            }
            lines = wrapText(paragraph, hi, fontSize, style, font, measurer);
        }
        out.insert(out.end(), lines.begin(), lines.end());
        start = end + 1;
    }
    return out;
}

bool textFits(const std::string& text, float width, float height, float fontSize, float lineSpacing,
              FontStyle style, const std::string& font, const TextMeasurer& measurer) {
    const auto lines = wrapText(text, width, fontSize, style, font, measurer);
    // wrapText leaves a too-wide word whole, so the line count alone cannot show that the text
    // fits.
    for (const auto& l : lines)
        if (measurer.lineWidth(l, fontSize, style, font) > width) return false;
    const float total = static_cast<float>(lines.size()) * measurer.lineHeight(fontSize, font) * lineSpacing;
    return total <= height;
}

int Text::resolvedFontSize() const {
    if (!bestFit) return fontSize;
    // Keeps sizes at 1 or more and the limits in order; minSize 40 with maxSize 10 makes both 10.
    const int lo = std::max(1, std::min(minSize, maxSize));
    const int hi = std::max(lo, maxSize);
    const Rect r = rectTransform().rect();
    const TextMeasurer& m = textMeasurer();
    // Largest fitting size; fit is not strictly monotone under wrapping, so scan down rather than bisect.
    for (int size = hi; size > lo; --size)
        if (textFits(text, r.width, r.height, static_cast<float>(size), lineSpacing, fontStyle, font, m))
            return size;
    // Returned untested, as the fallback when no larger size fits.
    return lo;
}

std::vector<std::string> Text::lines() const {
    // Best fit measures with plain wrapText, yet its size holds for balanced text too, since
    // balancing adds no lines and never wraps wider.
    const auto wrap = balanced ? wrapTextBalanced : wrapText;
    return wrap(text, rectTransform().rect().width, static_cast<float>(resolvedFontSize()), fontStyle, font,
                textMeasurer());
}

}  // namespace engine::ui
