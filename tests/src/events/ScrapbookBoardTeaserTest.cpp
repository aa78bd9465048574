// The scrapbook board beside the slot and its help layer, over a held
// collection, a buddy whose answers the test sets and a file cache on the
// virtual clock.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/oktoberfest2018/GameViewTeaserClass.h"
#include "src/view/events-v2/oktoberfest2018/helpteaser-overlay.h"
#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"
#include "src/view/scrapbook/oktoberfest2018-sb/intro.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using Board = GameViewTeaserOktoberfest2018;

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for bytes above 127. The text is changed byte by byte, so its length stays
// the same.
std::string upperCase(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class ScrapbookBoardTeaserTest : public RemotePicturesTest {
protected:
    void TearDown() override {
        // Tests that destroy the panel themselves leave the pointer set, so destroy() runs a
        // second time here and has to bear that. It comes before the base class takes its own
        // parts down.
        if (panel) panel->destroy();
        RemotePicturesTest::TearDown();
    }

    // The event, its help record (source oktoberfest2018) and the panel on the stage.
    void show() {
        json help = {{"slug", "okt"}, {"source", "oktoberfest2018"}, {"theme", "okt"}};
        // Both teaser records carry the same slug and source; the help record adds the theme. The
        // heartbeat has to bring them before the panel is made.
        ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "ev-okt"},
                                                {"mobileTeasers",
                                                 {{"gameviewteaser", {{"slug", "okt"}, {"source", "oktoberfest2018"}}},
                                                  {"helpteaser", help}}}}})));
        panel = std::make_shared<Board>("okt", nullptr);
        engine::stage().root()->insert(panel->view());
        panel->view()->setPosition(300, 300);
        panel->inView(true);
        // The pictures arrive on the virtual clock, so the background exists only after some time
        // has passed.
        advance(200);
        ASSERT_TRUE(panel->bg());
    }

    // Field 1 complete, the given field open with `parts` of 10 found.
    void collect(int field, int parts) {
        // Status 3 marks a collected field and 1 the open one. collect(3, 4) thus gives fields 1
        // and 2 with status 3 and 10 parts, and field 3 with status 1 and 4 parts.
        json groups = {{"1", {{"configId", 1}, {"status", 3}, {"parts", 10}}},
                       {"2", {{"configId", 2}, {"status", field == 2 ? 1 : 3}, {"parts", field == 2 ? parts : 10}}}};
        if (field == 3) groups["3"] = {{"configId", 3}, {"status", 1}, {"parts", parts}};
        ASSERT_TRUE(loadScrapbook({{"config", {{"stages", {{"1", {{"partsGroup", 10}}}}}}},
                                   {"stages", {{"1", {{"configId", 1}, {"status", 1}}}}},
                                   {"groups", groups}}));
    }

    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::size_t scrapbookOpens() const {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "scrapbookEventManager.showScrapbook"));
    }

    std::shared_ptr<Board> panel;
};

}  // namespace

TEST_F(ScrapbookBoardTeaserTest, AFullFieldFlashesItsCollectButtonUntilTheNextFieldOpens) {
    // The field holds 10 of 10 parts while its status is still 1, so the panel has to see from the
    // parts that it is full.
    collect(2, 10);
    show();
    EXPECT_EQ(panel->currentFieldId(), 2);
    // The expected text is built from the same localization keys as the panel's, so the check does
    // not depend on the wording.
    EXPECT_EQ(panel->taskText()->text(),
              kit::S_("oktoberfest2018_sb.task", {{"amount", 10}, {"item", kit::S_("oktoberfest2018_sb.board_field_2")}}));
    ASSERT_TRUE(panel->collectButton());
    EXPECT_TRUE(panel->collectButton()->isVisible());
    EXPECT_TRUE(panel->check()->isVisible());
    EXPECT_FALSE(panel->counter()->group()->isVisible());
    EXPECT_EQ(panel->symbol()->url(), "events/okt/ingame/collectable/2.png");
    EXPECT_TRUE(panel->scrapbookTag().rfind("scrapbook-sbgamebar", 0) == 0);

    // One tap, one opening of the scrapbook.
    EXPECT_TRUE(engine::input::tap(*panel->collectButton()));
    EXPECT_EQ(scrapbookOpens(), 1u);

    // The next field: its picture, the counter again, no flash.
    const auto oldSymbol = panel->symbol();
    collect(3, 4);
    EXPECT_EQ(panel->currentFieldId(), 3);
    EXPECT_NE(panel->symbol(), oldSymbol);
    EXPECT_EQ(panel->symbol()->url(), "events/okt/ingame/collectable/3.png");
    EXPECT_EQ(panel->counter()->text(), "4");
    EXPECT_TRUE(panel->counter()->group()->isVisible());
    EXPECT_FALSE(panel->collectButton()->isVisible());
    EXPECT_FALSE(panel->check()->isVisible());

    // Staying on the field only counts.
    const auto symbol = panel->symbol();
    collect(3, 5);
    EXPECT_EQ(panel->symbol(), symbol);
    EXPECT_EQ(panel->counter()->text(), "5");

    // Destroyed, the listener is gone.
    const std::string tag = panel->scrapbookTag();
    panel->destroy();
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener(tag));
}

TEST_F(ScrapbookBoardTeaserTest, TheBuddyShowsItsLifeAndMoodOrTheNoBuddyPicture) {
    collect(2, 3);
    show();  // no buddy manager
    ASSERT_TRUE(panel->noBuddy());
    EXPECT_TRUE(panel->noBuddy()->isVisible());
    EXPECT_FALSE(panel->buddy()->isVisible());
    // show() puts a new panel into the same pointer, and TearDown destroys only the last one. The
    // first panel therefore has to be destroyed here.
    panel->destroy();

    ziveridManager->onProgress({{"percent", 40}, {"status", "RUNNING"}, {"chips", 0}, {"updated", 1}});  // mood 2
    show();
    EXPECT_TRUE(ziveridManager->hasUpdateListener(panel->buddyTag()));
    EXPECT_TRUE(panel->buddy()->isVisible());
    EXPECT_FALSE(panel->noBuddy()->isVisible());
    ASSERT_TRUE(panel->lifeFill());
    const double w = panel->lifeFill()->width();
    // The two shifts cancel each other. With w = 100 the parent stands at -60 and the fill at 60
    // inside it, so the fill keeps its place on the board while the parent's edge cuts it off
    // after 40.
    EXPECT_DOUBLE_EQ(panel->lifeFill()->x(), w * 0.6);  // 40 % from the left end shows
    EXPECT_DOUBLE_EQ(panel->lifeFill()->parent()->x(), -w * 0.6);
    EXPECT_EQ(panel->moodText()->text(), upperCase(kit::S_("oktoberfest2018_sb.moodtext2")));
    EXPECT_EQ(panel->illustration()->url(), "events/okt/ingame/illu_2.png");
    // The spinner stands in until the picture has loaded. The panel still gives it out after that,
    // so its removal can be checked on the object.
    ASSERT_TRUE(panel->illustrationSpinner());
    advance(200);
    EXPECT_TRUE(panel->illustrationSpinner()->isRemoved());

    // A dead buddy; then none at all.
    ziveridManager->onProgress({{"percent", 0}, {"status", "DEAD"}, {"chips", 0}, {"updated", 2}});
    EXPECT_EQ(panel->moodText()->text(), upperCase(kit::S_("oktoberfest2018_sb.moodtext0")));
    EXPECT_EQ(panel->illustration()->url(), "events/okt/ingame/illu_0.png");
    // false in place of a record means that there is no buddy, which differs from a dead one: the
    // dead buddy still has its mood text and picture.
    ziveridManager->onProgress(false);
    EXPECT_TRUE(panel->noBuddy()->isVisible());
    EXPECT_FALSE(panel->buddy()->isVisible());

    const std::string tag = panel->buddyTag();
    panel->destroy();
    EXPECT_FALSE(ziveridManager->hasUpdateListener(tag));
}

TEST_F(ScrapbookBoardTeaserTest, TheHelpShowsFromATapAndClosesAtAnAutomaticStartWithTheIntroOff) {
    registerOktoberfest2018HelpOverlay(uiManager->overlays());
    ziveridManager.get();
    // This flag holds back only the automatic start, which then closes at once and still runs its
    // callback. The tap on the info button further down opens the layer although the flag is still
    // set.
    dataManager->setLocalConfigValue("do_not_show_infoteaser_oktoberfest2018", true);
    const json help = {{"slug", "okt"}, {"source", "oktoberfest2018"}, {"theme", "okt"}};
    bool closed = false;
    teaserManager->openInfoTeaser(help, "ev-okt", [&] { closed = true; });
    advance(200);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(uiManager->getCurrentOverlay());

    show();
    ASSERT_TRUE(panel->infoButton());
    EXPECT_TRUE(engine::input::tap(*panel->infoButton()));
    auto layer = std::dynamic_pointer_cast<Oktoberfest2018HelpOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(layer);
    advance(200);
    ASSERT_TRUE(layer->pages());
    EXPECT_EQ(layer->pages()->calls, std::vector<std::string>{"init 1 chipsOnly"});
    EXPECT_EQ(requestsOf("events/okt/infolayer/headline_" + localizationManager->getLocaleShort() + ".png"), 2u);  // headline and headline2
    layer->close();
    advance(1000);
    EXPECT_FALSE(uiManager->getCurrentOverlay());

    // A picture that fails closes the layer.
    failing.insert("events/okt/infolayer/btn_close.png");
    // Clearing the flag lets the automatic start open the layer again; otherwise it would close
    // because of the flag and the failing picture would prove nothing. The layer is therefore
    // first seen open and then gone after the loading time.
    dataManager->setLocalConfigValue("do_not_show_infoteaser_oktoberfest2018", nullptr);
    teaserManager->openInfoTeaser(help, "ev-okt");
    ASSERT_TRUE(std::dynamic_pointer_cast<Oktoberfest2018HelpOverlay>(uiManager->getCurrentOverlay()));
    advance(200);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}
