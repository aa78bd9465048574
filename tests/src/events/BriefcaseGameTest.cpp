// The briefcase deal game's manager against the test server: the opening by
// status, the message overlay's parameters, rises of the collected cases with
// their fly icon and banners, logouts, answers without a game, the claim's
// heartbeat, failures, listeners, the questions and the dealer's nicknames.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dealNoDealManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/deal-or-no-deal/BriefcaseGameRecord.h"
#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"
#include "src/view/events-v2/deal-or-no-deal/components/suitcase.h"
#include "src/view/events-v2/deal-or-no-deal/components/suitcaseOpen.h"
#include "src/view/events-v2/deal-or-no-deal/layer/chooselayer.h"
#include "src/view/events-v2/deal-or-no-deal/layer/deallayer.h"
#include "src/view/events-v2/deal-or-no-deal/introoverlay.h"
#include "src/view/events-v2/deal-or-no-deal/mainoverlay.h"
#include "src/view/events-v2/deal-or-no-deal/usermessageoverlay.h"
#include "src/view/events-v2/deal-or-no-deal/components/winlist.h"
#include "src/view/events-v2/deal-or-no-deal/registerBriefcaseScreens.h"
#include "src/view/offersystem/effects/SnowFlakesClass.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/EventsTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Overlay names are one of these prefixes plus the screen's name, so the trailing dot belongs to
// the prefix. Comparing full names proves which theme a screen came from.
constexpr const char* kFirst = "src.view.events-v2.deal-or-no-deal.";
constexpr const char* kHalloween = "src.view.events-v2.dond-halloween.";
constexpr const char* kWinter = "src.view.events-v2.dond-winter.";

// A screen that keeps what it was opened with.
class KeptParamsOverlay : public Overlay {
public:
    // Static, so a test can read the parameters without getting hold of the overlay. It keeps the
    // values of the latest init() even after the overlay closed, so a check is meaningful only
    // after the opening it is about.
    static inline OverlayParams last;
    void init(const OverlayParams& params) override { last = params; }
    void destroy() override {}
};

// Builds a game record as the server sends it, with max 12, round 1 and needed 2. Tests overwrite
// single fields on the result where they need other values, and status may be a word that names no
// phase.
json game(const std::string& status, int amount = 12, const json& values = json::object(), double offer = 0,
          double chips = 0) {
    return {{"status", status}, {"amount", amount}, {"max", 12},  {"values", values},
            {"offer", offer},   {"chips", chips},   {"round", 1}, {"needed", 2}};
}

// Base of the briefcase fixtures: plain overlays stand in for the screens, banners are collected
// in a list, and the first load is answered with a running game of 3 collected cases. Derived
// fixtures replace the reply and put the real screens back.
class BriefcaseGameTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // Keeps the regular heartbeat out of the event log, where the claim tests count exactly
        // how many a claim sets off.
        connectionManager->pauseHeartbeat();
        // Must come before the plain overlays below: a later registration under the same name
        // takes the place of the earlier one. The fixtures that need the real screens rely on this
        // by calling it again.
        registerBriefcaseScreens(uiManager->overlays());
        for (const char* prefix : {kFirst, kHalloween, kWinter}) {
            addPlainOverlay(std::string(prefix) + "mainoverlay");
            for (const char* screen : {"introoverlay", "usermessageoverlay"}) {
                uiManager->overlays().add(std::string(prefix) + screen, [] { return std::make_shared<KeptParamsOverlay>(); });
            }
        }
        for (const char* pack : {"dealnodeal", "dondhalloween", "dondwinter"}) briefcasePackPresent(pack);
        // Catches the banners as text, with " locked" appended when the flag is set, so one
        // comparison covers both path and flag. The function captures the fixture and is therefore
        // cleared in TearDown.
        bannerQueueLink->forced = [this](notificationDataVO banner, bool locked) {
            banners.push_back(banner.p_notificationPath + (locked ? " locked" : ""));
        };
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("running", 3)}});
    }
    void TearDown() override {
        bannerQueueLink->forced = {};
        EventsTest::TearDown();
    }
    // The theme's game, started as the event registry starts it; its first
    // load answered.
    BriefcaseGameManager& start(const char* key = "dealnodealmanager") {
        // Counted before the start, since an answer that arrived in between would otherwise be
        // taken for an old one and the wait would run out.
        const auto before = answers();
        dealnodealmanager->start(key);
        // Expects the start to ask the server, which happens when the theme holds no record yet. A
        // test that starts the same theme twice has to reset its game in between.
        EXPECT_TRUE(waitForAnswers(before + 1));
        return *briefcaseGame();
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> shown;
        for (const auto& e : events) {
            // "ui.showOverlay " is 15 characters long, so the rest of the entry is the overlay's
            // full name. The list covers the events since the last events.clear().
            if (e.rfind("ui.showOverlay ", 0) == 0) shown.push_back(e.substr(15));
        }
        return shown;
    }
    // Counts in the event log and so starts again at 0 after events.clear(), unlike asked(), which
    // reads the test server's requests.
    long heartbeats() const {
        return std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("heartbeat", 0) == 0; });
    }
    // The number of requests the test server has received for this path. Clearing the events does
    // not change it, so tests compare with the total of the whole test.
    static std::size_t asked(const std::string& path) { return server().requests("/deal-or-no-deal/" + path).size(); }
    // Runs one operation and waits for its answer.
    bool answered(const std::function<void()>& call) {
        // The count is taken before the call for the same reason as in start(). The operation has
        // to lead to an answer, as this waits for one more than before.
        const auto before = answers();
        call();
        return waitForAnswers(before + 1);
    }

    std::vector<std::string> banners;
};

TEST_F(BriefcaseGameTest, TheStatusChoosesTheScreenAndTheIntroHandsOverToTheMainOverlay) {
    auto& dond = start();
    EXPECT_EQ(asked("userInit"), 1u);
    EXPECT_TRUE(dond.isStatusRun());
    EXPECT_EQ(dond.getCurrentSuitCaseAmount(), 3);
    // State 2 marks the player's own case and 0 a closed one. A collectable game without a 2 still
    // opens the intro; with one it goes straight to the table.
    const json own = {{"3", 2}, {"4", 0}};
    struct Case {
        json record;
        const char* opens;  // "" for nothing
    };
    // The order of the rows matters at the end: the two unknown statuses follow the finished game,
    // and the expected message overlay shows that this finished game was kept.
    const Case cases[] = {
        {game("running", 3), "introoverlay"},
        {game("running", 3, own), "introoverlay"},
        {game("collectable", 12, {{"3", 0}}), "introoverlay"},
        {game("collectable", 12, own), "mainoverlay"},
        {game("offer", 12, own), "mainoverlay"},
        {game("finished", 12, own), "usermessageoverlay"},
        // A status no game has keeps the game where it was.
        {game(""), "usermessageoverlay"},
        {game("paused"), "usermessageoverlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump());
        // Each row clears the log, sets the record, opens, and closes the screen again at the end,
        // so the next row opens from a screen without an overlay and sees just its own entry.
        events.clear();
        dond.updateData(c.record);
        dond.openDealOverlay();
        engine::runtime().advance(100);
        const auto shown = opened();
        if (*c.opens) {
            ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(events);
            EXPECT_EQ(shown[0], std::string(kFirst) + c.opens);
        }
        uiManager->hideOverlay();
    }
    EXPECT_EQ(asked("userInit"), 1u) << "a held record is not loaded again";

    // A first record in no phase the app knows opens nothing, but the tap
    // on the teaser is answered.
    dond.reset();
    // After the reset there is no earlier phase to fall back on, which is the difference from the
    // "paused" row in the table above: there the last game answered the tap, here an alert does.
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("paused")}});
    events.clear();
    // Remembered before the tap because the list of alerts may hold earlier ones; the check is for
    // exactly one more.
    const auto alerts = engine::platform::alerts().shown().size();
    dond.openDealOverlay();
    ASSERT_TRUE(waitForAnswers(answers() + 1));
    engine::runtime().advance(100);
    EXPECT_TRUE(opened().empty()) << ::testing::PrintToString(events);
    ASSERT_EQ(engine::platform::alerts().shown().size(), alerts + 1);
    EXPECT_EQ(engine::platform::alerts().shown().back().title, "|connection.server_error|");
    // Puts back a reply that reads, so that loads after this point do not bring the unknown status
    // again.
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("running", 3)}});
    dond.reset();

    // The intro's hand-over opens the main overlay.
    dond.updateData(game("collectable", 12, {{"3", 0}}));
    dond.openDealOverlay();
    engine::runtime().advance(100);
    const auto* enter = KeptParamsOverlay::last.get<std::function<void()>>("onEnterDeal");
    ASSERT_NE(enter, nullptr);
    // The pointer leads into the static parameters of the last overlay, so the function is copied
    // out before another opening can replace them.
    const auto handOver = *enter;  // the intro closes itself first
    uiManager->hideOverlay();
    engine::runtime().advance(100);
    // Cleared after the intro was hidden, so the log holds nothing but what the hand-over itself
    // opens.
    events.clear();
    handOver();
    EXPECT_EQ(opened(), (std::vector<std::string>{std::string(kFirst) + "mainoverlay"})) << ::testing::PrintToString(events);
}

// Covers opening with no record held: the tap sends the load, and the screen follows from its
// answer. It then shows that the two themes hold separate games and that the manager opens the
// theme started last.
TEST_F(BriefcaseGameTest, WithoutARecordTheOpeningLoadsItFirstAndTheHalloweenThemeUsesItsOwnScreens) {
    auto& first = start();
    first.reset();
    EXPECT_FALSE(first.hasData());
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("offer", 12, {{"1", 2}})}});
    // One call, one answer, and no start() in between: the opening sent the load itself. The offer
    // in the reply leads to the main overlay.
    ASSERT_TRUE(answered([] { dealnodealmanager->openDealOverlay(); }));
    engine::runtime().advance(100);
    EXPECT_EQ(opened(), (std::vector<std::string>{std::string(kFirst) + "mainoverlay"}));
    uiManager->hideOverlay();

    // An answer without a game opens nothing.
    first.reset();
    events.clear();
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}});
    ASSERT_TRUE(answered([] { dealnodealmanager->openDealOverlay(); }));
    engine::runtime().advance(100);
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(first.hasData());

    // Set before the second theme starts, since its start reads it at once. The first theme was
    // left without data, so the checks below show that the answer reached just the started one.
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("offer", 12, {{"1", 2}})}});
    auto& halloween = start("dondhalloweenmanager");
    EXPECT_NE(&halloween, &first) << "each theme keeps its own game";
    EXPECT_TRUE(halloween.isStatusOffer());
    EXPECT_FALSE(first.hasData());
    events.clear();
    // Called without naming a theme. The halloween prefix in the opened name shows that the last
    // start decides.
    dealnodealmanager->openDealOverlay();
    engine::runtime().advance(100);
    EXPECT_EQ(opened(), (std::vector<std::string>{std::string(kHalloween) + "mainoverlay"}));
}

// Checks how the view is chosen and how the other parameters are derived from a finished record.
// The values reach the test through KeptParamsOverlay, which stands in for the message screen.
TEST_F(BriefcaseGameTest, AFinishedGameOpensTheMessageOverlayOnTheQuestionOnlyWhenTheOfferWasTaken) {
    auto& dond = start();
    const json values = {{"0", 1}, {"5", 2}};
    struct Case {
        double offer, chips;
        const char* view;
    };
    // The view follows from comparing win and offer. 120000 against 120000 counts as a taken offer
    // and asks the question, 75000 against 120000 is a played-out game and goes to the win, and 0
    // against 0 is equal too, so it asks.
    const Case cases[] = {{120000, 120000, "STATE_VIEW_OFFER_ACCEPT"},
                          {120000, 75000, "STATE_VIEW_SUITCASE_COLLECT"},
                          {0, 0, "STATE_VIEW_OFFER_ACCEPT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        json record = game("finished", 12, values, c.offer, c.chips);
        // Case 5 has state 2 in the values and maps to 75000 here, which is where suitCaseChips
        // below comes from. Case 0 was merely opened, so its 250000 must not turn up there.
        record["rewardMapping"] = {{"0", 250000}, {"5", 75000}};
        record["extraRewards"] = json::array({{{"type", "spinpoints"}, {"amount", 50}}, {{"type", "chips"}, {"amount", 9}}});
        dond.updateData(record);
        dond.openDealOverlay();
        engine::runtime().advance(100);
        const json& params = KeptParamsOverlay::last.data();
        EXPECT_EQ(params["viewType"], c.view);
        EXPECT_EQ(params["suitCaseChips"], 75000);
        EXPECT_EQ(params["winChips"], c.chips);
        // The number of entries in the list, not the sum of their amounts, which would be 59.
        EXPECT_EQ(params["extraRewardAmount"], 2);
        EXPECT_EQ(params["extraRewards"], record["extraRewards"]);
        uiManager->hideOverlay();
    }
}

// Each row sets a silent starting amount and then sends a second record, as a push would. What
// matters is the step between the two: a rise gives one banner, while a fall or an equal amount
// gives none.
TEST_F(BriefcaseGameTest, ARiseOfTheCollectedCasesShowsOneBannerAfterASecondAndTheFirstRecordNone) {
    auto& dond = start();  // 3 of 12, the first record: nothing
    engine::runtime().advance(2000);
    EXPECT_TRUE(banners.empty());
    struct Case {
        int from, to;
        std::vector<std::string> banners;
    };
    const std::string fresh = std::string(kFirst) + "new-case-notification";
    const std::string all = std::string(kFirst) + "all-case-notification locked";
    // Reaching the maximum, 11 to 12 of 12, brings the other banner and its locked flag in place
    // of the usual one. A rise by two, 5 to 7, still gives a single banner.
    const Case cases[] = {
        {3, 4, {fresh}},
        {11, 12, {all}},
        {5, 7, {fresh}},
        {9, 2, {}},  // a new game after a claim
        {4, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // Without the reset the starting amount would be compared with the last row's amount and
        // might set off a banner of its own, for example from 4 to 11.
        dond.reset();
        dond.updateData(game("running", c.from));
        banners.clear();
        dealnodealmanager->updateData(game("running", c.to));  // as the push row hands it on
        // 999 ms and then 1 ms pin the delay to exactly one second: nothing before it, the banner
        // on it.
        engine::runtime().advance(999);
        EXPECT_TRUE(banners.empty());
        engine::runtime().advance(1);
        EXPECT_EQ(banners, c.banners);
    }

    // The first record after a reset sets nothing off.
    dond.reset();
    banners.clear();
    dond.updateData(game("running", 9));
    engine::runtime().advance(2000);
    EXPECT_TRUE(banners.empty());

    // A logout within the second: no banner of the last player.
    dond.updateData(game("running", 10));
    // The rise from 9 to 10 has put a banner on its way. Ending the session before the second is
    // over has to cancel it, and the 2000 ms below are long enough for it to have shown otherwise.
    loginSession->end("test logout");
    engine::runtime().advance(2000);
    EXPECT_TRUE(banners.empty());

    // The halloween theme shows none.
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("running", 3)}});
    auto& halloween = start("dondhalloweenmanager");
    // The start brought 3 cases, so this is a real rise. That no banner comes is due to the theme,
    // not to a missing starting amount.
    halloween.updateData(game("running", 4));
    engine::runtime().advance(2000);
    EXPECT_TRUE(banners.empty());
}

TEST_F(BriefcaseGameTest, TheFlyIconFliesOnlyOverTheRunningSlotWithoutOverlayAndOnlyASafeName) {
    struct Case {
        json flyicon;
        bool slot, overlay;
        bool flies;
    };
    // Apart from the first row, each one breaks a single condition: no slot on screen, an overlay
    // in front, no icon in the event data, and a name that contains a path.
    const Case cases[] = {
        {"briefcase", true, false, true},  {"briefcase", false, false, false}, {"briefcase", true, true, false},
        {nullptr, true, false, false},     {"../x", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flyicon.dump() + (c.slot ? " slot" : "") + (c.overlay ? " overlay" : ""));
        json outputData = {{"manager", "dealnodealmanager"}};
        // The row with null leaves the key out altogether, so the event arrives without a flyicon.
        if (!c.flyicon.is_null()) outputData["flyicon"] = c.flyicon;
        const auto before = answers();
        eventManager->refreshFromServer(json::array({{{"slug", "deal-or-no-deal"}, {"outputData", outputData}}}));
        ASSERT_TRUE(waitForAnswers(before + 1));
        const char* scene = c.slot ? kGameWebViewScene : kMainLobbyScene;
        // Registers an empty scene under the name that is checked, so the game sees the slot or
        // the lobby as running without the real scenes being built.
        engine::scenes().registry().add(scene, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(scene);
        // Lets the change of scene finish before the records arrive, as the icon depends on which
        // scene is running at that moment.
        engine::runtime().advance(2000);
        if (c.overlay) uiManager->showOverlay(std::string(kFirst) + "mainoverlay");
        auto& plugin = dynamic_cast<engine::platform::FakeNativePlugin&>(engine::platform::nativePlugin().backend());
        // The plugin's count grows over the rows, so the result is read as the difference from
        // here.
        const int flown = plugin.count("showParticleEffect");
        auto& dond = *briefcaseGame();
        // The first record only sets the starting amount; the second, 3 to 4, is the rise that may
        // send the icon.
        dond.updateData(game("running", 3));
        dond.updateData(game("running", 4));
        // The simulator plays the phone's default platform, Android.
        EXPECT_EQ(plugin.count("showParticleEffect") - flown, c.flies ? 1 : 0);
        // The count above is read without advancing the clock, so the icon leaves together with
        // the record and not after a second like the banner. The icon's name is the second
        // argument of the call.
        if (c.flies) { EXPECT_EQ(plugin.argsOf("showParticleEffect").back()[1], "briefcase"); }
        if (c.overlay) uiManager->hideOverlay();
        dond.reset();
    }
}

// Runs the same sequence for each theme: started from the event list, three phases to three
// screens, then one rise over the running slot. Apart from the prefix and the key, the themes
// differ here in whether a banner follows.
TEST_F(BriefcaseGameTest, EveryThemeStartsByItsKeyOpensItsOwnScreensAndFliesItsOwnIcon) {
    struct Theme {
        const char* key;
        const char* prefix;
        const char* slug;
        bool banners;
    };
    const json own = {{"3", 2}};
    for (const Theme t : {Theme{"dealnodealmanager", kFirst, "deal-or-no-deal", true},
                          Theme{"dondhalloweenmanager", kHalloween, "dond-halloween", false},
                          Theme{"dondwintermanager", kWinter, "dond-winter", false}}) {
        SCOPED_TRACE(t.key);
        const auto before = answers();
        // The theme is started by the event list, whose outputData names its manager key and its
        // icon, and not by a direct start(). The answer waited for is therefore that of the game's
        // first load.
        eventManager->refreshFromServer(
            json::array({{{"slug", t.slug}, {"outputData", {{"manager", t.key}, {"flyicon", "briefcase"}}}}}));
        ASSERT_TRUE(waitForAnswers(before + 1));
        auto& dond = *briefcaseGame();
        EXPECT_EQ(dond.theme().managerKey, t.key);
        for (const auto& [record, screen] : {std::pair{game("running", 3), "introoverlay"},
                                             std::pair{game("collectable", 12, own), "mainoverlay"},
                                             std::pair{game("finished", 12, own), "usermessageoverlay"}}) {
            events.clear();
            dond.updateData(record);
            dond.openDealOverlay();
            engine::runtime().advance(100);
            EXPECT_EQ(opened(), (std::vector<std::string>{std::string(t.prefix) + screen}));
            uiManager->hideOverlay();
        }
        // The finished game is the last of the three records, so the parameters kept are those of
        // the message overlay: viewType, suitCaseChips, winChips, extraRewardAmount and
        // extraRewards.
        EXPECT_EQ(KeptParamsOverlay::last.data().size(), 5u) << "the message overlay's five parameters";

        // A rise over the running slot flies the event's own icon; banners only where the theme has them.
        for (const char* scene : {kGameWebViewScene, kMainLobbyScene}) {
            engine::scenes().registry().add(scene, [] { return std::make_unique<engine::Scene>(); });
        }
        engine::scenes().gotoScene(kGameWebViewScene);
        engine::runtime().advance(2000);
        // Forgets the finished game from the loop above, so that the record with 3 cases is a
        // silent first one and just the step to 4 counts as a rise.
        dond.reset();
        dond.updateData(game("running", 3));
        auto& plugin = dynamic_cast<engine::platform::FakeNativePlugin&>(engine::platform::nativePlugin().backend());
        const int flown = plugin.count("showParticleEffect");
        banners.clear();
        dond.updateData(game("running", 4));
        // Exactly the banner's delay. The icon has flown before that, so both can be checked after
        // the one step.
        engine::runtime().advance(1000);
        ASSERT_EQ(plugin.count("showParticleEffect") - flown, 1);
        EXPECT_EQ(plugin.argsOf("showParticleEffect").back()[1], "briefcase");
        EXPECT_EQ(banners.size(), t.banners ? 1u : 0u);
        // Back in the lobby before the next theme begins, so that its records in the loop above do
        // not arrive over a running slot.
        engine::scenes().gotoScene(kMainLobbyScene);
        engine::runtime().advance(2000);
    }
}

// Follows the operations through their outcomes: an answer without a game, a good answer, a
// refusal, and answers whose status means nothing. In each failing case the held game stays as it
// was and the error handler runs once.
TEST_F(BriefcaseGameTest, AnswersWithoutAGameChangeNothingAndAClaimBringsOneHeartbeat) {
    auto& dond = start();
    int done = 0, failed = 0, told = 0;
    dond.addListenerCallback(this, [&told] { ++told; });

    ServiceTest::reply("deal-or-no-deal/claim", {{"status", 200}});
    // The HTTP call succeeds, yet without "dond" it counts as a failure: the error handler runs,
    // while neither the completion nor the listener does.
    ASSERT_TRUE(answered([&] { dond.serverClaim([&done] { ++done; }, [&failed] { ++failed; }); }));
    engine::runtime().advance(100);
    EXPECT_EQ(done + told, 0);
    EXPECT_EQ(failed, 1) << "the caller arms its button again";
    EXPECT_EQ(heartbeats(), 0) << "a claim without a game sends no heartbeat";
    EXPECT_TRUE(dond.isStatusRun());
    failed = 0;

    ServiceTest::reply("deal-or-no-deal/claim", {{"status", 200}, {"dond", game("running", 0)}});
    // told is read inside the completion and must still be 0 there, so the caller's completion
    // runs before the listeners hear of the new record.
    ASSERT_TRUE(answered([&] { dond.serverClaim([&] { ++done; EXPECT_EQ(told, 0) << "the completion comes first"; }); }));
    engine::runtime().advance(100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(heartbeats(), 1);
    EXPECT_EQ(dond.getCurrentSuitCaseAmount(), 0);

    // The operations post their paths and fields; a refusal calls the error handler once.
    ASSERT_TRUE(answered([&] { dond.serverSetLocked(5); }));
    // The index sent is the number of the tapped case. The check with 0 below matters as well,
    // since a zero must be sent like any other number.
    EXPECT_EQ(bodyOf("/deal-or-no-deal/setLocked")["index"], 5);
    EXPECT_TRUE(bodyOf("/deal-or-no-deal/setLocked").contains("sessionId"));
    EXPECT_TRUE(dond.hasUserSuitCaseSelected());
    ASSERT_TRUE(answered([&] { dond.serverSetPicked(0); }));
    EXPECT_EQ(bodyOf("/deal-or-no-deal/setPicked")["index"], 0);
    EXPECT_EQ(dond.getNeeded(), 1);
    ServiceTest::reply("deal-or-no-deal/takeOffer", {{"@replies", json::array({{{"http", 500}}})}});
    ASSERT_TRUE(answered([&] { dond.serverTakeOffer([&done] { ++done; }, [&failed] { ++failed; }); }));
    // Gives repeated tries time to run out. However many were made, the caller hears of the
    // failure once, and done still shows the 1 from the claim.
    engine::runtime().advance(5000);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(dond.getNeeded(), 1) << "the game stays as it was";

    // An answer whose status names no phase of a game tells nothing of where
    // the game stands: it fails like one without a game, and so does a push.
    for (const json& status : {json(1e300), json("9999-12-31T23:59:59Z"), json(""), json::object()}) {
        SCOPED_TRACE(status.dump());
        // The broken record differs from the held one in ways the test could see: needed is 0
        // where the game has 1, and case 0 is opened. If any of it were taken over, getNeeded()
        // would show it at the end of the pass.
        json broken = game("collectable", 12, {{"5", 2}, {"0", 1}}, 0, 0);
        broken["status"] = status;
        broken["needed"] = 0;
        ServiceTest::reply("deal-or-no-deal/setPicked", {{"status", 200}, {"dond", broken}});
        // The counters start afresh in each pass, so the tuple below reads as no completion, one
        // failure and no listener call.
        failed = done = told = 0;
        ASSERT_TRUE(answered([&] { dond.serverSetPicked(1, [&done] { ++done; }, [&failed] { ++failed; }); }));
        engine::runtime().advance(100);
        EXPECT_EQ(std::make_tuple(done, failed, told), std::make_tuple(0, 1, 0));
        // The same record handed in as a push has no caller to tell, so it is dropped in silence:
        // no listener runs and the phase and needed stay.
        dond.updateData(broken);
        EXPECT_EQ(told, 0);
        EXPECT_TRUE(dond.isStatusCollect());
        EXPECT_EQ(dond.getNeeded(), 1);
    }
}

// Counts the requests of repeated starts. A load that is on its way holds back further ones; an
// answer without a game or a reset lets the next start ask again.
TEST_F(BriefcaseGameTest, StartsWhileTheFirstReadIsOutAskOnceAndALogoutAsksAfresh) {
    // An event list that names the game thirty times.
    ServiceTest::reply("deal-or-no-deal/userInit",
                       {{"@replies", json::array({{{"body", {{"status", 200}, {"dond", game("running", 3)}}},
                                                   {"delayMs", 300}}})}});
    const auto before = answers();
    // The reply is held back for 300 ms, so the later starts of the loop meet a load that is still
    // out and must join it without sending their own.
    for (int i = 0; i < 30; ++i) dealnodealmanager->start("dealnodealmanager");
    ASSERT_TRUE(waitForAnswers(before + 1));
    engine::runtime().advance(100);
    EXPECT_EQ(asked("userInit"), 1u);
    ASSERT_NE(briefcaseGame(), nullptr);
    EXPECT_TRUE(briefcaseGame()->isStatusRun());

    // A reply without a game frees the next start to ask again; so does a logout.
    dealnodealmanager->reset();
    // This load brings no game, so the theme still has no record when the next start comes, and
    // that start is expected to ask again.
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}});
    dealnodealmanager->start("dealnodealmanager");
    ASSERT_TRUE(waitForAnswers(before + 2));
    engine::runtime().advance(100);
    dealnodealmanager->start("dealnodealmanager");
    ServiceTest::reply("deal-or-no-deal/userInit",
                       {{"@replies", json::array({{{"body", {{"status", 200}, {"dond", game("running", 3)}}},
                                                   {"delayMs", 300}}})}});
    // The reset drops the load that the start above has just sent, so the start below must send a
    // fresh one and not wait for the old.
    dealnodealmanager->reset();
    dealnodealmanager->start("dealnodealmanager");
    // Both the dropped load and the fresh one get an answer from the server, hence four: the
    // first, the one without a game, and these two.
    ASSERT_TRUE(waitForAnswers(before + 4));
    EXPECT_EQ(asked("userInit"), 4u);
}

// The answer is delayed by 300 ms, so the session ends while the request is out. When the answer
// arrives it must neither complete the call nor change the record.
TEST_F(BriefcaseGameTest, AnAnswerAfterALogoutIsDropped) {
    auto& dond = start();
    ServiceTest::reply("deal-or-no-deal/setLocked",
                       {{"@replies", json::array({{{"body", {{"status", 200}, {"dond", game("collectable", 12, {{"1", 2}})}}},
                                                   {"delayMs", 300}}})}});
    int done = 0;
    const auto before = answers();
    dond.serverSetLocked(1, [&done] { ++done; });
    loginSession->end("test logout");
    ASSERT_TRUE(waitForAnswers(before + 1));
    // If the record had been taken, the game would now be collectable. That it still runs shows
    // that the whole answer was left aside, not just its callback.
    engine::runtime().advance(100);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(dond.isStatusRun()) << "the record of the ended session stays out";
}

TEST_F(BriefcaseGameTest, ListenersRunGuardedAsOftenAsAddedAndLeaveTogether) {
    auto& dond = start();
    std::vector<std::string> told;
    // Listeners are kept under the address of their owner, so two local variables are enough to
    // play two separate views. Their values do not matter.
    int owner = 0, other = 0;
    const auto mine = [&told] { told.push_back("mine"); };
    dond.addListenerCallback(&owner, mine);
    // Stands between working listeners on purpose: its exception must not keep those added after
    // it from being called.
    dond.addListenerCallback(&other, [] { throw std::runtime_error("broken view"); });
    dond.addListenerCallback(&owner, mine);
    dond.addListenerCallback(&other, [&told] { told.push_back("other"); });
    // The record equals the one already held, and the listeners are told all the same: a record
    // that is taken counts, not a difference in it. They run in the order in which they were
    // added.
    dond.updateData(game("running", 3));
    EXPECT_EQ(told, (std::vector<std::string>{"mine", "mine", "other"}));
    told.clear();
    // One removal takes away both entries of this owner. The throwing listener of the other owner
    // is still there and is again stepped over.
    dond.removeListenerCallback(&owner);
    dond.updateData(game("running", 3));
    EXPECT_EQ(told, (std::vector<std::string>{"other"}));
    told.clear();
    dond.updateData(nullptr);
    EXPECT_TRUE(told.empty()) << "an absent record changes nothing";
    EXPECT_TRUE(dond.isStatusRun());
}

TEST_F(BriefcaseGameTest, QuestionsReadTheRecordWithTheirDefaults) {
    // Built directly and never started, so no record is held. The checks below show what each
    // question answers then: an empty text, zero or an empty list, and a false for each phase.
    BriefcaseGameManager dond(briefcasethemes::dealnodeal());
    EXPECT_EQ(dond.getStatus(), "");
    EXPECT_FALSE(dond.isStatusRun() || dond.isStatusCollect() || dond.isStatusOffer() || dond.isStatusFinished());
    EXPECT_EQ(dond.getMaxSuitCaseAmount(), 0);
    EXPECT_TRUE(dond.getAllSuitCaseData().empty());
    EXPECT_EQ(dond.getExtraRewardCount(), 0u);
    EXPECT_EQ(dond.getOfferData(), (json{{"offer", 0}, {"status", ""}}));

    // The record names no status and is taken nevertheless, as its other fields are read below.
    // None of the phases applies to it.
    dond.updateData({{"amount", 4},
                     {"max", 12},
                     {"values", {{"3", 2}, {"4", 1}, {"7", 0}}},
                     {"rewardMapping", {{"3", 900}, {"4", 250}, {"08", 100}}},
                     {"rewards", {500, 100, 250, 900, 500}},
                     {"offer", 300},
                     {"finalOffer", true}});
    EXPECT_FALSE(dond.isStatusRun()) << "no status";
    EXPECT_TRUE(dond.getIsFinalOffer());
    const auto rewards = dond.getRewards();
    std::vector<std::pair<double, bool>> list;
    for (const auto& entry : rewards) list.emplace_back(entry.value, entry.disabled);
    // The amounts come sorted upwards, and both 500s are kept. An amount is disabled once
    // rewardMapping holds it: 100 through key "08", 250 through "4" and 900 through "3", the
    // player's own case included.
    EXPECT_EQ(list, (std::vector<std::pair<double, bool>>{{100, true}, {250, true}, {500, false}, {500, false}, {900, true}}));

    const auto own = dond.getSuitCaseDataById(3);
    EXPECT_EQ(own.state, 2);
    EXPECT_EQ(own.reward, 900);
    EXPECT_EQ(std::make_pair(own.x, own.y), std::make_pair(50.0, 110.0)) << "the own case's spot";
    const auto opened = dond.getSuitCaseDataById(4);
    // An opened case keeps the place on the table that belongs to its id. The own case above
    // stands apart at 50, 110 instead, whatever its id.
    EXPECT_EQ(std::make_pair(opened.x, opened.y), std::make_pair(43.0, -17.0));
    EXPECT_EQ(opened.reward, 250);
    EXPECT_EQ(dond.getSuitCaseDataById(8).reward, 100) << "reward keys match by their number";
    EXPECT_EQ(dond.getSuitCaseDataById(8).state, -1) << "state keys match by their text";
    const auto beyond = dond.getSuitCaseDataById(12);
    // Ids run from 0 to 11, so 12 is the first one outside. It gives state -1 and zeros, so a
    // caller can ask with a wrong id without a check of its own.
    EXPECT_EQ(std::make_tuple(beyond.state, beyond.reward, beyond.x, beyond.y), std::make_tuple(-1, 0.0, 0.0, 0.0));
    EXPECT_EQ(dond.getAllSuitCaseData().size(), 12u);
    EXPECT_EQ(dond.getAllSuitCaseData()[11].x, -37);
    EXPECT_TRUE(dond.hasUserSuitCaseSelected());
    // The own case is the one with state 2, here id 3, and its amount is looked up in
    // rewardMapping: 900.
    EXPECT_EQ(dond.getSelectedSuitCaseChips(), 900);

    dond.updateData({{"values", {{"3", 2}}}, {"rewardMapping", json::object()}});
    EXPECT_EQ(dond.getSelectedSuitCaseChips(), 0) << "not revealed";

    dond.updateData({{"max", 200000}, {"values", json::object()}});
    // The list is cut to the twelve places even though max says 200000, so a large number from the
    // server does not turn into as many cases on screen.
    EXPECT_EQ(dond.getAllSuitCaseData().size(), 12u) << "no more cases than the table has places";

    // Hostile counts: the teaser once built a case per collected count and
    // looped for good at 2147483647; the win list showed "-5".
    for (const json& count : {json(2147483647), json(1e300), json(-1), json(3e9), json("x"), json::object()}) {
        // One record with something wrong in nearly every field, so each pass shows that a bad
        // value affects its own field and leaves the sound ones beside it readable.
        dond.updateData({{"amount", count},
                         {"max", count},
                         {"offer", count},
                         {"rewards", {-5, 1e300, 500, "x", 1e15}},
                         {"rewardMapping", {{"3", -1}, {"4", 250}}},
                         {"values", {{"3", 3e9}, {"4", 1}}}});
        // The record held before carries no amount, so 0 comes out both when its value is kept and
        // when the default is used.
        EXPECT_EQ(dond.getCurrentSuitCaseAmount(), 0) << count.dump();
        EXPECT_GE(dond.getMaxSuitCaseAmount(), 0) << count.dump();
        EXPECT_LE(dond.getMaxSuitCaseAmount(), 10000) << count.dump();
        EXPECT_GE(dond.getOfferData()["offer"].get<double>(), 0) << count.dump();
        EXPECT_LE(dond.getOfferData()["offer"].get<double>(), 999999999999999.0) << count.dump();
        std::vector<double> shown;
        for (const auto& entry : dond.getRewards()) shown.push_back(entry.value);
        // Of the five amounts just 500 can be shown. -5 is negative, "x" is no number, and 1e300
        // as well as 1e15 lie above the upper limit of 999999999999999, the last of them by one.
        EXPECT_EQ(shown, std::vector<double>{500}) << count.dump();
        // 3e9 is more than 2147483647, the largest 32-bit int. It is rejected as a whole and not
        // cut down, since a cut value could land on a real state.
        EXPECT_EQ(dond.getSuitCaseDataById(3).state, -1) << "a state beyond an int is no state";
        EXPECT_EQ(dond.getSuitCaseDataById(3).reward, 0) << "a negative revealed amount is none";
        EXPECT_EQ(dond.getSuitCaseDataById(4).reward, 250);
    }
    // A sound record after the bad ones is read normally, so nothing of them sticks.
    dond.updateData({{"amount", 12}, {"max", 12}});
    EXPECT_EQ(dond.getCurrentSuitCaseAmount(), 12);
}

TEST(BriefcaseGameRecordTest, AFieldThatDoesNotReadKeepsTheGameAsThePlayerLastSawIt) {
    json before = game("collectable", 12, {{"0", 1}, {"1", 0}, {"2", 0}, {"5", 2}}, 300, 0);
    before["rewardMapping"] = {{"0", 250000}};
    before["rewards"] = {1000, 250000};
    // Parsed without a predecessor, so this is the plain reading. It serves below as the record
    // that a broken answer falls back on.
    const auto last = BriefcaseGameRecord::parse(before);
    struct Row {
        const char* field;
        json value;
    };
    // Values of the kind a broken answer to a tap brings.
    for (const Row& row : {Row{"round", "12abc"}, Row{"needed", "zwölf"}, Row{"amount", -1}, Row{"offer", -1e300},
                           Row{"max", "5e9"}, Row{"values", nullptr}, Row{"values", json::array()},
                           Row{"rewards", nullptr}, Row{"rewardMapping", {{"0", -1}}}}) {
        // Starts from the sound record each time and spoils a single field, so a difference in the
        // result can come from that field alone.
        json broken = before;
        broken[row.field] = row.value;
        SCOPED_TRACE(std::string(row.field) + " " + row.value.dump());
        // The second argument is what makes a field fall back on its last value. "12abc" must not
        // pass as 12, and a null or an array in place of the values must not empty the table.
        const auto now = BriefcaseGameRecord::parse(broken, &last);
        EXPECT_EQ(now.status, "collectable");
        EXPECT_EQ(std::make_tuple(now.round, now.needed, now.amount, now.max, now.offer),
                  std::make_tuple(1, 2, 12, 12, 300.0));
        EXPECT_EQ(now.values, last.values);
        EXPECT_EQ(now.rewards, last.rewards);
        // For the row that maps case 0 to -1 this is the actual check: the amount last seen,
        // 250000, stays. In the other rows it shows that the mapping was left alone.
        EXPECT_EQ(now.rewardOf(0), 250000);
    }
    // A case whose state is no state of the game keeps its last one; one
    // never seen stays out of the game.
    for (const json& state : {json(1e9), json(9.3e18), json(1e-300), json(-1), json(3), json("zwölf"), json(nullptr)}) {
        json broken = before;
        // The three spoiled cases differ in their past: case 1 was closed with state 0, case 5 is
        // the player's own with state 2, and case 7 does not occur in the earlier record.
        broken["values"] = {{"0", 1}, {"1", state}, {"2", 0}, {"5", state}, {"7", state}};
        // The known states are 0, 1 and 2, so 3 is the first number beyond them. 1e-300 is close
        // to 0 but not equal to it and must not be rounded into a closed case.
        SCOPED_TRACE(state.dump());
        const auto now = BriefcaseGameRecord::parse(broken, &last);
        EXPECT_EQ(now.stateOf(1), BriefcaseGameRecord::STATE_SUITCASE_PICKABLE);
        EXPECT_EQ(now.stateOf(5), BriefcaseGameRecord::STATE_SUITCASE_USERCHOOSE) << "the player's own case stays his";
        EXPECT_EQ(now.stateOf(7), BriefcaseGameRecord::STATE_SUITCASE_NONE);
        // The same spoiled record without a predecessor gives no state at all, which shows that
        // the 0 above came from the last record and was not guessed from the value.
        EXPECT_EQ(BriefcaseGameRecord::parse(broken).stateOf(1), BriefcaseGameRecord::STATE_SUITCASE_NONE);
    }
    // A field left out reads as its default, a sound value as it is.
    json next = before;
    // A missing field is treated differently from an unreadable one: the offer goes to its default
    // of 0 and does not stay at the earlier 300. So the server can withdraw an offer by leaving it
    // out.
    next.erase("offer");
    next["status"] = "offer";
    next["values"]["1"] = 1;
    const auto now = BriefcaseGameRecord::parse(next, &last);
    EXPECT_EQ(std::make_tuple(now.status, now.offer, now.stateOf(1)), std::make_tuple(std::string("offer"), 0.0, 1));
}

TEST_F(BriefcaseGameTest, EveryNicknameComesUpAboutEquallyOftenAndHalloweenOnesAreTexts) {
    BriefcaseGameManager first(briefcasethemes::dealnodeal());
    ASSERT_EQ(briefcasethemes::dealnodeal().nicknames.size(), 27u);
    std::map<std::string, int> drawn;
    // 27 names at 400 draws each make 10800 draws. A fair draw gives each name about 400 with a
    // standard deviation near 20, so the bounds of 280 and 520 lie six deviations away and
    // practically never fail by chance.
    constexpr int kDraws = 27 * 400;
    for (int i = 0; i < kDraws; ++i) ++drawn[first.getRandomMafiaName()];
    EXPECT_EQ(drawn.size(), 27u);
    for (const auto& [name, count] : drawn) {
        EXPECT_GT(count, 280) << name;
        EXPECT_LT(count, 520) << name;
    }
    BriefcaseGameManager halloween(briefcasethemes::halloween());
    std::map<std::string, int> texts;
    // 600 draws over 6 names give about 100 each, so a name missing by chance is as good as
    // impossible and the count of 6 can be exact.
    for (int i = 0; i < 600; ++i) ++texts[halloween.getRandomMafiaName()];
    EXPECT_EQ(texts.size(), 6u);
    for (const char* suffix : {"nameVampire", "nameZombie", "nameWitch", "nameWerewolf", "nameGhost", "nameDemon"}) {
        // The drawn name is compared with the localized text of its key, so a name that came back
        // as the bare key would be missed here.
        EXPECT_EQ(texts.count(kit::S_(std::string("dondhalloween.") + suffix)), 1u) << suffix;
    }
}

}  // namespace

namespace {

// Values for a full table with the keys "0" to "11": 0 for a closed case and 2 for the own one.
// The default of -1 matches no id, so the player has not chosen yet.
json allClosed(int own = -1) {
    json values = json::object();
    for (int id = 0; id < 12; ++id) values[std::to_string(id)] = id == own ? 2 : 0;
    return values;
}

// Puts a real choose layer on the stage without the overlay around it. The fixture plays the host:
// it passes records on to the layer and counts how often the layer asks for a refresh after a
// reveal.
class BriefcaseChooseLayerTest : public BriefcaseGameTest {
protected:
    void SetUp() override {
        BriefcaseGameTest::SetUp();
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("collectable", 12, allClosed())}});
    }
    void TearDown() override {
        // Ends the layer while the managers of the base fixture still exist. A test that has
        // handed its layer on sets the pointer to null, which skips this.
        if (layer) layer->destroy();
        layer.reset();
        BriefcaseGameTest::TearDown();
    }
    // The layer on stage with a host that refreshes it on every record.
    void build(BriefcaseGameManager& dond) {
        layer = ChooseLayer::create(dond.theme(), [this] { ++closes; });
        engine::stage().sceneLayer()->insert(layer->getView());
        // Reads the layer through the fixture's pointer at the time of the call, so it follows a
        // test that puts another layer there. Whether a reveal is open is noted before
        // updateData(), as the order of the two is what one test checks.
        dond.addListenerCallback(this, [this] {
            revealShownAtRefresh.push_back(layer->isSuitCaseOpen());
            layer->updateData();
        });
        // The cases refuse taps while they drop in, so without this wait the first tapCase() of a
        // test would go nowhere.
        engine::runtime().advance(2000);  // every case has landed
    }
    // Taps the case through the input helper, so its press block applies as it does for a finger.
    // An id outside the table throws through at().
    void tapCase(int id) const { engine::input::tap(*layer->cases().at(static_cast<std::size_t>(id))->tapArea()); }
    bool allBlocked() const {
        return std::all_of(layer->cases().begin(), layer->cases().end(), [](const auto& c) { return c->pressBlocked(); });
    }

    std::shared_ptr<ChooseLayer> layer;
    std::vector<bool> revealShownAtRefresh;
    int closes = 0;
};

// Plays the first two moves of a round. With no own case yet, a tap locks one; with one chosen,
// the same tap opens a case and shows its reveal. The server's record, not the tap, decides what
// the table shows next.
TEST_F(BriefcaseChooseLayerTest, TheFirstTapLocksTheOwnCaseOnceAndLaterTapsOpenCasesWithTheirReveal) {
    auto& dond = start();
    build(dond);
    ASSERT_EQ(layer->cases().size(), 12u);
    EXPECT_EQ(layer->description(), kit::S_("dealnodeal.select_briefcase"));
    EXPECT_TRUE(layer->questionMark()->group()->isVisible());

    ServiceTest::reply("deal-or-no-deal/setLocked", {{"status", 200}, {"dond", game("collectable", 12, allClosed(5))}});
    // The second tap follows before any answer. It must meet the block that the first one set,
    // otherwise two locks would be sent.
    tapCase(5);
    tapCase(6);
    EXPECT_TRUE(allBlocked()) << "the first tap blocks every case";
    ASSERT_TRUE(waitForAnswers(answers() + 1));
    // Long enough for both things checked next: the block ends 1000 ms after the record, and the
    // own case has reached its spot.
    engine::runtime().advance(1300);
    EXPECT_EQ(asked("setLocked"), 1u) << "two quick taps, one call";
    EXPECT_EQ(bodyOf("/deal-or-no-deal/setLocked")["index"], 5);
    const auto& own = *layer->cases()[5];
    EXPECT_EQ(std::make_pair(own.getView()->x(), own.getView()->y()), std::make_pair(50.0, 110.0));
    EXPECT_FALSE(layer->questionMark()->group()->isVisible());
    EXPECT_FALSE(allBlocked()) << "free again 1000 ms after the record";
    EXPECT_EQ(layer->description(), kit::S_("dealnodeal.needed_briefcase", {{"amount", "2"}}));

    // Opened case 0 holds 250000 and one more pick is needed, so the text below changes from 2 to
    // 1.
    json opened = game("collectable", 12, allClosed(5));
    opened["values"]["0"] = 1;
    opened["rewardMapping"] = {{"0", 250000}};
    opened["needed"] = 1;
    ServiceTest::reply("deal-or-no-deal/setPicked", {{"status", 200}, {"dond", opened}});
    // Drops the entry that the lock's record left, so the list holds just the refresh caused by
    // the pick.
    revealShownAtRefresh.clear();
    tapCase(0);
    ASSERT_TRUE(waitForAnswers(answers() + 1));
    EXPECT_EQ(revealShownAtRefresh, (std::vector<bool>{true})) << "the reveal is on screen before the refresh";
    ASSERT_TRUE(layer->isSuitCaseOpen());
    // While the reveal is open the line of text is empty; it returns with the new number once the
    // reveal has closed.
    EXPECT_EQ(layer->description(), "");
    EXPECT_FALSE(layer->cases()[0]->getView()->isVisible());
    // The reveal ignores taps in its first 1400 ms, so the tap comes after 1500.
    engine::runtime().advance(1500);
    engine::input::tap(*layer->openCase()->getView());
    engine::runtime().advance(2000);
    EXPECT_FALSE(layer->isSuitCaseOpen());
    EXPECT_EQ(closes, 1) << "the host refreshes once the reveal closed";
    EXPECT_EQ(layer->description(), kit::S_("dealnodeal.needed_briefcase", {{"amount", "1"}}));
}

TEST_F(BriefcaseChooseLayerTest, AFailingPickFreesTheCasesAndANewLayerShowsTheNewRound) {
    auto& dond = start();
    // An own case is already there, so the first tap of this test is a pick and not the lock.
    dond.updateData(game("collectable", 12, allClosed(5)));
    build(dond);
    EXPECT_FALSE(layer->questionMark()->group()->isVisible()) << "built with an own case";
    ServiceTest::reply("deal-or-no-deal/setPicked", {{"@replies", json::array({{{"http", 500}}})}});
    tapCase(2);
    EXPECT_TRUE(allBlocked());
    // A failed request is tried again before it is given up, so the test waits for the cases to
    // come free and does not name a fixed time. The limit of 20000 only ends a wait that would
    // never succeed.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return !allBlocked(); }, 20000));
    EXPECT_FALSE(layer->isSuitCaseOpen());

    // A declined offer: the next round's layer reads its round when built.
    layer->destroy();
    json next = game("collectable", 12, allClosed(5));
    next["round"] = 2;
    dond.updateData(next);
    // The layer is built after the record with round 2 was taken, and no update follows. The round
    // text can therefore come only from the construction.
    layer = ChooseLayer::create(dond.theme(), {});
    EXPECT_EQ(layer->roundText(), kit::S_("dealnodeal.round", {{"amount", "2"}}));
}

}  // namespace

namespace {

// Runs the real main overlay as the manager opens it, with the choose and deal layers inside it.
// The game starts with the own case chosen and one pick missing, so a single pick leads to the
// offer.
class BriefcaseTableTest : public BriefcaseChooseLayerTest {
protected:
    void SetUp() override {
        BriefcaseChooseLayerTest::SetUp();
        registerBriefcaseScreens(uiManager->overlays());  // the real table over the plain one
        json own = game("collectable", 12, allClosed(5));
        own["needed"] = 1;
        own["rewards"] = json::array({1000, 250000, 500000});
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", own}});
    }
    // Gives null when no overlay or another one is in front, which is why the tests assert the
    // result before they use it.
    std::shared_ptr<BriefcaseMainOverlay> table() const {
        return std::dynamic_pointer_cast<BriefcaseMainOverlay>(uiManager->getCurrentOverlay());
    }
    // The table opened by the manager, every case landed.
    std::shared_ptr<BriefcaseMainOverlay> open() {
        start();
        dealnodealmanager->openDealOverlay();
        engine::runtime().advance(2500);
        return table();
    }
    // The record after the last pick: case 0 was opened and held 250000, and 120000 is on offer.
    // Tests reuse it as a finished or a collectable game by changing its status.
    static json offered() {
        json record = game("offer", 12, allClosed(5), 120000);
        record["values"]["0"] = 1;
        record["rewardMapping"] = {{"0", 250000}};
        record["rewards"] = json::array({1000, 250000, 500000});
        return record;
    }
    static void tapOn(const std::shared_ptr<engine::DisplayObject>& object) { engine::input::tap(*object); }
};

// Follows one game from the last pick over the offer to the result screen. The record already says
// "offer" when the reveal opens, so the overlay must hold the change of layers back until the
// reveal has closed.
TEST_F(BriefcaseTableTest, AWholeRoundThePickTurnsOfferBehindTheRevealAndTakingItOpensTheResult) {
    auto shown = open();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->chooseLayer());
    EXPECT_FALSE(shown->dealLayer());
    // Lends the overlay's layer to the fixture so that tapCase() works on it. It is given back at
    // the end of the test, as the overlay and not TearDown is the one to end it.
    layer = shown->chooseLayer();

    ServiceTest::reply("deal-or-no-deal/setPicked", {{"status", 200}, {"dond", offered()}});
    tapCase(0);
    ASSERT_TRUE(waitForAnswers(answers() + 1));
    EXPECT_TRUE(shown->chooseLayer()) << "the reveal holds the choose layer";
    EXPECT_FALSE(shown->dealLayer()) << "and keeps the offer back";
    engine::runtime().advance(2600);
    // Row 1 is 250000 in the list of 1000, 250000 and 500000. It is struck while the reveal is
    // still open, so the list does not wait for the change of layers.
    EXPECT_TRUE(shown->winList()->rows()[1]->isStruck());
    tapOn(layer->openCase()->getView());
    engine::runtime().advance(2000);
    EXPECT_FALSE(shown->chooseLayer());
    ASSERT_TRUE(shown->dealLayer());
    const auto deal = shown->dealLayer();
    EXPECT_FALSE(deal->dealerName().empty());

    engine::runtime().advance(4000);  // the buttons are in
    json taken = offered();
    taken["status"] = "finished";
    // The same as the offer, which marks the offer as taken and leads the result screen to its
    // question.
    taken["chips"] = 120000;
    ServiceTest::reply("deal-or-no-deal/takeOffer", {{"status", 200}, {"dond", taken}});
    tapOn(deal->acceptButton());
    // Sent right after the accept, before an answer is there. The first button must have blocked
    // both, or the server would be asked to take and reject the same offer.
    tapOn(deal->declineButton());
    ASSERT_TRUE(waitForAnswers(answers() + 1));
    EXPECT_EQ(asked("takeOffer"), 1u);
    EXPECT_EQ(asked("rejectOffer"), 0u) << "accept then decline at once sends only the accept";
    events.clear();
    engine::runtime().advance(BriefcaseMainOverlay::kFinishFadeMs + 200);
    EXPECT_EQ(opened(), (std::vector<std::string>{std::string(kFirst) + "usermessageoverlay"}));
    const auto result = std::dynamic_pointer_cast<BriefcaseMessageOverlay>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->currentView(), "STATE_VIEW_OFFER_ACCEPT");
    engine::runtime().advance(1000);
    // The pointer held by the test keeps the layer alive for this question after its overlay has
    // gone.
    EXPECT_TRUE(deal->isDestroyed());
    layer.reset();
}

TEST_F(BriefcaseTableTest, DecliningBringsTheNextRoundAndAFailingTakeGivesTheButtonsBack) {
    // Replaces the fixture's reply before the table opens, so the overlay starts in the offer and
    // must build the deal layer without a choose layer before it.
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", offered()}});
    auto shown = open();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->chooseLayer()) << "opened on an offer: only the deal layer";
    ASSERT_TRUE(shown->dealLayer());
    engine::runtime().advance(4000);
    const auto deal = shown->dealLayer();

    ServiceTest::reply("deal-or-no-deal/takeOffer", {{"@replies", json::array({{{"http", 500}}})}});
    tapOn(deal->acceptButton());
    ASSERT_TRUE(engine::runtime().runUntil([this] { return asked("takeOffer") >= 1; }, 10000));
    // The request layer gives up; its tries are answered over the network,
    // so the clock runs with them rather than jumping past them.
    const double givenUp = engine::runtime().getTimer() + 8000;
    ASSERT_TRUE(engine::runtime().runUntil([givenUp] { return engine::runtime().getTimer() >= givenUp; }, 30000));
    json next = offered();
    next["status"] = "collectable";
    next["round"] = 2;
    ServiceTest::reply("deal-or-no-deal/rejectOffer", {{"status", 200}, {"dond", next}});
    // The tap on the other button is the actual test of the failed take: it reaches the server
    // only if the buttons accept taps again.
    tapOn(deal->declineButton());
    ASSERT_TRUE(engine::runtime().runUntil([this] { return asked("rejectOffer") == 1; }, 10000))
        << "the failed take gave the buttons back";
    // The new record is collectable, so the deal layer leaves and a new choose layer is built,
    // which then shows round 2.
    ASSERT_TRUE(engine::runtime().runUntil([&shown] { return shown->chooseLayer() != nullptr; }, 10000));
    EXPECT_FALSE(shown->dealLayer());
    EXPECT_EQ(shown->chooseLayer()->roundText(), kit::S_("dealnodeal.round", {{"amount", "2"}}));
}

TEST_F(BriefcaseTableTest, CloseFadesOnceMutingIsUndoneAndARecordAfterTheCloseChangesNothing) {
    // Remembered before the table opens, since the mute switch works on the shared sound manager
    // and the close has to restore exactly this value.
    const double volume = soundManager->getVolume();
    auto shown = open();
    ASSERT_TRUE(shown);
    tapOn(shown->soundSwitch());
    EXPECT_EQ(soundManager->getVolume(), 0);
    events.clear();
    tapOn(shown->closeButton());
    // The second tap falls into the fade of the first, which must not hide the overlay twice.
    tapOn(shown->closeButton());
    engine::runtime().advance(BriefcaseMainOverlay::kCloseFadeMs + 200);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("ui.hideOverlay ") + kFirst + "mainoverlay"), 1)
        << ::testing::PrintToString(events);
    EXPECT_EQ(soundManager->getVolume(), volume);
    // An offer would bring the deal layer if the overlay still listened. The test's pointer keeps
    // the closed overlay alive, so the check below can look into it.
    briefcaseGame()->updateData(offered());
    engine::runtime().advance(2000);
    EXPECT_FALSE(shown->dealLayer()) << "no listener after the close";
}

}  // namespace

namespace {

// Puts the real intro back in place of the plain one, with the real table behind it, so the
// hand-over between the two can be followed in the event log.
class BriefcaseIntroTest : public BriefcaseGameTest {
protected:
    void SetUp() override {
        BriefcaseGameTest::SetUp();
        registerBriefcaseScreens(uiManager->overlays());  // the real door and table
    }
    std::shared_ptr<BriefcaseIntroOverlay> intro() const {
        return std::dynamic_pointer_cast<BriefcaseIntroOverlay>(uiManager->getCurrentOverlay());
    }
};

TEST_F(BriefcaseIntroTest, TheEnterStateTakesTapsAfter800MsAndOpensTheTableAfterItClosed) {
    ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("collectable", 12, allClosed())}});
    start();
    dealnodealmanager->openDealOverlay();
    auto door = intro();
    ASSERT_TRUE(door);
    EXPECT_FALSE(door->isRunningState());
    // Two steps around the limit: the tap at 700 ms is ignored, and at 1400 ms the same door is
    // still in front. The tap after that falls outside the first 800 ms and counts.
    engine::runtime().advance(700);
    engine::input::tap(*door->door());
    engine::runtime().advance(700);
    EXPECT_EQ(intro(), door) << "a tap within 800 ms does nothing";
    events.clear();
    EXPECT_TRUE(engine::input::tap(*door->door()));
    engine::input::tap(*door->door());
    engine::runtime().advance(BriefcaseIntroOverlay::kCloseMs + 100);
    // The whole log is compared, which covers the order as well: the intro is hidden first and the
    // table shown afterwards. The second tap added no further entry.
    EXPECT_EQ(events, (std::vector<std::string>{std::string("ui.hideOverlay ") + kFirst + "introoverlay",
                                                std::string("ui.showOverlay ") + kFirst + "mainoverlay"}));
}

TEST_F(BriefcaseIntroTest, TheRunningStateCountsTheMissingCasesAndATapOnlyCloses) {
    struct Case {
        int amount;
        const char* counter;
        const char* missing;
    };
    // The missing cases are max less amount: 12 - 3 = 9 for the first row and 12 - 12 = 0 for the
    // full one, which is still in the running state.
    for (const Case c : {Case{3, "3/12", "9"}, Case{12, "12/12", "0"}}) {
        SCOPED_TRACE(c.counter);
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("running", c.amount)}});
        auto& dond = start();
        dond.openDealOverlay();
        auto door = intro();
        ASSERT_TRUE(door);
        EXPECT_TRUE(door->isRunningState());
        EXPECT_EQ(door->counterText(), c.counter);
        EXPECT_EQ(door->neededText(), kit::S_("dealnodeal.needed_briefcase", {{"amount", c.missing}}));
        dond.updateData(game("running", 1));
        EXPECT_EQ(door->counterText(), c.counter) << "the door does not follow later records";
        engine::runtime().advance(900);
        events.clear();
        engine::input::tap(*door->door());
        engine::runtime().advance(700);
        // The hide is the only entry. In the running state there is no table to hand over to.
        EXPECT_EQ(events, (std::vector<std::string>{std::string("ui.hideOverlay ") + kFirst + "introoverlay"}));
        // The next pass starts the same theme, which loads again only when no record is held.
        // Without the reset, start() would wait for an answer that never comes.
        dond.reset();
    }
}

TEST_F(BriefcaseIntroTest, OnlyTheWinterDoorSnowsFrom500MsUntilItCloses) {
    struct Case {
        const char* key;
        bool snows;
    };
    for (const Case c : {Case{"dealnodealmanager", false}, Case{"dondhalloweenmanager", false},
                         Case{"dondwintermanager", true}}) {
        SCOPED_TRACE(c.key);
        // Each theme has a game of its own, so each start in this loop loads afresh and needs no
        // reset before it.
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", game("collectable", 12, allClosed())}});
        start(c.key);
        dealnodealmanager->openDealOverlay();
        auto door = intro();
        ASSERT_TRUE(door);
        if (!c.snows) {
            EXPECT_FALSE(door->snow());
            engine::runtime().advance(1000);
            EXPECT_FALSE(door->isSnowing());
            uiManager->hideOverlay();
            continue;
        }
        const auto snow = door->snow();
        ASSERT_TRUE(snow);
        // The overlay's origin lies in the middle of the screen, so the top edge is half the
        // height above it, with a negative y.
        EXPECT_DOUBLE_EQ(snow->view()->y(), -layoutManager->getHeight() / 2) << "at the screen's top edge";
        // 50 ms before the snow begins, so there must be no flake yet; the next step ends at 1450
        // ms, well inside the snowfall.
        engine::runtime().advance(450);
        EXPECT_FALSE(door->isSnowing());
        EXPECT_EQ(snow->flakesFalling(), 0);
        engine::runtime().advance(1000);
        EXPECT_TRUE(door->isSnowing());
        const int falling = snow->flakesFalling();
        EXPECT_GT(falling, 0);
        const double firstY = snow->view()->child(0)->y();
        engine::runtime().advance(200);
        EXPECT_GT(snow->view()->child(0)->y(), firstY) << "the flakes fall";
        uiManager->hideOverlay();
        EXPECT_FALSE(door->isSnowing());
        // The door and its snow are still held by the test after the close, so a timer left
        // running would go on adding flakes and change this count.
        const int atClose = snow->flakesFalling();
        engine::runtime().advance(1000);
        EXPECT_EQ(snow->flakesFalling(), atClose) << "no flake after the close";
    }
}

}  // namespace

namespace {

// Opens the real message overlay on a finished game. Which view comes first depends on the offer
// and win passed in, and the tests then move on with its buttons.
class BriefcaseResultTest : public BriefcaseIntroTest {
protected:
    std::shared_ptr<BriefcaseMessageOverlay> result() const {
        return std::dynamic_pointer_cast<BriefcaseMessageOverlay>(uiManager->getCurrentOverlay());
    }
    // The finished game's screen as the manager opens it.
    std::shared_ptr<BriefcaseMessageOverlay> openFinished(double offer, double chips, const json& extras,
                                                         const char* theme = "dealnodealmanager") {
        // The own case 5 is worth 75000 here in each test, independent of offer and chips. The
        // view is chosen by comparing those two.
        json record = game("finished", 12, {{"5", 2}}, offer, chips);
        record["rewardMapping"] = {{"5", 75000}};
        record["extraRewards"] = extras;
        ServiceTest::reply("deal-or-no-deal/userInit", {{"status", 200}, {"dond", record}});
        start(theme);
        dealnodealmanager->openDealOverlay();
        return result();
    }
    // The first button is Yes on the question and Continue on the views after it; the second is
    // No. An index the view does not have throws through at().
    static void press(const BriefcaseMessageOverlay& screen, std::size_t index = 0) {
        engine::input::tap(*screen.buttons().at(index));
    }
};

// Walks the longest way: question, own case, win, claim. The overlay must stay until the claim has
// been answered, as its closing shows the player that the win has arrived.
TEST_F(BriefcaseResultTest, YesShowsTheOwnCaseThenTheWinWhoseContinueClaimsOnceAndClosesWithTheAnswer) {
    const json extras = json::array({{{"type", "chips"}, {"amount", 500}}, {{"type", "spinpoints"}, {"amount", 5}}});
    auto screen = openFinished(0, 0, extras);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentView(), "STATE_VIEW_OFFER_ACCEPT") << "win 0 with offer 0 asks";
    ASSERT_EQ(screen->buttons().size(), 2u);
    engine::runtime().advance(100);
    press(*screen);
    EXPECT_EQ(screen->currentView(), "STATE_VIEW_OFFER_ACCEPT") << "no taps in the first 250 ms";
    // Buttons come in with an animation after a change of view, so each press in this test waits
    // about 1600 ms for those of the current view.
    engine::runtime().advance(1500);  // the buttons are in
    press(*screen);
    EXPECT_EQ(screen->currentView(), "STATE_VIEW_SHOW_SUITCASE");
    engine::runtime().advance(1600);
    press(*screen);
    EXPECT_EQ(screen->currentView(), "STATE_VIEW_SUITCASE_COLLECT");
    EXPECT_EQ(screen->rewardIcons(), 1u) << "only the first extra reward";
    engine::runtime().advance(1600);
    ServiceTest::reply("deal-or-no-deal/claim", {{"status", 200}, {"dond", game("running", 0)}});
    events.clear();
    // Held by the test so that both taps go to the same button object, whatever the screen does to
    // its list after the first.
    const auto next = screen->buttons().at(0);
    engine::input::tap(*next);
    EXPECT_NE(uiManager->getCurrentOverlay(), nullptr) << "the claim is a spend: the win waits for its answer";
    engine::input::tap(*next);
    ASSERT_TRUE(waitForAnswersOf("deal-or-no-deal/claim", 1));
    engine::runtime().advance(500);
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr) << "closed with the answer";
    EXPECT_EQ(asked("claim"), 1u);
    EXPECT_EQ(heartbeats(), 1);
}

TEST_F(BriefcaseResultTest, EveryWinterViewWearsBothWinRibbonsTheFirstThemeNone) {
    for (const char* theme : {"dondwintermanager", "dealnodealmanager"}) {
        SCOPED_TRACE(theme);
        const bool winter = std::string(theme) == "dondwintermanager";
        auto screen = openFinished(0, 0, json::array(), theme);
        ASSERT_TRUE(screen);
        // The views are set directly and not reached by buttons, so no waiting is needed. The
        // empty name is an unknown view and must clear away the ribbons of the view before it.
        for (const char* view : {"STATE_VIEW_OFFER_ACCEPT", "STATE_VIEW_SHOW_SUITCASE", "STATE_VIEW_SUITCASE_COLLECT", ""}) {
            screen->changeView(view);
            const auto upper = screen->frame()->findByName("message.ribbon.upper");
            const auto lower = screen->frame()->findByName("message.ribbon.lower");
            const bool shown = winter && std::string(view).size() > 0;
            ASSERT_EQ(upper != nullptr, shown) << view;
            ASSERT_EQ(lower != nullptr, shown) << view;
            if (!shown) continue;
            EXPECT_LT(upper->x(), 0) << "above left";
            EXPECT_LT(upper->y(), 0);
            EXPECT_GT(lower->x(), 0) << "below right";
            EXPECT_GT(lower->y(), 0);
        }
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
    }
}

TEST_F(BriefcaseResultTest, NoGoesToTheWinAndAClosedOrFailedClaimShowsTheWinAgain) {
    // Win and offer are equal, so the screen opens on the question and has a second button for No.
    auto screen = openFinished(120000, 120000, json::array());
    ASSERT_TRUE(screen);
    engine::runtime().advance(1800);
    // No skips the view of the own case and goes straight to the win.
    press(*screen, 1);
    EXPECT_EQ(screen->currentView(), "STATE_VIEW_SUITCASE_COLLECT");
    EXPECT_EQ(screen->rewardIcons(), 0u);
    uiManager->hideOverlay();  // the back key
    engine::runtime().advance(1000);
    // Closing the win by the back key sends no claim, so the game stays finished and can be opened
    // again below.
    EXPECT_EQ(asked("claim"), 0u);

    // 75000 against an offer of 120000: the offer was not taken, so there is no question to ask
    // and the win is the first view.
    json played = game("finished", 12, {{"5", 2}}, 120000, 75000);
    briefcaseGame()->updateData(played);
    dealnodealmanager->openDealOverlay();
    screen = result();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentView(), "STATE_VIEW_SUITCASE_COLLECT") << "a played-out game opens on the win";
    engine::runtime().advance(1600);
    ServiceTest::reply("deal-or-no-deal/claim", {{"@replies", json::array({{{"http", 500}}})}});
    press(*screen);
    ASSERT_TRUE(engine::runtime().runUntil([] { return asked("claim") >= 1; }, 10000));
    // The request layer gives up; its tries are answered over the network,
    // so the clock runs with them rather than jumping past them.
    const double givenUp = engine::runtime().getTimer() + 8000;
    ASSERT_TRUE(engine::runtime().runUntil([givenUp] { return engine::runtime().getTimer() >= givenUp; }, 30000));
    // A refused claim must not use up the win. As the record is still finished, opening the game
    // again leads to the same view, where the player can claim once more.
    EXPECT_TRUE(briefcaseGame()->isStatusFinished()) << "the failed claim leaves the game finished";
    dealnodealmanager->openDealOverlay();
    ASSERT_TRUE(result());
    EXPECT_EQ(result()->currentView(), "STATE_VIEW_SUITCASE_COLLECT");

    result()->changeView("nonsense");
    EXPECT_TRUE(result()->buttons().empty()) << "an unknown view leaves the frame empty";
}

TEST_F(BriefcaseResultTest, HalloweenShowsTheCaseAndDealPicturesAndCountsTwoOutlinedFieldsWithoutAChip) {
    struct Case {
        const char* theme;
        bool pictures;
        std::size_t figures;
        bool chip;
    };
    // The first theme counts the win in one field beside a chip and shows neither picture.
    // Halloween has both pictures, two fields for the same number and no chip.
    for (const Case c : {Case{"dealnodealmanager", false, 1, true}, Case{"dondhalloweenmanager", true, 2, false}}) {
        SCOPED_TRACE(c.theme);
        auto screen = openFinished(50000, 50000, json::array(), c.theme);
        ASSERT_TRUE(screen);
        screen->changeView("STATE_VIEW_SHOW_SUITCASE");
        engine::runtime().advance(1100);
        for (const char* picture : {"dealnodeal.message.koffer", "dealnodeal.message.deal_ico"}) {
            EXPECT_EQ(screen->frame()->findByName(picture) != nullptr, c.pictures) << picture;
        }
        screen->changeView("STATE_VIEW_SUITCASE_COLLECT");
        ASSERT_EQ(screen->winFigures().size(), c.figures);
        engine::runtime().advance(2500);
        // The figures count up to the win, so the text is read after 2500 ms, when both fields of
        // the halloween theme must have arrived at the same 50000.
        for (const auto& figure : screen->winFigures()) EXPECT_EQ(figure->text(), kit::Utils::formatNumber(50000));
        EXPECT_EQ(screen->frame()->findByName("dealnodeal.message.chip") != nullptr, c.chip);
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
        briefcaseGame()->reset();
    }
}

}  // namespace
