#pragma once
// Copying one texture onto the whole of another, scaled with a bilinear filter (what a GPU's
// full-surface blit does), e.g. a 512 × 512 paint mask onto a 128 × 128 texture for reading back.

#include "engine/render/Texture.h"

namespace engine {

/// Every pixel of `dest` takes `source` sampled bilinearly at its centre; same sizes copy exactly.
/// The depth buffer of a render texture is left alone, and the active render texture too.
void blit(const Texture& source, Texture& dest);
/// The same for the destination's rows firstRow..lastRow alone (clamped to it); the others are left
/// as they are.
void blit(const Texture& source, Texture& dest, int firstRow, int lastRow);

}  // namespace engine
