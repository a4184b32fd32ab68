#pragma once
// The autoplay's playbook: for each phase, the gestures a player would make to finish it, the taps
// that take the player on from the end-of-level screen, and visits made from the main menu every
// few levels before Start. Phases the playbook does not name are left to finish by themselves
// (prompts, timed fills).

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"

namespace engine {
class SceneManager;
}

namespace thimble {

struct PlaybookStep {
    enum class Action {
        Tap,              // tap the interface element named `target` once it is shown
        Hold,             // hold a finger on the collider of the object named `target` until the bar is full
        Drag,             // press on `target`'s collider and move along `path`, stroke after stroke
        TapIfShown,       // tap `target` if it is shown when the step comes up, else go on without it
        VisitShop,        // from the main menu, open the shop by `target` and spend on random unlocks
        TapOrderedColor,  // read the order and tap the colour button under `target` that shows its colour
        TapListItem,      // tap the `index`-th shown item of the scrolling list `target`, scrolled into view
        HoldUntilWindow,  // hold `target` down until the fill of `bar` is in the middle of the window
                          // `window`
        TapDecoration,    // tap a shown button of the decoration list `target`: `pick` "ordered" or "other"
        DragDecoration,   // drag the decoration handled last onto `target` (a collider, at `path`'s offset,
                          // or an interface element such as the trash)
        DragSlider,       // drag the handle of the slider `target` to `to` of its range
    };
    Action action = Action::Tap;
    std::string target;
    /// Drag: the points a stroke passes, as world offsets from where the target's collider is
    /// centred when the stroke starts; the finger goes down on the centre, then visits each point.
    std::vector<engine::Vec3> path;
    /// Drag, instead of a path: the object (a double of the level's garment) whose outline each
    /// stroke sweeps, row after row `rowSpacing` world units apart (the tool's footprint or less).
    std::string over;
    float rowSpacing = 0.5f;
    /// DragDecoration, instead of a path: the garment's `spot`-th roomiest place (from 0) to drop
    /// at; -1 drops at the target's middle (and the path's offset).
    int spot = -1;
    /// Drag: seconds one stroke takes from the press to the last point.
    float seconds = 1.0f;
    /// Drag: strokes go on until the phase's progress reaches this.
    float until = 1.0f;
    /// TapListItem: which of the list's shown items, from 0.
    int index = 0;
    /// HoldUntilWindow: the filled image whose fill rises while held, and the element marking the
    /// window on it that the fill should be let go in.
    std::string bar;
    std::string window;
    /// TapDecoration: "ordered" for the decoration the customer asked for, "other" for another one.
    std::string pick = "ordered";
    /// DragSlider: where along the slider (0..1 of its range) the handle goes.
    float to = 0.5f;
};

struct PlaybookPhase {
    std::string phase;
    std::vector<PlaybookStep> steps;
};

/// Steps played on the main menu before the Intro's own steps, on every `everyLevels`-th level (a
/// visit to the shop, say).
struct PlaybookVisit {
    int everyLevels = 1;
    std::vector<PlaybookStep> steps;
};

class Playbook : public engine::assets::Asset {
public:
    std::vector<PlaybookPhase> phases;
    /// Steps on the end-of-level screen once the level has ended: the screens it offers, then the way on.
    std::vector<PlaybookStep> afterLevel;
    /// Visits from the main menu before Start.
    std::vector<PlaybookVisit> beforeStart;
    /// Seconds the player waits after the camera arrives before acting, as a person would (0 to 10).
    float reactionSeconds = 0.3f;

    /// The steps for a phase, or nullptr when the phase finishes by itself.
    const PlaybookPhase* find(const std::string& phaseName) const;

    /// For when the playbook is bound to a loaded level: throws engine::assets::AssetError naming
    /// the step's field when its target is no object of the scenes, shown or hidden, or not one
    /// its action can work on (a tap needs an interface element, a hold a collider).
    void checkTargets(engine::SceneManager& scenes) const;

    void read(engine::assets::Reader& r) override;
};

}  // namespace thimble
