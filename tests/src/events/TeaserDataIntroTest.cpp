// The introductions over a teaser record (the ball-drop game's, the two
// Halloween scrapbook ones) and the new-year gift of a million chips, with
// remote pictures on the virtual clock: their pictures, buttons, failures
// and closes, and the gift's show, collect and end.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/halloween2017-sb/infoteaser.h"
#include "src/view/eventsystem/newyear2016-sb/onemillionoverlay.h"
#include "src/view/eventsystem/registerLegacyEventViews.h"
#include "src/view/eventsystem/vivudadar/infoteaser.h"
#include "src/view/featureLoader/registerFeatureLoaders.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/events/BriefcasePack.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/Globals.h"

namespace {

using nlohmann::json;

// The two Halloween intros share the type HalloweenIntroLayer and differ by path, so tests open
// them by these names and not by a class constant.
constexpr const char* kHalloween = "src.view.eventsystem.halloween2017-sb.infoteaser";
constexpr const char* kHalloweenNoPrizes = "src.view.eventsystem.halloween2017-sb-noprizes.infoteaser";

// Stands in for the ball-drop board: it records that it opened and stays.
class StayingBoard : public Overlay {
public:
    // Static because the registry builds the board through a factory and no test holds the
    // instance. The count outlives a test, so SetUp puts it back to 0.
    static inline int openings = 0;
    void init(const OverlayParams&) override { ++openings; }
    void destroy() override {}
};

// Overlays are registered once per test and then opened by path through open(). The callback
// handed to them counts into callBacks, which is how a test sees whether a layer closed by itself
// or handed over to something else. The gift tests further down build on the same setup.
class TeaserDataIntroTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerLegacyEventViews(uiManager->overlays(), *legacyTeasers);
        registerBallDropIntroLayer(uiManager->overlays(), *legacyTeasers);
        StayingBoard::openings = 0;
        theBallManager.get();  // the game's manager runs in the app from its start
        // Registered under the board's own name, so a go button whose action leads to the board
        // reaches StayingBoard and its counter.
        uiManager->overlays().add(TheBallManager::kBoardOverlay, [] { return std::make_shared<StayingBoard>(); });
        // Fixes the language for picture names that carry one, such as headline_en.png. A test
        // that switches it leaves nothing behind, since the next SetUp sets it again.
        dataManager->setLocale("en");
    }

    // Extra keys are merged over the record at the top level only: {"slug": "halloween2017-sb"}
    // replaces the slug and keeps the config, while an extra "config" would replace the whole
    // config instead of adding to it.
    static json ballDrop(json config = json::object(), json extra = json::object()) {
        json r = {{"slug", "vivudadar"}, {"config", std::move(config)}};
        r.update(extra);
        return r;
    }
    // The default type is enough for looking up views by name; a test names the concrete layer
    // when it needs that layer's own getters. The result is null when nothing is open or the
    // current overlay has another type, so check it before use.
    template <class T = LegacyInfoTeaser>
    std::shared_ptr<T> open(const std::string& path, const json& record) {
        // The record has to be a JSON object, as value() throws on other types. A record without a
        // slug gives an empty event id.
        OverlayParams params(json{{"teaserData", record}, {"eventId", record.value("slug", "")}});
        params.with("callBack", std::function<void()>([this] { ++callBacks; }));
        uiManager->showOverlay(path, std::move(params));
        return std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay());
    }
    // No open overlay reads as an empty string, which differs from the path of each layer, so "the
    // layer is gone" can be checked with a plain comparison.
    static std::string current() { return uiManager->getCurrentOverlayName().value_or(""); }
    std::vector<std::string> requested() const {
        std::vector<std::string> urls;
        for (const auto& r : requests) urls.push_back(r.url);
        return urls;
    }

    // Looping tests that check this count set it back to 0 for each case, since the fixture object
    // is shared by all cases of one test.
    int callBacks = 0;
};

TEST_F(TeaserDataIntroTest, TheBallDropIntroAsksForItsPicturesByLanguageAndCloseButton) {
    // With both flags off, three pictures are asked for under plain names. With both on, the names
    // gain the suffix _de and the close button adds a fourth picture.
    const struct {
        bool multilanguage, closebutton;
        const char* locale;
        std::vector<std::string> urls;
    } cases[] = {
        {false, false, "en",
         {"events2/vivudadar/info_splash.png", "events2/vivudadar/info_button.png",
          "events2/vivudadar/splash_cards.png"}},
        {true, true, "de",
         {"events2/vivudadar/info_splash_de.png", "events2/vivudadar/info_button_de.png",
          "events2/vivudadar/info_closebutton_de.png", "events2/vivudadar/splash_cards_de.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The list keeps growing through a test, so without this the German case would also see
        // the three English requests.
        requests.clear();
        dataManager->setLocale(c.locale);
        auto layer = open<BallDropIntroLayer>(BallDropIntroLayer::kPath,
                                              ballDrop({{"closebutton", c.closebutton}}, {{"multilanguage", c.multilanguage}}));
        ASSERT_TRUE(layer);
        advance(150);
        auto urls = requested();
        // Both lists are sorted, so the test fixes which pictures are asked for but not in what
        // order.
        std::sort(urls.begin(), urls.end());
        auto expected = c.urls;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(urls, expected);
        // The close button has to exist exactly when the config asks for it, so one comparison
        // covers both cases.
        EXPECT_EQ(layer->view()->findByName("infoteaser.close") != nullptr, c.closebutton);
        uiManager->hideOverlay();
        advance(50);
    }
}

TEST_F(TeaserDataIntroTest, TheBallDropBadgeTurnsInAndTextsFallBackToTheSlug) {
    // The braces pass a null config, not the empty object of the default argument, and the text
    // slug is present but empty. The layer must cope with both and take its texts from the slug.
    auto layer = open<BallDropIntroLayer>(BallDropIntroLayer::kPath, ballDrop({}, {{"textSlug", ""}}));
    advance(120);
    ASSERT_TRUE(layer->isLaidOut());
    EXPECT_EQ(layer->textBase(), "vivudadar");
    ASSERT_TRUE(layer->badge());
    // About 1020 ms after opening, the badge is built but still invisible and turned by -193
    // degrees, which shows that its entry waits.
    advance(900);
    EXPECT_DOUBLE_EQ(layer->badge()->alpha(), 0);
    EXPECT_DOUBLE_EQ(layer->badge()->rotation(), -193);
    // At about 1720 ms the turn is over. The rotation is compared with a tiny tolerance, the scale
    // as an exact 1.
    advance(700);
    EXPECT_NEAR(layer->badge()->rotation(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(layer->badge()->xScale(), 1);
    // A tap on the darkener leaves the layer open.
    engine::input::touchAt(5, 5, engine::TouchPhase::Began);
    // Began and Ended at the same point make a full tap, near the corner and away from the layer's
    // buttons.
    engine::input::touchAt(5, 5, engine::TouchPhase::Ended);
    EXPECT_EQ(current(), BallDropIntroLayer::kPath);
    EXPECT_EQ(callBacks, 0);
}

TEST_F(TeaserDataIntroTest, TheBallDropAndHalloweenGoButtonsCallBackOnlyWhenNothingTookTheirPlace) {
    // The second case ends on a feature loader, so those overlays have to be known to uiManager
    // before a button is tapped.
    registerFeatureLoaderOverlays(uiManager->overlays());
    // In each row exactly one thing follows the tap: the callback, the loader or the board. The
    // callback therefore runs only for a button without an action, where nothing takes the layer's
    // place.
    const struct {
        const char* name;
        json action;
        bool pack;
        int callBacks, boards;
        bool loader;
    } cases[] = {
        {"no action", json(), false, 1, 0, false},
        {"the board, its pack to load", {{"action", "vivudadar"}, {"param", ""}}, false, 0, 0, true},
        {"the board, its pack present", {{"action", "vivudadar"}, {"param", ""}}, true, 0, 1, false},
    };
    // Each case for both layers before the next makes the pack present.
    for (const auto& c : cases)
    for (const auto& [path, slug] : {std::pair<std::string, std::string>{BallDropIntroLayer::kPath, "vivudadar"},
                                     {kHalloween, "halloween2017-sb"}}) {
        SCOPED_TRACE(path + ": " + c.name);
        callBacks = 0;
        StayingBoard::openings = 0;
        // The pack stays present for the rest of the test, so the row that needs it missing has to
        // come earlier.
        if (c.pack) briefcasePackPresent(TheBallManager::kPack);
        json config = json::object();
        // A null action leaves the key out of the config altogether, which is the "no action"
        // case.
        if (!c.action.is_null()) config["button_action"] = c.action;
        // The same record shape serves both layers; only the slug is swapped. The base type is
        // enough here, because the button is found through the view.
        auto layer = open(path, ballDrop(config, {{"slug", slug}}));
        ASSERT_TRUE(layer);
        // Past the opening's block, which would queue the board.
        advance(2100);
        auto go = layer->view()->findByName("infoteaser.go");
        ASSERT_TRUE(go);
        ASSERT_TRUE(engine::input::tap(*go));
        advance(20);
        EXPECT_EQ(callBacks, c.callBacks);
        EXPECT_EQ(StayingBoard::openings, c.boards);
        // The layer has to be gone in all six runs, whatever followed the tap.
        EXPECT_NE(current(), path);
        EXPECT_EQ(current().find("featureLoader") != std::string::npos, c.loader) << current();
        // A case may leave a loader or a board open, and closing one overlay can bring up another.
        // The loop closes them one by one and gives the clock a step after each, so the next run
        // starts with none.
        while (uiManager->getCurrentOverlay()) {
            uiManager->hideOverlay();
            advance(50);
        }
        // Lets timers left over from this run fire now and not during the next one.
        advance(3000);
    }
}

TEST_F(TeaserDataIntroTest, OnlyTheFirstFailedPictureClosesAndCallsBack) {
    // The badge alone, then the badge and the button: one callback, one close.
    for (const std::vector<std::string>& broken :
         {std::vector<std::string>{"events2/vivudadar/splash_cards.png"},
          std::vector<std::string>{"events2/vivudadar/splash_cards.png", "events2/vivudadar/info_button.png"}}) {
        SCOPED_TRACE(broken.size());
        // Starts from an empty set, so that a run fails exactly the pictures in its own list.
        failing.clear();
        failing.insert(broken.begin(), broken.end());
        callBacks = 0;
        auto layer = open<BallDropIntroLayer>(BallDropIntroLayer::kPath, ballDrop());
        // The wait blocker covers the screen while the pictures load; the failure has to take it
        // down again, as checked below.
        ASSERT_TRUE(uiManager->isWaitBlockerShown());
        advance(110);
        // Two broken pictures must still give 1 and not 2: the second failure finds the layer
        // already closed.
        EXPECT_EQ(callBacks, 1);
        EXPECT_FALSE(layer->isLaidOut()) << "closed before anything showed";
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
        EXPECT_NE(current(), BallDropIntroLayer::kPath);
        advance(3000);
    }
}

TEST_F(TeaserDataIntroTest, ALaterFailureLeavesTheNextOverlayOpen) {
    // Both pictures fail, so there is a second failure to arrive after the callback has already
    // put the board on top.
    failing.insert("events2/vivudadar/splash_cards.png");
    failing.insert("events2/vivudadar/info_button.png");
    OverlayParams params(json{{"teaserData", ballDrop()}, {"eventId", "vivudadar"}});
    // The callback opens the board at the first failure.
    params.with("callBack", std::function<void()>([this] {
                    ++callBacks;
                    // The layer has only just opened and its block is still on, which would queue
                    // the board. ignoreBlock opens it at once, so it is already current when the
                    // second failure comes in.
                    uiManager->showOverlay(TheBallManager::kBoardOverlay, json::object(), {}, {.ignoreBlock = true});
                }));
    uiManager->showOverlay(BallDropIntroLayer::kPath, std::move(params));
    advance(150);
    EXPECT_EQ(callBacks, 1);
    // A failure handler that closed whatever overlay is current would take the board away here.
    EXPECT_EQ(current(), TheBallManager::kBoardOverlay) << "the second failure closed nothing";
}

TEST_F(TeaserDataIntroTest, AClosedLayerBuildsNothingAndHidesTheBlocker) {
    auto layer = open<BallDropIntroLayer>(BallDropIntroLayer::kPath, ballDrop());
    ASSERT_TRUE(uiManager->isWaitBlockerShown());
    // The layer is closed before the clock has moved, so its pictures are still on their way and
    // arrive for a layer that is gone.
    uiManager->hideOverlay();
    advance(200);
    EXPECT_FALSE(layer->isLaidOut());
    EXPECT_FALSE(layer->badge());
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    // Closing the layer by hand is no failed picture, so the callback stays silent.
    EXPECT_EQ(callBacks, 0);
}

TEST_F(TeaserDataIntroTest, TheHalloweenIntrosTranslateAllButTheClosePictureAndPlaceTheirHeadline) {
    // Long enough to be wider than the screen at its normal size, so the width check below can
    // tell a shrunk line from an unshrunk one.
    const std::string longLine(220, 'W');
    localizationManager->setMapping(
        {{"halloween2017", {{"intro_top", "Halloween"}, {"intro_middle", longLine}, {"intro_buttom", "Below"}}}});
    // The two intros differ in two ways: only the first shrinks its info line, and the headline's
    // lower edge sits at -75 in one and at 20 in the other.
    const struct {
        const char* path;
        const char* slug;
        bool shrunk;
        double headlineBottom;
    } cases[] = {{kHalloween, "halloween2017-sb", true, -75}, {kHalloweenNoPrizes, "halloween2017-sb-noprizes", false, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        requests.clear();
        auto layer = open<HalloweenIntroLayer>(c.path, {{"slug", c.slug}, {"config", {{"closebutton", true}}}});
        ASSERT_TRUE(layer);
        advance(150);
        const std::string base = std::string("scrapbook-events/") + c.slug + "/intro/";
        // The close picture is the one name without a language suffix. A count of 1 also rules out
        // a second request for the same picture.
        for (const char* name : {"background_en.png", "info_button_en.png", "headline_en.png", "info_closebutton.png"}) {
            EXPECT_EQ(requestsOf(base + name), 1u) << name;
        }
        ASSERT_TRUE(layer->isLaidOut());
        ASSERT_TRUE(layer->headline());
        EXPECT_EQ(layer->headline()->parent(), layer->view()->findByName("infoteaser.headline")->parent());
        // The headline is placed by its middle, so its lower edge is y plus half the height.
        // Checking the edge keeps the rule independent of how tall the text turns out.
        EXPECT_DOUBLE_EQ(layer->headline()->y() + layer->headline()->height() / 2, c.headlineBottom);
        // The long info line is shrunk to the screen only with prizes.
        auto info = layer->view()->findByName("infoteaser.info");
        ASSERT_TRUE(info);
        const double width = info->contentBounds().width();
        // The comparison works both ways: the line has to fit in the case with prizes and has to
        // stick out in the other. The half unit allows for rounding.
        EXPECT_EQ(width <= kit::_screenWidth() + 0.5, c.shrunk) << width;
        uiManager->hideOverlay();
        advance(50);
    }
}

// --- The new-year gift --------------------------------------------------------------

class OneMillionGiftTest : public TeaserDataIntroTest {
protected:
    void SetUp() override {
        TeaserDataIntroTest::SetUp();
        // Stopped here so that a running heartbeat later in a test can only come from collecting
        // the gift.
        connectionManager->stopHeartbeat();
        connectionManager->addUpdateListener("gift-test", [this](const auto&) {
            ++changes;
        });
    }
    void TearDown() override {
        // The listener captures the fixture, so it has to go before the fixture does; otherwise a
        // later update would call into a destroyed object.
        connectionManager->removeUpdateListener("gift-test");
        TeaserDataIntroTest::TearDown();
    }
    // Opened as a server teaser would: the router's "overlay" row, no parameters.
    std::shared_ptr<OneMillionGiftOverlay> openGift() {
        legacyteaser::runAction("overlay", OneMillionGiftOverlay::kPath);
        return std::dynamic_pointer_cast<OneMillionGiftOverlay>(uiManager->getCurrentOverlay());
    }
    // Counts from the stage's root and not from the gift's view, so that rockets left behind after
    // the gift has closed are found as well.
    static std::size_t rockets() {
        std::size_t n = 0;
        std::function<void(const engine::DisplayObject&)> walk = [&](const engine::DisplayObject& o) {
            // The comparison adds 1 for a match and 0 otherwise; groups are then searched child by
            // child.
            n += o.name() == "newyear.rocket";
            if (const auto* g = dynamic_cast<const engine::Group*>(&o))
                for (const auto& child : g->children()) walk(*child);
        };
        walk(*engine::stage().root());
        return n;
    }
    int changes = 0;
};

TEST_F(OneMillionGiftTest, TheGiftShowsAfterItsHeadlineAndCollectsOnce) {
    auto gift = openGift();
    ASSERT_TRUE(gift);
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    EXPECT_FALSE(gift->isShowing());
    advance(120);
    // Fetched before the show, then shown from the cache.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().url, "onemilliongift/newyear2016/headline_en.png");
    ASSERT_TRUE(gift->isShowing());
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_TRUE(gift->hasHeadline());
    EXPECT_GE(rockets(), 1u) << "the rockets start at once";
    ASSERT_TRUE(gift->layer());
    EXPECT_DOUBLE_EQ(gift->layer()->bonusChips(), OneMillionGiftOverlay::kChips);
    // The caption has a delay of its own, kCaptionMs, and must not be there when the show starts.
    EXPECT_FALSE(gift->caption());
    advance(OneMillionGiftOverlay::kCaptionMs + 20);
    ASSERT_TRUE(gift->caption());
    // The collect button comes with the counted score.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return gift->view()->findByName("gift.collect") != nullptr &&
                                                         gift->view()->findByName("gift.collect")->isVisible(); },
                                           8000));
    advance(600);
    auto collect = gift->view()->findByName("gift.collect");
    ASSERT_TRUE(engine::input::tap(*collect));
    // The second tap comes while the first is still being carried out. Its result is not checked,
    // as the button may no longer take touches; the count of changes below is what matters.
    engine::input::tap(*collect);
    // Stops 20 ms short of the change. The next step of 40 ms lands 20 ms past it, so the two
    // checks enclose the moment from both sides.
    advance(OneMillionGiftOverlay::kChangeMs - 20);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(connectionManager->isHeartbeatRunning());
    advance(40);
    EXPECT_EQ(changes, 1) << "two taps, one flight";
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    // By now kChangeMs + 20 have passed since the tap. This step brings the total to kFadeAfterMs
    // + kFadeMs + 70, which is 70 ms after the fade has ended.
    advance(OneMillionGiftOverlay::kFadeAfterMs - OneMillionGiftOverlay::kChangeMs + OneMillionGiftOverlay::kFadeMs + 50);
    EXPECT_NE(current(), OneMillionGiftOverlay::kPath);
    EXPECT_EQ(changes, 1);
    // Collecting has started the heartbeat, so the test stops it again before it ends.
    connectionManager->stopHeartbeat();
}

TEST_F(OneMillionGiftTest, TheHeaderEntersPieceByPieceAndTheCaptionSitsOnTheAmountBox) {
    auto gift = openGift();
    advance(120);
    ASSERT_TRUE(gift->isShowing());
    const auto& header = *gift->header();
    EXPECT_DOUBLE_EQ(header.y(), 30);
    auto glow = header.findByName("gift.glow");
    ASSERT_TRUE(glow);
    const auto headline = header.findByName("gift.headline");
    ASSERT_TRUE(headline);
    EXPECT_DOUBLE_EQ(glow->xScale(), 1.5) << "it shrinks only after 300 ms";
    EXPECT_DOUBLE_EQ(headline->xScale(), 0.7) << "it grows only after 500 ms";
    EXPECT_TRUE(engine::fillEffect(*glow));
    // Long enough for both delayed tweens to finish; the glow shrinks from 1.5 to 1 while the
    // headline grows from 0.7 to 1.
    advance(1500);
    EXPECT_DOUBLE_EQ(glow->xScale(), 1);
    EXPECT_DOUBLE_EQ(headline->xScale(), 1);
    EXPECT_FALSE(engine::fillEffect(*glow)) << "the brightness filter is gone once faded";

    // Stops at the very moment the caption appears, because the ornaments are expected at their
    // starting scale then. A fixed wait could run into their growth.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return gift->caption() != nullptr; }, 1000));
    EXPECT_EQ(gift->caption()->parent(), gift->layer()->getAmountGroup().get());
    EXPECT_DOUBLE_EQ(gift->caption()->y(), -27);
    const auto& blob = *gift->caption()->child(0);
    EXPECT_DOUBLE_EQ(blob.xScale(), 2);
    EXPECT_DOUBLE_EQ(blob.yScale(), 0.5);
    EXPECT_DOUBLE_EQ(blob.y(), 3);
    std::vector<std::shared_ptr<engine::DisplayObject>> ornaments;
    for (const auto& child : header.children()) {
        if (child->name() == "gift.ornament") ornaments.push_back(child);
    }
    ASSERT_EQ(ornaments.size(), 2u);
    for (const auto& ornament : ornaments) {
        // The expected scale takes the sign of x: an ornament at 150 starts at 0.01, one at -150
        // at -0.01. The final check compares absolute values, so both have to reach 1.
        const double side = ornament->x() > 0 ? 1 : -1;
        EXPECT_DOUBLE_EQ(std::abs(ornament->x()), 150);
        EXPECT_DOUBLE_EQ(ornament->xScale(), side * 0.01) << "from 1 %, the right one mirrored";
    }
    advance(920);
    for (const auto& ornament : ornaments) EXPECT_DOUBLE_EQ(std::abs(ornament->xScale()), 1);
}

TEST_F(OneMillionGiftTest, AMissingHeadlineStillShowsTheGiftAndACloseStopsTheRockets) {
    // The headline is optional, unlike the pictures of the info layers: its failure lifts the
    // blocker and the show goes on without it.
    failing.insert("onemilliongift/newyear2016/headline_en.png");
    auto gift = openGift();
    advance(120);
    ASSERT_TRUE(gift->isShowing());
    EXPECT_FALSE(gift->hasHeadline());
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    // Gives the rockets time to be in full swing, so the count of 0 after the close means that
    // they were stopped and cleared.
    advance(1500);
    uiManager->hideOverlay();
    advance(600);
    EXPECT_EQ(rockets(), 0u);
    EXPECT_FALSE(gift->isShowing());
    // Shown again, the same object builds a fresh show.
    failing.clear();
    gift = openGift();
    advance(120);
    ASSERT_TRUE(gift->isShowing());
    EXPECT_TRUE(gift->hasHeadline());
    // Neither showing was collected, so no update may have been announced.
    EXPECT_EQ(changes, 0);
}

TEST_F(OneMillionGiftTest, AGiftClosedWhileItsHeadlineLoadsBuildsNothing) {
    auto gift = openGift();
    ASSERT_TRUE(uiManager->isWaitBlockerShown());
    // Closed before the headline has answered; its late arrival must start neither the show nor
    // the rockets.
    uiManager->hideOverlay();
    advance(200);
    EXPECT_FALSE(gift->isShowing());
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(rockets(), 0u);
}

}  // namespace
