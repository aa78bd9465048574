// The winter calendar's entries outside its overlay on the virtual clock:
// the card beside the slot with the winter look, and the welcome layer the
// help road opens, over a fake file cache.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarFlag.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarInfoLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarWelcomeLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/GameViewTeaserClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/CalendarTeasers.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/ShapeKit.h"

using nlohmann::json;
using Card = dbc::GameViewTeaserCalendar;
using Layer = dbc::CalendarWelcomeLayer;

namespace {

using namespace dbctest;

// Drives the calendar's teaser cards, its flag and its welcome and info layers on a virtual clock,
// with pictures and sounds recorded. The fixture selects a calendar whose page openings end in a
// vector and feeds it a state through setData. A test then sets up the booster or the event
// record, builds a card or opens a layer, advances the runtime so that loads, ticks and fades
// happen, and reads back alpha, texts, picture requests and plays. Setup comes before building,
// because a card takes its folder and its booster block from what is known at that moment. The
// managers are shared, so tests put back the locale, sound switches and links they change.
constexpr const char* kWinterSource = "daily-bonus-calendar-xmas19";

// The winter calendar with its page openings recorded instead of run.
struct RecordingWinter : dbc::Xmas19Manager {
    // Borrowed from the fixture. It is null until the factory in SetUp sets it, which is why
    // showOverlay checks it first.
    std::vector<std::string>* openings = nullptr;
    // The base method is not called, so a tap on the card ends here as one string: no pack is
    // loaded and no overlay appears. The data argument is dropped.
    void showOverlay(const std::string& option, const json&) override {
        if (openings) openings->push_back(option);
    }
};

class CalendarEditionTeasersTest : public ServiceTest {
protected:
    // The base fixture goes first, since the managers and dataDir() used below come with it. A
    // failed ASSERT in here makes GoogleTest skip the test body, so the tests can use calendar
    // without checking it again.
    void SetUp() override {
        ServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        recorder = &engine::useAudioRecorder();
        const auto res = dataDir() / "resources" / "assets/sounds/sfx";
        std::filesystem::create_directories(res);
        // Each file holds its own sound's name as text, not audio. The tests compare the names of
        // the plays and not what is in the files.
        for (const char* name : {Layer::kIntroSound, Layer::kClosingSound}) {
            std::ofstream(res / (std::string(name) + ".mp3")) << name;
        }
        engine::files().setResourceDir(dataDir() / "resources");
        // The factory captures the fixture and hands openings to the new manager before giving it
        // away, so not even the first opening can be missed.
        dbcManager->registerGeneration("dbcwintertest", [this] {
            auto made = std::make_unique<RecordingWinter>();
            made->openings = &openings;
            return made;
        });
        // The cast gives null if the selected manager is not a calendar core; the ASSERT then
        // stops the setup before setData goes through the pointer.
        calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select("dbcwintertest"));
        ASSERT_TRUE(calendar);
        // The starting count is 12. Tests lean on that number: sending 12 again is an unchanged
        // count, 14 is a change.
        calendar->setData(answer(smallState("xmas19", 12))["daily-bonus-calendar"]);
        // openWelcome() needs this registration, as it expects the overlay that the teaser manager
        // opens to be a Layer.
        dbc::registerCalendarWelcomeLayers(uiManager->overlays());
    }
    // The card goes before the services it listens to are torn down. It is null in tests that
    // build none, and some tests have already destroyed it, so destroy() must bear a second call.
    void TearDown() override {
        if (card) card->destroy();
        engine::useAudioRecorder();
        ServiceTest::TearDown();
    }
    // The end is an absolute server time, so the booster runs out by itself as the clock advances:
    // booster(3) ends three seconds from now. A further call gives the same slug a new end.
    static void booster(std::int64_t secondsLeft) {
        inventoryManager->refreshInventoryData(
            {{"active",
              {{"dbc-booster", {{"category", "daily-bonus-calendar-booster"},
                                {"end", dataManager->getServerTime() + secondsLeft}}}}}});
    }
    // Delivers one game view teaser under the event "ev" the way the server would. It returns true
    // only when the answer has come in and the heartbeat's callback has run; after the first alone
    // the record might not be processed yet.
    bool heartbeatWith(const json& teaser) {
        reply("heartbeat", {{"status", 200},
                            {"events", json::array({{{"slug", "ev"}, {"mobileTeasers", {{"gameviewteaser", teaser}}}}})}});
        connectionManager->resumeHeartbeat();
        // Taken before the request goes out, so that before + 1 means the answer to this very
        // heartbeat.
        const auto before = answers();
        // On the heap because the callback may still be held when a wait gives up and this
        // function has returned; a reference to a local would then dangle.
        auto answered = std::make_shared<bool>(false);
        connectionManager->makeHeartbeat([answered](std::optional<int>, const json&) { *answered = true; });
        return waitForAnswers(before + 1) && pumpIoUntil([answered] { return *answered; });
    }
    // Replaces the card member, so a test that already has a card destroys it first. The 500 ms
    // let the pictures arrive and stay below the first full second of a countdown. The ASSERT
    // leaves only this helper, and the calling test runs on after a failure.
    void showCard(const std::string& slug = "dbc-xmas19", const Card::Look& look = Card::winterLook()) {
        card = std::make_shared<Card>(slug, nullptr, look);
        engine::stage().root()->insert(card->view());
        card->inView(true);
        engine::runtime().advance(500);
        ASSERT_TRUE(card->plainIcon());
    }
    // Compares the whole URL, so a file of the same name in another folder does not count.
    bool requested(const std::string& url) const {
        return std::any_of(pictures.requests.begin(), pictures.requests.end(),
                           [&url](const auto& r) { return r.url == url; });
    }
    // Reduces each play to its bare file name: "a/b/x.mp3" becomes "x". A name without a slash
    // works too, since npos + 1 wraps to 0, and one without a dot is kept whole.
    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const auto& play : recorder->plays()) {
            const std::string file = play.name.substr(play.name.rfind('/') + 1);
            names.push_back(file.substr(0, file.rfind('.')));
        }
        return names;
    }
    bool played(const char* name) const {
        const auto names = played();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The record is a copy, so setting the source leaves the caller's JSON alone. The result is
    // null when the current overlay is not a Layer. The callback writes through the closed
    // pointer, so the caller's bool has to live until the layer is gone.
    std::shared_ptr<Layer> openWelcome(json record, bool* closed) {
        record["source"] = kWinterSource;
        teaserManager->openInfoTeaser(record, "ev", [closed] { *closed = true; }, false);
        return std::dynamic_pointer_cast<Layer>(uiManager->getCurrentOverlay());
    }

    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;
    FakePictures pictures;
    engine::AudioRecorder* recorder = nullptr;
    // Not owned here: the factory gave the object away as a unique_ptr, and this pointer only
    // looks at it.
    dbc::CalendarCore* calendar = nullptr;
    std::shared_ptr<Card> card;
    std::vector<std::string> openings;
};

TEST_F(CalendarEditionTeasersTest, TheWinterCardSwitchesBackWithinASecondOfTheBoostersEnd) {
    booster(3);
    showCard();
    // Both icons exist all the time and are swapped by their alpha, so each check looks at the
    // pair.
    EXPECT_EQ(card->boosterIcon()->alpha(), 1);
    EXPECT_EQ(card->plainIcon()->alpha(), 0);
    // With the 500 ms from showCard this is 4.5 s after the booster was set. It ended at 3 s, and
    // a tick every second has seen that by 4 s at the latest.
    engine::runtime().advance(4000);
    EXPECT_EQ(card->plainIcon()->alpha(), 1);
    EXPECT_EQ(card->arrows()->alpha(), 0);

    // The same 12 as in SetUp must leave the flash counter at 0. The Halloween card further down
    // behaves differently here: its first update flashes even with an equal count.
    calendar->setData(answer(smallState("xmas19", 12))["daily-bonus-calendar"]);
    EXPECT_EQ(card->iconFlashes(), 0) << "an unchanged count does not flash";
    calendar->setData(answer(smallState("xmas19", 14))["daily-bonus-calendar"]);
    EXPECT_EQ(card->cardCountText(), "14");
    EXPECT_EQ(card->iconFlashes(), 1);
}

TEST_F(CalendarEditionTeasersTest, TheWinterCardOpensTheDoorRowFromLogoAndEventButton) {
    showCard();
    // The logo and the calendar button open with an empty option, the other three name their page.
    // The pairs form one initializer list, so the controls must share one pointer type.
    for (const auto& [control, option] :
         {std::pair{card->logo(), ""}, std::pair{card->calendarButton(), ""},
          std::pair{card->helpButton(), "helpcalendar"}, std::pair{card->cookieButton(), "cookiefactory"},
          std::pair{card->currencyButton(), "jokertoelixir"}}) {
        SCOPED_TRACE(option);
        // Cleared for every control; otherwise the comparison below would also see the openings of
        // the rounds before.
        openings.clear();
        engine::input::tap(*control);
        engine::runtime().advance(100);
        // The whole vector is compared, so a tap that opens twice fails as well. For the empty
        // option the expected value is one empty string, not an empty vector, so a dead button
        // fails too.
        EXPECT_EQ(openings, std::vector<std::string>{option});
    }
}

TEST_F(CalendarEditionTeasersTest, TheWinterCardTakesTheThemeFolderAndTheLocalizedLogo) {
    pictures.cacheMasks = true;
    dataManager->setLocale("de");
    // The slug and the theme differ on purpose: "dbc-w" finds the record and "xmas19" names the
    // folder, so the URLs below show which of the two is used. The record has to be there before
    // the card is built.
    ASSERT_TRUE(heartbeatWith({{"slug", "dbc-w"}, {"source", kWinterSource}, {"theme", "xmas19"},
                               {"multilanguage_logo", true}}));
    showCard("dbc-w");
    EXPECT_TRUE(requested("events/xmas19/ingame/logo/logo_de.png"));
    EXPECT_TRUE(pictures.preloaded.count("events/xmas19/ingame/mask.png")) << "the mask is only preloaded";
    // rfind with position 0 can match only at the start, which makes it a prefix check: no picture
    // may come from outside the theme's folder.
    for (const auto& r : pictures.requests) EXPECT_EQ(r.url.rfind("events/xmas19/ingame/", 0), 0u) << r.url;
    dataManager->setLocale("en");
}

TEST_F(CalendarEditionTeasersTest, TheHalloweenCardCountsTheBoosterInWholeMinutesAndHidesItsBlockAfterwards) {
    dbc::registerClassic();
    auto* classic = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kClassicKey));
    ASSERT_TRUE(classic);
    classic->setData(answer(smallState("halloween19", 12))["daily-bonus-calendar"]);
    const auto look = Card::firstGenerationLook("halloween19");
    // 3600 s gives 60 minutes and 0 seconds, as there is no hour field; 59 s gives 0 and 59. The
    // half second that showCard advances does not change the text yet.
    for (const auto& [seconds, minutes, rest] : {std::tuple{3600, 60, 0}, std::tuple{59, 0, 59}}) {
        SCOPED_TRACE(seconds);
        booster(seconds);
        showCard("dbc-halloween19", look);
        ASSERT_TRUE(card->boosterBlock());
        EXPECT_EQ(card->cardCountdownText(), classic->getLocaText("booster_time", {{"minutes", minutes}, {"seconds", rest}}));
        EXPECT_EQ(card->boosterBlock()->alpha(), 1);
        card->destroy();
    }
    // The last booster had 59 s, so after another 60 s it is over and the next card is built
    // without one.
    engine::runtime().advance(60'000);
    showCard("dbc-halloween19", look);
    EXPECT_FALSE(card->boosterBlock()) << "no booster at the build: no block";

    // The block is created only at the build, so a new booster does nothing for the card on
    // screen. That card is replaced by one built while the booster runs.
    booster(2);
    card->destroy();
    showCard("dbc-halloween19", look);
    ASSERT_TRUE(card->boosterBlock());
    engine::runtime().advance(3000);
    EXPECT_EQ(card->boosterBlock()->alpha(), 0) << "hidden within a second of the end";
    // This time the block was built and is merely hidden, so a later booster can bring it back
    // without a new card.
    booster(100);
    engine::runtime().advance(1000);
    EXPECT_EQ(card->boosterBlock()->alpha(), 1) << "back at the next tick";

    classic->setData(answer(smallState("halloween19", 12))["daily-bonus-calendar"]);
    EXPECT_EQ(card->iconFlashes(), 1) << "the first update after the build flashes a count that is not 0";
    classic->setData(answer(smallState("halloween19", 12))["daily-bonus-calendar"]);
    EXPECT_EQ(card->iconFlashes(), 1);
}

TEST_F(CalendarEditionTeasersTest, TheFirstGenerationCardsHaveNoCookieBoxAndOnlyHalloweenABoosterBlock) {
    dbc::registerClassic();
    auto* classic = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kClassicKey));
    ASSERT_TRUE(classic);
    // A booster is running for the whole test, so a missing block comes from the theme's look and
    // not from a missing booster.
    booster(600);
    for (const char* theme : {"summer19", "xmas18"}) {
        SCOPED_TRACE(theme);
        showCard(std::string("dbc-") + theme, Card::firstGenerationLook(theme));
        EXPECT_FALSE(card->boosterBlock());
        EXPECT_FALSE(card->cookieButton());
        card->destroy();
    }
}

TEST_F(CalendarEditionTeasersTest, TheHalloweenFlagShowsOneForAnyNumberOfChangesUntilActivated) {
    dbc::registerClassic();
    auto* classic = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kClassicKey));
    ASSERT_TRUE(classic);
    // The count of 12 is there before the flag exists, which makes it the value that later updates
    // are compared with.
    classic->setData(answer(smallState("halloween19", 12))["daily-bonus-calendar"]);
    auto flag = std::make_shared<dbc::CalendarFlag>("dbc-halloween19");
    engine::stage().root()->insert(flag->view());
    flag->inView(true);
    engine::runtime().advance(500);
    ASSERT_TRUE(flag->badge());
    classic->setData(answer(smallState("halloween19", 12))["daily-bonus-calendar"]);
    EXPECT_EQ(flag->badge()->count(), 0) << "an unchanged count";
    // Three changes in a row, from 12 to 13, 14 and 15, still give a badge of 1: it marks that
    // something changed and does not add up.
    for (double stars : {13, 14, 15}) classic->setData(answer(smallState("halloween19", stars))["daily-bonus-calendar"]);
    EXPECT_EQ(flag->badge()->count(), 1);
    flag->onActivate();
    // Pins the delay from both sides: after 499 ms the badge still stands, and at exactly 500 ms
    // it is cleared.
    engine::runtime().advance(499);
    EXPECT_EQ(flag->badge()->count(), 1);
    engine::runtime().advance(1);
    EXPECT_EQ(flag->badge()->count(), 0);
    classic->setData(answer(smallState("halloween19", 16))["daily-bonus-calendar"]);
    EXPECT_EQ(flag->badge()->count(), 0) << "an active flag raises nothing";
    flag->destroy();
    // The calendar lives on after the flag, so destroy() has to take its listener off; a later
    // setData would otherwise still reach the destroyed flag.
    EXPECT_FALSE(classic->hasDataUpdateListener(dbc::CalendarFlag::kListenerTag));
}

TEST_F(CalendarEditionTeasersTest, TheXmas18CardSnowsOnlyWhileInView) {
    dbc::registerClassic();
    ASSERT_TRUE(dbcManager->select(dbc::kClassicKey));
    showCard("dbc-xmas18", Card::firstGenerationLook("xmas18"));
    ASSERT_TRUE(card->snow());
    EXPECT_TRUE(card->snowing());
    // 300 frames of 16 ms make 4.8 s of snowfall, advanced in small steps like a running game
    // instead of in one jump.
    for (int i = 0; i < 300; ++i) engine::runtime().advance(16);
    EXPECT_GT(card->snow()->flakes(), 0);
    card->inView(false);
    EXPECT_FALSE(card->snowing());
    card->inView(true);
    EXPECT_TRUE(card->snowing());
    card->destroy();
    // Asked after destroy() on purpose: the card must still answer, and its snow must have
    // stopped.
    EXPECT_FALSE(card->snowing());
}

TEST_F(CalendarEditionTeasersTest, TheWinterSourcesTakeTheSpringClasses) {
    TeaserClassRegistry teasers;
    // Two different functions share this name, one inside dbc and one outside it. Both fill the
    // same registry, and the checks below look at the joint result.
    dbc::registerCalendarTeasers(teasers);
    registerCalendarTeasers(teasers);
    // A class is found by source and teaser kind together, so the same source can be known in the
    // lobby and unknown in the game list.
    EXPECT_TRUE(teasers.classes().contains({kWinterSource, TeaserKind::GameView}));
    EXPECT_TRUE(teasers.classes().contains({std::string(kWinterSource) + ".newdoor", TeaserKind::GameList}));
    for (const char* source : {"daily-bonus-calendar-halloween19", "daily-bonus-calendar-summer19",
                               "daily-bonus-calendar-xmas18"}) {
        EXPECT_TRUE(teasers.classes().contains({source, TeaserKind::GameView})) << source;
    }
    EXPECT_TRUE(teasers.classes().contains({"daily-bonus-calendar-halloween19.newdoor", TeaserKind::GameList}));
    for (const char* source : {"daily-bonus-calendar-halloween19.raffle", "daily-bonus-calendar-xmas18.raffle"}) {
        EXPECT_TRUE(teasers.classes().contains({source, TeaserKind::Lobby})) << source;
    }
    EXPECT_FALSE(teasers.classes().contains({"daily-bonus-calendar-summer19.raffle", TeaserKind::Lobby}));
    for (auto kind : {TeaserKind::Lobby, TeaserKind::GameList}) {
        EXPECT_TRUE(teasers.classes().contains({std::string(kWinterSource) + ".raffle", kind}));
    }
}

TEST_F(CalendarEditionTeasersTest, TheWelcomeLayerLoadsFromItsFolderWithTheLocaleOnTheWelcomeOnly) {
    struct Case {
        json record;
        const char* folder;
        const char* welcome;
    };
    // German is set for all three cases, so the plain welcome.png of the last two shows that the
    // locale alone adds no suffix: multilanguage has to be true.
    dataManager->setLocale("de");
    const Case cases[] = {{{{"slug", "w1"}, {"theme", "wint"}, {"multilanguage", true}}, "wint", "welcome_de.png"},
                          {{{"slug", "w2"}}, "w2", "welcome.png"},
                          {{{"slug", "w3"}, {"theme", "wint3"}, {"multilanguage", false}}, "wint3", "welcome.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        pictures.requests.clear();
        bool closed = false;
        auto layer = openWelcome(c.record, &closed);
        ASSERT_TRUE(layer);
        engine::runtime().advance(300);
        const std::string base = std::string("events/") + c.folder + "/infolayer/";
        for (const std::string file : {"welcome_bg.png", "welcome_left.png", "welcome_right.png"}) {
            EXPECT_TRUE(requested(base + file)) << file;
        }
        EXPECT_TRUE(requested(base + c.welcome));
        // Four distinct pictures were found above, so a total of four rules out any extra request,
        // such as a localized background.
        EXPECT_EQ(pictures.requests.size(), 4u);
        // The callback waits for the closing to finish, so the clock must move on before closed is
        // checked.
        layer->close();
        engine::runtime().advance(1000);
        EXPECT_TRUE(closed);
    }
    dataManager->setLocale("en");
}

TEST_F(CalendarEditionTeasersTest, TheWelcomeLayerSnowsAndJinglesUntilABackgroundTapClosesIt) {
    bool closed = false;
    auto layer = openWelcome({{"slug", "snowy"}}, &closed);
    ASSERT_TRUE(layer);
    engine::runtime().advance(300);
    ASSERT_TRUE(layer->snow());
    EXPECT_TRUE(played(Layer::kIntroSound));
    // 600 frames of 16 ms are 9.6 s, time enough for flakes to gather while their number must stay
    // within kSnowFlakes.
    for (int i = 0; i < 600; ++i) engine::runtime().advance(16);
    EXPECT_GT(layer->snow()->flakes(), 0);
    EXPECT_LE(layer->snow()->flakes(), Layer::kSnowFlakes);
    engine::input::tap(*layer->getDarkener());
    engine::runtime().advance(1000);
    EXPECT_TRUE(closed);
    // The test's own shared_ptr keeps the layer alive, so it can still be asked after closing; by
    // then it must have let go of its snow.
    EXPECT_FALSE(layer->snow());
    EXPECT_TRUE(played(Layer::kClosingSound));
}

TEST_F(CalendarEditionTeasersTest, AFailingPictureClosesTheLayerAndTheCasinoStartGoesOn) {
    // Set before the opening, because the layer starts loading at once. One failing picture of the
    // four is enough to close it.
    pictures.failing.insert("events/bad/infolayer/welcome_right.png");
    bool closed = false;
    openWelcome({{"slug", "bad"}}, &closed);
    engine::runtime().advance(1000);
    // The callback has to run on failure as well, since whoever opened the layer waits for it
    // before going on.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
    EXPECT_FALSE(played(Layer::kIntroSound));
}

TEST_F(CalendarEditionTeasersTest, ClosedWhileLoadingItJinglesOnlyAtTheClose) {
    bool closed = false;
    auto layer = openWelcome({{"slug", "early"}}, &closed);
    ASSERT_TRUE(layer);
    // After 20 ms the pictures are still loading; the other tests allow 300 ms. The snow and the
    // intro sound belong to the finished layer, so neither may turn up later.
    engine::runtime().advance(20);
    layer->close();
    engine::runtime().advance(1000);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(layer->snow());
    EXPECT_FALSE(played(Layer::kIntroSound));
    EXPECT_TRUE(played(Layer::kClosingSound));
}

TEST_F(CalendarEditionTeasersTest, TheWinterLayerIsSilentWithTheCalendarMuted) {
    // The switch goes by the calendar's theme "xmas19", not by the record's slug "quiet".
    soundManager->setSoundAllowedForEvent("xmas19", false);
    bool closed = false;
    auto layer = openWelcome({{"slug", "quiet"}}, &closed);
    ASSERT_TRUE(layer);
    engine::runtime().advance(300);
    layer->close();
    engine::runtime().advance(1000);
    EXPECT_TRUE(closed);
    // No name is given, so this covers the intro and the closing sound together.
    EXPECT_TRUE(played().empty());
    soundManager->setSoundAllowedForEvent("xmas19", true);
}

TEST_F(CalendarEditionTeasersTest, TheHalloweenInfoLayerShowsTheOfferOnlyForAKnownItemAndClosesByItsButton) {
    dbc::registerCalendarInfoLayer(uiManager->overlays());
    auto& link = dbc::offerBlockLink();
    // A copy, although link itself is a reference to the shared object. The lambdas set below
    // capture a local counter, so they must not stay in place after the test.
    const auto saved = link;
    int fills = 0;
    link.knows = [](const std::string& slug) { return slug == "known"; };
    link.fill = [&fills](const dbc::OfferFields&, const json&) {
        ++fills;
        // An empty pointer: the layer has to cope with a block that gives it nothing to destroy
        // later.
        return std::shared_ptr<Destroyable>();
    };
    struct Case {
        json offer;
        bool shown;
        double textX;
    };
    // With an offer shown the text moves to kTextLeft; without one it stays at 0.
    const Case cases[] = {{{{"slug", "known"}}, true, dbc::CalendarInfoLayer::kTextLeft},
                          {{{"slug", "unknown"}}, false, 0},
                          {nullptr, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer.dump());
        fills = 0;
        json record = {{"slug", "h19"}, {"source", "daily-bonus-calendar-halloween19"}};
        // For the null case the key is left out altogether, so the layer meets a record with no
        // offer at all.
        if (!c.offer.is_null()) record["offer"] = c.offer;
        bool closed = false;
        teaserManager->openInfoTeaser(record, "ev", [&closed] { closed = true; }, false);
        auto layer = std::dynamic_pointer_cast<dbc::CalendarInfoLayer>(uiManager->getCurrentOverlay());
        ASSERT_TRUE(layer);
        engine::runtime().advance(300);
        EXPECT_EQ(layer->hasOffer(), c.shown);
        // The block exists in every case and is only made invisible, so the next check can ask it
        // directly.
        ASSERT_TRUE(layer->offerBlock() && layer->infoText() && layer->closeButton());
        EXPECT_EQ(layer->offerBlock()->isVisible(), c.shown);
        EXPECT_EQ(layer->infoText()->x(), c.textX);
        // An unknown item must not be filled and then hidden: fill is not called for it at all.
        EXPECT_EQ(fills, c.shown ? 1 : 0);
        // Unlike the welcome layer, which a tap on the background closes, this one stays until its
        // button is used.
        engine::input::tap(*layer->getDarkener());
        engine::runtime().advance(1000);
        EXPECT_FALSE(closed) << "a background tap does nothing";
        engine::input::tap(*layer->closeButton());
        engine::runtime().advance(1000);
        EXPECT_TRUE(closed);
    }
    link = saved;
}

TEST_F(CalendarEditionTeasersTest, TheInfoLayerClosesWhenOneOfItsPicturesDoesNotLoad) {
    dbc::registerCalendarInfoLayer(uiManager->overlays());
    const json record = {{"slug", "h19"}, {"source", "daily-bonus-calendar-halloween19"}};
    // This first opening only serves to learn the full URL of the background, so the test does not
    // have to spell out the folder.
    teaserManager->openInfoTeaser(record, "ev", {}, false);
    engine::runtime().advance(300);
    std::string background;
    for (const auto& r : pictures.requests) {
        if (r.url.ends_with("infolayer_bg.png")) background = r.url;
    }
    ASSERT_FALSE(background.empty());
    // The first layer has to be gone before the second opening, or the cast below might find the
    // old one.
    uiManager->hideOverlay();
    engine::runtime().advance(1000);

    pictures.failing.insert(background);
    bool closed = false;
    teaserManager->openInfoTeaser(record, "ev", [&closed] { closed = true; }, false);
    // The layer is already the current overlay while its pictures load; the failure takes it down
    // afterwards.
    ASSERT_TRUE(std::dynamic_pointer_cast<dbc::CalendarInfoLayer>(uiManager->getCurrentOverlay()));
    engine::runtime().advance(1000);
    EXPECT_TRUE(closed) << "no half-drawn layer stays";
    pictures.failing.clear();
}

}  // namespace
