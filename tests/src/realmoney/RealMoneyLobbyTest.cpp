/*
 * Drives the real-money lobby's cells, info layer and top bar through the shared managers and
 * checks what ends up on the stage, in the settings and in the launch record. Cells are made from
 * game records by the lobby's registry, build their display when they come into view and run their
 * ticker on the runtime clock, which the tests move by hand. Taps on a cell end in a recorded
 * launch instead of a game. The edition has to be set before the bars are linked or a cell is
 * made, because both depend on it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BarLinks.h"
#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/gameIcon-realVuzidi.h"
#include "src/view/scenes/lobby/realmoneyinfo.h"
#include "src/view/ui/mainbar-v2/RealVuzidiMainBarClass.h"
#include "src/view/ui/mainbar-v2/components/WalletRealVuzidiComponentClass.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "tests/support/RecordedLaunch.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

constexpr const char* kZentrix = "net.blumvale.vuzidi";
constexpr const char* kDefaultEdition = "de.vantrel.glimmora";

// Every record gets id 1, so the tests tell games apart by slug alone. What a test leaves out
// stays an empty object or list, which stands for a game without lock, language pictures or
// jackpot.
json game(const std::string& slug, json mobile = json::object(), json jackpots = json::array()) {
    return {{"id", 1}, {"slug", slug}, {"name", slug}, {"mobile", std::move(mobile)}, {"jackpots", std::move(jackpots)}};
}

// Counts the showings of a screen the real-money lobby opens.
class CountedOverlay : public BaseOverlay {
public:
    // The counter belongs to the fixture and is held by reference, so it outlasts the overlays
    // that add to it. Counting in init rather than here leaves out an overlay that is made but not
    // shown.
    explicit CountedOverlay(int& count) : count_(count) {}
    void init(const OverlayParams& params) override {
        ++count_;
        BaseOverlay::init(params);
    }

private:
    int& count_;
};

// The real-money lobby's cells, its info layer and its top bar in the
// Zentrix edition, over the main lobby with the bars linked as its start-up
// links them.
class RealMoneyLobbyTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        // Must come before linkLobbyBars, which links the real-money bar in this edition but
        // leaves the link null in the default one.
        dataManager->setDefaultBundleId(kZentrix);
        linkLobbyBars();
        gameManager->linkLaunch(&launch);
        // The ticker waits random times before its steps. A fixed seed makes those waits the same
        // in every run, so the time limits below cannot fail by chance.
        engine::runtime().random().seed(42);
        registerLobbyItems(*lobbyItemRegistry);
        registerRealMoneyInfoOverlay(uiManager->overlays());
        uiManager->overlays().add(GameIconBase::kFavoriteOverlay, [] { return std::make_shared<PlainOverlay>(); });
        uiManager->overlays().add(RealVuzidiManager::kRealShop,
                                  [this] { return std::make_shared<CountedOverlay>(shopShowings); });
    }
    void TearDown() override {
        // The recorder is a member of this fixture while gameManager outlives it. Unlinking first
        // keeps the manager from holding a pointer to a destroyed object.
        gameManager->linkLaunch(nullptr);
        LobbyBarsTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // A real-money cell made as the lobby makes it, on the stage.
    static std::shared_ptr<GameIconRealVuzidi> cell(const json& record) {
        auto made = lobbyItemRegistry->createItem(lobbymodules::kGameIconRealVuzidi, record);
        made->itemWidth = 140;
        made->itemHeight = 230;
        engine::stage().root()->insert(made->group());
        made->group()->setPosition(240, 160);
        // The registry hands out the general item type. The cast gives null if it made another
        // class for this name.
        return std::dynamic_pointer_cast<GameIconRealVuzidi>(made);
    }
    static double sharedAmount(const std::string& slug) {
        // Reads the amount from dataManager and not from a cell, which is how the tests see
        // whether a ticker writes to the shared record. The slug must be in the games list with at
        // least one jackpot.
        return dataManager->getGameBySlug(slug)["jackpots"][0]["amount"].get<double>();
    }
    static RealMoneyInfoOverlay* infoLayer() {
        // Null when no overlay or a different one is on top, so the tests also use it as the
        // question whether the info layer is open. Ask again after a close instead of keeping the
        // pointer.
        return dynamic_cast<RealMoneyInfoOverlay*>(uiManager->getCurrentOverlay().get());
    }
    static json splashSetting() { return dataManager->getLocalConfigValue(RealVuzidiManager::kInfoLayerSetting); }
    int starts() const { return static_cast<int>(launch.starts.size()); }

    RecordedLaunch launch;
    int shopShowings = 0;
};

// --- The cell ---------------------------------------------------------------------------

TEST_F(RealMoneyLobbyTest, ThumbnailPathByLanguageAndSlug) {
    struct Case {
        const char* what;
        json record;
        std::string url;  // empty: no thumbnail
    };
    // The language part enters the file name for a multilingual value of 1; a value of 0 counts
    // like a missing one. The slug becomes a folder name in the path, so one that steps up a
    // folder gets no picture at all.
    const std::vector<Case> cases = {
        {"plain", game("rm-plain"), "games-live/rm-plain/thumbnail_big.png"},
        {"multilingual", game("rm-lang", {{"multilingual", 1}}), "games-live/rm-lang/thumbnail_en_big.png"},
        {"multilingual 0", game("rm-zero", {{"multilingual", 0}}), "games-live/rm-zero/thumbnail_big.png"},
        {"refused slug", game("../rm"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto icon = cell(c.record);
        icon->init();
        icon->onIntoView(1);
        if (c.url.empty()) {
            EXPECT_EQ(icon->thumbnail(), nullptr);
        } else {
            ASSERT_TRUE(icon->thumbnail());
            EXPECT_EQ(icon->thumbnail()->url(), c.url);
            EXPECT_DOUBLE_EQ(icon->thumbnail()->getDisplayGroup()->xScale(), 0.5);
            EXPECT_DOUBLE_EQ(icon->thumbnail()->getDisplayGroup()->y(), -6);
        }
        // Runs for the refused slug too: a cell without a picture still starts its game.
        engine::input::tap(*icon->group());
        EXPECT_EQ(launch.starts.back(), icon->getSlug()) << "started without the icon as its picture";
        // The cells share one position on the stage, so the old one leaves before the next is
        // made.
        icon->removeSelf();
    }
}

TEST_F(RealMoneyLobbyTest, TheFullDisplayIsBuiltAtTheFirstIntoViewOnly) {
    // The outer braces around the jackpot matter: they make a list with one record, while the
    // inner pair alone would make a plain object.
    auto icon = cell(game("rm-full", json::object(), {{{"amount", 1000}, {"minBetAmount", 100}, {"type", "mega"}}}));
    icon->init();
    EXPECT_EQ(count(icon->group(), "lobby.gameIcon.touchArea"), 1) << "the cell takes touches from the start";
    EXPECT_EQ(count(icon->group(), "lobby.gameIcon.background"), 0);
    EXPECT_EQ(count(icon->group(), "lobby.gameIcon.thumbnail"), 0);
    icon->onIntoView(1);
    icon->onOutOfView();
    // The second entry, after a time out of view, is the one that would add a second background,
    // thumbnail or ticker if the cell did not remember that it is built.
    icon->onIntoView(2);
    for (const char* part : {"lobby.gameIcon.background", "lobby.gameIcon.thumbnail", "lobby.gameIcon.ticker"})
        EXPECT_EQ(count(icon->group(), part), 1) << part;
    EXPECT_DOUBLE_EQ(icon->ticker()->y(), -88);
    EXPECT_EQ(icon->content()->child(0)->name(), "lobby.gameIcon.background") << "behind everything";
    EXPECT_DOUBLE_EQ(icon->content()->child(0)->y(), 25);
    EXPECT_DOUBLE_EQ(icon->getThumbSize(), 130);
    // No time has passed since the display was built, so the amount is still the starting 1000.
    EXPECT_EQ(icon->tickerText()->text(), "1,000");
}

TEST_F(RealMoneyLobbyTest, WithoutAJackpotThereIsNoTickerAndNoTimer) {
    auto icon = cell(game("rm-none"));
    icon->init();
    icon->onIntoView(1);
    EXPECT_EQ(icon->ticker(), nullptr);
    EXPECT_EQ(icon->light(), nullptr);
    // Five times the longest first wait of 2000 ms, so a timer started by mistake would have
    // fired.
    advance(10000);
    EXPECT_FALSE(icon->tickerRunning());
}

TEST_F(RealMoneyLobbyTest, TheTickerGrowsTheSharedRecordAndAJokerCountsToItself) {
    dataManager->setConfig({{"config", {{"featuresConfig", {{"joker", {{"joker-jackpots", true}}}}}}}});
    dataManager->setGames(json::array(
        {game("rm-jp", json::object(), {{{"amount", 1000}, {"minBetAmount", 100}, {"type", "mega"}}}),
         game("rm-jk", json::object(), {{{"amount", 500}, {"minBetAmount", 100}, {"type", "joker"}}})}));
    auto icon = cell(dataManager->getGameBySlug("rm-jp"));
    auto joker = cell(dataManager->getGameBySlug("rm-jk"));
    for (const auto& i : {icon, joker}) {
        i->init();
        i->onIntoView(1);
    }
    bool minBet = false, jokerMinBet = false;
    double peak = 0;
    // Small steps of 16 ms sample the light often enough to catch its peak, and the flags keep a
    // text that is replaced again before the loop ends.
    for (int t = 0; t < 9000; t += 16) {
        advance(16);
        minBet |= icon->tickerText()->text() == "Min. bet 100";
        jokerMinBet |= joker->tickerText()->text() == "Min. bet 100";
        peak = std::max(peak, icon->light()->alpha());
        const auto& shown = joker->tickerText()->text();
        EXPECT_TRUE(shown == "500" || shown == "Min. bet 100") << shown;
    }
    EXPECT_GT(sharedAmount("rm-jp"), 1000);
    // With a minimum bet of 100 a step adds at most 20, and the bound leaves room for three steps
    // in the 9 seconds: 1060.
    EXPECT_LE(sharedAmount("rm-jp"), 1000 + 3 * 20) << "at most minBetAmount x 0.2 per step";
    // The cell's own record has to show the grown amount as well, so the two copies do not drift
    // apart.
    EXPECT_EQ(icon->record()["jackpots"][0]["amount"], sharedAmount("rm-jp"));
    EXPECT_DOUBLE_EQ(sharedAmount("rm-jk"), 500);
    EXPECT_TRUE(minBet);
    EXPECT_TRUE(jokerMinBet);
    EXPECT_GT(peak, 0.9);
}

TEST_F(RealMoneyLobbyTest, OutOfViewStopsTheTickerAndIntoViewRestartsItAfterFreshDelays) {
    dataManager->setGames(
        json::array({game("rm-jp", json::object(), {{{"amount", 1000}, {"minBetAmount", 100}, {"type", "mega"}}})}));
    auto icon = cell(dataManager->getGameBySlug("rm-jp"));
    icon->init();
    icon->onIntoView(1);
    advance(6000);
    icon->onOutOfView();
    EXPECT_FALSE(icon->tickerRunning());
    double held = sharedAmount("rm-jp");
    advance(20000);
    EXPECT_DOUBLE_EQ(sharedAmount("rm-jp"), held) << "nothing grows out of view";
    // Repeating the round draws new random waits, so the limits of 500 and 2000 ms are tried with
    // several values.
    for (int round = 0; round < 3; ++round) {
        icon->onIntoView(1);
        icon->onIntoView(1);  // already in view: no second pair of steps
        const std::string before = icon->tickerText()->text();
        advance(499);
        EXPECT_EQ(icon->tickerText()->text(), before) << "the first text step waits at least 500 ms";
        EXPECT_DOUBLE_EQ(sharedAmount("rm-jp"), held);
        // 499 + 1501 makes exactly 2000 ms, the latest moment for the first step. A second pair of
        // timers from the doubled entry could add a second step and pass the limit of 20.
        advance(1501);
        EXPECT_GT(sharedAmount("rm-jp"), held) << "and at most 2000 ms";
        EXPECT_LE(sharedAmount("rm-jp") - held, 20) << "one text step, not two";
        // Leaving, entering and leaving at once starts timers and drops them before they fire. The
        // amount is then read anew, because this round's step has raised it.
        icon->onOutOfView();
        icon->onIntoView(1);
        icon->onOutOfView();
        advance(10000);
        held = sharedAmount("rm-jp");
    }
}

TEST_F(RealMoneyLobbyTest, TheLightEndsWhileTheCellIsHidden) {
    auto icon = cell(game("rm-light", json::object(), {{{"amount", 10}, {"minBetAmount", 1}, {"type", "mega"}}}));
    icon->init();
    icon->onIntoView(1);
    icon->content()->setVisible(false);
    double peak = 0;
    // Same length and step as the ticker test, where the light passes 0.9, so a peak of 0 here
    // comes from the hidden content and not from too short a wait.
    for (int t = 0; t < 9000; t += 16) {
        advance(16);
        peak = std::max(peak, icon->light()->alpha());
    }
    EXPECT_DOUBLE_EQ(peak, 0);
}

TEST_F(RealMoneyLobbyTest, ALongPressOpensTheBubbleOnlyWhereFavouritesExist) {
    // The feature is switched on for both rounds, so the difference in hasLobbyFavs comes from the
    // edition alone.
    dataManager->setConfig({{"config", {{"featureEnabled", {{"lobby-favorites", true}}}}}});
    for (const char* edition : {kDefaultEdition, kZentrix}) {
        SCOPED_TRACE(edition);
        dataManager->setDefaultBundleId(edition);
        const bool favourites = dataManager->hasLobbyFavs();
        EXPECT_EQ(favourites, std::string(edition) == kDefaultEdition);
        uiManager->hideOverlay();
        launch.starts.clear();
        auto icon = cell(game("rm-hold"));
        icon->init();
        icon->onIntoView(1);
        const auto centre = icon->group()->localToContent({0, 0});
        engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Began);
        advance(900);
        engine::input::touchAt(centre.x, centre.y, engine::TouchPhase::Ended);
        EXPECT_EQ(uiManager->getCurrentOverlayName() == GameIconBase::kFavoriteOverlay, favourites);
        // Where the bubble opens, the release must not start the game as well. Without favourites
        // the same 900 ms hold counts as an ordinary tap and gives one start.
        EXPECT_EQ(starts(), favourites ? 0 : 1);
        icon->removeSelf();
    }
}

TEST_F(RealMoneyLobbyTest, TheLockFollowsTheRuleOnlyWhenTheListAsks) {
    struct Case {
        const char* what;
        json mobile;
        bool premium;
        bool badge;
    };
    const std::vector<Case> cases = {
        {"level lock", {{"unlockLevel", 50}}, false, true},
        {"no unlock level", json::object(), false, false},
        {"premium skips", {{"unlockLevel", 50}, {"premiumSkip", 1}}, true, false},
        {"premium without skip", {{"unlockLevel", 50}, {"premiumSkip", 0}}, true, true},
    };
    // The launch finds level-locked games locked while the jackpot wheel is on.
    dataManager->setConfig({{"config", {{"featureEnabled", {{"jackpot_wheel", true}}}}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dataManager->setUserField("premium", c.premium);
        // The game is in dataManager's list as well as in the cell's record, with the same lock
        // data in both.
        dataManager->setGames(json::array({game("rm-lock", c.mobile)}));
        auto icon = cell(game("rm-lock", c.mobile));
        icon->init();
        icon->onIntoView(1);
        EXPECT_EQ(icon->lock, nullptr) << "the cell never locks itself";
        // Stands for the list asking: the rule is checked in this call, so a cell whose level lock
        // is skipped for a premium player gets no badge.
        icon->createLock();
        EXPECT_EQ(icon->lock != nullptr, c.badge);
        icon->refreshLock();
        EXPECT_EQ(icon->lock, nullptr) << "refreshing only removes";
        icon->removeSelf();
    }
}

// --- The info layer ------------------------------------------------------------------

TEST_F(RealMoneyLobbyTest, TheBoxStoresEachTapAtOnceAndClosingUntouchedKeepsTheSetting) {
    enterLobby();
    realVuzidiManager->showInfoLayer();
    ASSERT_TRUE(infoLayer());
    EXPECT_FALSE(infoLayer()->tick()->isVisible());
    EXPECT_TRUE(find(RealMoneyInfoOverlay::kButton));
    tap(RealMoneyInfoOverlay::kBox);
    // The setting is the opposite of the tick: a ticked box stores false, meaning the layer no
    // longer opens on entering.
    EXPECT_EQ(splashSetting(), false);
    EXPECT_TRUE(infoLayer()->tick()->isVisible());
    tap(RealMoneyInfoOverlay::kBox);
    EXPECT_EQ(splashSetting(), true) << "ticked then unticked leaves it on";
    engine::input::tap(*infoLayer()->button().view);
    EXPECT_FALSE(infoLayer()) << "the button closes the layer";

    // Puts the setting back to null after the taps above stored true. Only then can the last check
    // tell an untouched close from one that writes a value.
    dataManager->setLocalConfigValue(RealVuzidiManager::kInfoLayerSetting, nullptr);
    realVuzidiManager->showInfoLayer();
    ASSERT_TRUE(infoLayer());
    EXPECT_FALSE(infoLayer()->tick()->isVisible()) << "the tick starts empty at every showing";
    uiManager->hideOverlay();
    EXPECT_TRUE(splashSetting().is_null()) << "closing untouched stores nothing";
}

TEST_F(RealMoneyLobbyTest, WithTheSettingOffEnteringTheRealMoneyLobbyOpensNoInfoLayer) {
    enterLobby();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "setting on" : "setting off");
        dataManager->setLocalConfigValue(RealVuzidiManager::kInfoLayerSetting, on);
        uiManager->hideOverlay();
        realVuzidiManager->changeRealVuzidiVisible(true, true);
        settle(100);
        EXPECT_EQ(uiManager->getCurrentOverlayName() == RealMoneyInfoOverlay::kName, on);
        uiManager->hideOverlay();
        // The next round needs a real change of state: entering while already in the real-money
        // lobby does nothing and would open no layer.
        realVuzidiManager->changeRealVuzidiVisible(false, true);
        settle(100);
    }
}

// --- The top bar ---------------------------------------------------------------------

TEST_F(RealMoneyLobbyTest, TheBarIsUpOnlyInTheRealMoneyLobbyAndItsWalletFollowsTheBalance) {
    ASSERT_EQ(barLinks->realMoneyBar, &mainRealVuzidiBar.get());
    auto* bar = &mainRealVuzidiBar.get();
    bar->init();
    bar->show();
    EXPECT_FALSE(bar->realMoneyBarShown()) << "the social lobby has no real-money bar";
    realVuzidiManager->changeRealVuzidiVisible(true, false);
    EXPECT_TRUE(bar->realMoneyBarShown());
    auto* wallet = bar->getWalletComponent();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->content()->name(), WalletRealVuzidiComponentClass::kName);
    dataManager->setRealWallet(12500);
    // The wallet takes the new balance when this event arrives, so setting the balance is followed
    // by the event here and after the logout.
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(wallet->amountText()->text(), "12,500");
    bar->hide(true);
    EXPECT_FALSE(bar->realMoneyBarShown());
    bar->show();
    realVuzidiManager->changeRealVuzidiVisible(false, false);
    advance(500);
    EXPECT_FALSE(bar->realMoneyBarShown()) << "leaving the real-money lobby takes it away";

    bool rained = false;
    bar->bigChipRain(json::object(), [&] { rained = true; });
    EXPECT_TRUE(rained) << "no chip rain: its end comes at once";

    // Kept from before the logout, because the wallet goes down with the bar and could not be
    // asked for its text afterwards.
    const auto amount = wallet->amountText();
    dataManager->clear();
    EXPECT_FALSE(bar->isInited()) << "the logout takes the bar down";
    EXPECT_FALSE(realVuzidiManager->hasSignalListener(RealVuzidiMainBarClass::kListener));
    dataManager->setRealWallet(99);
    connectionManager->_dispatchChangeEvent();
    EXPECT_EQ(amount->text(), "12,500") << "the old wallet hears nothing more";
}

TEST_F(RealMoneyLobbyTest, EachTapOnTheCashierButtonOpensTheCashierOnce) {
    auto* bar = &mainRealVuzidiBar.get();
    bar->init();
    bar->show();
    realVuzidiManager->changeRealVuzidiVisible(true, false);
    for (int n = 1; n <= 2; ++n) {
        tap(RealVuzidiMainBarClass::kCashier);
        EXPECT_EQ(shopShowings, n);
        EXPECT_EQ(uiManager->getCurrentOverlayName(), RealVuzidiManager::kRealShop);
        // Closes the screen so that the second tap has to open it again and the count reaches 2.
        uiManager->hideOverlay();
    }
}

TEST_F(RealMoneyLobbyTest, TheScreenFrameReachesTheBarThroughItsLinkInItsEditionOnly) {
    auto* bar = &mainRealVuzidiBar.get();
    bar->init();
    enterLobby();
    uiManager->showOverlay(kOverlay);
    EXPECT_TRUE(bar->isInWaitState()) << "the overlay's block";
    // Just past the 2 seconds for which a showing blocks the bar.
    advance(2001);
    EXPECT_FALSE(bar->isInWaitState());

    {
        // The inner block ends this bar's life before the link is checked, so the null below comes
        // from its destructor.
        auto own = std::make_unique<RealVuzidiMainBarClass>();
        barLinks->realMoneyBar = own.get();
    }
    EXPECT_EQ(barLinks->realMoneyBar, nullptr) << "a bar unlinks itself when it goes";
    dataManager->setDefaultBundleId(kDefaultEdition);
    linkLobbyBars();
    EXPECT_EQ(barLinks->realMoneyBar, nullptr) << "no real-money bar in another edition";
}

}  // namespace
