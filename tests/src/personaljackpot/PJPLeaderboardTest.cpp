// The personal-jackpot leaderboard's manager against the test server: the
// status and its avatars, the ranking's order, the pushes and the timers,
// which all end with the login.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/GameView.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/Leaderboard2.h"
#include "utils/kit/TimeKit.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/GameViewTeaserClass.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/info-overlay.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/winOverlays.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"
#include "tests/src/personaljackpot/PJPTestSupport.h"
#include "tests/src/remote/FakePictures.h"
#include "engine/display/Text.h"
#include "src/view/events-v2/personal-jackpots-leaderboard/components/GoalRows.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;

namespace {

// The paths carry no leading slash. The server records requests with one, so sent() and the direct
// lookups put it in front.
constexpr const char* kStatus = "league2/leaderboard/user/get";
constexpr const char* kAvatars = "rivozadiravi2/getAvatarData";
constexpr const char* kCollect = "league2/leaderboard/reward/collect";

// Without avatarData the manager has to look the user up before it can rebuild, which costs a
// second answer. The amount's text is cut to a whole number.
json user(const char* id, double amount, int rank, bool withAvatar = true) {
    json u = {{"id", id}, {"amount", amount}, {"amountText", std::to_string(static_cast<int>(amount))}, {"rank", rank}};
    if (withAvatar) u["avatarData"] = {{"_id", id}, {"name", std::string("N-") + id}, {"avatarUrl", "https://127.0.0.1/a.png"}};
    return u;
}

// Progress is always 20 and the reward always 1000, whatever its type. The same shape serves as a
// goal of the status, as the goal in a push and as the data of the goal-win overlay.
json goal(int level, const char* state, double amount, const char* rewardType = "chips") {
    return {{"level", level}, {"state", state}, {"progress", 20},
            {"goal", {{"amount", amount}, {"amountText", std::to_string(static_cast<int>(amount))}, {"currency", "EUR"}}},
            {"rewards", json::array({{{"type", rewardType}, {"amount", 1000}, {"amountText", "1.000"}}})}};
}

// The round end is given in seconds from now: with the fixture's server time of 1000 the manager
// holds 4600. The default refresh of 30 is below the limit for the refresh timer, so a test that
// wants the timer asks for more.
json status(json users, json goals = json::array(), double nextRefresh = 30) {
    return {{"status", 200},
            {"data", {{"roundEnd", 3600}, {"nextRefresh", nextRefresh}, {"lastRound", {{"rank", 4}}},
                      {"bookingGoals", std::move(goals)}, {"users", std::move(users)}}}};
}

// Events from the manager's dispatcher and the load callback go into one list, so a test can check
// their order against each other and not just that they came.
class PJPLeaderboardTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // Rows with the id "me" are the player's own throughout these tests.
        dataManager->setUserField("userId", "me");
        dataManager->setServerTime(1000);
        // The paths get plain overlays at first. Tests that look inside the real ones register
        // those afterwards with registerPJPLeaderboardOverlays.
        for (const char* path : {PJPLeaderBoardManagerClass::kRoundWinOverlay, PJPLeaderBoardManagerClass::kWinOverlay,
                                 PJPLeaderBoardManagerClass::kInfoOverlay}) {
            addPlainOverlay(path);
        }
        // The pack "pjpleague" is unpacked and complete.
        dataManager->setAssetConfigValue("assetfeaturepjpleague", {{"featureName", "pjpleague"},
                                                                   {"assetScale", ""},
                                                                   {"fileName", "pjpleague.zip"}});
        // The pack's list names a single file, and the next line writes exactly that file, which
        // is what makes the pack complete.
        dataManager->setAssetConfigValue("assetfeatureassetlistpjpleague", {"pjpleague/bg.png"});
        ASSERT_TRUE(engine::files().write("pjpleague/bg.png", "png", engine::BaseDir::Temporary));
        for (const char* name : {PJPLeaderBoardManagerClass::EVENT::UPDATE, PJPLeaderBoardManagerClass::EVENT::PROGRESS,
                                 PJPLeaderBoardManagerClass::EVENT::INCREASED}) {
            PJPLeaderBoardManager->dispatcher.addEventListener(name, [this](const engine::NamedEvent& e) {
                events.push_back("event:" + e.name);
            });
        }
    }
    // Two answers are expected when a user comes without avatar data, as the lookup follows the
    // status. The reply stays set on the server, so later reloads in the test get it too.
    void load(const json& reply, std::size_t answersExpected = 1) {
        server().setReply(kStatus, reply);
        const auto before = answers();
        PJPLeaderBoardManager->loadStatus([this] { events.push_back("loaded"); });
        ASSERT_TRUE(waitForAnswers(before + answersExpected));
    }
    static std::size_t sent(const char* path) { return server().requests("/" + std::string(path)).size(); }
    // Gives the ranking as short labels, a goal as "goal" with its level and a user as the id. It
    // reads the manager's data directly, so a status must have been loaded before.
    static std::vector<std::string> order() {
        std::vector<std::string> out;
        for (const auto& row : PJPLeaderBoardManager->data->users) {
            out.push_back(row.type == "goal" ? "goal" + std::to_string(row.goal->level) : row.id);
        }
        return out;
    }
    std::size_t count(const std::string& entry) const { return std::count(events.begin(), events.end(), entry); }
};

TEST_F(PJPLeaderboardTest, StatusAndAvatars) {
    // Without a round end nothing changes and nothing calls back.
    load({{"status", 200}, {"data", {{"users", json::array()}}}});
    EXPECT_FALSE(PJPLeaderBoardManager->hasData());
    EXPECT_EQ(count("loaded"), 0u);

    // Every user with avatar data: the ranking at once, before the callback.
    load(status(json::array({user("me", 300, 2), user("u2", 500, 1)})));
    ASSERT_TRUE(PJPLeaderBoardManager->hasData());
    EXPECT_EQ(sent(kAvatars), 0u);
    // The callback comes last: whoever waits for the load finds the ranking already built and
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"event:increased", "event:update", "loaded"}));
    EXPECT_EQ(order(), (std::vector<std::string>{"u2", "me"}));
    ASSERT_TRUE(PJPLeaderBoardManager->getPlayer());
    EXPECT_EQ(PJPLeaderBoardManager->getPlayer()->name, "N-me");
    // Server time 1000 plus the 3600 seconds of the reply.
    EXPECT_EQ(PJPLeaderBoardManager->data->roundEnd, 4600);
    EXPECT_EQ(PJPLeaderBoardManager->getLastRoundRank(), 4);

    // A user without avatar data: one lookup naming every user; a record
    // without a name gives "-", none at all "Player".
    server().setReply(kAvatars, {{"status", 200}, {"getAvatarData", {{"data", json::array({{{"_id", "u3"}}})}}}});
    // The status and the lookup make two answers. u3 has a record without a name and u4 has none,
    // which gives the two fallback names checked below.
    load(status(json::array({user("me", 300, 2), user("u3", 200, 3, false), user("u4", 100, 4, false)})), 2);
    EXPECT_EQ(sent(kAvatars), 1u);
    // The ids travel as one text parted by spaces, and "me" is in it although its avatar data came
    // with the status.
    EXPECT_EQ(bodyOf("/" + std::string(kAvatars))["userIds"], "me u3 u4");
    EXPECT_EQ(PJPLeaderBoardManager->data->users[1].name, "-");
    EXPECT_EQ(PJPLeaderBoardManager->data->users[2].name, "Player");

    // A failed lookup drops the rebuild of a push: the ranking stays.
    server().setReply(kAvatars, {{"status", 500}});
    const auto before = answers();
    // u5 is unknown and has no avatar data, so this push needs a lookup first. When that fails,
    // the new 900 for the player is dropped along with the rebuild, and 300 stays.
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-increased"},
                                          {"users", json::array({user("me", 900, 1), user("u5", 50, 2, false)})}});
    ASSERT_TRUE(waitForAnswers(before + 1));
    ASSERT_TRUE(PJPLeaderBoardManager->getPlayer());
    EXPECT_EQ(PJPLeaderBoardManager->getPlayer()->amount, 300);
}

TEST_F(PJPLeaderboardTest, TheRefreshTimerOnlyBeyondSixtySeconds) {
    // At exactly 60 no timer is set: two minutes pass and the status has been asked for once.
    load(status(json::array({user("me", 1, 1)}), json::array(), 60));
    engine::runtime().advance(120000);
    EXPECT_EQ(sent(kStatus), 1u);
    load(status(json::array({user("me", 1, 1)}), json::array(), 61));
    // Two requests are the two loads. The timer of 61 s has not fired at 60.99 s and has at 61.01
    // s, which pins it to the value in the reply.
    engine::runtime().advance(60990);
    EXPECT_EQ(sent(kStatus), 2u);
    engine::runtime().advance(20);
    EXPECT_TRUE(waitForRequests("/" + std::string(kStatus), 3));
}

struct SortCase {
    const char* name;
    json users, goals;
    std::vector<std::string> order;
};

TEST_F(PJPLeaderboardTest, TheRankingOrder) {
    // Equal amounts are decided by kind and then by rank. At 500 a finished goal goes below the
    // user who reached it, a current goal goes above a user of the same amount, and among users
    // the lower rank number leads.
    const std::vector<SortCase> cases = {
        {"equalAmountsByRank", json::array({user("b", 100, 3), user("a", 100, 2), user("me", 50, 5)}), json::array(),
         {"a", "b", "me"}},
        {"finishedGoalBelowItsThreshold", json::array({user("me", 500, 9)}), json::array({goal(1, "finished", 500)}),
         {"me", "goal1"}},
        {"currentGoalAboveAUserOfItsAmount", json::array({user("u", 500, 1), user("me", 10, 9)}),
         json::array({goal(2, "current", 500)}), {"goal2", "u", "me"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(status(c.users, c.goals));
        EXPECT_EQ(order(), c.order);
    }
    // A finished goal keeps its sort amount through further rebuilds.
    PJPLeaderBoardManager->updateUsers(json::array({user("me", 500, 9)}));
    // The load builds the ranking once and the update builds it again from the same goals. An
    // adjustment made anew in every rebuild would add up, yet the order holds and the goal still
    // reads 500.
    load(status(json::array({user("me", 500, 9)}), json::array({goal(1, "finished", 500)})));
    PJPLeaderBoardManager->updateUsers(json::array({user("me", 500, 9)}));
    EXPECT_EQ(order(), (std::vector<std::string>{"me", "goal1"}));
    EXPECT_EQ(PJPLeaderBoardManager->getGoalByLevel(1)->amount, 500);
}

TEST_F(PJPLeaderboardTest, Pushes) {
    // Without a status there is no ranking to change, so the push is ignored and no event goes
    // out.
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-increased"}, {"users", json::array()}});
    EXPECT_TRUE(events.empty());  // before any status

    load(status(json::array({user("me", 10, 2)}), json::array({goal(1, "current", 100), goal(2, "open", 200, "xp")})));
    events.clear();
    // An unknown level still dispatches the progress and rebuilds.
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-increased"},
                                          {"bookingGoal", {{"level", 7}, {"progress", 50}}},
                                          {"users", json::array({user("me", 150, 1)})}});
    // Progress is announced before the rebuild, and the rebuild sends the same pair of events as a
    // status does.
    EXPECT_EQ(events, (std::vector<std::string>{"event:progress", "event:increased", "event:update"}));
    // The player's 150 lies between the second goal's 200 and the first goal's 100.
    EXPECT_EQ(order(), (std::vector<std::string>{"goal2", "me", "goal1"}));

    // Achieved with a reward that is no chips: a reload 1000 ms later, no overlay.
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-achieved"}, {"bookingGoal", goal(2, "current", 200, "xp")}});
    // The pushed goal itself says 20. An achieved goal is set to 100 regardless of the progress it
    // carries.
    EXPECT_EQ(PJPLeaderBoardManager->getGoalByLevel(2)->progress, 100);
    // 990 ms is just short of the delay and the 20 ms after it carry the clock past 1000.
    engine::runtime().advance(990);
    EXPECT_EQ(sent(kStatus), 1u);
    engine::runtime().advance(20);
    EXPECT_TRUE(waitForRequests("/" + std::string(kStatus), 2));
    EXPECT_EQ(count("ui.showOverlay " + std::string(PJPLeaderBoardManagerClass::kWinOverlay)), 0u);

    // A pushed round reward: the overlay, then a reload 1000 ms after it closes.
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-round-reward"}, {"roundReward", {{"rank", 3}}}});
    EXPECT_EQ(count("ui.showOverlay " + std::string(PJPLeaderBoardManagerClass::kRoundWinOverlay)), 1u);
    // The delay runs from the closing, so the reload cannot happen while the overlay is open.
    uiManager->hideOverlay();
    engine::runtime().advance(1010);
    EXPECT_TRUE(waitForRequests("/" + std::string(kStatus), 3));

    // Collecting reloads the jackpot record.
    server().setReply(kCollect, {{"status", 200}});
    const auto before = answers();
    PJPLeaderBoardManager->collectRoundReward();
    ASSERT_TRUE(waitForAnswers(before + 1));
    // This path belongs to the personal jackpot and not to the leaderboard, and is written here
    // with its leading slash.
    EXPECT_TRUE(waitForRequests("/my-jackpot/jackpot/get", 1));
}

TEST_F(PJPLeaderboardTest, NothingReloadsAfterALogout) {
    // A refresh after 120 s is pending when the login ends, and the goal push adds its own
    // follow-up. The 200 s below reach past the refresh, so a timer left behind would show as a
    // second request.
    load(status(json::array({user("me", 10, 2)}), json::array({goal(1, "current", 100)}), 120));
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-achieved"}, {"bookingGoal", goal(1, "current", 100)}});
    loginSession->end("test logout");
    PJPLeaderBoardManager->reset();
    engine::runtime().advance(200000);
    EXPECT_EQ(sent(kStatus), 1u);
    EXPECT_FALSE(PJPLeaderBoardManager->hasData());
    EXPECT_TRUE(PJPLeaderBoardManager->avatarDataBuffer.empty());
    // The next login loads afresh.
    server().setReply(kStatus, status(json::array({user("me", 1, 1)})));
    // The server's reply is set before init, because init itself sends the status request.
    PJPLeaderBoardManager->init();
    EXPECT_TRUE(waitForRequests("/" + std::string(kStatus), 2));
}

}  // namespace

namespace {

// Makes n rows, u1 onwards, and turns the given ones into goals with a state. The indexes count
// from 0 and must be below n, since they are used unchecked.
std::vector<PJPLeaderboardRow> rows(std::size_t n, std::vector<std::pair<std::size_t, const char*>> goals = {}) {
    std::vector<PJPLeaderboardRow> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i].id = "u" + std::to_string(i + 1);
    for (const auto& [index, state] : goals) {
        out[index].type = "goal";
        // The goal has to be there before its state can be written through it on the next line.
        out[index].goal = PJPLeaderboardGoal{};
        out[index].goal->state = state;
    }
    return out;
}

// The player and first count from 0 in the whole list, while place counts from 1 within the
// window: player 7 with first 4 stands at place 4.
struct WindowCase {
    const char* name;
    std::vector<PJPLeaderboardRow> users;
    std::optional<std::size_t> player;  // index
    std::size_t first, count;
    std::optional<std::size_t> place;
    bool pinned;
};

TEST(PJPLeaderboardWindow, SixEntriesAroundThePlayer) {
    // The window starts three entries above the player and is held to both ends of the list.
    // Player 4 of 12 gives first 1; player 1 gives 0; player 7 of 10 gives 4, the last start that
    // still leaves six. Pinning ends when the player is absent or first, or when the current goal
    // is already in the window between its first entry and the player.
    const std::vector<WindowCase> cases = {
        {"2ndOf10", rows(10), 1, 0, 6, 2, true},
        {"8thOf10", rows(10), 7, 4, 6, 4, true},
        {"5thOf12", rows(12), 4, 1, 6, 4, true},
        {"4thOf4", rows(4), 3, 0, 4, 4, true},
        {"playerAbsent", rows(10), std::nullopt, 0, 6, std::nullopt, false},
        {"playerFirst", rows(10), 0, 0, 6, 1, false},
        {"currentGoalFirstInWindow", rows(10, {{4, "current"}}), 7, 4, 6, 4, true},
        {"currentGoalAboveInWindow", rows(10, {{6, "current"}}), 7, 4, 6, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = pjpleaderboard::windowOf(c.users, c.player);
        EXPECT_EQ(w.first, c.first);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.place, c.place);
        EXPECT_EQ(w.pinned, c.pinned);
    }
    EXPECT_DOUBLE_EQ(pjpleaderboard::windowOf(rows(10), 1).slot, -13.5);
}

}  // namespace

TEST_F(PJPLeaderboardTest, TheListFollowsTheRankAndTheOverlaysCollectOnce) {
    // The ranking has seven entries: the goal at 950, u1 to u4, the player and u6. The goal is
    // five entries above the player, so it shows as the sticky row.
    load(status(json::array({user("u1", 900, 1), user("u2", 800, 2), user("u3", 700, 3), user("u4", 600, 4),
                             user("me", 500, 5), user("u6", 400, 6)}),
                json::array({goal(1, "current", 950)})));
    auto board = pjpleaderboard::Leaderboard2::create(nullptr);
    EXPECT_EQ(board->shownRank(), 5);
    EXPECT_EQ(board->lastMove(), 1);  // from 99 up to 5
    EXPECT_TRUE(board->view()->findByName("pjpleaderboard.own"));
    EXPECT_TRUE(board->view()->findByName("pjpleaderboard.goal.sticky"));
    // No own refresh of the board is called: it follows the manager's push and moves up from 5 to
    // 2.
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-increased"},
                                          {"users", json::array({user("u1", 900, 1), user("me", 850, 2)})}});
    EXPECT_EQ(board->shownRank(), 2);
    EXPECT_EQ(board->lastMove(), 1);
    auto rank = std::dynamic_pointer_cast<engine::Group>(board->view()->findByName("pjpleaderboard.own.rank"));
    ASSERT_TRUE(rank);
    ASSERT_FALSE(rank->children().empty());
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-increased"},
                                          {"users", json::array({user("u1", 900, 1), user("me", 850, 2)})}});
    // The same push once more changes no rank, so the move is 0 and does not repeat the last one.
    EXPECT_EQ(board->lastMove(), 0);

    // Two taps on the round-win button collect once.
    registerPJPLeaderboardOverlays(uiManager->overlays());
    server().setReply(kCollect, {{"status", 200}});
    uiManager->showOverlay(PJPLeaderBoardManagerClass::kRoundWinOverlay,
                           json{{"rank", 2}, {"items", json::array({{{"type", "leaguePoints"}, {"amount", 40}}})}});
    auto overlay = std::dynamic_pointer_cast<BaseOverlay>(uiManager->overlays().made(PJPLeaderBoardManagerClass::kRoundWinOverlay));
    ASSERT_TRUE(overlay && overlay->view());
    // League points have a display of their own, so a reward made of them alone leaves no item in
    // the row.
    EXPECT_TRUE(overlay->view()->findByName("pjpleaderboard.roundwin.points"));
    EXPECT_FALSE(overlay->view()->findByName("pjpleaderboard.roundwin.item"));
    auto button = overlay->view()->findByName(PJPRoundWinOverlay::kCollectButton);
    ASSERT_TRUE(button);
    engine::input::tap(*button);
    engine::input::tap(*button);
    // Time has to pass after the taps for the collect to go out, and again after the first request
    // so that a second one would have been seen.
    engine::runtime().advance(400);
    EXPECT_TRUE(waitForRequests("/" + std::string(kCollect), 1));
    engine::runtime().advance(400);
    EXPECT_EQ(sent(kCollect), 1u);

    // A chips goal names the chips word even in a money jackpot.
    PJPManager->data = std::make_unique<PJPRecord>();
    // The helper writes EUR into every goal, so the currency is replaced here. The last line keeps
    // EUR to show the other branch with the same amount.
    json chipsGoal = goal(1, "current", 950);
    chipsGoal["goal"]["currency"] = "chips";
    EXPECT_EQ(PJPGoalWinOverlay::goalAmount(chipsGoal), "950 " + kit::S_("rewards.reward_chips"));
    EXPECT_EQ(PJPGoalWinOverlay::goalAmount(goal(1, "current", 950)), "950 €");
}

namespace {

// Returns the first text directly inside the named group, without going deeper. The two marks for
// a missing group and a missing text keep a failed search apart from a label that is really empty.
std::string textOf(const engine::Group& root, const std::string& name) {
    auto group = std::dynamic_pointer_cast<engine::Group>(root.findByName(name));
    if (!group) return "<none>";
    for (const auto& child : group->children()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) return text->text();
    }
    return "<no text>";
}

}  // namespace

TEST_F(PJPLeaderboardTest, TheInfoOverlayWaitsForTheTiersThenPagesThroughThem) {
    load(status(json::array({user("me", 1, 1)})));
    registerPJPLeaderboardOverlays(uiManager->overlays());
    const char* path = PJPLeaderBoardManagerClass::kInfoOverlay;
    // Sets the overview, opens the overlay and gives it 700 ms after the answer. It uses EXPECT
    // because an ASSERT cannot leave a function that returns a value.
    auto open = [&](const json& reply) {
        server().setReply("league2/leaderboard/reward/overview", reply);
        const auto before = answers();
        uiManager->showOverlay(path, json::object());
        EXPECT_TRUE(waitForAnswers(before + 1));
        engine::runtime().advance(700);
        return std::dynamic_pointer_cast<PJPLeaderboardInfoOverlay>(uiManager->overlays().made(path));
    };
    // An empty overview keeps the spinner.
    auto info = open({{"status", 200}, {"data", json::array()}});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->spinner());
    // Page 0 means that no page is shown yet; the pages count from 1.
    EXPECT_EQ(info->shownPage(), 0);
    uiManager->hideOverlay();

    // The tiers differ on purpose: the first mixes points with other prizes, the second has an
    // amount but no text for it, and the third has no rewards and still gets its box.
    const json tiers = json::array(
        {{{"from", 1}, {"to", 1}, {"rewards", json::array({{{"type", "leaguePoints"}, {"amount", 40}},
                                                           {{"type", "chips"}, {"amountText", "1M"}},
                                                           {{"type", "xp"}, {"amountText", "2h"}},
                                                           {{"type", "chips"}, {"amountText", "5"}}})}},
         {{"from", 2}, {"to", 3}, {"rewards", json::array({{{"type", "chips"}, {"amount", 500000}}})}},
         {{"from", 4}, {"to", 10}, {"rewards", json::array()}}});
    info = open({{"status", 200}, {"data", tiers}});
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->spinner());
    EXPECT_EQ(info->shownPage(), 1);
    auto view = info->view();
    EXPECT_TRUE(view->findByName("pjpleaderboard.info.box.3"));  // fewer tiers show those there are
    EXPECT_FALSE(view->findByName("pjpleaderboard.info.box.4"));
    auto first = std::dynamic_pointer_cast<engine::Group>(view->findByName("pjpleaderboard.info.box.1"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->findByName("pjpleague/infolayer/bg_2"));
    EXPECT_TRUE(first->findByName("pjpleaderboard.info.points"));
    // A chip prize reads in grouped digits; the box stands in front of the
    // glow and beam that light it, so they never wash out its contents.
    auto second = std::dynamic_pointer_cast<engine::Group>(view->findByName("pjpleaderboard.info.box.2"));
    ASSERT_TRUE(second);
    EXPECT_EQ(textOf(*second, "pjpleaderboard.reward.subtitle"), kit::Utils::formatNumber(500000));
    // The line before would also hold if the formatter changed; the fixed text pins the grouping
    // itself.
    EXPECT_EQ(textOf(*second, "pjpleaderboard.reward.subtitle"), "500.000");
    auto box = second->findByName("pjpleague/infolayer/bg_3");
    ASSERT_TRUE(box);
    // Children are counted from 0 and later ones are drawn in front, so 2 means two pictures lie
    // behind the box.
    EXPECT_EQ(second->indexOf(*box), 2) << "after the glow and the beam";
    EXPECT_TRUE(view->findByName("pjpleaderboard.info.previousrank"));
    EXPECT_EQ(PJPLeaderboardInfoOverlay::placesOf(1, tiers[1]), "2_3");

    auto swipe = [&view](double dx) {
        auto area = view->findByName("pjpleaderboard.info.swipe");
        ASSERT_TRUE(area);
        pjptest::swipe(*area, dx);
    };
    // On the first page a swipe to the right changes nothing. To the left, 9 is too short and 10
    // turns the page; on page 2, the last, even 30 has no effect.
    swipe(20);
    EXPECT_EQ(info->shownPage(), 1);
    swipe(-9);
    EXPECT_EQ(info->shownPage(), 1);
    swipe(-10);
    EXPECT_EQ(info->shownPage(), 2);
    swipe(-30);
    EXPECT_EQ(info->shownPage(), 2);
}

TEST_F(PJPLeaderboardTest, ThePanelCountsDownAndReloadsOnceAfterTheRound) {
    json reply = status(json::array({user("me", 1, 1)}), json::array(), 600);
    // The round is cut to two seconds, while the refresh of 600 s stays far enough away not to be
    // mistaken for the reload after the round.
    reply["data"]["roundEnd"] = 2;
    load(reply);
    auto panel = pjpleaderboard::GameView::create(nullptr);
    EXPECT_EQ(panel->leaderboardCountdownText(), kit::Utils::timeToClock(2));
    engine::runtime().advance(2000);
    EXPECT_EQ(panel->leaderboardCountdownText(), kit::Utils::timeToClock(0));
    // The clock still stands at zero when the round ends; the text for the next challenge takes
    // its place a second later.
    engine::runtime().advance(1000);
    EXPECT_EQ(panel->leaderboardCountdownText(), kit::S_("pjpleaderboard.nextchallenge"));
    engine::runtime().advance(10000);  // -11 s: one reload
    EXPECT_TRUE(waitForRequests("/" + std::string(kStatus), 2));
    // Five more seconds past the end bring no further request, so the reload is not repeated with
    // every tick.
    engine::runtime().advance(5000);
    EXPECT_EQ(sent(kStatus), 2u);
    // The panel's removal stops the refresh timer it armed.
    panel.reset();
    // 700 s reach beyond the 600 s refresh, which would otherwise add a third request.
    engine::runtime().advance(700000);
    EXPECT_EQ(sent(kStatus), 2u);
}

TEST_F(PJPLeaderboardTest, ThePanelTeaserStaysEmptyWithThePersonalJackpotOff) {
    // The fixture leaves the feature flag unset, so the teaser builds no view, neither at its
    // first showing nor when it leaves the screen and returns.
    auto teaser = std::make_shared<GameViewTeaserPJPLeaderboard>("pjp-league", nullptr);
    teaser->inView(true);
    engine::runtime().advance(1000);
    EXPECT_FALSE(teaser->getView());
    teaser->inView(false);
    teaser->inView(true);
    EXPECT_FALSE(teaser->getView());
    teaser->destroy();
}

TEST(PJPLeaderboardGoalBar, TheFillShowsASliverAtZeroAndIsFullBeforeAHundred) {
    struct Case {
        double progress, offset;
    };
    // The offset is the progress minus 95, held at 0: at 0 the fill is shifted by -95 and 5 of its
    // 100 remain visible, at 94 one is missing, and from 95 on, even at 120, the bar is full.
    for (const auto& c : {Case{0, -95}, Case{50, -45}, Case{94, -1}, Case{95, 0}, Case{100, 0}, Case{120, 0}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_DOUBLE_EQ(pjpleaderboard::fillOffset(c.progress, 100), c.offset);
    }
}

TEST_F(PJPLeaderboardTest, GoalRowsShowTheirBarBadgeAndCheck) {
    PJPManager->data = std::make_unique<PJPRecord>();
    // The four goals cover the row's branches: current with chips, open without chips, and
    // finished once with each kind of reward.
    load(status(json::array({user("me", 10, 2)}),
                json::array({goal(1, "current", 100), goal(2, "open", 200, "xp"), goal(3, "finished", 50),
                             goal(4, "finished", 40, "xp")})));
    // A list row: its label is the amount text; a chips reward's badge shows the short amount
    // (in German the digits themselves below a million).
    auto row = pjpleaderboard::GoalRow::create(*PJPLeaderBoardManager->getGoalByLevel(1), false);
    EXPECT_EQ(row->goalRowLabelText(), "100");
    EXPECT_EQ(textOf(*row->view(), "pjpleaderboard.goal.badge.number"), "1.000");
    EXPECT_EQ(textOf(*row->view(), "pjpleaderboard.goal.badge.unit"), "");
    // The pinned row shows the price format and follows the pushed progress of its level.
    auto sticky = pjpleaderboard::GoalRow::create(*PJPLeaderBoardManager->getGoalByLevel(1), true);
    // The same goal reads "100" in the list and "100 €" when pinned; the second argument of create
    // makes the difference.
    EXPECT_EQ(sticky->goalRowLabelText(), "100 €");
    // The goal starts at 20 percent, so the fill is shifted to the left. The push to 100 brings it
    // to exactly 0, the full bar.
    const double before = sticky->goalRowFillX();
    PJPLeaderBoardManager->onSocketEvent({{"event", "leaderboard-goal-increased"},
                                          {"bookingGoal", {{"level", 1}, {"progress", 100}}},
                                          {"users", json::array({user("me", 10, 2)})}});
    EXPECT_LT(before, sticky->goalRowFillX());
    EXPECT_DOUBLE_EQ(sticky->goalRowFillX(), 0);
    // No badge for a reward that is not chips.
    auto xp = pjpleaderboard::GoalRow::create(*PJPLeaderBoardManager->getGoalByLevel(2), false);
    EXPECT_FALSE(xp->view()->findByName("pjpleaderboard.goal.badge"));
    // Finished: the badge with the check, the texts only for chips.
    auto chips = pjpleaderboard::finishedGoalRow(*PJPLeaderBoardManager->getGoalByLevel(3));
    EXPECT_TRUE(chips->findByName("pjpleaderboard.goal.check"));
    EXPECT_EQ(textOf(*chips, "pjpleaderboard.goal.won"), kit::S_("rewards.reward_full_chips", {{"amount", "1.000"}}));
    auto other = pjpleaderboard::finishedGoalRow(*PJPLeaderBoardManager->getGoalByLevel(4));
    EXPECT_TRUE(other->findByName("pjpleaderboard.goal.check"));
    EXPECT_FALSE(other->findByName("pjpleaderboard.goal.won"));
}

TEST_F(PJPLeaderboardTest, ARiseCountsThePlaceAndSweepsTheRows) {
    // Amounts fall from 900 at place 1 to 200 at place 8, so sorting by amount agrees with the
    // ranks. The others are numbered in passing: place 3 gives o1, o2, me, o3 and so on, the same
    // ids every time.
    auto ranking = [](int myRank) {
        // The same players each time, so no avatar lookup holds the rebuild.
        json users = json::array();
        int other = 0;
        for (int r = 1; r <= 8; ++r) {
            const std::string id = r == myRank ? "me" : "o" + std::to_string(++other);
            users.push_back(user(id.c_str(), 1000 - r * 100, r));
        }
        return users;
    };
    load(status(ranking(5)));
    auto board = pjpleaderboard::Leaderboard2::create(nullptr);
    EXPECT_EQ(board->placeShown(), 5);
    // Creating the board counts as a rise and starts a sweep of its own, which has to run out
    // before the next one can be judged.
    engine::runtime().advance(2000);
    EXPECT_FALSE(board->blurRunning());
    const auto view = board->view();
    EXPECT_EQ(textOf(*view, "pjpleaderboard.own.rank"), "5.");

    PJPLeaderBoardManager->updateUsers(ranking(3));
    EXPECT_EQ(board->lastMove(), 1);
    EXPECT_TRUE(board->blurRunning());
    // In the middle of the rise the arrows are on screen and the label has left 5. The exact
    // number is left open, and 400 ms later it must have arrived at 3.
    engine::runtime().advance(650);
    auto blur = std::dynamic_pointer_cast<engine::Group>(view->findByName("pjpleaderboard.blur"));
    ASSERT_TRUE(blur);
    std::size_t arrows = 0;
    // The comparison adds 1 for each arrow among the children and 0 for the rest.
    for (const auto& child : blur->children()) arrows += child->name() == "pjpleaderboard.arrow";
    EXPECT_EQ(arrows, 4u);
    const std::string midway = textOf(*view, "pjpleaderboard.own.rank");
    EXPECT_NE(midway, "5.");
    engine::runtime().advance(400);
    EXPECT_EQ(textOf(*view, "pjpleaderboard.own.rank"), "3.");
    engine::runtime().advance(500);
    EXPECT_FALSE(board->blurRunning());

    // Down again while a sweep runs: the earlier one is cut short.
    PJPLeaderBoardManager->updateUsers(ranking(5));
    // No time passes between the two updates, so the sweep from 3 to 5 is still running when the
    // one to 6 begins.
    PJPLeaderBoardManager->updateUsers(ranking(6));
    EXPECT_EQ(board->lastMove(), -1);
    auto again = std::dynamic_pointer_cast<engine::Group>(view->findByName("pjpleaderboard.blur"));
    ASSERT_TRUE(again);
    // Images left over from the first sweep would make this more than three.
    EXPECT_EQ(again->children().size(), 3u) << "both blur images again, and the top gradient";
    engine::runtime().advance(2000);
    EXPECT_EQ(textOf(*view, "pjpleaderboard.own.rank"), "6.");
}

TEST_F(PJPLeaderboardTest, TheOverlaysShowRewardIconsAndTheGoalWinStreamsCoins) {
    load(status(json::array({user("me", 1, 1)})));
    registerPJPLeaderboardOverlays(uiManager->overlays());
    // The points type is in capitals here and is still recognised, so it must not turn up among
    // the items counted below.
    uiManager->showOverlay(PJPLeaderBoardManagerClass::kRoundWinOverlay,
                           json{{"rank", 2},
                                {"items", json::array({{{"type", "LEAGUEPOINTS"}, {"amount", 40}},
                                                       {{"type", "chips"}, {"amount", 5000}, {"amountText", "5.000"}},
                                                       {{"type", "chips"}, {"amount", 10}, {"amountText", "10"}}})}});
    auto round = std::dynamic_pointer_cast<BaseOverlay>(uiManager->overlays().made(PJPLeaderBoardManagerClass::kRoundWinOverlay));
    ASSERT_TRUE(round && round->view());
    std::vector<double> xs;
    std::vector<std::string> amounts;
    // Searches the whole tree because findByName gives a single object and the overlay has several
    // items of one name. It is a std::function so that it can call itself.
    std::function<void(const engine::Group&)> walk = [&](const engine::Group& g) {
        for (const auto& child : g.children()) {
            if (child->name() == "pjpleaderboard.roundwin.item") {
                xs.push_back(child->x());
                amounts.push_back(textOf(static_cast<const engine::Group&>(*child), "pjpleaderboard.reward.subtitle"));
            }
            if (auto sub = std::dynamic_pointer_cast<engine::Group>(child)) walk(*sub);
        }
    };
    walk(*round->view());
    // The two chips prizes are 50 apart and centred on 0. The league points take no place in this
    // row, otherwise there would be three positions.
    EXPECT_EQ(xs, (std::vector<double>{-25, 25}));
    EXPECT_EQ(amounts, (std::vector<std::string>{"5.000", "10"})) << "each prize shows its amount under it";
    EXPECT_TRUE(round->view()->findByName("pjpleaderboard.reward.icon"));
    EXPECT_TRUE(round->view()->findByName("pjpleaderboard.roundwin.points"));
    uiManager->hideOverlay();

    PJPManager->data = std::make_unique<PJPRecord>();
    uiManager->showOverlay(PJPLeaderBoardManagerClass::kWinOverlay, goal(1, "current", 950));
    auto win = std::dynamic_pointer_cast<PJPGoalWinOverlay>(uiManager->overlays().made(PJPLeaderBoardManagerClass::kWinOverlay));
    ASSERT_TRUE(win && win->coins());
    engine::runtime().advance(3000);
    // A coin counts whether it has already fallen or is still a child of the view, so the check
    // does not depend on where the coins are after 3 s.
    EXPECT_GT(win->coins()->fallenCoins() + static_cast<int>(win->coins()->view()->children().size()), 0);
    // This pointer keeps the effect alive after the overlay has gone, so its destroyed state can
    // still be read.
    auto coins = win->coins();
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    EXPECT_TRUE(coins->isDestroyed());
}

TEST_F(PJPLeaderboardTest, ThePanelTeaserShowsThePanelOrTriesAgainAfterAFailedStatus) {
    FakePictures pictures;
    ASSERT_TRUE(pictures.install(fixturesDir()));
    // Unlike in the test with the feature off, the flag is set here, and the teaser gets as far as
    // loading its background and the status.
    dataManager->setConfig({{"config", {{"featureEnabled", {{"personal-jackpots", true}}}}}});
    // The status fails: no panel; the next showing loads the background and the status again.
    server().setReply(kStatus, {{"status", 500}});
    auto teaser = std::make_shared<GameViewTeaserPJPLeaderboard>("pjp-league", nullptr);
    auto before = answers();
    teaser->inView(true);
    engine::runtime().advance(200);
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_FALSE(teaser->panel());
    // The flag is raised by the refused status too, not just by a picture that fails, and it is
    // what makes the next showing load again.
    EXPECT_TRUE(teaser->remoteImageLoadFailed());
    // The panel says the ranking did not come, instead of a finished loader reading as done.
    ASSERT_TRUE(teaser->content());
    EXPECT_TRUE(teaser->content()->findByName(GameViewTeaserPJPLeaderboard::kRefused));
    const auto fetched = pictures.requests.size();
    server().setReply(kStatus, status(json::array({user("me", 1, 1)})));
    before = answers();
    // Leaving and coming back into view is what starts the second attempt; nothing retries while
    // the teaser stays in view.
    teaser->inView(false);
    teaser->inView(true);
    engine::runtime().advance(200);
    ASSERT_TRUE(waitForAnswers(before + 1));
    EXPECT_GT(pictures.requests.size(), fetched);
    ASSERT_TRUE(teaser->panel());
    EXPECT_FALSE(teaser->bg()) << "the background goes when the panel shows";
    EXPECT_FALSE(teaser->remoteImageLoadFailed());
    teaser->destroy();

    // With the status held the panel shows as soon as the background is in.
    auto again = std::make_shared<GameViewTeaserPJPLeaderboard>("pjp-league", nullptr);
    again->inView(true);
    engine::runtime().advance(200);
    EXPECT_TRUE(again->panel());
    // One failed and one good request, both from the first teaser: the second uses the status the
    // manager already holds.
    EXPECT_EQ(sent(kStatus), 2u);
    // The first teaser fetched the background twice, once for each attempt, and the second teaser
    // once.
    EXPECT_EQ(std::count_if(pictures.requests.begin(), pictures.requests.end(),
                            [](const auto& r) { return r.url == "events/pjp-league/ingame/bg.png"; }),
              3);
    again->destroy();
}
