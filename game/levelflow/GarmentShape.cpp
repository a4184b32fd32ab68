#include "game/levelflow/GarmentShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace thimble {

namespace {

constexpr int kFewestPoints = 3;
constexpr float kFarthest = 5.0f;       // no coordinate beyond this: the stations are laid out for ~1.7
constexpr float kSmallestArea = 0.05f;  // anything smaller is a slip of the pen, not a garment
constexpr float kShortestSeam = 0.05f;

std::string pointText(engine::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%g, %g]", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

float cross(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the segments a-b and c-d cross at a point inside both (touching ends does not count).
bool segmentsCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

}  // namespace

engine::Vec4 GarmentShape::bounds() const {
    if (outline.empty()) return engine::Vec4(0.0f);
    engine::Vec2 lo = outline.front(), hi = outline.front();
    for (const engine::Vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

const GarmentSeam* GarmentShape::seam(Phases pass) const {
    for (const GarmentSeam& s : seams)
        if (s.pass == pass) return &s;
    return nullptr;
}

bool GarmentShape::contains(engine::Vec2 p) const {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const engine::Vec2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float GarmentShape::area() const {
    float twice = 0.0f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        twice += cross(outline[j], outline[i]);
    return std::fabs(twice) * 0.5f;
}

namespace {

/// How far p lies from the side a → a + ab.
float sideDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 ab) {
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

float GarmentShape::edgeDistance(engine::Vec2 p) const {
    if (outline.empty()) return -1e9f;
    float nearest = 1e9f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        nearest = std::min(nearest, sideDistance(p, outline[j], outline[i] - outline[j]));
    return contains(p) ? nearest : -nearest;
}

bool GarmentShape::holdsDisc(engine::Vec2 c, float r) const {
    // The answer of edgeDistance(c) >= r, found sooner: a centre outside never holds a disc, and
    // the first side nearer than r settles it. (edgeDistance is at most 1e9 either way.)
    if (outline.empty() || !(r > 0.0f)) return edgeDistance(c) >= r;
    if (r > 1e9f || !contains(c)) return false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        if (sideDistance(c, outline[j], outline[i] - outline[j]) < r) return false;
    return true;
}

std::optional<engine::Vec2> GarmentShape::nearestPlaceFor(engine::Vec2 p, float r) const {
    if (holdsDisc(p, r)) return p;
    // A fine grid over the bounds, then the best of it refined towards p: plenty for a finger's
    // drop, and the same answer for the same shape every time.
    const engine::Vec4 b = bounds();
    constexpr int kSteps = GridCache::kSteps;
    const engine::Vec2 step{(b.z - b.x) / kSteps, (b.w - b.y) / kSteps};
    auto gridPoint = [&](int i, int j) {
        return engine::Vec2{b.x + step.x * static_cast<float>(i), b.y + step.y * static_cast<float>(j)};
    };
    // Which grid points hold the disc depends on the outline and r alone, and a drag asks again
    // every frame with the same r: they are worked out once for both.
    if (grid_.holds.empty() || !(grid_.r == r) || grid_.outline != outline) {
        grid_.r = r;
        grid_.outline = outline;
        grid_.holds.assign(size_t(kSteps + 1) * size_t(kSteps + 1), 0);
        for (int j = 0; j <= kSteps; ++j)
            for (int i = 0; i <= kSteps; ++i)
                grid_.holds[size_t(j) * size_t(kSteps + 1) + size_t(i)] =
                    holdsDisc(gridPoint(i, j), r) ? 1 : 0;
    }
    std::optional<engine::Vec2> best;
    float bestDistance = 0.0f;
    for (int j = 0; j <= kSteps; ++j)
        for (int i = 0; i <= kSteps; ++i) {
            const engine::Vec2 q = gridPoint(i, j);
            const float d = glm::length(q - p);
            if ((best && d >= bestDistance) || !grid_.holds[size_t(j) * size_t(kSteps + 1) + size_t(i)])
                continue;
            best = q;
            bestDistance = d;
        }
    if (!best) return std::nullopt;
    // Closer along the line to p, as far as the disc still fits.
    float lo = 0.0f, hi = 1.0f;
    for (int k = 0; k < 12; ++k) {
        const float mid = 0.5f * (lo + hi);
        (holdsDisc(glm::mix(*best, p, mid), r) ? lo : hi) = mid;
    }
    return glm::mix(*best, p, lo);
}

std::vector<engine::Vec2> GarmentShape::insetOutline(float d) const {
    const size_t n = outline.size();
    if (n < 3) return outline;
    // Inward is to the left of each side on an anticlockwise outline, to the right on a clockwise one.
    float twice = 0.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i++) twice += cross(outline[j], outline[i]);
    const float inward = twice > 0.0f ? 1.0f : -1.0f;
    std::vector<engine::Vec2> sideIn(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vec2 e = outline[(i + 1) % n] - outline[i];
        const float len = glm::length(e);
        sideIn[i] = len > 0.0f ? engine::Vec2(-e.y, e.x) * (inward / len) : engine::Vec2(0.0f);
    }
    std::vector<engine::Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vec2 before = sideIn[(i + n - 1) % n], after = sideIn[i];
        const engine::Vec2 sum = before + after;
        const engine::Vec2 corner = glm::dot(sum, sum) > 1e-12f ? glm::normalize(sum) : after;
        // Mitred so that both sides step in by d. At a sharp spike of the outline the mitre is
        // limited, as the garment's own rounded edge limits it; the point of a notch (between the
        // legs, a V-neck) steps in all the way, or the sides beside it would come closer than d.
        const engine::Vec2 ePrev = outline[i] - outline[(i + n - 1) % n],
                           eNext = outline[(i + 1) % n] - outline[i];
        const bool notch = cross(ePrev, eNext) * inward < 0.0f;
        const float along = glm::dot(corner, after);
        out[i] = outline[i] + corner * (d / (notch ? std::max(along, 1e-3f) : std::max(along, 0.33f)));
    }
    return out;
}

const GarmentShape& GarmentShape::tShirt() {
    static const GarmentShape& shirt = *[] {
        static GarmentShape s;
        s.outline = {{-0.45f, -0.80f}, {0.45f, -0.80f}, {0.45f, 0.32f}, {0.64f, 0.16f},  {0.88f, 0.46f},
                     {0.52f, 0.84f},   {0.19f, 0.86f},  {0.0f, 0.70f},  {-0.19f, 0.86f}, {-0.52f, 0.84f},
                     {-0.88f, 0.46f},  {-0.64f, 0.16f}, {-0.45f, 0.32f}};
        s.seams = {{Phases::Sewing_1, {0.36f, -0.62f}, {0.36f, 0.12f}},    // right side
                   {Phases::Sewing_2, {-0.36f, -0.62f}, {-0.36f, 0.12f}},  // left side
                   {Phases::Sewing_3, {0.50f, 0.58f}, {0.73f, 0.36f}},     // right sleeve
                   {Phases::Sewing_4, {-0.50f, 0.58f}, {-0.73f, 0.36f}},   // left sleeve
                   {Phases::Sewing_5, {-0.32f, -0.64f}, {0.12f, -0.64f}},  // hem
                   {Phases::Sewing_6, {-0.30f, 0.38f}, {0.06f, 0.38f}}};   // chest
        s.detailTexture = "Textures/Garments/shirt_detail";
        s.creaseTexture = "Textures/Garments/shirt_creases";
        s.printTop = 0.16f;
        s.printBottom = -0.32f;
        s.stainArea = {-0.7f, -0.75f, 0.7f, 0.8f};
        return &s;
    }();
    return shirt;
}

void GarmentShape::fillDefaults(bool printGiven, bool stainAreaGiven) {
    const engine::Vec4 b = bounds();
    if (!printGiven) {  // three layers of the same height
        printTop = b.w - (b.w - b.y) / 3.0f;
        printBottom = b.y + (b.w - b.y) / 3.0f;
    }
    if (!stainAreaGiven) stainArea = b;
}

void GarmentShape::read(engine::assets::Reader& r) {
    r.required("outline", outline);
    if (outline.size() < static_cast<size_t>(kFewestPoints))
        r.fail("outline", "a polygon of at least 3 points", std::to_string(outline.size()));
    for (size_t i = 0; i < outline.size(); ++i) {
        const engine::Vec2 p = outline[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > kFarthest ||
            std::fabs(p.y) > kFarthest)
            r.fail("outline", "points with both numbers from -5 to 5",
                   "point " + std::to_string(i) + " at " + pointText(p));
    }
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (segmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                r.fail("outline", "a polygon whose sides do not cross",
                       "the side from point " + std::to_string(i) + " crosses the one from point " +
                           std::to_string(j));
        }
    if (area() < kSmallestArea)
        r.fail("outline", "a polygon enclosing an area of at least 0.05", std::to_string(area()));

    seams.clear();
    r.optionalObjectList("seams", [this](engine::assets::Reader& s) {
        GarmentSeam entry;
        std::string pass;
        s.required("pass", pass);
        const auto sewing = std::find_if(std::begin(kSewingPasses), std::end(kSewingPasses),
                                         [&](Phases p) { return PhasesName(p) == pass; });
        if (sewing == std::end(kSewingPasses))
            s.fail("pass", "a sewing pass, \"Sewing_1\" to \"Sewing_6\"",
                   "\"" + engine::assets::shortText(pass) + "\"");
        entry.pass = *sewing;
        if (this->seam(entry.pass))
            s.fail("pass", "each sewing pass at most once", "a second \"" + pass + "\"");
        s.required("from", entry.from);
        s.required("to", entry.to);
        if (!contains(entry.from)) s.fail("from", "a point inside the outline", pointText(entry.from));
        if (!contains(entry.to)) s.fail("to", "a point inside the outline", pointText(entry.to));
        if (glm::length(entry.to - entry.from) < kShortestSeam)
            s.fail("to", "a seam at least 0.05 long", pointText(entry.from) + " to " + pointText(entry.to));
        for (int k = 1; k < 32; ++k) {
            const engine::Vec2 p = glm::mix(entry.from, entry.to, static_cast<float>(k) / 32.0f);
            if (!contains(p))
                s.fail("to", "a seam that stays inside the outline all along",
                       "it leaves the outline at " + pointText(p));
        }
        seams.push_back(entry);
    });

    r.required("detailTexture", detailTexture);
    r.picture("detailTexture", detailTexture);
    r.required("creaseTexture", creaseTexture);
    r.picture("creaseTexture", creaseTexture);

    const engine::Vec4 b = bounds();
    std::vector<float> cuts;
    const bool printGiven = r.optional("printLayers", cuts);
    if (printGiven) {
        if (cuts.size() != 2 || !(cuts[0] > cuts[1]) || !(cuts[0] < b.w) || !(cuts[1] > b.y))
            r.fail("printLayers",
                   "two heights inside the outline, the upper first, where its three print layers meet");
        printTop = cuts[0];
        printBottom = cuts[1];
    }
    std::vector<float> box;
    const bool stainAreaGiven = r.optional("stainArea", box);
    if (stainAreaGiven) {
        if (box.size() != 4 || !(box[0] < box[2]) || !(box[1] < box[3]) || box[0] < b.x || box[1] < b.y ||
            box[2] > b.z || box[3] > b.w)
            r.fail("stainArea", "left, bottom, right and top of a box inside the outline's bounds");
        stainArea = {box[0], box[1], box[2], box[3]};
    }
    r.optional("stainMargin", stainMargin);
    r.range("stainMargin", stainMargin, 0.0, 0.5, "a distance in from the edge");
    fillDefaults(printGiven, stainAreaGiven);
}

}  // namespace thimble
