// The spin-rewards panel and flag beside the slot and the help layer, on the
// virtual clock with pictures from a fake file cache.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/spinrewards/GameViewTeaserClass.h"
#include "src/view/events-v2/spinrewards/helpteaser-overlay.h"
#include "src/view/events-v2/spinrewards/spinRewardEventManager.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

// Feeds records to the spin-rewards manager and checks how a teaser panel built on it reacts: the
// bar, the countdown, the heartbeat after a run-out, and what a tap opens. The panel reads the
// manager when it is built and follows later changes made through set and setStatus. Banners asked
// for are caught in a vector by the link set in SetUp, and the help layer is registered with the
// real overlay manager. Server time and device time start at this same second, and end times are
// given relative to it.
constexpr std::int64_t kNow = 1'800'000'000;

class SpinRewardsTeaserTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        engine::runtime().setDeviceTime(kNow);
        dataManager->setServerTime(kNow);
        bannerQueueLink->forced = [this](notificationDataVO record, bool) { banners.push_back(record.p_notificationPath); };
        registerSpinRewardsHelpOverlay(uiManager->overlays());
    }
    void TearDown() override {
        // Panels are destroyed while the manager and the clock of the base fixture are still up.
        // The banner link is emptied because its lambda points to this fixture.
        for (auto& t : made) t->destroy();
        bannerQueueLink->forced = {};
        RemotePicturesTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    std::shared_ptr<GameViewTeaserSpinRewards> panel() {
        auto p = std::make_shared<GameViewTeaserSpinRewards>("spinrewards", nullptr);
        // Kept for TearDown, which destroys it even when a test stops at a failed assertion.
        made.push_back(p);
        p->inView(true);
        // Gives the pictures time to load, since the bar and the logo are read right afterwards.
        advance(200);
        return p;
    }
    int heartbeats() const { return static_cast<int>(std::count(events.begin(), events.end(), "heartbeat")); }

    std::vector<std::shared_ptr<Teaser>> made;
    std::vector<std::string> banners;
};

TEST_F(SpinRewardsTeaserTest, TheBarFollowsTheProgressAndTheBetIsWrittenOnce) {
    spinRewardEventManager->set({{"expiry", kNow + 600}, {"percentage", 40}, {"minBet", 5000}});
    auto p = panel();
    ASSERT_TRUE(p->fill());
    const double w = p->fillWidth();
    // With a width of 0 all the positions expected below would be 0 and prove nothing.
    ASSERT_GT(w, 0);
    advance(500);
    // The filling is shifted left by the part not reached: at 40 percent x is -0.6 w, at 0 it is
    // -w, and a full bar stands at 0.
    EXPECT_NEAR(p->fill()->x(), w * 0.4 - w, 0.01);
    // rfind with position 0 matches at the start of the text alone, so the formatted bet must come
    // first and anything may follow.
    EXPECT_EQ(p->spinRewardsMinBetText().rfind(kit::Utils::formatNumber(5000), 0), 0u);
    struct Step {
        json record;
        double fraction;
    };
    // A claimable record fills the bar whatever its percentage, here 10. Its bet of 9000 must not
    // reach the text, which is checked at the end.
    const Step steps[] = {{{{"expiry", kNow + 600}, {"claimable", true}, {"percentage", 10}, {"minBet", 9000}}, 1},
                          {{{"expiry", kNow + 600}, {"percentage", 0}}, 0}};
    for (const auto& s : steps) {
        spinRewardEventManager->set(s.record);
        advance(500);
        EXPECT_NEAR(p->fill()->x(), w * s.fraction - w, 0.01);
    }
    spinRewardEventManager->setStatus(25, 1);
    advance(500);
    EXPECT_NEAR(p->fill()->x(), w * 0.25 - w, 0.01);
    EXPECT_EQ(p->spinRewardsMinBetText().rfind(kit::Utils::formatNumber(5000), 0), 0u) << "written at build";
}

TEST_F(SpinRewardsTeaserTest, ARunOutAsksOneHeartbeatTwoSecondsLaterAndAgainOnlyAfterANewPeriod) {
    // Read anew at each call, because the clock moves on between the periods.
    const auto now = [] { return dataManager->getServerTime(); };
    spinRewardEventManager->set({{"expiry", now() + 600}});
    auto p = panel();
    advance(1000);
    const int before = heartbeats();
    // Whole server seconds and the tick's phase put the run-out 1 to 3 s
    // after the record; its heartbeat follows 2 s after the tick that saw it.
    spinRewardEventManager->set({{"expiry", now() + 2}, {"percentage", 40}});
    // 2.9 s is just short of the earliest heartbeat, 1 + 2 s after the record. The next 2.2 s make
    // 5.1 s, just past the latest, 3 + 2 s.
    advance(2900);
    EXPECT_EQ(heartbeats(), before);
    advance(2200);
    EXPECT_EQ(p->spinRewardsCountdownText(), kit::Utils::timeToClock(0, true));
    EXPECT_EQ(heartbeats(), before + 1);
    // The record is still run out for ten more seconds, and the ticks in that time must not ask
    // again.
    advance(10000);
    EXPECT_EQ(heartbeats(), before + 1) << "one per run-out";
    // A new period, run out again.
    spinRewardEventManager->set({{"expiry", now() + 2}});
    advance(5100);
    EXPECT_EQ(heartbeats(), before + 2);

    // A logout within the 2 s sends none.
    spinRewardEventManager->set({{"expiry", now() + 2}});
    advance(2900);  // the heartbeat not sent yet
    // The run-out has been seen or is about to be; ending the session must keep its delayed
    // heartbeat from going out.
    loginSession->end("test logout");
    advance(5000);
    EXPECT_EQ(heartbeats(), before + 2);
}

TEST_F(SpinRewardsTeaserTest, TheLogoOpensTheHelpAndTheRestOfThePanelTheRestartBanner) {
    ASSERT_TRUE(heartbeatWith(json::array(
        {{{"slug", "spinrewards"},
          {"outputData", {{"manager", "spinrewards"}}},
          {"mobileTeasers",
           {{"gameviewteaser", {{"slug", "spinrewards"}, {"source", "spinrewards"}}},
            {"helpteaser", {{"slug", "spinrewards"}, {"source", "spinrewards"}}}}}}})));
    auto p = panel();
    ASSERT_TRUE(p->logo());
    p->logo()->deliverTap({});
    advance(100);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string(SpinRewardsHelpOverlay::kModule));
    // The tap on the logo must not also count as a tap on the panel, which would have asked for
    // the restart banner.
    EXPECT_TRUE(banners.empty());
    advance(500);
    // The help closes on a tap of its content.
    auto help = std::dynamic_pointer_cast<SpinRewardsHelpOverlay>(uiManager->getCurrentOverlay());
    // The cast gives null if another overlay is on top, so this also checks which layer is about
    // to be tapped.
    ASSERT_TRUE(help && help->content());
    help->content()->deliverTap({});
    advance(600);
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::string(SpinRewardsHelpOverlay::kModule));

    // Stands for a tap beside the logo, which the panel handles itself.
    p->onTouch();
    EXPECT_EQ(banners, std::vector<std::string>{SpinRewardEventManager::kRestartBanner});
}

TEST_F(SpinRewardsTeaserTest, TheHelpClosesWhenItsPicturesFail) {
    // The picture's name carries the short locale, and it is marked as failing before the layer
    // asks for it.
    failing.insert("events/spinrewards/infolayer/bg_" + localizationManager->getLocaleShort() + ".png");
    uiManager->showOverlay(SpinRewardsHelpOverlay::kModule,
                           json{{"teaserData", {{"slug", "spinrewards"}}}, {"isButtonAction", true}});
    // The layer does open first; it closes itself once the failed load is known, within the second
    // that follows.
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string(SpinRewardsHelpOverlay::kModule));
    advance(1000);
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::string(SpinRewardsHelpOverlay::kModule));
}

}  // namespace
