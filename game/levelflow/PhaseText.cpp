/*
 * Turns the exception that ToPhase throws for an unknown name into an empty optional and a log
 * line; nothing is remembered between calls, so each call with a bad text logs again.
 */
#include "game/levelflow/PhaseText.h"

#include <stdexcept>
#include <string>

#include "engine/core/core.h"

namespace thimble {

std::optional<Phases> PhaseOfText(std::string_view text, const engine::Component& owner,
                                  std::string_view field) {
    try {
        return TorvelUtils::ToPhase(text);
    } catch (const std::invalid_argument&) {
        engine::log().error("levelflow: " + std::string(field) + " on object \"" + owner.gameObject().name +
                            "\" is \"" + std::string(text) + "\", which names no phase; it is ignored");
        return std::nullopt;
    }
}

}  // namespace thimble
