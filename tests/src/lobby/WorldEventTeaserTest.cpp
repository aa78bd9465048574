// The world event's lobby teaser: its pictures in one load, the contributor
// cards in turn, their avatars through the address rule, the won variant
// and a failed load tried again at the next showing; the round mask fitted
// to the picture it cuts.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "src/manager/eventManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/teasers/TeaserAvatar.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventLobbyTeaser.h"
#include "utils/kit/RemoteSourceImage.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;
using dbc::worldevent::WorldEventLobbyTeaser;

namespace {

// The English background of the teaser, the one picture the failed-load test makes the server
// refuse.
constexpr const char* kBackground = "/app_production/events/dbc-spring20-worlddonate/lobbyteaser_en.png";

// Registers the teaser class with data the test controls, so a test writes its world event first
// and then makes a teaser from it through the same factory the lobby uses.
class WorldEventTeaserTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The event is static and would otherwise carry one test's ranking or reward into the
        // next.
        world = json::object();
        dbc::WorldEventTeaserSource source;
        // The lambda reads the event when it is called, so what a test sets after SetUp still
        // reaches the teaser. It needs no capture because the member is static.
        source.worldEvent = [] { return world; };
        // A reward counts as waiting only if it is a non-empty object; a missing key, another type
        // or an empty object all come back as null.
        source.collectable = [](const json& event) {
            const json waiting = event.value("collectableMilestone", json());
            return waiting.is_object() && !waiting.empty() ? waiting : json();
        };
        source.themeFont = [] { return std::string(); };
        dbc::registerWorldEventTeaser(*teaserClasses, std::move(source));
    }

    static json contributor(const std::string& name, const std::string& avatar) {
        return {{"name", name}, {"avatarUrl", avatar}};
    }
    std::string avatar(int n) const { return server().url("/app_production/avatar/" + std::to_string(n) + ".png"); }

    // The teaser as the lobby makes it for the calendar's entry.
    static std::shared_ptr<WorldEventLobbyTeaser> make(bool won = false) {
        const json record = {{"slug", won ? "_dbc-worldevent-spring-won" : "_dbc-worldevent-spring"},
                             {"source", WorldEventLobbyTeaser::kFolder},
                             {"theme", won ? WorldEventLobbyTeaser::kWonTheme : "dbc-spring20-worlddonate"},
                             {"multilanguage", true},
                             {"action", "opendbcextevent"},
                             {"param", "worldevent.overlay"}};
        // The event manager has to know the event before the teaser is made, so the same record
        // goes in twice: nested under its event here, and straight to the factory below.
        eventManager->refreshFromServer(
            json::array({{{"slug", won ? "_dbc-worldevent-won" : "_dbc-worldevent"},
                          {"mobileTeasers", {{"lobbyteaser", record}}}}}));
        // The cast gives null if the factory produced some other teaser class, which is why
        // callers check the pointer before using it.
        return std::dynamic_pointer_cast<WorldEventLobbyTeaser>(teaserClasses->make(record, TeaserKind::Lobby));
    }
    // Moves the clock by one card's time and then runs a frame, so that work left for the frame is
    // done before the test reads the card.
    static void nextCard() {
        engine::runtime().advance(WorldEventLobbyTeaser::kCardMs);
        engine::runtime().stepFrame();
    }

    static inline json world;
};

}  // namespace

TEST_F(WorldEventTeaserTest, TheCardsTakeTurnsEveryFiveSecondsWithTheirAvatars) {
    world["ranking"] = {{"lastHour", contributor("Noah", avatar(1))},
                        {"yesterday", contributor("Emma", "//" + avatar(2).substr(std::string("https://").size()))}};
    auto teaser = make();
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    EXPECT_EQ(teaser->cardKind(), "lastHour");
    EXPECT_EQ(teaser->cardName(), "Noah");
    EXPECT_TRUE(teaser->cardHasAvatar()) << "an https address";
    nextCard();
    EXPECT_EQ(teaser->cardKind(), "yesterday");
    EXPECT_EQ(teaser->cardName(), "Emma");
    EXPECT_TRUE(teaser->cardHasAvatar()) << "an address without a scheme is asked for over https";
    // With two kinds the third card is the first again, which shows that the turn wraps round and
    // does not stop at the end.
    nextCard();
    EXPECT_EQ(teaser->cardKind(), "lastHour");
    // The object outlives destroy because the test still holds it, so its card can be read
    // afterwards. It was on "lastHour"; a timer still running would have turned it to "yesterday".
    teaser->destroy();
    nextCard();
    EXPECT_EQ(teaser->cardKind(), "lastHour") << "a destroyed teaser draws no more cards";
}

TEST_F(WorldEventTeaserTest, AMissingKindLeavesTheOtherAndNeitherLeavesNoCard) {
    struct Case {
        const char* name;
        json ranking;
        std::string kind;  // of every card; empty: none drawn
    };
    // In the second row "yesterday" is present but is a bare string instead of an object. It must
    // be treated like a missing contributor, leaving the last hour alone.
    const Case cases[] = {
        {"yesterday only", {{"yesterday", contributor("Emma", "")}}, "yesterday"},
        {"the last hour only", {{"lastHour", contributor("Noah", "")}, {"yesterday", "Emma"}}, "lastHour"},
        {"neither", json::object(), ""},
    };
    for (const auto& c : cases) {
        world["ranking"] = c.ranking;
        auto teaser = make();
        ASSERT_TRUE(runUntil([&] { return teaser->loaded(); })) << c.name;
        // Three rounds are needed to see that a lone kind repeats on each turn and does not
        // alternate with an empty card.
        for (int card = 0; card < 3; ++card) {
            EXPECT_EQ(teaser->cardKind(), c.kind) << c.name << ", card " << card;
            nextCard();
        }
        EXPECT_FALSE(teaser->cardHasAvatar()) << c.name;
        teaser->destroy();
    }
}

TEST_F(WorldEventTeaserTest, AnAvatarOutsideHttpsIsNotFetched) {
    const std::string plain = server().plainUrl("/app_production/avatar/1.png");
    // Guards the premise: if the server's plain address were not http, the test would pass without
    // having tried the rule.
    ASSERT_EQ(plain.rfind("http://", 0), 0u);
    world["ranking"] = {{"lastHour", contributor("Noah", plain)}};
    // Clearing the log first means that the empty list at the end speaks for this teaser alone. It
    // shows that the avatar was never asked for, which is stronger than a download that failed.
    server().clearRequests();
    auto teaser = make();
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    EXPECT_EQ(teaser->cardName(), "Noah") << "the card still shows";
    EXPECT_FALSE(teaser->cardHasAvatar());
    EXPECT_TRUE(server().requests("/app_production/avatar/1.png").empty());
}

TEST_F(WorldEventTeaserTest, TheWonVariantShowsTheWaitingReward) {
    // A contributor is supplied on purpose. The won teaser has to ignore a ranking that would give
    // an ordinary teaser its cards.
    world["ranking"] = {{"lastHour", contributor("Noah", avatar(1))}};
    world["collectableMilestone"] = {{"reward", {{"type", "chips"}, {"amount", 20000}, {"title", "20,000 chips"}}}};
    auto teaser = make(true);
    ASSERT_TRUE(teaser);
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    EXPECT_EQ(teaser->wonTitle(), "20,000 chips");
    EXPECT_TRUE(shows(teaser->view(), "20,000 chips"));
    nextCard();
    EXPECT_EQ(teaser->cardKind(), "") << "no contributor cards on the won teaser";
}

TEST_F(WorldEventTeaserTest, AFailedLoadIsTriedAgainAtTheNextShowing) {
    world["ranking"] = {{"lastHour", contributor("Noah", "")}};
    // One refused picture is enough: the teaser loads its pictures together, so it reports failure
    // and not a partly loaded state.
    server().setContentRule(kBackground, {{"http", 404}});
    auto teaser = make();
    ASSERT_TRUE(runUntil([&] { return teaser->failed(); }));
    EXPECT_FALSE(teaser->loaded());
    teaser->inView(false);
    EXPECT_TRUE(teaser->failed()) << "hidden, it waits";
    // The rule is lifted before the teaser is shown again, because that showing starts the new
    // attempt and would otherwise meet the same 404.
    server().clearContentRule(kBackground);
    teaser->inView(true);
    ASSERT_TRUE(runUntil([&] { return teaser->loaded(); }));
    EXPECT_FALSE(teaser->failed());
    EXPECT_EQ(teaser->cardKind(), "lastHour");
}

TEST_F(WorldEventTeaserTest, TheRoundMaskIsFittedToThePictureItCuts) {
    // The mask file is wider than a server's picture: at its own size its
    // circle would clear the picture's corners and leave a square face.
    auto face = dbc::makeRoundAvatar(avatar(1), 0.2);
    ASSERT_TRUE(runUntil([&] { return face->isLoaded(); }));
    const auto* mask = engine::mask(*face->getDisplayGroup());
    ASSERT_NE(mask, nullptr);
    // Natural size times scale is the size at which the mask is drawn. It has to equal the
    // picture's size on both axes, since a match in width alone could still leave corners uncut.
    EXPECT_DOUBLE_EQ(mask->naturalWidth * mask->scaleX, face->getImage()->width());
    EXPECT_DOUBLE_EQ(mask->naturalHeight * mask->scaleY, face->getImage()->height());
    face->destroy();
}
