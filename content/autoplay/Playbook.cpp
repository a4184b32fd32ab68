#include "content/autoplay/Playbook.h"

#include "engine/assets/Reader.h"
#include "game/levelflow/Phases.h"

namespace thimble {

const PlaybookPhase* Playbook::find(const std::string& phaseName) const {
    for (const PlaybookPhase& p : phases)
        if (p.phase == phaseName) return &p;
    return nullptr;
}

void Playbook::read(engine::assets::Reader& r) {
    r.optional("reactionSeconds", reactionSeconds);
    phases.clear();
    r.objectList("phases", [this](engine::assets::Reader& pr) {
        PlaybookPhase& p = phases.emplace_back();
        pr.required("phase", p.phase);
        try {
            TorvelUtils::ToPhase(p.phase);
        } catch (const std::invalid_argument&) {
            pr.fail("phase", "the name of a phase such as \"Sewing_1\"", p.phase);
        }
        pr.objectList("steps", [&p](engine::assets::Reader& sr) {
            PlaybookStep& s = p.steps.emplace_back();
            sr.requiredEnum("action", s.action, {"Tap", "Hold", "Drag"});
            sr.required("target", s.target);
            if (s.action != PlaybookStep::Action::Drag) return;
            sr.required("path", s.path);
            if (s.path.empty()) sr.fail("path", "at least one point for the finger to move to", "[]");
            sr.optional("seconds", s.seconds);
            if (!(s.seconds >= 0.05f && s.seconds <= 30.0f))
                sr.fail("seconds", "seconds a stroke takes, from 0.05 to 30", std::to_string(s.seconds));
            sr.optional("until", s.until);
            if (!(s.until > 0.0f && s.until <= 1.0f))
                sr.fail("until", "a progress above 0 and at most 1", std::to_string(s.until));
        });
    });
}

}  // namespace thimble
