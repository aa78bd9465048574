// The scrapbook screens by module path with their packs, the winners and the
// games offer against the test server, and the fly animations with the fake
// plug-in on each platform.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/layoutManager.h"
#include "src/native/nativeUIController.h"
#include "src/view/em-offer/overlay.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "src/view/scrapbook/scrapbookAlbum.h"
#include "src/view/scrapbook/scrapbookScreens.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;
using engine::platform::FakeNativePlugin;

namespace {

// The parameters of the last screen opened.
json gParams;
// Stands in for the real screens under their own module paths. It draws nothing and keeps the
// parameters it was opened with, so a test can check what the manager handed over without building
// the screen.
class KeptParamsOverlay : public Overlay {
public:
    void init(const OverlayParams& params) override { gParams = params.data(); }
    void destroy() override {}
};

// The cast is to a reference, so a backend of another type throws std::bad_cast here instead of
// giving a null pointer to a later call.
FakeNativePlugin& plugin() { return dynamic_cast<FakeNativePlugin&>(engine::platform::nativePlugin().backend()); }

// The smallest collection the tests load: the slug varies, while stages and groups are empty both
// in the configuration and in the player's state. Tests that need them fill in both sides under
// the same keys.
json collectionOf(const std::string& slug) {
    return {{"config", {{"collection", {{"slug", slug}, {"collectionId", 21}}}, {"stages", json::object()}}},
            {"stages", json::object()},
            {"groups", json::object()}};
}

// The helpers read the inherited event list, which grows until a test clears it. A test that opens
// the same screen again has to clear it first, or opened() finds the old entry and returns at
// once.
class ScrapbookScreensTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        for (const char* path : {"src.view.scrapbook.carnival2019-sb.overlay", "src.view.scrapbook.wm2018-sb.winners",
                                 "src.view.scrapbook.carnival2019-sb.liveraffle", "src.view.em-offer.overlay",
                                 "src.view.scrapbook.wm2018-sb.overlay"}) {
            uiManager->overlays().add(path, [] { return std::make_shared<KeptParamsOverlay>(); });
        }
        // The variable is shared by the whole file and outlives a test, so it is emptied here.
        // Otherwise parameters kept by an earlier test could satisfy a check in this one.
        gParams = nullptr;
        registerFeatureLoaderOverlays(uiManager->overlays());
        // Two packs are served. A screen whose pack is another one, such as wm2018sb, gets as far
        // as the request and no further, which the version 2 test relies on.
        servePack("scrapbook");
        servePack("carnival2019sb");
    }
    // Runs until the screen has opened (after its pack's loader); false when it did not.
    bool opened(const std::string& path) {
        const std::string shown = "ui.showOverlay " + path;
        return engine::runtime().runUntil(
            [&] { return std::find(events.begin(), events.end(), shown) != events.end(); }, 20000);
    }
    bool openedAnything() const {
        // rfind(text, 0) == 0 asks whether the entry starts with the text. The two prefixes take
        // in the scrapbook and em-offer paths, and a pack loader shown under another path does not
        // count as an opened screen.
        return std::any_of(events.begin(), events.end(),
                           [](const std::string& e) { return e.rfind("ui.showOverlay src.view.s", 0) == 0 ||
                                                              e.rfind("ui.showOverlay src.view.em", 0) == 0; });
    }
    // The event list with the asset-load version and the winners' event.
    bool eventsWith(int assetVersion) {
        // The event carries what the manager needs when no collection is held: collectionId 16 for
        // the winners request and themeVersion for their screen. The item name of the animation
        // test, carnival_item_id_2, begins with the spinpoint_icon given here.
        return heartbeatWith(json::array({{{"slug", "wm-past"},
                                           {"settings", {{"themeVersion", "wm2018"}, {"collectionId", 16}}},
                                           {"outputData", {{"assetload_version", assetVersion},
                                                           {"event_implement_version", 2},
                                                           {"spinpoint_icon", "carnival_item_id_"}}}}}));
    }
    static void inScene(const char* name) {
        // The animation table enters the same scene several times, so registering a name that is
        // already there has to be accepted.
        engine::scenes().registry().add(name, [] { return std::make_unique<engine::Scene>(); });
        engine::scenes().gotoScene(name);
        // Gives the scene change time to finish, since the caller's next steps depend on which
        // scene is running.
        engine::runtime().advance(2000);
    }
};

}  // namespace

TEST_F(ScrapbookScreensTest, PacksAndPathsFollowTheAssetLoadVersion) {
    auto& sb = *scrapbookEventManager;
    struct Case {
        int version;
        const char* slug;
        const char* assetPath;
    };
    // The slug carnival2019-chips leads to the screens' folder carnival2019-sb. Version 1 looks
    // for that folder inside the shared pack scrapbook; version 2 uses a pack of its own, named
    // without the hyphen: carnival2019sb. In the same way wm2018 becomes wm2018sb.
    const Case cases[] = {{1, "carnival2019-chips", "scrapbook/carnival2019-sb"},
                          {2, "carnival2019-chips", "carnival2019sb"},
                          {2, "wm2018", "wm2018sb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug + std::to_string(c.version));
        ASSERT_TRUE(eventsWith(c.version));
        ASSERT_TRUE(loadScrapbook(collectionOf(c.slug)));
        EXPECT_EQ(sb.getAssetPath(), c.assetPath);
    }
    // A slug that is no asset name builds no pack name and opens nothing.
    lines.clear();
    ASSERT_TRUE(loadScrapbook(collectionOf("../x")));
    // Version 2 is still in force from the last row, so the pack name would have to be formed from
    // this slug. The refusal has to leave one log line over the load and the call together.
    sb.showScrapbook();
    engine::runtime().advance(100);
    EXPECT_EQ(linesWith("is no asset name"), 1u);
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), "");
}

TEST_F(ScrapbookScreensTest, WithoutACollectionOnlyTheDirectWinnersAndTheOfferOpen) {
    auto& sb = *scrapbookEventManager;
    ASSERT_TRUE(eventsWith(1));
    // The heartbeat may have left entries of its own. Clearing them makes the check for an empty
    // list speak of the three calls below and nothing earlier.
    events.clear();
    sb.showScrapbook();
    sb.showWinners();
    sb.showLiveStream("https://stream.example/live");
    engine::runtime().advance(100);
    EXPECT_TRUE(events.empty()) << "not even a pack loader: " << ::testing::PrintToString(events);

    // An empty winners list opens nothing; a first winner opens the edition's winners.
    reply("scrapbook/winners", {{"status", 200}, {"winners", {{"winners", json::object()}}}});
    // This call names the event rather than a collection. The configId sent is therefore the 16
    // from the event's settings, and the screen follows its theme version wm2018.
    sb.showWinnersDirect("wm-past");
    ASSERT_TRUE(waitForAnswersOf("scrapbook/winners", 1));
    EXPECT_EQ(bodyOf("/scrapbook/winners")["configId"], 16) << "the event's id, none being held";
    engine::runtime().advance(100);
    EXPECT_FALSE(openedAnything());
    reply("scrapbook/winners", {{"status", 200}, {"winners", {{"winners", {{"1", {{"name", "Ann"}}}}}}}});
    sb.showWinnersDirect("wm-past");
    // Answers add up over the test, so the second request is awaited as number 2. Waiting for 1
    // would return on the empty list answered before.
    ASSERT_TRUE(waitForAnswersOf("scrapbook/winners", 2));
    ASSERT_TRUE(opened("src.view.scrapbook.wm2018-sb.winners"));
    EXPECT_EQ(gParams["data"]["winners"]["winners"]["1"]["name"], "Ann");
    uiManager->hideOverlay();
    // Lets the overlay finish closing before the next one is asked for.
    engine::runtime().advance(1000);

    // Two offers ask for the configuration once.
    reply("/em16/getGames", {{"status", 200}, {"games", json::array({{{"name", "Book"}}})}});
    reply("/em16/config", {{"status", 200}, {"config", {{"price", 1}}}});
    // Both rounds fetch the games, but the second takes the configuration kept from the first and
    // must still hand its price to the screen.
    for (int i = 1; i <= 2; ++i) {
        events.clear();
        sb.showGamesOffers();
        ASSERT_TRUE(opened("src.view.em-offer.overlay"));
        EXPECT_EQ(gParams["config"]["price"], 1);
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
    }
    EXPECT_EQ(server().requests("/em16/getGames").size(), 2u);
    EXPECT_EQ(server().requests("/em16/config").size(), 1u);
    // reset() drops the kept configuration, so the third offer has to ask again and brings the
    // count of requests from 1 to 2.
    sb.reset();
    sb.showGamesOffers();
    ASSERT_TRUE(waitForRequests("/em16/config", 2));
}

TEST_F(ScrapbookScreensTest, TheCollectionOverlayOpensWithItsParamsAfterThePack) {
    auto& sb = *scrapbookEventManager;
    ASSERT_TRUE(eventsWith(1));
    ASSERT_TRUE(loadScrapbook(collectionOf("carnival2019-chips")));
    events.clear();
    // With a collection held, showWinners() opens the collection's main overlay and tells it by
    // openWinnerView to turn to the winners. The separate winners screen is the way without a
    // collection.
    sb.showWinners();
    ASSERT_TRUE(opened("src.view.scrapbook.carnival2019-sb.overlay"));
    EXPECT_EQ(gParams, (json{{"openWinnerView", true}}));
    EXPECT_GT(server().requests("/app_production/featurepacks/scrapbook.zip").size(), 0u) << "version 1: one pack";
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    events.clear();
    // An empty address stops before the pack loader as well, which is why the whole event list has
    // to stay empty and not just the raffle's entry.
    sb.showLiveStream("");
    engine::runtime().advance(100);
    EXPECT_TRUE(events.empty()) << "no stream, no raffle";
    sb.showLiveStream("https://stream.example/live");
    ASSERT_TRUE(opened("src.view.scrapbook.carnival2019-sb.liveraffle"));
    EXPECT_EQ(gParams["streamingURL"], "https://stream.example/live");
}

TEST_F(ScrapbookScreensTest, VersionTwoLoadsTheSlugsPackAndTheDirectWinnersTheThemesPack) {
    auto& sb = *scrapbookEventManager;
    ASSERT_TRUE(eventsWith(2));
    ASSERT_TRUE(loadScrapbook(collectionOf("carnival2019-chips")));
    sb.showScrapbook();
    ASSERT_TRUE(opened("src.view.scrapbook.carnival2019-sb.overlay"));
    // Both packs are served, so the screen opening would not prove which one was used. The
    // requests do: the slug's own pack was fetched and the shared one was not.
    EXPECT_GT(server().requests("/app_production/featurepacks/carnival2019sb.zip").size(), 0u);
    EXPECT_EQ(server().requests("/app_production/featurepacks/scrapbook.zip").size(), 0u);
    uiManager->hideOverlay();
    engine::runtime().advance(1000);

    // The theme version "wm2018" maps to "wm2018-sb": its pack, which this
    // server lacks, so its winners screen does not open.
    reply("scrapbook/winners", {{"status", 200}, {"winners", {{"winners", {{"1", {{"name", "Ann"}}}}}}}});
    events.clear();
    sb.showWinnersDirect("wm-past");
    // Waiting for the pack's request first proves that the call got that far. Without it, a count
    // of zero openings could just mean that nothing had happened yet.
    ASSERT_TRUE(engine::runtime().runUntil(
        [] { return !server().requests("/app_production/featurepacks/wm2018sb.zip").empty(); }, 10000));
    engine::runtime().advance(3000);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ui.showOverlay src.view.scrapbook.wm2018-sb.winners"), 0);
}

TEST_F(ScrapbookScreensTest, FlyAnimationsPlayOnlyOverTheRunningSlotOnEachPlatform) {
    auto& sb = *scrapbookEventManager;
    ASSERT_TRUE(eventsWith(2));
    ASSERT_TRUE(loadScrapbook(collectionOf("carnival2019-chips")));
    // Odd sizes have no whole-pixel centre (701 / 2 = 350.5), so a converted point may carry a
    // fraction. That matters below, where some calls expect rounded values and one the values as
    // they are.
    plugin().setDeviceSize(1001, 701);
    struct Case {
        const char* platform;
        const char* where;  // "slot", "overlay", "lobby"
        const char* call;   // of showScrapbookAnimation; null: none
    };
    // The table's call belongs to showScrapbookAnimation() alone. On Windows that one does
    // nothing, while showScrapbookAnimation2() still plays over the slot, so its check depends on
    // the place and not on the platform.
    const Case cases[] = {
        {"android", "slot", "showParticleEffect"}, {"ios", "slot", "startEMAnimation"}, {"windows", "slot", nullptr},
        {"android", "overlay", nullptr},           {"ios", "lobby", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.where);
        plugin().useDeviceProfile(c.platform);
        inScene(std::string(c.where) == "lobby" ? kMainLobbyScene : kGameWebViewScene);
        // The overlay case runs in the slot's scene too, as every place but the lobby does. What
        // keeps the animations away there is the open overlay, not the scene.
        if (std::string(c.where) == "overlay") uiManager->showOverlay("src.view.em-offer.overlay");
        // The plug-in's counts run on over all rows, so each row compares with the numbers it
        // started from.
        const int particles = plugin().count("showParticleEffect"), em = plugin().count("startEMAnimation"),
                  paths = plugin().count("startParticleAnimationWithPath");
        // The name is given in mixed case, yet the plug-in is expected to receive
        // carnival_item_id_2. The manager therefore has to lower its case before passing it on.
        sb.showScrapbookAnimation("Carnival_Item_ID_2", "spinpointcollect");
        sb.showScrapbookAnimation2("carnival_item_id_2", "spinpointcollect");
        // Converted anew in each row, after the device profile has changed, so that the expected
        // point belongs to the same platform as the call.
        const auto [x, y] = nativeUIController->convertXYToNative(50, layoutManager->getCenterY());
        const bool flies = c.call != nullptr;
        EXPECT_EQ(plugin().count("startParticleAnimationWithPath") - paths, std::string(c.where) == "slot" ? 1 : 0);
        if (std::string(c.where) == "slot") {
            // The picture's path is the version 2 asset path, a slash and the item name. Its
            // coordinates are rounded to whole numbers, like those of showParticleEffect.
            EXPECT_EQ(plugin().argsOf("startParticleAnimationWithPath").back(),
                      json::array({"carnival2019sb/carnival_item_id_2", "", std::lround(x), std::lround(y)}));
        }
        if (!flies) {
            // The two differences are added, so one check covers both calls: neither may have been
            // made.
            EXPECT_EQ(plugin().count("showParticleEffect") - particles + plugin().count("startEMAnimation") - em, 0);
        } else if (std::string(c.call) == "showParticleEffect") {
            EXPECT_EQ(plugin().argsOf(c.call).back(),
                      json::array({3, "carnival_item_id_2", std::lround(x), std::lround(y)}));
        } else {
            // startEMAnimation takes the point unrounded, unlike the other two calls. Rounding it
            // here as well would fail whenever the point has a fraction.
            EXPECT_EQ(plugin().argsOf(c.call).back(), json::array({"carnival_item_id_2", x, y}));
        }
        if (std::string(c.where) == "overlay") uiManager->hideOverlay();
    }
}

// The album's pages read the held collection: the running stage with its
// parts and tickets on the left, a card per group on the right, as many as
// the page holds.
TEST_F(ScrapbookScreensTest, TheAlbumShowsTheRunningStageItsTicketsAndACardPerGroup) {
    json collection = collectionOf("carnival2019-chips");
    collection["config"]["stages"] = {{"1", {{"slug", "bronze"}, {"partsGroup", 5}, {"partsTotal", 30}, {"lot", "lot1"}}}};
    collection["stages"] = {{"1", {{"configId", 1}, {"status", 1}}}};
    // Group 1 has 5 parts and status 3, the others have id - 1 parts and status 1. Together that
    // is 5 + 1 + 2 + 3 + 4 + 5 + 6 = 26, the number the stage shows, so group 7 counts although it
    // gets no card.
    for (int id = 1; id <= 7; ++id) {
        const std::string key = std::to_string(id);
        collection["config"]["groups"][key] = {{"slug", "item" + key}};
        collection["groups"][key] = {{"configId", id}, {"status", id == 1 ? 3 : 1}, {"parts", id == 1 ? 5 : id - 1}};
    }
    collection["lotNumbers"] = {{"lot1", "C-1042"}};
    ASSERT_TRUE(loadScrapbook(collection));
    const auto album = scrapbookalbum::build("carnival2019-sb");
    // Gives the first text lying directly in the group. A missing node, one that is no group and a
    // group without text all give an empty string, so a failed lookup shows up as a wrong text and
    // not as a crash.
    const auto textOf = [](const std::shared_ptr<engine::DisplayObject>& holder) -> std::string {
        const auto group = std::dynamic_pointer_cast<engine::Group>(holder);
        if (!group) return {};
        for (const auto& layer : group->children()) {
            if (auto text = std::dynamic_pointer_cast<engine::Text>(layer)) return text->text();
        }
        return {};
    };
    EXPECT_EQ(textOf(album->findByName("scrapbook.stage")), "Bronze");
    EXPECT_EQ(textOf(album->findByName("scrapbook.stage.parts")), "26 / 30") << "the parts of every group";
    const auto tickets = album->findByName("scrapbook.ticket");
    ASSERT_TRUE(tickets);
    const auto groups = std::dynamic_pointer_cast<engine::Group>(album->findByName("scrapbook.page.groups"));
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->children().size(), 6u) << "three cards in each of two rows; the seventh group waits";
    const auto first = std::dynamic_pointer_cast<engine::Group>(album->findByName("scrapbook.group.1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(textOf(first->findByName("scrapbook.group.parts")), "5 / 5");
    EXPECT_FALSE(album->findByName("scrapbook.group.7"));
    // A full field is ticked whether its reward was taken or its last parts
    // still wait to be opened; one with parts missing is not.
    const auto card = [&](int id) {
        return std::dynamic_pointer_cast<engine::Group>(album->findByName("scrapbook.group." + std::to_string(id)));
    };
    ASSERT_TRUE(card(6));
    // Group 6 has 6 - 1 = 5 of 5 parts but still status 1, whereas group 1 has status 3. Both are
    // ticked, so the tick follows the parts; group 5, with 4 of 5, has none.
    EXPECT_EQ(textOf(card(6)->findByName("scrapbook.group.parts")), "5 / 5");
    EXPECT_TRUE(first->findByName("scrapbook.group.done"));
    EXPECT_TRUE(card(6)->findByName("scrapbook.group.done"));
    EXPECT_FALSE(card(5)->findByName("scrapbook.group.done"));
}

// The stage's slug stands as its name only when it reads as a word; a run
// of digits or signs is an identifier, and the disc already shows the number.
TEST_F(ScrapbookScreensTest, TheAlbumNamesTheStageOnlyByASlugThatReadsAsAWord) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bronze", "Bronze"}, {"silver-2", "Silver-2"}, {std::string(29, '2'), ""}, {"#!?", ""}, {"", ""}};
    for (const auto& [slug, shown] : cases) {
        json collection = collectionOf("carnival2019-chips");
        collection["config"]["stages"] = {{"1", {{"slug", slug}, {"partsGroup", 5}, {"partsTotal", 30}}}};
        collection["stages"] = {{"1", {{"configId", 1}, {"status", 1}}}};
        ASSERT_TRUE(loadScrapbook(collection));
        const auto album = scrapbookalbum::build("carnival2019-sb");
        const auto holder = std::dynamic_pointer_cast<engine::Group>(album->findByName("scrapbook.stage"));
        ASSERT_TRUE(holder) << slug;
        // Stays empty when the holder has no text layer, so the cases without a name pass whether
        // the layer is left out or holds an empty text.
        std::string text;
        for (const auto& layer : holder->children())
            if (auto t = std::dynamic_pointer_cast<engine::Text>(layer)) text = t->text();
        EXPECT_EQ(text, shown) << slug;
    }
}

TEST_F(ScrapbookScreensTest, TheWinnersPageShowsEachPrizeAndCutsALongName) {
    const std::string page = "src.view.scrapbook.halloween2016.winners";
    uiManager->overlays().add(page, [] { return std::make_shared<ScrapbookWinners>(); });
    json many = json::object();
    std::vector<std::string> firstTen;
    // A json object keeps its keys in string order, where "10" and "100" come before "2". The rows
    // are expected as 1 to 10, so the screen has to look the ranks up by number and cannot just
    // walk the object.
    for (int k = 1; k <= 10000; ++k) {
        many[std::to_string(k)] = {{"name", "P" + std::to_string(k)}, {"avatar", "https://cdn.example/" + std::to_string(k) + ".png"}};
        if (k <= 10) firstTen.push_back(std::to_string(k) + ". P" + std::to_string(k));
    }
    // leftOut counts log lines, not winners: the 9990 winners beyond the tenth give a single line.
    // Winner 5, who follows the gap at rank 4, gives none.
    const struct {
        const char* name;
        json winners;
        std::vector<std::string> rows;
        std::size_t leftOut;  // log lines of winners left out
    } cases[] = {
        // A prize shows beside its winner (a bare amount grouped), one that is
        // no text leaves the name alone, and rows stop at the first missing rank.
        {"prizes",
         {{"1", {{"name", "Ann"}, {"prize", "Tablet"}}},
          {"2", {{"name", std::string(40, '4')}, {"prize", 250000}}},
          {"3", {{"name", "Bo"}, {"prize", {{"x", 1}}}}},
          {"5", {{"name", "Cy"}}}},
         {"1. Ann – Tablet", "2. 4444444444 – 250.000", "3. Bo"},
         0},
        // Ten thousand: the ten rows the panel shows, the rest left out once.
        {"ten thousand", many, firstTen, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        uiManager->showOverlay(page, json{{"data", {{"winners", {{"winners", c.winners}}}}}});
        engine::runtime().advance(1000);
        const auto panel = engine::stage().root()->findByName("scrapbook.panel");
        ASSERT_TRUE(panel && panel->parent());
        std::vector<std::string> rows;
        for (const auto& child : panel->parent()->children()) {
            const auto group = std::dynamic_pointer_cast<engine::Group>(child);
            // The rows lie beside the panel under the same parent, together with other nodes, so
            // they are picked out by name.
            if (!group || group->name() != "scrapbook.row") continue;
            for (const auto& layer : group->children()) {
                // Every text layer of a row becomes an entry of its own. Name and prize therefore
                // have to stand in one text, or the comparison with the expected rows fails.
                if (auto text = std::dynamic_pointer_cast<engine::Text>(layer)) rows.push_back(text->text());
            }
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(linesWith("winners after the first"), c.leftOut);
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
    }
}

namespace {

// The games offer's tiles: the groups "emoffer.game" beside its panel.
std::vector<std::shared_ptr<engine::Group>> offerTiles() {
    std::vector<std::shared_ptr<engine::Group>> tiles;
    const auto panel = engine::stage().root()->findByName("scrapbook.panel");
    // Without a panel the list is empty, so a screen that did not open fails the caller's check of
    // the number of tiles.
    if (!panel || !panel->parent()) return tiles;
    for (const auto& child : panel->parent()->children()) {
        auto group = std::dynamic_pointer_cast<engine::Group>(child);
        if (group && group->name() == "emoffer.game") tiles.push_back(std::move(group));
    }
    return tiles;
}

std::string tileName(const engine::Group& tile) {
    // The name sits in a row group inside the tile, and the picture is a separate child. This is
    // why the last checks can tell a tile with a picture from one without by counting two children
    // or one.
    const auto row = std::dynamic_pointer_cast<engine::Group>(tile.findByName("scrapbook.row"));
    if (!row) return {};
    for (const auto& layer : row->children()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(layer)) return text->text();
    }
    return {};
}

}  // namespace

TEST_F(ScrapbookScreensTest, TheGamesOfferShowsATilePerGameUpToTwoRows) {
    const std::string page = "src.view.em-offer.overlay";
    uiManager->overlays().add(page, [] { return std::make_shared<EmOfferOverlay>(); });
    struct Case {
        std::size_t games, tiles;
        double firstX;  // the first tile's centre: its row centred
    };
    // One tile stands at 0, the middle. Four start at -177, which fits a step of 118 with the
    // first tile 1.5 steps to the left. Eleven games start at the same place, so the surplus
    // neither widens nor shifts the first row.
    for (const Case c : {Case{1, 1, 0}, Case{4, 4, -177}, Case{11, EmOfferOverlay::kMostGames, -177}}) {
        SCOPED_TRACE(c.games);
        json games = json::array();
        for (std::size_t i = 0; i < c.games; ++i) {
            games.push_back({{"name", "Game " + std::to_string(i)}, {"slug", "g" + std::to_string(i)}});
        }
        uiManager->showOverlay(page, json{{"games", games}, {"config", json::object()}});
        engine::runtime().advance(1000);
        const auto tiles = offerTiles();
        ASSERT_EQ(tiles.size(), c.tiles);
        EXPECT_DOUBLE_EQ(tiles.front()->x(), c.firstX);
        // The last tile bears the number tiles - 1, so the games are taken in the order given and
        // the surplus is dropped from the end.
        EXPECT_EQ(tileName(*tiles.back()), "Game " + std::to_string(c.tiles - 1));
        uiManager->hideOverlay();
        engine::runtime().advance(1000);
    }
    // A slug that forms no content path shows its name alone, no picture; a
    // game without a name shows its slug.
    uiManager->showOverlay(page, json{{"games", json::array({{{"name", "Odd"}, {"slug", "../x"}}, {{"slug", "fruit-parade"}}})}});
    engine::runtime().advance(1000);
    const auto tiles = offerTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tileName(*tiles[0]), "Odd");
    EXPECT_EQ(tiles[0]->children().size(), 1u);
    EXPECT_EQ(tileName(*tiles[1]), "fruit-parade");
    EXPECT_EQ(tiles[1]->children().size(), 2u);
}
