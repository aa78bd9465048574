/*
 * Runs the shared real-money manager against a scripted test server and checks its state, the
 * signals it sends, the requests it makes and what reaches the log. A test sets an answer with
 * reply, makes a call, waits for the request or the answer, and then reads the manager back. The
 * counts given to the waits are totals since the start of the test, not since the last wait. The
 * fixture collects signals, log lines and trace lines along the way. Three tables of cases cover
 * the lobby switch, the item URL and the exchange configuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

constexpr const char* kZentrix = "net.blumvale.vuzidi";
constexpr const char* kLobbyScene = "test.realmoney.lobby";
constexpr const char* kOtherScene = "test.realmoney.other";

// A games list that draws at once, as the main lobby does after its fade.
class FakeLobby : public engine::Scene, public LobbyFilterHooks {
public:
    void filterGamesList(const std::string& filter) override { filter_ = filter; }
    const std::string& getLastActiveFilter() const override { return filter_; }
    // Writes filter and fade into one text, such as "all/fade", so a case can check both at once.
    // The callback runs inside the call, so work that waits for the drawing is done when drawLobby
    // returns.
    void drawLobby(const std::string& filter, bool effect, std::function<void()> callback) override {
        draws.push_back(filter + (effect ? "/fade" : ""));
        filter_ = filter;
        if (callback) callback();
    }
    // Static because the scene manager builds and owns the scene and the tests hold no pointer to
    // it. The list therefore outlives a test and SetUp has to empty it.
    static inline std::vector<std::string> draws;

private:
    std::string filter_ = kRegularFilter;
};

// Has no filter hooks, so with this scene up there is no games list for the manager to draw.
class PlainScene : public engine::Scene {};

// Outside the fixture so that the trace tap needs no pointer to a test object. SetUp empties it
// before each test.
std::vector<std::string> gTrace;

// Replies in the scenario-file form, for the case tables.
json sequence(std::vector<json> list) { return {{"@replies", std::move(list)}, {"@after", "last"}}; }

class RealVuzidiManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setDefaultBundleId(kZentrix);
        // Both windows are registered as plain overlays, so showing them works without their real
        // screens and leaves a "ui.showOverlay" entry in events.
        addPlainOverlay(RealVuzidiManager::kBookedRewards);
        addPlainOverlay(RealVuzidiManager::kInfoLayer);
        FakeLobby::draws.clear();
        gTrace.clear();
        setTraceTap([](const std::string& line) { gTrace.push_back(line); });
        // A signal is stored as its name, a space and its data as JSON text. Tests compare whole
        // strings or cut at the first space to parse the data.
        realVuzidiManager->addSignalListener("test", [this](const std::string& signal, const json& data) {
            signals.push_back(signal + " " + data.dump());
        });
        // Lines are copied and then passed on to the sink that was there before, so the normal log
        // output goes on during the test.
        previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            logLines.emplace_back(line);
            if (previous_) previous_(level, line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so the earlier one goes back in before the fixture is
        // destroyed.
        engine::log::setSink(std::move(previous_));
        ServiceTest::TearDown();
    }
    static void enter(const char* scene) {
        engine::scenes().registry().add(kLobbyScene, [] { return std::make_unique<FakeLobby>(); });
        engine::scenes().registry().add(kOtherScene, [] { return std::make_unique<PlainScene>(); });
        engine::scenes().gotoScene(scene);
        // Gives the scene change a second to finish, so the new scene is the current one when the
        // test goes on.
        engine::runtime().advance(1000);
    }
    std::size_t opened(const std::string& path) const {
        // Compares the whole event text, so an overlay whose name merely begins with the path is
        // not counted.
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), "ui.showOverlay " + path));
    }
    bool loggedPart(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    static bool blocked() { return offerManager->hardBlockTable.contains(RealVuzidiManager::kLobbyBlockReason); }

    std::vector<std::string> signals;
    std::vector<std::string> logLines;

private:
    engine::log::Sink previous_;
};

// --- Signals and the lobby switch --------------------------------------------------

TEST_F(RealVuzidiManagerTest, SignalListenersReplaceByNameAndOneRemovedDuringTheCallIsNotCalled) {
    std::vector<std::string> heard;
    // A listener without a name is not kept, since it could be neither replaced nor removed later.
    realVuzidiManager->addSignalListener("", [&](const std::string&, const json&) { heard.push_back("nameless"); });
    realVuzidiManager->addSignalListener("a", [&](const std::string&, const json&) { heard.push_back("a1"); });
    // Takes the place of the first "a", so "a1" is not heard. It also removes "b" while the signal
    // is on its way, and "b" must then be skipped although it was registered when the sending
    // began.
    realVuzidiManager->addSignalListener("a", [&](const std::string&, const json&) {
        heard.push_back("a2");
        realVuzidiManager->removeSignalListener("b");
    });
    realVuzidiManager->addSignalListener("b", [&](const std::string&, const json&) { heard.push_back("b"); });
    realVuzidiManager->sendSignal(RealVuzidiManager::SIGNALS.SHOP_ITEM_URL, "https://pay.example/1");
    EXPECT_EQ(heard, std::vector<std::string>{"a2"});
    EXPECT_EQ(signals, std::vector<std::string>{R"(SHOP_ITEM_URL "https://pay.example/1")"});
    // An empty signal name reaches no listener, and removing an unknown name does nothing, so the
    // count stays at one.
    realVuzidiManager->sendSignal("", true);
    realVuzidiManager->removeSignalListener("never-registered");
    EXPECT_EQ(signals.size(), 1u);
}

struct SwitchCase {
    const char* name;
    const char* bundle;
    const char* scene;
    // Enter the real-money lobby first, before the switch that is being tested.
    bool startReal;
    bool value;
    // Whether the switch also redraws the games list, which is separate from the change of state.
    bool changeView;
    bool stateAfter;
    // Signals, draws and posts hold just what the tested switch causes; what the preparation
    // caused is cleared or counted off.
    std::vector<std::string> signals;
    std::vector<std::string> draws;
    std::vector<std::string> posts;  // the lobbies told to the server
    // Whether the offers are still blocked for the lobby change when the case ends.
    bool blockAfter;
};

class LobbySwitch : public RealVuzidiManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LobbySwitch, SetsTheStateAndTellsTheAppAsTheCaseSays) {
    const auto& c = GetParam();
    enter(c.scene);
    if (c.startReal) {
        realVuzidiManager->changeRealVuzidiVisible(true, true);
        // The post of the preparation must have arrived before the requests are counted below.
        // Otherwise it could come in late and be taken for one of the tested switch.
        ASSERT_TRUE(waitForRequests("real-money/switchLobby", 1));
        FakeLobby::draws.clear();
    }
    const std::size_t postsBefore = server().requests("/real-money/switchLobby").size();
    signals.clear();
    // Set after the preparation, so entering the real-money lobby there still happens in the
    // edition that has one.
    dataManager->setDefaultBundleId(c.bundle);
    realVuzidiManager->changeRealVuzidiVisible(c.value, c.changeView);
    EXPECT_EQ(realVuzidiManager->isRealVuzidiVisible(), c.stateAfter);
    EXPECT_EQ(signals, c.signals);
    EXPECT_EQ(FakeLobby::draws, c.draws);
    if (!c.posts.empty()) {
        ASSERT_TRUE(waitForRequests("real-money/switchLobby", postsBefore + c.posts.size()));
    }
    // Time for a post that should not come. Without it a case that expects none would pass simply
    // by looking too early.
    engine::runtime().advance(100);
    std::vector<std::string> posts;
    // Starts behind the requests already counted. In ExitInTheLobby the server has "real" from the
    // preparation and "social" from the switch, and just "social" is compared.
    for (std::size_t i = postsBefore; i < server().requests("/real-money/switchLobby").size(); ++i)
        posts.push_back(bodyOf("real-money/switchLobby", i).value("lobby", ""));
    EXPECT_EQ(posts, c.posts);
    EXPECT_EQ(blocked(), c.blockAfter);
}

// The state follows the switch in this edition, but the rest depends on view and scene. A redraw
// needs the view change and the lobby scene, the signal needs the lobby scene, and the post and
// the block follow the view change in either scene. StateHeld asks for the state it already has,
// so nothing happens and the block is the one from the preparation.
INSTANTIATE_TEST_SUITE_P(
    RealVuzidiManagerTest, LobbySwitch,
    ::testing::Values(
        SwitchCase{"EnterInTheLobby", kZentrix, kLobbyScene, false, true, true, true, {"SWITCH_VUZIDI true"},
                   {"realVuzidi/fade"}, {"real"}, true},
        SwitchCase{"ExitInTheLobby", kZentrix, kLobbyScene, true, false, true, false, {"SWITCH_VUZIDI false"},
                   {"all/fade"}, {"social"}, false},
        SwitchCase{"EnterElsewhere", kZentrix, kOtherScene, false, true, true, true, {}, {}, {"real"}, true},
        // Another filter leaves without a view change: the block stays and nothing is posted.
        SwitchCase{"ExitWithoutView", kZentrix, kLobbyScene, true, false, false, false, {"SWITCH_VUZIDI false"}, {},
                   {}, true},
        SwitchCase{"EnterWithoutView", kZentrix, kLobbyScene, false, true, false, true, {"SWITCH_VUZIDI true"}, {},
                   {}, false},
        SwitchCase{"StateHeld", kZentrix, kLobbyScene, true, true, true, true, {}, {}, {}, true},
        SwitchCase{"OtherEdition", "de.vantrel.glimmora", kLobbyScene, false, true, true, false, {}, {}, {},
                   false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RealVuzidiManagerTest, EnteringOpensTheInfoLayerUnlessSwitchedOffAndLoadsMissingPersonalData) {
    // Held back until the manager asks: entering loads the personal data when there is none yet,
    // and this answer fills it.
    reply("shop/initRealData", {{"userData", {{"forename", "A"}}}});
    enter(kLobbyScene);
    realVuzidiManager->changeRealVuzidiVisible(true, true);
    EXPECT_EQ(opened(RealVuzidiManager::kInfoLayer), 1u);
    ASSERT_TRUE(waitForRequests("shop/initRealData", 1)) << "no personal data held yet";
    ASSERT_TRUE(waitForAnswersOf("shop/initRealData", 1));
    realVuzidiManager->changeRealVuzidiVisible(false, true);
    // Without this wait the second entry could show no layer because of the block, and the test
    // would pass without trying the setting.
    engine::runtime().advance(2100);  // past the showing's scene-change block
    dataManager->setLocalConfigValue("realmoneylobby_splash_enabled", false);
    realVuzidiManager->changeRealVuzidiVisible(true, true);
    EXPECT_EQ(opened(RealVuzidiManager::kInfoLayer), 1u) << "the player switched the info layer off";
    // Enter, leave and enter again make three posts. Waiting for the third makes sure that the
    // second entry has done its requests before the personal data requests are counted.
    ASSERT_TRUE(waitForRequests("real-money/switchLobby", 3));
    engine::runtime().advance(100);
    EXPECT_EQ(server().requests("/shop/initRealData").size(), 1u) << "the personal data is held now";
}

TEST_F(RealVuzidiManagerTest, TheTeaserIsAFreshCopyPerStateAndAbsentInOtherEditions) {
    json teaser = realVuzidiManager->getLobbyRealVuzidiTeaser();
    EXPECT_EQ(teaser, json::parse(R"({"slug": "real-money-casino", "order": 999999999,
        "mobileTeasers": {"gamelistteaser": {"slug": "real-money-enter", "theme": "real-money-enter",
        "action": "real-money-enter", "multilanguage": true, "param": ""}}})"));
    // Changes the caller's copy. If the manager handed out a shared object, this edit would show
    // up in later teasers.
    teaser["mobileTeasers"]["gamelistteaser"]["slug"] = "changed";
    // Inside the real-money lobby the same teaser turns into the way out.
    realVuzidiManager->changeRealVuzidiVisible(true);
    const json exit = realVuzidiManager->getLobbyRealVuzidiTeaser();
    EXPECT_EQ(exit["mobileTeasers"]["gamelistteaser"]["action"], "real-money-exit");
    EXPECT_EQ(exit["mobileTeasers"]["gamelistteaser"]["theme"], "real-money-exit");
    dataManager->setDefaultBundleId("de.vantrel.glimmora");
    // Null rather than an empty object, so a caller has to test for it before reading a field.
    EXPECT_TRUE(realVuzidiManager->getLobbyRealVuzidiTeaser().is_null());
}

// --- Shop data and URLs --------------------------------------------------------------

TEST_F(RealVuzidiManagerTest, ShopDataKeepsPackagesWithACurrencySortedAndBlanksThePlaceholderEmail) {
    // The amounts come as text, number and nonsense on purpose. "250" becomes 250.0, "abc" becomes
    // 0.0, and the package without a currency is dropped although its 900 would sort first.
    reply("shop/initRealData",
          {{"coins", json::array({{{"id", "a"}, {"currency", "€"}, {"amount", "abc"}},
                                  {{"id", "b"}, {"currency", "€"}, {"amount", 100}},
                                  {{"id", "none"}, {"amount", 900}},
                                  {{"id", "c"}, {"currency", "CHF"}, {"amount", "250"}, {"extras", json::array()}}})},
           {"userData", {{"forename", "Erika"}, {"email", "guest-1@guest.invalid"}}}});
    int called = 0;
    realVuzidiManager->getShopData([&] { ++called; });
    ASSERT_TRUE(waitForAnswersOf("shop/initRealData", 1));
    EXPECT_EQ(called, 1);
    std::vector<std::string> ids;
    for (const auto& p : realVuzidiManager->getCoinShopData()) ids.push_back(p["id"].get<std::string>() + "=" + p["amount"].dump());
    // Sorted by amount, largest first, and held as floating-point numbers, which is why the dump
    // shows "250.0".
    EXPECT_EQ(ids, (std::vector<std::string>{"c=250.0", "b=100.0", "a=0.0"}));
    // Last in the order of the reply, where "c" comes at the end, and not in the sorted list,
    // where it is first.
    EXPECT_EQ(realVuzidiManager->getCurrencyType(), "CHF") << "the last package's currency";
    EXPECT_EQ(realVuzidiManager->getPersonalData()["email"], "");
    ASSERT_EQ(signals.size(), 1u);
    // The signal must carry the blanked address too, since listeners fill their forms from it and
    // not from the manager.
    EXPECT_EQ(json::parse(signals[0].substr(signals[0].find(' ') + 1))["email"], "");

    // A reply without packages keeps them; a failure still calls back.
    reply("shop/initRealData", {{"status", 200}});
    realVuzidiManager->getShopData([&] { ++called; });
    ASSERT_TRUE(waitForAnswersOf("shop/initRealData", 2));
    EXPECT_EQ(realVuzidiManager->getCoinShopData().size(), 3u);
    // Callers wait for the callback before they go on, so a failed request has to call it as well.
    reply("shop/initRealData", sequence({{{"http", 500}, {"body", {{"status", 500}}}}}));
    realVuzidiManager->getShopData([&] { ++called; });
    ASSERT_TRUE(waitForAnswersOf("shop/initRealData", 3));
    EXPECT_EQ(called, 3);

    dataManager->setDefaultBundleId("de.vantrel.glimmora");
    // No request is made in this edition, so the callback has run by the time the call returns and
    // no wait is needed.
    realVuzidiManager->getShopData([&] { ++called; });
    EXPECT_EQ(called, 4) << "other editions call back at once";
}

struct UrlCase {
    const char* name;
    json rule;
    std::string expected;  // "" : no URL
};

class ShopItemUrl : public RealVuzidiManagerTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(ShopItemUrl, AnswersTheUrlAfterItsSignalOrNothing) {
    reply("shop/urlByShopItem", GetParam().rule);
    std::vector<std::string> got;
    // "-" stands for an answer without a URL. That keeps it apart from a callback that is not
    // called, which would leave the list empty.
    realVuzidiManager->getShopItemURL([&](std::optional<std::string> url) { got.push_back(url.value_or("-")); },
                                      "real-coins-small");
    ASSERT_TRUE(waitForAnswersOf("shop/urlByShopItem", 1));
    EXPECT_EQ(bodyOf("shop/urlByShopItem").value("shopItemSlug", ""), "real-coins-small");
    const std::string& expected = GetParam().expected;
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(got, std::vector<std::string>{expected.empty() ? "-" : expected});
    // The dump puts quotes around the URL, as the recorder does with signal data. Without a URL
    // there must be no signal.
    EXPECT_EQ(signals, expected.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{"SHOP_ITEM_URL " + json(expected).dump()});
}

// A URL may come in a "url" field or as the whole body in plain text. A reply without one and an
// error reply look the same to the caller.
INSTANTIATE_TEST_SUITE_P(
    RealVuzidiManagerTest, ShopItemUrl,
    ::testing::Values(UrlCase{"Url", {{"url", "https://pay.example/a"}}, "https://pay.example/a"},
                      UrlCase{"BareText", sequence({{{"body", "https://pay.example/b"}}}), "https://pay.example/b"},
                      UrlCase{"None", {{"status", 200}}, ""},
                      UrlCase{"Failure", sequence({{{"body", {{"errors", {{{"code", 7}}}}}}, {"status", 400}}}), ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RealVuzidiManagerTest, TheOfferRoadAsksForTheCartBeforeTheItemAndOpensThePage) {
    std::vector<std::string> pages;
    // Collects the pages that would be opened, in order, in place of the real purchase page.
    realVuzidiManager->openPurchaseLayer = [&](const std::string& url) { pages.push_back(url); };
    reply("shop/urlByShoppingCartId", {{"url", "https://pay.example/cart"}});
    reply("shop/urlByShopItem", {{"url", "https://pay.example/item"}});
    // Item and cart are both given here, and the cart wins: its URL is asked for and the item road
    // stays unused.
    realVuzidiManager->openAlterativeShopOverlay("drop-1", std::string("cart-9"));
    ASSERT_TRUE(waitForAnswersOf("shop/urlByShoppingCartId", 1));
    EXPECT_EQ(bodyOf("shop/urlByShoppingCartId").value("shoppingCartId", ""), "cart-9");
    EXPECT_TRUE(server().requests("/shop/urlByShopItem").empty());
    realVuzidiManager->openAlterativeShopOverlay("drop-1", std::nullopt);
    ASSERT_TRUE(waitForAnswersOf("shop/urlByShopItem", 1));
    EXPECT_EQ(pages, (std::vector<std::string>{"https://pay.example/cart", "https://pay.example/item"}));
    // From here on the server answers without a URL, so the request is made but no page may
    // follow.
    reply("shop/urlByShopItem", {{"status", 200}});
    realVuzidiManager->openAlterativeShopOverlay("drop-1", std::nullopt);
    ASSERT_TRUE(waitForAnswersOf("shop/urlByShopItem", 2));
    // With neither item nor cart there is nothing to ask for. The 100 ms that follow would let a
    // stray request and its page appear.
    realVuzidiManager->openAlterativeShopOverlay("", std::nullopt);
    engine::runtime().advance(100);
    EXPECT_EQ(pages.size(), 2u) << "no URL, no page; nothing asked without a cart or an item";
    EXPECT_TRUE(signals.empty()) << "the offer road sends no URL signal";
}

// --- Purchase results ------------------------------------------------------------------

TEST_F(RealVuzidiManagerTest, EachTransactionOpensItsSuccessWindowOnceAndBadTextsOpenNothing) {
    realVuzidiManager->validateAlternativeShopResponse("");
    EXPECT_TRUE(loggedPart("realVuzidiManager <validateAlternativeShopResponse> input is NIL!"));
    // Five ways to have no usable transaction: text that is no JSON, an object without an id, a
    // list instead of an object, an empty id, and a text of over 70,000 characters that is refused
    // for its length although its id is good.
    for (const std::string text : {std::string("not json {"), std::string(R"({"goods": []})"),
                                   std::string(R"(["transactionId"])"), std::string(R"({"transactionId": ""})"),
                                   R"({"transactionId": "t-big", "pad": ")" + std::string(70000, 'x') + "\"}"}) {
        // Emptied for each text, so the message found below belongs to this one and not to the
        // text before.
        logLines.clear();
        realVuzidiManager->validateAlternativeShopResponse(text);
        EXPECT_TRUE(loggedPart("alternativeShopTransaction.transactionId is NIL!")) << text.substr(0, 40);
        EXPECT_FALSE(loggedPart("not json")) << "the text itself is never logged";
    }
    EXPECT_EQ(opened(RealVuzidiManager::kBookedRewards), 0u);
    // The same result is handed in twice, as can happen when a page reports its purchase again.
    // The transaction id is what marks the second one as known.
    const std::string paid = R"({"transactionId": "t-1", "goods": [{"type": "coins", "amount": 450000}]})";
    realVuzidiManager->validateAlternativeShopResponse(paid);
    // The second showing has to fail because of the repeated id and not because the first window
    // still blocks new ones.
    engine::runtime().advance(2100);  // past the showing's scene-change block
    realVuzidiManager->validateAlternativeShopResponse(paid);
    EXPECT_EQ(opened(RealVuzidiManager::kBookedRewards), 1u);
    // An id given as a number counts like one given as text, and being new it opens a second
    // window.
    realVuzidiManager->validateAlternativeShopResponse(R"({"transactionId": 77})");
    EXPECT_EQ(opened(RealVuzidiManager::kBookedRewards), 2u);
}

// --- Exchange ----------------------------------------------------------------------------

struct ExchangeCase {
    const char* name;
    json rule;
    bool ok;
    // 0 on success, and also when the reply arrives in order but has no cash-out part.
    int code;
};

class ExchangeConfig : public RealVuzidiManagerTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeConfig, AnswersTheConfigurationOrTheFailureCode) {
    reply("real-money/getExchangeData", GetParam().rule);
    std::vector<std::string> got;
    // Stored as "1/0" for success or "0/1005" for a failure with its code, so one comparison
    // covers result, code and number of calls.
    realVuzidiManager->callExchangeConfigData([&](bool ok, int code) { got.push_back(std::to_string(ok) + "/" + std::to_string(code)); });
    ASSERT_TRUE(waitForAnswersOf("real-money/getExchangeData", 1));
    EXPECT_EQ(got, std::vector<std::string>{std::to_string(GetParam().ok) + "/" + std::to_string(GetParam().code)});
}

// With several errors the first code counts, 1005 here and not 1000. An error without a code and a
// failed HTTP request both fall back to 1004.
INSTANTIATE_TEST_SUITE_P(
    RealVuzidiManagerTest, ExchangeConfig,
    ::testing::Values(
        ExchangeCase{"Cashout", {{"config", {{"age", 21}, {"cashout", {{"divisor", 10000}}}}}}, true, 0},
        ExchangeCase{"NoCashout", {{"config", {{"age", 21}}}}, false, 0},
        ExchangeCase{"ErrorCode", sequence({{{"body", {{"errors", {{{"code", 1005}}, {{"code", 1000}}}}}}, {"status", 400}}}),
                     false, 1005},
        ExchangeCase{"NoCode", sequence({{{"body", {{"errors", json::array()}}}, {"status", 400}}}), false, 1004},
        ExchangeCase{"Http500", sequence({{{"http", 500}, {"body", {{"status", 500}}}}}), false, 1004}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RealVuzidiManagerTest, TheExchangeConfigurationSetsWalletsAgeAndFactors) {
    // These are the values before a configuration has arrived: an age of 18 and factors of 0, with
    // which nothing can be exchanged.
    EXPECT_EQ(realVuzidiManager->getMinAge(), 18);
    EXPECT_EQ(realVuzidiManager->getCoinFactor(), 0);
    EXPECT_EQ(realVuzidiManager->calcMoneyExchange(500000).payout, 0) << "no configuration yet";
    reply("real-money/getExchangeData",
          {{"user", {{"wallet", {{"chips", 123456}, {"real", 654321}}}}},
           {"config", {{"age", 21}, {"cashout", {{"minTransactionFee", 1}, {"percentageTransactionFee", 1},
                                                 {"divisor", 10000}, {"coinFactor", 10000}, {"currencyFactor", 1}}}}}});
    realVuzidiManager->callExchangeConfigData({});
    ASSERT_TRUE(waitForAnswersOf("real-money/getExchangeData", 1));
    EXPECT_EQ(dataManager->getWallet(), 123456);
    EXPECT_EQ(dataManager->getRealWallet(), 654321);
    // Two balances changed in one reply, but the app is told once, after which both can be read.
    EXPECT_EQ(std::count(events.begin(), events.end(), "notify"), 1);
    EXPECT_EQ(realVuzidiManager->getMinAge(), 21);
    EXPECT_EQ(realVuzidiManager->getCoinFactor(), 10000);
    EXPECT_EQ(realVuzidiManager->getCurrencyFactor(), 1);
    // 500000 chips at a divisor of 10000 are 50. One percent of that is 0.5, which the minimum
    // raises to 1, so 49 is left. The manager answers in money units, where moneyexchange::compute
    // counts cents.
    EXPECT_EQ(realVuzidiManager->calcMoneyExchange(500000).payout, 49);
}

// Each number of the exchange configuration held to its range: a factor or fee
// outside it reads as missing, so the rate shows 0 and the exchange answers nothing.
TEST_F(RealVuzidiManagerTest, ExchangeNumbersOutsideTheirRangeReadAsMissing) {
    struct Row {
        json value;
        double factor;  // coinFactor read back
        bool exchanges;  // an exchange with the value as the percentage fee
    };
    // Each value is used as coin factor and as percentage fee, and the two have different limits:
    // 1e9 is read back as a factor but allows no payout as a fee. Text that holds a number is
    // accepted, so "2.5" takes 1.25 of the 50 and leaves a payout above zero.
    const Row rows[] = {
        {1e300, 0, false}, {-1, 0, false}, {2147483648.0, 2147483648.0, false},
        {1e9, 1e9, false}, {"ten", 0, false}, {nullptr, 0, false}, {"2.5", 2.5, true}, {1, 1, true},
    };
    int answers = 0;
    for (const auto& row : rows) {
        reply("real-money/getExchangeData",
              {{"config", {{"cashout", {{"minTransactionFee", 1}, {"percentageTransactionFee", row.value},
                                        {"divisor", 10000}, {"coinFactor", row.value}, {"currencyFactor", -0.5}}}}}});
        // Loads over the configuration of the row before. A refused number must therefore replace
        // the old one with 0 and not leave it standing.
        realVuzidiManager->callExchangeConfigData({});
        // The answers add up over the loop, so each round waits for one more than the last.
        ASSERT_TRUE(waitForAnswersOf("real-money/getExchangeData", ++answers)) << row.value;
        EXPECT_EQ(realVuzidiManager->getCoinFactor(), row.factor) << row.value;
        // The currency factor is -0.5 in each row and has to read as 0 whatever the other values
        // are.
        EXPECT_EQ(realVuzidiManager->getCurrencyFactor(), 0) << row.value;
        EXPECT_EQ(realVuzidiManager->calcMoneyExchange(500000).payout > 0, row.exchanges) << row.value;
    }
}

TEST_F(RealVuzidiManagerTest, AnswersAfterALogoutStoreNothingAndTheLogoutDropsThePlayersData) {
    reply("shop/initRealData", {{"coins", json::array({{{"id", "a"}, {"currency", "€"}, {"amount", 1}}})},
                                {"userData", {{"forename", "A"}}}});
    realVuzidiManager->getShopData();
    ASSERT_TRUE(waitForAnswersOf("shop/initRealData", 1));
    ASSERT_TRUE(realVuzidiManager->getPersonalData().is_object());
    // Personal data and packages belong to the player, so both are gone before someone else logs
    // in.
    realVuzidiManager->reset();
    EXPECT_TRUE(realVuzidiManager->getPersonalData().is_null());
    EXPECT_TRUE(realVuzidiManager->getCoinShopData().empty());

    // The answer is held back for 300 ms so that the session can end while the request is still
    // under way.
    reply("shop/initRealData", delayed({{"status", 200}, {"userData", {{"email", "late@example.org"}}}}, 300));
    int called = 0;
    realVuzidiManager->getShopData([&] { ++called; });
    loginSession->end("test logout");
    ASSERT_TRUE(waitForAnswersOf("shop/initRealData", 2));
    EXPECT_TRUE(realVuzidiManager->getPersonalData().is_null());
    // Unlike a failed request, one that outlives its session does not call back, because the
    // screen that asked may be gone by then.
    EXPECT_EQ(called, 0);
}

// --- Personal data, cash-out, lists and what reaches the log ------------------------------

TEST_F(RealVuzidiManagerTest, ACashOutFlowLeavesNoPersonalOrBankValueInTheLogOrTrace) {
    reply("real-money/getExchangeData", {{"config", {{"cashout", {{"minTransactionFee", 1}, {"percentageTransactionFee", 1},
                                                                 {"divisor", 10000}}}}}});
    // Fails once and then succeeds. Both roads write to the log, and the checks at the end have to
    // cover the two of them.
    reply("real-money/setExchangeData",
          sequence({{{"body", {{"errors", {{{"code", 1005}}}}}}, {"status", 400}},
                 {{"body", {{"status", 200}, {"user", {{"forename", "Xaverine"}, {"surname", "Quellbrunn"},
                                                      {"email", "xq@mail.example"}, {"birthday", "07-08-1991"}}}}}}}));
    reply("real-money/exchange", sequence({{{"body", {{"errors", {{{"code", 1000}}}}}}, {"status", 400}},
                                        {{"body", {{"status", 200}, {"user", {{"wallet", {{"chips", 0}}}}}}}}}));
    std::vector<std::string> got;
    auto note = [&](bool ok, int code) { got.push_back(std::to_string(ok) + "/" + std::to_string(code)); };
    // The same values go out in the request and come back in the reply, so a leak in either
    // direction would be found.
    const json person = {{"forename", "Xaverine"}, {"surname", "Quellbrunn"}, {"email", "xq@mail.example"},
                         {"birthday", "07-08-1991"}};
    realVuzidiManager->callExchangeConfigData(note);
    ASSERT_TRUE(waitForAnswersOf("real-money/getExchangeData", 1));
    realVuzidiManager->sendPersonalData(person, note);
    ASSERT_TRUE(waitForAnswersOf("real-money/setExchangeData", 1));
    realVuzidiManager->sendPersonalData(person, note);
    ASSERT_TRUE(waitForAnswersOf("real-money/setExchangeData", 2));
    // The text values are holder, account number and bank code, in that order; the amount is in
    // chips and not in money.
    const json request = RealVuzidiManager::createPayoutTransServerDataVo(500000, "Xaverine Quellbrunn",
                                                                          "DE89370400440532013000", "COBADEFFXXX");
    realVuzidiManager->sendPayoutTransaction(request, note);
    ASSERT_TRUE(waitForAnswersOf("real-money/exchange", 1));
    realVuzidiManager->sendPayoutTransaction(request, note);
    ASSERT_TRUE(waitForAnswersOf("real-money/exchange", 2));
    // One entry per call in the order made: configuration loaded, personal data refused and then
    // accepted, payout refused and then accepted.
    EXPECT_EQ(got, (std::vector<std::string>{"1/0", "0/1005", "1/0", "0/1000", "1/0"}));
    EXPECT_EQ(realVuzidiManager->getPersonalData()["surname"], "Quellbrunn");
    EXPECT_EQ(bodyOf("real-money/exchange").value("iban", ""), "DE89370400440532013000") << "the request carries it";
    EXPECT_EQ(bodyOf("real-money/exchange").value("amount", 0), 500000);

    // An empty trace would pass the search below without proving anything.
    ASSERT_FALSE(gTrace.empty());
    // The longer values are searched by their beginning, so a log line that cuts them short is
    // caught as well.
    for (const char* secret : {"Xaverine", "Quellbrunn", "xq@mail", "07-08-1991", "DE8937040044", "COBADEFF"}) {
        for (const auto& line : logLines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const auto& line : gTrace) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(RealVuzidiManagerTest, DepositsTakeABareListAndWithdrawalsOnlyTheirField) {
    // Both lists arrive without a surrounding object. The deposits accept this form, while the
    // withdrawals want a "transactions" field and take nothing from it.
    reply("real-money/getWithdraws", sequence({{{"body", json::array({{{"id", 1}}})}}}));
    reply("real-money/getDeposits", sequence({{{"body", json::array({{{"id", 2}, {"status", "pending"}}})}}}));
    int lists = 0;
    realVuzidiManager->callTransActionWithdrawsHistory([&](const json&) { ++lists; });
    realVuzidiManager->callTransActionDepositHistory([&](const json&) { ++lists; });
    // Both answers must be in before the checks, or the empty withdrawals list would prove
    // nothing.
    ASSERT_TRUE(waitForAnswersOf("real-money/getDeposits", 1));
    ASSERT_TRUE(waitForAnswersOf("real-money/getWithdraws", 1));
    EXPECT_TRUE(realVuzidiManager->getTransActionWithdrawsHistory().empty());
    ASSERT_EQ(realVuzidiManager->getTransActionDepositHistory().size(), 1u);
    EXPECT_EQ(realVuzidiManager->getTransActionDepositHistory()[0]["id"], 2);
    // The one call came from the deposits. A withdrawals reply without its field leaves its
    // callback uncalled and sends no signal.
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(signals, std::vector<std::string>{R"(ON_TRANS_DATA [{"id":2,"status":"pending"}])"});
    reply("real-money/getWithdraws", {{"transactions", json::array({{{"id", 5}}})}});
    // Called without a callback, which is allowed: the list is stored all the same.
    realVuzidiManager->callTransActionWithdrawsHistory();
    ASSERT_TRUE(waitForAnswersOf("real-money/getWithdraws", 2));
    ASSERT_EQ(realVuzidiManager->getTransActionWithdrawsHistory().size(), 1u);
    EXPECT_EQ(realVuzidiManager->getTransActionWithdrawsHistory()[0]["id"], 5);
}

TEST_F(RealVuzidiManagerTest, TheWorkingRecordsFillTheirDefaults) {
    // The screens work on these records field by field, so each field exists from the start with 0
    // or an empty text.
    EXPECT_EQ(RealVuzidiManager::createPayOutDataVo(),
              json::parse(R"({"payOutChipValue": 0, "payOutMoneyValue": 0, "payFeeMoneyValue": 0,
                             "accountHolder": "", "accountNumber": "", "bicNumber": ""})"));
    EXPECT_EQ(RealVuzidiManager::createPayoutTransServerDataVo(),
              json::parse(R"({"amount": 0, "accountHolder": "", "iban": "", "bic": ""})"));
    // A manager that has not been given any real-money games answers an empty list.
    EXPECT_TRUE(realVuzidiManager->getRealSlots().empty());
}

}  // namespace
