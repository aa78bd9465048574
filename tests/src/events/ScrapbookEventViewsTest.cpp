// The seasonal scrapbook events' views: the help layers of the carnival and
// world-cup collections with the shared intro pages, over a file cache on
// the virtual clock.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/carnival2019/GameViewTeaserClass.h"
#include "src/view/events-v2/carnival2019/helpteaser-overlay.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/events-v2/wm2018/helpteaser-overlay.h"
#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/ShapeKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Helps open through teaserManager and appear as the current overlay, while the panel and flag
// teasers are built by the tests and put on the stage by shown(). Both kinds load their pictures
// through the request list and the `failing` set of the base fixture.
class ScrapbookEventViewsTest : public RemotePicturesTest {
protected:
    // The base set-up comes first. Without the two registrations a help's source would have no
    // overlay of this test's making to open.
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerCarnival2019HelpOverlay(uiManager->overlays());
        registerWm2018HelpOverlay(uiManager->overlays());
    }

    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::shared_ptr<ScrapbookHelpOverlay> helpLayer() const {
        // Null when no overlay is open, but also when the open one is of another type. Checks for
        // a closed help therefore ask uiManager directly.
        return std::dynamic_pointer_cast<ScrapbookHelpOverlay>(uiManager->getCurrentOverlay());
    }
    // The carnival event with its panel and flag teasers.
    bool carnivalEvent() {
        const json teaser = {{"slug", "carn"}, {"source", "carnival2019"}, {"theme", "carn"}};
        return heartbeatWith(json::array({{{"slug", "ev-carn"},
                                           {"mobileTeasers", {{"gameviewteaser", teaser}, {"helpteaser", teaser}}}}}));
    }
    // Field 1 complete, field `field` open with `parts` of 10 found.
    void collect(int field, int parts) {
        // Builds the groups from field 1 upwards. collect(3, 0) gives fields 1 and 2 status 3 with
        // 10 parts and field 3 status 1 with 0 parts. With field 1 the loop does not run, so group
        // 1 stays complete and `parts` is ignored.
        json groups = {{"1", {{"configId", 1}, {"status", 3}, {"parts", 10}}}};
        for (int f = 2; f <= field; ++f) {
            groups[std::to_string(f)] = {{"configId", f}, {"status", f == field ? 1 : 3}, {"parts", f == field ? parts : 10}};
        }
        // A failed assertion leaves this helper but not the calling test, which goes on with the
        // collection it had before.
        ASSERT_TRUE(loadScrapbook({{"config", {{"stages", {{"1", {{"partsGroup", 10}}}}}}},
                                   {"stages", {{"1", {{"configId", 1}, {"status", 1}}}}},
                                   {"groups", groups}}));
    }
    // The first request for the address decides. An address that was not requested also gives
    // false, so a true result proves both the request and its no-cache flag.
    bool fetchedFresh(const std::string& url) const {
        for (const auto& r : requests)
            if (r.url == url) return r.noCache;
        return false;
    }
    // Puts the teaser's view on the stage before telling it that it is in view, then lets 200 ms
    // pass for its pictures. The teaser is handed back so that creation and showing fit in one
    // expression.
    template <class T>
    std::shared_ptr<T> shown(std::shared_ptr<T> teaser) {
        engine::stage().root()->insert(teaser->view());
        teaser->inView(true);
        advance(200);
        return teaser;
    }

    // The named button among the pages' view.
    static std::shared_ptr<engine::DisplayObject> part(ScrapbookIntroPages& pages, const std::string& name) {
        return pages.view()->findByName(name);
    }
};

// One row of the help table. `source` picks the help and also ends the name of its "do not show"
// setting. `lastPage` is not read when `pages` is 0, so it may be null there.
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
        // Nothing in the loop takes the manager away again, so the automatic wm2018 row without a
        // buddy has to stay ahead of the rows that ask for it.
        if (c.buddy) ziveridManager.get();
        // Written for each row, null included, because the rows share one dataManager. The last
        // wm2018 row would otherwise inherit the true of the row before it.
        dataManager->setLocalConfigValue(std::string("do_not_show_infoteaser_") + c.source,
                                         c.introOff ? json(true) : json(nullptr));
        const json help = {{"slug", "help"}, {"source", c.source}, {"theme", theme}};
        bool closed = false;
        teaserManager->openInfoTeaser(help, "ev", [&] { closed = true; }, c.tapped);
        advance(200);
        // A help that its rule holds back still has to report its end, or whoever opened it would
        // wait for the callback without end.
        if (c.pages == 0) {
            EXPECT_TRUE(closed);
            EXPECT_FALSE(uiManager->getCurrentOverlay());
            continue;
        }
        auto layer = helpLayer();
        ASSERT_TRUE(layer);
        ASSERT_TRUE(layer->pages());
        EXPECT_EQ(layer->pages()->pageCount(), c.pages);
        // Comparing the whole list shows that the pages were set up once, from page 1 and in the
        // chips-only form, with no further call.
        EXPECT_EQ(layer->pages()->calls, std::vector<std::string>{"init 1 chipsOnly"});
        // For the first row this is events/ev1/infolayer/infolayer_02_chips.png, asked for exactly
        // once.
        EXPECT_EQ(requestsOf("events/" + theme + "/infolayer/" + c.lastPage), 1u);
        // The layer must be gone before the next row opens its own. The callback writes to this
        // iteration's `closed`, so it also has to run before the iteration ends.
        layer->close();
        advance(1000);
        EXPECT_TRUE(closed);
    }
}

TEST_F(ScrapbookEventViewsTest, ThePagesTurnWithTheArrowsAndTheCloseButtonEndsTheHelp) {
    const json help = {{"slug", "help"}, {"source", "wm2018"}, {"theme", "ev"}};
    // Opened as if tapped, which lets the wm2018 help show without the buddy's manager.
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

    // Two taps go from page 1 over 2 to 3, the last one, where the next arrow disappears just as
    // the previous arrow is hidden on page 1.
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
    // Has to be set before the opening, which is when the pictures are requested. Both openings in
    // this test count as tapped, so the intro rule cannot be what closes them.
    failing.insert("events/ev/infolayer/background.png");
    bool closed = false;
    teaserManager->openInfoTeaser({{"slug", "help"}, {"source", "carnival2019"}, {"theme", "ev"}}, "ev",
                                  [&] { closed = true; }, true);
    advance(200);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(uiManager->getCurrentOverlay());

    // Flag and request list start afresh, so the checks below speak for the second opening alone.
    // The theme becomes a folder name in the picture path, and "../x" would lead out of events/.
    // Such a help ends through its callback before a single request is made.
    closed = false;
    requests.clear();
    teaserManager->openInfoTeaser({{"slug", "help"}, {"source", "carnival2019"}, {"theme", "../x"}}, "ev",
                                  [&] { closed = true; }, true);
    advance(200);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(requests.empty());
}

}  // namespace

TEST_F(ScrapbookEventViewsTest, TheCarnivalPanelShowsTheTaskAndItsCollectButtonOnceTheFieldIsFull) {
    ASSERT_TRUE(carnivalEvent());
    auto panel = shown(std::make_shared<GameViewTeaserCarnival2019>("carn", nullptr));
    const auto& task = panel->task();
    ASSERT_TRUE(task.counter());
    EXPECT_EQ(task.counter()->text(), "10") << "no collection: the counter keeps its first text";
    EXPECT_EQ(task.taskText()->text(), "");
    EXPECT_TRUE(fetchedFresh("events/carn/ingame/btn_collect.png"));
    ASSERT_TRUE(panel->infoButton());
    EXPECT_EQ(panel->infoButton()->name(), "carnival2019.teaser.info");

    struct Case {
        int field, parts;
        bool full;
    };
    // All cases run on the same panel, which has to follow each loaded collection by itself. The
    // second fills field 2 and swaps the counter for button and check mark; the third moves to an
    // empty field 3 and must undo that swap.
    for (const auto& c : {Case{2, 9, false}, Case{2, 10, true}, Case{3, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.field) + ": " + std::to_string(c.parts));
        collect(c.field, c.parts);
        EXPECT_EQ(task.currentFieldId(), c.field);
        EXPECT_EQ(task.symbol()->url(), "events/carn/ingame/collectable/" + std::to_string(c.field) + ".png");
        // The amount is the size of the field, not what is still missing: with 9 parts found the
        // text still says 10.
        EXPECT_EQ(task.taskText()->text(),
                  kit::S_("carnival2019_sb.task",
                          {{"amount", 10}, {"item", kit::S_("carnival2019_sb.board_field_" + std::to_string(c.field))}}));
        EXPECT_EQ(task.counter()->text(), std::to_string(c.parts));
        EXPECT_EQ(task.collectButton()->isVisible(), c.full);
        EXPECT_EQ(task.check()->isVisible(), c.full);
        EXPECT_EQ(task.counter()->group()->isVisible(), !c.full);
    }
    // Copied before destroy(), so that the listener can be looked up without asking a destroyed
    // panel for its tag.
    const std::string tag = panel->scrapbookTag();
    panel->destroy();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener(tag));
}

TEST_F(ScrapbookEventViewsTest, TheCarnivalFlagCountsPartsWhileItsPanelIsNotShown) {
    ASSERT_TRUE(carnivalEvent());
    auto flag = shown(std::make_shared<GameViewMiniTeaserCarnival2019>("carn"));
    ASSERT_TRUE(flag->badge());
    // shown() has already put the flag in view, yet these updates count: being in view is not the
    // same as being active.
    for (int i = 0; i < 3; ++i) scrapbookEventManager->updateParts(nullptr);
    EXPECT_EQ(flag->badge()->count(), 3);
    flag->onActivate();
    scrapbookEventManager->updateParts(nullptr);
    EXPECT_EQ(flag->badge()->count(), 3) << "an update while active counts nothing";
    // Activation does not empty the badge at once. It still reads 3 right after the update above
    // and is 0 once this half second has passed.
    advance(500);
    EXPECT_EQ(flag->badge()->count(), 0);
    const std::string tag = flag->scrapbookTag();
    flag->destroy();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener(tag));
}
