// The winter and first-generation calendars as editions of the calendar
// core: their lobby entries, their starts, their openings and what each
// reads of the event and of the answer.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-xmas19/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/addon/xmas-box/GiftBoxOpener.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Runs the calendar core as its winter and its classic edition against a fake server, with the
// server's clock and the client's both set to one noon. start() prepares the init reply, selects
// an edition by its key, hands it the event's output data and waits for the answer; the tests then
// read the lobby entries, doors and theme values or open pages. Overlays are plain screens under
// the real paths, and openings are counted from the event log. An edition keeps its theme until
// dbcManager is reset, so a test that starts the same one with other data resets first.
constexpr std::int64_t kNoon = 1709726400;  // 2024-03-06 12:00 UTC
constexpr const char* kWinterOverlay = "src.view.events-v2.daily-bonus-calendar-xmas19.overlay";
constexpr const char* kClassicOverlay = "src.view.events-v2.daily-bonus-calendar.overlay";

// The pack loader as a screen that keeps what it was asked for and its
// callback, so a test decides how the pack ends.
class HeldLoader : public Overlay {
public:
    // Lives in the fixture and not in the loader, so the test can still read it and call done
    // after the loader is closed.
    struct Asked {
        std::string featureName, featureText;
        UiManager::FeatureCallback done;
    };
    explicit HeldLoader(Asked* asked) : asked_(asked) {}
    // Copies what it needs, the callback included. If no callback was passed, done stays empty,
    // and the test notices that with its ASSERT on asked.done.
    void init(const OverlayParams& params) override {
        asked_->featureName = params.data().value("featureName", "");
        asked_->featureText = params.data().value("featureText", "");
        if (const auto* cb = params.get<UiManager::FeatureCallback>("onCompleteCallback")) asked_->done = *cb;
    }
    void destroy() override {}

private:
    // Borrowed from the fixture, which outlives the loaders created from it.
    Asked* asked_;
};

// The state of the door of day 1, which stateWith() makes the current day: ready to be opened,
// already bought, or not among the rewards at all.
enum class Today { Open, Bought, Missing };
// Where noon falls in the draw's times. Live and RunningWithoutVideo share the same window and
// differ only in the showVideo key.
enum class Draw { Live, RunningWithoutVideo, Later, Ended, None };

// All times are offsets from kNoon, the time SetUp gives to both clocks. Live, for example, has
// its prestart at 11:50, its start at 11:55 and its end at 13:00.
json drawOf(Draw draw) {
    const std::int64_t now = kNoon;
    switch (draw) {
        case Draw::Live:
            return {{"slug", "d"}, {"prestart", now - 600}, {"start", now - 300}, {"end", now + 3600},
                    {"showVideo", true}};
        case Draw::RunningWithoutVideo:
            return {{"slug", "d"}, {"prestart", now - 600}, {"start", now - 300}, {"end", now + 3600}};
        case Draw::Later:
            // Two days ahead, so the draw falls on neither today nor tomorrow.
            return {{"slug", "d"}, {"prestart", now + 2 * 86400}, {"start", now + 2 * 86400},
                    {"end", now + 2 * 86400 + 3600}};
        case Draw::Ended:
            // Ended 100 seconds before noon, so the draw is still in the answer but no longer
            // running.
            return {{"slug", "d"}, {"prestart", now - 7200}, {"start", now - 7000}, {"end", now - 100}};
        case Draw::None:
            break;
    }
    return nullptr;
}

// Builds the init answer around day 1. The arguments of door() are the day, whether it is active
// and whether it is bought; door 0 is a past one, already bought.
json stateWith(Today today, Draw draw) {
    json rewards = json::array({door(0, true, true)});
    // A missing door is left out of the list instead of being sent locked.
    if (today != Today::Missing) rewards.push_back(door(1, true, today == Today::Bought));
    json broadcasts = json::array();
    // Without a draw the list stays empty; drawOf() would return null, which must not end up as an
    // element.
    if (draw != Draw::None) broadcasts.push_back(drawOf(draw));
    return {{"calendar", {{"currentDay", 1}, {"rewards", rewards}}},
            {"collectables", {{"amount", 10}}},
            {"broadcasts", broadcasts},
            {"subTheme", "spring"}};
}

class CalendarEditionsTest : public ServiceTest {
protected:
    // The server's clock and the client's server time must agree, because the draws are placed
    // relative to noon. UTC keeps the day boundaries the same on every machine. Both editions are
    // registered, so a test needs only a key to pick one.
    void SetUp() override {
        ServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        engine::setTimeZone("UTC");
        server().setClock(kNoon);
        dataManager->setServerTime(kNoon);
        dbc::registerXmas19();
        dbc::registerClassic();
        for (const char* overlay : {kWinterOverlay, kClassicOverlay}) addPlainOverlay(overlay);
    }

    // Returns null when the key selects no calendar core and also when no answer comes in time, so
    // one ASSERT at the caller covers both. It cannot be used where init sends no request, as with
    // an unknown theme.
    dbc::CalendarCore* start(const std::string& key, const json& outputData, const json& state) {
        // Set before init(), which is what sends the request.
        server().setReply(kInit, answer(state));
        auto* calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(key));
        if (!calendar) return nullptr;
        // Counted before init(), so earlier starts in the same test are not taken for this answer.
        const auto before = answersOf(kInit);
        calendar->init(outputData);
        return waitForAnswersOf(kInit, before + 1) ? calendar : nullptr;
    }
    // A pack counts as present through three things that must agree: its config entry, its asset
    // list, and the listed file on disk. For "dbcxmas19" the list names dbcxmas19/bg.png, and that
    // file is written to the temporary folder.
    static void packReady(const std::string& pack) {
        dataManager->setAssetConfigValue("assetfeature" + pack,
                                         {{"featureName", pack}, {"assetScale", ""}, {"fileName", pack + ".zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlist" + pack, {pack + "/bg.png"});
        ASSERT_TRUE(engine::files().write(pack + "/bg.png", "png", engine::BaseDir::Temporary));
    }
    // Covers both loader paths, so the test does not depend on which of them the manager picks.
    void holdLoader() {
        for (const char* loader : {"src.view.featureLoader.overlay", "src.view.featureLoader-v2.overlay"}) {
            uiManager->overlays().add(loader, [this] { return std::make_shared<HeldLoader>(&asked); });
        }
    }
    // Counts since the start of the test and does not go down when an overlay is hidden, so later
    // checks expect growing totals.
    std::size_t opened(const std::string& overlay) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), "ui.showOverlay " + overlay));
    }
    // Counts requests sent and not answers received, so a superfluous one shows up even before it
    // is answered.
    std::size_t initRequests() const { return server().requests(kInit).size(); }

    std::shared_ptr<engine::platform::FakeNativePlugin> plugin;
    HeldLoader::Asked asked;
};

struct Teaser {
    std::string slug;  // of the record
    std::string kind;
    std::string theme;
    // The row's null also matches a teaser without the key, since the test reads the source with
    // null as the default.
    json source;  // null: none
};

// One start and the entries expected from it, in the order in which they must appear.
struct EntryRow {
    const char* name;
    const char* key;
    // The event's output data, from which the edition reads its theme and the donation switch.
    json outputData;
    Today today;
    // Becomes prizesAllowed. Where it is false, the affected entries take a theme ending in
    // "-chips".
    bool prizes;
    Draw draw;
    bool pack;  // the winter pack ready
    std::vector<Teaser> teasers;
};

class EditionEntriesTest : public CalendarEditionsTest, public ::testing::WithParamInterface<EntryRow> {};

// Prizes and pack are set before the start, so they are in place when the calendar builds its
// entries. The comparison goes by position, which makes the order of the entries part of the
// check.
TEST_P(EditionEntriesTest, TheEntriesFollowTheDoorThePrizesTheDrawAndTheEdition) {
    const auto& row = GetParam();
    dataManager->setAdditionalConfig({{"prizesAllowed", row.prizes}});
    if (row.pack) packReady("dbcxmas19");
    auto* calendar = start(row.key, row.outputData, stateWith(row.today, row.draw));
    ASSERT_TRUE(calendar);
    const json entries = calendar->getEventConfig();
    ASSERT_TRUE(entries.is_array());
    // An ASSERT, because the loop below uses the same index for the row's teasers and the entries.
    ASSERT_EQ(entries.size(), row.teasers.size()) << entries.dump();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& want = row.teasers[i];
        SCOPED_TRACE(want.slug);
        EXPECT_EQ(entries[i]["slug"], want.slug);
        // Must stop here on a missing kind: entries is const, and operator[] on a const JSON
        // object may not be used with a key that is not there.
        ASSERT_TRUE(entries[i]["mobileTeasers"].contains(want.kind)) << entries[i].dump();
        const auto& teaser = entries[i]["mobileTeasers"][want.kind];
        EXPECT_EQ(teaser["theme"], want.theme);
        EXPECT_EQ(teaser.value("source", json()), want.source);
        EXPECT_EQ(teaser["action"], "opendbcevent");
        EXPECT_EQ(teaser["multilanguage"], true);
    }
}

const json kWinterOn = {{"manager", "dbcxmas19"}, {"theme", "xmas19"}, {"donation", true}};
// Carries no theme either, yet the winter row that uses it expects the same "dbc-xmas19" names:
// the edition brings its theme along.
const json kWinterOff = {{"manager", "dbcxmas19"}, {"donation", false}};
json classic(const char* theme) { return {{"manager", "dbc"}, {"theme", theme}, {"donation", true}}; }

// An open door gives a "newdoor" entry in the game list, a bought or missing one a lobby entry
// without a source. The donation entry needs the switch, in the winter also the pack; Halloween
// and summer show none even with the switch on. A live draw reads "raffle-now", one without video
// "raffle-today", a later one "raffle", and an ended one adds nothing. Without real prizes
// Halloween's live draw is "raffle-today-chips" as well. Raffles sit in the lobby for the winter
// and in the game list for the classic themes.
INSTANTIATE_TEST_SUITE_P(
    Rows, EditionEntriesTest,
    ::testing::Values(
        EntryRow{"WinterNewDoorDonationLive", dbc::kXmas19Key, kWinterOn, Today::Open, true, Draw::Live, true,
                 {{"_dbc-calendar-normal", "gamelistteaser", "dbc-xmas19-calendar-newdoor",
                   "daily-bonus-calendar-xmas19.newdoor"},
                  {"_dbc-donate", "lobbyteaser", "dbc-xmas19-donate", "daily-bonus-calendar-xmas19.donation"},
                  {"_dbc-raffle-now", "lobbyteaser", "dbc-xmas19-raffle-now", nullptr}}},
        EntryRow{"WinterChipsDonationWithoutPack", dbc::kXmas19Key, kWinterOn, Today::Bought, false,
                 Draw::RunningWithoutVideo, false,
                 {{"_dbc-calendar-normal", "lobbyteaser", "dbc-xmas19-calendar-chips", nullptr},
                  {"_dbc-raffle-today", "lobbyteaser", "dbc-xmas19-raffle-today-chips", nullptr}}},
        EntryRow{"WinterNoDoorPackWithoutSwitch", dbc::kXmas19Key, kWinterOff, Today::Missing, true, Draw::Later, true,
                 {{"_dbc-calendar-normal", "lobbyteaser", "dbc-xmas19-calendar", nullptr},
                  {"_dbc-raffle", "lobbyteaser", "dbc-xmas19-raffle", "daily-bonus-calendar-xmas19.raffle"}}},
        EntryRow{"WinterAllEnded", dbc::kXmas19Key, kWinterOn, Today::Bought, true, Draw::Ended, false,
                 {{"_dbc-calendar-normal", "lobbyteaser", "dbc-xmas19-calendar", nullptr}}},
        EntryRow{"WinterNoDraw", dbc::kXmas19Key, kWinterOn, Today::Bought, false, Draw::None, false,
                 {{"_dbc-calendar-normal", "lobbyteaser", "dbc-xmas19-calendar-chips", nullptr}}},
        EntryRow{"Xmas18NewDoorDonationLive", dbc::kClassicKey, classic("xmas18"), Today::Open, true, Draw::Live, false,
                 {{"_dbc-calendar-normal", "gamelistteaser", "dbc-xmas18-calendar-newdoor",
                   "daily-bonus-calendar-xmas18.newdoor"},
                  {"_dbc-donate", "lobbyteaser", "dbc-xmas18-donate", "daily-bonus-calendar-xmas18.donation"},
                  {"_dbc-raffle-now", "gamelistteaser", "dbc-xmas18-raffle-now", nullptr}}},
        EntryRow{"Halloween19LiveWithoutRealPrizes", dbc::kClassicKey, classic("halloween19"), Today::Bought, false,
                 Draw::Live, true,
                 {{"_dbc-calendar-normal", "lobbyteaser", "dbc-halloween19-calendar", nullptr},
                  {"_dbc-raffle-today", "gamelistteaser", "dbc-halloween19-raffle-today-chips", nullptr}}},
        EntryRow{"Summer19Later", dbc::kClassicKey, classic("summer19"), Today::Bought, true, Draw::Later, false,
                 {{"_dbc-calendar-normal", "lobbyteaser", "dbc-summer19-calendar", nullptr},
                  {"_dbc-raffle", "gamelistteaser", "dbc-summer19-raffle", "daily-bonus-calendar-summer19.raffle"}}},
        EntryRow{"Halloween19NoDoorEnded", dbc::kClassicKey, classic("halloween19"), Today::Missing, false,
                 Draw::Ended, false, {{"_dbc-calendar-normal", "lobbyteaser", "dbc-halloween19-calendar", nullptr}}}),
    [](const ::testing::TestParamInfo<EntryRow>& row) { return std::string(row.param.name); });

TEST_F(CalendarEditionsTest, TheWinterOpensItsLastDoorAndReadsOnlyATrueMiniGameSwitch) {
    json state = stateWith(Today::Open, Draw::None);
    const json last = door(31, false, false);
    json asText = last;
    // The day as text must count like the number, so this door is sent in both forms.
    asText["day"] = "31";
    json bought = last;
    bought["bought"] = true;
    // Door 30 is the counterexample: inactive like door 31, but not the last, so it stays locked.
    // The bought copy shows that a purchase goes before the rule for the last door.
    state["calendar"]["rewards"] = json::array({door(30, false, false), last, asText, bought});
    // Only the boolean true turns the mini game on; the text "true" and the number 1 leave it off.
    for (const auto& [switchValue, on] : {std::pair{json("true"), false}, {json(1), false}, {json(true), true}}) {
        // Without the reset the calendar of the round before would still be running with its old
        // switch.
        dbcManager->reset();
        auto* calendar = start(dbc::kXmas19Key, {{"minigame", switchValue}}, state);
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->isMiniGameOn(), on) << switchValue.dump();
        const auto& fields = calendar->getFields();
        // The fields keep the order of the rewards, and the indexes below rely on having all four.
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(fields[0].state, dbc::FieldStates::LOCKED);
        EXPECT_EQ(fields[1].state, dbc::FieldStates::OPEN) << "door 31 sent inactive";
        EXPECT_EQ(fields[2].state, dbc::FieldStates::OPEN) << "door \"31\" sent inactive";
        EXPECT_EQ(fields[3].state, dbc::FieldStates::PURCHASED);
        EXPECT_EQ(calendar->getTheme(), "xmas19") << "the answer's sub-theme is not read";
    }
}

TEST_F(CalendarEditionsTest, AWinterPushShowsTheCollectEffectFromTheWinterFolder) {
    auto* calendar = start(dbc::kXmas19Key, json::object(), stateWith(Today::Open, Draw::None));
    ASSERT_TRUE(calendar);
    // The amount rises from 10 to 25, and it is this gain that starts the effect.
    calendar->updateData({{"collectables", {{"amount", 25}}}});
    ASSERT_EQ(plugin->count("startParticleAnimationWithPath"), 1);
    // The first index is the call, the second its argument: the path the particles are drawn from.
    EXPECT_EQ(plugin->argsOf("startParticleAnimationWithPath")[0][0], "dbcxmas19/currency_icon");
}

TEST_F(CalendarEditionsTest, AnUnknownThemeStaysInactiveUntilAResetBringsAKnownOne) {
    // Selected by hand, because start() would wait for an answer that an unknown theme does not
    // ask for.
    auto* calendar = dynamic_cast<dbc::CalendarCore*>(dbcManager->select(dbc::kClassicKey));
    ASSERT_TRUE(calendar);
    // Run twice, so that a repeated init with the same unknown theme is shown to change nothing
    // either.
    for (int rebuild = 0; rebuild < 2; ++rebuild) calendar->init({{"theme", "autumn21"}, {"donation", true}});
    engine::runtime().advance(500);
    EXPECT_EQ(initRequests(), 0u);
    EXPECT_FALSE(calendar->isActive());
    EXPECT_TRUE(calendar->getEventConfig().is_null());
    calendar->showOverlay("calendar", json::object());
    EXPECT_EQ(initRequests(), 0u) << "no folder to open";

    dbcManager->reset();
    // Also checks that the reset leaves the same object in place, which is why the pointer from
    // above can be used further on.
    ASSERT_EQ(start(dbc::kClassicKey, classic("xmas18"), stateWith(Today::Open, Draw::None)), calendar);
    EXPECT_EQ(calendar->getTheme(), "xmas18");
    EXPECT_EQ(calendar->getThemeFont(), "lobster-two.bold-italic");
    EXPECT_EQ(calendar->getThemeMaxScrollWidth(), std::optional<double>(5000));
    // The calendar already has its theme, so another one in the event data is ignored, and the
    // texts keep the prefix of the first.
    calendar->init(classic("summer19"));
    EXPECT_EQ(calendar->getTheme(), "xmas18") << "the theme stays until the next reset";
    EXPECT_EQ(calendar->getLocaText("title"), kit::S_("dbc_xmas18.title"));
}

TEST_F(CalendarEditionsTest, TheThemeTablesAnswerNullForTheKeysTheyLack) {
    struct Row {
        const char* theme;
        const char* key;
        json value;
    };
    // A null stands for a key the theme does not have, which is not the same as false: summer19
    // says false for "plus", while halloween19 has no such key.
    const Row rows[] = {{"summer19", "maxScrollWidth", nullptr},  {"summer19", "help", nullptr},
                        {"summer19", "plus", false},              {"summer19", "hasGiftField", true},
                        {"halloween19", "plus", nullptr},         {"halloween19", "walletOffsetY", -3},
                        {"halloween19", "glowColor", "#ac21bc"},  {"xmas18", "glowColor", nullptr},
                        {"xmas18", "menuWidth", nullptr},         {"xmas18", "donation", true},
                        {"summer19", "currencyColor", dbc::themeGradient("#ffffff", "#FFFF32")}};
    for (const auto& row : rows) {
        // A pointer, which is null for a theme without a table, so it is checked before the value
        // is read.
        const auto* theme = dbc::classicTheme(row.theme);
        ASSERT_TRUE(theme);
        EXPECT_EQ(theme->value(row.key), row.value) << row.theme << " " << row.key;
    }
    EXPECT_EQ(dbc::xmas19Edition().theme.value("plus"), json()) << "absent: Plus on";
    EXPECT_EQ(dbc::xmas19Edition().theme.value("maxScrollWidth"), 12750);
    EXPECT_EQ(dbc::spring20Theme().value("maxScrollWidth"), 24000);
}

TEST_F(CalendarEditionsTest, OpeningTakesTheEditionsPackAndTitleAndOneUserInit) {
    struct Row {
        const char* key;
        json outputData;
        const char* pack;
        const char* title;
        const char* overlay;
    };
    for (const auto& row : {Row{dbc::kXmas19Key, json::object(), "dbcxmas19", "dbc_xmas19.title", kWinterOverlay},
                            Row{dbc::kClassicKey, classic("halloween19"), "dbchalloween19", "dbc_halloween19.title",
                                kClassicOverlay}}) {
        SCOPED_TRACE(row.key);
        dbcManager->reset();
        auto* calendar = start(row.key, row.outputData, stateWith(Today::Open, Draw::None));
        ASSERT_TRUE(calendar);
        holdLoader();
        // Empties the record of the previous edition; otherwise its old callback would satisfy the
        // ASSERT on asked.done below.
        asked = {};
        const auto before = initRequests();
        // The pack is not there yet, so this opening goes to the loader, which holds on to the
        // callback until the test decides.
        calendar->showOverlay("calendar", json::object());
        ASSERT_TRUE(asked.done);
        EXPECT_EQ(asked.featureName, row.pack);
        EXPECT_EQ(asked.featureText, kit::S_(row.title));
        // The false reports a failed download, after which neither an init request nor the
        // calendar's page may follow.
        asked.done(false, json::object(), 3);
        uiManager->hideOverlay();  // the loader's own close
        engine::runtime().advance(100);
        EXPECT_EQ(initRequests(), before) << "a failed pack opens nothing";

        // From here on the pack is present and an opening goes straight to the request for a fresh
        // state.
        packReady(row.pack);
        calendar->showOverlay("calendar", json::object());
        // Comes while the first opening still waits for its answer, so it must join that one
        // instead of sending a second request.
        calendar->showOverlay("raffle", json::object());
        // before counted requests, but every one of them had been answered by then, so the same
        // number works for the answers.
        ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
        engine::runtime().advance(100);
        EXPECT_EQ(initRequests(), before + 1) << "two quick openings send one request";
        EXPECT_EQ(opened(row.overlay), 1u);
        // Clears the screen for the next edition, whose loader could otherwise end up waiting
        // behind this page.
        uiManager->hideOverlay();
    }
}

TEST_F(CalendarEditionsTest, AnAddOnOpensOnceAfterItsPackAndOnlyWhenRegistered) {
    // An add-on is found by its name behind this prefix, so only names registered under the full
    // path can open.
    const std::string addon = std::string(dbc::ClassicManager::kAddonPrefix) + "giftbox";
    addPlainOverlay(addon);
    addPlainOverlay("test.other");
    // With the pack in place the add-on opens without a detour through the loader.
    packReady("dbchalloween19");
    auto* calendar = dynamic_cast<dbc::ClassicManager*>(start(dbc::kClassicKey, classic("halloween19"),
                                                              stateWith(Today::Open, Draw::None)));
    ASSERT_TRUE(calendar);
    const auto requests = initRequests();

    // The first name tries to leave the add-on folder, the second is well formed but has no
    // overlay registered; both must come to nothing.
    calendar->showAddon("../overlay", json::object());
    calendar->showAddon("prizes", json::object());
    EXPECT_FALSE(uiManager->isAnyOverlayShown()) << "unregistered paths open nothing";

    uiManager->showOverlay("test.other");
    calendar->showAddon("giftbox", {{"day", 3}});
    // The second call finds the add-on already in the queue and must not add it again.
    calendar->showAddon("giftbox", {{"day", 3}});
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow(addon)) << "queued behind the open screen";
    uiManager->hideOverlay();
    engine::runtime().advance(3500);  // the queue's next check
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(addon));
    // Now the add-on is on screen. Had this call queued another one, it would appear after the
    // hide and the next 3.5 s, and the count would be 2.
    calendar->showAddon("giftbox", json::object());
    uiManager->hideOverlay();
    engine::runtime().advance(3500);
    EXPECT_EQ(opened(addon), 1u) << "not again while shown or queued";
    EXPECT_EQ(initRequests(), requests) << "an add-on needs no fresh state";
}

// An add-on screen that keeps the parameters it was opened with.
class ParamsOverlay : public BaseOverlay {
public:
    explicit ParamsOverlay(json* seen) : seen_(seen) {}
    // The base gets the parameters first and sets up the screen as usual; after that their data is
    // copied out for the test.
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        *seen_ = params.data();
    }

private:
    // Points at a local of the test and is overwritten at each opening, so it holds the record of
    // the latest one.
    json* seen_;
};

TEST_F(CalendarEditionsTest, AWonGiftBoxOpensTheAddOnOnceWithItsRecord) {
    const std::string addon = std::string(dbc::ClassicManager::kAddonPrefix) + GiftBoxOpener::kAddon;
    json seen;
    uiManager->overlays().add(addon, [&seen] { return std::make_shared<ParamsOverlay>(&seen); });
    const json box = {{"amount", 1}, {"winningItems", {{{"type", "Chips"}, {"amount", 5000}}}}};
    const json withBox = {{"available", json::object()}, {"active", {{"xmas-box-medium", box}}}};
    const json withoutBox = {{"available", json::object()}, {"active", json::object()}};
    // The short advance gives the opener time to react to the new inventory before the count is
    // read.
    const auto arrive = [](const json& inventory) {
        inventoryManager->refreshInventoryData(inventory);
        engine::runtime().advance(100);
    };

    giftBoxOpener->start();
    // Nothing opens, and the box must not be marked as shown either: the same inventory opens it
    // below once a calendar runs.
    arrive(withBox);
    EXPECT_EQ(opened(addon), 0u) << "without a running calendar there is no theme to draw the box in";

    packReady("dbcxmas18");
    ASSERT_TRUE(start(dbc::kClassicKey, classic("xmas18"), stateWith(Today::Open, Draw::None)));
    arrive(withBox);
    ASSERT_EQ(opened(addon), 1u);
    EXPECT_EQ(seen.value("slug", ""), "xmas-box-medium");
    EXPECT_EQ(seen["item"]["winningItems"], box["winningItems"]);

    uiManager->hideOverlay();
    // The box is still in the inventory, so the opener must remember having shown it although the
    // screen is closed.
    arrive(withBox);
    EXPECT_EQ(opened(addon), 1u) << "a box closed without collecting waits for the next login";
    // The box leaving the inventory is what makes the opener forget it. When the same slug comes
    // back, it counts as a new box.
    arrive(withoutBox);
    arrive(withBox);
    EXPECT_EQ(opened(addon), 2u) << "the next box opens once the last one was used";
    uiManager->hideOverlay();

    loginSession->end("logout");
    // Repeats the sequence that opened a box above, so the unchanged count shows that the opener
    // has stopped listening.
    arrive(withoutBox);
    arrive(withBox);
    EXPECT_EQ(opened(addon), 2u) << "after the session's end nothing opens";
    giftBoxOpener->start();
    arrive(withBox);
    EXPECT_EQ(opened(addon), 3u) << "a new login offers the box again";
}

TEST_F(CalendarEditionsTest, TheFirstStartFlagsAreSharedByTheThreeThemes) {
    auto* calendar = start(dbc::kClassicKey, classic("halloween19"), stateWith(Today::Open, Draw::None));
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->isFirstStart("calendar"));
    // The true means that the first start has taken place, so isFirstStart() answers false from
    // then on.
    calendar->setFirstStart("calendar", true);
    // The stored key says xmas18 although halloween19 is running: the classic themes share this
    // one prefix.
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas18_first_start_calendar"), json(true));
    dbcManager->reset();
    ASSERT_TRUE(start(dbc::kClassicKey, classic("summer19"), stateWith(Today::Open, Draw::None)));
    // Summer reads the flag that Halloween stored. The pointer from before the reset still refers
    // to the running calendar.
    EXPECT_FALSE(calendar->isFirstStart("calendar"));

    auto* winter = start(dbc::kXmas19Key, json::object(), stateWith(Today::Open, Draw::None));
    ASSERT_TRUE(winter);
    // Still a first start, although the classic flag is already set: the winter keeps its own
    // under the xmas19 prefix.
    EXPECT_TRUE(winter->isFirstStart("calendar"));
    winter->setFirstStart("calendar", true);
    EXPECT_EQ(dataManager->getLocalConfigValue("xmas19_first_start_calendar"), json(true));
}

}  // namespace
