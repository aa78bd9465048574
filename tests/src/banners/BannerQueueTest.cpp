// The banner queue, the banner layer and the record constructors on the
// virtual clock, with a recording banner view in place of the generic one.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/dataManager.h"
#include "src/manager/ingameNotificationManager.h"
#include "src/manager/loginSession.h"
#include "tests/support/TutorialStandIn.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerViewRegistry.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "tests/support/AppTest.h"

namespace {

using State = IngameNotificationManager::State;

// A banner view that shows a plain plate until the test ends it.
class RecordingView final : public BannerView {
public:
    // Only the id is kept from the record, so neither its duration nor its text affects this view
    // and a shown banner stays up until end(). The plate's listener answers true to claim the
    // touch, which ATouchOnABannerDoesNotReachTheLobby depends on.
    void init(const notificationDataVO& record, OnHide onHide) override {
        shown.push_back(record.p_id);
        onHide_ = std::move(onHide);
        group_ = engine::Group::create();
        auto plate = engine::Rect::create(group_.get(), 100, 30, 200, 58);
        plate->addTouchListener([](const engine::TouchEvent&) { return true; });
    }
    std::shared_ptr<engine::Group> getView() const override { return group_; }
    // The callback is dropped before the group goes, so a forced hide reports no end to the queue.
    // Only end() does that, which lets a test tell the two ways out apart.
    void forceHideNotification() override {
        ++forceHidden;
        onHide_ = nullptr;
        destroy();
    }
    // May run more than once, since the null check and the reset make a second call do nothing.
    // Afterwards getView() returns null, which the hide test checks.
    void destroy() override {
        if (group_) group_->removeSelf();
        group_.reset();
    }
    // The banner ran out its time.
    void end() {
        // The callback is taken out and the group removed before the callback runs. The queue may
        // start the next banner on this same object from inside it, and a later destroy() would
        // then take down the new banner's group.
        auto onHide = std::move(onHide_);
        destroy();
        if (onHide) onHide();
    }

    // Ids in the order init() got them. The list is not cleared when a banner ends, so the tests
    // compare the whole history of shown banners, not just the current one.
    std::vector<std::int64_t> shown;
    int forceHidden = 0;

private:
    OnHide onHide_;
    std::shared_ptr<engine::Group> group_;
};

class BannerQueueTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        view = std::make_shared<RecordingView>();
        // Both factories hand out the one view instead of a new one, so generic and custom banners
        // are recorded in a single list and forceHidden counts across them.
        bannerViews->add(NotificationLayer::kGenericView, [this] { return view; });
        // A custom record's view path is the prefix, its type and "Notification", so this name
        // answers the default type of forced(). Any other custom type finds no view, which
        // ARecordWithoutARegisteredViewEndsAtOnce uses.
        bannerViews->add(std::string(NotificationLayer::kCustomPrefix) + "boardgameEventNotification",
                         [this] { return view; });
        uiManager->setBannerLayer(&*notificationLayer);
    }
    // Saves a waiting record and returns its id. Ids come from one rising counter, so of two calls
    // the earlier has the lower id and is expected to show first.
    std::int64_t store(const std::string& slug = "notification", const std::string& target = "user") {
        auto record = notificationDataVO::create(
            {.target = target, .type = "textparam", .text = "notification.n_newlike", .slug = slug, .duration = 4000});
        dataManager->saveMotificationDataVO(record);
        return record.p_id;
    }
    // Builds a custom record without saving it to the data manager. A test that later finds its id
    // in the stored list therefore knows that the queue put it there.
    static notificationDataVO forced(const std::string& type = "boardgameEvent") {
        return notificationDataVO::newCustom(type, nlohmann::json::object());
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    static IngameNotificationManager& queue() { return *ingameNotificationManager; }

    std::shared_ptr<RecordingView> view;
};

TEST_F(BannerQueueTest, WithoutAWaitingRecordNothingStarts) {
    // With nothing stored the queue must stay Idle at once, not enter Waiting with an empty timer.
    // The 10000 ms cover two default delays.
    queue().showNotificationsDelayed();
    EXPECT_EQ(queue().state(), State::Idle);
    advance(10000);
    EXPECT_TRUE(view->shown.empty());
}

TEST_F(BannerQueueTest, RecordsFollowEachOtherAfterTheDelayLowestIdFirst) {
    const auto first = store();
    const auto second = store();
    queue().showNotificationsDelayed();
    ASSERT_EQ(queue().state(), State::Waiting);
    EXPECT_FALSE(queue().isNotificationVisible()) << "not yet visible while it waits for its delay";
    ASSERT_TRUE(queue().getCurrentNotificationData());
    EXPECT_EQ(queue().getCurrentNotificationData()->p_id, first);
    // 4999 ms and then 1 ms pin the default delay to exactly 5000 ms: a banner that came a step
    // early or late would fail one of the two checks.
    advance(4999);
    EXPECT_TRUE(view->shown.empty());
    advance(1);
    ASSERT_EQ(view->shown, std::vector<std::int64_t>{first});
    EXPECT_TRUE(queue().isNotificationVisible());
    // A p_show of 0 means the record no longer waits. It is already cleared while the banner is
    // still up, so the same record cannot be picked a second time.
    EXPECT_EQ(dataManager->getIngameNotifications().at(first).p_show, 0);

    queue().showNotificationsDelayed();  // a record stored while one shows waits for its end
    advance(20000);
    EXPECT_EQ(view->shown.size(), 1u);
    // The delay for the second record counts from this end, not from the request made while the
    // first banner was showing. The 20000 ms that passed before bring it no closer, and a full
    // 5000 ms follow.
    view->end();
    EXPECT_EQ(queue().state(), State::Waiting);
    advance(4999);
    EXPECT_EQ(view->shown.size(), 1u);
    advance(1);
    EXPECT_EQ(view->shown, (std::vector<std::int64_t>{first, second}));
}

TEST_F(BannerQueueTest, AGivenDelayIsKeptForLaterBanners) {
    store();
    store();
    // The delay is given once. The second banner starts without another call, so its 1 ms wait
    // shows that the queue stored the value instead of returning to 5000.
    queue().showNotificationsDelayed(1);
    advance(1);
    ASSERT_EQ(view->shown.size(), 1u);
    view->end();
    advance(1);
    EXPECT_EQ(view->shown.size(), 2u) << "1 ms after the previous one went";
    EXPECT_EQ(queue().delayMs(), 1);
}

TEST_F(BannerQueueTest, AForcedBannerReplacesAWaitingRecordThatNeverShows) {
    const auto waiting = store();
    queue().showNotificationsDelayed();
    auto record = forced();
    // The stored record is already the queue's current one when the forced banner arrives. It
    // loses its place for good: its p_show becomes 0 and it is not put back, so twelve default
    // delays later nothing more has shown.
    queue().showDirectForcedInfoLayer(record);
    ASSERT_EQ(view->shown, std::vector<std::int64_t>{record.p_id});
    view->end();
    advance(60000);
    EXPECT_EQ(view->shown, std::vector<std::int64_t>{record.p_id});
    EXPECT_EQ(dataManager->getIngameNotifications().at(waiting).p_show, 0);
}

TEST_F(BannerQueueTest, ALockedBannerDefersTheNextForcedOneToTheList) {
    auto locked = forced();
    // The second argument locks the banner in view. The forced banner that follows may not replace
    // it and is saved to the list instead, to be shown like any stored record 5000 ms after the
    // locked one ends.
    queue().showDirectForcedInfoLayer(locked, true);
    auto deferred = forced();
    queue().showDirectForcedInfoLayer(deferred);
    EXPECT_EQ(view->shown, std::vector<std::int64_t>{locked.p_id});
    ASSERT_TRUE(dataManager->getIngameNotifications().count(deferred.p_id));
    view->end();
    advance(5000);
    ASSERT_EQ(view->shown, (std::vector<std::int64_t>{locked.p_id, deferred.p_id}));
    // value_or(true) makes an unset flag fail as well, so the deferred record must carry an
    // explicit false. That is why the next forced banner can push it out, which raises forceHidden
    // to 1.
    EXPECT_FALSE(queue().getCurrentNotificationData()->lockInView.value_or(true)) << "no longer locked";
    auto next = forced();
    queue().showDirectForcedInfoLayer(next);
    EXPECT_EQ(view->shown.back(), next.p_id);
    EXPECT_EQ(view->forceHidden, 1);
}

TEST_F(BannerQueueTest, HideCurrentRemovesALockedBannerAndGoesOn) {
    queue().showDirectForcedInfoLayer(forced(), true);
    const auto waiting = store();
    // The view drops its callback on a forced hide, so the queue cannot wait to be told of the
    // end. It has to go on by itself, and the stored record follows after the usual 5000 ms.
    queue().hideCurrentNotification();
    EXPECT_EQ(view->forceHidden, 1);
    EXPECT_FALSE(view->getView());
    advance(5000);
    EXPECT_EQ(view->shown.back(), waiting);
}

TEST_F(BannerQueueTest, ASecondJackpotWithinTheConfiguredDelayIsRefused) {
    // The limit must be configured before the jackpots come up. Timeline: the first shows at 5000,
    // the second is turned down at 10000, and the like shows at 15000. A refused record costs one
    // more delay but does not stop the queue.
    dataManager->setConfig({{"config", {{"notification_delay", 60}}}});
    const auto first = store("jackpot", "broadcast");
    store("jackpot", "broadcast");
    const auto like = store();
    queue().showNotificationsDelayed();
    advance(5000);
    ASSERT_EQ(view->shown, std::vector<std::int64_t>{first});
    view->end();
    advance(5000);  // the second jackpot is refused at once ...
    EXPECT_EQ(view->shown.size(), 1u);
    EXPECT_EQ(queue().state(), State::Waiting);
    advance(5000);  // ... and the like follows after the delay
    EXPECT_EQ(view->shown, (std::vector<std::int64_t>{first, like}));
}

TEST_F(BannerQueueTest, TheTutorialHoldsARecordBackUntilItEnds) {
    const auto record = store();
    queue().showNotificationsDelayed();
    // The tutorial starts after the wait has begun, so the queue has to check it when the delay
    // runs out and not just when it is asked to show something.
    tutorialStandIn().active = true;
    advance(5000);
    EXPECT_TRUE(view->shown.empty());
    EXPECT_EQ(queue().state(), State::Idle) << "later banners are not blocked";
    EXPECT_EQ(dataManager->getIngameNotifications().at(record).p_show, 1) << "waiting again";
    queue().showDirectForcedInfoLayer(forced());
    EXPECT_TRUE(view->shown.empty()) << "forced banners are dropped during the tutorial";
    tutorialStandIn().active = false;
    // The held record has p_show 1 again, so a new request picks it up and it goes through the
    // full delay once more.
    queue().showNotificationsDelayed();
    advance(5000);
    EXPECT_EQ(view->shown, std::vector<std::int64_t>{record});
}

TEST_F(BannerQueueTest, NothingOfAnEndedSessionActsAfterTheLogout) {
    store();
    queue().showNotificationsDelayed();
    // The session ends while a delay is still running. Neither that timer nor the later hide call
    // may show or start anything, even though the queue object lives on into the next session.
    loginSession->end("logout");
    dataManager->clear(true);
    queue().hideCurrentNotification();
    advance(60000);
    EXPECT_TRUE(view->shown.empty());
    EXPECT_EQ(queue().state(), State::Idle);
    // A record stored afterwards shows alone and on the normal delay, so the logout left the queue
    // usable and no old record came back.
    const auto next = store();
    queue().showNotificationsDelayed();
    advance(5000);
    EXPECT_EQ(view->shown, std::vector<std::int64_t>{next});
}

TEST_F(BannerQueueTest, ARecordWithoutARegisteredViewEndsAtOnce) {
    // No factory is registered for this type, so there is no view that could ever report an end.
    // The queue must finish the record itself, or its state would block every stored record after
    // it.
    auto unknown = forced("noSuchFeature");
    queue().showDirectForcedInfoLayer(unknown);
    EXPECT_EQ(queue().state(), State::Idle) << "the queue is not left showing for ever";
    const auto next = store();
    queue().showNotificationsDelayed();
    advance(5000);
    EXPECT_EQ(view->shown, std::vector<std::int64_t>{next});
}

TEST_F(BannerQueueTest, ATouchOnABannerDoesNotReachTheLobby) {
    int lobbyTouches = 0;
    // The lobby rectangle is placed at the same point as the banner's plate and also claims
    // touches. The count of 0 therefore comes from the banner being in front, not from a touch
    // that missed.
    auto lobby = engine::Rect::create(engine::stage().sceneLayer().get(), 100, 30, 400, 400);
    lobby->addTouchListener([&lobbyTouches](const engine::TouchEvent&) {
        ++lobbyTouches;
        return true;
    });
    queue().showDirectForcedInfoLayer(forced());
    engine::input::touchAt(100, 30, engine::TouchPhase::Began);
    engine::input::touchAt(100, 30, engine::TouchPhase::Ended);
    EXPECT_EQ(lobbyTouches, 0);
    view->end();
    engine::input::touchAt(100, 30, engine::TouchPhase::Began);
    EXPECT_EQ(lobbyTouches, 1) << "the lobby answers again once the banner went";
}

// What the push socket stores: a banner like one still waiting is one
// banner, and the waiting ones keep a bound however many arrive.
TEST_F(BannerQueueTest, PushedCopiesAreOneBannerAndTheWaitingOnesKeepABound) {
    // One push scenario: each of the distinct texts is pushed copies times, and waiting is the
    // number of records that should still be waiting afterwards.
    struct Row {
        int copies, distinct;
        std::size_t waiting;
    };
    // Records that no longer wait (shown or dropped) count for nothing.
    const auto noneWaiting = [] {
        // Clears the waiting mark on the stored records themselves, so each row below counts its
        // own pushes only.
        for (auto& [id, record] : dataManager->getIngameNotifications()) record.p_show = 0;
    };
    // 2000 copies of one push leave 1 waiting, 3 copies each of 3 pushes leave 3 out of 9, and
    // 2000 different pushes stop at the bound of 20.
    for (const Row& row : {Row{2000, 1, 1}, Row{3, 3, 3}, Row{1, 2000, 20}}) {
        noneWaiting();
        for (int d = 0; d < row.distinct; ++d) {
            for (int c = 0; c < row.copies; ++c) {
                // The name in textParams is the one field that differs between pushes, so it alone
                // must be enough to make two of them separate banners.
                dataManager->savePushedNotification({.target = "user", .type = "textparam",
                                                     .text = "notification.n_newlike", .slug = "notification",
                                                     .textParams = nlohmann::json{{"name", "friend " + std::to_string(d)}}});
            }
        }
        std::size_t waiting = 0;
        for (const auto& [id, record] : dataManager->getIngameNotifications()) waiting += record.p_show == 1;
        EXPECT_EQ(waiting, row.waiting) << row.copies << " x " << row.distinct;
    }
    // Once a banner has shown, the same push is news again.
    noneWaiting();
    const notificationDataVO::Fields like{.target = "user", .type = "textparam", .text = "notification.n_newlike",
                                          .slug = "notification", .duration = 4000};
    dataManager->savePushedNotification(like);
    queue().showNotificationsDelayed();
    advance(5000);
    ASSERT_EQ(view->shown.size(), 1u);
    // The first banner is still on screen, but its record has p_show 0 and no longer waits. The
    // equal push is therefore stored as a new record and shows after the first has ended.
    dataManager->savePushedNotification(like);
    view->end();
    advance(5000);
    EXPECT_EQ(view->shown.size(), 2u);
}

TEST(NotificationRecordTest, OneCounterAndTheViewEachKindChooses) {
    // The creation order matters, because the ids are compared as consecutive: all three
    // constructors must draw from the same counter.
    auto custom = notificationDataVO::newCustom("riskyBarRiskFail", nlohmann::json::object());
    auto standard = notificationDataVO::create({.target = "notification", .text = "a-b-c", .slug = "x"});
    auto path = notificationDataVO::newCustomWithPath("src.view.insurance.activationNotification",
                                                      nlohmann::json::object());
    EXPECT_EQ(standard.p_id, custom.p_id + 1);
    EXPECT_EQ(path.p_id, standard.p_id + 1);
    // A custom type is wrapped into prefix and suffix, a plain record gets the generic view, and a
    // record made with a path keeps that path unchanged.
    EXPECT_EQ(NotificationLayer::viewPathFor(custom),
              "src.view.ingamenotification.customNotifications.riskyBarRiskFailNotification");
    EXPECT_EQ(NotificationLayer::viewPathFor(standard), NotificationLayer::kGenericView);
    EXPECT_EQ(NotificationLayer::viewPathFor(path), "src.view.insurance.activationNotification");
    EXPECT_TRUE(path.p_custom);
    EXPECT_TRUE(path.p_notificationType.empty());
    // A new record has no lock value at all, which is different from false.
    EXPECT_FALSE(path.lockInView.has_value());
    EXPECT_EQ(standard.p_notificationText, "a_b_c");
    EXPECT_TRUE(standard.p_hasInfoIcon);
}

}  // namespace
