/*
 * Waits for a phase's completion amount to count as full and then, if the phase shows its bar,
 * plays a sound, starts a scale pulse on the bar and launches a burst of stars. The listener sets
 * a flag that the next OnInitPhase clears, so further full amounts in the same phase do nothing.
 * From there onLateUpdate advances the pulse and the burst, and placeBurst turns a progress from 0
 * to 1 into positions, scale and alpha.
 */
#include "game/ui/FullBarCelebration.h"

#include <cmath>

#include "engine/platform/platform.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/PhaseInfo.h"

namespace thimble {

namespace {

bool barShown() {
    const GameManager* gm = GameManager::instance();
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    const PhaseInfo* info = pc ? pc->phaseInfo() : nullptr;
    return info && info->barVisible;
}

}  // namespace

void FullBarCelebration::onCreate() {
    captureRest();
}

void FullBarCelebration::captureRest() {
    burstRest_.clear();
    // An empty entry still gets a zero placeholder, so that index i means the same star in burst
    // and burstRest_.
    for (const auto& star : burst)
        burstRest_.push_back(star ? engine::ui::RectTransform::of(star->gameObject()).anchoredPosition
                                  : engine::Vec2(0.0f));
}

void FullBarCelebration::onEnable() {
    PhaseController::OnChangeCompleted.add(this, &FullBarCelebration::OnChangeCompleted);
    GameManager::OnInitPhase.add(this, &FullBarCelebration::OnInitPhase);
}

void FullBarCelebration::onDisable() {
    PhaseController::OnChangeCompleted.remove(this, &FullBarCelebration::OnChangeCompleted);
    GameManager::OnInitPhase.remove(this, &FullBarCelebration::OnInitPhase);
    if (bar) pulse_.stop(bar->transform());
    // Zeroing the time stops onLateUpdate from moving the stars, and progress 1 hides them, so a
    // burst cut short does not reappear half flown.
    burstLeft_ = 0.0f;
    placeBurst(1.0f);
}

void FullBarCelebration::OnInitPhase(Phases) {
    celebrated_ = false;
}

void FullBarCelebration::OnChangeCompleted(float amount) {
    // The flag is set only past all three tests, so a full amount that arrives while the bar
    // counts as hidden does not use up the phase's celebration.
    if (celebrated_ || amount < kFullAt || !barShown()) return;
    celebrated_ = true;
    Celebrate();
}

void FullBarCelebration::Celebrate() {
    ++celebrations_;
    // Positions are taken again only if the number of stars has changed; otherwise a burst started
    // during another would take mid-flight positions as rest.
    if (burstRest_.size() != burst.size()) captureRest();
    engine::platform::audio().playOneShot(kClip);
    pulse_.start();
    burstLeft_ = kBurstSeconds;
    placeBurst(0.0f);
}

void FullBarCelebration::placeBurst(float progress) {
    const size_t n = burst.size();
    for (size_t i = 0; i < n && i < burstRest_.size(); ++i) {
        engine::ui::Image* star = burst[i].get();
        if (!star) continue;
        if (progress >= 1.0f) {
            star->gameObject().setActive(false);
            continue;
        }
        star->gameObject().setActive(true);
        // Fanned out round the bar's end, fast at first and slowing, fading as they go.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // Quadratic ease-out: at progress 0.5 it gives 1 - 0.25 = 0.75, so a star is already 90 of
        // its 120 units out.
        const float out = 1.0f - (1.0f - progress) * (1.0f - progress);
        engine::ui::RectTransform::of(star->gameObject()).anchoredPosition =
            burstRest_[i] + engine::Vec2(std::cos(angle), std::sin(angle)) * (kBurstReach * out);
        star->transform().setLocalScale(engine::Vec3(1.0f - 0.5f * progress));
        star->color.a = 1.0f - progress;
    }
}

void FullBarCelebration::onLateUpdate() {
    const float dt = engine::time().deltaTime;
    if (bar) pulse_.step(bar->transform(), dt);
    if (burstLeft_ <= 0.0f) return;
    burstLeft_ -= dt;
    // Time left becomes progress: 0.35 s of 0.7 gives 0.5. Running out passes exactly 1, the value
    // on which placeBurst hides the stars.
    placeBurst(burstLeft_ <= 0.0f ? 1.0f : 1.0f - burstLeft_ / kBurstSeconds);
}

}  // namespace thimble
