#pragma once
// Components bound to one phase hold its name as text (as content writes it); this turns that text
// into the member, for the frame code of those components, without throwing.

#include <optional>
#include <string_view>

#include "game/levelflow/Phases.h"

namespace engine {
class Component;
}

namespace thimble {

/// The member `text` names exactly; nothing when it names none. That content error goes to the
/// log, naming `owner`'s object and `field` (e.g. "ActiveManager.phaseActiveObjects[2].phase").
std::optional<Phases> PhaseOfText(std::string_view text, const engine::Component& owner,
                                  std::string_view field);

}  // namespace thimble
