/*
 * Drives the account-deletion overlay through uiManager against scripted server replies and checks
 * its texts, its way out and the requests it sends. A test opens the overlay with a display type,
 * in most cases taps its action button, and runs the clock until the type changes or the overlay
 * goes. The purge date in dataManager's user record is the shared state: replies and the heartbeat
 * set or clear it, and the countdown text follows it. Replies have to be scripted before the tap
 * that sends the request.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/accountScreens.h"
#include "src/view/deleteUser/overlay.h"
#include "tests/src/screens/ScreensTest.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

using nlohmann::json;
constexpr auto& T = DeleteUserOverlay::DISPLAY_TYPES;

class DeleteUserTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        registerAccountScreens(uiManager->overlays());
        // Four texts with a {time} placeholder, so an expected text differs as soon as the time in
        // it does. The expectations go through kit::S_ as well, which lets slugs not listed here,
        // such as request_failed, be compared in the same way.
        localizationManager->setMapping({{"delete_account",
                                          {{"delete_confirm", "Deleted in {time}."},
                                           {"delete_time", "Deleted in {time}."},
                                           {"really_delete", "Deleted {time} after asking."},
                                           {"delete_reset", "Deleted in:{time}"}}}});
    }
    // Reports a failed opening with EXPECT, because a fatal ASSERT needs a function returning
    // void; the test then goes on. The result is null if the current overlay is of another class.
    std::shared_ptr<DeleteUserOverlay> open(const json& params) {
        EXPECT_EQ(uiManager->showOverlay(DeleteUserOverlay::kName, params), OverlayResult::Opened);
        return std::dynamic_pointer_cast<DeleteUserOverlay>(uiManager->getCurrentOverlay());
    }
    static std::string top(const DeleteUserOverlay& o) { return o.topText() ? o.topText()->text() : "<none>"; }
    // The purge date is an absolute server time in seconds, fixed when this is called:
    // purgeIn(3600) stays the same moment however far the clock moves before a scripted reply
    // delivers it.
    static json purgeIn(std::int64_t seconds) {
        return {{"id", "p1"}, {"purgeDate", dataManager->getServerTime() + seconds}};
    }
};

TEST_F(DeleteUserTest, TheQuestionShowsTheConfiguredPeriod) {
    // An empty config falls back to 604800 s, which is 7 days; userDeleteTime replaces that with
    // its own number of seconds.
    for (const auto& [config, seconds] : std::vector<std::pair<json, std::int64_t>>{
             {json::object(), 604800}, {{{"userDeleteTime", 3600}}, 3600}}) {
        dataManager->setConfig({{"config", config}});
        auto overlay = open(json::object());
        EXPECT_EQ(overlay->displayType(), T.DELETE_QUESTION);
        EXPECT_EQ(top(*overlay),
                  kit::S_("delete_account.really_delete", {{"time", kit::Utils::timeToClockAndDay(seconds, true)}}));
        uiManager->hideOverlay();
    }
}

TEST_F(DeleteUserTest, ADoubleTapDeletesOnceAndAReplyWithoutUserWaitsForTheHeartbeat) {
    // The 100 ms delay keeps the first request open while the second tap arrives, and the body has
    // a status but no user, so no purge date is known when the confirmation appears.
    reply("user/deleteAccount", {{"@replies", {{{"body", {{"status", 200}}}, {"delayMs", 100}}}}});
    reply("heartbeat", {{"status", 200}, {"user", purgeIn(86400)}});
    auto overlay = open({{"displayType", T.DELETE_QUESTION}});
    tap(overlay->actionButton());
    tap(overlay->actionButton());
    EXPECT_FALSE(overlay->closeButton().view->isVisible());
    ASSERT_TRUE(runUntil([&] { return overlay->displayType() == T.DELETE_CONFIRMED; }));
    // Without a purge date the confirmation is shown with an empty time until the heartbeat brings
    // the user record.
    EXPECT_EQ(top(*overlay), kit::S_("delete_account.delete_confirm", {{"time", ""}}));
    ASSERT_TRUE(runUntil([] { return dataManager->hasAccountDeleteTime(); }));
    EXPECT_EQ(requests("user/deleteAccount"), 1u);
    EXPECT_GE(requests("heartbeat"), 1u);

    // The countdown is refreshed every 999 ms.
    advance(DeleteUserOverlay::kRefreshMs);
    const std::string first = top(*overlay);
    EXPECT_EQ(first, kit::S_("delete_account.delete_confirm", {{"time", DeleteUserOverlay::remainingTimeText()}}));
    EXPECT_NE(DeleteUserOverlay::remainingTimeText(), "");
    // Two refreshes make 1998 ms. That is more than a full second, so a countdown in seconds has
    // to show another value, whatever fraction of a second it started at.
    advance(2 * DeleteUserOverlay::kRefreshMs);
    EXPECT_NE(top(*overlay), first);
    EXPECT_FALSE(overlay->closeButton().view->isVisible());
    // No closing by a background tap here.
    tapCorner();
    EXPECT_EQ(uiManager->getCurrentOverlay(), overlay);
}

TEST_F(DeleteUserTest, AReplyWithTheUserRecordShowsItsCountdownAtOnce) {
    // Here the reply itself carries the purge date, so the confirmation has a time from its first
    // text on and need not wait for a heartbeat.
    reply("user/deleteAccount", {{"status", 200}, {"user", purgeIn(86400)}});
    auto overlay = open(json::object());
    tap(overlay->actionButton());
    ASSERT_TRUE(runUntil([&] { return overlay->displayType() == T.DELETE_CONFIRMED; }));
    EXPECT_TRUE(dataManager->hasAccountDeleteTime());
    EXPECT_NE(top(*overlay), kit::S_("delete_account.delete_confirm", {{"time", ""}}));
}

TEST_F(DeleteUserTest, ACancelClosesAndClearsThePendingDeletion) {
    dataManager->setUser(purgeIn(3600));
    // The user in this reply has no purgeDate. Taking it over has to remove the date set above,
    // which hasAccountDeleteTime() shows at the end.
    reply("user/cancelDeleteAccount", {{"status", 200}, {"user", {{"id", "p1"}}}});
    auto overlay = open({{"displayType", T.DELETE_STATE_INFO}});
    EXPECT_EQ(top(*overlay), kit::S_("delete_account.delete_time", {{"time", DeleteUserOverlay::remainingTimeText()}}));
    tap(overlay->actionButton());
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlay() == nullptr; }));
    EXPECT_FALSE(dataManager->hasAccountDeleteTime());
    EXPECT_EQ(requests("user/cancelDeleteAccount"), 1u);
}

TEST_F(DeleteUserTest, ARefusedRequestGivesBackTheWayOutAndShowsAnError) {
    for (const char* type : {T.DELETE_QUESTION, T.DELETE_STATE_INFO}) {
        SCOPED_TRACE(type);
        server().reset();
        // This compares pointers, not characters. It works because type was copied from the same
        // constant in the list above; a type built at run time would need a string comparison.
        const char* path = type == T.DELETE_QUESTION ? "user/deleteAccount" : "user/cancelDeleteAccount";
        reply(path, {{"@replies", {errorStep(400, 1)}}});
        dataManager->setUser(purgeIn(3600));
        auto overlay = open({{"displayType", type}});
        tap(overlay->actionButton());
        // The way out is gone while the request runs and has to return with the error, or the
        // player would be stuck in the overlay.
        EXPECT_FALSE(overlay->closeButton().view->isVisible());
        ASSERT_TRUE(runUntil([&] { return overlay->errorText() != nullptr; }));
        EXPECT_EQ(overlay->displayType(), type);
        EXPECT_TRUE(overlay->closeButton().view->isVisible());
        EXPECT_EQ(overlay->errorText()->text(), kit::S_("delete_account.request_failed"));
        // After a refusal a background tap closes the overlay again, unlike in the confirmed
        // state. It also leaves no overlay open for the next round.
        tapCorner();
        EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    }
}

TEST_F(DeleteUserTest, AnEmptyDisplayTypeClosesTheOverlayShortlyAfter) {
    auto overlay = open({{"displayType", ""}});
    ASSERT_TRUE(overlay);
    // Opening still succeeds and the overlay stays current until the clock moves; the closing
    // follows within the next 100 ms.
    EXPECT_EQ(uiManager->getCurrentOverlayName(), DeleteUserOverlay::kName);
    engine::runtime().advance(100);
    EXPECT_NE(uiManager->getCurrentOverlayName(), DeleteUserOverlay::kName);
}

TEST_F(DeleteUserTest, TheStartNoticeAlwaysPutsALineBreakBeforeTheTime) {
    auto overlay = open({{"displayType", T.APP_START_AFTER_DELETE}});
    // No user with a purge date is set here, so the line break is all that fills the placeholder:
    // "Deleted in:{time}" becomes "Deleted in:" and a line break.
    EXPECT_EQ(top(*overlay), kit::S_("delete_account.see_you") + "\n\n" +
                                 kit::S_("delete_account.delete_reset", {{"time", "\n"}}));
    tap(overlay->actionButton());
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
}

TEST_F(DeleteUserTest, Screenshots) {
    dataManager->setUser(purgeIn(7200));
    for (const char* type : {T.DELETE_QUESTION, T.DELETE_STATE_INFO, T.APP_START_AFTER_DELETE}) {
        auto overlay = open({{"displayType", type}});
        frames();
        // The expected words are read from the overlay itself, so the running countdown cannot
        // make them differ from what is drawn.
        std::string upper = overlay->actionButton().textfield->text();
        screenshot(*overlay->view(), std::string("delete_") + type, {overlay->topText()->text(), upper});
        uiManager->hideOverlay();
    }
}

}  // namespace
