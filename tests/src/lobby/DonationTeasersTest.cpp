// The calendar's donation teasers with a fixed source of donators: the card
// order and timings, cards without donator or with a refused avatar, the
// background tried again at the next showing, the games-list total.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/eventManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/donation/DonationTeasers.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Written without a leading slash, as `ContentServer::write` gets it. The content rule of the 404
// test puts "/" in front, so both name the same picture.
constexpr const char* kDonationTeaserPicture = "app_production/events/dbc-spring-donate/lobbyteaser_en.png";

// The source handed to the teasers reads `donors` and `total` through lambdas that capture `this`.
// A test can therefore change a member at any time, and the next call of the lambda sees the new
// value.
class DonationTeasersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Three outcomes from two entries: Mia's address has no scheme and is accepted, Ava's is
        // plain http and is refused, and "yesterday" is left out so that its card has no donator.
        donors = {{"today", {{"name", "Mia"}, {"avatarUrl", "//127.0.0.1/avatar/mia.png"}}},
                  {"last_hour", {{"name", "Ava"}, {"avatarUrl", "http://127.0.0.1/avatar/ava.png"}}}};
        dbc::DonationTeaserSource source;
        // A kind that is not in the map gives a null json, which the teaser has to take as "no
        // donator".
        source.donator = [this](const std::string& kind) {
            const auto found = donors.find(kind);
            return found == donors.end() ? json() : found->second;
        };
        // Returns the member as it stands at the call, not at registration. The last test relies
        // on this when it sets 2000 between two builds.
        source.total = [this] { return total; };
        source.themeFont = [] { return std::string(); };
        source.themeFolder = [] { return std::string("dbcspring"); };
        // Has to come before any `make`, which asks `teaserClasses` for the teaser. The source is
        // moved from here on, so changes go through the members, not through `source`.
        dbc::registerDonationTeasers(*teaserClasses, std::move(source));
        // The served teaser pictures are all alike; any one stands in.
        std::ifstream in(ContentServer::contentDir() / "app_production/events/dbc-spring-raffle/lobbyteaser_en.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // One picture for each of the two themes used in the lobby records, `dbc-spring-donate`
        // and `dbc-xmas18-donate`. The folder in the path is the theme's name.
        ContentServer::write(kDonationTeaserPicture, bytes.str());
        ContentServer::write("app_production/events/dbc-xmas18-donate/lobbyteaser_en.png", bytes.str());
    }
    template <class Teaser>
    std::shared_ptr<Teaser> make(const char* listKind, TeaserKind kind) {
        // Builds a teaser from the same record that the event lists under `listKind`. The cast
        // gives null when the class made for `kind` is not `Teaser`, so callers check the result
        // before they use it.
        const json record = {{"slug", "_dbc-donate-spring"}, {"source", dbc::DonationTeaser::kFolder},
                             {"theme", "dbc-spring-donate"}, {"multilanguage", true},
                             {"action", "opendbcevent"}, {"param", "donation"}};
        eventManager->refreshFromServer(
            json::array({{{"slug", "_dbc-donate"}, {"mobileTeasers", {{listKind, record}}}}}));
        return std::dynamic_pointer_cast<Teaser>(teaserClasses->make(record, kind));
    }
    std::map<std::string, json> donors;
    double total = 1234567;
};

// Walks one full round on the test clock, counted from the first card: a new card at 5000, 10000
// and 15000 ms, with the old one taken off about a second after its successor came.
TEST_F(DonationTeasersTest, CardsTurnTodayYesterdayLastHourWithTheirFades) {
    auto teaser = make<dbc::DonationLobbyTeaser>("lobbyteaser", TeaserKind::Lobby);
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    ASSERT_EQ(teaser->cards().size(), 1u);
    // A copy, not a reference into the list: the teaser drops this card at 6000 ms, and the checks
    // after that still read its view.
    const auto first = teaser->cards()[0];
    EXPECT_EQ(first.kind, "today");
    EXPECT_EQ(first.name, "Mia");
    EXPECT_TRUE(first.avatar) << "an address without a scheme is taken as https";
    EXPECT_EQ(first.view->alpha(), 0);
    // The fade is drawn at frames and began between two (when the picture
    // arrived): the first frame after its end shows it whole.
    engine::runtime().advance(dbc::DonationLobbyTeaser::kFadeMs);
    engine::runtime().stepFrame();
    EXPECT_NEAR(first.view->alpha(), 1, 0.01);
    // Added to the fade-in already spent, this reaches 5000 ms: 500 + 4500. The fade-out has just
    // ended and the second card has just been added.
    engine::runtime().advance(dbc::DonationLobbyTeaser::kFadeOutAtMs);  // at 5000 ms
    EXPECT_NEAR(first.view->alpha(), 0, 0.01) << "faded out from 4500 ms";
    ASSERT_EQ(teaser->cards().size(), 2u) << "the next card comes while the first is still there";
    EXPECT_EQ(teaser->cards()[1].kind, "yesterday");
    EXPECT_EQ(teaser->cards()[1].name, "") << "no donator: the title alone";
    EXPECT_FALSE(teaser->cards()[1].avatar);
    engine::runtime().advance(1000);  // at 6000 ms
    ASSERT_EQ(teaser->cards().size(), 1u);
    EXPECT_FALSE(first.view->parent()) << "removed";
    // 6000 + 4000 = 10000 ms, the third card's turn. `back()` is read because the second card may
    // still be in the list while it leaves.
    engine::runtime().advance(4000);
    ASSERT_EQ(teaser->cards().back().kind, "last_hour");
    EXPECT_EQ(teaser->cards().back().name, "Ava");
    EXPECT_FALSE(teaser->cards().back().avatar) << "an http avatar is refused";
    engine::runtime().advance(5000);
    EXPECT_EQ(teaser->cards().back().kind, "today") << "round again";
    teaser->destroy();
    EXPECT_TRUE(teaser->cards().empty());
}

TEST_F(DonationTeasersTest, AFailedBackgroundIsTriedAgainAtTheNextShowing) {
    // Set before the teaser is made, so that its very first load meets the 404.
    server().setContentRule(std::string("/") + kDonationTeaserPicture, {{"http", 404}});
    auto teaser = make<dbc::DonationLobbyTeaser>("lobbyteaser", TeaserKind::Lobby);
    ASSERT_TRUE(runUntil([&] { return teaser->failed(); }));
    // Long enough for two card turns: neither a timer nor the card rotation may start a second
    // load, and no card may appear without a background.
    engine::runtime().advance(10000);
    EXPECT_EQ(teaser->loads(), 1) << "no retry of its own";
    EXPECT_TRUE(teaser->cards().empty());
    server().clearContentRule(std::string("/") + kDonationTeaserPicture);
    // Going out of view must not load, although the picture could be had again by now. The count
    // moves from 1 to 2 only with the `inView(true)` below.
    teaser->inView(false);
    EXPECT_EQ(teaser->loads(), 1);
    teaser->inView(true);
    EXPECT_EQ(teaser->loads(), 2);
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    EXPECT_EQ(teaser->cards().size(), 1u);
    teaser->inView(true);
    EXPECT_EQ(teaser->loads(), 2) << "a loaded background stays";
}

TEST_F(DonationTeasersTest, TheGamesListTeaserShowsTheTotalOnceThePictureIsThere) {
    auto teaser = make<dbc::DonationGameListTeaser>("gamelistteaser", TeaserKind::GameList);
    ASSERT_TRUE(teaser);
    // Null until the picture has loaded, so code that reads the total has to check it first.
    EXPECT_FALSE(teaser->total());
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    ASSERT_TRUE(teaser->total());
    EXPECT_EQ(teaser->total()->text(), kit::Utils::formatNumber(1234567));
}

}  // namespace

TEST_F(DonationTeasersTest, TheXmas18LobbyTeaserShowsTheTotalReadOnceUntilItIsBuiltAgain) {
    // Here `source` names the other folder, and that edition shows the total in the lobby teaser
    // in place of the donator cards.
    const json record = {{"slug", "_dbc-donate"}, {"source", dbc::DonationTeaser::kXmas18Folder},
                         {"theme", "dbc-xmas18-donate"}, {"multilanguage", true},
                         {"action", "opendbcevent"}, {"param", "donation"}};
    eventManager->refreshFromServer(json::array({{{"slug", "_dbc-donate"}, {"mobileTeasers", {{"lobbyteaser", record}}}}}));
    // Stops at a null teaser before `loaded()` is called on it, and returns the null, so each
    // caller asserts the result again.
    const auto build = [&] {
        auto teaser = std::dynamic_pointer_cast<dbc::DonationLobbyTeaser>(teaserClasses->make(record, TeaserKind::Lobby));
        EXPECT_TRUE(teaser && runUntil([&] { return teaser->loaded(); }));
        return teaser;
    };
    auto teaser = build();
    ASSERT_TRUE(teaser && teaser->total());
    EXPECT_EQ(teaser->total()->text(), kit::Utils::formatNumber(1234567));
    EXPECT_TRUE(teaser->cards().empty()) << "no donator cards in this edition";
    EXPECT_GT(teaser->total()->group()->y(), 0) << "in the lower half";

    // Neither hiding and showing the teaser nor two card spans may fetch the new value: the text
    // stays at 1234567 until a teaser is built anew.
    total = 2000;
    teaser->inView(false);
    teaser->inView(true);
    engine::runtime().advance(dbc::DonationLobbyTeaser::kCardMs * 2);
    EXPECT_EQ(teaser->total()->text(), kit::Utils::formatNumber(1234567)) << "read once per build";
    teaser->destroy();

    // A second build from the same record asks the source again and gets 2000.
    auto rebuilt = build();
    ASSERT_TRUE(rebuilt && rebuilt->total());
    EXPECT_EQ(rebuilt->total()->text(), kit::Utils::formatNumber(2000));
}
