/*
 * Copies the skin's text style onto a toolkit label. OnSkinUI finds the label, picks the styles of
 * its type and hands each to apply, which overwrites the label's fields and runs its text through
 * ModifyText.
 */
#include "game/ui/flexible/FlexibleUIText.h"

#include <cctype>

#include "engine/core/GameObject.h"

namespace thimble::UITools {

namespace {

// The interface material the backend draws with when an element names none.
constexpr const char* kDefaultMaterial = "";

}  // namespace

std::string FlexibleUIText::ModifyText(const std::string& text, TextModifier modifier) {
    if (text.empty()) return text;
    std::string out = text;
    // Byte-wise: letters outside ASCII (the game's texts have none) are left as they are.
    switch (modifier) {
        // The cast to unsigned char is needed because toupper and tolower are undefined for
        // negative values other than EOF, which a plain char can hold.
        case TextModifier::ToUppercase:
            for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return out;
        case TextModifier::ToLowercase:
            for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return out;
        default:
            return text;
    }
}

void FlexibleUIText::OnSkinUI() {
    if (textTypes == FlexibleUIData::TextType::None) return;
    // Looked up once and then kept; a label assigned beforehand wins over the one on the control's
    // own object.
    if (!textLabel) textLabel = gameObject().getComponent<engine::ui::Text>();
    if (!skinData || !textLabel) return;
    for (const FlexibleUIData::FlexibleTextData& style : skinData->flexibleUIText)
        if (style.type == textTypes) apply(style);
}

void FlexibleUIText::apply(const FlexibleUIData::FlexibleTextData& style) {
    engine::ui::Text& t = *textLabel;
    t.font = style.fontAsset;
    t.fontSize = style.fontSize;
    t.fontStyle = style.fontStyle;
    // The label's own string is replaced, so its first casing is gone: "Play" becomes "PLAY" and
    // stays so under a later style with None.
    t.text = ModifyText(t.text, style.modifier);
    t.bestFit = style.hasBestFit;
    if (changeMaxSize) t.maxSize = style.fontSize;
    if (changeColor) t.color = style.color;
    // Written in both cases, so a label that had an outline material loses it when its new style
    // has no outline.
    t.material = style.hasOutline ? style.outlineMaterial : kDefaultMaterial;
}

}  // namespace thimble::UITools
