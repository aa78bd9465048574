// The app switch (block mode's blocker and link, the older-app start, the
// switch layer), mobile-to-web and the pre-install report.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/preInstallVersionManager.h"
#include "src/manager/uiManager.h"
#include "src/view/switch/switchLayer.h"
#include "src/view/switch/updateBlocker.h"
#include "tests/src/casino/CasinoTest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;
using engine::platform::FakeNativePlugin;

namespace {

// The full block-mode configuration. Tests that need a variation change a copy of it.
const json kSwitchConfig = {{"app_switch",
                             {{"active", true},
                              {"app_url", "glimmoranew://start"},
                              {"app_package", "de.vantrel.glimmora.next"},
                              {"itunes_url", "https://apps.example/next"}}}};

}  // namespace

// An empty link in a row means that no link can be built from that address and reply.
struct LinkRow {
    const char* name;
    const char* appUrl;
    json reply;
    const char* link;
};

class LinkTest : public ::testing::TestWithParam<LinkRow> {};

TEST_P(LinkTest, CarriesTheTokenAndTheReward) {
    EXPECT_EQ(AppSwitchManager::buildLink(GetParam().appUrl, GetParam().reply), GetParam().link);
}

// The token is percent-encoded: "a&slug=x" becomes a%26slug%3Dx and so stays one value and cannot
// bring in a slug key of its own. The reward's two keys appear only if the reply has a rewardId.
// Without a token, or with an address that has no scheme, the result is empty. The row names
// become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AppSwitch, LinkTest,
    ::testing::Values(
        LinkRow{"withReward", "glimmoranew://start", {{"token", "tok-1"}, {"rewardId", 42}},
                "glimmoranew://start?dl=tok-1&slug=reward&rewardId=42"},
        LinkRow{"withoutReward", "glimmoranew://start", {{"token", "tok-1"}}, "glimmoranew://start?dl=tok-1"},
        LinkRow{"tokenCannotAddKeys", "glimmoranew://start", {{"token", "a&slug=x"}},
                "glimmoranew://start?dl=a%26slug%3Dx"},
        LinkRow{"noToken", "glimmoranew://start", {{"status", 200}}, ""},
        LinkRow{"addressWithoutScheme", "start", {{"token", "tok-1"}}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

class AppSwitchTest : public CasinoTest {};

TEST_F(AppSwitchTest, BlockModeShowsTheBlockerWhoseTapOpensTheNewAppWithTheLink) {
    setConfig(kSwitchConfig);
    reply("transfer/get", {{"status", 200}, {"token", "tok-1"}, {"rewardId", 42}});
    EXPECT_TRUE(appSwitchManager->isBlockMode());
    // False holds back the casino's start, and the same call puts up the blocker that is read
    // next.
    EXPECT_FALSE(appSwitchManager->checkStatus());
    ASSERT_EQ(appSwitchManager->blockers().size(), 1u);
    auto blocker = appSwitchManager->blockers()[0];

    // Reported by hand to move the blocker on. As long as the plugin does not know the new app,
    // the store badge is shown.
    blocker->onPictureLoaded();
    engine::runtime().advance(500);
    EXPECT_EQ(blocker->shownCase(), UpdateBlocker::Case::StoreBadge);
    // Changed while the blocker is already up: it keeps asking, so an app installed in the
    // meantime turns the badge into the open button without a restart.
    plugin().setResult("isNewAppAvailable", true);
    engine::runtime().advance(500);
    EXPECT_EQ(blocker->shownCase(), UpdateBlocker::Case::OpenButton);
    EXPECT_EQ(plugin().argsOf("isNewAppAvailable").back(), (json{"de.vantrel.glimmora.next", "glimmoranew://start"}));

    blocker->tap();
    ASSERT_TRUE(waitForRequests("/transfer/get", 1));
    // The plugin is called only after the server's answer has been handled, because the token and
    // the link come from it; the request alone is not enough to check the arguments.
    ASSERT_TRUE(engine::runtime().runUntil([] { return plugin().count("startNewApp") == 1; }, 5000));
    // The order is package, token, link, store address and reward id. The reward id is a number in
    // the reply but reaches the plugin as text.
    EXPECT_EQ(plugin().argsOf("startNewApp")[0],
              (json{"de.vantrel.glimmora.next", "tok-1", "glimmoranew://start?dl=tok-1&slug=reward&rewardId=42",
                    "https://apps.example/next", "42"}));
}

TEST_F(AppSwitchTest, AStoreAddressThatIsNotHttpsIsLeftOut) {
    json config = kSwitchConfig;
    config["app_switch"]["itunes_url"] = "javascript:alert(1)";
    setConfig(config);
    reply("transfer/get", {{"status", 200}, {"token", "tok-1"}});
    // Called directly, without a blocker or a tap, since only the arguments matter here.
    appSwitchManager->openNewApp();
    ASSERT_TRUE(engine::runtime().runUntil([] { return plugin().count("startNewApp") == 1; }, 5000));
    // The store address is the fourth argument. It is emptied and not removed, so the arguments
    // after it keep their positions, and the new app is still started.
    EXPECT_EQ(plugin().argsOf("startNewApp")[0][3], "");
}

TEST_F(AppSwitchTest, WithoutBlockModeTheCasinoStarts) {
    // Only a real true switches block mode on; the text "yes" does not count.
    setConfig({{"app_switch", {{"active", "yes"}}}});
    EXPECT_TRUE(appSwitchManager->checkStatus());
    EXPECT_TRUE(appSwitchManager->blockers().empty());
}

TEST_F(AppSwitchTest, TheOlderAppStartsOncePerInstallation) {
    setConfig({{"featureEnabled", {{"appswitcholdapp", true}}}});
    appSwitchManager->checkForOldApps();
    // The first call stores a mark in the local configuration under the feature's own name, and
    // this second one finds it and leaves the plugin alone.
    appSwitchManager->checkForOldApps();
    EXPECT_EQ(plugin().count("startOldApp"), 1);
    EXPECT_EQ(dataManager->getLocalConfigValue("appswitcholdapp"), true);
}

TEST_F(AppSwitchTest, TheSwitchLayerShowsOncePerRunAndLeadsToTheStorePage) {
    // A null joker amount gives an empty text, while the chips are formatted as a number.
    appSwitchManager->showLayer(1500000, nullptr);
    EXPECT_TRUE(switchLayer->alreadyShown);
    EXPECT_EQ(switchLayer->chipsShown, kit::Utils::formatNumber2(1500000));
    EXPECT_EQ(switchLayer->jokerShown, "");
    EXPECT_EQ(offerManager->hardBlocks["appswitch"], 80000);
    // The second request is counted in layersAsked but changes nothing on the layer: the chips are
    // still those of the first call, not 7.
    appSwitchManager->showLayer(7, 9);
    EXPECT_EQ(switchLayer->chipsShown, kit::Utils::formatNumber2(1500000));
    EXPECT_EQ(appSwitchManager->layersAsked, 2);

    switchLayer->onLayerTap();
    ASSERT_FALSE(engine::platform::urls().opened().empty());
    EXPECT_EQ(engine::platform::urls().opened().back().url,
              "https://play.google.com/store/apps/details?id=de.vantrel.glimmora");
}

class MobileToWebTest : public CasinoTest {
protected:
    // The feature is switched on and the player is marked, so each test starts with mobile-to-web
    // available. The server time is pinned because the local event's end is reckoned from it.
    void SetUp() override {
        CasinoTest::SetUp();
        setConfig({{"featureEnabled", {{"mobile2web", true}}}});
        dataManager->setUserField("mobile2web", 1);
        dataManager->setServerTime(kT);
    }
    static constexpr std::int64_t kT = 1'800'000'000;
};

TEST_F(MobileToWebTest, TheLocalEventRunsUpToHalfAnHourAfterTheTeaser) {
    // Opening the teaser is what starts the local event; its end is the server time of this moment
    // plus 1800 seconds.
    mobileToWebManager->openMobile2WebTeaserOverlay();
    EXPECT_TRUE(isOpen(MobileToWebManager::kTeaserOverlay));
    // The last second still belongs to the event: at kT + 1800 it is returned, at kT + 1801 it is
    // null. The end stays the same however late it is asked for.
    for (std::int64_t at : {kT, kT + 1, kT + 1799, kT + 1800}) {
        dataManager->setServerTime(at);
        auto event = mobileToWebManager->getMobile2WebFakeEventData();
        ASSERT_TRUE(event.is_object()) << at - kT;
        EXPECT_EQ(event["end"], kT + 1800);
        EXPECT_EQ(event["order"], 9999);
        EXPECT_EQ(event["mobileTeasers"]["topteaser"]["action"], "mobile2web");
    }
    dataManager->setServerTime(kT + 1801);
    EXPECT_TRUE(mobileToWebManager->getMobile2WebFakeEventData().is_null());
}

TEST_F(MobileToWebTest, TheTeaserButtonOpensTheCodeScreenHalfASecondLater) {
    mobileToWebManager->openMobile2WebTeaserOverlay();
    auto* teaser = screen(MobileToWebManager::kTeaserOverlay);
    ASSERT_TRUE(teaser);
    const auto& params = teaser->openedWith.back();
    EXPECT_EQ(params["layerName"], "mobile-2-web-1");
    EXPECT_EQ(params["buttonX"], -95);
    ASSERT_TRUE(teaser->buttonCallBack);
    // The teaser closes and calls its button callback.
    auto button = teaser->buttonCallBack;
    // The callback was copied beforehand, so it can be called after the overlay is closed, in the
    // order the real teaser follows.
    uiManager->hideOverlay();
    button();
    // 499 ms show nothing yet and the one after them opens the code screen, which pins the delay
    // to exactly 500 ms.
    engine::runtime().advance(499);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    engine::runtime().advance(1);
    EXPECT_TRUE(isOpen(MobileToWebManager::kCodeOverlay));
    EXPECT_EQ(screen(MobileToWebManager::kCodeOverlay)->openedWith.back()["layerName"], "mobile-2-web-2");
}

TEST_F(MobileToWebTest, AnUnmarkedPlayerGetsNothing) {
    dataManager->setUserField("mobile2web", 0);
    mobileToWebManager->openMobile2WebTeaserOverlay();
    // The code screen is refused as well as the teaser. A refused teaser must not start the local
    // event either, so its end remains 0.
    mobileToWebManager->openMobile2WebOverlay();
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_TRUE(mobileToWebManager->getMobile2WebFakeEventData().is_null());
    EXPECT_EQ(mobileToWebManager->fakeEventEnd(), 0);
}

class PreInstallTest : public CasinoTest {};

TEST_F(PreInstallTest, TheReportCountsAsSentOnlyOnceTheServerAcceptedIt) {
    engine::runtime().device().region = "AT";
    // The first answer reaches the app but carries status 500 in its body, the second carries 200.
    // It is the status in the body that decides whether the report was accepted.
    reply("appsflyer/onAppUserCall", steps({{{"body", {{"status", 500}}}}, {{"body", {{"status", 200}}}}}));
    preInstallVersionManager->sendInstallConversionData();
    ASSERT_TRUE(waitForAnswers(1));
    // After the refusal nothing is stored, which is what allows the next call to send the report
    // again.
    EXPECT_TRUE(dataManager->getLocalConfigValue(PreInstallVersionManager::kSentSetting).is_null());
    json body = bodyOf("/appsflyer/onAppUserCall");
    EXPECT_EQ(body["mediaSource"], "r_eduvorud");
    EXPECT_EQ(body["adSet"], "[tq]");
    EXPECT_EQ(body["countryCode"], "AT");
    EXPECT_EQ(body["platform"], "ios");
    EXPECT_FALSE(body.contains("agency"));

    preInstallVersionManager->sendInstallConversionData();
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(dataManager->getLocalConfigValue(PreInstallVersionManager::kSentSetting), true);
    preInstallVersionManager->sendInstallConversionData();
    // The condition never holds, so this simply runs for 200 ms and gives an unwanted third
    // request time to show up before the count is checked.
    engine::runtime().runUntil([] { return false; }, 200);
    EXPECT_EQ(server().requests("/appsflyer/onAppUserCall").size(), 2u);
}

TEST_F(PreInstallTest, TheUpdateLinkGoesToTheSystemOnlyAsHttps) {
    const std::vector<std::pair<const char*, bool>> rows = {
        {"https://partner.example/update", true},
        {"http://partner.example/update", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    // Opened links add up over the rows, so each row compares with the count just before it. Plain
    // http is refused just like a script address or an empty link.
    for (const auto& [link, opens] : rows) {
        const auto before = engine::platform::urls().opened().size();
        preInstallVersionManager->specialUpdateLink = link;
        preInstallVersionManager->openSpecialUpdateLink();
        const auto& opened = engine::platform::urls().opened();
        // Asserted, not expected, because the check of the last opened link below needs an entry
        // to be there.
        ASSERT_EQ(opened.size(), before + (opens ? 1 : 0)) << link;
        if (opens) {
            EXPECT_EQ(opened.back().url, link);
        }
    }
}
