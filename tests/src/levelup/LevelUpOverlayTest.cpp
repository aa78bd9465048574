// The standard level-up screen driven by pushes from the test server: the
// card set by the record, the fan, the phase timings on the virtual clock,
// the speed-up tap, the back key, Collect with its heartbeat and the
// journey refetch, and the level event's star.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/particleManager.h"
#include "tests/support/TutorialStandIn.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/levelup/overlay.h"
#include "tests/src/levelup/LevelUpTest.h"
#include "tests/src/remote/ContentServer.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

using nlohmann::json;
using Phase = LevelUpOverlay::Phase;

// Two clocks matter here. Phase timings are read from the engine's timer, which the tests move
// with advance(), while pushes, answers and pictures come over a loopback connection and are
// waited for with the pump and run helpers. A test opens a showing with open(), steps to a phase
// with until() and compares the difference of the two times.
class LevelUpOverlayTest : public LevelUpTest {
protected:
    void SetUp() override {
        LevelUpTest::SetUp();
        jackpotJourneyManager->calls.clear();
        tutorialStandIn().active = false;
        tutorialStandIn().levelUpCompleted = false;
    }
    // Null as soon as the current overlay is missing or of another class, so it also serves as the
    // check that the standard screen is open.
    static std::shared_ptr<LevelUpOverlay> shown() { return current<LevelUpOverlay>(); }
    // Pushes the record and waits until the showing has begun (the event's
    // star fetched or given up); answers the virtual time it began at.
    double open(const json& levelUp) {
        push(levelUp);
        // push() is also satisfied by an overlay that is merely queued, so the null check comes
        // before the phase is read. The check is an EXPECT because a fatal ASSERT cannot be used
        // in a function that returns a value. The timing tests allow 1 ms, so the time answered
        // must lie within about that of the start of phase one.
        EXPECT_TRUE(pumpIoUntil([] { return shown() && shown()->phase() != Phase::FetchingStar; }));
        return now();
    }
    // Steps the clock by 1 ms until the phase is reached (at most `limit`
    // ms); the time it was reached at.
    static double until(Phase phase, double limit = 8000) {
        // The phase is compared for equality: a phase already passed is not noticed and the loop
        // runs to the limit. It also ends when the overlay goes away. Neither case is reported
        // here, so callers check the returned time or the phase afterwards.
        const double start = now();
        while (shown() && shown()->phase() != phase && now() - start < limit) engine::runtime().advance(1);
        return now();
    }
    // Hands the tap straight to the darkener; the screen must be open, as shown() is dereferenced
    // unchecked.
    static void tapDarkener() { shown()->darkener()->deliverTap(engine::TapEvent{}); }
};

// Cards are counted from 1. The angle is measured from -90 degrees, straight up, and 9 degrees of
// it go with 2.5 degrees of card rotation: card 1 of 5 stands at -117, which is 27 degrees or
// three steps to the left, so it is turned by -7.5. The radius across depends on the count (500
// for two, 360 for three, 300 for five), the one upwards is 52 throughout. Two cards are not
// symmetrical: the second stands in the middle.
TEST_F(LevelUpOverlayTest, FanPlacesFollowTheCardCount) {
    struct Case {
        std::size_t n, i;
        double x, y, rotation;
    };
    const double d = std::numbers::pi / 180;
    for (const Case& c : {Case{1, 1, 0, -52, 0}, Case{2, 1, 500 * std::cos(-99 * d), 52 * std::sin(-99 * d), -2.5},
                          Case{2, 2, 500 * std::cos(-90 * d), -52, 0},
                          Case{3, 3, 360 * std::cos(-81 * d), 52 * std::sin(-81 * d), 2.5},
                          Case{5, 1, 300 * std::cos(-117 * d), 52 * std::sin(-117 * d), -7.5}}) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.i));
        const auto place = levelup::fanPlace(c.n, c.i);
        EXPECT_NEAR(place.x, c.x, 1e-9);
        EXPECT_NEAR(place.y, c.y, 1e-9);
        EXPECT_NEAR(place.rotation, c.rotation, 1e-9);
    }
}

// Each case pushes one record and checks three things in turn: the time phase two starts, the
// kinds and values of the cards, and where they rest on the fan. Neighbouring cases differ in one
// input to pin a threshold, such as a magic-bonus increase of 1 (no card) against 2 (a card), or
// level 8 against level 9 for the points per level-up.
TEST_F(LevelUpOverlayTest, PushedLevelUpsDealTheirCardsOnTheFanAndStartPhaseTwoOnTime) {
    using Cards = std::map<std::string, std::optional<double>>;
    struct Case {
        const char* name;
        json features, fields;
        json levelUp;
        double pointsPerLevel;
        bool facebook;
        Cards cards;
        double phase2Ms;
        double slackMs;  // phase 2 that waits for an animation's end lands on a frame
    };
    const json journey = {{"journeyEvent", true}};
    // On the bonus level the level bonus shows the 3000 event coins in place of the record's 1000
    // coins. A maximum bet above 0 deals its own card, and the 40 loyalty points sent with it then
    // get none. The journey card carries no value, hence the empty optional. The Facebook bonus is
    // dealt to a player without Facebook too, but under its locked name.
    const Case cases[] = {
        {"no event", {}, {}, record(12), 0, true, {{"levelbonus", 1000}, {"facebookbonus", 500}}, 2700, 1},
        {"three levels to the bonus", {}, {}, record(12, {{"event", {{"levelsToGo", 3}, {"multiplier", 2}}}}), 0, true,
         {{"levelbonus", 1000}, {"facebookbonus", 500}}, 2900, 20},
        {"the bonus level", {}, {},
         record(12, {{"event", {{"levelsToGo", 0}, {"multiplier", 3}}}, {"rewards", {{"eventCoins", 3000}}}}), 0, true,
         {{"levelbonus", 3000}, {"facebookbonus", 500}}, 5300, 1},
        {"max bet 0 at the journey level", journey, {},
         record(8, {{"rewards", {{"loyaltypoints", 40}}}, {"changes", {{"current", {{"wheelBonusIncreaseVal", 5}}}}}}), 0,
         true,
         {{"levelbonus", 1000}, {"facebookbonus", 500}, {"bonuscoins", 5}, {"journey_unlocked", std::nullopt},
          {"loyaltypoints", 40}},
         2700, 1},
        {"max bet 10 at the journey level", journey, {},
         record(8, {{"rewards", {{"loyaltypoints", 40}}}, {"changes", {{"current", {{"maxBet", 10}}}}}}), 0, true,
         {{"levelbonus", 1000}, {"facebookbonus", 500}, {"maxbet", 10}, {"journey_unlocked", std::nullopt}}, 2700, 1},
        {"a magic-bonus increase of 1", {}, {}, record(12, {{"changes", {{"current", {{"wheelBonusIncreaseVal", 1}}}}}}), 0,
         true, {{"levelbonus", 1000}, {"facebookbonus", 500}}, 2700, 1},
        {"a magic-bonus increase of 2", {}, {}, record(12, {{"changes", {{"current", {{"wheelBonusIncreaseVal", 2}}}}}}), 0,
         true, {{"levelbonus", 1000}, {"facebookbonus", 500}, {"bonuscoins", 2}}, 2700, 1},
        {"5 points per level-up at level 9", {}, {}, record(9), 5, true,
         {{"levelbonus", 1000}, {"facebookbonus", 500}, {"loyaltypoints", 5}}, 2700, 1},
        {"5 points per level-up at level 8", {}, {}, record(8), 5, true, {{"levelbonus", 1000}, {"facebookbonus", 500}},
         2700, 1},
        {"a player without Facebook", {}, {}, record(12), 0, false, {{"levelbonus", 1000}, {"facebookbonus", 500}}, 2700,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty {} in the table makes a null json, which is replaced by an empty object before
        // it goes into the configuration.
        configure(c.features.is_null() ? json::object() : c.features, c.fields.is_null() ? json::object() : c.fields);
        loyaltyManager->setLoyaltyLevelUpPoints(c.pointsPerLevel);
        dataManager->setUserField("isFBUser", c.facebook);
        const double start = open(c.levelUp);
        ASSERT_TRUE(shown());
        EXPECT_EQ(shown()->phase(), Phase::Phase1);
        // Stops just short of the earliest allowed start: 2700 - 1 - 1 = 2698 ms, or 2900 - 20 - 1
        // = 2879 ms for the case that ends on a frame. Being still in phase one there rules out an
        // early start, and until() then measures the exact time.
        engine::runtime().advance(static_cast<std::int64_t>(c.phase2Ms - c.slackMs - 1));
        EXPECT_EQ(shown()->phase(), Phase::Phase1);
        EXPECT_NEAR(until(Phase::Phase2) - start, c.phase2Ms, c.slackMs);

        const auto& dealt = shown()->cards();
        Cards got;
        // Collected by kind, so the comparison does not depend on the order the cards were dealt
        // in.
        for (const auto& card : dealt) got[card.card.kind] = card.card.value;
        EXPECT_EQ(got, c.cards);
        // Ample time for the deal at normal speed: 800 ms is the longest step, the one after the
        // journey card, and 2000 ms are added for the last card to come to rest. Two cards get
        // 3600 ms.
        engine::runtime().advance(static_cast<std::int64_t>(800 * dealt.size() + 2000));
        EXPECT_EQ(shown()->phase(), Phase::Finished);
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            // fanPlace() counts from 1 and the vector from 0. Its y is relative to the fan's
            // origin, which is added for the position on the screen.
            const auto place = levelup::fanPlace(dealt.size(), i + 1);
            EXPECT_NEAR(dealt[i].view->x(), place.x, 0.01) << dealt[i].card.kind;
            EXPECT_NEAR(dealt[i].view->y(), LevelUpOverlay::kFanOriginY + place.y, 0.01) << dealt[i].card.kind;
            EXPECT_NEAR(dealt[i].view->rotation(), place.rotation, 0.01) << dealt[i].card.kind;
            if (dealt[i].card.kind == "facebookbonus") {
                EXPECT_EQ(dealt[i].view->name(), c.facebook ? "levelup.card.facebookbonus"
                                                            : "levelup.card.facebookbonus.locked");
            }
        }
        // A level-up that follows a closed screen at once can end up in the queue, so virtual time
        // passes before the next case pushes its record.
        uiManager->hideOverlay();
        engine::runtime().advance(3100);
    }
}

// Unhurried, phase one of this record takes 500 + 300 + 1400 + 500 = 2700 ms. The speed is a
// factor on waits that have yet to start, so a tap at 600 ms leaves the running 300 ms wait alone
// and shortens the last two to 14 and 5 ms: 800 + 14 + 5 = 819.
TEST_F(LevelUpOverlayTest, ATapBefore500msChangesNothingOneAfterCutsEveryWaitStillToCome) {
    configure({{"journeyEvent", true}});
    const double start = open(record(
        8, {{"rewards", {{"loyaltypoints", 40}}}, {"changes", {{"current", {{"wheelBonusIncreaseVal", 5}}}}}}));
    engine::runtime().advance(200);
    tapDarkener();
    // A speed of 1 means full-length waits, so the tap at 200 ms had no effect.
    EXPECT_EQ(shown()->speed(), 1);
    engine::runtime().advance(400);  // 600 ms: the 300 ms wait runs since 500 ms
    tapDarkener();
    EXPECT_EQ(shown()->speed(), 0.01);
    // The running wait ends at 800 ms; then 14 ms and 5 ms.
    const double phase2 = until(Phase::Phase2);
    EXPECT_NEAR(phase2 - start, 819, 1);
    // Five cards, the journey card among them: steps of 5 ms, 8 ms after it.
    std::int64_t steps = 0;
    // The shortened steps are a hundredth of 500 ms, or of 800 ms after the journey card. With
    // four ordinary cards and the journey card the sum is 4 * 5 + 8 = 28 ms.
    for (const auto& card : shown()->cards()) steps += card.card.kind == "journey_unlocked" ? 8 : 5;
    ASSERT_EQ(shown()->cards().size(), 5u);
    EXPECT_NEAR(until(Phase::Finished) - phase2, static_cast<double>(steps), 1);
}

TEST_F(LevelUpOverlayTest, TheBackKeyInPhaseOneClosesWithoutAHeartbeatAndNothingRunsLater) {
    open(record(12));
    // The shared pointer keeps the overlay alive after the manager has let it go, so its phase and
    // cards can still be read below.
    auto overlay = shown();
    engine::runtime().advance(300);
    const auto before = heartbeats();
    EXPECT_TRUE(pressBack());
    EXPECT_FALSE(shown());
    EXPECT_FALSE(overlay->isShown());
    // Well past the 2700 ms at which phase two would have begun and dealt cards. A wait that
    // survived the close would show as another phase than Idle or as a card.
    engine::runtime().advance(6000);
    EXPECT_EQ(overlay->phase(), Phase::Idle);
    EXPECT_TRUE(overlay->cards().empty());
    // A heartbeat would take real time to reach the server, so its absence is only judged after
    // this wait.
    settle();
    EXPECT_EQ(heartbeats(), before);
}

// Collect closes the screen at once and sends a heartbeat, and the journey is fetched again when
// that heartbeat is over, answered or failed. In the logout case the answer is held back for 400
// ms, so the session has ended by the time it comes and no fetch may follow.
TEST_F(LevelUpOverlayTest, CollectSendsAHeartbeatAndRefetchesTheJourneyWhateverItsOutcomeButNotAfterALogout) {
    struct Case {
        const char* name;
        json reply;
        bool logout;
        std::size_t refetches;
    };
    const Case cases[] = {
        {"answered", json::object(), false, 1},
        {"failed", {{"@replies", {{{"body", {{"status", 500}, {"message", "broken"}}}}}}}, false, 1},
        {"a logout before the answer", {{"@replies", {{{"delayMs", 400}, {"body", {{"status", 200}}}}}}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journey opens at level 1, which every player has reached.
        configure({{"journeyEvent", true}}, {{"jackpotjourney", {{"minLevel", 1}}}});
        dataManager->setUserField("level", 12);
        jackpotJourneyManager->calls.clear();
        // The reply set by the previous case stays on the server until it is cleared, and would
        // otherwise answer the heartbeats sent while this case opens.
        server().clearReply("heartbeat");
        open(record(12));
        until(Phase::Finished);
        // Only the collect's heartbeat gets the case's answer: a failing
        // heartbeat before the push would hold the showing back on a slow machine.
        if (!c.reply.empty()) server().setReply("heartbeat", c.reply);
        // Counted directly before Collect, so that the one request more can be put down to it.
        const auto before = heartbeats();
        shown()->collect();
        EXPECT_FALSE(shown());
        if (c.logout) loginSession->end("test");
        ASSERT_TRUE(runUntil([&] { return heartbeats() == before + 1; }));
        const auto refetches = [] {
            return static_cast<std::size_t>(std::count(jackpotJourneyManager->calls.begin(),
                                                       jackpotJourneyManager->calls.end(), std::string("serverJourneyGet")));
        };
        // A busy machine may take longer than a fixed wait for the answer; none is expected after a logout.
        if (c.refetches > 0) runUntil([&] { return refetches() >= c.refetches; });
        settle();
        // The wait above ends at the first fetch. Comparing for equality only after settling also
        // catches a second fetch, or a late one after the logout.
        EXPECT_EQ(refetches(), c.refetches);
        engine::runtime().advance(3100);
    }
}

// The three parts run in this order because a star that has arrived is cached: the missing file
// must come first, and the slow case needs a path of its own, which the change of locale gives it.
TEST_F(LevelUpOverlayTest, TheEventStarHoldsTheShowingOnlyUntilItArrivesFailsOrTakesTooLong) {
    const json event = record(12, {{"event", {{"levelsToGo", 2}, {"multiplier", 2}}}});
    // Failing (not on the server): built at once without it.
    ContentServer::remove(kStarPath);
    push(event);
    EXPECT_TRUE(pumpIoUntil([] { return shown()->phase() == Phase::Phase1; }));
    // The star's image object exists even when the fetch failed; it just never gets a picture.
    EXPECT_FALSE(shown()->stage().eventStar->isLoaded());
    uiManager->hideOverlay();
    engine::runtime().advance(3100);

    // Arriving: the showing builds once the star is cached, and shows it.
    serveStar(kStarPath);
    push(event);
    EXPECT_TRUE(pumpIoUntil([] { return shown()->phase() == Phase::Phase1; }));
    // Phase one can begin before the picture is in its image, so loading is awaited separately.
    EXPECT_TRUE(pumpIoUntil([] { return shown()->stage().eventStar->isLoaded(); }));
    uiManager->hideOverlay();
    engine::runtime().advance(3100);

    // Never in time (another locale's star, slow to come): the wait ends at
    // the limit.
    dataManager->setLocale("de");
    const std::string slow = "app_production/events/level-vezevid-levelupstar/star_de.png";
    serveStar(slow);
    server().setContentRule(slow, {{"delayMs", 3000}});
    push(event);
    const double start = now();
    EXPECT_EQ(shown()->phase(), Phase::FetchingStar);
    // One millisecond before the limit the screen must still be waiting; the next check allows 1
    // ms around the limit itself.
    engine::runtime().advance(LevelUpOverlay::kEventStarLimitMs - 1);
    EXPECT_EQ(shown()->phase(), Phase::FetchingStar);
    EXPECT_NEAR(until(Phase::Phase1) - start, LevelUpOverlay::kEventStarLimitMs, 1);
    server().clearContentRule(slow);
}

// Handed to the screen manager directly rather than pushed, and written out by hand because
// record() fills in both parts of the changes. The log line names the part that is absent, and no
// overlay may be left open.
TEST_F(LevelUpOverlayTest, ARecordWithoutBothChangesIsClosedAndTheAppRunsOn) {
    uiManager->showBigLevelUp({{"newLevel", 5}, {"rewards", {{"coins", 10}}}, {"changes", {{"current", json::object()}}}});
    engine::runtime().advance(3100);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(logged("changes.next"));
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

// Three showings in one test. The first has no tutorial and a player without Facebook, the second
// runs during the tutorial, and the third follows it to prove that the hint does not come back.
TEST_F(LevelUpOverlayTest, TheFinishShowsTheNextLevelCardTheTutorialHintOnceAndTheFacebookButton) {
    configure({{"levelup-facebook-button", true}}, {{"journey_access_level", 13}});
    dataManager->setUserField("isFBUser", false);
    open(record(12, {{"changes", {{"next", {{"wheelBonusIncreaseVal", 250}}}}}}));
    until(Phase::Finished);
    engine::runtime().advance(1500);
    ASSERT_TRUE(shown()->nextCard());
    // The 250 is set in the record's next changes, while the current ones stay at 0, so this text
    // can only come from the next level's part.
    EXPECT_TRUE(shows(shown()->nextCard(), "+250"));
    EXPECT_TRUE(shown()->nextJourneyCard()) << "level 13 opens the journey";
    ASSERT_TRUE(shown()->facebookButton());
    // Collect moves left of the centre when the Facebook button stands beside it.
    EXPECT_LT(shown()->collectButton()->x(), 0);
    EXPECT_FALSE(shown()->tutorialHint());
    uiManager->hideOverlay();
    engine::runtime().advance(3100);

    tutorialStandIn().active = true;
    open(record(12));
    until(Phase::Finished);
    EXPECT_TRUE(shown()->tutorialHint());
    EXPECT_FALSE(shown()->facebookButton()) << "not during the tutorial";
    EXPECT_FALSE(shown()->nextCard());
    EXPECT_EQ(tutorialStandIn().levelUpCompletions, 1);
    uiManager->hideOverlay();
    engine::runtime().advance(3100);
    // The test leaves the tutorial switched on, so the hint's absence below is owed to the showing
    // before.
    open(record(13));
    until(Phase::Finished);
    EXPECT_FALSE(shown()->tutorialHint()) << "once";
}

// The bonus text and the banderole are checked together: without a status or at rank level 0 the
// text is empty and the banderole is not built at all, while levels 1 and 2 give +5% and +10%.
TEST_F(LevelUpOverlayTest, TheBanderoleShowsTheRanksChipBonusOnlyWhenItIsANumberAboveZero) {
    configure({{"leagueloyalty", true}});
    bool loaded = false;
    // The statuses below carry a level and no percentage, so the loyalty details are loaded before
    // the first text is asked for.
    loyaltyManager->requestAllDetails([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&loaded] { return loaded; }));
    struct Case {
        json status;
        std::string text;  // empty: no banderole
    };
    for (const Case& c : {Case{nullptr, ""}, Case{{{"level", 0}}, ""},
                          Case{{{"level", 1}}, kit::S_("loyalty.loyalty_bonus") + " +5%"},
                          Case{{{"level", 2}}, kit::S_("loyalty.loyalty_bonus") + " +10%"}}) {
        SCOPED_TRACE(c.status.dump());
        loyaltyManager->setLevelDetailsData(c.status);
        EXPECT_EQ(levelup::loyaltyBonusText(), c.text);
        open(record(12));
        EXPECT_EQ(shown()->stage().banderole != nullptr, !c.text.empty());
        if (!c.text.empty()) { EXPECT_TRUE(shows(shown()->stage().banderole, c.text)); }
        uiManager->hideOverlay();
        engine::runtime().advance(3100);
    }
}

TEST_F(LevelUpOverlayTest, TheSparklesRunUnderTheirNameOnlyWhileTheShowingLasts) {
    open(record(12));
    // Held by reference, because the same list is searched again after the close and must by then
    // have lost the name.
    const auto& names = particleManager->registrants();
    EXPECT_NE(std::find(names.begin(), names.end(), LevelUpOverlay::kParticles), names.end());
    EXPECT_TRUE(particleManager->getParticleClass().emitter(LevelUpOverlay::kEmitter));
    uiManager->hideOverlay();
    EXPECT_EQ(std::find(names.begin(), names.end(), LevelUpOverlay::kParticles), names.end());
    EXPECT_FALSE(particleManager->getParticleClass().emitter(LevelUpOverlay::kEmitter));
}

// Title and rays share one course: a flash sets both to about half, and they fade back to fully
// opaque, which they have reached by 2700 ms, when phase two begins.
TEST_F(LevelUpOverlayTest, EachFlashFadesTheTitleAndTheRaysInFromHalfAndLeavesThemOpaque) {
    const double start = open(record(12));
    // Just after the flash 2000 ms in, both stand at about half; past the
    // first flash and past that one, the title reads fully over the star.
    const struct {
        double at, alpha;
    } cases[] = {{1000, 1}, {2001, 0.5}, {2700, 1}};
    for (const auto& c : cases) {
        // The times in the table count from the start of the showing, so only the remainder is
        // advanced: from 1000 to 2001 it is 1001 ms.
        engine::runtime().advance(start + c.at - now());
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(shown()->stage().title->alpha(), c.alpha, 0.01);
        EXPECT_NEAR(shown()->stage().rays->alpha(), c.alpha, 0.01);
    }
}

// SetUp makes the player a Facebook user, so with both features on the share button appears and
// the Facebook button does not. Unlike Collect, sharing neither closes the screen nor sends a
// heartbeat.
TEST_F(LevelUpOverlayTest, AFacebookPlayerGetsTheShareButtonThatLeavesTheScreenOpen) {
    configure({{"levelup-facebook-button", true}, {"facebook-share", true}});
    open(record(12));
    until(Phase::Finished);
    EXPECT_FALSE(shown()->facebookButton());
    ASSERT_TRUE(shown()->shareButton());
    // The button stands in the showing itself, where a finger can reach it.
    const engine::DisplayObject* ancestor = shown()->shareButton().get();
    while (ancestor && ancestor != shown()->view().get()) ancestor = ancestor->parent();
    EXPECT_EQ(ancestor, shown()->view().get()) << "the share button is part of the screen";
    EXPECT_EQ(shown()->collectButton()->x(), 0) << "Collect keeps its place";
    engine::runtime().advance(650);
    EXPECT_NEAR(shown()->shareButton()->xScale(), 1, 0.05);
    const auto before = heartbeats();
    shown()->share();
    EXPECT_TRUE(shown()) << "the screen stays open";
    settle();
    EXPECT_EQ(heartbeats(), before);
}

}  // namespace
