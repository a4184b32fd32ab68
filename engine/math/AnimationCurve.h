#pragma once
// A curve of keyed values over time (seconds or any 0..n parameter), as authored for scale pops,
// blends and eases. Between two keys it is a cubic Hermite segment built from the keys' tangents.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slopes (value per unit of time) arriving at and leaving the key; an infinite out tangent of a
    /// key, or in tangent of the next, makes that segment a step that holds the first value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Value at time. Before the first key the first value, after the last key the last value;
    /// an empty curve gives 0.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void addKey(const Keyframe& key);
    int length() const { return static_cast<int>(keys_.size()); }

    /// A flat curve of value from timeStart to timeEnd.
    static AnimationCurve constant(float timeStart, float timeEnd, float value);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
