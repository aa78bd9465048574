/*
 * Drives the games list's icons, locks, free-spin displays and list entries through the same
 * registry the lobby uses, and checks what they draw, start and ask for. The fixture puts an item
 * on the stage without starting it, so a test calls init() and then onIntoView(index) itself, in
 * that order. Flags, games and ranks are set through the shared managers before the item reads
 * them, and time passes when a test advances the engine's clock. Taps that start a game end in the
 * fixture's recorded launch, and list requests end in a static list on the test's lobby scene.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/particleManager.h"
#include "src/manager/uiManager.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/LobbyListHooks.h"
#include "src/view/scenes/lobby/freespinBadge.h"
#include "src/view/scenes/lobby/gameIcon-v2.h"
#include "src/view/scenes/lobby/gameIcon.h"
#include "src/view/scenes/lobby/listEntries.h"
#include "src/view/scenes/lobby/lock.h"
#include "src/view/scenes/lobby/lockRule.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "tests/support/RecordedLaunch.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

// An overlay without content, registered under kFavoriteOverlay so that a hold has something to
// open. The touch tests look at the current overlay's name alone.
class FavouriteBubble : public BaseOverlay {};

// A lobby scene that records the list operations its entries ask for.
class HookedLobby : public engine::Scene, public LobbyListHooks {
public:
    void filterGamesList(const std::string& filter) override { asked.push_back("filter:" + filter); }
    void scrollToStart(bool toStart) override { asked.push_back(toStart ? "scroll:true" : "scroll:false"); }
    // Static because the scene registry makes the scene and the test holds no pointer to it. It
    // outlives the scene, so a test has to clear it before counting on its content.
    static inline std::vector<std::string> asked;
};

// Builds a game record: mobile goes under the "mobile" key, while extra is merged into the top
// level. The merge is shallow, so passing "jackpots" in extra replaces the empty array as a whole.
// The id is 1 for all of these games, so the slug is what tells them apart.
json game(const std::string& slug, json mobile = json::object(), json extra = json::object()) {
    json g = {{"id", 1}, {"slug", slug}, {"name", slug}, {"mobile", mobile}, {"jackpots", json::array()}};
    g.update(extra);
    return g;
}

// The lobby bars' set-up, with the games list's items registered.

class LobbyItemsTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        // gameManager gets the address of a fixture member here, which is why TearDown has to
        // unlink it before the fixture goes away.
        gameManager->linkLaunch(&launch);
        // A fixed seed makes random waits and jackpot growth repeat from run to run. The tests
        // still check ranges, not exact draws.
        engine::runtime().random().seed(42);
        registerLobbyItems(*lobbyItemRegistry);
        uiManager->overlays().add(GameIconBase::kFavoriteOverlay, [] { return std::make_shared<FavouriteBubble>(); });
    }
    // Sets the feature flags the managers and icons read. Passing an empty object switches earlier
    // flags off again, which the tease and hold tests depend on.
    static void features(json on) { dataManager->setConfig({{"config", {{"featureEnabled", on}}}}); }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // An item made through the registry as the lobby makes it, on the stage.
    static std::shared_ptr<LobbyItem> item(const char* module, const json& value, double x = 240, double y = 160) {
        // Gives null for an unknown module and the result is used unchecked below, so pass one of
        // the registered lobbymodules names.
        auto made = lobbyItemRegistry->createItem(module, value);
        // The size is set before the caller runs init(), so it is in place by the time the item
        // draws itself on coming into view.
        made->itemWidth = made->itemHeight = 103.5;
        engine::stage().root()->insert(made->group());
        made->group()->setPosition(x, y);
        return made;
    }
    void TearDown() override {
        // Unlinked first, while launch still exists, so that nothing in the base's tear-down can
        // reach a recorder about to be destroyed.
        gameManager->linkLaunch(nullptr);
        LobbyBarsTest::TearDown();
    }
    int startCalls() const { return static_cast<int>(launch.starts.size()); }

    RecordedLaunch launch;
};

// --- The contract ------------------------------------------------------------------

TEST_F(LobbyItemsTest, ItemsFollowTheCallOrderAndGoQuietAfterRemoval) {
    features({{"unlockGames", true}});
    loyaltyManager->setLevelDetailsData({{"level", 0}});
    // The rank is given as text, "2", against a player of rank 0, so the classic icon gets a VIP
    // lock. There is no unlockLevel, so no level lock can appear on either icon.
    const json vip = game("vip-game", json::object(), {{"unlockGroup", "2"}});
    for (const char* module : {lobbymodules::kGameIcon, lobbymodules::kGameIconV2}) {
        SCOPED_TRACE(module);
        auto icon = item(module, vip);
        icon->onIntoView(1);
        EXPECT_FALSE(icon->ready) << "nothing before init";
        EXPECT_EQ(count(icon->group(), "lobby.gameIcon.thumbnail"), 0);
        icon->init();
        EXPECT_EQ(count(icon->group(), "lobby.gameIcon.thumbnail"), 0) << "init draws nothing";
        // Going out of view and back in with the same index must reuse the first drawing, hence
        // the count of 1 after two appearances.
        icon->onIntoView(2);
        icon->onOutOfView();
        icon->onIntoView(2);
        EXPECT_TRUE(icon->ready);
        EXPECT_EQ(count(icon->group(), "lobby.gameIcon.thumbnail"), 1) << "drawn once";
        EXPECT_EQ(icon->getSlug(), "vip-game");
        const bool classic = std::string(module) == lobbymodules::kGameIcon;
        EXPECT_EQ(icon->lock != nullptr, classic) << "only the classic icon knows the VIP lock";
        // Keeps the badge alive past removeSelf() so its state can still be read. For the
        // second-generation icon it is null, which is why the checks on it are guarded.
        auto badge = std::dynamic_pointer_cast<LockBadge>(icon->lock);
        icon->removeSelf();
        if (badge) {
            EXPECT_TRUE(badge->isDestroyed());
        }
        // Despite its name this holds a time in milliseconds. The later comparison proves that 30
        // s really passed, the longest gap between two teases, so the quiet that follows means
        // something.
        const auto frames = engine::runtime().getTimer();
        advance(30000);
        icon->onIntoView(3);
        icon->refreshLock();
        EXPECT_GE(engine::runtime().getTimer(), frames + 30000);
        EXPECT_EQ(startCalls(), 0);
        if (badge) {
            EXPECT_FALSE(badge->hasPendingTease());
        }
        // Holds for both icons: the classic one still points at its old, destroyed badge, and the
        // other one compares null with null.
        EXPECT_EQ(icon->lock, badge) << "no new lock after removal";
    }
}

// Follows one icon from no lock, to a lock, to an opened lock as the player's rank rises from 0 to
// the required 2. refreshLock() works the rule out anew at each call.
TEST_F(LobbyItemsTest, RefreshLockFollowsTheRuleOfTheMomentAndLeavesOneBadge) {
    loyaltyManager->setLevelDetailsData({{"level", 0}});
    auto icon = item(lobbymodules::kGameIcon, game("vip", json::object(), {{"unlockGroup", 2}}));
    icon->init();
    icon->refreshLock();
    EXPECT_EQ(icon->lock, nullptr) << "nothing before the full display";
    icon->onIntoView(1);
    // Coming into view has already made a badge, so this call must replace it. A count of 1 shows
    // that the earlier one left the display.
    icon->refreshLock();
    ASSERT_TRUE(icon->lock);
    EXPECT_EQ(count(icon->group(), "lobby.lock"), 1);
    auto old = std::dynamic_pointer_cast<LockBadge>(icon->lock);
    // Reaching the rank is enough: 2 against a required 2 opens the game. With no unlockLevel in
    // the record there is no level lock to take over.
    loyaltyManager->setLevelDetailsData({{"level", 2}});
    icon->refreshLock();
    EXPECT_TRUE(old->isDestroyed());
    EXPECT_EQ(icon->lock, nullptr);
    EXPECT_EQ(count(icon->group(), "lobby.lock"), 0);
}

TEST_F(LobbyItemsTest, UnknownModulesMakeNothing) {
    // The null result goes along with a log line naming the module, which is the trace to look for
    // when an entry is missing from the list.
    EXPECT_EQ(lobbyItemRegistry->createItem("src.view.scenes.lobby.nothing", json()), nullptr);
    EXPECT_TRUE(logged("no lobby item under src.view.scenes.lobby.nothing"));
}

// --- Lock rule -----------------------------------------------------------------------

TEST_F(LobbyItemsTest, LockRuleTable) {
    using lockrule::Icon;
    // One row of the lock table. level and vip must be given or left out together, as vip is read
    // without a check once a lock is found.
    struct Case {
        const char* what;
        json game;
        Icon icon;
        lockrule::Player player;
        bool locked;                       // the launch's answer
        std::optional<double> level, vip;  // expected lock, none when level is absent
        bool premiumBadge = false;
    };
    // A VIP lock comes first and carries level 0: rank 2 against group 3 gives {0, 3}, whatever
    // the launch answers. At rank 3 the level lock takes over and still reports the group, {10,
    // 3}. A group that is not numeric counts as 0. The second-generation icon ignores the group.
    // For a premium player a premiumSkip of 1 or true lifts the level lock although the launch
    // says locked; for others it sets the premium mark.
    const std::vector<Case> cases = {
        {"VIP above rank",
         game("a", {{"unlockLevel", 10}}, {{"unlockGroup", 3}}),
         Icon::Classic,
         {2, false},
         true,
         0,
         3},
        {"VIP as text", game("a", json::object(), {{"unlockGroup", "3"}}), Icon::Classic, {0, false}, false, 0, 3},
        {"VIP reached, level lock",
         game("a", {{"unlockLevel", 10}}, {{"unlockGroup", 3}}),
         Icon::Classic,
         {3, false},
         true,
         10,
         3},
        {"VIP not numeric",
         game("a", {{"unlockLevel", 10}}, {{"unlockGroup", "gold"}}),
         Icon::Classic,
         {0, false},
         true,
         10,
         0},
        {"v2 has no VIP lock",
         game("a", {{"unlockLevel", 10}}, {{"unlockGroup", 3}}),
         Icon::SecondGeneration,
         {0, false},
         true,
         10,
         0},
        {"level lock", game("a", {{"unlockLevel", 10}}), Icon::Classic, {0, false}, true, 10, 0},
        {"open by level",
         game("a", {{"unlockLevel", 10}}),
         Icon::Classic,
         {0, false},
         false,
         std::nullopt,
         std::nullopt},
        {"premium skips 1",
         game("a", {{"unlockLevel", 10}, {"premiumSkip", 1}}),
         Icon::Classic,
         {0, true},
         true,
         std::nullopt,
         std::nullopt},
        {"premium skips true",
         game("a", {{"unlockLevel", 10}, {"premiumSkip", true}}),
         Icon::Classic,
         {0, true},
         true,
         std::nullopt,
         std::nullopt},
        {"not premium: badge",
         game("a", {{"unlockLevel", 10}, {"premiumSkip", 1}}),
         Icon::Classic,
         {0, false},
         true,
         10,
         0,
         true},
        {"no unlockLevel", game("a"), Icon::Classic, {0, false}, true, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The lambda stands where the icons ask the launch. It ignores the slug and returns the
        // row's own answer, so the rule is tested without gameManager.
        const auto lock = lockrule::lockFor(c.game, c.icon, c.player, [&](const std::string&) { return c.locked; });
        // An ASSERT, because the lines below read c.level whenever a lock exists. A mismatch has
        // to end the test before that.
        ASSERT_EQ(lock.has_value(), c.level.has_value()) << c.what;
        if (!lock) continue;
        EXPECT_EQ(lock->unlockLevel, *c.level) << c.what;
        EXPECT_EQ(lock->vipLevel, *c.vip) << c.what;
        EXPECT_EQ(lock->premiumUnlockable, c.premiumBadge) << c.what;
        EXPECT_EQ(lock->slug, "a");
    }
}

TEST_F(LobbyItemsTest, IconsAskTheLaunchWhetherALevelLockHolds) {
    // isLocked() is given a slug alone, so the record has to be known to dataManager as well as to
    // the icon.
    dataManager->setGames(json::array({game("lvl", {{"unlockLevel", 50}})}));
    // The player is at level 42 and the game needs 50, yet the lock holds just while jackpot_wheel
    // is on. An icon that compared levels by itself would show a lock in both rounds.
    for (bool wheel : {false, true}) {
        SCOPED_TRACE(wheel ? "jackpot wheel on" : "jackpot wheel off");
        features({{"jackpot_wheel", wheel}});
        auto icon = item(lobbymodules::kGameIcon, game("lvl", {{"unlockLevel", 50}}));
        icon->init();
        icon->onIntoView(1);
        EXPECT_EQ(gameManager->isLocked("lvl"), wheel);
        EXPECT_EQ(icon->lock != nullptr, wheel);
        icon->removeSelf();
    }
}

// --- Corner badge and wobble ----------------------------------------------------------

TEST_F(LobbyItemsTest, CornerBadgePriority) {
    dataManager->setConfig({{"config", {{"new_games", {"new-one"}}}}});
    struct Case {
        json game;
        double ownSpins;
        const char* badge;
    };
    // The rows run down the priority: premium beats own free spins, which beat the new-game badge.
    // The first game qualifies for all three and shows premium. In the last row isPremium is the
    // number 1, not true, and that gives no badge.
    for (const auto& c : {Case{game("new-one", {{"isPremium", true}}), 5, "lobby/premium_badge"},
                          Case{game("new-one"), 5, "lobby/badge_freespin"}, Case{game("new-one"), 0, "games/new_badge"},
                          Case{game("other"), 0, ""}, Case{game("other", {{"isPremium", 1}}), 0, ""}}) {
        EXPECT_EQ(GameIcon::cornerBadgeFor(c.game, c.ownSpins), c.badge) << c.game.dump();
    }
}

TEST_F(LobbyItemsTest, PublisherSpinsShowTheDisplayButNoFreeSpinBadgeAndTheBadgeWobbles) {
    // The publisher's name links the game to its spins: the 4 spins are stored for "acme", not for
    // the slug, and so count as publisher spins.
    dataManager->setGames(json::array({game("pub-game", json::object(), {{"publisher", "acme"}})}));
    dataManager->setFreeSpins(json::array({{{"publisher", "acme"}, {"amount", 4}}}));
    dataManager->setConfig({{"config", {{"new_games", {"pub-game"}}}}});
    auto made = item(lobbymodules::kGameIcon, game("pub-game", json::object(), {{"publisher", "acme"}}));
    made->init();
    made->onIntoView(1);
    auto& icon = dynamic_cast<GameIcon&>(*made);
    ASSERT_TRUE(icon.freeSpinDisplay());
    ASSERT_TRUE(icon.cornerBadge());
    EXPECT_EQ(icon.cornerBadge()->name(), "games/new_badge") << "publisher spins give no free-spin badge";
    // leastAfter starts well above the 0.5 limit, so it passes only if a sample taken after the
    // first 3 s really comes down near 0.
    double most = 0, leastAfter = 10;
    for (int t = 0; t < 6000; t += 50) {
        advance(50);
        most = std::max(most, icon.cornerBadge()->rotation());
        if (t > 3000) leastAfter = std::min(leastAfter, icon.cornerBadge()->rotation());
    }
    EXPECT_NEAR(most, GameIcon::kWobbleDegrees, 0.01);
    EXPECT_LT(leastAfter, 0.5) << "turns back to 0";
}

// --- Lock badge ----------------------------------------------------------------------

TEST_F(LobbyItemsTest, OneTeaseTurnsPopsAndOpensUpThenTheNextComesWithin5To30Seconds) {
    features({{"unlockGames", true}});
    auto badge = LockBadge::create({.unlockLevel = 12, .slug = "s"});
    engine::stage().root()->insert(badge->view());
    badge->teasePayUnlockEffect();
    EXPECT_TRUE(badge->hasTeaserLook());
    EXPECT_TRUE(badge->hasPendingTease());
    advance(1400);
    EXPECT_DOUBLE_EQ(badge->teaserLock()->rotation(), 0) << "no turn before 1500 ms";
    double turn = 0, pop = 1, drop = 0;
    // Stays -1 if the lock does not turn at all, which then fails the lower bound below.
    std::int64_t firstTurnAt = -1;
    // t counts from the call to teasePayUnlockEffect() and is noted before the step is added, so a
    // turn seen at t began at most 16 ms later. Sampling in frame-sized steps catches the peaks of
    // the turn, the pop and the drop, which one long advance would skip over.
    for (int t = 1400; t < 8000; t += 16) {
        advance(16);
        if (badge->teaserLock()->rotation() != 0 && firstTurnAt < 0) firstTurnAt = t;
        turn = std::max(turn, badge->teaserLock()->rotation());
        pop = std::max(pop, badge->body()->xScale());
        drop = std::max(drop, badge->droppingPiece()->y());
    }
    EXPECT_GE(firstTurnAt, 1400);
    EXPECT_LE(firstTurnAt, 4016);
    EXPECT_GT(turn, 4.5);
    EXPECT_LT(turn, 10);
    EXPECT_GT(pop, 1.05);
    EXPECT_GT(drop, 4) << "the open-up step";
    EXPECT_NEAR(badge->droppingPiece()->y(), 0, 1e-9) << "back at rest";
    const int teases = badge->teases();
    // 30 s is the longest wait between teases, so the counter must have risen by then whatever the
    // random draw was.
    advance(30000);
    EXPECT_GT(badge->teases(), teases) << "the next tease within 30 s";
}

TEST_F(LobbyItemsTest, PausingStopsTheTeaseAndWithoutUnlockGamesTheTeaserLookStaysStill) {
    features({{"unlockGames", true}});
    auto badge = LockBadge::create({.unlockLevel = 12, .slug = "s"});
    badge->teasePayUnlockEffect();
    // Later than the latest first turn the previous test allows, about 4 s, so the pause meets a
    // badge whose first tease has begun. Pausing has to put the rotation back to 0, not freeze it.
    advance(4200);
    badge->pauseEffect();
    EXPECT_FALSE(badge->hasPendingTease());
    EXPECT_DOUBLE_EQ(badge->teaserLock()->rotation(), 0);
    const int teases = badge->teases();
    advance(60000);
    EXPECT_EQ(badge->teases(), teases) << "out of view nothing moves";
    badge->unPauseEffect();
    EXPECT_TRUE(badge->hasPendingTease());
    // One millisecond short of the shortest wait. Unpausing draws a new wait and does not make up
    // for teases missed while paused.
    advance(4999);
    EXPECT_EQ(badge->teases(), teases) << "a new wait of at least 5 s";

    // Without unlockGames the teaser look is still put on, but no timer is started, so the count
    // stays 0 for the whole minute.
    features(json::object());
    auto still = LockBadge::create({.unlockLevel = 3, .slug = "t"});
    still->teasePayUnlockEffect();
    EXPECT_TRUE(still->hasTeaserLook());
    EXPECT_FALSE(still->hasPendingTease());
    advance(60000);
    EXPECT_EQ(still->teases(), 0);
    EXPECT_DOUBLE_EQ(still->teaserLock()->rotation(), 0);

    // Switched on again so that the stillness checked next comes from destroy() and not from the
    // missing flag.
    features({{"unlockGames", true}});
    badge->destroy();
    badge->teasePayUnlockEffect();
    badge->unPauseEffect();
    badge->breakLock();
    badge->pauseEffect();
    EXPECT_FALSE(badge->hasPendingTease());
    EXPECT_FALSE(badge->isMoving()) << "every operation is harmless after destroy";
    // breakLock() normally starts sparks, so an empty list shows that the destroyed badge did not
    // sign up with the shared particle manager again.
    EXPECT_TRUE(particleManager->registrants().empty());
}

TEST_F(LobbyItemsTest, LevelAndVipLocksShowWhatIsNeeded) {
    auto level = LockBadge::create({.unlockLevel = 12, .premiumUnlockable = true, .slug = "s"});
    EXPECT_TRUE(shows(level->view(), "12"));
    EXPECT_TRUE(shows(level->view(), "Level"));
    EXPECT_EQ(count(level->view(), "lobby.lock.premium"), 1);
    // vipLevel without an unlockLevel makes a rank lock, which shows the rank in place of the
    // level. Designated initializers have to follow the order in which the fields are declared.
    auto vip = LockBadge::create({.slug = "v", .vipLevel = 3});
    EXPECT_TRUE(vip->isVipLock());
    EXPECT_EQ(count(vip->view(), "lobby.lock.rank"), 1);
    EXPECT_EQ(count(vip->view(), "lobby.lock.level"), 0);
    EXPECT_EQ(count(vip->view(), "lobby.lock.premium"), 0);
}

TEST_F(LobbyItemsTest, BreakingTwiceReplacesTheEmitterAndOneBadgesEndLeavesTheOthersSparks) {
    features({{"unlockGames", true}});
    auto& particles = particleManager->getParticleClass();
    auto first = LockBadge::create({.unlockLevel = 5, .slug = "a"});
    auto second = LockBadge::create({.unlockLevel = 5, .slug = "b"});
    for (const auto& badge : {first, second}) {
        engine::stage().root()->insert(badge->view());
        badge->view()->setPosition(200, 150);
    }
    first->breakLock();
    // The flash is a fill effect on this background object. The handle is kept so the same object
    // can be sampled while the effect runs.
    const auto background = find(first->view(), "games/lock_bg");
    ASSERT_TRUE(background);
    ASSERT_TRUE(engine::fillEffect(*background));
    advance(250);
    EXPECT_GT(engine::effectParam(*background, "intensity").value_or(0), 0.5) << "the brightness flash";
    // Breaks again 250 ms into the first break. Emitters are found by the badge's emitter name, so
    // the second one has to replace the first and not run beside it.
    first->breakLock();
    auto emittersNamed = [&](const std::string& name) {
        // Taken once, so that begin and end belong to the same list.
        const auto all = particles.emitters();
        return std::count_if(all.begin(), all.end(), [&](const auto& e) { return e->settings().name == name; });
    };
    EXPECT_EQ(emittersNamed(first->emitterName()), 1);
    first->unPauseEffect();
    EXPECT_FALSE(first->hasPendingTease()) << "no tease after a break";

    second->breakLock();
    advance(400);
    auto emitter = particles.emitter(second->emitterName());
    ASSERT_TRUE(emitter);
    ASSERT_FALSE(emitter->particles().empty());
    const double x = emitter->particles().front().x, y = emitter->particles().front().y;
    // Destroyed twice on purpose: the second call must change nothing. Both badges share one
    // particle system, so the end of this one may remove its own emitter but must not stop the
    // updates the other still needs.
    first->destroy();
    first->destroy();
    advance(100);
    ASSERT_FALSE(emitter->particles().empty());
    EXPECT_TRUE(particleManager->isRunning());
    EXPECT_NE(std::make_pair(x, y), std::make_pair(emitter->particles().front().x, emitter->particles().front().y))
        << "the other badge's sparks still move";
    // Brings the second badge to 400 + 100 + 1200 = 1700 ms after its break. By then it is
    // transparent and its filter is gone, yet it still counts as moving.
    advance(1200);
    EXPECT_DOUBLE_EQ(second->view()->alpha(), 0) << "faded";
    EXPECT_FALSE(engine::fillEffect(*find(second->view(), "games/lock_bg"))) << "the flash's filter is removed";
    EXPECT_TRUE(second->isMoving());
}

// --- gameIcon-v2 -----------------------------------------------------------------------

TEST_F(LobbyItemsTest, DividerByIndex) {
    // Indexes start at 1, and the first icon has no neighbour before it to be divided from.
    for (const auto& [index, divider] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {7, true}}) {
        auto icon = item(lobbymodules::kGameIconV2, game("d"));
        icon->init();
        icon->onIntoView(index);
        EXPECT_EQ(dynamic_cast<GameIconV2&>(*icon).divider() != nullptr, divider) << index;
    }
}

TEST_F(LobbyItemsTest, TickerGrowsTheSharedAmountAlternatesWithTheMinimumBetAndSweepsItsLight) {
    // Both games have the same minimum bet and differ in type, so the type alone explains why one
    // amount grows and the other stays at 500.
    const json jackpot = {{"amount", 1000}, {"minBetAmount", 100}, {"type", "mega"}};
    const json joker = {{"amount", 500}, {"minBetAmount", 100}, {"type", "joker"}};
    dataManager->setConfig({{"config", {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}}}});
    dataManager->setGames(json::array(
        {game("jp", json::object(), {{"jackpots", {jackpot}}}), game("jk", json::object(), {{"jackpots", {joker}}})}));
    auto made = item(lobbymodules::kGameIconV2, dataManager->getGameBySlug("jp"));
    auto jokerIcon = item(lobbymodules::kGameIconV2, dataManager->getGameBySlug("jk"));
    for (const auto& i : {made, jokerIcon}) {
        i->init();
        i->onIntoView(1);
    }
    auto& icon = dynamic_cast<GameIconV2&>(*made);
    // Reads the shared record afresh at each call, since that is where the growth is written. The
    // icon's own copy is compared with it afterwards.
    auto amount = [](const char* slug) {
        return dataManager->getGameBySlug(slug)["jackpots"][0]["amount"].get<double>();
    };
    bool sawMinBet = false;
    // lightFar starts far to the left so that the first real position replaces it.
    double lightPeak = 0, lightFar = -100, last = amount("jp");
    int growths = 0;
    for (int t = 0; t < 9000; t += 16) {
        advance(16);
        sawMinBet |= icon.tickerText()->text() == "Min. bet 100";
        lightPeak = std::max(lightPeak, icon.light()->alpha());
        lightFar = std::max(lightFar, icon.light()->x());
        if (const double now = amount("jp"); now != last) {
            EXPECT_GT(now - last, 0);
            // With a minimum bet of 100 one growth adds at most 100 x 0.2 = 20, so 1000 becomes at
            // most 1020 the first time. The comparison is made after each 16 ms step, so growths
            // are measured one by one.
            EXPECT_LE(now - last, 100 * 0.2) << "grows by minBetAmount x 0.2 x r";
            ++growths;
            last = now;
        }
    }
    EXPECT_GE(growths, 1);
    EXPECT_EQ(icon.record()["jackpots"][0]["amount"], last) << "the icon's copy follows the shared record";
    EXPECT_DOUBLE_EQ(amount("jk"), 500) << "a joker jackpot does not grow";
    EXPECT_TRUE(sawMinBet);
    EXPECT_GT(lightPeak, 0.9);
    EXPECT_NEAR(lightFar, 40, 0.5);

    icon.onOutOfView();
    EXPECT_FALSE(icon.tickerRunning());
    const double held = amount("jp");
    // Long enough for several growths at the pace seen above. onOutOfView() has to stop the
    // ticker, or games scrolled away would keep changing the shared amounts.
    advance(20000);
    EXPECT_DOUBLE_EQ(amount("jp"), held) << "out of view nothing grows";
}

// --- Touch -------------------------------------------------------------------------------

TEST_F(LobbyItemsTest, HoldOpensTheBubbleWithoutStartingTheGameAndTheNextTapStartsIt) {
    features({{"lobby-favorites", true}});
    auto icon = item(lobbymodules::kGameIcon, game("fav"), 200, 150);
    icon->init();
    icon->onIntoView(1);
    const auto centre = icon->group()->localToContent({0, 0});
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Began);
    // 799 ms and then 2 more straddle the hold time of 800 ms: nothing may open at 799, and the
    // bubble must be there at 801.
    advance(799);
    EXPECT_NE(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay);
    advance(2);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay);
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Ended);
    EXPECT_EQ(startCalls(), 0) << "the lifted finger does not start the game";
    // The bubble would otherwise still lie over the lobby when the next tap comes.
    uiManager->hideOverlay();
    engine::input::tap(*icon->group());
    EXPECT_EQ(startCalls(), 1);
    EXPECT_EQ(launch.starts.back(), "fav from its icon");

    // The same icon is used on, so the flag must be looked up when the finger goes down, not when
    // the icon is made. With it off, even a press of 1000 ms counts as a tap.
    features(json::object());
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Began);
    advance(1000);
    engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Ended);
    EXPECT_EQ(startCalls(), 2) << "without favourites every tap starts the game";
}

TEST_F(LobbyItemsTest, AFlickOrADragThatStartsOnAnIconIsNoHold) {
    features({{"lobby-favorites", true}});
    auto icon = item(lobbymodules::kGameIcon, game("fav"), 200, 150);
    icon->init();
    icon->onIntoView(1);
    const auto c = icon->group()->localToContent({0, 0});
    using engine::TouchPhase;
    // A 120 ms flick, lifted before the hold time.
    engine::input::touchAt(c.x, c.y, TouchPhase::Began);
    advance(60);
    engine::input::touchAt(c.x, c.y - 40, TouchPhase::Moved);
    advance(60);
    engine::input::touchAt(c.x, c.y - 80, TouchPhase::Ended);
    // Waits twice the hold time after the finger has gone, so a timer left running by the touch
    // would show itself.
    advance(1600);
    EXPECT_NE(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay) << "flick";
    // A slow drag still under way at 800 and 1600 ms, even back over the icon.
    engine::input::touchAt(c.x, c.y, TouchPhase::Began);
    advance(200);
    engine::input::touchAt(c.x + 30, c.y, TouchPhase::Moved);
    advance(400);
    engine::input::touchAt(c.x + 2, c.y, TouchPhase::Moved);
    // The finger left the slop at 200 ms and came back at 600 ms. If the return started a new
    // hold, it would fire at 1400 ms; the touch is followed to 1600 ms to rule that out.
    advance(1000);
    EXPECT_NE(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay) << "drag";
    engine::input::touchAt(c.x + 2, c.y, TouchPhase::Ended);
    EXPECT_NE(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay);
    // A finger that shakes within the tap slop still holds.
    engine::input::touchAt(c.x, c.y, TouchPhase::Began);
    advance(300);
    // A shift of 4 and 3 is a distance of 5, and the hold still opens at 300 + 501 = 801 ms.
    engine::input::touchAt(c.x + 4, c.y + 3, TouchPhase::Moved);
    advance(501);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), GameIconBase::kFavoriteOverlay) << "still hold";
    engine::input::touchAt(c.x + 4, c.y + 3, TouchPhase::Ended);
}

// --- Free-spin display and list entries --------------------------------------------------

TEST_F(LobbyItemsTest, FreeSpinRotation) {
    using Line = FreeSpinBadge::Line;
    struct Case {
        double own, publisher;
        std::vector<Line> lines;
    };
    for (const auto& c : {Case{3, 0, {Line::Own, Line::Own, Line::Own}},
                          Case{0, 2, {Line::Publisher, Line::Publisher, Line::Publisher}},
                          Case{1, 1, {Line::Own, Line::Publisher, Line::Own}}}) {
        auto display = FreeSpinBadge::create({.amount = c.own, .publisherFreeSpins = c.publisher, .publisher = "acme"});
        engine::stage().root()->insert(display->group());
        // The first line is read before any time passes; the two others follow one step apart.
        // With both kinds of spins the display alternates, starting with the player's own.
        std::vector<Line> seen = {display->shownLine()};
        for (int i = 1; i < 3; ++i) {
            advance(FreeSpinBadge::kStepMs);
            seen.push_back(display->shownLine());
        }
        EXPECT_EQ(seen, c.lines) << c.own << " " << c.publisher;
        display->group()->removeSelf();
        // One step is allowed for a change already due. The three steps after it are an odd
        // number, so an alternation still running would end on the other line and be noticed.
        advance(FreeSpinBadge::kStepMs);
        const auto after = display->shownLine();
        advance(3 * FreeSpinBadge::kStepMs);
        EXPECT_EQ(display->shownLine(), after) << "removed: the rotation ends";
    }
    auto display = FreeSpinBadge::create({.amount = 1, .publisherFreeSpins = 2, .publisher = "acme"});
    EXPECT_EQ(display->text()->text(), "1x Free spins");
    advance(FreeSpinBadge::kStepMs);
    // The publisher's line shows its name in capitals, although the record has it in lower case.
    EXPECT_EQ(display->text()->text(), "+2 ACME");
}

TEST_F(LobbyItemsTest, EntriesReachTheLobbyThroughItsHooks) {
    HookedLobby::asked.clear();
    // Has to be registered before start(), which brings the lobby scene up. The entries then find
    // the hooks through the current scene, with no link of their own to it.
    engine::scenes().registry().add("src.view.scenes.mainLobby", [] { return std::make_unique<HookedLobby>(); });
    uiManager->start();
    engine::runtime().stepFrame();
    ASSERT_TRUE(currentLobbyListHooks());

    auto separator = item(lobbymodules::kSeperator, "seperator", 100, 150);
    auto vip = item(lobbymodules::kVipIcon, "vip-slots", 250, 150);
    auto back = item(lobbymodules::kBackIcon, json{{"slug", "popular-back"}}, 380, 150);
    for (const auto& i : {separator, vip, back}) {
        i->init();
        i->onIntoView(1);
        EXPECT_TRUE(i->ready);
    }
    EXPECT_EQ(separator->getSlug(), "seperator");
    EXPECT_EQ(vip->getSlug(), "");
    EXPECT_EQ(back->getSlug(), "popular-back");
    // The tap goes to the separator's picture, not to its group. Two taps in a row show that it
    // switches between the start of the list and the other position.
    auto image = std::dynamic_pointer_cast<PlainEntry>(separator)->content()->child(0);
    engine::input::tap(*image);
    engine::input::tap(*image);
    engine::input::tap(*vip->group());
    // The back entry's slug "popular-back" reaches the lobby as the filter "popular", without its
    // ending.
    engine::input::tap(*back->group());
    EXPECT_EQ(HookedLobby::asked,
              (std::vector<std::string>{"scroll:true", "scroll:false", "filter:vip", "filter:popular"}));
    vip->removeSelf();
    EXPECT_TRUE(vip->group()->isRemoved());
    back->removeSelf();
    EXPECT_FALSE(back->group()->isRemoved()) << "the back entry leaves with the list";
}

TEST_F(LobbyItemsTest, EntriesLeaveAPlainSceneAlone) {
    // uiManager is not started here, so no lobby scene is current and the entry finds no hooks.
    // The tap must then do nothing.
    auto vip = item(lobbymodules::kVipIcon, "vip-slots");
    vip->init();
    vip->onIntoView(1);
    EXPECT_FALSE(currentLobbyListHooks());
    engine::input::tap(*vip->group());  // nothing to call, nothing breaks
    SUCCEED();
}

// --- The picture -------------------------------------------------------------------------

TEST_F(LobbyItemsTest, PictureOfARowOfIconsWithALockAndABadge) {
    loyaltyManager->setLevelDetailsData({{"level", 0}});
    dataManager->setConfig({{"config", {{"new_games", {"lucky-sevens"}}}}});
    // One game for each mark: the first needs rank 2 and the player has 0, the second is premium
    // and the third is listed in new_games.
    const std::vector<json> games = {game("book-of-glimmer", json::object(), {{"unlockGroup", 2}}),
                                     game("fruit-parade", {{"isPremium", true}}), game("lucky-sevens")};
    std::vector<std::shared_ptr<LobbyItem>> row;
    double x = 120;
    for (const auto& g : games) {
        row.push_back(item(lobbymodules::kGameIcon, g, x, 160));
        // Places the icons at 120, 230 and 340. At a width of 103.5 that leaves a gap of 6.5
        // between them.
        x += 110;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->init();
        row[i]->onIntoView(static_cast<int>(i) + 1);
    }
    // A failed picture ends the wait as well as a loaded one. The loop further down then tells
    // them apart and names the game, instead of the test just running out of time.
    runUntil([&] {
        return std::all_of(row.begin(), row.end(), [](const auto& i) {
            const auto& t = std::dynamic_pointer_cast<GameIconBase>(i)->thumbnail();
            return t->isLoaded() || t->hasFailed();
        });
    });
    advance(100);
    ASSERT_TRUE(screenshot("lobby-icons"));
    ASSERT_TRUE(row[0]->lock);
    // The lock of a game for the second rank wears that rank's amber gem.
    const auto rank = shownAt("lobby.lock.rank", 0.5, 0.45);
    // Red alone would also fit a red gem, so green has to lead blue by more than 0.2 to count as
    // amber.
    EXPECT_TRUE(redLed(rank) && rank.g > rank.b + 0.2) << "the VIP lock's amber rank: " << rgbText(rank);
    const auto premium = shownAt("lobby/premium_badge", 0.5, 0.7);
    EXPECT_TRUE(redLed(premium)) << "the premium badge: " << rgbText(premium);
    const auto fresh = shownAt("games/new_badge", 0.5, 0.8);
    EXPECT_TRUE(redLed(fresh)) << "the new badge: " << rgbText(fresh);
    for (const auto& i : row) {
        EXPECT_TRUE(std::dynamic_pointer_cast<GameIconBase>(i)->thumbnail()->isLoaded())
            << "the content server's thumbnail of " << i->getSlug();
    }
    const auto thumb =
        shownAt(std::dynamic_pointer_cast<GameIconBase>(row[2])->thumbnail()->getImage()->name(), 0.5, 0.1);
    EXPECT_TRUE(blueLed(thumb)) << "the thumbnail's blue: " << rgbText(thumb);
}

}  // namespace
