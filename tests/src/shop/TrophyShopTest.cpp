/*
 * Checks the trophy shop twice over: first its manager against the test server, then the screen
 * that shows the manager's items as cards. A shop event with a theme lets show go ahead; the
 * wallet is loaded if it is unknown, then the items, and then the overlay opens. The fixtures
 * share global managers, so set-up and tear-down reset them and withdraw the event. The screen
 * tests add the real overlay, open it through the same path and read positions, sides and texts
 * from the cards. Animations move with the runtime's clock, so a test advances time past a
 * movement before it looks at the result.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/premiumshop/components/ShopItem.h"
#include "src/view/premiumshop/manager.h"
#include "src/view/premiumshop/overlay.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/support/ObjectCount.h"

using nlohmann::json;

namespace {

// Written without a leading slash, as setReply takes them; sent puts the slash in front when it
// looks up the recorded requests.
constexpr const char* kWallet = "premiumshop/userInit";
constexpr const char* kItems = "premiumshop/items";
constexpr const char* kBook = "premiumshop/bookItem";

// Fields in extra replace those of the same name and add the rest: item(2, 5000, {{"slug",
// "big"}}) keeps id, prize and rewards and gains a slug.
json item(int id, int prize, json extra = json::object()) {
    json i = {{"id", id}, {"prize", prize}, {"rewards", json::array({{{"type", "chips"}, {"amount", 1000}}})}};
    i.update(extra);
    return i;
}

json payload(json p) { return {{"status", 200}, {"payload", std::move(p)}}; }

// The trophy shop manager against the test server, its theme packs present.
class TrophyShopTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A plain overlay is enough for the manager's tests, which only look for the request to
        // show it. The screen tests register the real one afterwards.
        addPlainOverlay(PremiumShopManager::kOverlay);
        // Each theme pack needs its configuration, its asset list and the listed file on disk. The
        // file's content is just the text "png", so it serves for presence and not for drawing.
        for (const std::string pack : {"premiumshop", "blackfriday19"}) {
            dataManager->setAssetConfigValue("assetfeature" + pack,
                                             {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
            dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, {pack + "/sc_shop_bg.png"});
            ASSERT_TRUE(engine::files().write(pack + "/sc_shop_bg.png", "png", engine::BaseDir::Temporary));
        }
        connectionManager->resumeHeartbeat();
        // The manager outlives a single test, so wallet and items of an earlier one are dropped
        // before the default replies are set.
        premiumShopManager->reset();
        server().setReply(kWallet, payload({{"wallet", {{"amount", 1500}}}}));
        server().setReply(kItems, payload({{"items", json::array({item(1, 100), item(2, 5000, {{"slug", "big"}})})}}));
    }
    // Clears the shop and withdraws the event while the base fixture is still up, so the next test
    // starts with no shop event running.
    void TearDown() override {
        premiumShopManager->reset();
        eventManager->refreshFromServer(json::array(), true);
        ServiceTest::TearDown();
    }

    // A null theme leaves the field out of the event altogether, while an empty string sends it
    // empty. NoShopEventOpensNothing needs both forms.
    static void runShopEvent(const json& theme) {
        json event = {{"slug", "trophies"}, {"order", 1}, {"event_type", "premiumshop"}, {"outputData", json::object()}};
        if (!theme.is_null()) event["outputData"]["theme"] = theme;
        eventManager->refreshFromServer(json::array({event}), true);
    }
    static std::size_t sent(const std::string& path) { return server().requests("/" + path).size(); }
    // Searches the whole event log, so it stays true once the shop has been opened. A test that
    // opens the shop twice has to clear events in between.
    bool opened() const {
        return std::find(events.begin(), events.end(), std::string("ui.showOverlay ") + PremiumShopManager::kOverlay) !=
               events.end();
    }
};

TEST_F(TrophyShopTest, ThemesAndTheirFolders) {
    struct Case {
        const char* theme;
        const char* key;
        const char* folder;
        const char* color1;
    };
    // The second row shows that a theme other than the default puts its own folder in front of the
    // shared one: "blackfriday19/" and then "premiumshop/".
    const Case cases[] = {
        {"premiumshop", "premiumshop", "premiumshop/", "FFF77D"},
        {"blackfriday19", "blackfriday19", "blackfriday19/premiumshop/", "bdf0f8"},
        {"summer", "premiumshop", "premiumshop/", "FFF77D"},  // unknown: read as the default
    };
    for (const auto& c : cases) {
        runShopEvent(c.theme);
        premiumShopManager->show();
        EXPECT_EQ(premiumShopManager->getTheme().value_or("-"), c.key) << c.theme;
        EXPECT_EQ(premiumShopManager->themeFolder(), c.folder) << c.theme;
        EXPECT_EQ(premiumShopManager->getThemeConfigValue("COLOR1"), c.color1) << c.theme;
    }
    // The comparison is with the JSON value false: this setting exists and is off, whereas an
    // unknown setting reads as null.
    EXPECT_TRUE(premiumShopManager->getThemeConfigValue("CUSTOMTHEMENAME") == false);
    EXPECT_TRUE(premiumShopManager->getThemeConfigValue("NOT_A_SETTING").is_null());
}

TEST_F(TrophyShopTest, NoShopEventOpensNothing) {
    // With a wallet already known, show has no wallet to wait for, so a shop that wrongly went
    // ahead would ask for the items and be counted below.
    premiumShopManager->setWallet(100);
    for (const json& theme : {json(), json("")}) {
        runShopEvent(theme);
        premiumShopManager->show();
        EXPECT_FALSE(premiumShopManager->getTheme().has_value());
    }
    // The last case has no event at all, after one without a theme and one with an empty theme.
    eventManager->refreshFromServer(json::array(), true);
    premiumShopManager->show();
    // Gives a request or an overlay time to appear before their absence is checked.
    engine::runtime().advance(100);
    engine::runtime().stepFrame();
    EXPECT_EQ(sent(kItems), 0u);
    EXPECT_FALSE(opened());
}

TEST_F(TrophyShopTest, AnUnknownWalletLoadsFirstThenTheItemsThenTheScreen) {
    runShopEvent("premiumshop");
    premiumShopManager->show();
    ASSERT_TRUE(engine::runtime().runUntil([this] { return opened(); }, 5000));
    EXPECT_EQ(sent(kWallet), 1u);
    EXPECT_EQ(sent(kItems), 1u);
    EXPECT_EQ(premiumShopManager->getWallet(), 1500);
    // Counted before closing, so that heartbeats already sent cannot satisfy the wait for a new
    // one.
    const auto heartbeats = sent("heartbeat");
    uiManager->hideOverlay();  // closing asks for a heartbeat
    EXPECT_TRUE(waitForRequests("/heartbeat", heartbeats + 1));
}

TEST_F(TrophyShopTest, AWalletThatIsNoNumberIsAskedOnceAndTheShopOpensWithoutIt) {
    // The answer succeeds but its amount cannot be read as a number. Since the wallet stays
    // unknown, a manager that simply asked until it knew would never get to the items.
    server().setReply(kWallet, payload({{"wallet", {{"amount", "lots"}}}}));
    runShopEvent("premiumshop");
    premiumShopManager->show();
    ASSERT_TRUE(engine::runtime().runUntil([this] { return opened(); }, 5000));
    EXPECT_EQ(sent(kWallet), 1u);
    EXPECT_FALSE(premiumShopManager->walletAmount().has_value());
}

TEST_F(TrophyShopTest, TheWalletIsANumberAndOnlyASuccessCallsBack) {
    int called = 0;
    // The amount arrives as text here and must still be read as the number 1500.
    server().setReply(kWallet, payload({{"wallet", {{"amount", "1500"}}}}));
    premiumShopManager->requestWallet([&called] { ++called; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return called == 1; }, 5000));
    EXPECT_EQ(premiumShopManager->walletAmount(), std::optional<double>(1500));
    // One reply succeeds without a wallet, the other is refused with 403. Neither may call back or
    // overwrite the 1500 already held.
    for (const json& reply : {payload(json::object()), json{{"status", 403}}}) {
        server().setReply(kWallet, reply);
        // Waiting for the answer itself matters, since the checks below expect that nothing
        // changed and would pass trivially before it arrived.
        const auto before = answers();
        premiumShopManager->requestWallet([&called] { ++called; });
        ASSERT_TRUE(waitForAnswers(before + 1));
        EXPECT_EQ(called, 1);
        EXPECT_EQ(premiumShopManager->getWallet(), 1500);
    }
}

TEST_F(TrophyShopTest, ItemsSlugsAndTheSelectionsEnd) {
    const double now = static_cast<double>(dataManager->getServerTime());
    // The server gives the end in milliseconds as a point in time, while the getter returns the
    // seconds left: (now + 3600) * 1000 reads back as about 3600. The tolerance of 2 covers time
    // passing during the load.
    server().setReply(kItems, payload({{"items", json::array({item(7, 10), item(8, 20, {{"slug", "eight"}})})},
                                       {"compositionEnd", (now + 3600) * 1000}}));
    EXPECT_FALSE(premiumShopManager->getCompositionEnd().has_value());
    bool loaded = false;
    premiumShopManager->requestItems([&loaded] { loaded = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return loaded; }, 5000));
    ASSERT_EQ(premiumShopManager->getItems().size(), 2u);
    // An item sent without a slug gets its id as one, still as a number. The lookup by the text
    // "7" finds it all the same.
    EXPECT_EQ(premiumShopManager->getItems()[0]["slug"], 7);
    EXPECT_EQ(premiumShopManager->getItem("eight")["id"], 8);
    EXPECT_EQ(premiumShopManager->getItem("7")["id"], 7);
    EXPECT_TRUE(premiumShopManager->getItem("none").is_null());
    EXPECT_NEAR(*premiumShopManager->getCompositionEnd(), 3600, 2);

    // A bought item without a slug takes the place of the item of its id.
    server().setReply(kBook, payload({{"boughtItem", item(7, 10, {{"bought", 1}})}, {"wallet", {{"amount", 90}}}}));
    int booked = 0, failed = 0;
    premiumShopManager->bookItem(7, [&booked] { ++booked; }, [&failed] { ++failed; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return booked == 1; }, 5000));
    EXPECT_EQ(bodyOf("/" + std::string(kBook))["itemId"], 7);
    // The bought item came back without a slug, so it was matched by id 7. It must receive the
    // slug again, or later lookups would miss it.
    EXPECT_EQ(premiumShopManager->getItems()[0]["bought"], 1);
    EXPECT_EQ(premiumShopManager->getItems()[0]["slug"], 7);
    EXPECT_EQ(premiumShopManager->getWallet(), 90);

    // A booking without a wallet, or an error, reports a failure and keeps the wallet.
    for (const json& reply : {payload({{"boughtItem", item(8, 20)}}), json{{"status", 403}}}) {
        server().setReply(kBook, reply);
        // Neither booking is awaited inside the loop; the wait below ends once both have reported
        // their failure.
        premiumShopManager->bookItem(8, [&booked] { ++booked; }, [&failed] { ++failed; });
    }
    ASSERT_TRUE(engine::runtime().runUntil([&] { return failed == 2; }, 5000));
    EXPECT_EQ(booked, 1);
    EXPECT_EQ(premiumShopManager->getWallet(), 90);
}

TEST_F(TrophyShopTest, ALogoutForgetsTheWalletAndTheItems) {
    bool loaded = false;
    premiumShopManager->requestWallet();
    premiumShopManager->requestItems([&loaded] { loaded = true; });
    // Both loads must have arrived, or the checks at the end would find nothing simply because
    // nothing had been loaded.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return loaded && premiumShopManager->walletAmount(); }, 5000));
    // A load under way at the logout is dropped.
    premiumShopManager->requestWallet();
    // The session ends and the shop is reset while the wallet request is still out.
    loginSession->end("logout");
    premiumShopManager->reset();
    const auto before = answers();
    // Lets the late answer arrive before the wallet is checked: it carries 1500, which would bring
    // back the old player's wallet if it were taken.
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_FALSE(premiumShopManager->walletAmount().has_value());
    EXPECT_TRUE(premiumShopManager->getItems().is_null());
}

}  // namespace

namespace {

// The shop's screen itself, its cards read through their getters.
class TrophyShopScreenTest : public TrophyShopTest {
protected:
    // The base set-up has already added a plain overlay for the shop. The real one must be
    // registered after it, as open casts the current overlay to PremiumShopOverlay.
    void SetUp() override {
        TrophyShopTest::SetUp();
        registerPremiumShopOverlay(uiManager->overlays());
    }
    // Opens the shop with these items and a wallet of 1500.
    PremiumShopOverlay& open(const json& items) {
        server().setReply(kItems, payload({{"items", items}}));
        runShopEvent("premiumshop");
        premiumShopManager->show();
        // An ASSERT cannot be used here because the function returns a value. If the shop does not
        // open, the reference cast below throws unless the current overlay is the shop.
        EXPECT_TRUE(engine::runtime().runUntil([this] { return opened(); }, 5000));
        return dynamic_cast<PremiumShopOverlay&>(*uiManager->getCurrentOverlay());
    }
    // Goes 20 ms past the length of a turn, so the card has settled on its new side when a test
    // reads it.
    static void turn() { engine::runtime().advance(ShopItem::kTurnMs + 20); }
};

// The grid fills downwards first: cards 0 and 1 share a column, with 0 above. Card 10 therefore
// lands in column 10 / 2 = 5 in the top row, five card widths to the right of card 0.
TEST_F(TrophyShopScreenTest, ElevenItemsFillSixColumnsInTwoRows) {
    json items = json::array();
    for (int i = 1; i <= 11; ++i) items.push_back(item(i, 10));
    auto& shop = open(items);
    ASSERT_EQ(shop.cards().size(), 11u);
    const double w = shop.cards()[0]->getWidth();
    EXPECT_DOUBLE_EQ(shop.cards()[1]->getTargetX(), shop.cards()[0]->getTargetX());
    EXPECT_LT(shop.cards()[0]->getTargetY(), shop.cards()[1]->getTargetY());
    EXPECT_DOUBLE_EQ(shop.cards()[10]->getTargetX() - shop.cards()[0]->getTargetX(), 5 * w);
    EXPECT_DOUBLE_EQ(shop.cards()[10]->getTargetY(), shop.cards()[0]->getTargetY());  // the top row
    EXPECT_EQ(shop.walletText()->text(), kit::Utils::formatNumber(1500));
    EXPECT_FALSE(shop.refreshText()) << "no selection end";
}

// Ten thousand items: the grid makes the columns near its frame only, the
// cards made at opening fly in and the list glides back, and its end shows
// the last item under the one before it.
TEST_F(TrophyShopScreenTest, TenThousandItemsMakeOnlyTheColumnsNearTheFrame) {
    json items = json::array();
    for (int i = 1; i <= 10000; ++i) items.push_back(item(i, 10));
    auto& shop = open(items);
    const auto& cards = shop.cards();
    ASSERT_EQ(cards.size(), 10000u);
    // The list of cards has a place for each item, and a place stays null until its card is made.
    // Its size is therefore always 10000 here and only the non-null entries tell how much was
    // built.
    const auto made = [&cards] { return std::count_if(cards.begin(), cards.end(), [](const auto& c) { return c != nullptr; }); };
    ASSERT_TRUE(cards.front());
    // One card's object count serves as the measure, so the limit on the whole list below follows
    // the card's make-up instead of being a fixed figure.
    const std::size_t perCard = objectcount::under(*cards.front()->getView());
    const auto& scroll = shop.scroll();
    EXPECT_LT(made(), 40);
    EXPECT_LT(objectcount::under(*scroll), 40 * perCard);
    engine::runtime().advance(2100);
    EXPECT_DOUBLE_EQ(scroll->contentPosition().x, 1) << "every card made has arrived";

    // Scroll positions to the right are negative: with a frame of 1000 and content of 5000, the
    // right end is at 1000 - 5000 = -4000.
    scroll->scrollToPosition({.x = scroll->width() - scroll->scrollWidth(), .timeMs = 0});
    engine::runtime().advance(20);
    // The first card is released once its column is far from the frame, so the number of cards
    // stays under the limit after scrolling too.
    EXPECT_FALSE(cards.front());
    ASSERT_TRUE(cards.back());
    EXPECT_LT(made(), 40);
    EXPECT_LT(objectcount::under(*scroll), 40 * perCard);
    EXPECT_DOUBLE_EQ(cards.back()->getView()->x(), cards.back()->getTargetX()) << "a card made later stands in its cell";
    // Indexes 9998 and 9999 both fall in column 4999, so they share an x and the last card stands
    // one card height lower.
    ASSERT_TRUE(cards[9998]);
    EXPECT_DOUBLE_EQ(cards.back()->getTargetX(), cards[9998]->getTargetX());
    EXPECT_DOUBLE_EQ(cards.back()->getTargetY(), cards[9998]->getTargetY() + cards.back()->getHeight());
    // The last card must not reach beyond the scrollable content, or its right edge could not be
    // scrolled into view. Half a unit is allowed for rounding.
    EXPECT_LE(cards.back()->getView()->contentBounds().xMax, scroll->contentBounds().xMax + 0.5);
}

TEST_F(TrophyShopScreenTest, CardsFlyInThenTheListGlidesBackAndTheyShine) {
    auto& shop = open(json::array({item(1, 10), item(2, 10, {{"maximum", 2}}), item(3, 10)}));
    ASSERT_EQ(shop.cards().size(), 3u);
    for (const auto& card : shop.cards()) {
        // No time has been advanced since the opening, so each card is still at its starting
        // point: small, transparent and away from its cell.
        EXPECT_DOUBLE_EQ(card->getView()->x(), PremiumShopOverlay::arrivalX());
        EXPECT_DOUBLE_EQ(card->getView()->y(), PremiumShopOverlay::arrivalY());
        EXPECT_DOUBLE_EQ(card->getView()->xScale(), 0.2);
        EXPECT_DOUBLE_EQ(card->getView()->alpha(), 0);
    }
    // Moves the list while the cards are still flying. It must stay there at 1000 ms and return
    // only when the last card is in, which takes 300 + 1500 + 100 = 1900 ms at the most.
    shop.scroll()->scrollToPosition({.x = -300, .timeMs = 0});
    engine::runtime().advance(1000);
    EXPECT_DOUBLE_EQ(shop.scroll()->contentPosition().x, -300) << "not before every card has arrived";
    engine::runtime().advance(1000);  // the slowest arrival: 300 ms late, 1500 ms long, 100 ms more sideways
    for (const auto& card : shop.cards()) {
        EXPECT_DOUBLE_EQ(card->getView()->x(), card->getTargetX());
        EXPECT_DOUBLE_EQ(card->getView()->y(), card->getTargetY());
        EXPECT_DOUBLE_EQ(card->getView()->xScale(), 1);
        EXPECT_DOUBLE_EQ(card->getView()->alpha(), 1);
    }
    EXPECT_DOUBLE_EQ(shop.scroll()->contentPosition().x, 1) << "back at the left end";
}

TEST_F(TrophyShopScreenTest, CardStatesAndTaps) {
    // The five items cover the states against a wallet of 1500: partly bought, exactly affordable,
    // one trophy too dear, bought out, and a mystery box.
    auto& shop = open(json::array({item(1, 500, {{"maximum", 3}, {"bought", 1}, {"description", "Chips"}}),
                                   item(2, 1500), item(3, 1501), item(4, 10, {{"maximum", 2}, {"bought", 2}, {"description", "Gone"}}),
                                   item(5, 10, {{"image", "mystery-box/mystery-box"}, {"bought", 0}})}));
    ASSERT_EQ(shop.cards().size(), 5u);
    auto& limited = *shop.cards()[0];
    EXPECT_TRUE(limited.shopItemBadgeShown());
    // The badge shows what is left to buy: a maximum of 3 less 1 bought gives "2x". The bought-out
    // card has 2 of 2 and shows neither badge nor price.
    EXPECT_EQ(limited.shopItemBadgeText(), "2x");
    EXPECT_TRUE(shop.cards()[1]->isBuyable()) << "a prize equal to the wallet";
    EXPECT_FALSE(shop.cards()[1]->lockShown());
    EXPECT_FALSE(shop.cards()[2]->isBuyable());
    EXPECT_TRUE(shop.cards()[2]->lockShown());
    auto& claimed = *shop.cards()[3];
    EXPECT_TRUE(claimed.claimedShown());
    EXPECT_FALSE(claimed.shopItemBadgeShown());
    EXPECT_FALSE(claimed.priceShown());
    // The item was sent with a chips reward. The mystery-box image makes the card present its
    // first reward as "mystery" instead.
    EXPECT_EQ(shop.cards()[4]->item()["rewards"][0]["type"], "mystery");
    // This item has no description, so there is nothing for an info side to show.
    EXPECT_FALSE(shop.cards()[1]->infoButtonShown());

    struct Tap {
        ShopItem* card;
        void (ShopItem::*press)();
        ShopItem::Side after;
    };
    // The order matters, as each tap starts from the side the last one left. The limited card goes
    // from front to buy, back to front, to info, and back to front by a press.
    const Tap taps[] = {
        {&limited, &ShopItem::onPress, ShopItem::Side::Buy},    {&limited, &ShopItem::onCancel, ShopItem::Side::Front},
        {&limited, &ShopItem::onInfo, ShopItem::Side::Info},    {&limited, &ShopItem::onPress, ShopItem::Side::Front},
        {&claimed, &ShopItem::onPress, ShopItem::Side::Front},  {&claimed, &ShopItem::onInfo, ShopItem::Side::Info},
        {&*shop.cards()[2], &ShopItem::onPress, ShopItem::Side::Front},
        {&*shop.cards()[1], &ShopItem::onInfo, ShopItem::Side::Front},
    };
    for (std::size_t i = 0; i < std::size(taps); ++i) {
        (taps[i].card->*taps[i].press)();
        // Each turn is finished before the next tap, so no tap falls into a running animation.
        turn();
        EXPECT_EQ(taps[i].card->side(), taps[i].after) << "tap " << i;
    }
}

TEST_F(TrophyShopScreenTest, ABookingRenewsTheCardAndAFailureTurnsItBack) {
    auto& shop = open(json::array({item(1, 500, {{"maximum", 3}, {"bought", 1}}), item(2, 100)}));
    server().setReply(kBook, payload({{"boughtItem", item(1, 500, {{"maximum", 3}, {"bought", 2}})},
                                      {"wallet", {{"amount", 1000}}}}));
    // A shared pointer is kept to the old card, so that the comparison further down can tell a
    // renewed card from the same one updated in place.
    auto first = shop.cards()[0];
    first->onPress();
    turn();
    first->onConfirm();
    first->onConfirm();  // a second tap books nothing more
    // The card blocks from the confirmation until the answer, which is why the second confirmation
    // is dropped. The single booking counted further down proves it.
    EXPECT_TRUE(first->isBlocked());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return premiumShopManager->getWallet() == 1000; }, 5000));
    engine::runtime().advance(2100);  // the card flies off and is renewed
    ASSERT_NE(shop.cards()[0], first);
    // The reply raises bought to 2 of 3, so one is left and the new card says "1x".
    EXPECT_EQ(shop.cards()[0]->shopItemBadgeText(), "1x");
    EXPECT_EQ(shop.walletText()->text(), kit::Utils::formatNumber(1000)) << "the spent trophies leave the figure";
    EXPECT_EQ(sent(kBook), 1u);

    // A successful answer without a wallet counts as a failed booking. The card has to be
    // unblocked and turned back, or the player could not try again.
    server().setReply(kBook, payload(json::object()));
    auto second = shop.cards()[1];
    second->onPress();
    turn();
    second->onConfirm();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !second->isBlocked(); }, 5000));
    turn();
    EXPECT_EQ(second->side(), ShopItem::Side::Front);
    second->onPress();  // presses are taken again
    turn();
    EXPECT_EQ(second->side(), ShopItem::Side::Buy);
}

// Trophies are spent: a booking answered by a gateway time-out is not posted
// again; the player hears that the outcome is not known yet, and the wallet
// and the items come again as the server holds them.
TEST_F(TrophyShopScreenTest, ABookingAnsweredByAGatewayTimeOutIsSentOnceAndTheWalletReloads) {
    auto& shop = open(json::array({item(1, 500), item(2, 100)}));
    // The server answers with HTTP 504 and no body, so the app cannot tell whether the booking
    // went through.
    server().setReply(kBook, {{"@replies", json::array({{{"http", 504}, {"empty", true}}})}});
    // The opening has already loaded both once, so the reload is recognised by the counts growing
    // beyond these.
    const auto wallets = sent(kWallet);
    const auto items = sent(kItems);
    auto card = shop.cards()[0];
    card->onPress();
    turn();
    card->onConfirm();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !card->isBlocked(); }, 5000));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return sent(kWallet) > wallets && sent(kItems) > items; }, 5000));
    // Gives a repeated booking time to be sent before the count is checked; a second post could
    // spend the trophies twice.
    engine::runtime().advance(3000);
    EXPECT_EQ(sent(kBook), 1u);
    const auto shown = engine::platform::alerts().shown();
    ASSERT_FALSE(shown.empty());
    // The title is compared as its text key between bars, not as a translated sentence.
    EXPECT_EQ(shown.back().title, "|connection.outcome_unknown_title|");
}

TEST_F(TrophyShopScreenTest, ClosingTheShopDuringABookingStillBooksTheWallet) {
    enum class Close { Hide, AnotherOverlay };
    for (Close close : {Close::Hide, Close::AnotherOverlay}) {
        SCOPED_TRACE(static_cast<int>(close));
        // The second round needs a manager without the first round's wallet and items, so that the
        // shop loads them again.
        premiumShopManager->reset();
        // The first round's opening is still in the log, and opened would report the shop as open
        // before it was.
        events.clear();
        open(json::array({item(1, 500), item(2, 100)}));
        // The answer is held back by 300, so the shop is closed or another overlay requested while
        // the booking is still under way.
        reply(kBook, delayed(payload({{"boughtItem", item(1, 500, {{"bought", 1}})}, {"wallet", {{"amount", 1000}}}}),
                             300));
        {
            auto& shop = dynamic_cast<PremiumShopOverlay&>(*uiManager->getCurrentOverlay());
            // Held weakly on purpose: a shared pointer in the test would keep the card alive, and
            // the check that a closed shop lets go of its cards could never pass.
            std::weak_ptr<ShopItem> card = shop.cards()[0];
            card.lock()->onPress();
            turn();
            card.lock()->onConfirm();
            if (close == Close::Hide) {
                uiManager->hideOverlay();
                engine::runtime().advance(600);  // the closing, without the answer (loopback waits)
                EXPECT_TRUE(card.expired()) << "the closed shop keeps no card";
            } else {
                // The booking is a spend: another screen waits in the queue
                // and the shop stays to show the answer.
                EXPECT_EQ(uiManager->showOverlay(kPrizeOverlay, {}, {}, {.ignoreBlock = true}), OverlayResult::Queued);
                EXPECT_FALSE(card.expired());
            }
        }
        // The booking belongs to the manager, not to the card, so the wallet must arrive in both
        // rounds, even where the card no longer exists.
        ASSERT_TRUE(engine::runtime().runUntil([] { return premiumShopManager->getWallet() == 1000; }, 5000));
        engine::runtime().advance(2500);  // what a live card would play
        EXPECT_EQ(premiumShopManager->getItem("1")["bought"], 1);
        // Leaves neither a shown nor a waiting overlay behind, so the next round starts from an
        // empty queue.
        uiManager->hideOverlay();
        uiManager->deleteFromQueue(kPrizeOverlay);
    }
}

TEST_F(TrophyShopScreenTest, TheRefreshLineCountsDownAndStopsAtZero) {
    const double now = static_cast<double>(dataManager->getServerTime());
    // The selection ends two seconds from now, given in milliseconds as the server does.
    server().setReply(kItems, payload({{"items", json::array({item(1, 10)})}, {"compositionEnd", (now + 2) * 1000}}));
    runShopEvent("premiumshop");
    premiumShopManager->show();
    ASSERT_TRUE(engine::runtime().runUntil([this] { return opened(); }, 5000));
    auto& shop = dynamic_cast<PremiumShopOverlay&>(*uiManager->getCurrentOverlay());
    ASSERT_TRUE(shop.refreshText());
    // Goes well past the two seconds. A countdown that ran on would reach about minus three and
    // show a minus sign, which is what the search below looks for.
    engine::runtime().advance(5000);
    EXPECT_EQ(shop.refreshText()->text().find('-'), std::string::npos) << shop.refreshText()->text();
}

}  // namespace
