#pragma once
// A fresh runtime with the window open offscreen; tests skip when this machine cannot make a GL ES
// context.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRunner.h"
#include "engine/core/core.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace thimble::rendertest {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Before SDL starts: no display is needed or used.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt = std::make_unique<engine::Runtime>(7);
        window = std::make_unique<engine::sdl::SdlRunner>(*rt);
        engine::sdl::WindowOptions o;
        o.audio = false;
        o.vsync = false;
        if (!window->open(o)) GTEST_SKIP() << "no GL ES 3 context here: " << window->error();
    }
    void TearDown() override {
        window.reset();
        rt.reset();
    }

    /// The colour at a drawable pixel (origin bottom-left) of the current frame.
    engine::Color pixel(int x, int y) {
        int w = 0, h = 0;
        if (pixels.empty()) pixels = window->readPixels(w, h);
        w = window->drawableWidth();
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
    }
    void refresh() { pixels.clear(); }
    /// With THIMBLE_RENDER_SHOTS set to a folder, the frame is kept there as <name>.png to look at.
    void keepShot(const std::string& name) {
        if (const char* dir = std::getenv("THIMBLE_RENDER_SHOTS")) {
            EXPECT_TRUE(window->screenshot(std::string(dir) + "/" + name + ".png")) << window->error();
        }
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::sdl::SdlRunner> window;
    std::vector<uint8_t> pixels;
};

/// The tests' camera: orthographic, 4 units from the middle to the top (160 pixels a unit at 720 ×
/// 1280), 10 units in front of the origin, clearing to `background`.
inline engine::Camera* addFlatCamera(engine::Scene& s, const engine::Color& background) {
    engine::GameObject* camObj = s.createObject("Camera");
    camObj->transform().setPosition({0, 0, -10});
    auto* cam = camObj->addComponent<engine::Camera>();
    cam->setOrthographic(true);
    cam->setOrthographicSize(4.0f);
    cam->setClearFlags(engine::ClearFlags::SolidColor);
    cam->setBackgroundColor(background);
    return cam;
}

/// Colours equal to within `tol` on r, g and b.
inline bool near(const engine::Color& a, const engine::Color& b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace thimble::rendertest
