/*
 * Reads the steps that play a level from an asset and checks them against the loaded scenes.
 * read() fills the steps for each phase, after the level and before a start; they all go through
 * readSteps, which leaves the fields of the styling gestures to readStylingFields. Numbers and
 * names of phases are checked while reading. Whether a target exists can be told only once the
 * scenes are there, so checkTargets is a separate call, and it covers the steps of the phases
 * only.
 */
#include "game/levelflow/Playbook.h"

#include <cstdio>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Reader.h"
#include "engine/core/core.h"
#include "engine/physics/physics.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/Phases.h"

namespace thimble {

namespace {

// Bounds each coordinate of a path point in both directions, for drags and decoration drops alike.
constexpr double kMostReach = 1000.0;

constexpr float kMaxReactionSeconds = 10.0f;

// The fields of the styling stations' gestures (lists, the hold window, decorations, sliders).
void readStylingFields(engine::assets::Reader& sr, PlaybookStep& s) {
    using Action = PlaybookStep::Action;
    switch (s.action) {
        case Action::TapListItem:
            sr.optional("index", s.index);
            sr.range("index", s.index, 0, 1000, "which shown item of the list");
            break;
        case Action::HoldUntilWindow:
            sr.required("bar", s.bar);
            sr.required("window", s.window);
            break;
        case Action::TapDecoration:
            sr.optional("pick", s.pick);
            // Tested whether or not the file gives the field, so the step's default has to be one
            // of the two words as well.
            if (s.pick != "ordered" && s.pick != "other") sr.fail("pick", "\"ordered\" or \"other\"", s.pick);
            break;
        case Action::DragDecoration:
            sr.optional("path", s.path);
            if (s.path.size() > 1)
                sr.fail("path", "at most one offset from the target to drop at", "more points");
            // The range and the clash with a path are tested only when the file gives a spot, so a
            // step with just a path, or with neither, passes.
            if (sr.optional("spot", s.spot)) {
                sr.range("spot", s.spot, 0, 100, "which of the garment's roomiest spots");
                if (!s.path.empty()) sr.fail("spot", "either a spot or a path, not both", "both");
            }
            for (const engine::Vec3& p : s.path)
                for (const float c : {p.x, p.y, p.z})
                    sr.range("path", c, -kMostReach, kMostReach, "each number");
            sr.optional("seconds", s.seconds);
            // Written as a negated in-range test so that NaN is refused too: both comparisons are
            // false for it, while testing for below 0.05 or above 30 would let it through. The
            // other float limits here have the same form.
            if (!(s.seconds >= 0.05f && s.seconds <= 30.0f))
                sr.fail("seconds", "seconds the drag takes, from 0.05 to 30", std::to_string(s.seconds));
            break;
        case Action::DragSlider:
            sr.optional("to", s.to);
            if (!(s.to >= 0.0f && s.to <= 1.0f))
                sr.fail("to", "a place along the slider from 0 to 1", std::to_string(s.to));
            break;
        // Drag reads its fields in readSteps after this returns; the remaining actions have
        // nothing beyond action and target.
        default:
            break;
    }
}

void readSteps(engine::assets::Reader& r, const char* field, std::vector<PlaybookStep>& steps) {
    r.optionalObjectList(field, [&steps](engine::assets::Reader& sr) {
        // The reference holds for the whole callback because nothing else is appended to steps
        // until the next entry.
        PlaybookStep& s = steps.emplace_back();
        // Read first, since the action decides which other fields are looked at.
        sr.requiredEnum("action", s.action,
                        {"Tap", "Hold", "Drag", "TapIfShown", "VisitShop", "TapOrderedColor", "TapListItem",
                         "HoldUntilWindow", "TapDecoration", "DragDecoration", "DragSlider"});
        sr.required("target", s.target);
        readStylingFields(sr, s);
        // Only Drag goes on to over, path, seconds and until. DragDecoration has read its own path
        // and seconds by now, under looser rules: its path may be empty.
        if (s.action != PlaybookStep::Action::Drag) return;
        // Either a path written out, or the garment's outline to sweep.
        if (sr.optional("over", s.over)) {
            // An empty over stands for "no garment" below and in checkTargets, so a file may not
            // write one out.
            if (s.over.empty()) sr.fail("over", "the name of the garment double to sweep", "\"\"");
            // Asks for the field rather than for points, so even an empty path beside over is
            // refused.
            if (sr.has("path"))
                sr.fail("path", "either a path or a garment to sweep (\"over\"), not both", "both");
            sr.optional("rowSpacing", s.rowSpacing);
            sr.range("rowSpacing", s.rowSpacing, 0.05, 10.0, "world units between the rows");
        } else {
            sr.required("path", s.path);
        }
        // Catches a path that is present but has no points, which leaves the finger nowhere to go.
        if (s.over.empty() && s.path.empty())
            sr.fail("path", "at least one point for the finger to move to", "[]");
        // Points about the target in world units: the whole scene is a few dozen across.
        for (const engine::Vec3& p : s.path)
            for (const float c : {p.x, p.y, p.z}) sr.range("path", c, -kMostReach, kMostReach, "each number");
        sr.optional("seconds", s.seconds);
        if (!(s.seconds >= 0.05f && s.seconds <= 30.0f))
            sr.fail("seconds", "seconds a stroke takes, from 0.05 to 30", std::to_string(s.seconds));
        sr.optional("until", s.until);
        if (!(s.until > 0.0f && s.until <= 1.0f))
            sr.fail("until", "a progress above 0 and at most 1", std::to_string(s.until));
    });
}

}  // namespace

// Compares names, not members. If two entries name one phase, the first in the list is returned.
// The pointer goes into phases, so it must not be kept across another read().
const PlaybookPhase* Playbook::find(const std::string& phaseName) const {
    for (const PlaybookPhase& p : phases)
        if (p.phase == phaseName) return &p;
    return nullptr;
}

void Playbook::read(engine::assets::Reader& r) {
    r.optional("reactionSeconds", reactionSeconds);
    // A person reacts within a second or two; minutes would run a level into its time limit.
    if (!(reactionSeconds >= 0.0f && reactionSeconds <= kMaxReactionSeconds)) {
        char got[32];
        // Keeps the number short in the message: 12.5 reads "12.5", where std::to_string would
        // give "12.500000".
        std::snprintf(got, sizeof got, "%g", static_cast<double>(reactionSeconds));
        r.fail("reactionSeconds",
               "a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxReactionSeconds)), got);
    }
    // The callbacks below only append, so a second read would otherwise add its steps to those of
    // the first.
    phases.clear();
    afterLevel.clear();
    beforeStart.clear();
    readSteps(r, "afterLevel", afterLevel);
    r.optionalObjectList("beforeStart", [this](engine::assets::Reader& vr) {
        PlaybookVisit& v = beforeStart.emplace_back();
        vr.optional("everyLevels", v.everyLevels);
        vr.range("everyLevels", v.everyLevels, 1, 1000000, "a whole number of levels");
        // This grows v.steps and not beforeStart, so v stays valid.
        readSteps(vr, "steps", v.steps);
    });
    r.objectList("phases", [this](engine::assets::Reader& pr) {
        PlaybookPhase& p = phases.emplace_back();
        pr.required("phase", p.phase);
        try {
            // Only the check matters and the member is dropped; the step list keeps the name as
            // text, which is what find() compares.
            TorvelUtils::ToPhase(p.phase);
        } catch (const std::invalid_argument&) {
            pr.fail("phase", "the name of a phase such as \"Sewing_1\"", p.phase);
        }
        readSteps(pr, "steps", p.steps);
    });
    if (phases.empty()) r.fail("phases", "a list of at least one phase to play", "an empty list");
}

// Throws at the first name that does not fit, so a later one shows up only after that is
// corrected.
void Playbook::checkTargets(engine::SceneManager& scenes) const {
    // The active scene is searched before the persistent one and the first object of that name
    // wins. If two objects share a name, only the first is tested for the component a step needs.
    auto named = [&scenes](const std::string& name) -> engine::GameObject* {
        for (engine::Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()})
            for (const auto& object : scene->objects())
                if (object->name == name) return object.get();
        return nullptr;
    };
    for (size_t i = 0; i < phases.size(); ++i) {
        for (size_t j = 0; j < phases[i].steps.size(); ++j) {
            const PlaybookStep& step = phases[i].steps[j];
            using Action = PlaybookStep::Action;
            // A drop goes onto a collider or onto an interface element; the rest work on one kind.
            const bool either = step.action == Action::DragDecoration;
            // Counts every action but Hold, Drag and DragDecoration, so HoldUntilWindow and
            // DragSlider need an interface element as their target too.
            const bool tap = step.action != Action::Hold && step.action != Action::Drag && !either;
            const char* expected =
                either ? "the name of an object of the level with a collider, or of an interface element"
                : tap  ? "the name of an interface element of the level"
                       : "the name of an object of the level with a collider";
            auto fits = [&](const std::string& name) {
                const engine::GameObject* target = named(name);
                const bool isRect = target && target->getComponent<engine::ui::RectTransform>() != nullptr;
                const bool hasCollider = target && target->getComponent<engine::Collider>() != nullptr;
                // For a Hold both flags are false, which leaves the collider as the requirement.
                return either ? isRect || hasCollider : tap ? isRect : hasCollider;
            };
            // The third step of the first phase gives "phases[0].steps[2].", to which the field's
            // name is added.
            const std::string at = "phases[" + std::to_string(i) + "].steps[" + std::to_string(j) + "].";
            // These three need only name an existing object, whatever its components; one left
            // empty is skipped.
            for (const auto& [field, name] : {std::pair{"bar", &step.bar}, std::pair{"window", &step.window},
                                              std::pair{"over", &step.over}}) {
                if (name->empty() || named(*name)) continue;
                throw engine::assets::AssetError(path() + ".json", at + field,
                                                 std::string(field) == "over"
                                                     ? "the name of an object of the level"
                                                     : "the name of an interface element of the level",
                                                 "'" + *name + "', which names no object");
            }
            if (fits(step.target)) continue;
            // Looked up again only for the wording: an object that exists but lacks the component
            // is named alone, without the remark that it names no object.
            const engine::GameObject* target = named(step.target);
            const std::string field = at + "target";
            throw engine::assets::AssetError(
                path() + ".json", field, expected,
                "'" + step.target + "'" + (target ? "" : ", which names no object"));
        }
    }
}

}  // namespace thimble
