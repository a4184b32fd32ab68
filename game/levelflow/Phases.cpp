/*
 * Converts between phases and their names through one table made from THIMBLE_PHASES, in which a
 * member's value is its index.
 */
#include "game/levelflow/Phases.h"

#include <array>
#include <stdexcept>

namespace thimble {

namespace {

constexpr std::array<std::string_view, kPhasesCount> kNames = {
#define THIMBLE_PHASE_NAME(member, value) #member,
    THIMBLE_PHASES(THIMBLE_PHASE_NAME)
#undef THIMBLE_PHASE_NAME
};

}  // namespace

std::string PhasesName(Phases phase) {
    const auto v = static_cast<int32_t>(phase);
    // With 20 members, a cast value of 20 gives "Phases(20)" here instead of reading past the
    // table.
    if (v < 0 || v >= kPhasesCount) return "Phases(" + std::to_string(v) + ")";
    return std::string(kNames[static_cast<size_t>(v)]);
}

Phases TorvelUtils::ToPhase(std::string_view s) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == s) return static_cast<Phases>(i);
    throw std::invalid_argument("\"" + std::string(s) +
                                "\" names no phase (phase names are written like \"Sewing_3\")");
}

}  // namespace thimble
