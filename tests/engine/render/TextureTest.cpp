// Textures: who owns them and what a reference reads once they are gone, their versions, reading the
// active render texture back, and scaled blits.

#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "engine/core/core.h"
#include "engine/render/render.h"

using namespace engine;

// Pins down how textures hold pixels, count writes and let go of references, by comparing bytes,
// version numbers and pointers before and after an operation. Tests that draw build a Runtime
// first, then put a camera in the active scene, aim it at a texture and advance frames. Version
// checks note the number after setup is done, because writable access to the pixels already counts
// as a write. Byte checks index rows laid end to end, four bytes a pixel, at (y * width + x) * 4.
TEST(RenderTexture, SizeDepthAndFormatAsAsked) {
    const RenderTexture scratch(128, 128, 32, RenderTextureFormat::Default);
    EXPECT_EQ(scratch.width(), 128);
    EXPECT_EQ(scratch.height(), 128);
    EXPECT_EQ(scratch.depth(), 32);
    EXPECT_EQ(scratch.format(), RenderTextureFormat::Default);
    // Colour takes four bytes a pixel, while the depth buffer holds one element a pixel, so its
    // size has no factor of four.
    EXPECT_EQ(scratch.pixels().size(), 128u * 128u * 4u);
    EXPECT_EQ(scratch.depthBuffer().size(), 128u * 128u);
    const RenderTexture flat(4, 2, 0);
    EXPECT_FALSE(flat.hasDepthBuffer());
    EXPECT_TRUE(flat.depthBuffer().empty());
}

TEST(RenderTexture, ReferencesReadEmptyOnceTheOwnerDestroysIt) {
    Runtime rt;
    auto owned = std::make_unique<RenderTexture>(8, 8);
    GameObject* go = scenes().activeScene().createObject("Painter");
    auto* cam = go->addComponent<Camera>();
    cam->setTargetTexture(owned.get());
    Material mat("unlit");
    mat.setMainTexture(TextureRef{{}, owned.get()});
    RenderTexture::setActive(owned.get());
    const Ref<RenderTexture> kept(owned.get());

    // The camera, the material, the active slot and the Ref still point at the texture here, and
    // none of them keeps it alive.
    owned.reset();
    EXPECT_EQ(cam->targetTexture(), nullptr);
    EXPECT_TRUE(cam->targetsTexture()) << "it still draws into a texture, not onto the screen";
    EXPECT_TRUE(mat.mainTexture().empty());
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_FALSE(kept);
    rt.run(2, 0.02f);  // a frame with the texture gone draws nothing and reads nothing
    EXPECT_EQ(cam->pixelWidth(), 720) << "the screen's size again";
    // Only an explicit null turns the camera back to the screen; losing the texture left
    // targetsTexture() true.
    cam->setTargetTexture(nullptr);
    EXPECT_FALSE(cam->targetsTexture());
}

TEST(RenderTexture, ANewTextureAtAFreedAddressIsNotTheOldOne) {
    // Built twice in the same memory, as an allocator may well do.
    alignas(RenderTexture) unsigned char memory[sizeof(RenderTexture)];
    // Placement new fixes the address, so the destructors have to be called by hand.
    auto* first = new (memory) RenderTexture(4, 4);
    const uint64_t firstId = first->id();
    const Ref<RenderTexture> old(first);
    first->~RenderTexture();
    auto* second = new (memory) RenderTexture(4, 4);
    // Without the same address the checks below would prove nothing about reuse; the id is what
    // tells the two textures apart.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(memory));
    EXPECT_NE(second->id(), firstId);
    EXPECT_FALSE(old) << "a reference to the old texture stays empty";
    EXPECT_EQ(Ref<RenderTexture>(second).get(), second);
    second->~RenderTexture();
}

TEST(RenderTexture, TheVersionChangesWithEveryWriteAndOnlyThen) {
    Runtime rt;
    RenderTexture tex(8, 8);
    GameObject* go = scenes().activeScene().createObject("Painter");
    auto* cam = go->addComponent<Camera>();
    cam->setTargetTexture(&tex);
    cam->setClearFlags(ClearFlags::Nothing);

    uint64_t v = tex.version();
    // The const reference selects the read-only pixels(); the writable overload raises the
    // version, as the third write below expects.
    const Texture& reading = tex;
    (void)reading.getPixel(1, 1);
    (void)reading.pixels();
    rt.step(0.02f);  // nothing cleared, nothing drawn
    EXPECT_EQ(tex.version(), v);

    // The plus turns each lambda into a plain function pointer, giving the braced list one element
    // type to loop over.
    for (auto write :
         {+[](RenderTexture& t) { t.setPixel(0, 0, Color::red()); },
          +[](RenderTexture& t) { t.fill(Color::white()); }, +[](RenderTexture& t) { t.pixels()[0] = 7; }}) {
        write(tex);
        EXPECT_GT(tex.version(), v);
        // Moving v on makes the next write prove its own rise instead of passing on the previous
        // one's.
        v = tex.version();
    }
    // The scene still has nothing to draw, so the clear alone must account for the new version.
    cam->setClearFlags(ClearFlags::SolidColor);
    rt.step(0.02f);
    EXPECT_GT(tex.version(), v) << "a clear is a write";
}

TEST(Texture2D, ReadPixelsCopiesFromTheActiveRenderTexture) {
    Runtime rt;
    RenderTexture source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.setPixel(x, y, Color{x / 4.0f, y / 4.0f, 0, 1});
    Texture2D image(3, 3);
    EXPECT_FALSE(image.readPixels({0, 0, 3, 3}, 0, 0)) << "no active render texture";
    RenderTexture::setActive(&source);
    EXPECT_EQ(RenderTexture::active(), &source);

    const uint64_t v = image.version();
    // Source columns 2 to 4 map to columns 1 to 3 here, and the last of them lies outside both
    // images. What remains is two columns by three rows, each pixel landing one left and one down
    // in index: (2, 1) goes to (1, 0), (3, 3) to (2, 2).
    ASSERT_TRUE(image.readPixels({2, 1, 3, 3}, 1, 0));  // partly outside both images
    EXPECT_GT(image.version(), v);
    EXPECT_EQ(image.getPixel(1, 0), source.getPixel(2, 1));
    EXPECT_EQ(image.getPixel(2, 2), source.getPixel(3, 3));
    EXPECT_EQ(image.getPixel(0, 0), Color::clear()) << "left of the destination spot";
    const std::vector<Color> all = image.getPixels();
    ASSERT_EQ(all.size(), 9u);
    // Index 5 is column 2 of row 1, which came from source (3, 2).
    EXPECT_EQ(all[3 * 1 + 2], source.getPixel(3, 2));
}

TEST(Blit, ScalesWithABilinearFilterAndCopiesSameSizesExactly) {
    RenderTexture source(4, 4);
    // Red bytes step by 16 from 0 to 240 in row order, so texel (1, 1) holds 80 and the means
    // below come out whole.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.setPixel(x, y, Color{(x + 4 * y) * 16 / 255.0f, 0, 0, 1});

    RenderTexture same(4, 4);
    blit(source, same);
    EXPECT_EQ(same.pixels(), std::as_const(source).pixels());

    // Down by two: each pixel's centre falls between four source texels, their mean.
    RenderTexture half(2, 2);
    const uint64_t v = half.version();
    blit(source, half);
    EXPECT_GT(half.version(), v);
    EXPECT_EQ(half.data()[0], (0 + 16 + 64 + 80) / 4);
    // Pixel (1, 1) averages the last 2 × 2 texels: 800 / 4 = 200.
    EXPECT_EQ(half.data()[(1 * 2 + 1) * 4], (160 + 176 + 224 + 240) / 4);

    // Up by two: a quarter of the way between texel centres, and the edges clamp.
    RenderTexture twice(8, 8);
    blit(source, twice);
    EXPECT_EQ(twice.data()[0], 0) << "the corner texel, clamped";
    // Pixel 1 has its centre at 1.5 / 2 = 0.75 in source texels, a quarter past the first texel's
    // centre at 0.5. Row 0 clamps vertically, so only the horizontal weights count.
    EXPECT_EQ(twice.data()[1 * 4], 4) << "three quarters of 0, a quarter of 16";
    EXPECT_EQ(twice.data()[(8 * 7 + 7) * 4], 240);

    // A quarter each way, as a paint mask is read back: the mean of the 2 × 2 texels at each
    // centre (to within one step), in every channel, also where a row's end is not a whole group.
    RenderTexture big(20, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 20; ++x)
            big.setPixel(x, y,
                         Color{float((x * 37 + y * 11) % 256) / 255.0f, float(y * 30) / 255.0f, 1, 0.5f});
    RenderTexture quarter(5, 2);
    blit(big, quarter);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            for (int k = 0; k < 4; ++k) {
                // Destination centre x falls at 4x + 2 in the source, on the border between texels
                // 4x + 1 and 4x + 2, hence offsets 1 and 2 in both directions.
                int sum = 0;
                for (int dy = 1; dy <= 2; ++dy)
                    for (int dx = 1; dx <= 2; ++dx)
                        sum += big.data()[((4 * y + dy) * 20 + 4 * x + dx) * 4 + k];
                EXPECT_NEAR(quarter.data()[(y * 5 + x) * 4 + k], sum / 4.0, 1.0)
                    << x << ", " << y << ", " << k;
            }
}

TEST(RenderTexture, RowsDrawnOnAloneAreTheRowsThatChange) {
    // A reader that reads again only the rows changed since its last look relies on this: drawing
    // marks the rows drawn on and no others; any other write counts for every row.
    Runtime rt;
    RenderTexture tex(16, 16, 0);
    // Filling comes before the version is noted, since it counts as a write to all rows.
    tex.fill(Color::black());
    GameObject* go = scenes().activeScene().createObject("Painter");
    auto* cam = go->addComponent<Camera>();
    cam->setTargetTexture(&tex);
    // A clear would touch all rows and hide which ones the sprite changed.
    cam->setClearFlags(ClearFlags::Nothing);
    cam->setOrthographic(true);
    // Half the view's height is 8 units, so 16 units span the 16 rows.
    cam->setOrthographicSize(8.0f);
    go->transform().setPosition({0.0f, 0.0f, -5.0f});
    GameObject* mark = scenes().activeScene().createObject("Mark");
    mark->addComponent<SpriteRenderer>()->size = {4.0f, 2.0f};  // rows 7 and 8 of 16, a unit a row
    const uint64_t before = tex.version();
    rt.step(0.02f);
    ASSERT_GT(tex.version(), before) << "the mark is drawn";
    int firstChanged = -1, lastChanged = -1;
    for (int y = 0; y < 16; ++y)
        if (tex.rowVersion(y) > before) {
            if (firstChanged < 0) firstChanged = y;
            lastChanged = y;
        }
    // The drawn rows are found from the pixels alone, independently of the row versions they are
    // compared with.
    int firstDrawn = -1, lastDrawn = -1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (tex.getPixel(x, y) != Color::black()) {
                if (firstDrawn < 0) firstDrawn = y;
                lastDrawn = y;
            }
    // If nothing were found, both ranges could agree at -1 and the comparison would pass emptily.
    ASSERT_GE(firstDrawn, 0);
    EXPECT_EQ(firstChanged, firstDrawn);
    EXPECT_EQ(lastChanged, lastDrawn);
    EXPECT_LT(lastDrawn - firstDrawn, 15) << "the mark covers some rows, not all";

    for (auto write :
         {+[](RenderTexture& t) { t.setPixel(3, 3, Color::red()); },
          +[](RenderTexture& t) { t.fill(Color::white()); }, +[](RenderTexture& t) { t.pixels()[0] = 7; },
          +[](RenderTexture& t) { t.markChanged(); }}) {
        // Even the single pixel set at (3, 3) must lift all 16 rows above this number, and so must
        // markChanged(), which is given no pixel at all.
        const uint64_t v = tex.version();
        write(tex);
        for (int y = 0; y < 16; ++y) ASSERT_GT(tex.rowVersion(y), v) << "row " << y;
    }
}

TEST(Blit, SomeRowsAloneAreTheWholeBlitsRowsAndTheOthersStay) {
    struct Case {
        // The first pair sizes the source, the second the destination. Destination heights here
        // are at least 4, which keeps the partial range below from being empty.
        int sw, sh, dw, dh;
    };
    // The same size, a quarter, another scale, and a source one texel wide.
    for (const Case c : {Case{12, 12, 12, 12}, Case{32, 32, 8, 8}, Case{20, 14, 7, 5}, Case{1, 9, 3, 4}}) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " + std::to_string(c.dw) + "x" +
                     std::to_string(c.dh));
        RenderTexture source(c.sw, c.sh);
        for (int y = 0; y < c.sh; ++y)
            for (int x = 0; x < c.sw; ++x)
                source.setPixel(x, y,
                                Color{float((x * 53 + y * 29) % 256) / 255.0f, float(y * 17 % 256) / 255.0f,
                                      float(x * 7 % 256) / 255.0f, 1.0f});
        RenderTexture whole(c.dw, c.dh), some(c.dw, c.dh);
        blit(source, whole);
        // Alpha 0.8 differs from the source's opaque alpha, so a row written by mistake, or one
        // left out, shows up whatever its colours.
        some.fill(Color{0.2f, 0.4f, 0.6f, 0.8f});
        const std::vector<uint8_t> untouched = some.pixels();
        // Both ends are inclusive and leave out the top and bottom rows: a height of 5 gives rows
        // 1 to 3, with 0 and 4 to stay as filled.
        const int first = 1, last = c.dh - 2;
        // Noted after the fill and the writable pixels() call above, as either would raise the
        // version without the blit.
        const uint64_t v = some.version();
        blit(source, some, first, last);
        EXPECT_GT(some.version(), v);
        const size_t row = size_t(c.dw) * 4;
        for (int y = 0; y < c.dh; ++y) {
            // Rows in the range must equal the full blit byte for byte, so a partial blit has to
            // sample by the whole image's scale, not by the range's.
            const std::vector<uint8_t>& expected = y >= first && y <= last ? whole.pixels() : untouched;
            EXPECT_TRUE(std::equal(some.pixels().begin() + long(y * row),
                                   some.pixels().begin() + long((y + 1) * row),
                                   expected.begin() + long(y * row)))
                << "row " << y;
        }
    }
}
