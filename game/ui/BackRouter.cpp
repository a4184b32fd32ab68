#include "game/ui/BackRouter.h"

#include "engine/input/Input.h"

namespace thimble {

const BackRouter::Screen* BackRouter::front() const {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (it->root && it->root->activeInHierarchy()) return &*it;
    return nullptr;
}

bool BackRouter::back() {
    const Screen* screen = front();
    if (!screen) return false;
    engine::ui::Button* close = screen->close.get();
    // A control that a tap would not reach does not close the screen on Back either.
    if (!close || !close->gameObject().activeInHierarchy() || !close->isInteractable()) return false;
    close->onClick.raise();
    return true;
}

void BackRouter::onUpdate() {
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (in && in->backPressed()) back();
}

}  // namespace thimble
