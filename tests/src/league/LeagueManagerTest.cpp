// The league manager against the test server: the records it builds from
// heartbeats, the result it opens once the casino start is ready, the gate
// between the league and its locked layer, the season collect and the
// banner a league push asks for.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "src/data/vo/league/LeagueRecords.h"
#include "src/init/linkLeague.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

using Names = std::vector<std::string>;

// Builds the league part of a reply. A null previous leaves "seasonPrevious" out altogether, which
// the manager takes as having no last season.
json league(json user, json previous = nullptr) {
    json record = {{"user", std::move(user)}, {"seasonCurrent", {{"slug", "s1"}, {"started", 10}, {"ended", 20}}}};
    if (!previous.is_null()) record["seasonPrevious"] = std::move(previous);
    return record;
}

// The false flag is what makes this season wait for its collect; the reward of 0 does not matter
// for that.
json uncollected() {
    return {{"division", 6}, {"rank", 3}, {"score", 90}, {"status", "promotion"}, {"reward", 0}, {"collected", false}};
}

// Gathers what the manager gives off, so a test can count it: listener calls in notified, banners
// with their lock flags, and opened overlays through the event log. The league feature is on and
// its pack complete by default, and a test that needs it otherwise changes that itself.
class LeagueManagerTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        linkLeague();
        setFeatures({{"leagueloyalty", true}});
        // The pack "leaguev2" is unpacked and complete.
        dataManager->setAssetConfigValue("assetfeatureleaguev2",
                                         {{"featureName", "leaguev2"}, {"assetScale", ""}, {"fileName", "leaguev2.zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlistleaguev2", {"leaguev2/bg.png"});
        // The file named in the asset list has to exist for the pack to count as complete. Without
        // it the manager would go through a loader overlay first, as the test with missing.png
        // does.
        ASSERT_TRUE(engine::files().write("leaguev2/bg.png", "png", engine::BaseDir::Temporary));
        for (const char* path : {LeagueManager::kOverlay, LeagueManager::kLockedOverlay, LeagueManager::kResultOverlay,
                                 "src.view.other"}) {
            addPlainOverlay(path);
        }
        // Takes the place of the real banner queue, so a banner is recorded and not shown. Like
        // the update listener below it captures this, which is why TearDown has to take both away.
        bannerQueueLink->forced = [this](notificationDataVO record, bool lock) {
            banners.push_back(record);
            locks.push_back(lock);
        };
        connectionManager->resumeHeartbeat();
        leagueManager->addUpdateListener("test", [this] { ++notified; });
    }
    // The managers are shared between tests, so the callbacks that point into this fixture go
    // before the base class cleans up.
    void TearDown() override {
        leagueManager->removeUpdateListener("test");
        bannerQueueLink->forced = {};
        ServiceTest::TearDown();
    }
    // Replaces the config, so an empty object is the way to switch the league off in the middle of
    // a test.
    static void setFeatures(const json& features) {
        dataManager->setConfig({{"config", {{"revision", 7}, {"featureEnabled", features}}}});
    }
    // Plays one heartbeat through to its answer. The reply is set before the request goes out, and
    // the answers are counted beforehand, so the wait is for this heartbeat and not satisfied by
    // an earlier one.
    bool heartbeat(const json& reply) {
        json body = reply;
        // A reply written as {} arrives as a null json, which this assignment turns into an
        // object.
        body["status"] = 200;
        server().setReply("heartbeat", body);
        const auto before = answers();
        connectionManager->makeHeartbeat({});
        return waitForAnswers(before + 1);
    }
    // Counts over the whole test so far. A test that opens the same overlay more than once has to
    // compare with the count taken before.
    std::size_t opened(const std::string& path) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), "ui.showOverlay " + path));
    }
    void settle() { engine::runtime().advance(100); }

    int notified = 0;
    // banners and locks grow together: the same index in both belongs to one call.
    std::vector<notificationDataVO> banners;
    std::vector<bool> locks;
};

TEST_F(LeagueManagerTest, RecordsFollowTheConversionRulesAndLogEachMissingFieldInOrder) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is put back as soon as the records
    // are built, before anything can fail.
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) {
        if (m.starts_with("[VO-ERROR]")) lines.emplace_back(m);
    });
    const auto user = UserStatusVO::fromServer({{"score", "12"}, {"division", "5"}});
    const auto last = LastSeasonStatusVO::fromServer({{"division", 3}, {"rank", "x"}, {"score", 4}, {"status", "champion"}});
    const auto season = SeasonStatusVO::fromServer({{"slug", 7}, {"started", 1}});
    engine::log::setSink(std::move(previous));
    // A missing status falls back to "retaining" and a missing rank to 1 for the user, whereas the
    // last season's rank falls back to 0.
    EXPECT_EQ(user.status, "retaining");
    EXPECT_EQ(user.score, 12);
    EXPECT_EQ(user.division, 5);
    EXPECT_EQ(user.rank, 1);
    EXPECT_EQ(last.rank, 0) << "a value that does not convert keeps its default";
    EXPECT_TRUE(last.collected) << "a season without the flag counts as collected";
    EXPECT_EQ(season.slug, "7");
    // The list is compared whole, so it fixes the order of the messages and also proves that
    // converted values such as "12" log nothing.
    EXPECT_EQ(lines, (Names{"[VO-ERROR] UserStatusVO->state is nil", "[VO-ERROR] UserStatusVO->rank is nil",
                            "[VO-ERROR] LastSeasonStatusVO->rank is not a number: \"x\"",
                            "[VO-ERROR] LastSeasonStatusVO->reward is nil",
                            "[VO-ERROR] LastSeasonStatusVO->collected is nil",
                            "[VO-ERROR] SeasonStatusVO->ended is nil"}));
    auto changed = UserStatusVO::fromServer({{"status", "odd"}, {"score", 1}, {"division", 2}, {"rank", 3}});
    // An update touches only the keys it is given; the absent ones keep their values and do not
    // fall back to defaults, as they would in fromServer.
    changed.update({{"score", 50}});
    EXPECT_EQ(changed.status, "odd");
    EXPECT_EQ(changed.score, 50);
    EXPECT_EQ(changed.division, 2);
    EXPECT_EQ(changed.rank, 3);
}

TEST_F(LeagueManagerTest, HeartbeatsReplaceKeepOrForgetTheRecords) {
    ASSERT_TRUE(heartbeat({}));
    EXPECT_FALSE(leagueManager->hasData());
    EXPECT_EQ(notified, 1) << "no league record still notifies";

    ASSERT_TRUE(heartbeat({{"league2", league({{"status", "promotion"}, {"score", 5}, {"division", "5"}, {"rank", 2}},
                                              uncollected())}}));
    ASSERT_TRUE(leagueManager->hasData());
    EXPECT_EQ(leagueManager->getUserStatusVO()->division, 5);
    EXPECT_EQ(leagueManager->getSeasonStatusVO()->ended, 20);
    EXPECT_TRUE(leagueManager->hasPriviousSeasonToCollect());
    EXPECT_EQ(opened(LeagueManager::kResultOverlay), 0u) << "nothing opens before the casino start is ready";

    ASSERT_TRUE(heartbeat({{"league2", false}}));
    EXPECT_TRUE(leagueManager->hasPriviousSeasonToCollect()) << "false keeps the records";
    ASSERT_TRUE(heartbeat({{"league2", {{"seasonCurrent", json::object()}}}}));
    EXPECT_EQ(leagueManager->getUserStatusVO()->division, 5) << "a record without user is ignored";
    ASSERT_TRUE(heartbeat({{"league2", league({{"division", 4}, {"rank", 12}})}}));
    EXPECT_FALSE(leagueManager->getLastDivisionStatusVO()) << "no seasonPrevious forgets the last season";
    // Five heartbeats have been answered but only four were passed on, so an answer does not in
    // itself mean a call to the listeners.
    EXPECT_EQ(notified, 4);

    // With the feature off, division 9 must not replace the held 4 and the listeners must hear
    // nothing. Records already held stay until clear().
    setFeatures(json::object());
    ASSERT_TRUE(heartbeat({{"league2", league({{"division", 9}})}}));
    EXPECT_EQ(leagueManager->getUserStatusVO()->division, 4) << "without the flag nothing is taken";
    EXPECT_EQ(notified, 4);
    leagueManager->clear();
    EXPECT_FALSE(leagueManager->hasData());
    EXPECT_FALSE(leagueManager->getSeasonStatusVO());
}

TEST_F(LeagueManagerTest, OnceReadyAnUncollectedSeasonOpensOneResultQueuedBehindAnOpenOverlay) {
    leagueManager->setReady();
    // An unrelated overlay occupies the screen, so the result can only be queued. Both heartbeats
    // report the same uncollected season and must not queue it twice.
    uiManager->showOverlay("src.view.other");
    ASSERT_TRUE(heartbeat({{"league2", league({{"division", 5}}, uncollected())}}));
    ASSERT_TRUE(heartbeat({{"league2", league({{"division", 5}}, uncollected())}}));
    settle();
    EXPECT_EQ(opened(LeagueManager::kResultOverlay), 0u);
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow(LeagueManager::kResultOverlay));
    uiManager->hideOverlay();
    // Gives the queue time to bring up the next overlay after the one just hidden.
    engine::runtime().advance(3100);
    EXPECT_EQ(opened(LeagueManager::kResultOverlay), 1u);
    // The season is still uncollected in this reply, but its result has already been shown.
    ASSERT_TRUE(heartbeat({{"league2", league({{"division", 5}}, uncollected())}}));
    settle();
    EXPECT_EQ(opened(LeagueManager::kResultOverlay), 1u) << "never a second result";
}

TEST_F(LeagueManagerTest, ARankChangeWhileReadyIsHandedOnWithTheHeldRankAndDivision) {
    std::vector<std::string> lines;
    auto previous = engine::log::setSink([&lines](engine::log::Level, std::string_view m) {
        if (m.starts_with("leagueManager.notifyRankChange")) lines.emplace_back(m);
    });
    // The line looked for is logged at debug level, so the threshold is lowered for these calls
    // and set back together with the sink.
    engine::log::setMinimumLevel(engine::log::Level::Debug);
    // Ranks taken before setReady() only become the held state; they are what the next record is
    // compared with.
    leagueManager->setData(league({{"division", 5}, {"rank", 7}}));
    leagueManager->setReady();
    leagueManager->setData(league({{"division", 5}, {"rank", 7}}));  // the same rank
    leagueManager->setData(league({{"division", 4}, {"rank", 2}}));
    leagueManager->setData(league({{"division", 4}, {"rank", 9}}, uncollected()));  // the result comes first
    engine::log::setMinimumLevel(engine::log::Level::Info);
    engine::log::setSink(std::move(previous));
    // Of the three records after setReady() only 7 to 2 is reported, and with division 5, the one
    // held before the change, not the new 4.
    EXPECT_EQ(lines, Names{"leagueManager.notifyRankChange 7 -> 2 in division 5"});
    EXPECT_TRUE(banners.empty()) << "no banner is invented";
}

TEST_F(LeagueManagerTest, ProgressAndColoursAsTables) {
    struct Row {
        json user;
        json last;
        int progress;
    };
    // A lower number is better, and the division weighs more than the rank: from division 5, rank
    // 1 to division 4, rank 12 is still progress. Within one division the rank decides, so 2 after
    // 3 gives 1 and 4 after 3 gives -1. The last row has no previous season and counts as no
    // change.
    for (const auto& r : {Row{{{"division", 4}, {"rank", 12}}, {{"division", 5}, {"rank", 1}}, 1},
                          Row{{{"division", 4}, {"rank", 12}}, {{"division", 4}, {"rank", 12}}, 0},
                          Row{{{"division", 4}, {"rank", 12}}, {{"division", 3}, {"rank", 40}}, -1},
                          Row{{{"division", 4}, {"rank", 2}}, {{"division", 4}, {"rank", 3}}, 1},
                          Row{{{"division", 4}, {"rank", 4}}, {{"division", 4}, {"rank", 3}}, -1},
                          Row{{{"division", 4}, {"rank", 4}}, nullptr, 0}}) {
        // The manager is not cleared between rows, so the row without a last season also shows
        // that the previous row's one is forgotten.
        leagueManager->setData(league(r.user, r.last));
        EXPECT_EQ(leagueManager->getProgressState(), r.progress) << r.user << r.last;
    }
    leagueManager->clear();
    EXPECT_EQ(leagueManager->getProgressState(), 0);
    struct Colour {
        int division;
        const char* name;
        const char* hex;
    };
    // Divisions 10 and 11 share bronze, and platinum holds at both 7 and 1. The hex texts come
    // with and without a hash, so whatever reads them has to take both forms, as Utils::hex2rgb
    // does.
    for (const auto& c : {Colour{11, "bronze", "#ba8574"}, Colour{10, "bronze", "#ba8574"}, Colour{9, "silver", "#9a9a9a"},
                          Colour{8, "gold", "b08c37"}, Colour{7, "platinum", "80aac1"}, Colour{1, "platinum", "80aac1"}}) {
        EXPECT_EQ(LeagueManager::getDivisionColor(c.division), c.name) << c.division;
        EXPECT_EQ(LeagueManager::getDivisionHexColor(c.division), c.hex) << c.division;
    }
}

TEST_F(LeagueManagerTest, FindingAPlayerTakesTheLastMatchAndEmptyTextsWithoutOne) {
    // The same id stands in two divisions under different names, so the result shows which match
    // wins.
    const json record = {{"divisions", json::array({json{{"rankingUsers", json::array({json{{"_id", "a"}, {"name", "Ann"}, {"avatarUrl", "https://x/a"}}})}},
                                                    json{{"rankingUsers", json::array({json{{"_id", "a"}, {"name", "Ann2"}, {"avatarUrl", "https://x/b"}}})}}})}};
    EXPECT_EQ(LeagueManager::findUserDataByUserId(record, "a").userName, "Ann2");
    EXPECT_EQ(LeagueManager::findUserDataByUserId(record, "a").avatarUrl, "https://x/b");
    EXPECT_EQ(LeagueManager::findUserDataByUserId(record, "b").userName, "");
    // A record without any divisions gives empty texts as well, so callers need no check
    // beforehand.
    EXPECT_EQ(LeagueManager::findUserDataByUserId(json::object(), "a").avatarUrl, "");
}

TEST_F(LeagueManagerTest, TheGateOpensTheLeagueFromTheMinimumLevelAndTheLockedLayerOtherwise) {
    struct Row {
        bool data;
        double level;
        const char* overlay;
    };
    // Level 30 is just enough and 29 just too low. The last row has the level but no league data,
    // which also leads to the locked layer.
    for (const auto& r : {Row{true, 30, LeagueManager::kOverlay}, Row{true, 29, LeagueManager::kLockedOverlay},
                          Row{false, 40, LeagueManager::kLockedOverlay}}) {
        leagueManager->clear();
        if (r.data) leagueManager->setData(league({{"division", 5}}));
        dataManager->setUserField("level", r.level);
        // The locked layer is expected in two rows, so the row's own opening is measured against
        // the count so far.
        const auto before = opened(r.overlay);
        leagueManager->showLeague({}, "ranking");
        settle();
        EXPECT_EQ(opened(r.overlay), before + 1) << r.level;
        // The overlay is closed and the queue given time, since the next row's overlay would
        // otherwise wait behind this one.
        uiManager->hideOverlay();
        engine::runtime().advance(3100);
    }
}

// A pack loader that holds the loader's answer until the test gives it.
class HeldLoader : public Overlay {
public:
    // The pointer is not owned: it leads to a variable of the test, which has to live as long as
    // this overlay may be opened.
    explicit HeldLoader(UiManager::FeatureCallback* held) : held_(held) {}
    void init(const OverlayParams& params) override {
        // Copies the callback and does not call it, so the test decides when and with what result
        // the pack arrives, even after the overlay is gone.
        if (const auto* cb = params.get<UiManager::FeatureCallback>("onCompleteCallback")) *held_ = *cb;
    }
    void destroy() override {}

private:
    UiManager::FeatureCallback* held_;
};

TEST_F(LeagueManagerTest, APackThatArrivesAfterALogoutOpensNothingAndAMissingPackRunsTheCallback) {
    UiManager::FeatureCallback held;
    // Both loader paths are covered, so the test does not depend on which of them the manager
    // picks.
    for (const char* loader : {"src.view.featureLoader.overlay", "src.view.featureLoader-v2.overlay"}) {
        uiManager->overlays().add(loader, [&held] { return std::make_shared<HeldLoader>(&held); });
    }
    // Names a file that was not written, so the pack counts as incomplete and the manager has to
    // ask a loader.
    dataManager->setAssetConfigValue("assetfeatureassetlistleaguev2", {"leaguev2/missing.png"});
    int calls = 0;
    leagueManager->showResult([&calls] { ++calls; });
    ASSERT_TRUE(held);
    // The login ends between the request and the answer. The late success must then neither open
    // the result nor run the callback, since both belong to the login that asked.
    loginSession->end("logout");
    held(true, json::object(), 0);
    settle();
    EXPECT_EQ(opened(LeagueManager::kResultOverlay), 0u) << "the pack came for an ended login";
    EXPECT_EQ(calls, 0);

    uiManager->hideOverlay();
    // Emptied so that the check below proves a new request and is not satisfied by the callback
    // from the first half.
    held = {};
    leagueManager->showLeague([&calls] { ++calls; });
    ASSERT_TRUE(held);
    held(false, json::object(), 3);
    settle();
    EXPECT_EQ(opened(LeagueManager::kLockedOverlay), 0u);
    EXPECT_EQ(calls, 1) << "a pack that cannot be loaded runs the callback";
}

TEST_F(LeagueManagerTest, CollectSetsTheWalletAndTheFlagAndAFailureCountsNothing) {
    struct Row {
        const char* name;
        json rule;
        bool collected;
        double wallet;
    };
    // A balance in the reply becomes the wallet, 100 to 777. Without one the collect still
    // succeeds and the wallet stays at 100. A failure leaves both the wallet and the flag as they
    // were.
    for (const auto& r : {Row{"balance", {{"status", 200}, {"league", {{"balance", 777}}}}, true, 777},
                          Row{"noBalance", {{"status", 200}}, true, 100},
                          Row{"failing", {{"status", 500}}, false, 100}}) {
        SCOPED_TRACE(r.name);
        dataManager->setWallet(100);
        // Set anew for each row, as the row before may have marked its season as collected.
        leagueManager->setData(league({{"division", 5}}, uncollected()));
        reply("league2/season/reward/collect", r.rule);
        // Read after setData, so that only what the collect itself reports is counted.
        const int before = notified;
        int done = 0, failed = 0;
        const auto answered = answers();
        leagueManager->seasonRedeem([&done] { ++done; }, [&failed] { ++failed; });
        ASSERT_TRUE(waitForAnswers(answered + 1));
        EXPECT_EQ(leagueManager->getLastDivisionStatusVO()->collected, r.collected);
        EXPECT_EQ(dataManager->getWallet(), r.wallet);
        // Exactly one of the two callbacks runs, and the listeners are told only about a success.
        EXPECT_EQ(done, r.collected ? 1 : 0);
        EXPECT_EQ(failed, r.collected ? 0 : 1);
        EXPECT_EQ(notified - before, r.collected ? 1 : 0);
    }
}

TEST_F(LeagueManagerTest, APushReloadsTheDivisionsAndShowsOneLockedBannerWithBothPlayers) {
    const json path = {{"status", 200},
                       {"data", league({{"division", 5}})}};
    json withDivisions = path;
    withDivisions["data"]["divisions"] = json::array(
        {json{{"rankingUsers", json::array({json{{"_id", "me"}, {"name", "Me"}, {"avatarUrl", "https://x/me"}},
                                            json{{"_id", "rival"}, {"name", "Rival"}, {"avatarUrl", "https://x/r"}}})}}});
    reply("league2/division/get/path", withDivisions);
    // The push carries only ids. The manager first asks the server for the divisions and looks the
    // players up there: "id" gives userData and the payload's "userId" gives otherUserData.
    leagueManager->handleNotification({{"id", "me"}, {"payload", {{"event", "user-promotion"}, {"userId", "rival"}}}});
    ASSERT_TRUE(waitForRequests("league2/division/get/path", 1));
    ASSERT_TRUE(engine::runtime().runUntil([this] { return !banners.empty(); }, 10000));
    // Has to be an ASSERT, as the lines below index into banners and locks.
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_TRUE(locks[0]);
    EXPECT_EQ(banners[0].p_notificationPath, LeagueManager::kNotificationView);
    const auto& data = *banners[0].p_notificationData;
    EXPECT_EQ(data["event"], "user-promotion");
    EXPECT_EQ(data["userData"]["userName"], "Me");
    EXPECT_EQ(data["otherUserData"]["avatarUrl"], "https://x/r");

    leagueManager->handleNotification({{"id", "me"}});  // no payload: logged, nothing asked
    reply("league2/division/get/path", {{"status", 500}});
    leagueManager->handleNotification({{"id", "me"}, {"payload", {{"event", "default"}}}});
    // The count includes the request of the first push, so this waits for the one made by the
    // "default" event.
    ASSERT_TRUE(waitForRequests("league2/division/get/path", 2));
    // Time for a banner to turn up in spite of the failed reply; the only one recorded must remain
    // that of the first push.
    engine::runtime().advance(5000);
    EXPECT_EQ(banners.size(), 1u) << "a failing division path shows no banner";
}

}  // namespace
