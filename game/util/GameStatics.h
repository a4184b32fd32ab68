#pragma once
// The game's static state in one place. Static events outlive scenes (and, in the tests, the
// runtime), so a listener left behind would be called in the next run. Each of the game's static
// events is a StaticEvent, which joins the list below as it is constructed; Reset() clears every
// one that joined, with the few other statics, so no new event can be forgotten.

#include <cstddef>
#include <functional>

#include "engine/core/Event.h"

namespace thimble {

struct GameStatics {
    /// Back to how a launch starts: every static event without listeners, the touch guard off, no
    /// chest rewards drawn.
    static void Reset();
    /// Only the static events.
    static void ClearEvents();
    /// How many static events have joined.
    static size_t EventCount();
    /// Adds one event's way of clearing itself (StaticEvent calls it).
    static void Join(std::function<void()> clear);

    GameStatics() = delete;
};

/// The type of every static event of the game: an engine event that joins GameStatics.
template <class... Args>
class StaticEvent : public engine::Event<Args...> {
public:
    StaticEvent() {
        GameStatics::Join([this] { this->clear(); });
    }
};

}  // namespace thimble
