/*
 * Checks when the rating box is due, what each way out of it writes, and which store it opens. The
 * schedule lives in three local values: the start counter, the start at which to ask next, and the
 * version last answered in. The due check reads them and may rewrite the last two, and leaving the
 * box writes them, with -1 as the next start meaning answered. The tests set these values first,
 * act on the box directly or by taps, then read them back. The last test covers the separate
 * message popup.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uiManager.h"
#include "src/view/premium/premium_message.h"
#include "src/view/ratebox/overlay.h"
#include "tests/src/shell/ShellTest.h"

namespace {

using nlohmann::json;

class RateBoxTest : public ShellTest {
protected:
    // The result must be Opened and not queued, so the loops below rely on each box being gone
    // before the next one is asked for.
    std::shared_ptr<RateBox> open() {
        EXPECT_EQ(uiManager->showOverlayOrQueue(RateBox::kName), OverlayResult::Opened);
        return std::dynamic_pointer_cast<RateBox>(uiManager->overlays().get(RateBox::kName));
    }
    static void store(const char* key, const json& value) { dataManager->setLocalConfigValue(key, value); }
    static json stored(const char* key) { return dataManager->getLocalConfigValue(key); }
};

TEST_F(RateBoxTest, ScheduleTable) {
    const std::string version = dataManager->getVersion();
    // The first values are what the check finds, the After values what it has to leave behind;
    // null stands for not set.
    struct Case {
        const char* what;
        json starts, next, lastVersion;
        bool reset;
        bool due;
        json nextAfter, lastVersionAfter;
    };
    // With nothing stored the box is due from the fourth start on. With the reset on and another
    // version stored, or none, the next start becomes the counter plus 4: 20 gives 24 and 7 gives
    // 11, and the current version is noted. Without a reset the check leaves the schedule alone,
    // as 14 stays 14.
    const std::vector<Case> cases = {
        {"fresh install, third start", 3, nullptr, nullptr, false, false, nullptr, nullptr},
        {"fresh install, fourth start", 4, nullptr, nullptr, false, true, nullptr, nullptr},
        {"fresh install, later start", 9, nullptr, nullptr, false, true, nullptr, nullptr},
        {"dismissed, not yet again", 13, 14, nullptr, false, false, 14, nullptr},
        {"dismissed, due again", 14, 14, nullptr, false, true, 14, nullptr},
        {"answered", 100, -1, version, false, false, -1, version},
        {"answered, reset on but same version", 100, -1, version, true, false, -1, version},
        {"answered in an older version, reset on", 20, -1, "4.6.00", true, false, 24, version},
        {"answered in an older version, four starts later", 20, -1, "4.6.00", true, true, 24, version},
        {"dismissed, never answered, reset on", 7, 17, nullptr, true, false, 11, version},
    };
    // The three values outlive a row, so each row clears them before setting its own.
    for (const auto& c : cases) {
        for (const char* key : {"appStartCounter", "nextAppStartCountForReview", "lastReviewVersion"})
            store(key, nullptr);
        dataManager->setConfig({{"config", c.reset ? json{{"languages", {"en"}}, {"reset_feedback_with_new_version", 1}}
                                                   : json{{"languages", {"en"}}}}});
        store("appStartCounter", c.starts);
        store("nextAppStartCountForReview", c.next);
        store("lastReviewVersion", c.lastVersion);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        if (c.what == std::string("answered in an older version, four starts later")) {
            (void)RateBox::isDue();  // the first check in the new version resets the count
            // The first check at 20 moved the next start to 24 and noted this version, so the
            // second check does not reset again and finds 24 reached.
            store("appStartCounter", 24);
        }
        // The check has to run before the stored values are read, since it is what changes them.
        EXPECT_EQ(RateBox::isDue(), c.due) << c.what;
        EXPECT_EQ(stored("nextAppStartCountForReview"), c.nextAfter) << c.what;
        EXPECT_EQ(stored("lastReviewVersion"), c.lastVersionAfter) << c.what;
    }
}

TEST_F(RateBoxTest, EachWayOutMovesTheScheduleAsItShould) {
    const std::string version = dataManager->getVersion();
    struct Case {
        const char* what;
        std::function<void(RateBox&)> run;
        json next;
    };
    // Each run begins at start 5. Leaving without an answer asks again ten starts later, at 15,
    // and this includes closing the rating page after a happy face. Going on to the feedback page
    // counts as an answer even when it is closed unsent.
    const std::vector<Case> cases = {
        {"smilies closed", [](RateBox& b) { b.closeSmilies(); }, 15},
        {"unhappy, feedback closed", [](RateBox& b) { b.chooseSmiley(1); b.closeFeedback(); }, -1},
        {"neutral, empty feedback sent", [](RateBox& b) { b.chooseSmiley(2); b.sendFeedbackAndClose(); }, -1},
        {"happy, rated", [](RateBox& b) { b.chooseSmiley(3); b.rate(); }, -1},
        {"happy, rating closed", [](RateBox& b) { b.chooseSmiley(3); b.closeRating(); }, 15},
    };
    for (const auto& c : cases) {
        store("nextAppStartCountForReview", nullptr);
        store("lastReviewVersion", nullptr);
        store("appStartCounter", 5);
        auto box = open();
        EXPECT_EQ(uiManager->getDisplayGroupCount(), 1) << c.what;
        c.run(*box);
        EXPECT_EQ(stored("nextAppStartCountForReview"), c.next) << c.what;
        // The version is noted only together with -1; a postponed box leaves it unset.
        EXPECT_EQ(stored("lastReviewVersion"), c.next == json(-1) ? json(version) : json()) << c.what;
        EXPECT_FALSE(uiManager->isOverlayOnTop()) << c.what;
        // A box that did not give back its layer would make the count at the next opening 2.
        EXPECT_EQ(uiManager->getDisplayGroupCount(), 0) << c.what;
    }
    EXPECT_TRUE(bodies("feedback").empty()) << "an empty text sends nothing";
}

TEST_F(RateBoxTest, WrittenFeedbackGoesToTheServerWithItsOrigin) {
    auto box = open();
    engine::runtime().advance(1200);  // the entrance: the last face grows from 600 to 1100 ms
    EXPECT_TRUE(screenshot("ratebox-smilies"));
    // After the entrance the three faces stand in their colours.
    EXPECT_TRUE(redLed(shownAt("feedback/smiley_01", 0.5, 0.15)));
    EXPECT_TRUE(greenLed(shownAt("feedback/smiley_03", 0.5, 0.15)));
    const auto neutral = shownAt("feedback/smiley_02", 0.5, 0.15);
    EXPECT_TRUE(neutral.r > 0.8 && neutral.g > 0.7 && neutral.b < 0.5) << "yellow";
    tap("ratebox.smiley.1");
    // The first face leads to the text page, where the text box used below stands.
    ASSERT_EQ(box->screen(), RateBox::Screen::Feedback);
    EXPECT_TRUE(screenshot("ratebox-feedback"));
    engine::platform::typeInto(box->textBox(), "More slots please");
    tap("ratebox.send");
    ASSERT_TRUE(runUntil([] { return !bodies("feedback").empty(); }));
    EXPECT_EQ(bodies("feedback")[0]["feedback"], "More slots please");
    // The same server call serves the feedback popup, and the origin tells the two apart.
    EXPECT_EQ(bodies("feedback")[0]["origin"], "ratebox");
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(RateBoxTest, TheKeyboardLiftsTheFeedbackScreenUntilTheBoxCloses) {
    auto box = open();
    box->chooseSmiley(2);
    // The stage's root is moved, so everything on screen shifts and not the box alone.
    auto& root = *engine::stage().root();
    engine::platform::textInput().setKeyboardHeight(400);
    // The keyboard's height does not enter the sum. With a centre at 400 and a text box 100 high
    // the root goes to -342; a box centred there would have its top edge 8 below the screen's top.
    EXPECT_NEAR(root.y(), -layoutManager->getCenterY() + 8 + box->textBox()->height() / 2, 1e-9);
    engine::platform::textInput().setKeyboardHeight(0);
    EXPECT_EQ(root.y(), 0);
    engine::platform::textInput().setKeyboardHeight(400);
    // The box closes with the keyboard still up, so closing itself has to bring the root back to
    // 0.
    box->closeFeedback();
    EXPECT_EQ(root.y(), 0);
    // Going down and up again makes a fresh change of height, which a listener left behind would
    // answer by moving the root.
    engine::platform::textInput().setKeyboardHeight(0);
    engine::platform::textInput().setKeyboardHeight(400);
    EXPECT_EQ(root.y(), 0) << "the listener went with the box";
}

TEST_F(RateBoxTest, TheRateButtonOpensTheStoreOfThePlatform) {
    plugin->onCall("getBundleId", [](const json&) { return json("com.glimmora.casino"); });
    auto& device = engine::runtime().device();
    struct Case {
        const char* platform;
        const char* store;
        const char* version;
        std::string expected;
    };
    // On Android the target store picks the address, and one without an address opens nothing. On
    // iOS 10.3 asks for the system's review prompt, while 9.3 opens a page built with the store id
    // from the config.
    const std::vector<Case> cases = {
        {"android", "google", "12", "https://play.google.com/store/apps/details?id=com.glimmora.casino"},
        {"android", "amazon", "12", "amzn://apps/android?p=com.glimmora.casino"},
        {"android", "huawei", "12", ""},
        {"ios", "apple", "10.3", "reviewPrompt"},
        {"ios", "apple", "9.3",
         "https://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=123456&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8"},
    };
    dataManager->setConfig({{"config", {{"languages", {"en"}}, {"apple_store_id", 123456}}}});
    engine::platform::urls().setCanOpen("amzn", true);
    for (const auto& c : cases) {
        device.platform = c.platform;
        device.targetStore = c.store;
        device.platformVersion = c.version;
        // Both lists keep growing from row to row, so only an entry beyond these counts belongs to
        // this row; with none, got stays empty.
        const auto before = engine::platform::urls().opened().size();
        const auto prompts = engine::platform::urls().storeRequests().size();
        auto box = open();
        box->chooseSmiley(3);
        if (std::string(c.platform) == "ios" && std::string(c.version) == "10.3") {
            EXPECT_TRUE(screenshot("ratebox-rating"));
        }
        box->rate();
        std::string got;
        if (engine::platform::urls().opened().size() > before) got = engine::platform::urls().opened().back().url;
        if (engine::platform::urls().storeRequests().size() > prompts) got = engine::platform::urls().storeRequests().back();
        EXPECT_EQ(got, c.expected) << c.platform << " " << c.store << " " << c.version;
        // Rating counts as an answer even in the row where no store could be opened.
        EXPECT_EQ(stored("nextAppStartCountForReview"), -1);
        EXPECT_FALSE(uiManager->isOverlayOnTop());
    }
}

TEST_F(RateBoxTest, MessagePopupReplacesItselfAndCallsBackAfterItsButton) {
    int called = 0;
    premiumMessage->show("Old", "Replaced", "Next");
    // The first view is held here because show replaces the one the popup gives out.
    auto first = premiumMessage->view();
    premiumMessage->show("Premium", "Your premium games are ready.", "Next", [&called] { ++called; });
    EXPECT_TRUE(first->isRemoved());
    // Each show reports its screen, the replacing one too.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "screen:Premium Message"), 2);
    EXPECT_TRUE(shows(premiumMessage->view(), "Your premium games are ready."));
    EXPECT_TRUE(find("premium_message.close"));
    EXPECT_EQ(uiManager->getDisplayGroupCount(), 0) << "not counted as a layer";
    EXPECT_TRUE(screenshot("premium-message"));
    tap("premium_message.button");
    EXPECT_FALSE(premiumMessage->isShown());
    EXPECT_EQ(called, 1);

    // The last argument leaves out the close button, and with an empty callback the button must
    // still close the message.
    premiumMessage->show("Premium", "No way out but the button.", "OK", {}, true);
    EXPECT_FALSE(find("premium_message.close"));
    tap("premium_message.button");
    EXPECT_FALSE(premiumMessage->isShown());
}

}  // namespace
