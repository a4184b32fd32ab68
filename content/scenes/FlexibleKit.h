#pragma once
// Builders for the skinnable controls: each places a control and applies the interface skin to
// it, as an editor would when authoring, so the running control shows the skin's look.

#include <string>

#include "content/scenes/SceneKit.h"
#include "game/ui/flexible/FlexibleUIButton.h"
#include "game/ui/flexible/FlexibleUIText.h"

namespace thimble::content {

/// A skinned label of a text type.
UITools::FlexibleUIText* flexText(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                  const Layout& layout, const std::string& text,
                                  UITools::FlexibleUIData::TextType type,
                                  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);

/// A skinned button with a caption (shown when the skin's look has text). It carries the touch
/// guard and clicks when tapped; bind its OnClickEvent.
UITools::FlexibleUIButton* flexButton(
    engine::Scene& s, const std::string& name, engine::GameObject* parent, const Layout& layout,
    const std::string& caption,
    UITools::FlexibleUIData::ButtonType type = UITools::FlexibleUIData::ButtonType::Rectangle,
    UITools::ButtonMode mode = UITools::ButtonMode::Default);

/// A round skinned button showing an icon (the round look hides captions).
UITools::FlexibleUIButton* flexIconButton(engine::Scene& s, const std::string& name,
                                          engine::GameObject* parent, const Layout& layout,
                                          const std::string& icon,
                                          UITools::ButtonMode mode = UITools::ButtonMode::Default);

}  // namespace thimble::content
