/*
 * Checks which games the lobby lets through, locks, marks as favourite or opens help for, and how
 * launch URLs and device facts are built. The fixture tests work on managers shared by the whole
 * program: a test writes config, user fields or plug-in values first, then asks gameManager and
 * compares the answer. Where a rule has many inputs, a table of cases holds inputs and expected
 * results, and a loop or a parameterised test runs through it. The URL table needs no manager,
 * since the function under test gets everything as arguments.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/url/UrlOpener.h"
#include "src/manager/gamemanager/ProviderParams.h"
#include "src/manager/loyaltyManager.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using nlohmann::json;
using GameRulesTest = GameLaunchTest;

// Keeps the order of the list, so a comparison also checks the order. An entry without a slug
// gives an empty string instead of being skipped, which makes it show up as a mismatch.
std::vector<std::string> slugsOf(const json& games) {
    std::vector<std::string> out;
    for (const auto& g : games) out.push_back(g.value("slug", ""));
    return out;
}

// The device's memory is read once per run: one case per test.
struct RulesFilterCase {
    // In megabytes, as the device facts test reads the same plug-in value back as memoryMb. With
    // -1 no game is held back for memory.
    std::int64_t memory;
    bool premiumOff;
    std::vector<std::string> kept;
};

// GoogleTest builds a new fixture object for each parameter, so the set-up runs again for every
// memory value.
class GameFilterTest : public GameLaunchTest, public ::testing::WithParamInterface<RulesFilterCase> {};

TEST_P(GameFilterTest, TheGamesReplyIsFilteredByMemoryAndPremium) {
    const auto& c = GetParam();
    // Each entry stands for one trait. The last has nothing but a slug: it passes the memory
    // limit, yet is dropped together with the premium game once premium games are disabled.
    server().setReply("games", {{"status", 200},
                                {"games", {game("small"), game("big", {{"minDeviceMemory", 1024}}),
                                           game("premium", {{"isPremium", true}}), {{"slug", "bare"}}}}});
    plugin->setTotalDeviceMemory(c.memory);
    dataManager->setConfig({{"config", {{"featureEnabled", {{"premiumGamesDisabled", c.premiumOff}}}}}});
    // Starts as null, which is how the wait below knows that the callback has not run yet.
    json reply;
    connectionManager->loadGameList([&](const json& r) { reply = r; });
    ASSERT_TRUE(runUntil([&] { return !reply.is_null(); }));
    EXPECT_EQ(slugsOf(gameManager->checkGameListCompatible(reply["games"])), c.kept);
    // Anything other than an array must come back as an empty array, so callers can always loop
    // over the result.
    EXPECT_EQ(gameManager->checkGameListCompatible(json("not a list")), json::array());
}

// A limit of 1024 is inclusive: 1000 drops "big", exactly 1024 keeps it.
INSTANTIATE_TEST_SUITE_P(Devices, GameFilterTest,
                         ::testing::Values(RulesFilterCase{1000, false, {"small", "premium", "bare"}},
                                           RulesFilterCase{1024, false, {"small", "big", "premium", "bare"}},
                                           RulesFilterCase{-1, false, {"small", "big", "premium", "bare"}},
                                           RulesFilterCase{-1, true, {"small", "big"}}));

TEST_F(GameRulesTest, LockAndUnlockRules) {
    // The level comes as a number, as text and not at all, since the rules have to cope with all
    // three.
    dataManager->setGames({game("open", {{"unlockLevel", 1}}), game("text12", {{"unlockLevel", "12"}}),
                           game("level50", {{"unlockLevel", 50}}), game("nolevel")});
    struct Case {
        const char* slug;
        bool wheel;
        int level, rank;
        // Not opposites. Both are false when the feature is off or the game has no level, and both
        // are true for level 3 with rank 5, where the rank bars a game whose own level is reached.
        bool locked, unlocked;
    };
    const std::vector<Case> cases = {
        {"level50", false, 42, 0, false, false},   // feature off: nothing is barred
        {"level50", true, 42, 0, true, false},
        {"text12", true, 11, 0, true, false},      // "12" counts as the number 12
        {"text12", true, 12, 0, false, true},
        {"open", true, 3, 0, false, true},
        {"open", true, 3, 5, true, true},          // rank above level bars every game
        {"nolevel", true, 42, 0, false, false},
        {"missing", true, 42, 0, false, false},
    };
    // Every row writes wheel, level and rank anew, so no row depends on the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slug) + " level " + std::to_string(c.level) + " rank " + std::to_string(c.rank));
        dataManager->setConfig({{"config", {{"featureEnabled", {{"jackpot_wheel", c.wheel}}}}}});
        dataManager->setUserField("level", c.level);
        loyaltyManager->setLevelDetailsData({{"level", c.rank}});
        EXPECT_EQ(gameManager->isLocked(c.slug), c.locked);
        EXPECT_EQ(gameManager->isUserUnlocked(c.slug), c.unlocked);
    }
    // Level 42 is still below the 50 this game asks for, and the last row left the wheel on with
    // rank 0. Only the unlock call can therefore make the game count as unlocked.
    dataManager->setUserField("level", 42);
    gameManager->unlock("level50");
    EXPECT_TRUE(gameManager->isUserUnlocked("level50")) << "once broken on this device";
    EXPECT_EQ(dataManager->getLocalConfigValue("unlocked_games"), json({"level50"}));

    // The game had no unlock level; paying writes one equal to the user's level, 42, into the
    // shared record.
    gameManager->unlockGameByPayment("nolevel");
    EXPECT_EQ(dataManager->getGameBySlug("nolevel")["mobile"]["unlockLevel"], 42);
    gameManager->unlockGameByPayment("missing");  // nothing
    EXPECT_EQ(gameManager->getGameName("text12"), "text12");
    EXPECT_EQ(gameManager->getGameName("missing"), "");
    EXPECT_EQ(gameManager->getGameId("missing"), "");
}

TEST_F(GameRulesTest, FavouritesAndFilterListeners) {
    gameManager->setFavoriteGame("a", true);
    gameManager->setFavoriteGame("b", true);
    gameManager->setFavoriteGame("c", false);  // not there: stored unchanged
    gameManager->setFavoriteGame("a", false);
    // The getter and the stored value must agree after the mixed calls: a and b go in, a goes out,
    // b is left.
    EXPECT_EQ(gameManager->getFavoriteGames(), json({"b"}));
    EXPECT_EQ(dataManager->getLocalConfigValue("favoriteGames"), json({"b"}));
    EXPECT_TRUE(gameManager->isFavoriteGame("b"));

    int first = 0, second = 0;
    gameManager->addGameListFilterUpdateListener("t", [&] { ++first; });
    gameManager->addGameListFilterUpdateListener("t", [&] { ++second; });  // replaces
    gameManager->notifyGameListFilterUpdateListener();
    gameManager->removeGameListFilterUpdateListener("t");
    // Runs after the removal, so a listener that was still registered would raise second to 2.
    gameManager->notifyGameListFilterUpdateListener();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GameRulesTest, HelpSupportOpensTheChatOrAPlainSupportMail) {
    struct Case {
        json config;
        int chats;
        std::vector<std::string> opened;
    };
    // The chat wins even when a mail address is set. An address that already has the scheme, in
    // capitals, ends up in lower case with the scheme once. Without chat or address nothing opens.
    const std::vector<Case> cases = {
        {{{"featureEnabled", {{"intercom", true}}}, {"supportEmail", "help@glimmora.test"}}, 1, {}},
        {{{"supportEmail", "MAILTO:Help@Glimmora.test"}}, 0, {"mailto:help@glimmora.test"}},
        {{{"supportEmail", "help@glimmora.test?cc=all@x.test"}}, 0, {}},  // no extra recipients
        {json::object(), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config.dump());
        engine::platform::urls().reset();
        // The list of opened URLs is reset for each case, but the plug-in's call count runs on, so
        // the test compares the difference.
        const int chatsBefore = plugin->count("showIntercom");
        dataManager->setConfig({{"config", c.config}});
        gameManager->openHelpSupport();
        EXPECT_EQ(plugin->count("showIntercom") - chatsBefore, c.chats);
        std::vector<std::string> opened;
        for (const auto& u : engine::platform::urls().opened()) opened.push_back(u.url);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST(ProviderParams, UrlTable) {
    // In the first row the sides are swapped for landscape: the width is 1920 - 99 = 1821, the
    // long side less the top bar, and the height is 1080.
    ProviderDevice phone{.portraitWidthPx = 1080, .portraitHeightPx = 1920, .topBarHeightPx = 99, .soundOn = false};
    struct Case {
        const char* type;
        const char* mode;
        double height;
        std::int64_t memory;
        const char* url;
        const char* expected;
    };
    // In the resolution rows every occurrence of the value is replaced, also the one inside
    // parameter b. Mode "safe" leaves 1400 alone even with plenty of memory, "save" halves it to
    // 700, and another type ignores the mode.
    const std::vector<Case> cases = {
        {"html5_zurivud", "safe", 0, -1, "https://g.test/p?s=1",
         "https://g.test/p?s=1&width=1821&height=1080&sound=0&music=0&deviceCategory=iphone6"},
        {"html5_full", "safe", 0, -1, "https://g.test/p?s=1", "https://g.test/p?s=1&sound=0&music=0"},
        {"html5_oryx", "safe", 0, -1, "https://g.test/p?s=1", "https://g.test/p?s=1"},
        {"html5_booming", "normal", 1600, 1000, "https://g.test/p?resolution=1400", "https://g.test/p?resolution=1400"},
        {"html5_booming", "normal", 1600, 900, "https://g.test/p?resolution=1400&b=resolution=1400",
         "https://g.test/p?resolution=900&b=resolution=900"},
        {"html5_booming", "normal", 1920, 1800, "https://g.test/p?resolution=1400", "https://g.test/p?resolution=1920"},
        {"html5_booming", "save", 0, -1, "https://g.test/p?resolution=1400", "https://g.test/p?resolution=700"},
        {"html5_booming", "safe", 1920, 4000, "https://g.test/p?resolution=1400", "https://g.test/p?resolution=1400"},
        {"other", "save", 0, -1, "https://g.test/p?resolution=1400", "https://g.test/p?resolution=1400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.mode + " " + std::to_string(c.memory));
        // A copy, so that the values of one row never reach the next.
        ProviderDevice d = phone;
        d.boomingMode = c.mode;
        d.deviceHeightPx = c.height;
        d.memoryMb = c.memory;
        EXPECT_EQ(addProviderParams(c.url, c.type, d), c.expected);
    }
}

TEST_F(GameRulesTest, TheDeviceFactsComeFromThePlugInTheBarAndTheSoundSwitch) {
    plugin->setDeviceSize(1920, 1080);  // landscape: held upright it is 1080 x 1920
    plugin->setTotalDeviceMemory(900);
    soundManager->enableSound(false);
    dataManager->setConfig({{"config", {{"boomingGameMode", "normal"}}}});
    const auto d = currentProviderDevice();
    EXPECT_EQ(d.portraitWidthPx, 1080);
    EXPECT_EQ(d.portraitHeightPx, 1920);
    EXPECT_EQ(d.topBarHeightPx, MainBarClass::kHeight * engine::displayMetrics().contentScaleY) << "in device pixels";
    EXPECT_FALSE(d.soundOn);
    EXPECT_EQ(d.boomingMode, "normal");
    EXPECT_EQ(d.memoryMb, 900);
}

}  // namespace
