#include "game/ui/BackRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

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
    // As a tap on it: its press (the button's feel, its click and tick), its release, its click.
    engine::GameObject& o = close->gameObject();
    engine::ui::PointerEventData tap;
    tap.position = tap.pressPosition = engine::ui::RectTransform::of(o).screenRect().center();
    tap.pointerCurrent = tap.pointerPress = &o;
    for (auto* h : o.getComponents<engine::ui::PointerDownHandler>()) h->onPointerDown(tap);
    for (auto* h : o.getComponents<engine::ui::PointerUpHandler>()) h->onPointerUp(tap);
    for (auto* h : o.getComponents<engine::ui::PointerClickHandler>()) h->onPointerClick(tap);
    return true;
}

void BackRouter::onUpdate() {
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (in && in->backPressed()) back();
}

}  // namespace thimble
