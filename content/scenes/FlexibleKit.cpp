/*
 * Places skinnable labels and buttons and applies the skin to them at once. Each builder creates
 * the plain interface object, adds the flexible component, fills in its type, its parts and the
 * loaded skin data, and calls OnSkinUI last, since that call works from those fields.
 */
#include "content/scenes/FlexibleKit.h"

namespace thimble::content {

using namespace engine;
using UITools::FlexibleUIButton;
using UITools::FlexibleUIData;
using UITools::FlexibleUIText;

namespace {

// Shared base of both button builders. It leaves OnSkinUI to the caller, because the caption or
// icon is still to be added.
FlexibleUIButton* buttonOn(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                           FlexibleUIData::ButtonType type, UITools::ButtonMode mode) {
    // White, so the skin's coloured face shows as drawn.
    ui::Image* face = uiImage(s, name, parent, layout, palette::white, sprites::rounded);
    // Sliced keeps the rounded corners from stretching when the button is not square.
    face->type = ui::Image::Type::Sliced;
    GameObject* o = &face->gameObject();
    auto* button = makeButton<FlexibleUIButton>(*o);
    button->image = face;
    button->buttonTypes = type;
    button->buttonMode = mode;
    button->skinData = FlexibleUIData::Load();
    return button;
}

}  // namespace

// The size 34 and the ink colour are starting values for the label; the skin's style is applied
// over them by OnSkinUI.
FlexibleUIText* flexText(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                         const std::string& text, FlexibleUIData::TextType type, ui::TextAnchor alignment) {
    ui::Text* label =
        uiText(s, name, parent, layout, text, 34, palette::ink, ui::FontStyle::Normal, alignment);
    auto* flex = label->gameObject().addComponent<FlexibleUIText>();
    flex->textTypes = type;
    flex->changeMaxSize = true;  // the style's size is the largest best fit may pick
    flex->textLabel = label;
    flex->skinData = FlexibleUIData::Load();
    flex->OnSkinUI();
    return flex;
}

FlexibleUIButton* flexButton(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                             const std::string& caption, FlexibleUIData::ButtonType type,
                             UITools::ButtonMode mode) {
    FlexibleUIButton* button = buttonOn(s, name, parent, layout, type, mode);
    // The caption is 28 units narrower and 16 shorter than the button and raised by 4, which
    // leaves 14 at each side, 4 above and 12 below.
    button->buttonText = flexText(s, name + "Caption", &button->gameObject(),
                                  {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-28, -16}}, caption,
                                  FlexibleUIData::TextType::Button);
    // The caption style's white reads on the skins' colours when ringed in ink.
    outline(*button->buttonText->textLabel, palette::ink);
    button->OnSkinUI();
    return button;
}

FlexibleUIButton* flexIconButton(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                                 const std::string& icon, UITools::ButtonMode mode) {
    FlexibleUIButton* button = buttonOn(s, name, parent, layout, FlexibleUIData::ButtonType::Round, mode);
    // The icon is anchored by fractions, so it scales with the button: 56 units on a face of 100,
    // centred slightly above the middle.
    uiImage(s, name + "Icon", &button->gameObject(),
            {{0.22f, 0.24f}, {0.78f, 0.80f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, palette::white, icon);
    button->OnSkinUI();
    return button;
}

}  // namespace thimble::content
