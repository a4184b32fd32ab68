/*
 * Loads an animator's states and transitions from a data asset and tests a transition's conditions
 * against an animator's current parameters. Reading replaces earlier content and takes the states
 * first, because each transition names its ends and stores them as indices into that list. The
 * indices hold only while the states keep their order.
 */
#include "engine/render/AnimatorController.h"

#include "engine/assets/Reader.h"
#include "engine/render/Animator.h"

namespace engine {

bool AnimatorCondition::holds(const Animator& a) const {
    switch (mode) {
        case Mode::If:
            return a.getBool(parameter);
        case Mode::IfNot:
            return !a.getBool(parameter);
        case Mode::Trigger:
            return a.isTriggerSet(parameter);
        default:
            // The numeric modes leave this switch and share the value fetched below.
            break;
    }
    // Integers and floats compare alike; a parameter never set reads 0.
    const float v =
        a.hasInteger(parameter) ? static_cast<float>(a.getInteger(parameter)) : a.getFloat(parameter);
    switch (mode) {
        case Mode::Equals:
            return v == threshold;
        case Mode::NotEqual:
            return v != threshold;
        case Mode::Greater:
            return v > threshold;
        case Mode::Less:
            return v < threshold;
        default:
            return false;
    }
}

int AnimatorController::stateIndex(std::string_view name) const {
    // With duplicate names the lowest index wins.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::read(assets::Reader& reader) {
    states.clear();
    transitions.clear();
    reader.objectList("states", [this](assets::Reader& sr) {
        AnimatorState& s = states.emplace_back();
        sr.required("name", s.name);
        sr.ref("clip", s.clip);
        sr.optional("speed", s.speed);
        // A state plays from a tenth of its pace to ten times it; 0 holds its first pose.
        sr.range("speed", s.speed, 0.0, 10.0, "a playback speed");
    });
    // An animator starts in the first state, so an empty list is reported.
    if (states.empty()) reader.fail("states", "at least one state");
    reader.optionalObjectList("transitions", [this](assets::Reader& tr) {
        AnimatorTransition& t = transitions.emplace_back();
        std::string from = "Any", to;
        tr.optional("from", from);
        tr.required("to", to);
        // Both "Any" and an unknown name give -1 here; the check on `from` below tells them apart,
        // so a misspelt name is not taken for "any state".
        t.from = from == "Any" ? -1 : stateIndex(from);
        t.to = stateIndex(to);
        if (from != "Any" && t.from < 0) tr.fail("from", "\"Any\" or the name of a state", "'" + from + "'");
        if (t.to < 0) tr.fail("to", "the name of a state", "'" + to + "'");
        tr.optional("fade", t.fade);
        // Written as a negated range so that NaN, which fails both comparisons, is reported too.
        if (!(t.fade >= 0.0f && t.fade <= 10.0f)) tr.fail("fade", "seconds from 0 to 10");
        tr.optional("atEnd", t.atEnd);
        tr.optionalObjectList("conditions", [&t](assets::Reader& cr) {
            AnimatorCondition& c = t.conditions.emplace_back();
            cr.required("parameter", c.parameter);
            cr.requiredEnum("mode", c.mode,
                            {"If", "IfNot", "Equals", "NotEqual", "Greater", "Less", "Trigger"});
            cr.optional("threshold", c.threshold);
            cr.range("threshold", c.threshold, -1000000.0, 1000000.0);
        });
    });
}

}  // namespace engine
