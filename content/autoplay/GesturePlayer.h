#pragma once
// Plays a level with real gestures, as a player would: it waits for the camera, taps interface
// buttons (the colour the customer ordered, read from the order), holds a finger on colliders and
// drags along paths, following the playbook, and taps its way on from the
// end-of-level screen. Gestures go through the input service, so they take the same road as a
// finger or the mouse. Kept across scene loads, it plays one level after another.

#include <functional>
#include <string>
#include <vector>

#include "content/autoplay/StylingGestures.h"
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "game/levelflow/Phases.h"
#include "game/levelflow/Playbook.h"

namespace thimble {

class GesturePlayer : public engine::Component {
public:
    using Writer = std::function<void(const std::string&)>;
    GesturePlayer(const Playbook* playbook, Writer writer) : playbook_(playbook), write_(std::move(writer)) {}

    /// Whether the player goes on from the end-of-level screen (off: it stays on the screen, as
    /// when the level's pictures are being taken).
    bool playsAfterLevel = true;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void OnInitPhase(Phases phase);
    void OnEndGame();
    void OnCameraMovementEnded();
    void play(std::vector<const PlaybookStep*> steps, bool arrived);
    bool tap(const PlaybookStep& step);
    bool hold(const PlaybookStep& step);
    bool drag(const PlaybookStep& step);
    bool tapOrderedColor(const PlaybookStep& step);
    bool visitShop();
    void press(engine::Vec2 at);
    void release();

    const Playbook* playbook_;
    Writer write_;
    std::vector<const PlaybookStep*> steps_;
    size_t step_ = 0;
    bool arrived_ = false;
    float waited_ = 0.0f;
    bool pressed_ = false;
    engine::Vec2 pressAt_{0.0f};
    float heldFor_ = 0.0f;
    // The drag in progress: where its strokes start, and how far the current one has come.
    engine::Vec3 strokeFrom_{0.0f};
    std::vector<engine::Vec3> strokePath_;  // the current stroke's points, from the step or the garment
    float strokeTime_ = 0.0f;
    float draggedFor_ = 0.0f;
    int strokes_ = 0;
    std::string tapped_;  // what the press in progress is on, for the line said when it lifts
    bool visiting_ = false;
    // The pattern and decorating stations' gestures, with the same finger.
    friend class StylingGestures;
    StylingGestures styling_{*this};
};

}  // namespace thimble
