#pragma once
// What an animator plays and when: states (each a clip) and the transitions between them, chosen by
// the animator's parameters. Kept as a data asset (Animators/<Name>.json):
//   { "states": [ { "name": "Idle", "clip": "Animations/Idle" }, { "name": "Wave", "clip": "Animations/Wave"
//   } ],
//     "transitions": [ { "from": "Any", "to": "Wave", "fade": 0.25,
//                        "conditions": [ { "parameter": "Order", "mode": "If" } ] },
//                      { "from": "Wave", "to": "Idle", "conditions": [ { "parameter": "Order", "mode":
//                      "IfNot" } ] } ] }
// The first state is where an animator starts. "from": "Any" leaves any state but the target itself.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class Animator;

struct AnimatorCondition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less, Trigger };
    std::string parameter;
    /// If / IfNot: a bool is true / false. Equals, NotEqual, Greater, Less: an integer or float
    /// against `threshold`. Trigger: a trigger is set (taking the transition clears it).
    Mode mode = Mode::If;
    float threshold = 0.0f;

    bool holds(const Animator& animator) const;
};

struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    /// Multiplies the animator's own speed for this state.
    float speed = 1.0f;
};

struct AnimatorTransition {
    /// Index of the state it leaves, or -1 for any state.
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    /// Seconds the old pose takes to hand over to the new one.
    float fade = 0.25f;
    /// Taken only when the playing clip finishes a play (a loop's round, or a one-shot's end), so an
    /// idle variant is not cut off midway.
    bool atEnd = false;
};

class AnimatorController : public assets::Asset {
public:
    std::vector<AnimatorState> states;
    /// Looked at in order every frame; the first that may be taken is.
    std::vector<AnimatorTransition> transitions;

    /// Index of the state with this name, or -1.
    int stateIndex(std::string_view name) const;

    void read(assets::Reader& reader) override;
};

}  // namespace engine
