#include "game/util/GameStatics.h"

#include <vector>

#include "game/economy/ChestsManager.h"
#include "game/ui/OverButton.h"

namespace thimble {

namespace {

// Built on first use: the events are defined in headers, and any of them may be constructed
// first.
std::vector<std::function<void()>>& joined() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void GameStatics::Join(std::function<void()> clear) {
    joined().push_back(std::move(clear));
}

size_t GameStatics::EventCount() {
    return joined().size();
}

void GameStatics::ClearEvents() {
    for (const auto& clear : joined()) clear();
}

void GameStatics::Reset() {
    ClearEvents();
    OverButton::setIsOver(false);
    ChestsManager::Clear();
}

}  // namespace thimble
