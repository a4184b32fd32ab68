#pragma once
// The gestures of the styling stations, for the gesture player: tapping an item of a scrolling list
// (dragging the list first when the item is off its view), holding a control until its fill bar is
// in the window marked on it, tapping the ordered (or another) decoration, dragging the decoration
// just made onto the garment or the trash, and sliding a slider's handle. Each is called once a
// frame until it says it is done; the finger is the gesture player's.

#include <set>
#include <string>

#include "engine/math/Types.h"
#include "game/levelflow/Playbook.h"

namespace engine {
class GameObject;
}

namespace thimble {

class GesturePlayer;

class StylingGestures {
public:
    explicit StylingGestures(GesturePlayer& player) : player_(player) {}

    /// Forgets the gesture in progress (a new step, or a new phase).
    void reset();
    /// Also forgets which decorations were tapped (a new phase).
    void resetPhase();

    /// Whether `step`'s list is one of pattern colours (shown now), for TapOrderedColor.
    bool listsPatternColors(const PlaybookStep& step) const;
    bool tapOrderedPatternColor(const PlaybookStep& step);
    bool tapListItem(const PlaybookStep& step);
    bool holdUntilWindow(const PlaybookStep& step);
    bool tapDecoration(const PlaybookStep& step);
    bool dragDecoration(const PlaybookStep& step);
    bool dragSlider(const PlaybookStep& step);
    /// True after the layer in hand was skipped (no pattern or colour to pick): the rest of its
    /// steps, its colour and its hold, are passed over until the next layer's pattern step.
    bool skippedLayer() const { return skippedLayer_; }
    /// For the colour step: taps `item` of the list `view`, scrolling it into view first; false
    /// until done.
    bool tapInList(engine::GameObject* view, engine::GameObject* item, const std::string& what);

private:
    /// True once `item` lies wholly inside `view`; until then drags the list towards it.
    bool scrolledTo(engine::GameObject* view, engine::GameObject* item);
    bool ready() const;
    /// Taps the station's Skip, as a player does who has nothing to print with; false until done.
    bool skipLayer(const std::string& why);

    GesturePlayer& player_;
    int stage_ = 0;
    int frames_ = 0;
    int scrolls_ = 0;
    float time_ = 0.0f;
    engine::Vec2 from_{0.0f};
    engine::Vec2 to_{0.0f};
    std::string what_;
    bool skippedLayer_ = false;
    std::set<std::string> tapped_;  // decoration buttons tapped this phase
};

}  // namespace thimble
