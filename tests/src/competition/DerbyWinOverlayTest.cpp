// The derby's result show: the summary's slots and button by place, score
// and step rewards, its one command, the heartbeat's rest while it is open,
// and the race and podium layers for one to four racers, shared places and
// racers without a colour, on the virtual clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/baseClasses/BaseDisplayClass.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/Podest.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/SummaryLayer.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TeamSummaryLayer.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/components/TrackAnimationLayer.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/overlays/win-overlay.h"
#include "tests/src/competition/CompetitionFrames.h"
#include "tests/src/competition/CompetitionViewTest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;

namespace {

// The exact socket text of the collect command. The tests wait for and count sent frames by this
// whole string, so it must match what goes out character for character.
const std::string kCollect = R"(42["command",{"type":"collect"}])";

// Builds an additionalRewards list from pairs of progress and type. Amount (100) and value (2500)
// differ on purpose: a slot that shows 2500 has taken the value.
json steps(const std::vector<std::pair<double, const char*>>& list) {
    // Starting from an array keeps an empty list as [] where a plain json() would be null.
    json out = json::array();
    for (const auto& [progress, type] : list) {
        out.push_back({{"progress", progress}, {"type", type}, {"subType", ""}, {"amount", 100}, {"value", 2500}});
    }
    return out;
}

// A missing colour (nullopt) and an empty one ("") are different inputs here, and the race test
// feeds both. The avatar data is filled in at once, so the layers need no server reply for a name.
CompetitionUserRef racer(const std::string& id, double place, std::optional<std::string> colour) {
    auto user = std::make_shared<CompetitionUser>();
    user->userId = id;
    user->place = place;
    user->derbyColor = std::move(colour);
    user->avatarData = AvatarData{.name = "name " + id};
    return user;
}

// Summary, race and podium layers are built directly on one shared tween group, or reached through
// the real overlay once it is registered. Time moves only when a test advances the clock or waits
// on the runtime.
class DerbyWinOverlayTest : public CompetitionViewTest {
protected:
    void SetUp() override {
        CompetitionViewTest::SetUp();
        derbyPackPresent();
        registerDerbyWinOverlay(uiManager->overlays());
    }
    // The summary holds the tween group and a callback into this fixture, so it goes before the
    // base takes the managers down.
    void TearDown() override {
        summary.reset();
        CompetitionViewTest::TearDown();
    }
    // Replaces the previous summary. The finished counter is not set back, so it adds up over the
    // summaries of one test.
    void makeSummary(const json& params, const std::string& theme = "") {
        summary = std::make_unique<DerbySummaryLayer>(params, theme, tweens, [this] { ++finished; });
    }
    std::vector<bool> reached() const {
        std::vector<bool> out;
        for (const auto& slot : summary->slots()) out.push_back(slot.reached);
        return out;
    }
    // Counts the heartbeat calls in the log from the start of the test. Compare two readings to
    // learn what one step caused.
    std::size_t heartbeats() const {
        return static_cast<std::size_t>(std::count_if(logLines.begin(), logLines.end(), [](const std::string& line) {
            return line.find("connectionManager.makeHeartbeat") != std::string::npos;
        }));
    }
    // Null when no overlay is open or when the open one is of another class.
    std::shared_ptr<DerbyWinOverlay> current() const {
        return std::dynamic_pointer_cast<DerbyWinOverlay>(uiManager->getCurrentOverlay());
    }

    // Declared before the summary, so that it is destroyed after it.
    std::shared_ptr<TweenGroup> tweens = TweenGroup::create();
    std::unique_ptr<DerbySummaryLayer> summary;
    int finished = 0;
};

}  // namespace

TEST_F(DerbyWinOverlayTest, TheSummarysSlotsAndButtonFollowPlaceScoreAndSteps) {
    struct Case {
        const char* name;
        double place, score, reward;
        json rewards;
        std::vector<bool> reached;
        bool collect;
    };
    // A step is reached when its progress is at most the score: 30 reaches 25 but not 50, and 50
    // reaches 50. The button collects when a step is reached, or when the first place has a reward
    // above 0. Second place with 900 and no step still gets OK.
    const Case cases[] = {
        {"third with one step", 3, 30, 0, steps({{25, "chips"}, {50, "chips"}}), {true, false, false, false}, true},
        {"a step at the score counts", 2, 50, 0, steps({{25, "CHIPS"}, {50, "chips"}, {75, "chips"}}),
         {true, true, false, false}, true},
        {"a fifth step never shows", 4, 100, 0,
         steps({{10, "chips"}, {20, "chips"}, {30, "chips"}, {40, "chips"}, {50, "chips"}}), {true, true, true, true}, true},
        {"second without a step: OK whatever the reward", 2, 10, 900, steps({{25, "chips"}}), {false, false, false, false},
         false},
        {"first with nothing: OK", 1, 10, 0, json(), {false, false, false, false}, false},
        {"first with chips: collect", 1, 10, 500, json(), {false, false, false, false}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For the first place with nothing, additionalRewards is null and not an empty list. The
        // layer has to read that as no steps.
        makeSummary({{"place", c.place}, {"score", c.score}, {"reward", c.reward}, {"additionalRewards", c.rewards}});
        EXPECT_EQ(reached(), c.reached);
        EXPECT_EQ(summary->isCollect(), c.collect);
        if (c.place == 1) {
            EXPECT_EQ(summary->title(), kit::S_("rivozadiravi2_derby2019.won_title"));
        } else {
            // The title is the translated place text, a space and then the place as a whole
            // number, so the double 3.0 must not appear as "3.000000".
            EXPECT_EQ(summary->title(), kit::S_("rivozadiravi2_derby2019.place", {{"place", static_cast<int>(c.place)}}) +
                                            " " + std::to_string(static_cast<int>(c.place)));
        }
    }
    // Here the additionalRewards key is absent altogether, and the amount must come out with the
    // number formatting of the kit.
    makeSummary({{"place", 1}, {"score", 0}, {"reward", 12000}});
    EXPECT_EQ(summary->amount(), kit::Utils::formatNumber(12000));
}

TEST_F(DerbyWinOverlayTest, RewardIconsByTypeAndThePremiumShopsTheme) {
    // All three steps lie at 10, below the score of 50, so three slots are filled and the fourth
    // stays unreached. "CHIPS" in capitals must find the same picture as "chips".
    const json rewards = steps({{10, "CHIPS"}, {10, "secondarycurrency"}, {10, "booster"}});
    struct Case {
        std::string theme, currencyIcon;
    };
    // The theme changes only the currency picture. A theme the layer does not know, such as
    // "../x", falls back to the horseshoe and does not become part of the picture's path.
    for (const Case& c : {Case{"", "derby2019/win/winlayer/horseshoe_reward"},
                          Case{"dbcxmas19", "derby2019/win/winlayer/dbcxmas19_reward"},
                          Case{"blackfriday19", "derby2019/win/winlayer/blackfriday19_reward"},
                          Case{"../x", "derby2019/win/winlayer/horseshoe_reward"}}) {
        SCOPED_TRACE(c.theme);
        makeSummary({{"place", 2}, {"score", 50}, {"reward", 0}, {"additionalRewards", rewards}}, c.theme);
        const auto& slots = summary->slots();
        EXPECT_EQ(slots[0].icon, "derby2019/win/winlayer/chips_reward");
        EXPECT_EQ(slots[0].name, kit::S_("rewards.reward_chips"));
        EXPECT_EQ(slots[0].amount, kit::Utils::formatNumber(2500));
        EXPECT_EQ(slots[1].icon, c.currencyIcon);
        EXPECT_TRUE(slots[1].name.empty());
        // The booster has no picture of its own in this layer and gets this fixed name.
        EXPECT_EQ(slots[2].icon, "reward icon");
        EXPECT_FALSE(slots[3].reached);
    }
}

TEST_F(DerbyWinOverlayTest, CheckMarksComeOneAfterTheOther) {
    makeSummary({{"place", 2}, {"score", 50}, {"reward", 0}, {"additionalRewards", steps({{10, "chips"}, {20, "chips"}})}});
    // One millisecond short of the first mark, then exactly on it. The second mark follows
    // kCheckStepMs after the first, not together with it.
    advance(DerbySummaryLayer::kCheckBaseMs - 1);
    EXPECT_FALSE(summary->slots()[0].check);
    advance(1);
    EXPECT_TRUE(summary->slots()[0].check);
    EXPECT_FALSE(summary->slots()[1].check);
    advance(DerbySummaryLayer::kCheckStepMs);
    EXPECT_TRUE(summary->slots()[1].check);
}

// A tap that could not send must leave the button usable, and a tap that did send must use it up.
// The same summary goes through both.
TEST_F(DerbyWinOverlayTest, TwoTapsSendOneCollectAndADroppedCollectKeepsTheButtonArmed) {
    activate("DERBY");
    makeSummary({{"place", 1}, {"score", 100}, {"reward", 500}});
    // No connection: the collect is not sent and the summary stays.
    summary->tapButton();
    // Well past the closing delay, so a tap that wrongly started it would have raised the counter
    // by now.
    advance(DerbySummaryLayer::kFinishAfterTapMs + 100);
    EXPECT_EQ(finished, 0);

    Rivozadiravi2->connect();
    ASSERT_TRUE(waitForSent(R"(42["command",{"type":"info"}])"));
    // Both taps come without any time between them, so the second one has to be refused by state
    // and not by a delay.
    summary->button()->deliverTap(engine::TapEvent{});
    summary->button()->deliverTap(engine::TapEvent{});
    ASSERT_TRUE(waitForSent(kCollect));
    EXPECT_EQ(countSent(kCollect), 1u);
    // The closing delay runs from the accepted tap. The check on the exact millisecond works
    // because waiting for the sent frame leaves the virtual clock where it was.
    advance(DerbySummaryLayer::kFinishAfterTapMs - 1);
    EXPECT_EQ(finished, 0);
    advance(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(DerbyWinOverlayTest, OneRacerShowsOnlyTheSummaryAndTheHeartbeatRestsUntilItCloses) {
    activate("DERBY");
    int qualifying = 0;
    Rivozadiravi2->addEventListener(Rivozadiravi2->EventType.STATUS_QUALIFYING, [&](int, const std::any&) { ++qualifying; });
    // Second place with no reward and no steps gives the OK button, the one that sends no command.
    uiManager->showOverlay(DerbyWinOverlay::kModule, json{{"place", 2}, {"score", 10}, {"reward", 0}});
    auto overlay = current();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(connectionManager->isHeartbeatPaused());
    EXPECT_FALSE(overlay->raceLayer());
    ASSERT_TRUE(overlay->summaryLayer());
    // Read while the overlay is open, so that the one heartbeat sent on closing shows as a
    // difference of 1.
    const auto before = heartbeats();
    overlay->summaryLayer()->button()->deliverTap(engine::TapEvent{});
    EXPECT_EQ(qualifying, 1);  // OK sends nothing and returns the race view to betting
    advance(DerbySummaryLayer::kFinishAfterTapMs + 100);
    EXPECT_FALSE(current());
    EXPECT_FALSE(connectionManager->isHeartbeatPaused());
    EXPECT_EQ(heartbeats(), before + 1);
}

TEST_F(DerbyWinOverlayTest, ClosedFromOutsideMidShowNothingOfItRunsLater) {
    activate("DERBY");
    // The reply has to be in place before the game frame arrives, because the racers' names and
    // avatars are requested on it.
    server().setReply("rivozadiravi2/getAvatarData",
                      {{"status", 200},
                       {"getAvatarData",
                        {{"data", json::array({{{"_id", "a"}, {"name", "Ann"}}, {{"_id", "b"}, {"name", "Bo"}},
                                               {{"_id", "c"}, {"name", "Cy"}}, {{"_id", user}, {"name", "Me"}}})}}}});
    namespace cf = competitionframes;
    // A running game that began a minute ago, with four racers on places 1 to 4 and the player
    // last.
    Rivozadiravi2->handleFrame(cf::game(nowMs() - 60000, 2,
                                        {{"t1", {{"a", "1", "100"}, {"b", "2", "90"}, {"c", "3", "80"}, {user, "4", "70"}}}}));
    // The overlay builds its race from the racers known when it opens, so the avatar data is
    // awaited first.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return Rivozadiravi2->getUser(user) && Rivozadiravi2->getUser(user)->avatarData; }, 5000));
    uiManager->showOverlay(DerbyWinOverlay::kModule, json{{"place", 4}, {"score", 70}, {"reward", 0}});
    // This shared pointer keeps the overlay object alive after it is hidden, which is what lets
    // the checks below look at its layers.
    auto overlay = current();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->raceLayer());
    EXPECT_EQ(overlay->raceLayer()->horses().size(), 4u);
    advance(1000);
    uiManager->hideOverlay();
    EXPECT_FALSE(connectionManager->isHeartbeatPaused());
    // Either outcome is fine: the group has been dropped, or it is still there without a timer.
    EXPECT_TRUE(!overlay->tweenGroup() || overlay->tweenGroup()->timerCount() == 0);
    EXPECT_FALSE(overlay->raceLayer());
    // A timer left over from the show would now build the podium or the summary.
    advance(20000);
    EXPECT_FALSE(overlay->podiumLayer());
    EXPECT_FALSE(overlay->summaryLayer());
}

TEST_F(DerbyWinOverlayTest, TheRaceAndPodiumBuildThePlacesTheRacersHold) {
    struct Case {
        const char* name;
        std::vector<CompetitionUserRef> users;
        std::size_t horses, photos;
    };
    // Horses count places, not racers: with a and b both on place 1 and c on place 2, three racers
    // give two horses and two photos.
    const Case cases[] = {
        {"two", {racer("a", 1, "blue"), racer("b", 2, "pink")}, 2, 2},
        {"three", {racer("a", 1, "blue"), racer("b", 2, "pink"), racer("c", 3, "yellow")}, 3, 3},
        {"four", {racer("a", 1, "blue"), racer("b", 2, "pink"), racer("c", 3, "yellow"), racer("d", 4, "purple")}, 4, 4},
        {"shared place", {racer("a", 1, "blue"), racer("b", 1, "pink"), racer("c", 2, "yellow")}, 2, 2},
        {"no colour", {racer("a", 1, std::nullopt), racer("b", 2, "")}, 2, 2},
        // The leader's photo finish, then the photos of places 2 and 3.
        {"no winner", {racer("b", 2, "pink"), racer("c", 3, "yellow")}, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto racers = derbywin::byPlace(c.users);
        // The race hands its photo to the podium through this value. The podium can't be built
        // before it is set.
        std::optional<derbywin::Polaroid> handed;
        auto race = std::make_unique<DerbyTrackAnimationLayer>(racers, tweens,
                                                               [&](derbywin::Polaroid photo) { handed = photo; });
        EXPECT_EQ(race->horses().size(), c.horses);
        ASSERT_TRUE(engine::runtime().runUntil([&] { return handed.has_value(); }, 5000));
        EXPECT_EQ(race->flashesShown(), DerbyTrackAnimationLayer::kFlashes);
        bool done = false;
        auto podium = std::make_unique<DerbyTeamSummaryLayer>(racers, *handed, tweens, [&] { done = true; });
        // Photos and podests are counted once the scenery time has passed. The later advance
        // covers the rest, so together they reach kLeaveMs + kDoneMs from the podium's start.
        advance(DerbyTeamSummaryLayer::kSceneryMs);
        EXPECT_EQ(podium->photos().size(), c.photos);
        EXPECT_EQ(podium->podests().size(), c.horses);
        advance(DerbyTeamSummaryLayer::kLeaveMs - DerbyTeamSummaryLayer::kSceneryMs + DerbyTeamSummaryLayer::kDoneMs);
        EXPECT_TRUE(done);
        // The tween group is shared by all cases, while the layers and the locals their callbacks
        // write to end with this turn. Whatever still waits in the group must go first.
        tweens->cancelAll();
    }
    EXPECT_EQ(derbywin::colourOf(racer("x", 1, std::nullopt)), "default");
}

TEST_F(DerbyWinOverlayTest, APlaceBeyondFourShowsTheFourthPhotoWithItsPlaceText) {
    // The title keeps the real place 7 although there is no seventh photo, and with score 0 and no
    // reward the button is OK.
    makeSummary({{"place", 7}, {"score", 0}, {"reward", 0}});
    EXPECT_EQ(summary->photo().frame->parent(), summary->photo().view.get());
    EXPECT_NE(summary->title().find("7"), std::string::npos);
    EXPECT_FALSE(summary->isCollect());
}
