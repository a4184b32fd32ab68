// The 3D scene's edges smoothed before the interface is drawn: a slanted white square on a dark
// background gets in-between colours along its edges with the smoothing pass and with
// multisampling, and none without; the scene still reaches the screen (and the game's column on a
// wide window) either way, drawn at fewer pixels and scaled up on a large one, the interface on top keeps its
// own hard edges, and a way the GL cannot give falls back to drawing the scene straight onto the screen.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "WindowFixture.h"
#include "engine/backend/gles/SceneTarget.h"
#include "engine/input/ScreenColumn.h"
#include "engine/math/math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ui.h"

namespace thimble::rendertest {
namespace {

using namespace engine;
using gles::EdgeSmoothing;
namespace fs = std::filesystem;

const Color kDark{0.1f, 0.1f, 0.1f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPanel{0.9f, 0.2f, 0.1f, 1};
const Color kBars{0.0f, 0.0f, 1.0f, 1};

float luma(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

TEST(EdgeSmoothingChoice, SamplesAndResolveFormat) {
    struct Samples {
        int requested, offered, asked;
    } samples[] = {
        {4, 8, 4}, {8, 4, 4}, {2, 4, 2},  // at most what the GL offers
        {0, 8, 0}, {1, 8, 0},             // off
        {4, 0, 0}, {4, 1, 0},             // the GL offers no multisampling
    };
    for (const Samples& s : samples)
        EXPECT_EQ(gles::samplesToAskFor(s.requested, s.offered), s.asked)
            << s.requested << " of " << s.offered;

    struct Format {
        int r, g, b, a;
        GLenum format;
    } formats[] = {
        {8, 8, 8, 8, GL_RGBA8},   {8, 8, 8, 0, GL_RGB8}, {5, 6, 5, 0, GL_RGB565}, {4, 4, 4, 4, GL_RGBA4},
        {5, 5, 5, 1, GL_RGB5_A1}, {10, 10, 10, 2, 0},    {8, 8, 8, 2, 0},
    };
    for (const Format& f : formats)
        EXPECT_EQ(gles::resolvableColourFormat(f.r, f.g, f.b, f.a), f.format)
            << f.r << "/" << f.g << "/" << f.b << "/" << f.a;
}

TEST(EdgeSmoothingChoice, SceneDrawnAtAboutAPhonesPixelsOnLargerScreens) {
    struct Case {
        int width, height;
        long long most;
        gles::SceneSize size;
    } cases[] = {
        {720, 1280, 1'100'000, {720, 1280}},    // a phone's: its own pixels
        {1000, 1230, 1'100'000, {1000, 1230}},  // a little over: not worth the blur
        {1536, 2048, 1'100'000, {908, 1211}},   // a tablet's: the same shape, about the most
        {1080, 2340, 1'100'000, {713, 1544}},
        {1215, 2160, 1'100'000, {787, 1398}},  // a wide window's column
        {1536, 2048, 0, {1536, 2048}},         // no most
        {0, 0, 1'100'000, {0, 0}},
    };
    for (const Case& c : cases) {
        const gles::SceneSize got = gles::sceneSizeFor(c.width, c.height, c.most);
        EXPECT_EQ(got, c.size) << c.width << " x " << c.height << ": " << got.width << " x " << got.height;
    }
}

TEST(EdgeSmoothingChoice, RegionsAreTheThingsStandingInTheSceneNotTheRoom) {
    using R = gles::PixelRect;
    struct Case {
        const char* what;
        std::vector<R> drawn;
        std::vector<R> regions;
    } cases[] = {
        {"nothing drawn", {}, {}},
        {"a small thing, padded", {{10, 10, 20, 20}}, {{8, 8, 22, 22}}},
        {"kept to the screen", {{-5, 90, 10, 120}}, {{0, 88, 12, 100}}},
        {"the room (over 0.4 of the screen) left out",
         {{0, 0, 100, 50}, {40, 40, 50, 50}},
         {{38, 38, 52, 52}}},
        {"a wall reaching far past the screen is the room too", {{-400, 60, 500, 300}}, {}},
        {"overlapping ones join", {{10, 10, 30, 30}, {25, 25, 40, 40}}, {{8, 8, 42, 42}}},
        {"a join that reaches a third takes it in",
         {{10, 10, 20, 20}, {60, 10, 70, 20}, {18, 12, 62, 16}},
         {{8, 8, 72, 22}}},
        {"apart ones stay apart", {{10, 10, 20, 20}, {60, 60, 70, 70}}, {{8, 8, 22, 22}, {58, 58, 72, 72}}},
    };
    for (const Case& c : cases) {
        const std::vector<R> got = gles::smoothedRegions(c.drawn, 100, 100);
        EXPECT_EQ(got.size(), c.regions.size()) << c.what;
        for (const R& want : c.regions)
            EXPECT_NE(std::find(got.begin(), got.end(), want), got.end())
                << c.what << ": no region " << want.x0 << "," << want.y0 << " - " << want.x1 << ","
                << want.y1;
    }
    // More than the most taken: their union.
    std::vector<R> many;
    for (int k = 0; k < 10; ++k) many.push_back({k * 10, 0, k * 10 + 4, 4});
    const std::vector<R> one = gles::smoothedRegions(many, 100, 100, 0.4f, 2, 8);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (R{0, 0, 96, 6}));
}

class EdgeSmoothingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        rt->log().setSink([this](const LogLine& l) { log += l.text + "\n"; });
    }

    /// Opens the window again with `o` and draws the square (turned 20 degrees, unlit white, 3 units
    /// in front of the camera) with an interface panel over the lower part of the screen.
    void open(sdl::WindowOptions o) {
        window.reset();
        window = std::make_unique<sdl::SdlRunner>(*rt);
        o.audio = false;
        o.vsync = false;
        o.barColour = kBars;
        ASSERT_TRUE(window->open(o)) << window->error();
        rt->scenes().loadSceneNow("Square", [](Scene& s) {
            GameObject* camObj = s.createObject("Camera");
            camObj->transform().setPosition({0, 0, -6});
            auto* cam = camObj->addComponent<Camera>();
            cam->setClearFlags(ClearFlags::SolidColor);
            cam->setBackgroundColor(kDark);
            GameObject* square = s.createObject("Square");
            square->transform().setRotation(euler(0, 0, 20));
            auto* mr = square->addComponent<MeshRenderer>();
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::box({2, 2, 2})));
            auto mat = std::make_shared<Material>("unlit");
            mat->setColor(kWhite);
            mr->setSharedMaterial(mat);

            GameObject* canvasObj = s.createObject("Canvas");
            canvasObj->addComponent<ui::Canvas>();
            ui::RectTransform::of(*canvasObj);
            GameObject* panel = s.createObject("Panel", canvasObj);
            auto& prt = ui::RectTransform::of(*panel);
            prt.sizeDelta = {300, 100};
            prt.anchoredPosition = {0, -500};
            panel->addComponent<ui::Image>()->color = kPanel;
        });
        refresh();
        window->runFrames(2);
    }

    /// Pixels of the column above the panel whose brightness lies clearly between the background's
    /// and the square's.
    int inBetween() {
        const input::ScreenColumn c = window->screenColumn();
        int n = 0;
        for (int y = c.y + c.height / 4; y < c.y + c.height; ++y)
            for (int x = c.x; x < c.x + c.width; ++x) {
                const float l = luma(pixel(x, y));
                n += l > luma(kDark) + 0.1f && l < luma(kWhite) - 0.1f;
            }
        return n;
    }

    /// The square, the background and the panel where they belong: the scene reached the screen's
    /// column under the interface, and the bars beside it kept their colour.
    void expectScene(const std::string& what) {
        const input::ScreenColumn c = window->screenColumn();
        const int cx = c.x + c.width / 2, cy = c.y + c.height / 2;
        EXPECT_TRUE(near(pixel(cx, cy), kWhite)) << what << ": the square in the middle";
        EXPECT_TRUE(near(pixel(c.x + 5, c.y + c.height - 5), kDark)) << what << ": the background";
        // The panel: 300 x 100 canvas units, 500 below the middle of a canvas as tall as the column.
        const float unit = static_cast<float>(c.height) / 1280.0f;
        const int py = cy - static_cast<int>(500 * unit);
        EXPECT_TRUE(near(pixel(cx, py), kPanel)) << what << ": the interface on top";
        const int edge = cx + static_cast<int>(150 * unit);
        EXPECT_TRUE(near(pixel(edge - 2, py), kPanel)) << what << ": the panel's edge is its own";
        EXPECT_TRUE(near(pixel(edge + 2, py), kDark)) << what << ": the panel's edge is its own";
        if (c.pillarboxed(window->drawableWidth())) {
            EXPECT_TRUE(near(pixel(c.x / 2, cy), kBars)) << what << ": the left bar";
            EXPECT_TRUE(near(pixel(c.x + c.width + c.x / 2, cy), kBars)) << what << ": the right bar";
        }
    }

    std::string log;
};

TEST_F(EdgeSmoothingTest, EdgesGetInBetweenColoursOnlyWhenSmoothed) {
    struct Case {
        const char* name;
        EdgeSmoothing how;
        int width, height;
        bool smooth;
    } cases[] = {
        {"off", EdgeSmoothing::Off, 720, 1280, false},
        {"pass", EdgeSmoothing::Pass, 720, 1280, true},
        {"multisampled", EdgeSmoothing::Multisample, 720, 1280, true},
        // The scene keeps the column's place in the buffers, so it lands in the column.
        {"pass, wide window", EdgeSmoothing::Pass, 1280, 720, true},
        {"multisampled, wide window", EdgeSmoothing::Multisample, 1280, 720, true},
        // Drawn at fewer pixels and scaled up onto the column; the interface stays sharp.
        {"pass, large screen", EdgeSmoothing::Pass, 1440, 2560, true},
        {"pass, large wide window", EdgeSmoothing::Pass, 3840, 2160, true},
    };
    for (const Case& c : cases) {
        sdl::WindowOptions o;
        o.edgeSmoothing = c.how;
        o.width = c.width;
        o.height = c.height;
        open(o);
        if (HasFatalFailure()) return;
        keepShot(std::string("edges_") + c.name);
        expectScene(c.name);
        EXPECT_EQ(window->edgeSmoothing(), c.how) << c.name;
        const int between = inBetween();
        if (c.smooth)
            // Four edges of about 300 pixels, each row or column they cross blended.
            EXPECT_GT(between, 600) << c.name;
        else
            EXPECT_EQ(between, 0) << c.name;
    }
    EXPECT_EQ(log.find("unsmoothed"), std::string::npos) << log;
}

TEST_F(EdgeSmoothingTest, AWayTheGlCannotGiveDrawsTheSceneStraightAndSaysWhy) {
    // A shader folder without the smoothing pass's program.
    const fs::path shaders = fs::temp_directory_path() / ("thimble_edge_shaders_" + std::to_string(getpid()));
    fs::remove_all(shaders);
    fs::create_directories(shaders);
    for (const auto& e : fs::directory_iterator(THIMBLE_TEST_SHADER_DIR))
        if (e.path().stem() != "edge_smoothing") fs::copy_file(e.path(), shaders / e.path().filename());

    struct Case {
        const char* name;
        EdgeSmoothing how;
        int samples;
        std::string shaderDir;
        const char* says;
    } cases[] = {
        // Asking for one sample is what a GL offering no multisampling comes to.
        {"no samples", EdgeSmoothing::Multisample, 1, "", "multisampling takes two samples a pixel or more"},
        {"no pass shader", EdgeSmoothing::Pass, 4, shaders.string(), "edge_smoothing did not build"},
    };
    for (const Case& c : cases) {
        log.clear();
        sdl::WindowOptions o;
        o.edgeSmoothing = c.how;
        o.sceneSamples = c.samples;
        o.shaderDir = c.shaderDir;
        open(o);
        if (HasFatalFailure()) break;
        expectScene(c.name);
        EXPECT_EQ(window->edgeSmoothing(), EdgeSmoothing::Off) << c.name;
        EXPECT_EQ(inBetween(), 0) << c.name;
        EXPECT_NE(log.find("the 3D's edges are drawn unsmoothed"), std::string::npos) << c.name << "\n"
                                                                                      << log;
        EXPECT_NE(log.find(c.says), std::string::npos) << c.name << "\n" << log;
        // Said once, not every frame.
        window->runFrames(3);
        EXPECT_EQ(log.find("unsmoothed"), log.rfind("unsmoothed")) << c.name << "\n" << log;
    }
    fs::remove_all(shaders);
}

}  // namespace
}  // namespace thimble::rendertest
