// The booked-rewards overlays on the virtual clock: goods, icon row and its
// scale, the timeline and the continue guard, what continuing hands on, and
// what every ending does.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/bookedrewards/miniWheel.h"
#include "src/view/bookedrewards/miniWheelField.h"
#include "src/view/bookedrewards/overlay.h"
#include "src/view/bookedrewardsalternative/components/rewardAlternativeIcon.h"
#include "src/view/bookedrewardsalternative/overlay.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using engine::runtime;

namespace {

class PlainScreen : public Overlay {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

class BookedRewardsTest : public ShellTest {
protected:
    // heartbeats() counts lines in the log, so the minimum level goes down to Debug here; a line
    // held back by a higher level could not be counted.
    void SetUp() override {
        ShellTest::SetUp();
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        registerBookedRewardsOverlays(uiManager->overlays());
        uiManager->overlays().add("src.view.other.overlay", [] { return std::make_shared<PlainScreen>(); });
        // Paused from the start, so a later isAutoStartOn() is true only if something in the test
        // has switched the auto start on again.
        inventoryManager->pauseAutoStart();
    }

    // Hands back the instance the registry holds for the path. The shared pointer keeps the layer
    // readable after the overlay has closed, and the cast yields null for an overlay that is no
    // BookedRewardsLayer.
    std::shared_ptr<BookedRewardsLayer> open(const char* path, const json& params) {
        uiManager->showOverlay(path, params, {}, {.ignoreBlock = true});
        return std::dynamic_pointer_cast<BookedRewardsLayer>(uiManager->overlays().made(path));
    }
    // The extra parameters come in by value and gain the result, so a caller can add keys such as
    // productIdentifier or multiWheel. A result key already among them would be overwritten.
    std::shared_ptr<BookedRewardsLayer> openBooked(const json& result, json extra = json::object()) {
        extra["result"] = result;
        return open(BookedRewardsOverlay::kName, extra);
    }
    bool shown(const char* path) const { return uiManager->isOverlayInQueueOrShow(path); }
    // A running total over the log lines, not the number since the last call: a test with two
    // endings expects 1 and then 2.
    int heartbeats() const {
        int n = 0;
        for (const auto& line : logLines) n += line.find("connectionManager.makeHeartbeat") != std::string::npos;
        return n;
    }
    static bool tapOn(const std::shared_ptr<engine::DisplayObject>& object) { return engine::input::tap(*object); }
    static int count(const std::vector<std::string>& calls, const std::string& what) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};

TEST_F(BookedRewardsTest, AChipsEntryIsAddedOnlyWhenTheGoodsHoldNone) {
    struct Case {
        const char* what;
        json result;
        std::size_t icons;
    };
    const json premium = {{"type", "premium"}, {"amount", 7}, {"unit", "Days"}};
    // The first two cases reach 2 icons in different ways: one premium good plus an entry made
    // from the chips field, against a premium and a chips good with the field's 500 adding
    // nothing. In the last case the good with the empty type drops out, so two records give one
    // icon.
    for (const auto& c : {Case{"chips field, no chips good", {{"goods", {premium}}, {"chips", 500}}, 2},
                          Case{"chips good present", {{"goods", {premium, {{"type", "chips"}, {"amount", 9}}}}, {"chips", 500}}, 2},
                          Case{"neither goods nor chips", json::object(), 0},
                          Case{"an empty type is left out", {{"goods", {premium, {{"type", ""}}}}}, 1}}) {
        auto layer = openBooked(c.result);
        ASSERT_TRUE(layer) << c.what;
        EXPECT_EQ(layer->iconCount(), c.icons) << c.what;
        uiManager->hideOverlay();
    }
    auto layer = openBooked({{"goods", {premium}}, {"chips", 500}});
    runtime().advance(3000);  // the chips count up
    EXPECT_TRUE(shows(layer->iconRow(), "500")) << ::testing::PrintToString(texts(layer->iconRow()));
}

// On the clock: the panel tap at 1200 is ignored, the close tap comes at 1210, and the overlay
// goes 600 ms after it, at 1810.
TEST_F(BookedRewardsTest, OnlyTheCloseImageContinuesBefore1500AndOnlyOnce) {
    auto layer = openBooked({{"goods", json::array({{{"type", "chips"}, {"amount", 1000}}})}});
    EXPECT_EQ(layer->content()->alpha(), 0);
    EXPECT_EQ(layer->closeImage()->alpha(), 0);
    runtime().advance(1200);
    EXPECT_GT(layer->closeImage()->alpha(), 0);
    tapOn(layer->panel());  // content taps open at 1500
    runtime().advance(10);
    // An accepted continue hides the close image at once, so its still being visible is the proof
    // that the panel tap did nothing.
    EXPECT_TRUE(layer->closeImage()->isVisible());
    tapOn(layer->closeImage());
    EXPECT_FALSE(layer->closeImage()->isVisible());
    EXPECT_FALSE(layer->continueText()->group()->isVisible());
    tapOn(layer->closeImage());  // the double tap
    // No time passes between the two close taps, so a second continue would not shift the closing.
    // The single spin request and the single heartbeat below are what rule it out.
    runtime().advance(599);
    EXPECT_TRUE(shown(BookedRewardsOverlay::kName));
    runtime().advance(1);
    EXPECT_FALSE(shown(BookedRewardsOverlay::kName));
    EXPECT_EQ(multiWheelManager->spinRequests, 1);
    EXPECT_EQ(heartbeats(), 1);
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
}

TEST_F(BookedRewardsTest, FromThe1500thMsTheContentContinuesAndTheTextBlinks) {
    auto layer = openBooked({{"goods", json::array({{{"type", "chips"}, {"amount", 1000}}})}});
    runtime().advance(1500);
    EXPECT_EQ(layer->continueText()->group()->alpha(), 1);
    runtime().advance(1500);  // faded out 1000 ms after it came in
    EXPECT_EQ(layer->continueText()->group()->alpha(), 0);
    runtime().advance(1000);
    EXPECT_EQ(layer->continueText()->group()->alpha(), 1);
    // The chip stack counts as content: the tap lands on it and not on the close image, yet it
    // hides that image and starts the same 600 ms.
    tapOn(layer->chipStack());
    EXPECT_FALSE(layer->closeImage()->isVisible());
    runtime().advance(600);
    EXPECT_FALSE(shown(BookedRewardsOverlay::kName));
}

TEST_F(BookedRewardsTest, TheWinSoundPlaysAt100Ms) {
    const auto res = dataDir() / "resources";
    std::filesystem::create_directories(res / "assets/sounds/sfx");
    // The file holds plain text instead of audio, which is enough here, since the test reads only
    // the recorder's list of plays.
    std::ofstream(res / "assets/sounds/sfx/purchase_win.mp3") << "purchase_win";
    engine::files().setResourceDir(res);
    auto& recorder = engine::useAudioRecorder();
    // The recorded play times are compared with the runtime's timer, so the moment of opening is
    // taken first and subtracted to get the delay.
    const auto start = static_cast<std::int64_t>(runtime().getTimer());
    openBooked(json::object());
    runtime().advance(500);
    ASSERT_EQ(recorder.plays().size(), 1u);
    EXPECT_EQ(recorder.plays()[0].atMs - start, 100);
    engine::useAudioRecorder();
}

// Four entries: scaled to 0.8 only when the row is wider than the panel less 50.
TEST_F(BookedRewardsTest, FourWideIconsAreScaledFourNarrowOnesAreNot) {
    // A premium picture 40 pixels wide (20 units) keeps each icon narrow, a
    // chips picture 400 pixels wide (200 units) makes each icon wide.
    const auto res = dataDir() / "resources";
    std::filesystem::create_directories(res / "assets/res/rewards");
    // Both pictures have the same height of 200, so only the width tells the two rows of four
    // icons apart.
    for (auto [name, width] : {std::pair{"reward_premium", 40}, std::pair{"reward_chips", 400}}) {
        auto png = engine::encodePng(*engine::Picture::create(width, 200));
        ASSERT_TRUE(png);
        std::ofstream(res / "assets/res/rewards" / (std::string(name) + ".png"), std::ios::binary) << *png;
    }
    engine::files().setResourceDir(res);
    const json premium = {{"type", "premium"}, {"amount", 7}, {"unit", "Days"}};
    auto narrow = openBooked({{"goods", {premium, premium, premium, premium}}});
    EXPECT_EQ(narrow->iconRow()->xScale(), 1);
    uiManager->hideOverlay();

    const json chips = {{"type", "chips"}, {"amount", 5}};
    auto wide = openBooked({{"goods", {chips, chips, chips, chips}}});
    EXPECT_DOUBLE_EQ(wide->iconRow()->xScale(), 0.8);
    EXPECT_DOUBLE_EQ(BookedRewardsLayer::scaleFor(5), 0.65);
    EXPECT_DOUBLE_EQ(BookedRewardsLayer::scaleFor(6), 0.57);
    EXPECT_DOUBLE_EQ(BookedRewardsLayer::scaleFor(9), 0.5);
    EXPECT_DOUBLE_EQ(BookedRewardsLayer::scaleFor(3), 1);
}

// Both runs use the same goods and board data, so the product id alone decides: without it the
// board game opens once the 600 ms of closing are over, with it not at all.
TEST_F(BookedRewardsTest, ADiceRollOpensTheBoardGameAfterTheCloseButNotWithAProductId) {
    boardgameManager->setBoardData(json{{"dices", 2}});
    const json result = {{"goods", json::array({{{"type", "inventory_dice-roll"}, {"amount", 2}}})}};
    for (bool withProduct : {false, true}) {
        // The manager outlives the loop turn. Without the clearing, the second run would still
        // count the first run's openBoardgame and miss its expected 0.
        boardgameManager->calls.clear();
        auto layer = withProduct ? openBooked(result, {{"productIdentifier", "offer_499_playstore"}}) : openBooked(result);
        runtime().advance(1200);
        tapOn(layer->closeImage());
        EXPECT_EQ(count(boardgameManager->calls, "openBoardgame"), 0);
        runtime().advance(600);
        EXPECT_EQ(count(boardgameManager->calls, "openBoardgame"), withProduct ? 0 : 1) << withProduct;
    }
    // One entry after two runs: the run without a product id asks for no upsell.
    EXPECT_EQ(offerManager->upsellRequests, std::vector<std::string>{"offer_499_playstore"});
}

TEST_F(BookedRewardsTest, AWheelRecordIsHandedOverOnContinue) {
    dataManager->setConfig({{"config", {{"featureEnabled", {{"upsale-wheel", true}}}}}});
    // The held wheel has the amount 9 and the handed-over one 3, so the amount read at the end
    // tells which of the two is in place.
    multiWheelManager->updateWheelData({{"id", 1}, {"status", "USED"}, {"amount", 9}}, true);
    auto layer = openBooked(json::object(), {{"multiWheel", {{"id", 2}, {"amount", 3}}}});
    runtime().advance(1200);
    // The clock is not advanced after this tap: the record is handed over by the tap itself, not
    // by the closing 600 ms later.
    tapOn(layer->closeImage());
    // The held wheel is forgotten first, so the handed-over one is taken.
    EXPECT_EQ(multiWheelManager->getChipAmount(), 3);
    multiWheelManager->reset();
}

TEST_F(BookedRewardsTest, EveryEndingResumesTheAutoStartAndSendsOneHeartbeat) {
    openBooked({{"goods", json::array({{{"type", "chips"}, {"amount", 1}}})}});
    runtime().advance(300);
    // Replaced after 300 ms, long before content taps open at 1500 and without any continue, so
    // the ending's work cannot depend on the player's tap.
    uiManager->showOverlay("src.view.other.overlay", {}, {}, {.ignoreBlock = true});  // replaces it
    EXPECT_FALSE(shown(BookedRewardsOverlay::kName));
    EXPECT_EQ(heartbeats(), 1);
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
    runtime().advance(3000);  // nothing of it runs on
    EXPECT_EQ(heartbeats(), 1);
    uiManager->hideOverlay();

    // Without a result init fails: the overlay is closed and still ends properly.
    inventoryManager->pauseAutoStart();
    uiManager->showOverlay(BookedRewardsOverlay::kName, json::object(), {}, {.ignoreBlock = true});
    EXPECT_FALSE(shown(BookedRewardsOverlay::kName));
    EXPECT_EQ(heartbeats(), 2);
    // The auto start was paused anew before this opening, because the first ending had left it on.
    // Without that pause this check would hold even if the failed init resumed nothing.
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
}

TEST_F(BookedRewardsTest, TheAlternativeOverlayWithoutGoodsGoesAt15Ms) {
    open(BookedRewardsAlternativeOverlay::kName, {{"transactionId", "t-1"}});
    runtime().advance(14);
    EXPECT_TRUE(shown(BookedRewardsAlternativeOverlay::kName));
    runtime().advance(1);
    EXPECT_FALSE(shown(BookedRewardsAlternativeOverlay::kName));
    EXPECT_EQ(heartbeats(), 1);
}

TEST_F(BookedRewardsTest, TheAlternativeOverlayShowsCoinsWithTheRealPictures) {
    auto layer = open(BookedRewardsAlternativeOverlay::kName,
                      {{"goods", {{{"type", "coins"}, {"amount", "1.000"}, {"icon", "http://127.0.0.1/coins.png"}},
                                  {{"type", "gems"}, {"amount", 3}, {"icon", "https://127.0.0.1/gems.png"}}}},
                       {"alternativeTitle", "Thank you"}});
    ASSERT_TRUE(layer);
    // With a coins good the panel and the stack use the real- pictures; the second opening below
    // has only gems and gets the plain panel.
    EXPECT_EQ(layer->panel()->name(), "real-bookedrewards/bg");
    EXPECT_EQ(layer->chipStack()->name(), "real-bookedrewards/coins_front");
    EXPECT_EQ(layer->iconCount(), 2u);
    // An amount given as text appears as written, with its dot, while the number 3 below is turned
    // into text first.
    EXPECT_TRUE(shows(layer->iconRow(), "1.000"));
    EXPECT_TRUE(shows(layer->iconRow(), "3"));
    EXPECT_TRUE(shows(layer->headline()->group(), "Thank you"));
    // Icons 115 apart, centred at slot start + 15, the row shifted 30 to the right.
    EXPECT_EQ(layer->iconRow()->x(), -(115 + 30) / 2.0 + 30);
    EXPECT_EQ(layer->iconRow()->numChildren(), 2u);

    auto plain = open(BookedRewardsAlternativeOverlay::kName, {{"goods", {{{"type", "gems"}, {"amount", 1}}}}});
    EXPECT_EQ(plain->panel()->name(), "bookedrewards/bg");
}

TEST_F(BookedRewardsTest, ThePictureShowsThePanelTheTextsAndTheClose) {
    auto layer = openBooked({{"goods", json::array({{{"type", "premium"}, {"amount", 7}, {"unit", "Days"}}})},
                             {"chips", 500000}});
    // 2000 lies after the 1500 at which the continue text is in and before the 3000 at which it
    // has faded out, so the picture catches it visible.
    runtime().advance(2000);
    ASSERT_TRUE(screenshot("booked-rewards"));
    EXPECT_TRUE(blueLed(shownAt("bookedrewards/bg", 0.08, 0.5))) << rgbText(shownAt("bookedrewards/bg", 0.08, 0.5));
    EXPECT_TRUE(redLed(shownAt("bookedrewards/close", 0.5, 0.2))) << rgbText(shownAt("bookedrewards/close", 0.5, 0.2));
    EXPECT_TRUE(shows(layer->view(), "Your purchase has been booked"));
    EXPECT_TRUE(shows(layer->view(), "Tap to continue"));
}

// The payment page's record names the pictures: only https addresses load.
TEST_F(BookedRewardsTest, AnAlternativeIconLoadsOnlyFromHttps) {
    struct Case {
        json icon;
        const char* loaded;
    };
    // Besides the http and file addresses, a number and null stand in the icon field: the
    // constructor has to take both without throwing and end with no address. The https address
    // comes through unchanged.
    for (const auto& c : {Case{"https://127.0.0.1/gems.png", "https://127.0.0.1/gems.png"},
                          Case{"http://127.0.0.1/gems.png", ""}, Case{"file:///etc/passwd", ""}, Case{7, ""},
                          Case{nullptr, ""}}) {
        RewardAlternativeIcon icon({{"type", "gems"}, {"amount", 2}, {"icon", c.icon}});
        EXPECT_EQ(icon.iconAddress(), c.loaded) << c.icon;
        EXPECT_EQ(icon.amountText(), "2");
    }
}

// The wheel teaser nothing shows yet: it turns, its sign names the amount,
// and nothing of it moves after destroy.
TEST_F(BookedRewardsTest, TheMiniWheelTurnsUntilDestroyed) {
    auto wheel = MiniWheel::init({{"amount", 3}});
    engine::stage().root()->insert(wheel->getView());
    EXPECT_TRUE(shows(wheel->getSignGrpView(), "3"));
    EXPECT_TRUE(shows(wheel->getSignGrpView(), "SPECIAL OFFER"))
        << ::testing::PrintToString(texts(wheel->getSignGrpView()));
    // Stopped part-way through kTurnMs, so the angle is off zero; a wheel still turning after
    // destroy() would then show another angle a second later.
    runtime().advance(MiniWheel::kTurnMs / 4);
    const double turned = wheel->wheel()->rotation();
    EXPECT_GT(turned, 0);
    wheel->destroy();
    runtime().advance(1000);
    EXPECT_EQ(wheel->wheel()->rotation(), turned);

    auto field = MiniWheelField::init("5");
    EXPECT_TRUE(shows(field->getView(), "x5"));
}

}  // namespace
