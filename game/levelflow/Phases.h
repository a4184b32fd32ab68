#pragma once
// The work phases of a level, in the order a level runs them, and the conversion from the names
// that content uses for them.

#include <cstdint>
#include <string>
#include <string_view>

namespace thimble {

// The one list of the phases, in the order a level runs them, each entry X(member, value): the enum,
// kPhasesCount and the names content writes are all made from it. The values are written out so
// that moving an entry cannot renumber the members unnoticed: they must count up from 0 in the
// list's order (checked below). End stays last: the level ends when it ends. Saves and content name
// the phases, never their values.
#define THIMBLE_PHASES(X) \
    X(Intro, 0)           \
    X(Order, 1)           \
    X(IntroSewing_1, 2)   \
    X(Sewing_1, 3)        \
    X(IntroSewing_2, 4)   \
    X(Sewing_2, 5)        \
    X(IntroSewing_3, 6)   \
    X(Sewing_3, 7)        \
    X(IntroSewing_4, 8)   \
    X(Sewing_4, 9)        \
    X(IntroSewing_5, 10)  \
    X(Sewing_5, 11)       \
    X(IntroSewing_6, 12)  \
    X(Sewing_6, 13)       \
    X(Cleaning, 14)       \
    X(StainRemoval, 15)   \
    X(Ironing, 16)        \
    X(Patterns, 17)       \
    X(Decorate, 18)       \
    X(End, 19)

enum class Phases : int32_t {
#define THIMBLE_PHASE_MEMBER(member, value) member = value,
    THIMBLE_PHASES(THIMBLE_PHASE_MEMBER)
#undef THIMBLE_PHASE_MEMBER
};

namespace detail {
#define THIMBLE_PHASE_ONE(member, value) +1
inline constexpr int kListedPhases = 0 THIMBLE_PHASES(THIMBLE_PHASE_ONE);
#undef THIMBLE_PHASE_ONE
// The members' values count up from 0 in the list's order, so that a value is a position.
constexpr bool valuesArePositions() {
    int next = 0;
#define THIMBLE_PHASE_CHECK(member, value) \
    if (static_cast<int>(Phases::member) != next++) return false;
    THIMBLE_PHASES(THIMBLE_PHASE_CHECK)
#undef THIMBLE_PHASE_CHECK
    return true;
}
}  // namespace detail

/// Number of members; End is kPhasesCount - 1.
inline constexpr int kPhasesCount = detail::kListedPhases;
static_assert(detail::valuesArePositions(), "THIMBLE_PHASES: the values must be 0, 1, 2, ... in list order");
static_assert(static_cast<int>(Phases::End) == kPhasesCount - 1, "THIMBLE_PHASES: End must be the last");

/// The member's name as content writes it ("Sewing_3"); "Phases(42)" for a value outside the enum.
std::string PhasesName(Phases phase);
inline std::string ToString(Phases phase) {
    return PhasesName(phase);
}

namespace TorvelUtils {

/// The member named exactly `s` (letter case included). Throws std::invalid_argument naming the
/// text when no member has that name.
Phases ToPhase(std::string_view s);

}  // namespace TorvelUtils

}  // namespace thimble
