#include "game/levelflow/PhasePlace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace thimble {

void PhasePlace::onCreate() {
    const engine::ui::RectTransform& r = engine::ui::RectTransform::of(gameObject());
    homeAnchor_ = r.anchorMin;
    homePosition_ = r.anchoredPosition;
    homeSize_ = r.sizeDelta;
}

void PhasePlace::onEnable() {
    onUpdate();
}

// The element may stay shown while the phase changes under it.
void PhasePlace::onUpdate() {
    place(phase.running());
}

// Hidden, it is where it usually is, for whoever lays things out beside it.
void PhasePlace::onDisable() {
    place(false);
}

void PhasePlace::place(bool away) {
    if (away == away_) return;
    away_ = away;
    engine::ui::RectTransform& r = engine::ui::RectTransform::of(gameObject());
    r.anchorMin = r.anchorMax = away ? anchor : homeAnchor_;
    r.anchoredPosition = away ? position : homePosition_;
    r.sizeDelta = away ? size : homeSize_;
}

}  // namespace thimble
