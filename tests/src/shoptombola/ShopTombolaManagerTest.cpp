/*
 * Drives the shop tombola's manager from the outside and checks what it stores, asks for and
 * opens. Event lists supply the figures and the theme, answers to the user request supply tickets
 * and winner, and pushes enter through the socket's dispatch. The manager reads an event only once
 * it has data, so a test that lists the event first sees its figures after load(). Results are
 * read from three records: the calls in heard, the screens in RecordingOverlay::opened and the
 * requests counted at the test server. Time is moved by hand, so a test must advance the clock or
 * wait for an answer before it looks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/files/FileSystem.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "src/socket/SocketIOClass.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TimeKit.h"

namespace {

using nlohmann::json;

constexpr const char* kUserInit = "briefcase/userInit";
constexpr const char* kClaim = "briefcase/claimPrize";
// The server time of the tests. Tickets are created at this second and the event window is built
// around it.
constexpr std::int64_t kNow = 1700000000;

// The creation time is the same for all tickets built here, so a ticket can be compared as a
// whole, down to its dumped text.
json lot(const std::string& number) { return {{"lot", number}, {"created", kNow}}; }
json lots(std::initializer_list<const char*> numbers) {
    json list = json::array();
    for (const char* n : numbers) list.push_back(lot(n));
    return list;
}
// The event runs from 100 seconds before the server time to 100 after it. Called without output,
// it leaves the tombola's figures and theme at their defaults.
json tombolaEvent(json output = json::object()) {
    return {{"slug", "tombola"}, {"event_type", "BRIEFCASE"}, {"start", kNow - 100}, {"end", kNow + 100},
            {"outputData", std::move(output)}};
}
json push(const char* type, json payload) {
    return {{"target", "user"}, {"type", type}, {"payload", std::move(payload)}};
}

// A tombola screen that keeps what it was opened with.
class RecordingOverlay : public BaseOverlay {
public:
    // Static because the overlay manager creates the screens through a factory and the tests hold
    // no pointer to them. It outlives a single test, so SetUp() has to clear it.
    static inline std::vector<std::string> opened;
    explicit RecordingOverlay(std::string name) : name_(std::move(name)) {}
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        // Name and data become one line, for instance the overlay's name followed by " {}" when it
        // was opened without data. One string comparison then checks both.
        opened.push_back(name_ + " " + params.data().dump());
        present();
    }

private:
    std::string name_;
};

class ShopTombolaManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dataManager->setServerTime(kNow);
        // The player's id is held as text, while the winner in an answer may come as the number 42
        // or the text "42".
        dataManager->setUserField("userId", "42");
        // Dates are formatted in the device zone, so it is pinned here. The test that switches to
        // Berlin cannot affect the next one this way.
        engine::setTimeZone("UTC");
        RecordingOverlay::opened.clear();
        for (const char* name : {ShopTombolaManager::kMyTicketsOverlay, ShopTombolaManager::kInfoOverlay,
                                 ShopTombolaManager::kNewTicketOverlay}) {
            // Recording screens take the places of the three real ones, under the names the
            // manager opens them by.
            uiManager->overlays().add(name, [name] { return std::make_shared<RecordingOverlay>(name); });
        }
        // The listener writes into the same list as the callbacks of bookPrize(), with the prefix
        // "told " to tell them apart. A reset of the manager removes it again.
        shopTombolaManager->addListenerCallback("test", [this](const json& e) {
            heard.push_back("told " + e.value("eventType", ""));
        });
    }

    // The tombola's pack unpacked, as its loader would leave it.
    static void holdPack(const std::string& pack) {
        // A pack counts as held when three things agree: its entry in the asset configuration, its
        // list of files and the listed file on disk. With them in place an overlay can open
        // without a download.
        dataManager->setAssetConfigValue("assetfeature" + pack,
                                         {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, {pack + "/intro/bg.png"});
        // ASSERT works here because the function returns void. It leaves only this helper, so the
        // test itself runs on after a failure.
        ASSERT_TRUE(engine::files().write(pack + "/intro/bg.png", "png", engine::BaseDir::Temporary));
    }
    // The tickets loaded through the manager's own request.
    bool load(const json& answer) {
        reply(kUserInit, answer);
        // Counted before the request goes out, so that the wait is for this answer and not for an
        // earlier one. True means that an answer came, not that the manager accepted it.
        const auto before = answersOf(kUserInit);
        shopTombolaManager->refreshData();
        return waitForAnswersOf(kUserInit, before + 1);
    }
    static void list(const json& events) { eventManager->refreshFromServer(events); }
    static std::size_t requestsOf(const std::string& path) { return server().requests(path).size(); }
    // Feeds a message in as if it had arrived on the socket, so a push needs no connection.
    static void dispatch(const json& message) { casinoSocket->dispatch(SocketIOEventType::Message, message); }
    // Reads the teasers from the event manager rather than from the tombola, which shows that they
    // reached the game list.
    static json gameListEvents() {
        json slugs = json::array();
        for (const auto& teaser : eventManager->getGameListTeaserList()) slugs.push_back(teaser->value("slug", ""));
        return slugs;
    }

    std::vector<std::string> heard;  // the listener's and callbacks' calls
};

TEST_F(ShopTombolaManagerTest, WithoutDataEveryAnswerIsItsDefaultAndNoTeaserIsGiven) {
    auto& m = *shopTombolaManager;
    EXPECT_FALSE(m.hasData());
    EXPECT_FALSE(m.isTombolaDone());
    EXPECT_EQ(m.getLotAmount(), 0);
    EXPECT_EQ(m.getAmount(), 0);
    EXPECT_FALSE(m.getLotByIndex(1));
    EXPECT_EQ(m.getWinnerLotNumber(), "");
    EXPECT_FALSE(m.isPrizeBooked());
    // Without a winner the player counts as not having won, although the draw is not done either.
    EXPECT_TRUE(m.isUserLooser());
    EXPECT_TRUE(m.isFeatureEnabled());
    EXPECT_EQ(m.getLotAmountByShopId("201"), 0);
    EXPECT_EQ(m.getTheme(), "10000");
    EXPECT_EQ(m.getAssetTheme(), "shoptombola10000/");
    EXPECT_EQ(m.getMinPurchase(), "9.99");
    EXPECT_EQ(m.getWinAmountReadable(), kit::Utils::formatNumber(10000));
    EXPECT_EQ(m.getRaffleDate(), kit::Utils::timeToDateReadable(1546387200).readable);
    // The default start is midnight UTC on 18 December 2018, fifteen days before the default draw.
    // The expected 00:00 depends on the zone set in SetUp().
    EXPECT_EQ(m.getEventStart(), kit::Utils::timeToDateReadable(1545091200).readable + " 00:00");
    EXPECT_EQ(m.getEventTeaserConfig(), json::array());
    EXPECT_FALSE(m.teaserChanged()) << "the first call stays in the state -1";
    // The event is not read without data.
    list(json::array({tombolaEvent({{"assetTheme", "20000"}})}));
    EXPECT_EQ(m.getTheme(), "10000");
    // A push without data keeps nothing and opens nothing.
    m.updateLots(lots({"a1"}));
    EXPECT_EQ(m.getLotAmount(), 0);
    // Without data the claim is refused at once: the callback gets false before the call returns,
    // and no request leaves.
    m.bookPrize("a@b.c", "1", [this](bool ok) { heard.push_back(ok ? "claimed" : "not claimed"); });
    EXPECT_EQ(heard, std::vector<std::string>{"not claimed"});
    EXPECT_EQ(requestsOf(kClaim), 0u);
}

TEST_F(ShopTombolaManagerTest, ATicketCodeNoScreenCanShowIsLeftOut) {
    const std::string digits(400, '0');
    const std::string tooLong(200, 'x');
    struct Case {
        json lot;
        // The text that both the winner's number and the ticket give back. A code that cannot be
        // shown becomes empty, but its ticket still has a place in the list.
        const char* shown;
    } cases[] = {{"bz81xe", "bz81xe"}, {123456, "123456"}, {digits, ""}, {tooLong, ""}, {1e300, ""}, {"1e5", ""}};
    for (const auto& c : cases) {
        // The trace is cut to 20 characters, as one of the codes has 400 digits.
        SCOPED_TRACE(c.lot.dump().substr(0, 20));
        ASSERT_TRUE(load({{"status", 200}, {"lots", json::array({{{"lot", c.lot}, {"created", kNow}}})},
                          {"winner", {{"userId", 7}, {"lot", c.lot}}}}));
        EXPECT_EQ(shopTombolaManager->getWinnerLotNumber(), c.shown);
        EXPECT_EQ(shopTombolaManager->getLotByIndex(1)->lot, c.shown);
    }
    // A pushed ticket of such a code is no new ticket.
    dispatch(push("briefcase", {{"lots", lots({digits.c_str(), tooLong.c_str()})}}));
    engine::runtime().advance(100);
    // The one ticket is from the last case of the loop; both pushed codes were dropped, so no
    // screen opened for them.
    EXPECT_EQ(shopTombolaManager->getLotAmount(), 1);
    EXPECT_TRUE(RecordingOverlay::opened.empty());
}

TEST_F(ShopTombolaManagerTest, ThreeTicketsGiveTheBeforeDrawEventWithTheEventsFigures) {
    // The types are mixed on purpose. The number 20000 becomes the text "20000", the text "25000"
    // becomes a number, and "soon" cannot be read as a date, so the default stays. The list comes
    // before the tickets, so these values are taken over when the answer arrives.
    list(json::array({tombolaEvent({{"assetTheme", 20000}, {"winAmount", "25000"}, {"raffleDate", "soon"},
                                    {"minPurchase", 4.99}})}));
    ASSERT_TRUE(load({{"status", 200}, {"lots", lots({"tq4k7m", "bz81xe", "p03hva"})}}));
    auto& m = *shopTombolaManager;
    EXPECT_EQ(heard, std::vector<std::string>{"told EVENT_REFRESH_DATA"});
    EXPECT_EQ(m.getLotAmount(), 3);
    // Tickets are counted from 1: index 3 is the last of three, while 0 and 4 give nothing.
    EXPECT_EQ(m.getLotByIndex(3)->lot, "p03hva");
    EXPECT_EQ(m.getLotByIndex(1)->created, kNow);
    EXPECT_FALSE(m.getLotByIndex(4));
    EXPECT_FALSE(m.getLotByIndex(0));
    EXPECT_FALSE(m.isTombolaDone());
    EXPECT_EQ(m.getTheme(), "20000");
    EXPECT_EQ(m.figures().winAmount, 25000);
    EXPECT_EQ(m.figures().raffleDate, 1546387200) << "a date that is no number keeps the old one";
    EXPECT_EQ(m.getMinPurchase(), "4.99");
    EXPECT_EQ(m.figures().startEvent, kNow - 100);
    // The rebuild after the answer took the before-draw event.
    EXPECT_EQ(gameListEvents(), json::array({"shoptombola20000-event"}));
    // The states seen in these tests are -1 for no teaser, 1 before the draw and 2 after it.
    EXPECT_EQ(m.teaserState(), 1);
    // The question compares with the state at the last time it was asked and then remembers the
    // new one. Here it goes from -1 to 1, which is a change; asked again further down, it answers
    // false.
    EXPECT_TRUE(m.teaserChanged());
    // The teaser's end is counted from the server time and does not follow the event's own end,
    // which is only 100 seconds away.
    const json expected = {{"slug", "shoptombola-event-auto-teaser"},
                           {"order", 999},
                           {"end", kNow + 999999999},
                           {"mobileTeasers",
                            {{"gamelistteaser",
                              {{"slug", "shoptombola20000-event"},
                               {"theme", "shoptombola20000-event"},
                               {"source", "shop-tombola"},
                               {"multilanguage", true},
                               {"action", "show-shoptombola"}}}}}};
    EXPECT_EQ(m.getEventTeaserConfig(), json::array({expected}));
    EXPECT_FALSE(m.teaserChanged()) << "the same state again";
}

TEST_F(ShopTombolaManagerTest, TheShopsItemsSayHowManyTicketsEachEarns) {
    const auto shop = [this](json others) {
        server().setReply("shop/initData", {{"status", 200}, {"chips", json::array({{{"id", 101}}})}, {"others", others}});
        shopManager->refreshShopData();
        // The count is read after the request has been sent. This holds because the answer arrives
        // during the wait and not inside refreshShopData().
        return waitForAnswersOf("shop/initData", answersOf("shop/initData") + 1);
    };
    // Ids and counts come as numbers or as text, and both forms must be found: 201 earns 4, "202"
    // earns 2. "many" is no number and counts as 0.
    ASSERT_TRUE(shop(json::array({{{"id", 201}, {"tombola_tickets", 4}}, {{"id", "202"}, {"tombola_tickets", "2"}},
                                  {{"id", 203}, {"tombola_tickets", "many"}}})));
    list(json::array({tombolaEvent()}));
    ASSERT_TRUE(load({{"status", 200}, {"lots", lots({"tq4k7m"})}}));
    auto& m = *shopTombolaManager;
    EXPECT_EQ(m.getLotAmountByShopId("201"), 4);
    EXPECT_EQ(m.getLotAmountByShopId("202"), 2);
    EXPECT_EQ(m.getLotAmountByShopId("203"), 0) << "a count that is no number earns none";
    // Item 101 is in the shop too, but carries no ticket count.
    EXPECT_EQ(m.getLotAmountByShopId("101"), 0);
    ASSERT_TRUE(shop(json::array({{{"id", 202}, {"tombola_tickets", 1}}})));
    // The manager keeps its own table of the tickets per item, so the new shop data shows once
    // initConfig() has run. Item 201 is missing from it and falls back to 0; 202 changes from 2 to
    // 1.
    m.initConfig();
    EXPECT_EQ(m.getLotAmountByShopId("201"), 0) << "a refill replaces the table";
    EXPECT_EQ(m.getLotAmountByShopId("202"), 1);
}

TEST_F(ShopTombolaManagerTest, FiguresBeyondTheirRangeKeepTheirDefaults) {
    // Too large, negative, and too large as text. A value out of range is dropped on its own and
    // the figure stays at its default, while the event and the tickets are still taken.
    for (const json& bad : {json(1e300), json(-1), json("1e300")}) {
        list(json::array({tombolaEvent({{"winAmount", bad}, {"raffleDate", bad}})}));
        ASSERT_TRUE(load({{"status", 200}, {"lots", lots({"tq4k7m"})}}));
        EXPECT_EQ(shopTombolaManager->figures().winAmount, 10000) << bad;
        EXPECT_EQ(shopTombolaManager->figures().raffleDate, 1546387200) << bad;
    }
}

TEST_F(ShopTombolaManagerTest, AfterTheDrawTheWinnerAndEveryOtherPlayerGetTheirOwnTeaser) {
    list(json::array({tombolaEvent()}));
    struct Case {
        json userId;
        const char* name;
        bool looser;
    } cases[] = {{42, "shoptombola10000-winneryou", false},
                 {"42", "shoptombola10000-winneryou", false},
                 {7, "shoptombola10000-winner", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId.dump());
        ASSERT_TRUE(load({{"status", 200}, {"lots", lots({"a1"})}, {"winner", {{"userId", c.userId}, {"lot", "a1"}}}}));
        auto& m = *shopTombolaManager;
        EXPECT_TRUE(m.isTombolaDone());
        EXPECT_EQ(m.isUserLooser(), c.looser);
        EXPECT_EQ(m.getWinnerLotNumber(), "a1");
        EXPECT_FALSE(m.isPrizeBooked());
        const json events = m.getEventTeaserConfig();
        ASSERT_EQ(events.size(), 1u);
        // The slug is the fixed part with the teaser's name appended directly, for example
        // "shoptombola-event-done-teasershoptombola10000-winner". It differs between winner and
        // others, as the name does.
        EXPECT_EQ(events[0]["slug"], std::string("shoptombola-event-done-teaser") + c.name);
        EXPECT_EQ(events[0]["order"], 888);
        const json& teaser = events[0]["mobileTeasers"]["gamelistteaser"];
        // Compared as a whole, so an extra key fails too. Unlike the teaser before the draw, this
        // one has no "source".
        EXPECT_EQ(teaser, json({{"slug", c.name}, {"theme", c.name}, {"multilanguage", true},
                                {"action", "show-shoptombola"}}));
        EXPECT_EQ(m.teaserState(), 2);
    }
    // The draw's push loads the tickets again.
    const auto before = requestsOf(kUserInit);
    // The push carries no winner. The manager learns the result by asking the server again, which
    // is why a new request is the sign to wait for.
    dispatch(push("briefcase-winner", json::object()));
    EXPECT_TRUE(waitForRequests(kUserInit, before + 1));
}

TEST_F(ShopTombolaManagerTest, TheTeaserSwitchFollowsTheEventAndComesBackWithIt) {
    auto& m = *shopTombolaManager;
    struct Case {
        const char* name;
        json events;
        bool given;
    } cases[] = {
        {"switched off", json::array({tombolaEvent({{"showLobbyTeaser", false}})}), false},
        {"not exactly true", json::array({tombolaEvent({{"showLobbyTeaser", "yes"}})}), false},
        {"switched on", json::array({tombolaEvent({{"showLobbyTeaser", true}})}), true},
        {"the event gone", json::array(), false},
        {"back without the switch", json::array({tombolaEvent()}), true},
    };
    // Data comes first, so that each list below is read as soon as it arrives. There are no
    // tickets, and the teaser does not need them.
    ASSERT_TRUE(load({{"status", 200}}));
    EXPECT_EQ(m.getLotAmount(), 0) << "a reply without lots has no tickets";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.events);
        EXPECT_EQ(m.getEventTeaserConfig().size(), c.given ? 1u : 0u);
        EXPECT_EQ(m.teaserState(), c.given ? 1 : -1);
    }
    // Neither after the draw.
    list(json::array({tombolaEvent({{"showLobbyTeaser", false}})}));
    // The switch counts for the winner's teaser as well: the draw is done, yet the configuration
    // is empty.
    ASSERT_TRUE(load({{"status", 200}, {"winner", {{"userId", 7}}}}));
    EXPECT_EQ(m.getEventTeaserConfig(), json::array());
}

TEST_F(ShopTombolaManagerTest, PushedTicketsAreAddedOnceAndShownOnceThePackIsThere) {
    // The pack is held from the start, so a new-ticket screen is not kept back by a download.
    holdPack("shoptombola10000");
    list(json::array({tombolaEvent()}));
    dispatch(push("briefcase", {{"lots", lots({"early"})}}));
    ASSERT_TRUE(load({{"status", 200}, {"lots", lots({"a1", "b2"})}}));
    auto& m = *shopTombolaManager;
    EXPECT_EQ(m.getLotAmount(), 2) << "the push before the data was dropped";
    // load() has made the listener write a line; clearing it lets the check below speak for the
    // pushes alone.
    heard.clear();

    dispatch(push("briefcase", {{"lots", lots({"a1", "b2"})}}));
    engine::runtime().advance(100);
    EXPECT_TRUE(RecordingOverlay::opened.empty()) << "all known";
    // A number that differs only in case is another ticket.
    dispatch(push("briefcase", {{"lots", json::array({lot("c3"), lot("c3"), lot("A1"), {{"created", 1}}, 5})}}));
    engine::runtime().advance(100);
    // Two tickets were held and two are added. Of the five pushed entries the second c3 is a
    // repeat, one has no code and one is the number 5, which leaves c3 and A1.
    EXPECT_EQ(m.getLotAmount(), 4);
    EXPECT_EQ(m.getLotByIndex(3)->lot, "c3");
    EXPECT_EQ(m.getLotByIndex(4)->lot, "A1");
    // One screen opens for the whole push, and it gets the new tickets only, in the order they
    // came.
    EXPECT_EQ(RecordingOverlay::opened,
              std::vector<std::string>{std::string(ShopTombolaManager::kNewTicketOverlay) + " " +
                                       json::array({lot("c3"), lot("A1")}).dump()});
    EXPECT_TRUE(heard.empty()) << "no listener hears of pushed tickets";

    // Over an open screen the new-ticket overlay waits in the queue.
    uiManager->hideOverlay();
    RecordingOverlay::opened.clear();
    reply(kUserInit, {{"status", 200}, {"lots", lots({"a1"})}});
    m.showMyTicketsOverlay();
    // My tickets opens after its request is answered, so the clock runs until the screen is
    // recorded, for at most 5000 ms.
    ASSERT_TRUE(engine::runtime().runUntil([] { return !RecordingOverlay::opened.empty(); }, 5000));
    dispatch(push("briefcase", {{"lots", lots({"d4"})}}));
    engine::runtime().advance(100);
    // The single entry is My tickets. The screen for d4 was not created yet; its name waits in the
    // queue.
    EXPECT_EQ(RecordingOverlay::opened.size(), 1u);
    EXPECT_EQ(uiManager->queuedOverlayNames(), std::vector<std::string>{ShopTombolaManager::kNewTicketOverlay})
        << ::testing::PrintToString(RecordingOverlay::opened);
}

TEST_F(ShopTombolaManagerTest, MyTicketsAskOnceAtATimeAndAFailureOpensNothingButAllowsAnotherTap) {
    holdPack("shoptombola10000");
    auto& m = *shopTombolaManager;
    // The answer is held back for 200 ms, so the second tap falls into the time when the first
    // request is still open.
    reply(kUserInit, delayed({{"status", 200}, {"lots", lots({"a1"})}}, 200));
    m.showMyTicketsOverlay();
    m.showMyTicketsOverlay();
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 1));
    // Extra time after the answer, in which a second request or a second screen would show up.
    engine::runtime().advance(100);
    EXPECT_EQ(requestsOf(kUserInit), 1u);
    EXPECT_EQ(RecordingOverlay::opened, std::vector<std::string>{std::string(ShopTombolaManager::kMyTicketsOverlay) + " {}"});
    EXPECT_EQ(heard, std::vector<std::string>{"told EVENT_REFRESH_DATA"});
    EXPECT_FALSE(m.isRequestPending());
    uiManager->hideOverlay();

    // A failing answer keeps the tickets held, opens nothing and frees the tap.
    reply(kUserInit, {{"@replies", json::array({{{"http", 500}}})}});
    m.showMyTicketsOverlay();
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 2));
    engine::runtime().advance(100);
    // The pending mark has to fall after a failure too. If it stayed, later taps would be taken
    // for repeats and My tickets could not be opened again.
    EXPECT_FALSE(m.isRequestPending());
    EXPECT_EQ(RecordingOverlay::opened.size(), 1u);
    EXPECT_EQ(m.getLotAmount(), 1);
    // The same for the data road: the last good tickets stay.
    m.refreshData();
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 3));
    EXPECT_EQ(m.getLotAmount(), 1);
    reply(kUserInit, {{"status", 200}, {"lots", lots({"a1", "b2"})}});
    m.showMyTicketsOverlay();
    // The fourth request proves that neither failure blocks the next try, and its two tickets
    // replace the one that was kept.
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 4));
    engine::runtime().advance(100);
    EXPECT_EQ(RecordingOverlay::opened.size(), 2u);
    EXPECT_EQ(m.getLotAmount(), 2);
}

// Every listed tombola event starts the manager: a list of thousands asks for
// the first tickets once, and a failed ask lets the next start ask again.
TEST_F(ShopTombolaManagerTest, ManyStartsBeforeTheFirstTicketsAskOnce) {
    auto& m = *shopTombolaManager;
    reply(kUserInit, {{"@replies", json::array({{{"http", 500}}})}});
    // All these calls come before the clock moves, so the first request is still open and the
    // others must join it.
    for (int i = 0; i < 1000; ++i) m.init();
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 1));
    EXPECT_EQ(requestsOf(kUserInit), 1u);
    reply(kUserInit, {{"status", 200}, {"lots", lots({"a1"})}});
    // The first ask failed and left no data, so a new one is allowed, again one for the whole
    // series.
    for (int i = 0; i < 1000; ++i) m.init();
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 2));
    // Now there is data, and init() asks nothing more. That makes two requests in all: the failed
    // one and the good one.
    m.init();
    engine::runtime().advance(100);
    EXPECT_EQ(requestsOf(kUserInit), 2u);
    EXPECT_EQ(m.getLotAmount(), 1);
}

TEST_F(ShopTombolaManagerTest, TheInfoReopensMyTicketsOnlyWhenAskedTo) {
    holdPack("shoptombola10000");
    auto& m = *shopTombolaManager;
    reply(kUserInit, {{"status", 200}});
    for (bool reopen : {false, true}) {
        SCOPED_TRACE(reopen);
        // Both rounds run on the same manager and server, so requests are counted from here and
        // not from zero.
        const auto before = requestsOf(kUserInit);
        m.showInfoOverlay(reopen);
        engine::runtime().advance(100);
        EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(ShopTombolaManager::kInfoOverlay));
        uiManager->hideOverlay();
        // My tickets comes back when the info is hidden, and it loads its tickets first. The
        // request is therefore awaited before the screen is looked for.
        if (reopen) {
            ASSERT_TRUE(waitForAnswersOf(kUserInit, before + 1)) << "my tickets load again";
            engine::runtime().advance(100);
            EXPECT_EQ(uiManager->getCurrentOverlayName(),
                      std::optional<std::string>(ShopTombolaManager::kMyTicketsOverlay));
            uiManager->hideOverlay();
        }
        engine::runtime().advance(100);
        // The last look comes after closing and a further 100 ms, so that a late request in the
        // round without reopening would be counted.
        EXPECT_EQ(requestsOf(kUserInit), before + (reopen ? 1 : 0));
    }
}

TEST_F(ShopTombolaManagerTest, AThemeThatCannotNameAPathOpensNothing) {
    // A pack for theme 10000 is held on purpose. If the path characters were merely stripped from
    // the theme, this pack would be found and a screen would open.
    holdPack("shoptombola10000");
    list(json::array({tombolaEvent({{"assetTheme", "../10000"}})}));
    ASSERT_TRUE(load({{"status", 200}}));
    auto& m = *shopTombolaManager;
    // The theme is refused as a whole and does not fall back to the default "10000", so the asset
    // path is empty as well.
    EXPECT_EQ(m.getTheme(), "");
    EXPECT_EQ(m.getAssetTheme(), "");
    m.showInfoOverlay();
    // Three ways that need the theme's files are tried: a screen, a pushed ticket and a sound.
    // None of them may lead to an overlay.
    m.updateLots(lots({"x1"}));
    m.playSound("bing");
    engine::runtime().advance(100);
    EXPECT_TRUE(RecordingOverlay::opened.empty());
    EXPECT_FALSE(uiManager->isAnyOverlayShown()) << "not even the pack's loader";
}

TEST_F(ShopTombolaManagerTest, APrizeIsBookedOnlyOnceTheServerTookTheClaim) {
    ASSERT_TRUE(load({{"status", 200}, {"winner", {{"userId", 42}, {"lot", "a1"}}}}));
    auto& m = *shopTombolaManager;
    struct Case {
        json rule;
        bool accepted;
    } cases[] = {{{{"@replies", json::array({{{"http", 500}}})}}, false}, {{{"status", 200}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        heard.clear();
        reply(kClaim, c.rule);
        const auto before = answersOf(kClaim);
        // Address and phone number reach the server as typed, blanks included, which the request
        // body confirms at the end.
        m.bookPrize(" a@b.c ", "0123 456", [this](bool ok) { heard.push_back(ok ? "claimed" : "not claimed"); });
        EXPECT_FALSE(m.isPrizeBooked()) << "not while the claim is on its way";
        ASSERT_TRUE(waitForAnswersOf(kClaim, before + 1));
        EXPECT_EQ(heard, std::vector<std::string>{c.accepted ? "claimed" : "not claimed"});
        // The booking follows the server's answer: after the 500 the prize stays open, after the
        // 200 it is booked.
        EXPECT_EQ(m.isPrizeBooked(), c.accepted);
    }
    const json body = bodyOf(kClaim, 1);
    EXPECT_EQ(body.value("email", ""), " a@b.c ");
    EXPECT_EQ(body.value("phone", ""), "0123 456");
}

TEST_F(ShopTombolaManagerTest, TheLogoutForgetsThePlayerAndAnAnswerAfterItStoresNothing) {
    holdPack("shoptombola10000");
    ASSERT_TRUE(load({{"status", 200}, {"lots", lots({"a1"})}, {"winner", {{"userId", 42}}}}));
    auto& m = *shopTombolaManager;
    heard.clear();
    // The delay keeps the answer on its way while the player logs out.
    reply(kUserInit, delayed({{"status", 200}, {"lots", lots({"a1", "b2"})}}, 300));
    m.showMyTicketsOverlay();
    // Waits until the server has the request. An earlier logout could stop it from being sent, and
    // then no late answer would be tested.
    ASSERT_TRUE(waitForRequests(kUserInit, 2));
    loginSession->end("logout");
    // The reset clears the tickets, the winner, the listener and the mark of the open request,
    // although that request is still unanswered.
    m.reset();
    EXPECT_FALSE(m.hasData());
    EXPECT_FALSE(m.isRequestPending()) << "the next player's tap is not blocked";
    EXPECT_FALSE(m.isTombolaDone());
    // The late answer really arrives and has to be dropped. Stored, its two tickets would belong
    // to the player who has left.
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 2));
    engine::runtime().advance(100);
    EXPECT_FALSE(m.hasData());
    EXPECT_TRUE(RecordingOverlay::opened.empty());
    EXPECT_TRUE(heard.empty()) << "the listeners went with the player";
    // The next init loads again.
    reply(kUserInit, {{"status", 200}});
    // A reset manager can be used again: without data init() sends the third request, and with
    // data the next init() sends none.
    m.init();
    ASSERT_TRUE(waitForAnswersOf(kUserInit, 3));
    EXPECT_TRUE(m.hasData());
    m.init();
    engine::runtime().advance(100);
    EXPECT_EQ(requestsOf(kUserInit), 3u) << "with data init asks nothing";
}

TEST_F(ShopTombolaManagerTest, TheDrawDaysAreCountedInTheDeviceZone) {
    // 1 March 2024, 23:30 UTC.
    const std::int64_t raffle = 1709335800;
    list(json::array({tombolaEvent({{"raffleDate", raffle}})}));
    ASSERT_TRUE(load({{"status", 200}}));
    auto& m = *shopTombolaManager;
    EXPECT_EQ(m.getFinalDay(), 1);
    // The argument counts days back from the draw, across the end of the month: 2024 is a leap
    // year, so one day before 1 March is the 29th and two days before is the 28th.
    EXPECT_EQ(m.getFinalDay(1), 29);
    EXPECT_EQ(m.getFinalDay(2), 28);
    EXPECT_EQ(m.getRaffleTime(), "23:30");
    // 20 hours earlier is 03:30 on the same UTC day, so the draw counts as today although it is
    // most of a day away.
    dataManager->setServerTime(raffle - 20 * 3600);
    EXPECT_TRUE(m.isRaffleToday());
    // In Berlin the draw falls on the 2nd, while the clock still reads the 1st.
    engine::setTimeZone("Europe/Berlin");
    // Berlin is one hour ahead: the draw is at 00:30 on the 2nd, the clock reads 04:30 on the 1st.
    // Calendar days are compared, not the hours between.
    EXPECT_FALSE(m.isRaffleToday());
    EXPECT_EQ(m.getFinalDay(), 2);
    EXPECT_EQ(m.getRaffleTime(), "00:30");
    // One hour after the draw it is 01:30 on the 2nd in Berlin, the day of the draw, so the answer
    // is still yes once the moment has passed.
    dataManager->setServerTime(raffle + 3600);
    EXPECT_TRUE(m.isRaffleToday());
}

}  // namespace
