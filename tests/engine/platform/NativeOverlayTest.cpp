/*
 * Drives the overlay layer with made-up touches, keys and text, checks what alerts, text fields
 * and web views do with them, then draws the layer into a small picture and reads pixels back. The
 * shared fixture installs the layer with a 400 by 200 viewport, so the coordinates used are plain
 * window points. Alert answers and field events are collected in two vectors in the order they
 * arrive, so the order of callbacks is checked along with their content. Button positions come
 * from the layout functions instead of fixed numbers, so they follow a change of layout.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/AlertPanel.h"
#include "engine/platform/overlay/FieldPainter.h"
#include "engine/platform/overlay/NativeOverlay.h"
#include "engine/platform/overlay/WebViewPanel.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/render/Picture.h"
#include "tests/engine/platform/RecordingLauncher.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine;
using namespace engine::platform;

namespace {

class NativeOverlayTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        layer = NativeOverlay::install();
        // The 400 by 200 size must match the rectangle that alertLayout passes on, or the button
        // centres computed there would miss the buttons the layer knows.
        layer->setViewport({400, 200, 1, 1, 0, 0});
    }

    // Reports whether the layer took the press; the result of the release is dropped. False means
    // the touch is left to whatever lies under the overlay.
    bool tap(Point p) {
        bool taken = layer->touch(TouchPhase::Began, p);
        layer->touch(TouchPhase::Ended, p);
        return taken;
    }
    // A box at 10, 20 that is 100 wide and 30 high gives 60, 35.
    static Point centre(const overlay::Box& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }
    // Needs at least one open alert, since back() on an empty list is undefined. The newest alert
    // is the last in the list, so this is the layout of the one in front.
    overlay::AlertLayout alertLayout() const {
        return overlay::layoutAlert(alerts().openAlerts().back(), {0, 0, 400, 200});
    }
    // Answers count from 1: the second button adds a 2, not a 1.
    std::vector<int> answers;
    // The callback captures the fixture, so it may run only while the fixture lives. The returned
    // handle lets a test cancel the alert without an answer.
    Handle showAlert(std::vector<std::string> buttons) {
        return alerts().show("Connection", "The server cannot be reached.", std::move(buttons),
                             [this](const AlertEvent& e) { answers.push_back(e.index); });
    }

    // Holds one "phase:text" entry for each field event, with the text as it stands after the
    // event; "began:" therefore means a field that was empty on focus.
    std::vector<std::string> phases;
    // Both kinds start at 20, 20 and reach past 30, 30, so one tap position hits either of them.
    std::shared_ptr<TextField> field(bool box = false) {
        auto f = box ? TextField::createBox(20, 20, 200, 100) : TextField::createField(20, 20, 200, 30);
        f->setListener([this](const TextInputEvent& e) { phases.push_back(e.phase + ":" + e.text); });
        return f;
    }

    std::shared_ptr<NativeOverlay> layer;
};

TEST_F(NativeOverlayTest, AlertTakesEveryTouchAndAnswersTheButtonReleasedOn) {
    TraceCapture trace;
    showAlert({"Retry", "Cancel"});
    ASSERT_TRUE(layer->isModal());
    auto l = alertLayout();
    // An assertion that stops the test, because the two buttons are indexed below.
    ASSERT_EQ(l.buttons.size(), 2u);

    EXPECT_TRUE(tap({5, 5}));  // the backdrop: taken, nothing chosen
    // Pressed on one button and let go elsewhere: no choice, as natively.
    layer->touch(TouchPhase::Began, centre(l.buttons[0]));
    layer->touch(TouchPhase::Moved, {5, 5});
    layer->touch(TouchPhase::Ended, {5, 5});
    EXPECT_TRUE(answers.empty());

    EXPECT_TRUE(tap(centre(l.buttons[1])));
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_FALSE(layer->isModal());
    // The trace names the button by its label, while the callback gets only its number.
    EXPECT_NE(trace.all().find(R"("button":"Cancel")"), std::string::npos);
    // The same backdrop point was taken while the alert was open, so false here shows that the
    // layer lets touches through again.
    EXPECT_FALSE(tap({5, 5}));
}

// One alert, one key and the number, counted from 1, that the callback must get.
struct KeyCase {
    std::vector<std::string> buttons;
    OverlayKey key;
    int answer;
};

class AlertKeyTest : public NativeOverlayTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AlertKeyTest, EscapeIsTheLastButtonAndReturnTheFirst) {
    showAlert(GetParam().buttons);
    EXPECT_TRUE(layer->key(GetParam().key));
    EXPECT_EQ(answers, std::vector<int>{GetParam().answer});
}

// With two buttons Escape answers 2 and Return 1; with three Escape moves on to 3. An alert shown
// without buttons still answers 1 to Escape, so it can be closed from the keyboard.
INSTANTIATE_TEST_SUITE_P(Keys, AlertKeyTest,
                         ::testing::Values(KeyCase{{"OK", "Cancel"}, OverlayKey::Escape, 2},
                                           KeyCase{{"OK", "Cancel"}, OverlayKey::Return, 1},
                                           KeyCase{{"A", "B", "C"}, OverlayKey::Escape, 3},
                                           KeyCase{{}, OverlayKey::Escape, 1}));

TEST_F(NativeOverlayTest, TheNewestAlertAnswersFirstAndOneClosedByTheAppLeaves) {
    Handle first = showAlert({"One"});
    showAlert({"Two", "Other"});
    // Either alert would answer 1 to Return, so the answer alone can't tell them apart. The two
    // buttons found here show that the newer one is in front.
    EXPECT_EQ(alertLayout().buttons.size(), 2u);
    layer->key(OverlayKey::Return);
    EXPECT_EQ(answers, std::vector<int>{1});
    // The older alert is still open, so the layer stays modal after the newer one has been
    // answered.
    EXPECT_TRUE(layer->isModal());
    alerts().cancel(first);
    EXPECT_FALSE(layer->isModal());
    EXPECT_TRUE(layer->isEmpty());
}

TEST_F(NativeOverlayTest, ClickingIntoAFieldFocusesItAndTypingFollowsItsKind) {
    auto f = field();
    f->setInputKind(TextInputKind::Number);
    EXPECT_FALSE(layer->wantsTextInput());
    EXPECT_TRUE(tap({30, 30}));
    EXPECT_TRUE(f->hasFocus());
    EXPECT_TRUE(layer->wantsTextInput());
    // The letter is dropped without an event of its own: "1a2" reports "1" and then "12".
    // Backspace leaves "1", and the "3" makes it "13".
    layer->text("1a2");
    layer->key(OverlayKey::Backspace);
    layer->text("3");
    // Return submits a one-line field but leaves it focused; "ended" comes only with the tap
    // outside.
    EXPECT_TRUE(layer->key(OverlayKey::Return));
    EXPECT_EQ(f->text(), "13");
    EXPECT_FALSE(tap({300, 150}));  // elsewhere: the focus ends, the touch goes on
    EXPECT_FALSE(f->hasFocus());
    EXPECT_FALSE(layer->key(OverlayKey::Return));
    EXPECT_EQ(phases, (std::vector<std::string>{"began:", "editing:1", "editing:12", "editing:1", "editing:13",
                                                "submitted:13", "ended:13"}));
    EXPECT_EQ(textInput().keyboardHeight(), 0);
}

// A text box's first line keeps off its rounded corner; a one-line field
// keeps its narrow inset; a narrow one keeps room for its text.
TEST(FieldPainterTest, ATextBoxKeepsHalfALineBetweenItsRimAndItsText) {
    // The rows bracket the inset: a box at size 16 gets 8, half the size, and size 4 gets 4 where
    // half would be 2. Size 0 still gets 7. Narrow ones get a tenth of their width: 4 at 40 wide,
    // 2 at 20.
    const struct {
        bool box;
        double width, fontSize, inset;
    } cases[] = {
        {true, 300, 16, 8}, {true, 300, 0, 7}, {true, 300, 4, 4}, {true, 40, 16, 4},
        {false, 300, 16, 4}, {false, 20, 16, 2},
    };
    for (const auto& c : cases) {
        auto f = c.box ? TextField::createBox(0, 0, c.width, 100) : TextField::createField(0, 0, c.width, 30);
        f->fontSize = c.fontSize;
        EXPECT_DOUBLE_EQ(engine::platform::overlay::textInset(*f), c.inset)
            << (c.box ? "box " : "field ") << c.width << " wide, size " << c.fontSize;
    }
}

TEST_F(NativeOverlayTest, LettingGoOnTheFieldTheTouchBeganOnTapsIt) {
    auto f = field();
    f->setTapListener([this] { phases.push_back("tap"); });
    tap({30, 30});
    tap({40, 35});  // already focused: the tap alone
    // Focus comes before the tap, and only the first tap brings it.
    EXPECT_EQ(phases, (std::vector<std::string>{"began:", "tap", "tap"}));

    phases.clear();
    // The field is still focused from the taps above. The empty list at the end therefore also
    // shows that neither the drag away nor the alert ended the focus.
    layer->touch(TouchPhase::Began, {30, 30});
    layer->touch(TouchPhase::Moved, {300, 150});
    layer->touch(TouchPhase::Ended, {300, 150});  // let go elsewhere
    layer->touch(TouchPhase::Began, {30, 30});
    showAlert({"OK"});
    layer->touch(TouchPhase::Ended, {30, 30});  // an alert came meanwhile
    EXPECT_TRUE(phases.empty());
}

TEST_F(NativeOverlayTest, ReturnBreaksTheLineOfABoxAndTabLeavesIt) {
    auto box = field(true);
    tap({30, 30});
    layer->text("a");
    // In a box Return adds a line break where a one-line field would submit; Tab is the key that
    // ends the focus.
    layer->key(OverlayKey::Return);
    layer->text("b");
    layer->key(OverlayKey::Tab);
    EXPECT_EQ(box->text(), "a\nb");
    EXPECT_EQ(phases.back(), "ended:a\nb");
    EXPECT_FALSE(layer->key(OverlayKey::Escape));  // no field: Escape stays the back key
}

TEST_F(NativeOverlayTest, AFieldThatIsNotEditableTakesTheTouchButNoFocus) {
    auto f = field();
    f->isEditable = false;
    // The touch is still taken, so it can't reach something that lies under the field.
    EXPECT_TRUE(tap({30, 30}));
    EXPECT_FALSE(f->hasFocus());
    EXPECT_FALSE(layer->wantsTextInput());
}

TEST_F(NativeOverlayTest, AnOpenAlertStopsTyping) {
    auto f = field();
    tap({30, 30});
    showAlert({"OK"});
    EXPECT_FALSE(layer->wantsTextInput());
    // Text sent although the layer doesn't want any must be dropped, not kept for the field until
    // the alert closes.
    layer->text("x");
    EXPECT_EQ(f->text(), "");
}

TEST_F(NativeOverlayTest, WebViewPanelTakesTouchesInItsRectOnly) {
    // Covers x from 100 to 300 and y from 50 to 150, so 50, 100 is outside until the view moves to
    // x 0.
    auto view = WebView::create(100, 50, 200, 100);
    EXPECT_TRUE(tap({150, 100}));
    EXPECT_FALSE(tap({50, 100}));
    view->setPosition(0, 50);
    EXPECT_TRUE(tap({50, 100}));
    view->setVisible(false);
    EXPECT_FALSE(tap({50, 100}));
    view->setVisible(true);
    view->setAlpha(0);
    EXPECT_FALSE(tap({50, 100}));
    // A fully transparent view counts as absent: it takes no touch and leaves the layer empty.
    EXPECT_TRUE(layer->isEmpty());
    // Made opaque again first, so that the last tap falls through because of the removal and not
    // the transparency.
    view->setAlpha(1);
    view->removeSelf();
    EXPECT_FALSE(tap({50, 100}));
}

// The panel stands for the page: a request or reload counts as loaded on
// the next frame, so a screen waiting for the page goes on.
TEST_F(NativeOverlayTest, APageShownInThePanelCountsAsLoaded) {
    auto view = WebView::create(0, 0, 300, 150);
    std::vector<std::string> events;
    view->addUrlRequestListener([&events](const engine::platform::UrlRequestEvent& e) { events.push_back(e.type); });
    view->request("https://127.0.0.1/games/demo.html");
    EXPECT_TRUE(view->isLoading());
    engine::runtime().stepFrame();
    EXPECT_FALSE(view->isLoading());
    view->reload();
    engine::runtime().stepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded"}));
    view->request("https://127.0.0.1/other.html");
    // Removed before the next frame, so the load that was due then is never reported and the count
    // stays at 2.
    view->removeSelf();
    engine::runtime().stepFrame();
    EXPECT_EQ(events.size(), 2u);
}

// The app's closes sit at the top right of what a page covers: the button
// keeps to the bottom left, and a view too small for it has none.
TEST_F(NativeOverlayTest, TheOpenButtonKeepsToTheBottomLeftCorner) {
    struct Case {
        double x, y, w, h;
        bool button;
    };
    for (const Case& c : {Case{0, 0, 400, 200, true}, Case{250, 100, 100, 80, true}, Case{10, 10, 40, 40, false}}) {
        auto view = WebView::create(c.x, c.y, c.w, c.h);
        const auto l = overlay::layoutWebView(*view);
        // A width of zero stands for "no button", as for the 40 by 40 view.
        EXPECT_EQ(l.button.w > 0, c.button) << c.w << "x" << c.h;
        if (!c.button) continue;
        // For the view at 250, 100 the button must end left of x 300 and lie between y 140 and
        // 180.
        EXPECT_LT(l.button.x + l.button.w, c.x + c.w / 2);
        EXPECT_GT(l.button.y, c.y + c.h / 2);
        EXPECT_LE(l.button.y + l.button.h, c.y + c.h);
    }
}

TEST_F(NativeOverlayTest, OpenInBrowserHandsOnlyWebPagesToTheOpener) {
    auto launcher = std::make_shared<RecordingLauncher>();
    urls().setLauncher(launcher);
    auto view = WebView::create(0, 0, 300, 150);
    // Worked out once: the view keeps its rectangle, so the button stays put when another address
    // is requested.
    Point button = centre(overlay::layoutWebView(*view).button);

    view->request("file:///etc/passwd");
    tap(button);
    view->request("https://pay.example.com/checkout?token=t");
    tap(button);
    // Pressed, then an alert opened before the release: the alert covers it.
    layer->touch(TouchPhase::Began, button);
    showAlert({"OK"});
    layer->touch(TouchPhase::Ended, button);
    // Three presses, one launch: the file address and the press released under the alert leave no
    // entry, and the web address arrives with its query intact.
    EXPECT_EQ(launcher->launched, std::vector<std::string>{"https://pay.example.com/checkout?token=t"});
}

TEST_F(NativeOverlayTest, DrawsFieldsPanelsAndTheAlertOverTheFrame) {
    auto frame = Picture::create(400, 200);
    auto f = field();
    auto view = WebView::create(250, 100, 100, 80);
    std::uint64_t before = layer->revision();
    layer->draw(*frame);
    EXPECT_EQ(frame->pixel(25, 25), (Color{1, 1, 1, 1}));    // the field's background
    EXPECT_EQ(frame->pixel(300, 170), (Color{1, 1, 1, 1}));  // the page's body
    EXPECT_EQ(frame->pixel(240, 170).a, 0);                  // nothing outside them

    f->placeholder = "Name";
    // The placeholder is set by plain assignment, and the revision must still show the change,
    // since an equal revision would mean that nothing needs drawing again.
    EXPECT_NE(layer->revision(), before);
    // Read anew, or the placeholder's change alone would satisfy the next comparison.
    before = layer->revision();
    tap({30, 30});
    layer->text("x");
    EXPECT_NE(layer->revision(), before);

    showAlert({"OK"});
    // Drawing goes over what the picture already holds, so it is emptied before the backdrop's
    // alpha is measured.
    frame->clear();
    layer->draw(*frame);
    EXPECT_NEAR(frame->pixel(5, 5).a, 0.4, 0.01);  // the dimmed backdrop
    Point panel = centre(alertLayout().panel);
    // Taken 2 units under the panel's top edge instead of at its centre, where text could darken
    // the pixel.
    EXPECT_GT(frame->pixel(static_cast<int>(panel.x), static_cast<int>(alertLayout().panel.y + 2)).r, 0.9);
}

TEST_F(NativeOverlayTest, APictureWithoutTheWindowGetsItsTextFieldsDrawn) {
    auto frame = Picture::create(400, 200);
    auto f = field();
    auto view = WebView::create(250, 100, 100, 80);
    drawTextFields(*frame, {400, 200, 1, 1, 0, 0});
    EXPECT_EQ(frame->pixel(25, 25), (Color{1, 1, 1, 1}));  // the field's background
    EXPECT_EQ(frame->pixel(300, 170).a, 0);                // web views stay the window's
    f->setVisible(false);
    // Without this the white of the first drawing would remain and the hidden field would seem to
    // be drawn.
    frame->clear();
    drawTextFields(*frame, {400, 200, 1, 1, 0, 0});
    EXPECT_EQ(frame->pixel(25, 25).a, 0);
}

}  // namespace
