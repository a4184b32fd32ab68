#pragma once
// Shows a first-time player the gesture a station wants: a hand that holds on the seam, scrubs,
// dips, holds the print button or drags a sticker on, the way the playbook's own player would,
// until the player does it. Each kind
// of station is learnt once; the save remembers it under "learnt_<Station>" (the sewing passes are
// one station), so the hand never shows again for it.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/Image.h"
#include "game/levelflow/Phases.h"
#include "game/levelflow/Playbook.h"

namespace thimble {

class GestureHint : public engine::Component {
public:
    /// Where the gestures come from: the steps a player makes to finish each phase (authored).
    const Playbook* playbook = nullptr;
    /// The hand (authored): an interface image that never takes the pointer.
    engine::Ref<engine::ui::Image> hand;
    /// Progress that counts as having done the gesture.
    static constexpr float kDoneProgress = 0.02f;

    /// The save key for a phase's station ("learnt_Sewing" for every sewing pass).
    static std::string learntKey(Phases phase);
    static bool learnt(Phases phase);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void OnInitPhase(Phases phase);
    void OnEndPhase(Phases phase);
    void OnCameraMovementEnded();
    void hide();
    /// Where the hand's fingertip goes now, in screen pixels; false when the target is not there.
    /// `pressed` says whether the finger is down (a drag) or pulses (a hold or a tap).
    bool fingerAt(float t, engine::Vec2& out, bool& pressed) const;
    bool onScreen(const engine::Vec3& world, engine::Vec2& out) const;

    const PlaybookStep* step_ = nullptr;  // the gesture being shown, or nullptr
    const PlaybookStep* pick_ = nullptr;  // for a sticker drag: the step that picks one from its list
    Phases phase_ = Phases::Intro;
    bool arrived_ = false;
    float shownFor_ = 0.0f;
    engine::Vec3 from_{0.0f};
};

}  // namespace thimble
