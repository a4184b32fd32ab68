#pragma once
// A skinnable label: the skin's text style for its type sets font, size, style, case, colour and
// material of the toolkit text it styles.

#include <string>

#include "engine/ui/Text.h"
#include "game/ui/flexible/FlexibleUI.h"

namespace thimble::UITools {

class FlexibleUIText : public FlexibleUI {
public:
    FlexibleUIData::TextType textTypes = FlexibleUIData::TextType::Body;
    /// Whether skinning sets the colour.
    bool changeColor = true;
    /// Whether skinning sets the best-fit maximum to the style's size.
    bool changeMaxSize = false;
    /// The text styled; the text on the control's own object when unset.
    engine::Ref<engine::ui::Text> textLabel;

    /// Applies every style of the skin whose type is textTypes, in list order (the last one wins
    /// where they disagree). Nothing for the type None or without a skin.
    void OnSkinUI() override;

    /// `text` in the modifier's case; unchanged for None, an empty text or an unknown modifier.
    static std::string ModifyText(const std::string& text, TextModifier modifier);

protected:
    void onCreate() override {}

private:
    void apply(const FlexibleUIData::FlexibleTextData& style);
};

}  // namespace thimble::UITools
