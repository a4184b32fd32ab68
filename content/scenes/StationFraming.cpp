/*
 * Turns objects into world-space points and points into a box. Corners are gathered down the
 * object tree, each mesh's local box being carried through its own transform.
 */
#include "content/scenes/StationFraming.h"

#include "engine/render/MeshRenderer.h"

namespace thimble::content {

using namespace engine;

Bounds boundsOf(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    // Starting from the first point, not from zero, keeps the origin out of the box when the
    // points lie far from it.
    Bounds b{points.front(), points.front()};
    for (const Vec3& p : points) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

std::vector<Vec3> boxCorners(const Vec3& min, const Vec3& max) {
    std::vector<Vec3> out;
    // Each bit of i picks max or min on one axis: i = 5 gives max x, min y, max z.
    for (int i = 0; i < 8; ++i)
        out.push_back({(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
    return out;
}

namespace {
void addCorners(const GameObject& o, std::vector<Vec3>& out, bool withChildren = true) {
    if (const auto* r = o.getComponent<MeshRenderer>())
        if (r->sharedMesh()) {
            const Bounds b = r->sharedMesh()->bounds();
            const Mat4 toWorld = o.transform().localToWorldMatrix();
            // Corners are transformed one by one because a turned box is no longer described by
            // its min and max.
            for (const Vec3& c : boxCorners(b.min, b.max)) out.push_back(Vec3(toWorld * Vec4(c, 1.0f)));
        }
    if (withChildren)
        for (const Transform* child : o.transform().children()) addCorners(child->gameObject(), out);
}
}  // namespace

std::vector<Vec3> worldCorners(const GameObject& object, bool withChildren) {
    std::vector<Vec3> out;
    addCorners(object, out, withChildren);
    return out;
}

std::vector<Vec3> worldCorners(const std::vector<GameObject*>& objects) {
    std::vector<Vec3> out;
    for (const GameObject* o : objects)
        if (o) addCorners(*o, out);
    return out;
}

}  // namespace thimble::content
