// Render textures in the window: what the software rasteriser paints shows on the material that
// names the texture, the GL copy is uploaded only in frames where the texture changed, and a
// camera whose texture is gone never draws onto the screen.

#include <memory>

#include "WindowFixture.h"
#include "engine/backend/gles/GlTextures.h"
#include "engine/math/math.h"
#include "engine/render/render.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

class RenderTextureWindowTest : public WindowTest {
protected:
    /// The screen camera sees a quad showing `mask`; a painter camera draws layer 3 into the mask.
    void stage() {
        mask = std::make_unique<RenderTexture>(16, 16);
        rt->scenes().loadSceneNow("Masks", [&](Scene& s) {
            GameObject* screenObj = s.createObject("Screen");
            screenObj->transform().setPosition({0, 0, -5});
            auto* screen = screenObj->addComponent<Camera>();
            screen->setOrthographic(true);
            screen->setClearFlags(ClearFlags::SolidColor);
            screen->setBackgroundColor(Color::black());
            screen->setCullingMask(1 << 0);

            GameObject* shown = s.createObject("Shown");
            auto* mr = shown->addComponent<MeshRenderer>();
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(20, 20)));
            auto mat = std::make_shared<Material>("unlit");
            mat->setMainTexture(TextureRef{{}, mask.get()});
            mr->setSharedMaterial(mat);

            GameObject* painterObj = s.createObject("Painter");
            painterObj->transform().setPosition({100, 0, -5});
            painter = painterObj->addComponent<Camera>();
            painter->setOrthographic(true);
            painter->setDepth(10);  // would draw over the screen if it ever drew there
            painter->setClearFlags(ClearFlags::SolidColor);
            painter->setBackgroundColor(Color::green());
            painter->setCullingMask(1 << 3);
            painter->setTargetTexture(mask.get());

            GameObject* mark = s.createObject("Mark");
            mark->layer = 3;
            mark->transform().setPosition({100, 0, 0});
            auto* markRenderer = mark->addComponent<MeshRenderer>();
            markRenderer->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(4, 4)));
            auto red = std::make_shared<Material>("unlit");
            red->setColor(Color::red());
            markRenderer->setSharedMaterial(red);
        });
    }
    Color at(float fx, float fy) {
        return pixel(static_cast<int>(fx * static_cast<float>(window->drawableWidth())),
                     static_cast<int>(fy * static_cast<float>(window->drawableHeight())));
    }

    std::unique_ptr<RenderTexture> mask;
    Camera* painter = nullptr;
};

TEST_F(RenderTextureWindowTest, WhatTheRasteriserPaintsShowsOnTheMaterial) {
    stage();
    window->runFrames(1);
    refresh();
    EXPECT_TRUE(near(at(0.5f, 0.5f), Color::red())) << "the mark, in the middle of the mask";
    EXPECT_TRUE(near(at(0.5f, 0.05f), Color::green())) << "the mask's background";
    keepShot("render_texture_on_material");

    // Gone: the material shows plain white and the painter draws nowhere, least of all the screen.
    mask.reset();
    window->runFrames(1);
    refresh();
    EXPECT_TRUE(near(at(0.5f, 0.5f), Color::white()));
    EXPECT_TRUE(near(at(0.5f, 0.05f), Color::white()));
}

TEST_F(RenderTextureWindowTest, AnUnchangedTextureIsNotUploadedAgain) {
    gles::TextureCache cache;
    RenderTexture tex(8, 8);
    cache.renderTexture(tex);
    EXPECT_EQ(cache.uploads(), 1);
    cache.endFrame();
    cache.renderTexture(tex);
    (void)std::as_const(tex).getPixel(1, 1);
    cache.renderTexture(tex);
    EXPECT_EQ(cache.uploads(), 1) << "read, not written";
    tex.setPixel(1, 1, Color::red());
    cache.renderTexture(tex);
    EXPECT_EQ(cache.uploads(), 2);

    // Another texture (made where the first one was, or anywhere) has its own copy.
    RenderTexture other(8, 8);
    const GLuint first = cache.renderTexture(tex).id;
    EXPECT_NE(cache.renderTexture(other).id, first);
    EXPECT_EQ(cache.uploads(), 3);
}

TEST_F(RenderTextureWindowTest, PicturesAreTheTextureLibrarysAndFollowIt) {
    gles::TextureCache cache;
    EXPECT_EQ(cache.resource("Sprites/NoArtYet"), nullptr);
    textureLibrary().add("Sprites/Made", std::make_unique<Texture2D>(4, 2));
    const gles::GlTexture* made = cache.resource("Sprites/Made.png");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->width, 4);
    EXPECT_EQ(made->height, 2);
    EXPECT_EQ(cache.resource("Sprites/Made.png"), made) << "kept, not uploaded again";
    // Replaced in the library (content loaded again, say): the window's copy follows.
    textureLibrary().add("Sprites/Made", std::make_unique<Texture2D>(8, 16));
    made = cache.resource("Sprites/Made.png");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->width, 8);
    EXPECT_EQ(made->height, 16);
}

}  // namespace
}  // namespace thimble::rendertest
