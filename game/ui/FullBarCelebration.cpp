#include "game/ui/FullBarCelebration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/PhaseInfo.h"

namespace thimble {

namespace {

/// A number in [0, 1) for one star of one celebration: the same in every run, different for each
/// star and each time, and never taken from the game's random sequence, which lays out the stations.
float scatter(int celebration, size_t star, uint32_t salt) {
    uint32_t x = static_cast<uint32_t>(celebration) * 0x9E3779B9u ^
                 static_cast<uint32_t>(star) * 0x85EBCA6Bu ^ salt * 0xC2B2AE35u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / 16777216.0f;
}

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
    if (burstRest_.size() != burst.size()) captureRest();
    engine::platform::audio().playOneShot(kClip);
    pulse_.start();
    // Each star its own way out: the directions spread round the bar's end but each turned off its
    // even share, and each its own reach, size, spin and a moment's delay, so that no two bursts
    // and no two stars look alike and they never stand in a ring or a grid.
    const size_t n = burst.size();
    flights_.assign(n, Flight{});
    const float turn = scatter(celebrations_, n, 1) * 6.2831853f;
    for (size_t i = 0; i < n; ++i) {
        Flight& f = flights_[i];
        const float share = (static_cast<float>(i) + 0.5f + (scatter(celebrations_, i, 2) - 0.5f) * 0.8f) /
                            static_cast<float>(n);
        f.angle = turn + 6.2831853f * share;
        f.reach = kBurstReach * (0.5f + 0.5f * scatter(celebrations_, i, 3));
        f.size = 0.6f + 0.55f * scatter(celebrations_, i, 4);
        f.spin = (scatter(celebrations_, i, 5) - 0.5f) * 360.0f;
        f.delay = 0.15f * scatter(celebrations_, i, 6);
    }
    burstLeft_ = kBurstSeconds;
    placeBurst(0.0f);
}

void FullBarCelebration::placeBurst(float progress) {
    const size_t n = burst.size();
    for (size_t i = 0; i < n && i < burstRest_.size(); ++i) {
        engine::ui::Image* star = burst[i].get();
        if (!star) continue;
        if (progress >= 1.0f || i >= flights_.size()) {
            star->gameObject().setActive(false);
            continue;
        }
        star->gameObject().setActive(true);
        // Out from the bar's end, fast at first and slowing, turning and fading as it goes.
        const Flight& f = flights_[i];
        const float p = std::clamp((progress - f.delay) / (1.0f - f.delay), 0.0f, 1.0f);
        const float out = 1.0f - (1.0f - p) * (1.0f - p);
        engine::ui::RectTransform::of(star->gameObject()).anchoredPosition =
            burstRest_[i] + engine::Vec2(std::cos(f.angle), std::sin(f.angle)) * (f.reach * out);
        star->transform().setLocalScale(engine::Vec3(f.size * (1.0f - 0.5f * p)));
        star->transform().setLocalRotation(engine::euler(0.0f, 0.0f, f.spin * p));
        star->color.a = 1.0f - p;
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
