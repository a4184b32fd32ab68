// The window draws a printed garment layer with the content's print shader: nothing before the
// print starts, the pattern in its trio's three colours once printed, and only the part the print
// has reached while it is under way; every pattern's ground and motif in their colours.

#include "WindowFixture.h"
#include "engine/assets/assets.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

// The camera clears to this colour, so a pixel near it is one where the sheet lets the background
// through.
const Color kCloth{0.2f, 0.2f, 0.2f, 1.0f};
const Color kX{0.9f, 0.2f, 0.2f, 1}, kY{0.95f, 0.9f, 0.3f, 1}, kZ{0.2f, 0.3f, 0.9f, 1};

class PrintLayerRenderTest : public WindowTest {
protected:
    void build() {
        rt->addService(std::make_unique<assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
        rt->scenes().loadSceneNow("Print", [&](Scene& s) {
            addFlatCamera(s, kCloth);
            // A 4 × 4 sheet: the checks pattern twice across it, the print running left to right.
            GameObject* o = s.createObject("Layer");
            auto* r = o->addComponent<MeshRenderer>();
            Mesh m = MeshBuilder::quad(4, 4);
            std::vector<Vec2> uv = m.uv();
            std::vector<Color> across;
            for (Vec2& t : uv) {
                across.push_back({t.x, 0, 0, 1});
                t *= 2.0f;
            }
            m.setUv(uv);
            m.setColors(across);
            r->setSharedMesh(std::make_shared<Mesh>(std::move(m)));
            auto mat = std::make_shared<Material>("Garment/Print");
            mat->setRenderQueue(renderqueue::Transparent);
            r->setSharedMaterial(mat);
            layer = r;
        });
    }
    void print(float clip, const char* pattern = "Sprites/Patterns/checks") {
        MaterialPropertyBlock b;
        b.setColor("_ColorX", kX);
        b.setColor("_ColorY", kY);
        b.setColor("_ColorZ", kZ);
        b.setTexture("_MainTex", pattern);
        b.setFloat("_Clip", clip);
        layer->setPropertyBlock(b);
        refresh();
        window->runFrames(2);
    }
    /// Pixels of the sheet (the middle 3.6 × 3.6 units) that show the cloth.
    int bare(float fromX, float toX) {
        const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
        int n = 0;
        for (float x = fromX; x < toX; x += 0.1f)
            for (float y = -1.8f; y < 1.8f; y += 0.1f)
                if (near(pixel(cx + int(x * 160), cy + int(y * 160)), kCloth, 0.02f)) ++n;
        return n;
    }

    /// Samples of the printed sheet in the principal, the light and the dark colour as lit.
    struct Shares {
        int x = 0, y = 0, z = 0, all = 0;
    };
    Shares shares() {
        Shares n;
        const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
        for (int i = -280; i < 280; i += 7)
            for (int j = -280; j < 280; j += 7) {
                const Color c = pixel(cx + i, cy + j);
                n.x += c.r > 0.45f && c.g < 0.2f;
                n.y += c.r > 0.45f && c.g > 0.4f;
                n.z += c.b > 0.4f && c.r < 0.2f;
                ++n.all;
            }
        return n;
    }

    MeshRenderer* layer = nullptr;
};

TEST_F(PrintLayerRenderTest, ShowsAsMuchOfThePrintAsHasBeenMadeInTheTriosColours) {
    build();
    print(0.0f);
    // 3.6 units in steps of 0.1 make 36 samples each way.
    EXPECT_EQ(bare(-1.8f, 1.8f), 36 * 36) << "nothing is printed before the print starts";
    print(1.0f);
    keepShot("print_layer");
    EXPECT_EQ(bare(-1.8f, 1.8f), 0) << "a clean print covers the layer (the checks leave no cloth bare)";
    int x = 0, y = 0, z = 0;
    const int cx = window->drawableWidth() / 2, cy = window->drawableHeight() / 2;
    for (int i = -280; i < 280; i += 7)
        for (int j = -280; j < 280; j += 7) {
            const Color c = pixel(cx + i, cy + j);
            // The three conditions exclude one another: the first two need high red and part on
            // green, the third needs low red. A blended pixel between the limits counts for none.
            x += c.r > 0.45f && c.g < 0.2f;
            y += c.r > 0.45f && c.g > 0.4f;
            z += c.b > 0.4f && c.r < 0.2f;
        }
    EXPECT_GT(x, 100) << "the principal colour shows";
    EXPECT_GT(y, 100) << "the light colour shows";
    EXPECT_GT(z, 100) << "the dark colour shows";
    print(0.5f);
    // On a sheet from -2 to 2 a clip of 0.5 puts the print's edge at x = 0. The two ranges end at
    // -0.2 and begin at 0.3 to stay clear of it, and the second has 1.5 / 0.1 = 15 columns.
    EXPECT_EQ(bare(-1.8f, -0.2f), 0) << "the half the print has reached";
    EXPECT_EQ(bare(0.3f, 1.8f), 15 * 36) << "and the half it has not";
}

// Every pattern prints its ground as well as its motif, so the cloth's own colour never shows
// through and the motif reads against the ground as on the pattern's swatch: the light colour as
// the ground, the principal as the motif (the scales lie on a dark ground, as they are drawn).
TEST_F(PrintLayerRenderTest, EachPatternPrintsItsGroundAndItsMotifInTheTriosColoursInTheirRoles) {
    build();
    const struct {
        const char* name;
        bool lightGround;
    } patterns[] = {{"dots", true},     {"stripes", true}, {"stars", true},   {"hearts", true},
                    {"checks", true},   {"waves", true},   {"leaves", true},  {"zigzag", true},
                    {"diamonds", true}, {"flowers", true}, {"crosses", true}, {"scales", false},
                    {"plaid", true},    {"drops", true}};
    for (const auto& p : patterns) {
        SCOPED_TRACE(p.name);
        print(1.0f, (std::string("Sprites/Patterns/") + p.name).c_str());
        EXPECT_EQ(bare(-1.8f, 1.8f), 0) << "the ground covers the cloth";
        const Shares n = shares();
        EXPECT_GT(n.x, n.all / 10) << "the motif in the principal colour";
        if (p.lightGround) {
            EXPECT_GT(n.y, n.x / 2) << "on the light colour";
            EXPECT_GT(n.x + n.y, n.all * 6 / 10) << "the two make most of the print";
        }
    }
    // The dots: dots of the principal on the light ground, that ground the most of it.
    print(1.0f, "Sprites/Patterns/dots");
    keepShot("print_dots");
    const Shares dots = shares();
    EXPECT_GT(dots.y, dots.x);
    EXPECT_GT(dots.x, dots.all / 5);
    EXPECT_LT(dots.z, dots.all / 10) << "dark only in the small dots between";
}

}  // namespace
}  // namespace thimble::rendertest
