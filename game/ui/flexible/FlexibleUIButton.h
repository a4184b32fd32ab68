#pragma once
// A skinnable button that squeezes while pressed and raises separate press, release and click
// events (a tap raises all three, in that order). The skin's look for its type and mode sets its
// sprite, draw mode and whether its caption shows.

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/flexible/FlexibleUI.h"
#include "game/ui/flexible/FlexibleUIText.h"

namespace thimble::UITools {

class FlexibleUIButton : public FlexibleUI,
                         public engine::ui::PointerDownHandler,
                         public engine::ui::PointerUpHandler,
                         public engine::ui::PointerClickHandler {
public:
    using ClickEvent = engine::Event<>;
    using PressEvent = engine::Event<>;
    using ReleaseEvent = engine::Event<>;

    /// Which button look of the skin applies.
    FlexibleUIData::ButtonType buttonTypes = FlexibleUIData::ButtonType::None;
    /// When false the button ignores the pointer entirely: no squeeze, no events.
    bool interactable = true;
    /// Which mode entry of the look applies.
    ButtonMode buttonMode = ButtonMode::Default;
    /// Whether pressing squeezes the button.
    bool hasPressTween = true;
    /// Local scale while pressed.
    engine::Vec3 pressed{0.9f, 0.9f, 1.0f};
    /// Seconds of the squeeze and of the release.
    float duration = 0.1f;
    /// Carried for whoever plays tap sounds; the button plays none itself.
    bool hasSound = true;
    SoundTapType soundTapType = SoundTapType::UIForward;
    /// Carried; the button does not use it.
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    /// The button's face, restyled by skinning.
    engine::Ref<engine::ui::Image> image;
    /// The caption, optional.
    engine::Ref<FlexibleUIText> buttonText;
    /// The running scale tween, if any.
    engine::tween::Tween twButton;

    ClickEvent& OnClickEvent() { return onClickEvent_; }
    PressEvent& OnPressEvent() { return onPressEvent_; }
    ReleaseEvent& OnReleaseEvent() { return onReleaseEvent_; }

    /// Applies the skin's look for buttonTypes and buttonMode (nothing for the type None).
    void OnSkinUI() override;

    void onPointerDown(const engine::ui::PointerEventData& data) override;
    void onPointerUp(const engine::ui::PointerEventData& data) override;
    void onPointerClick(const engine::ui::PointerEventData& data) override;

protected:
    void onCreate() override {}

private:
    /// Replaces the running scale tween, from wherever it has got to.
    void scaleTo(const engine::Vec3& to, engine::tween::Ease ease);

    ClickEvent onClickEvent_;
    PressEvent onPressEvent_;
    ReleaseEvent onReleaseEvent_;
};

}  // namespace thimble::UITools
