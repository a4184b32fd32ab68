#pragma once
// The work phases of a level, in the order a level runs them, and the conversion from the names
// that content uses for them.

#include <cstdint>
#include <string>
#include <string_view>

namespace thimble {

enum class Phases : int32_t {
    Intro = 0,
    Order = 1,
    IntroSewing_1 = 2,
    Sewing_1 = 3,
    IntroSewing_2 = 4,
    Sewing_2 = 5,
    IntroSewing_3 = 6,
    Sewing_3 = 7,
    IntroSewing_4 = 8,
    Sewing_4 = 9,
    IntroSewing_5 = 10,
    Sewing_5 = 11,
    IntroSewing_6 = 12,
    Sewing_6 = 13,
    Cleaning = 14,
    StainRemoval = 15,
    Ironing = 16,
    Patterns = 17,
    Decorate = 18,
    // The last member: the level ends when it ends, so nothing may follow it.
    End = 19,
};

/// Number of members; End is kPhasesCount - 1.
inline constexpr int kPhasesCount = 20;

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
