// The league overlay over division-path answers from the test server: the
// player's block and the compact blocks, the grey rules of the top and
// bottom divisions, the zone markers, the scroll to the player's row, the
// help swap, and failures and late answers that draw nothing.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/uiManager.h"
#include "src/view/league/components/divisionRanking.h"
#include "src/view/league/components/statusBar.h"
#include "src/view/league/overlay-v2.h"
#include "utils/kit/RowPictures.h"
#include "src/view/league/registerLeagueScreens.h"
#include "tests/src/manager/connection/ServiceTest.h"

namespace {

using nlohmann::json;

// Players ranked 1 to count; with distinct avatars each has an address of its own.
json users(int count, int ownRank, bool distinctAvatars = false) {
    // The row whose rank equals ownRank gets the id "me", the same id the fixture's SetUp stores
    // for the player. With ownRank 0, or one above count, no row matches and the list holds no row
    // of the player's own.
    json list = json::array();
    for (int rank = 1; rank <= count; ++rank) {
        const std::string id = rank == ownRank ? "me" : "u" + std::to_string(rank);
        // Without distinctAvatars only rank 2 has an http address and the other rows share one ftp
        // address. The large test asks for distinct ones, so that each row has a picture of its
        // own to ask for.
        const std::string avatar = distinctAvatars ? "http://127.0.0.1:1/a" + std::to_string(rank) + ".png"
                                   : rank == 2     ? "http://127.0.0.1:1/a.png"
                                                   : "ftp://x/a.png";
        list.push_back({{"rank", rank}, {"userId", id}, {"_id", id}, {"name", "N" + std::to_string(rank)},
                        {"avatarUrl", avatar}, {"level", 5}, {"reward", 1000}, {"score", 100}});
    }
    return list;
}

// Builds a reply with divisions 1 to 11 in order, so division n stands at index n - 1. Only the
// current one carries ranking details and users. The player's rank is fixed at 20, so a count of
// 10 gives a ranking without the player's row. Equal started and ended values make a season of no
// length.
json path(int current, json details, int count = 50, double started = 1000, double ended = 1000,
          bool distinctAvatars = false) {
    json divisions = json::array();
    for (int id = 1; id <= 11; ++id) {
        // Division 2 alone has a retaining reward of 0; the others have 500. The check that its
        // compact block shows no maintaining reward rests on this.
        json division = {{"divisionId", id}, {"userStatus", id == current ? "current" : ""},
                         {"rewardPromotion", 1000 * id}, {"rewardRetaining", id == 2 ? 0 : 500}};
        if (id == current) {
            division["rankingDetails"] = details;
            division["rankingUsers"] = users(count, 20, distinctAvatars);
        }
        divisions.push_back(division);
    }
    // The user's division and rank repeat what the divisions say. Tests that edit the divisions
    // afterwards leave this part as it is, so the two can then differ.
    return {{"status", 200},
            {"data", {{"user", {{"division", current}, {"rank", 20}, {"score", 100}, {"status", "retaining"}}},
                      {"seasonCurrent", {{"slug", "s"}, {"started", started}, {"ended", ended}}},
                      {"divisions", divisions}}}};
}

// Counts the object itself and, when it is a group, all that lies beneath it, skipping null
// children. A group holding two leaves gives 1 + 1 + 1 = 3.
std::size_t objectsUnder(const engine::DisplayObject& object) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            if (child) count += objectsUnder(*child);
    return count;
}

bool has(const std::shared_ptr<engine::Group>& block, const char* name) { return block->findByName(name) != nullptr; }

// Whether the block shows an object of that name somewhere as the list is
// scrolled from its top to its end a frame at a time; the list goes back
// where it stood.
bool seen(LeagueOverlayV2& overlay, const std::shared_ptr<engine::Group>& block, const char* name) {
    const auto& list = overlay.list();
    // The position is kept before the first scroll, since callers go on to read the list after
    // this search.
    const double stood = list->contentPosition().y;
    bool found = false;
    // Steps of half the frame's height make neighbouring views overlap, so an object near the edge
    // of one view lies well inside the next. With a frame of 400 and content of 1000 the stops are
    // 0, 200, 400 and so on to 1000, and the search ends at the first hit.
    for (double y = 0; !found && y <= list->scrollHeight(); y += list->height() / 2) {
        // The content moves up as the list scrolls down, so a distance of y from the top is the
        // position -y. The block is searched only after the runtime has advanced, because rows are
        // made and dropped as the list moves.
        list->scrollToPosition({.y = -y, .timeMs = 0});
        engine::runtime().advance(20);
        found = has(block, name);
    }
    // The old position gets a frame of its own too, so the rows in view match it again when the
    // caller goes on.
    list->scrollToPosition({.y = stood, .timeMs = 0});
    engine::runtime().advance(20);
    return found;
}

// Each test starts with the league screens registered and the player's id set, and opens the
// overlay through the ui manager by its module name.
class LeagueOverlayTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        registerLeagueScreens(uiManager->overlays());
        // Has to equal the id that users() gives the player's row, or no row would be drawn as the
        // player's own.
        dataManager->setUserField("userId", "me");
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", {{"leagueloyalty", true}}}}}});
    }
    // Sets the server's reply, shows the overlay and waits for one more answer than before. The
    // result is null when another overlay, or none, is current by then, so callers check it before
    // use. The parameter hides the inherited reply(), hence the call through this.
    std::shared_ptr<LeagueOverlayV2> open(const json& reply) {
        this->reply("league2/division/get/path", reply);
        // Counted before the overlay is shown, so that an answer arriving at once is still seen as
        // a new one.
        const auto before = answers();
        uiManager->showOverlay(LeagueOverlayV2::kModule);
        EXPECT_TRUE(waitForAnswers(before + 1));
        return std::dynamic_pointer_cast<LeagueOverlayV2>(uiManager->getCurrentOverlay());
    }
};

TEST_F(LeagueOverlayTest, TheBlocksFollowTheDivisionAndTheRankingDetails) {
    // The three cases are the top division, one in the middle and the bottom one. A marker is
    // expected where the details name its rank: division 5 has a promotionRank but no
    // relegationRank, so it shows the promotion marker alone, and the empty details of division 11
    // give neither.
    struct Case {
        int division;
        json details;
        const char* promotionRule;
        const char* relegationRule;
        bool promotionMarker, relegationMarker;
        const char* firstReward;  // the current block's first reward box
    } cases[] = {
        {1, {{"promotionRank", 3}, {"relegationRank", 45}}, "league.rule.promotion.grey", "league.rule.relegation",
         true, true, "league.reward.maintaining"},
        {5, {{"promotionRank", 3}, {"promotionScore", 900}}, "league.rule.promotion", "league.rule.relegation", true,
         false, "league.reward.promotion"},
        {11, json::object(), "league.rule.promotion", "league.rule.relegation.grey", false, false,
         "league.reward.promotion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        auto overlay = open(path(c.division, c.details));
        ASSERT_TRUE(overlay);
        EXPECT_FALSE(overlay->spinning());
        ASSERT_EQ(overlay->blocks().size(), 11u);
        // Ids start at 1 and blocks at 0, so division 5 is blocks()[4].
        const auto& block = overlay->blocks()[c.division - 1];
        EXPECT_TRUE(has(block, "league.division.current"));
        EXPECT_TRUE(has(block, c.promotionRule));
        EXPECT_TRUE(has(block, c.relegationRule));
        EXPECT_TRUE(has(block, c.firstReward));
        // The compact block of division 2 has no maintaining reward.
        EXPECT_FALSE(has(overlay->blocks()[1], "league.reward.maintaining"));
        // When division 1 is the player's own, its block is the full one rather than a compact
        // one, so these two checks are left out.
        if (c.division != 1) {
            EXPECT_TRUE(has(overlay->blocks()[0], "league.reward.first"));
            EXPECT_TRUE(has(overlay->blocks()[0], "league.reward.maintaining"));
        }
        // Blocks stack in the server's order, 2 apart.
        EXPECT_LT(overlay->blocks()[0]->y(), overlay->blocks()[1]->y());
        // The player's row comes to the middle of the list in one second.
        ASSERT_TRUE(overlay->playerPosition());
        // The extra 50 ms let the scroll reach its end before the position is read.
        engine::runtime().advance(LeagueOverlayV2::kScrollMs + 50);
        // The row's distance from the top of the content is turned into a list position that puts
        // it half a frame down. A row at 1000 in a frame of 400 gives -1000 + 200 = -800.
        const double middle = -*overlay->playerPosition() + overlay->list()->height() / 2;
        EXPECT_NEAR(overlay->list()->contentPosition().y, middle, 1);
        EXPECT_TRUE(has(block, "league.rankrow.own"));
        // The markers come into view as the list is scrolled.
        EXPECT_EQ(seen(*overlay, block, "league.marker.promotion"), c.promotionMarker);
        // seen() moves the list, so the marker checks come after the check of the scroll's end
        // position.
        EXPECT_EQ(seen(*overlay, block, "league.marker.relegation"), c.relegationMarker);
        // A season whose end equals its start shows an empty bar.
        EXPECT_DOUBLE_EQ(overlay->statusBar()->fractionLeft(), 0);
        // Closed before the next case, which opens an overlay of its own from a new reply.
        uiManager->hideOverlay();
    }
}

TEST_F(LeagueOverlayTest, TheMarkersStandBetweenTheirRanks) {
    auto overlay = open(path(5, {{"promotionRank", 3}, {"relegationRank", 45}}));
    ASSERT_TRUE(overlay);
    const auto& block = overlay->blocks()[4];
    ASSERT_TRUE(overlay->firstRanking());
    const auto& pieces = overlay->firstRanking()->pieces();
    // Fifty rows and two markers. Ranks 1 to 3 take indices 0 to 2 and the promotion marker index
    // 3. Ranks 4 to 44 then sit at the index equal to their rank, the relegation marker takes 45,
    // and rank 45 moves to index 46.
    ASSERT_EQ(pieces.size(), 52u);
    using Kind = leaguev2::DivisionRanking::Kind;
    EXPECT_EQ(pieces[3].kind, Kind::PromotionMarker);   // after the rows of ranks 1 to 3
    EXPECT_EQ(pieces[45].kind, Kind::RelegationMarker);  // right above the row of rank 45
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [](const auto& p) { return p.kind == Kind::Row; }), 50);
    // Made, each marker stands below the row above it and above the one below.
    for (std::size_t marker : {std::size_t{3}, std::size_t{45}}) {
        const auto& window = overlay->firstRankingWindow();
        // Puts the marker's upper edge 100 below the top of the frame, so the row above it is in
        // view as well. A span starting at 900 gives the position -800.
        overlay->list()->scrollToPosition({.y = -window->span(marker).from + 100, .timeMs = 0});
        engine::runtime().advance(20);
        // Both neighbours have to exist as objects before the layer is searched, since the order
        // is read from the made children only.
        ASSERT_TRUE(window->isMade(marker - 1) && window->isMade(marker) && window->isMade(marker + 1));
        auto layer = std::dynamic_pointer_cast<engine::Group>(block->findByName("league.division.ranking"));
        ASSERT_TRUE(layer);
        std::vector<std::pair<double, std::string>> made;
        for (const auto& child : layer->children()) made.emplace_back(child->y(), child->name());
        // Sorted by y, so the check goes by where the children stand and not by their order in the
        // group.
        std::sort(made.begin(), made.end());
        const auto at = std::find_if(made.begin(), made.end(), [&](const auto& m) {
            return m.second == (marker == 3 ? "league.marker.promotion" : "league.marker.relegation");
        });
        ASSERT_NE(at, made.end());
        // Guards the steps to at - 1 and at + 1 below, which need an element on either side.
        ASSERT_TRUE(at != made.begin() && at + 1 != made.end());
        // A result of 0 from rfind with start 0 means the name begins with this text, so the
        // player's own row, "league.rankrow.own", counts as a row too.
        EXPECT_EQ((at - 1)->second.rfind("league.rankrow", 0), 0u);
        EXPECT_EQ((at + 1)->second.rfind("league.rankrow", 0), 0u);
    }
    // The my-ranking button brings the row back after scrolling away.
    engine::runtime().advance(1100);
    // Moved to the top only after the opening scroll has had its second, so that the return below
    // comes from the button's tap alone.
    overlay->list()->scrollToPosition({.y = 0, .timeMs = 0});
    auto button = overlay->content()->findByName("league.statusbar.myranking");
    ASSERT_TRUE(button);
    button->deliverTap(engine::TapEvent{});
    engine::runtime().advance(1100);
    EXPECT_NEAR(overlay->list()->contentPosition().y, -*overlay->playerPosition() + overlay->list()->height() / 2, 1);
}

TEST_F(LeagueOverlayTest, ADivisionOfTenThousandMakesTheRowsInViewAndAsksOnlyForTheirAvatars) {
    // 10000 users and two markers make 10002 pieces, the last at index 10001. Distinct avatars
    // keep the pending requests from sharing one address.
    auto overlay = open(path(5, {{"promotionRank", 3}, {"relegationRank", 9000}}, 10000, 1000, 1000, true));
    ASSERT_TRUE(overlay && overlay->firstRanking());
    ASSERT_EQ(overlay->firstRanking()->pieces().size(), 10002u);
    const auto& window = overlay->firstRankingWindow();
    const auto& list = overlay->list();
    // At every frame of the glide to the player's row, then at the end and
    // back at the top: the objects follow the rows in view, and the file
    // cache holds no avatar of a row that has gone.
    const auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_LT(objectsUnder(*list), 2000u);
        // The window is half open: first() is made and end() is not, so the difference is the
        // number of made pieces.
        EXPECT_LE(window->end() - window->first(), 60u);
        // Markers also take places in the window but show no avatar, so only pieces of kind Row
        // are counted against rowsShown().
        std::size_t rows = 0;
        for (std::size_t i = window->first(); i < window->end(); ++i)
            rows += overlay->firstRanking()->pieces()[i].kind == leaguev2::DivisionRanking::Kind::Row;
        EXPECT_EQ(overlay->firstRankingAvatars()->rowsShown(), rows);
        // Requests running and queued together stay within the made pieces plus a margin of 6. If
        // rows that scrolled away kept their requests, the sum would grow as the glide passes
        // them.
        EXPECT_LE(remotefiles::inFlight() + remotefiles::waiting(), window->end() - window->first() + 6);
    };
    // Sixty frames of 20 ms are 1200 ms, which covers the one-second glide and a little after it.
    for (int frame = 0; frame < 60; ++frame) {
        engine::runtime().advance(20);
        check("gliding");
    }
    EXPECT_TRUE(has(overlay->blocks()[4], "league.rankrow.own"));
    // The divisions below follow the ranking: its last row to the frame's foot.
    list->scrollToPosition({.y = list->height() - window->span(10001).to, .timeMs = 0});
    engine::runtime().advance(20);
    check("at the end");
    EXPECT_EQ(window->end(), 10002u) << "the last row is made";
    // The lowest position the list can take: the foot of the content meets the foot of the frame.
    // A frame of 400 over content of 5000 gives -4600.
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    check("at the list's end");
    list->scrollToPosition({.y = 0, .timeMs = 0});
    engine::runtime().advance(20);
    check("back at the top");
    EXPECT_EQ(window->end() - window->first(), 0u) << "the ranking lies below the frame";
}

// A grown list of divisions makes the blocks around the player's, not one
// per division.
TEST_F(LeagueOverlayTest, TenThousandDivisionsMakeTheBlocksAroundThePlayersOnly) {
    json reply = path(5, json::object());
    json divisions = json::array();
    for (int id = 1; id <= 10000; ++id) {
        // Every tenth id from 4 on copies division 1, which has a retaining reward, and the others
        // copy division 2, which has none. Neither copy carries ranking users.
        json division = reply["data"]["divisions"][id % 10 == 4 ? 0 : 1];
        division["divisionId"] = id;
        division["userStatus"] = "";
        divisions.push_back(division);
    }
    // The player's division goes in at index 5000 and keeps its id 5 among neighbours numbered
    // about 5000. It is taken from the reply before the next line replaces that list.
    divisions[5000] = reply["data"]["divisions"][4];
    reply["data"]["divisions"] = divisions;
    auto overlay = open(reply);
    ASSERT_TRUE(overlay);
    // Thirty blocks are made and the player's is the sixteenth, at index 15, so an index into
    // blocks() is not an index into the server's list here.
    EXPECT_EQ(overlay->blocks().size(), 30u);
    EXPECT_LT(objectsUnder(*overlay->list()), 3000u);
    EXPECT_TRUE(overlay->playerPosition()) << "the player's division is kept";
    EXPECT_TRUE(seen(*overlay, overlay->blocks()[15], "league.rankrow.own"));
}

// A second division marked current shows its ranking too as the list
// reaches it.
TEST_F(LeagueOverlayTest, EveryDivisionMarkedCurrentShowsItsRanking) {
    json reply = path(5, json::object(), 10);
    reply["data"]["divisions"][7]["userStatus"] = "current";
    // An ownRank of 0 gives this ranking no row of the player's. The first one has none either, as
    // its ten users end before rank 20, so both are looked for by the plain row name.
    reply["data"]["divisions"][7]["rankingUsers"] = users(10, 0);
    auto overlay = open(reply);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(seen(*overlay, overlay->blocks()[4], "league.rankrow"));
    EXPECT_TRUE(seen(*overlay, overlay->blocks()[7], "league.rankrow"));
}

TEST_F(LeagueOverlayTest, WithoutACurrentDivisionTheListStaysAtItsTopAndTheSeasonBarShowsTheShareLeft) {
    // The season runs from 0 to 1000 past the server's present time, so part of it is left but not
    // all. At a server time of 9000, 1000 of 10000 would be left, a share of 0.1.
    json reply = path(5, json::object(), 10, 0, static_cast<double>(dataManager->getServerTime()) + 1000);
    // The user's data still names division 5. Only the mark on the division goes, and without it
    // there is no player position.
    reply["data"]["divisions"][4]["userStatus"] = "";
    auto overlay = open(reply);
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->playerPosition());
    // Longer than the opening scroll takes, so a scroll started by mistake would show in the
    // position.
    engine::runtime().advance(1100);
    EXPECT_DOUBLE_EQ(overlay->list()->contentPosition().y, 0);
    EXPECT_GT(overlay->statusBar()->fractionLeft(), 0);
    EXPECT_LT(overlay->statusBar()->fractionLeft(), 1);
    EXPECT_FALSE(overlay->statusBar()->timeLeftText().empty());
}

TEST_F(LeagueOverlayTest, AFailureKeepsTheSpinnerWithCloseAndHelpWorkingAndALateAnswerDrawsNothing) {
    // A refused request counts as an answer too, so open() returns as usual, with the overlay
    // still waiting for divisions.
    auto overlay = open({{"status", 403}, {"errors", {{{"code", 9}}}}});
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->spinning());
    EXPECT_TRUE(overlay->blocks().empty());
    auto help = overlay->content()->findByName("league.v2.help");
    ASSERT_TRUE(help);
    help->deliverTap(engine::TapEvent{});
    EXPECT_TRUE(overlay->helpShown());
    help->deliverTap(engine::TapEvent{});  // a second tap changes nothing
    EXPECT_TRUE(overlay->helpShown());
    auto back = overlay->content()->findByName("league.v2.return");
    ASSERT_TRUE(back);
    back->deliverTap(engine::TapEvent{});
    EXPECT_FALSE(overlay->helpShown());
    auto close = overlay->content()->findByName("league.v2.close");
    ASSERT_TRUE(close);
    close->deliverTap(engine::TapEvent{});
    engine::runtime().advance(600);
    // Holds both when no overlay is open and when another one is, since an empty optional differs
    // from any name.
    EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(LeagueOverlayV2::kModule));

    // Closed while loading: the manager takes the answer, nothing is drawn.
    reply("league2/division/get/path", {{"@replies", {{{"body", path(5, json::object())}, {"delayMs", 200}}}}});
    engine::runtime().advance(2100);
    uiManager->showOverlay(LeagueOverlayV2::kModule);
    auto late = std::dynamic_pointer_cast<LeagueOverlayV2>(uiManager->getCurrentOverlay());
    ASSERT_TRUE(late);
    const auto before = answers();
    // Hidden while the reply is still held back by its 200 ms delay; the count taken just before
    // shows when it has come.
    uiManager->hideOverlay();
    ASSERT_TRUE(waitForAnswers(before + 1));
    // The test's own pointer keeps the closed overlay alive, so what the late answer did to it can
    // still be read.
    EXPECT_TRUE(late->blocks().empty());
    EXPECT_FALSE(late->list());
    ASSERT_TRUE(leagueManager->getUserStatusVO());
    EXPECT_EQ(leagueManager->getUserStatusVO()->division, 5);
}

TEST_F(LeagueOverlayTest, AnAnswerWithoutDivisionsClosesTheOverlayWithTheServerError) {
    // An empty list, a string, an object and a null: four forms of "divisions" with nothing to
    // draw, which all have to end the same way.
    for (const json& divisions : {json::array(), json("1969-12-31"), json::object({{"a", 1}}), json()}) {
        SCOPED_TRACE(divisions.dump());
        json reply = path(5, json::object());
        reply["data"]["divisions"] = divisions;
        // Shown alerts add up over the passes, so each pass compares with its own starting count.
        const auto before = engine::platform::alerts().shown().size();
        // The returned overlay is not needed. open() still checks that the answer came, and the
        // overlay closes in the time advanced below.
        open(reply);
        engine::runtime().advance(600);
        EXPECT_NE(uiManager->getCurrentOverlayName(), std::optional<std::string>(LeagueOverlayV2::kModule));
        ASSERT_EQ(engine::platform::alerts().shown().size(), before + 1);
        EXPECT_EQ(engine::platform::alerts().shown().back().title, kit::S_("connection.server_error"));
    }
    auto overlay = open(path(5, json::object()));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->blocks().size(), 11u) << "a listed league still draws its divisions";
}

}  // namespace
