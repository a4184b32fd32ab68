#pragma once
// The repair tools' shapes, made so that each reads at a glance from where its station looks at it:
// the iron seen from above, the threaded needle from over the counter, the sponge from over the
// table.

#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Mesh.h"

namespace thimble::content {

/// The iron modelled nose up (+y), its sole in the plane z = 0 and its top towards +z, in three
/// material slots: the sole plate, the handle, and the shell that takes the skin. The shell is a
/// dome over a bright rim of sole; the handle arches from a post at the heel to the front of the dome.
engine::Mesh ironMesh(const std::vector<engine::Vec2>& sole);

/// The iron's cord, in the same frame: out of the heel and away over the board behind it. A mesh
/// of its own, so that the iron's reach on the screen is the iron's and not its cord's.
engine::Mesh ironCordMesh(const std::vector<engine::Vec2>& sole);

/// A sewing needle along y, `length` long and centred: a sharp tip at the bottom, a long eye at the
/// top.
engine::Mesh needleMesh(float length);

/// The thread through the needle's eye (needle's own units, as needleMesh): a short tail on the
/// near side and the long end looping down to the cloth beside the tip. `up` is the world's up in
/// the needle's frame, so the loop falls towards the cloth however the needle leans.
engine::Mesh needleThreadMesh(float length, const engine::Vec3& up);

/// The sponge's foam: a soft block of `size`, well rounded and a little pillowed, its top and sides
/// mapped so that the pores keep their size on each.
engine::Mesh spongeFoamMesh(const engine::Vec3& size);

}  // namespace thimble::content
