#pragma once
// A small authored animation: keys of local position, rotation (Euler degrees) or scale on named
// child transforms, looped or played once. Kept as a data asset (Animations/<Name>.json):
//   { "length": 2.4, "loop": true,
//     "tracks": [ { "path": "Figure/Head", "property": "rotation",
//                   "times": [0, 1.2, 2.4], "values": [[0, 0, 0], [0, 0, 6], [0, 0, 0]] } ] }
// Between two keys a value eases in and out (no overshoot), so a few keys make a soft motion.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"

namespace engine {

struct TransformTrack {
    enum class Property { Position, Rotation, Scale };
    /// Names of objects from the animator's object down, joined by '/'; empty for that object itself.
    std::string path;
    Property property = Property::Position;
    /// Seconds, ascending; one value a time.
    std::vector<float> times;
    std::vector<Vec3> values;

    /// The value at `time`: the first key's before it, the last key's after it.
    Vec3 sample(float time) const;
};

class AnimationClip : public assets::Asset {
public:
    /// Seconds one play takes.
    float length = 1.0f;
    /// Starts again at the end; otherwise it holds its last pose.
    bool loop = true;
    std::vector<TransformTrack> tracks;

    void read(assets::Reader& reader) override;
};

}  // namespace engine
