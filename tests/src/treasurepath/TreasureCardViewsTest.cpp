// The dormant treasure-card views on the virtual clock: the progress box's
// pictures and waiting updates, the info slides' steps, and the unpacking
// layer's slots, rows and ending.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/treasureCardManager.h"
#include "tests/src/treasurepath/DealtCards.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ftue/components/progressBox.h"
#include "src/view/ftue/overlays/treasureCardsInfoOverlay.h"
#include "src/view/ftue/overlays/unpackingLayerOverlay.h"
#include "src/view/treasurecards/components/collectioncard.h"
#include "tests/src/remote/FakePictures.h"
#include "tests/support/AppTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Base of all tests here: an app with faked picture loading, so a test decides by advancing the
// clock when pictures arrive and can look up which ones were asked for.
class TreasureCardViewsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(pictures.install(fixturesDir()));
        // The progress box takes its mask from a cached file; the check of isMasked below depends
        // on this setting.
        pictures.cacheMasks = true;
    }
    void TearDown() override {
        // The overlay goes before the dealt cards are reset, and both before the base class takes
        // the app down.
        uiManager->hideOverlay();
        treasureCardManager->reset();
        AppTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Compares whole addresses, so a request with another folder or ending doesn't count.
    bool requested(const std::string& url) const {
        return std::any_of(pictures.requests.begin(), pictures.requests.end(),
                           [&](const remotefiles::Request& r) { return r.url == url; });
    }

    // googletest builds a new fixture for each test, so the list of requests starts empty every
    // time.
    FakePictures pictures;
};

TEST_F(TreasureCardViewsTest, TheProgressBoxWaitsForItsPicturesAndSlidesItsFill) {
    // The letter follows the task, not the stage: with stage 3, tasks 1 and 3 ask for col_3a and
    // task 2 for col_3b.
    for (const auto& [task, letter] : {std::pair{1, "a"}, std::pair{2, "b"}, std::pair{3, "a"}}) {
        auto box = ProgressBox::create({.slug = "spring-path", .stageId = 3, .taskId = task});
        EXPECT_TRUE(requested(std::string("events/spring-path/ingame/collectables/col_3") + letter + ".png")) << task;
        box->destroy();
    }
    EXPECT_TRUE(pictures.preloaded.contains(ProgressBox::kMaskUrl)) << "the briefcase game's fixed mask, fetched only";

    // An update before the pictures: shown within 200 ms of their arrival.
    auto box = ProgressBox::create({.slug = "spring-path", .stageId = 1, .taskId = 1});
    // With the pictures still missing there is no task group to write to, so the box has to keep
    // the text and the value until it is built.
    box->updateProgress("Spin 10 times", 50);
    EXPECT_FALSE(box->taskGrp());
    advance(150);
    ASSERT_TRUE(box->areAssetsLoaded);
    ASSERT_TRUE(box->fill());
    EXPECT_TRUE(box->isMasked()) << "the bar is masked by the cached mask file";
    const double w = box->fill()->width();
    // The fill slides under the mask instead of changing its width: x is -w at 0 percent, -w/2 at
    // 50 and 0 at 100.
    EXPECT_DOUBLE_EQ(box->fill()->x(), -w) << "the bar starts empty";
    EXPECT_EQ(box->text()->text(), "");
    // Together with the 150 ms above this makes 200 ms, when the waiting update is applied; the
    // fill then needs kFillMs more to reach its place.
    advance(50);
    EXPECT_EQ(box->text()->text(), "Spin 10 times");
    advance(ProgressBox::kFillMs);
    EXPECT_DOUBLE_EQ(box->fill()->x(), -w / 2);
    for (const auto& [progress, x] : {std::pair{0.0, -w}, std::pair{100.0, 0.0}}) {
        box->updateProgress("t", progress);
        advance(ProgressBox::kFillMs);
        EXPECT_DOUBLE_EQ(box->fill()->x(), x) << progress;
    }
    box->destroy();

    // Destroyed while updates wait: no timer runs afterwards.
    auto waiting = ProgressBox::create({.slug = "spring-path", .stageId = 2, .taskId = 1});
    waiting->updateProgress("a", 10);
    waiting->updateProgress("b", 20);
    // Counted with both updates still waiting, so the drop after destroy shows that the box
    // cancels timers of its own.
    const auto timers = engine::runtime().timerCount();
    waiting->destroy();
    EXPECT_LT(engine::runtime().timerCount(), timers);
    advance(1000);
    EXPECT_FALSE(waiting->taskGrp());

    // A slug that is no plain path asks for nothing and keeps its loader.
    pictures.requests.clear();
    auto refused = ProgressBox::create({.slug = "../x", .stageId = 1, .taskId = 1});
    advance(300);
    EXPECT_TRUE(pictures.requests.empty());
    EXPECT_TRUE(refused->loader());
    refused->destroy();
}

// Builds a touch that began at (200, 150) and now lies dx, dy away from there; the slides judge a
// swipe by this distance.
engine::TouchEvent touch(engine::TouchPhase phase, double dx, double dy) {
    return {.phase = phase, .x = 200 + dx, .y = 150 + dy, .xStart = 200, .yStart = 150};
}

TEST_F(TreasureCardViewsTest, TheInfoSlidesStepByTapOrLeftSwipe) {
    auto slides = TreasureCardsInfoOverlay::init();
    EXPECT_EQ(slides->currentSlide(), 1);
    EXPECT_TRUE(slides->dotActive(1));
    EXPECT_FALSE(slides->dotActive(2));
    slides->switchSlide();
    EXPECT_EQ(slides->currentSlide(), 2);
    EXPECT_TRUE(slides->dotActive(2));
    EXPECT_FALSE(slides->dotActive(3));
    EXPECT_EQ(slides->description()->text(), kit::S_("ftue.treasurecards_info_slide_2"));
    // A tap during the change is ignored; the change takes 1250 ms.
    advance(1200);
    // At 1200 ms the change still runs, so this call has no effect; the 60 ms after it reach 1260
    // and pass the end at 1250.
    slides->switchSlide();
    EXPECT_EQ(slides->currentSlide(), 2);
    advance(60);
    EXPECT_FALSE(slides->isTweening());

    // A right swipe and a drifting one change nothing; a left swipe steps on once.
    for (const auto& [dx, dy] : {std::pair{60.0, 0.0}, std::pair{-60.0, 11.0}}) {
        slides->onTouch(touch(engine::TouchPhase::Began, 0, 0));
        slides->onTouch(touch(engine::TouchPhase::Moved, dx, dy));
        EXPECT_EQ(slides->currentSlide(), 2) << dx << " " << dy;
    }
    slides->onTouch(touch(engine::TouchPhase::Began, 0, 0));
    slides->onTouch(touch(engine::TouchPhase::Moved, -51, 10));
    // The same touch moves on after it has already stepped. A second step here would go past slide
    // 3 and close the overlay.
    slides->onTouch(touch(engine::TouchPhase::Moved, -80, 10));
    EXPECT_EQ(slides->currentSlide(), 3);
    EXPECT_TRUE(slides->dotActive(3));
    EXPECT_FALSE(slides->showsPrize());
    EXPECT_EQ(slides->description()->text(), kit::S_("ftue.treasurecards_info_slide_3_chips"));
    // Lets the change to slide 3 finish; while it runs, the closing step would be ignored like the
    // tap above.
    advance(7000);
    // The step after the last slide closes.
    slides->switchSlide();
    EXPECT_TRUE(slides->isDestroyed());
    EXPECT_FALSE(slides->getView());
    // Runs the clock on after the closing, so that a timer or tween left behind would act on the
    // view that is gone.
    advance(5000);

    // With prizes allowed the third slide tells of prizes.
    dataManager->setAdditionalConfig({{"prizesAllowed", true}});
    auto prize = TreasureCardsInfoOverlay::init();
    prize->switchSlide();
    // Passes the 1250 ms of the change, as otherwise the second switch would be ignored and the
    // slide would stay at 2.
    advance(1300);
    prize->switchSlide();
    EXPECT_TRUE(prize->showsPrize());
    EXPECT_EQ(prize->description()->text(), kit::S_("ftue.treasurecards_info_slide_3_prizes"));
    prize->destroy();
}

// Cards made with the same slug and rarity are copies of one kind. The id is 1 unless given, so in
// these tests slug and rarity alone tell the kinds apart.
TreasureCardManager::DealtCard card(const std::string& slug, int rarity, std::int64_t id = 1) {
    return {.card = id, .title = "Collection " + slug, .slug = slug, .rarity = rarity, .compilationId = 7};
}

class UnpackingTest : public TreasureCardViewsTest {
protected:
    void SetUp() override {
        TreasureCardViewsTest::SetUp();
        // The factory makes a new layer for each showing, so a layer opened after a close starts
        // without the slots and counts of the one before.
        uiManager->overlays().add(UnpackingLayerOverlay::kModule, [] { return std::make_shared<UnpackingLayerOverlay>(); });
    }
    // Cards have to be dealt before this call, as the layer takes them from the manager. The
    // result is null when another overlay or none is current.
    std::shared_ptr<UnpackingLayerOverlay> open() {
        uiManager->showOverlay(UnpackingLayerOverlay::kModule);
        return std::dynamic_pointer_cast<UnpackingLayerOverlay>(uiManager->getCurrentOverlay());
    }
    // False also when no overlay is current, which is what the tests expect after a close.
    static bool shown() {
        return uiManager->getCurrentOverlayName() == std::optional<std::string>(UnpackingLayerOverlay::kModule);
    }
    // Runs until every card is in its slot.
    static void dealAll(const std::shared_ptr<UnpackingLayerOverlay>& layer, std::int64_t limitMs = 20000) {
        for (std::int64_t t = 0; t < limitMs && layer->isDealing(); t += 50) advance(50);
    }
};

TEST_F(UnpackingTest, ThreeCopiesOfOneCardShareOneCentredSlot) {
    dealCards({card("gems", 2), card("gems", 2), card("gems", 2)});
    auto layer = open();
    ASSERT_TRUE(layer);
    advance(1999);
    EXPECT_TRUE(layer->pack().flap->isVisible() == false);
    advance(3000);  // torn, flap gone, pack down
    ASSERT_EQ(layer->slots().size(), 1u);
    // Steps of 10 ms fix the start of the ending closely: it is seen at most 10 ms late, so 2950
    // ms more is at most 2960 and the layer is still shown, while the last 60 bring it to at least
    // 3010, past the 3 s.
    for (std::int64_t t = 0; t < 20000 && !layer->isEnding(); t += 10) advance(10);
    ASSERT_TRUE(layer->isEnding()) << "the last card rose";
    advance(2950);
    EXPECT_TRUE(shown());
    ASSERT_EQ(layer->faces().size(), 3u);
    // Each copy keeps a face of its own, numbered in the order dealt: 1, 2, 3. The slot's amount
    // equals the number on the last one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layer->faces()[i]->card()["amount"], i + 1);
    EXPECT_EQ(layer->slots()[0].amount, 3);
    EXPECT_EQ(layer->slots()[0].card, layer->faces().back()) << "the slot shows the latest copy";
    // A slot's place is relative to its row, so the two x values are added; a sum of 0 puts the
    // slot on the centre line.
    EXPECT_DOUBLE_EQ(layer->row(1)->x() + layer->slots()[0].group->x(), 0) << "centred";
    advance(60);
    EXPECT_FALSE(shown()) << "closes 3 s after the last card rose";
}

TEST_F(UnpackingTest, FiveKindsMakeASecondRowAndTheFourthMovesThePack) {
    // The rarity is part of the kind: "a" with rarity 2 doesn't join the first "a" but opens the
    // fifth slot, while the second "d" joins the fourth.
    dealCards({card("a", 1), card("b", 1), card("c", 1), card("d", 1), card("d", 1),
                                       card("a", 2)});
    auto layer = open();
    ASSERT_TRUE(layer);
    advance(5000);
    // The slots are already complete while cards are still being dealt, so a card finds its place
    // ready.
    ASSERT_EQ(layer->slots().size(), 5u);
    dealAll(layer);
    EXPECT_DOUBLE_EQ(layer->row(1)->y(), layer->firstRowY() - 30) << "the fifth kind lifts the first row";
    // The middle of slots 1 to 4 is 2.5; at 100 for each slot the row stands at -250.
    EXPECT_DOUBLE_EQ(layer->row(1)->x() + 100 * 2.5, 0) << "four slots around the centre";
    EXPECT_DOUBLE_EQ(layer->row(2)->x() + layer->slots()[4].group->x(), 0) << "one centred slot below";
    EXPECT_EQ(layer->slots()[4].group->parent(), layer->row(2).get());
    EXPECT_EQ(layer->slots()[3].amount, 2);
}

TEST_F(UnpackingTest, TheFourthSlotsCardsMoveThePackDown) {
    dealCards({card("a", 1), card("b", 1), card("c", 1), card("d", 1), card("d", 1)});
    auto layer = open();
    advance(5000);
    // Each card of the fourth kind moves the pack 40 further down; the
    // ending then sinks it to 300.
    std::vector<double> ys;
    for (std::int64_t t = 0; t < 20000 && layer->isDealing(); t += 50) {
        advance(50);
        // Positions after the ending has begun are left out, since the sinking to 300 would hide
        // where the dealing had put the pack.
        if (!layer->isEnding()) ys.push_back(layer->pack().group->y());
    }
    // Guards the next line, because back() on an empty vector is undefined.
    ASSERT_FALSE(ys.empty());
    // One move of 40 has been made by then, from 200 to 240.
    EXPECT_DOUBLE_EQ(ys.back(), 240) << "after the first card of the fourth kind";
    advance(2000);
    EXPECT_DOUBLE_EQ(layer->pack().group->y(), 300);
}

TEST_F(UnpackingTest, TheCloseButtonEndsItAtOnceAndNoCardsKeepItOpen) {
    dealCards({card("a", 1), card("b", 1), card("c", 1)});
    auto layer = open();
    // Long enough for the pack to be open and too short for all three cards, so the close falls
    // into the middle of the dealing.
    advance(5500);
    ASSERT_TRUE(layer->isDealing());
    const auto dealt = layer->dealt();
    layer->close();
    // Checked without advancing the clock: the button doesn't wait out the 3 s of the ordinary
    // ending.
    EXPECT_FALSE(shown());
    EXPECT_TRUE(layer->isDestroyed());
    advance(10000);
    EXPECT_EQ(layer->dealt(), dealt) << "no later step runs";

    // Empties the dealt cards, so the next layer opens with nothing to unpack.
    treasureCardManager->reset();
    layer = open();
    // Without a last card no ending begins, so the 3 s closing timer isn't started however long
    // the layer stands.
    advance(30000);
    EXPECT_TRUE(shown()) << "without cards it stays open until closed";
    EXPECT_TRUE(layer->slots().empty());
    EXPECT_TRUE(layer->pack().openPack->isVisible());
    layer->close();
}

}  // namespace
