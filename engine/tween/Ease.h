#pragma once
// Easing: how a tween's progress (0..1 of its duration) maps onto its value (0..1 of the way).

namespace engine::tween {

enum class Ease { Linear, InSine, OutSine, InOutSine };

/// The eased share of the way at progress t (clamped to 0..1).
float evaluate(Ease ease, float t);

}  // namespace engine::tween
