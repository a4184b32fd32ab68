/*
 * Reads a playbook, the steps to perform in each phase of a level together with steps for after
 * the level and visits before the start, and refuses values out of range as it goes. read() fills
 * the lists, with readSteps() doing the common work for all three, and find() then looks up a
 * phase by name. checkTargets() is a separate, later check, because it compares the phases'
 * targets with the objects of scenes that must already be loaded.
 */
#include "content/autoplay/Playbook.h"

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

constexpr float kMaxReactionSeconds = 10.0f;

// Appends to `steps` and does not clear it, so the caller has to hand in an empty list when
// reading anew.
void readSteps(engine::assets::Reader& r, const char* field, std::vector<PlaybookStep>& steps) {
    r.optionalObjectList(field, [&steps](engine::assets::Reader& sr) {
        PlaybookStep& s = steps.emplace_back();
        sr.requiredEnum("action", s.action, {"Tap", "Hold", "Drag", "TapIfShown", "VisitShop", "TapOrderedColor"});
        sr.required("target", s.target);
        // Path, seconds and until describe a stroke; for the other actions they are not read and
        // keep their defaults.
        if (s.action != PlaybookStep::Action::Drag) return;
        sr.required("path", s.path);
        if (s.path.empty()) sr.fail("path", "at least one point for the finger to move to", "[]");
        sr.optional("seconds", s.seconds);
        // Written as "not inside the range" so that NaN, which fails both comparisons, is refused
        // too.
        if (!(s.seconds >= 0.05f && s.seconds <= 30.0f))
            sr.fail("seconds", "seconds a stroke takes, from 0.05 to 30", std::to_string(s.seconds));
        sr.optional("until", s.until);
        if (!(s.until > 0.0f && s.until <= 1.0f))
            sr.fail("until", "a progress above 0 and at most 1", std::to_string(s.until));
    });
}

}  // namespace

// The first entry wins if a phase is listed twice. The pointer leads into `phases`, so it is no
// longer valid after another read().
const PlaybookPhase* Playbook::find(const std::string& phaseName) const {
    for (const PlaybookPhase& p : phases)
        if (p.phase == phaseName) return &p;
    return nullptr;
}

void Playbook::read(engine::assets::Reader& r) {
    r.optional("reactionSeconds", reactionSeconds);
    // A person reacts within a second or two; minutes would run a level into its time limit.
    if (!(reactionSeconds >= 0.0f && reactionSeconds <= kMaxReactionSeconds)) {
        // %g drops trailing zeros: 12.5 is reported as "12.5", where std::to_string would give
        // "12.500000".
        char got[32];
        std::snprintf(got, sizeof got, "%g", static_cast<double>(reactionSeconds));
        r.fail("reactionSeconds",
               "a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxReactionSeconds)), got);
    }
    // Reading into the same object again replaces its contents instead of adding to them.
    phases.clear();
    afterLevel.clear();
    beforeStart.clear();
    readSteps(r, "afterLevel", afterLevel);
    r.optionalObjectList("beforeStart", [this](engine::assets::Reader& vr) {
        PlaybookVisit& v = beforeStart.emplace_back();
        vr.optional("everyLevels", v.everyLevels);
        if (v.everyLevels < 1)
            vr.fail("everyLevels", "a whole number of levels, 1 or more", std::to_string(v.everyLevels));
        readSteps(vr, "steps", v.steps);
    });
    r.objectList("phases", [this](engine::assets::Reader& pr) {
        PlaybookPhase& p = phases.emplace_back();
        pr.required("phase", p.phase);
        // The conversion is made only for the exception it throws on an unknown name; its result
        // is dropped and the name is kept. Catching it here lets the error point at this field.
        try {
            TorvelUtils::ToPhase(p.phase);
        } catch (const std::invalid_argument&) {
            pr.fail("phase", "the name of a phase such as \"Sewing_1\"", p.phase);
        }
        readSteps(pr, "steps", p.steps);
    });
    if (phases.empty()) r.fail("phases", "a list of at least one phase to play", "an empty list");
}

// Throws at the first step in `phases` that does not fit. The tap actions need a target with a
// RectTransform, the others one with a collider.
void Playbook::checkTargets(engine::SceneManager& scenes) const {
    auto named = [&scenes](const std::string& name) -> engine::GameObject* {
        // The active scene is searched first, so its object wins over one of the same name in the
        // persistent scene.
        for (engine::Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()})
            for (const auto& object : scene->objects())
                if (object->name == name) return object.get();
        return nullptr;
    };
    for (size_t i = 0; i < phases.size(); ++i) {
        for (size_t j = 0; j < phases[i].steps.size(); ++j) {
            const PlaybookStep& step = phases[i].steps[j];
            const bool tap = step.action == PlaybookStep::Action::Tap ||
                             step.action == PlaybookStep::Action::TapIfShown ||
                             step.action == PlaybookStep::Action::TapOrderedColor;
            const char* expected = tap ? "the name of an interface element of the level"
                                       : "the name of an object of the level with a collider";
            const engine::GameObject* target = named(step.target);
            const bool fits = target && (tap ? target->getComponent<engine::ui::RectTransform>() != nullptr
                                             : target->getComponent<engine::Collider>() != nullptr);
            if (fits) continue;
            // Indices count from 0: the first step of the third phase is
            // "phases[2].steps[0].target".
            const std::string field =
                "phases[" + std::to_string(i) + "].steps[" + std::to_string(j) + "].target";
            throw engine::assets::AssetError(
                path() + ".json", field, expected,
                "'" + step.target + "'" + (target ? "" : ", which names no object"));
        }
    }
}

}  // namespace thimble
