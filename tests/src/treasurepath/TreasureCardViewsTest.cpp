// The treasure cards' dormant views on the virtual clock: the task box, the
// three explainer slides and the unpacking layer over dealt cards.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/localizationManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/components/progressBox.h"
#include "src/view/ftue/overlays/treasureCardsInfoOverlay.h"
#include "src/view/ftue/overlays/unpacking-layer-overlay.h"
#include "tests/src/remote/FakePictures.h"
#include "utils/kit/TextKit.h"
#include "tests/support/AppTest.h"

using nlohmann::json;

namespace {

class TreasureCardViewsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        registerUnpackingLayer(uiManager->overlays());
        treasureCardManager->dealtCards.clear();
    }
    void TearDown() override {
        uiManager->hideOverlay();
        advance(600);
        treasureCardManager->dealtCards.clear();
        AppTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static json card(const std::string& slug, int rarity) {
        return {{"card", 1}, {"title", slug}, {"slug", slug}, {"rarity", rarity}, {"compilationId", 7}};
    }
    std::shared_ptr<UnpackingLayerOverlay> unpack() {
        uiManager->showOverlay(UnpackingLayerOverlay::kModule);
        advance(20);
        return std::dynamic_pointer_cast<UnpackingLayerOverlay>(uiManager->getCurrentOverlay());
    }

    FakePictures pictures;
};

TEST_F(TreasureCardViewsTest, TheTaskBoxShowsAnEarlyUpdateOnceItsPicturesAreThere) {
    struct Case {
        int taskId;
        const char* icon;
    };
    for (const Case c : {Case{1, "col_3a"}, Case{2, "col_3b"}, Case{3, "col_3a"}}) {
        auto box = ProgressBox::create({"ftue", 3, c.taskId});
        EXPECT_NE(box->taskIconUrl().find(c.icon), std::string::npos) << c.taskId;
        box->destroy();
    }
    auto box = ProgressBox::create({"ftue", 1, 1});
    box->updateProgress("Spin 10 times", 50);  // before the pictures
    advance(150);
    ASSERT_TRUE(box->areAssetsLoaded) << box->remoteImageLoadFailed << " " << pictures.requests.size();
    ASSERT_TRUE(box->fill());
    const double w = box->fill()->width();
    EXPECT_DOUBLE_EQ(box->fill()->x(), -w) << "empty until the waiting update runs";
    advance(60 + 500);
    EXPECT_DOUBLE_EQ(box->fill()->x(), -w / 2);
    EXPECT_EQ(box->taskText()->text(), "Spin 10 times");
    box->updateProgress("done", 100);
    advance(520);
    EXPECT_DOUBLE_EQ(box->fill()->x(), 0);
    box->destroy();

    // Updates waiting when the box goes run no more.
    auto gone = ProgressBox::create({"ftue", 1, 1});
    pictures.failing.insert("events/ftue/ingame/bar_bg.png");
    auto failing = ProgressBox::create({"ftue", 2, 1});
    failing->updateProgress("x", 10);
    advance(1000);
    EXPECT_FALSE(failing->areAssetsLoaded);
    EXPECT_TRUE(failing->loader());
    failing->destroy();
    gone->updateProgress("x", 10);
    gone->destroy();
    advance(1000);
    // A slug that forms no content path keeps the loader.
    auto refused = ProgressBox::create({"../secret", 1, 1});
    advance(300);
    EXPECT_TRUE(refused->loader());
    EXPECT_TRUE(refused->remoteImageLoadFailed);
    refused->destroy();
}

TEST_F(TreasureCardViewsTest, TheSlidesStepByTapOrLeftSwipeAndIgnoreTapsDuringAChange) {
    auto info = TreasureCardsInfoOverlay::init();
    EXPECT_EQ(info->currentSlide(), 1);
    EXPECT_EQ(info->activeDots(), 1);
    EXPECT_EQ(info->description(), kit::S_("ftue.treasurecards_info_slide_1"));

    info->touchArea()->deliverTap({});
    EXPECT_EQ(info->currentSlide(), 2);
    EXPECT_EQ(info->activeDots(), 2);
    advance(1000);
    info->touchArea()->deliverTap({});  // the change runs for 1250 ms
    EXPECT_EQ(info->currentSlide(), 2);
    advance(300);

    // A swipe to the right, and one drifting down, change nothing.
    auto swipe = [&](double toX, double toY) {
        info->touchArea()->deliverTouch({.phase = engine::TouchPhase::Began, .x = 200, .y = 100});
        info->touchArea()->deliverTouch({.phase = engine::TouchPhase::Moved, .x = toX, .y = toY});
        info->touchArea()->deliverTouch({.phase = engine::TouchPhase::Ended, .x = toX, .y = toY});
    };
    swipe(300, 100);
    swipe(120, 115);
    EXPECT_EQ(info->currentSlide(), 2);
    swipe(120, 105);
    EXPECT_EQ(info->currentSlide(), 3);
    EXPECT_EQ(info->activeDots(), 3);
    EXPECT_EQ(info->description(), kit::S_("ftue.treasurecards_info_slide_3_chips"));
    advance(7000);  // the slide's timeline and the endless rays
    info->touchArea()->deliverTap({});
    EXPECT_TRUE(info->isDestroyed());
    advance(1000);

    auto closed = TreasureCardsInfoOverlay::init();
    advance(2600);  // the first slide's cards run
    closed->closeButton()->deliverTap({});
    EXPECT_TRUE(closed->isDestroyed());
    advance(5000);
}

TEST_F(TreasureCardViewsTest, CopiesOfOneCardShareASlotAndShowTheirCount) {
    treasureCardManager->dealtCards = {card("gems", 1), card("gems", 1), card("gems", 1)};
    auto layer = unpack();
    ASSERT_TRUE(layer);
    for (int i = 0; i < 400 && !layer->hasEnded(); ++i) advance(50);
    advance(1200);
    ASSERT_EQ(layer->slots().size(), 1u);
    EXPECT_EQ(layer->shownAmounts(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(layer->slots()[0].amount, 3);
    EXPECT_DOUBLE_EQ(layer->firstRow()->x(), -UnpackingLayerOverlay::kSlotStep) << "one slot on the centre line";
    EXPECT_TRUE(layer->hasEnded());
    advance(4000);
    EXPECT_NE(uiManager->getCurrentOverlay(), layer) << "closed 3000 ms after the last card rose";
}

TEST_F(TreasureCardViewsTest, FiveKindsFillTwoRowsAndTheFourthKindMovesThePackDown) {
    treasureCardManager->dealtCards = {card("a", 1), card("b", 1), card("c", 1), card("d", 1), card("d", 1),
                                       card("e", 2)};
    auto layer = unpack();
    ASSERT_TRUE(layer);
    advance(3600);
    const double packY = layer->packGroup()->y();
    for (int i = 0; i < 400 && !layer->hasEnded(); ++i) advance(50);
    ASSERT_TRUE(layer->hasEnded());
    advance(1200);  // the last card in its slot
    ASSERT_EQ(layer->slots().size(), 5u);
    EXPECT_EQ(layer->slots()[4].group->parent(), layer->secondRow().get());
    EXPECT_DOUBLE_EQ(layer->secondRow()->x(), -UnpackingLayerOverlay::kSlotStep);
    EXPECT_DOUBLE_EQ(layer->firstRow()->x(), -2.5 * UnpackingLayerOverlay::kSlotStep);
    EXPECT_LT(layer->firstRow()->y(), -100) << "the first row moves up for the fifth kind";
    EXPECT_GE(layer->packGroup()->y(), packY + 80) << "each card of the fourth kind moved the pack down";
}

TEST_F(TreasureCardViewsTest, TheCloseButtonEndsTheDealingAndNoCardsKeepTheLayerOpen) {
    treasureCardManager->dealtCards = {card("a", 1), card("b", 1)};
    auto layer = unpack();
    ASSERT_TRUE(layer);
    advance(3800);
    EXPECT_TRUE(layer->isDealing());
    layer->closeButton()->deliverTap({});
    advance(600);
    const auto shown = layer->shownAmounts();
    advance(10000);
    EXPECT_EQ(layer->shownAmounts(), shown) << "no step of the sequence after the close";

    treasureCardManager->dealtCards.clear();
    auto empty = unpack();
    ASSERT_TRUE(empty);
    advance(15000);
    EXPECT_EQ(uiManager->getCurrentOverlay(), empty);
    EXPECT_TRUE(empty->slots().empty());
}

}  // namespace
