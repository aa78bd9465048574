// The gold rush help page over remote pictures on the virtual clock: a tap
// anywhere closes it at once, a held press after the continue button's
// entrance fades the page out first.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/gold-rush/helpteaser-overlay.h"
#include "tests/src/events/RemotePicturesTest.h"

namespace {

using nlohmann::json;

// Opens the help overlay through the ui manager with a small teaser record and moves it along with
// the virtual clock, so that the state can be checked at exact milliseconds. SetUp registers the
// overlay and sets the German locale before anything is opened, which the expected picture names
// ending in _de rely on. help() asks the ui manager anew at every call, so a null answer is how
// the tests see that the overlay has closed.
class GoldRushHelpTest : public RemotePicturesTest {
protected:
    void SetUp() override {
        RemotePicturesTest::SetUp();
        registerGoldRushHelpOverlay(uiManager->overlays());
        dataManager->setLocale("de");
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static void open(json teaser) {
        uiManager->showOverlay(GoldRushHelpOverlay::kModule, json{{"teaserData", std::move(teaser)}});
    }
    static std::shared_ptr<GoldRushHelpOverlay> help() {
        return std::dynamic_pointer_cast<GoldRushHelpOverlay>(uiManager->getCurrentOverlay());
    }
    // Sends one phase at the centre of the object's bounds. Began without a later Ended is a press
    // that stays held.
    static void touch(const engine::DisplayObject& object, engine::TouchPhase phase) {
        const auto box = object.contentBounds();
        engine::input::touchAt((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, phase);
    }
};

}  // namespace

TEST_F(GoldRushHelpTest, ThirteenPicturesFromTheThemeFolderAndATapDuringTheIntroClosesAtOnce) {
    open({{"slug", "goldrush"}, {"theme", "goldrush-fall"}});
    advance(200);
    ASSERT_TRUE(help());
    for (const std::string name : {"bg", "btn_close", "btn", "bucket_de", "floor", "logo_gold", "logo_rush",
                                   "plank_middle", "planks_de"}) {
        EXPECT_EQ(requestsOf("events/goldrush-fall/infolayer/" + name + ".png"), 1u) << name;
    }
    EXPECT_EQ(requestsOf("events/goldrush-fall/infolayer/win_spark.png"), 4u);
    ASSERT_TRUE(help()->continueButton());
    EXPECT_TRUE(engine::input::tap(*help()->continueButton())) << "the tap falls through to the background";
    advance(600);
    EXPECT_FALSE(help());
}

TEST_F(GoldRushHelpTest, AHeldPressAfterTheButtonsEntranceFadesThePageOutOnce) {
    open({{"slug", "goldrush"}});
    advance(200);
    auto overlay = help();
    ASSERT_TRUE(overlay && overlay->continueButton());
    advance(1600);
    EXPECT_TRUE(overlay->pressAccepted());
    touch(*overlay->continueButton(), engine::TouchPhase::Began);
    EXPECT_FALSE(overlay->pressAccepted()) << "the first press takes the flag";
    advance(200);
    // From the first press the page is still there at 400 ms and gone at 600. Had this press at
    // 200 restarted the fade, the page would still be fading at the last check.
    touch(*overlay->closeButton(), engine::TouchPhase::Began);  // a second press starts nothing new
    advance(200);
    EXPECT_TRUE(help()) << "still fading";
    advance(200);
    EXPECT_FALSE(help()) << "closed once the page has faded";

    open({{"slug", "goldrush"}});  // again: the flag waits for the entrance
    advance(300);
    ASSERT_TRUE(help());
    EXPECT_FALSE(help()->pressAccepted());
}

TEST_F(GoldRushHelpTest, AMissingPictureClosesIt) {
    // The failure is set before opening, since the pictures are requested as the page opens.
    // Without a theme they come from the goldrush folder.
    failing.insert("events/goldrush/infolayer/planks_de.png");
    open({{"slug", "goldrush"}});
    advance(500);
    EXPECT_FALSE(help());
}
