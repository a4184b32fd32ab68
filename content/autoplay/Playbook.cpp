#include "content/autoplay/Playbook.h"

#include "engine/assets/Reader.h"
#include "game/levelflow/Phases.h"

namespace thimble {

const PlaybookPhase* Playbook::find(const std::string& phaseName) const {
    for (const PlaybookPhase& p : phases)
        if (p.phase == phaseName) return &p;
    return nullptr;
}

namespace {

void readSteps(engine::assets::Reader& r, const char* field, std::vector<PlaybookStep>& steps) {
    r.optionalObjectList(field, [&steps](engine::assets::Reader& sr) {
        PlaybookStep& s = steps.emplace_back();
        sr.requiredEnum("action", s.action, {"Tap", "Hold", "TapIfShown"});
        sr.required("target", s.target);
    });
}

}  // namespace

void Playbook::read(engine::assets::Reader& r) {
    r.optional("reactionSeconds", reactionSeconds);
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
        try {
            TorvelUtils::ToPhase(p.phase);
        } catch (const std::invalid_argument&) {
            pr.fail("phase", "the name of a phase such as \"Sewing_1\"", p.phase);
        }
        readSteps(pr, "steps", p.steps);
    });
}

}  // namespace thimble
