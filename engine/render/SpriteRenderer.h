#pragma once
// A flat picture in the world: a quad in the object's x-y plane, centred on it, facing -z (towards
// a camera that looks along +z), textured with a sprite and tinted. Drawn blended, in its material's
// queue ("sprite" shader by default), lower sortingOrder first.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    /// Resource path of the sprite (content/resources/<path>.png); empty for a plain quad of the colour.
    std::string sprite;
    /// Multiplied with the sprite.
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// World size of the quad before the object's scale; zero takes the sprite's pixel size divided
    /// by pixelsPerUnit (one unit square when the backend does not know the sprite).
    Vec2 size{0.0f, 0.0f};
    float pixelsPerUnit = 100.0f;
    /// The fraction of the quad at the object's origin (0.5, 0.5 centres it).
    Vec2 pivot{0.5f, 0.5f};

    /// The quad's size in world units before scale, for a sprite of `pixelWidth` × `pixelHeight`
    /// (zero when unknown).
    Vec2 worldSize(int pixelWidth, int pixelHeight) const;
};

}  // namespace engine
