/*
 * Drives the feedback popup from opening to removal against a content server with prepared
 * replies. A test opens it through the overlay manager, sends a text by tap or by call, and then
 * moves the clock or waits for the reply, which decides whether the popup stays, closes, or closes
 * and leaves a coin stack behind. The button callback and the closing run on the engine clock,
 * while the posted bodies are read back from the server.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/view/feedback/overlay.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "tests/src/remote/ContentServer.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/TreePaths.h"

namespace {

class FeedbackTest : public ShellTest {
protected:
    // The picture is stored under "fb" because open() passes that as the layer name, and the popup
    // builds its picture address from it.
    void SetUp() override {
        ShellTest::SetUp();
        // The popup's background as drawn at build time.
        std::ifstream in(testpaths::servedArtworkDir() / "app_production/popup/feedback/info_bg_en.png",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // A file that can't be read leaves the stream empty, so the setup stops here and not later
        // in a wait for the popup.
        ASSERT_FALSE(bytes.str().empty());
        ContentServer::write("app_production/popup/fb/info_bg_en.png", bytes.str());
    }
    // Returns the popup once it is shown and another 600 ms have passed. The checks are EXPECT
    // because gtest's ASSERT works only in functions that return nothing.
    std::shared_ptr<FeedbackOverlay> open(std::function<void()> buttonCallBack = {}) {
        OverlayParams params(nlohmann::json{{"layerName", "fb"}, {"reward", 5000}});
        // An empty std::function counts as false, so the parameter is left out when a test gives
        // no callback.
        if (buttonCallBack) params.with("buttonCallBack", buttonCallBack);
        EXPECT_EQ(uiManager->showOverlay(FeedbackOverlay::kName, params), OverlayResult::Opened);
        auto popup = std::dynamic_pointer_cast<FeedbackOverlay>(uiManager->overlays().get(FeedbackOverlay::kName));
        EXPECT_TRUE(runUntil([popup] { return popup->isShown(); }));
        engine::runtime().advance(600);
        return popup;
    }
};

TEST_F(FeedbackTest, PictureAddressFollowsLayerNameAndLocale) {
    EXPECT_EQ(FeedbackOverlay::pictureAddress("fb"), "popup/fb/info_bg_en.png");
    // An empty layer name is not caught; it just leaves an empty step in the path.
    EXPECT_EQ(FeedbackOverlay::pictureAddress(""), "popup//info_bg_en.png");
}

TEST_F(FeedbackTest, OneSendAtATimeAndTheChipRewardFliesIn) {
    // The reply is held back 300 ms, so the first send is still open when the second tap comes.
    server().setReply("feedback", {{"@replies", {{{"delayMs", 300}, {"body", {{"status", 200},
                                                 {"feedback", {{"result", {{"chips", 5000}}}}}}}}}}});
    int callbacks = 0;
    auto popup = open([&callbacks] { ++callbacks; });
    EXPECT_EQ(offerManager->hardBlocks.at("feedback"), 240);
    // The thousands sign may be a comma or a point, and either is accepted.
    EXPECT_TRUE(shows(popup->window(), "Your reward: 5,000 chips") || shows(popup->window(), "Your reward: 5.000 chips"));
    ASSERT_TRUE(popup->sendButton() && popup->sendButton()->isVisible());
    engine::platform::typeInto(popup->textBox(), "Great slots");

    // The clock stands still between the two taps, so the block on the button has to be set by the
    // first tap itself.
    engine::input::tap(*popup->sendButton());
    engine::input::tap(*popup->sendButton());
    EXPECT_TRUE(popup->isSending());
    // 244 ms and then 2 more enclose the callback's moment at 245 ms from both sides.
    engine::runtime().advance(244);
    EXPECT_EQ(callbacks, 0);
    engine::runtime().advance(2);
    EXPECT_EQ(callbacks, 1) << "245 ms after the tap that sent";
    // The reward object does not exist before the reply has been handled, so its checks have to
    // wait for it.
    ASSERT_TRUE(runUntil([&popup] { return popup->reward() != nullptr; }));
    auto sent = bodies("feedback");
    ASSERT_EQ(sent.size(), 1u) << "the second tap found the button blocked";
    EXPECT_EQ(sent[0]["feedback"], "Great slots");
    EXPECT_EQ(sent[0]["origin"], "feedback");
    EXPECT_EQ(popup->reward()->bonusChips(), 5000);
    EXPECT_TRUE(popup->isClosing());
    // The block that opening the popup had set is taken away by the time the reward is there,
    // while the popup is still closing.
    EXPECT_EQ(offerManager->hardBlocks.count("feedback"), 0u);
    EXPECT_TRUE(screenshot("feedback-reward"));
    engine::runtime().advance(300);
    EXPECT_FALSE(uiManager->isOverlayOnTop()) << "closed after its 250 ms";
    EXPECT_FALSE(popup->window());

    // The reward stands on the screen, and once its chips are collected it leaves, taking its darkener along.
    auto reward = popup->reward();
    ASSERT_TRUE(reward->getView() && reward->getView()->parent()) << "the coin stack is on the stage";
    engine::runtime().advance(4000);
    ASSERT_TRUE(reward->collectButton() && reward->collectButton()->isVisible());
    engine::input::tap(*reward->collectButton());
    engine::runtime().advance(4000);
    EXPECT_FALSE(reward->getView()) << "the collected stack is removed";
}

TEST_F(FeedbackTest, AFailedSendKeepsThePopupOpenAndAReplyWithoutChipsOnlyCloses) {
    // The replies are used up in order: the first send gets an empty HTTP 500, the second a good
    // status with no chips in it.
    server().setReply("feedback", {{"@replies", {{{"http", 500}, {"empty", true}}, {{"body", {{"status", 200}}}}}}});
    auto popup = open();
    EXPECT_TRUE(screenshot("feedback"));
    // The background panel (a purple plate in a gold frame) and the close button.
    const auto plate = shownAt("common-v2/buttons/btn_close", 0.5, 0.15);
    EXPECT_TRUE(redLed(plate)) << "the close button's pink disc: " << rgbText(plate);
    popup->send();
    // After the failure the sending state has to fall back, or the second send below would be
    // refused.
    ASSERT_TRUE(runUntil([&popup] { return !popup->isSending(); }));
    EXPECT_TRUE(uiManager->isOverlayOnTop());
    EXPECT_FALSE(popup->isClosing());

    popup->send();
    ASSERT_TRUE(runUntil([&popup] { return popup->isClosing(); }));
    EXPECT_EQ(popup->reward(), nullptr);
    EXPECT_EQ(bodies("feedback").size(), 2u);
    EXPECT_EQ(bodies("feedback")[1]["feedback"], "") << "an empty text is sent too";
}

TEST_F(FeedbackTest, ClosingTwiceRunsTheCloseOnce) {
    auto popup = open();
    popup->close();
    // The second call comes while the first close is still running, as the clock has not moved.
    popup->close();
    engine::runtime().advance(300);
    EXPECT_FALSE(uiManager->isOverlayOnTop());
    // A late reply after the close finds nothing to close.
    popup->send();
    EXPECT_FALSE(popup->isSending());
}

}  // namespace
