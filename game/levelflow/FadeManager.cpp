/*
 * Darkens and clears a panel by tweening its alpha. Both fades make the panel a pointer target as
 * they start, and only the end of DoUnFade releases it, so input stays blocked between the two.
 */
#include "game/levelflow/FadeManager.h"

#include "engine/tween/tween.h"

namespace thimble {

void FadeManager::onCreate() {
    instanceR.claim(*this);
    panel = getComponent<engine::ui::Image>();
    if (!panel)
        engine::log().error("levelflow: FadeManager on \"" + gameObject().name +
                            "\" has no Image on its object; it cannot fade");
}

void FadeManager::DoFade(OnComplete onComplete) {
    engine::ui::Image* image = panel.get();
    if (!image) {
        if (onComplete) onComplete();  // nothing to show, but whoever waits still goes on
        return;
    }
    image->raycastTarget = true;
    // Starts from clear even if an earlier fade left the panel partly dark.
    image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    engine::tween::fadeAlpha(*image, 1.0f, kFadeSeconds).onComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void FadeManager::DoUnFade(OnComplete onComplete) {
    engine::ui::Image* image = panel.get();
    if (!image) {
        if (onComplete) onComplete();
        return;
    }
    image->raycastTarget = true;
    // The tween outlives this call and the callback may destroy the panel, so a Ref is captured
    // and tested after the callback has run.
    engine::Ref<engine::ui::Image> target = image;
    engine::tween::fadeAlpha(*image, 0.0f, kFadeSeconds)
        .onComplete([target, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (target) target->raycastTarget = false;
        });
}

}  // namespace thimble
