// The spin-rewards and win-and-gain managers fed by heartbeat replies of the
// test server: the stored record, the restart and claim banners, the
// minimum-bet layer, the services, and the win-and-gain reward layer.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/match3Manager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

// Sends prepared heartbeat and service replies through the real connection to the spin-rewards and
// win-and-gain managers and checks what they store, whom they tell and what they open. Banner
// requests end in a vector, and the layers are replaced by screens that copy their opening
// parameters into the fixture. A test sets the reply, makes the request, waits for the answer and
// then reads the manager, which exists only after a first heartbeat. The second fixture builds on
// the first and adds the win-and-gain event and its reward pushes. End times are given relative to
// this server time.
constexpr std::int64_t kServerNow = 100000;

// A plain screen that keeps the parameters of its last opening.
class DataKeepingOverlay : public Overlay {
public:
    // Holds a reference to the fixture's json, which therefore has to outlive the screen.
    explicit DataKeepingOverlay(json& last) : last_(last) {}
    void init(const OverlayParams& params) override { last_ = params.data(); }
    void destroy() override {}

private:
    json& last_;
};

const json kSpinEvent = {{"slug", "spinrewards"},
                         {"event_type", "spinrewards"},
                         {"outputData", {{"manager", "spinrewards"}, {"theme", "spinrewards"}}}};

class SpinRewardsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        dataManager->setServerTime(kServerNow);
        // The end time is read inside the request, which shows whether the manager had already
        // stored the new record at that moment; -1 stands for no manager yet.
        bannerQueueLink->forced = [this](notificationDataVO record, bool lock) {
            banners.push_back({record.p_notificationPath, record.p_notificationData.get(), lock,
                               spinRewardEventManager.exists() ? spinRewardEventManager->getTimeLeft() : -1});
        };
        // Both layers write to the same lastParams, so it holds the parameters of whichever opened
        // last.
        for (const char* path : {SpinRewardEventManager::kMinBetOverlay, WinAndGainManager::kWinOverlay}) {
            uiManager->overlays().add(path, [this] { return std::make_shared<DataKeepingOverlay>(lastParams); });
        }
        addPlainOverlay("other.overlay");
    }
    void TearDown() override {
        bannerQueueLink->forced = {};
        EventsTest::TearDown();
    }

    // One heartbeat listing the spin-rewards event, with these fields added.
    bool heartbeat(const json& fields) {
        // The reply's server time keeps the clock where the test put it.
        json body = {{"status", 200}, {"time", kServerNow}, {"events", json::array({kSpinEvent})}};
        // Called with {} the fields are a null json, which update would reject with an exception,
        // so the plain reply is sent. Otherwise the fields are laid over the reply at its top
        // level.
        if (fields.is_object()) body.update(fields);
        reply("heartbeat", body);
        // Counted before the request, so that the wait below is for this answer and not for an
        // earlier one.
        const auto before = answers();
        connectionManager->makeHeartbeat();
        return waitForAnswers(before + 1);
    }
    void listen() {
        spinRewardEventManager->addListenerCallback("test", [this] { ++told; });
    }

    struct Banner {
        std::string path;
        json data;
        bool locked;
        double expiryWhenAsked;  // the manager's stored end time at the request
    };
    std::vector<Banner> banners;
    json lastParams;  // of the last opening of the layers above
    int told = 0;
};

TEST_F(SpinRewardsTest, TheHeartbeatStoresTheRecordAndAProgressPushEndsTheClaim) {
    // The end time and the bet come as strings and must be read as numbers.
    ASSERT_TRUE(heartbeat({{"spinrewards",
                            {{"claimable", true}, {"percentage", 40}, {"expiry", "103600"}, {"minBet", "5000"},
                             {"reward", 900}, {"winAmount", 7}, {"secondsLeft", 3600}}}}));
    ASSERT_TRUE(spinRewardEventManager.exists());
    auto& m = *spinRewardEventManager;
    EXPECT_EQ(m.getTheme(), "spinrewards");
    // A claimable record counts as 100 percent, whatever percentage it carries; 40 was sent.
    EXPECT_EQ(m.getPercentage(), 100);
    // getTimeLeft gives the end time itself, 100000 + 3600, while the remaining 3600 come from
    // getSecondsLeft.
    EXPECT_EQ(m.getTimeLeft(), 103600);
    EXPECT_EQ(m.getMinBet(), 5000);
    EXPECT_EQ(m.getReward(), 900);
    EXPECT_EQ(m.getWinAmount(), 7);
    EXPECT_EQ(m.getSecondsLeft(), 3600);
    listen();
    // The push takes the claim back, so the percentage it brings is now the one returned.
    m.setStatus(10, 3);
    EXPECT_EQ(m.getPercentage(), 10);
    EXPECT_FALSE(m.isClaimable());
    EXPECT_EQ(told, 1);
    // No period was stored before this record, so there was nothing to restart.
    EXPECT_TRUE(banners.empty());

    // A reply without the field clears the values silently; the bet shown stays.
    bool done = false;
    // Showing the layer is what makes 5000 the last bet shown; closing it runs the callback.
    m.showMinBetLayer([&] { done = true; });
    uiManager->hideOverlay();
    ASSERT_TRUE(done);
    ASSERT_TRUE(heartbeat({}));
    EXPECT_EQ(m.getTimeLeft(), 0);
    EXPECT_FALSE(m.getPercentage());
    EXPECT_FALSE(m.getMinBet());
    // Still the one call from setStatus: clearing the values tells no listener.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(m.lastMinBetShown(), 5000);
}

TEST_F(SpinRewardsTest, ARecordAfterAPassedPeriodAsksTheRestartBannerBeforeItIsStored) {
    // This period ended 10 seconds ago, but with nothing stored before it no banner is asked for.
    // It becomes the passed period that the next record meets.
    ASSERT_TRUE(heartbeat({{"spinrewards", {{"expiry", kServerNow - 10}, {"reward", 100}}}}));
    EXPECT_TRUE(banners.empty()) << "nothing was stored before";
    ASSERT_TRUE(heartbeat({{"spinrewards", {{"expiry", kServerNow + 3600}, {"reward", "250"}}}}));
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].path, SpinRewardEventManager::kRestartBanner);
    // The reward sent as the string "250" arrives in the banner as a number.
    EXPECT_EQ(banners[0].data["winAmount"], 250);
    EXPECT_EQ(banners[0].data["expiry"], kServerNow + 3600);
    EXPECT_EQ(banners[0].data["theme"], "spinrewards");
    EXPECT_TRUE(banners[0].locked);
    // The old end time at the moment of the request proves that the banner was asked for before
    // the new record was stored.
    EXPECT_EQ(banners[0].expiryWhenAsked, kServerNow - 10);
    EXPECT_EQ(spinRewardEventManager->getTimeLeft(), kServerNow + 3600);
    // A record without an end time stores 0, which is no period: no banner
    // on every following heartbeat.
    ASSERT_TRUE(heartbeat({{"spinrewards", {{"reward", 1}}}}));
    // The first of these two stores the 0, and the second one meets it as the stored end time.
    ASSERT_TRUE(heartbeat({{"spinrewards", {{"reward", 1}}}}));
    EXPECT_EQ(banners.size(), 1u);
}

TEST_F(SpinRewardsTest, TheRestartBannerFallsBackToTheStoredValues) {
    ASSERT_TRUE(heartbeat({}));
    // With no amount given and no record stored, the banner gets a null amount and the end time 0.
    spinRewardEventManager->showRestartNotification(json());
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(banners[0].data["winAmount"].is_null());
    EXPECT_EQ(banners[0].data["expiry"], 0);
    ASSERT_TRUE(heartbeat({{"spinrewards", {{"expiry", kServerNow + 60}, {"reward", 40}}}}));
    // The listener is added after the heartbeat, so that told counts the notifications alone.
    listen();
    // The amount passed in, 75, wins over the stored reward of 40, while the end time still comes
    // from the record.
    spinRewardEventManager->showRestartNotification(json(75));
    spinRewardEventManager->showClaimNotification(50000);
    ASSERT_EQ(banners.size(), 3u);
    EXPECT_EQ(banners[1].data["winAmount"], 75);
    EXPECT_EQ(banners[1].data["expiry"], kServerNow + 60);
    EXPECT_EQ(banners[2].path, SpinRewardEventManager::kClaimBanner);
    // Comparing the whole object also shows that the claim banner carries no end time.
    EXPECT_EQ(banners[2].data, (json{{"winAmount", 50000}, {"theme", "spinrewards"}}));
    EXPECT_EQ(told, 1) << "only the restart banner tells the listeners";
}

TEST_F(SpinRewardsTest, TheMinBetLayerShowsOncePerNewBetAndNeverStallsTheLaunch) {
    ASSERT_TRUE(heartbeat({}));
    auto& m = *spinRewardEventManager;
    struct Step {
        json minBet;
        bool block;
        bool opens;
    };
    // 5000 opens once and not again, and 0 or a missing bet opens nothing. The blocked 7000 is
    // refused and does not count as shown, so the same bet opens in the last step.
    const Step steps[] = {{5000, false, true}, {5000, false, false}, {0, false, false},
                          {json(), false, false}, {7000, true, false}, {7000, false, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.minBet.dump() + (s.block ? " blocked" : ""));
        m.set({{"expiry", kServerNow + 60}, {"minBet", s.minBet}});
        // An overlay's opening blocks scene changes for a while: the
        // screen manager refuses the layer.
        if (s.block) uiManager->showOverlay("other.overlay");
        int done = 0;
        m.showMinBetLayer([&] { ++done; });
        const bool opened = uiManager->getCurrentOverlayName() == std::string(SpinRewardEventManager::kMinBetOverlay);
        EXPECT_EQ(opened, s.opens);
        if (opened) {
            // While the layer is open the callback waits for its closing; when nothing opens it
            // has already run. Either way it runs exactly once, which a launch waiting on it
            // relies on.
            EXPECT_EQ(done, 0);
            const json& params = lastParams;
            EXPECT_EQ(params["spinpointMinBet"], s.minBet);
            EXPECT_EQ(params["multilanguage"], true);
            EXPECT_EQ(params["theme"], "spinrewards");
            uiManager->hideOverlay();
        }
        EXPECT_EQ(done, 1);
        // Removes the other overlay and lifts the block, so that the last step is free to open the
        // layer.
        if (s.block) {
            uiManager->hideOverlay();
            uiManager->unblockSceneChanges();
        }
    }
}

TEST_F(SpinRewardsTest, AFailingListenerStopsNeitherTheOthersNorTheHeartbeat) {
    ASSERT_TRUE(heartbeat({}));
    // Thrown from inside the manager's round of listeners; the counter under "test" must still be
    // reached and the heartbeat still be answered.
    spinRewardEventManager->addListenerCallback("a", [] { throw std::runtime_error("broken teaser"); });
    listen();
    ASSERT_TRUE(heartbeat({{"spinrewards", {{"expiry", kServerNow + 60}}}}));
    EXPECT_EQ(told, 1);
    EXPECT_GT(linesWith("a listener failed: broken teaser"), 0u);
}

TEST_F(SpinRewardsTest, TheServicesStoreTheRecordTheyBringBack) {
    ASSERT_TRUE(heartbeat({}));
    reply("spinrewards/claim", {{"status", 200}, {"balance", 123456}, {"spinrewards", {{"expiry", kServerNow + 90}, {"reward", 5}}}});
    std::vector<std::string> done;
    auto before = answers();
    // The callback's flag tells whether the reply brought a record: true for this one, false for
    // the next, which has a status and nothing else.
    spinRewardEventManager->claim([&](bool ok) { done.push_back(ok ? "claimed" : "none"); });
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(dataManager->getWallet(), 123456);
    EXPECT_EQ(spinRewardEventManager->getTimeLeft(), kServerNow + 90);
    reply("spinrewards/claim", {{"status", 200}});
    // Read again before each request, since every answer raises the count.
    before = answers();
    spinRewardEventManager->claim([&](bool ok) { done.push_back(ok ? "claimed" : "none"); });
    ASSERT_TRUE(waitForAnswers(before + 1));
    reply("spinrewards/restart", {{"status", 200}, {"spinrewards", {{"expiry", kServerNow + 30}}}});
    before = answers();
    spinRewardEventManager->restart([&] { done.push_back("restarted"); });
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_EQ(spinRewardEventManager->getTimeLeft(), kServerNow + 30);
    // One entry for each request and in their order, so no callback ran twice or was left out.
    EXPECT_EQ(done, (std::vector<std::string>{"claimed", "none", "restarted"}));
}

// --- win-and-gain -------------------------------------------------------------

class WinAndGainTest : public SpinRewardsTest {
protected:
    void SetUp() override {
        SpinRewardsTest::SetUp();
        dataManager->setConfig({{"config", {{"featureEnabled", {{"matchthree", true}}}}}});
        // This reply replaces the spin-rewards one; its winAndGain field is enough for the manager
        // to exist afterwards.
        reply("heartbeat", {{"status", 200}, {"winAndGain", {{"progress", 35}}}});
        const auto before = answers();
        connectionManager->makeHeartbeat();
        ASSERT_TRUE(waitForAnswers(before + 1));
        ASSERT_TRUE(winAndGainManager.exists());
        // Added after the heartbeat, so told starts at 0 and counts the pushes of the test.
        winAndGainManager->addUpdateListener("test", [this] { ++told; });
    }
    // The event's outputData decides about the layer: with a rewardlayer_slug a reward opens it,
    // without one no layer appears.
    static void withEvent(const json& outputData) {
        eventManager->refreshFromServer(
            json::array({{{"slug", "wag"}, {"event_type", "WIN-AND-GAIN"}, {"outputData", outputData}}}));
    }
    // Counts over all requests the server has seen, so callers compare it with a number taken
    // earlier.
    static std::size_t cardLoads() {
        std::size_t n = 0;
        for (const auto& r : server().requests()) n += r.path.find("match-three/get") != std::string::npos;
        return n;
    }
};

TEST_F(WinAndGainTest, TheHeartbeatSetsTheProgressAndAnEmptyPushResetsIt) {
    // The server sends percent and the manager keeps a fraction: 35 becomes 0.35.
    EXPECT_DOUBLE_EQ(winAndGainManager->getProgress(), 0.35);
    winAndGainManager->onSockUpdate({{"progress", 20}});
    EXPECT_DOUBLE_EQ(winAndGainManager->getProgress(), 0.2);
    // A push without a progress sets it to 0 and still tells the listeners, which makes the second
    // of the two calls.
    winAndGainManager->onSockUpdate(json::object());
    EXPECT_DOUBLE_EQ(winAndGainManager->getProgress(), 0);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

TEST_F(WinAndGainTest, ARewardShowsTheLayerAndItsCloseResumesItemUseAndLoadsTheCard) {
    struct Case {
        const char* name;
        json outputData;
        const char* rewardType;
        bool behindOther;  // another overlay is shown first
        bool layer;
        std::size_t cards;
    };
    // The card is loaded for the match-three type alone, and also when there is no layer whose
    // closing could start it, as in NoSlug.
    const Case cases[] = {
        {"MatchThree", {{"rewardlayer_slug", "wag-layer"}}, "match-three", false, true, 1},
        {"OtherType", {{"rewardlayer_slug", "wag-layer"}}, "chips", false, true, 0},
        {"Queued", {{"rewardlayer_slug", "wag-layer"}}, "match-three", true, true, 1},
        {"NoSlug", json::object(), "match-three", false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withEvent(c.outputData);
        if (c.behindOther) uiManager->showOverlay("other.overlay");
        const auto cardsBefore = cardLoads();
        told = 0;
        winAndGainManager->onSockUpdate({{"progress", 100}, {"rewarded", true}, {"rewardType", c.rewardType}});
        EXPECT_EQ(told, 1);
        if (c.behindOther) {
            EXPECT_TRUE(uiManager->isOverlayInQueueOrShow(WinAndGainManager::kWinOverlay));
            // Item use is already held back while the layer waits in the queue, not just once it
            // is on screen.
            EXPECT_FALSE(inventoryManager->isAutoStartOn());
            uiManager->hideOverlay();
            // The other overlay's opening may still block scene changes, which would keep the
            // queued layer from showing at the next check.
            uiManager->unblockSceneChanges();
            engine::runtime().advance(3500);  // the queue's next check
        }
        if (c.layer) {
            ASSERT_EQ(uiManager->getCurrentOverlayName(), std::string(WinAndGainManager::kWinOverlay));
            EXPECT_EQ(lastParams["rewardlayer_slug"], "wag-layer");
            EXPECT_FALSE(inventoryManager->isAutoStartOn());
            uiManager->hideOverlay();
        }
        // Holds for the case without a layer too: there is no closing to resume item use, so it
        // has to be on already.
        EXPECT_TRUE(inventoryManager->isAutoStartOn());
        // The wait comes first, so a case that expects no card passes by the second half, and the
        // exact count below then shows that none was asked for.
        ASSERT_TRUE(waitForRequests("match-three/get", cardsBefore + c.cards) || c.cards == 0);
        // The card's answer must be in before the next case: a load still on
        // its way makes the next reward's load wait for it and ask nothing.
        ASSERT_TRUE(engine::runtime().runUntil([] { return !match3Manager->isLoading(); }, 10000));
        // A little more time for a surplus request to show up before the exact count.
        engine::runtime().advance(100);
        EXPECT_EQ(cardLoads(), cardsBefore + c.cards);
    }
}

TEST_F(WinAndGainTest, AFailingListenerReachesNeitherThePushNorTheOthers) {
    // Throws on the push; the listener from SetUp must still be told, no exception may leave
    // onSockUpdate, and the new progress must stand.
    winAndGainManager->addUpdateListener("a", [] { throw std::runtime_error("broken bar"); });
    told = 0;
    winAndGainManager->onSockUpdate({{"progress", 50}});
    EXPECT_EQ(told, 1);
    EXPECT_DOUBLE_EQ(winAndGainManager->getProgress(), 0.5);
}

}  // namespace
