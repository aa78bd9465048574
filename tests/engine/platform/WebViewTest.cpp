/*
 * Drives web views without a real page: the test itself plays the page by calling
 * pagePostsMessage, pageLoaded and pageFailed, then looks at what came out. Messages travel as
 * onWebViewMessage events through the runtime, load results go to listeners on the view, and calls
 * made on the view are kept in its own logs. The shared webViews() registry shows which views are
 * still alive. The tests also cover how removal, by hand or through an owning group, ends a view.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/url/Url.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;

namespace {

class WebViewTest : public AppTest {
protected:
    // Fields of the received events in arrival order; stays empty unless the test calls listen()
    // first.
    std::vector<nlohmann::json> messages;
    void listen() {
        runtime().events().addEventListener("onWebViewMessage",
                                            [this](const engine::NamedEvent& e) { messages.push_back(e.fields); });
    }
};

TEST_F(WebViewTest, PageMessageArrivesWithTheOriginOfItsPage) {
    listen();
    auto view = WebView::create(0, 40, 320, 528);
    view->request("https://Pay.Example.com:8443/shop/checkout?sessionId=abc");
    view->pagePostsMessage(R"({"transactionId":"t-1"})");
    // A second argument replaces the origin that would otherwise come from the requested URL.
    view->pagePostsMessage("spoof", "https://evil.example");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["msg"], R"({"transactionId":"t-1"})");
    // The origin keeps scheme, host in lower case and port; path and query are dropped.
    EXPECT_EQ(messages[0]["origin"], "https://pay.example.com:8443");
    EXPECT_EQ(messages[0]["webViewId"], view->id());
    EXPECT_EQ(messages[1]["origin"], "https://evil.example");

    view->removeSelf();
    // A removed view delivers nothing, so the count stays at 2.
    view->pagePostsMessage("late");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(WebViewTest, HideAndShowKeepThePageRunning) {
    listen();
    auto view = WebView::create(0, 0, 480, 320);
    view->request("https://slots.example/game/1");
    view->setVisible(false);
    EXPECT_FALSE(view->isVisible());
    view->pagePostsMessage("still running");
    view->setVisible(true);
    // Hiding and showing must not load the page again: still one load, until reload() makes it
    // two.
    EXPECT_EQ(view->pageLoads(), 1u);
    EXPECT_EQ(view->url(), "https://slots.example/game/1");
    EXPECT_EQ(messages.size(), 1u);
    view->reload();
    EXPECT_EQ(view->pageLoads(), 2u);

    view->setPosition(10, 60);
    view->setSize(300, 200);
    view->setAlpha(0);
    view->callJS("reloadCoins()");
    EXPECT_EQ(view->x(), 10);
    EXPECT_EQ(view->height(), 200);
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(view->jsCalls(), (std::vector<std::string>{"reloadCoins()"}));
    // One entry per call, in call order. The script text is not repeated here: callJS logs its
    // name and jsCalls() holds the text. Messages from the page leave no entry.
    EXPECT_EQ(view->operations(),
              (std::vector<std::string>{"create 0,0 480x320", "request https://slots.example/game/1", "hide", "show",
                                        "reload", "move 10,60", "resize 300x200", "alpha 0", "callJS"}));
}

TEST_F(WebViewTest, UrlRequestListenerGetsLoadsAndErrors) {
    auto view = WebView::create(0, 0, 100, 100);
    std::vector<UrlRequestEvent> got;
    view->addUrlRequestListener([&](const UrlRequestEvent& e) { got.push_back(e); });
    view->request("https://pay.example/");
    // A request only starts loading; the listener hears nothing until the test reports the result,
    // so there are two events below, not three.
    EXPECT_TRUE(view->isLoading());
    view->pageLoaded();
    view->pageFailed(-1009, "The Internet connection appears to be offline.");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, "loaded");
    EXPECT_EQ(got[0].errorCode, 0);
    EXPECT_EQ(got[1].errorCode, -1009);
    EXPECT_EQ(got[1].errorMessage, "The Internet connection appears to be offline.");

    // A listener that removes its view while it runs.
    auto other = WebView::create(0, 0, 10, 10);
    int calls = 0;
    // Captures a raw pointer, since a shared one stored in the view's own listener would keep the
    // view alive in a cycle. The local variable holds the view while the listener removes it.
    other->addUrlRequestListener([&, raw = other.get()](const UrlRequestEvent&) { ++calls; raw->removeSelf(); });
    other->addUrlRequestListener([&](const UrlRequestEvent&) { ++calls; });
    other->request("https://a.example");
    other->pageLoaded();
    // Removal in the first listener stops the round: the second one is not called, or this would
    // be 2.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(other->isRemoved());
    EXPECT_EQ(webViews().all().size(), 1u);
}

TEST_F(WebViewTest, LoadsAreTracedWithoutQueryValues) {
    TraceCapture trace;
    auto view = WebView::create(0, 0, 100, 100);
    view->request("https://user:pw@pay.example/open?sessionId=SECRET1&dl=SECRET2#frag");
    std::string text = trace.all();
    // User info and each query value are masked, while host, path, parameter names and fragment
    // stay readable.
    EXPECT_NE(text.find("https://***@pay.example/open?sessionId=***&dl=***#frag"), std::string::npos) << text;
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
}

// One row for the origin test: a URL and the origin expected from it.
struct OriginCase {
    std::string url;
    std::string origin;
};

class UrlOriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(UrlOriginTest, Origin) { EXPECT_EQ(urlOrigin(GetParam().url), GetParam().origin); }

INSTANTIATE_TEST_SUITE_P(Urls, UrlOriginTest,
                         ::testing::Values(OriginCase{"https://a.example/x?y#z", "https://a.example"},
                                           OriginCase{"HTTP://A.Example:8080", "http://a.example:8080"},
                                           OriginCase{"https://u:p@a.example/", "https://a.example"},
                                           OriginCase{"about:blank", "null"}, OriginCase{"", "null"},
                                           OriginCase{"no scheme", "null"}, OriginCase{"https:///path", "null"}));

TEST_F(WebViewTest, GoesWithTheGroupThatOwnsIt) {
    auto outer = engine::Group::create(engine::stage().sceneLayer().get());
    auto inner = engine::Group::create(outer.get());
    auto view = WebView::create(0, 0, 100, 100);
    view->setOwner(inner);
    auto kept = WebView::create(0, 0, 100, 100);
    kept->setOwner(outer);
    kept->setOwner(nullptr);  // no owner any more
    // Removing the outer group takes the inner one along, and with it the view that the inner one
    // owns.
    outer->removeSelf();
    EXPECT_TRUE(view->isRemoved());
    EXPECT_FALSE(kept->isRemoved());

    // Tied to a group already gone: removed at once.
    auto late = WebView::create(0, 0, 10, 10);
    late->setOwner(inner);
    EXPECT_TRUE(late->isRemoved());
    // Of the three views only the one whose owner was cleared is still registered.
    EXPECT_EQ(webViews().all().size(), 1u);
}

}  // namespace
