/*
 * Checks how nativeUIController places native bubbles, dialogs and pointers and what it does when
 * they are tapped. Positions in content units are scaled to device pixels by the two screen sizes
 * set in the fixture. A raised click event goes to the callback given with the latest show call;
 * if there is none, or it was dropped by a hide or by its owner's end, the element is hidden
 * instead. The fake plug-in counts the calls, and the counts add up over a test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/native/nativeUIController.h"
#include "tests/src/manager/StateTest.h"

using engine::platform::FakeNativePlugin;
using nlohmann::json;

namespace {

class NativeUIControllerTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        { auto m = engine::displayMetrics(); m.actualContentWidth = 360; engine::setDisplayMetrics(m); }
        { auto m = engine::displayMetrics(); m.actualContentHeight = 240; engine::setDisplayMetrics(m); }
    }
    // 1080 / 360 gives a scale of 3 across and 960 / 240 one of 4 down; they differ so that
    // mixed-up axes show in the results.
    std::shared_ptr<FakeNativePlugin> phone() {
        auto fake = FakeNativePlugin::install();
        fake->setDeviceSize(1080, 960);
        return fake;
    }
};

TEST_F(NativeUIControllerTest, ContentUnitsBecomeDevicePixels) {
    auto fake = phone();
    EXPECT_EQ(nativeUIController->convertXYToNative(90, 0), std::make_pair(270.0, 0.0));
    EXPECT_EQ(nativeUIController->convertXYToNative(10, 60), std::make_pair(30.0, 240.0));

    nativeUIController->showInfoPointer(90, 60, {}, 20);
    // 90 x 3 = 270 and 60 x 4 = 240; the radius 20 becomes 60, so it follows the horizontal scale.
    EXPECT_EQ(fake->argsOf("showInfoPointer").at(0), json({270.0, 240.0, 60.0}));
}

TEST_F(NativeUIControllerTest, WithoutThePlugInPositionsPassUnchanged) {
    EXPECT_EQ(nativeUIController->convertXYToNative(90, 33), std::make_pair(90.0, 33.0));
    // Has no expectation of its own: it only has to get through without a plug-in to call.
    nativeUIController->hideAll();
}

TEST_F(NativeUIControllerTest, ATapWithoutCallbackHidesTheElement) {
    auto fake = phone();
    nativeUIController->showTextBubble("hi", 10, 10, {}, 100);
    fake->raise("onClickTextBubble");
    EXPECT_EQ(fake->count("hideTextBubble"), 1);
    nativeUIController->showInfoPointer(1, 1, {}, 10);
    fake->raise("onClickInfoPointerCircle");
    EXPECT_EQ(fake->count("hideInfoPointer"), 1);
    nativeUIController->showBubbleDialog("q", "a", "b", 1, 1, {});
    fake->raise("onClickBubbleDialog", json{{"returnValue", "btn1"}});
    EXPECT_EQ(fake->count("hideBubbleDialog"), 1);
}

TEST_F(NativeUIControllerTest, TapsCallTheLatestCallbackAndLeaveTheElementShown) {
    auto fake = phone();
    int first = 0, second = 0;
    nativeUIController->showTextBubble("one", 10, 10, [&first] { ++first; }, 100);
    nativeUIController->showTextBubble("two", 10, 10, [&second] { ++second; }, 100);
    fake->raise("onClickTextBubble");
    fake->raise("onClickTextBubble");
    EXPECT_EQ(first, 0);
    // Both taps reach the second callback: showing again replaces the first, and a tap does not
    // use a callback up.
    EXPECT_EQ(second, 2);
    EXPECT_EQ(fake->count("hideTextBubble"), 0);

    std::string answer;
    nativeUIController->showBubbleDialog("q", "a", "b", 1, 1, [&answer](const json& e) {
        answer = e.value("returnValue", "");
        // With a callback set the controller leaves hiding to it, so the single hide counted below
        // comes from this line.
        nativeUIController->hideBubbleDialog();
    });
    fake->raise("onClickBubbleDialog", json{{"returnValue", "btn2"}});
    EXPECT_EQ(answer, "btn2");
    EXPECT_EQ(fake->count("hideBubbleDialog"), 1);
}

TEST_F(NativeUIControllerTest, ACallbackMayReplaceItselfWhileItRuns) {
    auto fake = phone();
    int later = 0;
    // The inner call replaces the stored callback while that same callback is running, so the
    // controller must not destroy it in mid-call. The first tap only stores the inner one; the
    // second runs it, which makes later 1.
    nativeUIController->showTextBubble("one", 1, 1, [&later] {
        nativeUIController->showTextBubble("two", 1, 1, [&later] { ++later; }, 100);
    }, 100);
    fake->raise("onClickTextBubble");
    fake->raise("onClickTextBubble");
    EXPECT_EQ(later, 1);
}

// A late tap on an element that was hidden, or whose owner is gone, reaches
// nobody: the element is hidden again.
TEST_F(NativeUIControllerTest, ATapAfterTheHideOrTheOwnersEndReachesNobody) {
    auto fake = phone();
    int taps = 0;
    auto count = [&taps] { ++taps; };
    nativeUIController->showTextBubble("hi", 1, 1, count, 100);
    nativeUIController->showInfoPointer(1, 1, count, 10);
    nativeUIController->showBubbleDialog("q", "a", "b", 1, 1, [&taps](const json&) { ++taps; });
    nativeUIController->hideAll();
    fake->raise("onClickTextBubble");
    fake->raise("onClickInfoPointerCircle");
    fake->raise("onClickBubbleDialog", json{{"returnValue", "btn1"}});
    EXPECT_EQ(taps, 0);
    // One hide from hideAll and one from the late tap, which found no callback.
    EXPECT_EQ(fake->count("hideTextBubble"), 2);

    auto owner = std::make_shared<int>(0);
    nativeUIController->showTextBubble("hi", 1, 1, count, 100, "none", owner);
    nativeUIController->showInfoPointer(1, 1, count, 10, std::weak_ptr<int>(owner));
    nativeUIController->showBubbleDialog("q", "a", "b", 1, 1, [&taps](const json&) { ++taps; }, "none", owner);
    fake->raise("onClickTextBubble");
    // While the owner lives its callback runs as usual, and this tap adds no hide.
    EXPECT_EQ(taps, 1);
    // Ends the only strong reference. The controller may hold the owner only weakly, or the
    // callbacks would go on running after this.
    owner.reset();
    fake->raise("onClickTextBubble");
    fake->raise("onClickInfoPointerCircle");
    fake->raise("onClickBubbleDialog", json{{"returnValue", "btn1"}});
    EXPECT_EQ(taps, 1);
    // Three for each element: hideAll, the tap after it, and the tap after the owner's end.
    EXPECT_EQ(fake->count("hideTextBubble"), 3);
    EXPECT_EQ(fake->count("hideInfoPointer"), 3);
    EXPECT_EQ(fake->count("hideBubbleDialog"), 3);
}

TEST_F(NativeUIControllerTest, HideAllHidesTheDialogThenTheBubbleThenTheCircle) {
    auto fake = phone();
    nativeUIController->hideAll();
    // Compares the whole list, so an extra call or another order fails too.
    EXPECT_EQ(fake->callNames(), (std::vector<std::string>{"hideBubbleDialog", "hideTextBubble", "hideInfoPointer"}));
}

}  // namespace
