// The seasonal scrapbook cards on the test host: the parts counter and the
// lottery ticket over the served collection, the seasons' sounds, cannon
// and butterflies; the Halloween card's text rules, countdowns and header.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/Audio.h"
#include "engine/files/FileSystem.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/soundManager.h"
#include "src/view/eventsystem/easter2017-sb-noprizes/superteaser.h"
#include "src/view/eventsystem/halloween2017-sb-noprizes/superteaser.h"
#include "src/view/eventsystem/karneval2017-sb/superteaser.h"
#include "src/view/eventsystem/newyear2016-sb/superteaser.h"
#include "src/view/eventsystem/oktoberfest2017-sb/superteaser.h"
#include "src/view/ui/confetticannon.h"
#include "utils/kit/TextKit.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/TreePaths.h"
#include "tests/support/ShownText.h"

namespace {

using nlohmann::json;

constexpr const char* kHalloween = "src.view.eventsystem.halloween2017-sb-noprizes.superteaser";
constexpr const char* kCarnival = "src.view.eventsystem.karneval2017-sb.superteaser";
constexpr const char* kOktoberfest = "src.view.eventsystem.oktoberfest2017-sb.superteaser";
constexpr const char* kEaster = "src.view.eventsystem.easter2017-sb-noprizes.superteaser";

// One stage of 10 parts per field (status 1: open, 3: done) and the active field 1.
json collection(int stageStatus, json field) {
    return {{"config",
             {{"collection", {{"slug", "halloween"}, {"collectionId", 1}}},
              {"stages", {{"1", {{"slug", "bronze"}, {"partsGroup", 10}, {"stageId", 1}}}}},
              {"groups", {{"1", {{"slug", "g1"}}}}}}},
            {"stages", {{"1", {{"configId", 1}, {"status", stageStatus}}}}},
            {"groups", {{"1", field}}}};
}

// Two stages of 20 parts (status 1 open, 3 done, 0 not begun) with their
// lottery keys "lot1" and "lot2", two fields and the lottery numbers.
json stages(int first, int second, json groups, json lots = json::object()) {
    // The numbers in lots are found through a stage's lot key or, as the Oktoberfest test passes
    // them, under the stage's own number. With no lots given the object is empty and no stage has
    // a number yet.
    return {{"config",
             {{"collection", {{"slug", "carnival2019-chips"}, {"collectionId", 21}}},
              {"stages",
               {{"1", {{"slug", "bronze"}, {"partsGroup", 10}, {"partsTotal", 20}, {"lot", "lot1"}, {"stageId", 1}}},
                {"2", {{"slug", "silver"}, {"partsGroup", 10}, {"partsTotal", 20}, {"lot", "lot2"}, {"stageId", 2}}}}},
              {"groups", {{"1", {{"slug", "g1"}}}, {"2", {{"slug", "g2"}}}}}}},
            {"stages", {{"1", {{"configId", 1}, {"status", first}}}, {"2", {{"configId", 2}, {"status", second}}}}},
            {"groups", std::move(groups)},
            {"lotNumbers", std::move(lots)}};
}

// The hidden parts are included in the parts and do not come on top: 5 parts with 2 hidden means 3
// that are already open. Both fields stay at status 1 whatever their parts.
json fields(int parts1, int hidden1, int parts2, int hidden2) {
    return {{"1", {{"configId", 1}, {"status", 1}, {"parts", parts1}, {"parts_hidden", hidden1}}},
            {"2", {{"configId", 2}, {"status", 1}, {"parts", parts2}, {"parts_hidden", hidden2}}}};
}

class ScrapbookSuperteasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerHalloweenSuperTeaser(*legacyTeasers);
        registerCarnivalSuperTeaser(*legacyTeasers);
        registerNewYearSuperTeaser(*legacyTeasers);
        registerOktoberfestSuperTeaser(*legacyTeasers);
        registerEasterSuperTeaser(*legacyTeasers);
        dataManager->setLocale("en");
        recorder = &engine::useAudioRecorder();
        // These files hold their own name as text and no sound. They have to exist under the path
        // the sounds are looked up by; the tests then count the plays the recorder noted.
        for (const char* name : {"carnival_confetti_blast", "newyear_baang", "newyear_firework2", "easter_bird"}) {
            const auto sound = dataDir() / "resources" / "assets/sounds/sfx" / (std::string(name) + ".mp3");
            std::filesystem::create_directories(sound.parent_path());
            std::ofstream(sound) << name;
        }
        // The app's own stand-ins of the pictures the cards are checked by.
        for (const char* picture : {"karneval2017Teaser/ticket", "oktoberfest2017Teaser/congrats/ticket-silver",
                                    "easter2017teaser/butterfly_ani"}) {
            const auto to = dataDir() / "resources/assets/res" / (std::string(picture) + ".png");
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(testpaths::appResourceDir() / "assets/res" / (std::string(picture) + ".png"),
                                       to, std::filesystem::copy_options::overwrite_existing);
        }
        // Set after the files above have been written, so the cards find the sounds and pictures
        // in the test's own folder.
        engine::files().setResourceDir(dataDir() / "resources");
    }
    void TearDown() override {
        engine::useAudioRecorder();
        RemotePicturesTest::TearDown();
    }
    int plays(const std::string& name) const {
        int n = 0;
        // Compares the file name without folder and extension, so a test can name a sound without
        // knowing its path. Each match adds 1.
        for (const auto& play : recorder->plays()) n += std::filesystem::path(play.name).stem() == name;
        return n;
    }
    // A scrapbook card hosted for its event and shown.
    std::shared_ptr<ScrapbookSuperTeaser> scrapbookCard(const char* path) {
        // The 300 ms let the card load its pictures and turn visible. The check is an EXPECT
        // because gtest's ASSERT macros cannot be used in a function that returns a value, so
        // after a failure the caller may receive a null pointer.
        host.host(path, {{"slug", "book-card"}, {"config", {{"infobutton", {{"action", ""}}}}}}, "halloween");
        advance(300);
        auto teaser = std::dynamic_pointer_cast<ScrapbookSuperTeaser>(host.teaser);
        EXPECT_TRUE(teaser && teaser->view()->isVisible());
        return teaser;
    }

    engine::AudioRecorder* recorder = nullptr;
    bool events(json card) {
        // The card's event goes out together with a second one, book, which carries the implement
        // version. The card's own event stays free for the fields a test wants to vary.
        return heartbeatWith(json::array({std::move(card), {{"slug", "book"}, {"outputData", {{"event_implement_version", 2}}}}}));
    }
    static json event(json extra = json::object()) {
        json e = {{"slug", "halloween"}, {"end", dataManager->getServerTime() + 7200}};
        // update() lets the extra fields win over the defaults, so a test can add a countdown or
        // replace the end.
        e.update(extra);
        return e;
    }
    static json record(json config) { return {{"slug", "halloween"}, {"config", std::move(config)}}; }
    // Null when the host holds no teaser or one of another type, since the cast then fails.
    std::shared_ptr<HalloweenSuperTeaser> card() const { return std::dynamic_pointer_cast<HalloweenSuperTeaser>(host.teaser); }

    LegacyTeaserHost host;
};

TEST_F(ScrapbookSuperteasersTest, TheHalloweenTextFollowsTheRuleTable) {
    ASSERT_TRUE(events(event()));
    const std::string complete = kit::S_("zurizuvediv_sb.complete");
    EXPECT_EQ(HalloweenSuperTeaser::currentLabel().text, complete) << "no collection";
    // Of 7 parts 2 are hidden, so 7 - 2 = 5 are shown and the 2 follow in brackets: 5/10 (+2).
    // Parts given as the text "7" are not converted but shown as a dash. The colours are compared
    // as strings, so the missing # in a515db is part of what is expected.
    const struct {
        const char* name;
        json collection;
        std::string text, colour;
    } cases[] = {
        {"hidden parts", collection(1, {{"configId", 1}, {"status", 1}, {"parts", 7}, {"parts_hidden", 2}}),
         "5/10 (+2)", "a515db"},
        {"none hidden", collection(1, {{"configId", 1}, {"status", 1}, {"parts", 7}, {"parts_hidden", 0}}), "7/10",
         "#FFFFFF"},
        {"no hidden count", collection(1, {{"configId", 1}, {"status", 1}, {"parts", 7}}), "7/10", "#FFFFFF"},
        {"parts no number", collection(1, {{"configId", 1}, {"status", 1}, {"parts", "7"}}), " - ", "#FFFFFF"},
        {"every stage done", collection(3, {{"configId", 1}, {"status", 2}, {"parts", 10}}), complete, "a515db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadScrapbook(c.collection));
        // currentLabel() works without a card and reads the held collection at each call, so it
        // follows every load in the loop. The view below instead keeps the text it was built with.
        const auto label = HalloweenSuperTeaser::currentLabel();
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.colour, c.colour);
    }
    // Built once per view: a later change shows only on the next card.
    ASSERT_TRUE(loadScrapbook(cases[0].collection));
    host.host(kHalloween, record(json::object()), "halloween");
    advance(300);
    EXPECT_EQ(card()->additionalText(), "5/10 (+2)");
    // For this collection currentLabel() would give 7/10, so the unchanged text of the card comes
    // from its building and not from an equal result.
    ASSERT_TRUE(loadScrapbook(cases[1].collection));
    advance(100);
    EXPECT_EQ(card()->additionalText(), "5/10 (+2)");
}

TEST_F(ScrapbookSuperteasersTest, TheRoundCountdownNeedsTheFirstAndTheEventsRound) {
    // Gives a place to each countdown. A place alone is not enough for the round: the event needs
    // a countdown time too, and false counts as none.
    const json both = {{"countdown", {{"x", 0}, {"y", 100}}}, {"round_countdown", {{"x", 0}, {"y", 120}}}};
    // The last row has a running round and a place for it, but no place for the first countdown.
    // Then neither is shown, so the round depends on the first being there.
    const struct {
        const char* name;
        json event, config;
        bool first, round;
    } cases[] = {
        {"a running round", event({{"countdown", dataManager->getServerTime() + 90}}), both, true, true},
        {"no round", event(), both, true, false},
        {"a false round", event({{"countdown", false}}), both, true, false},
        {"round alone", event({{"countdown", dataManager->getServerTime() + 90}}),
         {{"round_countdown", {{"x", 0}, {"y", 120}}}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(events(c.event));
        host.host(kHalloween, record(c.config), "halloween");
        advance(300);
        auto teaser = card();
        ASSERT_TRUE(teaser->view()->isVisible());
        EXPECT_EQ(!shownText(teaser->view(), "legacyteaser.countdown").empty(), c.first);
        EXPECT_EQ(!teaser->roundCountdownText().empty(), c.round);
        // Each row hosts a new card, so the old one is taken down before the next heartbeat
        // changes the event.
        teaser->destroy();
    }
}

TEST_F(ScrapbookSuperteasersTest, TheHeaderDropsInAndItsSoundEndsWithTheCard) {
    ASSERT_TRUE(events(event()));
    host.host(kHalloween, record(json::object()), "halloween");
    advance(100);  // the background: the header is asked for now
    EXPECT_EQ(requestsOf("events2/halloween/header.png"), 1u);
    advance(100);  // the header arrives
    auto teaser = card();
    const auto header = teaser->header();
    ASSERT_TRUE(header);
    // The header exists before it can be seen: it waits fully transparent and turned by 360
    // degrees, then comes in with one full turn that ends at 0.
    EXPECT_DOUBLE_EQ(header->alpha(), 0);
    EXPECT_DOUBLE_EQ(header->rotation(), 360);
    // The delay and the movement together, with 50 ms to spare so that the last step has surely
    // run and the end values are exact.
    advance(HalloweenSuperTeaser::kHeaderDelayMs + HalloweenSuperTeaser::kHeaderMs + 50);
    EXPECT_DOUBLE_EQ(header->alpha(), 1);
    EXPECT_DOUBLE_EQ(header->rotation(), 0);
    EXPECT_DOUBLE_EQ(header->xScale(), 1);
    teaser->destroy();

    // Destroyed 500 ms after the header came: its sound is cancelled, another view's is not.
    host.host(kHalloween, record(json::object()), "halloween");
    advance(200);
    ASSERT_TRUE(card()->header());
    soundManager->playDelayedSound("pop1", 5000);
    // Taken while pop1 waits, whose 5000 ms outlast the steps below. After the card has gone the
    // number must be the same: a higher one would mean that a sound queued since then was left
    // behind, a lower one that pop1 was cancelled as well.
    const auto pending = soundManager->pendingDelayedCount();
    advance(500);
    card()->destroy();
    EXPECT_EQ(soundManager->pendingDelayedCount(), pending);
    // Time goes on after the destruction to see that nothing still under way brings the header
    // back.
    advance(200);
    EXPECT_FALSE(card()->header());
}

TEST_F(ScrapbookSuperteasersTest, TheCounterShowsHiddenPartsOrTheStagesShare) {
    // With parts hidden the counter shows just their sum, 2 + 1 = 3. With none hidden it shows the
    // parts of both fields, 5 + 2 = 7, against the stage's partsTotal of 20 and not the 10 of a
    // single field.
    const struct {
        const char* name;
        json groups;
        std::string text, colour;
    } cases[] = {
        {"three hidden", fields(5, 2, 4, 1), "3", ScrapbookSuperTeaser::kHiddenColour},
        {"none hidden", fields(5, 0, 2, 0), "7/20", ScrapbookSuperTeaser::kPartsColour},
    };
    // The card is made before any collection is loaded and kept through all rows. The counter
    // therefore has to come and change through the update listener alone, and it does so during
    // the load, with no time advanced.
    auto teaser = scrapbookCard(kCarnival);
    EXPECT_FALSE(teaser->counter()) << "no collection: nothing drawn";
    EXPECT_FALSE(teaser->ticketMode());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadScrapbook(stages(1, 0, c.groups)));
        ASSERT_TRUE(teaser->counter());
        EXPECT_EQ(teaser->counter()->text(), c.text);
        EXPECT_EQ(teaser->counterColour(), c.colour);
        EXPECT_TRUE(teaser->hitBox());
        EXPECT_FALSE(teaser->ticketMode());
    }
    EXPECT_TRUE(scrapbookEventManager->hasUpdateListener("karneval2017-sbsuperteaser"));
    teaser->destroy();
    // The listener has to go with the card, or the manager would go on notifying a view that has
    // been taken down.
    EXPECT_FALSE(scrapbookEventManager->hasUpdateListener("karneval2017-sbsuperteaser"));
}

TEST_F(ScrapbookSuperteasersTest, TheLastStageTurnsTheCounterIntoTheTicketAndBack) {
    const struct {
        const char* name;
        json lots;
        std::string number;
    } cases[] = {{"stage 1's number", {{"lot1", "C-1042"}, {"lot2", "S-7"}}, "C-1042"}, {"no number yet", json::object(), "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadScrapbook(stages(1, 0, fields(5, 0, 2, 0))));
        auto teaser = scrapbookCard(kCarnival);
        // The old group and hit area are held here because the card lets go of its counter when it
        // changes. Through these pointers the test can still see that both were removed from the
        // display and not just forgotten.
        const auto counter = teaser->counter()->group();
        const auto area = teaser->hitBox();
        ASSERT_TRUE(area);
        // One notification: the counter and its area go, the ticket comes.
        ASSERT_TRUE(loadScrapbook(stages(3, 3, fields(10, 0, 10, 0), c.lots)));
        EXPECT_TRUE(counter->isRemoved());
        EXPECT_TRUE(area->isRemoved());
        EXPECT_FALSE(teaser->counter());
        ASSERT_TRUE(teaser->ticketMode());
        EXPECT_EQ(teaser->ticket()->name(), "karneval2017Teaser/ticket");
        EXPECT_DOUBLE_EQ(teaser->ticket()->xScale(), ScrapbookSuperTeaser::kTicketScale);
        EXPECT_EQ(teaser->ticketLabel()->text(), c.number);
        teaser->destroy();
    }
}

TEST_F(ScrapbookSuperteasersTest, TheOktoberfestTicketNamesTheHighestCollectedStage) {
    // This card finds its numbers under the stage's number. Stage 2 is the highest one done, so
    // its slug silver picks the picture and its number S-2 the label.
    ASSERT_TRUE(loadScrapbook(stages(3, 3, fields(10, 0, 10, 0), {{"1", "B-1"}, {"2", "S-2"}})));
    auto teaser = scrapbookCard(kOktoberfest);
    ASSERT_TRUE(teaser->ticketMode());
    EXPECT_EQ(teaser->ticket()->name(), "oktoberfest2017Teaser/congrats/ticket-silver");
    EXPECT_EQ(teaser->ticketLabel()->text(), "S-2");
    const auto ticket = teaser->ticketMode();
    const auto number = teaser->ticketLabel()->group();
    // Its number has a shadow layer, which goes with the rest of the ticket.
    EXPECT_GT(number->numChildren(), 1u);
    // Stage 2 is open again, so the ticket has to give way to the counter, which adds up both
    // fields: 10 + 3 = 13 of 20.
    ASSERT_TRUE(loadScrapbook(stages(3, 1, fields(10, 0, 3, 0))));
    EXPECT_TRUE(ticket->isRemoved());
    EXPECT_TRUE(number->isRemoved());
    EXPECT_FALSE(teaser->ticketLabel());
    ASSERT_TRUE(teaser->counter());
    EXPECT_EQ(teaser->counter()->text(), "13/20");
}

TEST_F(ScrapbookSuperteasersTest, ATapOnTheCounterOpensTheScrapbookOnce) {
    ASSERT_TRUE(loadScrapbook(stages(1, 0, fields(5, 0, 2, 0))));
    auto teaser = scrapbookCard(kCarnival);
    // The log is compared with its length before the tap, since loading and showing the card may
    // already have written to it.
    const auto before = linesWith("scrapbookEventManager.showScrapbook");
    ASSERT_TRUE(engine::input::tap(*teaser->hitBox()));
    EXPECT_EQ(linesWith("scrapbookEventManager.showScrapbook"), before + 1);
    // A tap on the ticket does nothing.
    ASSERT_TRUE(loadScrapbook(stages(3, 3, fields(10, 0, 10, 0))));
    // The result of this tap is not checked, because nothing on the ticket needs to take it. What
    // counts is that the log does not grow.
    engine::input::tap(*teaser->ticket());
    EXPECT_EQ(linesWith("scrapbookEventManager.showScrapbook"), before + 1);
}

TEST_F(ScrapbookSuperteasersTest, TheOktoberfestCannonFiresOnlyAtTheFirstShow) {
    auto teaser = std::dynamic_pointer_cast<OktoberfestSuperTeaser>(scrapbookCard(kOktoberfest));
    ASSERT_TRUE(teaser);
    EXPECT_EQ(plays("carnival_confetti_blast"), 1);
    ASSERT_TRUE(teaser->cannon());
    const auto burst = teaser->cannon()->getView();
    EXPECT_EQ(burst->parent(), teaser->view().get()) << "above both frame layers";
    EXPECT_EQ(burst->numChildren(), 30u);
    // Hiding drops the cannon and takes its 30 pieces off the display at once. Showing the card
    // again then fires a second time, so the sound has been played twice by the end.
    teaser->hide();
    EXPECT_FALSE(teaser->cannon());
    EXPECT_TRUE(burst->isRemoved());
    teaser->show();
    EXPECT_EQ(plays("carnival_confetti_blast"), 2);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "hide", "show"}));
}

TEST_F(ScrapbookSuperteasersTest, TheNewYearCardSoundsEachTimeItTurnsVisible) {
    auto teaser = scrapbookCard("src.view.eventsystem.newyear2016-sb.superteaser");
    EXPECT_EQ(plays("newyear_baang"), 1);
    EXPECT_EQ(plays("newyear_firework2"), 1);
    // There is no hide() in between, so a repeated show() is enough to sound again.
    teaser->show();
    EXPECT_EQ(plays("newyear_baang"), 2);
}

TEST_F(ScrapbookSuperteasersTest, TheEasterButterfliesFlyFromTheStartAndFadeOnHide) {
    // Hosted directly and not through scrapbookCard(), which would let 300 ms pass. The next
    // checks are about the moment before the view is visible: the bird has sounded, the
    // butterflies are there and the pictures have been asked for.
    host.host(kEaster, {{"slug", "egg-card"}, {"multilanguage", true}}, "halloween");
    auto teaser = std::dynamic_pointer_cast<EasterSuperTeaser>(host.teaser);
    ASSERT_TRUE(teaser);
    EXPECT_EQ(plays("easter_bird"), 1);
    ASSERT_EQ(teaser->butterflies().size(), static_cast<std::size_t>(EasterSuperTeaser::kButterflies));
    EXPECT_FALSE(teaser->view()->isVisible());
    // The event is multilingual and SetUp() chose en, so the logo's file name gets the suffix _en.
    EXPECT_EQ(requestsOf("events2/egg-card/logo_en.png"), 1u);
    EXPECT_EQ(requestsOf("events2/egg-card/rabbit_head.png"), 1u) << "never translated";
    advance(EasterSuperTeaser::kFlightStepMs * 3 + 50);
    ASSERT_TRUE(teaser->view()->isVisible());
    // Background, logo, head: in this order whichever came first.
    const auto& layer = *teaser->logo()->parent()->parent();
    EXPECT_LT(layer.indexOf(*teaser->logo()->parent()), layer.indexOf(*teaser->head()->parent()));
    const auto butterfly = teaser->butterflies().front();
    EXPECT_TRUE(butterfly->isPlaying());
    EXPECT_NE(butterfly->x(), 0);
    // Hiding fades the butterflies out but does not end their flight: alpha reaches 0 while x
    // still changes two steps later. Destroying the card is what removes them.
    teaser->hide();
    advance(EasterSuperTeaser::kFadeMs + 50);
    EXPECT_DOUBLE_EQ(butterfly->alpha(), 0);
    const double x = butterfly->x();
    advance(EasterSuperTeaser::kFlightStepMs * 2);
    EXPECT_NE(butterfly->x(), x) << "the flight goes on until the view goes";
    teaser->destroy();
    EXPECT_TRUE(butterfly->isRemoved());
}

}  // namespace
