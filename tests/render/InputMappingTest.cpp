// The window hands the pointer to the engine in drawable pixels with y up (in the game's column on
// a landscape window), pauses the game while it is in the background, and refuses to open without
// its pieces, saying which one is missing.

#include <SDL.h>

#include "WindowFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenColumn.h"
#include "engine/render/Camera.h"
#include "engine/ui/ui.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

// Queues made-up SDL events, lets the window run frames so that they are taken in, then reads the
// input service, the clock and the drawn pixels to see what reached the engine. A pushed event has
// no effect until the next runFrames, and one-frame flags such as wentDown are read straight after
// the single frame that took the event in. Tests that need other window options drop the fixture's
// runner and open a new one on the same runtime.
void push(const SDL_Event& e) {
    // SDL_PushEvent wants a non-const pointer, so a copy lets callers pass temporaries. SDL copies
    // the event into its queue, so the local may die here.
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // An ordinary mouse's id: SDL marks the mouse events it makes up from touches with
    // SDL_TOUCH_MOUSEID instead.
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Touch positions are fractions of the window from 0 to 1 with y down, unlike the mouse's whole
// pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

using InputMappingTest = WindowTest;
using WindowOpenTest = WindowTest;

TEST_F(InputMappingTest, MouseArrivesInDrawablePixelsWithYUp) {
    // Bound once and read again after each frame, so pointer() has to return a reference to state
    // that the frames update in place.
    const auto& p = rt->service<input::Input>()->pointer();
    EXPECT_EQ(rt->service<input::Input>()->screenHeight(), window->drawableHeight());
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    window->runFrames(1);
    EXPECT_TRUE(p.wentDown);
    // The pixel's centre, counted from the bottom.
    EXPECT_FLOAT_EQ(p.position.x, 100.5f);
    EXPECT_FLOAT_EQ(p.position.y, 1280.0f - 200.5f);
    // The bottom row: 1280 - 1279.5 = 0.5, so even the last pixel stays above zero.
    push(mouseButton(SDL_MOUSEBUTTONUP, 100, 1279));
    window->runFrames(1);
    EXPECT_TRUE(p.wentUp);
    EXPECT_FLOAT_EQ(p.position.y, 0.5f);
}

TEST_F(InputMappingTest, OneFingerIsThePointerAndSecondFingersAreIgnored) {
    const auto& p = rt->service<input::Input>()->pointer();
    // x is 0.25 * 720 = 180 and y is (1 - 0.75) * 1280 = 320. A finger gets no half-pixel shift,
    // as its position is already continuous.
    push(finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f));
    // Both touches land in the same frame, so the order in the queue decides which one owns the
    // pointer. Had the second taken over, x would read 0.9 * 720 = 648.
    push(finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f));
    window->runFrames(1);
    EXPECT_TRUE(p.pressed);
    EXPECT_FLOAT_EQ(p.position.x, 180.0f);
    EXPECT_FLOAT_EQ(p.position.y, 320.0f);
    // Queued before the first finger's move, so the move to x 360 also shows that this lift did
    // not end the tracking.
    push(finger(SDL_FINGERUP, 2, 0.9f, 0.1f));
    push(finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    window->runFrames(1);
    EXPECT_TRUE(p.pressed) << "the other finger's lifting does not release";
    EXPECT_FLOAT_EQ(p.position.x, 360.0f);
    push(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    window->runFrames(1);
    EXPECT_TRUE(p.wentUp);
}

TEST_F(InputMappingTest, FocusLossPausesAndFocusRestoresTheTimeScale) {
    // A scale other than 1 tells restoring the old value from merely going back to normal speed.
    rt->time().timeScale = 0.5f;
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window->runFrames(1);
    EXPECT_EQ(rt->time().timeScale, 0.0f);
    const double t = rt->time().time;
    window->runFrames(3);
    EXPECT_EQ(rt->time().time, t) << "no game time passes in the background";
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    window->runFrames(1);
    EXPECT_EQ(rt->time().timeScale, 0.5f);
    // The close event only raises quitRequested. The runner stays alive, and frame() answers false
    // from then on.
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    window->runFrames(1);
    EXPECT_TRUE(window->quitRequested());
    EXPECT_FALSE(window->frame());
}

TEST_F(InputMappingTest, ALandscapeWindowDrawsTheGameInAColumnBetweenBarsAndMapsThePointerIntoIt) {
    const Color bar{0.9f, 0.2f, 0.2f, 1.0f}, sky{0.1f, 0.8f, 0.3f, 1.0f}, corner{0.2f, 0.3f, 0.9f, 1.0f};
    // Reset before the new runner is made: a plain assignment would build the second one while the
    // first still held its window.
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    sdl::WindowOptions o;
    o.audio = false;
    o.vsync = false;
    o.width = 1280;
    o.height = 720;
    o.barColour = bar;
    ASSERT_TRUE(window->open(o)) << window->error();
    rt->scenes().loadSceneNow("Column", [&](Scene& s) {
        GameObject* camObj = s.createObject("Camera");
        camObj->tag = "MainCamera";
        auto* cam = camObj->addComponent<Camera>();
        cam->setClearFlags(ClearFlags::SolidColor);
        cam->setBackgroundColor(sky);
        GameObject* canvas = s.createObject("Canvas");
        canvas->addComponent<ui::Canvas>();
        GameObject* box = s.createObject("Corner", canvas);
        auto& r = ui::RectTransform::of(*box);
        // Pinned to the (1, 1) corner, the box covers x 797 to 841 and y 675 to 719, so (820, 700)
        // is inside it and (860, 700) is past the column's edge.
        r.anchorMin = r.anchorMax = r.pivot = {1, 1};
        r.sizeDelta = {80, 80};  // 45 pixels at the column's 0.5625 pixels a unit
        box->addComponent<ui::Image>()->color = corner;
    });
    window->runFrames(2);

    const input::ScreenColumn column = window->screenColumn();
    // The column keeps a 9:16 shape at full height: 720 * 9 / 16 = 405 wide. The bars share 1280 -
    // 405 = 875 pixels, and the odd one goes to the right: 437 on the left, 438 on the right.
    EXPECT_EQ(column.x, 437);
    EXPECT_EQ(column.width, 405);
    EXPECT_EQ(column.height, 720);
    const auto& in = *rt->service<input::Input>();
    EXPECT_EQ(in.screenWidth(), 405) << "the game's screen is the column";
    EXPECT_EQ(in.screenHeight(), 720);
    EXPECT_FLOAT_EQ(Camera::main()->aspect(), 405.0f / 720.0f);

    // The bars, the camera's picture inside the column only, the interface at the column's corner.
    refresh();
    // 436 and 842 are the bar pixels that touch the column, and 437 and 841 below are the column's
    // first and last, so an edge off by one pixel fails.
    for (int x : {5, 436, 842, 1275}) EXPECT_TRUE(near(pixel(x, 360), bar)) << "bar at x " << x;
    for (int x : {437, 640, 841}) EXPECT_TRUE(near(pixel(x, 20), sky)) << "column at x " << x;
    EXPECT_TRUE(near(pixel(820, 700), corner));
    EXPECT_TRUE(near(pixel(860, 700), bar)) << "nothing of the interface spills onto a bar";
    keepShot("landscape_column");

    // A press on a bar is not the game's; one in the column arrives in its pixels.
    const auto& p = in.pointer();
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100));
    window->runFrames(1);
    EXPECT_FALSE(p.wentDown);
    // Release and new press share one frame. If the ignored press had left any state behind, this
    // release would show up as wentUp.
    push(mouseButton(SDL_MOUSEBUTTONUP, 200, 100));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 100));
    window->runFrames(1);
    EXPECT_FALSE(p.wentUp) << "the release of an ignored press is ignored too";
    EXPECT_TRUE(p.wentDown);
    // The column's left edge is taken off after the half-pixel shift, giving 203.5. The column has
    // the window's full height, so y only flips, to 619.5.
    EXPECT_FLOAT_EQ(p.position.x, 640.5f - 437.0f);
    EXPECT_FLOAT_EQ(p.position.y, 720.0f - 100.5f);
    // A drag out onto the right bar stays on the column's edge, and lets go there.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 1200;
    motion.motion.y = 100;
    push(motion);
    window->runFrames(1);
    EXPECT_TRUE(p.pressed);
    // Unclamped, x would be 1200.5 - 437 = 763.5. It is held at 404.5, the centre of the column's
    // last pixel.
    EXPECT_FLOAT_EQ(p.position.x, 404.5f);
    // Where the press began decides whether a release counts, so this one is delivered although it
    // happens over a bar.
    push(mouseButton(SDL_MOUSEBUTTONUP, 1200, 100));
    window->runFrames(1);
    EXPECT_TRUE(p.wentUp);
    EXPECT_FLOAT_EQ(p.position.x, 404.5f);
    // A finger on a bar is ignored as well.
    push(finger(SDL_FINGERDOWN, 3, 0.05f, 0.5f));
    window->runFrames(1);
    EXPECT_FALSE(p.pressed);
}

TEST_F(InputMappingTest, EscapeAndThePhonesBackButtonPressBackOncePerPress) {
    const auto& in = *rt->service<input::Input>();
    const auto key = [](SDL_Keycode sym, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    };
    const struct {
        SDL_Keycode sym;
        bool repeat;
        bool back;
    } cases[] = {{SDLK_ESCAPE, false, true},
                 {SDLK_AC_BACK, false, true},
                 {SDLK_ESCAPE, true, false},  // held down: the key's repeats are not new presses
                 {SDLK_SPACE, false, false}};
    for (const auto& c : cases) {
        push(key(c.sym, c.repeat));
        window->runFrames(1);
        EXPECT_EQ(in.backPressed(), c.back) << SDL_GetKeyName(c.sym) << (c.repeat ? " repeated" : "");
        // A second frame with no events: backPressed lasts one frame. No key-up is ever sent, so
        // it cannot stand for a key being held.
        window->runFrames(1);
        EXPECT_FALSE(in.backPressed());
    }
}

TEST_F(WindowOpenTest, WithAMissingPieceFailsWithOneLineNamingIt) {
    struct Case {
        const char* what;
        sdl::WindowOptions options;
        const char* mentions;
    };
    // Each set of options differs from the defaults in one path, so the error can only be about
    // that piece.
    sdl::WindowOptions noFont, noShaders;
    noFont.fontFile = "/nonexistent/Rounded.ttf";
    noShaders.shaderDir = "/nonexistent/shaders";
    const Case cases[] = {{"font", noFont, "/nonexistent/Rounded.ttf"},
                          {"shaders", noShaders, "/nonexistent/shaders/lit.vert"}};
    for (const Case& c : cases) {
        window.reset();
        window = std::make_unique<sdl::SdlRunner>(*rt);
        sdl::WindowOptions o = c.options;
        o.audio = false;
        EXPECT_FALSE(window->open(o)) << c.what;
        EXPECT_FALSE(window->isOpen());
        EXPECT_NE(window->error().find(c.mentions), std::string::npos) << window->error();
        EXPECT_EQ(window->error().find('\n'), std::string::npos) << "one line";
        EXPECT_FALSE(window->frame()) << "a window that did not open runs no frames";
    }
    // The runtime is the one both failed opens used, so this also shows that they left nothing in
    // it that blocks a later window.
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    EXPECT_TRUE(window->open()) << "and a good open afterwards works: " << window->error();
}

}  // namespace
}  // namespace thimble::rendertest
