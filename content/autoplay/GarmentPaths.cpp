/*
 * Turns a garment's outline into positions for gestures, working in the outline's own x-y plane.
 * sweepStroke cuts the outline into rows across with extentAcross and maps the row ends into the
 * world, as offsets a drag can follow. stickerSpot instead tries a grid of points inside the
 * outline and ranks them with distanceToEdge. Both treat the outline as a closed ring, its last
 * point joined to its first.
 */
#include "content/autoplay/GarmentPaths.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/levelflow/GarmentShape.h"

namespace thimble {

namespace {

/// The outline's extent across between heights lo and hi; false when it has none there.
bool extentAcross(const std::vector<engine::Vec2>& outline, float lo, float hi, float& left, float& right) {
    // Starting the wrong way round makes left <= right at the end the test for having found
    // something.
    left = 1e9f;
    right = -1e9f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Corners between the two heights count too, as the outline may bulge there beyond where
        // it crosses lo and hi.
        if (a.y >= lo && a.y <= hi) {
            left = std::min(left, a.x);
            right = std::max(right, a.x);
        }
        for (const float y : {lo, hi}) {
            // Skips edges with both ends on one side of y, level edges among them, so the division
            // below is never by zero. An edge from (0,0) to (4,2) crosses y = 1 at x = 2.
            if ((a.y > y) == (b.y > y)) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return left <= right;
}

float distanceToEdge(const std::vector<engine::Vec2>& outline, engine::Vec2 p) {
    float best = 1e9f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const engine::Vec2 ab = b - a;
        // t is the nearest point's place along the edge, held to its ends. The floor keeps two
        // equal neighbouring points from dividing by zero.
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
    }
    return best;
}

}  // namespace

std::vector<engine::Vec3> sweepStroke(const engine::GameObject& garment, const GarmentShape& shape,
                                      const engine::Vec3& tool, const engine::Vec3& from, float rowSpacing,
                                      int stroke) {
    const engine::Mat4 toWorld = garment.transform().localToWorldMatrix();
    const engine::Vec3 up = engine::Vec3(toWorld * engine::Vec4(0, 1, 0, 0));
    const engine::Vec3 normal = glm::normalize(engine::Vec3(toWorld * engine::Vec4(0, 0, 1, 0)));
    const float unit = glm::length(up);  // world units of one of the outline's
    const engine::Vec4 b = shape.bounds();
    const float height = b.w - b.y;
    const float spacing = std::max(rowSpacing / std::max(unit, 1e-6f), 1e-3f);
    // Rounding up and then stretching the step to fit keeps rows no farther apart than the
    // spacing: a height of 1 at 0.3 gives 4 rows, 0.25 apart.
    const int rows = std::max(1, static_cast<int>(std::ceil(height / spacing)));
    const float step = height / static_cast<float>(rows);
    const float shift = stroke % 3 == 0 ? 0.0f : stroke % 3 == 1 ? 0.25f * step : -0.25f * step;
    // Points of the outline's plane, moved along the garment's normal into the tool's plane.
    auto onToolPlane = [&](float x, float y) {
        const engine::Vec3 w = engine::Vec3(toWorld * engine::Vec4(x, y, 0, 1));
        return w + normal * glm::dot(tool - w, normal) - from;
    };
    std::vector<engine::Vec3> path;
    // Start on the side the tool is on, from the top row down.
    const engine::Vec3 local = engine::Vec3(glm::inverse(toWorld) * engine::Vec4(tool, 1.0f));
    bool rightToLeft = local.x > (b.x + b.z) * 0.5f;
    for (int r = 0; r < rows; ++r) {
        // With those 4 rows up to a top of 1, stroke 0 has its first row at 0.875 and stroke 1 at
        // 0.9375.
        const float y = std::clamp(b.w - (static_cast<float>(r) + 0.5f) * step + shift, b.y, b.w);
        float left = 0.0f, right = 0.0f;
        // Measured over the row's whole band, so that its widest part is reached. A row with no
        // outline is left out and keeps the direction for the next.
        if (!extentAcross(shape.outline, y - 0.5f * step, y + 0.5f * step, left, right)) continue;
        path.push_back(onToolPlane(rightToLeft ? right : left, y));
        path.push_back(onToolPlane(rightToLeft ? left : right, y));
        rightToLeft = !rightToLeft;
    }
    path.push_back(engine::Vec3(0.0f));  // back to where the stroke began
    return path;
}

engine::Vec2 stickerSpot(const GarmentShape& shape, int index) {
    const engine::Vec4 b = shape.bounds();
    constexpr int kGrid = 48;
    constexpr float kCells = static_cast<float>(kGrid);
    std::vector<engine::Vec2> chosen;
    // Picks greedily from spot 0 up to the one asked for, so an index gives the same spot on each
    // call for the same outline. A negative index counts as 0.
    for (int k = 0; k <= std::max(index, 0); ++k) {
        engine::Vec2 best{(b.x + b.z) * 0.5f, (b.y + b.w) * 0.5f};
        float bestRoom = -1e9f;
        for (int i = 0; i <= kGrid; ++i)
            for (int j = 0; j <= kGrid; ++j) {
                const engine::Vec2 p{b.x + (b.z - b.x) * static_cast<float>(i) / kCells,
                                     b.y + (b.w - b.y) * static_cast<float>(j) / kCells};
                if (!shape.contains(p)) continue;
                float room = distanceToEdge(shape.outline, p);
                // Half the distance, since the room between two spots is shared: 4 apart and 3
                // from the edge leaves 2.
                for (const engine::Vec2& q : chosen) room = std::min(room, 0.5f * glm::length(p - q));
                if (room > bestRoom) {
                    bestRoom = room;
                    best = p;
                }
            }
        chosen.push_back(best);
    }
    return chosen.back();
}

}  // namespace thimble
