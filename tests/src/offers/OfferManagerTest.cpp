// The offer manager against the test server: the block table on the device
// clock, the slug request window, the "offers/…" pages, pushed offer
// addresses and the remembered notice, the upsell, and what a logout ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/offerManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/stateChangeManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/view/weblayer/webLayer.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Both clocks start from this second, so an expected end can be written as kNow plus a duration.
constexpr std::int64_t kNow = 1'700'000'000;

// The smallest answer that opens a page: status 200 and a layer with an https address. The slug
// lets a test recognise in webLayer which request the page came from.
json layerReply(const std::string& url, const std::string& slug = "spring") {
    return {{"status", 200}, {"layer", {{"url", url}, {"slug", slug}, {"id", 12}}}};
}

// Separates the two clocks the manager uses: hard blocks run on the device clock, which
// advanceSeconds moves, and the notice's end is reckoned in server time. Pages are observed
// through webLayer and requests through the log of the test server.
class OfferManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::runtime().setDeviceTime(kNow);
        dataManager->setServerTime(json(kNow));
        withOfferSettings(json::object());
        reply("offers/get", layerReply("https://pages.test/offer"));
        reply("offers/upselling", layerReply("https://pages.test/upsell", "upsell"));
    }
    void TearDown() override {
        // webLayer is reached through a global, so a page still open is closed before the base
        // fixture goes.
        webLayer->close();
        ServiceTest::TearDown();
    }
    // The configuration with these settings of the feature "offer" and extra top-level keys.
    static void withOfferSettings(const json& settings, json extra = json::object()) {
        // The settings land under featuresConfig.offer, beside the extra keys at the top level.
        // Each call sends a whole configuration, so what an earlier call switched on, such as
        // native-offers, is off again.
        extra["featuresConfig"] = {{"offer", settings}};
        dataManager->setConfig(json{{"config", extra}});
    }
    static void advanceSeconds(std::int64_t s) { engine::runtime().advance(s * 1000); }
    // Requests a slug offer and waits until the server has seen `expected` "offers/get" in all.
    bool slugGoesOut(std::size_t expected, const std::string& source = "teaser") {
        // Answers are counted before the request goes out, so the wait below can only end with a
        // new one.
        const auto before = answers();
        offerManager->showOfferWithSlug("spring", true, {}, source);
        // The first wait takes the total of requests in the test, not the increase. The second
        // makes sure the answer was handled, so webLayer is settled on return.
        return waitForRequests("offers/get", expected, 3000) && waitForAnswers(before + 1);
    }
    static std::size_t gets() { return server().requests("offers/get").size(); }
    static void inScene(const char* name) {
        // An empty scene is registered under the name, because only the name of the current scene
        // matters here.
        engine::scenes().registry().add(name, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(name);
        engine::runtime().advance(100);
    }
    // Reads what the state manager has stored, which can differ from what listeners were last
    // told.
    static json stored(const char* slug) { return stateChangeManager->getState(slug); }
};

TEST_F(OfferManagerTest, BlockReasonsEndOnTheDeviceClockAndOnlyHoldAddressOffersBack) {
    EXPECT_TRUE(offerManager->isOfferAllowed());
    offerManager->offerHardBlockSeconds(3600, "shop");
    offerManager->offerHardBlockSeconds(60, "shop");  // the same reason again: its end is replaced
    // The table keeps the end as device time, and the later call wins even when it is shorter: 60
    // s replace the 3600 s.
    EXPECT_EQ(offerManager->hardBlockTable.at("shop"), kNow + 60);
    // Removing a reason that was not set must change nothing; shop still blocks on the next line.
    offerManager->removeHardBlock("never-set");
    EXPECT_FALSE(offerManager->showOfferWithURL("https://pages.test/pushed", "7", true, "push"));
    EXPECT_FALSE(webLayer->isActive());

    // Slug offers open under any reason.
    offerManager->showOfferWithSlug("spring", true, {}, "teaser");
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_TRUE(webLayer->isActive());
    EXPECT_EQ(webLayer->slug(), "spring");
    EXPECT_EQ(bodyOf("offers/get").value("slug", ""), "spring");
    webLayer->close();

    advanceSeconds(59);
    EXPECT_FALSE(offerManager->isOfferAllowed());
    // The block ends exactly at kNow + 60: at 59 s it still holds, at 60 s it is over.
    advanceSeconds(1);
    offerManager->offerHardBlockSeconds(0, "ad");  // never blocks; pruned at the next test
    EXPECT_TRUE(offerManager->isOfferAllowed());
    // Testing is what cleans up: isOfferAllowed() dropped both the expired shop entry and the ad
    // entry of 0 s.
    EXPECT_TRUE(offerManager->hardBlockTable.empty());

    // setOfferForbidden and setOfferAllowed are checked here as working on the same table as the
    // hard blocks, each touching its own reason only.
    offerManager->setOfferForbidden(120, "overlay_block");
    offerManager->offerHardBlockSeconds(600, "goldenhour");
    offerManager->setOfferAllowed("overlay_block");
    EXPECT_FALSE(offerManager->isOfferAllowed()) << "other reasons keep blocking";
    offerManager->removeAllHardBlocks();
    EXPECT_TRUE(offerManager->showOfferWithURL("https://pages.test/pushed", "7", true, "push"));
    EXPECT_TRUE(webLayer->isActive());
    EXPECT_EQ(webLayer->source(), "push");

    // The table was emptied above, so this refusal comes from the configuration alone.
    withOfferSettings(json::object(), {{"blockServerOffer", true}});
    webLayer->close();
    EXPECT_FALSE(offerManager->showOfferWithURL("https://pages.test/pushed", "7", true, "push"));
}

TEST_F(OfferManagerTest, SlugRequestsWaitSevenSecondsOrTwoAfterAShownPush) {
    ASSERT_TRUE(slugGoesOut(1));
    advanceSeconds(6);
    offerManager->showOfferWithSlug("spring", true, {}, "teaser");  // within the window: dropped
    // Now 7 s have passed since the request that went out, though only 1 s since the dropped one.
    // A dropped request therefore does not restart the window.
    advanceSeconds(1);
    ASSERT_TRUE(slugGoesOut(2));
    // Exactly 2 shows that the call at 6 s was dropped and not merely delayed.
    EXPECT_EQ(gets(), 2u);

    // The shorter window counts from here: the call after 1 s is dropped, and the one after 2 s
    // goes out as the third request, although the full window would have had 5 s left.
    offerManager->resetOfferSlugRequestTime();  // a push was shown: 2 s instead of the running 7
    advanceSeconds(1);
    offerManager->showOfferWithSlug("spring", false, {}, "teaser");
    advanceSeconds(1);
    ASSERT_TRUE(slugGoesOut(3));

    // The full window passes first, so that only the app-switch setting can be what stops the
    // request.
    advanceSeconds(7);
    withOfferSettings(json::object(), {{"app_switch", {{"active", true}}}});
    offerManager->showOfferWithSlug("spring", true, {}, "teaser");
    ASSERT_TRUE(waitForAnswers(answers()));
    EXPECT_EQ(gets(), 3u) << "nothing is asked for in app-switch mode";
    EXPECT_FALSE(offerManager->showOfferWithURL("https://pages.test/pushed", "7", true, "push"));
}

TEST_F(OfferManagerTest, TheStarterSourceGoesToTheStarterOfferOrTheNativeOffer) {
    // The source qsb-click is tried in order of precedence. The starter offer wins although native
    // offers are on, then the native offer is asked for, and with both gone the web page is.
    tutorialStandIn().starterOfferAvailable = true;
    dataManager->setConfig(json{{"config", {{"featureEnabled", {{"native-offers", true}}}}}});
    offerManager->showOfferWithSlug("starter", true, {}, "qsb-click");
    EXPECT_EQ(offerParserManager->startOfferShowings, 1);
    tutorialStandIn().starterOfferAvailable = false;
    // Keeps the request window from dropping the next call, which would look like a wrong choice
    // of target.
    advanceSeconds(7);
    offerManager->showOfferWithSlug("starter", true, {}, "qsb-click");
    ASSERT_TRUE(waitForRequests("offers/rawData", 1, 3000));
    EXPECT_EQ(bodyOf("offers/rawData").value("source", ""), "qsb-click");
    EXPECT_EQ(gets(), 0u) << "no web page is asked for instead";
    advanceSeconds(7);
    withOfferSettings(json::object());
    ASSERT_TRUE(slugGoesOut(1, "qsb-click"));
    EXPECT_EQ(bodyOf("offers/get").value("source", ""), "qsb-click");
    // The count lives in a global object, so it is put back to zero for whichever test runs next.
    offerParserManager->startOfferShowings = 0;
}

// The close step runs once whether a page opened (when it closes) or not
// (at once), so a flow waiting for the offer's end never stalls.
TEST_F(OfferManagerTest, AnOfferPageOpensOnlyFromALayerWithAnHttpsAddressAndTheCloseStepRunsOnceEitherWay) {
    struct Case {
        json reply;
        bool opens;
    };
    int closes = 0;
    // Only the first case opens a page. The others lack a layer, use http, have no scheme at all
    // or report an error.
    for (const auto& c : {Case{layerReply("https://pages.test/offer"), true}, Case{{{"status", 200}}, false},
                          Case{layerReply("http://pages.test/offer"), false}, Case{layerReply("pages.test/x"), false},
                          Case{{{"status", 500}}, false}}) {
        reply("offers/get", c.reply);
        const auto before = answers();
        offerManager->showOfferWithSlug("spring", true, [&closes] { ++closes; }, "teaser");
        ASSERT_TRUE(waitForAnswers(before + 1));
        EXPECT_EQ(webLayer->isActive(), c.opens) << c.reply;
        // With a page open the step is still outstanding (0); without one it has already run (1).
        // After close() both must stand at 1, so closing a layer that was not opened must not run
        // it again.
        EXPECT_EQ(closes, c.opens ? 0 : 1) << c.reply;
        webLayer->close();
        EXPECT_EQ(closes, 1) << c.reply;
        closes = 0;
        // Moves past the request window, or the next case would be dropped before reaching the
        // server.
        advanceSeconds(7);
    }
    // Dropped within the request window: nothing is asked, the step runs at once.
    reply("offers/get", layerReply("https://pages.test/offer"));
    // This call goes out and starts the window that the next call falls into.
    offerManager->showOfferWithSlug("spring", true, {}, "teaser");
    offerManager->showOfferWithSlug("spring", true, [&closes] { ++closes; }, "teaser");
    EXPECT_EQ(closes, 1);
}

TEST_F(OfferManagerTest, PushedOffersOpenUnlessBlockedAndARefusedOneIsRemembered) {
    withOfferSettings({{"mainbar-icon", true}});
    auto push = [](json payload) {
        applyOfferLayer(json{{"type", "layer"}, {"target", "user"}, {"payload", std::move(payload)}});
    };
    // The game scene is what refuses the first push, as show-over-slot is not set. The offer is
    // kept for the notice instead.
    inScene(kGameWebViewScene);
    push({{"url", "https://other.example.net/a"}, {"id", 3}, {"noticeTimer", 30}, {"source", "push"}});
    EXPECT_FALSE(webLayer->isActive()) << "over the slot only with show-over-slot";
    ASSERT_FALSE(offerManager->getLastOfferData().is_null());
    // The payload named no theme, so the manager filled one in.
    EXPECT_EQ(offerManager->getLastOfferData().value("theme", ""), "default");
    // noticeTimer is a duration in seconds, turned into an absolute end: 30 becomes kNow + 30.
    EXPECT_EQ(offerManager->getLastOfferData().value("noticeEndTime", 0), kNow + 30);
    EXPECT_EQ(stored("offerdeal"), json(true));

    // Delayed and refused: not remembered.
    offerManager->reset();
    push({{"url", "https://other.example.net/b"}, {"id", 4}, {"noticeTimer", 30},
          {"additionalParams", {{"addMobileDelay", true}}}});
    // Lets the delay asked for by addMobileDelay run out, so the refusal has really happened
    // before the checks.
    engine::runtime().advance(3000);
    EXPECT_FALSE(webLayer->isActive());
    EXPECT_TRUE(offerManager->getLastOfferData().is_null());

    // With this setting the scene no longer refuses, which leaves the address as the only reason
    // for the next two refusals.
    withOfferSettings({{"mainbar-icon", true}, {"show-over-slot", true}});
    for (const char* bad : {"http://other.example.net/c", "other.example.net/c"}) {
        push({{"url", bad}, {"id", 5}});
        EXPECT_FALSE(webLayer->isActive()) << bad;
    }
    push({{"url", "https://other.example.net/d"}, {"id", 6}});
    EXPECT_TRUE(webLayer->isActive()) << "an https page on another host opens";
}

TEST_F(OfferManagerTest, TheNoticeLastsItsTimerAndAResetOnlyTellsTheListener) {
    withOfferSettings({{"mainbar-icon", true}});
    std::vector<json> told;
    stateChangeManager->addListener("offerdeal", [&told](const json& s) { told.push_back(s); });
    // A notice that would last 0 s is not kept at all.
    offerManager->setLastOfferData({{"url", "https://pages.test/n"}, {"layerId", "9"}, {"noticeTimer", 0}});
    EXPECT_TRUE(offerManager->getLastOfferData().is_null()) << "no notice time: dropped";
    offerManager->setLastOfferData({{"url", "https://pages.test/n"}, {"layerId", "9"}, {"noticeTimer", 10}});
    EXPECT_EQ(stored("offerdeal"), json(true));
    // Only the server time is moved, so the timer has not run yet; the getter has to compare the
    // end by itself.
    dataManager->setServerTime(json(kNow + 11));
    EXPECT_TRUE(offerManager->getLastOfferData().is_null()) << "past its end before the timer fires";
    // The timer fires 11000 ms after a notice of 10 s, one second late. The two steps of 10999 ms
    // and 1 ms pin that moment down.
    engine::runtime().advance(10999);
    EXPECT_EQ(stored("offerdeal"), json(true));
    engine::runtime().advance(1);
    EXPECT_EQ(stored("offerdeal"), json(false));

    dataManager->setServerTime(json(kNow));
    offerManager->setLastOfferData({{"url", "https://pages.test/n"}, {"noticeTimer", 10}});
    // Forgets what the first notice caused, so the comparison below sees the reset's own message
    // and nothing else.
    told.clear();
    offerManager->reset();
    EXPECT_EQ(told, std::vector<json>{json(false)});
    EXPECT_EQ(stored("offerdeal"), json(true)) << "reset does not store";
    EXPECT_TRUE(offerManager->getLastOfferData().is_null());
    // The listener holds a reference to the local vector, so it must be gone before the test
    // returns.
    stateChangeManager->removeListener("offerdeal");
}

TEST_F(OfferManagerTest, ALogoutEndsTheNoticeTimerAndAnAwaitedOfferPage) {
    withOfferSettings({{"mainbar-icon", true}});
    offerManager->setLastOfferData({{"url", "https://pages.test/n"}, {"noticeTimer", 10}});
    int closes = 0;
    offerManager->showOfferWithSlug("spring", true, [&closes] { ++closes; }, "teaser");
    loginSession->end("test");
    // The request was already under way at the logout, so its answer still arrives and has to be
    // ignored.
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_FALSE(webLayer->isActive()) << "a late answer opens nothing";
    EXPECT_EQ(closes, 0) << "nor runs the logged-out player's close step";
    // A marker the manager does not write: if the notice timer were still alive it would replace
    // it with false within the 12 s, past the 11 s at which it would fire.
    stateChangeManager->setState("offerdeal", "untouched");
    engine::runtime().advance(12000);
    EXPECT_EQ(stored("offerdeal"), json("untouched"));
}

TEST_F(OfferManagerTest, TheUpsellSkipsOnlyAppleAndGoogleInventoryProducts) {
    offerManager->showOfferAfterBuyUpsell("chips.appstore_inv.1");
    offerManager->showOfferAfterBuyUpsell("chips.playstore_inv.1");
    // Set before the one purchase that should lead to an offer, to show that the upsell opens even
    // under a block.
    offerManager->offerHardBlockSeconds(600, "shop");  // no block test applies
    offerManager->showOfferAfterBuyUpsell("chips.amazon_inv.1");
    ASSERT_TRUE(waitForAnswers(1));
    // One request in all means that the first two products sent none.
    EXPECT_EQ(server().requests("offers/upselling").size(), 1u);
    EXPECT_TRUE(webLayer->isActive());
    EXPECT_EQ(webLayer->slug(), "upsell");
}

TEST_F(OfferManagerTest, EveryNthSpinAsksForTheConfiguredSlug) {
    withOfferSettings({{"spincount-show-rate", 3}, {"request-slug", "spin"}});
    // The spin counter belongs to the manager and may hold a value from before, so the rhythm is
    // started from zero: with a rate of 3, the third check asks.
    offerManager->spinOfferChecks = 0;
    for (int spin = 1; spin <= 3; ++spin) offerManager->checkGameSpinOffer();
    ASSERT_TRUE(waitForRequests("offers/get", 1, 3000));
    EXPECT_EQ(bodyOf("offers/get").value("slug", ""), "spin");
}

}  // namespace

namespace {

TEST_F(OfferManagerTest, TheCartAbandonmentDrawFollowsTheConfiguredShareAndTheBlockTest) {
    reply("offers/afterOffer", layerReply("https://pages.test/cart", "cart"));
    // The decision is a random draw; 0 and 100 per cent are the two shares whose outcome is
    // certain. The requests are counted after both rounds, so one sent at 0 would show up in the
    // final count.
    for (int share : {0, 100}) {
        // The share is read from offer at the top level of the configuration, not from the feature
        // settings under featuresConfig.
        withOfferSettings(json::object(), {{"offer", {{"cart_abandonment", {{"percentage", share}}}}}});
        offerManager->init();
        offerManager->showOfferCartAbandonment();
    }
    ASSERT_TRUE(waitForRequests("offers/afterOffer", 1, 3000));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(webLayer->slug(), "cart");
    webLayer->close();
    // The share is still 100, so the block is the only thing that can hold the second offer back.
    offerManager->offerHardBlockSeconds(60, "shop");
    offerManager->showOfferCartAbandonment();
    // Gives a request time to go out, since a count taken at once could miss it.
    engine::runtime().advance(100);
    EXPECT_EQ(server().requests("offers/afterOffer").size(), 1u);
}

}  // namespace
