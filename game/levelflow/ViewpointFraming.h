#pragma once
// Keeps what a viewpoint is for whole on every screen shape: the camera standing there widens its
// vertical field of view, never below the one the viewpoint was composed with, until the given
// world points fall inside the part of the picture the interface leaves free, and then shifts its
// lens so that they sit in the middle of that part (on a tall phone the width decides the field
// of view, and the station would otherwise hang under the top row over an empty band). The camera
// never moves for it, so a glide still ends exactly at the viewpoint.

#include <vector>

#include "engine/core/core.h"
#include "engine/math/Types.h"

namespace thimble {

class ViewpointFraming : public engine::Component {
public:
    /// Vertical field of view in degrees the viewpoint was composed with: the least it uses.
    float fieldOfView = 52.0f;
    /// World points that stay in the picture: the corners of the station, the tool at rest.
    std::vector<engine::Vec3> bounds;
    /// World points that stay in the picture and below the top band but may reach into the bottom
    /// band: props at the near edge, beside the buttons there.
    std::vector<engine::Vec3> boundsBesideButtons;
    /// Rows kept clear at the top and at the bottom of the picture, in the interface's units: it is
    /// laid out for `referenceSize` and kept whole, so on a narrower screen the same rows take a
    /// smaller share of the height.
    float topBand = 0.0f;
    float bottomBand = 0.0f;
    engine::Vec2 referenceSize{720.0f, 1280.0f};
    /// Whether the lens shifts to put `bounds` midway between the bands (fittedLensShift). Off for
    /// a view that screens stand over, whose own layout says where the scene must show.
    bool centreBetweenBands = true;
    /// Share of the picture kept clear inside the bands and the side edges.
    float margin = 0.02f;

    /// The vertical field of view in degrees that frames `bounds` from this object's pose on a
    /// screen of `aspect` (width over height). Points behind the viewpoint cannot be framed and
    /// are left out. `topInset` and `bottomInset` are the shares of the screen's height outside its
    /// safe edges (a notch, a gesture bar): the rows sit inside them, so the bands move in by them.
    float fittedFieldOfView(float aspect, float topInset = 0.0f, float bottomInset = 0.0f) const;
    /// The camera's lens shift (see engine::Camera::lensShift) that, with `degrees` as its field of
    /// view, puts `bounds` midway between the rows kept clear, as far as every point of `bounds`
    /// and `boundsBesideButtons` then stays inside its part of the picture; 0 when there is no
    /// room to move either way.
    float fittedLensShift(float degrees, float aspect, float topInset = 0.0f, float bottomInset = 0.0f) const;
    /// The running screen's safe insets as shares of its height: top, bottom (0 without a screen).
    static engine::Vec2 screenInsetShares();
    /// Share of a screen's height of `aspect` that `band` interface units take.
    float heightShare(float band, float aspect) const;

    /// Where a point falls in the picture of a camera at `position` and `rotation` with vertical
    /// field of view `degrees` on a screen of `aspect`: x, y in 0..1 from the bottom-left, z the
    /// distance in front.
    static engine::Vec3 viewportPoint(const engine::Vec3& world, const engine::Vec3& position,
                                      const engine::Quat& rotation, float degrees, float aspect);
};

}  // namespace thimble
