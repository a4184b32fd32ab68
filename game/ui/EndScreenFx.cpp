/*
 * Plays the end screen's reward show once the panel has settled its level. Enabling hides the
 * coins, pops in the stars and the reward row, then starts a task that sends the coins one by one
 * to the landing spot. Each landing raises the counter from the balance before the payout towards
 * the balance after it. The wallet is only read here, since the panel has already paid.
 */
#include "game/ui/EndScreenFx.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/tween/tween.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ResourcesManager.h"
#include "game/ui/EndGamePanel.h"

namespace thimble {

using namespace engine;

namespace {

constexpr float kFlightSeconds = 0.55f;
constexpr float kStagger = 0.07f;
constexpr float kArc = 70.0f;

// Overshoots a little and settles: a pop.
const AnimationCurve& popCurve() {
    static const AnimationCurve curve(
        {{0.0f, 0.0f, 0.0f, 3.2f}, {0.65f, 1.18f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    return curve;
}

}  // namespace

void EndScreenFx::onEnable() {
    // Done on each enable, ahead of the guard below, so a coin left active by an interrupted
    // flight does not stay on screen.
    for (const Ref<ui::Image>& coin : coins)
        if (coin) coin->gameObject().setActive(false);
    // The show plays for the settlement, not each time the screen comes back from a screen over it.
    if (shown_ || !panel || !panel->settled()) return;
    shown_ = true;
    // Stars start at 0.1 s, 0.22 s, 0.34 s and so on; a missing star takes no slot.
    float delay = 0.1f;
    for (const Ref<GameObject>& star : stars) {
        if (!star) continue;
        popIn(*star, delay);
        delay += 0.12f;
    }
    if (rewardRow) popIn(*rewardRow, 0.1f);
    Fly(panel->reward());
}

void EndScreenFx::popIn(GameObject& object, float delay) {
    Transform* t = &object.transform();
    t->setLocalScale(Vec3(0.0f));
    // A delay, then the pop, as one tween of a 0..1 progress.
    const float total = delay + 0.35f;
    tween::to([] { return 0.0f; },
              [t, delay, total](float p) {
                  // Zero until the delay has passed, then 0 to 1 over the last 0.35 s. With a
                  // delay of 0.1 the total is 0.45, so p = 0.5 gives (0.225 - 0.1) / 0.35, about
                  // 0.36.
                  const float s = std::max(0.0f, p * total - delay) / (total - delay);
                  t->setLocalScale(Vec3(popCurve().evaluate(std::min(s, 1.0f))));
              },
              1.0f, total, &object);
}

Vec2 EndScreenFx::landingFrom(const ui::RectTransform& coin) const {
    if (!landing) return Vec2(0.0f);
    const ui::Rect target = ui::RectTransform::of(*landing).screenRect();
    // An offset from the coin's present place, so Flight puts the coin at its start before asking.
    // Zero, when there is no landing or no conversion, leaves the coin where it starts.
    return coin.screenPointToLocal(target.center()).value_or(Vec2(0.0f));
}

void EndScreenFx::Fly(int amount) {
    if (amount <= 0 || coins.empty()) return;
    startTask(Flight(amount));
}

Task EndScreenFx::Flight(int amount) {
    // Shared with the coins' tweens, which may outlive this task (the screen hidden mid-flight).
    struct State {
        int landed = 0;
        int count = 0;
        int end = 0;
        int amount = 0;
    };
    auto state = std::make_shared<State>();
    state->count = static_cast<int>(coins.size());
    // The balance already includes the reward: with 500 now and 100 paid, the counter restarts
    // from 400.
    state->end = ResourcesManager::coins();
    state->amount = amount;
    if (counter) counter->text = std::to_string(state->end - amount);
    co_await seconds(0.6f);
    const Ref<ui::Text> label = counter;
    const Ref<GameObject> pill = counterPill;
    for (const Ref<ui::Image>& image : coins) {
        ui::Image* coin = image.get();
        if (!coin) {
            // A missing coin counts as landed, otherwise the total could not reach count and the
            // final balance would not be shown.
            ++state->landed;
            continue;
        }
        GameObject* o = &coin->gameObject();
        o->setActive(true);
        ui::RectTransform* rt = &ui::RectTransform::of(*o);
        const Vec2 a = from;
        rt->anchoredPosition = a;
        const Vec2 b = a + landingFrom(*rt);
        tween::to([] { return 0.0f; },
                  [rt, a, b](float e) {
                      const Vec2 dir = b - a;
                      const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
                      // Unit vector at right angles to the path; the length check avoids dividing
                      // by zero when start and landing coincide. The sine makes the sideways shift
                      // 0 at both ends and kArc halfway.
                      const Vec2 side = len > 0.0f ? Vec2(-dir.y / len, dir.x / len) : Vec2(0.0f);
                      rt->anchoredPosition = a + dir * e + side * (std::sin(e * 3.14159265f) * kArc);
                  },
                  1.0f, kFlightSeconds, o)
            .setEase(tween::Ease::InOutSine)
            .onComplete([state, o, label, pill] {
                o->setActive(false);
                ++state->landed;
                // Multiplying before dividing keeps the integer share: 100 coins over 5 images
                // from 400 show 440 after two landings. The last landing writes the end balance
                // itself, so rounding leaves no remainder.
                const int shown =
                    state->landed >= state->count
                        ? state->end
                        : state->end - state->amount + state->amount * state->landed / state->count;
                if (label) label->text = std::to_string(shown);
                if (pill) {
                    pill->transform().setLocalScale(Vec3(1.15f));
                    tween::scale(pill->transform(), Vec3(1.0f), 0.12f);
                }
            });
        // Shorter than a flight, so several coins are in the air together.
        co_await seconds(kStagger);
    }
}

}  // namespace thimble
