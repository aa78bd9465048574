/*
 * Feeds SDL events to a real Window and checks what the engine makes of them: touches, keys, text
 * input, resizes, the exit request and the picture shown. The input helpers only put events on
 * SDL's queue; nothing is delivered until pumpEvents() runs, so a test pushes, pumps and then
 * checks. Window positions are twice the content positions. Alerts, text fields and web views take
 * their touches before the app's tree does, and recordTree() logs the touches that still get
 * there.
 */
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/NativeOverlay.h"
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
        // SDL picks its video driver when video starts, so the variable above has to be set before
        // the window opens.
        window = Window::open({"test", 200, 100, true});
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can use the
        // window without checking it.
        ASSERT_TRUE(window);
        // Makes one content unit two window units, with no offset: an event at 40 arrives as 20.
        window->setViewport({200, 100, 2, 2, 0, 0});
    }
    void TearDown() override {
        // The window goes first, while what AppTest set up still stands.
        window.reset();
        AppTest::TearDown();
    }

    // SDL copies the event, so a local one will do. It returns 1 when the event was queued, 0 when
    // a filter dropped it and a negative number on failure.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The state names the left button even when no press came before, so a motion on its
            // own checks that the window goes by the button events it has seen.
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
    static void click(int x, int y) {
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        mouse(SDL_MOUSEBUTTONUP, x, y);
    }
    static void type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL's text field is an array of fixed size; longer text is cut to fit and still ends in
        // a zero.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        push(e);
    }
    // A rect under everything that records the touches reaching the tree.
    std::vector<std::string> treeTouches;
    void recordTree() {
        auto rect = Rect::create(stage().sceneLayer().get(), 0, 0, 100, 50);
        // Places the rectangle by its top-left corner, so that it covers the whole 100 x 50 of
        // content.
        rect->setAnchor(0, 0);
        rect->addTouchListener([this](const TouchEvent& e) {
            treeTouches.push_back(touchPhaseName(e.phase));
            return true;
        });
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
    // Window x of 40, 44 and 46 halve to 20, 22 and 23. The rectangle spans 15 to 25, so the touch
    // stays on it throughout.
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
    // The A key leaves no entry; Escape comes through under the name "back", once for each phase.
    EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up"}));
    // The listener returned true for the back key, and no exit is asked for.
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
    int named = 0;
    runtime().events().addEventListener("resize", [&](const engine::NamedEvent&) { ++named; });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The event carries no size, as its data fields stay 0, so the positive width and height below
    // must come from the window itself.
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    push(e);
    window->pumpEvents();
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_EQ(named, 1);
    auto frame = Picture::create(300, 150);
    // One frame larger than the window's 200 x 100 and one that fits it; the test passes if both
    // calls return.
    window->present(*frame);
    window->present(*Picture::create(200, 100));
}

TEST_F(WindowTest, TypingGoesThroughSdlTextInputToTheFieldClickedInto) {
    using namespace engine::platform;
    recordTree();
    auto field = TextField::createField(10, 10, 60, 15);
    std::vector<std::string> phases;
    field->setListener([&](const TextInputEvent& e) { phases.push_back(e.phase + ":" + e.text); });
    click(40, 40);  // content (20, 20)
    window->pumpEvents();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(SDL_IsTextInputActive());
    type("hi");
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
    window->pumpEvents();
    // Content (90, 45), outside the field: focus and SDL's text input end, and this click goes to
    // the tree.
    click(180, 90);
    window->pumpEvents();
    // The single SDL event "hi" reaches the field as one edit per character. Backspace takes it
    // back to "h", which Return submits.
    EXPECT_EQ(phases, (std::vector<std::string>{"began:", "editing:h", "editing:hi", "editing:h", "submitted:h",
                                                "ended:h"}));
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(treeTouches, (std::vector<std::string>{"began", "ended"}));  // only the second click
}

TEST_F(WindowTest, AnOpenAlertTakesTouchesAndEscapeWithoutReachingTheApp) {
    recordTree();
    std::vector<std::string> keys;
    runtime().addKeyListener([&](const KeyEvent& e) {
        keys.push_back(e.keyName);
        return true;
    });
    int answer = 0;
    engine::platform::alerts().show("Error!", "The page cannot be shown.", {"Retry", "Cancel"},
                                    [&](const engine::platform::AlertEvent& e) { answer = e.index; });
    click(20, 20);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    window->pumpEvents();
    // Buttons count from 1, so Escape gives the answer 2, "Cancel".
    EXPECT_EQ(answer, 2);
    EXPECT_TRUE(treeTouches.empty());
    EXPECT_TRUE(keys.empty());
    // With the alert answered, the same key reaches the app again.
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    window->pumpEvents();
    EXPECT_EQ(keys, std::vector<std::string>{"back"});
}

TEST_F(WindowTest, AnAlertOpeningDuringAPressCancelsItInTheTree) {
    recordTree();
    mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
    // Pumped before the alert opens, so that the tree already holds the press.
    window->pumpEvents();
    engine::platform::alerts().show("Note", "", {"OK"}, nullptr);
    mouse(SDL_MOUSEMOTION, 30, 20);
    mouse(SDL_MOUSEBUTTONUP, 30, 20);
    window->pumpEvents();
    // The tree hears a cancel in place of the end; the later move and release do not reach it.
    EXPECT_EQ(treeTouches, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(WindowTest, TouchesInAWebViewStayWithItsPanel) {
    recordTree();
    auto view = engine::platform::WebView::create(50, 0, 50, 50);
    click(150, 60);  // content (75, 30): the panel
    window->pumpEvents();
    EXPECT_TRUE(treeTouches.empty());
    click(40, 60);  // content (20, 30): beside it
    window->pumpEvents();
    EXPECT_EQ(treeTouches, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(WindowTest, TheLayerIsShownOverTheFrameAndItsChangesWithoutANewFrame) {
    auto frame = Picture::create(200, 100);
    auto field = engine::platform::TextField::createField(10, 10, 60, 15);
    window->present(*frame);
    ASSERT_TRUE(window->shown());
    // Pixels are in window units: (30, 30) is content (15, 15), inside the field. The next one,
    // (180, 90), is content (90, 45), outside it.
    EXPECT_EQ(window->shown()->pixel(30, 30), (Color{1, 1, 1, 1}));
    EXPECT_EQ(window->shown()->pixel(180, 90).a, 0);

    engine::platform::alerts().show("Note", "", {"OK"}, nullptr);
    // No present() here: the frame step alone has to bring the alert into the shown picture.
    runtime().stepFrame();
    // The open alert shades even the corner, with an alpha of about 0.4.
    EXPECT_NEAR(window->shown()->pixel(2, 2).a, 0.4, 0.01);
    // Return answers the alert and closes it. With the field removed too, the next step must leave
    // this pixel clear.
    window->overlay().key(engine::platform::OverlayKey::Return);
    field->removeSelf();
    runtime().stepFrame();
    EXPECT_EQ(window->shown()->pixel(30, 30).a, 0);
}
