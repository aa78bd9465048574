// The shop tombola's games-list tile: the teaser picture with its retries
// and the draw date, or the draw time on the draw day, taken at build.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/shop-tombola/GameListTeaserClass.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/ShownText.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace {

// The folder carries the same slug that tile() looks up, so a rule set on this path hits the
// picture the tile asks for.
constexpr const char* kPicture = "/app_production/events/shoptombola20000-event/lobbyteaser_en.png";
constexpr std::int64_t kNow = 1709280000;  // 1 March 2024, 08:00 UTC

// Sets a fixed clock and time zone, then builds tiles through the same list and factory steps as
// the games list. Tests destroy their tile themselves.
class ShopTombolaTileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerShopTombolaTeasers(*teaserClasses);
        // The expected draw time is written out as 11:00, so the zone must not depend on the
        // machine.
        engine::setTimeZone("UTC");
        dataManager->setServerTime(kNow);
        shopTombolaManager->applyUserInit({{"lots", json::array()}});
    }
    // The tombola's event listed with its draw date, and its tile made as
    // the games list makes it from the before-draw event.
    static std::shared_ptr<ShopTombolaGameListTeaser> tile(std::int64_t raffleDate) {
        // The event is listed as "tombola" with theme 20000, and the list then offers its teaser
        // under the slug shoptombola20000-event. The lookup below works only after this refresh.
        eventManager->refreshFromServer(json::array(
            {{{"slug", "tombola"},
              {"event_type", "BRIEFCASE"},
              {"outputData", {{"assetTheme", "20000"}, {"raffleDate", raffleDate}}}}}));
        // The tombola reads the event the list holds, as after its tickets' answer.
        eventManager->reInitEventData();
        const auto record = eventManager->getGameListTeaserBySlug("shoptombola20000-event");
        // Null comes back both for a missing record and, from the cast, for a tile of another
        // class, so tests assert the tile before using it.
        if (!record) return nullptr;
        return std::dynamic_pointer_cast<ShopTombolaGameListTeaser>(teaserClasses->make(*record, TeaserKind::GameList));
    }
};

}  // namespace

TEST_F(ShopTombolaTileTest, TheBarShowsTheDrawDateAndOnTheDrawDayItsTime) {
    // 24 hours after 08:00 on 1 March is 2 March, so the tile shows a date. The other case draws
    // three hours after 08:00, still on 1 March, and shows 11:00.
    const std::int64_t dayBefore = kNow + 86400;
    struct Case {
        const char* name;
        std::int64_t raffle;
        std::string text;
    } cases[] = {
        {"the day before", dayBefore, kit::Utils::timeToDateReadable(dayBefore).readable},
        {"the draw day", kNow + 3 * 3600, kit::S_("shoptombola.today_raffle") + ": 11:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto teaser = tile(c.raffle);
        ASSERT_TRUE(teaser);
        EXPECT_EQ(shownText(teaser->view(), "shoptombola.tile.date"), c.text);
        // An expectation and not an assertion, so the tile is still destroyed when the picture
        // never arrives.
        EXPECT_TRUE(runUntil([&] { return teaser->pictureLoaded(); }));
        teaser->destroy();
    }
}

TEST_F(ShopTombolaTileTest, TheDateStaysUntilTheContentIsBuiltAgain) {
    auto teaser = tile(kNow + 86400);
    ASSERT_TRUE(teaser);
    const std::string before = shownText(teaser->view(), "shoptombola.tile.date");
    // Past midnight into the draw day.
    dataManager->setServerTime(kNow + 86400 - 3600);
    // The clock now stands at 07:00 on 2 March, an hour before the draw, when a newly built tile
    // would show the time. The picture must be in before the tile comes into view, because it is
    // the loaded tile that keeps its content.
    ASSERT_TRUE(runUntil([&] { return teaser->pictureLoaded(); }));
    teaser->inView(true);
    EXPECT_EQ(shownText(teaser->view(), "shoptombola.tile.date"), before) << "a loaded tile is not built again";
    teaser->destroy();
}

TEST_F(ShopTombolaTileTest, AFailingPictureIsAskedAgainEveryTwoSecondsWhileTheTileLives) {
    // Set before the tile is made, since building it already starts the first load.
    server().setContentRule(kPicture, {{"http", 404}});
    auto teaser = tile(kNow + 86400);
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->failures() == 1; }));
    // One millisecond short of the delay there is still one load, and the next millisecond brings
    // the second. The delay therefore counts from the failure, which the wait above has just seen.
    engine::runtime().advance(ImageTeaser::kRetryMs - 1);
    EXPECT_EQ(teaser->loads(), 1);
    engine::runtime().advance(1);
    EXPECT_EQ(teaser->loads(), 2);
    EXPECT_FALSE(shownText(teaser->view(), "shoptombola.tile.date").empty()) << "the rebuilt content has its bar";
    // Waiting for the second failure means a retry is due when the tile is destroyed. Three delays
    // without a new load then show that destroying it cancels the retry.
    ASSERT_TRUE(runUntil([&] { return teaser->failures() == 2; }));
    teaser->destroy();
    engine::runtime().advance(ImageTeaser::kRetryMs * 3);
    EXPECT_EQ(teaser->loads(), 2) << "no retry after destroy";
}

TEST_F(ShopTombolaTileTest, ATapAsksForThePlayersTickets) {
    auto teaser = tile(kNow + 86400);
    ASSERT_TRUE(teaser);
    // The tap must report itself as handled. The request is pending straight after it, with no
    // frame or server answer in between.
    ASSERT_TRUE(teaser->view()->deliverTap({}));
    EXPECT_TRUE(shopTombolaManager->isRequestPending());
    teaser->destroy();
}
