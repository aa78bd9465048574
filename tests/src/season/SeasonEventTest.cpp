// The seasonal decoration: choosing the season by server time, its pictures
// through the file cache (a source on the virtual clock) and the listeners.
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/dataManager.h"
#include "src/manager/seasonEventManager.h"
#include "tests/src/kit/KitTest.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

// Nothing is really downloaded here: each fetch is noted by its address in requests, then answered
// from a timer on the engine clock. A test therefore decides through failing and delays which
// picture fails and which comes last, and has to advance the clock before any answer arrives.
class SeasonEventTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        makePng(temporary(), "cache/season.png", 40, 20);
        remotefiles::setSource({
            .fetch =
                [this](const remotefiles::Request& r, remotefiles::Done done, remotefiles::Failed fail) {
                    requests.push_back(r.url);
                    const bool bad = failing.contains(r.url);
                    // Addresses without an entry in delays are answered after 100 ms. Whether the
                    // fetch fails is settled when it is asked for, so adding to failing later does
                    // not change an answer already under way.
                    const std::int64_t delay = delays.contains(r.url) ? delays[r.url] : 100;
                    // The timer fires after fetch has returned, so the request and both callbacks
                    // are captured by copy.
                    engine::runtime().performWithDelay(delay, [=](const engine::TimerEvent&) {
                        bad ? fail(r.url) : done({"cache/season.png", engine::BaseDir::Temporary});
                    });
                },
            .preload = {},
            .cachedFile = {},
        });
        // The time must be set before init, which picks the season by it. Noon is exactly the end
        // of the xmas entry below.
        dataManager->setServerTime(*kit::Utils::datetotime("2026-12-24 12:00:00"));
        seasonEventManager->addChangeListener("background_theme_change_login", [this] { ++heard; });
    }
    void TearDown() override {
        // The source's lambda holds this fixture, so it is taken out before the fixture goes.
        remotefiles::setSource({});
        KitTest::TearDown();
    }
    // Flags passed as {} arrive as a null json, which update would reject with an exception; such
    // an entry keeps just its theme and dates.
    static json season(const char* theme, const char* start, const char* end, json flags) {
        json entry = {{"theme", theme}, {"start", start}, {"end", end}};
        if (flags.is_object()) entry.update(flags);
        return entry;
    }

    std::vector<std::string> requests;
    std::set<std::string> failing;
    std::map<std::string, std::int64_t> delays;
    int heard = 0;
};

TEST_F(SeasonEventTest, TheFirstSeasonHoldingTheServerTimeIsChosenOnce) {
    const auto bundle = dataManager->getBundleName();
    delays["season-events/xmas/background.png"] = 300;  // ends last
    // The easter entry is over, the plain string is no season and is passed by, and xmas ends at
    // the very second the server shows. The winter entry holds the time as well but stands behind
    // xmas.
    seasonEventManager->init(json::array(
        {season("easter", "2026-04-01", "2026-04-10", {{"background", true}}), json("broken"),
         season("xmas", "2026-12-01 00:00:00", "2026-12-24 12:00:00", {{"background", true}, {"logo", true}, {"logoBg", true}}),
         season("winter", "2026-12-01", "2026-12-31", {{"background", true}})}));
    ASSERT_TRUE(seasonEventManager->eventActive);
    EXPECT_EQ((*seasonEventManager->data)["theme"], "xmas") << "the end is included, later entries are not looked at";
    // All three addresses are asked for within init, before the clock moves. Only the logo's name
    // carries the bundle name.
    EXPECT_EQ(requests, (std::vector<std::string>{"season-events/xmas/background.png",
                                                  "season-events/xmas/logo_" + bundle + ".png",
                                                  "season-events/xmas/logo_bg.png"}));
    // At 100 ms both logo pictures are there and the background is not, so the listeners must
    // still wait; the next 200 ms bring it to its 300.
    engine::runtime().advance(100);
    EXPECT_FALSE(seasonEventManager->loaded);
    EXPECT_EQ(heard, 0);
    engine::runtime().advance(200);
    EXPECT_TRUE(seasonEventManager->loaded);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(seasonEventManager->hasLogo());
    ASSERT_TRUE(seasonEventManager->getLogo());
    EXPECT_EQ(seasonEventManager->getLogo()->width(), 40);
    EXPECT_NE(seasonEventManager->getLogo(), seasonEventManager->getLogo()) << "a new picture each time";

    // The new entry would hold the server time too, but with a season already active a second init
    // neither changes the theme nor asks for a fourth picture.
    seasonEventManager->init(json::array({season("other", "2026-12-01", "2026-12-31", {{"logo", true}})}));
    EXPECT_EQ((*seasonEventManager->data)["theme"], "xmas");
    EXPECT_EQ(requests.size(), 3u);
    engine::runtime().advance(1000);
    EXPECT_EQ(heard, 1);
}

TEST_F(SeasonEventTest, AFailedBackgroundStillCallsTheListenersWithWhatArrived) {
    failing.insert("season-events/halloween/background.png");
    seasonEventManager->addChangeListener("background_theme_change_login", [this] { heard += 10; });  // replaces
    seasonEventManager->init(json::array(
        {season("halloween", "2026-12-20", "2026-12-28", {{"background", true}, {"logoBg", true}, {"logo", false}})}));
    EXPECT_EQ(requests.size(), 2u);
    // Both answers fall due at 100 ms, one a failure and one a picture. A failure counts as an
    // answer, otherwise loaded would stay false for good.
    engine::runtime().advance(100);
    EXPECT_TRUE(seasonEventManager->loaded);
    // Had the listener from SetUp survived under the same name, this would read 11.
    EXPECT_EQ(heard, 10);
    EXPECT_FALSE(seasonEventManager->hasBackground());
    EXPECT_TRUE(seasonEventManager->hasLogoBg());
    EXPECT_FALSE(seasonEventManager->hasLogo());
    EXPECT_FALSE(seasonEventManager->getLogo());
    // The background is fetched on its own and shows nothing where it fails.
    auto background = seasonEventManager->getBackground();
    ASSERT_TRUE(background);
    // During init the background was asked for before the logo's background, so finding it last in
    // the list proves a new fetch.
    EXPECT_EQ(requests.back(), "season-events/halloween/background.png");
    engine::runtime().advance(100);
    EXPECT_EQ(heard, 10);
}

TEST_F(SeasonEventTest, ASeasonWithoutPicturesIsActiveButNeverLoaded) {
    seasonEventManager->removeChangeListener("background_theme_change_login");
    seasonEventManager->addChangeListener("onSeasonEventChanged_main", [this] { ++heard; });
    // One season is over and the other has dates that are no dates. Neither these nor the plain
    // string below make a season active, so the later init is still free to choose.
    seasonEventManager->init(json::array({season("past", "2026-01-01", "2026-01-02", {}), season("bad", "soon", "later", {})}));
    seasonEventManager->init("not a list");
    EXPECT_FALSE(seasonEventManager->eventActive);
    // The first entry wins although it wants no picture; the second, which wants a logo, is not
    // used to fill the gap, and so requests stays empty.
    seasonEventManager->init(json::array({season("spring", "2026-12-01", "2026-12-31", {{"logo", false}}),
                                          season("later", "2026-12-01", "2026-12-31", {{"logo", true}})}));
    EXPECT_TRUE(seasonEventManager->eventActive);
    engine::runtime().advance(1000);
    EXPECT_FALSE(seasonEventManager->loaded);
    EXPECT_TRUE(requests.empty());
    // Unlike the failed background above, one the season does not ask for gives no object at all.
    EXPECT_FALSE(seasonEventManager->getBackground());
    EXPECT_EQ(heard, 0);
}

}  // namespace
