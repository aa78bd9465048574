#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/render/Picture.h"
#include "engine/window/Window.h"
#include "tests/support/AppTest.h"

using namespace engine;

// SDL's dummy video driver: a real window object with no display behind it.
class WindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = Window::open({"test", 200, 100, true});
        ASSERT_TRUE(window);
        window->setViewport({200, 100, 2, 2, 0, 0});
    }
    void TearDown() override {
        window.reset();
        AppTest::TearDown();
    }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        }
        push(e);
    }
    static void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, TheMouseIsAFingerInContentCoordinates) {
    auto rect = Rect::create(stage().sceneLayer().get(), 20, 20, 10, 10);
    std::vector<std::string> seen;
    rect->addTouchListener([&](const TouchEvent& e) {
        seen.push_back(std::string(touchPhaseName(e.phase)) + " " + std::to_string(static_cast<int>(e.x)));
        return true;
    });
    mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 40, 40);
    mouse(SDL_MOUSEMOTION, 44, 40);
    mouse(SDL_MOUSEBUTTONUP, 46, 40);
    window->pumpEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"began 20", "moved 22", "ended 23"}));
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingAsksToExit) {
    std::vector<std::string> keys;
    runtime().addKeyListener([&](const KeyEvent& e) {
        keys.push_back(e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
        return true;
    });
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_a);
    window->pumpEvents();
    EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up"}));
    EXPECT_FALSE(runtime().exitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    window->pumpEvents();
    EXPECT_TRUE(runtime().exitRequested());
}

TEST_F(WindowTest, ResizesReachTheListenerAndFramesOfAnySizeAreShown) {
    int width = 0, height = 0;
    window->setResizeListener([&](int w, int h) { width = w, height = h; });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    push(e);
    window->pumpEvents();
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    auto frame = Picture::create(300, 150);
    window->present(*frame);
    window->present(*Picture::create(200, 100));
}
