/*
 * Fills a clip from an asset reader and evaluates a single track at a given time. The checks made
 * while reading matter later: sampling searches the key times as a sorted list and uses one index
 * for both times and values.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

#include "engine/assets/Reader.h"

namespace engine {

Vec3 TransformTrack::sample(float time) const {
    if (times.empty() || values.empty()) return Vec3(0.0f);
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values[std::min(times.size(), values.size()) - 1];
    // Finds the first key strictly after time; the early returns above keep both neighbours in
    // range. With times 0, 1, 1, 2 and time 1, a is the second key at 1, so equal times make a
    // jump.
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    const size_t b = static_cast<size_t>(next - times.begin());
    const size_t a = b - 1;
    const float span = times[b] - times[a];
    float f = span > 0.0f ? (time - times[a]) / span : 1.0f;
    // Flattens the slope at both keys: 0.25 becomes 0.15625, while 0.5 stays 0.5.
    f = f * f * (3.0f - 2.0f * f);
    return values[a] + (values[b] - values[a]) * f;
}

void AnimationClip::read(assets::Reader& reader) {
    reader.optional("length", length);
    // Negating the accepted range also catches NaN, which fails every comparison.
    if (!(length > 0.0f && length <= 600.0f)) reader.fail("length", "seconds above 0 and at most 600");
    reader.optional("loop", loop);
    // Reading into the same clip again replaces its tracks instead of appending.
    tracks.clear();
    reader.optionalObjectList("tracks", [this](assets::Reader& tr) {
        TransformTrack& t = tracks.emplace_back();
        tr.optional("path", t.path);
        tr.requiredEnum("property", t.property, {"position", "rotation", "scale"});
        tr.required("times", t.times);
        tr.required("values", t.values);
        if (t.times.empty()) tr.fail("times", "at least one key time");
        for (const float time : t.times) tr.range("times", time, 0.0, 600.0, "key times in seconds");
        // Positions in world units, angles in degrees, scales: none of them is ever this large.
        for (const Vec3& v : t.values)
            for (const float c : {v.x, v.y, v.z}) tr.range("values", c, -10000.0, 10000.0, "each number");
        if (t.values.size() != t.times.size())
            tr.fail("values", "one value for each of the " + std::to_string(t.times.size()) + " key times",
                    std::to_string(t.values.size()) + " values");
        for (size_t i = 1; i < t.times.size(); ++i)
            if (!(t.times[i] >= t.times[i - 1])) tr.fail("times", "key times in ascending order");
    });
}

}  // namespace engine
