#pragma once
// The interface skin: text styles and button looks by type, which the skinnable controls take
// their font, size, colour, sprite and draw mode from. Loaded from "FlexibleUIData/FlexibleUIData".

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeasurer.h"

namespace thimble::UITools {

/// Which mode entry of a button look applies.
enum class ButtonMode { Default = 0, Free = 1, Cancel = 2, Special = 3 };
/// Carried by buttons for the sound a tap would make; buttons play none themselves.
enum class SoundTapType { UIForward = 0, UIBack = 1 };
/// Case change a text style applies.
enum class TextModifier { None = 0, ToUppercase = 1, ToLowercase = 2 };

class FlexibleUIData : public engine::assets::Asset {
public:
    /// Resource path of the skin.
    static constexpr const char* kPath = "FlexibleUIData/FlexibleUIData";

    enum class TextType { None = 0, Head = 1, Body = 2, Title = 3, Button = 4 };
    enum class ButtonType { None = 0, Rectangle = 1, Round = 2 };

    struct FlexibleTextData {
        /// For authors only.
        std::string name;
        TextType type = TextType::None;
        /// Font resource path; empty for the default font.
        std::string fontAsset;
        engine::ui::FontStyle fontStyle = engine::ui::FontStyle::Normal;
        /// Points; also the best-fit maximum of texts that ask for it.
        int fontSize = 14;
        /// Carried; skinning does not apply it.
        int lineSpacing = 1;
        TextModifier modifier = TextModifier::None;
        engine::Color color = engine::Color::white();
        bool hasBestFit = false;
        bool hasOutline = false;
        /// Material name used when hasOutline is set.
        std::string outlineMaterial;
    };

    struct FlexibleButtonProperties {
        ButtonMode buttonMode = ButtonMode::Default;
        /// Sprite resource path.
        std::string buttonSprite;
        engine::ui::Image::Type imageType = engine::ui::Image::Type::Simple;
    };

    struct FlexibleButtonData {
        /// For authors only.
        std::string name;
        ButtonType type = ButtonType::None;
        /// Whether the button's caption is shown.
        bool hasText = true;
        std::vector<FlexibleButtonProperties> buttonProperties;
    };

    std::vector<FlexibleTextData> flexibleUIText;
    std::vector<FlexibleButtonData> flexibleUIButtons;

    /// The skin of the content, or nullptr when it is missing or malformed (reported once per
    /// asset database, with the file and field).
    static FlexibleUIData* Load();

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble::UITools
