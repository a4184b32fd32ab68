#include "game/levelflow/ViewpointFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/math.h"

namespace thimble {

namespace {
/// Wider than this is no longer a picture of anything: a viewpoint asking for more is misplaced.
constexpr float kWidestDegrees = 120.0f;
/// Nearer than this in front of the viewpoint a point is taken as beside it.
constexpr float kNearest = 1e-3f;
}  // namespace

float ViewpointFraming::heightShare(float band, float aspect) const {
    if (!(aspect > 0.0f) || referenceSize.x <= 0.0f || referenceSize.y <= 0.0f) return 0.0f;
    // Kept whole, the layout scales by the smaller of the two ratios; in its own units the screen
    // is then referenceSize.y tall, or taller when the screen is narrower than the reference.
    const float height = std::max(referenceSize.y, referenceSize.x / aspect);
    return band / height;
}

engine::Vec2 ViewpointFraming::screenInsetShares() {
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (!in || in->screenHeight() <= 0) return engine::Vec2(0.0f);
    const float h = static_cast<float>(in->screenHeight());
    const engine::input::SafeInsets& e = in->safeInsets();
    return {std::clamp(e.top / h, 0.0f, 0.5f), std::clamp(e.bottom / h, 0.0f, 0.5f)};
}

float ViewpointFraming::fittedFieldOfView(float aspect, float topInset, float bottomInset) const {
    const float authored = std::clamp(fieldOfView, 1.0f, kWidestDegrees);
    if (!(aspect > 0.0f)) return authored;
    // Half the picture's height at unit distance: a point at view (x, y, z) falls at
    // 0.5 + 0.5 * (y / z) / half up the picture and 0.5 + 0.5 * (x / z) / (half * aspect) across.
    const float top = 1.0f - std::clamp(topInset, 0.0f, 0.5f) - heightShare(topBand, aspect) - margin;
    const float bottom = std::clamp(bottomInset, 0.0f, 0.5f) + heightShare(bottomBand, aspect) + margin;
    const float side = 1.0f - 2.0f * margin;
    float half = std::tan(glm::radians(authored) * 0.5f);
    const engine::Quat toView = glm::conjugate(transform().rotation());
    const engine::Vec3 eye = transform().position();
    auto fit = [&](const std::vector<engine::Vec3>& points, float lowest) {
        for (const engine::Vec3& p : points) {
            const engine::Vec3 v = toView * (p - eye);
            if (v.z < kNearest) continue;
            const float up = v.y / v.z;
            if (up > 0.0f && top > 0.5f) half = std::max(half, up / (2.0f * top - 1.0f));
            if (up < 0.0f && lowest < 0.5f) half = std::max(half, -up / (1.0f - 2.0f * lowest));
            if (side > 0.0f) half = std::max(half, std::fabs(v.x / v.z) / (aspect * side));
        }
    };
    fit(bounds, bottom);
    fit(boundsBesideButtons, std::clamp(bottomInset, 0.0f, 0.5f) + margin);
    return std::min(glm::degrees(2.0f * std::atan(half)), kWidestDegrees);
}

float ViewpointFraming::fittedLensShift(float degrees, float aspect, float topInset,
                                        float bottomInset) const {
    if (!centreBetweenBands || !(aspect > 0.0f) || !(degrees > 0.0f) || bounds.empty()) return 0.0f;
    const float top = 1.0f - std::clamp(topInset, 0.0f, 0.5f) - heightShare(topBand, aspect) - margin;
    const float bottom = std::clamp(bottomInset, 0.0f, 0.5f) + heightShare(bottomBand, aspect) + margin;
    const float besideBottom = std::clamp(bottomInset, 0.0f, 0.5f) + margin;
    if (!(top > bottom)) return 0.0f;
    const engine::Vec3 eye = transform().position();
    const engine::Quat rotation = transform().rotation();
    // How far the picture may move up (most) and down (least) with every point kept in its part.
    float most = std::numeric_limits<float>::infinity();
    float least = -std::numeric_limits<float>::infinity();
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    auto room = [&](const std::vector<engine::Vec3>& points, float lowest, bool centred) {
        for (const engine::Vec3& p : points) {
            const engine::Vec3 v = viewportPoint(p, eye, rotation, degrees, aspect);
            if (v.z < kNearest) continue;
            most = std::min(most, top - v.y);
            least = std::max(least, lowest - v.y);
            if (centred) {
                low = std::min(low, v.y);
                high = std::max(high, v.y);
            }
        }
    };
    room(bounds, bottom, true);
    room(boundsBesideButtons, besideBottom, false);
    if (!(low <= high) || !(least <= most)) return 0.0f;
    const float wanted = 0.5f * (top + bottom) - 0.5f * (low + high);
    // Never push a point out that the field of view let in: stay inside what both ends allow.
    return std::clamp(wanted, std::min(0.0f, std::max(least, -1.0f)), std::max(0.0f, std::min(most, 1.0f)));
}

engine::Vec3 ViewpointFraming::viewportPoint(const engine::Vec3& world, const engine::Vec3& position,
                                             const engine::Quat& rotation, float degrees, float aspect) {
    const engine::Vec3 v = glm::conjugate(rotation) * (world - position);
    const float half = std::tan(glm::radians(degrees) * 0.5f);
    const float z = std::fabs(v.z) < 1e-20f ? 1e-20f : v.z;
    return {0.5f + 0.5f * v.x / (z * half * aspect), 0.5f + 0.5f * v.y / (z * half), v.z};
}

}  // namespace thimble
