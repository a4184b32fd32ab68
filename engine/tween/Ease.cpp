/*
 * Evaluates the easing formulas, with progress clamped first so they start at 0 and end at 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace engine::tween {

float evaluate(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        // Slow at both ends: t = 0.25 gives about 0.146, t = 0.5 gives 0.5.
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    }
    return t;
}

}  // namespace engine::tween
