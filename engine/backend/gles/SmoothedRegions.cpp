/*
 * Turns the drawn rectangles into a short list of regions in which no two overlap. Each is padded,
 * clipped to the screen, filtered by size and merged with the regions already kept before it is
 * added. If too many remain, one bounding rectangle replaces them.
 */
#include "engine/backend/gles/SmoothedRegions.h"

#include <algorithm>

namespace engine::gles {

namespace {

bool overlap(const PixelRect& a, const PixelRect& b) {
    // The ranges are half-open, so [0, 10) and [10, 20) share an edge without overlapping and stay
    // separate.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

PixelRect join(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

std::vector<PixelRect> smoothedRegions(const std::vector<PixelRect>& drawn, int width, int height,
                                       float largest, int pad, std::size_t most) {
    std::vector<PixelRect> out;
    const long long screen = static_cast<long long>(std::max(0, width)) * std::max(0, height);
    if (screen == 0) return out;
    for (const PixelRect& d : drawn) {
        PixelRect r{std::max(0, d.x0 - pad), std::max(0, d.y0 - pad), std::min(width, d.x1 + pad),
                    std::min(height, d.y1 + pad)};
        if (r.empty() ||
            static_cast<double>(d.area()) > static_cast<double>(largest) * static_cast<double>(screen))
            continue;
        // Joined with every region it overlaps; a join may reach others, so it goes round again.
        for (bool joined = true; joined;) {
            joined = false;
            for (auto it = out.begin(); it != out.end(); ++it)
                if (overlap(*it, r)) {
                    r = join(r, *it);
                    // Erasing invalidates the iterator, so the scan stops here and starts again
                    // with the larger rectangle.
                    out.erase(it);
                    joined = true;
                    break;
                }
        }
        out.push_back(r);
    }
    if (out.size() > most) {
        PixelRect all = out.front();
        for (const PixelRect& r : out) all = join(all, r);
        out.assign(1, all);
    }
    return out;
}

}  // namespace engine::gles
