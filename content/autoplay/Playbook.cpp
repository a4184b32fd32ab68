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
            sr.requiredEnum("action", s.action, {"Tap", "Hold"});
            sr.required("target", s.target);
        });
    });
}

}  // namespace thimble
