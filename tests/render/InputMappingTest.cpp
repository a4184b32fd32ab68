// The window hands the pointer to the engine in drawable pixels with y up, pauses the game while
// it is in the background, and refuses to open without its pieces, saying which one is missing.

#include <SDL.h>

#include "WindowFixture.h"
#include "engine/input/Input.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

void push(const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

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
    const auto& p = rt->service<input::Input>()->pointer();
    EXPECT_EQ(rt->service<input::Input>()->screenHeight(), window->drawableHeight());
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    window->runFrames(1);
    EXPECT_TRUE(p.wentDown);
    // The pixel's centre, counted from the bottom.
    EXPECT_FLOAT_EQ(p.position.x, 100.5f);
    EXPECT_FLOAT_EQ(p.position.y, 1280.0f - 200.5f);
    push(mouseButton(SDL_MOUSEBUTTONUP, 100, 1279));
    window->runFrames(1);
    EXPECT_TRUE(p.wentUp);
    EXPECT_FLOAT_EQ(p.position.y, 0.5f);
}

TEST_F(InputMappingTest, OneFingerIsThePointerAndSecondFingersAreIgnored) {
    const auto& p = rt->service<input::Input>()->pointer();
    push(finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f));
    push(finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f));
    window->runFrames(1);
    EXPECT_TRUE(p.pressed);
    EXPECT_FLOAT_EQ(p.position.x, 180.0f);
    EXPECT_FLOAT_EQ(p.position.y, 320.0f);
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
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    window->runFrames(1);
    EXPECT_TRUE(window->quitRequested());
    EXPECT_FALSE(window->frame());
}

TEST_F(WindowOpenTest, WithAMissingPieceFailsWithOneLineNamingIt) {
    struct Case {
        const char* what;
        sdl::WindowOptions options;
        const char* mentions;
    };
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
    window.reset();
    window = std::make_unique<sdl::SdlRunner>(*rt);
    EXPECT_TRUE(window->open()) << "and a good open afterwards works: " << window->error();
}

}  // namespace
}  // namespace thimble::rendertest
