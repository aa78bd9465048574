// The temperature lottery's older teasers on the test host against the test
// server's record, with the lottery's pack installed and remote pictures on
// the virtual clock: the super teaser's scale, fill and panels, the top
// teaser's lottery, overlay and minimum-bet notice, the small teasers' tap,
// the countdowns and the win layer.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/display/Image.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/thermometer/registerTeasers.h"
#include "src/view/eventsystem/thermometer/smallteaser.h"
#include "src/view/eventsystem/thermometer/superteaser.h"
#include "src/view/eventsystem/thermometer/topteaser.h"
#include "src/view/eventsystem/thermometer/views/lotterywin.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "tests/support/LegacyTeaserHost.h"
#include "tests/support/ShownText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// Registry keys for the legacy teasers. They go to legacyTeasers->make() and to the host as they
// stand, so they must match the paths that registerThermometerTeasers registers.
constexpr const char* kThermometerSuper = "src.view.eventsystem.thermometer.superteaser";
constexpr const char* kThermometerTop = "src.view.eventsystem.thermometer.topteaser";
constexpr const char* kThermometerSingle = "src.view.eventsystem.thermometer.singlesmallteaser";
constexpr const char* kThermometerDual = "src.view.eventsystem.thermometer.dualsmallteaser";

// Fifteen steps from 8 to 36 degrees, lit up to 22; lotteries at 8, 16, 24
// and 32 (tickets for 8 only); the active degree carries `items`, and 22 is
// active too.
json scale(std::optional<double> activeDegree, const json& items) {
    // Kind and value are picked by the same index k % 4, so the two arrays must stay in step. Step
    // k = 5, at 18 degrees, gives 5 % 4 = 1: a payment worth 5.
    const char* kinds[] = {"lottery", "payment", "xpbooster", "jackpot"};
    const int values[] = {5000, 5, 2, 10};
    json steps = json::array();
    for (int k = 0; k < 15; ++k) {
        // Runs from 8 (k = 0) to 36 (k = 14). These small whole numbers are exact in a double,
        // which is why the comparisons with == below are reliable.
        const double degree = 8 + 2 * k;
        // Comparing a double with an empty optional yields false, so std::nullopt leaves 22 as the
        // one active step, and no step then carries activeItems.
        json step = {{"temperature", degree}, {"type", kinds[k % 4]}, {"value", values[k % 4]},
                     {"show", degree <= 22}, {"active", degree == 22 || degree == activeDegree}};
        if (degree == activeDegree) step["activeItems"] = items;
        // The ticket list hangs on the step at 8 alone, but it also holds the entry for 16 with a
        // count of 0. That zero is what the top teaser test reads after the lottery moves to 16.
        if (degree == 8)
            step["lotteryAll"] = {{{"temperature", 8}, {"count", 3}, {"value", 5000}},
                                  {{"temperature", 16}, {"count", 0}, {"value", 10000}}};
        steps.push_back(step);
    }
    // Not an object: skipped.
    steps.push_back("broken");
    // The list has 16 entries for 15 valid steps, so a test expecting 15 rows also proves that the
    // string at the end was passed over.
    return steps;
}

// One reward for each of the super teaser's four panels: lottery in slot 0, payment in 1, booster
// in 2, jackpot in 3. Tests that need no lottery set lotteryActive to false instead of dropping
// the key.
const json kAllItems = {{"lotteryActive", {{"type", "lottery"}, {"value", 5000}, {"temperature", 8}}},
                        {"payment", {{"type", "payment"}, {"value", 5}}},
                        {"xpbooster", {{"type", "xpbooster"}, {"value", 2}}},
                        {"jackpot", {{"type", "jackpot"}, {"value", 10}}}};

// Builds a full successful answer. Keys in current replace the defaults one by one, so
// {"temperature", 23} changes the degree and keeps Berlin and the minimum bet of 500. A null value
// also replaces its default, which is how a case gets a record without a minimum bet.
json body(const json& temperatures, json current = json::object()) {
    json now = {{"temperature", 21}, {"city", "Berlin"}, {"zip", "10115"}, {"minBet", 500}};
    now.update(current);
    return {{"status", 200},
            {"thermometer",
             {{"current", now},
              {"user", {{"hasZipChanged", false}}},
              {"nextLotteryDate", dataManager->getServerTime() + 86400},
              {"temperatures", temperatures}}}};
}

// Brings the event to the state the teasers expect: modules and screens registered, pack loaded
// and the event announced by a heartbeat. No thermometer record is loaded here; a test does that
// through load() or by hosting the super teaser.
class ThermometerTeasersTest : public RemotePicturesTest {
protected:
    // The order matters. The base fixture sets up first, the pack must be served before
    // initFeature asks for it, and the heartbeat comes once the pack has arrived.
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerThermometerTeasers(uiManager->overlays(), *legacyTeasers);
        registerThermometerScreens(uiManager->overlays());
        dataManager->setLocale("en");
        servePack(ThermometerEventManager::kPack);
        bool loaded = false;
        // The result comes through a callback, so the flag is polled below while the runtime runs.
        // A load that reports failure leaves the flag false and ends in the timeout.
        assetFeatureLoadManager->initFeature(ThermometerEventManager::kPack, "",
                                             [&loaded](bool ok, const json&, int) { loaded = ok; });
        ASSERT_TRUE(engine::runtime().runUntil([&loaded] { return loaded; }, 20000));
        const auto now = dataManager->getServerTime();
        // The event ends two hours ahead, which the small teaser's countdown test relies on. The
        // helpteaser entry is what gives the small teasers an info teaser to open; a later test
        // sends a heartbeat without it.
        ASSERT_TRUE(heartbeatWith(json::array(
            {{{"slug", "thermometer"},
              {"end", now + 7200},
              {"mobileTeasers",
               {{"smallsuperteaser", {{"slug", "thermometer"}}},
                {"helpteaser", {{"slug", "thermometer-help"}, {"source", "thermometer"}}}}}}})));
    }

    // The server's answer to every load from now on.
    static void serve(const json& answer) {
        reply("thermometer/get", {{"@replies", {{{"body", answer}}}}, {"@after", "last"}});
    }
    // One load of the manager with that answer.
    static void load(const json& answer) {
        // Loads through the manager itself, without a teaser. Teasers that are already hosted are
        // expected to follow the new record, so tests call this repeatedly to change what they
        // show.
        serve(answer);
        // The flag is shared with both callbacks, so it stays valid even if one runs after this
        // function has returned. Success and failure both set it: the wait shows that the load
        // ended, not that it succeeded.
        auto done = std::make_shared<bool>(false);
        thermometerEventManager->loadEventData([done] { *done = true; }, [done] { *done = true; });
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
        // expectations still run and may fail too.
        ASSERT_TRUE(pumpIoUntil([done] { return *done; }));
    }
    // The super teaser hosted and filled from that answer.
    std::shared_ptr<ThermometerSuperTeaser> superTeaser(const json& answer, LegacyTeaserHost& frame) {
        // The answer has to be in place before hosting, because hosting the super teaser starts
        // the load by itself.
        serve(answer);
        frame.host(kThermometerSuper, {{"slug", "thermometer"}}, "thermometer");
        auto teaser = std::dynamic_pointer_cast<ThermometerSuperTeaser>(frame.teaser);
        if (!teaser) return nullptr;
        // The first call to the frame marks the end of the load, whether it is "show" or "hide". A
        // returned teaser is therefore not necessarily a visible one; null means a wrong type or
        // no call in time.
        if (!pumpIoUntil([&frame] { return !frame.calls.empty(); })) return nullptr;
        // Lets the fades and the panels' pop run out, so that tests can compare final scales,
        // alphas and heights exactly.
        advance(1000);
        return teaser;
    }
    // Returns straight after hosting, without waiting. The teaser fills in a little later, so
    // callers advance the clock before reading its texts, and one test uses the gap to check the
    // state before that.
    std::shared_ptr<ThermometerTopTeaser> topTeaser(LegacyTeaserHost& frame) {
        frame.host(kThermometerTop, {{"slug", "thermometer"}, {"action", "overlay"}, {"param", "plain.top"}}, "thermometer");
        return std::dynamic_pointer_cast<ThermometerTopTeaser>(frame.teaser);
    }
    // Registers an empty scene under the given name and goes there, enough for code that looks at
    // the current scene's name.
    static void inScene(const char* name) {
        engine::scenes().registry().add(name, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(name);
        advance(100);
    }
    // Gives the file name without folder and extension. A null pointer or an object that is no
    // image gives an empty string, so a row without an arrow compares equal to "".
    static std::string picture(const std::shared_ptr<engine::DisplayObject>& object) {
        auto image = std::dynamic_pointer_cast<engine::Image>(object);
        return image ? image->path().stem().string() : std::string();
    }
    // Measured from the picture itself, so the expected fill heights are offsets from its full
    // height and not fixed numbers.
    static double fillImageHeight() { return kit::_newImg("thermometerevent/bar_fill")->height(); }
};

TEST_F(ThermometerTeasersTest, TheRegistryAnswersTheFivePathsAndTheWinLayer) {
    // Four of the paths make a teaser; the fifth, the info teaser, is registered as an overlay and
    // is checked on its own below.
    for (const char* path : {kThermometerSuper, kThermometerTop, kThermometerSingle, kThermometerDual}) {
        EXPECT_TRUE(legacyTeasers->make(path)) << path;
    }
    EXPECT_TRUE(legacyTeasers->isOverlay("src.view.eventsystem.thermometer.infoteaser"));
    // The super teaser is one shared instance, while the top teaser is made anew for each call.
    // Tests that host the super teaser several times therefore get the same object back and must
    // destroy() it in between to have it built again.
    EXPECT_EQ(legacyTeasers->make(kThermometerSuper), legacyTeasers->make(kThermometerSuper)) << "one super teaser module";
    EXPECT_NE(legacyTeasers->make(kThermometerTop), legacyTeasers->make(kThermometerTop));
    EXPECT_TRUE(uiManager->overlays().contains(ThermometerLotteryWin::kPath));
}

TEST_F(ThermometerTeasersTest, TheScaleListsTheShownStepsHighestFirst) {
    LegacyTeaserHost frame;
    auto teaser = superTeaser(body(scale(20, kAllItems)), frame);
    ASSERT_TRUE(teaser);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"show"});
    EXPECT_TRUE(teaser->view()->isVisible());
    EXPECT_DOUBLE_EQ(teaser->getTeaserWidth(), 264);
    const auto& rows = teaser->rows();
    ASSERT_EQ(rows.size(), 15u);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const auto& row = rows[n];
        SCOPED_TRACE(row.degree);
        // Row 0 is 36 degrees and row 14 is 8. The tab pictures count the other way, from tab_15
        // at the top to tab_1 at the bottom, with 18.5 between neighbours.
        EXPECT_DOUBLE_EQ(row.degree, 36 - 2 * static_cast<double>(n));
        EXPECT_EQ(picture(row.tab), "tab_" + std::to_string(15 - n));
        EXPECT_DOUBLE_EQ(row.tab->y() - rows[0].tab->y(), 18.5 * static_cast<double>(n));
        EXPECT_EQ(row.label->text(), std::to_string(static_cast<int>(row.degree)) + "°");
        EXPECT_DOUBLE_EQ(row.icon->xScale(), 0.5);
        // Lit and active are separate: 10 is lit but not active, so its icon is an "_on" picture
        // while its tab has faded out.
        const bool lit = row.degree <= 22, active = row.degree == 20 || row.degree == 22;
        EXPECT_EQ(picture(row.icon).ends_with(lit ? "_on" : "_off"), true) << picture(row.icon);
        EXPECT_DOUBLE_EQ(row.tab->alpha(), active ? 1 : 0) << "other tabs fade out";
        // Both 20 and 22 are active, yet the big arrow belongs to 20, the step that carries the
        // items. Inactive rows have no arrow, hence the empty name.
        EXPECT_EQ(picture(row.arrow), row.degree == 20 ? "blue_arrow_big" : active ? "blue_arrow_small" : "");
        // Tickets only for 8; the lottery at 16 holds none.
        EXPECT_EQ(row.badge != nullptr, row.degree == 8);
    }
    // The last row is the lowest step, 8 degrees, whose ticket count in the record is 3.
    EXPECT_EQ(rows.back().count->text(), "3");
    // The fill rises to the row of 20 (the ninth), less the further 9.25.
    EXPECT_DOUBLE_EQ(teaser->fillHeight(), fillImageHeight() - 8 * 18.5 - 9.25);
    // The bulb shows the measured temperature from the record's current part, 21, and not the
    // active degree of 20.
    EXPECT_EQ(teaser->bulbText(), "21°");
    for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_TRUE(teaser->panels()[slot]) << slot;
    EXPECT_DOUBLE_EQ(teaser->panels()[0]->xScale(), 1) << "popped back to its size";
    // The arguments of panelLine are the slot and then the line inside that panel. The expected
    // texts go through the same localization keys and number format, so the test does not depend
    // on the wording.
    EXPECT_EQ(teaser->panelLine(0, 0), kit::S_("thermometerevent.lottery_title"));
    EXPECT_EQ(teaser->panelLine(0, 2),
              kit::S_("thermometerevent.lottery_sub2", {{"value", kit::Utils::formatNumber(5000)}}));
    EXPECT_EQ(teaser->panelLine(1, 2), kit::S_("thermometerevent.shopbonus_percent", {{"percent", "5"}}));
    EXPECT_EQ(teaser->panelLine(2, 2), "2x");
    EXPECT_EQ(teaser->panelLine(3, 2), kit::S_("thermometerevent.jackpots_sub2", {{"percent", "10"}}));
}

TEST_F(ThermometerTeasersTest, TheFillAndThePanelsFollowTheActiveDegree) {
    const json onlyPayment = {{"lotteryActive", false}, {"payment", {{"type", "payment"}, {"value", 5}}}};
    const struct {
        std::optional<double> active;
        json items;
        // rowsBelowTop counts the steps from 36 down to the active one, and -1 stands for no fill
        // at all. For 10 degrees it is (36 - 10) / 2 = 13, so the fill ends 13 * 18.5 + 9.25 =
        // 249.75 below its full height.
        double rowsBelowTop, trim;
        std::array<bool, 4> panels;
        const char* why;
    } cases[] = {
        {36, kAllItems, 0, 0, {true, true, true, true}, "the top step fills it all"},
        {std::nullopt, json::object(), -1, 0, {false, false, false, false}, "no active degree: empty"},
        {10, onlyPayment, 13, 9.25, {false, true, false, false}, "missing rewards leave their slots empty"},
    };
    // In every case 22 is active as well, but without activeItems. The expected heights show that
    // it does not move the fill: with no other active degree the fill is 0, and with 10 active it
    // stands at 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LegacyTeaserHost frame;
        auto teaser = superTeaser(body(scale(c.active, c.items)), frame);
        ASSERT_TRUE(teaser);
        const double expected = c.rowsBelowTop < 0 ? 0 : fillImageHeight() - c.rowsBelowTop * 18.5 - c.trim;
        EXPECT_DOUBLE_EQ(teaser->fillHeight(), expected);
        for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(teaser->panels()[slot] != nullptr, c.panels[slot]);
        // All rounds share the one super teaser. Without this the next init would find a view
        // already built and keep it.
        teaser->destroy();
    }
}

TEST_F(ThermometerTeasersTest, TheSuperTeaserKeepsItsViewAndAFailedLoadLeavesItHidden) {
    LegacyTeaserHost frame;
    auto teaser = superTeaser(body(scale(20, kAllItems)), frame);
    ASSERT_TRUE(teaser);
    auto view = teaser->view();
    // A second init on a built teaser hands back the existing view and does not build another.
    EXPECT_EQ(teaser->init({{"slug", "thermometer"}}, "thermometer", frame.frame()), view);
    teaser->hide();
    EXPECT_EQ(frame.calls.back(), "hide");
    teaser->destroy();
    EXPECT_TRUE(view->isRemoved());
    EXPECT_TRUE(teaser->rows().empty());

    // From here on the server answers with an error. The teaser was destroyed just before, so the
    // next hosting has to build and load again.
    reply("thermometer/get", {{"@replies", {{{"http", 500}, {"body", {{"status", 500}}}}}}, {"@after", "last"}});
    LegacyTeaserHost failed;
    failed.host(kThermometerSuper, {{"slug", "thermometer"}}, "thermometer");
    // The count covers the whole test: one answer for the first, successful load and one for this
    // failing one.
    ASSERT_TRUE(waitForAnswersOf("thermometer/get", 2));
    advance(1000);
    // A teaser without its record asks its frame to take it away.
    EXPECT_EQ(failed.calls, (std::vector<std::string>{"hide"}));
    // The variable still points to the shared module, so this looks at the view that the failed
    // hosting has just built, not at the removed one.
    EXPECT_FALSE(teaser->view()->isVisible());
    EXPECT_TRUE(teaser->rows().empty());
}

TEST_F(ThermometerTeasersTest, ARecordArrivingAfterTheTeaserWentFillsNothingAndTheNextInitBuildsAgain) {
    serve(body(scale(20, kAllItems)));
    LegacyTeaserHost frame;
    frame.host(kThermometerSuper, {{"slug", "thermometer"}}, "thermometer");
    auto teaser = std::dynamic_pointer_cast<ThermometerSuperTeaser>(frame.teaser);
    ASSERT_TRUE(teaser);
    // Holding the old view keeps its address in use, so the later comparison with the new view
    // cannot match by chance.
    auto gone = teaser->view();
    teaser->destroy();
    // The destroyed teaser no longer reports to its frame, so the wait watches the manager's data
    // instead, which becomes an object once the record is in.
    ASSERT_TRUE(pumpIoUntil([] { return thermometerEventManager->getData().is_object(); }));
    advance(1000);
    EXPECT_TRUE(teaser->rows().empty());
    EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "show"), 0);
    EXPECT_TRUE(gone->isRemoved());

    LegacyTeaserHost again;
    again.host(kThermometerSuper, {{"slug", "thermometer"}}, "thermometer");
    // The same module is hosted again after destroy(). It has to load anew, show itself in the
    // second frame and carry a fresh view with all 15 rows.
    ASSERT_TRUE(pumpIoUntil([&again] { return !again.calls.empty(); }));
    advance(1000);
    EXPECT_NE(teaser->view(), gone);
    EXPECT_EQ(teaser->rows().size(), 15u);
    EXPECT_TRUE(teaser->view()->isVisible());
}

TEST_F(ThermometerTeasersTest, TheInfoButtonOpensTheOverview) {
    LegacyTeaserHost frame;
    auto teaser = superTeaser(body(scale(20, kAllItems)), frame);
    ASSERT_TRUE(teaser);
    auto button = teaser->view()->findByName(ThermometerSuperTeaser::kInfoButton);
    ASSERT_TRUE(button);
    ASSERT_TRUE(engine::input::tap(*button));
    // The overview does not have to be open right after the tap, so its name is polled. With no
    // overlay open the name falls back to an empty string, which cannot match the path.
    ASSERT_TRUE(engine::runtime().runUntil(
        [] { return uiManager->getCurrentOverlayName().value_or("") == ThermometerOverview::kPath; }, 20000));
}

TEST_F(ThermometerTeasersTest, CountdownsReadDaysHoursOrAClock) {
    const double now = dataManager->getServerTime();
    // Two days and an hour, thirty hours, and two hours, one span for each form of the text.
    for (const double left : {2 * 86400.0 + 3600, 30 * 3600.0, 2 * 3600.0}) {
        SCOPED_TRACE(left);
        json answer = body(scale(20, kAllItems));
        answer["thermometer"]["nextLotteryDate"] = now + left;
        LegacyTeaserHost frame;
        auto teaser = superTeaser(answer, frame);
        ASSERT_TRUE(teaser);
        // Hosting moves the clock on, and now is taken once for all rounds, so the seconds gone
        // since then are subtracted. With 7200 left and 3 seconds gone, the text for 7197 is
        // expected.
        const auto elapsed = static_cast<std::int64_t>(dataManager->getServerTime() - now);
        EXPECT_EQ(teaser->nextDrawText(), legacyteaser::countdownText(static_cast<std::int64_t>(left) - elapsed));
        teaser->destroy();
    }
    // The single small teaser counts to the event's end, two hours ahead.
    LegacyTeaserHost frame;
    frame.host(kThermometerSingle, {{"slug", "thermometer"}, {"config", {{"countdown", {{"x", 10}, {"y", 5}, {"color", "FFCC00"}}}}}},
               "thermometer");
    advance(200);
    auto single = std::dynamic_pointer_cast<ThermometerSmallTeaser>(frame.teaser);
    ASSERT_TRUE(single);
    // Its last tick was at most a second ago.
    const auto end = static_cast<std::int64_t>(now + 7200 - dataManager->getServerTime());
    EXPECT_TRUE(shownText(single->view(), "legacyteaser.countdown") == legacyteaser::countdownText(end) ||
                shownText(single->view(), "legacyteaser.countdown") == legacyteaser::countdownText(end + 1))
        << shownText(single->view(), "legacyteaser.countdown");
    // Rules out a countdown that has already run down, which would show that the event's end was
    // not picked up.
    EXPECT_NE(shownText(single->view(), "legacyteaser.countdown"), legacyteaser::countdownText(0));
}

TEST_F(ThermometerTeasersTest, TheTopTeaserShowsTheLotteryAndReplacesItsIconOnAChangedValue) {
    // The record is loaded before the teaser exists, so the teaser has to read what the manager
    // already holds instead of waiting for the next change.
    load(body(scale(20, kAllItems)));
    LegacyTeaserHost frame;
    auto teaser = topTeaser(frame);
    ASSERT_TRUE(teaser);
    EXPECT_EQ(frame.calls, std::vector<std::string>{"callback"}) << "at once, before the background";
    // The frame has had its callback, but the texts come with the background, so the degree is
    // still empty here and reads 21 after the clock has moved.
    EXPECT_EQ(teaser->degreeText(), "");
    advance(200);
    EXPECT_EQ(shownText(teaser->view(), "thermometer.topteaser.count"), "3");
    EXPECT_EQ(teaser->degreeText(), "21°");
    auto icon = teaser->icon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(picture(icon), "ico_5000_on");

    // A new temperature with the lottery's value still at 5000 updates the degree and must leave
    // the icon object alone.
    load(body(scale(20, kAllItems), {{"temperature", 23}}));
    EXPECT_EQ(teaser->icon(), icon) << "the same value keeps its icon";
    EXPECT_EQ(teaser->degreeText(), "23°");

    // Value and degree change together: 10000 swaps the icon, and 16 selects the ticket entry with
    // a count of 0.
    json other = kAllItems;
    other["lotteryActive"] = {{"type", "lottery"}, {"value", 10000}, {"temperature", 16}};
    load(body(scale(20, other)));
    EXPECT_NE(teaser->icon(), icon);
    EXPECT_TRUE(icon->isRemoved());
    EXPECT_EQ(picture(teaser->icon()), "ico_10000_on");
    EXPECT_EQ(shownText(teaser->view(), "thermometer.topteaser.count"), "0") << "the count of the new lottery's step";
    EXPECT_FALSE(teaser->overlay());
}

TEST_F(ThermometerTeasersTest, WithoutALotteryTheOverlayShowsTheCityAndStays) {
    json noLottery = kAllItems;
    noLottery["lotteryActive"] = false;
    load(body(scale(20, noLottery)));
    LegacyTeaserHost frame;
    auto teaser = topTeaser(frame);
    advance(200);
    auto overlay = teaser->overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(shownText(teaser->view(), "thermometer.topteaser.city"), "Berlin");
    EXPECT_EQ(teaser->overlayDegreeText(), "21°");
    // Later records change the texts inside the existing overlay; the pointer comparison shows
    // that no second overlay was made.
    load(body(scale(20, noLottery), {{"city", "Hamburg"}, {"temperature", 12}}));
    EXPECT_EQ(teaser->overlay(), overlay) << "built once";
    EXPECT_EQ(shownText(teaser->view(), "thermometer.topteaser.city"), "Hamburg");
    EXPECT_EQ(teaser->overlayDegreeText(), "12°");
    load(body(scale(20, kAllItems)));
    EXPECT_EQ(teaser->overlay(), overlay);
    EXPECT_FALSE(overlay->isRemoved()) << "it stays once a lottery is active";
    EXPECT_EQ(shownText(teaser->view(), "thermometer.topteaser.count"), "3");
}

TEST_F(ThermometerTeasersTest, AFirstUpdateBeforeAnyRecordStillFollowsLaterRecords) {
    LegacyTeaserHost frame;
    auto teaser = topTeaser(frame);
    advance(200);
    // Without a record the degree reads as zero, and a missing record does not count as a missing
    // lottery: no overlay is built.
    EXPECT_EQ(teaser->degreeText(), "0°");
    EXPECT_FALSE(teaser->overlay());
    // A change event with no record loaded must pass without ending the teaser's listening, which
    // the following load and bet check.
    connectionManager->_dispatchChangeEvent();
    load(body(scale(20, kAllItems)));
    EXPECT_EQ(teaser->degreeText(), "21°");
    inScene(kGameWebViewScene);
    dataManager->setLastBetAmount(100);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(teaser->isMinBetShown(), std::optional<bool>(true)) << "it still follows the bets";
}

TEST_F(ThermometerTeasersTest, TwoTopTeasersKeepTheirOwnListeners) {
    LegacyTeaserHost first, second;
    auto one = topTeaser(first);
    auto two = topTeaser(second);
    ASSERT_TRUE(one && two);
    // The teaser listens in two places, to the event manager and to the connection's change event,
    // with a tag for each. Two teasers alive at once must differ in both, so that removing one
    // leaves the other's listeners in place.
    EXPECT_NE(one->managerTag(), two->managerTag());
    EXPECT_NE(one->changeTag(), two->changeTag());
    advance(200);
    load(body(scale(20, kAllItems)));
    EXPECT_EQ(one->degreeText(), "21°");
    EXPECT_EQ(two->degreeText(), "21°");
    // Removing the view alone has to end the listening. The removed teaser keeps the last degree
    // it showed, 21, while the records move on to 25 and 26.
    one->view()->removeSelf();
    load(body(scale(20, kAllItems), {{"temperature", 25}}));
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(one->degreeText(), "21°") << "the removed one no longer follows";
    load(body(scale(20, kAllItems), {{"temperature", 26}}));
    EXPECT_EQ(two->degreeText(), "26°");
    inScene(kGameWebViewScene);
    dataManager->setLastBetAmount(100);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(two->isMinBetShown(), std::optional<bool>(true));
    // An unset state and an explicit false both pass here, since a removed teaser may never have
    // judged the bet.
    EXPECT_FALSE(one->isMinBetShown().value_or(false));
}

TEST_F(ThermometerTeasersTest, TheMinBetNoticeFollowsTheSceneAndTheLotterysMinimum) {
    // Looks for the greyscale fill on the content's children and one group level below them.
    // Anything nested deeper is not searched, so a deeper layout would need a deeper walk here.
    const auto greyed = [](const ThermometerTopTeaser& teaser) {
        for (const auto& child : teaser.content()->children()) {
            const auto* effect = engine::fillEffect(*child);
            if (effect && effect->name == "grayscale") return true;
            if (auto group = std::dynamic_pointer_cast<engine::Group>(child)) {
                for (const auto& inner : group->children()) {
                    const auto* innerEffect = engine::fillEffect(*inner);
                    if (innerEffect && innerEffect->name == "grayscale") return true;
                }
            }
        }
        return false;
    };
    constexpr const char* kLobby = "src.view.scenes.mainLobby";
    const struct {
        const char* scene;
        std::optional<double> minimum, bet;
        bool shown;
        const char* why;
    } cases[] = {
        {kGameWebViewScene, 500, 100, true, "a bet below the minimum"},
        {kGameWebViewScene, 500, 500, false, "a bet at the minimum"},
        {kLobby, 500, 100, false, "never in the lobby"},
        {kGameWebViewScene, std::nullopt, 100, false, "no minimum bet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        json current = json::object();
        // The minimum is written in every case. Leaving the key out would keep the default of 500
        // from body(), whereas null overrides it.
        current["minBet"] = c.minimum ? json(*c.minimum) : json();
        load(body(scale(20, kAllItems), current));
        LegacyTeaserHost frame;
        auto teaser = topTeaser(frame);
        advance(200);
        inScene(c.scene);
        dataManager->setLastBetAmount(c.bet);
        // Setting the scene and the bet does not itself count as a change here; the event is
        // raised by hand so that the teaser judges both again.
        connectionManager->_dispatchChangeEvent();
        advance(1000);
        EXPECT_EQ(teaser->isMinBetShown().value_or(false), c.shown);
        EXPECT_EQ(greyed(*teaser), c.shown);
        // While the notice stands, the content is dimmed to 0.8 on top of being grey; otherwise it
        // is fully opaque.
        EXPECT_DOUBLE_EQ(teaser->content()->alpha(), c.shown ? 0.8 : 1);
        if (c.shown) {
            ASSERT_TRUE(teaser->minBetLayer());
            EXPECT_DOUBLE_EQ(teaser->minBetLayer()->alpha(), 1);
            // The bet reaches the minimum: the notice goes again.
            dataManager->setLastBetAmount(500);
            connectionManager->_dispatchChangeEvent();
            advance(1000);
            // The fallback is true here, unlike above: the state must have been set to false
            // explicitly, and an unset one fails.
            EXPECT_FALSE(teaser->isMinBetShown().value_or(true));
            EXPECT_FALSE(greyed(*teaser));
            EXPECT_DOUBLE_EQ(teaser->content()->alpha(), 1);
            // The notice layer is kept once built and merely faded to 0, so it is still there to
            // be read after the notice has gone.
            EXPECT_DOUBLE_EQ(teaser->minBetLayer()->alpha(), 0);
        } else if (!c.minimum) {
            // Without a minimum bet the layer is not built at all. The other two hidden cases say
            // nothing about it.
            EXPECT_FALSE(teaser->minBetLayer());
        }
        frame.teaser.reset();
    }
}

TEST_F(ThermometerTeasersTest, TheSmallTeasersTapRunsTheActionWhenReadyElseTheInfoTeaser) {
    addPlainOverlay("plain.small");
    addPlainOverlay("src.view.events-v2.thermometer.helpteaser-overlay");
    const json record = {{"slug", "thermometer"}, {"action", "overlay"}, {"param", "plain.small"}};
    // Hosts one teaser, taps it and closes whatever opened, so that an overlay left standing does
    // not get in the way of the next tap.
    const auto tapOn = [&record](const char* path) {
        LegacyTeaserHost frame;
        auto view = frame.host(path, record, "thermometer");
        advance(200);
        EXPECT_TRUE(engine::input::tap(*view));
        advance(100);
        uiManager->hideOverlay();
        advance(100);
    };
    // No record yet: not ready, the info teaser opens as a button action.
    for (const char* path : {kThermometerSingle, kThermometerDual}) tapOn(path);
    // One entry for each of the two small teasers. The log is counted from the start of the test,
    // so the later count of plain.small relies on the zero checked here.
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "ui.showOverlay src.view.events-v2.thermometer.helpteaser-overlay"),
              2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ui.showOverlay plain.small"), 0);
    load(body(scale(20, kAllItems)));
    ASSERT_TRUE(thermometerEventManager->isReady());
    for (const char* path : {kThermometerSingle, kThermometerDual}) tapOn(path);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ui.showOverlay plain.small"), 2);
}

TEST_F(ThermometerTeasersTest, WithoutAnInfoTeaserTheTapDoesNothing) {
    // This heartbeat announces the event without any mobileTeasers, and no record is loaded. The
    // teaser is not ready and has no info teaser to fall back on.
    ASSERT_TRUE(heartbeatWith(json::array({{{"slug", "thermometer"}, {"end", dataManager->getServerTime() + 7200}}})));
    LegacyTeaserHost frame;
    auto view = frame.host(kThermometerSingle, {{"slug", "thermometer"}, {"action", "overlay"}, {"param", "plain.small"}},
                           "thermometer");
    advance(200);
    // Taken after the teaser has settled, so that entries from hosting it are not mistaken for
    // results of the tap.
    const auto before = events.size();
    EXPECT_TRUE(engine::input::tap(*view));
    advance(100);
    EXPECT_EQ(events.size(), before);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

class ThermometerLotteryWinTest : public ThermometerTeasersTest {
protected:
    // Returns null when some other overlay, or none, is current; callers assert on it before going
    // on.
    std::shared_ptr<ThermometerLotteryWin> open() {
        uiManager->showOverlay(ThermometerLotteryWin::kPath, OverlayParams(json{{"prize", 5}}));
        return std::dynamic_pointer_cast<ThermometerLotteryWin>(uiManager->getCurrentOverlay());
    }
};

TEST_F(ThermometerLotteryWinTest, TheFixedPrizeAndTheTwinkle) {
    auto layer = open();
    ASSERT_TRUE(layer);
    EXPECT_TRUE(layer->view()->findByName("thermometer.win.amount"));
    auto stack = layer->coinStack();
    ASSERT_TRUE(stack);
    // The prize of 5 handed over in open() does not reach the stack: the layer shows its own fixed
    // amount.
    EXPECT_DOUBLE_EQ(stack->bonusChips(), 10000000000.0);
    EXPECT_FALSE(stack->getAmountGroup()) << "rays and stacks only";
    ASSERT_EQ(layer->lights().size(), 35u);
    advance(2000);
    // At least 15 twinkles in 2000 on the clock, or one about every 133. The bound is a minimum,
    // so a faster rhythm passes as well.
    EXPECT_GE(layer->twinkles(), 15);
    const auto dimmed = std::count_if(layer->lights().begin(), layer->lights().end(),
                                      [](const auto& light) { return light->alpha() < 1; });
    EXPECT_GT(dimmed, 0) << "picks fade out and back";
}

// Every text drawn under `object`, at any depth.
void collectTexts(const engine::DisplayObject& object, std::vector<const engine::Text*>& out) {
    // The starting object is tested too, not just what lies below it. The collected pointers do
    // not own the texts and hold only as long as the tree stays as it is.
    if (auto* text = dynamic_cast<const engine::Text*>(&object)) out.push_back(text);
    if (auto* group = dynamic_cast<const engine::Group*>(&object)) {
        for (const auto& child : group->children()) collectTexts(*child, out);
    }
}

TEST_F(ThermometerLotteryWinTest, TheTurnedTitleAndSubtitleStandInsideTheTopPlank) {
    auto layer = open();
    ASSERT_TRUE(layer);
    // Gives the layer time to come in before anything is measured.
    advance(1500);
    auto plank = layer->view()->findByName("thermometerevent/win_layer/win_plank_top");
    // The parent is needed because the search for texts starts from it: title and subtitle are not
    // children of the plank picture itself.
    ASSERT_TRUE(plank && plank->parent());
    const engine::Bounds board = plank->contentBounds();
    std::vector<const engine::Text*> texts;
    collectTexts(*plank->parent(), texts);
    // Keeps the loop below from passing with nothing to check, and asks for both the title and the
    // subtitle.
    ASSERT_GE(texts.size(), 2u);
    for (const auto* text : texts) {
        SCOPED_TRACE(text->text());
        const engine::Bounds box = text->contentBounds();
        // Both boxes are content bounds, so they can be compared although the objects may sit in
        // different groups. Touching the plank's edge is allowed.
        EXPECT_GE(box.yMin, board.yMin);
        EXPECT_LE(box.yMax, board.yMax);
        EXPECT_GE(box.xMin, board.xMin);
        EXPECT_LE(box.xMax, board.xMax);
    }
}

TEST_F(ThermometerLotteryWinTest, TheButtonAndTheBackKeyLeaveNoTimerBehind) {
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button);
        auto layer = open();
        ASSERT_TRUE(layer);
        advance(600);
        // A weak pointer, so that the test does not itself keep the coin stack alive. The tween
        // group, in contrast, is held on purpose, to count what is left in it after the layer has
        // gone.
        std::weak_ptr<AnimatedCoinStackLayer> stack = layer->coinStack();
        auto tweens = layer->tweenGroup();
        if (button) {
            auto tap = layer->view()->findByName(ThermometerLotteryWin::kButton);
            ASSERT_TRUE(tap);
            ASSERT_TRUE(engine::input::tap(*tap));
        } else {
            // The second round closes the layer with the release of the back key, which has to
            // clean up just as the button does.
            engine::runtime().dispatchKey({.keyName = "back", .phase = engine::KeyPhase::Up});
        }
        advance(100);
        EXPECT_FALSE(uiManager->getCurrentOverlay());
        EXPECT_TRUE(layer->isDestroyed());
        EXPECT_FALSE(layer->coinStack());
        EXPECT_EQ(tweens->timerCount() + tweens->transitionObjectCount(), 0u);
        // The number is noted after closing. At the pace checked above, another 3000 would add
        // some 22 twinkles, so an unchanged number shows that the timer has stopped.
        const int twinkles = layer->twinkles();
        advance(3000);
        EXPECT_EQ(layer->twinkles(), twinkles);
        // The stack may be freed, may have given up its view, or may hold a view that is already
        // removed. What must not remain is a view still on display.
        EXPECT_TRUE(stack.expired() || !stack.lock()->getView() || stack.lock()->getView()->isRemoved());
    }
}

TEST_F(ThermometerLotteryWinTest, ASecondTapOnTheButtonLeavesTheNextLayerOpen) {
    auto first = open();
    ASSERT_TRUE(first);
    // Queued behind the open layer, so the first one stays current until its button is tapped.
    uiManager->showOverlayOrQueue(ThermometerLotteryWin::kPath);
    advance(600);
    ASSERT_EQ(uiManager->getCurrentOverlay(), first);
    auto button = first->view()->findByName(ThermometerLotteryWin::kButton);
    ASSERT_TRUE(button);
    ASSERT_TRUE(engine::input::tap(*button));
    // The result is ignored, since the button may no longer take taps. What counts is that the
    // queued layer is still waiting afterwards and was not closed in its place.
    engine::input::tap(*button);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(uiManager->queuedOverlayNames().size(), 1u);
    // The queue opens the next one a while after the first has gone; a late
    // tap on the first one's button leaves it.
    advance(4000);
    auto second = std::dynamic_pointer_cast<ThermometerLotteryWin>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(second);
    // The shared pointer keeps the first layer's button alive although its layer has gone, so it
    // can still be tapped while the second layer is open.
    engine::input::tap(*button);
    advance(100);
    EXPECT_EQ(uiManager->getCurrentOverlay(), second);
    EXPECT_FALSE(second->isDestroyed());
    // A closed layer has no coin stack any more, so its presence shows that the second layer was
    // not partly taken down.
    EXPECT_TRUE(second->coinStack());
}

}  // namespace
