// The player profile: its overlay and tabs over the test server's
// achievements, history and upload, on the virtual clock.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/achievementManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/view/profile/components/achievementElement.h"
#include "src/view/profile/components/achievementNotification.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/profile/components/avatar.h"
#include "src/view/profile/components/pjpElement.h"
#include "src/view/profile/components/twoStatesButton.h"
#include "src/view/profile/overlay.h"
#include "src/view/profile/tabs/achievementsTab.h"
#include "src/view/profile/tabs/pjpTab.h"
#include "src/view/profile/tabs/profileTab.h"
#include "tests/src/loyalty/LoyaltyScreensTest.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/ObjectCount.h"
#include "tests/support/TreePaths.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// These paths have no leading slash, the form reply() and the wait helpers take. Server requests
// are looked up with the slash, so it is added in front there.
constexpr const char* kAchievementsAll = "achievements/all";
constexpr const char* kAchievementsClaim = "achievements/claim";
constexpr const char* kUpload = "user/uploadAvatar";

// Builds a record that is ready to collect: value 1 has met stageValue 1, and the next stage asks
// for 10. It carries no "unclaimed" field; placing it in the reply's "unclaimed" list makes it
// wait. Tests that put it in the full list set the field to false. The id goes into the title and
// the next description, so rows can be told apart.
json waiting(int id, double chips) {
    return {{"achievementId", id}, {"configId", id}, {"title", "A" + std::to_string(id)}, {"stage", 1},
            {"value", 1}, {"stageValue", 1}, {"nextStageValue", 10}, {"rewards", {{"chips", chips}}},
            {"nextStageDescription", "next " + std::to_string(id)}};
}

// Sets up the profile overlays on top of the loyalty screens fixture and offers helpers that open
// the overlay and reach its tabs. Tests mix two kinds of time: advance() moves the clock for
// animations and timers, while runUntil() waits for replies from the loopback server.
class ProfileTest : public LoyaltyScreensTest {
protected:
    // The achievement manager is shared between tests, so it is reset before the overlays are
    // registered and again in TearDown. Otherwise a list loaded by one test would still be there
    // for the next.
    void SetUp() override {
        LoyaltyScreensTest::SetUp();
        achievementManager->reset();
        registerProfileOverlays(uiManager->overlays());
    }
    // The overlay is hidden first and given 600 ms to close while the managers still hold their
    // state. Then come the achievement reset and the base teardown, the reverse of SetUp.
    void TearDown() override {
        uiManager->hideOverlay();
        advance(600);
        achievementManager->reset();
        LoyaltyScreensTest::TearDown();
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    // Shows the overlay and advances 50 ms so that it is built before it is asked for. Returns
    // null when the current overlay is of another type, which is why the callers assert the
    // result. Without parameters it opens on the profile tab.
    std::shared_ptr<ProfileOverlay> open(json params = json::object()) {
        uiManager->showOverlay(ProfileOverlay::kModule, params);
        advance(50);
        return std::dynamic_pointer_cast<ProfileOverlay>(uiManager->getCurrentOverlay());
    }
    template <class Tab>
    static std::shared_ptr<Tab> tabOf(const std::shared_ptr<ProfileOverlay>& overlay) {
        // Gives null when the open tab is not of the asked class. The overlay itself must not be
        // null.
        return std::dynamic_pointer_cast<Tab>(overlay->currentTab());
    }
    // Opens the achievements tab and runs until its rows are there.
    // A loaded machine (or a sanitized build) takes seconds of wall time to
    // serve and read a reply of thousands of rows.
    std::shared_ptr<AchievementsTab> achievementsTab(std::int64_t wallMs = 8000) {
        // Stored in the member so that the overlay outlives this helper while the test works with
        // its tab.
        overlay = open({{"tabId", "achievements"}});
        EXPECT_TRUE(overlay);
        if (!overlay) return nullptr;
        auto tab = tabOf<AchievementsTab>(overlay);
        // The list comes from a real server reply, so the wait is bounded by wallMs. A timeout
        // records a failure but still returns the tab, so tests go on to assert the row count they
        // need.
        EXPECT_TRUE(engine::runtime().runUntil([&] { return !tab->rows().empty(); }, wallMs));
        return tab;
    }
    static std::size_t sent(const char* path) { return server().requests("/" + std::string(path)).size(); }

    std::shared_ptr<ProfileOverlay> overlay;
};

TEST_F(ProfileTest, OpensOnTheAskedTabAndSwitchesOnlyToAnotherOne) {
    overlay = open({{"tabId", "achievements"}});
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->profileHeaderText(), kit::Utils::toUpper(kit::S_("profile.profile_achievements")));
    EXPECT_EQ(overlay->buttons().at("achievements")->getState(), 1);
    EXPECT_EQ(overlay->buttons().at("profile")->getState(), 0);
    // Without the history setting there is no history button.
    EXPECT_EQ(overlay->buttons().count("pjp"), 0u);

    // Asking for the tab already open returns false and builds nothing.
    EXPECT_FALSE(overlay->switchToTab("achievements"));
    ASSERT_TRUE(overlay->switchToTab("profile"));
    // Holding the old tab lets the test see that it was destroyed and taken out of the tree. It
    // also keeps its address in use, so the inequality below really means a newly built tab.
    auto first = overlay->currentTab();
    EXPECT_EQ(overlay->profileHeaderText(), kit::Utils::toUpper(kit::S_("profile.profile_profile")));
    EXPECT_EQ(overlay->buttons().at("profile")->getState(), 1);
    EXPECT_FALSE(overlay->buttons().at("achievements")->onPicture()->isVisible());
    overlay->switchToTab("achievements");
    overlay->switchToTab("profile");
    EXPECT_NE(overlay->currentTab(), first);
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(first->view()->parent(), nullptr);

    uiManager->hideOverlay();
    advance(600);
    // Opened again without a tab id, the overlay starts on the profile tab.
    overlay = open();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->currentTabId(), "profile");
}

TEST_F(ProfileTest, AchievementRowsAreBuiltOnceWaitingRewardsFirstThenNewOnes) {
    auto tab = achievementsTab();
    ASSERT_TRUE(tab);
    // The scenario: 11 waits (also in the full list), 13 is new, 12 is done.
    std::vector<double> ids;
    for (const auto& row : tab->rows()) ids.push_back(row->record().achievementId.get<double>());
    // Waiting rewards come first, then new achievements, then finished ones. 11 stands in both
    // lists of the reply but gets a single row.
    EXPECT_EQ(ids, (std::vector<double>{11, 13, 12}));
    // On an Apple device the total is one less.
    EXPECT_EQ(tab->achievementsCountText(), "2/2");
    EXPECT_TRUE(tab->collectAllButton()->isVisible());
    EXPECT_TRUE(tab->rows()[0]->collectButton()->isVisible());
    // No next stage: no progress text, the bar full at most.
    EXPECT_FALSE(tab->rows()[2]->progressText());
    EXPECT_DOUBLE_EQ(tab->rows()[2]->fill(), 1);

    // Filling a tab that already has its rows adds nothing; without that, three rows would become
    // six.
    tab->fill();
    EXPECT_EQ(tab->rows().size(), 3u);
}

TEST_F(ProfileTest, CollectAllClaimsEveryWaitingRow300msApartAndGoesAway) {
    reply(kAchievementsAll, {{"status", 200},
                 {"achievements", {{"achievements", json::array()},
                                   {"unclaimed", json::array({waiting(1, 10), waiting(2, 20), waiting(3, 30)})}}}});
    auto tab = achievementsTab();
    ASSERT_TRUE(tab);
    // Noted first so that the checks count only the claims made from here on.
    const int before = achievementManager->claims;
    ASSERT_EQ(tab->rows().size(), 3u);
    for (const auto& row : tab->rows()) EXPECT_TRUE(row->canCollect());
    tab->collectAllButton()->deliverTap({});
    // The button hides on the tap itself, before any claim has been sent or answered.
    EXPECT_FALSE(tab->collectAllButton()->isVisible());
    // Timers run on frame boundaries.
    advance(20);
    // The claims start one by one: the first within 20 ms, the second by 320 and the third by 620.
    EXPECT_EQ(achievementManager->claims - before, 1);
    advance(300);
    EXPECT_EQ(achievementManager->claims - before, 2);
    advance(300);
    EXPECT_EQ(achievementManager->claims - before, 3);
    // The counter rises when a claim starts, so this also waits for all three to arrive at the
    // server.
    ASSERT_TRUE(waitForRequests(kAchievementsClaim, 3));
    // A second tap collects nothing more.
    tab->collectAllButton()->deliverTap({});
    // deliverTap() reaches the button's handler although the button is hidden, so the handler
    // itself has to find nothing left to claim. 1000 ms would have been enough for three more
    // claims at 300 ms each.
    advance(1000);
    EXPECT_EQ(achievementManager->claims - before, 3);
}

TEST_F(ProfileTest, ARowShowsTheNextStageOnlyAfterItsClaimWentThrough) {
    reply(kAchievementsAll, {{"status", 200},
                 {"achievements", {{"achievements", json::array()}, {"unclaimed", json::array({waiting(5, 500)})}}}});
    auto tab = achievementsTab();
    ASSERT_TRUE(tab);
    auto row = tab->rows().front();

    // A refused claim leaves the row as it was: still unclaimed, collectable again and counted by
    // the collect-all button. The 1100 ms give the row time to show a next stage, which must not
    // happen here.
    reply(kAchievementsClaim, {{"status", 500}});
    row->collectButton()->deliverTap({});
    ASSERT_TRUE(waitForAnswersOf(kAchievementsClaim, 1));
    advance(1100);
    EXPECT_TRUE(row->record().unclaimed);
    EXPECT_TRUE(row->canCollect());
    EXPECT_TRUE(tab->collectAllButton()->isVisible());

    // The second attempt succeeds. The wallet takes the balance from the answer and the
    // collect-all button goes at once, while the row itself is checked after 1100 ms.
    reply(kAchievementsClaim, {{"status", 200}, {"achievement", {{"balance", 7700}}}});
    row->collectButton()->deliverTap({});
    ASSERT_TRUE(waitForAnswersOf(kAchievementsClaim, 2));
    EXPECT_FALSE(tab->collectAllButton()->isVisible());
    EXPECT_EQ(dataManager->getWallet(), 7700);
    advance(1100);
    EXPECT_FALSE(row->collectButton()->isVisible());
    // The row moves from stage 1 to 2 and takes over the text that waiting(5, 500) gave as the
    // next description. Its value of 1 is far from the new goal of 10, so it cannot be collected.
    EXPECT_EQ(row->record().stage, 2);
    EXPECT_EQ(row->record().description, "next 5");
    EXPECT_FALSE(row->canCollect());
}

// A grown list makes only the rows near its frame, however far it scrolls;
// a claim started by collect-all lands in the state of a row not made.
TEST_F(ProfileTest, TenThousandAchievementsMakeOnlyTheRowsNearTheFrame) {
    // Large enough that making a row for each record would far exceed the bounds below, which are
    // the same however long the list is.
    constexpr int kCount = 10000;
    // The loopback server keeps the requests of the tests before this one.
    const std::size_t earlierRequests = server().requests().size();
    json done = json::array();
    for (int id = 1; id <= kCount; ++id) {
        json record = waiting(id, 10);
        // Marks the record as already claimed, so the one added under id kCount + 1 is the single
        // waiting row and sorts to the front.
        record["unclaimed"] = false;
        done.push_back(std::move(record));
    }
    reply(kAchievementsAll, {{"status", 200},
                 {"achievements", {{"achievements", done}, {"unclaimed", json::array({waiting(kCount + 1, 10)})}}}});
    auto tab = achievementsTab(60000);
    ASSERT_TRUE(tab);
    const auto& rows = tab->rows();
    // There is a slot for each record, 10001 in all, and a slot is null while its row is not made.
    // Code that reads rows() has to check a slot before using it.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCount) + 1);
    const auto made = [&rows] { return std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r != nullptr; }); };
    ASSERT_TRUE(rows.front());
    // An ordinary row serves as the measure for the object count. It has to be taken now, while
    // the list stands at the top and rows[1] is made.
    const std::size_t perRow = objectcount::under(*rows[1]->getView());
    const auto& list = tab->list();
    // Checks two things: how many rows are made, and how many objects hang under the list. The
    // second would also reveal rows whose slot was cleared but whose objects stayed in the tree.
    const auto bounded = [&] {
        EXPECT_LT(made(), 60);
        EXPECT_LT(objectcount::under(*list), 60 * perRow);
    };
    bounded();

    const auto claimsBefore = achievementManager->claims;
    // The claim starts while the waiting row is made, and the jump to the end takes that row away
    // before the answer is awaited.
    tab->collectAllButton()->deliverTap({});
    // The lowest scroll position is the frame's height less that of the content: 500 and 9000
    // would give -8500. A time of 0 jumps instead of gliding.
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    // Rows come the frame after the jump, their pictures the one after.
    advance(50);
    bounded();
    EXPECT_FALSE(rows.front()) << "the waiting row has left";
    ASSERT_TRUE(rows.back()) << "the last row is made";
    // The last row has id 10000, not 10001, because the waiting record was sorted to the front.
    EXPECT_EQ(rows.back()->record().achievementId, kCount);
    EXPECT_LE(rows.back()->getView()->contentBounds().yMax, list->contentBounds().yMax + 0.5);

    // The answer arrives while the claimed row does not exist, so the result has to be kept with
    // the record. The row made again after scrolling back must show stage 2 and offer nothing to
    // collect.
    ASSERT_TRUE(waitForAnswersOf(kAchievementsClaim, 1, 60000));
    EXPECT_EQ(achievementManager->claims - claimsBefore, 1);
    list->scrollToPosition({.y = 0, .timeMs = 0});
    advance(20);
    ASSERT_TRUE(rows.front());
    EXPECT_FALSE(rows.front()->canCollect()) << "the claim is kept while the row was away";
    EXPECT_EQ(rows.front()->record().stage, 2);
    EXPECT_FALSE(tab->collectAllButton()->isVisible());

    // Icons are asked for the rows in sight only, each address once (a
    // served one is looked up, then fetched).
    std::set<std::string> asked;
    std::size_t icons = 0;
    // Counts the icon requests afresh on each call, starting after those of earlier tests. "asked"
    // holds each method and path once and "icons" holds the total, so equal sizes at the end mean
    // that no request was repeated. HEAD and GET for one icon are two different entries.
    const auto count = [&] {
        asked.clear();
        icons = 0;
        const auto& requests = server().requests();
        for (std::size_t i = earlierRequests; i < requests.size(); ++i)
            if (requests[i].path.find("/achievement-") != std::string::npos)
                asked.insert(requests[i].method + " " + requests[i].path), ++icons;
        return icons;
    };
    // The rows in sight at either end of the list: the waiting one first, the last one.
    const auto askedFor = [&](int id) { return asked.contains("HEAD /app_production/achievements/achievement-" + std::to_string(id) + ".png"); };
    // count() has to run first in the condition, since askedFor() reads the set it fills. It also
    // gives 0, and so false, until the first icon is requested.
    EXPECT_TRUE(engine::runtime().runUntil([&] { return count() && askedFor(kCount + 1) && askedFor(kCount); }, 60000));
    // The condition is never true, so this simply runs for 300 ms, leaving time for late or
    // repeated requests to arrive before the final count.
    engine::runtime().runUntil([] { return false; }, 300);
    count();
    EXPECT_LT(icons, 60u);
    EXPECT_EQ(asked.size(), icons);
}

// An icon whose row leaves before it comes is asked for once all the same,
// and shows when the row is made again.
TEST_F(ProfileTest, AnIconWhoseRowLeftBeforeItCameShowsWhenTheRowIsBack) {
    const char* kIcon = "/app_production/achievements/achievement-1.png";
    const auto served = LoopbackServer::contentDir() / "app_production/achievements";
    // The picture is copied into the directory the loopback server serves, so the icon request
    // gets a real image.
    std::filesystem::create_directories(served);
    std::filesystem::copy_file(testpaths::servedArtworkDir() / "app_production/achievements/achievement-1.png",
                               served / "achievement-1.png", std::filesystem::copy_options::overwrite_existing);
    // The delay of 1500 ms holds the icon back long enough for its row to be scrolled away first.
    server().setContentRule(kIcon, {{"delayMs", 1500}});
    json done = json::array();
    for (int id = 1; id <= 200; ++id) {
        json record = waiting(id, 10);
        record["unclaimed"] = false;
        done.push_back(std::move(record));
    }
    reply(kAchievementsAll, {{"status", 200}, {"achievements", {{"achievements", done}, {"unclaimed", json::array()}}}});
    auto tab = achievementsTab();
    ASSERT_TRUE(tab);
    const auto& rows = tab->rows();
    const auto list = tab->list();
    // The request must already be on its way before the list jumps, or the row would leave without
    // having asked for its icon.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !server().requests(kIcon).empty(); }, 2000));
    list->scrollToPosition({.y = list->height() - list->scrollHeight(), .timeMs = 0});
    advance(20);
    ASSERT_FALSE(rows.front());
    // Runs for 2500 ms with a condition that is never true. This is longer than the 1500 ms delay,
    // so the icon arrives while its row is gone.
    engine::runtime().runUntil([] { return false; }, 2500);
    list->scrollToPosition({.y = 0, .timeMs = 0});
    advance(20);
    ASSERT_TRUE(rows.front());
    // The icon counts as shown when the slot holds exactly one group and that group exactly one
    // image. A second picture from a late answer or a placeholder without an image would not pass.
    const auto shown = [&rows] {
        const auto& slot = rows.front()->iconSlot();
        if (!slot || slot->numChildren() != 1) return false;
        const auto picture = std::dynamic_pointer_cast<engine::Group>(slot->child(0));
        return picture && picture->numChildren() == 1 && std::dynamic_pointer_cast<engine::Image>(picture->child(0));
    };
    EXPECT_TRUE(engine::runtime().runUntil(shown, 2000));
    const auto asked = server().requests(kIcon);
    // Only GET is counted, since a HEAD for the same address comes before it. The returning row
    // has to use the picture already fetched.
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const auto& r) { return r.method == "GET"; }), 1);
    // The server is shared with later tests, so the delay is taken off again.
    server().clearContentRule(kIcon);
}

TEST_F(ProfileTest, HistoryListsPaidJackpotsNewestFirstWithTheChipPayoutFirst) {
    // The tab is created directly on an opened overlay, because the overlay has no history button
    // without its setting.
    auto tab = PjpTab::create(*open());
    // The jackpots are listed out of time order. Number 2 is the newest at 3000 and has both a
    // chip and a money payout, 1 has only a money payout, and 3 has none and is left out. The rows
    // are therefore 2, then 1.
    const json data = {
        {"jackpots", json::array({
                         {{"id", 1}, {"createdTs", 1000}, {"symbol", "€"}, {"amountText", "10"}},
                         {{"id", 2}, {"createdTs", 3000}, {"symbol", ""}, {"amountText", "20"},
                          {"numbersCollected", {3, 17, 42}}, {"drawnNumbers", {17, 8}}},
                         {{"id", 3}, {"createdTs", 2000}, {"symbol", "€"}, {"amountText", "30"}},
                     })},
        {"chipsTransfers", json::array({{{"jackpotId", 2}, {"amountText", "5"}, {"status", "finished"}}})},
        {"moneyTransfers", json::array({{{"jackpotId", 2}, {"amountText", "99"}, {"status", "pending"}},
                                        {{"jackpotId", 1}, {"amountText", "7"}, {"status", "pending"}}})}};
    tab->fill(data);
    ASSERT_EQ(tab->rows().size(), 2u);  // jackpot 3 has no payout
    auto newest = tab->rows()[0]->getView();
    // 17 is the one number both collected and drawn, so it is what makes the hit mark appear; 3
    // and 42 were collected but not drawn, and 8 only drawn.
    EXPECT_TRUE(hasText(newest, "17"));
    EXPECT_TRUE(hasText(newest, PJPManager->formatPrice("5", "")));  // the chip payout, not the money one
    EXPECT_TRUE(find(newest, "profile.pjp.hit"));
    EXPECT_TRUE(find(newest, "profile.pjp.finished"));
    EXPECT_TRUE(find(tab->rows()[1]->getView(), "profile.pjp.pending"));
    // Each row's plate spans the header's plate, so no column's text runs into a plate's edge.
    const auto header = find(tab->view(), "profile.pjp.headerPlate");
    const auto plate = find(newest, "profile.pjp.plate");
    ASSERT_TRUE(header && plate);
    ASSERT_GT(header->contentBounds().width(), 0);
    EXPECT_NEAR(plate->contentBounds().width(), header->contentBounds().width(), 1);
    for (const char* text : {"profile.pjp.hit", "profile.pjp.finished"}) {
        const auto box = find(newest, text)->contentBounds();
        EXPECT_GT(box.xMin, plate->contentBounds().xMin) << text;
        EXPECT_LT(box.xMax, plate->contentBounds().xMax) << text;
    }
    // Without money transfers the chip payouts alone count; a second fill changes nothing.
    tab->fill({{"jackpots", data["jackpots"]}});
    EXPECT_EQ(tab->rows().size(), 2u);
    // Filling after destroy() must be harmless. There is nothing to compare, so returning normally
    // is the check.
    tab->destroy();
    tab->fill(data);
}

TEST_F(ProfileTest, TheUploadBodyEncodesEveryFieldAndTheAnswerRenewsTheAvatar) {
    // The characters +, / and = of the base64 text would change their meaning in a form body, so
    // they are sent as %2B, %2F and %3D.
    EXPECT_EQ(ProfileAvatar::uploadBody("ab+/cd==", "dev", "s1"),
              "imageBase64=ab%2B%2Fcd%3D%3D&imageName=usercapture.jpg&deviceId=dev&sessionId=s1");
    // An id holding "&" or "=" cannot add a field.
    EXPECT_EQ(ProfileAvatar::uploadBody("a b\nc", "d&x=1", "s"),
              "imageBase64=a+b%0D%0Ac&imageName=usercapture.jpg&deviceId=d%26x%3D1&sessionId=s");
    // An address that begins with "//" gets https in front. Plain http and file addresses give an
    // empty string, meaning no picture.
    EXPECT_EQ(ProfileAvatar::pictureAddress("//cdn.example/a.png"), "https://cdn.example/a.png");
    EXPECT_EQ(ProfileAvatar::pictureAddress("http://cdn.example/a.png"), "");
    EXPECT_EQ(ProfileAvatar::pictureAddress("file:///etc/passwd"), "");

    dataManager->setDeviceId("device-1");
    auto avatar = ProfileAvatar::create();
    struct Case {
        json reply;
        std::string avatar;
    };
    // Of these answers only the first sets an avatar: status 200 with a "big" address under
    // "upload". A 200 without "upload", a 500 and a redirect all leave it empty.
    const Case cases[] = {
        {{{"status", 200}, {"userAvatars", {{"upload", {{"big", "//cdn.example/new.png"}}}}}}, "//cdn.example/new.png"},
        {{{"status", 200}, {"userAvatars", {{"small", "x"}}}}, ""},
        {{{"status", 500}}, ""},
        // A redirect is not followed: the picture and the session stay with the game server.
        {{{"@replies", json::array({{{"http", 307},
                                     {"headers", {{"Location", "/user/elsewhere"}}},
                                     {"body", {{"status", 200}, {"userAvatars", {{"upload", {{"big", "//x/y.png"}}}}}}}}})}},
         ""},
    };
    std::size_t n = 0;
    for (const auto& c : cases) {
        // Cleared before each case, so the address set by the first one cannot be mistaken for a
        // later result.
        dataManager->setAvatar("");
        reply(kUpload, c.reply);
        avatar->upload("jpeg-bytes");
        EXPECT_TRUE(uiManager->isWaitBlockerShown());
        // The server keeps the requests of all cases, so the awaited number grows by one each
        // round.
        ASSERT_TRUE(waitForRequests(kUpload, ++n));
        // The blocker goes up with the upload and comes down once the answer has been handled,
        // even a failed one. The avatar can therefore be read right after this wait.
        ASSERT_TRUE(engine::runtime().runUntil([] { return !uiManager->isWaitBlockerShown(); }, 5000));
        EXPECT_EQ(dataManager->getAvatar(), c.avatar) << c.reply;
    }
    EXPECT_TRUE(server().requests("/user/elsewhere").empty());
    const auto request = server().requests("/" + std::string(kUpload)).front();
    // The search is pinned to position 0, so it tests how the body begins. The input "jpeg-bytes"
    // is sent as base64 with both padding signs escaped, and the hyphen of "device-1" is escaped
    // too.
    EXPECT_EQ(request.body.rfind("imageBase64=anBlZy1ieXRlcw%3D%3D&imageName=usercapture.jpg&deviceId=device%2D1", 0), 0u)
        << request.body;
    EXPECT_EQ(request.header("Content-Type"), "multipart/form-data");
}

TEST_F(ProfileTest, TheFoldOutGrowsByTheLinesItShowsAndClearsTheLevelUpMarker) {
    json cards = json::array({{{"type", "reward"}, {"slug", "chips"}, {"amount", 5}}});
    for (const char* slug : {"minbet", "maxbet", "video", "mbwheel", "league"}) {
        cards.push_back({{"type", "reward"}, {"slug", slug}, {"amount", 100}, {"diffAbs", 10}});
    }
    // The cards and the marker flag are set before the overlay opens, so the tab finds them when
    // it is built.
    dataManager->setUserField("levelUp", {{"cards", cards}});
    dataManager->setHasLevelUpNotification(true);
    overlay = open();
    ASSERT_TRUE(overlay);
    auto tab = tabOf<ProfileTab>(overlay);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->statLines(), 5);  // the chips card is not shown
    // Each line takes 15 units: five lines give 75, which is also how far the loyalty box moves
    // down when the block folds out.
    EXPECT_DOUBLE_EQ(tab->extraHeight(), 75);
    EXPECT_TRUE(tab->levelUpMarker()->isVisible());
    const double loyaltyY = tab->loyaltyBox()->y();

    // Unfolding is done within 600 ms, here 200 + 400. Had the tap in between counted, the block
    // would not end up extended.
    tab->foldTapArea()->deliverTap({});
    advance(200);
    tab->foldTapArea()->deliverTap({});  // while it moves: ignored
    advance(400);
    EXPECT_TRUE(tab->isExtended());
    EXPECT_DOUBLE_EQ(tab->loyaltyBox()->y(), loyaltyY + 75);
    EXPECT_FALSE(tab->levelUpMarker()->isVisible());
    // The fallback of true makes a missing flag fail, so the flag has to be present and set to
    // false.
    EXPECT_FALSE(dataManager->hasLevelUpNotification().value_or(true));

    // A tap after the movement has ended folds the block again and brings the loyalty box back to
    // its exact starting place.
    tab->foldTapArea()->deliverTap({});
    advance(600);
    EXPECT_FALSE(tab->isExtended());
    EXPECT_DOUBLE_EQ(tab->loyaltyBox()->y(), loyaltyY);
}

TEST_F(ProfileTest, TheLoyaltyBoxShowsNoStatusAtRankZeroAndAnEmptyBarAtTheTop) {
    struct Case {
        int level;
        std::vector<std::string> shown;
    };
    // Rank 0 has no status to name and shows the description instead. Level 8 has no next rank to
    // count towards, so it shows "0/0" and "0%" in spite of the 100 points.
    const Case cases[] = {
        {0, {kit::S_("profile.profile_nostatus"), kit::S_("loyalty.progress_description")}},
        {8, {"0/0", "0%"}},
    };
    for (const auto& c : cases) {
        // The details are set before opening, and the overlay is closed fully after each case, so
        // the box is built anew from that case's level.
        loyaltyManager->setLevelDetailsData({{"level", c.level}, {"currentPoints", 100}});
        overlay = open();
        ASSERT_TRUE(overlay);
        auto tab = tabOf<ProfileTab>(overlay);
        ASSERT_TRUE(tab);
        for (const auto& text : c.shown) EXPECT_TRUE(hasText(tab->loyaltyBox(), text)) << c.level << ": " << text;
        uiManager->hideOverlay();
        advance(600);
    }
}

TEST_F(ProfileTest, ABannerWhosePictureNeverComesEndsAndReportsItsEnd) {
    auto banner = AchievementNotification::create();
    int ended = 0;
    // No picture exists for this theme, so the banner has nothing to show. It still has to call
    // its end callback, since whoever waits for the end would otherwise wait for good.
    banner->init(notificationDataVO::newCustomWithPath(AchievementNotification::kModule,
                                                       json{{"theme", "no_such_theme"}}, {}),
                 [&ended] { ++ended; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return ended > 0; }, 15000));
    EXPECT_EQ(ended, 1);
    // The banner object is not built without its picture, so banner() is empty even after the end
    // was reported.
    EXPECT_FALSE(banner->banner());
}

}  // namespace
