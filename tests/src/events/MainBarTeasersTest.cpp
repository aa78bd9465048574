// The top bar's teaser carousel over heartbeat-fed events.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/10spin/MainBarTeaserClass.h"
#include "src/view/events-v2/registerMainBarTeasers.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "src/view/events-v2/components/MainBarCountdown.h"
#include "src/view/events-v2/components/MainBarEventComponentClass.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "tests/src/events/RemotePicturesTest.h"

using nlohmann::json;
using Slugs = std::vector<std::string>;

namespace {

// Writes what the carousel tells it into a shared log.
class RecordingTeaser : public Teaser {
public:
    // The log is shared with the fixture, so strips from successive builds write into one list in
    // the order of the calls, and the list outlives them.
    RecordingTeaser(std::string slug, std::shared_ptr<Slugs> log) : Teaser(std::move(slug)), log_(std::move(log)) {}
    void inView(bool state) override { log_->push_back(slug + (state ? "+" : "-")); }
    void onTouch() override { log_->push_back(slug + "!"); }

private:
    std::shared_ptr<Slugs> log_;
};

// This fixture puts RecordingTeaser in the place of the "default" class, the one used for records
// without a source folder. The carousel's behaviour can then be read from the log without real
// strips or pictures.
class MainBarTeasersTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        // The lambda captures a copy of the log pointer and not the fixture, so strips made later
        // do not depend on `this`.
        teaserClasses->add("default", TeaserKind::MainBar, [log = log](const std::string& slug) {
            return std::make_shared<RecordingTeaser>(slug, log);
        });
    }
    void TearDown() override {
        if (frame) frame->destroy();
        RemotePicturesTest::TearDown();
    }

    // Events with these main-bar teasers (a "/" names the source folder).
    bool listMain(const Slugs& slugs) {
        json events = json::array();
        double order = 100;  // listed from the highest order down
        for (const auto& s : slugs) {
            // Without a slash, find() gives npos and the whole string is the slug.
            // "b/no-such-folder" becomes slug "b" with source "no-such-folder".
            json teaser = {{"slug", s.substr(0, s.find('/'))}};
            if (s.find('/') != std::string::npos) teaser["source"] = s.substr(s.find('/') + 1);
            events.push_back({{"slug", "ev-" + s}, {"order", order--}, {"mobileTeasers", {{"mainteaser", teaser}}}});
        }
        return heartbeatWith(events);
    }
    // A whole gesture from y = 10: finger down, one move by dy, finger up. Positive values pull
    // the column down, towards the previous teaser.
    void drag(double dy) {
        const auto& c = frame->container();
        c->deliverTouch({.phase = engine::TouchPhase::Began, .x = 0, .y = 10, .xStart = 0, .yStart = 10});
        c->deliverTouch({.phase = engine::TouchPhase::Moved, .x = 0, .y = 10 + dy, .xStart = 0, .yStart = 10});
        c->deliverTouch({.phase = engine::TouchPhase::Ended, .x = 0, .y = 10 + dy, .xStart = 0, .yStart = 10});
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    std::shared_ptr<Slugs> log = std::make_shared<Slugs>();
    std::shared_ptr<MainBarTeaserFrame> frame;
};

}  // namespace

TEST_F(MainBarTeasersTest, TheCarouselTurnsBothWaysAndDimsWhileEmpty) {
    // Created before any event is listed, so the frame starts empty: dimmed, with nothing built.
    frame = MainBarTeaserFrame::create();
    frame->addTouchScroll();
    EXPECT_EQ(frame->content()->alpha(), 0.5);
    EXPECT_EQ(frame->buildCount(), 0);
    EXPECT_EQ(frame->container()->y(), -1);

    ASSERT_TRUE(listMain({"one"}));
    EXPECT_EQ(frame->content()->alpha(), 1);
    advance(5000);
    // A single teaser still takes its turn after 5 s, leaving and re-entering itself.
    EXPECT_EQ(*log, (Slugs{"one-", "one+"}));

    ASSERT_TRUE(listMain({"a", "b", "c"}));
    // Cleared after the rebuild, so that the log holds the three turns and nothing from building.
    log->clear();
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        advance(5000);
        shown.push_back(frame->current());
    }
    // Positions count from 1 and wrap after the last one. In the log the leaving teaser is told
    // before the entering one.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(*log, (Slugs{"a-", "b+", "b-", "c+", "c-", "a+"}));

    // Within 5 units the column follows and springs back; beyond it turns.
    drag(5);
    EXPECT_EQ(frame->current(), 1);
    advance(600);
    EXPECT_EQ(frame->listGroup()->y(), 0);
    drag(6);
    // Pulling down from the first teaser wraps back to the last; pulling up from there wraps
    // forward to the first again.
    EXPECT_EQ(frame->current(), 3);
    drag(-6);
    EXPECT_EQ(frame->current(), 1);
    advance(600);
    EXPECT_EQ(frame->listGroup()->y(), 0);
    drag(-6);
    advance(600);
    // One teaser takes 40 units of the column, so the second one rests at -40 and the first at 0.
    EXPECT_EQ(frame->listGroup()->y(), -40);
    // The rotation starts again after a drag.
    advance(5000);
    EXPECT_EQ(frame->current(), 3);

    log->clear();
    frame->container()->deliverTap({});
    EXPECT_EQ(*log, (Slugs{"c!"}));

    ASSERT_TRUE(listMain({}));
    EXPECT_EQ(frame->content()->alpha(), 0.5);
    EXPECT_TRUE(frame->list().empty());
}

TEST_F(MainBarTeasersTest, TheCarouselRebuildsOnlyForOtherSlugsOrAnotherLanguage) {
    frame = MainBarTeaserFrame::create();
    // A record whose folder has no class: built once, not at every heartbeat.
    ASSERT_TRUE(listMain({"a", "b/no-such-folder"}));
    // The build counts although the unknown folder produced no strip. If the carousel compared its
    // strips with the records instead of the slugs it was given, it would rebuild at every
    // heartbeat.
    EXPECT_EQ(frame->buildCount(), 1);
    ASSERT_EQ(frame->list().size(), 1u);
    ASSERT_TRUE(listMain({"b/no-such-folder", "a"}));
    ASSERT_TRUE(listMain({"a", "b/no-such-folder"}));
    // The same slugs in another order do not count as a change either.
    EXPECT_EQ(frame->buildCount(), 1);

    advance(5000);
    localizationManager->dispatchLanguageChangeEvent();
    EXPECT_EQ(frame->buildCount(), 2);
    EXPECT_EQ(frame->current(), 1);

    frame->destroy();
    ASSERT_TRUE(listMain({"c"}));
    // A destroyed frame no longer listens, so the new slug "c" causes no third build.
    EXPECT_EQ(frame->buildCount(), 2);
}

TEST_F(MainBarTeasersTest, TheSpinGoalTeaserShowsTheEventSpinsOfTheirMaximum) {
    struct Case {
        double spins, max;
        std::string text;
        bool check;
    };
    const std::string done = kit::S_("journeyv2.challenge_completed");
    // Without a maximum the text is "-", whatever the spins are. Reaching the maximum replaces the
    // numbers by the completed text and brings the check mark.
    for (const auto& c : {Case{3, 10, "3 / 10", false}, Case{10, 10, done, true}, Case{0, 0, "-", false},
                          Case{4, 0, "-", false}, Case{1500, 2000, kit::Utils::formatNumber(1500) + " / " + kit::Utils::formatNumber(2000), false}}) {
        SCOPED_TRACE(c.text);
        const auto [text, check] = MainBarTeaser10spin::valueText(c.spins, c.max);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(check, c.check);
    }

    // SetUp() registers just the recording class, so the real "10spin" class has to be added
    // before the frame is built.
    registerMainBarTeasers(*teaserClasses);
    json teaser = {{"slug", "spin-goal"}, {"source", "10spin"}, {"action", "infoteaser"}, {"param", "help"}};
    reply("heartbeat", {{"status", 200}, {"eventSpins", 3}, {"maxEventSpins", 10},
                        {"events", json::array({{{"slug", "spin-goal"}, {"order", 40},
                                                 {"mobileTeasers", {{"mainteaser", teaser}}}}})}});
    const auto before = answers();
    connectionManager->makeHeartbeat();
    ASSERT_TRUE(waitForAnswers(before + 1));
    frame = MainBarTeaserFrame::create();
    ASSERT_EQ(frame->list().size(), 1u);
    auto spinGoal = std::dynamic_pointer_cast<MainBarTeaser10spin>(frame->list()[0]);
    ASSERT_TRUE(spinGoal);
    advance(200);
    EXPECT_EQ(requestsOf("events/spin-goal/mainbar/bg.png"), 1u);
    EXPECT_EQ(requestsOf("events/spin-goal/mainbar/logo.png"), 1u);
    ASSERT_TRUE(spinGoal->amountLabel());
    EXPECT_EQ(spinGoal->amountLabel()->text(), "3 / 10");
    EXPECT_FALSE(spinGoal->checkShown());

    // 10 now equals the maximum from the heartbeat. Setting the value is followed by a dispatched
    // change, which is what the strip listens for.
    dataManager->setEventSpins(10);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(spinGoal->amountLabel()->text(), done);
    EXPECT_TRUE(spinGoal->checkShown());
}

TEST_F(MainBarTeasersTest, TheCountdownTextByTimeLeft) {
    const std::string days = kit::S_("div.label_days"), hours = kit::S_("div.label_hours"),
                      shortHours = kit::S_("div.label_hoursshort");
    // The rows sit on the borders. Up to 86399 s the text is hours, minutes and seconds; from one
    // day on it is whole hours, so 172799 s gives 47; from 172800 s, two days, it is days and
    // hours. Zero and negative values give "-".
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "-"},          {-5, "-"},           {59, "00:00:59"},
        {86399, "23:59:59"}, {86400, "24 " + hours}, {172799, "47 " + hours},
        {172800, "2 " + days + " 0 " + shortHours}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(mainBarCountdownText(seconds), text) << seconds;
}
