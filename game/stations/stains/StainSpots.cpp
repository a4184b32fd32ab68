/*
 * Scatters the child stain sprites inside a garment outline by trying random points. For each
 * sprite, Lay draws a size, then tests up to 40 points against the outline with distanceToEdge and
 * against the spots already placed. Position, rotation, picture, size and tint are then written to
 * the child. Every draw advances the shared random generator, so adding or reordering draws
 * changes the layout a seed gives.
 */
#include "game/stations/stains/StainSpots.h"

#include <cmath>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"

namespace thimble::content {

namespace {

// Returns the distance from p to the nearest edge and sets inside by counting edges crossed to the
// right of p: an odd count means inside. Consecutive points must differ, or the projection divides
// by zero. An empty outline gives 1e9 and false.
float distanceToEdge(const std::vector<engine::Vec2>& poly, engine::Vec2 p, bool& inside) {
    float best = 1e9f;
    inside = false;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const engine::Vec2 a = poly[i], b = poly[(i + 1) % n];
        const engine::Vec2 ab = b - a;
        // Clamping keeps the nearest point on the edge itself, so beyond either end the corner is
        // measured.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::length(p - (a + ab * t)));
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return best;
}

}  // namespace

void StainSpots::onEnable() {
    // Switching the station off and on again keeps the first layout; a direct call to Lay makes a
    // new one.
    if (!laid_) Lay();
}

void StainSpots::Lay() {
    laid_ = true;
    const GameManager* gm = GameManager::instance();
    const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
    const engine::Color tint = garment ? garment->StainsColor : engine::Color{0.45f, 0.33f, 0.2f, 1.0f};
    std::vector<std::pair<engine::Vec2, float>> placed;
    for (engine::Transform* child : transform().children()) {
        auto* sprite = child->gameObject().getComponent<engine::SpriteRenderer>();
        if (!sprite) continue;
        const float size = engine::random().range(sizeRange.x, sizeRange.y);
        engine::Vec2 at{0.0f};
        // The first spot inside the garment and clear of the others, of a few tries. Where the
        // garment is narrow (a trouser leg) no try may leave the margin: then the try most inside.
        bool fits = false;
        engine::Vec2 roomiest{0.0f};
        float room = -1e9f;
        for (int attempt = 0; attempt < 40; ++attempt) {
            const engine::Vec2 p{engine::random().range(area.x, area.z),
                                 engine::random().range(area.y, area.w)};
            bool inside = false;
            const float edge = distanceToEdge(outline, p, inside);
            if (inside && edge > room) {
                room = edge;
                roomiest = p;
            }
            // Larger stains need more room: with margin 0.16, size 0.3 needs 0.16 + 0.105 = 0.265
            // to the edge.
            if (edge < margin + size * 0.35f || !inside) continue;
            bool clear = true;
            // Two stains of size 0.3 must have their middles more than 0.33 apart, so their square
            // corners may still overlap.
            for (const auto& [q, r] : placed) clear = clear && glm::length(p - q) > (r + size) * 0.55f;
            // Stored before the overlap result is used, so if no try is clear of the others, the
            // last one that met the margin stands.
            at = p;
            fits = true;
            if (clear) break;
        }
        if (!fits && room > -1e9f) at = roomiest;
        placed.emplace_back(at, size);
        child->setLocalPosition({at.x, at.y, z});
        child->setLocalRotation(engine::euler(0.0f, 0.0f, engine::random().range(0.0f, 360.0f)));
        if (!sprites.empty())
            sprite->sprite =
                sprites[static_cast<size_t>(engine::random().range(0, static_cast<int>(sprites.size())))];
        sprite->size = {size, size};
        sprite->color = tint;
    }
}

}  // namespace thimble::content
