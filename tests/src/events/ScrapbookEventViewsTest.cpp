// The seasonal scrapbook events' views: the help layers of the carnival and
// world-cup collections with the shared intro pages, over a file cache on
// the virtual clock.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/carnival2019/helpteaser-overlay.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/events-v2/wm2018/helpteaser-overlay.h"
#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"
#include "tests/src/events/RemotePicturesTest.h"

using nlohmann::json;

namespace {

class ScrapbookEventViewsTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerCarnival2019HelpOverlay(uiManager->overlays());
        registerWm2018HelpOverlay(uiManager->overlays());
    }

    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::shared_ptr<ScrapbookHelpOverlay> helpLayer() const {
        return std::dynamic_pointer_cast<ScrapbookHelpOverlay>(uiManager->getCurrentOverlay());
    }
    // The named button among the pages' view.
    static std::shared_ptr<engine::DisplayObject> part(ScrapbookIntroPages& pages, const std::string& name) {
        return pages.view()->findByName(name);
    }
};

struct HelpCase {
    const char* source;
    bool introOff;     // the event's "do not show" setting
    bool buddy;        // the world-cup buddy's manager exists
    bool tapped;       // opened by a button
    int pages;         // 0: closes at once
    const char* lastPage;
};

TEST_F(ScrapbookEventViewsTest, EachHelpShowsByItsOwnIntroRuleWithItsPictures) {
    const HelpCase cases[] = {
        {"carnival2019", false, false, false, 2, "infolayer_02_chips.png"},
        {"carnival2019", true, false, false, 0, nullptr},
        {"carnival2019", true, false, true, 2, "infolayer_02_chips.png"},
        {"wm2018", false, false, false, 0, nullptr},  // automatic needs the buddy
        {"wm2018", false, true, false, 3, "infolayer_03_chips.png"},
        {"wm2018", true, true, false, 0, nullptr},
        {"wm2018", false, false, true, 3, "infolayer_03_chips.png"},
    };
    int run = 0;
    for (const auto& c : cases) {
        // A folder per case: the cache would answer a second showing's pictures.
        const std::string theme = "ev" + std::to_string(++run);
        SCOPED_TRACE(std::string(c.source) + (c.introOff ? " intro off" : "") + (c.buddy ? " buddy" : "") +
                     (c.tapped ? " tapped" : ""));
        if (c.buddy) ziveridManager.get();
        dataManager->setLocalConfigValue(std::string("do_not_show_infoteaser_") + c.source,
                                         c.introOff ? json(true) : json(nullptr));
        const json help = {{"slug", "help"}, {"source", c.source}, {"theme", theme}};
        bool closed = false;
        teaserManager->openInfoTeaser(help, "ev", [&] { closed = true; }, c.tapped);
        advance(200);
        if (c.pages == 0) {
            EXPECT_TRUE(closed);
            EXPECT_FALSE(uiManager->getCurrentOverlay());
            continue;
        }
        auto layer = helpLayer();
        ASSERT_TRUE(layer);
        ASSERT_TRUE(layer->pages());
        EXPECT_EQ(layer->pages()->pageCount(), c.pages);
        EXPECT_EQ(layer->pages()->calls, std::vector<std::string>{"init 1 chipsOnly"});
        EXPECT_EQ(requestsOf("events/" + theme + "/infolayer/" + c.lastPage), 1u);
        layer->close();
        advance(1000);
        EXPECT_TRUE(closed);
    }
}

TEST_F(ScrapbookEventViewsTest, ThePagesTurnWithTheArrowsAndTheCloseButtonEndsTheHelp) {
    const json help = {{"slug", "help"}, {"source", "wm2018"}, {"theme", "ev"}};
    teaserManager->openInfoTeaser(help, "ev", {}, true);
    advance(200);
    auto layer = helpLayer();
    ASSERT_TRUE(layer && layer->pages());
    auto& pages = *layer->pages();
    auto page = [&](int n) { return part(pages, "scrapbookintro.page." + std::to_string(n)); };
    auto previous = part(pages, "scrapbookintro.previous"), next = part(pages, "scrapbookintro.next");
    ASSERT_TRUE(previous && next && page(1) && page(3));
    EXPECT_EQ(pages.page(), 1);
    EXPECT_FALSE(previous->isVisible());
    EXPECT_TRUE(page(1)->isVisible());

    EXPECT_TRUE(engine::input::tap(*next));
    EXPECT_TRUE(engine::input::tap(*next));
    EXPECT_EQ(pages.page(), 3);
    EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(page(1)->isVisible());
    EXPECT_TRUE(page(3)->isVisible());
    EXPECT_TRUE(engine::input::tap(*previous));
    EXPECT_EQ(pages.page(), 2);
    pages.showPage(99);  // clamped
    EXPECT_EQ(pages.page(), 3);

    auto close = part(pages, "scrapbookintro.close");
    ASSERT_TRUE(close);
    previous->setVisible(false);  // every test picture has one size, so the arrows lie over it
    EXPECT_TRUE(engine::input::tap(*close));
    advance(1000);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

TEST_F(ScrapbookEventViewsTest, AFailedPictureOrAnUnsafeFolderClosesTheHelp) {
    failing.insert("events/ev/infolayer/background.png");
    bool closed = false;
    teaserManager->openInfoTeaser({{"slug", "help"}, {"source", "carnival2019"}, {"theme", "ev"}}, "ev",
                                  [&] { closed = true; }, true);
    advance(200);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(uiManager->getCurrentOverlay());

    closed = false;
    requests.clear();
    teaserManager->openInfoTeaser({{"slug", "help"}, {"source", "carnival2019"}, {"theme", "../x"}}, "ev",
                                  [&] { closed = true; }, true);
    advance(200);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(requests.empty());
}

}  // namespace
