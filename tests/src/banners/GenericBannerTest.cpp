// The generic banner against the test servers: pushes over the casino
// socket of the loopback server, pictures and texts from the content server.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/particleManager.h"
#include "src/view/ingamenotification/components/imageEffects.h"
#include "src/view/ingamenotification/components/priceIcon.h"
#include "src/view/ingamenotification/components/slotMachineIcon.h"
#include "src/view/ingamenotification/components/userAvatarIcon.h"
#include "src/view/ingamenotification/ingameNotification.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "src/view/weblayer/webLayer.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/RecordedLaunch.h"
#include "tests/support/TreePaths.h"

namespace {

// The observer is a plain function without a fixture to write to, so the trace lines live at
// namespace scope. SetUp empties them before each test, which lets a test count banner lines from
// zero.
std::vector<std::string> gTrace;
void observe(const std::string& line) { gTrace.push_back(line); }

// SetUp copies these files from the served artwork to the content server under the same relative
// path. It runs before each test, so a test may remove one of them and the next test finds it
// again.
const char* const kPictures[] = {
    "ingamenotification/broadcast/jackpot_new.png",  "ingamenotification/user/notification_default.png",
    "ingamenotification/user/gift_default.png",      "ingamenotification/journey/notification_default.png",
    "ingamenotification/journey/thumbnail.png",      "ingamenotification/journey/checkmark.png",
    "ingamenotification/journey/fireworks.png",      "ingamenotification/journey/unlockstar.png",
    "ingamenotification/journey/unlockstarblank.png", "games-live/generic/thumbnail.png",
    "games-live/book-of-glimmer/thumbnail.png"};

// The slug decides which game thumbnail the banner asks for, and the amount is sent as a plain
// number: 2500000 comes out on the banner as "2,500,000".
nlohmann::json jackpot(const std::string& game) {
    return {{"target", "broadcast"},
            {"type", "jackpot"},
            {"payload",
             {{"type", "jackpot"}, {"userId", "someone-else"}, {"username", "Lucky Lena"}, {"amount", 2500000},
              {"slug", game}, {"rewardType", "chips"}}}};
}

class GenericBannerTest : public ShellTest {
protected:
    // The order matters: the base class comes first because the managers used here come with it.
    // The trace is cleared and observed last, so nothing the setup causes counts as a banner of
    // the test.
    void SetUp() override {
        ShellTest::SetUp();
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        for (const char* picture : kPictures) {
            std::ifstream in(testpaths::servedArtworkDir() / "app_production" / picture, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            // A file that can't be opened reads as empty, so a missing picture stops the test here
            // under its own name instead of showing up later as a banner that never starts.
            ASSERT_FALSE(bytes.str().empty()) << picture;
            ContentServer::write(std::string("app_production/") + picture, bytes.str());
            // The fortune banner's background is the notification's plate.
            if (std::string(picture) == "ingamenotification/user/notification_default.png") {
                ContentServer::write("app_production/ingamenotification/user/fortune_default.png", bytes.str());
            }
        }
        // The texts come from the content server and take a while. A banner built before they are
        // in would not have the words the tests compare.
        ASSERT_TRUE(ShellTest::runUntil([] { return localizationManager->hasLocaSlug("notification.n_newlike"); }));
        dataManager->setConfig({{"config", {{"revision", 1}, {"languages", {"de", "en"}},
                                            {"featureEnabled", {{"journeyEvent", true}}}}}});
        // This is the only game known to most tests. The layout case with "no-such-game" depends
        // on that slug being absent here, because an unknown game is what brings up the generic
        // thumbnail.
        dataManager->setGames(nlohmann::json::array(
            {{{"id", 1}, {"slug", "book-of-glimmer"}, {"name", "Book of Glimmer"}, {"mobile", {{"delay", 0}}}}}));
        installNotificationLayer();
        gTrace.clear();
        engine::trace::setObserver(&observe);
    }
    void TearDown() override {
        // The observer goes before the base class shuts down, so lines written during the shutdown
        // don't reach the trace.
        engine::trace::setObserver(nullptr);
        engine::log::setMinimumLevel(engine::log::Level::Info);
        ShellTest::TearDown();
    }

    static testserver::Server& sockets() { return LoopbackServer::get(); }
    // The user is set before the socket starts, because push() addresses the player by the same
    // id. A connected socket is not enough: the wait also needs a session id. A failed assertion
    // leaves only this helper, not the calling test.
    void connect() {
        dataManager->setUser({{"id", user}});
        casinoSocket->startWebSocketService(
            {{"casinosocket", {{"host", "127.0.0.1"}, {"port", sockets().port()}}}});
        ASSERT_TRUE(pumpIoUntil([] {
            auto socket = casinoSocket->getSocketIO();
            return socket && socket->isConnected() && !socket->sid().empty();
        }));
    }
    // Pushes over the socket and waits for the record it makes.
    void push(const std::string& event, const nlohmann::json& message) {
        // The count is taken before the push, so the wait below ends on the record of this push
        // and not on one that was already stored.
        const auto before = dataManager->getIngameNotifications().size();
        ASSERT_EQ(sockets().push(user, event, message), 1u);
        ASSERT_TRUE(pumpIoUntil([before] { return dataManager->getIngameNotifications().size() > before; }));
    }
    static std::shared_ptr<IngameNotification> generic() {
        return std::dynamic_pointer_cast<IngameNotification>(bannerViews->get(NotificationLayer::kGenericView));
    }
    // Waits (clock held) until the shown banner has all its pictures and slid in.
    static bool started() {
        // View and banner are looked up afresh on each poll, since either may still be missing
        // when the wait begins. The clock stands meanwhile, so loading time does not use up any of
        // the banner's delays.
        return pumpIoUntil([] {
            auto view = generic();
            return view && view->banner() && view->banner()->started;
        });
    }
    // Picks the banner lines with the given action, such as "show", "start" or "end", out of
    // everything traced so far. Counts therefore add up over a test that shows several banners.
    static std::vector<nlohmann::json> banners(const std::string& action) {
        std::vector<nlohmann::json> out;
        for (const auto& text : gTrace) {
            auto line = nlohmann::json::parse(text, nullptr, false);
            if (line.value("kind", "") == "banner" && line.value("action", "") == action) out.push_back(line);
        }
        return out;
    }

    // This id must be the same in the user data and in the server's push, otherwise the push finds
    // no receiver and push() fails on its count of 1.
    std::string user = "banner-player";
};

// Walks one banner through its whole life. It shows 5000 ms after the push, is in place by 600 ms
// after its start, stays until 4000 ms, then slides out and ends between 4499 and 4510 ms.
TEST_F(GenericBannerTest, APushedJackpotShowsAfterTheDelayStaysAndEndsOnce) {
    connect();
    push("b", jackpot("book-of-glimmer"));
    const auto pushedAt = engine::runtime().getTimer();
    // One millisecond short of the delay, then the missing one: together the two steps pin the
    // delay to exactly 5000 ms.
    engine::runtime().advance(4999);
    EXPECT_TRUE(banners("show").empty());
    engine::runtime().advance(1);
    ASSERT_EQ(banners("show").size(), 1u);
    ASSERT_TRUE(started());
    EXPECT_EQ(engine::runtime().getTimer() - pushedAt, 5000) << "the pictures came while the clock stood";
    auto banner = generic()->banner();
    EXPECT_EQ(banner->needed, 2) << "background and thumbnail";
    EXPECT_EQ(generic()->banner()->thumbnail->bannerPictureUrl(), "games-live/book-of-glimmer/thumbnail.png");
    // The texts are in reading order: the winner's name, the headline, then the amount with its
    // thousands separated.
    EXPECT_EQ(banner->texts[0], "Lucky Lena");
    EXPECT_EQ(banner->texts[1], "hit the jackpot!");
    EXPECT_EQ(banner->texts[2], "2,500,000");
    // The stay is counted from the start of the slide, not from the push, so the later times need
    // their own zero point.
    const auto startedAt = engine::runtime().getTimer();
    // To a time counted from the start (the screenshot's frame moves the clock too).
    auto at = [startedAt](std::int64_t ms) { engine::runtime().advance(startedAt + ms - engine::runtime().getTimer()); };
    at(600);
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop());
    EXPECT_TRUE(screenshot("jackpot-banner"));
    at(3999);
    EXPECT_DOUBLE_EQ(banner->group->y(), layoutManager->getTop()) << "still in place 3999 ms after the start";
    // The stay of 4000 ms is over by 100 ms here, so the banner must have left its place at the
    // top but not yet have ended.
    at(4100);
    EXPECT_LT(banner->group->y(), layoutManager->getTop()) << "sliding out";
    at(4499);
    EXPECT_TRUE(banners("end").empty());
    at(4510);
    EXPECT_EQ(banners("end").size(), 1u) << "about 4500 ms after the start";
    EXPECT_FALSE(generic()->getView());
    // This carries the clock well past the 10 s limit for missing pictures as well, so a leftover
    // timer of either kind would show up as a second end.
    engine::runtime().advance(10000);
    EXPECT_EQ(banners("end").size(), 1u) << "onHide once";
    EXPECT_EQ(ingameNotificationManager->state(), IngameNotificationManager::State::Idle);
}

// A negative amount, one of 300 digits or 16, and a text are all refused by
// the amounts' reader: no win to announce.
TEST_F(GenericBannerTest, AJackpotOfANegativeOrHugeAmountIsNoWinAndShowsNoBanner) {
    connect();
    // The trace keeps the ends of earlier rounds, so the expected total climbs by one with each
    // amount, from 1 to 4.
    std::size_t ended = 0;
    // The last value has the same digits as the valid amount in jackpot(), so nothing but its
    // being a text can be the reason for the refusal.
    for (const nlohmann::json& amount : {nlohmann::json(-2500000), nlohmann::json(1e300), nlohmann::json(1e16),
                                         nlohmann::json("2500000")}) {
        SCOPED_TRACE(amount.dump());
        auto message = jackpot("book-of-glimmer");
        message["payload"]["amount"] = amount;
        push("b", message);
        // The refused win still takes its turn in the queue with the usual 5000 ms delay. It ends
        // at that moment, without waiting for pictures, and the queue must be idle again before
        // the next round pushes.
        engine::runtime().advance(5000);
        EXPECT_EQ(banners("end").size(), ++ended) << "ended before it slid in";
        EXPECT_FALSE(generic()->getView());
        EXPECT_EQ(ingameNotificationManager->state(), IngameNotificationManager::State::Idle) << "the queue goes on";
    }
}

// One row describes a record, the way it reaches the game and what the banner must make of it. The
// same test body runs for each row.
struct LayoutCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique within its suite.
    const char* name;
    const char* event;          // pushed over the socket; empty: the record is stored directly
    nlohmann::json message;     // the push, or the record's fields
    // The number of pictures the banner waits for. The test compares it with the pictures needed
    // and with those loaded.
    int needed;
    std::string firstText;
    // Left empty for other layouts; the test then does not touch the banner's thumbnail at all.
    std::string thumbnail;      // jackpots: the thumbnail asked for
};

class GenericBannerLayoutTest : public GenericBannerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GenericBannerLayoutTest, WaitsForItsPicturesAndSaysWhatTheRecordSays) {
    const auto& c = GetParam();
    // Looks at the first character, which is the terminating zero for an empty event. Such a row
    // needs no connection.
    if (*c.event) {
        connect();
        push(c.event, c.message);
    } else {
        const auto& m = c.message;
        // Fills the record field by field. Whatever the row leaves out becomes an empty text, or
        // null for the progress, and the stay is fixed at 4000 ms.
        dataManager->saveNotification({.target = m.value("target", ""), .type = m.value("type", ""),
                                       .text = m.value("text", ""), .slug = m.value("slug", ""),
                                       .param = nlohmann::json::object(), .duration = 4000,
                                       .progress = m.value("progress", nlohmann::json())});
        // A pushed record gets its turn without further help, while one stored by hand needs this
        // call. From here on both wait the same 5000 ms.
        ingameNotificationManager->showNotificationsDelayed();
    }
    engine::runtime().advance(5000);
    // A started banner has all its pictures, which is why the loaded count can be compared with
    // the needed one right away.
    ASSERT_TRUE(started());
    const auto& banner = generic()->banner();
    EXPECT_EQ(banner->needed, c.needed);
    EXPECT_EQ(banner->loaded, c.needed);
    ASSERT_FALSE(banner->texts.empty());
    EXPECT_EQ(banner->texts[0], c.firstText);
    if (!c.thumbnail.empty()) { EXPECT_EQ(banner->thumbnail->bannerPictureUrl(), c.thumbnail); }
}

// The progress rows cover both wordings of one text: 1 gives "Event complete!", while 0.456 is
// 45.6 percent and is rounded to "46%". The pushed row names its text "n_progress", whereas the
// stored record needs the full key "notification.n_progress". A challenge with all three stars
// waits for 4 pictures.
INSTANTIATE_TEST_SUITE_P(
    Records, GenericBannerLayoutTest,
    ::testing::Values(
        LayoutCase{"UnknownGameJackpot", "b", jackpot("no-such-game"), 2, "Lucky Lena",
                   "games-live/generic/thumbnail.png"},
        LayoutCase{"Like", "u",
                   {{"target", "user"}, {"type", "userLike"}, {"payload", {{"sender", {{"name", "Max"}}}}}}, 1,
                   "Max likes you!", ""},
        LayoutCase{"FullProgress", "u",
                   {{"target", "user"},
                    {"type", "notification"},
                    {"payload",
                     {{"type", "progress"}, {"textSlug", "n_progress"}, {"slug", "notification"}, {"progress", 1}}}},
                   1, "Event complete!", ""},
        LayoutCase{"PartProgress", "",
                   {{"target", "user"}, {"type", "progress"}, {"text", "notification.n_progress"},
                    {"slug", "notification"}, {"progress", 0.456}},
                   1, "Event progress: 46%", ""},
        LayoutCase{"ThreeJourneyStars", "u",
                   {{"target", "user"},
                    {"type", "challenge"},
                    {"payload",
                     {{"progress",
                       {{"challenge", {{"newStar", true}, {"stars", {{"1", 1}, {"2", 1}, {"3", 1}}}}}}}}}},
                   4, "CHALLENGE COMPLETE: ALL STARS", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// The name also selects the check in the test body. A row whose name has no branch there only
// proves that the banner outlives the tap and ends once, so a new or renamed row needs its branch
// too.
struct TapCase {
    const char* name;
    notificationDataVO::Fields fields;
};

class GenericBannerTapTest : public GenericBannerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GenericBannerTapTest, RunsItsActionAndLeavesTheBannerToRunOut) {
    const auto& c = GetParam();
    // Tapping a direct link asks the server for the address first, so the reply must be in place
    // before the tap.
    server().setReply("directLink", {{"status", 200}, {"directLink", "https://127.0.0.1/portal"}});
    // Stage 7 runs, so a challenge banner opens the map at it.
    server().setReply("journey/listAll", {{"status", 200}, {"journeys", nlohmann::json::array({{{"configId", 1}}})}});
    server().setReply("journey/get",
                      {{"status", 200},
                       {"journey", {{"challenges", {{"7", {{"running", true}, {"stars", nlohmann::json::array()}}}}}}}});
    bool loaded = false;
    journeyManager->loadJourney([&loaded] { loaded = true; });
    // The journey has to be loaded before the tap, because the challenge banner leads to the map
    // and its running stage.
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    // Collects the slugs of started games, so the test can tell which game was asked for and that
    // it was asked for once.
    RecordedLaunch launch;
    gameManager->linkLaunch(&launch);
    auto record = notificationDataVO::create(c.fields);
    // A forced banner skips the queue's 5000 ms delay, so the test can wait for its start without
    // moving the clock.
    ingameNotificationManager->showDirectForcedInfoLayer(record);
    ASSERT_TRUE(started());
    generic()->tap();
    const std::string name = c.name;
    if (name == "Game") {
        EXPECT_EQ(launch.starts, std::vector<std::string>{"book-of-glimmer"});
    } else if (name == "DirectLink") {
        // The web layer opens only after the server has answered with the address, so this needs a
        // wait where the other actions can be checked at once.
        ASSERT_TRUE(ShellTest::runUntil([] { return webLayer->isActive(); }));
        // The record's param travels as the target of the request, here "vip".
        EXPECT_EQ(bodies("directLink").at(0)["target"], "vip");
    } else if (name == "Offer") {
        EXPECT_EQ(offerManager->urlRequests, std::vector<std::string>{"https://127.0.0.1/offer"});
    } else if (name == "PlainOffer") {
        EXPECT_TRUE(offerManager->urlRequests.empty()) << "only https offer pages open";
    } else if (name == "JourneyChallenge") {
        EXPECT_TRUE(logged("src.view.roadtovegas.overlay"));
    } else if (name == "Fortune") {
        EXPECT_TRUE(logged("uiManager.showFortuneWheel"));
    }
    EXPECT_TRUE(generic()->getView()) << "the tap does not close the banner";
    // This is the usual run of a banner: 4000 ms of stay and about 500 ms to slide out. The tap
    // neither shortens nor repeats it.
    engine::runtime().advance(4500);
    EXPECT_FALSE(generic()->getView());
    EXPECT_EQ(banners("end").size(), 1u);
}

// The target and slug choose the background: "user" with "gift" needs
// ingamenotification/user/gift_default.png. What the param holds depends on the type: a game's
// slug, a link target or the challenge's data.
notificationDataVO::Fields tapFields(std::string target, std::string type, std::string slug, nlohmann::json param,
                                     std::string offerUrl = {}) {
    return {.target = std::move(target), .type = std::move(type), .text = "notification.n_newlike",
            .slug = std::move(slug), .param = std::move(param), .duration = 4000, .offerUrl = std::move(offerUrl)};
}

// The two offers differ only in their scheme, so that alone decides whether the page is requested.
// The fortune row has the same "textparam" type as the banners without an action in other tests;
// its slug is what leads to the wheel.
INSTANTIATE_TEST_SUITE_P(
    Actions, GenericBannerTapTest,
    ::testing::Values(TapCase{"Game", tapFields("user", "game", "notification", "book-of-glimmer")},
                      TapCase{"DirectLink", tapFields("user", "directlink", "notification", "vip")},
                      TapCase{"Offer", tapFields("user", "offer", "notification", {}, "https://127.0.0.1/offer")},
                      TapCase{"PlainOffer", tapFields("user", "offer", "notification", {}, "http://127.0.0.1/offer")},
                      TapCase{"JourneyChallenge",
                              tapFields("journey", "challenge", "notification",
                                        {{"challenge", {{"achievedStars", 1}}}})},
                      TapCase{"Fortune", tapFields("user", "textparam", "fortune", {})}),
    [](const auto& row) { return std::string(row.param.name); });

// Three banners in a row fail to get their pictures: one is refused, one is too slow and one lacks
// only its thumbnail. Their ends add up in the trace to 1, 2 and 3.
TEST_F(GenericBannerTest, PicturesThatFailOrNeverComeEndTheBannerSoTheQueueGoesOn) {
    ContentServer::remove("app_production/ingamenotification/user/gift_default.png");
    ingameNotificationManager->showDirectForcedInfoLayer(
        notificationDataVO::create(tapFields("user", "textparam", "gift", {})));
    ASSERT_TRUE(ShellTest::runUntil([] { return !banners("end").empty(); })) << "a failed picture ends it";
    EXPECT_EQ(ingameNotificationManager->state(), IngameNotificationManager::State::Idle);

    // A minute is far beyond the limit, so at 10 s this picture has neither arrived nor failed and
    // only the banner's own timer can end it.
    server().setContentRule("app_production/ingamenotification/user/notification_default.png", {{"delayMs", 60000}});
    ingameNotificationManager->showDirectForcedInfoLayer(
        notificationDataVO::create(tapFields("user", "textparam", "notification", {})));
    engine::runtime().advance(9999);
    EXPECT_EQ(banners("end").size(), 1u);
    engine::runtime().advance(1);
    EXPECT_EQ(banners("end").size(), 2u) << "10 s after init without its pictures";
    EXPECT_FALSE(generic()->getView());
    // The jackpot that follows must fail because of its thumbnail alone, so no delay rule may be
    // left behind.
    server().clearContentRule("app_production/ingamenotification/user/notification_default.png");

    // The jackpot's game thumbnail is a needed picture too.
    ContentServer::remove("app_production/games-live/book-of-glimmer/thumbnail.png");
    connect();
    push("b", jackpot("book-of-glimmer"));
    ASSERT_TRUE(ShellTest::runUntil([] { return banners("end").size() == 3u; })) << "a failed thumbnail ends it";
    // Holds for all three banners: none of them began to slide in, though each of them ended.
    EXPECT_TRUE(banners("start").empty());
    EXPECT_EQ(ingameNotificationManager->state(), IngameNotificationManager::State::Idle);
}

// A forced banner takes the place of the shown one at once. The replaced banner is taken off the
// screen but reports no end, since a second report would count one showing too many.
TEST_F(GenericBannerTest, AForcedBannerEndsTheShownOneWithoutItsReport) {
    ingameNotificationManager->showDirectForcedInfoLayer(
        notificationDataVO::create(tapFields("user", "textparam", "notification", {})));
    ASSERT_TRUE(started());
    auto first = generic()->banner();
    ingameNotificationManager->showDirectForcedInfoLayer(
        notificationDataVO::create(tapFields("user", "textparam", "gift", {})));
    EXPECT_TRUE(first->gone);
    EXPECT_TRUE(first->group->isRemoved());
    // Long enough for both a normal run and the 10 s picture limit, so a timer left over from the
    // first banner would have fired by now.
    engine::runtime().advance(20000);
    EXPECT_EQ(banners("end").size(), 1u) << "only the second banner reports its end";
}

// For a multilingual game the locale goes before the extension: "de" turns thumbnail.png into
// thumbnail_de.png. A game without that setting keeps the plain name, whatever the locale.
TEST_F(GenericBannerTest, AMultilingualGameAsksForItsTranslatedThumbnail) {
    dataManager->setGames(nlohmann::json::array(
        {{{"slug", "book-of-glimmer"}, {"mobile", {{"multilingual", 1}}}}, {{"slug", "plain"}, {"mobile", {}}}}));
    dataManager->setLocale("de");
    auto icon = SlotMachineIcon::create("");
    EXPECT_EQ(icon->thumbnailPath("book-of-glimmer"), "games-live/book-of-glimmer/thumbnail_de.png");
    EXPECT_EQ(icon->thumbnailPath("plain"), "games-live/plain/thumbnail.png");
    // Destroying an icon a second time must change nothing, since more than one owner may let go
    // of it.
    icon->destroy();
    icon->destroy();
}

TEST_F(GenericBannerTest, TheStarRowAnimatesOnceEveryPictureHasArrived) {
    const std::string star = "ingamenotification/journey/unlockstar.png";
    auto early = ImageEffects::create();
    early->addImage("star_bank1", "ingamenotification/journey/unlockstarblank.png", 34, 35);
    auto newest = early->addImage("star1", star, 34, 35, 30, 0);
    newest->setAlpha(0);
    // Asked for before any picture is there, so the effect has to remember the animation and begin
    // it later.
    early->startAnimation("fadeStar", ImageEffects::Animation{"star1", 4000});
    EXPECT_DOUBLE_EQ(newest->rotation(), 0) << "waits for its pictures";
    // Both pictures count, including the blank star that the animation does not move.
    ASSERT_TRUE(pumpIoUntil([&early] { return early->arrivedCount() == 2; }));
    EXPECT_DOUBLE_EQ(newest->rotation(), 180) << "runs when the last picture arrived";
    EXPECT_TRUE(particleManager->getParticleClass().emitter(ImageEffects::starDustName("star1")));
    // After 1000 ms the star has faded in from 0 and reached its normal size, well within the 4000
    // given to the animation.
    engine::runtime().advance(1000);
    EXPECT_DOUBLE_EQ(newest->alpha(), 1);
    EXPECT_DOUBLE_EQ(newest->xScale(), 1);

    auto late = ImageEffects::create();
    auto other = late->addImage("star2", star, 34, 35);
    ASSERT_TRUE(pumpIoUntil([&late] { return late->arrivedCount() == 1; }));
    // The only picture has arrived, so nothing is left to wait for and the unknown id alone keeps
    // the animation from running. It must not create star dust either.
    late->startAnimation("fadeStar", ImageEffects::Animation{"missing", 4000});
    EXPECT_DOUBLE_EQ(other->rotation(), 0) << "an unknown id moves nothing";
    EXPECT_FALSE(particleManager->getParticleClass().emitter(ImageEffects::starDustName("missing")));
    late->startAnimation("fadeStar", ImageEffects::Animation{"star2", 4000});
    EXPECT_DOUBLE_EQ(other->rotation(), 180) << "at once when everything is there";
    early->destroy();
    early->destroy();
    // The star dust lives in the shared particle manager, not in the group, so destroying the
    // effect has to remove it as well. The other effect keeps its group, although it shows the
    // same star picture.
    EXPECT_FALSE(particleManager->getParticleClass().emitter(ImageEffects::starDustName("star1")));
    EXPECT_FALSE(late->group()->isRemoved());
    late->destroy();
    EXPECT_TRUE(late->group()->isRemoved());
}

TEST_F(GenericBannerTest, IconsReportTheirPictureOnceAndIgnoreItAfterDestroy) {
    // This picture is not in the list that SetUp serves. Only its arrival matters, so the bytes of
    // the checkmark do for it.
    ContentServer::write("app_production/treasure-card/gold/prize_box.png",
                         [] {
                             std::ifstream in(testpaths::servedArtworkDir() /
                                                  "app_production/ingamenotification/journey/checkmark.png",
                                              std::ios::binary);
                             std::stringstream bytes;
                             bytes << in.rdbuf();
                             return bytes.str();
                         }());
    int prizeLoads = 0;
    auto prize = PriceIcon::create("gold", "", [&prizeLoads](const auto&) { ++prizeLoads; });
    prize->init(0, 0, 50);
    EXPECT_EQ(prize->bannerPictureUrl(), "treasure-card/gold/prize_box.png");
    ASSERT_TRUE(pumpIoUntil([&prizeLoads] { return prizeLoads > 0; }));
    // Gives a second report time to come in before the count is checked.
    engine::runtime().advance(1000);
    EXPECT_EQ(prizeLoads, 1);

    const auto address = ContentServer::get().url("/app_production/games-live/generic/thumbnail.png");
    int goneLoads = 0, keptLoads = 0;
    // Both icons load the same address, so once the kept one has its picture, the silence of the
    // other is due to its destroy and not to a slow server.
    auto gone = UserAvatarIcon::create(address, [&goneLoads](const auto&) { ++goneLoads; });
    auto kept = UserAvatarIcon::create(address, [&keptLoads](const auto&) { ++keptLoads; });
    gone->init();
    kept->init(0, 0, 80);
    // The load is already under way and no network traffic has been handled since, so the picture
    // can only arrive after the icon is gone.
    gone->destroy();
    gone->destroy();
    gone->init();  // nothing once removed
    ASSERT_TRUE(pumpIoUntil([&keptLoads] { return keptLoads > 0; }));
    EXPECT_EQ(keptLoads, 1);
    EXPECT_EQ(goneLoads, 0);
    auto avatar = gone;
    EXPECT_TRUE(avatar->group()->isRemoved());
}

}  // namespace
