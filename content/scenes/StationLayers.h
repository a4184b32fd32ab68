#pragma once
// The layers the stain and ironing stations draw their paint masks with. The garments are drawn into
// the masks once and seen by everyone; the tools' marks are drawn into the masks every frame and
// never by the main camera.

namespace thimble::content::layers {

inline constexpr int kStainGarment = 8;  // the stain station's garment and its stains
inline constexpr int kSpongeMark = 9;    // the sponge's mark
inline constexpr int kIronGarment = 10;  // the ironing station's garment
inline constexpr int kIronMark = 11;     // the iron's footprint

inline constexpr int bit(int layer) {
    return 1 << layer;
}

}  // namespace thimble::content::layers
