#pragma once
// What keeps the content from being played, looked for once before the first level loads, so
// that a level that could never end is refused at start instead of left to run out of time.

#include <string>

namespace thimble {

/// One line naming the file (or folder) at fault and why, or empty when every garment's level can
/// be finished: the settings asset loads, the phases load, every garment loads (its shape too),
/// every garment names real phases with "Intro" and "End" and has a seam in its shape for each
/// sewing pass it lists, and the catalogues its phases need are not
/// empty (a colour and a sticker for the order, a sticker to place for Decorate).
std::string ContentProblem();

}  // namespace thimble
