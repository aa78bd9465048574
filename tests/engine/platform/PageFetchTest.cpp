/*
 * Fetches pages over a loopback server and follows them from loading to shown or unavailable,
 * first through the fetch alone and then through web views drawn into a picture. The fixture
 * writes a set of pages and pictures into the server's content directory before each test. Content
 * rules then make single addresses fail, redirect, drop or stall. Results arrive only while the
 * runtime is run or its clock advanced, so the tests run it until a state changes. Web views need
 * fetching turned on before they request anything.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/native/PageFetch.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/NativeOverlay.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "tests/engine/net/LoopbackTest.h"
#include "tests/engine/platform/TraceCapture.h"

using namespace engine;
using namespace engine::platform;
using nlohmann::json;

namespace {

class PageFetchTest : public LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        // The width of 4 is how this picture is recognised once it has been fetched.
        auto pixel = Picture::create(4, 2);
        ASSERT_TRUE(pixel);
        write("pages/pic.png", encodePng(*pixel).value_or(""));
        // A header that declares a picture far beyond any pixel budget.
        write("pages/huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29));
        write("pages/page.html",
              "<body style=\"background:#102030\"><h1>Hallo</h1><img src=\"pic.png\">"
              "<img src=\"https://127.0.0.2:9/x.png\"><img src=\"/pages/missing.png\"><img src=\"huge.png\"></body>");
        write("pages/help/index.html", "<h1>Hilfe</h1><p>Text</p>");
        // The length is given because the first byte is zero; without it the string would end
        // there and the file would be empty.
        write("pages/data.bin", std::string("\0\1\2\3", 4));
        // Has a page's name but binary content, so the name alone can't make it pass as a page.
        write("pages/binary.html", std::string("\0\1\2\3garbage", 11));
        write("pages/note.txt", "Eine Zeile.\n\nNoch eine.");
        auto red = Picture::create(40, 40);
        ASSERT_TRUE(red);
        // ARGB32 in native order: blue, green, red, alpha on this machine.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // Steps by the stride and not by four times the width, as rows may be padded.
                std::uint8_t* p = red->data() + y * red->stride() + x * 4;
                p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;
            }
        // Needed after writing to the pixel memory directly, and before the picture is encoded.
        red->markDirty();
        write("pages/red.png", encodePng(*red).value_or(""));
        // Asks for 400 by 400, far more than the 200 by 100 view it is shown in, so it has to be
        // scaled down.
        write("pages/tall.html", "<body style=\"background:#102030;margin:8\"><img src=\"red.png\" width=\"400\" height=\"400\"></body>");
    }

    static void write(const std::string& path, const std::string& bytes) {
        const auto file = LoopbackServer::contentDir() / path;
        // An output stream doesn't create missing directories, and "pages/help" is not there at
        // first.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
        // statement, so the file is complete before anything asks for it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Fetches url to its end over loopback.
    static std::shared_ptr<PageFetch> fetched(const std::string& url) {
        // Checks with EXPECT because ASSERT can't be used in a function that returns a value. If
        // the wait runs out, the fetch comes back still loading and the caller's own state check
        // fails too.
        auto fetch = PageFetch::start(url, {});
        EXPECT_TRUE(runtime().runUntil([&] { return fetch->state() != PageFetch::State::Loading; }, 20000));
        return fetch;
    }
};

TEST_F(PageFetchTest, APageComesWithThePicturesOfItsOwnSiteOnly) {
    TraceCapture trace;
    int changes = 0;
    auto fetch = PageFetch::start(server().url("/pages/page.html?transfer=t0k3n"), [&changes] { ++changes; });
    EXPECT_EQ(fetch->state(), PageFetch::State::Loading);
    EXPECT_TRUE(net::hasPending());
    ASSERT_TRUE(runtime().runUntil([&] { return fetch->state() != PageFetch::State::Loading; }, 20000));

    EXPECT_EQ(fetch->state(), PageFetch::State::Shown);
    // One notice covers the page together with its pictures, not one for each file.
    EXPECT_EQ(changes, 1);
    // The heading is block 0 and the four pictures are 1 to 4; picture() takes the same numbers.
    ASSERT_EQ(fetch->page().blocks.size(), 5u);
    EXPECT_EQ(fetch->page().blocks[0].text, "Hallo");
    ASSERT_TRUE(fetch->picture(1));
    EXPECT_EQ(fetch->picture(1)->width(), 4);
    EXPECT_FALSE(fetch->picture(2)) << "another site's picture is not fetched";
    EXPECT_FALSE(fetch->picture(3)) << "a missing picture leaves its place empty";
    EXPECT_FALSE(fetch->picture(4)) << "a picture beyond the pixel budget is not decoded";
    // Requested once and then turned down: its size is known only after the file has arrived.
    EXPECT_EQ(server().requests("/pages/huge.png").size(), 1u);
    EXPECT_FALSE(net::hasPending());
    // A page's query can carry a transfer token under any name.
    EXPECT_EQ(trace.all().find("t0k3n"), std::string::npos) << trace.all();
    EXPECT_NE(trace.all().find("transfer=***"), std::string::npos) << trace.all();
}

TEST_F(PageFetchTest, WhatIsNoPageOrNeverComesIsUnavailable) {
    server().setContentRule("/pages/gone.html", json{{"http", 404}});
    server().setContentRule("/pages/broken.html", json{{"http", 500}});
    server().setContentRule("/pages/dropped.html", json{{"drop", true}});
    // Points to another host; the redirect isn't followed and the page ends up unavailable.
    server().setContentRule("/pages/elsewhere.html", json{{"http", 302}, {"location", "https://127.0.0.2:9/"}});
    struct Case {
        std::string url;
        PageFetch::State state;
        std::size_t blocks = 0;
    };
    // Plain text becomes one block per paragraph, a bare picture a page with one block, and a
    // directory its index page. Rows without a block count expect zero, so an unavailable page
    // must also be empty.
    const std::vector<Case> cases = {
        {server().url("/pages/gone.html"), PageFetch::State::Unavailable},
        {server().url("/pages/broken.html"), PageFetch::State::Unavailable},
        {server().url("/pages/dropped.html"), PageFetch::State::Unavailable},
        {server().url("/pages/elsewhere.html"), PageFetch::State::Unavailable},
        {server().url("/pages/data.bin"), PageFetch::State::Unavailable},
        {server().url("/pages/binary.html"), PageFetch::State::Unavailable},
        {server().url("/pages/note.txt"), PageFetch::State::Shown, 2},
        {server().url("/pages/pic.png"), PageFetch::State::Shown, 1},
        {server().url("/pages/help/"), PageFetch::State::Shown, 2},
        {"file:///etc/passwd", PageFetch::State::Unavailable},
        {"about:blank", PageFetch::State::Unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto fetch = fetched(c.url);
        EXPECT_EQ(fetch->state(), c.state);
        EXPECT_EQ(fetch->page().blocks.size(), c.blocks);
    }
    // The file address is refused before any request is made, not sent to the server as a path.
    EXPECT_TRUE(server().requests("/etc/passwd").empty());
}

TEST_F(PageFetchTest, APageThatNeverAnswersTimesOutOnTheEngineClock) {
    server().setContentRule("/pages/slow.html", json{{"delayMs", 60000}});
    auto fetch = PageFetch::start(server().url("/pages/slow.html"), {});
    // Stops one millisecond short of the limit, so the next step shows that the limit is exact.
    // The server's delay has to stay longer than kTimeoutMs, or an answer could end the loading
    // first.
    runtime().advance(PageFetch::kTimeoutMs - 1);
    EXPECT_EQ(fetch->state(), PageFetch::State::Loading);
    runtime().advance(1);
    EXPECT_EQ(fetch->state(), PageFetch::State::Unavailable);
}

// A page that could not be had is a calm blank page with a small grey mark
// in its middle, no words.
TEST_F(PageFetchTest, AnUnavailablePageIsBlankWithAMark) {
    webViews().setFetchesPages(true);
    auto view = WebView::create(0, 0, 200, 100);
    // No file of this name is written, so the request must fail.
    view->request(server().url("/pages/gone.html"));
    ASSERT_TRUE(runtime().runUntil([] { return !webViews().fetching(); }, 20000));
    ASSERT_EQ(view->shownPage()->state(), PageFetch::State::Unavailable);

    auto frame = Picture::create(200, 100);
    drawWebViews(*frame, {200, 100, 1, 1, 0, 0});
    EXPECT_EQ(frame->pixel(190, 5), (Color{1, 1, 1, 1}));
    int grey = 0;
    // Counts the darker pixels in a 40 by 40 square around the middle of the picture at 100, 50.
    // More than 20 of its 1600 must be grey, which leaves the mark's exact shape open.
    for (int y = 30; y < 70; ++y)
        for (int x = 80; x < 120; ++x) grey += frame->pixel(x, y).r < 0.8;
    EXPECT_GT(grey, 20);
}

// The view fetches what it loads once the app turns fetching on; its load
// events stay its own, and a view removed while its page is on the way
// leaves nothing behind.
TEST_F(PageFetchTest, AWebViewShowsItsPageAndForgetsItWhenRemoved) {
    auto view = WebView::create(0, 0, 200, 100);
    view->request(server().url("/pages/page.html"));
    EXPECT_FALSE(view->shownPage()) << "off until the app turns it on";

    webViews().setFetchesPages(true);
    // Requested again because the first request was made while fetching was off.
    view->request(server().url("/pages/page.html"));
    EXPECT_TRUE(webViews().fetching());
    ASSERT_TRUE(runtime().runUntil([] { return !webViews().fetching(); }, 20000));
    ASSERT_TRUE(view->shownPage());
    EXPECT_EQ(view->shownPage()->state(), PageFetch::State::Shown);
    EXPECT_TRUE(view->isLoading()) << "the load events are not the fetch's";

    auto frame = Picture::create(200, 100);
    drawWebViews(*frame, {200, 100, 1, 1, 0, 0});
    // The page's own background, #102030, fills the corner, where the blank page of a failed fetch
    // would be white.
    EXPECT_EQ(frame->pixel(190, 90), (Color{0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0, 1}));

    server().setContentRule("/pages/slow.html", json{{"delayMs", 60000}});
    view->request(server().url("/pages/slow.html"));
    EXPECT_TRUE(webViews().fetching());
    view->removeSelf();
    EXPECT_FALSE(webViews().fetching());
    EXPECT_FALSE(view->shownPage());
    // The server holds its answer back for 60000 ms and the wait ends at 20000, so this passes
    // only if the removal drops the request itself.
    EXPECT_TRUE(runtime().runUntil([] { return !net::hasPending(); }, 20000));
}

// The panel's open button lies in the page's bottom left corner: a picture
// as tall as the page shrinks to stop above the button's row.
TEST_F(PageFetchTest, APageLeavesTheOpenButtonsRowClear) {
    webViews().setFetchesPages(true);
    auto view = WebView::create(0, 0, 200, 100);
    view->request(server().url("/pages/tall.html"));
    ASSERT_TRUE(runtime().runUntil([] { return !webViews().fetching(); }, 20000));
    ASSERT_EQ(view->shownPage()->state(), PageFetch::State::Shown);

    auto frame = Picture::create(200, 100);
    drawWebViews(*frame, {200, 100, 1, 1, 0, 0});
    EXPECT_EQ(frame->pixel(20, 20), (Color{1, 0, 0, 1})) << "the picture is drawn";
    const Color page{0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0, 1};
    // Fitted merely to the page's height, the picture would still cover this point and the next;
    // finding the page's colour shows that the button's row was kept free.
    EXPECT_EQ(frame->pixel(40, 68), page) << "it stops above the button's row";
    EXPECT_EQ(frame->pixel(40, 85), page);
    view->removeSelf();
}

}  // namespace
